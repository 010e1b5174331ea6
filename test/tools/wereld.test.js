'use strict';
// The world generator and validator: byte-identical output matching the
// recorded checksums, the compact form that unpacks to exactly the world, the
// generated world passing every rule, the validator naming the rule and the
// ids on broken data, and the page indexing the full generated world.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { valideer, laadBestand } = require('../../tools/wereld/valideer.js');
const { laadPagina, FIXTURES, KLEINE_WERELD, WEB } = require('../harness');
const { pakWereldIn, pakOudIn } = require('../../tools/wereld/inpakken.js');

const GEN = path.join(__dirname, '..', '..', 'tools', 'wereld', 'genereer.js');
const VASTGELEGD = JSON.parse(fs.readFileSync(path.join(__dirname, '..', '..', 'tools', 'wereld', 'checksums.json'), 'utf8'));

function genereerNaar(map, env = {}) {
  return execFileSync(process.execPath, [GEN, '--uit', map, '--controleer'], { env: { ...process.env, ...env }, encoding: 'utf8' });
}

const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'wereld-'));
const eerste = path.join(tmp, 'a');
const tweede = path.join(tmp, 'b');
test.after(() => fs.rmSync(tmp, { recursive: true, force: true }));

test('the generator writes the recorded files, byte for byte, whatever the time zone or locale', () => {
  const uit = genereerNaar(eerste);
  assert.match(uit, /geschreven: .*data\.js/);
  assert.match(uit, /checksums kloppen/);
  genereerNaar(tweede, { TZ: 'Pacific/Kiritimati', LANG: 'tr_TR.UTF-8', LC_ALL: 'tr_TR.UTF-8' });
  const namen = ['data.js', 'oud.bin', 'oudspelers.js', 'wereld.bin'];
  for (const naam of namen) {
    assert.ok(fs.readFileSync(path.join(eerste, naam)).equals(fs.readFileSync(path.join(tweede, naam))), naam + ' differs between runs');
  }
  assert.deepEqual(Object.keys(VASTGELEGD.bestanden).sort(), namen.map((n) => 'web/' + n));
  // The world's fingerprints: the full form of each global, which the compact
  // files unpack to (checked by the generator and by --controleer).
  assert.deepEqual(Object.keys(VASTGELEGD.volledig).sort(), ['TRIVELO_DATA', 'TRIVELO_OUD']);
  // No temporary files are left behind.
  assert.deepEqual(fs.readdirSync(eerste).sort(), namen);
});

test('the generated scripts name the files the page serves, and the small script tells the figures the world has', () => {
  const ctx = laadPagina({ vervang: { 'data.js': path.join(eerste, 'data.js'), 'oudspelers.js': path.join(eerste, 'oudspelers.js') } });
  for (const bestand of [ctx.TRIVELO_WERELD.bestand, ctx.TRIVELO_OUD_BRON.bestand]) {
    assert.ok(fs.existsSync(path.join(WEB, bestand)), bestand);
  }
  // Before the world is loaded the start screen shows these figures.
  assert.deepEqual({ ...ctx.TRIVELO_WERELD.cijfers }, { ...ctx.Engine.wereldCijfers(ctx.TRIVELO_DATA) });
  assert.equal(ctx.TRIVELO_WERELD.seizoen, ctx.TRIVELO_DATA.seizoen);
  assert.equal(ctx.TRIVELO_WERELD.peildatum, ctx.TRIVELO_DATA.peildatum);
});

