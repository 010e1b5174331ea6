'use strict';
// Makes the game's own sounds, web/geluid/*: crowd beds, roars, applause,
// whistles, booing, chants, kicks, catches, net, woodwork, the "oooh"s and two
// soft music tracks. The samples are synthesised here (dsp.js, muziek.js) from
// seeded random sources; Debian's sox adds the stadium's reverberation and
// writes the WAV files, and oggenc (vorbis-tools) encodes the Ogg Vorbis
// files with a fixed stream serial, so the same tools give the same bytes.
// Usage: node tools/geluid/maak.js [--uit DIR] [--controleer] [--schrijf-checksums] [--altijd]
// Without --altijd nothing is made when the output was made from the same
// generator sources (the stamp .bron in the output folder).
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const crypto = require('node:crypto');
const { spawnSync } = require('node:child_process');
const D = require('./dsp');
const { muziek } = require('./muziek');

const { SR, rngVan, buf, filter, ruis, rozeRuis, mengIn, schaal, piek, omhulling, sox } = D;
const WORTEL = path.join(__dirname, '..', '..');
const CHECKSUMS = path.join(__dirname, 'checksums.json');
const SERIEEL = '20270';
const NAAD = 1.0;   // seconds of cross-fade that close a looping bed

// ---- the stadium's space and the files ----------------------------------------------------------

function stadion(x, o = {}) {
  const staart = o.staart === undefined ? 1.5 : o.staart;
  return sox(x, ['highpass', String(o.hp || 70), 'lowpass', String(o.lp || 8000), 'pad', '0', String(staart),
    'reverb', String(o.galm || 60), '50', String(o.ruimte || 100), '100', String(o.voor || 20), String(o.nat || -2)], o);
}

function normaliseer(x, db) {
  return schaal(x, Math.pow(10, db / 20) / (piek(x) || 1));
}

function knip(x, van, tot, sr = SR) {
  return x.slice(Math.round(van * sr), tot === undefined ? x.length : Math.round(tot * sr));
}

// A loop without a seam: the tail of the extra second faded over the head.
function lus(x, k = NAAD, sr = SR) {
  const n = Math.round(k * sr);
  const lengte = x.length - n;
  const uit = x.slice(0, lengte);
  for (let i = 0; i < n; i++) {
    const f = (Math.PI / 2) * (i / n);
    uit[i] = x[i] * Math.sin(f) + x[lengte + i] * Math.cos(f);
  }
  return uit;
}

function schrijf(map, bestand, x, o = {}) {
  const sr = o.sr || SR;
  const ch = o.ch || 1;
  const doel = path.join(map, bestand);
  const tijdelijk = doel + '.tmp.wav';
  const r = spawnSync('sox', ['-D', '-t', 'f32', '-r', String(sr), '-c', String(ch), '-',
    '-b', '16', '-e', 'signed-integer', '-t', 'wav', bestand.endsWith('.wav') ? doel + '.tmp' : tijdelijk],
  { input: Buffer.from(x.buffer, x.byteOffset, x.byteLength), maxBuffer: 1 << 29 });
  if (r.status !== 0) throw new Error('sox: ' + r.stderr.toString());
  if (bestand.endsWith('.wav')) {
    fs.renameSync(doel + '.tmp', doel);
    return;
  }
  const e = spawnSync('oggenc', ['-Q', '-q', String(o.q === undefined ? 2 : o.q), '--serial', SERIEEL,
    '-o', doel + '.tmp', tijdelijk]);
  fs.rmSync(tijdelijk, { force: true });
  if (e.status !== 0) throw new Error('oggenc: ' + e.stderr.toString());
  fs.renameSync(doel + '.tmp', doel);
}

// ---- small pieces of a stadium ---------------------------------------------------

