'use strict';
// What the tests that play the game as a player share: the real game
// program with stored settings in one language (the language chosen), a page
// that records every text put into the two live regions, the way a screen
// reader hears them, a fake speech synthesis, and a new game by keyboard.
const fs = require('node:fs');
const path = require('node:path');
const { startHost, tijdelijkeMap } = require('../gastheer');

function startHostInTaal(taal) {
  const basis = tijdelijkeMap();
  fs.mkdirSync(path.join(basis, 'Trivelo'), { recursive: true });
  fs.writeFileSync(path.join(basis, 'Trivelo', 'instellingen.json'), JSON.stringify({ taal, taalGekozen: true }));
  return startHost({ basis });
}

function startNederlandseHost() {
  return startHostInTaal('nl');
}

// Installed before the page's scripts: every text put into the two live
// regions, in order (each region is emptied before a new text).
function luisterMee() {
  window.__gehoord = [];
  new MutationObserver(() => {
    for (const id of ['melding', 'live']) {
      const el = document.getElementById(id);
      const t = el && el.textContent;
      if (t && el.__laatst !== t) window.__gehoord.push([id, t]);
      if (el) el.__laatst = t;
    }
  }).observe(document, { subtree: true, childList: true, characterData: true });
}

// The fake synthesis: `__spraak.gedrag[uri]` (else the voice's own
// `gedrag`) is "ok" (starts after 20 ms, ends after a time that grows with
// the text), "network" (an error after 30 ms) or "stil" (never starts).
// Every utterance is recorded.
function nepSpraak(stemmen) {
  const gedrag = Object.create(null);
  const gesproken = [];
  let huidig = null;
  const synth = {
    speaking: false, pending: false, paused: false,
    getVoices: () => stemmen,
    speak(u) {
      const g = gedrag[u.voice.voiceURI] || u.voice.gedrag || 'ok';
      gesproken.push({ stem: u.voice.voiceURI, tekst: u.text, toonhoogte: u.pitch });
      huidig = u;
      synth.speaking = true;
      if (g === 'ok') {
        setTimeout(() => {
          if (huidig !== u) return;
          u.onstart({});
          setTimeout(() => {
            if (huidig !== u) return;
            huidig = null;
            synth.speaking = false;
            u.onend({});
          }, 200 + 10 * u.text.length);
        }, 20);
      } else if (g === 'network') {
        setTimeout(() => {
          if (huidig !== u) return;
          huidig = null;
          synth.speaking = false;
          u.onerror({ error: 'network' });
        }, 30);
      }
    },
    cancel() {
      const u = huidig;
      huidig = null;
      synth.speaking = false;
      if (u) setTimeout(() => u.onerror({ error: 'canceled' }), 0);
    },
    pause() {}, resume() {}, addEventListener() {},
  };
  Object.defineProperty(window, 'speechSynthesis', { value: synth, configurable: true });
  window.SpeechSynthesisUtterance = function (t) { this.text = t; };
  window.__spraak = { gedrag, gesproken };
}

// A page of the game at `zoek`, once the world and the stored game are there;
// page errors are kept in `fouten`, confirmation questions answered with yes
// unless a test answers them itself.
async function openSpel(browser, host, zoek = '?test=1') {
  const p = await browser.context.newPage();
  p.fouten = [];
  p.on('pageerror', (e) => p.fouten.push(e.message));
  await p.addInitScript(luisterMee);
  await p.goto(host.adres + zoek);
  await wachtOpStart(p);
  return p;
}

function wachtOpStart(p) {
  return p.waitForFunction(() => window.App && App.gereed, null, { timeout: 120000 });
}

// From the start screen, by keyboard: a new game under the name "Proef",
// up to its overview.
async function nieuwSpel(p) {
  await p.focus('#naam');
  await p.keyboard.type('Proef');
  await p.focus('#b-nieuw');
  await p.keyboard.press('Enter');
  await p.waitForFunction(() => document.querySelector('h1') && /overzicht|overview/.test(document.querySelector('h1').textContent));
}

module.exports = { startHostInTaal, startNederlandseHost, luisterMee, nepSpraak, openSpel, wachtOpStart, nieuwSpel };