test('the compact form carries every kind of value a player record holds, and refuses what it cannot carry', () => {
  const basis = (id, extra = {}) => ({ id, nr: null, naam: 'Jan de Vries', kort: 'de Vries', nat: 'nl', pos: 'K', lft: null, score: 20,
    waarde: null, geschat: true, rol: 'K', rol2: null, ...extra });
  const data = {
    seizoen: '2026/27', competitie: 'Eredivisie', peildatum: '8 oktober 2026', landen: {}, en: {}, europa: {},
    clubs: [
      { id: 'aa', naam: 'A', spelers: [
        basis('aa-1'),
        basis('aa-2', { nr: 0, naam: 'Nguyen Van An', kort: 'Nguyen', pos: 'M', lft: 59, score: 95, waarde: 0, geschat: false, rol: 'VM', rol2: 'SP' }),
        basis('aa-7', { naam: 'Pelé', kort: 'Pelé', pos: 'A', rol: 'LA', breed: true, wb: 'RL', gd: '1967-02-28', pa: 95, talent: 1.7 }),
        basis('aa-x9', { naam: 'Ana', kort: 'Silva', pos: 'V', rol: 'RB', v: true, ama: 1, jeugd: 1, huur: { van: 'bb', tot: '2027-06' }, van: 'bb-j3' }),
        basis('aa-8', { waarde: 248.98, talent: 1 / 3 }),
      ], jeugd: [basis('aa-9', { jeugd: 1 })], land: 'nl', uitgeleend: [basis('aa-10', { uit: { aan: 'FC Elders', tot: '2026-12' } })] },
      { id: 'bb', naam: 'B', spelers: [], jeugd: [], land: 'be' },
    ],
  };
  const ctx = laadPagina({ vervang: KLEINE_WERELD, tot: 'engine/wereld.js' });
  const terug = ctx.Engine.pakWereldUit(pakWereldIn(data));
  assert.equal(JSON.stringify(terug), JSON.stringify(data));
  const oud = { 'aa-201': ['aa', 'j', basis('aa-201', { jeugd: 1 })], 'bb-202': ['bb', 's', basis('bb-202', { gd: '2000-01-01' })] };
  assert.equal(JSON.stringify(ctx.Engine.pakOudUit(pakOudIn(oud))), JSON.stringify(oud));
  // A damaged file is refused with a clear error; a file read at an odd
  // place in memory (its columns not aligned) reads the same.
  const bytes = pakWereldIn(data);
  const verschoven = Buffer.alloc(bytes.length + 1).subarray(1);
  bytes.copy(verschoven);
  assert.equal(JSON.stringify(ctx.Engine.pakWereldUit(verschoven)), JSON.stringify(data));
  for (const [wat, kapot] of [
    ['geen compact bestand', Buffer.from('{"vorm":1}')],
    ['afgebroken', bytes.subarray(0, 20)],
    ['buiten het bestand', bytes.subarray(0, bytes.length - 8)],
  ]) assert.throws(() => ctx.Engine.pakWereldUit(kapot), (e) => e.name === 'TypeError' && e.message.includes(wat), wat);
  // A record that would load differently is refused, naming the player.
  const weigert = [
    ['sleutel wb staat niet op zijn plaats', (s) => { const { wb } = s; delete s.wb; s.wb = wb; }],
    ['onbekende sleutel bron', (s) => { s.bron = 12345; }],
    ['rol en pos passen niet', (s) => { s.pos = 'K'; }],
    ['sleutel nr ontbreekt of staat niet op zijn plaats', (s) => { delete s.nr; }],
    ['breed is true', (s) => { s.breed = false; }],
    ['het id begint niet met het id van de club aa', (s) => { s.id = 'bb-99'; }],
  ];
  for (const [wat, breek] of weigert) {
    const kopie = JSON.parse(JSON.stringify(data));
    const s = kopie.clubs[0].spelers[2];
    breek(s);
    assert.throws(() => pakWereldIn(kopie), (e) => e.message.includes(wat) && e.message.includes(s.id), wat);
  }
});

test('the generated world passes every rule, counts included', () => {
  const data = laadBestand(path.join(eerste, 'data.js'), 'TRIVELO_DATA');
  const oud = laadBestand(path.join(eerste, 'oudspelers.js'), 'TRIVELO_OUD');
  assert.deepEqual(valideer(data, oud), []);
  assert.equal(data.clubs.length, 3436);
  // 2,233 players out on loan at 1,019 clubs, each with a borrowing club and an end.
  const uit = data.clubs.filter((c) => c.uitgeleend && c.uitgeleend.length);
  assert.deepEqual([uit.length, uit.reduce((n, c) => n + c.uitgeleend.length, 0)], [1019, 2233]);
  uit[0].uitgeleend.pop();
  assert.deepEqual(valideer(data, oud).map((f) => f.regel + ' ' + f.ids), ['uitgeleende spelers: 2233 is 2232']);
  assert.equal(Object.keys(data.europa).length, 13);
});

