'use strict';
// The match simulation: the match record, its phases and steps, the order
// of draws (the same seed gives the same match, whatever is asked between
// steps), chances, goals, the VAR, ratings, playing a match out, and the
// statistical band of many matches.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');

const ctx = laadPagina({ vervang: KLEINE_WERELD });
const E = ctx.Engine;
const data = ctx.TRIVELO_DATA;
const plat = (x) => JSON.parse(JSON.stringify(x));

const ST = E.nieuwSpel(data, 'amstel', 'Test', 7);
function maak(h, a, opties, st) {
  return E.maakWedstrijd(data, st || ST, h, a, Object.assign({ weer: false }, opties || {}));
}
function speel(m) {
  E.speelUit(m);
  return m;
}
function soorten(m, type) {
  return m.gebeurtenissen.filter((e) => e.type === type);
}

test('the same seed and start give the same match, whatever is asked between the steps', () => {
  const a = maak('maasstad', 'lichtstad', { seed: 123456 });
  const b = maak('maasstad', 'lichtstad', { seed: 123456 });
  const stapA = [];
  const stapB = [];
  while (!a.klaar) {
    // a screen and the assistant look at everything between the steps
    E.sterkte(a, 0); E.sterkte(a, 1);
    E.liveCijfers(a, 0); E.liveCijfers(a, 1);
    E.rollenInWedstrijd(a, 0); E.rolFactoren(a, 1);
    E.elftalKracht(data, a.T[0]);
    E.magWisselen(a, 0, null); E.momentenOver(a, 1); E.metVar(a);
    E.besteBank(a, 1, 'SP');
    stapA.push(plat(E.stap(a)));
  }
  while (!b.klaar) stapB.push(plat(E.stap(b)));
  assert.deepEqual(stapA, stapB);
  assert.deepEqual(plat(a.gebeurtenissen), plat(b.gebeurtenissen));
  assert.deepEqual(plat(a.stats), plat(b.stats));
  assert.deepEqual(plat(a.cijfers), plat(b.cijfers));
  assert.deepEqual(plat(E.stap(a)), [], 'after the end a step returns nothing');
  // a different seed gives a different match
  const c = speel(maak('maasstad', 'lichtstad', { seed: 654321 }));
  assert.notDeepEqual(plat(c.gebeurtenissen), plat(a.gebeurtenissen));
  // only the seed is stored with the match
  const json = JSON.parse(JSON.stringify(a));
  assert.equal(json.seed, 123456);
  for (const k of ['data', 'st', 'rnd', 'vorm', '_uit']) assert.ok(!(k in json), k);
});

test('a line-up changed by hand between steps counts from the next step, whether or not anything looked at it', () => {
  // the engine checks a side's line-up once per step: a change made between
  // steps must be seen at the next one just as when a screen asked first
  const a = maak('maasstad', 'lichtstad', { seed: 4242 });
  const b = maak('maasstad', 'lichtstad', { seed: 4242 });
  for (const m of [b, a]) while (m.min < 30) E.stap(m);
  const weg = a.T[0].veld[9].id;
  for (const m of [a, b]) {
    const t = m.T[0];
    t.veld[9].id = null;
    t.veld[9].leegDoor = 'rood';
    // every slot's role changed: the role totals follow
    for (const slot of t.veld) {
      const opties = E.rolOpties(slot.rol);
      slot.rv = opties[(opties.indexOf(slot.rv) + 1) % opties.length];
    }
  }
  E.sterkte(b, 0); E.rolFactoren(b, 0);
  speel(a); speel(b);
  assert.deepEqual(plat(a.gebeurtenissen), plat(b.gebeurtenissen));
  assert.deepEqual(plat(a.stats), plat(b.stats));
  assert.ok(a.gebeurtenissen.every((e) => e.min <= 30 || (e.schutter !== weg && e.assist !== weg)), 'the player sent away by hand takes no part');
});

