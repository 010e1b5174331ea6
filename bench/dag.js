'use strict';
/* Day-by-day play of the whole world in Chromium.
   A new game for an Eredivisie club with the generated world; the days are
   played on (the manager's matches played at once) to a week in the middle of
   the autumn. Then:
     week      the seven days of that week, one `volgendeDag` each (the
               manager's own match, when due, is played outside the timing)
     stukken   the next two weeks through `doorgaan`, the run in pieces that
               gives the page a turn in between: the longest task the browser
               saw (long tasks are reported from 50 ms), and the number of
               pieces
   Goals: a week at most 1 s; the longest piece at most 100 ms.
   The page's scripts are served from web/ on 127.0.0.1 in their page order
   (without the screens and the presentation). Needs the build
   (scripts/bouw.sh) and Debian's /usr/bin/chromium.
   Use: node bench/dag.js [first day of the timed week, default 2026-09-07] */
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { startBrowser } = require('../test/browser/browser');
const { scriptLijst, WEB } = require('../test/harness');

const WEEK = process.argv[2] || '2026-09-07';

const SOORTEN = { '.js': 'text/javascript', '.json': 'application/json', '.html': 'text/html' };

function pagina() {
  const lijst = [];
  for (const src of scriptLijst()) {
    if (/^(schermen|presentatie)\//.test(src) && src !== 'schermen/taal.js') continue;
    lijst.push(src);
    if (src === 'competities/dag.js') break;
  }
  return '<!DOCTYPE html><meta charset="utf-8"><title>dag</title>' + lijst.map((s) => '<script src="' + s + '"></script>').join('');
}

async function meet(week) {
  const E = window.Engine;
  const D = E.DAG;
  const data = await E.wereldKlaar();
  E.zetWillekeur(E.maakRng(9));
  const club = data.clubs.find((c) => c.divisie === 1);
  let t = performance.now();
  const st = E.nieuwSpel(data, club.id, 'Bench', 7);
  const nieuwSpel = performance.now() - t;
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
  t = performance.now();
  while (st.dag < E.KALENDER.plus(week, -1)) {
    if (D.wedstrijdVandaag(st)) speelEigen();
    D.volgendeDag(data, st);
  }
  const aanloop = performance.now() - t;
  const dagen = [];
  let eigen = 0;
  for (let i = 0; i < 7; i++) {
    if (D.wedstrijdVandaag(st)) { const t0 = performance.now(); speelEigen(); eigen += performance.now() - t0; }
    const t0 = performance.now();
    D.volgendeDag(data, st);
    dagen.push([st.dag, performance.now() - t0]);
  }
  // Two weeks in pieces, with the long tasks the browser reports (from
  // here on: the work above was one task of its own).
  await new Promise((ok) => setTimeout(ok, 50));
  const lang = [];
  const obs = new PerformanceObserver((l) => { for (const e of l.getEntries()) lang.push(e.duration); });
  obs.observe({ type: 'longtask', buffered: false });
  const doel = E.KALENDER.plus(st.dag, 14);
  let stukDagen = 0;
  t = performance.now();
  while (st.dag < doel) {
    if (D.wedstrijdVandaag(st)) speelEigen();
    const r = await D.doorgaan(data, st, false);
    stukDagen += r.dagen;
  }
  const stukTijd = performance.now() - t;
  await new Promise((ok) => setTimeout(ok, 100));
  obs.disconnect();
  return { nieuwSpel, aanloop, dagen, eigen, stukDagen, stukTijd, lang: lang.sort((a, b) => b - a) };
}

async function main() {
  const html = pagina();
  const server = http.createServer((req, res) => {
    const p = new URL(req.url, 'http://x').pathname;
    if (p === '/bench.html') { res.writeHead(200, { 'content-type': 'text/html; charset=utf-8' }); res.end(html); return; }
    const bestand = path.join(WEB, path.normalize(p).replace(/^[/\\]+/, ''));
    if (!bestand.startsWith(WEB + path.sep) || !fs.existsSync(bestand)) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'content-type': (SOORTEN[path.extname(bestand)] || 'application/octet-stream') + '; charset=utf-8', 'cache-control': 'no-store' });
    fs.createReadStream(bestand).pipe(res);
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const browser = await startBrowser();
  try {
    const p = await browser.context.newPage();
    p.on('pageerror', (e) => console.error('pagina: ' + e.message));
    await p.goto('http://127.0.0.1:' + server.address().port + '/bench.html');
    const uit = await p.evaluate(meet, WEEK);
    const totaal = uit.dagen.reduce((s, d) => s + d[1], 0);
    console.log('nieuw spel (hele wereld): ' + uit.nieuwSpel.toFixed(0) + ' ms; aanloop tot ' + WEEK + ': ' + (uit.aanloop / 1000).toFixed(1) + ' s');
    console.log('week dag voor dag: ' + totaal.toFixed(0) + ' ms (doel ≤ 1000 ms); per dag: ' +
      uit.dagen.map(([d, ms]) => d.slice(5) + ' ' + ms.toFixed(0)).join(', ') + '; eigen wedstrijden apart: ' + uit.eigen.toFixed(0) + ' ms');
    console.log('in stukken: ' + uit.stukDagen + ' dagen in ' + (uit.stukTijd / 1000).toFixed(1) + ' s; langste taak: ' +
      (uit.lang.length ? uit.lang[0].toFixed(0) + ' ms' : 'geen boven 50 ms') + ' (doel ≤ 100 ms); taken boven 50 ms: ' + uit.lang.length +
      (uit.lang.length ? ' (' + uit.lang.slice(0, 8).map((x) => x.toFixed(0)).join(', ') + ' ms)' : ''));
  } finally {
    await browser.sluit();
    server.close();
  }
}

main().catch((e) => { console.error(e); process.exitCode = 1; });
