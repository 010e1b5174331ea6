'use strict';
// Rounds of the leagues: a whole season of the small world, quick results,
// byes, serving suspensions, the hooks of a processed round, and the
// background leagues day by day.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');

function pagina(seed) {
  const ctx = laadPagina({ vervang: KLEINE_WERELD });
  ctx.Engine.zetWillekeur(ctx.Engine.maakRng(seed));
  return ctx;
}

// The manager's round as the live screen plays it: his match, the others.
function speelRonde(E, d, st) {
  const { eigen, andere } = E.bereidRondeVoor(d, st);
  const ms = andere.slice();
  if (eigen) ms.unshift(E.speelUit(E.maakWedstrijd(d, st, eigen.thuis, eigen.uit, { seed: E.nieuweSeed() })));
  return E.verwerkRonde(d, st, ms);
}

test('a season of the small world: every club plays every round it should and the tables add up', () => {
  const { Engine: E, TRIVELO_DATA: d } = pagina(11);
  const st = E.nieuwSpel(d, 'maasstad', 'T', 3);
  const rondes = st.schema.length;
  while (st.ronde < rondes) speelRonde(E, d, st);
  assert.equal(st.uitslagen.length, rondes);
  const ligas = [[1, st.schema, st.uitslagen]].concat(st.rest.map((e) => [e.divisie, e.schema, e.uitslagen]));
  for (const [k, schema, uitslagen] of ligas) {
    const speelt = new Map();
    const tot = Math.min(schema.length, rondes);
    for (let r = 0; r < tot; r++) {
      assert.equal(uitslagen[r].length, schema[r].length, `league ${k} round ${r} complete`);
      uitslagen[r].forEach((u, i) => {
        assert.deepEqual([u.h, u.a], Array.from(schema[r][i]), `league ${k} round ${r}: results in fixture order`);
        assert.ok(Number.isInteger(u.hg) && Number.isInteger(u.ag));
      });
      for (const [h, a] of schema[r]) for (const id of [h, a]) speelt.set(id, (speelt.get(id) || 0) + 1);
    }
    const rijen = E.stand(d, st, k, true);
    let dv = 0, dt = 0, w = 0, v = 0, pt = 0, g = 0;
    for (const rij of rijen) {
      assert.equal(rij.gs, speelt.get(rij.id) || 0, `league ${k}: ${rij.id} played every round it should`);
      dv += rij.dv; dt += rij.dt; w += rij.w; v += rij.v; pt += rij.pt; g += rij.g;
    }
    assert.equal(dv, dt, `league ${k}: goals for and against balance`);
    assert.equal(w, v, `league ${k}: as many wins as defeats`);
    assert.equal(pt, 3 * w + g, `league ${k}: points`);
  }
  // every goal of the manager's league is a player's goal or an own goal
  const goals = st.uitslagen.flat().reduce((s, u) => s + u.hg + u.ag, 0);
  const scorers = st.uitslagen.flat().reduce((s, u) => s + u.sc.length, 0);
  assert.equal(scorers, goals);
  assert.ok(st.elftalWeek && st.elftalWeek.l.length > 0 && st.elftalWeek.l.length <= 11);
  assert.ok(E.topscorers(d, st, 3).length === 3);
});

test('a suspension is served once, by the next league round, and the suspended player does not play it', () => {
  const { Engine: E, TRIVELO_DATA: d } = pagina(5);
  const st = E.nieuwSpel(d, 'maasstad', 'T', 3);
  const ander = d.clubs.find((c) => c.divisie === 2).spelers;
  const eigen = E.club(d, 'maasstad').spelers;
  const sterk = (l) => l.slice().sort((a, b) => b.score - a.score)[0];
  const spelers = [sterk(eigen), sterk(ander)];
  for (const p of spelers) st.dyn[p.id].sch = 1;
  st.opstelling = E.autoOpstelling(d, st, 'maasstad');
  speelRonde(E, d, st);
  for (const p of spelers) {
    assert.equal(st.dyn[p.id].sch, 0, `${p.id} served his suspension`);
    assert.equal(st.dyn[p.id].w, 0, `${p.id} did not play while suspended`);
  }
  speelRonde(E, d, st);
  for (const p of spelers) assert.equal(st.dyn[p.id].sch, 0, 'not served a second time below zero');
});

