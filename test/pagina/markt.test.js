'use strict';
// The market's core: transfer windows in round and day mode and their
// announcements, the round number raised during the round hook, the inbox,
// the monthly report, moving players with the transfer log and replaying it
// on load, and the yardsticks (fixed values, rounding, value, strength).
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');

function pagina(taal = 'nl') {
  const ctx = laadPagina({ vervang: KLEINE_WERELD, globals: { TRIVELO_TAAL: taal } });
  ctx.Engine.zetWillekeur(ctx.Engine.maakRng(7));
  return { ctx, E: ctx.Engine, M: ctx.Engine.MARKT, d: ctx.TRIVELO_DATA };
}

const kopie = (x) => JSON.parse(JSON.stringify(x));

test('windows without a calendar: 0 to 3 and 17 to 20 rounds played; other lengths scale the opening round', () => {
  const p = pagina();
  delete p.E.KALENDER;
  const gevallen = [
    // rounds of the league, rounds played, open window or null
    [34, 0, 'zomer'], [34, 3, 'zomer'], [34, 4, null], [34, 16, null], [34, 17, 'winter'], [34, 20, 'winter'], [34, 21, null],
    [30, 17, 'winter'], [38, 21, null],
    [17, 0, 'zomer'], [17, 3, 'zomer'], [17, 8, null], [17, 9, 'winter'], [17, 12, 'winter'], [17, 13, null],
    [10, 5, 'winter'], [10, 4, null], [10, 9, null],
  ];
  for (const [n, r, naam] of gevallen) {
    const v = p.M.venster({ schema: new Array(n).fill([]), ronde: r });
    assert.equal(v.open ? v.naam : null, naam, `${n} rounds, ${r} played`);
  }
  const dicht = p.M.venster({ schema: new Array(17).fill([]), ronde: 5 });
  assert.deepEqual(kopie(dicht.volgende), { naam: 'winter', na: 9, dag: null });
  assert.equal(p.M.voorafWanneer({ schema: new Array(17).fill([]), ronde: 5 }), 'na speelronde 9');
  assert.equal(p.M.vooraf({ schema: new Array(17).fill([]), ronde: 9 }), null);
  assert.equal(p.M.venster({ schema: new Array(17).fill([]), ronde: 14 }).volgende, null);
});

test('a window opening and closing is announced; closing clears bids, rejected counts, offers and budgets', () => {
  for (const taal of ['nl', 'en']) {
    const p = pagina(taal);
    delete p.E.KALENDER;
    const st = { schema: new Array(34).fill([]), ronde: 0, jaar: 0 };
    const b1 = p.M.werkVensterBij(p.d, st);
    assert.equal(b1.t, taal === 'nl'
      ? 'De zomertransferperiode is open, tot en met speelronde 4. Je kunt spelers kopen en verkopen op het scherm Transfers.'
      : 'The summer transfer window is open, up to and including matchday 4. You can buy and sell players on the Transfers screen.');
    assert.equal(st.markt.venster, 'zomer');
    assert.equal(st.markt.vensterBericht, b1.i);
    st.ronde = 3;
    assert.equal(p.M.werkVensterBij(p.d, st), null);
    Object.assign(st.markt, { biedingen: [{ id: 'amstel-3', club: 'domstad', b: 1 }], pogingen: { 'x-1': 2 }, aiBudget: { domstad: 3 }, aanbod: [{ id: 'y-1' }] });
    st.ronde = 4;
    const b2 = p.M.werkVensterBij(p.d, st);
    assert.equal(b2.t, taal === 'nl'
      ? 'De zomertransferperiode is gesloten. De volgende opent na speelronde 17.'
      : 'The summer transfer window has closed. The next one opens after matchday 17.');
    assert.equal(st.markt.venster, null);
    assert.deepEqual(kopie([st.markt.biedingen, st.markt.pogingen, st.markt.aiBudget, st.markt.aanbod]), [[], {}, {}, []]);
    st.ronde = 17;
    assert.match(p.M.werkVensterBij(p.d, st).t, taal === 'nl' ? /^De wintertransferperiode is open, tot en met speelronde 21\./ : /^The winter transfer window is open/);
    st.ronde = 21;
    assert.equal(p.M.werkVensterBij(p.d, st).t, taal === 'nl'
      ? 'De wintertransferperiode is gesloten. Dit seizoen kun je niet meer kopen of verkopen.'
      : 'The winter transfer window has closed. You cannot buy or sell any more this season.');
  }
});