test('a played match whose caches were let go answers every question as before', () => {
  const m = speel(maak('maasstad', 'lichtstad', { seed: 99 }));
  const vraag = () => plat([0, 1].map((k) => [E.sterkte(m, k), E.rolFactoren(m, k), E.rollenInWedstrijd(m, k), E.liveCijfers(m, k), E.elftalKracht(data, m.T[k])]));
  const voor = vraag();
  E.laatCachesLos(m);
  assert.equal(m.T[0]._c, undefined);
  assert.deepEqual(vraag(), voor);
  assert.ok(!Object.keys(m.T[0]).includes('_c') && !Object.keys(m.T[0].veld[1]).includes('_c'), 'the caches stay hidden');
});

test('written out, a played match has no hidden member and a player record only what happened to him', () => {
  const m = speel(maak('maasstad', 'lichtstad', { seed: 4242 }));
  for (const k of ['data', 'st', 'rnd', 'vorm', '_var', '_moment']) assert.ok(!Object.keys(m).includes(k), k + ' stays hidden');
  const records = m.T.flatMap((t) => Object.values(plat(t.pm)));
  const stil = records.find((p) => !(p.sch > 0));
  assert.ok(stil && !('xg' in stil) && !('sch' in stil) && !('direct' in stil) && !('hs' in stil), 'a player without a shot or a red card has no such members');
  const schutter = records.find((p) => p.sch > 0);
  assert.ok(schutter && typeof schutter.xg === 'number');
});

test('events carry their type, clock and minute, and every field of their kind', () => {
  const velden = {
    kans: ['team', 'hoe', 'kwaliteit', 'schutter', 'assist', 'keeper', 'corner', 'kant', 'kop', 'variant', 'xg', 'afloop', 'stand'],
    strafschop: ['team', 'dader', 'slachtoffer', 'nemer', 'kaart', 'vast', 'keeper', 'afloop', 'stand'],
    overtreding: ['team', 'speler', 'slachtoffer', 'kaart'],
    buitenspel: ['team', 'speler'],
    tijdrekken: ['team', 'speler', 'kaart'],
    blessure: ['team', 'speler', 'ernstig'],
    wissel: ['team', 'eraf', 'erin', 'reden'],
    tactiek: ['team', 'ment'],
    extra: ['minuten'],
    rust: ['stand'],
    verlenging: ['stand'],
    rustverlenging: ['stand'],
    serie: ['stand', 'eerste'],
    pen: ['team', 'nemer', 'keeper', 'raak', 'mis', 'score', 'nummer', 'beslist'],
    einde: ['stand', 'pen', 'winnaar'],
    aftrap: [], tweedehelft: [], startverlenging: [], tweedeverlenging: [],
  };
  const gezien = new Set();
  for (let seed = 1; seed <= 60; seed++) {
    const m = speel(maak('domstad', 'tukkers', { seed, knock: seed % 3 === 0, soort: undefined }));
    for (const e of m.gebeurtenissen) {
      gezien.add(e.type);
      assert.ok(velden[e.type], 'unknown event ' + e.type);
      assert.equal(typeof e.tijd, 'string');
      assert.equal(typeof e.min, 'number');
      for (const v of velden[e.type]) assert.ok(v in e, e.type + ' lacks ' + v);
      if (e.type === 'kans') {
        assert.ok(['open', 'voorzet', 'counter', 'afstand', 'corner', 'vrijetrap', 'solo'].includes(e.hoe));
        assert.ok([1, 2, 3].includes(e.kwaliteit));
        assert.ok(['goal', 'eigen', 'afgekeurd', 'redding', 'naast', 'geblokt', 'paal'].includes(e.afloop));
        if (e.kant !== null) assert.equal(e.hoe, 'voorzet');
        if (e.afloop === 'eigen') assert.equal(typeof e.eigen, 'string');
        if ((e.hoe === 'afstand' || e.hoe === 'vrijetrap')) assert.ok(e.kwaliteit < 3);
      }
      if (e.type === 'blessure' && e.ernstig) for (const v of ['duur', 'lijn', 'rol', 'moetWisselen']) assert.ok(v in e, v);
      if (e.type === 'wissel') assert.ok(['tactisch', 'blessure', 'keeper'].includes(e.reden));
    }
    const einde = m.gebeurtenissen[m.gebeurtenissen.length - 1];
    assert.equal(einde.type, 'einde');
    assert.equal(m.gebeurtenissen[0].type, 'aftrap');
  }
  for (const t of ['kans', 'overtreding', 'buitenspel', 'extra', 'rust', 'tweedehelft', 'einde', 'wissel']) assert.ok(gezien.has(t), t);
});

