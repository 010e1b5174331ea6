'use strict';
// The screen framework in Chromium against the real game program: every
// screen drawn passes axe-core in both languages, both colour schemes and at
// a narrow and a wide viewport; the accessibility tree has the structure a
// screen reader user moves by; focus, announcements, shortcuts and escaping
// behave as the player relies on.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startHost, vraag, tokenVan } = require('../gastheer');
const { startBrowser, axe } = require('./browser');

const SMAL = { width: 360, height: 740 };
const BREED = { width: 1280, height: 900 };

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

// Stores settings through the host, as the page itself would.
async function zetInstellingen(inst) {
  const r = await vraag(host.adres, '/api/opslag/instellingen', {
    methode: 'PUT',
    koppen: { 'X-Trivelo-Token': token, 'Content-Type': 'application/json' },
    lichaam: JSON.stringify(inst),
  });
  assert.ok(r.status >= 200 && r.status < 300, `instellingen opslaan: ${r.status}`);
}

async function leesInstellingen() {
  const r = await vraag(host.adres, '/api/opslag/instellingen', { koppen: { 'X-Trivelo-Token': token } });
  return r.status === 200 ? JSON.parse(r.lichaam.toString()) : null;
}

async function openPagina({ kleur = 'light', venster = BREED, zoek = '' } = {}) {
  const pagina = await browser.context.newPage();
  const fouten = [];
  pagina.on('pageerror', (e) => fouten.push(e.message));
  await pagina.emulateMedia({ colorScheme: kleur });
  await pagina.setViewportSize(venster);
  await pagina.goto(host.adres + zoek);
  await pagina.waitForFunction(() => document.querySelector('#inhoud h1') && document.activeElement &&
    document.activeElement.closest('#inhoud') && (!window.App || App.gereed !== false));
  pagina.fouten = fouten;
  return pagina;
}

// A new game for the first club of the top league, made the game in play.
async function laadSpel(pagina, clubFilter) {
  return pagina.evaluate((filter) => {
    const club = TRIVELO_DATA.clubs.find((c) => (filter === 'vrouwen' ? c.v && c.divisie > 100 : c.divisie === 1));
    const st = Engine.nieuwSpel(TRIVELO_DATA, club.id, 'Proef');
    Kader.zetSpel(st);
    return club.naam;
  }, clubFilter || 'mannen');
}

// The accessibility tree in document order, from Chromium itself, once a
// screen just drawn has removed the one before it.
async function boom(pagina) {
  await pagina.waitForFunction(() => document.querySelectorAll('#inhoud > *').length === 1, null, { timeout: 3000 });
  const cdp = await pagina.context().newCDPSession(pagina);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const perId = new Map(nodes.map((n) => [n.nodeId, n]));
  const uit = [];
  const bezoek = (n) => {
    if (!n) return;
    if (!n.ignored) {
      const eig = {};
      for (const p of n.properties || []) eig[p.name] = p.value && p.value.value;
      uit.push({ rol: n.role && n.role.value, naam: n.name ? n.name.value : '', eig });
    }
    for (const c of n.childIds || []) bezoek(perId.get(c));
  };
  bezoek(nodes.find((n) => !n.parentId));
  return uit;
}

async function klikAlleVakkenOpen(pagina) {
  const knoppen = pagina.locator('#inhoud button.vouw[aria-expanded="false"]');
  while (await knoppen.count()) await knoppen.first().click();
}

async function geenOvertredingen(pagina, wat) {
  const v = await axe(pagina);
  assert.deepEqual(v, [], `${wat}: ${JSON.stringify(v, null, 1)}`);
}