test('day mode: the window follows the calendar dates; a start in another state replaces the first announcement', () => {
  const p = pagina();
  const st = p.E.nieuwSpel(p.d, 'amstel', 'T', 1);
  const eerste = st.berichten.find((b) => b.t.startsWith('De zomertransferperiode is open'));
  assert.ok(eerste, JSON.stringify(st.berichten));
  const data = p.E.KALENDER.kal(st).vensterData;
  st.dagModus = true;
  for (const [dag, open] of [[data.zomer[0], 'zomer'], [data.zomer[1], 'zomer'], [p.E.KALENDER.plus(data.zomer[1], 1), null],
    [data.winter[0], 'winter'], [data.winter[1], 'winter'], [p.E.KALENDER.plus(data.winter[0], -1), null]]) {
    st.dag = dag;
    const v = p.M.venster(st);
    assert.equal(v.open ? v.naam : null, open, dag);
  }
  // a game that starts in October: the summer message goes, the winter window is announced
  st.dag = '2026-10-01';
  p.M.vensterBijStart(p.d, st);
  assert.equal(st.berichten.some((b) => b.i === eerste.i), false);
  assert.match(st.berichten[0].t, /^De wintertransferperiode gaat open op .+\. Je kunt nu al transfers afspreken/);
  assert.equal(st.markt.vensterBericht, st.berichten[0].i);
  assert.match(p.M.voorafWanneer(st), /^op /);
  // the window opens on its first day through the market's day
  st.dag = data.winter[0];
  p.M.marktDag(p.d, st);
  assert.match(st.berichten[0].t, /^De wintertransferperiode is open, tot en met /);
});

test('the round hook raises the round for its duration and puts it back, also when a step fails', () => {
  const p = pagina();
  const st = p.E.nieuwSpel(p.d, 'amstel', 'T', 1);
  let gezien = null;
  p.M.nieuweBiedingen = (d, s) => { gezien = s.ronde; throw new Error('kapot'); };
  st.ronde = 3;
  assert.throws(() => p.E.roep('naHerstel', p.d, st), /kapot/);
  assert.equal(gezien, 4);
  assert.equal(st.ronde, 3);
  delete p.M.nieuweBiedingen;
  // every fourth round the monthly report: a snapshot first, then a quiet message
  for (const r of [3, 7]) {
    st.ronde = r;
    p.E.roep('naHerstel', p.d, st);
  }
  assert.equal(st.maand.kas, st.geld.kas);
  const rapport = st.berichten.filter((b) => b.t.startsWith('Maandrapport. '));
  assert.equal(rapport.length, 1);
  assert.equal(rapport[0].z, 1);
  assert.equal(rapport[0].t, 'Maandrapport. Geld: er zit ' + p.M.geld(st.geld.kas) + ' in kas, evenveel als een maand geleden.');
  assert.equal(rapport[0].r, 8);
  // the game no longer keeps money: nothing runs
  delete st.geld;
  st.ronde = 11;
  const n = st.berichten.length;
  p.E.roep('naHerstel', p.d, st);
  assert.equal(st.berichten.length, n);
});