// The wash of a big crowd: pink noise in the voice band, breathing slowly.
function ruisBed(r, duur, o = {}) {
  const x = rozeRuis(r, buf(duur).length);
  filter(x, 'bp', o.f || 700, o.q || 0.5);
  const golf = D.zwerf(r, duur, o.stap || 0.8, o.diepte || 0.3);
  const env = o.env || (() => 1);
  for (let i = 0; i < x.length; i++) x[i] *= Math.max(0, 1 + golf(i / SR)) * env(i / SR);
  return x;
}

// A fan's two-finger whistle: a bright tone that leaps and glides.
function vingerFluit(r, lengte) {
  const x = buf(lengte + 0.05);
  const f0 = r.tussen(2200, 3200);
  const sprong = r() < 0.5;
  let fase = 0;
  for (let i = 0; i < x.length; i++) {
    const t = i / SR;
    let f = f0 * (1 + 0.08 * Math.min(1, t / 0.08));
    if (sprong && t > lengte * 0.5) f *= 1.18;
    f *= 1 - 0.06 * Math.max(0, (t - lengte * 0.8) / (lengte * 0.2));
    fase += 2 * Math.PI * f / SR;
    const env = Math.min(1, t / 0.03) * Math.max(0, Math.min(1, (lengte - t) / 0.05));
    x[i] = env * (Math.sin(fase) + 0.1 * Math.sin(2 * fase)) * (0.9 + 0.1 * (r() * 2 - 1));
  }
  return x;
}

function fluiters(mix, r, aantal, duur, gain) {
  for (let i = 0; i < aantal; i++) {
    const l = r.tussen(0.3, 1.1);
    mengIn(mix, vingerFluit(r, l), r() * Math.max(0, duur - l), gain * r.tussen(0.3, 1));
  }
}

// One voice calling out a few syllables.
function roep(mix, r, bij, o = {}) {
  const greep = 1 + r.int(3);
  const f0 = r.tussen(o.lo || 150, o.hi || 230);
  let t = bij;
  for (let i = 0; i < greep; i++) {
    const l = r.tussen(0.15, 0.35) * (i === greep - 1 ? 1.6 : 1);
    const k = D.KLINKERS[r.kies(['a', 'e', 'i', 'o', 'ae', 'eu'])];
    D.stem(mix, r, {
      start: t, duur: l,
      f0: (tt) => f0 * (1 + 0.25 * Math.sin(Math.PI * tt / l)) * (i === greep - 1 ? 1 - 0.2 * tt / l : 1),
      klinker: () => k, env: (tt) => Math.sin(Math.PI * Math.min(1, tt / l)) ** 0.6,
      adem: 0.12, helder: 0.95, gain: o.gain || 1,
    });
    t += l + r.tussen(0.03, 0.1);
  }
}

// Crowd loudness: a fast rise, then `punten` [[t, level], ...].
function roarEnv(punten) { return omhulling(punten); }

// ---- the recordings ------------------------------------------------------------

function bed(naam, duur, o) {
  const r = rngVan(naam);
  const totaal = duur + NAAD + 1;
  const mix = D.gebabbel(r, totaal, { aantal: o.aantal, opwinding: o.opwinding, vrouwen: 0.25 });
  normaliseer(mix, -6);
  const wash = ruisBed(r, totaal, { f: o.washF || 650, diepte: 0.35 });
  normaliseer(wash, -6);
  mengIn(mix, wash, 0, o.wash || 0.7);
  for (let t = r() * 2; t < totaal - 1; t += r.tussen(0.8, 2.5)) roep(mix, r, t, { gain: o.roep || 0.5, lo: 140, hi: 260 });
  fluiters(mix, r, o.fluiters || 3, totaal, o.fluitGain || 0.05);
  if (o.klappers) {
    const k = D.applaus(r, totaal, { mensen: o.klappers, sterkte: D.zwerf(r, totaal, 1.5, 1) });
    mengIn(mix, k, 0, 0.25);
  }
  let x = stadion(mix, { lp: o.lp || 6000, galm: 80, ruimte: 100, voor: 30, nat: 0, staart: 0 });
  x = knip(x, 1);
  return normaliseer(lus(x), -3);
}

