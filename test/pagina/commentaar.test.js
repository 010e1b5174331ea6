'use strict';
// The commentator: every event becomes lines, in both languages, over many
// matches of every kind; the choice of variants; single-pass filling;
// women's forms; the build-up, full time and the summary.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');
const { controleerBestanden } = require('../../tools/commentaar-controle');

const TOT = 'presentatie/commentaar.js';
const paginas = {};
function pagina(taal) {
  if (!paginas[taal]) {
    paginas[taal] = laadPagina({ vervang: KLEINE_WERELD, globals: { TRIVELO_TAAL: taal }, tot: TOT });
    // The commentator draws its variants from the page's unseeded source. Seeded here, every run
    // hears the same lines: the rare repeat that the choice rule allows after its last draw
    // (about once in 4096 picks) cannot make a long run pass one time and fail the next.
    paginas[taal].Engine.zetWillekeur(paginas[taal].Engine.maakRng(taal === 'nl' ? 31 : 32));
  }
  return paginas[taal];
}

function nieuweStaat(ctx, clubs) {
  const E = ctx.Engine;
  const st = { v: 1, jaar: 0, clubId: null, ronde: 6, dyn: Object.create(null) };
  for (const id of clubs) for (const s of E.club(ctx.TRIVELO_DATA, id).spelers) E.zorgDyn(st, s.id);
  return st;
}

function wedstrijd(ctx, thuis, uit, opties, st) {
  const E = ctx.Engine;
  const s = st || nieuweStaat(ctx, [thuis, uit]);
  return { m: E.maakWedstrijd(ctx.TRIVELO_DATA, s, thuis, uit, opties || {}), st: s };
}

const TONEN = new Set(['rustig', 'spanning', 'kans', 'uitroep', 'goal', 'juich']);
const GELUIDEN = new Set(['aftrap', 'aanval', 'goal', 'redding', 'naast', 'geblokt', 'paal', 'stilte', 'strafschop', 'kaart', 'fluit', 'applaus', 'rust', 'tweedehelft', 'einde']);
const TYPES = ['aftrap', 'kans', 'strafschop', 'overtreding', 'tijdrekken', 'buitenspel', 'blessure', 'tactiek', 'wissel', 'extra', 'rust',
  'tweedehelft', 'verlenging', 'startverlenging', 'rustverlenging', 'tweedeverlenging', 'serie', 'pen', 'einde'];
// Dutch words that never belong in an English line once the names are taken out.
const NEDERLANDS = new Set(('de het een en van voor tegen naar niet wordt heeft maar ook nog bij uit met doelpunt wedstrijd scheidsrechter ' +
  'speler spelers strafschop hoekschop helft rust minuten keer gelijk wint schiet bal zijn hij zij haar wat daar hier geen ' +
  'kans paal lat naast redding gered doelman aanvoerder wissel verlenging publiek stadion').split(' '));

// Every name a line may carry, longest first, to take out before the words are checked.
function namenVan(ctx, m) {
  const E = ctx.Engine;
  const d = ctx.TRIVELO_DATA;
  const namen = new Set();
  for (const id of [m.thuis, m.uit]) {
    const c = E.club(d, id);
    for (const x of [c.naam, c.kort, c.stad, c.stadion, ctx.Taal.stadion(c.stadion), ctx.Taal.stad(c.stad), c.trainer]) if (x) namen.add(x);
    for (const s of c.spelers) { namen.add(s.naam); namen.add(s.kort); }
  }
  if (m.scheids) namen.add(m.scheids.naam);
  // a name can open a sentence, with a capital
  for (const n of Array.from(namen)) if (n) namen.add(ctx.Commentaar.hoofdletter(n));
  return Array.from(namen).filter(Boolean).sort((a, b) => b.length - a.length);
}