test('the monthly report: change of the balance, loans, board and supporters, in both languages', () => {
  for (const taal of ['nl', 'en']) {
    const p = pagina(taal);
    const st = p.E.nieuwSpel(p.d, 'amstel', 'T', 1);
    p.E.HUUR = { verhuurd: () => ['amstel-5', { id: 'amstel-6' }] };
    p.E.BESTUUR = { stemming: (v) => (v >= 65 ? p.ctx.L('het bestuur is tevreden', 'the board is pleased') : 'x') };
    st.bestuur = { vertrouwen: 70 };
    assert.equal(p.M.maandrapport(p.d, st), null);
    st.dyn['amstel-5'].w = 3;
    st.dyn['amstel-5'].g = 1;
    p.M.boek(st, 'kaartverkoop', 1.25, 'x');
    // three league matches: two wins and a draw
    st.uitslagen = [[{ h: 'amstel', a: 'x', hg: 2, ag: 0 }], [{ h: 'y', a: 'amstel', hg: 1, ag: 1 }], [{ h: 'amstel', a: 'z', hg: 3, ag: 1 }]];
    const t = p.M.maandrapport(p.d, st);
    const naam = (id) => p.E.speler(p.d, id).naam;
    assert.equal(t, taal === 'nl'
      ? `Maandrapport. Geld: er zit ${p.M.geld(st.geld.kas)} in kas, € 1,25 miljoen meer dan een maand geleden. Verhuurd: ${naam('amstel-5')}: 3 wedstrijden, 1 doelpunt; ${naam('amstel-6')}: niet gespeeld. Bestuur: het bestuur is tevreden. Supporters: ze zijn laaiend enthousiast.`
      : `Monthly report. Money: there is ${p.M.geld(st.geld.kas)} in the bank, € 1.25 million more than a month ago. Out on loan: ${naam('amstel-5')}: 3 matches, 1 goal; ${naam('amstel-6')}: did not play. Board: the board is pleased. Supporters: they are wildly enthusiastic.`);
  }
});

test('the inbox: newest first, sixty kept, later days delivered on their day, draw messages held, read marks', () => {
  const p = pagina();
  const st = { ronde: 2 };
  for (let i = 1; i <= 65; i++) p.M.bericht(st, 'Bericht ' + i, i % 2 ? { rustig: true } : undefined);
  assert.equal(st.berichten.length, 60);
  assert.equal(st.bNr, 65);
  assert.deepEqual(kopie(st.berichten[0]), { i: 65, r: 2, t: 'Bericht 65', z: 1, n: 1 });
  assert.equal(st.berichten[59].t, 'Bericht 6');
  assert.equal(p.M.ongelezen(st), 60);
  assert.equal(p.M.bericht(st, ''), null);
  p.M.leesAlles(st);
  assert.equal(p.M.ongelezen(st), 0);
  // day mode: dated later, kept until its day, then delivered oldest first
  const dag = { dagModus: true, dag: '2026-09-01', ronde: 0 };
  assert.equal(p.M.bericht(dag, 'Over twee dagen', { d: '2026-09-03' }), null);
  assert.equal(p.M.bericht(dag, 'Morgen', { d: '2026-09-02', z: true }), null);
  assert.equal(p.M.bericht(dag, 'Vandaag', { d: '2026-09-01' }).d, '2026-09-01');
  p.M.bezorg(dag);
  assert.equal(dag.berichten.length, 1);
  dag.dag = '2026-09-03';
  p.M.bezorg(dag);
  assert.deepEqual(kopie(dag.berichten.map((b) => [b.t, b.d, b.z || 0])), [['Over twee dagen', '2026-09-03', 0], ['Morgen', '2026-09-03', 1], ['Vandaag', '2026-09-01', 0]]);
  assert.equal(dag.berLater.length, 0);
  // a draw message waits while a live draw is pending, unless `nu`
  const lot = { ronde: 4, lot: { open: [{ k: 'beker' }] } };
  assert.equal(p.M.bericht(lot, 'Loting: tegen Domstad', { loting: true }), null);
  assert.deepEqual(kopie(lot.lot.wacht), [{ t: 'Loting: tegen Domstad', z: 0, m: 4 }]);
  assert.equal(p.M.bericht(lot, 'Loting: nu', { loting: true, nu: true }).t, 'Loting: nu');
  assert.equal(p.M.bericht(lot, 'Gewoon bericht').t, 'Gewoon bericht');
  lot.lot.open = [];
  assert.ok(p.M.bericht(lot, 'Loting: klaar', { loting: true }));
  assert.throws(() => p.M.bericht(null, 'x'), { name: 'TypeError' });
});

