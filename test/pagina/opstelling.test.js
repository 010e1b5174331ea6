'use strict';
// Team selection and strength: availability, the assistant's eleven, the
// line-up check, specialists, team records, strength minute by minute and
// man-marking.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');

const ctx = laadPagina({ vervang: KLEINE_WERELD });
const E = ctx.Engine;
const data = ctx.TRIVELO_DATA;
const plat = (x) => JSON.parse(JSON.stringify(x));
const dicht = (a, b, eps = 1e-9) => Math.abs(a - b) <= eps;

function spel() {
  return E.nieuwSpel(data, 'amstel', 'Test', 11);
}
function ids(lijst) {
  return plat(lijst.map((s) => s.id));
}

let landNr = 0;
// A national team (registered as a club) made of the given player records.
function landploeg(spelers) {
  const id = 'land-t' + (++landNr);
  const team = { id, naam: 'Proefland ' + landNr, kort: 'Proefland', land: 'nl', divisie: 0, aanvoerder: null, spelers };
  for (const s of spelers) s.id = id + '-' + s.id;
  E.registreerClub(data, team);
  return team;
}
function p(id, pos, rol, score, extra) {
  return Object.assign({ id, naam: 'Speler ' + id, kort: id, nat: 'nl', pos, rol, rol2: null, score, lft: 26 }, extra || {});
}

test('availability: injuries, suspensions of the kind, and for the manager registration and international duty', () => {
  const st = spel();
  const alle = ids(E.beschikbaar(data, st, 'maasstad', 'competitie'));
  assert.equal(alle.length, E.club(data, 'maasstad').spelers.length);
  st.dyn['maasstad-3'].bl = 2;
  st.dyn['maasstad-4'].sch = 1;
  st.dyn['maasstad-5'].schB = 1;
  const comp = ids(E.beschikbaar(data, st, 'maasstad', 'competitie'));
  assert.ok(!comp.includes('maasstad-3') && !comp.includes('maasstad-4') && comp.includes('maasstad-5'));
  const beker = ids(E.beschikbaar(data, st, 'maasstad', 'beker'));
  assert.ok(beker.includes('maasstad-4') && !beker.includes('maasstad-5'));
  assert.ok(ids(E.beschikbaar(data, st, 'maasstad', 'oefen')).includes('maasstad-4'), 'nobody is suspended for a friendly');
  assert.deepEqual(plat(E.beschikbaar(data, st, 'bestaatniet', 'competitie')), []);

  // only the manager's club is held to registration and international duty
  const oudReg = E.REG;
  const oudIl = E.INTERLAND;
  try {
    E.REG = { mag: (d, s, id, soort) => !(id === 'amstel-3' && soort === 'europa') };
    E.INTERLAND = { weg: (d, s, id) => id === 'amstel-4' || id === 'maasstad-6' };
    const eu = ids(E.beschikbaar(data, st, 'amstel', 'europa'));
    assert.ok(!eu.includes('amstel-3') && !eu.includes('amstel-4'));
    assert.ok(ids(E.beschikbaar(data, st, 'amstel', 'competitie')).includes('amstel-3'));
    assert.ok(ids(E.beschikbaar(data, st, 'maasstad', 'competitie')).includes('maasstad-6'));
  } finally {
    E.REG = oudReg;
    E.INTERLAND = oudIl;
  }
});

test('best eleven: strongest first, a keeper in goal, every slot of the formation filled in order', () => {
  const st = spel();
  const spelers = E.club(data, 'amstel').spelers;
  const r = E.kiesElf(st, spelers, '4-4-2', false);
  const basis = plat(r.basis);
  assert.equal(basis.length, 11);
  assert.equal(new Set(basis).size, 11);
  assert.equal(basis[0], 'amstel-2', 'the best keeper');
  // the sum is the strengths of the chosen players on their slots
  let som = 0;
  plat(E.plekken('4-4-2')).forEach((c, i) => { som += E.kracht(E.speler(data, basis[i]), 100, c); });
  assert.ok(dicht(r.som, som, 1e-6));
  // rotating leaves a tired player out when a fresh one is nearly as good
  st.dyn['amstel-2'].fit = 80;
  assert.equal(plat(E.kiesElf(st, spelers, '4-4-2', false).basis)[0], 'amstel-2', 'without rotation he still plays');
  assert.equal(plat(E.kiesElf(st, spelers, '4-4-2', true).basis)[0], 'amstel-16');
});

