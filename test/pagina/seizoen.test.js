'use strict';
// Season end on the small world: season names, champions decided early, the
// play-off with the manager's own legs, the wind-up week by week and day by
// day, closing the players' season, older saves and the season-end card.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');
const { speelRonde } = require('../../tools/speel-seizoen');

const ctx = laadPagina({ vervang: KLEINE_WERELD });
const E = ctx.Engine;
const S = E.SEIZOEN;
const data = ctx.TRIVELO_DATA;
const plat = (x) => JSON.parse(JSON.stringify(x));

function nieuwSpel(clubId = 'maasstad', seed = 1) {
  E.zetWillekeur(E.maakRng(seed));
  E.herstelWereld(data);
  return E.nieuwSpel(data, clubId, 'Test', seed);
}

// Results of the rounds before `tot` of every league: home wins, unless a
// rule of `uitkomst(h, a)` says otherwise ('h', 'g' or 'a').
function vul(st, tot = Infinity, uitkomst = () => 'h') {
  const u = ([h, a]) => {
    const x = uitkomst(h, a);
    return { h, a, hg: x === 'h' ? 1 : x === 'g' ? 1 : 0, ag: x === 'a' ? 1 : x === 'g' ? 1 : 0 };
  };
  st.uitslagen = st.schema.slice(0, tot).map((r) => r.map(u));
  st.ronde = st.uitslagen.length;
  for (const e of st.rest) e.uitslagen = e.schema.slice(0, tot).map((r) => r.map(u));
}

// No cup in the way of the season's end.
function zonderBeker(st) {
  st.beker = { land: 'nl', r: 99, rondes: [], actief: [], winnaar: null, nieuws: [], geen: true };
}

function metBerichten(f) {
  const berichten = [];
  const markt = E.MARKT;
  E.MARKT = { bericht: (s, t) => berichten.push(t) };
  try {
    f();
  } finally {
    E.MARKT = markt;
  }
  return berichten;
}

test('season names follow the formula', () => {
  for (const [jaar, naam] of [[0, '2026/27'], [1, '2027/28'], [72, '2098/99'], [73, '2099/00'], [74, '2100/01']]) {
    assert.equal(S.naam({ jaar }), naam);
  }
});

test('a leader 10 points clear with 3 matches left is champion, 9 clear is not', () => {
  // six clubs, ten rounds: after seven every club has three matches left
  for (const [voorsprong, kampioen] of [[10, true], [9, false], [12, true]]) {
    const st = nieuwSpel('maasstad', 3);
    const [leider, tweede] = ['maasstad', 'domstad'];
    // the leader wins everything, the others draw among themselves; the
    // second's results against the rest are chosen to leave the gap
    const r7 = st.schema.slice(0, 7);
    const tegenLeider = r7.flat().filter((p) => p.includes(leider) && p.includes(tweede)).length;
    const andere = r7.flat().filter((p) => p.includes(tweede) && !p.includes(leider)).length;
    // the leader has 21 points; the second's wins and draws leave the gap
    const punten = 21 - voorsprong;
    let winst = Math.floor(punten / 3);
    let gelijk = punten - 3 * winst;
    assert.ok(winst + gelijk <= andere && tegenLeider >= 1, 'te maken stand');
    const uit = (h, a) => {
      if (h === leider) return 'h';
      if (a === leider) return 'a';
      if (h === tweede || a === tweede) {
        const zelf = h === tweede ? 'h' : 'a';
        if (winst > 0) { winst--; return zelf; }
        if (gelijk > 0) { gelijk--; return 'g'; }
        return zelf === 'h' ? 'a' : 'h';
      }
      return 'g';
    };
    vul(st, 7, uit);
    const rijen = E.stand(data, st, 1);
    assert.equal(rijen[0].id, leider);
    assert.equal(rijen[0].pt - rijen[1].pt, voorsprong, 'voorsprong');
    const berichten = metBerichten(() => {
      const k = S.kijkKampioenen(data, st);
      assert.equal(!!k, kampioen, `${voorsprong} punten`);
      if (k) assert.deepEqual(plat(k), { id: leider, over: 3, r: 7, d: null, divisie: 1, liga: 'Eredivisie', nieuw: false });
    });
    assert.equal(berichten.length, kampioen ? 1 : 0);
    if (kampioen) assert.match(berichten[0], /^Kampioen! .* is niet meer in te halen en is kampioen van de Eredivisie, met nog 3 wedstrijden te gaan\. Gefeliciteerd!$/);
    // asked again: decided already, no second message
    assert.equal(metBerichten(() => S.kijkKampioenen(data, st)).length, 0);
  }
});

