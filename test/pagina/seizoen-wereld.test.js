'use strict';
// Season end on the generated world: promotion and relegation in every
// pyramid with its groups and reserve teams, five seasons in a row with the
// membership's invariants, a game saved at the season's end that builds the
// same next season, and the regional groups checked against the world.
// Results are written straight into the fixture lists (the match engine is
// not what is tested here), so five seasons of the whole world stay cheap.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina } = require('../harness');
const groepen = require('../../tools/groepen/controle');
const { genereer, sha } = require('../../tools/groepen/genereer');

const ctx = laadPagina({});
const E = ctx.Engine;
const S = E.SEIZOEN;
const data = ctx.TRIVELO_DATA;

const club = (id) => E.club(data, id);
// lists made in the page's context compared as plain data
const plat = (x) => JSON.parse(JSON.stringify(x));
const grootte = () => new Map(E.alleLigas(data).map((k) => [k, E.ligaIds(data, k).length]));

// Every result of the season, from a seeded generator; a club with a higher
// `sterk` beats a weaker one 2-0, home or away.
function vul(st, rnd, sterk = new Map()) {
  const u = ([h, a]) => {
    const d = (sterk.get(h) || 0) - (sterk.get(a) || 0);
    if (d > 0) return { h, a, hg: 2, ag: 0 };
    if (d < 0) return { h, a, hg: 0, ag: 2 };
    return { h, a, hg: Math.floor(rnd() * 4), ag: Math.floor(rnd() * 3) };
  };
  st.uitslagen = st.schema.map((r) => r.map(u));
  st.ronde = st.schema.length;
  st.vooraf = null;
  for (const e of st.rest) e.uitslagen = e.schema.map((r) => r.map(u));
}

function nieuwSpel(seed) {
  E.zetWillekeur(E.maakRng(seed));
  return E.nieuwSpel(data, E.ligaIds(data, 1)[0], 'Test', seed);
}

function ids(rijen) { return plat(rijen.map((r) => r.id)); }

test('3. Liga: four down, four group champions up, the group that misses out rotates with the season', () => {
  const st = nieuwSpel(3);
  vul(st, E.maakRng(1));
  const groepenOnder = [413, 513, 613, 713, 813];
  for (const [jaar, mist] of [[0, 813], [1, 413], [2, 513], [7, 513]]) {
    st.jaar = jaar;
    const m = S.mutaties(data, st);
    assert.equal(m[313].af.length, 4);
    assert.deepEqual(plat(m[313].af), ids(E.stand(data, st, 313, true).slice(-4)));
    for (const g of groepenOnder) {
      assert.equal(m[g].omhoog.length, g === mist ? 0 : 1, `seizoen ${jaar}, groep ${g}`);
      // every group gets back exactly what it lost
      assert.equal(m[g].omlaag.length, m[g].omhoog.length);
    }
  }
  st.jaar = 0;
});

