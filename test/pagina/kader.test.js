'use strict';
// The screen framework's decisions that need no page: escaping, section
// keys and their open state, the menu, the sacked redirect, the shortcut
// guards, the test switches and the waits.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');

function pagina(taal) {
  return laadPagina({
    vervang: KLEINE_WERELD,
    globals: taal ? { TRIVELO_TAAL: taal } : {},
  });
}

// Values made inside the page's context, as plain values of this one.
const plat = (x) => JSON.parse(JSON.stringify(x));

// Registers empty screens, as the later modules will.
// Exactly these screens exist (the page's own screen files register more).
function metSchermen(ctx, namen) {
  for (const n of Object.keys(ctx.Kader.SCHERMEN)) delete ctx.Kader.SCHERMEN[n];
  for (const n of namen) ctx.Kader.SCHERMEN[n] = () => '<h1>' + n + '</h1>';
  return ctx;
}

test('esc turns every markup character into a reference and missing values into nothing', () => {
  const { esc } = pagina();
  const gevallen = [
    ['<img src=x onerror="a()">', '&lt;img src=x onerror=&quot;a()&quot;&gt;'],
    ["Bart's & Co", 'Bart&#39;s &amp; Co'],
    ['&amp;', '&amp;amp;'],
    [null, ''],
    [undefined, ''],
    [0, '0'],
    [false, 'false'],
    ['gewoon', 'gewoon'],
  ];
  for (const [in_, uit] of gevallen) assert.equal(esc(in_), uit, String(in_));
});

test('section keys: screen name and cleaned heading text, the id when there is one, repeats numbered', () => {
  const { Kader } = pagina();
  assert.deepEqual(plat(Kader.sectieSleutels('prijzen', [
    { tekst: 'Kampioenen 2025/26' },
    { tekst: 'Kampioenen 2026/27' },
    { tekst: 'Kampioenen 2027/28' },
    { id: 'dag-kop', tekst: 'Vandaag: 8 augustus' },
    { tekst: '  Coëfficiënten & België!  ' },
    { tekst: 'Één heel lange kop die veel langer is dan veertig tekens samen' },
    { tekst: '2026' },
  ])), [
    'prijzen-kampioenen',
    'prijzen-kampioenen-2',
    'prijzen-kampioenen-3',
    'prijzen-dag-kop',
    'prijzen-coëfficiënten-belgië',
    'prijzen-één-heel-lange-kop-die-veel-langer-is-da',
    'prijzen-',
  ]);
  // Characters outside the letters, such as the division sign, separate words.
  assert.equal(Kader.sleutelTekst('a÷b_c'), 'a-b-c');
});

test('a section is open by the player\'s choice, else for the headings that must be seen, else by default', () => {
  const { Kader } = pagina();
  const inst = (vouw, vouwStandaard) => ({ vouw: Object.assign(Object.create(null), vouw), vouwStandaard });
  const gevallen = [
    ['x-a', 'Spelers', inst({}, 'dicht'), false],
    ['x-a', 'Spelers', inst({}, 'open'), true],
    ['x-a', 'Spelers', inst({ 'x-a': true }, 'dicht'), true],
    ['x-a', 'Vandaag: 8 augustus', inst({}, 'dicht'), true],
    ['x-a', 'Vandaag: 8 augustus', inst({ 'x-a': false }, 'open'), false],
    ['x-a', 'Post-match press conference', inst({}, 'dicht'), true],
    ['x-a', 'Het nieuws van Vandaag', inst({}, 'dicht'), false],
    // Only a stored true or false counts; inherited names are not choices.
    ['x-a', 'Spelers', inst({ 'x-a': 'ja' }, 'dicht'), false],
    ['constructor', 'Spelers', { vouw: {}, vouwStandaard: 'dicht' }, false],
  ];
  for (const [sleutel, kop, i, open] of gevallen) assert.equal(Kader.vakOpen(sleutel, kop, i), open, `${sleutel} ${kop}`);
});

