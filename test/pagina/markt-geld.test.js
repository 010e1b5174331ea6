'use strict';
// The money of the manager's club: budget arithmetic and its refusals, the
// ledger, the opening balance and a new season, the money words in both
// languages, attendance over many fixtures, and what a league season and a
// cup run book.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');

function pagina(taal = 'nl') {
  const ctx = laadPagina({ vervang: KLEINE_WERELD, globals: { TRIVELO_TAAL: taal } });
  ctx.Engine.zetWillekeur(ctx.Engine.maakRng(7));
  return { ctx, E: ctx.Engine, M: ctx.Engine.MARKT, d: ctx.TRIVELO_DATA };
}

const kopie = (x) => JSON.parse(JSON.stringify(x));

// A game whose balance is exactly `kas`, with fresh budgets.
function metKas(p, kas) {
  const st = p.E.nieuwSpel(p.d, 'amstel', 'T', 1);
  st.geld.kas = kas;
  st.budget = null;
  p.M.budget(p.d, st);
  return st;
}

test('budget arithmetic: 10 in the bank gives 6; a sale of 5 adds 3; moving 2 to wages adds 1; 1 of room adds 2', () => {
  const p = pagina();
  const st = metKas(p, 10);
  const W = p.M.eigenLoonsom(p.d, st);
  assert.equal(st.budget.transfer, 6);
  assert.equal(st.budget.loon, Math.round(Math.max(1.1 * W, W + 0.5) * 1000) / 1000);
  const stappen = [
    // step, transfer budget after, wage budget change
    [() => p.M.boek(st, 'verkopen', 5, 'Verkoop'), 9, 0],
    [() => p.M.boek(st, 'aankopen', -2, 'Aankoop'), 7, 0],
    [() => p.M.boek(st, 'verkopen', -0.5, 'Doorverkoop terug'), 6.5, 0],
    [() => p.M.boek(st, 'bijdrage bestuur', 1.5, 'Bestuur'), 8, 0],
    [() => p.M.boek(st, 'kaartverkoop', 3, 'Kaarten'), 8, 0],
    [() => assert.equal(p.M.verschuif(p.d, st, 'naarLoon', 2).ok, true), 6, 1],
    [() => assert.equal(p.M.verschuif(p.d, st, 'naarTransfer', 1).ok, true), 8, -1],
  ];
  for (const [stap, transfer, loonErbij] of stappen) {
    const loon = st.budget.loon;
    stap();
    assert.equal(st.budget.transfer, transfer);
    assert.equal(Math.round((st.budget.loon - loon) * 1000) / 1000, loonErbij);
  }
});

test('refused spending and refused moves say why and change nothing', () => {
  for (const taal of ['nl', 'en']) {
    const p = pagina(taal);
    const st = metKas(p, 10);
    const ruimte = p.M.loonRuimte(p.d, st);
    assert.ok(ruimte > 0.5);
    assert.equal(p.M.budgetBezwaar(p.d, st, 6, ruimte), null);
    const teDuur = p.M.budgetBezwaar(p.d, st, 6.01, 0);
    const teVeelLoon = p.M.budgetBezwaar(p.d, st, 0, ruimte + 0.01);
    assert.ok(teDuur.startsWith(taal === 'nl' ? 'Dat past niet in je transferbudget: ' : 'That does not fit into your transfer budget: '), teDuur);
    assert.ok(teVeelLoon.startsWith(taal === 'nl' ? 'Dat past niet in je salarisbudget: ' : 'That does not fit into your wage budget: '), teVeelLoon);
    const voor = kopie(st.budget);
    for (const [richting, bedrag] of [['naarLoon', 0], ['naarLoon', -1], ['naarLoon', 'x'], ['naarLoon', 6.01], ['naarTransfer', ruimte + 0.01], ['elders', 1]]) {
      const r = p.M.verschuif(p.d, st, richting, bedrag);
      assert.equal(r.ok, false, `${richting} ${bedrag}`);
      assert.ok(r.tekst.length > 10);
      assert.deepEqual(kopie(st.budget), voor);
    }
    assert.equal(p.M.verschuif(p.d, st, 'naarLoon', 0).tekst, taal === 'nl' ? 'Kies een bedrag.' : 'Choose an amount.');
  }
});

