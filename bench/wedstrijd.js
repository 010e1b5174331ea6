'use strict';
// Benchmark: whole matches of the match engine between typical clubs.
//
//   node bench/wedstrijd.js               the generated world (web/data.js)
//   node bench/wedstrijd.js --klein       the small test world
//   node bench/wedstrijd.js --aantal 4000 matches per timed run (default 3000)
//   node bench/wedstrijd.js --keer 5      timed runs (best and median are printed)
//
// Typical clubs: pairs of clubs from the same top or second league of the
// big countries, drawn with a fixed seed. A whole match is `maakWedstrijd`
// (line-ups by the assistant, team records, forms) plus `speelUit`.
// Each figure is measured with the scripts in one global context, as the
// browser runs them, and in the test harness's vm context, where every
// lookup of a global name costs more.
// Figures: whole matches per second (goal: at least 2,000), matches per
// second for `maakWedstrijd` alone and for `speelUit` alone (all matches of
// a run made first, then played), steps per match, and the bytes allocated
// per simulated minute (heap growth during a match in which no collection
// ran). Every rate is given as best and median of the runs, with the runs
// listed; the machine is shared, so the best run is the truest figure.
const vm = require('node:vm');
const v8 = require('node:v8');
const { performance, PerformanceObserver } = require('node:perf_hooks');
const { laadPagina, laadHier, KLEINE_WERELD } = require('../test/harness');

const args = process.argv.slice(2);
const klein = args.includes('--klein');
const getal = (naam, standaard) => {
  const i = args.indexOf(naam);
  return i >= 0 ? Math.max(1, Number(args[i + 1]) || standaard) : standaard;
};
const AANTAL = getal('--aantal', 3000);
const KEER = getal('--keer', 5);
const DOEL = 2000;

v8.setFlagsFromString('--expose-gc');
const gc = vm.runInNewContext('gc');

const vervang = klein ? KLEINE_WERELD : {};

function paren(E, data, n) {
  const LIGAS = E.LIGAS;
  const perLiga = new Map();
  for (const c of data.clubs) {
    const l = LIGAS[c.divisie];
    if (!l || l.vrouwen || l.amateur || !Array.isArray(c.spelers) || c.spelers.length < 14) continue;
    if (l.boven !== undefined && LIGAS[l.boven] && LIGAS[l.boven].boven !== undefined) continue; // top two levels
    if (!perLiga.has(c.divisie)) perLiga.set(c.divisie, []);
    perLiga.get(c.divisie).push(c.id);
  }
  const ligas = [...perLiga.values()].filter((l) => l.length >= 2);
  const rnd = E.maakRng(2026);
  const uit = [];
  for (let i = 0; i < n; i++) {
    const l = ligas[Math.floor(rnd() * ligas.length)];
    const a = Math.floor(rnd() * l.length);
    let b = Math.floor(rnd() * (l.length - 1));
    if (b >= a) b++;
    uit.push([l[a], l[b]]);
  }
  return uit;
}

