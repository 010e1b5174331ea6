'use strict';
// Benchmark: the national cups of the generated world.
//
//   node bench/beker.js             every country with a cup
//   node bench/beker.js --keer 3    timed runs of the largest rounds (best and median)
//
// Figures, with the page's scripts in this process's own global context (as
// the browser runs them):
// - making the cup and drawing its first round (`nieuweBekerVoor`) for every
//   country, in total and the slowest country;
// - one whole round played and processed week by week (`verwerkBeker`: every
//   tie a whole engine match, the players' consequences, the draw of the next
//   round and the weekly recovery of every player of the world) for the
//   largest first round of each of the seven formats: milliseconds for the
//   round and per tie.
// The biggest round of the game is the Spanish first round (56 ties). The
// machine is shared, so the best run is the truest figure.
const { performance } = require('node:perf_hooks');
const { laadHier } = require('../test/harness');

const args = process.argv.slice(2);
const i = args.indexOf('--keer');
const KEER = i >= 0 ? Math.max(1, Number(args[i + 1]) || 3) : 3;

const g = laadHier({});
const E = g.Engine;
const data = g.TRIVELO_DATA;

function staatVoor(divisie, jaar) {
  const club = data.clubs.find((c) => c.divisie === divisie);
  const st = { v: 1, jaar: jaar || 0, divisie, clubId: club.id, ronde: 0, schema: [], uitslagen: [], dyn: Object.create(null) };
  for (const c of data.clubs) for (const s of c.spelers || []) E.zorgDyn(st, s.id);
  return st;
}

function mediaan(l) {
  const s = l.slice().sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

const landen = new Map();
for (const key of E.alleLigas(data)) {
  const l = E.LIGAS[key];
  if (!l.tweede && !l.amateur && !landen.has(l.land)) landen.set(l.land, key);
}

const basis = staatVoor(landen.get('nl'));
E.pasScoresToe(data, basis);

// making and drawing every country's cup
let totaal = 0;
let traagst = ['', 0];
for (const [land, divisie] of landen) {
  const st = { ...basis, divisie, clubId: data.clubs.find((c) => c.divisie === divisie).id };
  const t0 = performance.now();
  E.nieuweBekerVoor(data, st, E.maakRng(1));
  const t = performance.now() - t0;
  totaal += t;
  if (t > traagst[1]) traagst = [land, t];
}
console.log(`nieuweBekerVoor, ${landen.size} countries: ${totaal.toFixed(1)} ms in all, slowest ${traagst[0]} ${traagst[1].toFixed(1)} ms`);

// one whole round of each format, week by week
const formaten = [['es', 0], ['gb', 0], ['nl', 0], ['nl', 1], ['de', 0], ['fr', 0], ['be', 0], ['it', 0]];
for (const [land, jaar] of formaten) {
  const tijden = [];
  let ties = 0;
  let naam = '';
  for (let k = 0; k < KEER; k++) {
    const st = { ...basis, jaar, dyn: basis.dyn, divisie: landen.get(land), clubId: 'niemand' };
    E.nieuweBekerVoor(data, st, E.maakRng(100 + k));
    const b = st.beker;
    const ronde = b.rondes[b.r];
    ties = ronde.loting.length;
    naam = ronde.naam;
    const t0 = performance.now();
    E.verwerkBeker(data, st, []);
    tijden.push(performance.now() - t0);
  }
  const best = Math.min(...tijden);
  console.log(`${land}${jaar ? ' (season 2)' : ''} ${naam}: ${ties} ties, best ${best.toFixed(0)} ms (${(best / ties).toFixed(1)} ms a tie),` +
    ` median ${mediaan(tijden).toFixed(0)} ms; runs ${tijden.map((t) => t.toFixed(0)).join(', ')}`);
}
