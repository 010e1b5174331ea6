'use strict';
// Game state and a new game: the state record, the dynamic records, the
// derived player fields, the hooks, nieuwSpel and its fixed order of draws,
// the refusal of a club outside every league, putting the world back and
// rebuilding it for a saved game.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');

const pagina = (globals) => laadPagina({ vervang: KLEINE_WERELD, globals });
const plat = (x) => JSON.parse(JSON.stringify(x));
const gelijk = (a, b, uitleg) => assert.deepEqual(plat(a), plat(b), uitleg);

const BASIS = { fit: 100, bl: 0, sch: 0, geel: 0, w: 0, g: 0, a: 0, gk: 0, rd: 0, cs: 0, cn: 0 };

function squads(d) {
  return d.clubs.map((c) => [c.id, c.divisie, c.spelers.map((p) => p.id), (c.jeugd || []).map((p) => p.id)]);
}

function club(d, id) {
  return d.clubs.find((c) => c.id === id);
}

// Every value is plain JSON (no undefined, no non-finite numbers, no
// functions, no class instances) and no object is reachable twice. Only a
// dynamic record and the state itself have undefined members: their empty
// ones, which JSON and the save leave out.
function controleerJson(x, pad, gezien) {
  if (x === null || typeof x === 'string' || typeof x === 'boolean') return;
  if (x === undefined && /^st\.(dyn\.[^.]+\.)?[^.]+$/.test(pad)) return;
  if (typeof x === 'number') { assert.ok(Number.isFinite(x), `${pad} is not a finite number`); return; }
  assert.equal(typeof x, 'object', `${pad} is a ${typeof x}`);
  assert.ok(!gezien.has(x), `${pad} is shared`);
  gezien.add(x);
  const proto = Object.getPrototypeOf(x);
  assert.ok(Array.isArray(x) || proto === null || Object.getPrototypeOf(proto) === null, `${pad} is not a plain record`);
  assert.deepEqual(Object.getOwnPropertyNames(x).filter((k) => !Object.prototype.propertyIsEnumerable.call(x, k) && k !== 'length'), [], `${pad} has hidden members`);
  for (const k of Object.keys(x)) controleerJson(x[k], `${pad}.${k}`, gezien);
}

test('a new game has every member of the state record', () => {
  const ctx = pagina();
  const d = ctx.TRIVELO_DATA;
  const st = ctx.Engine.nieuwSpel(d, 'maasstad', 'Anna de Vries', 12345);
  // the core members in their order, then those of the modules hooked on a new game (the market's)
  const kern = ['v', 'pv', 'seizoen', 'jaar', 'manager', 'clubId', 'divisie', 'ronde', 'schema',
    'uitslagen', 'rest', 'dyn', 'opstelling', 'training', 'voor', 'beker', 'pz'];
  assert.deepEqual(Object.keys(st).slice(0, kern.length), kern);
  const modules = ctx.Engine.MARKT ? ['geld', 'markt', 'budget', 'bNr', 'berichten'] : [];
  assert.deepEqual(Object.keys(st).slice(kern.length, kern.length + modules.length), modules);
  // then the members the game fills in play, there from the start and empty
  const later = Object.keys(st).slice(kern.length + modules.length);
  assert.ok(later.includes('vooraf') && later.includes('aftrap'), later.join());
  assert.deepEqual(later.filter((k) => st[k] !== undefined), []);
  gelijk({ v: st.v, pv: st.pv, seizoen: st.seizoen, jaar: st.jaar, manager: st.manager, clubId: st.clubId, divisie: st.divisie, ronde: st.ronde },
    { v: 1, pv: 2, seizoen: '2026/27', jaar: 0, manager: 'Anna de Vries', clubId: 'maasstad', divisie: 1, ronde: 0 });
  gelijk(st.uitslagen, []);
  // the line-up and the national cup come from their own modules, when present
  if (typeof ctx.Engine.autoOpstelling === 'function') assert.equal(typeof st.opstelling, 'object');
  else assert.equal(st.opstelling, null);
  if (typeof ctx.Engine.nieuweBekerVoor !== 'function') assert.equal(st.beker, null);
  assert.ok(Number.isInteger(st.pz) && st.pz >= 0 && st.pz < 1000000);
  assert.equal(st.schema.length, 2 * (ctx.Engine.ligaIds(d, 1).length - 1));
  assert.ok(st.schema[0].some((p) => p.includes('maasstad')));
  gelijk(st.rest.map((e) => e.divisie), ctx.Engine.alleLigas(d).filter((k) => k !== 1));
  gelijk({ ...st.training }, { intensiteit: 'normaal', focus: 'algemeen', extra: {}, rust: [], positie: [],
    individueel: [null, null, null], eigenschap: [null, null, null] });
  gelijk(st.voor, { over: 6, gespeeld: [], gepland: null, klaar: false });
});

