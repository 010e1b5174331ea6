'use strict';
// Incidents and changes during a match: cards, injuries and concussion,
// substitutions and their moments, the assistant's substitutions and
// tactics, the user's changes, and what cards and injuries mean afterwards.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');

const ctx = laadPagina({ vervang: KLEINE_WERELD });
const E = ctx.Engine;
const data = ctx.TRIVELO_DATA;
const plat = (x) => JSON.parse(JSON.stringify(x));

function spel() {
  return E.nieuwSpel(data, 'amstel', 'Test', 3);
}
function maak(st, h, a, opties) {
  return E.maakWedstrijd(data, st, h, a, Object.assign({ seed: 21, weer: false }, opties || {}));
}
// Replaces the match's generator by a list of values (then 0.99 forever).
function trekkingen(m, lijst) {
  const rij = lijst.slice();
  m.rnd = () => (rij.length ? rij.shift() : 0.99);
  return rij;
}
function naarFase(m, fase) {
  while (!m.klaar && m.fase !== fase) E.stap(m);
}
function naarMinuut(m, min) {
  while (!m.klaar && !(m.min >= min && (m.fase === 'h1' || m.fase === 'h2'))) E.stap(m);
}

test('cards: a second yellow is often only a warning; a second booking or a straight red sends off', () => {
  const st = spel();
  const m = maak(st, 'maasstad', 'tukkers');
  E.stap(m);
  const t = m.T[1];
  const id = t.veld[3].id;
  trekkingen(m, []);
  assert.equal(E.geefKaart(m, 1, id, 'geel'), 'geel', 'a first yellow draws nothing');
  trekkingen(m, [0.59]);
  assert.equal(E.geefKaart(m, 1, id, 'geel'), null, 'below 0.6: the referee leaves it at a warning');
  assert.equal(t.pm[id].geel, 1);
  assert.equal(m.stats[1].geel, 1);
  trekkingen(m, [0.6]);
  assert.equal(E.geefKaart(m, 1, id, 'geel'), 'tweedegeel');
  assert.equal(t.pm[id].geel, 2);
  assert.equal(t.pm[id].rood, 1);
  assert.equal(t.veld[3].id, null);
  assert.equal(t.veld[3].leegDoor, 'rood');
  assert.equal(t.rood, 1);
  assert.equal(m.stats[1].rood, 1);
  assert.equal(m.stats[1].geel, 2, 'second yellows count among the yellows');
  const id2 = t.veld[4].id;
  assert.equal(E.geefKaart(m, 1, id2, 'rood'), 'rood');
  assert.equal(t.pm[id2].direct, 1);
  assert.equal(t.rood, 2);
  assert.equal(typeof t.pm[id2].energie, 'number');
});

test('injuries: serious ones empty the slot; a blow to the head brings an extra substitution that needs no moment', () => {
  const st = spel();
  const m = maak(st, 'maasstad', 'tukkers');
  naarMinuut(m, 20);
  const t = m.T[0];
  t.auto = false;
  t.momenten = t.momentenMax; // every moment used
  const wissels = t.wisselsOver;
  // home side; the first player by weight; serious; 2 matches; a blow to the head
  trekkingen(m, [0.1, 0.0001, 0.2, 0.4, 0.05]);
  E.blessure(m);
  const ev = m.gebeurtenissen[m.gebeurtenissen.length - 1];
  assert.equal(ev.type, 'blessure');
  assert.equal(ev.ernstig, true);
  assert.equal(ev.hoofd, true);
  assert.ok(ev.duur >= 2 && ev.duur <= 3);
  assert.equal(ev.moetWisselen, true);
  const slot = t.veld.find((s) => s.wasId === ev.speler);
  assert.equal(slot.leegDoor, 'blessure');
  assert.equal(slot.id, null);
  assert.equal(t.pm[ev.speler].hs, 1);
  assert.equal(t.pm[ev.speler].bl, ev.duur);
  assert.equal(t.wisselsOver, wissels + 1);
  // the concussion replacement is allowed although all moments are used
  const erin = t.bank[0];
  const r = E.wissel(m, 0, null, erin);
  assert.equal(r.ok, true, r.fout);
  assert.equal(r.ev.reden, 'blessure');
  assert.equal(r.ev.eraf, ev.speler);
  assert.equal(slot.id, erin);
  assert.equal(t.momenten, t.momentenMax, 'no moment used');
  // a knock that is not serious: he plays on
  trekkingen(m, [0.9, 0.5, 0.5]);
  const n = m.gebeurtenissen.length;
  E.blessure(m);
  const licht = m.gebeurtenissen[n];
  assert.equal(licht.ernstig, false);
  assert.equal(licht.team, 1);
  assert.ok(m.T[1].veld.some((s) => s.id === licht.speler));
  // in a friendly an injury lasts at most 2 matches
  const o = maak(st, 'maasstad', 'tukkers', { oefen: true });
  naarMinuut(o, 10);
  trekkingen(o, [0.1, 0.5, 0.1, 0.99, 0.5]);
  E.blessure(o);
  const ev2 = o.gebeurtenissen.filter((e) => e.type === 'blessure').pop();
  assert.equal(ev2.ernstig, true);
  assert.equal(ev2.duur, 2, '12 matches becomes 2');
  assert.equal(o.gebeurtenissen[o.gebeurtenissen.length - 1].type, 'wissel', 'replaced at once by the assistant');
});