test('added time and steps: first half 1 to 4, second half 3 to 8, and a step for every minute played', () => {
  const h1 = new Set();
  const h2 = new Set();
  for (let seed = 1; seed <= 150; seed++) {
    const m = maak('hofstad', 'tukkers', { seed });
    let stappen = 0;
    while (!m.klaar) { E.stap(m); stappen++; }
    h1.add(m.extra[0]);
    h2.add(m.extra[1]);
    assert.equal(stappen, 92 + m.extra[0] + m.extra[1]);
    const extra = soorten(m, 'extra');
    assert.deepEqual(plat(extra.map((e) => e.tijd)), ['45', '90']);
    assert.equal(soorten(m, 'rust')[0].tijd, '45+' + m.extra[0]);
    assert.equal(m.fase, 'einde');
    assert.equal(m.verlengd, false);
    assert.equal(m.winnaar, null);
  }
  assert.deepEqual([...h1].sort(), [1, 2, 3, 4]);
  assert.deepEqual([...h2].sort(), [3, 4, 5, 6, 7, 8]);
});

// Plays a match until the clock shows the given minute of the given phase
// (before the step that plays it).
function totVoor(m, fase, min, plus) {
  while (!m.klaar && !(m.fase === fase && m.min === min && m.plus === plus)) E.stap(m);
  assert.ok(!m.klaar, 'reached ' + fase + ' ' + min + '+' + plus);
}

test('extra time only in a knock-out that is level on aggregate, with one more substitution and moment', () => {
  // a second leg won 1-0 after losing the first 0-1 is level: extra time, no away goals
  let gevonden = 0;
  for (let seed = 1; seed <= 40 && gevonden < 3; seed++) {
    const m = maak('maasstad', 'domstad', { seed, knock: true, vooraf: [0, 1] });
    totVoor(m, 'h2', 90, 0);
    E.stap(m); // the 90th minute; the added time is drawn
    const extra = m.extra[1];
    while (m.plus < extra - 1) E.stap(m);
    m.stand[0] = 1;
    m.stand[1] = 0;
    const wissels = m.T.map((t) => [t.wisselsOver, t.momentenMax]);
    E.stap(m); // the last minute of added time
    if (m.stand[0] !== 1 || m.stand[1] !== 0) continue; // a goal in that minute: another seed
    gevonden++;
    assert.equal(m.fase, 'voorverlenging');
    assert.equal(m.verlengd, true);
    assert.equal(m.gebeurtenissen[m.gebeurtenissen.length - 1].type, 'verlenging');
    m.T.forEach((t, k) => assert.deepEqual([t.wisselsOver, t.momentenMax], [wissels[k][0] + 1, wissels[k][1] + 1]));
    assert.deepEqual(plat(E.stap(m)).map((e) => e.type), ['startverlenging']);
    assert.equal(m.min, 90);
    while (m.fase === 'v1') E.stap(m);
    assert.equal(m.extra[2], 1, 'the first half of extra time always has 1 added minute');
    assert.equal(m.fase, 'rustverlenging');
    E.stap(m);
    assert.equal(m.fase, 'v2');
    assert.equal(m.min, 105);
    speel(m);
    assert.ok([1, 2, 3].includes(m.extra[3]));
    assert.ok(m.winnaar === 0 || m.winnaar === 1, 'a knock-out always has a winner');
    if (Array.isArray(m.pen)) assert.ok(soorten(m, 'serie').length === 1);
  }
  assert.ok(gevonden >= 1);
  // without knock-out a level match ends after 90 minutes
  for (let seed = 1; seed <= 30; seed++) {
    const m = speel(maak('maasstad', 'domstad', { seed }));
    assert.equal(m.verlengd, false);
    assert.ok(m.min <= 90);
  }
});

