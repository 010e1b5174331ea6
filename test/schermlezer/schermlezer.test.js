'use strict';
// What a blind player hears: Orca reading the real program's page in
// Chromium, driven by keys only. The start page is announced on load, Tab
// reaches each control with its name and role, every change of screen speaks
// the new screen's heading (also when the new screen's first control is a
// drop-down list), and announcements of the status region are spoken once,
// in the page's language. Each test has a private session of its own.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { startHost } = require('../gastheer');
const { startSessie } = require('./schermlezer');

let host;

test.before(async () => {
  host = await startHost();
});

test.after(async () => {
  if (host) await host.stop();
});

// The player's stored settings, as the program keeps them in its data folder.
function zetInstellingen(inst) {
  fs.writeFileSync(path.join(host.map, 'instellingen.json'), JSON.stringify(inst));
}

// Starts a session on the start page; `klaar` is what the test does with it.
async function metSessie(taal, klaar) {
  zetInstellingen({ taal });
  const sessie = await startSessie(host.adres, { wachtOp: /^Trivelo 2027 heading level 1/, tijd: 120000 });
  try {
    // The start screen speaks before the world has loaded and fills in the
    // rest then, with an announcement when that took a while.
    await sessie.wachtInPagina(() => window.App && App.gereed);
    await sessie.stil({ rust: 1500 });
    await klaar(sessie);
  } finally {
    await sessie.sluit();
  }
}

const tekst = (regels) => regels.join(' | ');

// After a change of screen Orca speaks the new heading first, and stays on it:
// nothing pulls it on to a control of the new screen. The heading is not
// called "clickable": only the buttons listen for clicks.
function kopEerst(gezegd, kop, wat) {
  const eerste = gezegd.findIndex((r) => !/^(main content|leaving .*)$/.test(r));
  assert.match(gezegd[eerste] || '', new RegExp(`^${kop} heading level 1\\b`), `${wat}: ${tekst(gezegd)}`);
  assert.doesNotMatch(gezegd[eerste], /clickable/, `${wat}: ${tekst(gezegd)}`);
  assert.ok(!gezegd.slice(eerste + 1).some((r) => /combo box|push button|Focus mode/.test(r)),
    `${wat}: Orca left the heading: ${tekst(gezegd)}`);
}

test('Dutch: the start page is announced on load, Tab names each control, the status region speaks once', async () => {
  await metSessie('nl', async (sessie) => {
    // On load: the page, then its heading, and no drop-down list taking over
    // (the language list is the screen's first control).
    const geladen = sessie.regels();
    assert.ok(geladen.some((r) => /Trivelo 2027/.test(r) && /document web|Finished loading/.test(r)), tekst(geladen));
    kopEerst(geladen.slice(geladen.findIndex((r) => /^Trivelo 2027 heading level 1/.test(r))), 'Trivelo 2027', 'start');
    // a Dutch page in a browser set to English: no offer to translate it
    assert.ok(!geladen.some((r) => /Translate this page/i.test(r)), tekst(geladen));

    // Tab: every stop has its name and role, in the page's language.
    const gezegd = await sessie.tabTot(/Gebruik deze taal\b.* push button/);
    assert.match(gezegd.join('\n'), /^\S.*\b(taal|Language)\b.* combo box\b.*Nederlands/m, 'the language list');
    for (const g of gezegd) assert.match(g, /\S.* (combo box|push button|link|entry)\b/, `name and role: ${g}`);

    // The action's outcome: on the status paragraph, which takes the focus,
    // and once through the status region, in Dutch.
    const na = await sessie.toets('Return', { wacht: /^LIVE /, rust: 1500 });
    assert.ok(na.some((r) => r.startsWith('Het spel staat al in het Nederlands.')), tekst(na));
    assert.deepEqual(na.filter((r) => r.startsWith('LIVE ')), ['LIVE Het spel staat al in het Nederlands.'], tekst(na));
  });
});

test('English: each change of screen speaks the new heading, a drop-down first control included', async () => {
  await metSessie('en', async (sessie) => {
    await sessie.tabTot(/^Settings( and voice test)? push button/);
    kopEerst(await sessie.toets('Return', { wacht: /heading level 1/ }), 'Settings', 'to the settings');

    // Back to the start screen, whose first control is the language list.
    await sessie.tabTot(/^Back to the start screen push button/);
    kopEerst(await sessie.toets('Return', { wacht: /heading level 1/ }), 'Trivelo 2027', 'back to the start');

    // The language list, then the status region in English, spoken once.
    assert.match(tekst(await sessie.toets('Tab')), /^\S.*\b(taal|Language)\b.* combo box\b.*English/);
    await sessie.tabTot(/Use this language push button/);
    const na = await sessie.toets('Return', { wacht: /^LIVE /, rust: 1500 });
    assert.deepEqual(na.filter((r) => r.startsWith('LIVE ')), ['LIVE The game is already in English.'], tekst(na));
  });
});
