'use strict';
// The national cups: the field and the rounds of every format, the draws,
// the final's venue, extra time and penalties, and every country's entry in
// the cup table.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');

const ctx = laadPagina({ vervang: KLEINE_WERELD });
const E = ctx.Engine;
const plat = (x) => JSON.parse(JSON.stringify(x));

// A world of its own: `ligas` league key -> number of first teams (and
// `jong` league key -> reserve teams). Each club's one player carries a
// strength that falls with the club's number, so "strongest" is well defined.
function wereld(ligas, jong = {}) {
  const clubs = [];
  const maak = (key, i, reserve) => {
    const id = `k${key}${reserve ? 'j' : 'c'}${i}`;
    const c = { id, naam: id, kort: id, divisie: Number(key), spelers: [{ id: `${id}-p`, score: 90 - (i % 60), pos: 'M' }] };
    if (reserve) c.jong = 'ouder';
    clubs.push(c);
  };
  for (const [key, n] of Object.entries(ligas)) for (let i = 0; i < n; i++) maak(key, i, false);
  for (const [key, n] of Object.entries(jong)) for (let i = 0; i < n; i++) maak(key, i, true);
  return { seizoen: '2026/27', clubs };
}

function nieuweStaat(data, divisie, jaar = 0) {
  const club = data.clubs.find((c) => c.divisie === divisie);
  return { jaar, divisie, clubId: club.id, ronde: 0, schema: [], dyn: {}, uitslagen: [] };
}

const divisieVan = (data) => {
  const m = new Map(data.clubs.map((c) => [c.id, c.divisie]));
  return (id) => m.get(id);
};

// Plays the current round on paper: `winnaar(pair)` gives the winning side;
// the results go in as light records and the round is processed day-by-day style.
function speelRondeAf(data, st, winnaar = () => 0) {
  const b = st.beker;
  const ronde = b.rondes[b.r];
  st.dagSim = st.dagSim || {};
  const sleutel = `beker:${st.jaar}:${b.r}`;
  st.dagSim[sleutel] = ronde.loting.map((p) => {
    const w = winnaar(p);
    return { thuis: p[0], uit: p[1], stand: w === 0 ? [1, 0] : [0, 1], winnaar: w, verlengd: false, pen: null, dag: null, licht: true, goals: [] };
  });
  assert.ok(E.rondBekerAf(data, st, [], false), `round ${ronde.naam} processed`);
}

// The cup played through on paper: per round [name, clubs in the draw, ties].
function verloop(data, st, winnaar) {
  const uit = [];
  for (let n = 0; n < 20 && !st.beker.winnaar; n++) {
    const b = st.beker;
    const ronde = b.rondes[b.r];
    uit.push([ronde.naam, b.actief.length, ronde.loting.length]);
    const inRonde = ronde.loting.flat();
    assert.equal(new Set(inRonde).size, inRonde.length, `${ronde.naam}: a club plays once`);
    assert.ok(inRonde.every((id) => b.actief.includes(id)), `${ronde.naam}: only active clubs are drawn`);
    speelRondeAf(data, st, winnaar);
  }
  return uit;
}

// Rounds with no ties are done at once and leave no trace in the draw list
// except an empty draw; they are left out of the expected rounds below.
const gespeeld = (v) => v.filter((x) => x[2] > 0);