function juichen(naam, duur, o) {
  const r = rngVan(naam);
  const env = roarEnv(o.env);
  const mix = D.koorSchreeuw(r, duur, { aantal: o.aantal || 120, f0: o.f0 || 230, klinkers: o.klinkers || ['a', 'e'],
    klinkerWissel: (t) => Math.min(1, t / (o.wissel || 3)), env, spreiding: o.spreiding || 0.25,
    contour: o.contour, helder: o.helder === undefined ? 0.9 : o.helder, adem: 0.15 });
  normaliseer(mix, -6);
  const wash = ruisBed(r, duur, { f: o.washF || 1100, q: 0.6, env, diepte: 0.2 });
  normaliseer(wash, -6);
  mengIn(mix, wash, 0, o.wash === undefined ? 0.6 : o.wash);
  if (o.klappen) {
    const k = D.applaus(r, duur, { mensen: 200, sterkte: roarEnv(o.klappen), inzet: 0.4 });
    normaliseer(k, -6);
    mengIn(mix, k, 0, o.klapGain || 0.45);
  }
  if (o.fluiters) fluiters(mix, r, o.fluiters, duur, 0.12);
  return normaliseer(knip(stadion(mix, { lp: o.lp || 8000, galm: 65, staart: 0.01 }), 0, duur), -1);
}

function fluitSignaal(naam, stoten, duur) {
  const r = rngVan(naam);
  const mix = buf(duur);
  const f = r.tussen(2920, 3000);
  for (const [bij, l] of stoten) mengIn(mix, D.fluitToon(r, l, { f }), bij, 1);
  return normaliseer(knip(stadion(mix, { hp: 400, lp: 10000, galm: 40, ruimte: 80, nat: -8, staart: 0.01 }), 0, duur), -1);
}

function boeen(naam, duur, o) {
  const r = rngVan(naam);
  const golven = o.golven || [[0, duur]];
  const mix = buf(duur);
  for (const [bij, l] of golven) {
    const deel = D.koorSchreeuw(r, l, { aantal: o.aantal || 100, f0: r.tussen(110, 130), klinkers: ['u', 'o', 'u'],
      klinkerWissel: (t) => 2 * t / l, env: roarEnv([[0, 0], [0.25, 1], [l * 0.5, 0.85], [l - 0.5, 0.75], [l, 0]]),
      contour: (t) => 1.04 - 0.16 * t / l, spreiding: 0.3, helder: 0.35, adem: 0.1, vrouwFactor: 1.9 });
    mengIn(mix, deel, bij, 1);
  }
  normaliseer(mix, -6);
  const wash = ruisBed(r, duur, { f: 400, q: 0.7, diepte: 0.2 });
  normaliseer(wash, -6);
  mengIn(mix, wash, 0, 0.3);
  if (o.fluiters) fluiters(mix, r, o.fluiters, duur, 0.1);
  return normaliseer(knip(stadion(mix, { lp: 5000, galm: 70, staart: 0.01 }), 0, duur), -1);
}

// ---- chants --------------------------------------------------------------------

const MIDI = (m) => 440 * Math.pow(2, (m - 69) / 12);