test('a squad without a keeper: an outfield player in goal at 0.4 of his ability, or an empty goal', () => {
  const st = spel();
  const r = E.kiesElf(st, E.club(data, 'sabana').spelers, '4-3-3', false);
  const basis = plat(r.basis);
  assert.equal(basis.filter(Boolean).length, 11, 'thirteen outfield players fill every slot');
  const inDoel = E.speler(data, basis[0]);
  assert.equal(E.rolFactor(inDoel, 'K'), 0.4);
  const tien = E.club(data, 'sabana').spelers.slice(0, 10);
  const r2 = plat(E.kiesElf(st, tien, '4-3-3', false).basis);
  assert.equal(r2.filter(Boolean).length, 10);
  assert.equal(r2[0], null, 'with ten players the weakest slot, the goal, stays empty');
});

test('the assistant tries seven formations and replaces the first only for a sum more than 0.01 higher', () => {
  const st = spel();
  // all keepers of one score: every formation sums the same, so 4-3-3 stays
  const keepers = [];
  for (let i = 1; i <= 14; i++) keepers.push(p('k' + i, 'K', 'K', 60));
  const team = landploeg(keepers);
  const ops = E.autoOpstelling(data, st, team.id);
  assert.equal(ops.formatie, '4-3-3');
  assert.equal(ops.mentaliteit, 'normaal');
  assert.equal(ops.rollen.aanvoerder, null, 'a national team has no database captain');
  assert.deepEqual(plat(ops.instr), plat(E.INSTR_STANDAARD));

  // three good strikers: a two-striker formation wins
  const spelers = [p('k', 'K', 'K', 60)];
  for (let i = 0; i < 4; i++) spelers.push(p('v' + i, 'V', i < 2 ? 'CV' : i === 2 ? 'RB' : 'LB', 60));
  for (let i = 0; i < 4; i++) spelers.push(p('m' + i, 'M', i < 2 ? 'CM' : i === 2 ? 'RM' : 'LM', 60));
  for (let i = 0; i < 3; i++) spelers.push(p('a' + i, 'A', 'SP', 85));
  const t2 = landploeg(spelers);
  const o2 = E.autoOpstelling(data, st, t2.id);
  assert.equal(o2.formatie, '4-4-2');
  assert.equal(E.autoOpstelling(data, st, t2.id, '3-5-2', 'aanvallend').formatie, '3-5-2');
  assert.equal(E.autoOpstelling(data, st, t2.id, null, 'onzin').mentaliteit, 'normaal');
  // the manager's own club does not rotate, other clubs do
  st.dyn['amstel-2'].fit = 80;
  assert.equal(E.autoOpstelling(data, st, 'amstel').basis[0], 'amstel-2');
  st.dyn['maasstad-1'].fit = 55;
  const m = E.autoOpstelling(data, st, 'maasstad').basis[0];
  assert.notEqual(m, null);
});

