'use strict';
// Positions, formations, suitability, attributes, roles and duties,
// instructions, set pieces, character and hidden traits: pure calculation on
// player records.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');

const ctx = laadPagina({ vervang: KLEINE_WERELD });
const E = ctx.Engine;
const plat = (x) => JSON.parse(JSON.stringify(x));
const dicht = (a, b, eps = 1e-9) => Math.abs(a - b) <= eps;

function speler(velden) {
  return Object.assign({ id: 'proef-' + Math.random().toString(36).slice(2), naam: 'Proef', score: 70, lft: 27, pos: 'M', rol: 'CM', rol2: null }, velden);
}

test('formations: fourteen of eleven slots with the keeper first; an unknown name reads as 4-3-3', () => {
  assert.equal(E.FORMATIE_VOLGORDE.length, 14);
  for (const f of E.FORMATIE_VOLGORDE) {
    const p = plat(E.plekken(f));
    assert.equal(p.length, 11, f);
    assert.equal(p[0], 'K', f);
    assert.equal(p.filter((c) => c === 'K').length, 1, f);
  }
  const standaard = plat(E.plekken('4-3-3'));
  for (const naam of ['9-9-9', '', null, undefined, '__proto__', 'constructor', 42]) {
    assert.deepEqual(plat(E.plekken(naam)), standaard, String(naam));
  }
  assert.deepEqual(plat(E.lijnen('3-5-2')), ['K', 'V', 'V', 'V', 'V', 'M', 'M', 'M', 'V', 'A', 'A']);
  // 5-4-1 plays with full-backs, not wing-backs
  assert.deepEqual(plat(E.plekken('5-4-1')), ['K', 'RB', 'CV', 'CV', 'CV', 'LB', 'RM', 'CM', 'CM', 'LM', 'SP']);
});

test('suitability: same code, related pairs both ways, keeper 0.4, otherwise by line distance', () => {
  const gevallen = [
    ['RB', 'RB', 1], ['RB', 'LB', 0.92], ['LB', 'RB', 0.92], ['CM', 'AM', 0.94], ['AM', 'CM', 0.94],
    ['RA', 'LA', 0.95], ['LVB', 'CV', 0.8], ['SP', 'LM', 0.84],
    ['K', 'CV', 0.4], ['SP', 'K', 0.4],
    ['RB', 'CV', 0.86], ['CV', 'RB', 0.86],
    ['RM', 'LB', 0.76], // adjacent lines, no pair
    ['CV', 'SP', 0.66], // two lines apart
    ['VM', 'RM', 0.84], // same line, no pair
  ];
  for (const [a, b, w] of gevallen) assert.equal(E.past(a, b), w, a + '-' + b);
});

test('share of ability: wing-back side, second position, unknown exact position and learned positions', () => {
  const rechts = speler({ pos: 'V', rol: 'RB', wb: 'R' });
  assert.equal(E.rolFactor(rechts, 'RVB'), 1);
  assert.equal(E.rolFactor(rechts, 'LVB'), 0.86);
  assert.equal(E.rolFactor(speler({ pos: 'V', rol: 'RB', wb: 'RL' }), 'LVB'), 1);
  assert.equal(E.rolFactor(speler({ pos: 'V', rol: 'RB' }), 'RVB'), 0.93);
  // players with the same position fields share their kept row; a change of
  // one player's fields is his alone
  const a = speler({ pos: 'V', rol: 'RB' });
  const b = speler({ pos: 'V', rol: 'RB' });
  assert.equal(E.rolFactor(a, 'RVB'), 0.93);
  assert.equal(E.rolFactor(b, 'RVB'), 0.93);
  a.wb = 'R';
  assert.equal(E.rolFactor(a, 'RVB'), 1);
  assert.equal(E.rolFactor(b, 'RVB'), 0.93);
  assert.deepEqual(plat(E.rolFactorOrde(b)), plat(E.rolFactorOrde(speler({ pos: 'V', rol: 'RB' }))));
  a.pos = 'A';
  a.wb = undefined;
  a.rol = 'SP';
  assert.equal(E.rolFactorOrde(a)[0], E.POSITIES.indexOf('SP'), 'his own order follows his new position');
  assert.equal(E.rolFactorOrde(b)[0], E.POSITIES.indexOf('RB'));

  // second position counts at 0.97 of its own suitability when that is higher
  const tweede = speler({ pos: 'M', rol: 'VM', rol2: 'AM' });
  assert.ok(dicht(E.rolFactor(tweede, 'AM'), 0.97));
  assert.ok(dicht(E.rolFactor(tweede, 'SP'), 0.97 * 0.9));
  assert.equal(E.rolFactor(tweede, 'CV'), 0.9);

  const breed = speler({ pos: 'M', rol: 'CM', breed: true });
  assert.equal(E.rolFactor(breed, 'AM'), 0.94);
  assert.equal(E.rolFactor(breed, 'VM'), 0.95);
  assert.equal(E.rolFactor(breed, 'RM'), 0.93);
  assert.equal(E.rolFactor(breed, 'LM'), 0.93);
  assert.equal(E.rolFactor(breed, 'SP'), 0.76);

  const geleerd = speler({ pos: 'V', rol: 'CV', lp: { VM: 0.96, SP: 0.5 } });
  assert.equal(E.rolFactor(geleerd, 'VM'), 0.96);
  assert.equal(E.rolFactor(geleerd, 'SP'), 0.66, 'a learned share below the plain one changes nothing');

  assert.equal(E.rolFactor(speler({ pos: 'A', rol: 'SP' }), 'K'), 0.4);
  assert.equal(E.rolFactor(speler({ pos: 'K', rol: 'K' }), 'CM'), 0.4);
  assert.equal(E.rolFactor(speler({ pos: 'K', rol: 'K' }), '__proto__'), 0.4);
});

