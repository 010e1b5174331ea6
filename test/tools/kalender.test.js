'use strict';
// The calendar data generator: byte-identical output matching the recorded
// checksum in any time zone, and the checks that keep a broken calendar
// from being written.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { maakKalender, controleer } = require('../../tools/kalender/genereer.js');

const GEN = path.join(__dirname, '..', '..', 'tools', 'kalender', 'genereer.js');
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'kalender-'));
test.after(() => fs.rmSync(tmp, { recursive: true, force: true }));

test('the generator writes the recorded file, byte for byte, whatever the time zone', () => {
  const uit = [];
  for (const [map, tz] of [['a', 'Europe/Amsterdam'], ['b', 'Pacific/Kiritimati']]) {
    const tekst = execFileSync(process.execPath, [GEN, '--uit', path.join(tmp, map), '--controleer'], { env: { ...process.env, TZ: tz }, encoding: 'utf8' });
    assert.match(tekst, /checksum klopt/);
    uit.push(fs.readFileSync(path.join(tmp, map, 'kaldata.js')));
  }
  assert.ok(uit[0].equals(uit[1]));
  assert.deepEqual(fs.readdirSync(path.join(tmp, 'a')), ['kaldata.js']);
  assert.ok(uit[0].length < 150000, 'calendar data stays small: ' + uit[0].length + ' bytes');
});

test('the data keeps every rule it is checked against', () => {
  const k = maakKalender();
  assert.deepEqual(controleer(k), []);
  assert.equal(k.interlands.length, 4);
  assert.equal(k.interlandsV.length, 5);
  // Round counts follow the league table: the Eredivisie 34, the Championship 46.
  assert.equal(k.ligas[1].length, 34);
  assert.equal(k.ligas[21].length, 46);
  // A winter window that lies inside the Danish winter break.
  assert.ok(k.vensters.dk.winter[0] > '2026-12-07' && k.vensters.dk.winter[1] < '2027-02-12');
});

test('a broken calendar is refused with the rule it breaks', () => {
  const gevallen = [
    ['a round inside an international window', (k) => { k.ligas[1][6] = ['2026-09-25', '2026-09-27']; }, /competitie 1 ronde 7 valt in een interlandperiode/],
    ['rounds less than 3 days apart', (k) => { k.ligas[1][1] = ['2026-08-10', '2026-08-10']; }, /competitie 1 ronde 2 minder dan 3 dagen na ronde 1/],
    ['a round after 30 May', (k) => { k.ligas[1][33] = ['2027-05-29', '2027-05-31']; }, /competitie 1 ronde 34 na 2027-05-30/],
    ['a cup final after 30 May', (k) => { k.bekers.nl.finale.datum = '2027-06-02'; }, /beker nl: finale na/],
    ['a super cup after the league starts', (k) => { k.super.nl.datum = '2026-08-15'; }, /supercup nl niet voor de competitie/],
    ['a missing round', (k) => { k.ligas[2].pop(); }, /competitie 2: 37 rondes, 38 verwacht/],
  ];
  for (const [naam, breek, fout] of gevallen) {
    const k = maakKalender();
    breek(k);
    const fouten = controleer(k);
    assert.ok(fouten.some((f) => fout.test(f)), naam + ': ' + JSON.stringify(fouten));
  }
});