for (const taal of ['nl', 'en']) {
  test(`axe finds nothing on any screen drawn, ${taal}, light and dark, narrow and wide`, async () => {
    await zetInstellingen({ taal });
    for (const kleur of ['light', 'dark']) {
      for (const venster of [SMAL, BREED]) {
        const wat = `${taal} ${kleur} ${venster.width}px`;
        const pagina = await openPagina({ kleur, venster });
        try {
          assert.equal(await pagina.evaluate(() => document.documentElement.lang), taal);
          await geenOvertredingen(pagina, `${wat} start`);
          await pagina.locator('#inhoud button[data-naar="instellingen"]').click();
          await pagina.waitForFunction(() => Kader.toestand.scherm === 'instellingen');
          await geenOvertredingen(pagina, `${wat} instellingen, dicht`);
          await klikAlleVakkenOpen(pagina);
          await geenOvertredingen(pagina, `${wat} instellingen, open`);
          // With a game in play the menu is there.
          await laadSpel(pagina);
          await pagina.evaluate(() => toon('instellingen'));
          assert.equal(await pagina.locator('nav#menu').isVisible(), true);
          await geenOvertredingen(pagina, `${wat} instellingen met menu`);
          await pagina.evaluate(() => toon('start'));
          await geenOvertredingen(pagina, `${wat} start met spel`);
          // An announcement in the status region.
          await pagina.evaluate(() => melding('Proef van een melding.'));
          await pagina.waitForFunction(() => document.getElementById('melding').textContent !== '');
          await geenOvertredingen(pagina, `${wat} met melding`);
          assert.deepEqual(pagina.fouten, []);
        } finally {
          await pagina.close();
        }
      }
    }
  });
}

test('the accessibility tree: one h1 first, sections at h2, the named menu with the current page, both live regions',
  async () => {
    await zetInstellingen({ taal: 'nl' });
    const pagina = await openPagina();
    try {
      // The document's fixed parts in Dutch.
      let b = await boom(pagina);
      assert.ok(b.some((n) => n.rol === 'link' && n.naam === 'Ga naar de inhoud'));
      assert.ok(!b.some((n) => n.rol === 'navigation'), 'no menu without a game');
      const status = b.filter((n) => n.rol === 'status');
      assert.equal(status.length, 1);
      assert.equal(status[0].eig.live, 'polite');
      assert.ok(b.some((n) => n.rol !== 'status' && n.eig.live === 'polite' && n.eig.atomic === true),
        'the commentary region is polite and read as a whole');

      await laadSpel(pagina);
      for (const scherm of ['instellingen', 'start']) {
        await pagina.evaluate((s) => toon(s), scherm);
        b = await boom(pagina);
        const koppen = b.filter((n) => n.rol === 'heading');
        assert.equal(koppen[0].eig.level, 1, `${scherm}: the first heading is the h1`);
        assert.equal(koppen.filter((k) => k.eig.level === 1).length, 1, `${scherm}: one h1`);
        assert.ok(koppen.slice(1).every((k) => k.eig.level === 2), `${scherm}: sections at h2`);
        assert.ok(koppen.length >= 2, `${scherm}: has sections`);
        assert.equal(await pagina.title(), scherm === 'start' ? 'Beginscherm – Trivelo 2027' : 'Instellingen – Trivelo 2027');
      }
      // The menu: hidden on the start screen even with a game loaded ...
      assert.ok(!b.some((n) => n.rol === 'navigation'));
      // ... a named navigation region elsewhere, the shown screen marked.
      await pagina.evaluate(() => toon('instellingen'));
      b = await boom(pagina);
      const nav = b.filter((n) => n.rol === 'navigation');
      assert.equal(nav.length, 1);
      assert.equal(nav[0].naam, 'Hoofdmenu');
      const huidig = await pagina.locator('nav#menu [aria-current="page"]').allTextContents();
      assert.deepEqual(huidig, ['Instellingen']);
      const labels = await pagina.locator('nav#menu button').allTextContents();
      assert.ok(labels.includes('Instellingen') && labels[labels.length - 1] === 'Beginscherm', labels.join(', '));
      // The sections of the settings screen are buttons inside their h2, collapsed by default.
      const vak = pagina.getByRole('heading', { level: 2, name: 'Lange schermen' }).getByRole('button');
      assert.equal(await vak.getAttribute('aria-expanded'), 'false');
      await vak.click();
      assert.equal(await vak.getAttribute('aria-expanded'), 'true');
      assert.equal(await pagina.getByLabel('Onderdelen van lange schermen').isVisible(), true);
      // Opening the start screen through the menu.
      await pagina.locator('nav#menu button[data-naar="start"]').click();
      assert.equal(await pagina.evaluate(() => Kader.toestand.scherm), 'start');
      // The menu held the focus: it leaves the page a moment after the screen changed.
      await pagina.locator('nav#menu').waitFor({ state: 'hidden', timeout: 3000 });
      assert.deepEqual(pagina.fouten, []);
    } finally {
      await pagina.close();
    }
  });

