'use strict';
// Saving and loading in a real browser: through the real game program, and
// in a plain browser (the page served without the program) through the
// browser database; a backup file made, restored, and a broken one refused.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const http = require('node:http');
const { startHost, tijdelijkeMap } = require('../gastheer');
const { startBrowser } = require('./browser');
const { WEB } = require('../harness');

const SOORTEN = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.json': 'application/json', '.ogg': 'audio/ogg', '.m4a': 'audio/mp4', '.svg': 'image/svg+xml' };

// The page as any web server would serve it: web/ as it is, the placeholders
// left in place, no storage routes.
function statischeServer() {
  const server = http.createServer((req, res) => {
    const pad = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const bestand = path.join(WEB, pad === '/' ? 'index.html' : pad);
    if (!bestand.startsWith(WEB + path.sep) || !fs.existsSync(bestand) || !fs.statSync(bestand).isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('niet gevonden');
      return;
    }
    res.writeHead(200, { 'Content-Type': SOORTEN[path.extname(bestand)] || 'application/octet-stream' });
    fs.createReadStream(bestand).pipe(res);
  });
  return new Promise((klaar) => server.listen(0, '127.0.0.1', () => klaar({
    adres: `http://127.0.0.1:${server.address().port}/`,
    stop: () => new Promise((k) => { server.closeAllConnections(); server.close(k); }),
  })));
}

// A program whose stored settings choose Dutch, so the texts below are the
// page's own, whatever the browser's language.
function startNederlands() {
  const basis = tijdelijkeMap();
  fs.mkdirSync(path.join(basis, 'Trivelo'), { recursive: true });
  fs.writeFileSync(path.join(basis, 'Trivelo', 'instellingen.json'), '{"taal":"nl","taalGekozen":true}');
  return startHost({ basis });
}

// Waits until the page's start has run: the start screen is drawn at once,
// the world is loaded in the background, then the settings and the saved game.
async function naStart(pagina) {
  await pagina.waitForFunction(() => document.querySelector('h1'));
  await pagina.waitForFunction(() => typeof App === 'object' && App.klaar !== null);
  await pagina.evaluate(() => App.klaar);
  assert.deepEqual(await pagina.evaluate(() => ({ gereed: App.gereed, fout: App.fout })), { gereed: true, fout: '' });
  assert.notEqual(await pagina.evaluate(() => Opslag.inst.taal), '');
}

// Starts a new game in the page for the first club of the top league and
// saves it; resolves with its manager, club and the number of players.
function nieuwSpelInPagina(pagina, manager) {
  return pagina.evaluate(async (naam) => {
    const data = TRIVELO_DATA;
    const club = data.clubs.find((c) => c.divisie === 1);
    const st = Engine.nieuwSpel(data, club.id, naam);
    st.dyn[club.spelers[0].id].fit = 71;  // something a new game does not have
    Opslag.zetSpel(st, 1);
    const ok = await Opslag.bewaarSpel();
    return { ok, manager: st.manager, clubId: st.clubId, spelers: Object.keys(st.dyn).length, pz: st.pz };
  }, manager);
}

function spelInPagina(pagina) {
  return pagina.evaluate(() => {
    const st = Opslag.st;
    if (!st) return null;
    const id = TRIVELO_DATA.clubs.find((c) => c.id === st.clubId).spelers[0].id;
    return { manager: st.manager, clubId: st.clubId, spelers: Object.keys(st.dyn).length, pz: st.pz, fit: st.dyn[id].fit, bl: st.dyn[id].bl };
  });
}

