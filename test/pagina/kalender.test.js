'use strict';
// The match calendar: later seasons moved by whole weeks (under a time zone
// with daylight saving), made-up league dates, rounds mapped onto fewer real
// dates, trailing rounds before the end of May, cup rounds and transfer
// windows placed among the league rounds, single match days, rest around
// international matches, friendlies and super cups, kick-off times and the
// date texts in both languages.
process.env.TZ = 'Europe/Amsterdam';
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');

const ctx = laadPagina({ vervang: KLEINE_WERELD });
const E = ctx.Engine;
const K = E.KALENDER;
const ECHT = ctx.TRIVELO_KALENDER;
const plat = (x) => JSON.parse(JSON.stringify(x));

// Day arithmetic of the test itself, through the platform's Date in UTC.
const dagNr = (d) => Date.UTC(+d.slice(0, 4), +d.slice(5, 7) - 1, +d.slice(8, 10)) / 864e5;
const wd = (d) => new Date(d + 'T12:00:00Z').getUTCDay();

// Runs f with other calendar data in the page.
function metData(data, f) {
  ctx.TRIVELO_KALENDER = data;
  try { return f(); } finally { ctx.TRIVELO_KALENDER = ECHT; }
}

// A state of a league of n rounds (no world needed for the calendar).
function staat(divisie, n, extra = {}) {
  const schema = Array.from({ length: n }, (_, r) => [['a', 'b' + r], ['c', 'd']]);
  return { jaar: 0, divisie, clubId: 'a', ronde: 0, schema, beker: null, ...extra };
}

test('a later season moves every date by whole weeks: season 3 by 1,099 days, weekdays kept', () => {
  assert.equal(new Date(2027, 2, 28, 12).getTimezoneOffset() !== new Date(2027, 0, 10, 12).getTimezoneOffset(), true, 'the test runs with daylight saving');
  const verschuiving = [[0, 0], [1, 364], [2, 728], [3, 1099], [4, 1463]];
  for (const [j, dagen] of verschuiving) assert.equal(K.verschuiving(j), dagen);
  // Days around the changes of clock, a leap day and the turn of the year.
  for (const d of ['2026-03-29', '2026-10-25', '2027-03-28', '2027-10-31', '2026-12-31', '2027-02-28', '2026-08-08']) {
    const later = K.schuif(d, 3);
    assert.equal(dagNr(later) - dagNr(d), 1099, d);
    assert.equal(wd(later), wd(d), d);
    assert.equal(K.weekdag(later), wd(later), d);
  }
  // A whole league of season 3.
  const st = staat(1, 34, { jaar: 3 });
  const nul = K.ligaDatums(1, 34);
  K.ligaRondes(st, 1, 34).forEach((p, r) => {
    assert.equal(dagNr(p[0]) - dagNr(nul[r][0]), 1099);
    assert.equal(wd(p[0]), wd(nul[r][0]));
  });
});

test('a league without dates gets 34 Friday-to-Sunday rounds outside the windows and the winter break', () => {
  for (const [naam, data] of [['no calendar data at all', undefined], ['calendar data without this league', ECHT]]) {
    metData(data, () => {
      const vensters = K.data().interlands;
      const rondes = K.ligaDatums(54, 34); // Liga MX: no dates of its own
      assert.equal(rondes.length, 34, naam);
      for (const [a, b] of rondes) {
        assert.equal(wd(a), 5, naam + ': ' + a);
        assert.equal(dagNr(b) - dagNr(a), 2, naam);
        const zat = iso(dagNr(a) + 1);
        assert.ok(zat < '2026-12-24' || zat > '2027-01-08', naam + ': winter break ' + a);
        assert.ok(vensters.every(([x, y]) => b < x || a > y), naam + ': window ' + a);
        assert.ok(a >= '2026-08-07' && b <= '2027-05-23', naam + ': ' + a);
      }
      for (let r = 1; r < 34; r++) assert.ok(rondes[r][0] > rondes[r - 1][1], naam);
    });
  }
  // England plays through the winter: a made-up English league may use it.
  metData(undefined, () => {
    const eng = K.ligaDatums(611, 46); // more rounds than Saturdays: midweek rounds added
    assert.equal(eng.length, 46);
    assert.ok(eng.some(([a]) => a >= '2026-12-24' && a <= '2027-01-08'));
    // Midweek rounds start the third day after a weekend round ends.
    assert.ok(eng.some(([a]) => wd(a) === 3), 'a midweek round');
    for (let r = 1; r < 46; r++) assert.ok(dagNr(eng[r][0]) >= Math.min(dagNr(eng[r - 1][1]), dagNr(eng[r - 1][0]) + 3) + 3);
  });
});