test('the ledger: rounding, kinds, the latest forty bookings, fines under one key, bad input refused', () => {
  const p = pagina();
  const st = metKas(p, 0);
  const kas0 = st.geld.kas;
  p.M.boek(st, 'scouting', -0.12345, 'Reis');
  assert.equal(st.geld.kas, kas0 - 0.123);
  assert.equal(st.geld.per.scouting, -0.123);
  p.M.boek(st, 'boetes', -0.01, 'Boete');
  p.M.boek(st, 'fines', -0.02, 'Fine');
  assert.equal(st.geld.per.boetes, -0.03);
  assert.equal(st.geld.per.fines, undefined);
  for (let i = 0; i < 50; i++) p.M.boek(st, 'staf', -0.001, 'Loon ' + i);
  p.M.boek(st, 'staf', -0.001);   // no text: no booking line
  assert.equal(st.geld.boek.length, 40);
  assert.equal(st.geld.boek[0].t, 'Loon 49');
  assert.equal(st.geld.per.staf, -0.051);
  const voor = kopie(st.geld);
  for (const [soort, bedrag] of [['staf', NaN], ['staf', '1'], ['staf', Infinity], ['', 1], [null, 1]]) {
    assert.throws(() => p.M.boek(st, soort, bedrag, 'x'), { name: 'TypeError' });
  }
  assert.deepEqual(kopie(st.geld), voor);
  // kinds from a saved game cannot reach the prototype
  const st2 = kopie(st);
  st2.geld.per = JSON.parse('{"__proto__": 5, "staf": 1}');
  p.M.boek(st2, 'staf', 1);
  assert.equal(st2.geld.per.staf, 2);
  assert.equal(Object.getPrototypeOf(st2.geld.per), null);
});

test('money in words, both languages', () => {
  const gevallen = [
    // amount, Dutch, English
    [1.5, '€ 1,5 miljoen', '€ 1.5 million'],
    [0.35, '€ 350.000', '€ 350,000'],
    [-2, 'min € 2 miljoen', 'minus € 2 million'],
    [-0.35, 'min € 350.000', 'minus € 350,000'],
    [0.9995, '€ 1 miljoen', '€ 1 million'],
    [0.9994, '€ 999.000', '€ 999,000'],
    [12.346, '€ 12,35 miljoen', '€ 12.35 million'],
    [1234.5, '€ 1.234,5 miljoen', '€ 1,234.5 million'],
    [0.025, '€ 25.000', '€ 25,000'],
    [0.0004, '€ 0', '€ 0'],
    [-0.0004, '€ 0', '€ 0'],
    [0, '€ 0', '€ 0'],
    [NaN, '€ 0', '€ 0'],
  ];
  const nl = pagina('nl').M;
  const en = pagina('en').M;
  for (const [x, tnl, ten] of gevallen) {
    assert.equal(nl.geld(x), tnl, `nl ${x}`);
    assert.equal(en.geld(x), ten, `en ${x}`);
  }
});

test('a new game: opening balance from the squad value, the start fee, budgets; a new season carries the balance', () => {
  const p = pagina();
  const st = p.E.nieuwSpel(p.d, 'amstel', 'T', 1);
  const c = p.E.club(p.d, 'amstel');
  const saldo = Math.min(40, Math.max(0.5, Math.round(0.06 * p.M.selectieWaarde(c) * 10) / 10));
  assert.equal(st.geld.per.beginsaldo, saldo);
  assert.equal(st.geld.per.prijzengeld, 18.6);   // in the Champions League pots
  assert.deepEqual(kopie(st.geld.boek.map((b) => b.t)), ['Startpremie Champions League', 'Beginsaldo van het seizoen']);
  assert.equal(st.geld.vast, Math.round(0.7 * p.M.loonsom(c) / st.schema.length * 1000) / 1000);
  assert.equal(st.budget.j, 0);
  assert.equal(st.budget.transfer, Math.round(0.6 * st.geld.kas * 1000) / 1000);
  // taking over another club during the game: its cash, no start fee
  st.clubId = 'domstad';
  p.M.nieuw(p.d, st, { wissel: true });
  assert.deepEqual(kopie(st.geld.boek.map((b) => b.t)), ['Kas van ' + p.E.club(p.d, 'domstad').naam + ' bij je aantreden']);
  // a new season
  p.M.boek(st, 'kaartverkoop', 2.5, 'x');
  const kas = st.geld.kas;
  st.jaar = 1;
  st.markt.biedingen.push({ id: 'x', club: 'y', b: 1 });
  p.M.nieuwSeizoen(p.d, st);
  // Domstad is in the Europa League pots: its start fee comes on top
  assert.deepEqual(kopie(st.geld.per), { beginsaldo: kas, prijzengeld: 4.3 });
  assert.equal(st.geld.kas, kas + 4.3);
  assert.deepEqual(kopie(st.geld.boek.map((b) => b.t)), ['Startpremie Europa League']);
  assert.equal(st.markt.biedingen.length, 0);
  assert.equal(st.budget.j, 1);
});