test('byes: the round is played without the manager, at most three in a row', () => {
  const { Engine: E, TRIVELO_DATA: d } = pagina(8);
  const st = E.nieuwSpel(d, 'maasstad', 'T', 3);
  const berichten = [];
  E.MARKT = { bericht: (s, t) => berichten.push(t) };
  // rounds 1 to 4 without the manager's club
  for (let r = 1; r <= 4; r++) st.schema[r] = st.schema[r].filter((p) => !p.includes('maasstad'));
  speelRonde(E, d, st);
  assert.equal(st.ronde, 4, 'round 0 and three byes processed, the fourth bye waits');
  for (let r = 1; r <= 3; r++) assert.equal(st.uitslagen[r].length, st.schema[r].length);
  assert.equal(berichten.length, 3);
  assert.match(berichten[0], /^Speelronde 2: Maasstad Rotterdam was vrij\. De andere clubs in de competitie speelden wel\.$/);
  assert.equal(st.inVrij, false);
  delete E.MARKT;
});

test('a processed round calls its hooks in order and week by week trains and recovers', () => {
  const { Engine: E, TRIVELO_DATA: d } = pagina(2);
  const st = E.nieuwSpel(d, 'maasstad', 'T', 3);
  const gezien = [];
  E.haak('wedstrijden', (data, s, x) => gezien.push(['wedstrijden', x.soort, x.wedstrijden.length, x.elders.length]));
  E.haak('naHerstel', () => gezien.push(['naHerstel']));
  E.haak('naSpeeldag', (data, s, nieuws) => gezien.push(['naSpeeldag', Array.isArray(nieuws)]));
  speelRonde(E, d, st);
  const elders = st.rest.filter((e) => !E.snelLiga(st, e.divisie)).reduce((n, e) => n + e.schema[0].length, 0);
  assert.deepEqual(gezien, [['wedstrijden', 'competitie', st.schema[0].length, elders], ['naHerstel'], ['naSpeeldag', true]]);
  assert.equal(st.voor.klaar, true, 'the pre-season is over');
  assert.deepEqual(Array.from(st.swLijst), [], 'the marks were used by the training week');
  assert.ok(st.niveau0 && typeof st.niveau0 === 'object', 'the thermostat kept the starting levels');
});

test('quick results: within bounds, goals by minute, no keeper scores; an eleven without scorers gives goals without a scorer', () => {
  const { Engine: E, TRIVELO_DATA: d } = pagina(21);
  const st = E.nieuwSpel(d, 'maasstad', 'T', 3);
  const [h, a] = E.ligaIds(d, 3);
  const keepers = new Set(d.clubs.flatMap((c) => c.spelers.filter((p) => p.pos === 'K').map((p) => p.id)));
  let max = 0;
  for (let i = 0; i < 400; i++) {
    const csVoor = new Map(E.club(d, h).spelers.map((p) => [p.id, st.dyn[p.id].cs]));
    const u = E.snelUitslag(d, st, h, a);
    max = Math.max(max, u.hg, u.ag);
    assert.ok(u.hg <= 9 && u.ag <= 9);
    assert.equal(u.sc.length, u.hg + u.ag);
    for (let k = 1; k < u.sc.length; k++) assert.ok(u.sc[k - 1].m <= u.sc[k].m, 'sorted by minute');
    for (const g of u.sc) {
      assert.ok(Number.isInteger(g.m) && g.m >= 1 && g.m <= 90);
      assert.ok(!keepers.has(g.p), 'no keeper scores');
    }
    for (const p of E.club(d, h).spelers) {
      const x = st.dyn[p.id].cs - csVoor.get(p.id);
      if (x) assert.ok(x >= 4 && x <= 9.5 && Math.round(x * 10) === Math.round(x * 10 * 1000) / 1000, `rating ${x}`);
    }
  }
  assert.ok(max >= 4, 'the draw reaches higher scores');
  // only keepers available: the goals have no scorer and nothing is NaN
  const c = E.club(d, h);
  for (const p of c.spelers) if (p.pos !== 'K') st.dyn[p.id].bl = 3;
  for (const p of E.club(d, a).spelers) st.dyn[p.id].bl = 3;  // and an empty eleven on the other side
  let gezien = 0;
  for (let i = 0; i < 200; i++) {
    const u = E.snelUitslag(d, st, h, a);
    for (const g of u.sc) { assert.equal(g.p, null); gezien++; }
  }
  assert.ok(gezien > 0);
  for (const p of c.spelers) for (const k of ['w', 'g', 'cs', 'cn']) assert.ok(Number.isFinite(st.dyn[p.id][k]), `${p.id}.${k}`);
});