test('every format: clubs in each round, ties and byes, as the formats give them', () => {
  const NL = { 1: 18, 2: 16, 3: 18, 4: 18, 5: 18 };
  const NL_JONG = { 2: 4, 3: 2 };
  const tabel = [
    // label, leagues, reserve teams, manager's league, season, expected rounds [name, clubs, ties], flags
    ['generic, 22 clubs: 12 play the preliminary round, 10 have a bye', { 18: 12, 28: 10 }, {}, 18, 0,
      [['voorronde', 22, 6], ['achtste finales', 16, 8], ['kwartfinales', 8, 4], ['halve finales', 4, 2], ['finale', 2, 1]], { kort: true }],
    ['generic, 40 clubs: trimmed to 32', { 14: 20, 24: 20 }, {}, 14, 0,
      [['voorronde', 40, 8], ['eerste ronde', 32, 16], ['achtste finales', 16, 8], ['kwartfinales', 8, 4], ['halve finales', 4, 2], ['finale', 2, 1]], {}],
    ['generic, 12 clubs: trimmed to 8', { 83: 12 }, {}, 83, 0,
      [['voorronde', 12, 4], ['kwartfinales', 8, 4], ['halve finales', 4, 2], ['finale', 2, 1]], { kort: true, klein: true }],
    ['generic, 6 clubs: no preliminary round, a bye in the quarter-finals', { 83: 6 }, {}, 83, 0,
      [['kwartfinales', 6, 3], ['halve finales', 3, 1], ['finale', 2, 1]], { kort: true, klein: true }],
    ['Dutch, 34 professionals and 24 amateurs: 6 exempt, 26 ties, 32 in round two', NL, NL_JONG, 1, 0,
      [['eerste ronde', 58, 26], ['tweede ronde', 32, 16], ['achtste finales', 16, 8], ['kwartfinales', 8, 4], ['halve finales', 4, 2], ['finale', 2, 1]],
      { ama: true, vrij: 6 }],
    ['Dutch with pre-rounds from the second season', { ...NL, 6: 16, 7: 16, 8: 16, 9: 16 }, NL_JONG, 1, 1,
      [['eerste voorronde', 64, 32], ['tweede voorronde', 50, 25], ['eerste ronde', 59, 27], ['tweede ronde', 32, 16],
        ['achtste finales', 16, 8], ['kwartfinales', 8, 4], ['halve finales', 4, 2], ['finale', 2, 1]],
      { vr: true, vrij: 5, uitVoor: 36 }],
    ['English: the National League and 40 from levels six and seven in the fourth qualifying round',
      { 11: 20, 21: 24, 311: 24, 411: 24, 611: 24, 711: 24, 811: 24, 911: 22, 1011: 22, 1111: 22, 1211: 22 }, {}, 11, 0,
      [['vierde kwalificatieronde', 64, 32], ['eerste ronde', 80, 40], ['tweede ronde', 40, 20], ['derde ronde', 64, 32],
        ['vierde ronde', 32, 16], ['vijfde ronde', 16, 8], ['kwartfinales', 8, 4], ['halve finales', 4, 2], ['finale', 2, 1]],
      { fa: true, voorrondeUit: 96 }],
    ['German: 64 clubs, 28 of them from the third level and below', { 13: 18, 23: 18, 313: 20, 413: 18, 513: 18 }, {}, 13, 0,
      [['eerste ronde', 64, 32], ['tweede ronde', 32, 16], ['achtste finales', 16, 8], ['kwartfinales', 8, 4], ['halve finales', 4, 2], ['finale', 2, 1]],
      { pokal: true, laag: 28 }],
    ['Spanish: 112 in the first round, four more in the round of 32',
      { 12: 20, 22: 22, 312: 20, 512: 20, 412: 18, 612: 18, 712: 18 }, {}, 12, 0,
      [['eerste ronde', 112, 56], ['tweede ronde', 56, 28], ['zestiende finales', 32, 16], ['achtste finales', 16, 8],
        ['kwartfinales', 8, 4], ['halve finales', 4, 2], ['finale', 2, 1]],
      { groot: 'es', laagThuis: 3 }],
    ['French, 83 starting clubs: 9 exempt, 37 ties, 46 left, 64 with Ligue 1', { 15: 18, 25: 18, 315: 18, 415: 16, 615: 15, 715: 16 }, {}, 15, 0,
      [['achtste ronde', 83, 37], ['laatste 64', 64, 32], ['zestiende finales', 32, 16], ['achtste finales', 16, 8],
        ['kwartfinales', 8, 4], ['halve finales', 4, 2], ['finale', 2, 1]],
      { groot: 'fr', vrij0: 9 }],
    ['Belgian: 30 in the draw once the Pro League joins: 2 byes, 14 ties, 16 left',
      { 16: 18, 26: 12, 316: 17, 516: 16, 716: 10, 416: 10, 616: 10 }, {}, 16, 0,
      [['derde ronde', 30, 15], ['vierde ronde', 48, 24], ['vijfde ronde', 24, 12], ['1/32 finales', 24, 12], ['1/16 finales', 30, 14],
        ['achtste finales', 16, 8], ['kwartfinales', 8, 4], ['halve finales', 4, 2], ['finale', 2, 1]],
      { groot: 'be', laagThuis: 4 }],
  ];
  for (const [label, ligas, jong, divisie, jaar, verwacht, vlaggen] of tabel) {
    const data = wereld(ligas, jong);
    const st = nieuweStaat(data, divisie, jaar);
    E.nieuweBekerVoor(data, st, E.maakRng(7));
    const b = st.beker;
    for (const [k, v] of Object.entries(vlaggen)) {
      // a list flag is checked by its length
      if (Array.isArray(b[k])) assert.equal(b[k].length, v, `${label}: ${k}`);
      else assert.equal(b[k], v, `${label}: ${k}`);
    }
    assert.ok(!b.actief.some((id) => id.includes('j')), `${label}: no reserve team enters`);
    const v = verloop(data, st);
    assert.deepEqual(gespeeld(v), verwacht, label);
    assert.ok(b.winnaar, `${label}: the cup has a winner`);
    assert.deepEqual(plat(E.bekerRondesBasis(st).map((r) => r.naam)), plat(b.rondes.map((r) => r.naam)), `${label}: every round of the list was drawn`);
  }
});

