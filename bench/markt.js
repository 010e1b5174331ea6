'use strict';
// Benchmark: the market on the generated world.
//
//   node bench/markt.js             one run of each figure
//   node bench/markt.js --keer 3    best and median of three runs
//
// Figures, with the page's scripts in this process's own global context (as
// the browser runs them):
// - loading a game whose transfer log holds 5,000 moves between random
//   clubs (`herbouwWereld`: squads back to the database, the marks taken off,
//   the log replayed): milliseconds for the whole rebuild and for the replay;
// - the attendance of 20,000 different fixtures (`publiek`, first time,
//   including the league table lookups of the manager's league), in
//   microseconds per match;
// - the budgets and wage room of the manager's club (`loonRuimte`, the wage
//   bills summed over first and reserve team), in microseconds per call.
// The machine is shared, so the best run is the truest figure.
const { performance } = require('node:perf_hooks');
const { laadHier } = require('../test/harness');

const args = process.argv.slice(2);
const i = args.indexOf('--keer');
const KEER = i >= 0 ? Math.max(1, Number(args[i + 1]) || 3) : 1;

const g = laadHier({});
const E = g.Engine;
const M = E.MARKT;
const data = g.TRIVELO_DATA;

function figuur(naam, metingen, eenheid) {
  const s = metingen.slice().sort((a, b) => a - b);
  console.log(`${naam}: best ${s[0].toFixed(2)} ${eenheid}, median ${s[Math.floor(s.length / 2)].toFixed(2)} ${eenheid}`);
}

const club = data.clubs.find((c) => c.divisie === 1);
const st = E.nieuwSpel(data, club.id, 'Bench', 2026);
const ligaClubs = data.clubs.filter((c) => c && E.LIGAS[c.divisie] && Array.isArray(c.spelers) && c.spelers.length > 20);
let seed = 12345;
const kans = () => { seed = (seed * 1103515245 + 12345) >>> 0; return seed / 4294967296; };
let gedaan = 0;
while (gedaan < 5000) {
  const van = ligaClubs[Math.floor(kans() * ligaClubs.length)];
  const naar = ligaClubs[Math.floor(kans() * ligaClubs.length)];
  if (van === naar || van.spelers.length < 18) continue;
  M.verplaats(data, st, van.spelers[Math.floor(kans() * van.spelers.length)].id, naar.id, 1);
  gedaan++;
}
const bewaard = JSON.stringify(st);
const laden = [];
const replay = [];
const echt = M.pasTransfersToe;
for (let k = 0; k < KEER; k++) {
  const kopie = JSON.parse(bewaard);
  M.pasTransfersToe = function (d, s) {
    const t0 = performance.now();
    const n = echt(d, s);
    replay.push(performance.now() - t0);
    return n;
  };
  const t0 = performance.now();
  E.herbouwWereld(data, kopie);
  laden.push(performance.now() - t0);
}
M.pasTransfersToe = echt;
figuur('laden met 5000 transfers (herbouwWereld)', laden, 'ms');
figuur('waarvan het logboek afspelen (pasTransfersToe)', replay, 'ms');

const publiek = [];
for (let k = 0; k < KEER; k++) {
  const N = 20000;
  const t0 = performance.now();
  for (let j = 0; j < N; j++) {
    const h = ligaClubs[j % ligaClubs.length];
    const a = ligaClubs[(j * 7 + 3 + k) % ligaClubs.length];
    if (h === a) continue;
    M.publiek(data, st, { thuis: h.id, uit: a.id, soort: 'competitie', dag: 'b' + k + '-' + j });
  }
  publiek.push((performance.now() - t0) * 1000 / N);
}
figuur('publiek per wedstrijd', publiek, 'µs');

const ruimte = [];
for (let k = 0; k < KEER; k++) {
  const N = 2000;
  const t0 = performance.now();
  for (let j = 0; j < N; j++) M.loonRuimte(data, st);
  ruimte.push((performance.now() - t0) * 1000 / N);
}
figuur('loonRuimte per aanroep', ruimte, 'µs');
