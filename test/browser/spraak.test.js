'use strict';
// The commentator voice in Chromium against the real program, with a fake
// speech synthesis put in before the page loads and a fake clock: an online
// voice that keeps dropping out rests and comes back with one message each
// way; a computer voice that never starts makes the module give up on speech;
// a stop cuts off everything queued before it.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startHost } = require('../gastheer');
const { startBrowser } = require('./browser');
const { nepSpraak } = require('./speler');

let host;
let browser;

test.before(async () => {
  host = await startHost();
  browser = await startBrowser();
});

test.after(async () => {
  if (browser) await browser.sluit();
  if (host) await host.stop();
});

const ONLINE = { voiceURI: 'fenna-online', name: 'Microsoft Fenna Online (Natural) - Dutch (Netherlands)', lang: 'nl-NL', localService: false };
const LOKAAL = { voiceURI: 'frank', name: 'Microsoft Frank - Dutch (Netherlands)', lang: 'nl-NL', localService: true };

async function openPagina(stemmen) {
  const pagina = await browser.context.newPage();
  await pagina.clock.install({ time: new Date('2026-08-08T15:00:00') });
  await pagina.addInitScript(nepSpraak, stemmen);
  await pagina.goto(host.adres);
  await pagina.clock.runFor(500);
  await pagina.waitForFunction(() => typeof Spraak === 'object' && document.querySelector('#inhoud h1'));
  // Count the hooks' calls and the page's log lines, and keep the defaults working.
  await pagina.evaluate(() => {
    // The voices speak the language the page runs in.
    speechSynthesis.getVoices().forEach((v) => { v.lang = Taal.en ? 'en-GB' : 'nl-NL'; });
    window.__haken = { wissel: 0, storing: 0, herstel: 0, log: [] };
    for (const [naam, sleutel] of [['bijWissel', 'wissel'], ['bijStoring', 'storing'], ['bijHerstel', 'herstel']]) {
      const oud = Spraak[naam];
      Spraak[naam] = function () { window.__haken[sleutel]++; return oud.apply(null, arguments); };
    }
    const log = window.TriveloLog;
    window.TriveloLog = (r) => { window.__haken.log.push(r); if (log) log(r); };
  });
  return pagina;
}

// Says a text and lets the fake clock run until it is settled.
async function zeg(pagina, tekst, ms = 3000) {
  await pagina.evaluate((t) => { window.__uitkomst = Spraak.zeg(t).then((r) => { window.__klaar = r; }); window.__klaar = 'wacht'; }, tekst);
  await pagina.clock.runFor(ms);
  return pagina.evaluate(() => window.__klaar);
}

test('an online voice that drops out rests 0, 10 and 30 s, with one message and one recovery message', async () => {
  const pagina = await openPagina([ONLINE, LOKAAL]);
  await pagina.evaluate(() => {
    Spraak.instellingen.stem = 'fenna-online';
    window.__spraak.gedrag['fenna-online'] = 'network';
  });
  const wie = () => pagina.evaluate(() => window.__spraak.gesproken.splice(0).map((g) => g.stem));
  const rust = () => pagina.evaluate(() => Spraak.storingen().map((s) => Math.round((s.rustTot - Date.now()) / 1000)));

  assert.equal(await zeg(pagina, 'Een.'), true);
  assert.deepEqual(await wie(), ['fenna-online', 'fenna-online', 'frank'], 'tried twice (network), then the computer voice');
  assert.ok((await rust())[0] <= 0, 'first drop-out: no rest');

  assert.equal(await zeg(pagina, 'Twee.'), true);
  assert.deepEqual(await wie(), ['fenna-online', 'fenna-online', 'frank']);
  const r2 = (await rust())[0];
  assert.ok(r2 >= 7 && r2 <= 10, 'second drop-out: 10 s rest, left ' + r2);

  assert.equal(await zeg(pagina, 'Drie.'), true);
  assert.deepEqual(await wie(), ['frank'], 'while resting the online voice is passed over');
  await pagina.clock.runFor(10000);

  assert.equal(await zeg(pagina, 'Vier.'), true);
  assert.deepEqual(await wie(), ['fenna-online', 'fenna-online', 'frank']);
  const r3 = (await rust())[0];
  assert.ok(r3 >= 27 && r3 <= 30, 'third drop-out: 30 s rest, left ' + r3);
  assert.equal(await pagina.evaluate(() => window.__haken.storing), 1, 'one message at the third drop-out');

  await pagina.clock.runFor(25000);
  assert.equal(await zeg(pagina, 'Vijf.'), true);
  assert.deepEqual(await wie(), ['frank'], 'still resting before 30 s');

  await pagina.evaluate(() => { window.__spraak.gedrag['fenna-online'] = 'ok'; });
  await pagina.clock.runFor(3000);
  assert.equal(await zeg(pagina, 'Zes.'), true);
  assert.deepEqual(await wie(), ['fenna-online'], 'after its rest the chosen voice speaks again');
  const h = await pagina.evaluate(() => ({ ...window.__haken, storingen: Spraak.storingen().length }));
  assert.equal(h.storing, 1);
  assert.equal(h.herstel, 1, 'one message that it works again');
  assert.equal(h.storingen, 0);
  assert.equal(h.log.filter((r) => /valt steeds weg|keeps dropping out/.test(r)).length, 1);
  assert.equal(h.log.filter((r) => /werkt weer en doet het commentaar weer|is working again/.test(r)).length, 1);
  await pagina.close();
});