function selecties(d) {
  const uit = {};
  for (const c of d.clubs.concat([d.vrij])) if (c) uit[c.id] = (c.spelers || []).map((s) => s.id + '#' + s.nr).join(',');
  return uit;
}

test('moving players logs every move; loading the same game twice gives the same squads, also after another game', () => {
  const p = pagina();
  const { E, M, d } = p;
  const st = E.nieuwSpel(d, 'amstel', 'T', 1);
  const nr = E.speler(d, 'domstad-1').nr;
  const stappen = [
    ['domstad-1', 'amstel', 2.5, undefined, { b: 2.5 }],          // his number is taken at Amstel
    ['amstel-4', 'vrij', 0, undefined, { p: 1, v: 1 }],
    ['amstel-4', 'hofstad', 0, undefined, { ai: 1, v: 1, p: 1 }],
    ['maasstad-2', 'lichtstad', 1, { h: true }, { ai: 1, h: 1 }],
    ['amstel-7', 'jongamstel', 0, undefined, { i: 1, v: 1 }],
  ];
  st.markt.lijst['amstel-4'] = 3;
  st.markt.biedingen.push({ id: 'amstel-4', club: 'domstad', b: 2 });
  for (const [id, naar, b, opt, vlag] of stappen) {
    const van = E.clubVan(d, id);
    const e = M.verplaats(d, st, id, naar, b, opt);
    assert.deepEqual(kopie(e), { id, van, naar, b, r: 0, j: 0, ...vlag });
    assert.equal(E.clubVan(d, id), naar);
    assert.ok(E.club(d, naar).spelers.some((s) => s.id === id));
  }
  assert.equal(E.speler(d, 'domstad-1').nr, null);
  assert.equal(E.speler(d, 'domstad-1').nrOud, nr);
  assert.deepEqual(kopie(st.markt.periode), { k: '0-zomer', ids: ['domstad-1', 'amstel-4', 'maasstad-2', 'amstel-7'] });
  assert.equal(st.markt.lijst['amstel-4'], undefined);
  assert.equal(st.markt.biedingen.length, 0);
  assert.equal(st.markt.gedaan.length, 5);
  const na = selecties(d);
  const bewaard = JSON.stringify(st);
  // refused moves change nothing
  for (const [id, naar] of [['bestaat-niet', 'amstel'], ['amstel-1', 'nergens'], ['amstel-1', 'amstel'], [5, 'amstel']]) {
    assert.throws(() => M.verplaats(d, st, id, naar, 1));
  }
  assert.equal(JSON.stringify(st), bewaard);
  // another game in the same page starts from the database
  const ander = E.nieuwSpel(d, 'lichtstad', 'U', 2);
  assert.equal(E.speler(d, 'domstad-1').nr, nr);
  assert.equal(E.speler(d, 'domstad-1').nrOud, undefined);
  assert.equal(E.clubVan(d, 'amstel-4'), 'amstel');
  M.verplaats(d, ander, 'amstel-4', 'domstad', 4);
  // loading the first game, twice
  for (let keer = 0; keer < 2; keer++) {
    E.herbouwWereld(d, JSON.parse(bewaard));
    assert.deepEqual(selecties(d), na, `load ${keer + 1}`);
    assert.equal(E.clubVan(d, 'amstel-4'), 'hofstad');
    assert.equal(E.speler(d, 'domstad-1').nrOud, nr);
  }
});