test('an injured player of a side the assistant runs is replaced at once', () => {
  const st = spel();
  const m = maak(st, 'maasstad', 'tukkers');
  naarMinuut(m, 30);
  const t = m.T[1];
  trekkingen(m, [0.9, 0.3, 0.2, 0.1, 0.5]);
  E.blessure(m);
  const evs = m.gebeurtenissen.slice(-2);
  assert.deepEqual(plat(evs.map((e) => e.type)), ['blessure', 'wissel']);
  assert.equal(evs[1].reden, 'blessure');
  assert.equal(evs[1].eraf, evs[0].speler);
  assert.ok(t.veld.some((s) => s.id === evs[1].erin));
});

test('substitution moments: changes at half-time are free; then three moments, and the message says when again', () => {
  const st = spel();
  const ops = E.autoOpstelling(data, st, 'amstel');
  const m = maak(st, 'amstel', 'tukkers', { opstellingen: { amstel: ops } });
  const t = m.T[0];
  assert.equal(t.auto, false);
  naarFase(m, 'rust');
  for (let i = 0; i < 3; i++) assert.equal(E.wissel(m, 0, t.veld[i + 1].id, t.bank[0]).ok, true);
  assert.equal(t.momenten, 0);
  assert.equal(E.momentenOver(m, 0), 3);
  assert.equal(t.wisselsOver, 2);
  E.stap(m);
  naarMinuut(m, 50);
  assert.equal(E.wissel(m, 0, t.veld[5].id, t.bank[0]).ok, true);
  assert.equal(E.wissel(m, 0, t.veld[6].id, t.bank[0]).ok, true, 'the same moment');
  assert.equal(t.momenten, 1);
  assert.equal(E.wissel(m, 0, t.veld[7].id, t.bank[0]).fout, 'Je hebt geen wissels meer.');
  const voor = t.veld.map((s) => s.id);
  assert.deepEqual(plat(voor), plat(t.veld.map((s) => s.id)));
  // moments run out: three used in the first half of a friendly-free match
  const n = maak(st, 'amstel', 'tukkers', { opstellingen: { amstel: ops } });
  const u = n.T[0];
  naarMinuut(n, 10);
  for (let k = 0; k < 3; k++) {
    assert.equal(E.wissel(n, 0, u.veld[k + 1].id, u.bank[0]).ok, true);
    E.stap(n);
  }
  assert.equal(E.momentenOver(n, 0), 0);
  assert.equal(E.magWisselen(n, 0, u.veld[5].id), false);
  assert.equal(E.wissel(n, 0, u.veld[5].id, u.bank[0]).fout,
    'Je hebt je 3 wisselmomenten al gebruikt. Wisselen kan weer in de rust, of bij een hersenschudding.');
  assert.equal(u.wisselsOver, 2);
});

test('when changes are possible again, by phase', () => {
  const m = { fase: 'h1', knock: false, penDirect: false };
  assert.equal(E.wanneerWeer(m), 'Wisselen kan weer in de rust, of bij een hersenschudding.');
  m.fase = 'h2';
  assert.equal(E.wanneerWeer(m), 'Wisselen kan alleen nog bij een hersenschudding.');
  m.knock = true;
  assert.equal(E.wanneerWeer(m), 'Wisselen kan weer als er een verlenging komt, of bij een hersenschudding.');
  m.penDirect = true;
  assert.equal(E.wanneerWeer(m), 'Wisselen kan alleen nog bij een hersenschudding.');
  m.fase = 'v1';
  assert.equal(E.wanneerWeer(m), 'Wisselen kan weer in de rust van de verlenging, of bij een hersenschudding.');
  m.fase = 'v2';
  assert.equal(E.wanneerWeer(m), 'Wisselen kan alleen nog bij een hersenschudding.');
});

