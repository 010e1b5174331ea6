'use strict';
// The season command: the same seed gives the same output, another seed
// another season; the tables it prints add up.
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { FIXTURES } = require('../harness');

const TOOL = path.join(__dirname, '..', '..', 'tools', 'speel-seizoen.js');
const draai = (...args) => execFileSync(process.execPath, [TOOL, ...args, '--data', path.join(FIXTURES, 'wereld-klein.js'), '--liga', '1', '--liga', '3'],
  { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });

test('a season without screens: same seed, same output', () => {
  const a = draai('5');
  assert.equal(draai('5'), a);
  assert.notEqual(draai('6'), a);
  assert.match(a, /== Eredivisie\n/);
  assert.match(a, /== Tweede Divisie \(snelle uitslagen\)\n/);
  // every club of the six-club league played its ten rounds
  const rijen = a.split('== Eredivisie\n')[1].split('\n').slice(1, 7);
  assert.equal(rijen.length, 6);
  for (const r of rijen) assert.match(r, /^\s+\d+ .{30}\s+10\s/);
  assert.match(draai('5', '--taal', 'en'), /^Season 2026\/27, seed 5/);
});