// A chant: notes [midi or null for a rest, beats, vowel], sung by a crowd,
// with claps and a drum on the given beats.
function spreekkoor(naam, duur, o) {
  const r = rngVan(naam);
  const tel = 60 / o.bpm;
  const noten = [];
  let t = 0.3;
  while (t < duur - 0.5) {
    for (const [m, tellen, k] of o.noten) {
      noten.push({ t, l: tellen * tel, m, k });
      t += tellen * tel;
    }
    t += (o.pauze || 0) * tel;
  }
  const ref = o.ref || 57;
  const noot = (tt) => {
    let lo = 0, hi = noten.length - 1;
    while (lo < hi) { const mid = (lo + hi + 1) >> 1; if (noten[mid].t <= tt) lo = mid; else hi = mid - 1; }
    return noten[lo];
  };
  const klinkers = ['a', 'e', 'i', 'o', 'u', 'eu'];
  const mix = D.koorSchreeuw(r, duur, {
    aantal: o.aantal || 70, f0: MIDI(ref), spreidF0: 0.025, vrouwFactor: 2, vrouwen: 0.15, spreiding: 0.02,
    naijl: 0.06, drift: 0.01, klinkers, helder: 0.75, adem: 0.1,
    contour: (tt) => {
      const n = noot(tt);
      const vorige = noten[Math.max(0, noten.indexOf(n) - 1)];
      const m = n.m === null ? (vorige.m === null ? ref : vorige.m) : n.m;
      const pm = vorige && vorige.m !== null ? vorige.m : m;
      const glij = Math.min(1, (tt - n.t) / 0.05);
      return Math.pow(2, ((pm + (m - pm) * glij) - ref) / 12);
    },
    klinkerWissel: (tt) => klinkers.indexOf(noot(tt).k || 'a'),
    env: (tt) => {
      if (tt < 0.3 || tt > t) return 0;
      const n = noot(tt);
      if (n.m === null) return 0;
      const in_ = tt - n.t;
      const uit = n.t + n.l - tt;
      return (0.45 + 0.55 * Math.min(1, in_ / 0.05)) * Math.min(1, uit / 0.04 + 0.3);
    },
  });
  normaliseer(mix, -4);
  if (o.klappen || o.trom) {
    const bank = D.klapBank(r);
    const maat = o.noten.reduce((s, n) => s + n[1], 0) + (o.pauze || 0);
    for (let b = 0.3; b < duur - 0.3; b += maat * tel) {
      for (const k of o.klappen || []) {
        const bij = b + k * tel;
        if (bij > duur - 0.2) continue;
        for (let p = 0; p < 60; p++) mengIn(mix, r.kies(bank), bij + r.gauss() * 0.012, 0.05 * r.tussen(0.5, 1));
      }
      for (const k of o.trom || []) {
        const bij = b + k * tel;
        if (bij < duur - 0.3) mengIn(mix, D.plof(r, { f0: 160, f1: 55, verval: 0.18, duur: 0.5, klik: 1200, klikSterkte: 0.3 }), bij, 0.5);
      }
    }
  }
  return normaliseer(knip(stadion(mix, { lp: 7000, galm: 80, voor: 30, staart: 0.01 }), 0, duur), -1);
}

const KOREN = {
  koor1: { bpm: 112, noten: [[57, 1, 'o'], [61, 1, 'e'], [64, 2, 'o'], [61, 1, 'e'], [64, 1, 'o'], [66, 2, 'a'], [64, 1, 'e'], [61, 1, 'o'], [59, 2, 'a'], [null, 2]], trom: [0, 2, 4, 6] },
  koor2: { bpm: 120, noten: [[null, 3], [62, 1, 'e']], klappen: [0, 1, 2], trom: [0, 1, 2], ref: 60 },
  koor3: { bpm: 100, noten: [[55, 1.5, 'a'], [59, 0.5, 'a'], [62, 2, 'o'], [60, 1, 'e'], [59, 1, 'e'], [57, 2, 'o'], [null, 1]], trom: [0, 2, 4] },
  koor4: { bpm: 126, noten: [[60, 1, 'a'], [60, 1, 'a'], [64, 1, 'e'], [67, 1, 'o'], [64, 2, 'e'], [null, 2]], klappen: [6, 7] },
  koor5: { bpm: 92, noten: [[52, 1, 'u'], [55, 1, 'o'], [59, 2, 'o'], [57, 1, 'a'], [55, 1, 'e'], [52, 2, 'o'], [null, 1]], trom: [0, 2, 4, 6] },
  koor6: { bpm: 132, noten: [[59, 0.5, 'i'], [59, 0.5, 'a'], [62, 1, 'o'], [null, 0.5], [59, 0.5, 'i'], [59, 0.5, 'a'], [62, 1, 'o'], [null, 0.5], [64, 1, 'e'], [62, 1, 'o'], [null, 1]], klappen: [0, 2] },
  koor7: { bpm: 104, noten: [[57, 2, 'a'], [64, 2, 'e'], [62, 1, 'o'], [60, 1, 'o'], [57, 2, 'a'], [null, 2]], trom: [0, 1, 2, 3, 4, 5, 6, 7] },
  koor8: { bpm: 116, noten: [[60, 1, 'o'], [62, 1, 'e'], [64, 1, 'o'], [65, 1, 'e'], [67, 3, 'a'], [null, 1]], klappen: [7] },
  koor9: { bpm: 96, noten: [[53, 1, 'o'], [57, 1, 'e'], [60, 1.5, 'a'], [58, 0.5, 'e'], [57, 1, 'o'], [55, 1, 'e'], [53, 2, 'o']], trom: [0, 3, 6] },
  koor10: { bpm: 138, noten: [[62, 0.5, 'e'], [62, 0.5, 'o'], [62, 0.5, 'e'], [62, 0.5, 'o'], [66, 1, 'a'], [64, 1, 'e'], [null, 1]], klappen: [5], trom: [0, 2, 4] },
};