test('every squad player gets his own base record; academy players and free agents get none', () => {
  const ctx = pagina();
  const d = ctx.TRIVELO_DATA;
  const st = ctx.Engine.nieuwSpel(d, 'amstel', 'Jan', 1);
  const spelers = d.clubs.flatMap((c) => c.spelers);
  assert.equal(Object.keys(st.dyn).length, spelers.length);
  const records = new Set();
  for (const p of spelers) {
    gelijk(st.dyn[p.id], BASIS, p.id);
    records.add(st.dyn[p.id]);
  }
  assert.equal(records.size, spelers.length, 'one object per player');
  for (const c of d.clubs) for (const p of c.jeugd || []) assert.equal(st.dyn[p.id], undefined, p.id);
  assert.equal(Object.getPrototypeOf(st.dyn), null, 'ids from the data cannot reach inherited members');
  assert.equal(st.dyn.constructor, undefined);
});

test('the same seed, club and world give the same fixtures, background leagues and potential seed', () => {
  const a = pagina();
  const b = pagina();
  const st1 = a.Engine.nieuwSpel(a.TRIVELO_DATA, 'lichtstad', 'A', 987654);
  const st2 = b.Engine.nieuwSpel(b.TRIVELO_DATA, 'lichtstad', 'B', 987654);
  gelijk(st2.schema, st1.schema);
  gelijk(st2.rest, st1.rest);
  assert.equal(st2.pz, st1.pz);
  // also after another game in the same page
  a.Engine.nieuwSpel(a.TRIVELO_DATA, 'kustwijk', 'C', 5);
  const st3 = a.Engine.nieuwSpel(a.TRIVELO_DATA, 'lichtstad', 'D', 987654);
  gelijk(st3.schema, st1.schema);
  gelijk(st3.rest, st1.rest);
  assert.equal(st3.pz, st1.pz);
  const ander = b.Engine.nieuwSpel(b.TRIVELO_DATA, 'lichtstad', 'B', 987655);
  assert.notDeepEqual(plat(ander.schema), plat(st1.schema));
});

test('all draws come from the game\'s generator in the fixed order', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const d = ctx.TRIVELO_DATA;
  let haakRnd = null;
  E.haak('nieuwSpel', (data, st, rnd) => { haakRnd = rnd; });
  const st = E.nieuwSpel(d, 'kaasstad', 'Kees', 4242);

  const rnd = E.maakRng(4242);
  const schema = E.schemaVoor(d, 2, rnd);
  const eigen = { clubId: 'kaasstad', schema };
  E.eigenSchemaVooraan(eigen);
  const pz = Math.floor(rnd() * 1000000);
  // each background league keeps the generator's state it was drawn from
  const rest = E.alleLigas(d).filter((k) => k !== 2).map((k) => {
    const z = rnd.staat();
    return { divisie: k, schema: E.schemaVoor(d, k, rnd), uitslagen: [], z };
  });
  gelijk(st.schema, eigen.schema);
  assert.equal(st.pz, pz);
  gelijk(st.rest, rest);
  // then the cup's first draw, from the same generator
  E.nieuweBekerVoor(d, { divisie: st.divisie, jaar: 0, clubId: 'kaasstad', ronde: 0, schema: st.schema }, rnd);
  // the hook gets the same generator, right after the last draw
  assert.equal(haakRnd(), rnd());
});

test('without a seed the game draws a fresh one through the unseeded helper', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const oud = E.zetWillekeur(() => 0.25);
  let st;
  try {
    st = E.nieuwSpel(ctx.TRIVELO_DATA, 'amstel', 'Jan');
  } finally {
    E.zetWillekeur(oud);
  }
  const zelfde = E.nieuwSpel(ctx.TRIVELO_DATA, 'amstel', 'Jan', 1073741824);
  gelijk(st.schema, zelfde.schema);
  assert.equal(st.pz, zelfde.pz);
});