test('English pages translate the fixed texts of the document', async () => {
  await zetInstellingen({ taal: 'en' });
  const pagina = await openPagina();
  try {
    await laadSpel(pagina);
    await pagina.evaluate(() => toon('instellingen'));
    const b = await boom(pagina);
    assert.ok(b.some((n) => n.rol === 'link' && n.naam === 'Skip to content'));
    assert.ok(b.some((n) => n.rol === 'navigation' && n.naam === 'Main menu'));
    assert.equal(await pagina.title(), 'Settings – Trivelo 2027');
    assert.match(await pagina.locator('header').textContent(), /accessible football manager/);
  } finally {
    await pagina.close();
  }
});

test('a page served in English speaks English before its scripts have run', async () => {
  await zetInstellingen({ taal: 'en' });
  const pagina = await browser.context.newPage();
  try {
    // no script of the page ever arrives: what is read out is the document's own
    await pagina.route('**/*.js', (r) => r.abort());
    await pagina.goto(host.adres);
    const d = await pagina.evaluate(() => ({
      lang: document.documentElement.lang,
      spring: document.querySelector('.springlink').textContent,
      onder: document.querySelector('.ondertitel').textContent,
      menu: document.getElementById('menu').getAttribute('aria-label'),
      focus: document.activeElement.tagName,
    }));
    assert.deepEqual(d, { lang: 'en', spring: 'Skip to content', onder: 'accessible football manager', menu: 'Main menu', focus: 'H1' });
  } finally {
    await pagina.close();
  }
  await zetInstellingen({ taal: 'nl' });
  const nl = await browser.context.newPage();
  try {
    await nl.route('**/*.js', (r) => r.abort());
    await nl.goto(host.adres);
    assert.deepEqual(await nl.evaluate(() => [document.documentElement.lang, document.querySelector('.springlink').textContent]), ['nl', 'Ga naar de inhoud']);
  } finally {
    await nl.close();
  }
});

test('focus lands where toon says, also inside a collapsed section, which stays open afterwards', async () => {
  await zetInstellingen({ taal: 'nl', vouwStandaard: 'dicht' });
  const pagina = await openPagina();
  try {
    // Without a target: the h1, made focusable from script only.
    const h1 = await pagina.evaluate(() => {
      const a = document.activeElement;
      return { tag: a.tagName, tab: a.getAttribute('tabindex') };
    });
    assert.deepEqual(h1, { tag: 'H1', tab: '-1' });
    // A target inside a collapsed section opens it.
    await pagina.evaluate(() => toon('instellingen', 'taal-keuze'));
    assert.equal(await pagina.evaluate(() => document.activeElement.id), 'taal-keuze');
    const knop = pagina.getByRole('heading', { level: 2, name: 'Taal / Language' }).getByRole('button');
    assert.equal(await knop.getAttribute('aria-expanded'), 'true');
    assert.equal(await pagina.locator('#taal-keuze').isVisible(), true);
    // Remembered: the next visit keeps it open, and the choice is stored.
    await pagina.evaluate(() => toon('start'));
    await pagina.evaluate(() => toon('instellingen'));
    assert.equal(await knop.getAttribute('aria-expanded'), 'true');
    assert.equal(await pagina.getByRole('heading', { level: 2, name: 'Versie' }).getByRole('button')
      .getAttribute('aria-expanded'), 'false');
    await pagina.waitForTimeout(300);
    const opgeslagen = await leesInstellingen();
    assert.equal(opgeslagen.vouw['instellingen-taal-language'], true);

    // A heading's id moves to its button; focusing a collapsed section's
    // button opens that section. A missing id falls back to the h1.
    await pagina.evaluate(() => {
      SCHERMEN.proef = () => '<h1>Proef</h1><h2 id="a-kop">Eerste</h2><p>een</p>' +
        '<h2 id="b-kop">Tweede</h2><p><button type="button" id="b-knop">binnen</button></p><h2>Leeg</h2>';
      toon('proef', 'b-kop');
    });
    const actief = await pagina.evaluate(() => ({
      id: document.activeElement.id, tag: document.activeElement.tagName,
      open: document.activeElement.getAttribute('aria-expanded'),
      kopId: document.querySelector('h2.vouwkop').id,
      leeg: document.querySelectorAll('h2:not(.vouwkop)').length,
    }));
    assert.deepEqual(actief, { id: 'b-kop', tag: 'BUTTON', open: 'true', kopId: '', leeg: 1 });
    await pagina.evaluate(() => toon('proef', 'bestaat-niet'));
    assert.equal(await pagina.evaluate(() => document.activeElement.tagName), 'H1');
    // A screen with a single h2 gets no collapsible sections.
    await pagina.evaluate(() => {
      SCHERMEN.proef = () => '<h1>Proef</h1><h2>Alleen</h2><p>tekst</p>';
      toon('proef');
    });
    assert.equal(await pagina.locator('#inhoud button.vouw').count(), 0);
  } finally {
    await pagina.close();
  }
});

