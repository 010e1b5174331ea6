'use strict';
// The national cup in play: day by day (every tie on its own calendar day,
// processed once), week by week (rounds without the manager played when
// due), and the manager's next match of any kind.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');

const ctx = laadPagina({ vervang: KLEINE_WERELD });
const E = ctx.Engine;
const K = E.KALENDER;
const data = ctx.TRIVELO_DATA;
const plat = (x) => JSON.parse(JSON.stringify(x));

const eredivisieClub = () => data.clubs.find((c) => c.divisie === 1);

function plus(dag, n) {
  const d = new Date(dag + 'T00:00:00Z');
  d.setUTCDate(d.getUTCDate() + n);
  return d.toISOString().slice(0, 10);
}

// Counts every cup match played through the engine, by pair.
function telWedstrijden() {
  const echt = E.speelUit;
  const teller = new Map();
  E.speelUit = (m) => {
    const k = `${m.thuis}>${m.uit}`;
    if (m.soort === 'beker') teller.set(k, (teller.get(k) || 0) + 1);
    return echt(m);
  };
  return { teller, herstel: () => { E.speelUit = echt; } };
}

// The `wedstrijden` hook calls of kind `beker`, as [round, finale, number of matches, number of results].
const hookLog = [];
E.haak('wedstrijden', (d, st, x) => {
  if (x && x.soort === 'beker') hookLog.push([x.ronde, x.finale, x.wedstrijden.length, x.alle.length]);
});

// The manager's league rounds that have ended before a day.
function rondesVoor(st, dag) {
  let n = 0;
  for (let r = 0; r < st.schema.length; r++) {
    const p = K.rondeDatum(st, r);
    if (p && p[1] < dag) n = r + 1;
  }
  return n;
}

test('day by day every tie is played once, on its own day, and every round processed once', () => {
  // seed 2: the manager's club has a bye in the second round
  const st = E.nieuwSpel(data, eredivisieClub().id, 'Test', 2);
  st.dagModus = true;
  const b = st.beker;
  const R = E.bekerRondesBasis(st).length;
  assert.ok(E.bekerRondes(st).every((r) => Number.isInteger(r.na)));
  const tel = telWedstrijden();
  hookLog.length = 0;
  const speelDagen = new Map();   // pair -> the day it was played
  let eigenGespeeld = 0;
  const berichten = [];
  let verwachtBerichten = 0;
  E.MARKT = { bericht: (s, tekst, o) => berichten.push([tekst, o && o.loting]) };
  try {
    for (let dag = '2026-07-01'; dag < '2027-07-01' && !b.winnaar; dag = plus(dag, 1)) {
      st.dag = dag;
      st.ronde = rondesVoor(st, dag);
      const r0 = b.r;
      const vandaag = E.bekerVandaag(data, st);
      if (b.r > r0 && E.bekerLoting(st, st.clubId)) verwachtBerichten++;
      for (const l of vandaag) {
        speelDagen.set(`${l.thuis}>${l.uit}`, dag);
        assert.ok(l.dag <= dag, `${l.thuis} - ${l.uit} is not played before its day`);
      }
      assert.deepEqual(plat(E.bekerVandaag(data, st)), [], `${dag}: a second call plays nothing`);
      const v = E.volgende(st);
      if (v && v.soort === 'beker' && K.bekerDag(st, b.r, null) <= dag) {
        assert.equal(E.bekerAlGespeeld(st), false);
        const rondeNu = b.r;
        const voor = E.bereidBekerVoor(data, st);
        assert.equal(voor.eigen.thuis, v.thuis);
        const m = E.maakBekerWedstrijd(data, st, [v.thuis, v.uit], { dag });
        E.speelUit(m);
        const uit = E.bekerNaWedstrijd(data, st, [m].concat(voor.andere));
        assert.equal(uit.klaar, true, 'the round is complete after his match');
        assert.ok(b.r > rondeNu);
        eigenGespeeld++;
      }
    }
  } finally {
    tel.herstel();
    delete E.MARKT;
  }
  // a round completed on an ordinary day with the manager in the new draw brings a draw message
  assert.ok(verwachtBerichten >= 1);
  assert.equal(berichten.length, verwachtBerichten);
  for (const [tekst, loting] of berichten) {
    assert.equal(loting, true);
    assert.match(tekst, /^Loting KNVB Beker, [a-z ]+: .+ speelt (thuis tegen|uit bij) .+, op [a-z]+dag \d+ [a-z]+\.$/);
  }
  assert.ok(b.winnaar, 'the cup has a winner by the end of the season');
  assert.equal(b.r, R);
  assert.ok([...tel.teller.values()].every((n) => n === 1), 'no tie was played twice');
  const ties = b.rondes.reduce((n, r) => n + r.loting.length, 0);
  assert.equal(tel.teller.size, ties, 'every tie was played');
  for (const ronde of b.rondes) {
    assert.equal(ronde.uitslagen.length, ronde.loting.length, `${ronde.naam}: a result per tie`);
    for (const u of ronde.uitslagen) assert.ok(u.w === u.h || u.w === u.a);
  }
  // one hook call per round with ties, plus one for each of the manager's own matches
  const metDuels = b.rondes.filter((r) => r.loting.length).length;
  assert.equal(hookLog.length, metDuels + eigenGespeeld);
  assert.equal(hookLog.filter((h) => h[1]).length, b.rondes[R - 1].loting.some((p) => p.includes(st.clubId)) ? 2 : 1);
  assert.ok(!Object.keys(st.dagSim || {}).some((k) => k.startsWith('beker:')), 'nothing of the cup is left in dagSim');
  // cup matches count as cup matches for the players
  const bw = Object.values(st.dyn).reduce((n, d) => n + (d.bw || 0), 0);
  assert.ok(bw >= ties * 22, 'every tie counted for at least 22 players');
  assert.equal(Object.values(st.dyn).reduce((n, d) => n + (d.w || 0), 0), 0, 'no league matches were counted');
});