test('a new game\'s state survives a JSON round trip unchanged and carries no caches', () => {
  const ctx = pagina();
  const st = ctx.Engine.nieuwSpel(ctx.TRIVELO_DATA, 'domstad', 'Jan', 77);
  controleerJson(st, 'st', new Set());
  const tekst = JSON.stringify(st);
  const terug = JSON.parse(tekst);
  assert.equal(JSON.stringify(terug), tekst);
  assert.deepEqual(terug, plat(st));
});

test('a club outside every league is refused in the player\'s language, after the world was put back', () => {
  for (const [taal, melding] of [
    ['nl', 'Deze club speelt niet in een competitie van het spel.'],
    ['en', 'This club does not play in any of the leagues in the game.'],
  ]) {
    const ctx = pagina({ TRIVELO_TAAL: taal });
    const E = ctx.Engine;
    const d = ctx.TRIVELO_DATA;
    const voor = squads(d);
    E.nieuwSpel(d, 'amstel', 'Jan', 1);
    // an earlier game moved a player
    const p = club(d, 'amstel').spelers.pop();
    club(d, 'lagos').spelers.push(p);
    for (const id of ['zwaluwen', 'sabana', 'reienv', 'vrij']) {
      assert.throws(() => E.nieuwSpel(d, id, 'Jan', 1), (e) => e.message === melding && e.code === 'geenCompetitie', `${taal} ${id}`);
    }
    gelijk(squads(d), voor, 'the world stays as it was put back');
  }
});

test('bad arguments change nothing', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const d = ctx.TRIVELO_DATA;
  E.nieuwSpel(d, 'amstel', 'Jan', 1);
  const p = club(d, 'amstel').spelers.pop();
  club(d, 'maasstad').spelers.push(p);
  const voor = squads(d);
  for (const args of [[d, 'amstel', 42, 1], [d, '', 'Jan', 1], [d, null, 'Jan'], [d, 'amstel', 'Jan', NaN], [d, 'amstel', 'Jan', '7'], [{}, 'amstel', 'Jan', 1]]) {
    assert.throws(() => E.nieuwSpel(...args), { name: 'TypeError' });
  }
  gelijk(squads(d), voor);
  assert.throws(() => E.nieuwSpel(d, 'bestaatniet', 'Jan', 1), /competitie/);
});

test('a second game in the same page gives back the database squads, leagues and a rebuilt index', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const d = ctx.TRIVELO_DATA;
  const voor = squads(d);
  E.nieuwSpel(d, 'amstel', 'Jan', 1);
  // the first game moves a player (with the index), relegates a club,
  // releases a player and promotes an academy player
  const amstel = club(d, 'amstel');
  const weg = amstel.spelers.shift();
  club(d, 'martini').spelers.push(weg);
  E.indexeer(d).clubVan.set(weg.id, 'martini');
  club(d, 'hofstad').divisie = 2;
  const vrij = club(d, 'tukkers').spelers.pop();
  d.vrij.spelers.push(vrij);
  E.indexeer(d).clubVan.set(vrij.id, 'vrij');
  const talent = amstel.jeugd.shift();
  amstel.spelers.push(talent);
  const nieuw = { id: 'amstel-nieuw1', naam: 'Nieuwe Speler', pos: 'M', rol: 'CM', score: 50, lft: 18 };
  amstel.spelers.push(nieuw);
  E.indexeer(d).speler.set(nieuw.id, nieuw);

  const st = E.nieuwSpel(d, 'hofstad', 'Piet', 2);
  gelijk(squads(d), voor);
  assert.equal(st.divisie, 1, 'the club plays in its database league again');
  assert.equal(E.clubVan(d, weg.id), 'amstel');
  assert.equal(E.clubVan(d, vrij.id), 'tukkers');
  assert.equal(E.clubVan(d, talent.id), undefined, 'an academy player has no club in the index');
  assert.equal(E.speler(d, nieuw.id), undefined);
  gelijk(d.vrij.spelers, []);
  assert.equal(st.dyn[nieuw.id], undefined);
  assert.equal(st.dyn[talent.id], undefined);
});

