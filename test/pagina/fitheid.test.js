'use strict';
// Fitness, training and development: growth toward the potential with the
// season cap, daily recovery against weekly recovery, injuries in days,
// morale rounding, the potential seed, position training and formation
// familiarity.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');

function pagina(seed) {
  const ctx = laadPagina({ vervang: KLEINE_WERELD });
  ctx.Engine.zetWillekeur(ctx.Engine.maakRng(seed));
  return ctx;
}

// A squad player of another club than the manager's, made to measure
// before the game starts (no birth date: his age is the one given).
function maatwerk(d, clubId, velden) {
  const p = d.clubs.find((c) => c.id === clubId).spelers.find((s) => s.pos !== 'K');
  delete p.gd;
  delete p.talent;
  Object.assign(p, velden);
  return p;
}

test('a 17-year-old of potential 80 and rating 55 grows toward 80, slower near it, never past it, at most 9 a season', () => {
  const { Engine: E, TRIVELO_DATA: d } = pagina(17);
  const p = maatwerk(d, 'lichtstad', { lft: 17, score: 55, pa: 80 });
  const st = E.nieuwSpel(d, 'maasstad', 'T', 4);
  st.pz = null;  // no potential variation: the potential is exactly 80
  E.pasScoresToe(d, st);
  assert.equal(E.potentieel(p, st), 80);
  const speelde = [p.id];  // a list: a Set made here would be of another realm than the page's
  const winst = [];
  for (let seizoen = 0; seizoen < 4; seizoen++) {
    const dd = st.dyn[p.id];
    const begin = 55 + (dd.sb || 0);
    for (let w = 0; w < 100; w++) {
      E.train(d, st, speelde, []);
      assert.ok(dd.ont <= 9, `season cap: ${dd.ont}`);
      assert.equal(dd.ont, Math.round(dd.ont * 1000) / 1000, 'development kept at three decimals');
      assert.ok(55 + (dd.sb || 0) + dd.ont <= 80 + 1e-9, 'never past the potential');
      assert.ok(p.score <= 80);
    }
    winst.push(55 + (dd.sb || 0) + dd.ont - begin);
    // the season's end folds the development into the base
    dd.sb = Math.round(((dd.sb || 0) + dd.ont) * 1000) / 1000;
    dd.ont = 0;
    p.lft++;
  }
  assert.equal(winst[0], 9, 'the first season stops at the cap');
  assert.ok(winst[2] < winst[0] && winst[3] < winst[2], `slower near the potential: ${winst}`);
  assert.ok(55 + st.dyn[p.id].sb > 74, 'he gets close');
});

test('daily recovery adds up to the weekly amount, the remainder carried from day to day', () => {
  const { Engine: E, TRIVELO_DATA: d } = pagina(3);
  const p = maatwerk(d, 'lichtstad', { lft: 39 });
  const st = E.nieuwSpel(d, 'maasstad', 'T', 4);
  const week = JSON.parse(JSON.stringify(st));
  st.dyn[p.id].fit = 90;
  week.dyn[p.id].fit = 90;
  for (let i = 0; i < 7; i++) E.herstel(d, st, 3.2, 1 / 7);
  E.herstel(d, week, 3.2 * 7, 1);
  // 90 + 22.4 - (39 - 30) x 1.5 = 98.9
  assert.equal(week.dyn[p.id].fit, 99);
  assert.equal(st.dyn[p.id].fit, 99, 'without the carried remainder he would stand at 97');
});

test('day by day an injury of two weeks lasts 12 to 16 days and shows 2 weeks until 7 days are left', () => {
  const { Engine: E } = pagina(9);
  const duren = new Set();
  for (let i = 0; i < 300; i++) {
    const dd = { fit: 60, bl: 2 };
    let dagen = 0;
    E.blessureDag(dd);  // the first day: the weeks become days
    while (dd.bl > 0) {
      assert.equal(dd.bl, dd.blD > 7 ? 2 : 1);
      E.blessureDag(dd);
      dagen++;
      assert.ok(dagen < 30);
    }
    assert.equal(dd.fit, 60);
    duren.add(dagen);
  }
  assert.deepEqual([...duren].sort((a, b) => a - b), [12, 13, 14, 15, 16]);
  const fit = { fit: 100, bl: 1 };
  for (let i = 0; i < 10 && fit.bl > 0; i++) E.blessureDag(fit);
  assert.equal(fit.fit, 85, 'fit again at most 85');
});