test('which leagues get quick results', () => {
  const { Engine: E } = pagina(1);
  const tabel = [
    // league, manager's league, quick
    [3, 1, true],      // amateur
    [311, 1, true],    // third level
    [21, 1, false],    // second level
    [1, 2, false],     // top
    [311, 311, false], // the manager's own league, whatever its level
    [3, 3, false],
    [999, 1, false],   // unknown
  ];
  for (const [k, eigen, snel] of tabel) assert.equal(E.snelLiga({ divisie: eigen }, k), snel, `league ${k}, manager in ${eigen}`);
});

test('background leagues day by day: everything open is played, a match to listen to holds its league back', () => {
  const { Engine: E, TRIVELO_DATA: d } = pagina(4);
  const st = E.nieuwSpel(d, 'maasstad', 'T', 3);
  st.dagModus = true;
  st.dag = '2026-08-08';
  // without the listening module nothing is held back
  E.speelRest(d, st);
  for (const e of st.rest) assert.ok(E.restKlaar(st, e.divisie), `league ${e.divisie} complete`);
  // each result carries its day: the calendar's, or today without one
  for (const e of st.rest) for (const r of e.uitslagen) for (const u of r) assert.match(u.d, /^\d{4}-\d{2}-\d{2}$/);
  // with it, a held match stops its league at that round
  const st2 = E.nieuwSpel(d, 'maasstad', 'T', 3);
  st2.dagModus = true;
  st2.dag = '2026-08-08';
  const e2 = st2.rest.find((e) => e.divisie === 2);
  const [h, a] = e2.schema[1][0];
  E.LUISTER = { wacht: (s, x, y) => x === h && y === a };
  const gespeeld = E.speelRest(d, st2);
  assert.equal(e2.uitslagen.length, 2);
  assert.equal(e2.uitslagen[1].length, e2.schema[1].length - 1);
  assert.ok(!gespeeld.some((x) => x.div === 2 && x.r > 1));
  delete E.LUISTER;
  E.speelRest(d, st2);
  assert.ok(E.restKlaar(st2, 2));
});

test('background leagues day by day in pieces of a few full-engine matches play exactly what one call plays', () => {
  const speel = (max) => {
    const { Engine: E, TRIVELO_DATA: d } = pagina(6);
    const st = E.nieuwSpel(d, 'maasstad', 'T', 3);
    st.dagModus = true;
    st.dag = '2026-08-08';
    let aanroepen = 0;
    for (;;) {
      aanroepen++;
      const gespeeld = E.speelRest(d, st, st.dag, max);
      const engine = gespeeld.filter((x) => !E.snelLiga(st, x.div)).reduce((n, x) => n + x.u.length, 0);
      assert.ok(engine <= (max || Infinity), `at most ${max} full-engine matches a call, not ${engine}`);
      if (!max || engine < max) break;
    }
    return { aanroepen, rest: JSON.stringify(st.rest), dyn: JSON.stringify(st.dyn) };
  };
  const heel = speel(undefined);
  const stukken = speel(2);
  assert.ok(stukken.aanroepen > 2, 'played in several calls');
  assert.equal(stukken.rest, heel.rest);
  assert.equal(stukken.dyn, heel.dyn);
});
