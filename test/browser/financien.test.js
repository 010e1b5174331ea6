'use strict';
// The finance screen in Chromium against the real game program: its tables
// with captions inside focusable regions, axe-core in both languages and
// with a negative balance, moving money between the budgets (announced,
// saved, the focus back on the form) and a refused move that changes nothing.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startHost, vraag, tokenVan } = require('../gastheer');
const { startBrowser, axe } = require('./browser');

let host;
let browser;
let token;

test.before(async () => {
  host = await startHost();
  browser = await startBrowser();
  token = await tokenVan(host);
});

test.after(async () => {
  if (browser) await browser.sluit();
  if (host) await host.stop();
});

async function zetTaal(taal) {
  const r = await vraag(host.adres, '/api/opslag/instellingen', {
    methode: 'PUT',
    koppen: { 'X-Trivelo-Token': token, 'Content-Type': 'application/json' },
    lichaam: JSON.stringify({ taal }),
  });
  assert.ok(r.status >= 200 && r.status < 300, `instellingen: ${r.status}`);
}

// The page with a new game of the first club of the top league, on the finance screen.
async function financien(taal) {
  await zetTaal(taal);
  const pagina = await browser.context.newPage();
  const fouten = [];
  pagina.on('pageerror', (e) => fouten.push(e.message));
  await pagina.goto(host.adres + '?test=1');
  await pagina.waitForFunction(() => document.querySelector('#inhoud h1'));
  await pagina.evaluate(async () => {
    if (typeof Engine.wereldKlaar === 'function') await Engine.wereldKlaar();
    const club = TRIVELO_DATA.clubs.find((c) => c.divisie === 1);
    Kader.zetSpel(Engine.nieuwSpel(TRIVELO_DATA, club.id, 'Proef'));
    toon('financien');
  });
  await pagina.waitForFunction(() => Kader.toestand.scherm === 'financien' && document.querySelectorAll('#inhoud h1').length === 1);
  // long screens start with their sections closed: open them as a player would
  const knoppen = pagina.locator('#inhoud button.vouw[aria-expanded="false"]');
  while (await knoppen.count()) await knoppen.first().click();
  pagina.fouten = fouten;
  return pagina;
}

async function geenOvertredingen(pagina, wat) {
  const v = await axe(pagina);
  assert.deepEqual(v, [], `${wat}: ${JSON.stringify(v, null, 1)}`);
}

async function wachtOpMelding(pagina, deel) {
  await pagina.waitForFunction((t) => document.getElementById('melding').textContent.includes(t), deel);
  return pagina.evaluate(() => document.getElementById('melding').textContent);
}

const budget = (pagina) => pagina.evaluate(() => ({ ...Kader.spel().budget }));

for (const taal of ['nl', 'en']) {
  test(`the finance screen, ${taal}: tables in named regions, no axe violations, also in the red`, async () => {
    const pagina = await financien(taal);
    try {
      assert.equal(await pagina.locator('#inhoud h1').textContent(), taal === 'nl' ? 'Financiën' : 'Finances');
      const tekst = await pagina.locator('#inhoud').textContent();
      assert.match(tekst, taal === 'nl' ? /Banksaldo: € [\d.,]+ miljoen\./ : /Bank balance: € [\d.,]+ million\./);
      // every table has a caption and sits in a focusable region named like it
      const tabellen = await pagina.$$eval('#inhoud table', (ts) => ts.map((t) => {
        const w = t.closest('.tabelwikkel');
        return { caption: t.caption && t.caption.textContent, regio: w && w.getAttribute('role'), tab: w && w.tabIndex, label: w && w.getAttribute('aria-label'),
          koppen: t.querySelectorAll('thead th[scope="col"]').length };
      }));
      assert.ok(tabellen.length >= 5, JSON.stringify(tabellen));
      for (const t of tabellen) {
        assert.ok(t.caption, JSON.stringify(t));
        assert.equal(t.regio, 'region');
        assert.equal(t.tab, 0);
        assert.equal(t.label, t.caption);
        assert.ok(t.koppen >= 2);
      }
      assert.match(tekst, taal === 'nl' ? /Beginsaldo van het seizoen/ : /Opening balance of the season/);
      await geenOvertredingen(pagina, `${taal} financien`);
      await pagina.evaluate(() => { Kader.spel().geld.kas = -1.5; toon('financien'); });
      await pagina.waitForFunction(() => document.querySelectorAll('#inhoud h1').length === 1);
      assert.match(await pagina.locator('#inhoud .waarschuwing').textContent(), taal === 'nl' ? /De club staat rood/ : /The club is in the red/);
      await geenOvertredingen(pagina, `${taal} financien rood`);
      assert.deepEqual(pagina.fouten, []);
    } finally {
      await pagina.close();
    }
  });
}

test('moving money: announced, saved, shown in the budgets, focus on the button; a refused move changes nothing', async () => {
  const pagina = await financien('nl');
  try {
    const voor = await budget(pagina);
    await pagina.selectOption('#fin-richting', 'naarLoon');
    await pagina.fill('#fin-bedrag', '1');
    await pagina.click('#b-verschuif');
    const melding = await wachtOpMelding(pagina, 'verschoven');
    assert.match(melding, /^Je hebt € 1 miljoen van je transferbudget naar je salarisbudget verschoven\. Transferbudget: /);
    const na = await budget(pagina);
    assert.equal(Math.round((voor.transfer - na.transfer) * 1000) / 1000, 1);
    assert.equal(Math.round((na.loon - voor.loon) * 1000) / 1000, 0.5);
    assert.equal(await pagina.evaluate(() => document.activeElement && document.activeElement.id), 'b-verschuif');
    assert.match(await pagina.locator('#financien-status').textContent(), /verschoven/);
    // the game was saved with the new budget before the announcement
    const r = await vraag(host.adres, '/api/opslag/spel', { koppen: { 'X-Trivelo-Token': token } });
    assert.equal(r.status, 200);
    assert.equal(JSON.parse(r.lichaam.toString()).budget.transfer, na.transfer);
    await geenOvertredingen(pagina, 'na verschuiven');
    // refused: no amount, then more wage room than there is
    for (const [richting, bedrag, deel] of [['naarLoon', '', 'Kies een bedrag.'], ['naarTransfer', '999', 'Zoveel salarisruimte heb je niet']]) {
      await pagina.evaluate(() => { document.getElementById('melding').textContent = ''; });
      await pagina.selectOption('#fin-richting', richting);
      await pagina.fill('#fin-bedrag', bedrag);
      await pagina.click('#b-verschuif');
      await wachtOpMelding(pagina, deel);
      assert.deepEqual(await budget(pagina), na);
      assert.equal(await pagina.evaluate(() => document.activeElement && document.activeElement.id), 'fin-bedrag');
      assert.equal(await pagina.inputValue('#fin-richting'), richting);
    }
    assert.deepEqual(pagina.fouten, []);
  } finally {
    await pagina.close();
  }
});
