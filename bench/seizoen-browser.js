'use strict';
/* Benchmark of playing the leagues, in Chromium: a tiny page on 127.0.0.1
   loads the page's scripts in index.html order (without the screens' start)
   with the generated world and measures, in the page:
   - whole engine matches per second (line-ups by the assistant, team
     records, forms and the match), between clubs of the top two levels of
     the large countries (goal: at least 3,000);
   - the recovery of every player of the world for one day (goal: 10 ms);
   - one Saturday of the whole world, day by day on the calendar's days: the
     other leagues' matches of that day (engine and quick results) and the
     day's recovery (goal: 0.3 s); and for comparison a whole round of every
     league week by week;
   - a whole season of every league, week by week, from a new game, with the
     rounds the other leagues have after the manager's last (goal: 20 s).
   Uses Debian's /usr/bin/chromium through playwright-core.
   Use: node bench/seizoen-browser.js [--zonder-seizoen] [--keer n] */
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { scriptLijst, WEB } = require('../test/harness');

const args = process.argv.slice(2);
const zonderSeizoen = args.includes('--zonder-seizoen');
const keerArg = args.indexOf('--keer');
const KEER = keerArg >= 0 ? Math.max(1, Number(args[keerArg + 1]) || 5) : 5;

const scripts = scriptLijst().filter((s) => s !== 'schermen/app.js');
const PAGINA = `<!DOCTYPE html><meta charset="utf-8"><title>bench</title>
<script>var TRIVELO_TOKEN = "__TRIVELO_TOKEN__", TRIVELO_TAAL = "nl", TRIVELO_PAGINA = "";</script>
${scripts.map((s) => `<script src="${s}"></script>`).join('\n')}`;

// Runs in the page.
async function meetInPagina(opties) {
  const E = Engine;
  const data = typeof E.wereldKlaar === 'function' ? await E.wereldKlaar() : TRIVELO_DATA;
  delete E.DAG;  // week by week
  const nu = () => performance.now();
  const mediaan = (l) => l.slice().sort((a, b) => a - b)[Math.floor(l.length / 2)];
  const uit = {};
  E.zetWillekeur(E.maakRng(2026));

  // whole engine matches between clubs of the top two levels
  const perLiga = new Map();
  for (const c of data.clubs) {
    const l = E.LIGAS[c.divisie];
    if (!l || l.vrouwen || l.amateur || !Array.isArray(c.spelers) || c.spelers.length < 14 || E.diepte(c.divisie) > 1) continue;
    if (!perLiga.has(c.divisie)) perLiga.set(c.divisie, []);
    perLiga.get(c.divisie).push(c.id);
  }
  const ligas = [...perLiga.values()].filter((l) => l.length >= 2);
  const rnd = E.maakRng(7);
  const paren = [];
  for (let i = 0; i < 3000; i++) {
    const l = ligas[Math.floor(rnd() * ligas.length)];
    const a = Math.floor(rnd() * l.length);
    let b = Math.floor(rnd() * (l.length - 1));
    if (b >= a) b++;
    paren.push([l[a], l[b]]);
  }
  const st0 = E.nieuwSpel(data, E.ligaIds(data, 1)[0], 'Bench', 1);
  for (let i = 0; i < 300; i++) E.speelUit(E.maakWedstrijd(data, st0, paren[i][0], paren[i][1], { seed: i }));
  const rates = [];
  for (let k = 0; k < opties.keer; k++) {
    const t0 = nu();
    for (let i = 0; i < paren.length; i++) E.speelUit(E.maakWedstrijd(data, st0, paren[i][0], paren[i][1], { seed: 1000 + i }));
    rates.push(paren.length / ((nu() - t0) / 1000));
  }
  uit.wedstrijden = { best: Math.max(...rates), mediaan: mediaan(rates) };

  // recovery of every player for one day, on a game in its first weeks
  const st = E.nieuwSpel(data, E.ligaIds(data, 1)[0], 'Bench', 2);
  const ronde = () => {
    const { eigen, andere } = E.bereidRondeVoor(data, st);
    const ms = andere.slice();
    if (eigen) ms.unshift(E.speelUit(E.maakWedstrijd(data, st, eigen.thuis, eigen.uit, { seed: E.nieuweSeed() })));
    return E.verwerkRonde(data, st, ms);
  };
  ronde();
  const herstel = [];
  for (let k = 0; k < Math.max(9, opties.keer); k++) {
    const t0 = nu();
    E.herstel(data, st, 3.2, 1 / 7);
    herstel.push(nu() - t0);
  }
  uit.herstel = { best: Math.min(...herstel), mediaan: mediaan(herstel) };

  // a round of every league, week by week
  const weekRonde = [];
  for (let k = 0; k < opties.keer; k++) {
    const t0 = nu();
    ronde();
    weekRonde.push(nu() - t0);
  }
  uit.ronde = { best: Math.min(...weekRonde), mediaan: mediaan(weekRonde) };

  // one Saturday day by day: the other leagues' matches of that day (engine
  // and quick results) and the day's recovery, on the calendar's days
  uit.zaterdag = null;
  if (E.KALENDER && typeof E.KALENDER.ligaDag === 'function') {
    const sd = E.nieuwSpel(data, E.ligaIds(data, 1)[0], 'Bench', 4);
    sd.dagModus = true;
    const dagen = [];
    for (let d = new Date(Date.UTC(2026, 7, 1)); dagen.length < 12; d.setUTCDate(d.getUTCDate() + 7)) dagen.push(d.toISOString().slice(0, 10));
    let gespeeld = 0;
    const tijden = [];
    for (let i = 0; i < dagen.length; i++) {
      const vrijdag = new Date(Date.parse(dagen[i]) - 86400000).toISOString().slice(0, 10);
      sd.dag = vrijdag;
      E.speelRest(data, sd, vrijdag);
      sd.dag = dagen[i];
      const t0 = nu();
      const lijst = E.speelRest(data, sd, dagen[i]);
      E.herstel(data, sd, 3.2, 1 / 7);
      const t = nu() - t0;
      const n = lijst.reduce((x, y) => x + y.u.length, 0);
      // the Saturdays of the season proper (the first ones of August are quiet)
      if (i >= 6) { tijden.push(t); gespeeld += n; }
    }
    uit.zaterdag = { best: Math.min(...tijden), mediaan: mediaan(tijden), wedstrijden: Math.round(gespeeld / tijden.length) };
  }
  uit.spelers = data.clubs.reduce((s, c) => s + (c.spelers || []).length, 0);

  // a whole season
  if (opties.seizoen) {
    const ss = E.nieuwSpel(data, E.ligaIds(data, 1)[0], 'Bench', 3);
    let engine = 0;
    let snel = 0;
    E.haak('wedstrijden', (d, s, x) => { if (s === ss && x && x.soort === 'competitie') engine += (x.wedstrijden || []).length + (x.elders || []).length; });
    const t0 = nu();
    while (ss.ronde < ss.schema.length) {
      const { eigen, andere } = E.bereidRondeVoor(data, ss);
      const ms = andere.slice();
      if (eigen) ms.unshift(E.speelUit(E.maakWedstrijd(data, ss, eigen.thuis, eigen.uit, { seed: E.nieuweSeed() })));
      E.verwerkRonde(data, ss, ms);
    }
    const t1 = nu();
    for (let r = ss.schema.length; ss.rest.some((e) => r < e.schema.length); r++) {
      engine += E.speelAndereDivisie(data, ss, r, []).length;
      E.herstel(data, ss, 22, 1);
    }
    for (const e of ss.rest) if (E.snelLiga(ss, e.divisie)) for (const r of e.uitslagen) snel += r.length;
    uit.seizoen = { eigen: (t1 - t0) / 1000, totaal: (nu() - t0) / 1000, engine, snel };
  }
  return uit;
}