test('with penDirect a level match goes straight to a shoot-out that ends as soon as it is decided', () => {
  let gehad = 0;
  for (let seed = 1; seed <= 80 && gehad < 6; seed++) {
    const m = speel(maak('kaasstad', 'martini', { seed, knock: true, penDirect: true }));
    if (m.stand[0] !== m.stand[1]) {
      assert.equal(m.pen, null);
      assert.equal(m.winnaar, m.stand[0] > m.stand[1] ? 0 : 1);
      continue;
    }
    gehad++;
    assert.equal(m.verlengd, false);
    assert.equal(soorten(m, 'verlenging').length, 0);
    const serie = soorten(m, 'serie');
    assert.equal(serie.length, 1);
    const pens = soorten(m, 'pen');
    assert.ok(pens.length >= 6);
    assert.equal(pens[0].team, serie[0].eerste);
    pens.forEach((p, i) => {
      assert.equal(p.team, i % 2 === 0 ? serie[0].eerste : 1 - serie[0].eerste, 'sides alternate');
      assert.equal(p.nummer, Math.floor(i / 2) + 1);
      assert.equal(p.beslist, i === pens.length - 1);
      assert.equal(p.mis === null, p.raak);
      if (!p.raak) assert.ok(['redding', 'naast'].includes(p.mis));
    });
    const laatste = pens[pens.length - 1];
    assert.deepEqual(plat(m.pen), plat(laatste.score));
    assert.equal(m.winnaar, m.pen[0] > m.pen[1] ? 0 : 1);
    const einde = m.gebeurtenissen[m.gebeurtenissen.length - 1];
    assert.deepEqual(plat(einde.pen), plat(m.pen));
    assert.equal(einde.winnaar, m.winnaar);
  }
  assert.ok(gehad >= 3);
});

test('shoot-out decision: early when out of reach within five, then in pairs until the scores differ', () => {
  const gevallen = [
    [[3, 0], [3, 3], true], // three scored against three missed: decided after the other side's third kick
    [[3, 0], [3, 2], false],
    [[2, 0], [3, 2], false],
    [[4, 2], [5, 4], true],
    [[3, 2], [4, 4], false],
    [[4, 4], [5, 5], false], // level after five each: sudden death
    [[5, 4], [6, 5], false], // kicks differ: not yet
    [[5, 4], [6, 6], true],
    [[6, 6], [7, 7], false],
    [[5, 3], [5, 4], true],
    [[0, 3], [3, 3], true],
  ];
  for (const [score, n, uit] of gevallen) assert.equal(E.serieBeslist(score, n), uit, JSON.stringify([score, n]));
});

test('goals, shots on target, disallowed goals and offsides add up', () => {
  for (let seed = 1; seed <= 150; seed++) {
    const m = speel(maak('maasstad', 'hofstad', { seed, europa: { uefa: true, conf: 'uefa' } }));
    assert.equal(m.soort, 'europa');
    for (let k = 0; k < 2; k++) {
      const kansen = m.gebeurtenissen.filter((e) => e.type === 'kans' && e.team === k);
      const pens = m.gebeurtenissen.filter((e) => e.type === 'strafschop' && e.team === k);
      const raak = kansen.filter((e) => ['goal', 'eigen', 'redding'].includes(e.afloop)).length + pens.filter((e) => e.afloop !== 'naast').length;
      assert.equal(m.stats[k].opDoel, raak, 'on target');
      assert.equal(m.stats[k].schoten, kansen.length + pens.length, 'shots');
      assert.equal(m.stats[k].varAf || 0, kansen.filter((e) => e.afloop === 'afgekeurd').length);
      const goals = kansen.filter((e) => e.afloop === 'goal' || e.afloop === 'eigen').length + pens.filter((e) => e.afloop === 'goal').length;
      assert.equal(m.stand[k], goals);
      assert.equal(m.goals.filter((g) => g.t === k).length, goals);
      for (const e of kansen) if (e.afloop === 'afgekeurd') assert.ok(['buitenspel', 'hands', 'overtreding'].includes(e.var));
      const reported = m.gebeurtenissen.filter((e) => e.type === 'buitenspel' && e.team === k).length;
      const varBuitenspel = kansen.filter((e) => e.var === 'buitenspel').length;
      assert.ok(m.stats[k].buitenspel >= reported + varBuitenspel);
      const goalsPm = Object.values(m.T[k].pm).reduce((s, p) => s + p.g, 0);
      assert.equal(goalsPm, m.goals.filter((g) => g.t === k && g.k !== 'e').length);
    }
    for (const g of m.goals) {
      assert.ok(['g', 'p', 'e'].includes(g.k));
      if (g.k !== 'g') assert.equal(g.a, null);
    }
  }
});