test('through the real program: the game is saved, and loaded again after a reload', async () => {
  const host = await startNederlands();
  const browser = await startBrowser();
  try {
    const pagina = await browser.context.newPage();
    const fouten = [];
    pagina.on('pageerror', (e) => fouten.push(e.message));
    await pagina.goto(host.adres);
    await naStart(pagina);
    assert.equal(await pagina.evaluate(() => Opslag.modus()), 'host');
    assert.equal(await pagina.evaluate(() => Opslag.st), null);
    const spel = await nieuwSpelInPagina(pagina, 'Anna de Vries');
    assert.equal(spel.ok, true);
    const opgeslagen = JSON.parse(fs.readFileSync(path.join(host.map, 'spel.json'), 'utf8'));
    assert.equal(opgeslagen.manager, 'Anna de Vries');
    assert.equal(opgeslagen.v, 1);
    assert.equal(opgeslagen.pk, 2, 'the packed form');
    assert.equal(opgeslagen.dyn.n, spel.spelers, 'every player in the packed records');
    assert.equal(typeof opgeslagen.tijd, 'number');
    assert.ok(fs.existsSync(path.join(host.map, 'instellingen.json')), 'the settings were stored at the start');

    await pagina.reload();
    await naStart(pagina);
    await pagina.waitForFunction(() => Opslag.st !== null);
    assert.deepEqual(await spelInPagina(pagina), { manager: 'Anna de Vries', clubId: spel.clubId, spelers: spel.spelers, pz: spel.pz, fit: 71, bl: 0 });
    assert.match(host.log(), /venster: gestart: versie .*, (Headless)?Chrome\/[\d.]+, instellingen \{"iosGezet":false/);
    assert.deepEqual(fouten, []);
  } finally {
    await browser.sluit();
    await host.stop();
  }
});

test('in a plain browser: the game goes to the browser database and is loaded again after a reload', async () => {
  const server = await statischeServer();
  const browser = await startBrowser();
  try {
    const pagina = await browser.context.newPage();
    const fouten = [];
    pagina.on('pageerror', (e) => fouten.push(e.message));
    await pagina.addInitScript(() => { if (!localStorage.getItem('trivelo.taal')) localStorage.setItem('trivelo.taal', 'nl'); });
    await pagina.goto(server.adres);
    await naStart(pagina);
    assert.equal(await pagina.evaluate(() => TRIVELO_TOKEN), '__TRIVELO_TOKEN__');
    assert.equal(await pagina.evaluate(() => Opslag.modus()), 'browser');
    const spel = await nieuwSpelInPagina(pagina, 'Bram Bos');
    assert.equal(spel.ok, true);
    // The database holds the packed game as JSON text.
    const inDb = await pagina.evaluate(() => new Promise((klaar, weiger) => {
      const req = indexedDB.open('trivelo', 1);
      req.onerror = () => weiger(req.error);
      req.onsuccess = () => {
        const get = req.result.transaction('opslag').objectStore('opslag').get('spel');
        get.onsuccess = () => { klaar({ soort: typeof get.result, begin: String(get.result).slice(0, 40) }); req.result.close(); };
        get.onerror = () => weiger(get.error);
      };
    }));
    assert.equal(inDb.soort, 'string');
    assert.match(inDb.begin, /^\{"pk":2,"v":1,/);
    assert.equal(await pagina.evaluate(() => localStorage.getItem('trivelo.spel')), null);

    await pagina.reload();
    await naStart(pagina);
    await pagina.waitForFunction(() => Opslag.st !== null);
    assert.deepEqual(await spelInPagina(pagina), { manager: 'Bram Bos', clubId: spel.clubId, spelers: spel.spelers, pz: spel.pz, fit: 71, bl: 0 });
    assert.deepEqual(fouten, []);
  } finally {
    await browser.sluit();
    await server.stop();
  }
});

test('a backup file is made, restored over another game, and a broken one is refused', async () => {
  const host = await startNederlands();
  const browser = await startBrowser();
  try {
    const pagina = await browser.context.newPage();
    await pagina.goto(host.adres);
    await naStart(pagina);
    const eerste = await nieuwSpelInPagina(pagina, 'Cor Claassen');

    // The backup: the stored game offered as a download.
    const [download, uitkomst] = await Promise.all([
      pagina.waitForEvent('download'),
      pagina.evaluate(() => Opslag.maakReservekopie()),
    ]);
    assert.equal(uitkomst.ok, true);
    assert.match(uitkomst.tekst, /^Je spel is bewaard als bestand Trivelo-spel-\d{4}-\d\d-\d\d\.json, in je map met downloads\.$/);
    assert.match(download.suggestedFilename(), /^Trivelo-spel-\d{4}-\d\d-\d\d\.json$/);
    const bestand = path.join(host.basis, download.suggestedFilename());
    await download.saveAs(bestand);
    assert.equal(fs.readFileSync(bestand, 'utf8'), fs.readFileSync(path.join(host.map, 'spel.json'), 'utf8'));

    // Another game takes its place.
    const tweede = await nieuwSpelInPagina(pagina, 'Dirk Dekker');
    assert.equal(tweede.ok, true);
    assert.equal(JSON.parse(fs.readFileSync(path.join(host.map, 'spel.json'), 'utf8')).manager, 'Dirk Dekker');

    // The player chooses the backup in a file field.
    const kies = async (pad) => {
      await pagina.evaluate(() => {
        const v = document.createElement('input');
        v.type = 'file';
        v.id = 'proef-bestand';
        v.setAttribute('aria-label', 'Reservekopie');
        document.body.appendChild(v);
      });
      await pagina.setInputFiles('#proef-bestand', pad);
      return pagina.evaluate(async () => {
        const v = document.getElementById('proef-bestand');
        const r = await Opslag.zetTerugUitBestand(v.files[0], { bevestig: () => true });
        v.remove();
        return r;
      });
    };
    const terug = await kies(bestand);
    assert.equal(terug.ok, true, terug.tekst);
    assert.match(terug.tekst, /^Het spel is teruggezet: Cor Claassen bij /);
    assert.equal((await spelInPagina(pagina)).manager, 'Cor Claassen');
    assert.equal(JSON.parse(fs.readFileSync(path.join(host.map, 'spel-reserve.json'), 'utf8')).manager, 'Dirk Dekker',
      'the game that was in play is kept');

    // A broken backup: refused, the game and the stored file unchanged.
    const kapot = path.join(host.basis, 'kapot.json');
    fs.writeFileSync(kapot, fs.readFileSync(bestand, 'utf8').slice(0, 2000));
    const voor = fs.readFileSync(path.join(host.map, 'spel.json'));
    const geweigerd = await kies(kapot);
    assert.deepEqual(geweigerd, { ok: false, tekst: 'Dit bestand is geen spel van Trivelo 2027, of het hoort bij een ander seizoen van het spel.' });
    assert.deepEqual(fs.readFileSync(path.join(host.map, 'spel.json')), voor);
    assert.equal((await spelInPagina(pagina)).manager, 'Cor Claassen');

    // After a reload the restored game is the saved one.
    await pagina.reload();
    await naStart(pagina);
    await pagina.waitForFunction(() => Opslag.st !== null);
    assert.deepEqual(await spelInPagina(pagina), { manager: 'Cor Claassen', clubId: eerste.clubId, spelers: eerste.spelers, pz: eerste.pz, fit: 71, bl: 0 });
  } finally {
    await browser.sluit();
    await host.stop();
  }
});