// ---- balls -----------------------------------------------------------------------

function reeks(naam, maker) {
  const r = rngVan(naam);
  const mix = buf(6);
  for (let i = 0; i < 10; i++) mengIn(mix, maker(r, i), i * 0.6 + 0.005, r.tussen(0.75, 1));
  const x = sox(mix, ['highpass', '40', 'reverb', '25', '60', '50', '100', '5', '-10']);
  return normaliseer(knip(x, 0, 6), -1);
}

function trap(r) {
  return D.plof(r, { f0: r.tussen(170, 230), f1: r.tussen(60, 80), verval: r.tussen(0.045, 0.07), mid: r.tussen(550, 900),
    klik: r.tussen(2500, 3800), klikSterkte: r.tussen(0.5, 0.9), duur: 0.35 });
}

function vang(r) {
  const x = D.plof(r, { f0: r.tussen(140, 170), f1: 80, verval: 0.04, klik: r.tussen(900, 1400), klikSterkte: 0.6, duur: 0.35 });
  const klets = ruis(r, Math.round(SR * 0.05));
  for (let i = 0; i < klets.length; i++) klets[i] *= Math.exp(-i / (SR * 0.008));
  filter(klets, 'lp', 1800, 0.7);
  mengIn(x, klets, 0.002, 1.2);
  const grijp = ruis(r, Math.round(SR * 0.08));
  for (let i = 0; i < grijp.length; i++) grijp[i] *= Math.sin(Math.PI * i / grijp.length) * 0.25;
  filter(grijp, 'bp', 2200, 1);
  mengIn(x, grijp, r.tussen(0.04, 0.07), 1);
  return x;
}

function net() {
  const r = rngVan('net');
  const x = buf(1.5);
  mengIn(x, D.plof(r, { f0: 110, f1: 60, verval: 0.07, klik: 1500, klikSterkte: 0.3, duur: 0.4 }), 0.005, 0.7);
  const zwiep = ruis(r, x.length);
  filter(zwiep, 'hp', 1100, 0.7);
  filter(zwiep, 'lp', 7000, 0.7);
  for (let i = 0; i < zwiep.length; i++) {
    const t = i / SR;
    zwiep[i] *= Math.min(1, t / 0.012) * Math.exp(-t / 0.22) * (0.7 + 0.3 * Math.sin(2 * Math.PI * 23 * t));
  }
  mengIn(x, zwiep, 0.01, 0.8);
  for (let k = 0; k < 160; k++) {
    const t = 0.01 + Math.pow(r(), 2.2) * 0.9;
    const tik = ruis(r, 40);
    for (let i = 0; i < 40; i++) tik[i] *= Math.exp(-i / 6);
    filter(tik, 'bp', r.tussen(2500, 6000), 2);
    mengIn(x, tik, t, 0.5 * Math.exp(-t / 0.35));
  }
  return normaliseer(knip(sox(x, ['reverb', '20', '50', '40', '100', '0', '-10']), 0, 1.5), -1);
}