test('a new screen takes the focus straight from the old one: focus moves once, to the one new heading', async () => {
  await zetInstellingen({ taal: 'nl' });
  const pagina = await openPagina();
  try {
    await pagina.evaluate(() => {
      const wie = (el) => (el ? el.tagName + ' ' + (el.id || el.textContent.trim().slice(0, 30)) : null);
      window.focusLog = [];
      for (const soort of ['focusin', 'focusout']) {
        document.addEventListener(soort, (e) => window.focusLog.push([soort, wie(e.target), wie(e.relatedTarget)]));
      }
      SCHERMEN.proef = () => '<h1>Proef</h1><p><button type="button" id="proef-knop">Knop</button></p>' +
        '<p><button type="button" data-naar="instellingen">Naar de instellingen</button></p>';
    });
    const gevallen = [
      // what the player or the game does; the focus moves on the way; the
      // texts of what is left of the old screens for a moment
      ['Enter on a button', () => document.querySelector('#inhoud button[data-naar="instellingen"]').focus(),
        (p) => p.keyboard.press('Enter'), ['BUTTON Naar de instellingen', 'H1 Instellingen'], ['Naar de instellingen']],
      ['a focus target', () => document.getElementById('proef-knop').focus(),
        (p) => p.evaluate(() => { Kader.zetUitkomst('instellingen', 'Klaar.'); toon('instellingen', 'instellingen-status'); }),
        ['BUTTON proef-knop', 'P instellingen-status'], ['Knop']],
      ['a target that cannot take the focus', () => document.getElementById('proef-knop').focus(),
        (p) => p.evaluate(() => toon('instellingen', 'instellingen-status')), ['BUTTON proef-knop', 'H1 Instellingen'],
        ['Knop']],
      ['two drawings in one task', () => document.getElementById('proef-knop').focus(),
        (p) => p.evaluate(() => { toon('start'); toon('instellingen'); }),
        ['BUTTON proef-knop', 'H1 Trivelo 2027', 'H1 Instellingen'], ['Knop', 'Trivelo 2027']],
      ['a target only the old screen has', () => document.getElementById('proef-knop').focus(),
        (p) => p.evaluate(() => toon('instellingen', 'proef-knop')), ['BUTTON proef-knop', 'H1 Instellingen'], ['Knop']],
    ];
    for (const [wat, voor, doe, weg, over] of gevallen) {
      await pagina.evaluate(() => toon('proef'));
      await pagina.evaluate(voor);
      await pagina.evaluate(() => { window.focusLog = []; });
      await doe(pagina);
      await pagina.evaluate(() => new Promise((r) => setTimeout(r, 50)));
      // Each element handed the focus straight to the next: at no moment did
      // the page lose it (a screen reader then stays silent), and the new
      // element got it once.
      const verwacht = [];
      for (let i = 1; i < weg.length; i++) {
        verwacht.push(['focusout', weg[i - 1], weg[i]], ['focusin', weg[i], weg[i - 1]]);
      }
      assert.deepEqual(await pagina.evaluate(() => window.focusLog), verwacht, wat);
      // Of the old screens only the elements that had the focus are left a
      // moment, out of sight and without ids: no id is there twice.
      assert.deepEqual(await pagina.evaluate(() => {
        const ids = Array.from(document.querySelectorAll('[id]'), (e) => e.id);
        const oud = Array.from(document.querySelectorAll('#inhoud > :not(:first-child)'), (o) => o.textContent.trim());
        return { dubbel: ids.filter((id, i) => ids.indexOf(id) !== i), oud: oud.sort() };
      }), { dubbel: [], oud: over.slice().sort() }, wat);
      // Then they are gone, and Chromium's tree has the new element focused.
      const b = await boom(pagina);
      const gefocust = b.filter((n) => n.eig.focused && n.rol !== 'RootWebArea');
      const nieuw = weg[weg.length - 1];
      assert.deepEqual(gefocust.map((n) => [n.rol, n.naam]),
        [nieuw.startsWith('H1') ? ['heading', 'Instellingen'] : ['paragraph', 'Klaar.']], wat);
      assert.deepEqual(b.filter((n) => n.rol === 'heading' && n.eig.level === 1).map((n) => n.naam), ['Instellingen'],
        wat);
    }
    assert.deepEqual(pagina.fouten, []);
  } finally {
    await pagina.close();
  }
});

