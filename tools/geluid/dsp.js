'use strict';
// Building blocks of the sound generator: a seeded random source, filters,
// oscillators, the voice model (a glottal source through three formant
// filters) and the crowd, clap and whistle makers built on it. Everything is
// plain arithmetic on Float32Arrays, so the same inputs give the same samples;
// `sox` hands samples to Debian's sox for its effects.

const { spawnSync } = require('node:child_process');

const SR = 22050;

// Mulberry32, seeded from an FNV-1a hash of a text.
function rngVan(tekst) {
  let h = 0x811c9dc5;
  for (let i = 0; i < tekst.length; i++) h = Math.imul(h ^ tekst.charCodeAt(i), 0x01000193);
  let a = h >>> 0;
  const r = () => {
    a = (a + 0x6d2b79f5) | 0;
    let t = Math.imul(a ^ (a >>> 15), 1 | a);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  r.tussen = (lo, hi) => lo + (hi - lo) * r();
  r.int = (n) => Math.floor(r() * n);
  r.kies = (lijst) => lijst[Math.floor(r() * lijst.length)];
  r.gauss = () => {
    let s = 0;
    for (let i = 0; i < 6; i++) s += r();
    return (s - 3) / Math.sqrt(0.5);
  };
  return r;
}

function buf(sec, sr = SR) { return new Float32Array(Math.max(1, Math.round(sec * sr))); }

// RBJ biquad coefficients: lp, hp, bp (0 dB peak), peak (gain in dB).
function coef(type, f, q, sr = SR, db = 0) {
  const w = 2 * Math.PI * Math.min(Math.max(f, 10), sr * 0.45) / sr;
  const cs = Math.cos(w);
  const al = Math.sin(w) / (2 * q);
  let b0, b1, b2, a0, a1, a2;
  if (type === 'lp') { b0 = (1 - cs) / 2; b1 = 1 - cs; b2 = b0; a0 = 1 + al; a1 = -2 * cs; a2 = 1 - al; }
  else if (type === 'hp') { b0 = (1 + cs) / 2; b1 = -(1 + cs); b2 = b0; a0 = 1 + al; a1 = -2 * cs; a2 = 1 - al; }
  else if (type === 'bp') { b0 = al; b1 = 0; b2 = -al; a0 = 1 + al; a1 = -2 * cs; a2 = 1 - al; }
  else {
    const A = Math.pow(10, db / 40);
    b0 = 1 + al * A; b1 = -2 * cs; b2 = 1 - al * A; a0 = 1 + al / A; a1 = -2 * cs; a2 = 1 - al / A;
  }
  return [b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0];
}

// Filters a whole buffer in place; `f` may be a function of the time in seconds
// (the coefficients then follow it every 32 samples).
function filter(x, type, f, q, sr = SR, db = 0) {
  let c = coef(type, typeof f === 'function' ? f(0) : f, q, sr, db);
  let x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (let i = 0; i < x.length; i++) {
    if (typeof f === 'function' && (i & 31) === 0) c = coef(type, f(i / sr), q, sr, db);
    const v = x[i];
    const y = c[0] * v + c[1] * x1 + c[2] * x2 - c[3] * y1 - c[4] * y2;
    x2 = x1; x1 = v; y2 = y1; y1 = y;
    x[i] = y;
  }
  return x;
}

function ruis(r, n) {
  const x = new Float32Array(n);
  for (let i = 0; i < n; i++) x[i] = r() * 2 - 1;
  return x;
}

// Pink-ish noise (Paul Kellet's economy filter).
function rozeRuis(r, n) {
  const x = new Float32Array(n);
  let b0 = 0, b1 = 0, b2 = 0;
  for (let i = 0; i < n; i++) {
    const w = r() * 2 - 1;
    b0 = 0.99765 * b0 + w * 0.099046;
    b1 = 0.963 * b1 + w * 0.2965164;
    b2 = 0.57 * b2 + w * 1.0526913;
    x[i] = (b0 + b1 + b2 + w * 0.1848) * 0.2;
  }
  return x;
}

function mengIn(doel, bron, bij = 0, gain = 1, sr = SR) {
  const start = Math.round(bij * sr);
  for (let i = 0; i < bron.length; i++) {
    const j = start + i;
    if (j >= 0 && j < doel.length) doel[j] += bron[i] * gain;
  }
  return doel;
}

function schaal(x, g) { for (let i = 0; i < x.length; i++) x[i] *= g; return x; }

function piek(x) { let p = 0; for (let i = 0; i < x.length; i++) { const a = Math.abs(x[i]); if (a > p) p = a; } return p; }

function rms(x) { let s = 0; for (let i = 0; i < x.length; i++) s += x[i] * x[i]; return Math.sqrt(s / x.length); }

// Envelope from points [[t, value], ...], linear between them.
function omhulling(punten) {
  return (t) => {
    if (t <= punten[0][0]) return punten[0][1];
    for (let i = 1; i < punten.length; i++) {
      if (t <= punten[i][0]) {
        const [t0, v0] = punten[i - 1];
        const [t1, v1] = punten[i];
        return v0 + (v1 - v0) * (t - t0) / Math.max(1e-9, t1 - t0);
      }
    }
    return punten[punten.length - 1][1];
  };
}

// ---- the voice -------------------------------------------------------------

const KLINKERS = {
  a: [750, 1150, 2500], e: [560, 1800, 2500], i: [300, 2250, 3000], o: [560, 880, 2450],
  u: [320, 820, 2300], eu: [450, 1450, 2400], uh: [540, 1250, 2450], ae: [680, 1700, 2450],
};

// One voice added into `mix`: `f0(t)` in Hz, `klinker(t)` a formant triple,
// `env(t)` the loudness, `adem` the breath noise (0..1), `helder` 0..1 (a
// shout is brighter), all from `start` for `duur` seconds.
function stem(mix, r, o) {
  const sr = o.sr || SR;
  const begin = Math.max(0, Math.round(o.start * sr));
  const eind = Math.min(mix.length, begin + Math.round(o.duur * sr));
  const adem = o.adem || 0.05;
  const helder = o.helder === undefined ? 0.5 : o.helder;
  const gain = o.gain === undefined ? 1 : o.gain;
  const bw = [90, 110, 150];
  const fg = [1, 0.55 + 0.3 * helder, 0.25 + 0.35 * helder];
  let fase = r();
  let lp = 0;
  const st = [[0, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0]];
  let c = null;
  let f0a = 0, f0b = 0, ea = 0, eb = 0;
  const tilt = 0.35 + 0.5 * (1 - helder);   // one-pole low-pass on the source: a soft voice is darker
  for (let i = begin; i < eind; i++) {
    const k = i - begin;
    if ((k & 31) === 0) {
      const t = k / sr;
      const fm = o.klinker(t);
      c = fm.map((F, j) => coef('bp', F, F / bw[j], sr));
      f0a = f0b || o.f0(t); f0b = o.f0(t + 32 / sr);
      ea = eb || o.env(t); eb = o.env(t + 32 / sr);
    }
    const m = (k & 31) / 32;
    const f = f0a + (f0b - f0a) * m;
    const e = ea + (eb - ea) * m;
    if (e <= 1e-5) continue;
    const dt = f / sr;
    fase += dt;
    if (fase >= 1) fase -= 1;
    let s = 2 * fase - 1;
    // polyBLEP against aliasing
    if (fase < dt) { const x = fase / dt; s -= x + x - x * x - 1; }
    else if (fase > 1 - dt) { const x = (fase - 1) / dt; s -= x * x + x + x + 1; }
    lp += (s - lp) * (1 - tilt);
    const bron = lp + adem * (r() * 2 - 1) * 2;
    let y = 0;
    for (let j = 0; j < 3; j++) {
      const q = c[j], z = st[j];
      const v = q[0] * bron + q[1] * z[0] + q[2] * z[1] - q[3] * z[2] - q[4] * z[3];
      z[1] = z[0]; z[0] = bron; z[3] = z[2]; z[2] = v;
      y += v * fg[j];
    }
    mix[i] += y * e * gain;
  }
}

// A smooth random walk sampled at `stap` seconds, for pitch and loudness drift.
function zwerf(r, duur, stap, diepte) {
  const n = Math.ceil(duur / stap) + 3;
  const w = [];
  for (let i = 0; i < n; i++) w.push((r() * 2 - 1) * diepte);
  return (t) => {
    const p = Math.max(0, t / stap);
    const i = Math.min(n - 2, Math.floor(p));
    const m = p - i;
    const s = m * m * (3 - 2 * m);
    return w[i] + (w[i + 1] - w[i]) * s;
  };
}

// Vowels changing syllable by syllable, gliding between them.
function klinkerReeks(r, duur, lettergreep, keuze) {
  const stappen = [];
  let t = 0;
  while (t < duur + 1) {
    stappen.push({ t, k: KLINKERS[r.kies(keuze)] });
    t += lettergreep * r.tussen(0.6, 1.5);
  }
  return (tt) => {
    let i = 0;
    while (i + 1 < stappen.length && stappen[i + 1].t <= tt) i++;
    const a = stappen[i];
    const b = stappen[Math.min(i + 1, stappen.length - 1)];
    const m = Math.min(1, Math.max(0, (tt - a.t) / 0.06));
    return i === 0 && m === 0 ? a.k : a.k.map((F, j) => (stappen[Math.max(0, i - 1)].k[j]) * (1 - m) + F * m);
  };
}

// Talking: syllables of 0.12-0.3 s with pauses between phrases.
function praatOmhulling(r, duur, tempo = 1) {
  const greep = [];
  let t = r() * 0.8;
  while (t < duur + 1) {
    const zin = 2 + r.int(8);
    for (let i = 0; i < zin; i++) {
      const l = r.tussen(0.12, 0.3) / tempo;
      greep.push([t, l, r.tussen(0.5, 1)]);
      t += l + r.tussen(0.01, 0.05);
    }
    t += r.tussen(0.2, 1.6);
  }
  return (tt) => {
    let lo = 0, hi = greep.length - 1;
    while (lo < hi) { const mid = (lo + hi + 1) >> 1; if (greep[mid][0] <= tt) lo = mid; else hi = mid - 1; }
    const [s, l, a] = greep[lo];
    if (tt < s || tt > s + l) return 0;
    return a * Math.sin(Math.PI * (tt - s) / l);
  };
}

// ---- crowds ----------------------------------------------------------------

// A murmuring crowd of `aantal` talkers for `duur` seconds.
function gebabbel(r, duur, o = {}) {
  const mix = buf(duur);
  const aantal = o.aantal || 40;
  for (let v = 0; v < aantal; v++) {
    const vrouw = r() < (o.vrouwen || 0.2);
    const basis = vrouw ? r.tussen(180, 250) : r.tussen(95, 150);
    const hoog = (o.opwinding || 0) * basis * 0.35;
    const drift = zwerf(r, duur, 0.35, 0.12);
    stem(mix, r, {
      start: 0, duur,
      f0: (t) => (basis + hoog) * (1 + drift(t)),
      klinker: klinkerReeks(r, duur, 0.18, ['a', 'e', 'i', 'o', 'u', 'uh', 'eu', 'ae']),
      env: praatOmhulling(r, duur, 1 + (o.opwinding || 0) * 0.3),
      adem: 0.08, helder: 0.3 + 0.5 * (o.opwinding || 0),
      gain: r.tussen(0.3, 1),
    });
  }
  return mix;
}

// A crowd that shouts one vowel together: `env(t)` is the crowd's loudness,
// `f0` the typical pitch of one voice, voices start spread over `spreiding` s.
function koorSchreeuw(r, duur, o) {
  const mix = buf(duur);
  const aantal = o.aantal || 80;
  for (let v = 0; v < aantal; v++) {
    const vrouw = r() < (o.vrouwen || 0.2);
    const basis = (o.f0 || 220) * (vrouw ? o.vrouwFactor || 1.6 : 1) * Math.exp(r.gauss() * (o.spreidF0 || 0.12));
    const inzet = r() * (o.spreiding || 0.3);
    const lag = r() * (o.naijl || 0);
    const lengte = o.lengte ? o.lengte * r.tussen(0.7, 1.2) : duur;
    const drift = zwerf(r, duur, 0.25, o.drift === undefined ? 0.04 : o.drift);
    const contour = o.contour || (() => 1);
    const klinkers = o.klinkers || ['a'];
    const mijn = klinkers.map((k) => KLINKERS[k].map((F) => F * (vrouw ? 1.15 : 1) * r.tussen(0.93, 1.07)));
    const wissel = o.klinkerWissel || (() => 0);
    const env = o.env;
    const eigenEnv = zwerf(r, duur, 0.4, 0.25);
    stem(mix, r, {
      start: inzet, duur: Math.min(duur - inzet, lengte),
      f0: (t) => basis * contour(t + inzet - lag) * (1 + drift(t)),
      klinker: (t) => {
        const w = Math.min(klinkers.length - 1, Math.max(0, wissel(t + inzet - lag)));
        const i = Math.floor(w);
        const m = w - i;
        const a = mijn[i], b = mijn[Math.min(i + 1, mijn.length - 1)];
        return [a[0] * (1 - m) + b[0] * m, a[1] * (1 - m) + b[1] * m, a[2] * (1 - m) + b[2] * m];
      },
      env: (t) => {
        const eigen = Math.min(1, t / 0.05) * (o.lengte ? Math.max(0, Math.min(1, (lengte - t) / 0.3)) : 1);
        return Math.max(0, env(t + inzet - lag) * eigen * (1 + eigenEnv(t)));
      },
      adem: o.adem || 0.12, helder: o.helder === undefined ? 0.8 : o.helder,
      gain: r.tussen(0.5, 1),
    });
  }
  return mix;
}

// ---- claps, whistles, thumps -----------------------------------------------

function klapBank(r, n = 48, sr = SR) {
  const bank = [];
  for (let i = 0; i < n; i++) {
    const l = Math.round(sr * r.tussen(0.012, 0.03));
    const x = ruis(r, l);
    const tau = r.tussen(0.003, 0.008) * sr;
    for (let k = 0; k < l; k++) x[k] *= Math.exp(-k / tau) * Math.min(1, k / 8);
    filter(x, 'bp', r.tussen(900, 2600), r.tussen(1.2, 3), sr);
    filter(x, 'hp', 300, 0.7, sr);
    schaal(x, 1 / (piek(x) || 1));
    bank.push(x);
  }
  return bank;
}

// Applause: `aantal(t)` people clapping at 3-6 claps a second each.
function applaus(r, duur, o = {}) {
  const mix = buf(duur);
  const bank = klapBank(r);
  const mensen = o.mensen || 150;
  const sterkte = o.sterkte || (() => 1);
  for (let p = 0; p < mensen; p++) {
    const tempo = r.tussen(3, 6);
    const eigen = [r.kies(bank), r.kies(bank)];
    const g = r.tussen(0.3, 1);
    const drempel = r();
    let t = r() * 0.3 + (o.inzet ? r() * o.inzet : 0);
    while (t < duur) {
      const s = sterkte(t);
      if (s > drempel * 0.9) mengIn(mix, eigen[r.int(2)], t, g * Math.min(1, s) * r.tussen(0.7, 1));
      t += (1 / tempo) * r.tussen(0.85, 1.15);
    }
  }
  return mix;
}

// A referee's pea whistle: a tone near 2950 Hz rattled by the pea.
function fluitToon(r, lengte, o = {}) {
  const sr = o.sr || SR;
  const x = buf(lengte + 0.08, sr);
  const f = o.f || r.tussen(2900, 3020);
  const rammel = r.tussen(28, 40);
  let fase = 0, rf = 0;
  const adem = ruis(r, x.length);
  filter(adem, 'bp', f, 4, sr);
  for (let i = 0; i < x.length; i++) {
    const t = i / sr;
    const env = Math.min(1, t / 0.015) * Math.max(0, Math.min(1, (lengte - t) / 0.04 + 1)) * (t < lengte + 0.04 ? 1 : 0);
    rf += 2 * Math.PI * rammel * (1 + 0.15 * Math.sin(2 * Math.PI * 0.7 * t)) / sr;
    const rm = Math.sin(rf);
    const fi = f * (1 + 0.025 * rm) * (1 - 0.01 * Math.min(1, t / 0.15));
    fase += 2 * Math.PI * fi / sr;
    const v = Math.sin(fase) + 0.25 * Math.sin(2 * fase + 0.3) + 0.08 * Math.sin(3 * fase);
    x[i] = env * ((0.75 + 0.25 * rm) * v + adem[i] * 0.6);
  }
  return x;
}

// A decaying sine with a falling pitch (a thump) plus a click.
function plof(r, o) {
  const sr = o.sr || SR;
  const x = buf(o.duur || 0.25, sr);
  let fase = 0;
  const klik = ruis(r, Math.round(sr * 0.006));
  filter(klik, 'bp', o.klik || 2500, 1.2, sr);
  for (let i = 0; i < x.length; i++) {
    const t = i / sr;
    const f = o.f1 + (o.f0 - o.f1) * Math.exp(-t / 0.02);
    fase += 2 * Math.PI * f / sr;
    x[i] = Math.sin(fase) * Math.exp(-t / (o.verval || 0.05)) * Math.min(1, i / 12);
  }
  if (o.mid) {
    let fm = 0;
    for (let i = 0; i < x.length; i++) {
      const t = i / sr;
      fm += 2 * Math.PI * o.mid / sr;
      x[i] += 0.5 * Math.sin(fm) * Math.exp(-t / 0.018);
    }
  }
  mengIn(x, klik, 0, o.klikSterkte === undefined ? 0.8 : o.klikSterkte, sr);
  return x;
}

// Runs samples through sox's effects (reverberation, filters, normalising);
// mono or interleaved stereo 32-bit floats in and out.
function sox(x, effecten, o = {}) {
  const sr = o.sr || SR;
  const ch = o.ch || 1;
  const r = spawnSync('sox', ['-D', '-t', 'f32', '-r', String(sr), '-c', String(ch), '-',
    '-t', 'f32', '-r', String(sr), '-c', String(o.uitCh || ch), '-', ...effecten],
  { input: Buffer.from(x.buffer, x.byteOffset, x.byteLength), maxBuffer: 1 << 29 });
  if (r.status !== 0) throw new Error('sox: ' + r.stderr.toString());
  const b = r.stdout;
  const uit = new Float32Array(b.length / 4);
  Buffer.from(uit.buffer).set(b);
  return uit;
}

module.exports = {
  sox,
  SR, rngVan, buf, coef, filter, ruis, rozeRuis, mengIn, schaal, piek, rms, omhulling, KLINKERS, stem, zwerf,
  klinkerReeks, praatOmhulling, gebabbel, koorSchreeuw, klapBank, applaus, fluitToon, plof,
};
