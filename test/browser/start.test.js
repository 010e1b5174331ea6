'use strict';
// The start of the page in a real browser against the real game program: the
// start screen speaks before the world is there, fills in what waited for the
// world without moving the focus, says so when that took long, and says what
// went wrong when the world cannot be loaded.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { startHost, tijdelijkeMap, vraag } = require('../gastheer');
const { startBrowser, axe } = require('./browser');

let host;
let browser;

test.before(async () => {
  // Dutch stored settings with the language chosen, so the texts are the page's own.
  const basis = tijdelijkeMap();
  fs.mkdirSync(path.join(basis, 'Trivelo'), { recursive: true });
  fs.writeFileSync(path.join(basis, 'Trivelo', 'instellingen.json'), '{"taal":"nl","taalGekozen":true}');
  host = await startHost({ basis });
  browser = await startBrowser();
});

test.after(async () => {
  if (browser) await browser.sluit();
  if (host) await host.stop();
});

// Installed before the page's scripts: what the page was like at the moment
// its first heading got the focus, how often a heading got it, what the
// start screen was like when the screens first drew it, and every
// announcement in order.
function waarneming() {
  window.__meldingen = [];
  window.__kopFocus = 0;
  document.addEventListener('focusin', (e) => {
    const t = e.target;
    if (!t || t.tagName !== 'H1') return;
    window.__kopFocus++;
    if (window.__bijKop) return;
    window.__bijKop = {
      kop: t.textContent, inMain: !!t.closest('#inhoud'), wereld: typeof TRIVELO_DATA, schermen: typeof Kader,
    };
  }, true);
  // The region is emptied before every announcement: each filling is one.
  let nu = '';
  new MutationObserver(() => {
    const el = document.getElementById('melding');
    const t = el ? el.textContent : '';
    if (t !== nu && t !== '') window.__meldingen.push(t);
    nu = t;
    const laden = document.getElementById('start-laden');
    if (laden && !window.__bijLaden) {
      window.__bijLaden = {
        laden: [laden.getAttribute('role'), laden.textContent], wereld: typeof TRIVELO_DATA,
        focus: document.activeElement.tagName + ' ' + document.activeElement.textContent,
        kleinePrint: document.getElementById('start-klein').textContent,
      };
    }
  }).observe(document, { subtree: true, childList: true, characterData: true });
}

async function open({ vertraging = 0, breek = false } = {}) {
  const pagina = await browser.context.newPage();
  pagina.fouten = [];
  pagina.on('pageerror', (e) => pagina.fouten.push(e.message));
  await pagina.addInitScript(waarneming);
  if (vertraging || breek) {
    await pagina.route('**/wereld.bin', async (route) => {
      if (breek) { await route.abort(); return; }
      const antwoord = await route.fetch();
      await new Promise((r) => setTimeout(r, vertraging));
      await route.fulfill({ response: antwoord });
    });
  }
  await pagina.goto(host.adres);
  await pagina.waitForFunction(() => window.App && App.klaar, null, { timeout: 60000 });
  await pagina.evaluate(() => App.klaar);
  return pagina;
}