test('pasScoresToe writes the derived fields from the database and dynamic records', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const d = ctx.TRIVELO_DATA;
  const st = E.nieuwSpel(d, 'amstel', 'Jan', 3);
  const spelers = club(d, 'lichtstad').spelers;
  const verdediger = spelers.find((p) => p.pos === 'V' && p.gd);
  const keeper = spelers.find((p) => p.pos === 'K');
  const db = { score: verdediger.start, lft: verdediger.lft0, rol: verdediger.rol, pos: verdediger.pos };
  assert.equal(verdediger.score, db.score);
  assert.equal(verdediger.basis, db.score);

  Object.assign(st.dyn[verdediger.id], { sb: 3, ont: 2.4, rol: 'LM', lp: { RB: 0.95 }, ct: 4, ln: 1.25, mor: 80, vorm: 1.5, rt: 50, vh: 70 });
  Object.assign(st.dyn[keeper.id], { rol: 'K', sb: 100 });
  st.jaar = 1;
  E.pasScoresToe(d, st);

  assert.equal(verdediger.start, db.score, 'the database score is kept on the first application only');
  assert.equal(verdediger.basis, Math.min(95, Math.round(db.score + 3)));
  assert.equal(verdediger.score, Math.min(95, Math.round(db.score + 5.4)));
  assert.equal(verdediger.rol, 'LM');
  assert.equal(verdediger.pos, 'M');
  assert.equal(verdediger.breed, false);
  assert.equal(verdediger.rol0, db.rol);
  gelijk(verdediger.lp, { RB: 0.95 });
  assert.equal(verdediger.ct, 4);
  assert.equal(verdediger.cr, 3);
  assert.equal(verdediger.ln, 1.25);
  const vm = 1 + 0.010 * 1.5 + 0.0005 * 20 - 0.0007 * 20 - 0.001 * 20;
  assert.ok(Math.abs(verdediger.vm - vm) < 1e-12);
  // age from the birth date on 1 August of the season's first year
  const [j, m, dag] = verdediger.gd.split('-').map(Number);
  assert.equal(verdediger.lft, 2027 - j - ((m > 8 || (m === 8 && dag > 1)) ? 1 : 0));

  assert.equal(keeper.rol, 'K', 'a keeper code is not an outfield position');
  assert.equal(keeper.score, 95, 'scores stay within 20 to 95');

  // a dynamic record without the position goes back to the database position
  delete st.dyn[verdediger.id].rol;
  st.dyn[verdediger.id].ont = -200;
  E.pasScoresToe(d, st);
  assert.equal(verdediger.rol, db.rol);
  assert.equal(verdediger.pos, db.pos);
  assert.equal(verdediger.score, 20);
});

test('missing dynamic members read as their defaults; players without a birth date age by season', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const d = ctx.TRIVELO_DATA;
  const st = E.nieuwSpel(d, 'amstel', 'Jan', 3);
  const p = club(d, 'amstel').spelers[1];
  st.dyn[p.id] = {};
  E.pasScoresToe(d, st);
  assert.equal(p.vm, 1);
  assert.equal(p.score, p.start);
  assert.equal(p.lp, null);
  assert.equal(p.ln, null);
  assert.equal(p.ct, E.beginContract(p));

  const zonder = club(d, 'domstad').spelers.find((s) => s.id === 'domstad-14');
  assert.equal(zonder.lft, null, 'no age stays unknown');
  const gd = club(d, 'maasstad').spelers.find((s) => !s.gd && s.lft != null)
    || (() => { const s = club(d, 'maasstad').spelers[0]; delete s.gd; return s; })();
  st.jaar = 2;
  st.cj = 1;
  E.pasScoresToe(d, st);
  assert.equal(gd.lft, gd.lft0 + 2);
  assert.equal(gd.ct, 1 + E.beginContract(gd));
  assert.equal(gd.cr, gd.ct - 2);
});

test('the starting contract length depends on the id and the database age only', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const grenzen = (lft) => (lft >= 33 ? [0, 1] : lft >= 30 ? [0, 2] : [0, 3]);
  const tel = new Map();
  for (let i = 0; i < 3000; i++) {
    const lft = [null, 18, 25, 30, 32, 33, 37][i % 7];
    const p = { id: `club${i % 50}-${i}`, lft };
    const n = E.beginContract(p);
    const [laag, hoog] = grenzen(lft === null ? 26 : lft);
    assert.ok(Number.isInteger(n) && n >= laag && n <= hoog, `${p.id} aged ${lft}: ${n}`);
    const x = E.vastGetal(`${p.id}:contract`);
    if (lft === 18) tel.set(n, (tel.get(n) || 0) + 1);
    if (lft === null) assert.equal(n, E.beginContract({ id: p.id, lft: 26 }));
    if (lft === 37) assert.equal(n, x < 0.6 ? 0 : 1);
  }
  assert.equal(tel.size, 4, 'young players get every length from 0 to 3');
  // once kept, the database age counts, not today's
  const p = { id: 'amstel-3', lft0: 34, lft: 29 };
  assert.ok(E.beginContract(p) <= 1);
  assert.throws(() => E.beginContract({}), { name: 'TypeError' });
});