test('recovery passes over players who cannot change and keeps rhythm and fatigue only where the manager looks', () => {
  const { Engine: E, TRIVELO_DATA: d } = pagina(3);
  const st = E.nieuwSpel(d, 'maasstad', 'T', 4);
  const elders = d.clubs.find((c) => c.divisie === 16).spelers.find((s) => s.lft <= 30);
  const eigen = E.club(d, 'maasstad').spelers[3];
  Object.assign(st.dyn[elders.id], { rt: 80, vh: 40 });
  Object.assign(st.dyn[eigen.id], { rt: 80, vh: 40, fit: 70 });
  const onaangeroerd = d.clubs.find((c) => c.divisie === 16 && c.id !== E.clubVan(d, elders.id)).spelers.find((s) => s.lft <= 30);
  const voor = JSON.stringify(st.dyn[onaangeroerd.id]);
  E.herstel(d, st, 22, 1);
  assert.equal(st.dyn[elders.id].rt, undefined);
  assert.equal(st.dyn[elders.id].vh, undefined);
  assert.equal(JSON.stringify(st.dyn[onaangeroerd.id]), voor);
  assert.deepEqual([st.dyn[eigen.id].rt, st.dyn[eigen.id].vh, st.dyn[eigen.id].fit], [76.5, 34.5, 92]);
  // a resting player of the manager's club: base x 1.5 + 3
  st.dyn[eigen.id].fit = 50;
  st.training.rust = [eigen.id];
  E.herstel(d, st, 22, 1);
  assert.equal(st.dyn[eigen.id].fit, 50 + 33 + 3 - Math.max(0, eigen.lft - 30) * 1.5);
});

test('morale is rounded up or down in proportion, right on average', () => {
  const { Engine: E } = pagina(12);
  let som = 0;
  for (let i = 0; i < 4000; i++) som += E.zetMor({}, 60.3);
  assert.ok(Math.abs(som / 4000 - 60.3) < 0.03);
  assert.equal(E.zetMor({}, 200), 100);
  assert.equal(E.zetMor({}, -4), 5);
  const d = {};
  E.zetMor(d, 60.0);
  assert.equal(d.mor, undefined, 'the ordinary 60 needs no member');
});

test('the potential follows the game\'s potential seed; another game gives young players another potential', () => {
  const { Engine: E, TRIVELO_DATA: d } = pagina(1);
  const st = E.nieuwSpel(d, 'maasstad', 'T', 4);
  const jong = d.clubs.flatMap((c) => c.spelers).filter((p) => typeof p.lft0 === 'number' && p.lft0 <= 21);
  assert.ok(jong.length > 3);
  const eerst = jong.map((p) => E.potentieel(p, st));
  const ander = E.nieuwSpel(d, 'maasstad', 'T', 99);
  assert.notEqual(ander.pz, st.pz);
  const daarna = jong.map((p) => E.potentieel(p, ander));
  assert.notDeepEqual(daarna, eerst);
  E.pasScoresToe(d, st);
  assert.deepEqual(jong.map((p) => E.potentieel(p)), eerst, 'the seed in use after applying the first game again');
  for (const p of jong) assert.ok(E.potentieel(p) >= p.start && E.potentieel(p) <= 95);
});