test('the same announcement twice is announced twice, and two close together are both put in', async () => {
  await zetInstellingen({ taal: 'nl' });
  const pagina = await openPagina();
  try {
    await pagina.waitForTimeout(600);  // the start-up announcements, if any, are done
    const inhoud = await pagina.evaluate(async () => {
      const regio = document.getElementById('melding');
      const gezien = [];
      const t0 = performance.now();
      new MutationObserver(() => gezien.push({ t: regio.textContent, ms: performance.now() - t0 }))
        .observe(regio, { childList: true, characterData: true, subtree: true });
      melding('Opgeslagen.');
      await new Promise((r) => setTimeout(r, 700));
      melding('Opgeslagen.');
      await new Promise((r) => setTimeout(r, 700));
      melding('Eerste bericht.');
      melding('Tweede bericht.');
      await new Promise((r) => setTimeout(r, 1500));
      return gezien;
    });
    const teksten = inhoud.map((g) => g.t).filter((t) => t !== '');
    assert.deepEqual(teksten, ['Opgeslagen.', 'Opgeslagen.', 'Eerste bericht.', 'Tweede bericht.']);
    // Each text went into an emptied region, and the first of two close
    // announcements stayed long enough to be read.
    for (let i = 1; i < inhoud.length; i++) {
      if (inhoud[i].t !== '') assert.equal(inhoud[i - 1].t, '', 'emptied before each text');
    }
    const eerste = inhoud.find((g) => g.t === 'Eerste bericht.');
    const tweede = inhoud.find((g) => g.t === 'Tweede bericht.');
    assert.ok(tweede.ms - eerste.ms >= 300, `the first stayed ${Math.round(tweede.ms - eerste.ms)} ms`);
  } finally {
    await pagina.close();
  }
});