test('a logged move whose player is elsewhere is skipped, not taken from another club', () => {
  const p = pagina();
  const { E, M, d } = p;
  const st = E.nieuwSpel(d, 'amstel', 'T', 1);
  M.verplaats(d, st, 'domstad-3', 'amstel', 1);
  const save = JSON.parse(JSON.stringify(st));
  save.markt.gedaan.push(
    { id: 'hofstad-2', van: 'maasstad', naar: 'amstel', b: 1, r: 0, j: 0 },    // he is at Hofstad
    { id: 'domstad-3', van: 'domstad', naar: 'lichtstad', b: 1, r: 0, j: 0 },  // he left Domstad before
    { id: 'onbekend-1', van: 'domstad', naar: 'amstel', b: 1, r: 0, j: 0 },
    { id: 'domstad-4', van: 'domstad', naar: 'nergens', b: 1, r: 0, j: 0 },
    { id: 'domstad-5', van: 'domstad', naar: '__proto__', b: 1, r: 0, j: 0 },
    null,
    { id: 'domstad-6', van: 'domstad', naar: 'vrij', b: 0, r: 0, j: 0, p: 1 });
  E.herbouwWereld(d, save);
  assert.equal(E.clubVan(d, 'hofstad-2'), 'hofstad');
  assert.equal(E.clubVan(d, 'domstad-3'), 'amstel');
  assert.equal(E.clubVan(d, 'domstad-4'), 'domstad');
  assert.equal(E.clubVan(d, 'domstad-5'), 'domstad');
  assert.equal(E.clubVan(d, 'domstad-6'), 'vrij');
  assert.equal(M.pasTransfersToe(d, save), 2);
});

test('yardsticks: fixed values, money rounding, value by rating and age, strength of the best eleven', () => {
  const p = pagina();
  const { M } = p;
  assert.equal(M.vast('amstel-1', 'prijs'), M.vast('amstel-1', 'prijs'));
  assert.notEqual(M.vast('amstel-1', 'prijs'), M.vast('amstel-1', 'grens'));
  for (let i = 0; i < 200; i++) {
    const v = M.vast('speler-' + i, 'publiek');
    assert.ok(v >= 0 && v < 1 && Math.abs(Math.round(v * 10000) - v * 10000) < 1e-6);
  }
  for (const [x, r] of [[0, 0.025], [0.01, 0.025], [0.36, 0.35], [0.99, 1], [1.04, 1], [1.06, 1.1], [9.96, 10], [10.2, 10], [10.3, 10.5], [24.76, 25]]) {
    assert.equal(M.rond(x), r, String(x));
  }
  // an estimated man of 26: rating 60 about 1.8, 70 about 7, 80 about 30
  for (const [score, w] of [[60, 1.8], [70, 7], [80, 30]]) {
    const s = { score, start: score, lft: 26, lft0: 26 };
    assert.ok(Math.abs(M.waarde(s) - w) / w < 0.15, `${score}: ${M.waarde(s)}`);
  }
  // the database value, grown with the rating, aged, and never below the floor
  assert.equal(M.waarde({ waarde: 4, score: 70, start: 70, lft: 25, lft0: 25 }), 4);
  assert.ok(M.waarde({ waarde: 4, score: 73, start: 70, lft: 25, lft0: 25 }) > 4);
  assert.ok(M.waarde({ waarde: 4, score: 70, start: 70, lft: 32, lft0: 28 }) < 4);
  assert.ok(M.waarde({ waarde: 0.03, score: 80, start: 80, lft: 25, lft0: 25 }) >= 0.12 * Math.exp(30 / 6.9) * 0.97);
  assert.ok(M.waarde({ v: true, score: 70, start: 70, lft: 25 }) < M.waarde({ score: 70, start: 70, lft: 25 }));
  assert.equal(M.marktloon({ waarde: 10, score: 70, start: 70 }), Math.round(0.22 * Math.pow(10, 0.7) * 100) / 100);
  assert.equal(M.loon({ waarde: 10, ln: 0.5 }), 0.5);
  const c = { spelers: Array.from({ length: 14 }, (_, i) => ({ score: 50 + i })) };
  assert.equal(M.sterkte(c), (53 + 63) / 2);
  assert.equal(M.sterkte({ spelers: [{ score: 60 }, { score: 70 }] }), 65);
  assert.equal(M.sterkte({ spelers: [] }), 0);
});