test('the potential cache is cleared when the potential seed changes', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const d = ctx.TRIVELO_DATA;
  const st = E.nieuwSpel(d, 'amstel', 'Jan', 3);
  const p = club(d, 'amstel').spelers[0];
  const vrij = { id: 'vrij-1', naam: 'Vrije Speler', pos: 'A', rol: 'SP', score: 40, lft: 30 };
  d.vrij.spelers.push(vrij);
  const pot = (s) => E.spelerCaches(s).pot;
  E.potentieel(p, st);
  E.potentieel(vrij, st);
  E.spelerCaches(p).pot = 81;
  E.pasScoresToe(d, st);
  assert.equal(pot(p), 81, 'same seed: the cache stays');
  assert.equal(E.potentieel(p, st), 81);
  assert.equal(vrij.score, 40, 'free agents get the derived fields');
  st.pz += 1;
  E.pasScoresToe(d, st);
  assert.equal(pot(p), undefined);
  assert.equal(pot(vrij), undefined);
});

test('hooks run in the order they were added; unknown hooks are refused', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  gelijk(Object.keys(E.haken), ['nieuwSpel', 'naHerstel', 'naSpeeldag', 'wedstrijden', 'nieuwSeizoen', 'seizoenEinde']);
  const volgorde = [];
  E.haak('wedstrijden', (data, st, extra) => volgorde.push(['een', data, st, extra]));
  E.haken.wedstrijden.push((data, st, extra) => volgorde.push(['twee', extra.soort]));
  E.roep('wedstrijden', 'D', 'S', { soort: 'competitie' });
  gelijk(volgorde, [['een', 'D', 'S', { soort: 'competitie' }], ['twee', 'competitie']]);
  E.roep('naHerstel', 'D', 'S');
  assert.throws(() => E.roep('bestaatNiet', 'D', 'S'), /onbekende haak/);
  assert.throws(() => E.roep('__proto__', 'D', 'S'), /onbekende haak/);
  assert.throws(() => E.haak('nieuwSpel', 'geen functie'), { name: 'TypeError' });
});

test('line-up, national cup and the new-game hook come last, in that order, when their modules exist', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const d = ctx.TRIVELO_DATA;
  const stappen = [];
  E.autoOpstelling = (data, st, clubId) => {
    stappen.push('opstelling');
    assert.equal(clubId, 'amstel');
    assert.equal(club(data, 'amstel').spelers[0].basis !== undefined, true, 'scores are applied first');
    assert.ok(st.rest.length > 0);
    return { formatie: '4-3-3', basis: [] };
  };
  E.nieuweBekerVoor = (data, st, rnd) => { stappen.push('beker'); st.beker = { ronde: 0, trek: Math.floor(rnd() * 100) }; };
  E.haak('nieuwSpel', (data, st) => { stappen.push('haak'); assert.ok(st.beker); });
  const st = E.nieuwSpel(d, 'amstel', 'Jan', 9);
  gelijk(stappen, ['opstelling', 'beker', 'haak']);
  gelijk(st.opstelling, { formatie: '4-3-3', basis: [] });
  const nog = E.nieuwSpel(d, 'amstel', 'Jan', 9);
  gelijk(nog.beker, st.beker, 'the cup draws from the game\'s generator');
});