test('shortcuts run on the live screen, but not in text fields, lists, with modifiers or elsewhere', async () => {
  await zetInstellingen({ taal: 'nl' });
  const pagina = await openPagina({ zoek: '?test=1' });
  try {
    await pagina.evaluate(() => {
      window.gedrukt = [];
      ACTIES.proefStand = () => { window.gedrukt.push('stand'); };
      ACTIES.proefPauze = () => { window.gedrukt.push('pauze'); };
      ACTIES.sleutelBeheer = () => { window.gedrukt.push('sleutel'); };
      SCHERMEN.live = () => '<h1>Wedstrijd</h1>' +
        '<div role="toolbar" aria-label="Wedstrijdbediening" class="rij">' +
        '<button type="button" data-toets="p" data-actie="proefPauze">Pauzeer (P)</button>' +
        '<button type="button" data-toets="s" data-actie="proefStand">Stand en tijd (S)</button>' +
        '<button type="button" data-toets="h" data-actie="proefStand" disabled>Herhaal (H)</button></div>' +
        '<div class="veld"><label for="wissel">Wissel</label><select id="wissel"><option>Piet</option>' +
        '<option>Sander</option></select></div>' +
        '<div class="veld"><label for="notitie">Notitie</label><input id="notitie" type="text"></div>' +
        '<div class="veld"><label for="verslag">Verslag</label><textarea id="verslag"></textarea></div>' +
        '<ul class="vinkjes"><li><label><input type="checkbox" id="vink"> Elders</label></li></ul>';
      toon('live');
    });
    assert.equal(await pagina.evaluate(() => Kader.toestand.test), true);
    await pagina.keyboard.press('s');
    await pagina.keyboard.press('P');  // caps lock: the letter, no modifier
    await pagina.keyboard.press('h');  // its button is disabled
    await pagina.keyboard.press('x');  // no such shortcut
    assert.deepEqual(await pagina.evaluate(() => window.gedrukt), ['stand', 'pauze']);
    // In the toolbar the arrows, Home and End move between the buttons that
    // can be used, round at the ends; they press nothing.
    const focus = () => pagina.evaluate(() => document.activeElement.textContent);
    await pagina.focus('[data-toets="p"]');
    const reis = [];
    for (const toets of ['ArrowRight', 'ArrowRight', 'ArrowLeft', 'ArrowUp', 'End', 'Home', 'ArrowDown']) {
      await pagina.keyboard.press(toets);
      reis.push(await focus());
    }
    assert.deepEqual(reis, ['Stand en tijd (S)', 'Pauzeer (P)', 'Stand en tijd (S)', 'Pauzeer (P)', 'Stand en tijd (S)',
      'Pauzeer (P)', 'Stand en tijd (S)']);
    assert.deepEqual(await pagina.evaluate(() => window.gedrukt), ['stand', 'pauze']);
    for (const mod of ['Shift', 'Alt', 'Control', 'Meta']) await pagina.keyboard.press(`${mod}+s`);
    await pagina.focus('#wissel');
    await pagina.keyboard.press('s');
    assert.equal(await pagina.locator('#wissel').inputValue(), 'Sander', 'the letter went to the list');
    await pagina.focus('#notitie');
    await pagina.keyboard.type('ps');
    assert.equal(await pagina.locator('#notitie').inputValue(), 'ps');
    await pagina.focus('#verslag');
    await pagina.keyboard.type('sp');
    assert.deepEqual(await pagina.evaluate(() => window.gedrukt), ['stand', 'pauze']);
    // A check box takes no letters, so the shortcut works there.
    await pagina.focus('#vink');
    await pagina.keyboard.press('s');
    assert.deepEqual(await pagina.evaluate(() => window.gedrukt), ['stand', 'pauze', 'stand']);
    await pagina.evaluate(() => { window.gedrukt = []; });
    // Other screens have no letters; the settings screen has its combination.
    await pagina.evaluate(() => toon('instellingen'));
    await pagina.keyboard.press('s');
    await pagina.keyboard.press('u');
    assert.deepEqual(await pagina.evaluate(() => window.gedrukt), []);
    await pagina.keyboard.press('Control+Shift+U');
    assert.deepEqual(await pagina.evaluate(() => window.gedrukt), ['sleutel']);
  } finally {
    await pagina.close();
  }
});

test('esc defeats markup injected in names, on screens, in the menu and in the title', async () => {
  await zetInstellingen({ taal: 'nl' });
  const pagina = await openPagina();
  try {
    const kwaad = '<img src=x onerror="window.geraakt=1">"\'><script>window.geraakt=2</script>&amp;';
    const uit = await pagina.evaluate(async (naam) => {
      const st = Engine.nieuwSpel(TRIVELO_DATA, TRIVELO_DATA.clubs.find((c) => c.divisie === 1).id, naam);
      Kader.zetSpel(st);
      SCHERMEN.krant = () => '<h1>' + esc(Kader.spel().manager) + '</h1><p title="' + esc(naam) + '">' + esc(naam) +
        '</p><label for="n">Naam</label><input id="n" value="' + esc(naam) + '">';
      TITELS.krant = () => naam;
      toon('krant');
      await new Promise((r) => setTimeout(r, 200));
      const h = document.getElementById('inhoud');
      return {
        h1: h.querySelector('h1').textContent,
        titel: h.querySelector('p').getAttribute('title'),
        veld: h.querySelector('input').value,
        menu: document.querySelector('nav#menu [aria-current="page"]').textContent,
        doc: document.title,
        elementen: document.querySelectorAll('#inhoud img, #inhoud script, nav img, nav script').length,
        geraakt: window.geraakt,
      };
    }, kwaad);
    assert.deepEqual(uit, {
      h1: kwaad, titel: kwaad, veld: kwaad, menu: kwaad, doc: kwaad + ' – Trivelo 2027', elementen: 0, geraakt: undefined,
    });
  } finally {
    await pagina.close();
  }
});

