'use strict';
// World lookups: the index, the free-agents pseudo-club, national teams and
// the restoring of earlier-edition players, on the small test world.
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { laadPagina, KLEINE_WERELD } = require('../harness');

function pagina() {
  return laadPagina({
    vervang: KLEINE_WERELD,
  });
}

test('club and speler find squads, academies and the free agents by id', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const data = ctx.TRIVELO_DATA;
  assert.equal(E.club(data, 'amstel').naam, 'Amstelsche FC');
  assert.equal(E.speler(data, 'amstel-4').id, 'amstel-4');
  assert.equal(E.clubVan(data, 'amstel-4'), 'amstel');
  assert.equal(E.indexeer(data).clubVan.get('maasstad-9'), 'maasstad');
  // An academy player is found, but has no club entry.
  assert.equal(E.speler(data, 'amstel-j1').jeugd, 1);
  assert.equal(E.indexeer(data).clubVan.has('amstel-j1'), false);
  // Players out on loan outside the game are not in the index.
  assert.equal(E.speler(data, 'lichtstad-u1'), undefined);
  // A women's club keeps its own country code.
  assert.equal(E.club(data, 'amstelv').land, 'nlv');
  // The index is cached on the identity of the world object.
  assert.equal(E.indexeer(data), E.indexeer(data));
  assert.equal(E.indexeer(data).club.size, data.clubs.length + 1);
});

test('ids from outside give nothing, never an inherited member', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const data = ctx.TRIVELO_DATA;
  for (const id of ['constructor', '__proto__', 'toString', 'hasOwnProperty', 'onbekend', '', 'amstel-999', 42, null, undefined, {}]) {
    assert.equal(E.club(data, id), undefined, 'club ' + String(id));
    assert.equal(E.speler(data, id), undefined, 'speler ' + String(id));
    assert.equal(E.clubVan(data, id), undefined, 'clubVan ' + String(id));
  }
  assert.throws(() => E.indexeer(null), /wereld-database/);
  assert.throws(() => E.club({}, 'amstel'), /wereld-database/);
});

test('the free-agents pseudo-club: "vrij", divisie -1, last in metVrij, not in clubs', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const data = ctx.TRIVELO_DATA;
  const vrij = E.club(data, 'vrij');
  assert.equal(vrij, data.vrij);
  assert.equal(vrij.vrij, true);
  assert.equal(vrij.divisie, -1);
  assert.equal(vrij.land, null);
  assert.equal(vrij.stad, '');
  assert.equal(vrij.stadion, '');
  assert.deepEqual([...vrij.spelers, ...vrij.jeugd], []);
  assert.ok(['Transfervrij', 'Free agents'].includes(vrij.naam));
  assert.ok(!data.clubs.includes(vrij));
  const alle = E.metVrij(data);
  assert.equal(alle.length, data.clubs.length + 1);
  assert.equal(alle[alle.length - 1], vrij);
  // metVrij never hands out the clubs list itself.
  alle.pop();
  assert.equal(E.metVrij(data).length, data.clubs.length + 1);
});

test('free agents already in a world object are indexed first, before the clubs', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const data = ctx.TRIVELO_DATA;
  const los = { ...data.clubs[0].spelers[0] };
  data.vrij = { id: 'vrij', vrij: true, naam: 'Transfervrij', kort: 'transfervrij', stad: '', stadion: '', land: null, divisie: -1, spelers: [los], jeugd: [] };
  // The same id in a squad loses to the free agent indexed first.
  assert.equal(E.speler(data, los.id), los);
  assert.equal(E.clubVan(data, los.id), 'vrij');
});

test('of two records with one id the index keeps the first in its order', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const data = ctx.TRIVELO_DATA;
  const [a, b] = data.clubs;
  const eerste = a.spelers[0];
  const inJeugd = { ...eerste, jeugd: 1 };         // later in the same club
  const elders = { ...b.spelers[0], id: eerste.id }; // at a later club
  const jeugdEerst = a.jeugd[0];
  const landploeg = { ...jeugdEerst };              // a national team comes after every club
  a.jeugd.push(inJeugd);
  b.spelers.push(elders);
  data.landploegen = [{ id: 'nl-test', naam: 'Nederland', spelers: [landploeg] }];
  assert.equal(E.speler(data, eerste.id), eerste);
  assert.equal(E.speler(data, jeugdEerst.id), jeugdEerst);
  assert.equal(E.clubVan(data, eerste.id), a.id);
});

test('registreerClub adds a national team without taking over indexed players', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const data = ctx.TRIVELO_DATA;
  const bestaand = E.speler(data, 'amstel-4');
  const verzonnen = { id: 'land-nl-v1', naam: 'Verzonnen Speelster', kort: 'Speelster', nat: 'nl', pos: 'M', rol: 'CM', score: 60 };
  const kopie = { ...bestaand };
  const ploeg = { id: 'land-nl', landploeg: true, land: 'nl', divisie: -2, naam: 'Nederland', kort: 'Nederland', spelers: [kopie, verzonnen] };
  E.registreerClub(data, ploeg);
  assert.equal(E.club(data, 'land-nl'), ploeg);
  assert.deepEqual([...data.landploegen.map((t) => t.id)], ['land-nl']);
  assert.equal(E.speler(data, 'amstel-4'), bestaand, 'an indexed player keeps his record');
  assert.equal(E.speler(data, 'land-nl-v1'), verzonnen);
  assert.equal(E.clubVan(data, 'land-nl-v1'), undefined);
  // Registering the same team again replaces it, no duplicate.
  const opnieuw = { ...ploeg, spelers: [] };
  E.registreerClub(data, opnieuw);
  assert.equal(data.landploegen.length, 1);
  assert.equal(E.club(data, 'land-nl'), opnieuw);
  // Bad input: a clear error, nothing changed.
  assert.throws(() => E.registreerClub(data, { naam: 'zonder id' }), /id/);
  assert.throws(() => E.registreerClub(data, { id: 'land-be', spelers: 'geen lijst' }), /lijst/);
  assert.throws(() => E.registreerClub(data, { id: 'amstel', spelers: [] }), /al van een club/);
  assert.equal(E.club(data, 'amstel').naam, 'Amstelsche FC');
  assert.equal(data.landploegen.length, 1);
  // After a rebuild the national team and its invented player are still found.
  const idx = E.herindexeer(data);
  assert.equal(idx.club.get('land-nl'), opnieuw);
  assert.notEqual(idx, undefined);
});