test('reserve teams go up only from deep enough, under a parent higher up, and drop when the parent comes down to them', () => {
  const st = nieuwSpel(4);
  // a Regionalliga reserve team whose parent plays in the Bundesliga and has no other team in the 3. Liga
  const inDerde = new Set(E.liga(data, 313).filter((c) => c.jong).map((c) => c.jong));
  const reserve = data.clubs.find((c) => c.jong && [413, 513, 613, 713].includes(c.divisie) && club(c.jong).divisie === 13 && !inDerde.has(c.jong));
  const ouder = club(reserve.jong);
  const derdeReserve = E.liga(data, 313).find((c) => c.jong);
  const gevallen = [
    ['parent in the Bundesliga: up', () => {}, true],
    ['parent in the 3. Liga itself: passed over', () => { ouder.divisie = 313; }, false],
  ];
  for (const [naam, zet, omhoog] of gevallen) {
    zet();
    vul(st, E.maakRng(2), new Map([[reserve.id, 9], [derdeReserve.id, 9]]));
    const m = S.mutaties(data, st);
    assert.equal(m[313].op.includes(reserve.id), omhoog, naam);
    // the group still sends one club up: the next in its table
    assert.equal(m[reserve.divisie].omhoog.length, 1, naam);
    // a reserve team at the top of a level just below the second never goes up
    assert.ok(!m[23].op.includes(derdeReserve.id), naam);
    ouder.divisie = 13;
  }

  // the parent comes down into its reserve team's league
  vul(st, E.maakRng(2));
  const gevallenOmlaag = [
    // a Jong team of the Keuken Kampioen Divisie goes to the Tweede Divisie
    [E.liga(data, 2).find((c) => c.jong), 3],
    // the 3. Liga reserve team goes to a Regionalliga
    [derdeReserve, null],
  ];
  for (const [jong, naar] of gevallenOmlaag) {
    const zet = new Map([[jong.jong, jong.divisie]]);
    const zetten = S.jongOmlaag(data, st, zet);
    const x = zetten.find((z) => z.j === jong.id);
    assert.ok(x, jong.id);
    const doel = naar === null ? E.onderLigas(jong.divisie) : [naar];
    assert.ok(doel.includes(x.naar), `${jong.id} naar ${x.naar}`);
    assert.equal(zet.get(jong.id), x.naar);
    // the best first team of the lower league takes its place
    const beste = E.stand(data, st, x.naar, true).find((r) => !club(r.id).jong);
    assert.equal(x.op, beste.id);
    assert.equal(zet.get(beste.id), jong.divisie);
  }
});

test('Keuken Kampioen Divisie with reserve teams on top, and a play-off won by the lower club', () => {
  const st = nieuwSpel(5);
  const jong = plat(E.liga(data, 2).filter((c) => c.jong).map((c) => c.id));
  assert.equal(jong.length, 4);
  vul(st, E.maakRng(3), new Map(jong.map((id) => [id, 9])));
  const kkd = E.stand(data, st, 2, true);
  assert.deepEqual(ids(kkd.slice(0, 4)).sort(), jong.slice().sort());
  const eerste = kkd.filter((r) => !club(r.id).jong);
  const ere = E.stand(data, st, 1, true);
  const berichten = [];
  const markt = E.MARKT;
  E.MARKT = { bericht: (s, t) => berichten.push(t) };
  try {
    S.rondAf(data, st);
    speelNaco(st);
  } finally {
    E.MARKT = markt;
  }
  // promoted: the first two first teams; the play-off: the third first team against the sixteenth
  let m = S.mutaties(data, st);
  assert.deepEqual(plat(m[1].op.slice(0, 2)), ids(eerste.slice(0, 2)));
  assert.equal(st.naco.a, eerste[2].id);
  assert.equal(st.naco.b, ere[15].id);
  assert.ok(berichten.some((t) => t.includes('de nummer 7 van de Keuken Kampioen Divisie (Jong-teams kunnen niet promoveren)')), berichten.join('\n'));
  assert.ok(typeof st.naco.w === 'string');
  // a play-off won by the Keuken Kampioen Divisie club: three down, three up
  st.naco.w = st.naco.a;
  m = S.mutaties(data, st);
  assert.deepEqual(plat(m[1].af).sort(), [ere[15].id, ere[16].id, ere[17].id].sort());
  assert.deepEqual(plat(m[1].op), ids(eerste.slice(0, 2)).concat(st.naco.a));
  st.naco.w = st.naco.b;
  m = S.mutaties(data, st);
  assert.deepEqual(plat(m[1].af), ids(ere.slice(-2)));
});