test('attendance over many fixtures: within 15 per cent of capacity and capacity, in hundreds where possible, the same every time', () => {
  const p = pagina();
  const st = p.E.nieuwSpel(p.d, 'amstel', 'T', 1);
  const clubs = p.d.clubs.filter((c) => c.divisie > 0 && c.divisie < 100);
  const capaciteiten = [null, 52000, 30000, 8000, 950, 150, 60];
  const soorten = ['competitie', 'beker', 'oefen', 'europa', 'lbeker'];
  let n = 0;
  let vol = 0;
  for (const h of clubs) {
    for (const a of clubs) {
      if (a === h) continue;
      for (const cap of capaciteiten) {
        h.capaciteit = cap;
        for (const soort of soorten) {
          const extras = [{}, { neutraal: true, locatie: { capaciteit: cap || 40000 } }, { knock: true, finale: true }];
          for (const [i, extra] of extras.entries()) {
            // one match a day: the attendance is kept per pair, day and kind
            const m = { thuis: h.id, uit: a.id, soort, dag: `2026-09-${10 + 3 * capaciteiten.indexOf(cap) + i}`, ...extra };
            const r = p.M.publiek(p.d, st, m);
            const c = r.capaciteit;
            assert.equal(c, extra.locatie ? extra.locatie.capaciteit : cap || 20000);
            assert.ok(r.aantal >= 0.15 * c - 1e-9 && r.aantal <= c, `${h.id}-${a.id} ${cap} ${soort}: ${r.aantal}`);
            if (Math.floor(c / 100) * 100 >= Math.ceil(0.15 * c / 100) * 100 && r.aantal !== c) assert.equal(r.aantal % 100, 0);
            assert.equal(r.uitverkocht, r.aantal === c);
            assert.ok(Number.isInteger(r.aantal));
            // the same when asked again, also in the (home id, match) form
            assert.deepEqual(kopie(p.M.publiek(p.d, st, { ...m })), kopie(r));
            assert.deepEqual(kopie(p.M.publiek(p.d, st, m.thuis, { ...m })), kopie(r));
            n++;
            if (r.uitverkocht) vol++;
          }
        }
      }
    }
  }
  assert.ok(n > 5000);
  assert.ok(vol > 0 && vol < n, `sold out ${vol} of ${n}`);
});

// The manager's round as the live screen plays it.
function speelRonde(E, d, st) {
  const { eigen, andere } = E.bereidRondeVoor(d, st);
  const ms = andere.slice();
  if (eigen) ms.unshift(E.speelUit(E.maakWedstrijd(d, st, eigen.thuis, eigen.uit, { seed: E.nieuweSeed() })));
  return E.verwerkRonde(d, st, ms);
}

