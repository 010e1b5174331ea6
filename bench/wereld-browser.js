'use strict';
/* Benchmark of the world file in Chromium: a tiny page on 127.0.0.1 loads
   ligas.js, wereld.js and data.js as classic scripts and builds the index;
   measured in the page (performance.now()) from the data script element to
   the index being ready, and from the end of its download to the index being
   ready (parse and index alone). Uses Debian's /usr/bin/chromium through
   playwright-core. Use: node bench/wereld-browser.js [runs] */
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');

const WEB = path.join(__dirname, '..', 'web');
const runs = Number(process.argv[2] || 3);

const PAGINA = `<!DOCTYPE html><meta charset="utf-8"><title>bench</title>
<script>var Engine = {};</script>
<script src="competities/ligas.js"></script>
<script src="engine/wereld.js"></script>
<script>window.__t0 = performance.now();</script>
<script src="data.js"></script>
<script>Engine.indexeer(TRIVELO_DATA); var __nu = performance.now();
var __r = performance.getEntriesByType('resource').find(function (e) { return /data\.js$/.test(e.name); });
window.__klaar = [__nu - window.__t0, __nu - __r.responseEnd];</script>`;

async function main() {
  const { chromium } = require('playwright-core');
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    if (url.pathname === '/') { res.writeHead(200, { 'content-type': 'text/html; charset=utf-8' }); res.end(PAGINA); return; }
    const doel = path.join(WEB, path.normalize(url.pathname).replace(/^[/\\]+/, ''));
    if (!doel.startsWith(WEB) || !fs.existsSync(doel)) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'content-type': 'text/javascript; charset=utf-8', 'cache-control': 'no-store' });
    fs.createReadStream(doel).pipe(res);
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const poort = server.address().port;
  const profiel = fs.mkdtempSync(path.join(os.tmpdir(), 'bench-chromium-'));
  const browser = await chromium.launchPersistentContext(profiel, {
    executablePath: '/usr/bin/chromium', headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  const tijden = [];
  try {
    for (let i = 0; i < runs; i++) {
      const page = await browser.newPage();
      await page.goto('http://127.0.0.1:' + poort + '/', { waitUntil: 'load', timeout: 60000 });
      tijden.push(await page.evaluate(() => window.__klaar));
      await page.close();
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profiel, { recursive: true, force: true });
  }
  const med = (k) => tijden.map((t) => t[k]).sort((a, b) => a - b)[Math.floor(runs / 2)].toFixed(0);
  console.log('Chromium, mediaan van ' + runs + ':');
  console.log('  laden + parse + index (vanaf het script-element): ' + med(0) + ' ms');
  console.log('  parse + index (vanaf het einde van de download):  ' + med(1) + ' ms');
}

main().catch((e) => { console.error('bench mislukt: ' + (e && e.stack || e)); process.exitCode = 1; });