function lat() {
  const r = rngVan('lat');
  const x = buf(2);
  mengIn(x, trap(r), 0, 0.8);
  const f = 410;
  const delen = [[1, 1, 0.9], [2.76, 0.6, 0.5], [2.79, 0.3, 0.45], [5.4, 0.35, 0.28], [8.93, 0.18, 0.18]];
  for (let i = 0; i < x.length; i++) {
    const t = i / SR;
    let v = 0;
    for (const [m, a, tau] of delen) v += a * Math.sin(2 * Math.PI * f * m * t) * Math.exp(-t / tau);
    x[i] += 0.5 * v * Math.min(1, i / 20);
  }
  return normaliseer(knip(sox(x, ['reverb', '30', '50', '60', '100', '0', '-10']), 0, 2), -1);
}

// ---- the "oooh"s -------------------------------------------------------------------

const OOH = [0, 2.24, 6.05, 8.39, 11.3, 13.91, 17.93, 22.09];

function oeh(r, l, opwinding) {
  return D.koorSchreeuw(r, l, { aantal: 100, f0: r.tussen(185, 215) * (1 + 0.1 * opwinding), klinkers: ['o', 'u'],
    klinkerWissel: (t) => Math.min(1, t / l * 1.3),
    contour: (t) => (t < l * 0.45 ? 1 + 0.28 * (t / (l * 0.45)) : 1.28 - 0.4 * ((t - l * 0.45) / (l * 0.55))),
    env: roarEnv([[0, 0], [0.22, 0.7], [0.55, 1], [l * 0.6, 0.7], [l - 0.05, 0], [l, 0]]),
    spreiding: 0.18, helder: 0.55, adem: 0.1, vrouwFactor: 1.8 });
}

function oehs() {
  const r = rngVan('ooh');
  const duur = 24.4;
  const mix = buf(duur);
  OOH.forEach((start, i) => {
    const volgende = i + 1 < OOH.length ? OOH[i + 1] : duur;
    const l = Math.min(2.05, volgende - start - 0.25);
    mengIn(mix, normaliseer(oeh(r, l, i / 8), -3), start, r.tussen(0.8, 1));
  });
  return normaliseer(knip(stadion(mix, { lp: 7000, galm: 45, ruimte: 70, nat: -6, staart: 0.01 }), 0, duur), -1);
}

function schrik() {
  const r = rngVan('ooh2');
  const duur = 2.6;
  const env = roarEnv([[0, 0], [0.08, 1], [0.3, 0.8], [1.0, 0.25], [1.7, 0]]);
  const mix = D.koorSchreeuw(r, duur, { aantal: 90, f0: 215, klinkers: ['uh', 'a'], klinkerWissel: (t) => t, env,
    contour: (t) => 1.1 - 0.15 * Math.min(1, t), spreiding: 0.08, helder: 0.6, adem: 0.3 });
  normaliseer(mix, -4);
  const adem = ruisBed(r, duur, { f: 2500, q: 0.8, env, diepte: 0.1 });
  normaliseer(adem, -6);
  mengIn(mix, adem, 0, 0.5);
  return normaliseer(knip(stadion(mix, { lp: 7000, galm: 50, staart: 0.01 }), 0, duur), -1);
}

// ---- the pitch -----------------------------------------------------------------------