test('the play-off with the manager: first leg away, second at home with the first leg carried, a winner', () => {
  const st = nieuwSpel('maasstad', 4);
  E.DAG.start(data, st);
  vul(st);
  zonderBeker(st);
  st.naco = { a: 'kaasstad', b: 'maasstad' };
  const k = E.KALENDER;
  const dagen = [];
  for (const [leg, thuis, ronde] of [[0, 'kaasstad', 'heenwedstrijd'], [1, 'maasstad', 'terugwedstrijd']]) {
    const v = S.nacompetitieEigen(st);
    assert.equal(v.soort, 'naco');
    assert.equal(v.thuis, thuis);
    assert.equal(v.ronde, ronde);
    assert.deepEqual(plat(E.volgende(st)), plat(v));
    dagen.push(E.DAG.speeldag(st, v));
    assert.equal(S.klaar(data, st), false);
    const m = S.maakNacoWedstrijd(data, st, { seed: 10 + leg });
    assert.equal(m.soort, 'naco');
    assert.equal(m.knock, leg === 1);
    if (leg === 1) assert.deepEqual(plat(m.vooraf), [st.naco.h.ag, st.naco.h.hg]);
    E.speelUit(m);
    S.verwerkNaco(data, st, m);
  }
  // the second leg four days... three days after the first
  assert.equal(k.tussen(dagen[0], dagen[1]), 3);
  const n = st.naco;
  const maasstad = n.t.hg + n.h.ag;
  const kaasstad = n.t.ag + n.h.hg;
  if (maasstad !== kaasstad) assert.equal(n.w, maasstad > kaasstad ? 'maasstad' : 'kaasstad');
  else assert.ok(n.t.vl && ['maasstad', 'kaasstad'].includes(n.w));
  assert.equal(S.nacompetitieEigen(st), null);
  assert.equal(S.klaar(st), true);
  assert.throws(() => S.verwerkNaco(data, st, {}), /niet de volgende nacompetitiewedstrijd/);
});

test('week by week the last round of the manager winds up the season: the other leagues play their remaining rounds', () => {
  const st = nieuwSpel('maasstad', 5);
  zonderBeker(st);
  const n = st.schema.length;
  // the Tweede Divisie gets more rounds than the manager's league
  const e = E.restVan(st, 3);
  while (e.schema.length < n + 2) e.schema.push(e.schema[e.schema.length % 6].map(([h, a]) => [a, h]));
  vul(st, n - 1);
  assert.equal(S.klaar(st), false);
  speelRonde(E, data, st);
  assert.equal(st.ronde, n);
  assert.ok(E.restKlaar(st, 3));
  for (const x of st.rest) assert.ok(E.restKlaar(st, x.divisie), x.divisie);
  // a six-club Eredivisie holds no play-off
  assert.deepEqual(plat(st.naco), { w: 'geen' });
  assert.equal(S.klaar(st), true);
});

test('day by day, once the manager has no match left, everything still open is played at once', () => {
  const st = nieuwSpel('maasstad', 6);
  E.DAG.start(data, st);
  zonderBeker(st);
  vul(st);
  for (const x of st.rest) x.uitslagen = x.uitslagen.slice(0, 2);
  assert.ok(!E.restKlaar(st, 2));
  S.rondAf(data, st);
  for (const x of st.rest) assert.ok(E.restKlaar(st, x.divisie), x.divisie);
  assert.equal(S.klaar(st), true);
});

test('the next season closes every player\'s season and is refused while the season runs', () => {
  const st = nieuwSpel('maasstad', 7);
  zonderBeker(st);
  vul(st, 3);
  const voor = JSON.stringify(st);
  assert.throws(() => S.nieuw(data, st), /Het seizoen is nog niet afgelopen/);
  assert.equal(JSON.stringify(st), voor);
  vul(st);
  const spelers = E.liga(data, 1).flatMap((c) => c.spelers);
  const oud = spelers.reduce((x, p) => (p.lft > x.lft ? p : x));
  const jong = spelers.find((p) => p.lft <= 20);
  assert.ok(oud.lft >= 30 && E.groeiPerWeek(oud.lft) < 0);
  Object.assign(E.zorgDyn(st, oud.id), { sb: 1, ont: -0.5, w: 20, g: 3, bw: 2, bg: 1, ew: 1, eg: 0, iw: 4, ig: 1, mor: 80, vorm: 1.5, fit: 70, bl: 2, sch: 1, schB: 1, geel: 3, rt: 90, vh: 40 });
  Object.assign(E.zorgDyn(st, jong.id), { ont: 2.5, mor: 40, tw: 10, tg: 2 });
  for (let i = 1; i <= 30; i++) E.MARKT.bericht(st, 'Bericht ' + i);
  const s = S.nieuw(data, st);
  // the inbox keeps its 20 newest, then the summer's news
  const teksten = plat(st.berichten.map((b) => b.t));
  assert.ok(teksten.includes('Bericht 30') && teksten.includes('Bericht 11') && !teksten.includes('Bericht 10'));
  assert.ok(teksten.some((t) => t.startsWith('Seizoen 2027/28 begint. Maasstad Rotterdam speelt in de ')), teksten.join('\n'));
  const d = st.dyn[oud.id];
  // older players: six weeks of their weekly decline over the summer
  assert.equal(d.sb, Math.round((1 - 0.5 + 6 * E.groeiPerWeek(oud.lft)) * 1000) / 1000);
  assert.equal(d.ont, undefined);
  assert.deepEqual([d.tw, d.tg, d.it, d.itg], [23, 4, 4, 1]);
  assert.deepEqual([d.w, d.g, d.sch, d.geel, d.fit, d.bl, d.schB, d.bw, d.vorm, d.vh], [0, 0, 0, 0, 100, 0, undefined, undefined, undefined, undefined]);
  assert.equal(d.mor, 70);
  assert.equal(d.rt, 55);
  const dj = st.dyn[jong.id];
  assert.deepEqual([dj.sb, dj.mor, dj.tw, dj.tg], [2.5, 50, 10, 2]);
  // the next season itself
  assert.equal(st.jaar, 1);
  assert.equal(st.ronde, 0);
  assert.deepEqual(plat(st.uitslagen), []);
  assert.equal(st.naco, null);
  assert.equal(s.seizoen, '2026/27');
  assert.equal(st.historie.length, 1);
  assert.equal(E.club(data, st.clubId).divisie, st.divisie);
  assert.ok(st.schema[0].some((p) => p.includes(st.clubId)));
});