test('women\'s mode follows the club in play; the language choice of the running language is only recorded',
  async () => {
    await zetInstellingen({ taal: 'nl' });
    const pagina = await openPagina();
    try {
      await laadSpel(pagina, 'vrouwen');
      await pagina.evaluate(() => {
        SCHERMEN.selectie = () => '<h1>Selectie</h1><p>Hij is de beste speler van zijn team.</p>';
        toon('selectie');
        melding('Hij heeft getekend.');
      });
      assert.equal(await pagina.locator('#inhoud p').textContent(), 'Zij is de beste speelster van haar team.');
      await pagina.waitForFunction(() => document.getElementById('melding').textContent === 'Zij heeft getekend.');
      await laadSpel(pagina, 'mannen');
      await pagina.evaluate(() => toon('selectie'));
      assert.equal(await pagina.locator('#inhoud p').textContent(), 'Hij is de beste speler van zijn team.');

      await pagina.evaluate(() => toon('instellingen', 'taal-knop'));
      await pagina.locator('#taal-knop').click();
      await pagina.waitForFunction(() => document.getElementById('melding').textContent ===
        'Het spel staat al in het Nederlands.');
      assert.equal(await pagina.evaluate(() => document.activeElement.id), 'instellingen-status');
      assert.equal(await pagina.locator('#instellingen-status').textContent(), 'Het spel staat al in het Nederlands.');
      await pagina.waitForTimeout(300);
      assert.equal((await leesInstellingen()).taalGekozen, true);
      // Chosen once: the start screen no longer offers the choice.
      await pagina.evaluate(() => { Kader.zetSpel(null); toon('start'); });
      assert.equal(await pagina.locator('#taal-keuze').count(), 0);
    } finally {
      await pagina.close();
    }
  });

test('changing how long screens open forgets the remembered sections and is stored', async () => {
  await zetInstellingen({ taal: 'nl', vouw: { 'instellingen-versie': true } });
  const pagina = await openPagina();
  try {
    await pagina.evaluate(() => toon('instellingen', 'vouw-standaard'));
    await pagina.selectOption('#vouw-standaard', 'open');
    await pagina.waitForFunction(() => /uitgeklapt/.test(document.getElementById('melding').textContent));
    assert.equal(await pagina.evaluate(() => document.activeElement.id), 'vouw-standaard');
    const open = await pagina.locator('#inhoud button.vouw').evaluateAll((k) => k.map((b) => b.getAttribute('aria-expanded')));
    assert.ok(open.length >= 3 && open.every((o) => o === 'true'), open.join(', '));
    await pagina.waitForTimeout(300);
    const opgeslagen = await leesInstellingen();
    assert.equal(opgeslagen.vouwStandaard, 'open');
    assert.deepEqual(opgeslagen.vouw, {});
  } finally {
    await pagina.close();
  }
});

test('leaving the page during a live match asks first, except in test mode', async () => {
  await zetInstellingen({ taal: 'nl' });
  for (const [zoek, vraagt] of [['', true], ['?test=1', false]]) {
    const pagina = await openPagina({ zoek });
    const vragen = [];
    pagina.on('dialog', (d) => { vragen.push(d.type()); d.accept().catch(() => {}); });
    // A match that has ended does not hold the player back.
    await pagina.evaluate(() => Kader.zetWedstrijd({ fase: 'na' }));
    await pagina.close({ runBeforeUnload: true });
    await new Promise((r) => setTimeout(r, 300));
    assert.deepEqual(vragen, [], `${zoek} after the match`);
    const tweede = await openPagina({ zoek });
    tweede.on('dialog', (d) => { vragen.push(d.type()); d.accept().catch(() => {}); });
    await tweede.evaluate(() => Kader.zetWedstrijd({ fase: 'live' }));
    await tweede.click('#inhoud h1');  // the browser asks only after the player touched the page
    await tweede.close({ runBeforeUnload: true });
    await new Promise((r) => setTimeout(r, 500));
    assert.deepEqual(vragen, vraagt ? ['beforeunload'] : [], zoek);
  }
});