function veld() {
  const r = rngVan('veld');
  const duur = 16 + NAAD + 1;
  const mix = buf(duur);
  const lucht = rozeRuis(r, mix.length);
  filter(lucht, 'lp', 500, 0.7);
  normaliseer(lucht, -20);
  mengIn(mix, lucht, 0, 1);
  const ver = D.gebabbel(r, duur, { aantal: 16 });
  filter(ver, 'lp', 1200, 0.7);
  normaliseer(ver, -18);
  mengIn(mix, ver, 0, 1);
  const roepen = buf(duur);
  for (let t = 0.5 + r(); t < duur - 1; t += r.tussen(1.1, 2.6)) roep(roepen, r, t, { lo: 140, hi: 230, gain: r.tussen(0.4, 1) });
  normaliseer(roepen, -6);
  mengIn(mix, roepen, 0, 1);
  for (let t = 1 + r() * 2; t < duur - 0.5; t += r.tussen(2.5, 4.5)) mengIn(mix, trap(r), t, 0.25);
  let x = sox(mix, ['highpass', '60', 'pad', '0', '0', 'reverb', '35', '60', '80', '100', '15', '-6']);
  x = knip(x, 1);
  return normaliseer(lus(x), -3);
}

// ---- all files -------------------------------------------------------------------------

const RECEPTEN = {
  'publiek.wav': () => bed('publiek', 16, { aantal: 48, wash: 0.8, klappers: 12, fluiters: 2 }),
  'publiek2.ogg': () => bed('publiek2', 20, { aantal: 40, wash: 1.0, washF: 500, lp: 4000, roep: 0.3, fluiters: 1 }),
  'druk.wav': () => bed('druk', 14, { aantal: 64, opwinding: 0.9, wash: 0.9, washF: 1000, roep: 0.8, klappers: 40, fluiters: 8, fluitGain: 0.08, lp: 7000 }),
  'veld.ogg': veld,
  'doelpunt.ogg': () => juichen('doelpunt', 10, { aantal: 150, f0: 240,
    env: [[0, 0], [0.2, 0.8], [0.5, 1], [2.5, 0.95], [3.5, 0.8], [6, 0.45], [8.5, 0.2], [10, 0.05]],
    klappen: [[0, 0], [1.5, 0.2], [3, 0.9], [6, 0.7], [9, 0.2], [10, 0]], fluiters: 8, wissel: 4 }),
  'feest.ogg': () => juichen('feest', 9, { aantal: 60, f0: 250, wash: 0.4,
    env: [[0, 0], [0.4, 0.55], [1.5, 0.45], [3, 0.5], [5.5, 0.35], [8, 0.1], [9, 0]],
    klappen: [[0, 0], [0.3, 1], [6, 0.9], [8.5, 0.1], [9, 0]], klapGain: 1, fluiters: 6 }),
  'aftrap.ogg': () => juichen('aftrap', 6, { aantal: 90, f0: 225,
    env: [[0, 0], [0.4, 0.7], [1.1, 1], [2.5, 0.6], [4.5, 0.25], [6, 0]],
    klappen: [[0, 0], [0.5, 0.7], [3, 0.8], [5, 0.3], [6, 0]], klapGain: 0.7, fluiters: 4 }),
  'strafschop.wav': () => juichen('strafschop', 5, { aantal: 130, f0: 255, klinkers: ['e', 'a'],
    env: [[0, 0], [0.3, 0.9], [1.2, 1], [2.8, 0.8], [4.2, 0.3], [5, 0]],
    contour: (t) => 1 + 0.08 * Math.min(1, t / 1.5), fluiters: 10 }),
  'reactie.wav': () => juichen('reactie', 3.5, { aantal: 40, f0: 245, wash: 0.3, lp: 3000,
    env: [[0, 0], [0.15, 0.9], [0.5, 1], [1.3, 0.5], [2.6, 0.1], [3.5, 0]],
    klappen: [[0, 0], [0.4, 0.5], [2, 0.4], [3.2, 0]], klapGain: 0.3 }),
  'eindsignaal.ogg': () => fluitSignaal('eindsignaal', [[0.05, 0.35], [0.6, 0.35], [1.15, 0.95]], 3),
  'fluit.wav': () => fluitSignaal('fluit', [[0.02, 0.42]], 1),
  'fluit2.wav': () => fluitSignaal('fluit2', [[0.02, 1.25]], 2),
  'boe.wav': () => boeen('boe', 4.5, { golven: [[0, 4.4]] }),
  'boe2.ogg': () => boeen('boe2', 14, { aantal: 80, golven: [[0, 3.2], [2.6, 3.4], [5.5, 2.8], [7.8, 3.5], [10.6, 3.3]], fluiters: 25 }),
  'trap.ogg': () => reeks('trap', trap),
  'vang.ogg': () => reeks('vang', vang),
  'net.ogg': net,
  'lat.ogg': lat,
  'ooh.ogg': oehs,
  'ooh2.ogg': schrik,
  'muziek1.ogg': () => muziek('muziek1'),
  'muziek2.ogg': () => muziek('muziek2'),
};
for (const [naam, recept] of Object.entries(KOREN)) {
  RECEPTEN[naam + (naam === 'koor1' ? '.ogg' : '.wav')] = () => spreekkoor(naam, naam === 'koor1' ? 12 : 8.5, recept);
}