test('more game rounds than real dates: a weekend round and the midweek after it, at least 3 days apart', () => {
  const weekenden = Array.from({ length: 17 }, (_, i) => { const z = dagNr('2026-08-07') + 14 * i; return [iso(z), iso(z + 3)]; });
  metData({ ligas: { 1: weekenden } }, () => {
    const r = K.ligaDatums(1, 34);
    assert.equal(r.length, 34);
    for (let i = 1; i < 34; i++) {
      const vorigEind = Math.min(dagNr(r[i - 1][1]), dagNr(r[i - 1][0]) + 3);
      assert.ok(dagNr(r[i][0]) >= vorigEind + 3, r[i - 1] + ' / ' + r[i]);
    }
    assert.deepEqual(plat(r.slice(0, 2)), [['2026-08-07', '2026-08-10'], ['2026-08-13', '2026-08-13']]);
  });
});

function iso(z) { return new Date(z * 864e5).toISOString().slice(0, 10); }

test('trailing real rounds without dates are squeezed in before 30 May', () => {
  const lijst = Array.from({ length: 34 }, (_, i) => (i < 30 ? [iso(dagNr('2026-08-08') + 7 * i), iso(dagNr('2026-08-08') + 7 * i + 1)] : null));
  // The last known round already in April: filling by weeks would run past May.
  lijst[29] = ['2027-05-08', '2027-05-09'];
  lijst[28] = ['2027-05-01', '2027-05-02'];
  metData({ ligas: { 1: lijst } }, () => {
    const r = K.ligaDatums(1, 34);
    assert.ok(r.every(([, b]) => b <= '2027-05-30'), JSON.stringify(r.slice(-5)));
    assert.equal(r[33][0], '2027-05-30');
  });
  const mei = Array.from({ length: 34 }, (_, i) => (i < 31 ? [iso(dagNr('2026-10-03') + 7 * i), iso(dagNr('2026-10-03') + 7 * i + 1)] : null));
  metData({ ligas: { 1: mei } }, () => {
    const r = K.ligaDatums(1, 34);
    assert.ok(r.every(([, b]) => b <= '2027-05-30'), JSON.stringify(r.slice(-4)));
  });
});

test('the league rounds of the calendar data are read as they are', () => {
  const st = staat(1, 34);
  assert.deepEqual(plat(K.ligaRondes(st, 1, 34)), plat(ECHT.ligas[1]));
  assert.deepEqual(plat(K.kal(st).interlands), plat(ECHT.interlands));
});

test('cup rounds: real dates matched from the final back, a cup round on a league weekend comes after that round', () => {
  const st = staat(1, 34, { beker: { land: 'nl', r: 0, rondes: [] } });
  // The round list of the cups module (names and default positions).
  const R = [['eerste ronde', 7], ['tweede ronde', 10], ['achtste finales', 17], ['kwartfinales', 21], ['halve finales', 25], ['finale', 30]];
  const echt = E.bekerRondesBasis;
  E.bekerRondesBasis = () => R.map(([naam, na]) => ({ naam, na }));
  try {
    const rondes = Array.from({ length: 34 }, (_, i) => { const z = dagNr('2026-08-07') + 7 * i; return [iso(z), iso(z + 2)]; });
    const beker = { rondes: [{ naam: 'x', van: '2026-10-09', tot: '2026-10-09' }, { naam: 'y', van: null, tot: null }], finale: { datum: '2027-04-18', stadion: 'De Kuip', stad: 'Rotterdam' } };
    metData({ ligas: { 1: rondes }, bekers: { nl: beker } }, () => {
      const k = K.kal(st);
      assert.equal(k.beker.length, 6);
      assert.deepEqual(plat(k.beker[5]), ['2027-04-18', '2027-04-18']);
      assert.deepEqual(plat(k.beker[3]), ['2026-10-09', '2026-10-09']);
      assert.deepEqual(plat(k.bekerGemaakt), [true, true, true, false, false, false]);
      // 9 October is the Friday of league round 10: the cup round comes after 10 rounds.
      assert.equal(k.bekerNa[3], 10);
      for (let i = 1; i < 6; i++) assert.ok(k.bekerNa[i] >= k.bekerNa[i - 1]);
      for (let i = 0; i < 3; i++) assert.ok(k.beker[i][0] < k.beker[i + 1][0], 'made-up rounds before the real ones');
      assert.deepEqual(plat(K.bekerNa(st, 6)), plat(k.bekerNa));
      assert.equal(K.bekerNa(st, 5), null);
    });
  } finally {
    E.bekerRondesBasis = echt;
  }
});