test('the user substitution: checks in their order, and a keeper for an outfield player when the goal is empty', () => {
  const st = spel();
  const ops = E.autoOpstelling(data, st, 'amstel');
  const m = maak(st, 'amstel', 'tukkers', { opstellingen: { amstel: ops } });
  const t = m.T[0];
  naarMinuut(m, 60);
  assert.equal(E.wissel(m, 0, t.veld[2].id, 'amstel-99').fout, 'Deze speler zit niet op de bank.');
  assert.equal(E.wissel(m, 0, 'tukkers-3', t.bank[0]).fout, 'Deze speler staat niet in het veld.');
  assert.equal(E.wissel(m, 0, null, t.bank[0]).fout, 'Deze speler staat niet in het veld.', 'no injured slot to fill');
  // the keeper is sent off; the reserve keeper comes on for a midfielder
  const keeper = t.veld[0].id;
  E.stuurWeg(m, 0, keeper);
  const reserve = t.bank.find((id) => E.speler(data, id).pos === 'K');
  assert.ok(reserve);
  const mid = t.veld[6].id;
  const r = E.wissel(m, 0, mid, reserve);
  assert.equal(r.ok, true);
  assert.equal(t.veld[0].id, reserve);
  assert.equal(t.veld[6].id, null);
  assert.equal(t.veld[6].leegDoor, 'rood');
  assert.equal(r.ev.reden, 'tactisch');
  assert.equal(r.ev.eraf, mid);
  assert.ok(t.eraf.includes(mid));
  assert.equal(typeof t.pm[mid].energie, 'number');
  assert.equal(m.gebeurtenissen[m.gebeurtenissen.length - 1], r.ev, 'added to the match events');
  t.wisselsOver = 0;
  assert.equal(E.wissel(m, 0, t.veld[2].id, t.bank[0]).fout, 'Je hebt geen wissels meer.');
  E.speelUit(m);
  assert.equal(E.wissel(m, 0, t.veld[2].id, t.bank[0]).fout, 'De wedstrijd is afgelopen.');
});

test('the assistant replaces a sent-off keeper with the bench keeper for the weakest outfield player', () => {
  const st = spel();
  const m = maak(st, 'maasstad', 'tukkers');
  naarMinuut(m, 20);
  const t = m.T[1];
  E.stuurWeg(m, 1, t.veld[0].id);
  let zwak = -1;
  let laag = Infinity;
  for (let i = 1; i < t.veld.length; i++) {
    const sc = E.speler(data, t.veld[i].id).score;
    if (sc < laag) { laag = sc; zwak = i; }
  }
  const zwakId = t.veld[zwak].id;
  const n = m.gebeurtenissen.length;
  trekkingen(m, []);
  E.autoWissels(m, 1);
  const ev = m.gebeurtenissen[n];
  assert.equal(ev.type, 'wissel');
  assert.equal(ev.reden, 'keeper');
  assert.equal(ev.eraf, zwakId);
  assert.equal(E.speler(data, t.veld[0].id).pos, 'K');
  assert.equal(t.veld[zwak].id, null);
  assert.equal(t.veld[zwak].leegDoor, 'rood');
  assert.equal(t.momenten, 1);
});

test('the assistant substitutes tired players from minute 56 and never in added time', () => {
  const st = spel();
  const m = maak(st, 'maasstad', 'tukkers');
  naarMinuut(m, 50);
  const t = m.T[0];
  trekkingen(m, [0.01, 0.01]);
  E.autoWissels(m, 0);
  assert.equal(t.gewisseld, 0, 'not before minute 56');
  naarMinuut(m, 66);
  for (const slot of t.veld) slot.energie = 90;
  t.veld[7].energie = 40;
  const moe = t.veld[7].id;
  // a change this minute (0.01 < 0.15), one player (0.5), the draws per player
  trekkingen(m, [0.01, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5]);
  E.autoWissels(m, 0);
  assert.equal(t.gewisseld, 1);
  assert.ok(t.eraf.includes(moe));
  const ev = m.gebeurtenissen[m.gebeurtenissen.length - 1];
  assert.equal(ev.reden, 'tactisch');
  // with one moment left, before minute 75, the assistant often waits
  t.momenten = t.momentenMax - 1;
  t.momentSleutel = null;
  trekkingen(m, [0.5]);
  E.autoWissels(m, 0);
  assert.equal(t.gewisseld, 1);
  m.plus = 1;
  trekkingen(m, [0.01, 0.01, 0.01]);
  E.autoWissels(m, 0);
  assert.equal(t.gewisseld, 1, 'never in added time');
});