test('the training week grows players by the potential of the seed in use, without a hidden field on every player record', () => {
  const week = (vooraf) => {
    const { Engine: E, TRIVELO_DATA: d } = pagina(5);
    const st = E.nieuwSpel(d, 'maasstad', 'T', 4);
    const alle = d.clubs.flatMap((c) => c.spelers);
    for (let w = 0; w < 6; w++) {
      if (w === 3) { st.pz += 1; E.pasScoresToe(d, st); }
      // the potentials asked for first (a screen does so) or not at all
      if (vooraf) alle.forEach((p) => E.potentieel(p, st));
      E.train(d, st, alle.filter((p, i) => i % 3 === 0).map((p) => p.id), []);
    }
    // a player's caches hang on one hidden member
    const bewaard = (p) => p._sp !== undefined && (p._sp.pot !== undefined || p._sp.talent !== undefined);
    return { dyn: JSON.stringify(st.dyn), velden: alle.filter(bewaard).length };
  };
  const gevraagd = week(true);
  const stil = week(false);
  assert.equal(stil.dyn, gevraagd.dyn);
  assert.ok(gevraagd.velden > 0);
  assert.equal(stil.velden, 0);
});

test('a day-by-day training week reads who played from the marks and clears them, as a week given the set of those players', () => {
  const week = (uitMarkeringen) => {
    const { Engine: E, TRIVELO_DATA: d } = pagina(8);
    const st = E.nieuwSpel(d, 'maasstad', 'T', 4);
    st.swLijst = [];
    const merk = (id) => { E.zorgDyn(st, id).sw = 1; st.swLijst.push(id); };
    d.clubs.flatMap((c) => c.spelers).forEach((p, i) => { if (i % 3 === 0) merk(p.id); });
    merk('los-1');  // a marked player in no squad
    if (uitMarkeringen) E.trainWeek(d, st, []);
    else {
      const gespeeld = st.swLijst.slice();
      for (const id of gespeeld) st.dyn[id].sw = undefined;
      st.swLijst = [];
      E.train(d, st, gespeeld, []);
    }
    assert.equal(st.swLijst.length, 0);
    assert.ok(Object.values(st.dyn).every((x) => x.sw === undefined), 'every mark cleared');
    return JSON.stringify(st);
  };
  assert.equal(week(true), week(false));
});

test('position training: refusals by code, a nearly learned main position at once, weeks to a new one', () => {
  const { Engine: E, TRIVELO_DATA: d } = pagina(5);
  const st = E.nieuwSpel(d, 'maasstad', 'T', 4);
  const sp = E.club(d, 'maasstad').spelers;
  const keeper = sp.find((p) => p.pos === 'K');
  const veld = sp.filter((p) => p.pos !== 'K');
  const elders = d.clubs.find((c) => c.id === 'lichtstad').spelers[5];
  const code = (x) => x.code || (x.ok ? 'ok' : '?');
  assert.equal(code(E.startPositie(d, st, elders.id, 'CM', false)), 'weg');
  assert.equal(code(E.startPositie(d, st, keeper.id, 'CM', false)), 'keeper');
  assert.equal(code(E.startPositie(d, st, veld[0].id, 'K', false)), 'keeper');
  assert.equal(code(E.startPositie(d, st, veld[0].id, veld[0].rol, true)), 'kanal');
  const doel = (p) => ['SP', 'CV', 'LB', 'RA'].find((r) => E.rolFactor(p, r) < 0.9);
  assert.equal(code(E.startPositie(d, st, veld[0].id, doel(veld[0]), false)), 'ok');
  assert.equal(code(E.startPositie(d, st, veld[0].id, doel(veld[0]), false)), 'bezig');
  assert.equal(code(E.startPositie(d, st, veld[1].id, doel(veld[1]), true)), 'ok');
  assert.equal(code(E.startPositie(d, st, veld[2].id, doel(veld[2]), false)), 'ok');
  assert.equal(code(E.startPositie(d, st, veld[3].id, doel(veld[3]), false)), 'vol');
  // weeks until the new main position is his
  const x = st.training.positie.find((e) => e.id === veld[1].id);
  assert.ok(x.n >= 3);
  const nieuws = [];
  for (let w = 0; w < x.n; w++) E.train(d, st, [], nieuws);
  assert.equal(veld[1].rol, x.rol);
  assert.equal(st.dyn[veld[1].id].rol, x.rol);
  assert.ok(nieuws.some((n) => n.soort === 'positie' && n.id === veld[1].id && n.om === true));
  assert.ok(!st.training.positie.some((e) => e.id === veld[1].id));
  // a share of 0.995 or more: made at once
  const p = veld[4];
  st.dyn[p.id].lp = { SP: 0.996 };
  p.lp = st.dyn[p.id].lp;
  const r = E.startPositie(d, st, p.id, 'SP', true);
  assert.equal(r.klaar, true);
  assert.equal(p.rol, 'SP');
  assert.equal(p.pos, 'A');
});