test('strength on a slot: score x share x fitness term x form-and-morale factor', () => {
  const s = speler({ score: 80, pos: 'V', rol: 'RB' });
  assert.ok(dicht(E.kracht(s, 100, 'RB'), 80));
  assert.ok(dicht(E.kracht(s, 50, 'LB'), 80 * 0.92 * 0.9));
  s.vm = 1.02;
  assert.ok(dicht(E.kracht(s, 100, 'CV'), 80 * 0.86 * 1.02));
});

test('attributes: the line profile and fixed spread around the score, with age and training offsets', () => {
  const d = ctx.TRIVELO_DATA;
  const echte = E.club(d, 'amstel').spelers;
  for (const s of echte) {
    const eig = E.eigenschappen(s, null);
    const keys = Object.keys(eig);
    const lijn = s.pos === 'K' ? 'K' : s.pos;
    assert.deepEqual(keys.slice().sort(), (lijn === 'K' ? plat(E.EIG_KEEPER) : plat(E.EIG_VELD)).sort(), s.id);
    // before rounding the weighted mean is the score: after rounding within half a point per attribute
    let gem = 0;
    for (const [k, w] of E.EIG_GEWICHT[lijn]) gem += w * eig[k];
    assert.ok(Math.abs(gem - s.score) <= 0.5 + 1e-9, s.id + ' mean ' + gem);
    for (const k of keys) assert.ok(eig[k] >= 15 && eig[k] <= 99);
    assert.equal(s.eig, eig, 'cached on the player');
  }

  // the same id always gives the same attributes; a retrained player keeps his old line's set
  const a = speler({ id: 'vast-1', pos: 'V', rol: 'CV', score: 60 });
  const b = speler({ id: 'vast-1', pos: 'M', pos0: 'V', rol: 'CM', score: 60 });
  assert.deepEqual(plat(E.eigenschappen(a, null)), plat(E.eigenschappen(b, null)));

  // age: an older player is slower and passes better
  const jong = E.eigenschappen(speler({ id: 'vast-2', pos: 'M', score: 60, lft: 21 }), null);
  const oud = E.eigenschappen(speler({ id: 'vast-2', pos: 'M', score: 60, lft: 33 }), null);
  assert.ok(oud.snelheid < jong.snelheid);
  assert.ok(oud.passen > jong.passen);

  // a training offset raises that attribute relative to the others
  const zonder = E.eigenschappen(speler({ id: 'vast-3', pos: 'A', score: 65 }), null);
  const met = E.eigenschappen(speler({ id: 'vast-3', pos: 'A', score: 65 }), { at: { afwerken: 6 } });
  assert.ok(met.afwerken - zonder.afwerken >= 4);
  assert.ok(met.snelheid <= zonder.snelheid);

  // unknown age counts as 26
  assert.deepEqual(plat(E.eigenschappen(speler({ id: 'vast-4', lft: null }), null)), plat(E.eigenschappen(speler({ id: 'vast-4', lft: 26 }), null)));
  assert.equal(E.eigenschapNaam('fysiek'), 'kracht en conditie');
});