test('the generated names read as a real world', () => {
  const data = laadBestand(path.join(eerste, 'data.js'), 'TRIVELO_DATA');
  const S = require('../../tools/wereld/stijl.js');
  const clubs = data.clubs;
  // (The world comes from another realm: its arrays are copied before comparing.)
  const lijst = (f) => Array.from(clubs.filter(f), (c) => c.id + ': ' + c.naam + ' / ' + c.stadion);
  // No name, and no short name on its own, is that of a well-known club.
  assert.deepEqual(lijst((c) => S.isBekend(c.naam) || S.isBekend(c.kort)), []);
  // Within a league no two clubs share a short name or a nickname.
  const perLiga = new Map();
  for (const c of clubs) if (c.divisie) perLiga.set(c.divisie, (perLiga.get(c.divisie) || []).concat(c));
  for (const [key, lid] of perLiga) {
    for (const veld of ['kort', 'bijnaam']) {
      const waarden = lid.map((c) => c[veld]).filter(Boolean);
      assert.equal(new Set(waarden).size, waarden.length, veld + ' repeated in league ' + key);
    }
  }
  // Every first team has a ground of its own; reserve and women's sides play
  // at a training ground, never in another club's stadium.
  const eerst = clubs.filter((c) => !c.jong && !c.v);
  const gronden = new Set(eerst.map((c) => c.stadion));
  assert.equal(gronden.size, eerst.length, 'two first teams share a stadium name');
  // Dutch articles only in the Dutch-speaking countries, and with the right gender.
  const nederlands = (c) => ['nl', 'be', 'sr'].includes(c.land.slice(0, 2));
  assert.deepEqual(lijst((c) => /^(de|het) /.test(c.stadion) && !nederlands(c)), []);
  assert.deepEqual(lijst((c) => /^de \S+(veld|park|bosch)$/.test(c.stadion) || /^het \S+(horst|kamp|weide|akker|waard|donk|berg|laan|hoeve|dijk|hoek|wal)$/.test(c.stadion)), []);
  // Towns are towns, not city districts or gazetteer codes.
  assert.deepEqual(lijst((c) => /kerület|Sector \d|Kreis|[()/0-9]|[ḩţẖẕ’]/.test(c.stad)), []);
  // Nothing of a pattern is left in a name.
  assert.deepEqual(lijst((c) => /[{}[\]]|undefined|null/.test(c.naam + c.kort + c.stadion)), []);
});

test('club names are compared with the well-known clubs by their distinctive words', () => {
  const S = require('../../tools/wereld/stijl.js');
  const gevallen = [
    ['FC Liverpool', true], ['Liverpool FC', true], ['Liverpool Athletic', false], ['AC Milano', true], ['SV Wolfsburg', true],
    ['Olympique de Marseille', true], ['Al-Hilal', true], ['Al-Hilal Jeddah', false], ['Konyaspor', true], ['Konya Belediyespor', false],
    ['Bayern München', true], ['Göztepe', true], ['Racing Club de Avellaneda', false],
  ];
  for (const [naam, bekend] of gevallen) assert.equal(S.isBekend(naam), bekend, naam);
});

test('Greek names are written as football names write them', () => {
  const { griekseNaarLatijn } = require('../../tools/wereld/namen.js');
  const gevallen = [['Γκουναρης', 'Gounaris'], ['Μπουκουβάλαιοι', 'Boukouvalaioi'], ['Ευάγγελος', 'Evangelos'], ['Ντόκος', 'Dokos'],
    ['Παπαδόπουλος', 'Papadopoulos'], ['Παύλος', 'Pavlos'], ['Κωνσταντίνος', 'Konstantinos']];
  for (const [grieks, latijn] of gevallen) assert.equal(griekseNaarLatijn(grieks), latijn);
});

test('the page indexes the full generated world', () => {
  const ctx = laadPagina({ vervang: { 'data.js': path.join(eerste, 'data.js'), 'oudspelers.js': path.join(eerste, 'oudspelers.js') } });
  const E = ctx.Engine;
  const data = ctx.TRIVELO_DATA;
  const idx = E.indexeer(data);
  const squads = data.clubs.reduce((s, c) => s + c.spelers.length, 0);
  const academies = data.clubs.reduce((s, c) => s + c.jeugd.length, 0);
  assert.equal(idx.club.size, data.clubs.length + 1);
  assert.equal(idx.speler.size, squads + academies);
  assert.equal(idx.clubVan.size, squads);
  const ere = data.clubs.filter((c) => c.divisie === 1);
  assert.equal(ere.length, E.LIGAS[1].aantal);
  const s = ere[0].spelers[0];
  assert.equal(E.speler(data, s.id), s);
  assert.equal(E.clubVan(data, s.id), ere[0].id);
  // Every reserve team's parent is a club of the world.
  for (const c of data.clubs.filter((x) => x.jong)) assert.ok(E.club(data, c.jong), c.id);
  // Three clubs have no goalkeeper.
  assert.equal(data.clubs.filter((c) => !c.spelers.some((p) => p.pos === 'K')).length, 3);
});