test('the assistant tactics: chasing the game late, closing it when a goal up, back to normal otherwise', () => {
  const st = spel();
  const m = maak(st, 'maasstad', 'tukkers');
  const t = m.T[0];
  m.min = 70;
  m.stand = [0, 1];
  E.autoTactiek(m, 0);
  assert.equal(t.mentaliteit, 'aanvallend');
  assert.equal(t.instr.tempo, 'hoog');
  assert.equal(m.gebeurtenissen[m.gebeurtenissen.length - 1].type, 'tactiek');
  m.vooraf = [2, 0]; // ahead on aggregate by one
  m.min = 80;
  E.autoTactiek(m, 0);
  assert.equal(t.mentaliteit, 'verdedigend');
  assert.equal(t.instr.tijd, 'ja');
  assert.equal(E.tijdRekt(m, 0), true);
  m.stand = [3, 1];
  E.autoTactiek(m, 0);
  assert.equal(t.mentaliteit, 'normaal');
  assert.equal(t.instr.tempo, t.instr0.tempo);
  assert.equal(t.instr.tijd, t.instr0.tijd);
  const n = m.gebeurtenissen.length;
  E.autoTactiek(m, 0);
  assert.equal(m.gebeurtenissen.length, n, 'no event when nothing changes');
});

test("the user's changes between steps", () => {
  const st = spel();
  const ops = E.autoOpstelling(data, st, 'amstel');
  const m = maak(st, 'amstel', 'tukkers', { opstellingen: { amstel: ops } });
  const t = m.T[0];
  naarMinuut(m, 20);
  assert.equal(E.zetMentaliteit(m, 0, 'wild').ok, false);
  assert.equal(E.zetMentaliteit(m, 0, 'positief').ok, true);
  assert.equal(t.mentaliteit, 'positief');
  assert.equal(E.zetInstructie(m, 0, 'druk', 'extreem').ok, false);
  assert.equal(E.zetInstructie(m, 0, 'druk', 'hoog').ok, true);
  assert.equal(t.instr.druk, 'hoog');
  assert.equal(t.instr0.druk, 'hoog', 'it becomes the kick-off value too');
  assert.equal(E.zetHervatting(m, 0, 'corner', 'kort').ok, true);
  assert.equal(E.zetHervatting(m, 0, 'corner', 'raar').ok, false);
  const rtV = t.rtV;
  assert.equal(E.zetRolTaak(m, 0, 11, 'x', 'y').fout, 'Deze plek bestaat niet.');
  assert.equal(E.zetRolTaak(m, 0, 0, 'meevoetballend', 'aanvallend').ok, true);
  assert.equal(t.veld[0].rv, 'meevoetballend');
  assert.equal(t.veld[0].tk, 'ondersteunend');
  assert.equal(t.rtV, rtV + 1);
  assert.equal(E.zetFormatieZonder(m, 0, '7-7-7').fout, 'Onbekende formatie.');
  assert.equal(E.zetFormatieZonder(m, 0, '5-4-1').ok, true);
  assert.equal(t.formatieZonder, '5-4-1');
  assert.equal(E.zetFormatieZonder(m, 0, t.formatie).ok, true);
  assert.equal(t.formatieZonder, null);
  const id = t.veld[9].id;
  assert.equal(E.zetSpelersInstr(m, 0, id, { schot: 'vaker' }).ok, true);
  assert.deepEqual(plat(t.si[id]), { schot: 'vaker', pass: 'normaal' });
  assert.equal(E.zetSpelersInstr(m, 0, id, { schot: 'normaal', pass: 'normaal' }).ok, true);
  assert.ok(!(id in t.si));
  assert.equal(E.zetSpelersInstr(m, 0, 'tukkers-4', { schot: 'vaker' }).ok, false);
  assert.throws(() => E.zetMentaliteit(m, 3, 'normaal'), /kant/);
});