test('rebuilding a saved game lays it over the database world', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const d = ctx.TRIVELO_DATA;
  const st = E.nieuwSpel(d, 'amstel', 'Jan', 11);
  const amstel = club(d, 'amstel');
  const p = amstel.spelers[2];
  st.dyn[p.id].sb = 4;
  st.indeling = { 2: ['hofstad'], 1: ['martini'] };
  st.markt = { gedaan: [{ id: 'maasstad-77' }] };
  delete st.rest;
  st.ander = { divisie: 16, schema: [], uitslagen: [] };
  delete st.training;
  const bewaard = JSON.parse(JSON.stringify(st));
  // the save leaves out base members
  for (const id of Object.keys(bewaard.dyn)) for (const [k, v] of Object.entries(BASIS)) if (bewaard.dyn[id][k] === v) delete bewaard.dyn[id][k];
  bewaard.dyn[p.id].fit = 77;
  delete bewaard.dyn[amstel.spelers[3].id];

  const nieuw = pagina();
  const E2 = nieuw.Engine;
  const d2 = nieuw.TRIVELO_DATA;
  // the page played another game first
  E2.nieuwSpel(d2, 'lichtstad', 'X', 1);
  club(d2, 'lichtstad').spelers.pop();
  const terug = E2.herbouwWereld(d2, bewaard);
  assert.equal(terug, bewaard);

  assert.equal(Object.getPrototypeOf(bewaard.dyn), null);
  gelijk(bewaard.dyn[p.id], { ...BASIS, fit: 77, sb: 4 });
  gelijk(bewaard.dyn[amstel.spelers[3].id], BASIS, 'a squad player without a record gets one');
  assert.equal(club(d2, 'lichtstad').spelers.length, club(d, 'lichtstad').spelers.length);
  assert.equal(club(d2, 'hofstad').divisie, 2);
  assert.equal(club(d2, 'martini').divisie, 1);
  assert.ok(E2.alleLigas(d2).includes(2));
  gelijk(E2.ligaIds(d2, 1).sort(), E.ligaIds(d, 1).filter((id) => id !== 'hofstad').concat('martini').sort());
  // a player of the earlier edition that the game still names is back
  assert.equal(E2.clubVan(d2, 'maasstad-77'), 'maasstad');
  gelijk(bewaard.dyn['maasstad-77'], BASIS);
  // older members
  gelijk(bewaard.rest, [{ divisie: 16, schema: [], uitslagen: [] }]);
  assert.equal('ander' in bewaard, false);
  assert.equal(bewaard.training.intensiteit, 'normaal');
  // derived fields
  const p2 = club(d2, 'amstel').spelers[2];
  assert.equal(p2.basis, Math.min(95, p2.start + 4));

  // loading the same game again gives the same world
  const eerst = squads(d2);
  E2.herbouwWereld(d2, JSON.parse(JSON.stringify(bewaard)));
  gelijk(squads(d2), eerst);
});

test('a saved game naming youth players by their academy id is renumbered', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const d = ctx.TRIVELO_DATA;
  const st = E.nieuwSpel(d, 'amstel', 'Jan', 11);
  // jongamstel-10 moved up from the academy as amstel-j9
  const zelfde = JSON.parse(JSON.stringify(st));
  delete zelfde.dyn['jongamstel-10'];
  zelfde.dyn['amstel-j9'] = { fit: 88, w: 3 };
  zelfde.markt = { gedaan: [{ id: 'jongamstel-10', van: 'x' }, { id: 'amstel-j9', naar: 'jongamstel' }] };
  zelfde.volg = ['amstel-j9', 'amstel-4'];
  zelfde.opstelling = { basis: ['amstel-j9'], tekst: 'amstel-j9 speelt' };
  const log = [];
  ctx.TriveloLog = (t) => log.push(t);
  E.herbouwWereld(d, zelfde);
  gelijk(zelfde.dyn['jongamstel-10'], { ...BASIS, fit: 88, w: 3 });
  assert.equal(zelfde.dyn['amstel-j9'], undefined);
  gelijk(zelfde.markt.gedaan, [{ id: 'jongamstel-10', naar: 'jongamstel' }]);
  gelijk(zelfde.volg, ['jongamstel-10', 'amstel-4']);
  gelijk(zelfde.opstelling, { basis: ['jongamstel-10'], tekst: 'amstel-j9 speelt' }, 'only whole ids are renamed');
  gelijk(log, ['spel van voor de tweede elftallen: 1 jeugdspelers naar hun nieuwe nummer gezet']);
  // nothing to do for a current game
  assert.equal(E.hernoemOudeIds(d, zelfde), 0);
});

