'use strict';
// What the tests that play the game as a player share: the real game
// program with Dutch stored settings (the language chosen), and a page that
// records every text put into the two live regions, the way a screen reader
// hears them.
const fs = require('node:fs');
const path = require('node:path');
const { startHost, tijdelijkeMap } = require('../gastheer');

function startNederlandseHost() {
  const basis = tijdelijkeMap();
  fs.mkdirSync(path.join(basis, 'Trivelo'), { recursive: true });
  fs.writeFileSync(path.join(basis, 'Trivelo', 'instellingen.json'), '{"taal":"nl","taalGekozen":true}');
  return startHost({ basis });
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

module.exports = { startNederlandseHost, luisterMee, openSpel, wachtOpStart };