test('line-up check: every message in its order and wording', () => {
  const st = spel();
  const ops = E.autoOpstelling(data, st, 'amstel');
  assert.deepEqual(plat(E.controleerOpstelling(data, st, 'amstel', ops)), []);

  const fout = plat(ops);
  fout.basis = fout.basis.slice(0, 10);
  assert.deepEqual(plat(E.controleerOpstelling(data, st, 'amstel', fout)), ['De opstelling past niet bij de formatie.', 'Er is 1 plek niet ingevuld.']);

  const b = plat(ops);
  const naam = (id) => E.speler(data, id).naam;
  b.basis[1] = b.basis[2];
  b.basis[3] = 'maasstad-5';
  b.basis[4] = 'niemand-1';
  st.dyn[b.basis[5]].bl = 3;
  st.dyn[b.basis[6]].sch = 2;
  const geblesseerd = b.basis[5];
  const geschorst = b.basis[6];
  assert.deepEqual(plat(E.controleerOpstelling(data, st, 'amstel', b)), [
    naam(b.basis[2]) + ' staat twee keer opgesteld.',
    naam('maasstad-5') + ' zit niet meer in de selectie.',
    'Een speler zit niet meer in de selectie.',
    naam(geblesseerd) + ' is geblesseerd en kan niet spelen.',
    naam(geschorst) + ' is geschorst en kan niet spelen.',
  ]);

  st.dyn[geblesseerd].bl = 0;
  st.dyn[geschorst].sch = 0;
  const oudIl = E.INTERLAND;
  const oudReg = E.REG;
  try {
    const c = plat(ops);
    E.INTERLAND = { weg: (d, s, id) => id === c.basis[7] };
    E.REG = { mag: (d, s, id) => id !== c.basis[8] };
    c.basis[9] = null;
    c.basis[10] = null;
    assert.deepEqual(plat(E.controleerOpstelling(data, st, 'amstel', c)), [
      naam(c.basis[7]) + ' is opgeroepen voor het nationale elftal en kan niet spelen.',
      naam(c.basis[8]) + ' is niet ingeschreven voor deze competitie en kan niet spelen.',
      'Er zijn 2 plekken niet ingevuld.',
    ]);
  } finally {
    E.INTERLAND = oudIl;
    E.REG = oudReg;
  }

  // an empty slot passes when no more players are available than those picked
  const tien = landploeg(Array.from({ length: 10 }, (_, i) => p('x' + i, i === 0 ? 'K' : 'M', i === 0 ? 'K' : 'CM', 55)));
  const o10 = E.autoOpstelling(data, st, tien.id);
  assert.equal(plat(o10.basis).filter(Boolean).length, 10);
  assert.deepEqual(plat(E.controleerOpstelling(data, st, tien.id, o10)), []);
});

test('tidying the manager line-up empties the slots of injured and suspended players', () => {
  const st = spel();
  const basis = st.opstelling.basis;
  const a = basis[3];
  const b = basis[4];
  st.dyn[a].bl = 1;
  st.dyn[b].sch = 1;
  E.ruimOpstellingOp(st);
  assert.equal(st.opstelling.basis[3], null);
  assert.equal(st.opstelling.basis[4], null);
  assert.equal(st.opstelling.basis.filter(Boolean).length, 9);
});

test('specialists and leadership', () => {
  const oud = p('o', 'M', 'CM', 80, { lft: 33 });
  const jong = p('j', 'M', 'CM', 50, { lft: 19 });
  assert.ok(dicht(E.leiderschap(oud), 0.6 + 0.4 * 25 / 30));
  assert.equal(E.leiderschap(jong), 0);
  assert.ok(dicht(E.leiderschap(p('n', 'M', 'CM', 70, { lft: null })), 0.6 * 5 / 12 + 0.4 * 0.5));

  const st = spel();
  const ops = E.autoOpstelling(data, st, 'amstel');
  const team = E.maakTeam(data, st, 'amstel', ops, true, 'competitie');
  const veld = team.veld;
  const zelf = E.specialisten(data, veld, { aanvoerder: veld[5].id, strafschop: 'amstel-99', vrijetrap: null, corner: null });
  assert.equal(zelf.aanvoerder, veld[5].id);
  assert.equal(zelf.vast.aanvoerder, true);
  assert.equal(zelf.vast.strafschop, false);
  assert.notEqual(zelf.strafschop, veld[0].id, 'the keeper never takes the penalty');
  assert.notEqual(zelf.corner, veld[0].id);
  // the penalty taker is the one with the best (score + finishing) / 2, defenders at 0.95
  let beste = null;
  let w = -1;
  for (const slot of veld.slice(1)) {
    const s = E.speler(data, slot.id);
    const v = (s.score + s.eig.afwerken) / 2 * (s.pos === 'V' ? 0.95 : 1);
    if (v > w) { w = v; beste = slot.id; }
  }
  assert.equal(zelf.strafschop, beste);

  // the captain's leadership follows his age, also when nothing else about him changed
  const geen = { aanvoerder: null, strafschop: null, vrijetrap: null, corner: null };
  const eerst = E.specialisten(data, veld, geen).aanvoerder;
  const kapitein = E.speler(data, eerst);
  const lft = kapitein.lft;
  kapitein.lft = 15;
  try {
    assert.notEqual(E.specialisten(data, veld, geen).aanvoerder, eerst);
  } finally {
    kapitein.lft = lft;
  }
});

