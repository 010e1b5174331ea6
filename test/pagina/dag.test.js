'use strict';
// The day loop: the manager's match as a wall, the other matches of his
// round each on its own day, continuing with each stop policy, the limit of
// a run, the weekly transfer report, cup rounds played once day by day, and
// the run in pieces for the page giving the same game as one run.
process.env.TZ = 'Europe/Amsterdam';
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');

// A page with a small inbox standing in for the market's (messages with a
// sequence number and a quiet flag) and a seeded random source.
function pagina(seed = 11) {
  const ctx = laadPagina({ vervang: KLEINE_WERELD });
  const E = ctx.Engine;
  E.zetWillekeur(E.maakRng(seed));
  E.MARKT = {
    bericht(st, t, opt) {
      st.bNr = (st.bNr || 0) + 1;
      (st.berichten || (st.berichten = [])).push({ i: st.bNr, t, z: !!(opt && opt.z) });
    },
  };
  return { ctx, E, D: E.DAG, K: E.KALENDER, data: ctx.TRIVELO_DATA };
}

function nieuw(p, seed = 5) {
  const st = p.E.nieuwSpel(p.data, 'amstel', 'Test', seed);
  assert.equal(p.D.start(p.data, st), true);
  return st;
}

// Plays the manager's match of today as the screens would (league or cup).
function speelEigen(p, st) {
  const { E, data } = p;
  const w = p.D.wedstrijdVandaag(st);
  if (w.soort === 'competitie') {
    const { eigen, andere } = E.bereidRondeVoor(data, st);
    const m = E.speelUit(E.maakWedstrijd(data, st, eigen.thuis, eigen.uit, { seed: 1, dag: st.dag }));
    return E.verwerkRonde(data, st, [m].concat(andere));
  }
  if (w.soort === 'beker') {
    const x = E.bereidBekerVoor(data, st);
    const m = E.speelUit(E.maakBekerWedstrijd(data, st, [x.eigen.thuis, x.eigen.uit], { seed: 1, dag: st.dag }));
    return E.bekerNaWedstrijd(data, st, [m].concat(x.andere));
  }
  throw new Error('geen wedstrijd van soort ' + w.soort + ' verwacht');
}

test('a new game starts three days before its first match; on the match day the date does not move', () => {
  const p = pagina();
  const st = nieuw(p);
  const w = p.D.volgendeWedstrijd(st);
  assert.equal(p.D.dagenTussen(st.dag, w.dag), 3);
  assert.equal(p.D.wedstrijdVandaag(st), null);
  const r = p.D.doorTot(p.data, st, false);
  assert.equal(r.dagen, 3);
  assert.equal(r.dag, w.dag);
  assert.equal(r.wedstrijd.soort, 'competitie');
  for (let i = 0; i < 3; i++) {
    const x = p.D.volgendeDag(p.data, st);
    assert.equal(x.wedstrijd.soort, 'competitie');
    assert.equal(x.dag, w.dag);
    assert.equal(st.dag, w.dag);
  }
  assert.equal(p.D.naarWedstrijd(p.data, st).dagen, 0);
  // Once the match is played the days move on again.
  speelEigen(p, st);
  assert.equal(p.D.volgendeDag(p.data, st).dag, p.K.plus(w.dag, 1));
});