test('the menu: only with a game and off the start, live, result and sacking screens; only screens that exist', () => {
  const ctx = metSchermen(pagina(), ['overzicht', 'berichten', 'selectie', 'instellingen', 'start', 'nationaal']);
  const { Kader } = ctx;
  const st = { clubId: 'amstel' };
  for (const scherm of ['start', 'live', 'uitslag', 'ontslag']) assert.deepEqual(plat(Kader.menuItems(st, scherm)), []);
  assert.deepEqual(plat(Kader.menuItems(null, 'instellingen')), []);
  const items = plat(Kader.menuItems(st, 'selectie'));
  assert.deepEqual(items.map((m) => m.naam), ['overzicht', 'berichten', 'selectie', 'instellingen', 'start']);
  assert.deepEqual(items.filter((m) => m.huidig).map((m) => m.naam), ['selectie']);
  assert.deepEqual(items.map((m) => m.label), ['Overzicht', 'Berichten', 'Selectie', 'Instellingen', 'Beginscherm']);
});

test('menu counts: number and word in parentheses, singular or plural, nothing at zero', () => {
  for (const taal of ['nl', 'en']) {
    const ctx = metSchermen(pagina(taal), ['berichten', 'gesprekken', 'transfers']);
    const labels = (st) => plat(ctx.Kader.menuItems(Object.assign({ clubId: 'amstel' }, st), 'berichten'))
      .map((m) => m.label).slice(0, 3);
    const leeg = labels({});
    assert.deepEqual(leeg, taal === 'nl' ? ['Berichten', 'Spelersgesprekken', 'Transfers'] : ['Inbox', 'Player talks', 'Transfers']);
    const een = labels({
      berichten: [{ i: 2, n: 1 }, { i: 1 }],
      wens: { open: { a: { status: 'open' }, b: { status: 'afgewezen' } } },
      markt: { biedingen: [{ id: 'x' }] },
    });
    const twee = labels({
      berichten: [{ i: 3, n: 1 }, { i: 2, n: 1 }],
      wens: { open: { a: { status: 'open' }, b: { status: 'open' } } },
      markt: { biedingen: [{ id: 'x' }, { id: 'y' }] },
    });
    if (taal === 'nl') {
      assert.deepEqual(een, ['Berichten (1 nieuw)', 'Spelersgesprekken (1 transferverzoek)', 'Transfers (1 bod)']);
      assert.deepEqual(twee, ['Berichten (2 nieuw)', 'Spelersgesprekken (2 transferverzoeken)', 'Transfers (2 biedingen)']);
    } else {
      assert.deepEqual(een, ['Inbox (1 new)', 'Player talks (1 transfer request)', 'Transfers (1 bid)']);
      assert.deepEqual(twee, ['Inbox (2 new)', 'Player talks (2 transfer requests)', 'Transfers (2 bids)']);
    }
  }
});

test('menu entries that depend on the game: the national team, also current on its line screen', () => {
  const ctx = metSchermen(pagina(), ['nationaal', 'bondlinie', 'instellingen', 'start']);
  const { Kader } = ctx;
  const namen = (st, scherm) => plat(Kader.menuItems(st, scherm)).map((m) => m.naam);
  assert.deepEqual(namen({ clubId: 'amstel' }, 'instellingen'), ['instellingen', 'start']);
  assert.deepEqual(namen({ clubId: 'amstel', bond: { land: 'nl', weg: true } }, 'instellingen'), ['instellingen', 'start']);
  const items = plat(Kader.menuItems({ clubId: 'amstel', bond: { land: 'nl' } }, 'bondlinie'));
  assert.deepEqual(items.map((m) => [m.naam, m.huidig]), [['nationaal', true], ['instellingen', false], ['start', false]]);
  assert.equal(Kader.titel('bondlinie'), 'Selectie per linie');
  // A module's own title is used for its entry and its document title.
  Kader.SCHERMEN.europa = () => '<h1>x</h1>';
  Kader.TITELS.europa = () => ['Europees voetbal', 'European football'];
  assert.equal(Kader.menuItems({ clubId: 'amstel' }, 'europa').find((m) => m.naam === 'europa').label, 'Europees voetbal');
});