test('role and duty suitability, and the role the assistant gives', () => {
  const s = speler({ pos: 'A', rol: 'SP', score: 70 });
  s.eig = { snelheid: 70, techniek: 70, passen: 70, afwerken: 70, verdedigen: 40, fysiek: 70 };
  assert.equal(E.rolPast(s, 'SP', 'targetman'), 1, 'attribute equal to the score: exactly 1');
  assert.equal(E.besteRolVoor(s, 'SP'), 'standaard');
  s.eig.fysiek = 73;
  assert.ok(dicht(E.rolPast(s, 'SP', 'targetman'), 1.12));
  assert.equal(E.besteRolVoor(s, 'SP'), 'standaard', 'three points above is not enough');
  s.eig.fysiek = 74;
  assert.equal(E.besteRolVoor(s, 'SP'), 'targetman');
  s.eig.passen = 80; // valse9 1.4 beats targetman 1.16
  assert.equal(E.besteRolVoor(s, 'SP'), 'valse9');
  s.eig.passen = 40;
  assert.equal(E.rolPast(s, 'SP', 'valse9'), 0.3, 'clamped');
  assert.equal(E.rolPast(s, 'SP', 'standaard'), 1);
  assert.equal(E.rolPast(null, 'SP', 'valse9'), 1);

  const v = speler({ pos: 'V', rol: 'CV', score: 60 });
  v.eig = { snelheid: 66, techniek: 60, passen: 63, afwerken: 40, verdedigen: 60, fysiek: 69 };
  assert.ok(dicht(E.taakPast(v, 'CV', 'aanvallend'), 1 + 0.04 * 6));
  assert.ok(dicht(E.taakPast(v, 'CV', 'verdedigend'), 1 + 0.04 * 4.5));
  assert.equal(E.taakPast(v, 'CV', 'ondersteunend'), 1);
  assert.equal(E.taakPast(v, 'K', 'aanvallend'), 1);
  assert.equal(E.pastWoord(1.15), 'past goed');
  assert.equal(E.pastWoord(0.9), 'past redelijk');
  assert.equal(E.pastWoord(0.89), 'past minder');

  assert.equal(E.geldigeRol('CM', 'targetman'), 'standaard');
  assert.equal(E.geldigeRol('LB', 'aanvallend'), 'aanvallend');
  assert.equal(E.geldigeRol('LVB', 'compleet'), 'compleet');
  assert.equal(E.geldigeTaak('K', 'aanvallend'), 'ondersteunend', 'the keeper always supports');
  assert.equal(E.geldigeTaak('CM', 'toString'), 'ondersteunend');
  assert.deepEqual(plat(E.rolOpties('RA')), ['standaard', 'binnendringend', 'diepgaand']);
  assert.equal(E.plekGroep('LVB'), 'VB');
  assert.equal(E.rolNaam('AM', 'spelmaker'), 'Nummer 10');
  assert.equal(E.rolNaam('LM', 'standaard'), 'Buitenspeler');
});

test('effect of a slot: role and duty scaled by suitability', () => {
  const s = speler({ pos: 'M', rol: 'CM', score: 70 });
  s.eig = { snelheid: 60, techniek: 70, passen: 75, afwerken: 60, verdedigen: 60, fysiek: 58 };
  const g = 1.2; // passen 75 against score 70
  const gt = 1 + 0.04 * ((60 + 60 + 58) / 3 - 70); // duty verdedigend asks verdedigen and fysiek... of a midfielder:
  const gtV = 1 + 0.04 * ((60 + 58) / 2 - 70);
  const eff = E.berekenPlekEffect(s, 'CM', 'spelmaker', 'verdedigend');
  assert.ok(dicht(eff.ctl, 0.013 * g));
  assert.ok(dicht(eff.def, -0.004 + 0.006 * gtV));
  assert.ok(dicht(eff.att, -0.006 * (2 - gtV)), 'a negative duty effect grows when the duty fits badly');
  assert.ok(dicht(eff.assist, (1 + 0.5 * g) * 0.85));
  assert.ok(dicht(eff.schot, 0.75));
  assert.ok(gt < 1);
  const leeg = E.berekenPlekEffect(null, 'SP', 'targetman', 'ondersteunend');
  assert.ok(dicht(leeg.kop, 1.6) && dicht(leeg.ctl, 0.004));
});