test('who plays at home and who has a bye in the draws of each format', () => {
  const diepte = (data) => {
    const div = divieVanCache(data);
    return (id) => (E.LIGAS[div(id)].amateur ? E.LIGAS[div(id)].niveau : E.diepte(div(id)));
  };
  const cache = new WeakMap();
  function divieVanCache(data) {
    if (!cache.has(data)) cache.set(data, divisieVan(data));
    return cache.get(data);
  }

  // Dutch: an amateur club at home against a professional; the exempt clubs
  // are the strongest Eredivisie clubs and do not play
  {
    const data = wereld({ 1: 18, 2: 16, 3: 18, 4: 18, 5: 18 }, { 2: 4 });
    const st = nieuweStaat(data, 1);
    E.nieuweBekerVoor(data, st, E.maakRng(3));
    const b = st.beker;
    const ere = data.clubs.filter((c) => c.divisie === 1).map((c) => c.id);
    assert.deepEqual(plat(b.vrij), ere.slice(0, 6), 'the six strongest Eredivisie clubs are exempt');
    const loting = b.rondes[0].loting;
    assert.ok(!loting.flat().some((id) => b.vrij.includes(id)));
    for (const [h, a] of loting) {
      const ama = (id) => E.isAmateur(E.club(data, id));
      if (ama(h) !== ama(a)) assert.ok(ama(h), `${h} - ${a}: the amateur club is at home`);
    }
  }
  // Spanish and Belgian early rounds: the lower-level club at home, each tie
  // one club of the lower half against one of the higher half
  for (const [ligas, divisie] of [[{ 12: 20, 22: 22, 312: 20, 512: 20, 412: 18, 612: 18, 712: 18 }, 12],
    [{ 16: 18, 26: 12, 316: 17, 516: 16, 716: 10, 416: 10, 616: 10 }, 16]]) {
    const data = wereld(ligas);
    const st = nieuweStaat(data, divisie);
    E.nieuweBekerVoor(data, st, E.maakRng(11));
    const diep = diepte(data);
    for (const [h, a] of st.beker.rondes[0].loting) assert.ok(diep(h) >= diep(a), `${h} - ${a}: lower level at home`);
  }
  // German: every tie has one club of the lower side, at home
  {
    const data = wereld({ 13: 18, 23: 18, 313: 20, 413: 18, 513: 18 });
    const st = nieuweStaat(data, 13);
    E.nieuweBekerVoor(data, st, E.maakRng(5));
    const b = st.beker;
    const laag = new Set(b.laag);
    const rest = b.actief.filter((id) => !laag.has(id));
    const verhuisd = rest.filter((id) => E.diepte(divieVanCache(data)(id)) === 1).slice(-4);
    for (const [h, a] of b.rondes[0].loting) {
      assert.ok(!laag.has(a), `${h} - ${a}: the away club comes from the higher side`);
      assert.ok(laag.has(h) || verhuisd.includes(h), `${h} - ${a}: the home club comes from the lower side`);
    }
  }
  // French: the exempt Ligue 2 clubs sit out the first round
  {
    const data = wereld({ 15: 18, 25: 18, 315: 18, 415: 16, 615: 15, 715: 16 });
    const st = nieuweStaat(data, 15);
    E.nieuweBekerVoor(data, st, E.maakRng(9));
    const b = st.beker;
    assert.ok(b.vrij0.every((id) => divieVanCache(data)(id) === 25));
    assert.ok(!b.rondes[0].loting.flat().some((id) => b.vrij0.includes(id)));
  }
  // Belgian round of 32: the first clubs of the bye list go through without playing
  {
    const data = wereld({ 16: 18, 26: 12, 316: 17, 516: 16, 716: 10, 416: 10, 616: 10 });
    const st = nieuweStaat(data, 16);
    E.nieuweBekerVoor(data, st, E.maakRng(13));
    for (let r = 0; r < 4; r++) speelRondeAf(data, st);
    const b = st.beker;
    assert.equal(b.rondes[4].naam, '1/16 finales');
    const vrijgeloot = b.actief.filter((id) => !b.rondes[4].loting.flat().includes(id));
    assert.deepEqual(plat(vrijgeloot.sort()), plat(b.vrijTop.slice(0, 2).sort()));
  }
  // generic: the lower-level clubs play the preliminary round first
  {
    const data = wereld({ 14: 20, 24: 20 });
    const st = nieuweStaat(data, 14);
    E.nieuweBekerVoor(data, st, E.maakRng(1));
    assert.ok(st.beker.rondes[0].loting.flat().every((id) => divieVanCache(data)(id) === 24));
  }
});

