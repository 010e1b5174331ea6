'use strict';
// Fixture lists, the listing order of the leagues, the pyramid helpers and
// the background leagues.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');

const ctx = laadPagina({ vervang: KLEINE_WERELD });
const E = ctx.Engine;

// Values made inside the page carry the page's own prototypes: compare plain copies.
const plat = (x) => JSON.parse(JSON.stringify(x));
const gelijk = (a, b, uitleg) => assert.deepEqual(plat(a), plat(b), uitleg);

const ids = (n) => Array.from({ length: n }, (_, i) => `club${i}`);
const nul = () => 0;

function geteld(rnd) {
  const g = () => { g.n++; return rnd(); };
  g.n = 0;
  return g;
}

// A small world of its own: one club per league key given.
function wereldMet(sleutels) {
  return { seizoen: '2026/27', clubs: sleutels.map((k, i) => ({ id: `c${i}`, naam: `Club ${i}`, divisie: k, spelers: [] })) };
}

function paarTelling(schema) {
  const m = new Map();
  for (const ronde of schema) for (const [h, a] of ronde) m.set(`${h}>${a}`, (m.get(`${h}>${a}`) || 0) + 1);
  return m;
}

test('fixture lists have the right number of rounds and matches for every size and keer', () => {
  const tabel = [
    // clubs, keer, rounds, matches per round
    [18, 2, 34, 9],
    [12, 3, 33, 6],
    [10, 4, 36, 5],
    [9, 4, 36, 4],
    [30, 1, 29, 15],
    [20, 2, 38, 10],
    [7, 2, 14, 3],
    [11, 3, 33, 5],
    [2, 2, 2, 1],
    [3, 1, 3, 1],
  ];
  for (const [n, keer, rondes, perRonde] of tabel) {
    const s = E.speelschema(ids(n), E.maakRng(n * 7 + keer), keer);
    const uitleg = `${n} clubs, keer ${keer}`;
    assert.equal(s.length, rondes, uitleg);
    for (const ronde of s) {
      assert.equal(ronde.length, perRonde, uitleg);
      const inRonde = ronde.flat();
      assert.equal(new Set(inRonde).size, inRonde.length, `${uitleg}: a club plays once per round`);
      assert.ok(inRonde.every((id) => id !== E.VRIJ && /^club\d+$/.test(id)), `${uitleg}: no bye marker`);
    }
    // every pair meets `keer` times; home and away balanced where the series allow
    const paren = paarTelling(s);
    for (let i = 0; i < n; i++) {
      for (let j = i + 1; j < n; j++) {
        const heen = paren.get(`club${i}>club${j}`) || 0;
        const terug = paren.get(`club${j}>club${i}`) || 0;
        assert.equal(heen + terug, keer, `${uitleg}: club${i} and club${j}`);
        if (keer === 2 || keer === 4) assert.equal(heen, terug, `${uitleg}: home and away`);
      }
    }
  }
});

test('an odd league gives every club exactly one bye per series', () => {
  for (const [n, keer] of [[7, 2], [9, 4], [11, 3], [17, 1]]) {
    const s = E.speelschema(ids(n), E.maakRng(n), keer);
    const serie = n; // n - 1 + 1 rounds once the bye is added
    for (let b = 0; b < keer; b++) {
      const vrij = new Map(ids(n).map((id) => [id, 0]));
      for (const ronde of s.slice(b * serie, (b + 1) * serie)) {
        const spelen = new Set(ronde.flat());
        for (const id of vrij.keys()) if (!spelen.has(id)) vrij.set(id, vrij.get(id) + 1);
      }
      gelijk([...new Set(vrij.values())], [1], `${n} clubs, series ${b + 1}`);
    }
  }
});

test('the second series mirrors the first round by round', () => {
  for (const n of [6, 7, 18]) {
    const s = E.speelschema(ids(n), E.maakRng(3), 2);
    const helft = s.length / 2;
    for (let r = 0; r < helft; r++) {
      const heen = s[r].map(([h, a]) => `${a}>${h}`).sort();
      const terug = s[helft + r].map(([h, a]) => `${h}>${a}`).sort();
      gelijk(terug, heen, `${n} clubs, round ${r}`);
    }
  }
});

test('the circle method and its draws, worked out by hand for four clubs', () => {
  // With a generator that always gives 0 every shuffle swaps with the front:
  // circle [b, c, d, a]; then the pairs of each round as the method makes them.
  const s = E.speelschema(['a', 'b', 'c', 'd'], nul, 2);
  gelijk(s, [
    [['d', 'c'], ['b', 'a']],
    [['c', 'a'], ['d', 'b']],
    [['a', 'd'], ['b', 'c']],
    [['a', 'b'], ['c', 'd']],
    [['b', 'd'], ['a', 'c']],
    [['c', 'b'], ['d', 'a']],
  ]);
  gelijk(E.speelschema(['a', 'b', 'c', 'd'], nul, 1), s.slice(0, 3));
});

