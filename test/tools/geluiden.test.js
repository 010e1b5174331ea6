'use strict';
// The game's own sounds as the build made them (web/geluid): every file the
// stadium and the music ask for exists, decodes, lasts as long as the page
// expects, is neither silent nor clipped, has its "oooh"s at their start
// times and its loops without a seam, and matches the recorded checksums.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { laadPagina, KLEINE_WERELD } = require('../harness');
const { checksums } = require('../../tools/geluid/maak');

const MAP = path.join(__dirname, '..', '..', 'web', 'geluid');
const pagina = laadPagina({ vervang: KLEINE_WERELD });
const G = pagina.Geluid;
const BESTANDEN = { ...G.BESTANDEN };
for (const [naam, n] of Object.entries(pagina.Muziek.NUMMERS)) BESTANDEN[naam] = n.bestand;

// Duration the page relies on: exact, or at least.
const DUUR = {
  trap: { is: 6 }, vang: { is: 6 },           // ten pieces of 0.6 s
  ooh: { min: 22.09 + 2.2 },                   // the last "oooh" plays 2.2 s
  druk: { min: 3.5 + 2.8 },                    // sigh and swell from a random point
  boe2: { min: 8 + 4.5 },
  fluit: { min: 0.7 }, fluit2: { min: 1.5 }, ooh2: { min: 2 },
  publiek: { min: 6 }, publiek2: { min: 6 }, veld: { min: 6 },
  muziek1: { min: 45 }, muziek2: { min: 45 },
};

// Mono samples of a file, through sox.
function samples(bestand, sr = 22050) {
  const r = spawnSync('sox', [bestand, '-t', 'f32', '-r', String(sr), '-c', '1', '-'], { maxBuffer: 1 << 28 });
  assert.equal(r.status, 0, String(r.stderr));
  const x = new Float32Array(r.stdout.length / 4);
  Buffer.from(x.buffer).set(r.stdout);
  return x;
}

function stat(bestand) {
  const r = spawnSync('sox', [bestand, '-n', 'stat']);
  assert.equal(r.status, 0, `${bestand} decodes: ${r.stderr}`);
  const t = r.stderr.toString();
  const v = (re) => Number(re.exec(t)[1]);
  return { lengte: v(/Length \(seconds\):\s+([\d.]+)/), rms: v(/RMS\s+amplitude:\s+([\d.]+)/), max: v(/Maximum amplitude:\s+([\d.]+)/) };
}

function rms(x, van, tot, sr = 22050) {
  let s = 0;
  const a = Math.max(0, Math.round(van * sr));
  const b = Math.min(x.length, Math.round(tot * sr));
  for (let i = a; i < b; i++) s += x[i] * x[i];
  return Math.sqrt(s / Math.max(1, b - a));
}

test('every sound exists, decodes, lasts long enough, and is neither silent nor clipped', () => {
  for (const [naam, bestand] of Object.entries(BESTANDEN)) {
    const vol = path.join(MAP, bestand);
    assert.ok(fs.existsSync(vol), `${bestand} exists (made by scripts/bouw.sh)`);
    const s = stat(vol);
    const d = DUUR[naam];
    if (d && d.is) assert.ok(Math.abs(s.lengte - d.is) < 0.01, `${bestand}: ${s.lengte} s`);
    if (d && d.min) assert.ok(s.lengte >= d.min, `${bestand}: ${s.lengte} s, at least ${d.min}`);
    assert.ok(s.rms > 0.03, `${bestand} is not silent (RMS ${s.rms})`);
    assert.ok(s.max < 0.99, `${bestand} is not clipped (peak ${s.max})`);
    assert.ok(s.max > 0.3, `${bestand} uses a sensible level (peak ${s.max})`);
  }
  let totaal = 0;
  for (const b of Object.values(BESTANDEN)) totaal += fs.statSync(path.join(MAP, b)).size;
  assert.ok(totaal > 4e6 && totaal < 9e6, `about 7 MB in all: ${totaal}`);
});

test('the eight "oooh"s start at their times', () => {
  const x = samples(path.join(MAP, 'ooh.ogg'));
  for (const t of G.OOH) {
    const voor = t === 0 ? 0 : rms(x, t - 0.12, t - 0.01);
    const na = rms(x, t + 0.2, t + 0.9);
    assert.ok(na > 0.05, `an oooh at ${t} s`);
    assert.ok(na > 6 * voor, `quiet just before ${t} s (${voor.toFixed(4)} against ${na.toFixed(4)})`);
  }
});

test('each series of kicks and catches has a sound in every 0.6-second piece', () => {
  for (const b of ['trap.ogg', 'vang.ogg']) {
    const x = samples(path.join(MAP, b));
    for (let i = 0; i < 10; i++) {
      assert.ok(rms(x, i * 0.6, i * 0.6 + 0.1) > 10 * rms(x, i * 0.6 + 0.45, i * 0.6 + 0.58), `${b} piece ${i}`);
    }
  }
});

test('the looping beds join end to start without a seam', () => {
  for (const naam of G.LUSSEN) {
    const x = samples(path.join(MAP, BESTANDEN[naam]));
    let stap = 0;
    for (let i = 1; i < x.length; i++) stap += Math.abs(x[i] - x[i - 1]);
    stap /= x.length - 1;
    const naad = Math.abs(x[0] - x[x.length - 1]);
    assert.ok(naad < 6 * stap, `${naam}: jump ${naad.toFixed(4)} against a typical step of ${stap.toFixed(4)}`);
    const eind = rms(x, x.length / 22050 - 0.5, x.length / 22050);
    const begin = rms(x, 0, 0.5);
    assert.ok(Math.abs(20 * Math.log10(eind / begin)) < 3, `${naam}: same loudness at both ends`);
  }
});

test('the sounds are the ones their generator makes (checksums)', () => {
  const vast = JSON.parse(fs.readFileSync(path.join(__dirname, '..', '..', 'tools', 'geluid', 'checksums.json'), 'utf8'));
  assert.deepEqual(checksums(MAP), vast);
});