test('a field too large for its rounds loses its weakest starters before the first draw', () => {
  // Belgium with 16 second-level clubs: 33 would meet in the round of 32
  const data = wereld({ 16: 18, 26: 16, 316: 12, 516: 12, 716: 18, 416: 16, 616: 16 });
  const st = nieuweStaat(data, 16);
  E.nieuweBekerVoor(data, st, E.maakRng(2));
  assert.ok(st.beker.uitVoor.length > 0);
  assert.ok(st.beker.uitVoor.every((id) => [716, 416, 616].includes(divisieVan(data)(id))), 'only fourth-level starters are left out');
  verloop(data, st);
  assert.ok(st.beker.winnaar, 'the cup still ends in one winner');
});

test('the same seed gives the same cup; a country without a cup has none', () => {
  const data = wereld({ 13: 18, 23: 18, 313: 20, 413: 18, 513: 18 });
  const a = nieuweStaat(data, 13);
  const b = nieuweStaat(data, 13);
  E.nieuweBekerVoor(data, a, E.maakRng(77));
  E.nieuweBekerVoor(data, b, E.maakRng(77));
  assert.deepEqual(plat(a.beker), plat(b.beker));

  const mx = wereld({ 54: 18, 254: 16 });
  const st = nieuweStaat(mx, 54);
  E.nieuweBekerVoor(mx, st, E.maakRng(1));
  assert.equal(st.beker.geen, true);
  assert.equal(st.beker.r, 99);
  assert.equal(E.bekerAanDeBeurt(st), false);
  assert.equal(E.bekerLoting(st, st.clubId), null);
  assert.deepEqual(plat(E.bekerRondesBasis(st)), []);
  assert.equal(E.volgende(st), null, 'no league fixture and no cup: no next match');
});

test('every country of the league table has a cup entry, with names in both languages', () => {
  const landen = new Set(Object.values(E.LIGAS).map((l) => l.land));
  const zonder = ['mx', 'pe', 'bo', 'id', 'usv'];
  for (const land of landen) {
    const b = E.BEKERS[land];
    assert.ok(b, `${land} has an entry`);
    assert.equal(b.geen, zonder.includes(land), `${land}: cup or none`);
    if (b.geen) continue;
    const [nl, en] = Array.isArray(b.naam) ? b.naam : [b.naam, b.naam];
    assert.ok(nl && en, `${land}: a name in both languages`);
    if (b.finale) assert.ok(b.finale.stadion && b.finale.stad && b.finale.capaciteit > 0, `${land}: a whole venue`);
  }
  assert.equal(E.BEKERS.nl.naam, 'KNVB Beker');
  assert.deepEqual(plat(E.BEKERS.nl.finale), { stadion: 'De Kuip', stad: 'Rotterdam', capaciteit: 47500 });
  assert.equal(E.BEKERS.gb.finale.stadion, 'Wembley');
});

