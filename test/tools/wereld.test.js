'use strict';
// The world generator and validator: byte-identical output matching the
// recorded checksums, the generated world passing every rule, the validator
// naming the rule and the ids on broken data, and the page indexing the full
// generated world.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { valideer, laadBestand } = require('../../tools/wereld/valideer.js');
const { laadPagina, FIXTURES } = require('../harness');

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
  for (const naam of ['data.js', 'oudspelers.js']) {
    assert.ok(fs.readFileSync(path.join(eerste, naam)).equals(fs.readFileSync(path.join(tweede, naam))), naam + ' differs between runs');
  }
  assert.deepEqual(Object.keys(VASTGELEGD.bestanden).sort(), ['web/data.js', 'web/oudspelers.js']);
  // No temporary files are left behind.
  assert.deepEqual(fs.readdirSync(eerste).sort(), ['data.js', 'oudspelers.js']);
});

test('the generated world passes every rule, counts included', () => {
  const data = laadBestand(path.join(eerste, 'data.js'), 'TRIVELO_DATA');
  const oud = laadBestand(path.join(eerste, 'oudspelers.js'), 'TRIVELO_OUD');
  assert.deepEqual(valideer(data, oud), []);
  assert.equal(data.clubs.length, 3436);
  assert.equal(Object.keys(data.europa).length, 13);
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