test('pairs beyond the first take position i at home when i is even', () => {
  // circle [b, c, d, e, f, a]: round 0 pairs b-a (home b), c-f (away: f-c), d-e (home d)
  const s = E.speelschema(['a', 'b', 'c', 'd', 'e', 'f'], nul, 1);
  gelijk(s[0], [['f', 'c'], ['d', 'e'], ['b', 'a']]);
  // rotated circle [b, a, c, d, e, f]: b-f (odd round: away), a-e (away), c-d (home)
  gelijk(s[1], [['e', 'a'], ['c', 'd'], ['f', 'b']]);
});

test('the generator advances by the same amount for keer 1 and 2, and by fixed amounts beyond', () => {
  for (const n of [4, 7, 18]) {
    const even = n % 2 === 0 ? n : n + 1;
    const perSerie = (even - 1) * (even / 2 - 1);
    const verwacht = { 1: (even - 1) + 2 * perSerie, 2: (even - 1) + 2 * perSerie };
    verwacht[3] = verwacht[2] + (even - 2) + perSerie;
    verwacht[4] = verwacht[3] + (even - 2) + perSerie;
    for (const keer of [1, 2, 3, 4]) {
      const g = geteld(E.maakRng(5));
      E.speelschema(ids(n), g, keer);
      assert.equal(g.n, verwacht[keer], `${n} clubs, keer ${keer}`);
    }
  }
});

test('the same generator state gives the same fixture list', () => {
  const a = E.speelschema(ids(18), E.maakRng(2026), 2);
  const b = E.speelschema(ids(18), E.maakRng(2026), 2);
  gelijk(a, b);
  assert.notDeepEqual(plat(E.speelschema(ids(18), E.maakRng(2027), 2)), plat(a));
  // no shared pair records
  const gezien = new Set();
  for (const ronde of a) for (const paar of ronde) { assert.ok(!gezien.has(paar)); gezien.add(paar); }
});

test('degenerate and bad lists', () => {
  gelijk(E.speelschema([], E.maakRng(1), 2), []);
  gelijk(E.speelschema(['alleen'], E.maakRng(1), 2), []);
  assert.throws(() => E.speelschema(ids(4), E.maakRng(1), 5), { name: 'RangeError' });
  assert.throws(() => E.speelschema(ids(4), E.maakRng(1), 0), { name: 'RangeError' });
  assert.throws(() => E.speelschema(['a', 'b', 'a'], E.maakRng(1), 2), /twee keer/);
  assert.throws(() => E.speelschema(['a', E.VRIJ], E.maakRng(1), 2), { name: 'TypeError' });
  assert.throws(() => E.speelschema('ab', E.maakRng(1), 2), { name: 'TypeError' });
  assert.throws(() => E.speelschema(['a', 'b'], null, 2), { name: 'TypeError' });
  // keer left out means home and away
  assert.equal(E.speelschema(ids(4), E.maakRng(1)).length, 6);
});

test('liga, ligaIds and schemaVoor read the clubs of a league in world order', () => {
  const d = ctx.TRIVELO_DATA;
  const verwacht = d.clubs.filter((c) => c.divisie === 1).map((c) => c.id);
  gelijk(E.ligaIds(d, 1), verwacht);
  gelijk(E.liga(d, 1).map((c) => c.id), verwacht);
  gelijk(E.eredivisie(d).map((c) => c.id), verwacht);
  gelijk(E.ligaIds(d, '1'), verwacht, 'a key read from a save as text');
  gelijk(E.ligaIds(d, 999), []);
  // the women's league plays three series
  const n = E.ligaIds(d, 101).length;
  const s = E.schemaVoor(d, 101, E.maakRng(1));
  assert.equal(s.length, 3 * (n % 2 ? n : n - 1));
  gelijk(E.schemaVoor(d, 1, E.maakRng(4)), E.speelschema(verwacht, E.maakRng(4), 2));
});

test('eigenSchemaVooraan swaps round 0 with the first round in which the club plays', () => {
  const st = {
    clubId: 'x',
    schema: [[['a', 'b']], [['c', 'd']], [['x', 'a']], [['b', 'x']]],
  };
  E.eigenSchemaVooraan(st);
  gelijk(st.schema, [[['x', 'a']], [['c', 'd']], [['a', 'b']], [['b', 'x']]]);
  const voor = JSON.stringify(st.schema);
  E.eigenSchemaVooraan(st);
  assert.equal(JSON.stringify(st.schema), voor, 'a club that plays in round 0 keeps it');
  const buiten = { clubId: 'y', schema: [[['a', 'b']]] };
  E.eigenSchemaVooraan(buiten);
  gelijk(buiten.schema, [[['a', 'b']]]);
  // an odd league: the club never has its bye in round 0
  for (let seed = 0; seed < 60; seed++) {
    const st2 = { clubId: 'club3', schema: E.speelschema(ids(9), E.maakRng(seed), 2) };
    E.eigenSchemaVooraan(st2);
    assert.ok(st2.schema[0].some((p) => p.includes('club3')), `seed ${seed}`);
  }
});