test('the final is neutral at the cup venue, or at the first club drawn without one', () => {
  for (const [ligas, divisie, neutraal] of [[{ 1: 6, 2: 6 }, 1, true], [{ 52: 8 }, 52, false]]) {
    const data = wereld(ligas);
    const st = nieuweStaat(data, divisie);
    E.nieuweBekerVoor(data, st, E.maakRng(4));
    while (st.beker.r < E.bekerRondesBasis(st).length - 1) speelRondeAf(data, st);
    const [h, a] = st.beker.rondes[st.beker.r].loting[0];
    const l = E.bekerLoting(st, h);
    assert.equal(l.ronde, 'finale');
    assert.equal(l.neutraal, neutraal);
    assert.equal(l.thuis, h);
    assert.equal(l.uit, a);
    if (neutraal) assert.equal(l.locatie.stadion, 'De Kuip');
    else assert.equal(l.locatie, null);
  }
});

test('extra time and penalties decide a tie that is level', () => {
  const data = ctx.TRIVELO_DATA;
  const club = data.clubs.find((c) => c.divisie === 1);
  const st = E.nieuwSpel(data, club.id, 'Test', 5);
  const b = st.beker;
  const [h, a] = b.rondes[b.r].loting[0];
  let verlengd = null;
  let strafschoppen = null;
  for (let seed = 1; seed < 600 && !(verlengd && strafschoppen); seed++) {
    const m = E.maakBekerWedstrijd(data, st, [h, a], { seed });
    assert.equal(m.knock, true);
    assert.equal(m.soort, 'beker');
    E.speelUit(m);
    assert.ok(m.winnaar === 0 || m.winnaar === 1, `seed ${seed}: a winner`);
    if (m.verlengd && !m.pen && !verlengd) verlengd = m;
    if (m.pen && !strafschoppen) strafschoppen = m;
  }
  assert.ok(verlengd && strafschoppen, 'both a tie decided in extra time and one on penalties were found');
  assert.notEqual(verlengd.stand[0], verlengd.stand[1], 'extra time ends level no more');
  assert.equal(strafschoppen.stand[0], strafschoppen.stand[1], 'a shoot-out follows a level score');
  assert.notEqual(strafschoppen.pen[0], strafschoppen.pen[1]);

  // the round's result keeps the shoot-out and knocks the loser out
  const m = strafschoppen;
  E.verwerkBeker(data, st, [m]);
  const u = b.rondes[b.r - 1].uitslagen.find((x) => x.h === h && x.a === a);
  const winnaar = m.winnaar === 0 ? h : a;
  const verliezer = m.winnaar === 0 ? a : h;
  assert.deepEqual(plat(u), { h, a, hg: m.stand[0], ag: m.stand[1], vl: true, pen: plat(m.pen), w: winnaar });
  assert.ok(b.actief.includes(winnaar));
  assert.ok(!b.actief.includes(verliezer));
});

test('the draw message when the manager is drawn after a round on an ordinary day, in both languages', () => {
  const en = laadPagina({ vervang: KLEINE_WERELD, globals: { TRIVELO_TAAL: 'en' } });
  const verwacht = [
    [ctx, /^Loting KNVB Beker, tweede ronde: k1c0 speelt (thuis tegen|uit bij) k[0-9a-z]+\.$/, 'KNVB Beker'],
    [en, /^KNVB Beker draw, second round: k1c0 are (at home|away) to k[0-9a-z]+\.$/, 'KNVB Beker'],
  ];
  for (const [c, patroon, naam] of verwacht) {
    const X = c.Engine;
    const data = wereld({ 1: 18, 2: 16, 3: 18, 4: 18, 5: 18 }, { 2: 4 });
    const st = nieuweStaat(data, 1);   // the strongest Eredivisie club: exempt from the first round
    X.nieuweBekerVoor(data, st, X.maakRng(6));
    assert.ok(st.beker.vrij.includes(st.clubId));
    assert.equal(X.bekerNaam(st), naam);
    const berichten = [];
    X.MARKT = { bericht: (s, tekst, o) => berichten.push([tekst, o.loting]) };
    const ronde = st.beker.rondes[0];
    st.dagSim = { 'beker:0:0': ronde.loting.map((p) => ({ thuis: p[0], uit: p[1], stand: [2, 1], winnaar: 0, licht: true })) };
    assert.ok(X.rondBekerAf(data, st, [], true));
    assert.equal(berichten.length, 1);
    assert.match(berichten[0][0], patroon);
    assert.equal(berichten[0][1], true);
  }
  const be = { beker: { land: 'be' } };
  assert.equal(E.bekerNaam(be), 'Beker van België');
  assert.equal(en.Engine.bekerNaam(be), 'Belgian Cup');
});