test('instructions: stored records are normalised, factors multiply over the eight kinds', () => {
  const leeg = plat(E.leesInstr(null));
  assert.deepEqual(leeg, plat(E.INSTR_STANDAARD));
  const vreemd = plat(E.leesInstr({ druk: 'extreem', tempo: 'hoog', __proto__: { stijl: 'counter' }, constructor: 'x', tijd: 'ja' }));
  assert.deepEqual(vreemd, Object.assign({}, leeg, { tempo: 'hoog', tijd: 'ja' }));
  const i = E.leesInstr({ druk: 'hoog', tempo: 'hoog', breedte: 'breed' });
  assert.ok(dicht(E.instrFactor(i, 'ctl'), 1.05 * 0.97 * 0.99));
  assert.ok(dicht(E.instrFactor(i, 'moe'), 1.15 * 1.1 * 1.03));
  assert.equal(E.instrFactor(i, 'tegenBuitenspel'), 1);
  assert.equal(E.instrFactor(E.leesInstr({ buitenspel: 'ja' }), 'tegenBuitenspel'), 1.9);

  assert.deepEqual(plat(E.leesSI({ schot: 'vaker', pass: 'gek' })), { schot: 'vaker', pass: 'normaal' });
  assert.equal(E.siEffect({ schot: 'normaal', pass: 'normaal' }), null);
  const si = plat(E.siEffect({ schot: 'vaker', pass: 'risico' }));
  assert.equal(si.schot, 1.6);
  assert.equal(si.raak, 0.93);
  assert.equal(si.assist, 1.35);
  assert.ok(dicht(si.ctl, -0.006) && dicht(si.att, 0.008));

  assert.deepEqual(plat(E.leesHerv({ corner: 'zijkant' })), { corner: 'hoog', vrijetrap: 'direct' });
  assert.deepEqual(plat(E.leesHerv({ corner: 'kort', vrijetrap: 'voorzet' })), { corner: 'kort', vrijetrap: 'voorzet' });
});

test('set-piece habits of a computer side: far post with a strong header, else by the club id', () => {
  const sterk = speler({ pos: 'V', rol: 'CV' });
  sterk.eig = { snelheid: 60, techniek: 60, passen: 60, afwerken: 60, verdedigen: 60, fysiek: 82 };
  const zwak = speler({ pos: 'V', rol: 'CV' });
  zwak.eig = { snelheid: 60, techniek: 60, passen: 60, afwerken: 60, verdedigen: 60, fysiek: 81 };
  assert.equal(E.kiesHerv('amstel', [zwak, sterk]).corner, 'tweede');
  const gewoon = E.kiesHerv('amstel', [zwak]).corner;
  const x = E.vastGetal('amstel:herv');
  assert.equal(gewoon, x < 0.5 ? 'hoog' : x < 0.75 ? 'eerste' : 'kort');
  assert.equal(E.kiesHerv('amstel', []).vrijetrap, E.vastGetal('amstel:vrijetrap') < 0.7 ? 'direct' : 'voorzet');
});

test('character follows the shares of the table, the same for an id in every game', () => {
  const telling = {};
  const n = 20000;
  for (let i = 0; i < n; i++) {
    const k = E.karakter({ id: 'c' + i + '-' + (i * 7919) });
    telling[k] = (telling[k] || 0) + 1;
  }
  for (const k of plat(E.KARAKTERS)) {
    const deel = (telling[k.k] || 0) / n;
    assert.ok(Math.abs(deel - k.deel) < 0.02, k.k + ' ' + deel);
  }
  assert.equal(E.karakter({ id: 'amstel-3' }), E.karakter({ id: 'amstel-3' }));
  assert.equal(E.karakter(null), 'gewoon');
  assert.equal(E.karakterNaam(null), 'evenwichtig');
});

test('hidden traits: 1 to 20, fixed per id, 10 without a player, never saved with the player', () => {
  const s = speler({ id: 'amstel-5' });
  const v = E.verborgen(s);
  for (const k of ['cons', 'groot', 'bless']) {
    assert.ok(Number.isInteger(v[k]) && v[k] >= 1 && v[k] <= 20, k);
    const verwacht = Math.min(20, Math.max(1, Math.round(1 + 19 * (E.vastGetal('amstel-5:' + k) + E.vastGetal('amstel-5:' + k + '2')) / 2)));
    assert.equal(v[k], verwacht, k);
  }
  assert.deepEqual(plat(E.verborgen(null)), { cons: 10, groot: 10, bless: 10 });
  assert.equal(JSON.stringify(s).includes('verborgen'), false);
  assert.equal(Object.keys(s).some((k) => k.startsWith('_')), false, 'the cache stays hidden');
});