test('a Friday-to-Monday round: each other match is played on its own day and counts from it', () => {
  const p = pagina();
  const { ctx, K, D } = p;
  // Ten rounds from Friday to Monday.
  const rondes = Array.from({ length: 10 }, (_, i) => [K.plus('2026-08-07', 14 * i), K.plus('2026-08-10', 14 * i)]);
  ctx.TRIVELO_KALENDER = { ligas: { 1: rondes } };
  const st = nieuw(p);
  let getoetst = 0;
  let zaterdagGezien = false;
  while (st.ronde < st.schema.length) {
    const r = st.ronde;
    const eigen = D.eigenDag(st, r);
    const andere = st.schema[r].filter(([h, a]) => h !== st.clubId && a !== st.clubId)
      .map(([h, a]) => ({ h, a, d: D.dagVan(st, r, h, st.schema.length, a) }));
    let res = D.doorTot(p.data, st, false);
    while (res.wedstrijd.soort !== 'competitie') {
      speelEigen(p, st);
      res = D.doorTot(p.data, st, false);
    }
    assert.equal(res.dag, eigen);
    const vooraf = st.vooraf && st.vooraf.r === r ? st.vooraf.u : [];
    for (const x of andere) {
      const gespeeld = vooraf.find((u) => u.h === x.h && u.a === x.a);
      if (x.d < eigen) assert.equal(gespeeld && gespeeld.d, x.d, 'played before the manager, on its own day');
      else assert.equal(gespeeld, undefined, 'not played before the manager\'s day');
    }
    speelEigen(p, st);
    const uitslag = st.uitslagen[st.uitslagen.length - 1];
    for (const x of andere) assert.equal(uitslag.find((u) => u.h === x.h && u.a === x.a).d, r === 9 ? eigen : x.d);
    const zaterdag = andere.find((x) => K.weekdag(x.d) === 6);
    if (K.weekdag(eigen) === 0 && zaterdag) zaterdagGezien = true;
    const maandag = andere.find((x) => x.d > eigen);
    if (maandag) {
      // On the manager's day the later match is in the round but not yet in the table.
      const u = uitslag.find((y) => y.h === maandag.h);
      assert.equal(p.E.zichtbaar(st, u), false);
      st.dag = maandag.d;
      assert.equal(p.E.zichtbaar(st, u), true);
      st.dag = eigen;
      getoetst++;
    }
  }
  assert.ok(getoetst > 0, 'a match after the manager\'s day');
  assert.ok(zaterdagGezien, 'a match on Saturday before the manager\'s Sunday');
});

// An event made to happen on a given day, through the slots of the day.
function zetGebeurtenis(p, st, dag, soort) {
  const { D } = p;
  const doe = {
    bericht: () => p.E.MARKT.bericht(st, 'Een bericht.'),
    stil: () => p.E.MARKT.bericht(st, 'Een verslag.', { z: true }),
    krant: () => { st.krant = { edities: [{ nr: 1 }] }; },
    bod: () => { st.markt = { biedingen: [{ p: 'amstel-1', c: 'maasstad' }] }; },
    beker: () => { st.bekerVandaag = { d: st.dag, u: [{ h: 'x', a: 'y', hg: 1, ag: 0, w: 'x' }] }; },
  }[soort];
  D.opDag(soort === 'krant' ? 'krant' : 'berichten', () => { if (st.dag === dag) doe(); });
}

test('continuing stops exactly where each stop policy says', () => {
  const gevallen = [
    ['gestroomlijnd', 'krant', false], ['gestroomlijnd', 'bericht', false], ['gestroomlijnd', 'bod', true],
    ['gebalanceerd', 'krant', true], ['gebalanceerd', 'bericht', true], ['gebalanceerd', 'stil', false], ['gebalanceerd', 'beker', false],
    ['uitgebreid', 'stil', true], ['uitgebreid', 'beker', true],
    [{ stand: 'eigen', uit: true }, 'beker', true], [{ stand: 'eigen', krant: true }, 'bericht', false],
    [undefined, 'bericht', true],
  ];
  for (const [beleid, soort, stopt] of gevallen) {
    const p = pagina();
    const st = nieuw(p);
    st.doorgaan = typeof beleid === 'string' ? { stand: beleid } : beleid;
    const dag = p.K.plus(st.dag, 2);
    zetGebeurtenis(p, st, dag, soort);
    const r = p.D.doorTot(p.data, st, true);
    const naam = JSON.stringify(beleid) + ' ' + soort;
    if (stopt) {
      assert.equal(r.gestopt, true, naam);
      assert.equal(r.dag, dag, naam);
      assert.equal(r.wedstrijd, null, naam);
    } else {
      assert.equal(r.gestopt, false, naam);
      assert.equal(r.wedstrijd.soort, 'competitie', naam);
    }
    // Without stopping the same run goes on to the match.
    assert.equal(p.D.doorTot(p.data, st, false).wedstrijd.soort, 'competitie', naam);
  }
});

test('a run never takes more than 400 days', () => {
  const p = pagina();
  const st = nieuw(p);
  st.ronde = st.schema.length;
  st.beker = { land: 'nl', r: 99, geen: true, rondes: [], actief: [] };
  // the next season cannot begin yet (as while a continental final is still to come)
  p.E.SEIZOEN.klaar = () => false;
  const r = p.D.doorTot(p.data, st, false);
  assert.equal(r.dagen, 400);
  assert.equal(r.wedstrijd, null);
});

