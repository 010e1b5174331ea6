'use strict';
// The voice and sound diagnosis of the settings screen and the commentary of
// a real live match when the voice gives no sound, in Chromium against the
// real program, by keyboard only, with a fake speech synthesis put in before
// the page loads: a voice heard changes nothing; an online voice not heard is
// switched off and no longer chosen; a voice of the computer not heard sends
// the commentary to the screen reader; the outcome and both reports are
// shown, announced and written to the program's log. In a match, a voice
// that never starts hands the lines to the live region, logged once.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startBrowser, axe } = require('./browser');
const { startHostInTaal, luisterMee, nepSpraak, wachtOpStart, nieuwSpel } = require('./speler');
const { slaap } = require('../gastheer');

let browser;
const hosts = [];

test.before(async () => {
  browser = await startBrowser();
});

test.after(async () => {
  if (browser) await browser.sluit();
  await Promise.all(hosts.map((h) => h.stop()));
});

// A program of its own per test: a closed page lets its program stop.
async function nieuweHost(taal) {
  const h = await startHostInTaal(taal);
  hosts.push(h);
  return h;
}

const FRANK = { voiceURI: 'frank', name: 'Microsoft Frank - Dutch (Netherlands)', lang: 'nl-NL', localService: true };
const FENNA = { voiceURI: 'fenna-online', name: 'Microsoft Fenna Online (Natural) - Dutch (Netherlands)', lang: 'nl-NL', localService: false };
const GEORGE = { voiceURI: 'george', name: 'Microsoft George - English (United Kingdom)', lang: 'en-GB', localService: true };

// The program's log lines the page sent, waited for until `zoek` matches.
async function logRegels(host, zoek, ms = 8000) {
  const eind = Date.now() + ms;
  for (;;) {
    const regels = host.log().split('\n').filter((r) => r.includes('venster: '));
    if (regels.some((r) => zoek.test(r)) || Date.now() > eind) return regels;
    await slaap(100);
  }
}

// A page of the game with known sound settings, on the settings screen with
// the commentary section open, reached by keyboard.
async function openInstellingen(host, stemmen, zet) {
  const p = await browser.context.newPage();
  p.fouten = [];
  p.on('pageerror', (e) => p.fouten.push(e.message));
  await p.addInitScript(luisterMee);
  await p.addInitScript(nepSpraak, stemmen);
  await p.goto(host.adres + '?test=1');
  await wachtOpStart(p);
  await p.evaluate(async (z) => {
    Object.assign(Opslag.inst, { uitvoer: 'stem', stem: '', onlineStil: false, publiek: 0.5, vouw: {} }, z);
    await Opslag.bewaarInst();
    const demp = Muziek.demp;
    window.__demp = [];
    Muziek.demp = (ms) => { window.__demp.push(ms); return demp(ms); };
  }, zet || {});
  await p.focus('button[data-naar="instellingen"]');
  await p.keyboard.press('Enter');
  await p.waitForFunction(() => /Instellingen|Settings/.test(document.querySelector('h1').textContent));
  await p.locator('button.vouw', { hasText: /^(Commentaar|Commentary)$/ }).focus();
  await p.keyboard.press('Enter');
  await p.waitForSelector('#k-diagnose', { state: 'visible' });
  return p;
}

const actief = (p) => p.evaluate(() => ({ id: document.activeElement.id, tekst: document.activeElement.textContent }));

// Answers the question that has the focus: Tab to the button, Enter.
async function antwoord(p, welk) {
  await p.keyboard.press('Tab');
  if (welk === 'nee') await p.keyboard.press('Tab');
  assert.match((await actief(p)).tekst, welk === 'ja' ? /^(Ja|Yes)$/ : /^(Nee|No)$/);
  await p.keyboard.press('Enter');
}

const wachtOpVraag = (p, over) => p.waitForFunction((bron) => document.activeElement.id === 'k-diag-vraag' &&
  new RegExp(bron).test(document.activeElement.textContent), over.source, { timeout: 20000 });