test('a league season books tickets, sponsors and wages every round and the final prize once, with its message', () => {
  const p = pagina();
  const { E, M, d } = p;
  const st = E.nieuwSpel(d, 'maasstad', 'T', 3);
  const rondes = st.schema.length;
  let thuis = 0;
  let lonen = 0;   // the wage bill moves with the players' development
  while (st.ronde < rondes) {
    lonen += Math.round(M.loonsom(E.club(d, 'maasstad')) / rondes * 1000) / 1000;
    const w = E.wedstrijdVan(st, st.clubId, st.ronde);
    if (w && w.thuis === st.clubId) thuis++;
    speelRonde(E, d, st);
  }
  const kaart = st.geld.boek.filter((b) => b.s === 'kaartverkoop');
  assert.equal(kaart.length, thuis);
  assert.ok(kaart.every((b) => /^Kaartverkoop tegen .+, [\d.]+ toeschouwers$/.test(b.t) && b.b > 0), JSON.stringify(kaart));
  assert.equal(st.geld.per['sponsors en tv-geld'], Math.round(st.geld.vast * rondes * 1000) / 1000);
  assert.equal(st.geld.per.salarissen, -Math.round(lonen * 1000) / 1000);
  const pos = E.positie(d, st, 'maasstad').pos;
  const eind = st.geld.boek.filter((b) => b.t.startsWith('Eindpremie'));
  assert.equal(eind.length, 1);
  assert.equal(eind[0].b, M.eindpremie(st, pos));
  assert.equal(eind[0].t, 'Eindpremie Eredivisie, plaats ' + pos);
  assert.ok(st.berichten.some((b) => b.t.startsWith('De competitie is afgelopen. ') && b.t.includes('plaats ' + pos)));
  const totaal = Object.values(st.geld.per).reduce((a, b) => a + b, 0);
  assert.ok(Math.abs(totaal - st.geld.kas) < 0.01);
});

test('a club in the red is warned after a league round', () => {
  const p = pagina('en');
  const st = p.E.nieuwSpel(p.d, 'maasstad', 'T', 3);
  st.geld.kas = -5;
  speelRonde(p.E, p.d, st);
  assert.ok(st.berichten.some((b) => b.t.startsWith('Careful: the club is in the red, minus € ')), JSON.stringify(st.berichten));
});

test('cup prize money by the place of the round counted from the final; the losing finalist gets 0.5', () => {
  const p = pagina();
  const st = p.E.nieuwSpel(p.d, 'amstel', 'T', 1);
  const gevallen = [
    // rounds of the cup, round index, won, final, prize
    [8, 0, true, false, 0], [8, 1, true, false, 0], [8, 2, true, false, 0.05], [8, 7, true, true, 1],
    [6, 0, true, false, 0.05], [6, 4, true, false, 0.5], [6, 5, false, true, 0.5], [6, 3, false, false, 0],
    [4, 0, true, false, 0.15],
  ];
  for (const [R, r, wint, finale, premie] of gevallen) {
    st.beker = { rondes: new Array(R).fill({}), r };
    const voor = st.geld.per.prijzengeld || 0;
    const m = { thuis: 'domstad', uit: 'amstel', soort: 'beker', stand: [0, 1] };
    p.M.naWedstrijden(p.d, st, {
      soort: 'beker', wedstrijden: [m], ronde: finale ? 'finale' : 'kwartfinales', finale,
      alle: [{ h: 'domstad', a: 'amstel', w: wint ? 'amstel' : 'domstad' }],
    });
    assert.equal(Math.round(((st.geld.per.prijzengeld || 0) - voor) * 1000) / 1000, premie, `${R} ${r} ${wint}`);
  }
});

test('ticket sales only for a home match on the own ground, at the factor of its kind', () => {
  const p = pagina('en');
  const st = p.E.nieuwSpel(p.d, 'amstel', 'T', 1);
  const m = (soort, extra) => ({ thuis: 'amstel', uit: 'hofstad', soort, dag: '2026-10-0' + soort.length % 10, ...extra });
  assert.equal(p.M.kaartverkoop(p.d, st, { thuis: 'hofstad', uit: 'amstel', soort: 'competitie' }, 'competitie'), 0);
  assert.equal(p.M.kaartverkoop(p.d, st, m('beker', { neutraal: true }), 'beker'), 0);
  const liga = p.M.kaartverkoop(p.d, st, m('competitie'), 'competitie');
  const mc = m('competitie');
  const a = p.M.publiek(p.d, st, mc).aantal;
  const per = Math.max(14, 18 + 0.25 * (p.M.sterkte(p.E.club(p.d, 'amstel')) - 60));
  assert.equal(liga, Math.round(a * per / 1000) / 1000);
  const oefen = p.M.kaartverkoop(p.d, st, m('oefen'), 'oefen');
  assert.ok(oefen > 0 && oefen < liga);
  assert.match(st.geld.boek[0].t, /^Ticket sales against .+, [\d,]+ spectators, friendly$/);
});