test('transfer windows: open before the rounds after them; a window inside the winter break still opens before the next round', () => {
  const dk = K.kal(staat(33, 33));
  assert.deepEqual(plat(dk.vensterData.winter), plat(ECHT.vensters.dk.winter));
  const winter = dk.vensters[1];
  assert.equal(winter.van, winter.tot);
  assert.ok(dk.ronde[winter.van][0] > dk.vensterData.winter[0]);
  assert.ok(dk.ronde[winter.van - 1][0] < dk.vensterData.winter[0]);
  const zomer = dk.vensters[0];
  assert.equal(zomer.van, 0);
  const nl = K.kal(staat(1, 34));
  assert.ok(nl.vensters[0].tot >= 3, 'the summer window stays open into the season');
  // Without data the standard windows.
  metData(undefined, () => {
    assert.deepEqual(plat(K.kal(staat(1, 34)).vensterData), { zomer: ['2026-07-01', '2026-09-01'], winter: ['2027-01-01', '2027-02-01'] });
  });
});

test('single match days: the last round on one day, others on a fixed pick within the weekend', () => {
  const st = staat(1, 34);
  const laatste = new Set(['x1', 'x2', 'x3', 'x4'].map((h) => K.ligaDag(st, 2, 38, 37, h, 'y')));
  assert.equal(laatste.size, 1);
  const dagen = new Set();
  for (let i = 0; i < 40; i++) {
    const d = K.ligaDag(st, 2, 38, 5, 'club' + i, 'uit' + i);
    assert.ok(K.binnen(d, K.weekend(ECHT.ligas[2][5])), d);
    assert.equal(K.ligaDag(st, 2, 38, 5, 'club' + i, 'uit' + i), d, 'the same match always falls on the same day');
    dagen.add(d);
  }
  assert.ok(dagen.size > 1);
  // A single Saturday is widened to Friday to Sunday.
  assert.deepEqual(plat(K.weekend(['2026-08-08', '2026-08-08'])), ['2026-08-07', '2026-08-09']);
  assert.deepEqual(plat(K.weekend(['2026-08-09', '2026-08-09'])), ['2026-08-07', '2026-08-09']);
});

// A small continental module: one tournament with real dates (CL) whose
// clubs are given per event.
function nepEuropa(spelers) {
  const agenda = ECHT.europa.CL.dagen.map((p, dag) => ({ soort: 'comp', dag }));
  return {
    TOERNOOIEN: { CL: { code: 'CL', conf: 'uefa' } },
    ALLE: ['CL'],
    agenda: (code) => (code === 'CL' ? agenda : []),
    toernooienVan: (st, id) => (spelers.includes(id) ? ['CL'] : []),
    instap: () => 0,
  };
}

test('rest around international matches: league matches at least 3 days after and 2 days before them', () => {
  const echt = E.EUROPA;
  E.EUROPA = nepEuropa(['eu1', 'eu2']);
  try {
    const st = staat(1, 34, { europa: { CL: { stap: 0, teams: ['eu1', 'eu2'], dagen: [] } } });
    const bezet = K.euBezet(st, 'eu1');
    assert.equal(bezet.length, 8);
    assert.equal(K.euBezet(st, 'andere').length, 0);
    // Every round with a match of a club in Europe avoids the days too close to its matches.
    let gecontroleerd = 0;
    for (let r = 0; r < 33; r++) {
      const p = K.ligaRondes(st, 1, 34)[r];
      const rustig = K.rustigeDagen(st, K.venster(p, 4), 'eu1', 'x');
      const d = K.ligaDag(st, 1, 34, r, 'eu1', 'eu2');
      if (rustig.length < K.venster(p, 4).length && rustig.length) {
        gecontroleerd++;
        for (const e of bezet) {
          const x = dagNr(d) - dagNr(e);
          assert.ok(x >= 3 || x <= -2, 'round ' + r + ': ' + d + ' next to ' + e);
        }
      }
    }
    assert.ok(gecontroleerd > 0, 'some rounds lie next to a European evening');
  } finally {
    E.EUROPA = echt;
  }
});

test('friendlies and super cups before the league: six friendlies, Wednesday and Saturday in turn; super cups 3 days apart', () => {
  const st = staat(1, 34, { super: { lijst: [{ k: 'uefa', a: 'a', b: 'z' }, { k: 'land', a: 'a', b: 'y' }] } });
  const ck = K.clubKal(st);
  const eerste = ck.ronde[0][0];
  assert.ok(ck.super < eerste && ck.uefaSuper < eerste);
  assert.ok(dagNr(eerste) - dagNr(ck.uefaSuper) >= 3);
  assert.ok(dagNr(ck.uefaSuper) - dagNr(ck.super) >= 3, ck.uefaSuper + ' ' + ck.super);
  assert.equal(ck.voorGrens, ck.super);
  const oefen = Array.from({ length: 6 }, (_, i) => K.oefenDatum(st, i));
  assert.deepEqual(oefen.map(wd), [3, 6, 3, 6, 3, 6]);
  assert.ok(dagNr(ck.voorGrens) - dagNr(oefen[5]) >= 3);
  assert.ok(dagNr(ck.voorGrens) - dagNr(oefen[5]) < 10, 'the last Saturday before the boundary');
  for (let i = 1; i < 6; i++) assert.ok(oefen[i] > oefen[i - 1]);
  assert.deepEqual(plat(ck.naco), [iso(dagNr(ck.ronde[33][1]) + 4), iso(dagNr(ck.ronde[33][1]) + 7)]);
});

