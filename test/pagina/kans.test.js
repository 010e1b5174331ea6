'use strict';
// Chance: the seeded generator, the fixed numbers, the helpers that draw from
// a generator and the one door to the unseeded random source.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');

const ctx = laadPagina({
  vervang: KLEINE_WERELD,
  tot: 'engine/kans.js',
});
const E = ctx.Engine;

// A generator that counts its draws.
function geteld(rnd) {
  const g = () => { g.n++; return rnd(); };
  g.n = 0;
  return g;
}

// A generator that returns the given values in turn.
function vast(...waarden) {
  let i = 0;
  return () => waarden[i++ % waarden.length];
}

test('Mulberry32 gives the published first values', () => {
  const gevallen = [[0, 1144304738], [1, 2693262067], [4294967295, 3850105811]];
  for (const [seed, eerste] of gevallen) {
    assert.equal(E.maakRng(seed)() * 4294967296, eerste, `seed ${seed}`);
  }
});

test('two generators of one seed run the same sequence; seeds are taken as unsigned 32-bit', () => {
  const a = E.maakRng(123456789);
  const b = E.maakRng(123456789);
  const reeksA = Array.from({ length: 1000 }, a);
  assert.deepEqual(reeksA, Array.from({ length: 1000 }, b));
  assert.ok(reeksA.every((x) => x >= 0 && x < 1));
  const stroom = (seed) => Array.from({ length: 5 }, E.maakRng(seed));
  assert.deepEqual(stroom(-1), stroom(4294967295));
  assert.deepEqual(stroom(4294967296), stroom(0));
  assert.notDeepEqual(stroom(0), stroom(1));
});

test('a seed that is not a number is refused', () => {
  for (const fout of ['1', NaN, Infinity, undefined, null, {}]) {
    assert.throws(() => E.maakRng(fout), { name: 'TypeError' }, String(fout));
  }
});

test('FNV-1a over UTF-16 code units', () => {
  assert.equal(E.fnv1a(''), 0x811c9dc5);
  assert.equal(E.fnv1a('a'), 0xe40c292c);
  assert.equal(E.fnv1a('foobar'), 0xbf9cf968);
  // "é" is one code unit 0xE9, not the two UTF-8 bytes C3 A9
  assert.equal(E.fnv1a('é'), 1812687940);
  assert.notEqual(E.fnv1a('é'), 513665217);
  // a character outside the basic plane is two code units
  const h = (eenheden) => eenheden.reduce((x, c) => Math.imul(x ^ c, 0x01000193) >>> 0, 0x811c9dc5);
  assert.equal(E.fnv1a('😀'), h([0xd83d, 0xde00]));
});

test('vastGetal is the hash modulo 10,000, always below 1, the same every time', () => {
  assert.equal(E.vastGetal('foobar'), (0xbf9cf968 % 10000) / 10000);
  assert.equal(E.vastGetal(''), (0x811c9dc5 % 10000) / 10000);
  for (let i = 0; i < 2000; i++) {
    const x = E.vastGetal(`club${i}-${i % 37}:cons`);
    assert.ok(x >= 0 && x < 1);
    assert.equal(Number(x.toFixed(4)), x, 'four decimals');
  }
  assert.equal(E.vastGetal('amstel-3:contract'), E.vastGetal('amstel-3:contract'));
  assert.notEqual(E.vastGetal('amstel-3:contract'), E.vastGetal('amstel-3:aanleg'));
  assert.throws(() => E.vastGetal(12), { name: 'TypeError' });
});

test('zaadRnd is Mulberry32 seeded with the hash of the text', () => {
  const a = Array.from({ length: 10 }, E.zaadRnd('amstel:0:2026-08'));
  const b = Array.from({ length: 10 }, E.maakRng(E.fnv1a('amstel:0:2026-08')));
  assert.deepEqual(a, b);
  assert.throws(() => E.zaadRnd(null), { name: 'TypeError' });
});

test('schud gives a shuffled copy with a known order and n - 1 draws', () => {
  const lijst = [1, 2, 3, 4, 5];
  assert.deepEqual(E.schud(lijst, E.maakRng(1)), [5, 3, 2, 1, 4]);
  assert.deepEqual(lijst, [1, 2, 3, 4, 5], 'the list itself is unchanged');
  for (const n of [0, 1, 2, 7, 20]) {
    const g = geteld(E.maakRng(n));
    const uit = E.schud(Array.from({ length: n }, (_, i) => i), g);
    assert.equal(g.n, Math.max(0, n - 1), `draws for ${n} items`);
    assert.deepEqual([...uit].sort((a, b) => a - b), Array.from({ length: n }, (_, i) => i));
  }
  assert.throws(() => E.schud('abc', E.maakRng(1)), { name: 'TypeError' });
  assert.throws(() => E.schud([1, 2]), { name: 'TypeError' });
});