test('VAR: where it is used', () => {
  const vm = (velden) => E.metVar(Object.assign({ data, soort: 'competitie', thuis: 'amstel', beker: null }, velden));
  assert.equal(vm({ soort: 'oefen' }), false);
  assert.equal(vm({ soort: 'competitie' }), true, 'Dutch top league');
  assert.equal(vm({ soort: 'competitie', thuis: 'martini' }), false, 'second level');
  assert.equal(vm({ soort: 'competitie', thuis: 'kustwijk' }), false, 'amateur league');
  assert.equal(vm({ soort: 'competitie', thuis: 'amstelv' }), false, "women's league");
  assert.equal(vm({ soort: 'interland' }), true);
  assert.equal(vm({ soort: 'interland', isoort: 'oefen' }), false);
  for (const s of ['lbeker', 'super', 'superUefa', 'naco', 'europa', 'fifa']) assert.equal(vm({ soort: s }), true, s);
  assert.equal(vm({ soort: 'beker', beker: 'eerste ronde' }), false);
  assert.equal(vm({ soort: 'beker', beker: 'kwartfinale' }), true);
  assert.equal(vm({ soort: 'beker', beker: 'halve finale' }), true);
  assert.equal(vm({ soort: 'beker', beker: 'finale' }), true);
  assert.equal(vm({ soort: 'beker', beker: 'achtste finale' }), false, 'the last sixteen only in the big five');
  const c = E.club(data, 'amstel');
  const land = c.land;
  const div = c.divisie;
  try {
    c.land = 'de';
    assert.equal(vm({ soort: 'beker', beker: 'achtste finale' }), true);
    c.divisie = 35; // Allsvenskan
    c.land = 'se';
    assert.equal(vm({ soort: 'competitie' }), false, 'no VAR in Sweden');
  } finally {
    c.land = land;
    c.divisie = div;
  }
});

test('the kind of match from the options, and what a friendly allows', () => {
  const gevallen = [
    [{ oefen: true, interland: true }, 'oefen'],
    [{ interland: true, beker: 'finale' }, 'interland'],
    [{ lbeker: true, beker: 'finale' }, 'lbeker'],
    [{ beker: 'eerste ronde' }, 'beker'],
    [{ europa: { super: true, uefa: true } }, 'superUefa'],
    [{ europa: { super: true } }, 'super'],
    [{ europa: { naco: true } }, 'naco'],
    [{ europa: { conf: 'fifa' } }, 'fifa'],
    [{ europa: { conf: 'caf' } }, 'europa'],
    [{}, 'competitie'],
  ];
  for (const [o, soort] of gevallen) assert.equal(maak('maasstad', 'tukkers', Object.assign({ seed: 1 }, o)).soort, soort, JSON.stringify(o));
  const oefen = maak('maasstad', 'tukkers', { seed: 1, oefen: true });
  assert.equal(oefen.groot, false);
  for (const t of oefen.T) {
    assert.equal(t.wisselsOver, 10);
    assert.equal(t.momentenMax, 99);
  }
  assert.equal(maak('maasstad', 'tukkers', { seed: 1, beker: 'finale' }).groot, true);
  assert.equal(maak('maasstad', 'tukkers', { seed: 1 }).groot, false);
});

test('bad input gets a clear error', () => {
  assert.throws(() => maak('maasstad', 'nergens', { seed: 1 }), /onbekende uitclub/);
  assert.throws(() => maak('niemand', 'maasstad', { seed: 1 }), /onbekende thuisclub/);
  assert.throws(() => maak('maasstad', 'maasstad', { seed: 1 }), /tegen zichzelf/);
  assert.throws(() => maak('maasstad', 'tukkers', { seed: 'abc' }), /seed/);
  assert.throws(() => E.speelUit(null), /geen wedstrijd/);
  const m = maak('maasstad', 'tukkers', {});
  assert.ok(Number.isInteger(m.seed) && m.seed >= 0 && m.seed < 4294967296, 'a fresh seed when none is given');
});

