'use strict';
/* Benchmark of the change of season, in Chromium: a tiny page on 127.0.0.1
   loads the page's scripts in index.html order (without the screens' start)
   with the generated world, plays a game day by day on paper (every result
   of every league written at once, not timed) and measures, in the page:
   - the change of season for the whole world (`SEIZOEN.nieuw`: the summary,
     promotion and relegation everywhere, every player's season closed, the
     new fixture lists, cup, line-up and first day), season after season
     (goal: at most 2 s);
   - the daily look for champions that can no longer be caught, in every
     league, late in a season (warm, as on every day with results);
   - the sentences of the season-end card, and the same shown again.
   Uses Debian's /usr/bin/chromium through playwright-core; needs the
   generated world (scripts/bouw.sh). Use: node bench/seizoen.js [seasons] */
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { scriptLijst, WEB } = require('../test/harness');
const { startBrowser } = require('../test/browser/browser');

const SEIZOENEN = Math.max(1, Number(process.argv[2]) || 4);
const DOEL_MS = 2000;

const scripts = scriptLijst().filter((s) => s !== 'schermen/app.js');
const PAGINA = `<!DOCTYPE html><meta charset="utf-8"><title>bench</title>
<script>var TRIVELO_TOKEN = "__TRIVELO_TOKEN__", TRIVELO_TAAL = "nl", TRIVELO_PAGINA = "";</script>
${scripts.map((s) => `<script src="${s}"></script>`).join('\n')}`;

// Runs in the page.
async function meetInPagina(n) {
  const E = Engine;
  const S = E.SEIZOEN;
  const data = typeof E.wereldKlaar === 'function' ? await E.wereldKlaar() : TRIVELO_DATA;
  const nu = () => performance.now();
  E.zetWillekeur(E.maakRng(2026));
  const st = E.nieuwSpel(data, E.ligaIds(data, 1)[0], 'Bench', 1);
  if (E.DAG) E.DAG.start(data, st);
  const rnd = E.maakRng(7);
  const uitslag = ([h, a]) => ({ h, a, hg: Math.floor(rnd() * 4), ag: Math.floor(rnd() * 3) });
  const vul = (tot) => {
    st.uitslagen = st.schema.slice(0, tot).map((r) => r.map(uitslag));
    st.ronde = st.uitslagen.length;
    for (const e of st.rest) e.uitslagen = e.schema.slice(0, tot).map((r) => r.map(uitslag));
  };
  const uit = { nieuw: [], kijk: [], kaart: [], kaartWeer: [] };
  for (let j = 0; j < n; j++) {
    // halfway: the daily look for champions
    vul(Math.floor(st.schema.length * 0.8));
    // asked every day with results: measured warm, the fifth time
    let t0 = 0;
    for (let i = 0; i < 5; i++) {
      st.beslist = null;
      t0 = nu();
      S.kijkKampioenen(data, st);
    }
    uit.kijk.push(nu() - t0);
    vul(Infinity);
    S.rondAf(data, st);
    while (S.nacompetitieEigen(st)) {
      const m = S.maakNacoWedstrijd(data, st, {});
      E.speelUit(m);
      S.verwerkNaco(data, st, m);
    }
    t0 = nu();
    S.kaartZinnen(data, st);
    uit.kaart.push(nu() - t0);
    // shown again: nothing has changed
    t0 = nu();
    S.kaartZinnen(data, st);
    uit.kaartWeer.push(nu() - t0);
    t0 = nu();
    S.nieuw(data, st);
    uit.nieuw.push(nu() - t0);
  }
  uit.spelers = Object.keys(st.dyn).length;
  uit.clubs = data.clubs.length;
  return uit;
}

async function main() {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    if (url.pathname === '/') { res.writeHead(200, { 'content-type': 'text/html; charset=utf-8' }); res.end(PAGINA); return; }
    const doel = path.join(WEB, path.normalize(decodeURIComponent(url.pathname)).replace(/^[/\\]+/, ''));
    if (!doel.startsWith(WEB + path.sep) || !fs.existsSync(doel) || !fs.statSync(doel).isFile()) { res.writeHead(404); res.end(); return; }
    const soort = doel.endsWith('.json') ? 'application/json' : 'text/javascript';
    res.writeHead(200, { 'content-type': soort + '; charset=utf-8', 'cache-control': 'no-store' });
    fs.createReadStream(doel).pipe(res);
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const browser = await startBrowser();
  try {
    const page = await browser.context.newPage();
    page.on('pageerror', (e) => console.error('fout in de pagina: ' + e.message));
    await page.goto('http://127.0.0.1:' + server.address().port + '/', { waitUntil: 'load', timeout: 120000 });
    const r = await page.evaluate(meetInPagina, SEIZOENEN);
    const mediaan = (l) => l.slice().sort((a, b) => a - b)[Math.floor((l.length - 1) / 2)];
    const f = (l) => 'beste ' + Math.min(...l).toFixed(0) + ' ms, mediaan ' + mediaan(l).toFixed(0) + ' ms';
    console.log(`Chromium, gegenereerde wereld (${r.clubs} clubs, ${r.spelers} spelers), ${SEIZOENEN} seizoenswissels:`);
    console.log(`  seizoenswissel van de hele wereld: ${f(r.nieuw)}, per seizoen ${r.nieuw.map((x) => x.toFixed(0)).join(', ')} ms` +
      ` (doel ${DOEL_MS} ms: ${Math.max(...r.nieuw) <= DOEL_MS ? 'gehaald' : 'NIET gehaald'})`);
    console.log(`  kampioenen zoeken in alle competities (elke dag met uitslagen): ${f(r.kijk)}`);
    console.log(`  zinnen van de seizoenskaart: ${f(r.kaart)}; nog eens getoond: ${f(r.kaartWeer)}`);
  } finally {
    await browser.sluit();
    server.close();
  }
}

main().catch((e) => { console.error('bench mislukt: ' + (e && e.stack || e)); process.exitCode = 1; });