test('team record: empty slots for unavailable players, the bench by score, roles for the computer side', () => {
  const st = spel();
  const ops = E.autoOpstelling(data, st, 'maasstad');
  const weg = ops.basis[2];
  st.dyn[weg].bl = 1;
  const t = E.maakTeam(data, st, 'maasstad', ops, false, 'competitie');
  assert.equal(t.veld[2].id, null);
  assert.equal(t.veld[2].energie, 0);
  assert.equal(t.wisselsOver, 5);
  assert.equal(t.momentenMax, 3);
  assert.equal(t.auto, true);
  assert.ok(!t.bank.includes(weg));
  const scores = t.bank.map((id) => E.speler(data, id).score);
  assert.deepEqual(scores, scores.slice().sort((a, b) => b - a));
  for (const slot of t.veld) {
    if (!slot.id) continue;
    assert.equal(slot.rv, E.besteRolVoor(E.speler(data, slot.id), slot.rol));
    assert.equal(slot.tk, 'ondersteunend');
    assert.ok(t.pm[slot.id] && t.pm[slot.id].basis === true);
  }
  // the user's own side plays the standard roles unless he chose others
  const u = E.maakTeam(data, st, 'maasstad', Object.assign({}, ops, { taken: [{ rv: 'x', tk: 'aanvallend' }, { rv: 'aanvallend', tk: 'verdedigend' }] }), true, 'competitie');
  assert.equal(u.veld[0].tk, 'ondersteunend', 'the keeper always supports');
  assert.equal(u.veld[0].rv, 'standaard');
  assert.equal(u.veld[1].rv, 'aanvallend');
  assert.equal(u.veld[1].tk, 'verdedigend');
  assert.equal(u.veld[3].rv, 'standaard');
  // a player who is no longer in the squad does not play
  const vreemd = Object.assign({}, ops, { basis: ops.basis.slice() });
  vreemd.basis[4] = 'amstel-5';
  assert.equal(E.maakTeam(data, st, 'maasstad', vreemd, true, 'competitie').veld[4].id, null);
});

test('mean strengths and the computer side instructions', () => {
  assert.equal(E.clubKracht({ spelers: [] }), 50);
  const c = { spelers: [70, 60, 80].map((sc, i) => p('c' + i, 'M', 'CM', sc)) };
  assert.equal(E.clubKracht(c), 70);
  assert.equal(E.elftalKracht(data, { veld: [] }), 40);
  const gelijk = plat(E.instrVoorVerschil(0));
  assert.deepEqual(gelijk, plat(E.INSTR_STANDAARD));
  const sterk = plat(E.instrVoorVerschil(3));
  assert.equal(sterk.druk, 'hoog');
  assert.equal(sterk.stijl, 'balbezit');
  assert.equal(sterk.linie, 'hoog');
  const zwak = plat(E.instrVoorVerschil(-4));
  assert.deepEqual([zwak.druk, zwak.stijl, zwak.linie], ['laag', 'counter', 'diep']);
  assert.deepEqual(plat(E.instrVoorVerschil(-3.9)), gelijk);
  const st = spel();
  const v = plat(E.verwachteInstr(data, st, 'maasstad', 'kustwijk'));
  assert.equal(v.druk, 'hoog', 'a top-flight side against an amateur side presses');
});

function wedstrijd(opties) {
  const st = spel();
  return { st, m: E.maakWedstrijd(data, st, 'maasstad', 'lichtstad', Object.assign({ seed: 5, weer: false }, opties || {})) };
}

test('strength is pure: asking for it never draws and never changes the match', () => {
  const { m } = wedstrijd();
  const voor = m.rnd;
  let n = 0;
  m.rnd = () => { n++; return voor(); };
  const a = plat(E.sterkte(m, 0));
  const b = plat(E.sterkte(m, 0));
  E.sterkte(m, 1);
  E.rollenInWedstrijd(m, 0);
  E.liveCijfers(m, 1);
  assert.equal(n, 0);
  assert.deepEqual(a, b);
  for (const k of ['att', 'def', 'ctl', 'ctlK', 'ctlT', 'counter']) assert.ok(Number.isFinite(a[k]) && a[k] > 0, k);
  assert.throws(() => E.sterkte(m, 2), /kant/);
});