test('an older save: missing leagues come back with results, a changed membership is kept for the season and undone after', () => {
  const st = nieuwSpel('maasstad', 8);
  zonderBeker(st);
  vul(st, 4);
  st.rest = st.rest.filter((e) => e.divisie !== 16);
  delete st.jaar;
  // the saved fixture list has a club that now plays outside the leagues in
  // place of one of the league's clubs
  const weg = 'tukkers';
  const erbij = 'zwaluwen';
  for (const r of st.schema) for (const p of r) for (let i = 0; i < 2; i++) if (p[i] === weg) p[i] = erbij;
  for (const r of st.uitslagen) for (const u of r) { if (u.h === weg) u.h = erbij; if (u.a === weg) u.a = erbij; }
  const veranderd = plat(S.tijdelijk(data, st));
  assert.deepEqual(veranderd.sort((a, b) => (a.id < b.id ? -1 : 1)), [{ id: weg, van: 1, naar: 0 }, { id: erbij, van: 0, naar: 1 }].sort((a, b) => (a.id < b.id ? -1 : 1)));
  S.vulAan(data, st);
  assert.equal(st.jaar, 0);
  const e = E.restVan(st, 16);
  assert.equal(e.uitslagen.length, 4);
  for (const r of e.uitslagen) for (const u of r) assert.ok(u.hg >= 0 && u.hg <= 8 && u.ag >= 0 && u.ag <= 8);
  assert.equal(E.stand(data, st, 1).find((r) => r.id === erbij).gs, 4);
  vul(st);
  S.nieuw(data, st);
  assert.equal(E.club(data, erbij).divisie, 0);
  assert.ok([1, 2].includes(E.club(data, weg).divisie));
  assert.equal(st.tijdelijk, undefined);
});

test('the results made for an older save follow their own formula', () => {
  const rnd = E.maakRng(12);
  let h = 0;
  let a = 0;
  let max = 0;
  const n = 20000;
  for (let i = 0; i < n; i++) {
    const u = S.vulUitslag(data, rnd, 'maasstad', 'maasstad');
    h += u.hg;
    a += u.ag;
    max = Math.max(max, u.hg, u.ag);
  }
  // equal clubs: 1.5 x 1.1 at home, 1.5 x 0.9 away
  assert.ok(Math.abs(h / n - 1.65) < 0.04, String(h / n));
  assert.ok(Math.abs(a / n - 1.35) < 0.04, String(a / n));
  assert.ok(max <= 8);
});

test('the season-end card and the saved membership on load', () => {
  const st = nieuwSpel('maasstad', 9);
  zonderBeker(st);
  // the manager's club loses everything
  vul(st, Infinity, (h, a) => (h === 'maasstad' ? 'a' : a === 'maasstad' ? 'h' : 'g'));
  S.rondAf(data, st);
  const zinnen = plat(S.kaartZinnen(data, st));
  assert.match(zinnen[0], /^Maasstad Rotterdam eindigt als 6e in de Eredivisie met 0 punten \(0 gewonnen, 0 gelijk, 10 verloren, doelsaldo 0-10\)\.$/);
  assert.equal(zinnen[1], 'Maasstad Rotterdam degradeert naar de Keuken Kampioen Divisie.');
  const s = S.nieuw(data, st);
  assert.equal(st.divisie, 2);
  assert.ok(s.degradanten.includes('maasstad'));
  const tekst = ctx.Opslag.pakInTekst(st);
  const nu = new Map(data.clubs.map((c) => [c.id, c.divisie]));
  E.herstelWereld(data);
  assert.equal(E.club(data, 'maasstad').divisie, 1);
  ctx.Opslag.vulAan(data, JSON.parse(tekst));
  for (const c of data.clubs) assert.equal(c.divisie, nu.get(c.id), c.id);
});