async function main() {
  const { chromium } = require('playwright-core');
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    if (url.pathname === '/') { res.writeHead(200, { 'content-type': 'text/html; charset=utf-8' }); res.end(PAGINA); return; }
    const doel = path.join(WEB, path.normalize(decodeURIComponent(url.pathname)).replace(/^[/\\]+/, ''));
    if (!doel.startsWith(WEB) || !fs.existsSync(doel) || !fs.statSync(doel).isFile()) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'content-type': 'text/javascript; charset=utf-8', 'cache-control': 'no-store' });
    fs.createReadStream(doel).pipe(res);
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const profiel = fs.mkdtempSync(path.join(os.tmpdir(), 'bench-chromium-'));
  const browser = await chromium.launchPersistentContext(profiel, {
    executablePath: '/usr/bin/chromium', headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => console.error('fout in de pagina: ' + e.message));
    await page.goto('http://127.0.0.1:' + server.address().port + '/', { waitUntil: 'load', timeout: 120000 });
    const r = await page.evaluate(meetInPagina, { keer: KEER, seizoen: !zonderSeizoen });
    const f = (x, n = 0) => x.toFixed(n);
    console.log(`Chromium, gegenereerde wereld (${r.spelers} selectiespelers), ${KEER} keer:`);
    console.log(`  hele wedstrijden per seconde: beste ${f(r.wedstrijden.best)}, mediaan ${f(r.wedstrijden.mediaan)} (doel 3000: ${r.wedstrijden.mediaan >= 3000 ? 'gehaald' : 'NIET gehaald'})`);
    console.log(`  herstel van alle spelers, één dag: beste ${f(r.herstel.best, 1)} ms, mediaan ${f(r.herstel.mediaan, 1)} ms (doel 10 ms: ${r.herstel.mediaan <= 10 ? 'gehaald' : 'NIET gehaald'})`);
    if (r.zaterdag) {
      console.log(`  één zaterdag van de hele wereld, dag na dag (gemiddeld ${r.zaterdag.wedstrijden} wedstrijden en het herstel): beste ${f(r.zaterdag.best)} ms, mediaan ${f(r.zaterdag.mediaan)} ms (doel 300 ms: ${r.zaterdag.mediaan <= 300 ? 'gehaald' : 'NIET gehaald'})`);
    } else {
      console.log('  één zaterdag: niet gemeten (er is geen kalender)');
    }
    console.log(`  een speelronde van de hele wereld, week na week (ter vergelijking): beste ${f(r.ronde.best)} ms, mediaan ${f(r.ronde.mediaan)} ms`);
    if (r.seizoen) {
      console.log(`  heel seizoen, week na week: ${f(r.seizoen.totaal, 1)} s (eigen competitie ${f(r.seizoen.eigen, 1)} s), ${r.seizoen.engine} wedstrijden van de engine, ${r.seizoen.snel} snelle uitslagen (doel 20 s: ${r.seizoen.totaal <= 20 ? 'gehaald' : 'NIET gehaald'})`);
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profiel, { recursive: true, force: true });
  }
}

main().catch((e) => { console.error('bench mislukt: ' + (e && e.stack || e)); process.exitCode = 1; });
