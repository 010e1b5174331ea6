'use strict';
// A whole season as a blind player plays it, in Chromium against the real
// game program with the waits switched off: keyboard only (the focus put
// where Tab would bring it, then Enter, Space or the arrows), reading only
// what the accessibility tree and the two live regions expose. A new game,
// the squad and its sort choice, the line-up, Continue to every match, one
// match listened to live and the others skipped, the cup followed round by
// round, a holiday, a reload on the way, the end of the season and the next
// one, then the language changed and the new season begun in English.
// axe-core checks every screen reached, in both colour schemes and both
// languages. Round-by-round play (zonderdag=1) is played too.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startBrowser, axe } = require('./browser');
const { startNederlandseHost, openSpel, wachtOpStart } = require('./speler');

let host;
let browser;

test.before(async () => {
  host = await startNederlandseHost();  // the page starts in Dutch
  browser = await startBrowser();
});

test.after(async () => {
  if (browser) await browser.sluit();
  if (host) await host.stop();
});

async function openPagina(zoek = '?test=1') {
  const p = await openSpel(browser, host, zoek);
  p.on('dialog', (d) => d.accept());
  return p;
}

// Progress of a long run, when asked for (TRIVELO_VOORTGANG=1).
function voortgang(t) {
  if (process.env.TRIVELO_VOORTGANG) process.stderr.write(t + '\n');
}

// ---- reading as a screen reader does ----------------------------------------------------

// The level-1 heading of the screen just drawn (the new screen comes first).
const kop = (p) => p.getByRole('heading', { level: 1 }).first().textContent();

// The announcements heard since mark `n`.
const gehoordNa = (p, n) => p.evaluate((n) => window.__gehoord.slice(n).filter(([id]) => id === 'melding').map(([, t]) => t), n);
const teller = (p) => p.evaluate(() => window.__gehoord.length);

// Waits for an announcement after mark `n` that matches `re`; returns it.
async function hoor(p, n, re, timeout = 600000) {
  const h = await p.waitForFunction(([n, bron]) => {
    const re = new RegExp(bron);
    const x = window.__gehoord.slice(n).find(([id, t]) => id === 'melding' && re.test(t));
    return x ? x[1] : null;
  }, [n, re.source], { timeout, polling: 100 });
  return h.jsonValue();
}

// The focus put on an element as Tab would bring it there, then a key.
async function druk(p, selector, toets = 'Enter') {
  await p.focus(selector);
  await p.keyboard.press(toets);
}

// The main menu entry with that label (the menu is a navigation region).
async function menu(p, label) {
  const knop = p.getByRole('navigation').getByRole('button', { name: label, exact: false }).first();
  await knop.focus();
  await p.keyboard.press('Enter');
}

// Opens a collapsed section by its heading button.
async function openSectie(p, naam) {
  const knop = p.getByRole('heading', { level: 2, name: naam }).first().getByRole('button');
  if ((await knop.getAttribute('aria-expanded')) === 'false') {
    await knop.focus();
    await p.keyboard.press('Enter');
  }
}

// ---- axe on every screen reached, both schemes ---------------------------------------

const gecontroleerd = new Set();

async function controleer(p, naam) {
  const taal = await p.evaluate(() => Taal.nu);
  const sleutel = `${naam}|${taal}`;
  if (gecontroleerd.has(sleutel)) return;
  gecontroleerd.add(sleutel);
  // the frame keeps the screen that had the focus a moment, emptied; axe
  // looks at the page once only the new screen is left
  await p.waitForFunction(() => document.querySelectorAll('#inhoud > *').length === 1, null, { timeout: 5000 }).catch(() => {});
  for (const schema of ['light', 'dark']) {
    await p.emulateMedia({ colorScheme: schema });
    assert.deepEqual(await axe(p), [], `axe on ${naam} (${taal}, ${schema})`);
  }
  await p.emulateMedia({ colorScheme: 'light' });
  // 320 CSS pixels wide (400 % zoom): the page never scrolls sideways
  await p.setViewportSize({ width: 320, height: 640 });
  const breed = await p.evaluate(() => document.documentElement.scrollWidth);
  await p.setViewportSize({ width: 1280, height: 800 });
  assert.ok(breed <= 320, `${naam} (${taal}) is ${breed} px wide at 320 px`);
}

// ---- the season ---------------------------------------------------------------------------

const schermNaam = (p) => p.evaluate(() => Kader.toestand.scherm);

