'use strict';
// The two soft music tracks of the manager screens: a pad, an electric piano
// playing broken chords, a round bass and, in the second half, a slow bell
// melody drawn from the chord tones by a seeded random source. Rendered as
// stereo samples at 44.1 kHz; maak.js adds sox's reverberation and encodes.
const { rngVan, sox } = require('./dsp');

const SR = 44100;
const MIDI = (m) => 440 * Math.pow(2, (m - 69) / 12);

const STUKKEN = {
  muziek1: {
    bpm: 76, maten: 20,
    // chord per bar: root (midi) and the chord tones above it
    akkoorden: [[48, [0, 4, 7, 11]], [45, [0, 3, 7, 10]], [41, [0, 4, 7, 11]], [43, [0, 4, 7, 9]]],
    arpeggio: [0, 2, 1, 3, 2, 1, 3, 2], toonladder: [0, 2, 4, 7, 9], grond: 60,
  },
  muziek2: {
    bpm: 88, maten: 22,
    akkoorden: [[50, [0, 3, 7, 10]], [46, [0, 4, 7, 11]], [41, [0, 4, 7, 9]], [48, [0, 4, 7, 10]]],
    arpeggio: [0, 1, 2, 3, 1, 2, 3, 2], toonladder: [0, 2, 3, 5, 7, 10], grond: 62,
  },
};

function voegToe(kanaal, bij, x, gain) {
  const s = Math.round(bij * SR);
  for (let i = 0; i < x.length && s + i < kanaal.length; i++) kanaal[s + i] += x[i] * gain;
}

function ep(f, duur, sterkte) {
  const n = Math.round((duur + 0.3) * SR);
  const x = new Float32Array(n);
  const a = [1, 0.45, 0.2, 0.1, 0.05];
  const tau = [1.6, 0.9, 0.5, 0.3, 0.2];
  for (let i = 0; i < n; i++) {
    const t = i / SR;
    const los = t > duur ? Math.exp(-(t - duur) / 0.08) : 1;
    let v = 0;
    for (let k = 0; k < a.length; k++) {
      if (f * (k + 1) > 8000) break;
      v += a[k] * Math.sin(2 * Math.PI * f * (k + 1) * t) * Math.exp(-t / tau[k]);
    }
    v += 0.06 * Math.sin(2 * Math.PI * f * 7.1 * t) * Math.exp(-t / 0.04);
    x[i] = v * Math.min(1, t / 0.004) * los * sterkte;
  }
  return x;
}

function pad(f, duur, ontstem) {
  const n = Math.round((duur + 1.5) * SR);
  const x = new Float32Array(n);
  for (let i = 0; i < n; i++) {
    const t = i / SR;
    const env = Math.min(1, t / 1.2) * (t > duur ? Math.exp(-(t - duur) / 0.5) : 1);
    let v = 0;
    for (let k = 1; k <= 8 && f * k < 3500; k++) {
      const ak = 1 / Math.pow(k, 1.7);
      v += ak * (Math.sin(2 * Math.PI * f * k * t) + Math.sin(2 * Math.PI * f * (1 + ontstem) * k * t + k));
    }
    x[i] = v * env * (0.9 + 0.1 * Math.sin(2 * Math.PI * 0.2 * t));
  }
  return x;
}

function bas(f, duur) {
  const n = Math.round((duur + 0.2) * SR);
  const x = new Float32Array(n);
  for (let i = 0; i < n; i++) {
    const t = i / SR;
    const env = Math.min(1, t / 0.01) * Math.exp(-t / 1.2) * (t > duur ? Math.exp(-(t - duur) / 0.05) : 1);
    x[i] = env * (Math.sin(2 * Math.PI * f * t) + 0.25 * Math.sin(4 * Math.PI * f * t));
  }
  return x;
}

function bel(f, duur) {
  const n = Math.round((duur + 0.6) * SR);
  const x = new Float32Array(n);
  for (let i = 0; i < n; i++) {
    const t = i / SR;
    const vib = 1 + 0.004 * Math.sin(2 * Math.PI * 5 * t) * Math.min(1, t / 0.4);
    const env = Math.min(1, t / 0.03) * Math.exp(-t / 1.4) * (t > duur ? Math.exp(-(t - duur) / 0.2) : 1);
    x[i] = env * (Math.sin(2 * Math.PI * f * vib * t) + 0.15 * Math.sin(4 * Math.PI * f * vib * t) +
      0.05 * Math.sin(2 * Math.PI * f * 3.01 * t));
  }
  return x;
}

