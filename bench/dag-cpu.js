'use strict';
/* Day-by-day play of the whole world in Node, in CPU time: on a machine
   shared with other work the wall-clock figures of the Chromium benchmark
   (bench/dag.js) swing by a factor of three or more, while the CPU time of
   this process stays comparable from run to run.
   A new game for a top-league club of the generated world is played on day
   by day to a week in the autumn (the manager's own matches played at once),
   then:
     dagen      CPU time of each of the seven days of that week (`volgendeDag`)
     delen      CPU time of one call of the daily recovery, of the birthdays
                and of a training week of the whole world (median of a few)
     stukken    the next week through `doorgaan`: the number of pieces between
                two turns of the page and the CPU time of the longest ones
   Use: node bench/dag-cpu.js [first day of the week, default 2026-09-07] */
const { laadHier } = require('../test/harness');

const WEEK = process.argv[2] || '2026-09-07';

function cpu() {
  const u = process.cpuUsage();
  return (u.user + u.system) / 1000;
}
function mediaan(l) {
  return l.slice().sort((a, b) => a - b)[Math.floor(l.length / 2)];
}

async function main() {
  // every turn the day loop gives the page is noted, with the CPU time since the last
  const stukken = [];
  let sinds = cpu();
  globalThis.scheduler = {
    yield() {
      const nu = cpu();
      stukken.push(nu - sinds);
      return new Promise((ok) => setImmediate(() => { sinds = cpu(); ok(); }));
    },
  };
  const g = laadHier({ tot: 'competities/dag.js' });
  const E = g.Engine;
  const D = E.DAG;
  const data = g.TRIVELO_DATA;
  E.zetWillekeur(E.maakRng(9));
  const club = data.clubs.find((c) => c.divisie === 1);
  const st = E.nieuwSpel(data, club.id, 'Bench', 7);
  D.start(data, st);
  function speelEigen() {
    const w = D.wedstrijdVandaag(st);
    if (w.soort === 'competitie') {
      const x = E.bereidRondeVoor(data, st);
      const m = E.speelUit(E.maakWedstrijd(data, st, x.eigen.thuis, x.eigen.uit, { seed: 1, dag: st.dag }));
      E.verwerkRonde(data, st, [m].concat(x.andere));
    } else if (w.soort === 'beker') {
      const x = E.bereidBekerVoor(data, st);
      const m = E.speelUit(E.maakBekerWedstrijd(data, st, [x.eigen.thuis, x.eigen.uit], { seed: 1, dag: st.dag }));
      E.bekerNaWedstrijd(data, st, [m].concat(x.andere));
    } else {
      throw new Error('wedstrijd van soort ' + w.soort);
    }
  }
  while (st.dag < E.KALENDER.plus(WEEK, -1)) {
    if (D.wedstrijdVandaag(st)) speelEigen();
    D.volgendeDag(data, st);
  }
  const dagen = [];
  for (let i = 0; i < 7; i++) {
    if (D.wedstrijdVandaag(st)) speelEigen();
    const t = cpu();
    D.volgendeDag(data, st);
    dagen.push([st.dag, cpu() - t]);
  }
  const deel = (f, n) => {
    const l = [];
    for (let i = 0; i < n; i++) { const t = cpu(); f(); l.push(cpu() - t); }
    return mediaan(l);
  };
  const herstel = deel(() => E.herstel(data, st, 3.2, 1 / 7), 9);
  const leeftijden = deel(() => E.werkLeeftijdenBij(data, st), 9);
  const training = deel(() => E.trainWeek(data, st, []), 3);
  const doel = E.KALENDER.plus(st.dag, 7);
  stukken.length = 0;
  while (st.dag < doel) {
    if (D.wedstrijdVandaag(st)) speelEigen();
    sinds = cpu();
    await D.doorgaan(data, st, false);
  }
  const totaal = dagen.reduce((s, d) => s + d[1], 0);
  const lang = stukken.slice().sort((a, b) => b - a);
  console.log('Node, CPU-tijd, gegenereerde wereld:');
  console.log('  week dag voor dag: ' + totaal.toFixed(0) + ' ms; per dag: ' + dagen.map(([d, ms]) => d.slice(5) + ' ' + ms.toFixed(0)).join(', '));
  console.log('  herstel van alle spelers, één dag: ' + herstel.toFixed(1) + ' ms; verjaardagen: ' + leeftijden.toFixed(1) +
    ' ms; trainingsweek van de wereld: ' + training.toFixed(0) + ' ms (mediaan)');
  console.log('  doorgaan, een week: ' + stukken.length + ' stukken, de langste ' + lang.slice(0, 5).map((x) => x.toFixed(0)).join(', ') +
    ' ms; stukken boven 50 ms: ' + lang.filter((x) => x > 50).length);
}

main().catch((e) => { console.error(e); process.exitCode = 1; });