const MUZIEK_OPTIES = { sr: 44100, ch: 2, q: 1 };

// ---- running ---------------------------------------------------------------------------

function bronHash() {
  const h = crypto.createHash('sha256');
  for (const f of ['dsp.js', 'maak.js', 'muziek.js']) h.update(fs.readFileSync(path.join(__dirname, f)));
  const versie = (cmd, arg) => {
    const r = spawnSync(cmd, [arg]);
    return r.stdout ? r.stdout.toString() : '';
  };
  h.update(versie('sox', '--version') + versie('oggenc', '--version'));
  return h.digest('hex');
}

function checksums(map) {
  const uit = {};
  for (const bestand of Object.keys(RECEPTEN).sort()) {
    uit[bestand] = crypto.createHash('sha256').update(fs.readFileSync(path.join(map, bestand))).digest('hex');
  }
  return uit;
}

function maakAlles(map) {
  fs.mkdirSync(map, { recursive: true });
  const namen = Object.keys(RECEPTEN);
  for (const bestand of namen) {
    const x = RECEPTEN[bestand]();
    // Vorbis overshoots the peaks a little: leave room so nothing clips.
    if (bestand.endsWith('.ogg') && piek(x) > 0.71) normaliseer(x, -3);
    schrijf(map, bestand, x, bestand.startsWith('muziek') ? MUZIEK_OPTIES : {});
  }
}

function main() {
  const args = process.argv.slice(2);
  const i = args.indexOf('--uit');
  const map = i >= 0 ? path.resolve(args[i + 1]) : path.join(WORTEL, 'web', 'geluid');
  const stempel = path.join(map, '.bron');
  const hash = bronHash();
  const compleet = Object.keys(RECEPTEN).every((b) => fs.existsSync(path.join(map, b)));
  const actueel = compleet && fs.existsSync(stempel) && fs.readFileSync(stempel, 'utf8') === hash;
  if (!actueel || args.includes('--altijd')) {
    const begin = Date.now();
    maakAlles(map);
    fs.writeFileSync(stempel, hash);
    let totaal = 0;
    for (const b of Object.keys(RECEPTEN)) totaal += fs.statSync(path.join(map, b)).size;
    console.log(`geluiden: ${Object.keys(RECEPTEN).length} bestanden, ${(totaal / 1048576).toFixed(2)} MB, ` +
      `${((Date.now() - begin) / 1000).toFixed(1)} s`);
  } else {
    console.log('geluiden: bijgewerkt');
  }
  const gemeten = checksums(map);
  if (args.includes('--schrijf-checksums')) {
    fs.writeFileSync(CHECKSUMS, JSON.stringify(gemeten, null, 2) + '\n');
    console.log('checksums geschreven');
  }
  if (args.includes('--controleer')) {
    const vast = JSON.parse(fs.readFileSync(CHECKSUMS, 'utf8'));
    const anders = Object.keys(gemeten).filter((b) => vast[b] !== gemeten[b]);
    if (anders.length) {
      console.error('checksums wijken af: ' + anders.join(', '));
      process.exit(1);
    }
    console.log('checksums kloppen');
  }
}

if (require.main === module) main();

module.exports = { RECEPTEN, OOH, checksums, maakAlles };
