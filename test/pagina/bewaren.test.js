'use strict';
// A saved game plays on exactly as the unsaved one: saved after half a
// season (in the stored form, through JSON) and loaded into a fresh page,
// the second half gives the same results, records and ratings.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');

function speelRonde(E, d, st) {
  const { eigen, andere } = E.bereidRondeVoor(d, st);
  const ms = andere.slice();
  if (eigen) ms.unshift(E.speelUit(E.maakWedstrijd(d, st, eigen.thuis, eigen.uit, { seed: E.nieuweSeed() })));
  return E.verwerkRonde(d, st, ms);
}

// Week by week: the day-by-day module would turn a loaded game into a
// day-by-day one.
function pagina() {
  const ctx = laadPagina({ vervang: KLEINE_WERELD });
  delete ctx.Engine.DAG;
  return ctx;
}

const scores = (d) => JSON.stringify(d.clubs.map((c) => c.spelers.map((p) => [p.id, p.score, p.lft, p.vm, p.eig])));

test('a game saved after half a season and loaded again plays the second half as the unsaved game', () => {
  const a = pagina();
  a.Engine.zetWillekeur(a.Engine.maakRng(31));
  const st = a.Engine.nieuwSpel(a.TRIVELO_DATA, 'maasstad', 'T', 3);
  const helft = st.schema.length / 2;
  while (st.ronde < helft) speelRonde(a.Engine, a.TRIVELO_DATA, st);
  const tekst = a.Opslag.pakInTekst(st);
  assert.ok(!tekst.includes('"schema":[[["'.replace('"schema"', '"rest"')), 'background fixture lists are not stored');

  a.Engine.zetWillekeur(a.Engine.maakRng(77));
  while (st.ronde < st.schema.length) speelRonde(a.Engine, a.TRIVELO_DATA, st);

  const b = pagina();
  const geladen = JSON.parse(tekst);
  assert.equal(b.Opslag.geldigSpel(geladen), true);
  b.Opslag.vulAan(b.TRIVELO_DATA, geladen);
  b.Engine.zetWillekeur(b.Engine.maakRng(77));
  while (geladen.ronde < geladen.schema.length) speelRonde(b.Engine, b.TRIVELO_DATA, geladen);

  // the same stored game (its members may come in another order)
  assert.deepStrictEqual(JSON.parse(b.Opslag.pakInTekst(geladen)), JSON.parse(a.Opslag.pakInTekst(st)));
  assert.equal(scores(b.TRIVELO_DATA), scores(a.TRIVELO_DATA));
});

test('a world changed under a saved game: a background league whose fixture list cannot be drawn again starts afresh', () => {
  const a = pagina();
  const st = a.Engine.nieuwSpel(a.TRIVELO_DATA, 'maasstad', 'T', 3);
  speelRonde(a.Engine, a.TRIVELO_DATA, st);
  const doc = JSON.parse(a.Opslag.pakInTekst(st));
  const b = pagina();
  const logs = [];
  b.TriveloLog = (t) => logs.push(t);
  // one club of league 2 is gone from this world
  const weg = b.TRIVELO_DATA.clubs.find((c) => c.divisie === 2 && !c.jong);
  weg.divisie = 0;
  b.Opslag.vulAan(b.TRIVELO_DATA, doc);
  const e2 = doc.rest.find((e) => e.divisie === 2);
  assert.deepEqual(Array.from(e2.uitslagen), []);
  assert.ok(e2.schema.every((r) => r.every((p) => !p.includes(weg.id))));
  const e16 = doc.rest.find((e) => e.divisie === 16);
  assert.equal(e16.uitslagen[0].length, e16.schema[0].length, 'the other leagues keep their results');
});