test('week by week: rounds without the manager are played when due, his round waits for his match', () => {
  const st = E.nieuwSpel(data, eredivisieClub().id, 'Test', 3);
  const b = st.beker;
  const n = st.schema.length;
  let eigen = 0;
  for (let ronde = 0; ronde <= n && !b.winnaar; ronde++) {
    st.ronde = ronde;
    const voor = b.r;
    const namen = E.werkBekerBij(data, st);
    for (let r = voor; r < b.r; r++) {
      assert.ok(!b.rondes[r].loting.some((p) => p.includes(st.clubId)), `${b.rondes[r].naam}: played without the manager`);
      if (!b.rondes[r].loting.length) continue;  // nothing to play: done at once
      assert.ok(Math.min(E.bekerRondes(st)[r].na, n) <= ronde, `${b.rondes[r].naam}: not before it is due`);
      assert.ok(namen.includes(b.rondes[r].naam));
    }
    const v = E.volgende(st);
    if (E.bekerAanDeBeurt(st) && E.bekerLoting(st, st.clubId)) {
      assert.equal(v.soort, 'beker', 'his due cup tie is his next match');
      const x = E.bereidBekerVoor(data, st);
      assert.equal(x.andere.length, b.rondes[b.r].loting.length - 1);
      const m = E.maakBekerWedstrijd(data, st, [v.thuis, v.uit], {});
      E.speelUit(m);
      E.verwerkBeker(data, st, [m].concat(x.andere));
      eigen++;
      ronde--;  // the same league round again: later rounds may be due too
    } else if (ronde < n) {
      assert.equal(v.soort, 'competitie');
    }
  }
  assert.ok(b.winnaar);
  assert.ok(eigen >= 1, 'the manager played at least one tie');
  const zonder = b.rondes.filter((r) => r.loting.length && !r.loting.some((p) => p.includes(st.clubId))).map((r) => r.naam);
  assert.deepEqual(plat(b.nieuws), plat(zonder), 'rounds without him are kept for the report');
});