test('a side with eight outfield players plays at 0.91 squared; an empty goal counts as 25', () => {
  const { m } = wedstrijd({ opstellingen: undefined });
  const t = m.T[0];
  // standard roles, so the role totals stay 1 whoever leaves
  for (const slot of t.veld) { slot.rv = 'standaard'; slot.tk = 'ondersteunend'; }
  t.rtV++;
  const vol = E.sterkte(m, 0);
  t.veld[4].id = null; t.veld[4].leegDoor = 'rood';
  t.veld[7].id = null; t.veld[7].leegDoor = 'rood';
  const acht = E.sterkte(m, 0);
  assert.ok(dicht(acht.ctlT / vol.ctlT, 0.91 * 0.91, 1e-12));

  // an empty goal counts as a keeper worth 25: the same defence as a man in
  // goal whose strength is exactly 25
  t.rollen.aanvoerder = t.veld[5].id;
  const slot0 = t.veld[0];
  slot0.energie = 100;
  const c = E.slotInfo(m, slot0);
  c.basis = 25;
  const vijfentwintig = E.sterkte(m, 0);
  const keeper = slot0.id;
  slot0.id = null;
  slot0.leegDoor = 'rood';
  const leeg = E.sterkte(m, 0);
  assert.ok(dicht(leeg.def, vijfentwintig.def, 1e-9));
  assert.ok(dicht(leeg.att, vijfentwintig.att, 1e-9), 'the keeper plays no part in attack');
  slot0.id = keeper;
});

test('a different shape without the ball costs attack and some possession', () => {
  const { m } = wedstrijd();
  const t = m.T[0];
  t.formatie = '4-3-3';
  const voor = E.sterkte(m, 0);
  t.formatieZonder = '5-4-1';
  const na = E.sterkte(m, 0);
  assert.ok(na.att < voor.att);
  assert.ok(dicht(na.ctlT / voor.ctlT, 0.99));
  t.formatieZonder = '4-3-3';
  assert.deepEqual(plat(E.sterkte(m, 0)), plat(voor), 'the same shape counts as none');
});

test('man-marking: checks, and it ends by itself when either player leaves', () => {
  const { m } = wedstrijd();
  const [t0, t1] = m.T;
  assert.deepEqual(plat(E.zetMandekking(m, 0, t1.veld[9].id, t0.bank[0])), { ok: false, fout: 'Beide spelers moeten in het veld staan.' });
  assert.deepEqual(plat(E.zetMandekking(m, 0, t1.veld[9].id, t0.veld[0].id)), { ok: false, fout: 'Je keeper kan niemand mandekken.' });
  assert.deepEqual(plat(E.zetMandekking(m, 0, t1.veld[0].id, t0.veld[5].id)), { ok: false, fout: 'Een keeper mandekken heeft geen zin.' });
  assert.equal(t0.md, null);
  assert.deepEqual(plat(E.zetMandekking(m, 0, t1.veld[9].id, t0.veld[5].id)), { ok: true });
  assert.deepEqual(plat(E.mandekking(m, 0)), { op: t1.veld[9].id, door: t0.veld[5].id });
  t1.veld[9].id = null;
  t1.veld[9].leegDoor = 'blessure';
  assert.equal(E.mandekking(m, 0), null);
  assert.equal(t0.md, null);
  E.zetMandekking(m, 0, t1.veld[8].id, t0.veld[5].id);
  assert.deepEqual(plat(E.zetMandekking(m, 0, null)), { ok: true });
  assert.equal(t0.md, null);
});

test('in a match the specialists follow the pitch: a chosen taker who goes off loses the role', () => {
  const st = spel();
  const ops = E.autoOpstelling(data, st, 'amstel');
  ops.rollen.strafschop = ops.basis[9];
  const m = E.maakWedstrijd(data, st, 'amstel', 'maasstad', { seed: 3, weer: false, opstellingen: { amstel: ops } });
  const r1 = plat(E.rollenInWedstrijd(m, 0));
  assert.equal(r1.strafschop, ops.basis[9]);
  assert.equal(r1.vast.strafschop, true);
  const uit = E.wissel(m, 0, ops.basis[9], m.T[0].bank[0]);
  assert.equal(uit.ok, true);
  const r2 = plat(E.rollenInWedstrijd(m, 0));
  assert.notEqual(r2.strafschop, ops.basis[9]);
  assert.equal(r2.vast.strafschop, false);
  assert.notEqual(r2.strafschop, null);
});