test('a sacked manager sees the sacking screen except on the screens that stay open to him', () => {
  const ctx = metSchermen(pagina(), ['ontslag']);
  const { Kader } = ctx;
  const weg = { bestuur: { ontslagen: true } };
  for (const s of ['start', 'instellingen', 'hulp', 'ontslag', 'live', 'uitslag', 'berichten', 'stand', 'loopbaan']) {
    assert.equal(Kader.doelScherm(s, weg), s);
  }
  for (const s of ['overzicht', 'selectie', 'transfers']) assert.equal(Kader.doelScherm(s, weg), 'ontslag');
  assert.equal(Kader.doelScherm('overzicht', { bestuur: { ontslagen: false } }), 'overzicht');
  assert.equal(Kader.doelScherm('overzicht', null), 'overzicht');
});

test('shortcut guards: letters only on the live screen, without modifiers, outside text fields and lists', () => {
  const { Kader } = pagina();
  const toets = (key, extra) => Object.assign({ key }, extra);
  const gevallen = [
    ['live', toets('p'), false, { toets: 'p' }],
    ['live', toets('S'), false, { toets: 's' }],
    ['live', toets('b'), false, { toets: 'b' }],
    ['live', toets('x'), false, null],
    ['live', toets('s'), true, null],
    ['live', toets('s', { shiftKey: true }), false, null],
    ['live', toets('s', { ctrlKey: true }), false, null],
    ['live', toets('s', { altKey: true }), false, null],
    ['live', toets('s', { metaKey: true }), false, null],
    ['live', toets('s', { repeat: true }), false, null],
    ['live', toets('Enter'), false, null],
    ['overzicht', toets('s'), false, null],
    ['instellingen', toets('U', { ctrlKey: true, shiftKey: true }), false, { actie: 'sleutelBeheer' }],
    ['instellingen', toets('U', { ctrlKey: true, shiftKey: true }), true, { actie: 'sleutelBeheer' }],
    ['instellingen', toets('u', { ctrlKey: true }), false, null],
    ['live', toets('U', { ctrlKey: true, shiftKey: true }), false, null],
  ];
  for (const [scherm, e, inInvoer, wat] of gevallen) {
    const uit = Kader.sneltoetsVoor(scherm, e, inInvoer);
    assert.deepEqual(plat(uit), wat, `${scherm} ${JSON.stringify(e)} ${inInvoer}`);
  }
});

test('test switches come from the page address', () => {
  const { Kader } = pagina();
  const s = (q) => plat(Kader.leesSchakelaars(q));
  assert.deepEqual(s('?test=1&zonderdag=1'), { test: true, zonderdag: true });
  assert.deepEqual(s('?test=0'), { test: false, zonderdag: false });
  assert.deepEqual(s(''), { test: false, zonderdag: false });
});

test('slaap ends early when woken, wacht does not; in test mode every wait is zero', async () => {
  const { Kader } = pagina();
  const t0 = Date.now();
  const a = Kader.slaap(5000);
  const b = Kader.slaap(5000);
  setTimeout(() => Kader.wek(), 30);
  assert.deepEqual([await a, await b], [true, true]);
  assert.ok(Date.now() - t0 < 1000);
  assert.equal(await Kader.slaap(10), false);
  const t1 = Date.now();
  await Kader.wacht(60);
  assert.ok(Date.now() - t1 >= 50);
  Kader.toestand.test = true;
  const t2 = Date.now();
  await Promise.all([Kader.wacht(5000), Kader.slaap(5000)]);
  assert.ok(Date.now() - t2 < 1000);
});

test('wording helpers follow the running language', () => {
  const nl = pagina('nl').Kader;
  const en = pagina('en').Kader;
  assert.equal(nl.opsomming(['a', 'b', 'c']), 'a, b en c');
  assert.equal(en.opsomming(['a', 'b', 'c']), 'a, b and c');
  assert.equal(nl.komma(2.345, 2), '2,35');
  assert.equal(en.komma(2.5), '2.5');
  assert.equal(nl.meervoud(1, 'speler', 'spelers'), '1 speler');
  assert.equal(nl.land('bev'), 'België');
  assert.equal(en.land('be'), 'Belgium');
  assert.equal(nl.land('xx'), 'XX');
});