test('on Monday one quiet weekly message lists the eight largest transfers and counts the rest', () => {
  const p = pagina();
  const st = nieuw(p);
  for (let i = 1; i <= 10; i++) p.D.transferGedaan(st, { s: 'Speler ' + i, v: 'Oud', n: 'Nieuw', b: i, h: i === 10 ? 1 : 0 });
  while (p.K.weekdag(st.dag) !== 0) st.dag = p.K.plus(st.dag, -1);
  const dag = p.D.volgendeDag(p.data, st);
  assert.equal(p.K.weekdag(dag.dag), 1);
  const rapport = dag.berichten.filter((b) => /^Transfernieuws van de afgelopen week: /.test(b.t));
  assert.equal(rapport.length, 1);
  assert.equal(rapport[0].z, true);
  assert.match(rapport[0].t, /^Transfernieuws van de afgelopen week: Speler 10 van Oud naar Nieuw \(huur\); Speler 9 van Oud naar Nieuw \(/);
  assert.equal(rapport[0].t.split('; ').length, 9);
  assert.match(rapport[0].t, /; en nog 2 andere transfers\.$/);
  assert.equal(st.trWeek.length, 0);
});

test('day by day every cup round is processed once, and no tie is played twice', () => {
  const p = pagina();
  const { E, D } = p;
  const st = nieuw(p);
  const rondes = new Map();
  E.haak('wedstrijden', (data, s, x) => {
    if (x && x.soort === 'beker' && s === st) rondes.set(x.ronde || x.naam, (rondes.get(x.ronde || x.naam) || 0) + 1);
  });
  const gespeeld = new Map();
  const echt = E.speelUit;
  E.speelUit = (m) => {
    if (m.soort === 'beker' || (m.opties && m.opties.soort === 'beker')) {
      const k = m.thuis + '>' + m.uit + '@' + st.jaar;
      gespeeld.set(k, (gespeeld.get(k) || 0) + 1);
    }
    return echt(m);
  };
  try {
    const start = st.beker.r;
    for (let i = 0; i < 60 && st.ronde < st.schema.length; i++) {
      const r = D.doorTot(p.data, st, false);
      if (!r.wedstrijd) break;
      speelEigen(p, st);
    }
    D.doorTot(p.data, st, false);
    assert.ok(st.beker.r > start || st.beker.winnaar, 'the cup went on');
    const verwerkt = st.beker.rondes.filter((x) => x && x.uitslagen);
    assert.ok(verwerkt.length >= 1);
    for (const [k, n] of gespeeld) assert.equal(n, 1, 'tie ' + k);
    for (const [k, n] of rondes) assert.ok(n <= 2, 'round ' + k + ' reported ' + n + ' times');
    for (const x of verwerkt) {
      const paren = x.uitslagen.map((u) => u.h + '>' + u.a);
      assert.equal(new Set(paren).size, paren.length);
      assert.equal(x.uitslagen.length, x.loting.length);
    }
  } finally {
    E.speelUit = echt;
  }
});

test('continuing in pieces gives the page its turns and the same game as one run; the player can stop it', async () => {
  const a = pagina(3);
  const b = pagina(3);
  const stA = nieuw(a);
  const stB = nieuw(b);
  for (const [p, st] of [[a, stA], [b, stB]]) {
    speelEigen(p, p.D.doorTot(p.data, st, false) && st);
  }
  const meldingen = [];
  b.ctx.Kader = { melding: (t) => meldingen.push(t) };
  const ra = a.D.doorTot(a.data, stA, false);
  let beurten = 0;
  const tik = setInterval(() => { beurten++; }, 0);
  const rb = await b.D.doorgaan(b.data, stB, false, { werk: 1, meldInterval: 0 });
  clearInterval(tik);
  assert.equal(rb.dagen, ra.dagen);
  assert.equal(rb.dag, ra.dag);
  assert.equal(JSON.stringify(stB), JSON.stringify(stA));
  assert.ok(beurten > 0, 'timers ran while continuing');
  // the days moved on, the day in hand included: never 0, and 1 in the singular
  assert.ok(meldingen.length > 0, 'progress was announced');
  for (const m of meldingen) assert.match(m, /^Doorgaan: (1 dag|([2-9]|[1-9]\d+) dagen) verder, nu /);
  assert.equal(b.D.bezig(), false);
  // Stopped by the player: the run ends after the day in hand.
  speelEigen(b, stB);
  const voor = stB.dag;
  const lopend = b.D.doorgaan(b.data, stB, false, { werk: 1 });
  assert.equal(b.D.stopDoorgaan(), true);
  const rs = await lopend;
  assert.equal(rs.afgebroken, true);
  assert.ok(rs.dagen <= 1);
  assert.equal(b.K.tussen(voor, stB.dag), rs.dagen);
  assert.equal(b.D.stopDoorgaan(), false);
});