function controleerRegel(r, taal, namen, waar) {
  assert.equal(typeof r.t, 'string', waar);
  assert.ok(r.t.length > 0, waar + ': lege regel');
  assert.ok([1, 2, 3].includes(r.p), waar + ': prioriteit ' + r.p);
  assert.ok(TONEN.has(r.toon), waar + ': toon ' + r.toon);
  const teksten = [r.t].concat((r.delen || []).map((d) => d.t));
  for (const t of teksten) {
    assert.doesNotMatch(t, /\{[A-Za-z0-9_]*\}|undefined|NaN|null|\[object/, waar + ': ' + t);
    assert.doesNotMatch(t, / {2}|^\s|\s$| [.,!?]/, waar + ': spaties in ' + JSON.stringify(t));
  }
  for (const g of [r.geluid].concat((r.delen || []).map((d) => d.geluid))) if (g) assert.ok(GELUIDEN.has(g.soort), waar + ': geluid ' + g.soort);
  if (r.delen) {
    assert.equal(r.t, r.delen.map((d) => d.t).join(' '), waar + ': de delen vormen de regel');
    for (const d of r.delen) assert.ok(TONEN.has(d.toon), waar);
  }
  if (taal === 'en') {
    let kaal = r.t;
    for (const n of namen) kaal = kaal.split(n).join(' ');
    const woorden = kaal.toLowerCase().split(/[^a-zà-ÿ'-]+/).filter(Boolean);
    const nl = woorden.filter((w) => NEDERLANDS.has(w));
    assert.deepEqual(nl, [], waar + ': Nederlands in ' + r.t);
  }
}

// The kinds of match of the long run, in turn.
function soortOpties(i, ctx) {
  const soorten = [
    () => ({ thuis: 'amstel', uit: 'maasstad', o: {} }),
    () => ({ thuis: 'lichtstad', uit: 'domstad', o: { beker: i % 4 ? 'kwartfinales' : 'finale', knock: true } }),
    () => ({ thuis: 'domstad', uit: 'amstel', o: { beker: 'eerste ronde', knock: true, penDirect: true } }),
    () => ({ thuis: 'hofstad', uit: 'tukkers', o: { oefen: true } }),
    () => ({ thuis: 'amstelv', uit: 'lichtstadv', o: {} }),
    () => ({ thuis: 'amstel', uit: 'amstelv', o: { oefen: true } }),
    () => ({ thuis: 'reienstad', uit: 'amstel', o: { europa: { naam: 'Champions League', uefa: true, conf: 'uefa' }, knock: true, vooraf: [i % 3, 1] } }),
    () => ({ thuis: 'martini', uit: 'amstel', o: { beker: 'achtste finales', knock: true } }),
  ];
  return soorten[i % soorten.length](ctx);
}

function speelMetCommentaar(ctx, m, st, extra) {
  const E = ctx.Engine;
  const c = ctx.Commentaar.maak(Object.assign({ data: ctx.TRIVELO_DATA, st, m, andere: [], mijnTeam: -1 }, extra || {}));
  const regels = [];
  const perType = [];
  const vulsel = [];
  while (!m.klaar) {
    const evs = E.stap(m);
    let stap = [];
    for (const ev of evs) {
      const r = c.voorGebeurtenissen([ev]);
      perType.push([ev.type, r.length]);
      stap = stap.concat(r);
    }
    if (!stap.length) {
      const v = c.vulling();
      if (v) {
        stap.push(v);
        vulsel.push(v.t);
      }
    }
    for (const r of stap) regels.push(r);
  }
  return { c, regels, perType, vulsel };
}

test('the Dutch and English texts have the same banks, counts, placeholders and keys', () => {
  assert.deepEqual(controleerBestanden(), []);
});

test('kies: no repeat of the last pick, nor within three picks of a longer list; at most 12 draws', () => {
  const C = pagina('nl').Commentaar;
  // a stub that walks through a list of values
  const reeks = (waarden) => { let i = 0; return () => waarden[i++ % waarden.length]; };
  const mem = Object.create(null);
  // two variants alternate, whatever the source gives first
  const r2 = reeks([0.1, 0.1, 0.1, 0.9, 0.9, 0.1]);
  const gekozen2 = [0, 1, 2].map(() => C.kies(mem, 'twee', 2, r2));
  assert.deepEqual(gekozen2, [0, 1, 0]);
  // four variants: the last two are skipped
  const r4 = reeks([0, 0, 0.3, 0, 0.3, 0.6, 0.3, 0.6, 0.9]);
  const gekozen4 = [0, 1, 2, 3].map(() => C.kies(mem, 'vier', 4, r4));
  assert.deepEqual(gekozen4, [0, 1, 2, 3]);
  // a source stuck on one value: after 12 draws the last one counts
  let n = 0;
  const vast = () => { n++; return 0; };
  C.kies(mem, 'vast', 5, vast);
  n = 0;
  assert.equal(C.kies(mem, 'vast', 5, vast), 0);
  assert.equal(n, 12);
  // memory is per key
  assert.equal(C.kies(mem, 'ander', 5, () => 0), 0);
  // with the page's own source, a list of four repeats within three picks only when all 12 draws
  // hit a barred entry (about once in 4096 picks), never sooner
  const E = pagina('nl').Engine;
  let trekkingen = 0;
  const eigen = E.zetWillekeur(() => { trekkingen++; return eigen(); });
  try {
    const mem2 = Object.create(null);
    const reeksEcht = [];
    for (let i = 0; i < 400; i++) {
      trekkingen = 0;
      reeksEcht.push(C.kies(mem2, 'x', 4));
      assert.ok(trekkingen >= 1 && trekkingen <= 12, `${trekkingen} draws`);
      if (i >= 2 && (reeksEcht[i] === reeksEcht[i - 1] || reeksEcht[i] === reeksEcht[i - 2])) {
        assert.equal(trekkingen, 12, `pick ${i} repeats ${reeksEcht[i]} after ${trekkingen} draws`);
      }
    }
    assert.ok(new Set(reeksEcht).size === 4, 'every entry comes up');
  } finally {
    E.zetWillekeur(eigen);
  }
});

test('vul fills in one pass: a name that looks like a placeholder stays a name', () => {
  const C = pagina('nl').Commentaar;
  assert.equal(C.vul('{a} speelt op {b}.', { a: '{b}', b: 'Jansen' }), '{b} speelt op Jansen.');
  assert.equal(C.vul('{a} schiet{x}.', { a: 'Peters' }), 'Peters schiet.');
  // in a match: a player called "{s}" and a manager typed as "{t}" are read out as they are
  const ctx = laadPagina({ vervang: KLEINE_WERELD, globals: { TRIVELO_TAAL: 'nl' }, tot: TOT });
  const d = ctx.TRIVELO_DATA;
  const { m, st } = wedstrijd(ctx, 'amstel', 'maasstad', { seed: 3 });
  const keeper = m.T[1].veld[0].id;
  ctx.Engine.speler(d, keeper).kort = '{s}';
  st.manager = '{t} <b>';
  const c = ctx.Commentaar.maak({ data: d, st, m, mijnTeam: 0 });
  const ev = { type: 'kans', tijd: '30', min: 30, team: 0, hoe: 'open', kwaliteit: 1, schutter: m.T[0].veld[10].id, assist: null, keeper, corner: false, kant: null, kop: false, variant: null, afloop: 'redding', stand: [0, 0] };
  const uit = [];
  for (let i = 0; i < 12; i++) uit.push(c.voorGebeurtenissen([ev])[0].t);
  assert.ok(uit.some((t) => t.includes('{s}')), 'the keeper is named as "{s}"');
  assert.ok(uit.every((t) => !t.includes(ctx.Engine.speler(d, m.T[0].veld[10].id).kort + ' {s}{s}')));
});

for (const taal of ['nl', 'en']) {
  test('a long run of matches of every kind in ' + taal + ': clean lines, every event told, no forbidden repeats', () => {
    const ctx = pagina(taal);
    const E = ctx.Engine;
    const gezien = new Set();
    const N = 1200;
    for (let i = 0; i < N; i++) {
      const { thuis, uit, o } = soortOpties(i, ctx);
      const { m, st } = wedstrijd(ctx, thuis, uit, Object.assign({ seed: 1000 + i }, o));
      if (i % 3 === 0) m.weer = { lucht: ['regen', 'sneeuw', 'mist', 'helder'][i % 4], zwaar: i % 2 === 0, wind: i % 5 === 0, veld: 'goed' };
      if (i % 2 === 0) m.scheids = { naam: 'Bas Kuipers', land: i % 4 ? 'be' : 'nl', g: [0.8, 1, 1.3][i % 3], r: 1, v: i % 7 === 0 };
      if (i % 5 === 1) m.aftrap = ['11:30', '14:30', '20:45'][i % 3];
      if (i % 4 === 1) st.markt = { gedaan: [{ id: m.T[0].veld[10].id, van: uit, naar: thuis, b: 1 }] };
      st.manager = 'Jan Smit';
      let andere = [];
      if (i % 6 === 0) {
        const ander = E.speelUit(E.maakWedstrijd(ctx.TRIVELO_DATA, st, 'hofstad', 'tukkers', { seed: 77 + i }));
        andere = [{ thuis: ander.thuis, uit: ander.uit, goals: ander.goals }];
      }
      const { regels, perType, vulsel } = speelMetCommentaar(ctx, m, st, { andere, elders: andere.length > 0, mijnTeam: i % 3 - 1 });
      const namen = namenVan(ctx, m);
      for (const [type, n] of perType) {
        gezien.add(type);
        assert.ok(n >= 1, taal + ' wedstrijd ' + i + ': ' + type + ' gaf geen regel');
      }
      for (const r of regels) controleerRegel(r, taal, namen, taal + ' wedstrijd ' + i);
      for (let j = 1; j < vulsel.length; j++) assert.notEqual(vulsel[j], vulsel[j - 1], 'twice in a row: ' + vulsel[j]);
      // fixed sentences said at most once, the weather at most twice, goals elsewhere at most six times
      const Z = ctx.Commentaar.BANK.Z;
      for (const k of ['vast30', 'vast60', 'vast75', 'vast85', 'seizoenBegint']) {
        assert.ok(regels.filter((r) => r.t.startsWith(Z[k])).length <= 1, k);
      }
      const weer = [].concat(Z.weerSneeuw, Z.weerMist, Z.weerRegen, Z.weerWind);
      assert.ok(regels.filter((r) => weer.includes(r.t)).length <= 2);
      assert.ok(regels.filter((r) => r.t.startsWith(Z.fansWeg[1])).length <= 1);
      const elders = Z.elders.map((t) => t.split('{')[0]).filter(Boolean);
      assert.ok(regels.filter((r) => elders.some((e) => r.t.startsWith(e))).length <= 6);
    }
    for (const t of ['aftrap', 'kans', 'strafschop', 'overtreding', 'buitenspel', 'blessure', 'wissel', 'extra', 'rust', 'tweedehelft', 'einde',
      'verlenging', 'startverlenging', 'rustverlenging', 'tweedeverlenging', 'serie', 'pen', 'tactiek']) {
      assert.ok(gezien.has(t), taal + ': no ' + t + ' in the run');
    }
  });
}

test('every event type of the vocabulary, made by hand, gives lines with priority, tone and cue', () => {
  for (const taal of ['nl', 'en']) {
    const ctx = pagina(taal);
    const { m, st } = wedstrijd(ctx, 'amstel', 'maasstad', { seed: 9, knock: true });
    const c = ctx.Commentaar.maak({ data: ctx.TRIVELO_DATA, st, m, mijnTeam: 0 });
    ctx.Engine.stap(m);
    const a = m.T[0].veld.map((x) => x.id);
    const b = m.T[1].veld.map((x) => x.id);
    const evs = {
      tijdrekken: [{ type: 'tijdrekken', min: 80, team: 1, speler: b[0], kaart: 'geel' }, { type: 'tijdrekken', min: 81, team: 1, speler: b[0], kaart: 'tweedegeel' },
        { type: 'tijdrekken', min: 82, team: 0, speler: a[0], kaart: null }],
      blessure: [{ type: 'blessure', min: 20, team: 0, speler: a[3], ernstig: true, hoofd: true, moetWisselen: true },
        { type: 'blessure', min: 21, team: 1, speler: b[3], ernstig: true, moetWisselen: true }, { type: 'blessure', min: 22, team: 1, speler: b[4], ernstig: false }],
      wissel: [{ type: 'wissel', min: 60, team: 0, erin: a[1], eraf: null, reden: 'blessure' }, { type: 'wissel', min: 60, team: 1, erin: b[1], eraf: b[2], reden: 'keeper' },
        { type: 'wissel', min: 61, team: 1, erin: b[1], eraf: b[2], reden: 'tactisch' }],
      tactiek: [{ type: 'tactiek', min: 70, team: 1, ment: 'aanvallend' }, { type: 'tactiek', min: 70, team: 1, ment: 'verdedigend' }, { type: 'tactiek', min: 71, team: 0, ment: 'normaal' }],
      overtreding: [{ type: 'overtreding', min: 5, team: 0, speler: a[2], slachtoffer: b[9], kaart: 'rood' }, { type: 'overtreding', min: 6, team: 1, speler: b[2], slachtoffer: a[9], kaart: null }],
      strafschop: [{ type: 'strafschop', min: 30, team: 0, dader: b[2], slachtoffer: a[9], nemer: a[10], kaart: 'geel', var: 'toegekend', keeper: b[0], afloop: 'redding', stand: [0, 0] },
        { type: 'strafschop', min: 31, team: 1, dader: a[2], slachtoffer: b[9], nemer: b[10], kaart: null, keeper: a[0], afloop: 'naast', stand: [0, 0] }],
    };
    for (const [type, lijst] of Object.entries(evs)) {
      for (const ev of lijst) {
        const r = c.voorGebeurtenissen([ev]);
        assert.ok(r.length >= 1, type);
        for (const x of r) controleerRegel(x, taal, namenVan(ctx, m), taal + ' ' + type);
      }
    }
    // a penalty given after review: the check, then the award
    const straf = c.voorGebeurtenissen([evs.strafschop[0]]);
    assert.equal(straf[0].geluid.soort, 'stilte');
    assert.equal(straf[1].geluid.soort, 'strafschop');
    assert.equal(straf[straf.length - 1].delen.length, 2);
    // a red card and a second yellow are main events, a plain foul is background
    const rood = c.voorGebeurtenissen([evs.overtreding[0]])[0];
    assert.equal(rood.p, 3);
    assert.equal(rood.geluid.rood, true);
    assert.equal(c.voorGebeurtenissen([evs.overtreding[1]])[0].p, 1);
  }
});

test('a disallowed goal: celebrated in full, checked, taken back, the score left as it was', () => {
  for (const taal of ['nl', 'en']) {
    const ctx = pagina(taal);
    const { m, st } = wedstrijd(ctx, 'amstel', 'maasstad', { seed: 4 });
    const c = ctx.Commentaar.maak({ data: ctx.TRIVELO_DATA, st, m });
    ctx.Engine.stap(m);
    const voor = JSON.stringify(m);
    const s = m.T[0].veld[10].id;
    for (const reden of ['buitenspel', 'hands', 'overtreding']) {
      const ev = { type: 'kans', min: 30, team: 0, hoe: 'open', kwaliteit: 3, schutter: s, assist: null, keeper: m.T[1].veld[0].id, corner: false, kant: null, kop: false, variant: null, afloop: 'afgekeurd', var: reden, stand: [0, 0] };
      const r = c.voorGebeurtenissen([ev]);
      assert.equal(r.length, 3);
      assert.equal(r[0].p, 3);
      assert.equal(r[0].delen.length, 3);
      assert.equal(r[0].delen[1].geluid.soort, 'goal');
      assert.equal(r[1].geluid.soort, 'stilte');
      assert.equal(r[2].toon, 'uitroep');
      assert.equal(r[2].geluid.soort, 'naast');
      assert.ok(r[2].t.endsWith('0-0.'), r[2].t);
    }
    assert.equal(JSON.stringify(m), voor, 'the commentator never changes the match');
  }
});

test('priorities under the highlights filter: a quality-2 miss is not heard, a quality-2 save is', () => {
  const ctx = pagina('nl');
  const { m, st } = wedstrijd(ctx, 'amstel', 'maasstad', { seed: 5 });
  const c = ctx.Commentaar.maak({ data: ctx.TRIVELO_DATA, st, m });
  ctx.Engine.stap(m);
  const kans = (afloop, q, extra) => Object.assign({ type: 'kans', min: 20, team: 1, hoe: 'open', kwaliteit: q, schutter: m.T[1].veld[10].id, assist: null, keeper: m.T[0].veld[0].id, corner: false, kant: null, kop: false, variant: null, afloop, stand: [0, 0] }, extra);
  const p = (ev) => Array.from(c.voorGebeurtenissen([ev]), (r) => r.p);
  const gehoord = (ev) => p(ev).some((x) => x >= 2);
  assert.equal(gehoord(kans('naast', 2)), false);
  assert.equal(gehoord(kans('redding', 2)), true);
  assert.equal(gehoord(kans('naast', 3)), true);
  assert.equal(gehoord(kans('paal', 1)), true);
  assert.equal(gehoord(kans('geblokt', 1)), false);
  assert.deepEqual(p(kans('goal', 2, { stand: [0, 1] })), [3, 3]);
  assert.deepEqual(p({ type: 'overtreding', min: 20, team: 0, speler: m.T[0].veld[2].id, slachtoffer: m.T[1].veld[9].id, kaart: 'geel' }), [2]);
});

test('goal lines: big goals and their after-cry, the goal remark, own goals and the shout rules', () => {
  const ctx = pagina('nl');
  const Z = ctx.Commentaar.BANK.Z;
  const { m, st } = wedstrijd(ctx, 'amstel', 'maasstad', { seed: 6, knock: true, beker: 'finale' });
  // The goal-line confirmation is drawn by chance in front of a goal's closing line; off here, so
  // the closing line's opening is what these checks read.
  m.doellijn = false;
  const c = ctx.Commentaar.maak({ data: ctx.TRIVELO_DATA, st, m });
  ctx.Engine.stap(m);
  const s = m.T[0].veld[10].id;
  const goal = (min, stand, extra) => Object.assign({ type: 'kans', min, team: 0, hoe: 'open', kwaliteit: 3, schutter: s, assist: null, keeper: m.T[1].veld[0].id, corner: false, kant: null, kop: false, variant: null, afloop: 'goal', stand }, extra);
  // a goal in the final is big, with an after-cry and the home stadium erupting
  m.goals.push({ m: '12', min: 12, t: 0, p: s, a: null, k: 'g' });
  const r = c.voorGebeurtenissen([goal(12, [1, 0])]);
  assert.equal(r[0].groot, true);
  assert.ok(r[0].delen[2].t.endsWith(Z.stadionOntploft), r[0].delen[2].t);
  // shout and description never open with the same word
  for (let i = 0; i < 40; i++) {
    const x = c.voorGebeurtenissen([goal(12, [1, 0])])[0];
    const eerste = (t) => t.split(/\s+/)[0].replace(/[^\p{L}]/gu, '').toLowerCase();
    assert.notEqual(eerste(x.delen[1].t), eerste(x.delen[2].t));
  }
  // "Vlak voor rust" for a goal in added time of the first half, the margin at most one
  m.goals.push({ m: '30', min: 30, t: 1, p: m.T[1].veld[10].id, a: null, k: 'g' });
  m.goals.push({ m: '45+2', min: 45, t: 0, p: s, a: null, k: 'g' });
  const rust = c.voorGebeurtenissen([goal(45, [2, 1])]);
  assert.ok(rust[1].t.startsWith(Z.vlakVoorRust.trim()), rust[1].t);
  // a second goal of the same player in the match gets its remark, a third is a hat-trick
  assert.ok(rust[1].t.includes(Z.tweedeVanDeWedstrijd), rust[1].t);
  m.goals.push({ m: '50', min: 50, t: 0, p: s, a: null, k: 'g' });
  const hattrick = c.voorGebeurtenissen([goal(50, [3, 1])]);
  assert.ok(hattrick[1].t.includes(ctx.Engine.speler(ctx.TRIVELO_DATA, s).naam), hattrick[1].t);
  // an own goal: two parts, the crowd of the attacking side, no goal remark
  m.goals.push({ m: '60', min: 60, t: 1, p: m.T[0].veld[2].id, a: null, k: 'e' });
  const eigen = c.voorGebeurtenissen([{ type: 'kans', min: 60, team: 1, hoe: 'corner', kwaliteit: 2, schutter: m.T[1].veld[10].id, assist: null, keeper: m.T[0].veld[0].id, corner: false, kant: null, kop: true, variant: null, afloop: 'eigen', eigen: m.T[0].veld[2].id, stand: [3, 2] }]);
  assert.equal(eigen[0].delen.length, 2);
  assert.equal(eigen[0].delen[1].geluid.thuis, undefined);
  assert.equal(eigen.length, 2);
});

test('a shoot-out: the walk to the spot and the outcome, with the shoot-out score', () => {
  for (const taal of ['nl', 'en']) {
    const ctx = pagina(taal);
    const { m, st } = wedstrijd(ctx, 'amstel', 'maasstad', { seed: 8, knock: true, penDirect: true });
    const c = ctx.Commentaar.maak({ data: ctx.TRIVELO_DATA, st, m });
    const pen = (raak, mis) => c.voorGebeurtenissen([{ type: 'pen', team: 1, nemer: m.T[1].veld[9].id, keeper: m.T[0].veld[0].id, raak, mis, score: [3, 4], nummer: 6, beslist: false }])[0];
    const raak = pen(true, null);
    assert.equal(raak.p, 3);
    assert.deepEqual(Array.from(raak.delen, (d) => d.geluid.soort), ['stilte', 'goal']);
    assert.ok(raak.delen[1].t.includes('3-4'));
    for (const mis of ['redding', 'naast']) {
      const x = pen(false, mis);
      assert.equal(x.delen[1].geluid.soort, 'redding');
      assert.equal(x.delen[1].geluid.kwaliteit, 3);
    }
  }
});

test('the build-up: greeting by kick-off time, every kind of match, a 3-5-2 line-up with all eleven', () => {
  for (const taal of ['nl', 'en']) {
    const ctx = pagina(taal);
    const Z = ctx.Commentaar.BANK.Z;
    const opbouw = (thuis, uit, opties, metTijd) => {
      const { m, st } = wedstrijd(ctx, thuis, uit, opties);
      if (metTijd) m.aftrap = metTijd;
      return ctx.Commentaar.maak({ data: ctx.TRIVELO_DATA, st, m }).voorbeschouwing();
    };
    assert.ok(opbouw('amstel', 'maasstad', {})[0].t.startsWith(Z.groet_middag + Z.enWelkom), 'no time: the afternoon greeting');
    assert.ok(opbouw('amstel', 'maasstad', {}, '20:45')[0].t.startsWith(Z.groet_avond));
    assert.ok(opbouw('amstel', 'maasstad', {}, '11:00')[0].t.startsWith(Z.groet_ochtend));
    for (const [thuis, uit, o] of [['amstel', 'maasstad', { oefen: true }], ['lichtstad', 'kustwijk', { beker: 'kwartfinales', knock: true }],
      ['amstel', 'maasstad', { europa: { naam: 'Europa League' }, knock: true, vooraf: [0, 2] }], ['amstel', 'maasstad', { europa: { conf: 'uefa' } }],
      ['amstelv', 'lichtstadv', {}]]) {
      const r = opbouw(thuis, uit, o);
      assert.equal(r[0].p, 3);
      for (const x of r) controleerRegel(x, taal, namenVan(ctx, wedstrijd(ctx, thuis, uit, o).m), taal + ' opbouw');
    }
    // the smaller club in a cup tie hopes for an upset
    assert.ok(opbouw('lichtstad', 'kustwijk', { beker: 'kwartfinales', knock: true }).some((r) => r.t.includes(Z.winnaarVerlenging)));
    // a 3-5-2 reads all eleven, the wing-backs with the defence
    const E = ctx.Engine;
    const st = nieuweStaat(ctx, ['amstel', 'maasstad']);
    const ops = E.autoOpstelling(ctx.TRIVELO_DATA, st, 'amstel');
    ops.formatie = '3-5-2';
    const { m } = wedstrijd(ctx, 'amstel', 'maasstad', { opstellingen: { amstel: ops } }, st);
    const c = ctx.Commentaar.maak({ data: ctx.TRIVELO_DATA, st, m });
    const zin = c.opstellingZin(0);
    assert.ok(zin.includes('3-5-2'));
    for (const slot of m.T[0].veld) assert.ok(zin.includes(E.speler(ctx.TRIVELO_DATA, slot.id).kort), 'missing ' + slot.id + ' in ' + zin);
    const achter = zin.slice(zin.indexOf(Z.opstAchter.split('{')[0]), zin.indexOf(Z.opstMidden.split('{')[0]));
    for (const slot of m.T[0].veld.filter((x) => x.rol === 'RVB' || x.rol === 'LVB' || x.rol === 'CV')) assert.ok(achter.includes(E.speler(ctx.TRIVELO_DATA, slot.id).kort), achter);
    assert.ok(achter.includes(Z.opstCentraal.split(' ')[0]));
  }
});

test('standings sentences in the build-up: positions, matches left, the top match', () => {
  for (const taal of ['nl', 'en']) {
    const ctx = pagina(taal);
    const Z = ctx.Commentaar.BANK.Z;
    const st = nieuweStaat(ctx, ['amstel', 'maasstad']);
    st.divisie = 1;
    st.schema = Array.from({ length: 34 }, () => []);
    st.uitslagen = [[{ h: 'amstel', a: 'lichtstad', hg: 3, ag: 0 }, { h: 'maasstad', a: 'domstad', hg: 1, ag: 0 }, { h: 'hofstad', a: 'tukkers', hg: 0, ag: 0 }]];
    const opbouw = (ronde) => {
      st.ronde = ronde;
      const { m } = wedstrijd(ctx, 'amstel', 'maasstad', { seed: 1 }, st);
      return Array.from(ctx.Commentaar.maak({ data: ctx.TRIVELO_DATA, st, m }).voorbeschouwing(), (r) => r.t);
    };
    if (typeof ctx.Engine.positie !== 'function') continue;
    const laat = opbouw(31);
    assert.ok(laat[0].includes('32'), laat[0]);
    const punten = ctx.Commentaar.vul(Z.positie, { club: 'Amstelsche FC', pos: 1, punten: '3 ' + Z.punten });
    assert.ok(laat.some((t) => t.startsWith(punten) && t.includes(ctx.Commentaar.rang(2))), laat.join('\n'));
    assert.ok(laat.includes(ctx.Commentaar.vul(Z.nogTeGaan, { n: 3 })));
    assert.ok(laat.includes(Z.topper));
    assert.ok(!opbouw(33).includes(Z.topper) || opbouw(33).includes(Z.nogEen));
    assert.ok(opbouw(0).includes(Z.seizoenBegint));
  }
});

test('the summary: the goals line with minutes, penalties and own goals; none for a goalless match', () => {
  const ctx = pagina('nl');
  const Z = ctx.Commentaar.BANK.Z;
  const E = ctx.Engine;
  let metGoals = null;
  let zonder = null;
  for (let seed = 1; seed < 300 && (!metGoals || !zonder); seed++) {
    const { m, st } = wedstrijd(ctx, 'amstel', 'maasstad', { seed });
    E.speelUit(m);
    const r = ctx.Commentaar.maak({ data: ctx.TRIVELO_DATA, st, m }).samenvatting();
    if (m.goals.length && !metGoals) metGoals = { m, r };
    if (!m.goals.length && !zonder) zonder = { m, r };
  }
  assert.ok(metGoals && zonder);
  assert.ok(!zonder.r.some((x) => x.t.startsWith(Z.deDoelpunten)));
  const lijn = metGoals.r[1];
  assert.ok(lijn.t.startsWith(Z.deDoelpunten) && lijn.t.endsWith('.'));
  assert.equal(lijn.p, 2);
  assert.equal(lijn.t.split('. ').length, metGoals.m.goals.length);
  assert.equal(metGoals.r[0].geluid.soort, 'einde');
  // a goal in added time is read with "plus"
  const { m, st } = wedstrijd(ctx, 'amstel', 'maasstad', { seed: 2 });
  E.speelUit(m);
  m.goals = [{ m: '45+2', min: 45, t: 0, p: m.T[0].veld[10].id, a: null, k: 'p' }, { m: '70', min: 70, t: 1, p: m.T[0].veld[2].id, a: null, k: 'e' }];
  const t = ctx.Commentaar.maak({ data: ctx.TRIVELO_DATA, st, m }).samenvatting()[1].t;
  assert.ok(t.includes('minuut 45 plus 2') && t.includes('uit een strafschop') && t.includes('eigen doelpunt'), t);
});

test("women's forms: a women's match says she; a mixed friendly decides per line", () => {
  for (const taal of ['nl', 'en']) {
    const ctx = pagina(taal);
    const hij = taal === 'nl' ? /\b(hij|zijn)\b/i : /\b(he|his|him)\b/i;
    const zij = taal === 'nl' ? /\b(zij|haar)\b/i : /\b(she|her)\b/i;
    const blessure = (m, team, speler) => ({ type: 'blessure', min: 20, team, speler, ernstig: true, moetWisselen: false });
    // both sides women: every line
    const v = wedstrijd(ctx, 'amstelv', 'lichtstadv', { seed: 1 });
    const cv = ctx.Commentaar.maak({ data: ctx.TRIVELO_DATA, st: v.st, m: v.m });
    for (let i = 0; i < 10; i++) assert.doesNotMatch(cv.voorGebeurtenissen([blessure(v.m, 0, v.m.T[0].veld[4].id)])[0].t, hij);
    // a mixed friendly: the first player named decides
    const g = wedstrijd(ctx, 'amstel', 'amstelv', { seed: 1, oefen: true });
    const cg = ctx.Commentaar.maak({ data: ctx.TRIVELO_DATA, st: g.st, m: g.m });
    let vrouw = 0;
    let man = 0;
    for (let i = 0; i < 12; i++) {
      const tv = cg.voorGebeurtenissen([blessure(g.m, 1, g.m.T[1].veld[4].id)])[0].t;
      const tm = cg.voorGebeurtenissen([blessure(g.m, 0, g.m.T[0].veld[4].id)])[0].t;
      assert.doesNotMatch(tv, hij, tv);
      assert.doesNotMatch(tm, zij, tm);
      if (zij.test(tv)) vrouw++;
      if (hij.test(tm)) man++;
    }
    assert.ok(vrouw > 0 && man > 0);
  }
});

test('goals elsewhere only when asked for; listening in gives no assistant hints', () => {
  const ctx = pagina('nl');
  const E = ctx.Engine;
  const Z = ctx.Commentaar.BANK.Z;
  const st = nieuweStaat(ctx, ['amstel', 'maasstad', 'hofstad', 'tukkers']);
  // a match elsewhere with a goal in every minute of the first half
  const goals = Array.from({ length: 44 }, (_, i) => ({ m: String(i + 1), min: i + 1, t: i % 2, p: null, a: null, k: 'g' }));
  const andere = [{ thuis: 'hofstad', uit: 'tukkers', goals }];
  const tel = (elders) => {
    const { m } = wedstrijd(ctx, 'amstel', 'maasstad', { seed: 31 }, st);
    const c = ctx.Commentaar.maak({ data: ctx.TRIVELO_DATA, st, m, andere, elders, mijnTeam: elders ? 0 : -1 });
    const regels = [];
    while (!m.klaar) {
      const r = c.voorGebeurtenissen(E.stap(m));
      if (!r.length) {
        const v = c.vulling();
        if (v) regels.push(v.t);
      } else for (const x of r) regels.push(x.t);
    }
    return regels;
  };
  const begin = Z.elders.map((t) => t.split('{')[0]).filter(Boolean);
  const gemeld = tel(true).filter((t) => begin.some((b) => t.startsWith(b)) || t.includes(ctx.Engine.club(ctx.TRIVELO_DATA, 'hofstad').kort + ' '));
  assert.ok(gemeld.length >= 1 && gemeld.length <= 6, gemeld.join('\n'));
  const stil = tel(false);
  assert.ok(!stil.some((t) => begin.some((b) => t.startsWith(b))));
  assert.ok(!stil.some((t) => t.includes(Z.hintCounter) || t.includes(Z.hintTempo)));
});

test('rang and opsomming', () => {
  const nl = pagina('nl').Commentaar;
  const en = pagina('en').Commentaar;
  assert.deepEqual([1, 3, 8, 21, 34, 35].map(nl.rang), ['eerste', 'derde', 'achtste', 'eenentwintigste', 'vierendertigste', '35e']);
  assert.deepEqual([1, 22, 34, 35, 101, 112].map(en.rang), ['first', 'twenty-second', 'thirty-fourth', '35th', '101st', '112th']);
  assert.equal(nl.opsomming(['a', 'b', 'c']), 'a, b en c');
  assert.equal(en.opsomming(['a', 'b', 'c']), 'a, b and c');
  assert.equal(nl.opsomming(['a']), 'a');
  assert.equal(nl.opsomming([]), '');
  assert.equal(nl.hoofdletter('één'), 'Één');
});
