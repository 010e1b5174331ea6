'use strict';
// Benchmark: the commentary of whole matches.
//
//   node bench/commentaar.js              the small test world, Dutch
//   node bench/commentaar.js --taal en    English
//   node bench/commentaar.js --aantal 500 matches (default 400)
//
// Each match is played step by step by the engine; only the commentator's
// own work is timed: making it, every step's `voorGebeurtenissen` (the
// build-up and full time included), `vulling` after quiet steps, and the
// summary. Printed: milliseconds of commentary per match (mean, median,
// 95th percentile, maximum; goal: at most 2 ms) and lines per match, both as
// time on the clock and as the process's own processor time (the truer
// figure on a shared machine, where the clock also counts the time the
// process waited for a core). The scripts run in this process's own global
// context, as the browser runs them.
const { performance } = require('node:perf_hooks');
const { laadHier, KLEINE_WERELD } = require('../test/harness');

const args = process.argv.slice(2);
const waarde = (naam, standaard) => {
  const i = args.indexOf(naam);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : standaard;
};
const TAAL = waarde('--taal', 'nl') === 'en' ? 'en' : 'nl';
const AANTAL = Math.max(1, Number(waarde('--aantal', 400)) || 400);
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

// warm up, then measure
for (let i = 0; i < 60; i++) eenWedstrijd(i);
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
const ms = (x) => x.toFixed(3) + ' ms';
function rij(naam, lijst) {
  lijst.sort((a, b) => a - b);
  const som = lijst.reduce((a, b) => a + b, 0);
  console.log('  ' + naam + ' per wedstrijd: gemiddeld ' + ms(som / AANTAL) + ', mediaan ' + ms(lijst[Math.floor(AANTAL / 2)]) +
    ', 95e percentiel ' + ms(lijst[Math.floor(AANTAL * 0.95)]) + ', hoogste ' + ms(lijst[AANTAL - 1]) + ' (doel: hoogstens ' + DOEL + ' ms)');
}
console.log('commentaar (' + TAAL + '), ' + AANTAL + ' wedstrijden van de kleine wereld:');
rij('processortijd', cpus);
rij('kloktijd', tijden);
console.log('  processortijd per soort wedstrijd (mediaan): ' + PAREN.map(([naam], k) => {
  const l = perSoort[k].sort((a, b) => a - b);
  return naam + ' ' + ms(l[Math.floor(l.length / 2)] || 0);
}).join(', '));
console.log('  regels per wedstrijd: ' + (regels / AANTAL).toFixed(1));