test('a computer voice that twice does not start: speech is given up, with one message', async () => {
  const pagina = await openPagina([LOKAAL]);
  await pagina.evaluate(() => { window.__spraak.gedrag.frank = 'stil'; });
  assert.equal(await zeg(pagina, 'Een.', 10000), false, 'no voice could speak the line');
  const na = await pagina.evaluate(() => ({
    pogingen: window.__spraak.gesproken.length, dood: Spraak.reageertNiet(), beschikbaar: Spraak.beschikbaar(),
    wissel: window.__haken.wissel, log: window.__haken.log.slice(), melding: document.getElementById('melding').textContent,
  }));
  assert.equal(na.pogingen, 2, 'the computer voice gets a second chance, not a third');
  assert.equal(na.dood, true);
  assert.equal(na.beschikbaar, false, 'the commentary now goes to the live region');
  assert.equal(na.wissel, 1);
  const meldingen = na.log.filter((r) => /^spraak: /.test(r));
  assert.equal(meldingen.length, 1, 'one message');
  assert.match(meldingen[0], /De commentatorstem geeft geen geluid: de spraak van de browser reageert niet\. Het commentaar gaat nu via je schermlezer\.|The commentator voice is producing no sound: the browser's speech is not responding\. The commentary now goes through your screen reader\./);
  assert.equal(await zeg(pagina, 'Twee.', 500), false);
  const later = await pagina.evaluate(() => ({ pogingen: window.__spraak.gesproken.length, log: window.__haken.log.slice() }));
  assert.equal(later.pogingen, 2, 'no voice is tried any more');
  // other parts of the page (the sound loading) may log meanwhile; speech logs nothing more
  const spraakRegels = (l) => l.filter((r) => /^spraak|stem/.test(r));
  assert.deepEqual(spraakRegels(later.log), spraakRegels(na.log), 'and speech logs nothing more');
  await pagina.close();
});

test('after a stop nothing queued before it is spoken', async () => {
  const pagina = await openPagina([LOKAAL]);
  const uit = await pagina.evaluate(() => {
    window.__r = [];
    ['Een.', 'Twee.', 'Drie.'].forEach((t, i) => Spraak.zeg(t).then((r) => { window.__r[i] = r; }));
    return true;
  });
  assert.ok(uit);
  await pagina.clock.runFor(100);
  await pagina.evaluate(() => {
    Spraak.stop();
    Spraak.zeg('Vier.').then((r) => { window.__r[3] = r; });
  });
  await pagina.clock.runFor(5000);
  const r = await pagina.evaluate(() => ({ uitkomst: window.__r, teksten: window.__spraak.gesproken.map((g) => g.tekst) }));
  assert.deepEqual(r.teksten, ['Een.', 'Vier.']);
  assert.deepEqual(r.uitkomst, [null, null, null, true]);
  await pagina.close();
});

test('the settings screen: voice, stadium volume and chants are chosen, stored and applied; axe finds nothing', async () => {
  const { axe } = require('./browser');
  const pagina = await openPagina([LOKAAL, ONLINE]);
  await pagina.evaluate(() => { Opslag.inst.vouwStandaard = 'open'; Kader.toon('instellingen'); });
  await pagina.clock.runFor(200);
  assert.deepEqual(await axe(pagina), []);
  await pagina.selectOption('#k-stem', 'frank');
  await pagina.clock.runFor(2000);
  await pagina.selectOption('#k-publiek', '0');
  await pagina.clock.runFor(1000);
  await pagina.uncheck('#k-koren');
  await pagina.clock.runFor(1000);
  const uit = await pagina.evaluate(() => ({
    stem: Opslag.inst.stem, module: Spraak.instellingen.stem, publiek: Opslag.inst.publiek, koren: Opslag.inst.koren,
    gesproken: window.__spraak.gesproken.map((g) => g.tekst), melding: document.getElementById('melding').textContent,
  }));
  assert.equal(uit.stem, 'frank');
  assert.equal(uit.module, 'frank', 'applied to the speech module');
  assert.equal(uit.publiek, 0);
  assert.equal(uit.koren, false);
  assert.ok(uit.gesproken.some((t) => /Dit is nu de stem van de commentator|This is now the voice of the commentator/.test(t)));
  // An online voice is taken only after the player says it was heard.
  await pagina.selectOption('#k-stem', 'fenna-online');
  await pagina.clock.runFor(3000);
  assert.equal(await pagina.evaluate(() => Opslag.inst.stem), 'frank');
  await pagina.click('button[data-antwoord="ja"]');
  await pagina.clock.runFor(1000);
  assert.equal(await pagina.evaluate(() => Opslag.inst.stem), 'fenna-online');
  await pagina.close();
});