test('the small fixture world is valid with the counts switched off', () => {
  const data = laadBestand(path.join(FIXTURES, 'wereld-klein.js'), 'TRIVELO_DATA');
  const oud = laadBestand(path.join(FIXTURES, 'oud-klein.js'), 'TRIVELO_OUD');
  assert.deepEqual(valideer(data, oud, { tellingen: false }), []);
  // With the counts on, the league counts are what fails.
  assert.ok(valideer(data, oud).some((f) => f.regel.startsWith('clubs per competitie')));
});

test('the validator names the broken rule and the offending ids', () => {
  const basis = fs.readFileSync(path.join(FIXTURES, 'wereld-klein.js'), 'utf8');
  const laad = () => { const ctx = {}; require('node:vm').runInNewContext(basis, ctx); return ctx.TRIVELO_DATA; };
  const speler = (d, id) => d.clubs.flatMap((c) => c.spelers).find((p) => p.id === id);
  const club = (d, id) => d.clubs.find((c) => c.id === id);
  const gevallen = [
    ['rol past bij pos', 'amstel-4', (d) => { speler(d, 'amstel-4').rol = 'SP'; }],
    ['speler-id is uniek over selecties, jeugd en verhuurde spelers', 'amstel-5', (d) => { speler(d, 'amstel-6').id = 'amstel-5'; }],
    ['club-id: 2 tot 21 kleine letters en cijfers', 'Hof_stad', (d) => { club(d, 'hofstad').id = 'Hof_stad'; }],
    ['huur: { van: een andere club van de data, tot: jjjj-mm }', 'maasstad-9', (d) => { speler(d, 'maasstad-9').huur.van = 'bestaatniet'; }],
    ['europa: elk id in de potten is een club van de data', 'CL:weg', (d) => { d.europa.CL.potten[0].push('weg'); }],
    ['nat is een code van landen', 'domstad-2', (d) => { speler(d, 'domstad-2').nat = 'zz'; }],
    ['score: geheel getal 20 tot 95', 'domstad-3', (d) => { speler(d, 'domstad-3').score = 99; }],
    ['land van een vrouwenclub: landcode gevolgd door v', 'amstelv', (d) => { club(d, 'amstelv').land = 'nl'; }],
    ['rugnummer is uniek in een selectie', 'kaasstad-2', (d) => { speler(d, 'kaasstad-2').nr = speler(d, 'kaasstad-1').nr; }],
    ['lft in de jeugd: 15 tot 22', 'amstel-j1', (d) => { club(d, 'amstel').jeugd[0].lft = 25; }],
    ['jong: tweede elftal speelt lager dan de moederclub', 'jongamstel', (d) => { club(d, 'jongamstel').divisie = 1; }],
    ['club: onbekende sleutel __proto__', 'tukkers', (d) => { Object.defineProperty(club(d, 'tukkers'), '__proto__', { value: 1, enumerable: true }); }],
    ['pa: 24 tot 95 en niet onder score', 'martini-1', (d) => { const p = speler(d, 'martini-1'); p.pa = p.score - 1; }],
    ['aanvoerder is null of een speler van de eigen selectie', 'amstel', (d) => { club(d, 'amstel').aanvoerder = 'maasstad-1'; }],
  ];
  for (const [regel, id, breek] of gevallen) {
    const d = laad();
    breek(d);
    const fouten = valideer(d, undefined, { tellingen: false });
    const f = fouten.find((x) => x.regel === regel);
    assert.ok(f, 'rule not reported: ' + regel + ' (got ' + JSON.stringify(fouten) + ')');
    assert.ok(f.ids.includes(id), regel + ': ' + JSON.stringify(f.ids));
  }
});

test('the validator command prints the rule and ids and exits 1 on broken data', () => {
  const kapot = path.join(tmp, 'kapot.js');
  fs.writeFileSync(kapot, fs.readFileSync(path.join(FIXTURES, 'wereld-klein.js'), 'utf8').replace(/"nat": ?"ma"/, '"nat":"qq"'));
  let uit = '';
  let rc = 0;
  try { execFileSync(process.execPath, [path.join(__dirname, '..', '..', 'tools', 'wereld', 'valideer.js'), kapot, path.join(FIXTURES, 'oud-klein.js'), '--zonder-tellingen'], { encoding: 'utf8' }); } catch (e) { rc = e.status; uit = e.stdout; }
  assert.equal(rc, 1);
  assert.match(uit, /REGEL: nat is een code van landen\n {2}\S+-\d+/);
});