test('rebuilding refuses a broken state before it changes anything', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const d = ctx.TRIVELO_DATA;
  E.nieuwSpel(d, 'amstel', 'Jan', 1);
  club(d, 'amstel').spelers.pop();
  const voor = squads(d);
  assert.throws(() => E.herbouwWereld(d, null), { name: 'TypeError' });
  assert.throws(() => E.herbouwWereld(d, { dyn: [] }), { name: 'TypeError' });
  assert.throws(() => E.herbouwWereld(d, { dyn: { 'amstel-1': 5 } }), { name: 'TypeError' });
  gelijk(squads(d), voor);
});

test('herstelWereld also calls the market and season modules when they exist', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const d = ctx.TRIVELO_DATA;
  const geroepen = [];
  E.MARKT = { herstelSelecties: (data) => geroepen.push(['markt', data === d]) };
  E.SEIZOEN = { herstelIndeling: (data) => geroepen.push(['seizoen', data === d]) };
  E.herstelWereld(d);
  gelijk(geroepen, [['markt', true], ['seizoen', true]]);
});

test('a dynamic record is made only where missing', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const st = {};
  const d1 = E.zorgDyn(st, 'amstel-1');
  gelijk(d1, BASIS);
  d1.fit = 50;
  assert.equal(E.zorgDyn(st, 'amstel-1'), d1);
  assert.equal(E.dynVan(st, 'amstel-1'), d1);
  assert.equal(E.dynVan(st, 'constructor'), undefined);
  assert.equal(E.dynVan(st, '__proto__'), undefined);
  gelijk(E.zorgDyn(st, '__proto__'), BASIS);
  assert.equal(Object.getPrototypeOf(st.dyn), null);
  assert.throws(() => E.zorgDyn(st, 5), { name: 'TypeError' });
  assert.ok(Object.isFrozen(E.DYN_BASIS));
});

test('the reference date follows the state', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  assert.equal(E.peildatum({ seizoen: '2026/27', jaar: 0 }), '2026-08-01');
  assert.equal(E.peildatum({ seizoen: '2026/27', jaar: 3, ronde: 4 }), '2029-08-01');
  assert.equal(E.peildatum({ seizoen: '2026/27', jaar: 0, dagModus: true, dag: '2026-11-03' }), '2026-11-03');
  E.KALENDER = { rondeDatum: (st, r) => (r === 4 ? ['2026-09-19', '2026-09-20'] : null) };
  assert.equal(E.peildatum({ seizoen: '2026/27', jaar: 0, ronde: 5 }), '2026-09-20');
  const leeftijden = [['2000-08-01', '2026-08-01', 26], ['2000-08-02', '2026-08-01', 25], ['2000-02-29', '2026-02-28', 25],
    ['2000-02-29', '2026-03-01', 26], ['onzin', '2026-08-01', null]];
  for (const [gd, dag, lft] of leeftijden) assert.equal(E.leeftijdOp(gd, dag), lft, `${gd} on ${dag}`);
});

test('attributes are worked out again only when the score, age, line or training offsets change', () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const d = ctx.TRIVELO_DATA;
  const st = E.nieuwSpel(d, 'amstel', 'Jan', 3);
  const aanroepen = [];
  E.eigenschappen = (p, dyn) => { aanroepen.push(p.id); return { score: p.score, at: dyn && dyn.at ? { ...dyn.at } : null }; };
  E.pasScoresToe(d, st);
  const allen = aanroepen.length;
  assert.equal(allen, d.clubs.reduce((n, c) => n + c.spelers.length, 0) + d.vrij.spelers.length);
  const p = club(d, 'amstel').spelers[4];
  gelijk(p.eig, { score: p.score, at: null });

  aanroepen.length = 0;
  E.pasScoresToe(d, st);
  gelijk(aanroepen, [], 'nothing changed');

  st.dyn[p.id].ont = 3;
  E.pasScoresToe(d, st);
  gelijk(aanroepen, [p.id], 'the score changed');
  aanroepen.length = 0;
  st.dyn[p.id].at = { passen: 0.5 };
  E.pasScoresToe(d, st);
  st.dyn[p.id].at.passen = 1;
  E.pasScoresToe(d, st);
  gelijk(aanroepen, [p.id, p.id], 'the training offsets changed');
  gelijk(p.eig, { score: p.score, at: { passen: 1 } });
  aanroepen.length = 0;
  p.eig = null;
  E.pasScoresToe(d, st);
  gelijk(aanroepen, [p.id], 'a cleared cache is filled again');
});