test('kick-off times by kind, country and day', () => {
  const za = '2026-08-08';
  const di = '2026-08-11';
  const gevallen = [
    [za, 'super', 'nl', 'x', {}, '18:00'],
    [za, 'super', 'nl', 'x', { uefa: true }, '21:00'],
    [za, 'super', 'bg', 'x', {}, '20:30'],
    [di, 'europa', 'nl', 'x', { uefa: true, finale: true }, '21:00'],
    [di, 'europa', 'nlv', 'x', { uefa: true, finale: true, vrouwen: true }, '18:00'],
    [di, 'interland', 'nl', 'x', {}, '20:45'],
    [di, 'naco', 'nl', 'x', {}, '18:45'],
    [za, 'naco', 'nl', 'x', {}, '20:00'],
    [za, 'beker', 'de', 'x', { finale: true }, '20:00'],
    [za, 'beker', 'se', 'x', { finale: true }, null],
    [za, 'lbeker', 'gb', 'x', { finale: true }, '16:30'],
    [za, 'competitie', 'gb', 'x', { laatste: true }, '16:00'],
    [za, 'competitie', 'nl', 'x', { laatste: true }, '14:30'],
    [za, 'competitie', 'es', 'x', { laatste: true }, '18:30'],
    [za, 'competitie', 'xx', 'x', { laatste: true }, '17:00'],
  ];
  for (const [dag, soort, land, thuis, extra, tijd] of gevallen) {
    const t = K.aftrap(dag, soort, land, thuis, extra);
    if (tijd) assert.equal(t, tijd, [dag, soort, land, JSON.stringify(extra)].join(' '));
    else assert.ok(['18:00', '20:00', '21:00'].includes(t), t);
  }
  // Lists: every pick comes from the day's list and is fixed per match.
  const kies = new Set();
  for (let i = 0; i < 60; i++) {
    const t = K.aftrap(di, 'beker', 'gb', 'club' + i, {});
    assert.ok(['19:30', '19:45', '20:00'].includes(t));
    kies.add(t);
    assert.equal(K.aftrap(di, 'beker', 'gb', 'club' + i, {}), t);
    assert.ok(['16:30', '18:45', '20:00', '21:00'].includes(K.aftrap(za, 'competitie', 'nl', 'club' + i, {})));
    assert.equal(K.aftrap('2026-08-13', 'competitie', 'sa', 'club' + i, {}), '20:00');
  }
  assert.ok(kies.size > 1);
  assert.equal(K.aftrap(null, 'competitie', 'nl', 'x', {}), null);
});

test('date and time texts in both languages', () => {
  const gevallen = [
    ['dag', ['2026-08-08'], 'zaterdag 8 augustus', 'Saturday 8 August'],
    ['dag', ['2027-01-01', true], 'vrijdag 1 januari 2027', 'Friday 1 January 2027'],
    ['tekst', [['2026-08-07', '2026-08-09']], 'vrijdag 7 tot en met zondag 9 augustus', 'Friday 7 to Sunday 9 August'],
    ['tekst', [['2026-08-31', '2026-09-01']], 'maandag 31 augustus tot en met dinsdag 1 september', 'Monday 31 August to Tuesday 1 September'],
    ['tekst', [['2026-10-06', '2026-10-06']], 'dinsdag 6 oktober', 'Tuesday 6 October'],
    ['kort', ['2026-12-26'], '26 december', '26 December'],
    ['tijdTekst', ['20:45'], '20.45 uur', '20:45'],
  ];
  const taal = ctx.Taal;
  const oud = taal.en;
  try {
    for (const [f, args, nl, en] of gevallen) {
      taal.en = false;
      assert.equal(K[f](...args), nl);
      taal.en = true;
      assert.equal(K[f](...args), en);
    }
  } finally {
    taal.en = oud;
  }
  assert.deepEqual(['09:30', '12:00', '16:59', '17:00', null].map(K.dagdeel), ['ochtend', 'middag', 'middag', 'avond', 'middag']);
});