test('the heading has the focus before any screen script has run; the start screen is filled in around it', async () => {
  const pagina = await open();
  try {
    // the heading is in the page itself
    assert.deepEqual(await pagina.evaluate(() => window.__bijKop),
      { kop: 'Trivelo 2027', inMain: true, wereld: 'undefined', schermen: 'undefined' });
    // the screens' first drawing: the waiting line, the focus still on the heading
    const bijLaden = await pagina.evaluate(() => window.__bijLaden);
    assert.deepEqual(bijLaden, {
      laden: ['status', 'Even geduld: de spelwereld met alle clubs en spelers wordt geladen.'], wereld: 'undefined',
      focus: 'H1 Trivelo 2027',
      // the figures come with the world's small script, before the world itself
      kleinePrint: bijLaden.kleinePrint,
    });
    assert.match(bijLaden.kleinePrint, /^Selecties volgens de stand van 8 oktober 2026\. [1-9]\d* clubs in [1-9]\d* competities uit [1-9]\d* landen\./);
    const na = await pagina.evaluate(() => ({
      focus: document.activeElement.tagName + ' ' + document.activeElement.textContent,
      laden: !!document.getElementById('start-laden'),
      koppen: [...document.querySelectorAll('#start-wereld h2')].map((h) => h.textContent),
      instellingen: !!document.querySelector('#start-wereld button[data-naar="instellingen"]'),
      kleinePrint: document.getElementById('start-klein').textContent,
      klaar: performance.getEntriesByName('trivelo:klaar')[0].startTime,
      index: Engine.speler(TRIVELO_DATA, TRIVELO_DATA.clubs[0].spelers[0].id) === TRIVELO_DATA.clubs[0].spelers[0],
      oud: Object.keys(TRIVELO_OUD).length > 0,
    }));
    // The focus stayed on the heading, which got it once; the waiting line made room for the rest.
    assert.equal(na.focus, 'H1 Trivelo 2027');
    assert.equal(await pagina.evaluate(() => window.__kopFocus), 1);
    assert.equal(na.laden, false);
    assert.equal(na.koppen[na.koppen.length - 1], 'Meer', na.koppen.join());
    assert.equal(na.instellingen, true);
    assert.equal(na.kleinePrint, bijLaden.kleinePrint);
    assert.equal(na.index, true);
    assert.equal(na.oud, true);
    // Ready within the first second: nothing announced; later: one short
    // sentence (the status region is emptied first and filled a moment later).
    if (na.klaar > 1000) await pagina.waitForFunction(() => window.__meldingen.length > 0);
    else await pagina.waitForTimeout(500);
    assert.deepEqual(await pagina.evaluate(() => window.__meldingen), na.klaar <= 1000 ? [] : ['De spelwereld is geladen.']);
    assert.deepEqual(await axe(pagina), []);
    assert.deepEqual(pagina.fouten, []);
  } finally {
    await pagina.close();
  }
});

test('a world that is slow to come: the page says so once it is there, and the focus stays put', async () => {
  const pagina = await open({ vertraging: 1500 });
  try {
    await pagina.waitForFunction(() => window.__meldingen.length > 0);
    assert.deepEqual(await pagina.evaluate(() => window.__meldingen), ['De spelwereld is geladen.']);
    assert.equal(await pagina.evaluate(() => document.activeElement.tagName + ' ' + document.activeElement.textContent), 'H1 Trivelo 2027');
    assert.ok(await pagina.evaluate(() => App.gereed && !!document.querySelector('#start-wereld button[data-naar="instellingen"]')));
    assert.deepEqual(pagina.fouten, []);
  } finally {
    await pagina.close();
  }
});

test('a world that cannot be loaded: the start screen says so, announces it, and offers to reload', async () => {
  const pagina = await open({ breek: true });
  try {
    const zin = 'De spelwereld kon niet worden geladen. Laad de pagina opnieuw om het nog eens te proberen.';
    await pagina.waitForFunction(() => window.__meldingen.length > 0);
    const uit = await pagina.evaluate(() => ({
      fout: document.getElementById('start-fout').textContent,
      knop: document.querySelector('#start-wereld button[data-actie="herlaadPagina"]').textContent,
      focus: document.activeElement.tagName,
      meldingen: window.__meldingen,
      gereed: App.gereed,
    }));
    assert.deepEqual(uit, { fout: zin, knop: 'Pagina opnieuw laden', focus: 'H1', meldingen: [zin], gereed: false });
    assert.match(host.log(), /venster: de spelwereld kon niet worden geladen: /);
    // The button reloads the page; this time the world comes.
    await pagina.unroute('**/wereld.bin');
    await pagina.click('#start-wereld button[data-actie="herlaadPagina"]');
    await pagina.waitForFunction(() => window.App && App.gereed === true, null, { timeout: 60000 });
    assert.deepEqual(await axe(pagina), []);
  } finally {
    await pagina.close();
  }
});

test('the program sends the world compressed and never to be cached', async () => {
  for (const naam of ['wereld.bin', 'oud.bin', 'data.js']) {
    const r = await vraag(host.adres, '/' + naam, { koppen: { 'Accept-Encoding': 'gzip' } });
    assert.equal(r.status, 200, naam);
    assert.equal(r.koppen['cache-control'], 'no-store', naam);
    assert.equal(r.koppen['content-encoding'], 'gzip', naam);
    assert.ok(zlib.gunzipSync(r.lichaam).equals(fs.readFileSync(path.join(__dirname, '..', '..', 'web', naam))), naam);
  }
});