// Continue until the match screen or the season's end; returns which.
async function doorTotWedstrijd(p) {
  for (let i = 0; i < 60; i++) {
    if (await p.$('#b-nieuwseizoen')) return 'seizoen';
    if (await schermNaam(p) === 'wedstrijd') return 'wedstrijd';
    const n = await teller(p);
    await druk(p, '#b-doorgaan');
    // the day summary begins with the date; on the match day itself
    // Continue only says what is played today
    await hoor(p, n, /^(Maandag|Dinsdag|Woensdag|Donderdag|Vrijdag|Zaterdag|Zondag|Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday) \d|^(Vandaag speel je|Today you play): /);
  }
  throw new Error('Doorgaan bereikte geen wedstrijd');
}

// A line-up that is no longer complete (injuries, suspensions) is
// completed by the assistant, as the warning card offers.
async function vulAan(p) {
  await p.waitForSelector('#b-overslaan, #b-aanvullen');
  if (await p.$('#b-aanvullen')) {
    const n = await teller(p);
    await druk(p, '#b-aanvullen');
    await hoor(p, n, /^(De opstelling is aangevuld|The line-up has been completed)/);
  }
  await p.waitForSelector('#b-overslaan');
}

// Skips the match on the match screen; returns the result heading.
async function slaOver(p) {
  await vulAan(p);
  await controleer(p, 'wedstrijd');
  const n = await teller(p);
  await druk(p, '#b-overslaan');
  await hoor(p, n, /^(Afgelopen|Final score): /, 120000);
  const uitslag = await kop(p);
  await controleer(p, 'uitslag');
  await druk(p, '#b-naoverzicht');
  await p.waitForFunction(() => Kader.toestand.scherm === 'overzicht');
  return uitslag;
}

// Listens to the match live, resuming with P at every pause.
async function luisterLive(p) {
  await vulAan(p);
  await druk(p, '#b-aftrap');
  await controleer(p, 'live');
  for (;;) {
    await p.waitForFunction(() => document.querySelector('#b-naoverzicht') ||
      (document.getElementById('tactiek') && !document.getElementById('tactiek').hidden), null, { timeout: 300000 });
    if (await p.$('#b-naoverzicht')) break;
    await p.focus('#tactiek-kop');
    await p.keyboard.press('p');
  }
  const uitslag = await kop(p);
  await druk(p, '#b-naoverzicht');
  await p.waitForFunction(() => Kader.toestand.scherm === 'overzicht');
  return uitslag;
}

const stand = (p) => p.evaluate(() => ({ dag: Kader.spel().dag, ronde: Kader.spel().ronde, jaar: Kader.spel().jaar }));