// The invariants of one change of season. `voor` holds what the world was
// before: the league sizes, the tables, the membership.
function controleerSeizoen(s, voor, st) {
  // every league keeps its size and never drops below four clubs
  const na = grootte();
  for (const [k, n] of voor.grootte) assert.equal(na.get(k), n, `competitie ${k}`);
  for (const n of na.values()) assert.ok(n >= 4);
  // every group (and every amateur league) gets back exactly what it lost
  for (const [k, m] of Object.entries(s.mutaties)) {
    const l = E.LIGAS[k];
    assert.equal(m.af.length + m.omhoog.length, m.op.length + m.omlaag.length, `competitie ${k}`);
    if (l.op != null || l.amateur) {
      assert.equal(m.omlaag.length, m.omhoog.length, `groep ${k}: terug van boven`);
    }
  }
  // reserve teams never reach their parent's league (they stay only where
  // the game has no level below)
  for (const c of data.clubs) {
    if (!c.jong || !E.LIGAS[c.divisie] || c.divisie !== club(c.jong).divisie) continue;
    assert.ok(!E.onderLigas(c.divisie).some((k) => voor.grootte.has(k)) && voor.divisie.get(c.id) === c.divisie, c.id);
  }
  // a relegated club returns to its own region: to the group it started in
  // or its regional group, unless clubs placed above it with the same home
  // filled those
  let thuis = 0;
  for (const [k, m] of Object.entries(s.mutaties)) {
    const onder = E.onderLigas(Number(k)).filter((g) => voor.grootte.has(g));
    if (onder.length < 2) continue;
    const plaats = new Map(voor.tabellen.get(Number(k)).map((r) => [r.id, r.pos]));
    const doel = (id) => club(id).divisie;
    const thuisVan = (id) => [club(id).divisie0, S.regioGroep(id, onder)].filter((g) => onder.includes(g));
    for (const id of m.af) {
      if (thuisVan(id).includes(doel(id))) { thuis++; continue; }
      for (const h of thuisVan(id)) {
        // the home group took as many as it lost, all placed higher and at home there
        const daar = m.af.filter((x) => doel(x) === h);
        assert.equal(daar.length, s.mutaties[h].omhoog.length, `${id} uit ${k} naar ${doel(id)}`);
        assert.ok(daar.every((x) => plaats.get(x) < plaats.get(id) && thuisVan(x).includes(h)), `${id} uit ${k} naar ${doel(id)}`);
      }
    }
  }
  // the Dutch amateur levels: one club to each Derde Divisie group, and
  // every Derde Divisie club that goes down goes to a group that feeds its own
  if (s.amateur) {
    const vanTweede = s.amateur.derde.filter((id) => voor.divisie.get(id) === 3);
    if (vanTweede.length === 2) assert.deepEqual(plat(vanTweede.map((id) => club(id).divisie)).sort(), [4, 5]);
    for (const id of s.amateur.vierde) assert.ok(groepen.VOEDT[voor.divisie.get(id)].includes(club(id).divisie), id);
  }
  return thuis;
}

// Every table adds up: won equals lost, goals for equal goals against,
// points follow from the results, and each club played its fixtures.
function controleerTabellen(st, tabellen) {
  for (const [k, rijen] of tabellen) {
    const schema = k === st.divisie ? st.schema : E.restVan(st, k).schema;
    const per = new Map();
    let wedstrijden = 0;
    for (const r of schema) for (const [h, a] of r) { per.set(h, (per.get(h) || 0) + 1); per.set(a, (per.get(a) || 0) + 1); wedstrijden++; }
    const som = (f) => rijen.reduce((x, r) => x + r[f], 0);
    assert.equal(som('w'), som('v'), `competitie ${k}`);
    assert.equal(som('dv'), som('dt'), `competitie ${k}`);
    assert.equal(som('gs'), 2 * wedstrijden, `competitie ${k}`);
    assert.equal(som('pt'), 3 * som('w') + som('g'), `competitie ${k}`);
    for (const r of rijen) assert.equal(r.gs, per.get(r.id) || 0, `${r.id} in ${k}`);
  }
}

function speelNaco(st) {
  while (S.nacompetitieEigen(st)) {
    const m = S.maakNacoWedstrijd(data, st, {});
    E.speelUit(m);
    S.verwerkNaco(data, st, m);
  }
}

