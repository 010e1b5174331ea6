'use strict';
// Match day in Chromium against the real game program, played by keyboard
// with the waits switched off: a league match followed live to the end with
// a substitution at half-time, its lines in the live region and its result
// in the table; a reload in the middle of a match resumes that same match;
// a skipped match goes straight to its result.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startHost } = require('../gastheer');
const { startBrowser, axe } = require('./browser');
const { luisterMee, nieuwSpel } = require('./speler');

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

async function openPagina() {
  const p = await browser.context.newPage();
  p.fouten = [];
  p.on('pageerror', (e) => p.fouten.push(e.message));
  p.on('dialog', (d) => d.accept());   // yes, replace the stored game
  await p.addInitScript(luisterMee);
  await p.goto(host.adres + '?test=1&zonderdag=1');
  await p.waitForSelector('#naam', { timeout: 30000 });
  return p;
}

async function naarAftrap(p) {
  await p.focus('#b-naarwedstrijd');
  await p.keyboard.press('Enter');
  await p.waitForSelector('#b-aftrap');
  assert.deepEqual(await axe(p), []);
  await p.focus('#b-aftrap');
}

// Waits for the tactics panel (a pause) or the result screen.
async function volgendeStop(p) {
  await p.waitForFunction(() => document.querySelector('#b-naoverzicht') ||
    (document.getElementById('tactiek') && !document.getElementById('tactiek').hidden), null, { timeout: 120000 });
  return !!(await p.$('#b-naoverzicht'));
}

const uitslag = (p) => p.evaluate(() => {
  const W = Kader.toestand.W;
  return W ? { stand: W.m.stand.slice(), thuis: W.m.thuis, uit: W.m.uit } : null;
});

test('a league match followed live by keyboard, with a substitution at half-time, ends in the table', async () => {
  const p = await openPagina();
  await nieuwSpel(p);
  await naarAftrap(p);
  await p.keyboard.press('Enter');
  // an injury before the break stops the match too: its empty place is
  // filled with the first substitute, by keyboard, and the match goes on
  for (;;) {
    assert.equal(await volgendeStop(p), false, 'the match pauses at half-time');
    const kop = await p.textContent('#tactiek-kop');
    if (/Rust|Half-time/.test(kop)) break;
    assert.match(kop, /Blessure|Injury/);
    await p.focus('[data-actie="liveWissel"]');
    await p.keyboard.press('Enter');
    await p.waitForFunction(() => window.__gehoord.some(([id, t]) => id === 'melding' && /Wissel doorgevoerd|Substitution made/.test(t)));
    await p.evaluate(() => { window.__gehoord = window.__gehoord.filter(([id]) => id !== 'melding'); });
    await p.focus('#tactiek-kop');
    await p.keyboard.press('p');
  }
  assert.deepEqual(await axe(p), []);
  // the substitution, by keyboard
  await p.focus('#t-eraf');
  await p.keyboard.press('ArrowDown');
  await p.focus('#t-erin');
  await p.keyboard.press('ArrowDown');
  await p.focus('[data-actie="liveWissel"]');
  await p.keyboard.press('Enter');
  await p.waitForFunction(() => window.__gehoord.some(([id, t]) => id === 'melding' && /Wissel doorgevoerd|Substitution made/.test(t)));
  // letters work once the focus is out of the lists: P resumes
  await p.focus('#tactiek-kop');
  await p.keyboard.press('p');
  while (!(await volgendeStop(p))) {
    await p.focus('#tactiek-kop');
    await p.keyboard.press('p');
  }
  const u = await uitslag(p);
  assert.match(await p.textContent('h1'), new RegExp(`${u.stand[0]} \u2013 ${u.stand[1]}`));
  // the status region takes its announcements one after another: the
  // result's comes after those still waiting
  await p.waitForFunction(() => window.__gehoord.some(([id, t]) => id === 'melding' && /Afgelopen|Final score/.test(t)), null, { timeout: 10000 })
    .catch(() => {});
  const gehoord = await p.evaluate(() => window.__gehoord);
  const live = gehoord.filter(([id]) => id === 'live').map(([, t]) => t);
  assert.ok(live.length > 20, `commentary lines in the live region: ${live.length}`);
  assert.ok(!live.some((t) => /undefined|NaN|\{[a-z]+\}/.test(t)), 'no unfilled text');
  assert.ok(gehoord.some(([id, t]) => id === 'melding' && /Afgelopen|Final score/.test(t)), 'the result is announced');
  assert.deepEqual(await axe(p), []);
  // the table has the result
  await p.focus('#b-naoverzicht');
  await p.keyboard.press('Enter');
  await p.waitForFunction(() => /overzicht|overview/.test(document.querySelector('h1').textContent));
  const rijen = await p.evaluate(() => Engine.stand(TRIVELO_DATA, Kader.spel()).filter((r) => r.gs === 1).length);
  assert.ok(rijen >= 2, 'both clubs have played once');
  assert.equal(await p.evaluate(() => Kader.spel().aftrap), undefined, 'the kick-off record is gone after the match');
  assert.deepEqual(p.fouten, []);
  await p.close();
});