const GEVALLEN = [
  {
    naam: 'the voice heard: nothing changes, and a voice switched off before had its fresh chance',
    taal: 'nl', stemmen: [FRANK], voor: () => Spraak.keurAf('frank'), antwoorden: ['ja', 'ja'], axe: true,
    uitkomst: /^De commentatorstem Frank werkt\. Het stadiongeluid werkt\.( |$)/,
    inst: { uitvoer: 'stem', stem: '', onlineStil: false }, spreker: 'frank', uit: { frank: false },
  },
  {
    naam: 'an online voice not heard: switched off, the choice cleared, back to the computer voice',
    taal: 'nl', stemmen: [FRANK, FENNA], zet: { stem: 'fenna-online' }, antwoorden: ['nee', 'ja'],
    uitkomst: /^De online stem Fenna Online \(Natural\) gaf geen geluid\. Die stem wordt niet meer gebruikt\. Het commentaar gaat weer via de stem van de computer, Frank\. Het stadiongeluid werkt\./,
    inst: { uitvoer: 'stem', stem: '', onlineStil: true }, spreker: 'fenna-online', uit: { 'fenna-online': true, frank: false },
  },
  {
    naam: 'a computer voice not heard (in English): the commentary goes to the screen reader',
    taal: 'en', stemmen: [GEORGE], antwoorden: ['nee', 'nee'],
    uitkomst: /^The voice George gave no sound\. The commentary now goes through your screen reader\. You did not hear the stadium sound\./,
    inst: { uitvoer: 'schermlezer', stem: '', onlineStil: false }, spreker: 'george', uit: { george: false },
  },
  {
    naam: 'a computer voice that never starts: no question, the commentary goes to the screen reader',
    taal: 'nl', stemmen: [{ ...FRANK, gedrag: 'stil' }], antwoorden: [null, 'ja'],
    uitkomst: /^De stem Frank gaf geen geluid \(de stem reageert niet\)\. Het commentaar gaat nu via je schermlezer\. Het stadiongeluid werkt\./,
    inst: { uitvoer: 'schermlezer', stem: '', onlineStil: false }, spreker: 'frank', uit: { frank: true },
  },
];

for (const g of GEVALLEN) {
  test('diagnosis: ' + g.naam, async () => {
    const host = await nieuweHost(g.taal);
    const p = await openInstellingen(host, g.stemmen, g.zet);
    if (g.voor) await p.evaluate(g.voor);
    await p.focus('#k-diagnose');
    await p.keyboard.press('Enter');
    if (g.antwoorden[0]) {
      await wachtOpVraag(p, /Hoorde je de testzin\?|Did you hear the test sentence\?/);
      if (g.axe) assert.deepEqual(await axe(p), [], 'the settings screen with the question open');
      await antwoord(p, g.antwoorden[0]);
      assert.ok(await p.evaluate(() => document.getElementById('k-diag').contains(document.activeElement)),
        'the focus stays in the diagnosis while the crowd starts');
    }
    await wachtOpVraag(p, /Hoorde je het juichende publiek\?|Did you hear the cheering crowd\?/);
    await antwoord(p, g.antwoorden[1]);
    await p.waitForFunction(() => document.activeElement.id === 'k-diag-uitkomst', null, { timeout: 20000 });
    if (g.axe) assert.deepEqual(await axe(p), [], 'the settings screen with the report shown');
    const na = await p.evaluate((uris) => ({
      uitkomst: document.getElementById('k-diag-uitkomst').textContent,
      lijsten: Array.from(document.querySelectorAll('#k-diag ul')).map((u) => Array.from(u.children, (li) => li.textContent)),
      inst: { uitvoer: Opslag.inst.uitvoer, stem: Opslag.inst.stem, onlineStil: !!Opslag.inst.onlineStil },
      lijst: document.getElementById('k-uitvoer').value,
      uit: Object.fromEntries(uris.map((u) => [u, Spraak.uitgeschakeld(u)])),
      gesproken: window.__spraak.gesproken.map((x) => [x.stem, x.tekst]),
      demp: window.__demp,
      stadion: Geluid.actief(),
    }), Object.keys(g.uit));
    assert.match(na.uitkomst, g.uitkomst);
    assert.deepEqual(na.inst, g.inst);
    assert.equal(na.lijst, g.inst.uitvoer, 'the list on the screen shows the output in use');
    assert.deepEqual(na.uit, g.uit);
    assert.ok(na.gesproken.some(([stem, t]) => stem === g.spreker && /^(Dit is een test van de commentatorstem van Trivelo 2027\. Als je dit hoort, werkt de stem goed\.|This is a test of the commentator voice of Trivelo 2027\. If you can hear this, the voice is working\.)$/.test(t)),
      'the test sentence by ' + g.spreker + ': ' + JSON.stringify(na.gesproken));
    assert.deepEqual(na.demp, [40000], 'the music is silent for 40 seconds');
    assert.equal(na.stadion, false, 'the crowd stops once answered');
    // the two reports, line by line
    assert.equal(na.lijsten.length, 2);
    assert.match(na.lijsten[0][0], /^Browser: \S/);
    assert.ok(na.lijsten[0].some((r) => /(alle stemmen krijgen een nieuwe kans)/.test(r)), 'the fresh chance is in the speech log');
    assert.match(na.lijsten[1][0], /^(Geluidsmotor|Sound engine): (draait|running|staat stil|stopped)$/);
    assert.ok(na.lijsten[1].some((r) => /^(Opnames geladen: \d+ van \d+|Recordings loaded: \d+ of \d+)$/.test(r)));
    assert.ok(na.lijsten[1].some((r) => /^(Stadion: (opnames|nagemaakt)|Stadium: (recordings|synthesised))$/.test(r)),
      'the stadium as it played the crowd: ' + na.lijsten[1].join(' | '));
    if (g.taal === 'en') {
      assert.ok(!na.lijsten[1].some((r) => /Geluid|Opnames|draait|staat stil|nagemaakt|speelt|laadfout/.test(r)),
        'the sound report in English: ' + na.lijsten[1].join(' | '));
    }
    await p.waitForFunction((t) => window.__gehoord.some(([id, x]) => id === 'melding' && x === t), na.uitkomst);
    // written to the program's log, with both reports
    const kop = na.uitkomst.slice(0, 30);
    const regels = await logRegels(host, /venster: diagnose: /);
    const regel = regels.filter((r) => r.includes('venster: diagnose: ' + kop)).pop();
    assert.ok(regel, 'the outcome in the log: ' + regels.slice(-3).join('\n'));
    assert.match(regel, /Browser: .*geluid: motor /);
    assert.deepEqual(p.fouten, []);
    await p.close();
  });
}