// Stereo samples, interleaved, of one track.
function render(naam) {
  const s = STUKKEN[naam];
  const r = rngVan(naam);
  const tel = 60 / s.bpm;
  const maat = 4 * tel;
  const duur = s.maten * maat + 4;
  const L = new Float32Array(Math.round(duur * SR));
  const R = new Float32Array(L.length);
  let melodie = s.grond + 7;
  for (let m = 0; m < s.maten; m++) {
    const laatste = m === s.maten - 1;
    const [grond, tonen] = laatste ? [s.akkoorden[0][0], s.akkoorden[0][1]] : s.akkoorden[m % s.akkoorden.length];
    const bij = m * maat;
    const lengte = laatste ? maat + 2 : maat;
    tonen.forEach((iv, j) => {
      const f = MIDI(grond + 12 + iv);
      voegToe(L, bij, pad(f, lengte, 0.003 + 0.001 * j), 0.05);
      voegToe(R, bij, pad(f * 1.002, lengte, 0.004 + 0.001 * j), 0.05);
    });
    voegToe(L, bij, bas(MIDI(grond - 12 + 12), laatste ? lengte : 2 * tel), 0.22);
    voegToe(R, bij, bas(MIDI(grond - 12 + 12), laatste ? lengte : 2 * tel), 0.22);
    if (!laatste) {
      voegToe(L, bij + 2 * tel, bas(MIDI(grond + 7), 2 * tel), 0.14);
      voegToe(R, bij + 2 * tel, bas(MIDI(grond + 7), 2 * tel), 0.14);
    }
    if (m >= 1 && !laatste) {
      s.arpeggio.forEach((k, i) => {
        const noot = grond + 24 + tonen[k % tonen.length] + (i >= 4 && k === 0 ? 12 : 0);
        const x = ep(MIDI(noot), tel * 0.9, 0.6 + 0.3 * r());
        voegToe(L, bij + i * tel / 2 + r() * 0.01, x, 0.09);
        voegToe(R, bij + i * tel / 2 + r() * 0.01, x, 0.06);
      });
    } else if (laatste) {
      tonen.forEach((iv, j) => {
        const x = ep(MIDI(grond + 24 + iv), maat, 0.7);
        voegToe(L, bij + j * 0.08, x, 0.08);
        voegToe(R, bij + j * 0.08, x, 0.06);
      });
    }
    // The melody from the second quarter on, resting now and then.
    if (m >= Math.floor(s.maten / 4) && m < s.maten - 1) {
      let t = 0;
      while (t < 4) {
        const l = r.kies([1, 1, 2, 2, 1.5]);
        if (r() < 0.8) {
          const kandidaten = [];
          for (let o = -12; o <= 12; o += 12) {
            s.toonladder.forEach((st) => kandidaten.push(s.grond + o + st));
          }
          const dicht = kandidaten.filter((n) => Math.abs(n - melodie) <= 4 && n >= s.grond - 3 && n <= s.grond + 14);
          melodie = r.kies(dicht.length ? dicht : kandidaten);
          const akkoordToon = tonen.map((iv) => (grond + iv) % 12);
          if (t === 0 && !akkoordToon.includes(melodie % 12)) melodie += 1 - 2 * r.int(2);
          const x = bel(MIDI(melodie), Math.min(l, 4 - t) * tel * 0.95);
          voegToe(L, bij + t * tel, x, 0.07);
          voegToe(R, bij + t * tel, x, 0.1);
        }
        t += l;
      }
    }
  }
  // a soft start and end
  for (let i = 0; i < L.length; i++) {
    const t = i / SR;
    const f = Math.min(1, t / 1.5) * Math.min(1, (duur - t) / 3);
    L[i] *= f;
    R[i] *= f;
  }
  const uit = new Float32Array(L.length * 2);
  for (let i = 0; i < L.length; i++) {
    uit[2 * i] = L[i];
    uit[2 * i + 1] = R[i];
  }
  return uit;
}

function muziek(naam) {
  return sox(render(naam), ['reverb', '45', '50', '90', '100', '20', '-4', 'norm', '-3'], { sr: SR, ch: 2 });
}

module.exports = { muziek, STUKKEN };