test('a reload in the middle of a match resumes that same match, paused where it was', async () => {
  const p = await openPagina();
  await nieuwSpel(p);
  await naarAftrap(p);
  await p.keyboard.press('Enter');
  assert.equal(await volgendeStop(p), false);
  const voor = await p.evaluate(() => {
    const m = Kader.toestand.W.m;
    return { stand: m.stand.slice(), min: m.min, seed: m.seed, n: m.gebeurtenissen.length, fase: m.fase };
  });
  await p.reload();
  await p.waitForSelector('#b-verder', { timeout: 30000 });
  await p.focus('#b-verder');
  await p.keyboard.press('Enter');
  await p.waitForSelector('#b-pauze');
  const na = await p.evaluate(() => {
    const W = Kader.toestand.W;
    return { stand: W.m.stand.slice(), min: W.m.min, seed: W.m.seed, n: W.m.gebeurtenissen.length, fase: W.m.fase, pauze: W.pauze };
  });
  assert.deepEqual({ ...na, pauze: undefined }, { ...voor, pauze: undefined });
  assert.equal(na.pauze, true);
  await p.focus('#b-pauze');
  await p.keyboard.press('Enter');
  while (!(await volgendeStop(p))) {
    await p.focus('#tactiek-kop');
    await p.keyboard.press('p');
  }
  assert.deepEqual(p.fouten, []);
  await p.close();
});

test('a skipped match is processed and read out on the result screen', async () => {
  const p = await openPagina();
  await nieuwSpel(p);
  await naarAftrap(p);
  await p.focus('#b-overslaan');
  await p.keyboard.press('Enter');
  await p.waitForSelector('#b-naoverzicht', { timeout: 120000 });
  assert.match(await p.textContent('h1'), /Afgelopen|Final score/);
  const ronde = await p.evaluate(() => Kader.spel().ronde);
  assert.equal(ronde, 1, 'the round was processed');
  assert.deepEqual(p.fouten, []);
  await p.close();
});

// A fake speech engine: every utterance is recorded, starts at once and ends
// after a short time unless it is cancelled first.
function nepStem() {
  const gesproken = [];
  let huidig = null;
  const stem = { voiceURI: 'proef', name: 'Proefstem', lang: 'nl-NL', localService: true, default: true };
  const synth = {
    speaking: false, pending: false, paused: false,
    getVoices: () => [stem],
    speak(u) {
      gesproken.push(u.text);
      huidig = u;
      synth.speaking = true;
      setTimeout(() => {
        if (huidig !== u) return;
        if (u.onstart) u.onstart({});
        setTimeout(() => {
          if (huidig !== u) return;
          huidig = null;
          synth.speaking = false;
          if (u.onend) u.onend({});
        }, 120);
      }, 5);
    },
    cancel() {
      const u = huidig;
      huidig = null;
      synth.speaking = false;
      if (u && u.onerror) setTimeout(() => u.onerror({ error: 'canceled' }), 0);
    },
    pause() {}, resume() {}, addEventListener() {},
  };
  Object.defineProperty(window, 'speechSynthesis', { value: synth, configurable: true });
  window.SpeechSynthesisUtterance = function (t) { this.text = t; };
  window.__gesproken = gesproken;
}

test('with the commentator voice, pausing mid-line and skipping the rest leave no speech behind and no double steps', async () => {
  const p = await browser.context.newPage();
  p.fouten = [];
  p.on('pageerror', (e) => p.fouten.push(e.message));
  p.on('dialog', (d) => d.accept());
  await p.addInitScript(nepStem);
  await p.goto(host.adres + '?zonderdag=1');
  await p.waitForSelector('#naam', { timeout: 30000 });
  await p.evaluate(() => speechSynthesis.getVoices().forEach((v) => { v.lang = Taal.en ? 'en-GB' : 'nl-NL'; }));
  await nieuwSpel(p);
  await naarAftrap(p);
  // count the engine's steps against the session's own count
  await p.evaluate(() => {
    const stap = Engine.stap;
    window.__stappen = 0;
    Engine.stap = function (m) { window.__stappen++; return stap(m); };
  });
  await p.keyboard.press('Enter');
  await p.waitForFunction(() => window.__gesproken.length >= 4, null, { timeout: 120000 });
  await p.keyboard.press('p');
  const bijPauze = await p.evaluate(() => ({ n: window.__gesproken.length, stap: Kader.toestand.W.stapNr, stappen: window.__stappen }));
  await p.waitForTimeout(1500);
  const later = await p.evaluate(() => ({ n: window.__gesproken.length, stap: Kader.toestand.W.stapNr, stappen: window.__stappen,
    spreekt: speechSynthesis.speaking }));
  assert.equal(later.stap, bijPauze.stap, 'no step while paused');
  assert.equal(later.spreekt, false, 'the line in progress was cut off');
  assert.ok(later.n <= bijPauze.n + 1, 'at most the pause announcement is spoken');
  // resume twice in a row: still one loop
  await p.focus('[data-actie="pauze"]');
  await p.keyboard.press('p');
  await p.waitForFunction((n) => window.__gesproken.length >= n + 3, later.n, { timeout: 120000 });
  const tel = await p.evaluate(() => ({ stap: Kader.toestand.W.stapNr, stappen: window.__stappen }));
  assert.equal(tel.stappen, tel.stap, 'every engine step belongs to the one loop');
  // skip the rest mid-line: the voice stops, the match is played out, the summary is spoken
  await p.click('#b-rest');
  await p.waitForSelector('#b-naoverzicht', { timeout: 120000 });
  const na = await p.evaluate(() => ({ regels: Kader.toestand.W.regels.map((r) => r.t), gesproken: window.__gesproken.slice() }));
  const laatste = na.gesproken[na.gesproken.length - 1];
  assert.ok(!na.regels.slice(0, 5).includes(laatste), 'no commentary line of the skipped part is spoken afterwards');
  assert.deepEqual(p.fouten, []);
  await p.close();
});