test('a season and the start of the next, as a blind player plays them', async (t) => {
  const p = await openPagina();
  const t0 = Date.now();
  const tijden = [];
  const meet = (wat) => { tijden.push(`${wat}: ${((Date.now() - t0) / 1000).toFixed(1)} s`); voortgang(tijden[tijden.length - 1]); };

  // the start screen and a new game at the strongest club of the top league
  assert.equal(await kop(p), 'Trivelo 2027');
  await controleer(p, 'start');
  await p.focus('#naam');
  await p.keyboard.type('Anna de Vries');
  const opties = await p.getByRole('combobox', { name: 'Kies je club' }).getByRole('option').allTextContents();
  const sterkte = opties.map((o) => Number(/sterkte (\d+)/.exec(o)[1]));
  const beste = sterkte.indexOf(Math.max(...sterkte));
  await p.focus('#startclub');
  for (let i = 0; i < beste; i++) await p.keyboard.press('ArrowDown');
  const clubNaam = opties[beste].split(',')[0];
  let n = await teller(p);
  await druk(p, '#b-nieuw');
  assert.match(await hoor(p, n, /^Nieuw spel gestart/), new RegExp(`Je bent trainer van ${clubNaam}, in de Eredivisie`));
  assert.equal(await kop(p), `${clubNaam}: overzicht`);
  await controleer(p, 'overzicht');
  meet('nieuw spel');

  // the squad, sorted by rating
  await menu(p, 'Selectie');
  assert.equal(await kop(p), `Selectie van ${clubNaam}`);
  await openSectie(p, 'Alle spelers');
  const tabel = p.getByRole('table', { name: /^Selectie van .+, \d+ spelers$/ });
  assert.ok(await tabel.count() === 1, 'the squad table is named by its caption');
  await druk(p, '#sel-sort', 'ArrowDown');
  await p.waitForFunction(() => document.activeElement && document.activeElement.id === 'sel-sort' &&
    document.activeElement.value === 'score');
  const cijfers = await p.getByRole('table', { name: /^Selectie van/ }).first().locator('tbody tr td:nth-child(6)').allTextContents();
  const getallen = cijfers.map((x) => parseInt(x, 10));
  assert.deepEqual(getallen, [...getallen].sort((a, b) => b - a), 'sorted by rating, highest first');
  assert.ok(await p.getByRole('region', { name: /^Selectie van/ }).first().getAttribute('tabindex') === '0', 'the wide table scrolls in a focusable region');
  await controleer(p, 'selectie');

  // the line-up: the assistant's best eleven, then one place changed by hand
  await menu(p, 'Opstelling en tactiek');
  n = await teller(p);
  await druk(p, '#b-besteelf');
  assert.match(await hoor(p, n, /assistent/), /beste elf/);
  await openSectie(p, 'Spelers per plek');
  n = await teller(p);
  const laatste = await p.$eval('#op-plek-10', (el) => el.selectedIndex === el.options.length - 1);
  await druk(p, '#op-plek-10', laatste ? 'ArrowUp' : 'ArrowDown');
  assert.match(await hoor(p, n, /plek 11|Plek 11/), /plek 11|Plek 11/);
  await controleer(p, 'opstelling');

  // the other screens of a season, once
  for (const [label, naam] of [['Kalender', 'kalender'], ['Training', 'training'], ['Programma', 'programma'], ['Stand', 'stand'],
    ['Topscorers', 'topscorers'], ['Andere clubs', 'clubs'], ['Hulp', 'hulp'], ['Instellingen', 'instellingen'], ['Berichten', 'berichten']]) {
    await menu(p, label);
    assert.equal(await schermNaam(p), naam);
    await controleer(p, naam);
  }
  const bekerNaam = (await p.getByRole('navigation').getByRole('button').allTextContents()).find((x) => /Beker|Cup|Pokal|Coupe|Copa|Coppa/i.test(x));
  await menu(p, 'Overzicht');

  // Continue to the first match and listen to it live
  assert.equal(await doorTotWedstrijd(p), 'wedstrijd');
  meet('eerste wedstrijddag');
  const eerste = await luisterLive(p);
  assert.match(eerste, /^Afgelopen: .+ \d+ \u2013 \d+ .+/);
  const live = await p.evaluate(() => window.__gehoord.filter(([id]) => id === 'live').length);
  assert.ok(live > 20, `commentary lines in the live region: ${live}`);
  meet('live wedstrijd');

  // every other match skipped; the cup followed; a reload and a holiday on the way
  let wedstrijden = 1;
  let bekerWedstrijden = 0;
  let herladen = false;
  let vakantie = false;
  for (;;) {
    const waar = await doorTotWedstrijd(p);
    if (waar === 'seizoen') break;
    const wedKop = await kop(p);
    const beker = bekerNaam && wedKop.startsWith(bekerNaam);
    const uitslag = await slaOver(p);
    wedstrijden++;
    voortgang(`${wedstrijden}: ${uitslag}`);
    if (beker) {
      bekerWedstrijden++;
      await menu(p, bekerNaam);
      const rondes = await p.getByRole('heading', { level: 2 }).allTextContents();
      assert.ok(rondes.length > 0, 'the cup screen names its rounds');
      assert.ok(await p.locator('.schermvak').first().locator('li strong', { hasText: clubNaam }).count() >= 1, 'the own tie is there');
      await controleer(p, 'beker');
      await menu(p, 'Overzicht');
    }
    assert.match(uitslag, /^Afgelopen: /);
    if (!herladen && wedstrijden === 4) {
      herladen = true;
      const voor = await stand(p);
      await p.reload();
      await wachtOpStart(p);
      const kaart = await p.getByRole('heading', { level: 2, name: 'Het spel waar je mee bezig bent' }).count();
      assert.equal(kaart, 1, 'the start screen offers the stored game');
      const slot = await p.locator('#b-verder').locator('xpath=../preceding-sibling::p[1]').textContent();
      assert.match(slot, new RegExp(`^Anna de Vries, trainer van ${clubNaam}\\. Seizoen 2026/27, Eredivisie\\. Speelronde ${voor.ronde + 1} van 34 is de volgende\\. Laatst opgeslagen op `));
      await druk(p, '#b-verder');
      await p.waitForFunction(() => Kader.toestand.scherm === 'overzicht');
      assert.equal(await kop(p), `${clubNaam}: overzicht`);
      assert.deepEqual(await stand(p), voor, 'everything as it was');
      meet('herladen');
    }
    if (!vakantie && wedstrijden === 8) {
      vakantie = true;
      const voor = await stand(p);
      await druk(p, '#vakantie-duur', 'ArrowDown');
      n = await teller(p);
      await druk(p, '#b-vakantie');
      assert.match(await hoor(p, n, /^Je gaat op vakantie/), /Je assistent neemt het over/);
      const terug = await hoor(p, n, /^Terug van vakantie/);
      assert.match(terug, /Je vakantie zit erop|Het seizoen is voorbij/);
      const na = await stand(p);
      assert.ok(na.dag > voor.dag, 'the days passed');
      const gespeeld = /Je assistent speelde (\d+) wedstrijd/.exec(terug);
      if (gespeeld) wedstrijden += Number(gespeeld[1]);
      await menu(p, 'Berichten');
      assert.ok(await p.getByRole('listitem').filter({ hasText: 'Terug van vakantie' }).count() >= 1, 'the holiday is in the inbox');
      await menu(p, 'Overzicht');
      meet('vakantie');
    }
  }
  meet('einde seizoen');
  assert.ok(wedstrijden >= 34, `matches played: ${wedstrijden}`);
  assert.ok(bekerWedstrijden >= 1, 'at least one cup tie');
  await controleer(p, 'overzicht-einde');

  // the next season
  const knop = await p.getByRole('button', { name: /^Begin aan seizoen 2027\/28$/ }).count();
  assert.equal(knop, 1);
  n = await teller(p);
  await druk(p, '#b-nieuwseizoen');
  assert.match(await hoor(p, n, /^Seizoen 2027\/28 is begonnen/), new RegExp(`${clubNaam} speelt in de `));
  assert.deepEqual((await stand(p)).jaar, 1);
  meet('nieuw seizoen');

  // another language: the player is told and is back on the settings screen
  await menu(p, 'Instellingen');
  await openSectie(p, 'Taal / Language');
  await druk(p, '#taal-keuze', 'ArrowDown');
  await Promise.all([p.waitForNavigation(), druk(p, '#taal-knop')]);
  await wachtOpStart(p);
  await p.waitForFunction(() => Kader.toestand.scherm === 'instellingen', null, { timeout: 30000 });
  assert.equal(await kop(p), 'Settings');
  assert.equal(await p.evaluate(() => document.activeElement.textContent), 'The game is now in English.');
  for (const [label, naam] of [['Overview', 'overzicht'], ['Inbox', 'berichten'], ['Calendar', 'kalender'], ['Squad', 'selectie'],
    ['Line-up and tactics', 'opstelling'], ['Training', 'training'], ['Fixtures', 'programma'], ['League table', 'stand'],
    ['Top scorers', 'topscorers'], ['Other clubs', 'clubs'], ['Help', 'hulp'], ['Settings', 'instellingen']]) {
    await menu(p, label);
    assert.equal(await schermNaam(p), naam);
    await controleer(p, naam);
  }
  await menu(p, 'Overview');
  assert.equal(await doorTotWedstrijd(p), 'wedstrijd');
  assert.match(await slaOver(p), /^Final score: /);
  await menu(p, 'Start screen');
  assert.match(await p.locator('#start-klein').textContent(), /Version of \d+ [A-Z][a-z]+ \d{4}, \d{2}:\d{2}\./);
  await controleer(p, 'start');
  meet('tweede seizoen in het Engels');
  t.diagnostic(tijden.join('; '));
  assert.deepEqual(p.fouten, []);
  await p.close();
});

test('round by round without a calendar: the overview leads to the match, no day section', async () => {
  const p = await openPagina('?test=1&zonderdag=1');
  // a stored game is there from the season above: the start screen offers it
  assert.equal(await p.getByRole('button', { name: /^(Ga verder met|Continue with) / }).count(), 1);
  await p.focus('#naam');
  await p.keyboard.type('Ronde');
  const n = await teller(p);
  await druk(p, '#b-nieuw');
  await hoor(p, n, /^(Nieuw spel gestart|New game started)/);
  assert.equal(await p.$('#dag-kop'), null, 'no day section');
  for (let r = 1; r <= 2; r++) {
    await druk(p, '#b-naarwedstrijd');
    await slaOver(p);   // completes the line-up first when it is not valid
    assert.equal((await stand(p)).ronde, r);
  }
  assert.deepEqual(p.fouten, []);
  await p.close();
});