test('a squad without a keeper plays; a side reduced to its keeper still plays', () => {
  for (let seed = 1; seed <= 20; seed++) {
    const m = speel(maak('sabana', 'lagos', { seed }));
    assert.equal(m.klaar, true);
    const doel = m.T[0].veld[0];
    if (doel.id) assert.notEqual(E.speler(data, doel.id).pos, 'K');
    for (const e of m.gebeurtenissen) if (e.type === 'kans' && e.team === 1 && e.keeper) assert.notEqual(E.speler(data, e.keeper).pos, 'K');
  }
  const m = maak('maasstad', 'tukkers', { seed: 9 });
  E.stap(m);
  const t = m.T[1];
  t.auto = false; // nobody comes on
  for (let i = 1; i < t.veld.length; i++) { t.veld[i].id = null; t.veld[i].leegDoor = 'rood'; }
  const keeper = t.veld[0].id;
  speel(m);
  const schoten = m.gebeurtenissen.filter((e) => e.type === 'kans' && e.team === 1);
  for (const e of schoten) assert.equal(e.schutter, keeper, 'the keeper is the only one left');
  assert.ok(m.cijfers[keeper] >= 3.5);
});

test('ratings: every player with a minute, between 3.5 and 10, and the man of the match has the highest', () => {
  for (let seed = 1; seed <= 30; seed++) {
    const m = speel(maak('lichtstad', 'domstad', { seed }));
    let beste = -1;
    for (const t of m.T) {
      for (const [id, p] of Object.entries(t.pm)) {
        if (p.min >= 1 || p.rood) {
          const c = m.cijfers[id];
          assert.ok(c >= 3.5 && c <= 10, id + ' ' + c);
          assert.equal(Math.round(c * 10) / 10, c);
          beste = Math.max(beste, c);
          assert.equal(typeof p.energie, 'number', 'energy at the end is stored');
        } else assert.ok(!(id in m.cijfers));
      }
    }
    assert.equal(m.cijfers[m.mvdw], beste);
    const live = E.liveCijfers(m, 0);
    for (const id of Object.keys(live)) assert.ok(live[id] >= 3.5 && live[id] <= 10);
  }
});

test('playing out: a match heard live is taken over, every other one is handed to the replay store first', () => {
  const oudL = E.LUISTER;
  const oudT = E.TERUG;
  try {
    const gehoord = speel(maak('maasstad', 'tukkers', { seed: 77 }));
    let gevraagd = null;
    E.LUISTER = { neem: (h, a) => { gevraagd = [h, a]; return h === 'maasstad' ? gehoord : null; } };
    const opgenomen = [];
    E.TERUG = { neemOp: (m, dag, altijd) => opgenomen.push([m.fase, m.min, altijd]) };
    const m = maak('maasstad', 'tukkers', { seed: 1 });
    E.speelUit(m);
    assert.deepEqual(gevraagd, ['maasstad', 'tukkers']);
    assert.deepEqual(plat(m.stand), plat(gehoord.stand));
    assert.deepEqual(plat(m.gebeurtenissen), plat(gehoord.gebeurtenissen));
    assert.equal(opgenomen.length, 0, 'nothing simulated, nothing stored');
    const n = maak('domstad', 'tukkers', { seed: 2 });
    E.speelUit(n);
    assert.deepEqual(opgenomen, [['voor', 0, false]]);
    assert.equal(n.klaar, true);
  } finally {
    E.LUISTER = oudL;
    E.TERUG = oudT;
  }
});