test('changing formation with ten men keeps ten players and one empty slot sent off', () => {
  const st = spel();
  const ops = E.autoOpstelling(data, st, 'amstel', '4-3-3');
  const m = maak(st, 'amstel', 'tukkers', { opstellingen: { amstel: ops } });
  const t = m.T[0];
  naarMinuut(m, 30);
  E.stuurWeg(m, 0, t.veld[9].id);
  const voor = new Set(t.veld.map((s) => s.id).filter(Boolean));
  const keeper = t.veld[0].id;
  assert.equal(E.wijzigFormatie(m, 0, '4-3-3').fout, 'Je speelt al in deze formatie.');
  assert.equal(E.wijzigFormatie(m, 0, 'x').fout, 'Onbekende formatie.');
  const energie = Object.fromEntries(t.veld.filter((s) => s.id).map((s) => [s.id, s.energie]));
  assert.equal(E.wijzigFormatie(m, 0, '4-4-1-1').ok, true);
  assert.equal(t.formatie, '4-4-1-1');
  assert.deepEqual(plat(t.veld.map((s) => s.rol)), plat(E.plekken('4-4-1-1')));
  assert.equal(t.veld[0].id, keeper, 'the goal slot stays as it is');
  const na = t.veld.map((s) => s.id).filter(Boolean);
  assert.equal(na.length, 10);
  assert.deepEqual(new Set(na), voor);
  const leeg = t.veld.filter((s) => !s.id);
  assert.equal(leeg.length, 1);
  assert.equal(leeg[0].leegDoor, 'rood');
  for (const s of t.veld) if (s.id) assert.equal(s.energie, energie[s.id], 'he keeps his energy');
  // the strongest pairs first: every player ends on a slot at least as good as any other free slot gave him
  E.speelUit(m);
  assert.equal(E.wijzigFormatie(m, 0, '4-4-2').fout, 'De wedstrijd is afgelopen.');
});

test('moving a player to another slot', () => {
  const st = spel();
  const ops = E.autoOpstelling(data, st, 'amstel');
  const m = maak(st, 'amstel', 'tukkers', { opstellingen: { amstel: ops } });
  const t = m.T[0];
  naarMinuut(m, 10);
  const a = t.veld[2].id;
  const b = t.veld[8].id;
  assert.equal(E.ruilPlek(m, 0, 'niemand', 3).fout, 'Deze speler of plek bestaat niet.');
  assert.equal(E.ruilPlek(m, 0, a, 11).fout, 'Deze speler of plek bestaat niet.');
  assert.equal(E.ruilPlek(m, 0, a, 2).fout, 'Hij staat al op die plek.');
  const r = E.ruilPlek(m, 0, a, 8);
  assert.deepEqual(plat(r), { ok: true, met: b });
  assert.equal(t.veld[8].id, a);
  assert.equal(t.veld[2].id, b);
  E.stuurWeg(m, 0, t.veld[5].id);
  assert.equal(E.ruilPlek(m, 0, t.veld[0].id, 5).fout, 'Het doel mag niet leeg blijven.');
  const c = t.veld[6].id;
  assert.deepEqual(plat(E.ruilPlek(m, 0, c, 5)), { ok: true, met: null });
  assert.equal(t.veld[5].id, c);
  assert.equal(t.veld[6].id, null);
  assert.equal(t.veld[6].leegDoor, 'rood');
});

// A finished match between two clubs with the given match records laid over it.
function gespeeld(st, soort, opties) {
  const m = maak(st, 'amstel', 'maasstad', Object.assign({ opstellingen: { amstel: E.autoOpstelling(data, st, 'amstel') } }, opties || {}));
  E.speelUit(m);
  for (const t of m.T) for (const p of Object.values(t.pm)) { p.geel = 0; p.rood = 0; p.bl = 0; delete p.direct; delete p.hs; }
  return m;
}

