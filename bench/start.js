'use strict';
/* Benchmark of the page's start against the real game program in Chromium:
   how soon the player hears the start screen, and how soon the world is ready
   for a new game. Opens the program's page several times in a fresh tab and
   prints per run and as best/median:
     kop      navigation to the start screen's heading having the focus
     klaar    navigation to the world being ready for a new game (world and
              earlier-edition players loaded and indexed, the stored settings
              and game read, the start screen complete)
   and the phases:
     transfer     request to last byte of the world's files (resource timing)
     compileren   script compilation in V8 (from a trace of a second load
                  right after each run: a trace slows the page, so the
                  other figures come from a load without one)
     ontleden     reading the world's compact file (its document and columns)
     opbouwen     turning the compact world into its records
     index        the index of clubs and players
     schermen     the screens' start-up (frame, first drawing, filling in)
     opslag       reading the stored settings and game (it needs the world)
   and the JavaScript heap of the page with the world loaded (after a
   collection). The page marks its own phases with performance.measure
   ("trivelo:..."); the heading's focus is seen by a listener installed before
   the page loads, so the figures hold for any version of the page.
   Needs build/trivelo (scripts/bouw.sh) and /usr/bin/chromium.
   Use: node bench/start.js [runs]   (default 5) */
const { startHost } = require('../test/gastheer');
const { startBrowser } = require('../test/browser/browser');

const RUNS = Number(process.argv[2] || 5);
const DOEL = { kop: 300, klaar: 800, heap: 60 };

// Installed before any script of the page: the moment a level-1 heading in
// the main region receives the focus.
function luisterNaarKop() {
  document.addEventListener('focusin', (e) => {
    const t = e.target;
    if (window.__kop === undefined && t && t.tagName === 'H1' && t.closest('#inhoud')) window.__kop = performance.now();
  }, true);
}