test('referee and weather come from their modules when present; the referee may fail', () => {
  const oudS = E.SCHEIDS;
  const oudW = E.WEER;
  try {
    E.SCHEIDS = { vanWedstrijd: () => ({ naam: 'Mild', g: 0, r: 0 }) };
    let geel = 0;
    for (let seed = 1; seed <= 40; seed++) {
      const m = speel(maak('maasstad', 'tukkers', { seed }));
      assert.equal(m.scheids.naam, 'Mild');
      geel += m.gebeurtenissen.filter((e) => e.type === 'overtreding' && e.kaart).length;
    }
    assert.equal(geel, 0, 'a referee who never books gives no cards for fouls');
    E.SCHEIDS = { vanWedstrijd: () => { throw new Error('geen lijst'); } };
    assert.equal(maak('maasstad', 'tukkers', { seed: 1 }).scheids, null);
    let gevraagd = null;
    E.WEER = { voor: (d, s, h, a, o) => { gevraagd = o; return { f: { lam: 0, ctl: 1, kort: 1, lucht: 1, afstand: 1, fout: 1, blessure: 1, moe: 1 }, wennen: [1, 1] }; } };
    const m = speel(E.maakWedstrijd(data, ST, 'maasstad', 'tukkers', { seed: 3, dag: '2026-09-12' }));
    assert.equal(gevraagd.datum, '2026-09-12');
    assert.equal(m.gebeurtenissen.filter((e) => e.type === 'kans').length, 0, 'a chance factor of 0 leaves no chances');
    assert.equal(maak('maasstad', 'tukkers', { seed: 3 }).weer, null, 'weer: false plays without weather');
  } finally {
    E.SCHEIDS = oudS;
    E.WEER = oudW;
  }
});

test("the press conference's effects apply to the manager's competitive match", () => {
  const oud = E.PERS;
  const st = E.nieuwSpel(data, 'amstel', 'Test', 7);
  try {
    st.pers = { wedstrijd: { eigen: 2.5, tegen: -1 } };
    assert.equal(maak('maasstad', 'amstel', { seed: 1 }, st).T.map((t) => t.pers).join(), '0,0', 'not without the press module');
    E.PERS = {};
    assert.equal(maak('maasstad', 'amstel', { seed: 1 }, st).T.map((t) => t.pers).join(), '-1,2.5');
    assert.equal(maak('maasstad', 'amstel', { seed: 1, oefen: true }, st).T.map((t) => t.pers).join(), '0,0');
    assert.equal(maak('maasstad', 'tukkers', { seed: 1 }, st).T.map((t) => t.pers).join(), '0,0');
  } finally {
    E.PERS = oud;
  }
});

// The band for many matches between two clubs of about equal strength, each
// playing the other at home as often as away (so their difference cancels).
// It is the band of real top-flight football, wide enough for 3,000 matches:
// goals per match 2.4 to 3.3 (real leagues 2.5 to 3.1); home wins clearly
// above away wins, with home wins 38 to 52 percent and draws 18 to 34; yellow
// cards 2.8 to 4.8 a match (the engine's measured mean without a referee is
// 3.9); red cards 0.06 to 0.35 (measured mean 0.18); injuries reported 0.2 to
// 0.6 a match, serious ones 0.08 to 0.3.
test('statistical band over 3,000 matches between equal sides', () => {
  const n = 3000;
  let goals = 0, thuis = 0, uit = 0, gelijk = 0, geel = 0, rood = 0, blessures = 0, ernstig = 0;
  for (let i = 0; i < n; i++) {
    const [h, a] = i % 2 === 0 ? ['maasstad', 'lichtstad'] : ['lichtstad', 'maasstad'];
    const m = speel(maak(h, a, { seed: 1000 + i }));
    goals += m.stand[0] + m.stand[1];
    if (m.stand[0] > m.stand[1]) thuis++;
    else if (m.stand[0] < m.stand[1]) uit++;
    else gelijk++;
    geel += m.stats[0].geel + m.stats[1].geel;
    rood += m.stats[0].rood + m.stats[1].rood;
    for (const e of m.gebeurtenissen) if (e.type === 'blessure') { blessures++; if (e.ernstig) ernstig++; }
  }
  const band = (naam, x, lo, hi) => assert.ok(x >= lo && x <= hi, naam + ' ' + x.toFixed(3) + ' not in ' + lo + '..' + hi);
  band('goals', goals / n, 2.4, 3.3);
  band('home wins', thuis / n, 0.38, 0.52);
  band('draws', gelijk / n, 0.18, 0.34);
  assert.ok(thuis > uit * 1.15, 'home advantage');
  band('yellow', geel / n, 2.8, 4.8);
  band('red', rood / n, 0.06, 0.35);
  band('injuries', blessures / n, 0.2, 0.6);
  band('serious injuries', ernstig / n, 0.08, 0.3);
});