test('volgende: the earliest of the cup tie, the other candidates and the league', () => {
  const st = E.nieuwSpel(data, eredivisieClub().id, 'Test', 8);
  const b = st.beker;
  // the manager's club in the drawn current round
  const ronde = b.rondes[b.r];
  const tegen = b.actief.find((id) => id !== st.clubId);
  const paar = ronde.loting.find((p) => p.includes(st.clubId));
  if (paar) ronde.loting.splice(ronde.loting.indexOf(paar), 1);
  const ander = ronde.loting.find((p) => p.includes(tegen));
  if (ander) ronde.loting.splice(ronde.loting.indexOf(ander), 1);
  ronde.loting.push([st.clubId, tegen]);

  const echt = { KALENDER: E.KALENDER, europaEigen: E.europaEigen };
  const dagen = {};
  E.KALENDER = {
    datumVan: (s, rec) => (dagen[rec.soort] ? [dagen[rec.soort], dagen[rec.soort]] : null),
    bekerNa: (s, n) => new Array(n).fill(2),
  };
  const eu = { soort: 'europa', code: 'CL', thuis: tegen, uit: st.clubId };
  const na = 2;
  const tabel = [
    // league rounds played, days by kind, continental match?, friendly in an international window, expected kind
    ['cup not yet due: the league', na - 1, { competitie: '2026-09-12', beker: '2026-09-09' }, false, null, 'competitie'],
    ['cup due and earlier: the cup', na, { competitie: '2026-09-12', beker: '2026-09-09' }, false, null, 'beker'],
    ['the league dated before the cup: the league', na, { competitie: '2026-09-05', beker: '2026-09-09' }, false, null, 'competitie'],
    ['a continental match before the cup', na, { competitie: '2026-09-12', beker: '2026-09-09', europa: '2026-09-08' }, true, null, 'europa'],
    ['the cup before a continental match', na, { competitie: '2026-09-12', beker: '2026-09-09', europa: '2026-09-10' }, true, null, 'beker'],
    ['same day: the cup keeps its place', na, { competitie: '2026-09-12', beker: '2026-09-09', europa: '2026-09-09' }, true, null, 'beker'],
    ['undated continental match after the dated cup', na, { competitie: '2026-09-12', beker: '2026-09-09' }, true, null, 'beker'],
    ['a friendly in the window before the cup', na, { competitie: '2026-09-12', beker: '2026-09-09' }, false, '2026-09-06', 'oefen'],
    ['a friendly on the cup day gives way', na, { competitie: '2026-09-12', beker: '2026-09-09' }, false, '2026-09-09', 'beker'],
  ];
  try {
    for (const [label, gespeeld, d, metEu, oefenDag, soort] of tabel) {
      st.ronde = gespeeld;
      for (const k of Object.keys(dagen)) delete dagen[k];
      Object.assign(dagen, d);
      E.europaEigen = metEu ? () => eu : undefined;
      st.oefenIL = oefenDag ? { il: true, gepland: { thuis: st.clubId, uit: tegen, d: oefenDag } } : undefined;
      const v = E.volgende(st);
      assert.equal(v && v.soort, soort, label);
      if (soort === 'beker') {
        assert.deepEqual([v.thuis, v.uit, v.ronde], [st.clubId, tegen, ronde.naam], label);
        assert.equal(E.volgendeOfficieel(st).soort, 'beker');
      }
      if (soort === 'oefen') assert.equal(E.volgendeOfficieel(st).soort, 'beker', `${label}: the official match behind it`);
    }
    // a played tie is no longer the next match
    E.europaEigen = undefined;
    st.oefenIL = undefined;
    st.ronde = na;
    st.dagSim = { [`beker:0:${b.r}`]: [{ thuis: st.clubId, uit: tegen, stand: [2, 0], winnaar: 0, licht: true, eigen: true }] };
    assert.equal(E.bekerAlGespeeld(st), true);
    assert.equal(E.volgende(st).soort, 'competitie');
    // a round in which the club is free
    delete st.dagSim;
    st.ronde = st.schema.length;
    assert.equal(E.volgende(st).soort, 'beker', 'after the league the cup goes on');
    b.actief = b.actief.filter((id) => id !== st.clubId);
    ronde.loting = ronde.loting.filter((p) => !p.includes(st.clubId));
    assert.equal(E.volgende(st), null, 'knocked out and the league over: nothing left');
  } finally {
    E.KALENDER = echt.KALENDER;
    E.europaEigen = echt.europaEigen;
  }
});

test('the day loop plays the cup through the season: each tie once, the manager at his own matches', () => {
  const D = E.DAG;
  const st = E.nieuwSpel(data, eredivisieClub().id, 'Test', 2);
  assert.equal(D.start(data, st), true);
  const tel = telWedstrijden();
  const eigen = [];
  let dagUitslagen = 0;
  try {
    for (let i = 0; i < 400 && !(st.beker.winnaar && st.ronde >= st.schema.length); i++) {
      const r = D.volgendeDag(data, st);
      dagUitslagen += r.beker ? r.beker.length : 0;
      const v = r.wedstrijd;
      if (!v) continue;
      if (v.soort === 'beker') {
        assert.equal(r.dag, st.dag, 'the day stands still on his match day');
        const x = E.bereidBekerVoor(data, st);
        const m = E.maakBekerWedstrijd(data, st, x.eigen, {});
        assert.equal(m.dag, st.dag);
        E.speelUit(m);
        assert.equal(E.bekerNaWedstrijd(data, st, [m].concat(x.andere)).klaar, true);
        eigen.push(v.ronde);
      } else {
        assert.equal(v.soort, 'competitie');
        const x = E.bereidRondeVoor(data, st);
        const m = E.maakWedstrijd(data, st, x.eigen.thuis, x.eigen.uit, { dag: st.dag });
        E.speelUit(m);
        E.verwerkRonde(data, st, [m].concat(x.andere.filter((y) => y && y.T)));
      }
    }
  } finally {
    tel.herstel();
  }
  const b = st.beker;
  assert.ok(b.winnaar, 'the cup is won within the season');
  assert.ok(eigen.length >= 1);
  const ties = b.rondes.reduce((n, r) => n + r.loting.length, 0);
  assert.equal(tel.teller.size, ties);
  for (const ronde of b.rondes) for (const [h, a] of ronde.loting) assert.equal(tel.teller.get(`${h}>${a}`), 1, `${h} - ${a} played once`);
  // the day results report the ties played on ordinary days: every tie of the
  // rounds without the manager, and in his rounds those before his day
  const metHem = b.rondes.filter((r) => r.loting.some((p) => p.includes(st.clubId))).reduce((n, r) => n + r.loting.length, 0);
  assert.ok(dagUitslagen >= ties - metHem && dagUitslagen <= ties - eigen.length, `${dagUitslagen} results reported`);
});