test('kiesGewogen picks by weight with exactly one draw', () => {
  const items = ['a', 'b', 'c'];
  const w = { a: 1, b: 2, c: 1 };
  const gevallen = [[0.1, 'a'], [0.25, 'a'], [0.26, 'b'], [0.75, 'b'], [0.76, 'c'], [0.9999, 'c']];
  for (const [r, verwacht] of gevallen) {
    const g = geteld(vast(r));
    assert.equal(E.kiesGewogen(g, items, (x) => w[x]), verwacht, `r = ${r}`);
    assert.equal(g.n, 1);
  }
});

test('kiesGewogen: no weight at all is uniform, an empty list gives nothing without a draw', () => {
  const g = geteld(vast(0.7));
  assert.equal(E.kiesGewogen(g, ['a', 'b', 'c', 'd'], () => 0), 'c');
  assert.equal(g.n, 1);
  const leeg = geteld(vast(0.5));
  assert.equal(E.kiesGewogen(leeg, [], () => 1), undefined);
  assert.equal(leeg.n, 0);
});

test('kiesGewogen counts negative and non-finite weights as 0', () => {
  const items = ['neg', 'nan', 'inf', 'tekst', 'goed'];
  const gewicht = { neg: -5, nan: NaN, inf: Infinity, tekst: 'veel', goed: 2 };
  for (const r of [0, 0.3, 0.999999]) {
    assert.equal(E.kiesGewogen(vast(r), items, (x) => gewicht[x]), 'goed', `r = ${r}`);
  }
  // all weights unusable: uniform over all items
  assert.equal(E.kiesGewogen(vast(0.5), ['x', 'y'], () => NaN), 'y');
});

test('kiesGewogen never picks an item of weight 0 while another has weight', () => {
  assert.equal(E.kiesGewogen(vast(0), ['nul', 'een'], (x) => (x === 'nul' ? 0 : 1)), 'een');
  assert.equal(E.kiesGewogen(vast(0.99999999), ['een', 'nul'], (x) => (x === 'nul' ? 0 : 1)), 'een');
});

test('kiesGewogen follows the weights over many draws', () => {
  const rnd = E.maakRng(99);
  const tel = { a: 0, b: 0, c: 0 };
  const w = { a: 1, b: 3, c: 6 };
  for (let i = 0; i < 20000; i++) tel[E.kiesGewogen(rnd, ['a', 'b', 'c'], (x) => w[x])]++;
  assert.ok(Math.abs(tel.a / 20000 - 0.1) < 0.015, JSON.stringify(tel));
  assert.ok(Math.abs(tel.b / 20000 - 0.3) < 0.015, JSON.stringify(tel));
  assert.ok(Math.abs(tel.c / 20000 - 0.6) < 0.015, JSON.stringify(tel));
});

test('kiesGewogen refuses bad arguments', () => {
  assert.throws(() => E.kiesGewogen(null, [1], () => 1), { name: 'TypeError' });
  assert.throws(() => E.kiesGewogen(E.maakRng(1), 'abc', () => 1), { name: 'TypeError' });
  assert.throws(() => E.kiesGewogen(E.maakRng(1), [1], 1), { name: 'TypeError' });
});

test('every unseeded draw goes through one replaceable helper', () => {
  const oud = E.zetWillekeur(() => 0.5);
  try {
    assert.equal(E.willekeur(), 0.5);
    assert.equal(E.nieuweSeed(), 2147483648);
    E.zetWillekeur(() => 0.9999999999);
    const s = E.nieuweSeed();
    assert.ok(Number.isInteger(s) && s >= 0 && s <= 4294967295);
  } finally {
    E.zetWillekeur(oud);
  }
  assert.throws(() => E.zetWillekeur(42), { name: 'TypeError' });
  const s = E.nieuweSeed();
  assert.ok(Number.isInteger(s) && s >= 0 && s < 4294967296);
});

test('vastGetalVan and vastGetallen give exactly the numbers of vastGetal on the whole text', () => {
  const gevallen = [['', ''], ['speler-1', 'snelheid'], ['é', 'ß'], ['maasstad-12', ''], ['\u{1F600}x', 'doel']];
  for (const [begin, einde] of gevallen) assert.equal(E.vastGetalVan(begin, einde), E.vastGetal(begin + einde), `${begin}|${einde}`);
  const einden = ['a', 'techniek', 'é', ''];
  assert.deepEqual(E.vastGetallen('speler-7', einden, []), einden.map((e) => E.vastGetal('speler-7' + e)));
  assert.throws(() => E.vastGetalVan(1, 'x'), { name: 'TypeError' });
  assert.throws(() => E.vastGetallen('x', ['a', 2], []), { name: 'TypeError' });
});
