'use strict';
/* Match day in Chromium against the real game program, on the full world:
     stap      one live step: the engine's step, its commentary lines, the
               report and the score line on the live screen
     overslaan skipping a match: from the button to the frame that shows the
               result screen, the match played out and processed by its
               competition (the save follows that frame; its time is shown
               under "delen")
   A new day-by-day game is made for a club of the top league and moved to its
   first match day before anything is measured. Prints per run and the median
   and best. Needs the build (scripts/bouw.sh). Use: node bench/wedstrijddag.js [runs] */
const { startHost } = require('../test/gastheer');
const { startBrowser } = require('../test/browser/browser');

const RUNS = Number(process.argv[2] || 3);

function mediaan(l) {
  const s = l.slice().sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

async function eenRun(browser, host) {
  const p = await browser.context.newPage();
  await p.goto(host.adres + '?test=1');
  // the page's own start (world, settings, stored game) is over before the game is set
  await p.waitForFunction(() => window.App && App.gereed && Kader.wedstrijd, null, { timeout: 60000 });
  await p.evaluate(() => {
    const club = TRIVELO_DATA.clubs.find((c) => c.divisie === 1);
    const st = Engine.nieuwSpel(TRIVELO_DATA, club.id, 'Meting');
    if (Engine.DAG) Engine.DAG.start(TRIVELO_DATA, st);
    Kader.zetSpel(st);
    if (Engine.DAG) Engine.DAG.naarWedstrijd(TRIVELO_DATA, st);
  });
  // one live step: a session like the live screen's, stepped 200 times
  const stap = await p.evaluate(() => {
    const st = Kader.spel();
    const v = Kader.wedstrijd.volgende(st);
    const ops = Object.create(null);
    ops[st.clubId] = st.opstelling;
    const m = Engine.maakWedstrijd(TRIVELO_DATA, st, v.thuis, v.uit, { seed: 5, opstellingen: ops });
    const W = { m, mijn: m.thuis === st.clubId ? 0 : 1, snel: false, wachtrij: [], regels: [], stopNa: null,
      c: Commentaar.maak({ data: TRIVELO_DATA, st, m, andere: [], mijnTeam: 0, elders: false }) };
    Kader.zetWedstrijd(W);
    Kader.toon('live');
    const tijden = [];
    for (let i = 0; i < 200 && !m.klaar; i++) {
      const t0 = performance.now();
      Kader.wedstrijd.verwerkStap(W, Engine.stap(m));
      document.getElementById('scorebord').textContent = String(m.stand);
      tijden.push(performance.now() - t0);
      W.wachtrij.length = 0;
    }
    Kader.zetWedstrijd(null);
    tijden.sort((a, b) => a - b);
    return { mediaan: tijden[Math.floor(tijden.length / 2)], max: tijden[tijden.length - 1] };
  });
  // skipping: from the button to the result screen
  await p.evaluate(() => Kader.toon('wedstrijd'));
  const t0 = Date.now();
  await p.evaluate(() => {
    window.__duur = {};
    const meet = (obj, naam, label) => {
      const f = obj[naam];
      obj[naam] = function () {
        const t = performance.now();
        const r = f.apply(this, arguments);
        const klaar = () => { window.__duur[label] = (window.__duur[label] || 0) + performance.now() - t; };
        if (r && typeof r.then === 'function') r.then(klaar, klaar); else klaar();
        return r;
      };
    };
    meet(Engine, 'bereidRondeVoor', 'bereid'); meet(Engine, 'verwerkRonde', 'verwerk'); meet(Engine, 'maakWedstrijd', 'maak');
    meet(Opslag, 'bewaarSpel', 'bewaar'); meet(Kader, 'toon', 'toon'); if (Engine.DAG) meet(Engine.DAG, 'naarWedstrijd', 'naarWedstrijd');
    // the moment the result screen is in the page, and the frame that shows it
    new MutationObserver((_, mo) => {
      if (!document.getElementById('b-naoverzicht')) return;
      mo.disconnect();
      window.__getekend = performance.now();
      requestAnimationFrame(() => { window.__getoond = performance.now(); });
    }).observe(document.getElementById('inhoud'), { childList: true, subtree: true });
    window.__t = performance.now(); document.getElementById('b-overslaan').click(); });
  await p.waitForSelector('#b-naoverzicht', { timeout: 120000 });
  await p.waitForFunction(() => window.__getoond, null, { timeout: 120000 });
  const overslaan = await p.evaluate(() => window.__getoond - window.__t);
  console.log('  delen:', JSON.stringify(await p.evaluate(() => window.__duur), (k, v) => typeof v === 'number' ? Math.round(v) : v));
  await p.close();
  return { stap, overslaan, wand: Date.now() - t0 };
}

async function main() {
  const host = await startHost();
  const browser = await startBrowser();
  const runs = [];
  try {
    for (let i = 0; i < RUNS; i++) {
      const r = await eenRun(browser, host);
      runs.push(r);
      console.log(`run ${i + 1}: stap mediaan ${r.stap.mediaan.toFixed(2)} ms, langste ${r.stap.max.toFixed(1)} ms; ` +
        `overslaan tot de uitslag ${r.overslaan.toFixed(0)} ms`);
    }
  } finally {
    await browser.sluit();
    await host.stop();
  }
  const st = runs.map((r) => r.stap.mediaan);
  const ov = runs.map((r) => r.overslaan);
  console.log(`live stap: mediaan ${mediaan(st).toFixed(2)} ms, beste ${Math.min(...st).toFixed(2)} ms (doel 5 ms)`);
  console.log(`overslaan: mediaan ${mediaan(ov).toFixed(0)} ms, beste ${Math.min(...ov).toFixed(0)} ms (doel 150 ms)`);
}

main().catch((e) => { console.error(e); process.exit(1); });