test('earlier-edition players come back at their old club once, with a fresh dynamic record', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const data = ctx.TRIVELO_DATA;
  const amstel = E.club(data, 'amstel');
  const maasstad = E.club(data, 'maasstad');
  const jeugd0 = amstel.jeugd.length;
  const selectie0 = maasstad.spelers.length;
  const huidig = E.speler(data, 'amstel-3');
  const st = {
    dyn: { 'maasstad-77': { fit: 80, bl: 0, sch: 0, geel: 1, w: 3, g: 0, a: 0, gk: 0, rd: 0, cs: 0, cn: 0 } },
    markt: { gedaan: [{ id: 'maasstad-77', van: 'maasstad', naar: 'domstad' }, { id: 'amstel-3', van: 'amstel', naar: 'vrij' }, { id: 'onbekend-1' }] },
    jeugd: { door: [{ id: 'amstel-j7', club: 'amstel' }] },
    huur: [{ id: '__proto__' }, { id: 'constructor' }],
  };
  const r = E.herstelOud(data, st);
  assert.deepEqual([...r.hersteld].sort(), ['amstel-j7', 'maasstad-77']);
  const j7 = E.speler(data, 'amstel-j7');
  assert.ok(amstel.jeugd.includes(j7));
  assert.equal(E.clubVan(data, 'amstel-j7'), undefined);
  assert.equal(E.clubVan(data, 'maasstad-77'), 'maasstad');
  assert.ok(maasstad.spelers.includes(E.speler(data, 'maasstad-77')));
  // A dynamic record is given only where the game has none.
  assert.equal(st.dyn['maasstad-77'].fit, 80);
  assert.deepEqual(JSON.parse(JSON.stringify(st.dyn['amstel-j7'])), { fit: 100, bl: 0, sch: 0, geel: 0, w: 0, g: 0, a: 0, gk: 0, rd: 0, cs: 0, cn: 0 });
  // A player the current data still holds is never replaced.
  assert.equal(E.speler(data, 'amstel-3'), huidig);
  // The copy is a copy: the stored record is untouched.
  j7.score = 99;
  assert.equal(ctx.TRIVELO_OUD['amstel-j7'][2].score, 41);
  // Loading the same game again: no duplicates.
  E.herstelOud(data, st);
  assert.equal(amstel.jeugd.length, jeugd0 + 1);
  assert.equal(maasstad.spelers.length, selectie0 + 1);
  // The squads put back as in the database, then a second load: the same object returns.
  amstel.jeugd = amstel.jeugd.filter((s) => s !== j7);
  E.herstelOud(data, st);
  assert.equal(amstel.jeugd.filter((s) => s.id === 'amstel-j7').length, 1);
  assert.equal(amstel.jeugd.find((s) => s.id === 'amstel-j7'), j7);
  // Without named players or without earlier-edition data nothing happens.
  assert.deepEqual([...E.herstelOud(data, {}).hersteld], []);
  assert.deepEqual([...E.herstelOud(data, st, null).hersteld], []);
});

test('a broken earlier-edition entry is skipped, never half-applied', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const data = ctx.TRIVELO_DATA;
  const rec = (id) => ({ id, nr: null, naam: 'X Y', kort: 'Y', nat: 'nl', pos: 'M', lft: 20, score: 40, waarde: 0, geschat: false, rol: 'CM', rol2: null });
  const oud = JSON.parse(JSON.stringify({
    'geen-1': ['bestaatniet', 's', rec('geen-1')],
    'fout-1': ['amstel', 'x', rec('fout-1')],
    'ander-1': ['amstel', 's', rec('ander-2')],
    'kort-1': ['amstel', 's'],
  }));
  oud.__proto__ = ['amstel', 's', rec('__proto__')]; // an own key, as JSON could make it
  const st = { dyn: {}, markt: { gedaan: ['geen-1', 'fout-1', 'ander-1', 'kort-1', '__proto__'].map((id) => ({ id })) } };
  const voor = JSON.stringify(data.clubs.map((c) => [c.spelers.length, c.jeugd.length]));
  assert.deepEqual([...E.herstelOud(data, st, oud).hersteld], []);
  assert.equal(JSON.stringify(data.clubs.map((c) => [c.spelers.length, c.jeugd.length])), voor);
  assert.deepEqual(Object.keys(st.dyn), []);
});

test('a page whose world is at hand is ready at once: one promise for every caller, and the figures of that world', async () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const klaar = E.wereldKlaar();
  assert.equal(E.wereldKlaar(), klaar);
  assert.equal(await klaar, ctx.TRIVELO_DATA);
  // Without the generated world's small script the figures come from the world
  // itself: the leagues with clubs, their clubs, and their countries (the
  // women's league counting with a country of its own).
  const kop = E.wereldKop();
  assert.deepEqual([kop.seizoen, kop.peildatum, { ...kop.cijfers }], ['2026/27', '8 oktober 2026', { landen: 3, ligas: 5, clubs: 24 }]);
});