test('formation familiarity: made on first use, trained week by week', () => {
  const { Engine: E, TRIVELO_DATA: d } = pagina(5);
  const st = E.nieuwSpel(d, 'maasstad', 'T', 4);
  const f = st.opstelling.formatie;
  const v = E.vertrouwd(st);
  assert.equal(v[f], 100);
  const ander = Object.keys(v).find((k) => k !== f);
  assert.equal(v[ander], 40);
  v[f] = 50;
  st.training.focus = 'tactiek';
  E.train(d, st, [], []);
  assert.equal(st.vertrouwd[f], 57);
  assert.equal(st.vertrouwd[ander], 39.5);
});

test('ages and recovery kept from day to day follow players who change places and birthdays', () => {
  const { Engine: E, TRIVELO_DATA: d } = pagina(5);
  const st = E.nieuwSpel(d, 'maasstad', 'T', 6);
  st.dagModus = true;
  const [a, b] = d.clubs.filter((c) => c.id !== 'maasstad' && c.divisie !== st.divisie && c.spelers.length > 3);
  const p = a.spelers[1];
  const q = b.spelers[2];
  p.gd = '1996-03-10';
  q.gd = '2004-11-20';
  st.dag = '2027-03-09';
  E.werkLeeftijdenBij(d, st);
  E.herstel(d, st, 3.2, 1 / 7);
  assert.deepEqual([p.lft, q.lft], [30, 22]);
  // his birthday
  st.dag = '2027-03-10';
  E.werkLeeftijdenBij(d, st);
  assert.equal(p.lft, 31);
  // the two swap places, the second tired: ages and recovery follow the players
  a.spelers[1] = q;
  b.spelers[2] = p;
  q.lft = 40;
  st.dyn[q.id].fit = 60;
  st.dyn[p.id].fit = 60;
  st.dag = '2027-03-11';
  E.werkLeeftijdenBij(d, st);
  assert.deepEqual([p.lft, q.lft], [31, 22]);
  E.herstel(d, st, 3.2, 1 / 7);
  assert.deepEqual([st.dyn[p.id].fit, st.dyn[q.id].fit], [72, 72]);
  // a newcomer takes a squad place: he recovers, the one who left does not
  const nieuw = { ...b.spelers[3], id: 'nieuwkomer', gd: '2001-01-01' };
  E.zorgDyn(st, nieuw.id).fit = 60;
  b.spelers[2] = nieuw;
  E.herstel(d, st, 3.2, 1 / 7);
  assert.deepEqual([st.dyn[nieuw.id].fit, st.dyn[p.id].fit], [72, 72]);
  b.spelers[2] = p;
  // an older player at full fitness of a club the manager does not follow stays as he is
  st.dyn[p.id].fit = 100;
  E.herstel(d, st, 3.2, 1 / 7);
  assert.equal(st.dyn[p.id].fr, undefined, 'at full fitness no remainder is carried');
  const voor = JSON.stringify(st.dyn[p.id]);
  E.herstel(d, st, 3.2, 1 / 7);
  assert.equal(JSON.stringify(st.dyn[p.id]), voor);
});

test('a game set back to an earlier date gives every player the age of that date', () => {
  const { Engine: E, TRIVELO_DATA: d } = pagina(8);
  const p = d.clubs.find((c) => c.id !== 'maasstad').spelers[1];
  p.gd = '2002-03-01';
  const st = E.nieuwSpel(d, 'maasstad', 'T', 6);
  Object.assign(st, { dagModus: true, dag: '2027-05-01' });
  E.werkLeeftijdenBij(d, st);
  assert.equal(p.lft, 25);
  // an older save of it, stored the day before his birthday, where he is 24
  st.dag = '2027-02-28';
  p.lft = 24;
  st.dag = '2027-03-01';
  E.werkLeeftijdenBij(d, st);
  assert.equal(p.lft, 25);
});