test('diagnosis: an answer to the question of an earlier run is refused and changes nothing', async () => {
  const p = await openInstellingen(await nieuweHost('nl'), [FRANK]);
  await p.focus('#k-diagnose');
  await p.keyboard.press('Enter');
  await wachtOpVraag(p, /Hoorde je de testzin\?/);
  // an old question button, as a stale copy of the screen would hold it
  await p.evaluate(() => {
    const oud = document.querySelector('[data-actie="diagnoseAntwoord"][data-antwoord="nee"]').cloneNode(true);
    oud.setAttribute('data-nr', '0');
    oud.id = 'oude-vraag';
    document.getElementById('k-diag').appendChild(oud);
  });
  await p.focus('#oude-vraag');
  await p.keyboard.press('Enter');
  await p.waitForFunction(() => window.__gehoord.some(([, t]) => /eerdere diagnose/.test(t)));
  assert.equal(await p.evaluate(() => Opslag.inst.uitvoer), 'stem');
  assert.equal((await actief(p)).id, 'oude-vraag');
  assert.ok(await p.$('#k-diag-vraag'), 'the current question is still open');
  await p.close();
});

test('a live match with a computer voice that never starts: the lines go to the live region, logged once', async () => {
  const host = await nieuweHost('nl');
  const p = await browser.context.newPage();
  p.fouten = [];
  p.on('pageerror', (e) => p.fouten.push(e.message));
  p.on('dialog', (d) => d.accept());
  await p.addInitScript(luisterMee);
  await p.addInitScript(nepSpraak, [{ ...FRANK, gedrag: 'stil' }]);
  await p.goto(host.adres + '?zonderdag=1');
  await wachtOpStart(p);
  await p.evaluate(async () => {
    Object.assign(Opslag.inst, { uitvoer: 'stem', stem: '', tempo: 2.2 });
    await Opslag.bewaarInst();
  });
  await p.waitForSelector('#naam');
  await nieuwSpel(p);
  await p.focus('#b-naarwedstrijd');
  await p.keyboard.press('Enter');
  await p.waitForSelector('#b-aftrap');
  await p.focus('#b-aftrap');
  await p.keyboard.press('Enter');
  const live = () => p.evaluate(() => window.__gehoord.filter(([id]) => id === 'live').map(([, t]) => t));
  await p.waitForFunction(() => window.__gehoord.filter(([id]) => id === 'live').length >= 4, null, { timeout: 120000 });
  await p.keyboard.press('p');
  const na = await p.evaluate(() => ({
    pogingen: window.__spraak.gesproken.map((x) => x.tekst),
    eerste: Spraak.uitspraak(window.__gehoord.find(([id]) => id === 'live')[1]),
    dood: Spraak.reageertNiet(),
  }));
  const lijnen = await live();
  assert.equal(na.dood, true);
  assert.equal(na.pogingen.length, 2, 'the voice had two tries at the first line, then speech was given up');
  assert.equal(na.eerste, na.pogingen[0], 'the line the voice could not speak is the first in the live region');
  assert.ok(lijnen.length >= 4, 'later lines follow in the live region: ' + lijnen.length);
  const regels = await logRegels(host, /regels gaan naar de schermlezer/);
  const keer = regels.filter((r) => r.includes('venster: de commentatorstem gaf geen geluid; regels gaan naar de schermlezer'));
  assert.equal(keer.length, 1, 'logged once');
  assert.match(keer[0], /Browser: .*Stem: geen, de spraak van de browser reageert niet/, 'with the speech report');
  assert.deepEqual(p.fouten, []);
  await p.close();
});