test('the pyramid helpers read the league table', () => {
  assert.equal(E.topLiga('nl'), 1);
  assert.equal(E.topLiga('gb'), 11);
  assert.equal(E.topLiga('nlv'), 101);
  assert.equal(E.topLiga('xx'), undefined);

  assert.equal(E.lager(null), true);
  assert.equal(E.lager({ divisie: 1 }), false);
  assert.equal(E.lager({ divisie: 2 }), true);
  assert.equal(E.lager({ divisie: 3 }), true);
  assert.equal(E.lager({ divisie: 0 }), true);
  assert.equal(E.lager({ divisie: -1 }), true);

  gelijk(E.onderLigas(1), [2]);
  gelijk(E.onderLigas(711), [911, 1011]);
  gelijk(E.onderLigas(313), [413, 513, 613, 713, 813]);
  gelijk(E.onderLigas(11), [21]);
  gelijk(E.onderLigas(53), []);

  const op = { 711: 2, 21: 3, 11: 0, 2: 2, 819: 2, 413: 1, 232: 1, 254: 2, 9999: 0, 3: 0 };
  for (const [k, v] of Object.entries(op)) assert.equal(E.opVan(Number(k)), v, `opVan ${k}`);

  const diepte = { 11: 0, 21: 1, 311: 2, 911: 6, 1211: 6, 3: 0, 9: 0, 2: 1, 9999: 0 };
  for (const [k, v] of Object.entries(diepte)) assert.equal(E.diepte(Number(k)), v, `diepte ${k}`);

  assert.equal(E.reeksNaam(1), 'Eredivisie');
  assert.equal(E.reeksNaam(711), 'National League North/South');
  assert.equal(E.reeksNaam(911), 'Zevende niveau Engeland');
  assert.equal(E.reeksNaam(9999), '');
  const en = laadPagina({ vervang: KLEINE_WERELD, globals: { TRIVELO_TAAL: 'en' } });
  assert.equal(en.Engine.reeksNaam(911), 'English seventh tier');
  assert.equal(en.Engine.reeksNaam(31), 'Austrian Bundesliga');
});

test('alleLigas lists each country behind its top league, deeper levels after shallower ones', () => {
  const sleutels = Object.keys(E.LIGAS).map(Number);
  const d = wereldMet([...sleutels].reverse());
  const lijst = E.alleLigas(d);
  gelijk([...lijst].sort((a, b) => a - b), [...sleutels].sort((a, b) => a - b));
  gelijk(lijst.slice(0, 9), [1, 2, 3, 4, 5, 6, 7, 8, 9], 'Dutch professional, then amateur levels');
  gelijk(lijst.slice(9, 22), [11, 21, 311, 411, 611, 711, 811, 911, 1011, 1111, 1211, 12, 22]);
  const plek = new Map(lijst.map((k, i) => [k, i]));
  for (const k of sleutels) {
    const boven = E.LIGAS[k].boven;
    if (boven !== undefined) assert.ok(plek.get(boven) < plek.get(k), `${k} after ${boven}`);
  }
  // a country's leagues stand together
  const landen = lijst.map((k) => E.LIGAS[k].land);
  const gezien = new Set();
  landen.forEach((l, i) => {
    if (i > 0 && landen[i - 1] !== l) { assert.ok(!gezien.has(l), `${l} split up`); gezien.add(landen[i - 1]); }
  });
});

test('alleLigas follows clubs that change league and hands out copies', () => {
  const d = wereldMet([1, 1, 2, 2, 16, 16, 0, -1]);
  gelijk(E.alleLigas(d), [1, 2, 16]);
  const kopie = E.alleLigas(d);
  kopie.push(99);
  gelijk(E.alleLigas(d), [1, 2, 16]);
  // every club of league 16 moves elsewhere: the league drops out at once
  d.clubs[4].divisie = 26;
  gelijk(E.alleLigas(d), [1, 2, 16, 26]);
  d.clubs[5].divisie = 26;
  gelijk(E.alleLigas(d), [1, 2, 26]);
  d.clubs[6].divisie = 3;
  gelijk(E.alleLigas(d), [1, 2, 3, 26]);
  // another world object has its own list
  gelijk(E.alleLigas(wereldMet([11])), [11]);
});

test('nieuweRest makes a fresh background entry for every other league; restVan finds them', () => {
  const d = ctx.TRIVELO_DATA;
  const st = { divisie: 2, rest: [{ divisie: 1, schema: [], uitslagen: [['oud']] }] };
  const rest = E.nieuweRest(d, st, E.maakRng(77));
  assert.equal(st.rest, rest);
  gelijk(rest.map((e) => e.divisie), E.alleLigas(d).filter((k) => k !== 2));
  const rnd = E.maakRng(77);
  for (const e of rest) {
    gelijk(e.uitslagen, []);
    gelijk(e.schema, E.schemaVoor(d, e.divisie, rnd), `league ${e.divisie} drawn in listing order`);
  }
  assert.equal(E.restVan(st, 16), rest.find((e) => e.divisie === 16));
  assert.equal(E.restVan(st, '16'), rest.find((e) => e.divisie === 16));
  assert.equal(E.restVan(st, 2), undefined);
  assert.equal(E.restVan(st, 9999), undefined);
  assert.equal(E.restVan({}, 1), undefined);
});
