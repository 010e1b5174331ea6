'use strict';
// League tables: the tie-breaks, the name order, what is visible today, the
// manager's league with the results played earlier in the round, and the
// position of one club.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');

const ctx = laadPagina({ vervang: KLEINE_WERELD });
const E = ctx.Engine;
const plat = (x) => JSON.parse(JSON.stringify(x));

// A world of its own: clubs with the given names, all in league 1.
function wereld(namen) {
  return { seizoen: '2026/27', clubs: namen.map((naam, i) => ({ id: `c${i}`, naam, divisie: 1, spelers: [] })) };
}
const u = (h, a, hg, ag, d) => (d ? { h, a, hg, ag, d } : { h, a, hg, ag });
const volgorde = (rijen) => Array.from(rijen, (r) => r.id);

test('standings: tie-breaks, name order and visibility', () => {
  const d = wereld(['Zwolle', 'Ölfus', 'Oakland', 'ajax']);
  const ids = ['c0', 'c1', 'c2', 'c3'];
  const dagSt = { dagModus: true, dag: '2026-08-09' };
  const tabel = [
    // why, results by round, state, expected order
    ['no results: all zero, by name in the default collation (accents with their letter, case ignored first)',
      [], null, ['c3', 'c2', 'c1', 'c0']],
    ['level on everything: the name decides, not the mutual result',
      [[u('c0', 'c3', 1, 0), u('c3', 'c0', 1, 0)]], null, ['c3', 'c0', 'c2', 'c1']],
    ['points before goal difference',
      [[u('c0', 'c1', 1, 0), u('c2', 'c3', 5, 0)], [u('c0', 'c2', 1, 0)]], null, ['c0', 'c2', 'c1', 'c3']],
    ['goal difference before goals for',
      [[u('c0', 'c1', 2, 0), u('c2', 'c3', 4, 3)]], null, ['c0', 'c2', 'c3', 'c1']],
    ['goals for before the name',
      [[u('c0', 'c1', 3, 2), u('c3', 'c2', 1, 0)]], null, ['c0', 'c3', 'c1', 'c2']],
    ['a missing round counts as empty',
      [undefined, [u('c1', 'c0', 2, 0)]], null, ['c1', 'c3', 'c2', 'c0']],
    ['day by day a later result is not yet in the table',
      [[u('c0', 'c1', 2, 0, '2026-08-08'), u('c2', 'c3', 0, 3, '2026-08-10')]], dagSt, ['c0', 'c3', 'c2', 'c1']],
    ['the same results counted in full without a state (alles)',
      [[u('c0', 'c1', 2, 0, '2026-08-08'), u('c2', 'c3', 0, 3, '2026-08-10')]], null, ['c3', 'c0', 'c1', 'c2']],
    ['a result with a club outside the table is left out',
      [[u('c0', 'x9', 5, 0), u('x9', 'c1', 0, 1)]], null, ['c3', 'c2', 'c1', 'c0']],
  ];
  for (const [waarom, rondes, st, verwacht] of tabel) {
    const rijen = E.standVan(d, ids, rondes, st);
    assert.deepEqual(volgorde(rijen), verwacht, waarom);
    assert.deepEqual(Array.from(rijen, (r) => r.pos), [1, 2, 3, 4], waarom);
    // every counted match appears twice and the goals balance
    const som = rijen.reduce((s, r) => ({ gs: s.gs + r.gs, dv: s.dv + r.dv, dt: s.dt + r.dt, w: s.w + r.w, v: s.v + r.v }), { gs: 0, dv: 0, dt: 0, w: 0, v: 0 });
    assert.equal(som.dv, som.dt, waarom);
    assert.equal(som.w, som.v, waarom);
    for (const r of rijen) assert.equal(r.gs, r.w + r.g + r.v, waarom);
  }
  const rij = E.standVan(d, ['c0', 'c1'], [[u('c0', 'c1', 2, 2)], [u('c1', 'c0', 0, 3)]])[0];
  assert.deepEqual(plat(rij), { id: 'c0', naam: 'Zwolle', gs: 2, w: 1, g: 1, v: 0, dv: 5, dt: 2, pt: 4, pos: 1 });
});

test('stand of the manager\'s league counts the results played earlier this round only while they belong to it', () => {
  const d = ctx.TRIVELO_DATA;
  const st = E.nieuwSpel(d, 'maasstad', 'T', 7);
  const [h, a] = st.schema[0][0];
  st.dagModus = true;
  st.dag = '2026-08-08';
  st.vooraf = { j: 0, r: 0, u: [u(h, a, 2, 1, '2026-08-08')], c: [h, a] };
  const rij = (rijen, id) => rijen.find((r) => r.id === id);
  assert.equal(rij(E.stand(d, st), h).pt, 3);
  assert.equal(rij(E.stand(d, st, 1), h).pt, 3, 'the own league by key');
  st.vooraf.r = 1;
  assert.equal(rij(E.stand(d, st), h).pt, 0, 'a list of another round is ignored');
  st.vooraf.r = 0;
  st.dag = '2026-08-07';
  assert.equal(rij(E.stand(d, st), h).pt, 0, 'not yet visible');
  assert.equal(rij(E.stand(d, st, null, true), h).pt, 3, 'known in advance with alles');
  // the other Dutch professional league, a background league, unknown keys
  assert.deepEqual(volgorde(E.stand(d, st, true)).sort(), Array.from(E.ligaIds(d, 2)).sort());
  assert.equal(E.stand(d, st, 16).length, E.ligaIds(d, 16).length);
  assert.deepEqual(plat(E.stand(d, st, 999)), []);
  assert.deepEqual(plat(E.stand(d, st, 0)), []);
});

test('positie and positieAnder', () => {
  const d = ctx.TRIVELO_DATA;
  const st = E.nieuwSpel(d, 'maasstad', 'T', 7);
  const eigen = E.positie(d, st, 'maasstad');
  assert.equal(eigen.id, 'maasstad');
  assert.equal(E.positieAnder(d, st, 'maasstad'), null, 'own league');
  const belg = E.ligaIds(d, 16)[0];
  assert.equal(E.positieAnder(d, st, belg).id, belg);
  const buiten = d.clubs.find((c) => c.divisie === 0);
  assert.equal(E.positie(d, st, buiten.id), null, 'a club outside every league');
  assert.equal(E.positie(d, st, 'bestaat-niet'), null);
});
