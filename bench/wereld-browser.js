'use strict';
/* The forms of the world compared in Chromium: how long from asking for the
   world to having it as records, and then to its index. Each form is served
   gzip-compressed with "no-store" from a small server on 127.0.0.1, as the
   game program serves its files, and loaded in a fresh page:
     script     the full form as a classic script: var TRIVELO_DATA = JSON.parse('...')
     json       the full form as JSON, fetched and given to JSON.parse
     compact    the compact form the page loads (wereld.bin), fetched as
                bytes, read (its document and columns), then unpacked by
                Engine.pakWereldUit
   The runs of the forms are interleaved, so a busy machine weighs on all
   alike. Prints per form the median and best of: transfer (request to last
   byte), parse (JSON.parse, or the whole script for the classic form),
   unpack, index, and the total from the request to the index being built.
   Uses Debian's /usr/bin/chromium through playwright-core; needs the
   generated world (scripts/bouw.sh). Use: node bench/wereld-browser.js [runs] */
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');
const { startBrowser } = require('../test/browser/browser');
const { laadBestand } = require('../tools/wereld/valideer.js');
const { alsScript } = require('../tools/wereld/genereer.js');

const WEB = path.join(__dirname, '..', 'web');
const RUNS = Number(process.argv[2] || 3);

const KOP = '<!DOCTYPE html><meta charset="utf-8"><title>bench</title><script src="competities/ligas.js"></script>' +
  '<script src="engine/wereld.js"></script>';
const meet = `<script>
  window.__meet = function (t0, data, ontleden, uitpakken, naam) {
    var t1 = performance.now();
    Engine.indexeer(data);
    var t2 = performance.now();
    var r = performance.getEntriesByType('resource').find(function (e) { return e.name.endsWith(naam); });
    window.__uit = { transfer: r.responseEnd - r.requestStart, ontleden: ontleden, uitpakken: uitpakken, index: t2 - t1, totaal: t2 - t0 };
  };
</script>`;
const PAGINAS = {
  script: KOP + meet + `<script>window.__t0 = performance.now();</script><script src="vol.js"></script>
<script>(function () { var r = performance.getEntriesByType('resource').find(function (e) { return e.name.endsWith('vol.js'); });
  __meet(__t0, TRIVELO_DATA, performance.now() - r.responseEnd, 0, 'vol.js'); })();</script>`,
  json: KOP + meet + `<script>(async function () {
  var t0 = performance.now();
  var tekst = await (await fetch('vol.json')).text();
  var a = performance.now(); var data = JSON.parse(tekst); var b = performance.now();
  __meet(t0, data, b - a, 0, 'vol.json'); })();</script>`,
  compact: KOP + meet + `<script>(async function () {
  var t0 = performance.now();
  var bytes = await (await fetch('wereld.bin')).arrayBuffer();
  var a = performance.now(); var doc = Engine.leesWereldBestand(bytes); var b = performance.now();
  var data = Engine.pakWereldUit(doc); var c = performance.now();
  __meet(t0, data, b - a, c - b, 'wereld.bin'); })();</script>`,
};

async function main() {
  const data = laadBestand(path.join(WEB, 'data.js'), 'TRIVELO_DATA');
  const gz = (t) => zlib.gzipSync(Buffer.from(t), { level: 9 });
  const bestanden = {
    '/vol.js': gz(alsScript('TRIVELO_DATA', data)),
    '/vol.json': gz(JSON.stringify(data)),
    '/wereld.bin': gz(fs.readFileSync(path.join(WEB, 'wereld.bin'))),
    '/competities/ligas.js': gz(fs.readFileSync(path.join(WEB, 'competities', 'ligas.js'))),
    '/engine/wereld.js': gz(fs.readFileSync(path.join(WEB, 'engine', 'wereld.js'))),
  };
  for (const naam of Object.keys(PAGINAS)) bestanden['/' + naam + '.html'] = gz(PAGINAS[naam]);
  const server = http.createServer((req, res) => {
    const inhoud = bestanden[new URL(req.url, 'http://x').pathname];
    if (!inhoud) { res.writeHead(404); res.end(); return; }
    const soort = req.url.endsWith('.html') ? 'text/html' : req.url.endsWith('.json') ? 'application/json' : 'text/javascript';
    res.writeHead(200, { 'content-type': soort + '; charset=utf-8', 'content-encoding': 'gzip', 'cache-control': 'no-store' });
    res.end(inhoud);
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const adres = 'http://127.0.0.1:' + server.address().port + '/';
  const browser = await startBrowser();
  const uit = Object.fromEntries(Object.keys(PAGINAS).map((n) => [n, []]));
  try {
    for (let i = 0; i < RUNS; i++) {
      for (const naam of Object.keys(PAGINAS)) {
        const pagina = await browser.context.newPage();
        await pagina.goto(adres + naam + '.html', { waitUntil: 'commit', timeout: 60000 });
        await pagina.waitForFunction(() => window.__uit, null, { timeout: 60000, polling: 20 });
        uit[naam].push(await pagina.evaluate(() => window.__uit));
        await pagina.close();
      }
    }
  } finally {
    await browser.sluit();
    server.close();
  }
  const mediaan = (l) => l.slice().sort((a, b) => a - b)[Math.floor((l.length - 1) / 2)];
  const velden = ['transfer', 'ontleden', 'uitpakken', 'index', 'totaal'];
  console.log('Forms of the world in Chromium, ' + RUNS + ' runs each, ms (median / best); gzip on the wire: ' +
    ['vol.js', 'vol.json', 'wereld.bin'].map((n) => n + ' ' + (bestanden['/' + n].length / 1e6).toFixed(2) + ' MB').join(', '));
  console.log('  form     ' + velden.map((v) => v.padStart(14)).join(''));
  for (const naam of Object.keys(uit)) {
    console.log('  ' + naam.padEnd(8) + ' ' + velden.map((v) => {
      const l = uit[naam].map((r) => r[v]);
      return (mediaan(l).toFixed(0) + ' / ' + Math.min(...l).toFixed(0)).padStart(14);
    }).join(''));
  }
}

main().catch((e) => { console.error('bench mislukt: ' + (e && e.stack || e)); process.exitCode = 1; });