// Read in the page once it is ready.
function leesTijden() {
  const maat = (naam) => performance.getEntriesByName('trivelo:' + naam, 'measure').reduce((s, m) => s + m.duration, 0);
  // the world's large files: the compact files, or the scripts of a page that still has them
  let bronnen = performance.getEntriesByType('resource').filter((r) => /\/(wereld|oud)\.(bin|json)$/.test(r.name));
  if (!bronnen.length) bronnen = performance.getEntriesByType('resource').filter((r) => /\/(data|oudspelers)\.js$/.test(r.name));
  const klaar = performance.getEntriesByName('trivelo:klaar', 'mark')[0];
  return {
    kop: window.__kop,
    klaar: klaar ? klaar.startTime : NaN,
    // on the wire: from the first request of a world file to its last byte
    transfer: bronnen.length ? Math.max(...bronnen.map((r) => r.responseEnd)) - Math.min(...bronnen.map((r) => r.requestStart || r.startTime)) : NaN,
    bronnen: bronnen.map((r) => r.name.replace(/^.*\//, '') + ' ' + (r.encodedBodySize / 1e6).toFixed(2) + '/' + (r.decodedBodySize / 1e6).toFixed(2) + ' MB'),
    ontleden: maat('ontleden'),
    opbouwen: maat('opbouwen'),
    index: maat('index'),
    schermen: maat('schermen'),
    opslag: maat('opslag'),
  };
}

// The page is ready when it has marked so; a page without that mark (an
// older version) is taken as ready once its world and storage are there.
function isKlaar() {
  if (performance.getEntriesByName('trivelo:klaar', 'mark').length) return true;
  if (typeof App === 'object' && App && 'klaar' in App) return false;
  const oud = typeof TRIVELO_DATA === 'object' && typeof Opslag === 'object' && Opslag.inst && Opslag.inst.taal !== '';
  if (oud) performance.mark('trivelo:klaar');
  return oud;
}

// Compilation time from a trace of the run: V8's compile events.
async function metTrace(cdp, werk) {
  const events = [];
  cdp.on('Tracing.dataCollected', (d) => events.push(...d.value));
  const klaar = new Promise((ok) => cdp.once('Tracing.tracingComplete', ok));
  await cdp.send('Tracing.start', { traceConfig: { includedCategories: ['v8', 'devtools.timeline', 'disabled-by-default-v8.compile'] } });
  await werk();
  await cdp.send('Tracing.end');
  await klaar;
  let ms = 0;
  for (const e of events) {
    if (e.ph === 'X' && /^(v8\.compile|V8\.CompileCode|v8\.compileModule)$/.test(e.name) && e.dur) ms += e.dur / 1000;
  }
  return ms;
}

const mediaan = (l) => { const s = l.filter(Number.isFinite).sort((a, b) => a - b); return s.length ? s[Math.floor((s.length - 1) / 2)] : NaN; };
const best = (l) => Math.min(...l.filter(Number.isFinite));
const ms = (x) => (Number.isFinite(x) ? x.toFixed(0).padStart(6) : '     –');

async function main() {
  const host = await startHost();
  const browser = await startBrowser();
  const rijen = [];
  let heap = NaN, bronnen = [];
  try {
    for (let i = 0; i < RUNS; i++) {
      // the times from a load without a trace (tracing slows the page down);
      // the compilation from a second, traced load right after it
      const pagina = await browser.context.newPage();
      await pagina.addInitScript(luisterNaarKop);
      const cdp = await browser.context.newCDPSession(pagina);
      await pagina.goto(host.adres, { waitUntil: 'commit', timeout: 60000 });
      await pagina.waitForFunction(isKlaar, null, { timeout: 60000, polling: 20 });
      const t = await pagina.evaluate(leesTijden);
      if (i === RUNS - 1) {
        await cdp.send('HeapProfiler.collectGarbage');
        heap = (await cdp.send('Runtime.getHeapUsage')).usedSize / 1e6;
      }
      await cdp.detach();
      await pagina.close();
      const getraceerd = await browser.context.newPage();
      const cdp2 = await browser.context.newCDPSession(getraceerd);
      t.compileren = await metTrace(cdp2, async () => {
        await getraceerd.goto(host.adres, { waitUntil: 'commit', timeout: 60000 });
        await getraceerd.waitForFunction(isKlaar, null, { timeout: 60000, polling: 20 });
      });
      await cdp2.detach();
      await getraceerd.close();
      rijen.push(t);
      bronnen = t.bronnen;
    }
  } finally {
    await browser.sluit();
    await host.stop();
  }
  const kolommen = ['kop', 'klaar', 'transfer', 'compileren', 'ontleden', 'opbouwen', 'index', 'schermen', 'opslag'];
  console.log('Start of the page in Chromium against the game program, ' + RUNS + ' runs (ms after navigation; phases in ms)');
  console.log('  files: ' + bronnen.join(', ') + ' (on the wire / decoded)');
  console.log('  run  ' + kolommen.map((k) => k.padStart(11)).join(''));
  rijen.forEach((r, i) => console.log('  ' + String(i + 1).padStart(3) + '  ' + kolommen.map((k) => ms(r[k]).padStart(11)).join('')));
  console.log('  best ' + kolommen.map((k) => ms(best(rijen.map((r) => r[k]))).padStart(11)).join(''));
  console.log('  med. ' + kolommen.map((k) => ms(mediaan(rijen.map((r) => r[k]))).padStart(11)).join(''));
  const oordeel = (x, doel) => (x <= doel ? 'met' : 'NOT met');
  const kop = mediaan(rijen.map((r) => r.kop));
  const klaar = mediaan(rijen.map((r) => r.klaar));
  console.log(`  heading focused: median ${kop.toFixed(0)} ms (goal ${DOEL.kop} ms: ${oordeel(kop, DOEL.kop)})`);
  console.log(`  world ready:     median ${klaar.toFixed(0)} ms (goal ${DOEL.klaar} ms: ${oordeel(klaar, DOEL.klaar)})`);
  console.log(`  JS heap with the world loaded: ${heap.toFixed(1)} MB (goal ${DOEL.heap} MB: ${oordeel(heap, DOEL.heap)})`);
}

main().catch((e) => { console.error('bench mislukt: ' + (e && e.stack || e)); process.exitCode = 1; });