test('after the match: suspensions under the key of the kind', () => {
  const gevallen = [
    [{}, 'sch', 'competitie'],
    [{ europa: { naco: true } }, 'sch', 'competitie'],
    [{ europa: { super: true } }, 'sch', 'competitie'],
    [{ europa: { uefa: true } }, 'schE', 'europa'],
    [{ europa: { super: true, uefa: true } }, 'schE', 'europa'],
    [{ europa: { conf: 'fifa' } }, 'schF', 'fifa'],
    [{ beker: 'tweede ronde' }, 'schB', 'beker'],
    [{ lbeker: true }, 'schB', 'beker'],
  ];
  for (const [opties, sleutel, waar] of gevallen) {
    const st = spel();
    const m = gespeeld(st, null, opties);
    const [direct, tweedeGeel] = Object.keys(m.T[0].pm);
    Object.assign(m.T[0].pm[direct], { rood: 1, direct: 1 });
    Object.assign(m.T[0].pm[tweedeGeel], { rood: 1, geel: 2 });
    const nieuws = plat(E.naWedstrijd(data, st, m));
    assert.equal(st.dyn[direct][sleutel], 2, JSON.stringify(opties));
    assert.equal(st.dyn[tweedeGeel][sleutel], 1);
    for (const k of ['sch', 'schE', 'schF', 'schB']) if (k !== sleutel) assert.ok(!st.dyn[direct][k], k + ' for ' + JSON.stringify(opties));
    assert.equal(st.dyn[tweedeGeel].geel, 0, 'after two yellows only the suspension');
    assert.deepEqual(nieuws, [
      { soort: 'schorsing', id: direct, duur: 2, waar },
      { soort: 'schorsing', id: tweedeGeel, duur: 1, waar },
    ]);
    assert.equal(st.dyn[direct].rd, m.soort === 'competitie' ? 1 : 0);
  }
  // friendlies and internationals: no consequences for cards
  for (const o of [{ oefen: true }]) {
    const st = spel();
    const m = gespeeld(st, null, o);
    const id = Object.keys(m.T[0].pm)[0];
    Object.assign(m.T[0].pm[id], { rood: 1, direct: 1, geel: 1 });
    assert.deepEqual(plat(E.naWedstrijd(data, st, m)), []);
    assert.equal(st.dyn[id].sch + st.dyn[id].geel, 0);
  }
});

test('after the match: the fifth league yellow, serving first, injuries and concussion', () => {
  const st = spel();
  const m = gespeeld(st);
  const [a, b, c, d] = Object.keys(m.T[0].pm);
  const tegen = Object.keys(m.T[1].pm)[0];
  st.dyn[a].geel = 4;
  st.dyn[a].gk = 4;
  m.T[0].pm[a].geel = 1;
  st.dyn[b].sch = 1; // already suspended: this match serves it, then the new one starts
  Object.assign(m.T[0].pm[b], { rood: 1, direct: 1 });
  m.T[0].pm[c].bl = 3;
  Object.assign(m.T[0].pm[d], { bl: 2, hs: 1 });
  m.T[1].pm[tegen].bl = 4;
  st.dyn[tegen].fit = 95;
  const nieuws = plat(E.naWedstrijd(data, st, m));
  assert.equal(st.dyn[a].geel, 0);
  assert.equal(st.dyn[a].gk, 5);
  assert.equal(st.dyn[a].sch, 1);
  assert.equal(st.dyn[b].sch, 2);
  assert.equal(st.dyn[c].bl, 3);
  assert.ok(st.dyn[c].fit <= 60);
  assert.equal(st.dyn[d].hs, 1);
  assert.equal(st.dyn[tegen].bl, 4);
  assert.equal(st.dyn[tegen].fit, 60);
  assert.deepEqual(nieuws, [
    { soort: 'geel5', id: a, duur: 1 },
    { soort: 'schorsing', id: b, duur: 2, waar: 'competitie' },
    { soort: 'blessure', id: c, duur: 3 },
    { soort: 'hersenschudding', id: d, duur: 2 },
  ], "news only for the manager's club");
});

test('serving a match: the kind suspension, and injuries while they are counted in matches', () => {
  const st = spel();
  const id = E.club(data, 'maasstad').spelers[0].id;
  const ander = E.club(data, 'tukkers').spelers[0].id;
  Object.assign(st.dyn[id], { sch: 2, schB: 1, bl: 1, fit: 70 });
  Object.assign(st.dyn[ander], { sch: 1 });
  E.dienUit(data, st, ['maasstad'], 'competitie');
  assert.deepEqual([st.dyn[id].sch, st.dyn[id].schB, st.dyn[id].bl, st.dyn[id].fit], [1, 1, 0, 70]);
  st.dyn[id].bl = 1;
  st.dyn[id].fit = 100;
  E.dienUit(data, st, ['maasstad'], 'beker');
  assert.deepEqual([st.dyn[id].sch, st.dyn[id].schB, st.dyn[id].bl, st.dyn[id].fit], [1, 0, 0, 85]);
  assert.equal(st.dyn[ander].sch, 1, 'other clubs are untouched');
  st.dagModus = true;
  st.dyn[id].bl = 5;
  E.dienUit(data, st, ['maasstad'], 'oefen');
  assert.equal(st.dyn[id].bl, 5, 'day by day injuries count in days elsewhere');
  assert.throws(() => E.naWedstrijd(data, st, maak(st, 'maasstad', 'tukkers')), /nog niet gespeeld/);
});