function mediaan(l) {
  const s = l.slice().sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

function meet(naam, g) {
  const E = g.Engine;
  const data = g.TRIVELO_DATA;
  // a state as a game has it, for the clubs that play: base dynamic records,
  // the derived player fields; nobody is the manager's club
  const lijst = paren(E, data, Math.max(AANTAL, 400));  // the warm-up and the memory samples take 300 and 400
  const st = { v: 1, jaar: 0, clubId: null, dyn: Object.create(null) };
  for (const [a, b] of lijst) for (const id of [a, b]) for (const s of E.club(data, id).spelers) E.zorgDyn(st, s.id);
  E.pasScoresToe(data, st);
  // warm up
  for (let i = 0; i < 300; i++) E.speelUit(E.maakWedstrijd(data, st, lijst[i][0], lijst[i][1], { seed: i }));

  const heel = [];
  const maak = [];
  const speel = [];
  let stappen = 0;
  let minuten = 0;
  for (let k = 0; k < KEER; k++) {
    gc();
    const t0 = performance.now();
    for (let i = 0; i < AANTAL; i++) E.speelUit(E.maakWedstrijd(data, st, lijst[i][0], lijst[i][1], { seed: 1000 + i }));
    heel.push(AANTAL / ((performance.now() - t0) / 1000));

    const ms = [];
    const t2 = performance.now();
    for (let i = 0; i < AANTAL; i++) ms.push(E.maakWedstrijd(data, st, lijst[i][0], lijst[i][1], { seed: 1000 + i }));
    maak.push(AANTAL / ((performance.now() - t2) / 1000));
    gc();
    const t1 = performance.now();
    for (const m of ms) E.speelUit(m);
    speel.push(AANTAL / ((performance.now() - t1) / 1000));
    if (k === 0) {
      for (const m of ms) {
        stappen += 92 + m.extra.reduce((a, b) => a + b, 0) + (m.verlengd ? 2 : 0) + (m.pen ? m.gebeurtenissen.filter((e) => e.type === 'pen').length + 0 : 0);
        minuten += 90 + m.extra.reduce((a, b) => a + b, 0) + (m.verlengd ? 30 : 0);
      }
    }
  }

  // allocation: heap growth while one match is played, for matches during
  // which no garbage collection ran
  let gcs = 0;
  const obs = new PerformanceObserver((l) => { gcs += l.getEntries().length; });
  obs.observe({ entryTypes: ['gc'] });
  const groei = [];
  const maakGroei = [];
  for (let i = 0; i < 400; i++) {
    gc({ type: 'minor' }); // a scavenge empties the young generation; a full collection of the world would take long
    const voor = gcs;
    const h0 = process.memoryUsage().heapUsed;
    const m = E.maakWedstrijd(data, st, lijst[i][0], lijst[i][1], { seed: 5000 + i });
    const h1 = process.memoryUsage().heapUsed;
    E.speelUit(m);
    const h2 = process.memoryUsage().heapUsed;
    // the observer reports asynchronously: samples where a collection was seen are left out
    if (gcs === voor && h2 >= h1 && h1 >= h0) {
      const min = 90 + m.extra.reduce((a, b) => a + b, 0) + (m.verlengd ? 30 : 0);
      groei.push((h2 - h1) / min);
      maakGroei.push(h1 - h0);
    }
  }
  obs.disconnect();

  const best = Math.max(...heel);
  const runs = (l) => l.map((x) => x.toFixed(0)).join(', ');
  console.log(`${naam}:`);
  console.log(`  whole matches per second (maakWedstrijd + speelUit): best ${best.toFixed(0)}, median ${mediaan(heel).toFixed(0)}  (goal ${DOEL}: ${best >= DOEL ? 'met' : 'NOT met'}; median ${mediaan(heel) >= DOEL ? 'above' : 'below'} it)`);
  console.log(`    runs: ${runs(heel)}`);
  console.log(`  maakWedstrijd alone per second: best ${Math.max(...maak).toFixed(0)}, median ${mediaan(maak).toFixed(0)}`);
  console.log(`  speelUit alone per second: best ${Math.max(...speel).toFixed(0)}, median ${mediaan(speel).toFixed(0)}`);
  console.log(`  steps per match ${(stappen / AANTAL).toFixed(1)}, minutes per match ${(minuten / AANTAL).toFixed(1)}`);
  if (groei.length) {
    console.log(`  allocated per simulated minute: median ${mediaan(groei).toFixed(0)} bytes (${groei.length} clean samples); making a match: median ${(mediaan(maakGroei) / 1024).toFixed(1)} KiB`);
  } else {
    console.log('  allocated per simulated minute: no clean sample (a collection ran in every match)');
  }
}

console.log(`Match engine, ${klein ? 'small test world' : 'generated world'}, ${AANTAL} matches per run, ${KEER} runs`);
meet('one global context (as in the browser)', laadHier({ vervang }));
meet('test harness vm context', laadPagina({ vervang }));