// What the change of season built: membership, fixture lists, the cup draw.
function gebouwd(st) {
  return JSON.stringify({
    jaar: st.jaar, divisie: st.divisie, indeling: st.indeling, schema: st.schema,
    rest: st.rest.map((e) => [e.divisie, e.schema]), beker: st.beker && st.beker.rondes[0],
    ere: st.erelijst, historie: st.historie, dyn: Object.keys(st.dyn).sort().slice(0, 500).map((id) => st.dyn[id]),
  });
}

test('five seasons of the whole world: sizes, groups, reserve teams, regions and tables hold; a save at the season end builds the same next season', () => {
  let st = nieuwSpel(6);
  E.DAG.start(data, st);
  const rnd = E.maakRng(7);
  let thuis = 0;
  for (let j = 0; j < 5; j++) {
    vul(st, rnd);
    S.rondAf(data, st);
    speelNaco(st);
    assert.ok(st.naco.w);
    const tabellen = new Map(E.alleLigas(data).map((k) => [k, E.stand(data, st, k, true)]));
    controleerTabellen(st, tabellen);
    const voor = { grootte: grootte(), tabellen, divisie: new Map(data.clubs.map((c) => [c.id, c.divisie])) };
    if (j === 2) {
      // saved at the end of the season and loaded again: the same next season
      const tekst = ctx.Opslag.pakInTekst(st);
      E.zetWillekeur(E.maakRng(99));
      S.nieuw(data, st);
      const verwacht = gebouwd(st);
      st = JSON.parse(tekst);
      ctx.Opslag.vulAan(data, st);
      assert.deepEqual(grootte(), voor.grootte);
      E.zetWillekeur(E.maakRng(99));
      const s = S.nieuw(data, st);
      assert.equal(gebouwd(st), verwacht);
      thuis += controleerSeizoen(s, voor, st);
    } else {
      const s = S.nieuw(data, st);
      thuis += controleerSeizoen(s, voor, st);
    }
    assert.equal(st.jaar, j + 1);
    assert.equal(st.ronde, 0);
    assert.equal(club(st.clubId).divisie, st.divisie);
    assert.ok(st.schema[0].some((p) => p.includes(st.clubId)));
  }
  assert.ok(thuis > 0);
  assert.equal(st.historie.length, 5);
  assert.equal(Object.values(st.erelijst).flat().filter((t) => /^Kampioen Eredivisie 20\d\d\/\d\d$/.test(t)).length, 5);
  // the membership is laid over the starting world again on every load
  const tekst = ctx.Opslag.pakInTekst(st);
  const nu = new Map(data.clubs.map((c) => [c.id, c.divisie]));
  E.herstelWereld(data);
  ctx.Opslag.vulAan(data, JSON.parse(tekst));
  for (const c of data.clubs) assert.equal(c.divisie, nu.get(c.id), c.id);
});

test('the regional groups: made from this world, every club in exactly one group per level, no group empty', () => {
  const G = groepen.laadGroepen();
  assert.deepEqual(groepen.controleer(data, E.LIGAS, G), []);
  assert.equal(sha(genereer().tekst), require('../../tools/groepen/checksums.json').bestanden['web/competities/groepen.js']);
  // the checks catch a broken table
  const id = E.liga(data, 313)[0].id;
  const nl = E.liga(data, 4)[0].id;
  const gevallen = [
    ['groepen: club zonder groep', (g) => { delete g[id]; }],
    ['groepen: groep hoort niet bij het niveau of het land', (g) => { g[id] = [316]; }],
    ['groepen: Vierde Divisie-groep voedt de eigen Derde Divisie-groep niet', (g) => { g[nl] = [4, 7]; }],
    ['groepen: groep voor een club die er niet (meer) is', (g) => { g.weg = [413]; }],
    ['groepen: lege groep', (g) => { for (const k of Object.keys(g)) if (g[k][0] === 813) g[k] = [713]; }],
  ];
  for (const [regel, breek] of gevallen) {
    const g = Object.assign({}, G.groep);
    breek(g);
    const fouten = groepen.controleer(data, E.LIGAS, { groep: g });
    assert.ok(fouten.some((f) => f.regel === regel), regel + ': ' + JSON.stringify(fouten));
  }
});
