'use strict';
// Benchmark: the commentary of whole matches.
//
//   node bench/commentaar.js              the small test world, Dutch
//   node bench/commentaar.js --taal en    English
//   node bench/commentaar.js --aantal 500 matches (default 300)
//   node bench/commentaar.js --keer 7     runs without and with commentary (default 5)
//
// Each match is played step by step by the engine, and the commentator
// tells it the way the live screen asks: every step's `voorGebeurtenissen`
// (the build-up and full time included), `vulling` after quiet steps, and
// the summary at the end. Printed, per match (goal: at most 2 ms):
// - the commentary's cost as the difference between the best runs of the
//   same matches with and without commentary, in processor time of the
//   process (the truer figure on a busy machine, where the clock also counts
//   the time spent waiting for a core) and clock time;
// - the time measured around the commentator's calls only (median, 95th
//   percentile, maximum), in both, and its median per kind of match;
// - the lines per match.
// The scripts run in this process's own global context, as the browser runs
// them.
const { performance } = require('node:perf_hooks');
const { laadHier, KLEINE_WERELD } = require('../test/harness');

const args = process.argv.slice(2);
const waarde = (naam, standaard) => {
  const i = args.indexOf(naam);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : standaard;
};
const TAAL = waarde('--taal', 'nl') === 'en' ? 'en' : 'nl';
const AANTAL = Math.max(1, Number(waarde('--aantal', 300)) || 300);
const KEER = Math.max(1, Number(waarde('--keer', 5)) || 5);
const DOEL = 2;

globalThis.TRIVELO_TAAL = TAAL;
const g = laadHier({ vervang: KLEINE_WERELD, tot: 'presentatie/commentaar.js' });
const E = g.Engine;
const data = g.TRIVELO_DATA;
// The kinds of match, in turn: [name, home, away, options].
const PAREN = [['competitie', 'amstel', 'maasstad', {}], ['beker', 'lichtstad', 'domstad', { beker: 'kwartfinales', knock: true }],
  ['oefen', 'hofstad', 'tukkers', { oefen: true }], ['vrouwen', 'amstelv', 'lichtstadv', {}], ['gemengd', 'amstel', 'amstelv', { oefen: true }],
  ['strafschoppen', 'domstad', 'amstel', { knock: true, penDirect: true }]];

const st = { v: 1, jaar: 0, clubId: null, ronde: 6, dyn: Object.create(null) };
for (const [, a, b] of PAREN) for (const id of [a, b]) for (const s of E.club(data, id).spelers) E.zorgDyn(st, s.id);

function eenWedstrijd(i) {
  const [, thuis, uit, o] = PAREN[i % PAREN.length];
  const m = E.maakWedstrijd(data, st, thuis, uit, Object.assign({ seed: 5000 + i }, o));
  let tijd = 0;
  let cpu = 0;
  let regels = 0;
  let t0;
  let c0;
  const begin = () => { t0 = performance.now(); c0 = process.cpuUsage(); };
  const eind = () => {
    const c1 = process.cpuUsage(c0);
    tijd += performance.now() - t0;
    cpu += (c1.user + c1.system) / 1000;
  };
  begin();
  const c = g.Commentaar.maak({ data, st, m, andere: [], mijnTeam: i % 2 });
  eind();
  while (!m.klaar) {
    const evs = E.stap(m);
    begin();
    let r = c.voorGebeurtenissen(evs);
    if (!r.length) {
      const v = c.vulling();
      if (v) r = [v];
    }
    eind();
    regels += r.length;
  }
  begin();
  c.samenvatting();
  eind();
  return { tijd, cpu, regels };
}

// The commentary's own cost, on a shared machine: the same matches are
// played in runs without and with commentary, alternately, and the
// difference of the best runs is the commentary's. Processor time of the
// process (the truer figure when the machine is busy) and clock time.
function run(met, van) {
  const t0 = performance.now();
  const c0 = process.cpuUsage();
  for (let i = 0; i < AANTAL; i++) {
    const [, thuis, uit, o] = PAREN[(van + i) % PAREN.length];
    const m = E.maakWedstrijd(data, st, thuis, uit, Object.assign({ seed: 5000 + van + i }, o));
    const c = met ? g.Commentaar.maak({ data, st, m, andere: [], mijnTeam: i % 2 }) : null;
    while (!m.klaar) {
      const evs = E.stap(m);
      if (c && !c.voorGebeurtenissen(evs).length) c.vulling();
    }
    if (c) c.samenvatting();
  }
  const c1 = process.cpuUsage(c0);
  return { klok: performance.now() - t0, cpu: (c1.user + c1.system) / 1000 };
}

for (let i = 0; i < 60; i++) eenWedstrijd(i);
const zonder = [];
const met = [];
for (let k = 0; k < KEER; k++) {
  zonder.push(run(false, 1000));
  met.push(run(true, 1000));
}
const beste = (l, k) => Math.min(...l.map((x) => x[k]));
const ms = (x) => x.toFixed(3) + ' ms';
console.log('commentaar (' + TAAL + '), ' + AANTAL + ' wedstrijden van de kleine wereld, ' + KEER + ' keer met en zonder:');
console.log('  per wedstrijd, beste run: processortijd ' + ms((beste(met, 'cpu') - beste(zonder, 'cpu')) / AANTAL) +
  ', kloktijd ' + ms((beste(met, 'klok') - beste(zonder, 'klok')) / AANTAL) + ' (doel: hoogstens ' + DOEL + ' ms)');

// Per match and per kind, timed around the commentator's calls only.
const tijden = [];
const cpus = [];
const perSoort = PAREN.map(() => []);
let regels = 0;
for (let i = 0; i < AANTAL; i++) {
  const r = eenWedstrijd(1000 + i);
  tijden.push(r.tijd);
  cpus.push(r.cpu);
  perSoort[(1000 + i) % PAREN.length].push(r.cpu);
  regels += r.regels;
}
function rij(naam, lijst) {
  lijst.sort((a, b) => a - b);
  console.log('  ' + naam + ' per wedstrijd, gemeten rond elke aanroep: mediaan ' + ms(lijst[Math.floor(AANTAL / 2)]) +
    ', 95e percentiel ' + ms(lijst[Math.floor(AANTAL * 0.95)]) + ', hoogste ' + ms(lijst[AANTAL - 1]));
}
rij('processortijd', cpus);
rij('kloktijd', tijden);
console.log('  processortijd per soort wedstrijd (mediaan): ' + PAREN.map(([naam], k) => {
  const l = perSoort[k].sort((a, b) => a - b);
  return naam + ' ' + ms(l[Math.floor(l.length / 2)] || 0);
}).join(', '));
console.log('  regels per wedstrijd: ' + (regels / AANTAL).toFixed(1));
