/* Stadium sound.
   Owns the page's one sound engine (the browser's audio graph) and the crowd
   of a followed match: the built-in recordings of the folder `geluid` (or the
   player's own files, which the host serves under the same names), loaded
   once with their measured level (RMS and peak) so that recordings of any
   loudness fit the mix, the four looping beds made seamless, and the two
   mixers: the real one (beds, moods, one-shots, reactions and chants on the
   audio clock) and the synthetic one (filtered noise), which plays when the
   recordings are missing or late and hands over to the recordings as soon as
   they arrive. Every failure degrades to less sound and is logged, never to
   an error. The background music lives in `Muziek` (muziek.js).
   Published as the page global `Geluid`. */
var Geluid = (function () {
  'use strict';

  // ---- constants -------------------------------------------------------------

  var BESTANDEN = {
    publiek: 'publiek.wav', publiek2: 'publiek2.ogg', druk: 'druk.wav', veld: 'veld.ogg',
    doelpunt: 'doelpunt.ogg', feest: 'feest.ogg', aftrap: 'aftrap.ogg', eindsignaal: 'eindsignaal.ogg',
    fluit: 'fluit.wav', fluit2: 'fluit2.wav', boe: 'boe.wav', boe2: 'boe2.ogg', reactie: 'reactie.wav',
    strafschop: 'strafschop.wav', koor1: 'koor1.ogg', koor2: 'koor2.wav', koor3: 'koor3.wav', koor4: 'koor4.wav',
    koor5: 'koor5.wav', koor6: 'koor6.wav', koor7: 'koor7.wav', koor8: 'koor8.wav', koor9: 'koor9.wav',
    koor10: 'koor10.wav', trap: 'trap.ogg', vang: 'vang.ogg', net: 'net.ogg', lat: 'lat.ogg', ooh: 'ooh.ogg',
    ooh2: 'ooh2.ogg',
  };
  var LUSSEN = ['publiek', 'publiek2', 'druk', 'veld'];
  // Start of each of the eight "oooh"s in ooh.ogg, in seconds.
  var OOH = [0, 2.24, 6.05, 8.39, 11.3, 13.91, 17.93, 22.09];
  var STUKJE = 0.6;             // length of one kick or catch in trap.ogg and vang.ogg
  var NAAD = 0.6;               // seconds of cross-fade that close a loop
  var WACHT_OPNAMES = 4000;     // ms the stadium waits for the recordings
  var TRAAG_LADEN = 3000;       // ms: a slower load is logged

  // ---- state -----------------------------------------------------------------

  var ctx = null;               // the one sound engine of the page
  var opnames = new Map();      // name -> { buffer, rms, piek }
  var mislukt = new Map();      // name -> reason of the last failed load
  var laden = null;             // the load in progress
  var mixer = null;
  var verzoek = 0;              // raised by every start and stop
  var gepauzeerd = false;
  var volume = 0.5;
  var koren = true;
  var levenKlok = null;
  var laatsteFout = '';
  var proefNagemaakt = false;
  var wekPogingen = 0;
  var voorladenGepland = false;

  // ---- small helpers ---------------------------------------------------------

  function log(regel) {
    var f = globalThis.TriveloLog;
    if (typeof f === 'function') {
      try { f(regel); } catch (e) { /* the log never disturbs the sound */ }
    }
  }

  function kans() {
    var E = globalThis.Engine;
    return E && typeof E.willekeur === 'function' ? E.willekeur() : Math.random();
  }

  function beperk(x, lo, hi) { return Math.min(hi, Math.max(lo, x)); }

  // The size of the crowd: the attendance (also accepted as a number under
  // `publiek`), else the capacity, else 20000.
  function omvang(o) {
    var n = getal(o.toeschouwers, 0) || (typeof o.publiek === 'number' ? getal(o.publiek, 0) : 0) ||
      getal(o.capaciteit, 0);
    return n > 0 ? n : 20000;
  }

  function getal(x, standaard) {
    var n = Number(x);
    return x == null || !Number.isFinite(n) ? standaard : n;
  }

  function motorKlasse() {
    return globalThis.AudioContext || globalThis.webkitAudioContext || null;
  }

  function beschikbaar() { return !!motorKlasse(); }

  // Where a recording is fetched: Ogg Vorbis, or m4a where the browser cannot play Ogg.
  var geenOgg = null;
  function adres(bestand) {
    if (geenOgg === null) {
      geenOgg = false;
      try {
        var a = typeof Audio === 'function' ? new Audio() : null;
        geenOgg = !!a && a.canPlayType('audio/ogg; codecs="vorbis"') === '';
      } catch (e) { geenOgg = false; }
    }
    return 'geluid/' + (geenOgg ? bestand.replace(/\.ogg$/, '.m4a') : bestand);
  }

  function uitBase64(tekst) {
    var bin = atob(String(tekst));
    var buf = new Uint8Array(bin.length);
    for (var i = 0; i < bin.length; i++) buf[i] = bin.charCodeAt(i);
    return buf.buffer;
  }

  // Holds an audio parameter at its current value from time t on.
  function houd(param, t) {
    if (typeof param.cancelAndHoldAtTime === 'function') param.cancelAndHoldAtTime(t);
    else {
      param.cancelScheduledValues(t);
      param.setValueAtTime(param.value, t);
    }
  }

  // ---- loading ---------------------------------------------------------------

  // RMS and peak of a buffer, on every third sample of the first channel.
  function meet(buffer) {
    var d = buffer.getChannelData(0);
    var som = 0;
    var piek = 0;
    var n = 0;
    for (var i = 0; i < d.length; i += 3) {
      var x = d[i];
      som += x * x;
      var a = x < 0 ? -x : x;
      if (a > piek) piek = a;
      n++;
    }
    var rms = n ? Math.sqrt(som / n) : 0;
    return { rms: rms > 0 ? rms : 0.05, piek: piek > 0 ? piek : 0.5 };
  }

  // A loop without a seam: the recording shortened by k, its first k samples
  // the start faded in along a quarter sine over the end faded out along a
  // quarter cosine.
  function naadloos(c, buffer) {
    var k = Math.min(Math.round(NAAD * buffer.sampleRate), Math.floor(buffer.length / 3));
    if (k < 2) return buffer;
    var n = buffer.length - k;
    var uit = c.createBuffer(buffer.numberOfChannels, n, buffer.sampleRate);
    for (var ch = 0; ch < buffer.numberOfChannels; ch++) {
      var a = buffer.getChannelData(ch);
      var b = uit.getChannelData(ch);
      b.set(a.subarray(0, n));
      for (var i = 0; i < k; i++) {
        var f = (Math.PI / 2) * (i / k);
        b[i] = a[i] * Math.sin(f) + a[n + i] * Math.cos(f);
      }
    }
    return uit;
  }

  function haalOp(naam) {
    var eigen = globalThis.TRIVELO_GELUID;
    if (eigen && typeof eigen === 'object' && Object.prototype.hasOwnProperty.call(eigen, naam) && eigen[naam]) {
      return Promise.resolve(uitBase64(eigen[naam]));
    }
    return fetch(adres(BESTANDEN[naam])).then(function (r) {
      if (!r.ok) throw new Error('status ' + r.status);
      return r.arrayBuffer();
    });
  }

  function decodeer(c, data) {
    return new Promise(function (klaar, weiger) {
      var p = c.decodeAudioData(data, klaar, weiger);
      if (p && typeof p.then === 'function') p.then(klaar, weiger);
    });
  }

  // Fetches and decodes every recording not yet loaded, in parallel; a
  // recording that fails is simply absent. Resolves with the map of recordings.
  function laadOpnames(c) {
    if (laden) return laden;
    var namen = Object.keys(BESTANDEN).filter(function (n) { return !opnames.has(n); });
    if (namen.length === 0) return Promise.resolve(opnames);
    var begin = Date.now();
    laden = Promise.all(namen.map(function (naam) {
      return haalOp(naam).then(function (data) { return decodeer(c, data); }).then(function (buffer) {
        if (LUSSEN.indexOf(naam) >= 0) buffer = naadloos(c, buffer);
        var m = meet(buffer);
        opnames.set(naam, { buffer: buffer, rms: m.rms, piek: m.piek });
        mislukt.delete(naam);
      }, function (e) {
        mislukt.set(naam, e && e.message ? e.message : String(e));
      });
    })).then(function () {
      laden = null;
      if (mislukt.size) {
        log('geluid: niet geladen: ' + Array.from(mislukt).map(function (x) { return x[0] + ' (' + x[1] + ')'; }).join(', '));
      }
      var duur = Date.now() - begin;
      if (duur > TRAAG_LADEN) log('geluid: laden duurde ' + (duur / 1000).toFixed(1) + ' seconden');
      return opnames;
    });
    return laden;
  }

  function compleet(m) { return m.has('publiek') && m.has('doelpunt'); }

  // ---- the real mixer --------------------------------------------------------

  function maakMixer(c, opties, opn) {
    var o = opties || {};
    var rec = opn || opnames;
    var g = beperk(omvang(o) / 40000 + 0.45, 0.6, 1);
    var b = beperk(getal(o.belang, 1), 0.6, 1.4);
    var kor = o.koren !== undefined ? o.koren !== false : koren;
    var BED = 0.14 * g * (0.85 + 0.15 * b);
    var DRUK = 0.09 * g * b;
    var VELD = 0.05 * (1.45 - g);

    var uit = c.createGain();
    uit.gain.value = getal(o.volume, volume);
    var comp = c.createDynamicsCompressor();
    comp.threshold.value = -14;
    comp.ratio.value = 4;
    comp.attack.value = 0.02;
    comp.release.value = 0.5;
    var analyser = c.createAnalyser();
    analyser.fftSize = 2048;
    uit.connect(comp);
    comp.connect(c.destination);
    comp.connect(analyser);

    var bed = c.createGain();
    var druk = c.createGain();
    var veld = c.createGain();
    bed.gain.value = 0.0001;
    druk.gain.value = 0;
    veld.gain.value = 0.0001;
    [bed, druk, veld].forEach(function (n) { n.connect(uit); });

    var bronnen = [];
    var lussen = [['publiek', 1, 1, bed], ['publiek2', 0.7, 0.96, bed], ['druk', 1, 1, druk], ['veld', 1, 1, veld]];

    function start(t) {
      lussen.forEach(function (l, i) {
        var r = rec.get(l[0]);
        if (!r) return;
        var s = c.createBufferSource();
        s.buffer = r.buffer;
        s.loop = true;
        s.playbackRate.value = l[2];
        var gn = c.createGain();
        gn.gain.value = l[1] / r.rms;
        s.connect(gn);
        gn.connect(l[3]);
        s.start(t, (1.7 * i) % r.buffer.duration);
        bronnen.push(s);
      });
      bed.gain.setValueAtTime(0.0001, t);
      bed.gain.exponentialRampToValueAtTime(BED, t + 2);
    }

    var stand = { bed: BED, druk: 0 };
    function stemming(t, factor, duur, terug) {
      var f = 1 + (factor - 1) * b;
      var tr = 1 + ((terug === undefined ? 1 : terug) - 1) * b;
      houd(bed.gain, t);
      houd(druk.gain, t);
      stand.bed = BED * Math.min(1.8, f);
      stand.druk = DRUK * Math.max(0, f - 0.9);
      bed.gain.setTargetAtTime(stand.bed, t, 0.4);
      druk.gain.setTargetAtTime(stand.druk, t, 0.4);
      bed.gain.setTargetAtTime(BED * Math.min(1.8, tr), t + duur, 2.5);
      druk.gain.setTargetAtTime(DRUK * Math.max(0, tr - 0.9), t + duur, 2.5);
    }

    // One-shot of a recording; gives the source, or null when it is missing.
    function speel(naam, t, so) {
      var r = rec.get(naam);
      if (!r) return null;
      var p = so || {};
      var dur = r.buffer.duration;
      var rate = getal(p.rate, 1);
      var eindRate = getal(p.eindRate, rate);
      var glij = getal(p.glij, 1.2);
      var offset = beperk(getal(p.offset, 0), 0, Math.max(0, dur - 0.2));
      var lengte = getal(p.lengte, (dur - offset) / Math.max(rate, eindRate));
      lengte = Math.max(0.01, lengte);
      var norm = p.piek ? r.piek : r.rms;
      var niveau = getal(p.niveau, 0.1) * g * (p.kort ? 1 : 0.8 + 0.2 * b) / norm;
      var fin = Math.min(getal(p.in, 0.03), lengte / 2);
      var fuit = Math.min(getal(p.uit, 0.4), lengte / 2);
      var s = c.createBufferSource();
      s.buffer = r.buffer;
      s.playbackRate.setValueAtTime(rate, t);
      if (eindRate !== rate) s.playbackRate.linearRampToValueAtTime(eindRate, t + glij);
      var laatste = s;
      if (p.lp) {
        var f = c.createBiquadFilter();
        f.type = 'lowpass';
        f.Q.value = 0.5;
        f.frequency.setValueAtTime(p.lp, t);
        if (p.lpEind) f.frequency.exponentialRampToValueAtTime(p.lpEind, t + glij);
        laatste.connect(f);
        laatste = f;
      }
      var gn = c.createGain();
      gn.gain.setValueAtTime(0.0001, t);
      gn.gain.linearRampToValueAtTime(niveau, t + fin);
      gn.gain.setValueAtTime(niveau, t + lengte - fuit);
      gn.gain.linearRampToValueAtTime(0.0001, t + lengte);
      laatste.connect(gn);
      gn.connect(uit);
      s.start(t, offset);
      s.stop(t + lengte + 0.05);
      s.onended = function () {
        try { gn.disconnect(); } catch (e) { /* already gone */ }
      };
      return s;
    }

    // ---- building blocks
    function fluitKort(t) { speel('fluit', t, { niveau: 0.16, piek: true, lengte: 0.7, uit: 0.15, kort: true }); }
    function fluitLang(t) { speel('fluit2', t, { niveau: 0.16, piek: true, lengte: 1.5, uit: 0.15 }); }
    function juich(t, k) { speel('doelpunt', t, { niveau: 0.22 * k, in: 0.08, uit: 2.5 }); }
    function feest(t, k, lengte) { speel('feest', t, { niveau: 0.15 * k, in: 0.2, uit: 2, lengte: lengte }); }
    function willekeurigPunt(naam, marge) {
      var r = rec.get(naam);
      return r ? kans() * Math.max(0, r.buffer.duration - marge) : 0;
    }
    function zucht(t, k) {
      speel('druk', t, { offset: willekeurigPunt('druk', 3.5), niveau: 0.18 * k, rate: 1.03, eindRate: 0.76,
        lp: 3400, lpEind: 800, glij: 1.3, in: 0.1, uit: 1.5, lengte: 2.1 });
    }
    function zwel(t, k) {
      speel('druk', t, { offset: willekeurigPunt('druk', 3.5), niveau: 0.085 * k, rate: 0.95, eindRate: 1.07,
        glij: 1.6, in: 1.5, uit: 1.1, lengte: 2.8 });
    }
    function stukje(naam, t, niveau) {
      var r = rec.get(naam);
      if (!r) return;
      var aantal = Math.max(1, Math.floor(r.buffer.duration / STUKJE + 1e-6));
      var i = Math.min(aantal - 1, Math.floor(kans() * aantal));
      speel(naam, t, { offset: i * STUKJE, lengte: 0.58, piek: true, niveau: niveau, in: 0.003, uit: 0.15,
        rate: 0.94 + kans() * 0.12 });
    }
    function trap(t, k) { stukje('trap', t, 0.22 * (k === undefined ? 1 : k)); }
    function bal(t, soort) {
      trap(t, 1.2);
      if (soort === 'goal') speel('net', t + 0.22, { niveau: 0.2, piek: true, in: 0.005, uit: 0.5 });
      else if (soort === 'paal') speel('lat', t + 0.2, { niveau: 0.28, piek: true, in: 0.003, uit: 0.3 });
      else if (soort === 'redding') stukje('vang', t + 0.25, 0.2);
      else if (soort === 'geblokt') trap(t + 0.18, 0.8);
    }
    function ooh(t, k) {
      var eerst = kans() < 0.75 ? 'ooh' : 'ooh2';
      var naam = rec.has(eerst) ? eerst : rec.has(eerst === 'ooh' ? 'ooh2' : 'ooh') ? (eerst === 'ooh' ? 'ooh2' : 'ooh') : null;
      if (naam === 'ooh') {
        speel('ooh', t, { offset: OOH[Math.min(7, Math.floor(kans() * 8))], niveau: 0.13 * k, lengte: 2.2, in: 0.05, uit: 0.8 });
      } else if (naam === 'ooh2') {
        speel('ooh2', t, { niveau: 0.12 * k, lengte: 3, in: 0.05, uit: 1 });
      } else {
        zucht(t, k);
      }
    }
    function boe(t, k) {
      if (kans() < 0.5 && rec.has('boe2')) {
        var r = rec.get('boe2');
        speel('boe2', t, { offset: kans() * Math.min(8, Math.max(0, r.buffer.duration - 4.5)), niveau: 0.135 * k,
          lengte: 4.5, lp: 4000, in: 0.3, uit: 1.2 });
      } else {
        speel('boe', t, { niveau: 0.135 * k, lp: 3200, in: 0.2, uit: 1 });
      }
    }
    function reactie(t, k) { speel('reactie', t, { niveau: 0.13 * k, lp: 3600, in: 0.1, uit: 1.2 }); }
    function koor(t, k) {
      if (!kor) return;
      var naam = 'koor' + (1 + Math.min(9, Math.floor(kans() * 10)));
      if (!rec.has(naam)) naam = 'koor1';
      speel(naam, t, { niveau: 0.14 * (k === undefined ? 1 : k), lp: 7000, in: 0.8, uit: 1.5 });
    }
    function veldAan(t) {
      houd(veld.gain, t);
      veld.gain.setTargetAtTime(Math.max(VELD, 0.001), t, 1);
    }
    function veldUit(t) {
      houd(veld.gain, t);
      veld.gain.setTargetAtTime(0.0001, t, 0.6);
    }

    var REACTIES = {
      aftrap: function (t) {
        veldAan(t + 0.5);
        fluitKort(t);
        speel('aftrap', t + 0.3, { niveau: 0.2, in: 0.3, uit: 2 });
        stemming(t, 1.5, 5);
      },
      aanval: function (t, o, q, thuis) {
        if (thuis) {
          if (kans() < 0.6) trap(t + 0.1, 0.6);
          zwel(t, 0.6 + 0.3 * q);
          stemming(t, 1.2 + 0.2 * q, 3);
        } else {
          stemming(t, q === 3 ? 0.8 : 0.95, 3);
        }
      },
      goal: function (t, o, q, thuis) {
        bal(t, 'goal');
        var t2 = t + 0.35;
        if (thuis) {
          juich(t2, 1);
          feest(t2 + 2.5, 0.9);
          stemming(t2, 2.4, 13, 1.3);
          if (kans() < 0.7) koor(t2 + 9, 1.4);
        } else {
          speel('doelpunt', t2, { niveau: 0.07, lp: 1700, in: 0.1, uit: 2, lengte: 4.5 });
          zucht(t2 + 0.1, 1);
          stemming(t2, 0.55, 9, 0.85);
        }
      },
      kans: function (t, o, q, thuis, soort) {
        bal(t, soort);
        var t2 = t + 0.3;
        if (thuis) {
          if (q >= 2) ooh(t2, 0.4 + 0.25 * q);
          else if (q === 1 && soort !== 'geblokt') zucht(t2, 0.3 + 0.3 * q);
        } else if (soort === 'redding' && q >= 2) {
          reactie(t2, 0.4 + 0.2 * q);
        } else if (q === 3) {
          reactie(t2, 0.5);
        }
      },
      paal: function (t, o, q, thuis) {
        bal(t, 'paal');
        var t2 = t + 0.35;
        if (thuis) {
          ooh(t2, 1.3);
          stemming(t2, 1.5, 3);
        } else {
          zucht(t2, 0.6);
          reactie(t2 + 0.9, 0.5);
        }
      },
      strafschop: function (t, o, q, thuis) {
        fluitKort(t);
        if (thuis) {
          speel('strafschop', t + 0.2, { niveau: 0.18, lp: 3600, uit: 1 });
          stemming(t, 1.8, 5);
        } else {
          boe(t + 0.2, 1.1);
          stemming(t, 1.3, 4);
        }
      },
      stilte: function (t) { stemming(t, 0.4, 2.5); },
      fluit: function (t) { speel('fluit', t, { niveau: 0.13, piek: true, lengte: 0.5, uit: 0.15, kort: true }); },
      kaart: function (t, o, q, thuis) {
        fluitKort(t);
        if (thuis) {
          boe(t + 0.3, o.rood ? 1.4 : 0.8);
        } else {
          reactie(t + 0.3, o.rood ? 1.1 : 0.5);
          if (o.rood) stemming(t, 1.6, 6);
        }
      },
      applaus: function (t, o) {
        feest(t, 0.9 * getal(o.kracht, 0.3), getal(o.lengte, 2.5) + 1.5);
      },
      rust: function (t) {
        veldUit(t);
        fluitLang(t);
        feest(t + 1, 0.45, 5);
        stemming(t + 2, 0.5, 100000, 0.5);
      },
      tweedehelft: function (t) {
        veldAan(t + 0.5);
        fluitKort(t);
        speel('aftrap', t + 0.3, { niveau: 0.13, in: 0.3, uit: 2 });
        stemming(t, 1.3, 4);
      },
      einde: function (t, o) {
        veldUit(t);
        speel('eindsignaal', t, { niveau: 0.16, piek: true, uit: 0.3 });
        var saldo = getal(o.saldo, 0);
        if (saldo > 0) {
          juich(t + 1.6, 0.8);
          feest(t + 3, 1);
          stemming(t, 2, 10, 0.6);
        } else if (saldo < 0) {
          boe(t + 1.8, 0.7);
          stemming(t, 0.7, 4, 0.4);
        } else {
          feest(t + 1.8, 0.5, 6);
          stemming(t, 1.1, 6, 0.5);
        }
      },
      ritme: function (t) { koor(t); },
      rumoer: function (t) { stemming(t, 1.2 + kans() * 0.3, 2 + kans() * 3); },
    };
    REACTIES.redding = REACTIES.naast = REACTIES.geblokt = REACTIES.kans;

    function gebeurtenis(soort, so, t) {
      var f = REACTIES[soort];
      if (typeof f !== 'function' || !Object.prototype.hasOwnProperty.call(REACTIES, soort)) return;
      var p = so || {};
      var tt = t === undefined ? c.currentTime + 0.03 : t;
      try {
        f(tt, p, getal(p.kwaliteit, 2), !!p.thuis, soort);
      } catch (e) { /* a reaction never breaks the match */ }
    }

    return {
      echt: true,
      knopen: { uit: uit, bed: bed, druk: druk, veld: veld, analyser: analyser },
      niveaus: { BED: BED, DRUK: DRUK, VELD: VELD, g: g, b: b },
      stand: stand,
      start: start,
      stemming: stemming,
      speel: speel,
      gebeurtenis: gebeurtenis,
      zetKoren: function (aan) { kor = !!aan; },
      zetVolume: function (v, t) {
        houd(uit.gain, t === undefined ? c.currentTime : t);
        uit.gain.setTargetAtTime(beperk(v, 0, 1), t === undefined ? c.currentTime : t, 0.05);
      },
      doof: function (t, duur) {
        houd(uit.gain, t);
        uit.gain.setTargetAtTime(0, t, Math.max(0.01, duur / 4));
      },
      sluit: function () {
        bronnen.forEach(function (s) { try { s.stop(); } catch (e) { /* never started */ } });
        try { uit.disconnect(); comp.disconnect(); } catch (e) { /* already gone */ }
      },
      niveau: function () {
        var d = new Float32Array(analyser.fftSize);
        analyser.getFloatTimeDomainData(d);
        var s = 0;
        for (var i = 0; i < d.length; i++) s += d[i] * d[i];
        return Math.round(20 * Math.log10(Math.max(1e-6, Math.sqrt(s / d.length))));
      },
    };
  }

  // ---- the synthetic mixer ---------------------------------------------------

  function ruis(c, seconden, bruin) {
    var n = Math.round(seconden * c.sampleRate);
    var buf = c.createBuffer(1, n, c.sampleRate);
    var d = buf.getChannelData(0);
    var l = 0;
    for (var i = 0; i < n; i++) {
      var w = Math.random() * 2 - 1;
      if (bruin) {
        l = (l + 0.02 * w) / 1.02;
        d[i] = 3.5 * l;
      } else {
        d[i] = w;
      }
    }
    return buf;
  }

  function maakSynthMixer(c, opties) {
    var o = opties || {};
    var b = beperk(getal(o.belang, 1), 0.6, 1.4);
    var g = beperk(omvang(o) / 40000 + 0.45, 0.55, 1) *
      (0.85 + 0.15 * b);
    var DOEL = 0.21 * g;
    var wit = ruis(c, 5.3, false);
    var bruin = ruis(c, 7.1, true);

    var uit = c.createGain();
    uit.gain.value = getal(o.volume, volume);
    var comp = c.createDynamicsCompressor();
    comp.threshold.value = -16;
    comp.ratio.value = 5;
    uit.connect(comp);
    comp.connect(c.destination);
    var bed = c.createGain();
    bed.gain.value = 0.0001;
    bed.connect(uit);
    var bronnen = [];

    function start(t) {
      [[wit, 'bandpass', 520, 0.6, 0.55], [wit, 'bandpass', 1350, 0.8, 0.3], [bruin, 'lowpass', 260, 0.7, 0.5]]
        .forEach(function (l, i) {
          var s = c.createBufferSource();
          s.buffer = l[0];
          s.loop = true;
          var f = c.createBiquadFilter();
          f.type = l[1];
          f.frequency.value = l[2];
          f.Q.value = l[3];
          var gn = c.createGain();
          gn.gain.value = l[4];
          s.connect(f);
          f.connect(gn);
          gn.connect(bed);
          s.start(t, (1.3 * i) % l[0].duration);
          bronnen.push(s);
        });
      bed.gain.setValueAtTime(0.0001, t);
      bed.gain.exponentialRampToValueAtTime(DOEL, t + 2.5);
    }

    function stemming(t, factor, duur, terug) {
      houd(bed.gain, t);
      bed.gain.setTargetAtTime(DOEL * factor, t, 0.35);
      bed.gain.setTargetAtTime(DOEL * (terug === undefined ? 1 : terug), t + duur, 2.2);
    }

    function vlaag(t, f0, f1, piek, aanval, houdt, los) {
      var s = c.createBufferSource();
      s.buffer = wit;
      s.loop = true;
      var f = c.createBiquadFilter();
      f.type = 'bandpass';
      f.frequency.setValueAtTime(f0, t);
      f.frequency.exponentialRampToValueAtTime(f1, t + Math.max(aanval, 0.3));
      var gn = c.createGain();
      gn.gain.setValueAtTime(0.0001, t);
      gn.gain.exponentialRampToValueAtTime(piek * g, t + aanval);
      gn.gain.setValueAtTime(piek * g, t + aanval + houdt);
      gn.gain.exponentialRampToValueAtTime(0.0001, t + aanval + houdt + los);
      s.connect(f);
      f.connect(gn);
      gn.connect(uit);
      s.start(t, kans() * 4);
      s.stop(t + aanval + houdt + los + 0.05);
    }

    function fluit(t, lengte) {
      var osc = c.createOscillator();
      osc.frequency.value = 2950;
      var gn = c.createGain();
      gn.gain.setValueAtTime(0, t);
      gn.gain.linearRampToValueAtTime(0.08, t + 0.015);
      gn.gain.setValueAtTime(0.08, t + 0.015 + lengte);
      gn.gain.linearRampToValueAtTime(0, t + 0.075 + lengte);
      osc.connect(gn);
      gn.connect(uit);
      osc.start(t);
      osc.stop(t + 0.1 + lengte);
    }

    var REACTIES = {
      aftrap: function (t) { fluit(t, 0.7); stemming(t, 1.4, 4); },
      aanval: function (t, o) { if (o.thuis) stemming(t, 1.4, 3); },
      goal: function (t, o) {
        if (o.thuis) {
          vlaag(t, 600, 1150, 0.75, 0.18, 3, 6);
          stemming(t, 2.2, 12, 1.2);
        } else {
          vlaag(t, 950, 420, 0.4, 0.12, 0.3, 1.5);
          stemming(t, 0.55, 9, 0.85);
        }
      },
      redding: function (t, o) { if (o.thuis) vlaag(t, 950, 420, 0.3, 0.12, 0.25, 1.5); },
      strafschop: function (t) { fluit(t, 0.3); },
      stilte: function (t) { stemming(t, 0.4, 2.5); },
      rust: function (t) {
        fluit(t, 0.45);
        fluit(t + 0.65, 0.7);
        stemming(t + 2, 0.45, 100000, 0.45);
      },
      einde: function (t, o) {
        fluit(t, 0.35);
        fluit(t + 0.55, 0.35);
        fluit(t + 1.1, 0.95);
        if (getal(o.saldo, 0) > 0) vlaag(t + 1.2, 600, 1150, 0.7, 0.2, 3, 6);
      },
    };
    REACTIES.tweedehelft = REACTIES.aftrap;
    REACTIES.naast = REACTIES.paal = REACTIES.redding;
    REACTIES.kaart = REACTIES.fluit = REACTIES.strafschop;

    return {
      echt: false,
      knopen: { uit: uit, bed: bed },
      niveaus: { DOEL: DOEL, g: g, b: b },
      start: start,
      stemming: stemming,
      gebeurtenis: function (soort, so, t) {
        if (!Object.prototype.hasOwnProperty.call(REACTIES, soort)) return;
        try { REACTIES[soort](t === undefined ? c.currentTime + 0.03 : t, so || {}); } catch (e) { /* swallowed */ }
      },
      zetKoren: function () {},
      zetVolume: function (v, t) {
        var tt = t === undefined ? c.currentTime : t;
        houd(uit.gain, tt);
        uit.gain.setTargetAtTime(beperk(v, 0, 1), tt, 0.05);
      },
      doof: function (t, duur) {
        houd(uit.gain, t);
        uit.gain.setTargetAtTime(0, t, Math.max(0.01, duur / 4));
      },
      sluit: function () {
        bronnen.forEach(function (s) { try { s.stop(); } catch (e) { /* never started */ } });
        try { uit.disconnect(); comp.disconnect(); } catch (e) { /* already gone */ }
      },
    };
  }

  // ---- the engine ---------------------------------------------------------------

  function motor() {
    if (ctx) return ctx;
    var K = motorKlasse();
    if (!K) return null;
    ctx = new K();
    if (typeof ctx.addEventListener === 'function') ctx.addEventListener('statechange', bijToestand);
    return ctx;
  }

  // A phone's screen reader may interrupt the engine; while a match runs
  // and the player has not paused, try to resume it.
  function bijToestand() {
    if (!ctx || !mixer || gepauzeerd || ctx.state === 'running' || ctx.state === 'closed') return;
    if (wekPogingen >= 60) return;
    wekPogingen++;
    setTimeout(function () {
      if (ctx && mixer && !gepauzeerd && ctx.state !== 'running' && ctx.state !== 'closed') {
        ctx.resume().then(bijToestand, bijToestand);
      }
    }, 500);
  }

  function wekMotor(c) {
    if (c.state === 'running') return Promise.resolve();
    return c.resume();
  }

  // ---- starting and stopping ------------------------------------------------------

  function stopLeven() {
    clearTimeout(levenKlok);
    levenKlok = null;
  }

  function startLeven(belang) {
    stopLeven();
    var b = beperk(getal(belang, 1), 0.6, 1.4);
    levenKlok = setTimeout(function () {
      if (!mixer) return;
      if (!gepauzeerd) speel(kans() < Math.min(0.85, 0.6 * b) ? 'ritme' : 'rumoer');
      startLeven(b);
    }, (12000 + kans() * 20000) / b);
  }

  function sluitMixer(m, duur) {
    if (!m || !ctx) return;
    try { m.doof(ctx.currentTime, duur); } catch (e) { /* closing anyway */ }
    setTimeout(function () { try { m.sluit(); } catch (e) { /* already closed */ } }, (duur + 0.6) * 1000);
  }

  function bouwEcht(c, o) {
    try {
      var m = maakMixer(c, o, opnames);
      m.start(c.currentTime + 0.05);
      return m;
    } catch (e) {
      laatsteFout = 'menger start niet: ' + (e && e.message ? e.message : e);
      log('geluid: ' + laatsteFout);
      return null;
    }
  }

  function bouwSynth(c, o) {
    var m = maakSynthMixer(c, o);
    m.start(c.currentTime + 0.05);
    return m;
  }

  function start(opties) {
    var o = Object.assign({}, opties || {});
    if (!beschikbaar()) {
      laatsteFout = L('deze browser heeft geen geluidsmotor', 'this browser has no sound engine');
      return Promise.resolve(false);
    }
    if (!(volume > 0)) return Promise.resolve(false);
    if (mixer) {
      var oud = mixer;
      mixer = null;
      sluitMixer(oud, 0.1);
    }
    stopLeven();
    var mijn = ++verzoek;
    var c;
    try {
      c = motor();
    } catch (e) {
      laatsteFout = 'geluidsmotor start niet: ' + (e && e.message ? e.message : e);
      log('geluid: ' + laatsteFout);
      return Promise.resolve(false);
    }
    o.volume = volume;
    o.koren = koren;
    gepauzeerd = false;
    wekPogingen = 0;
    var wekken = wekMotor(c).then(function () { return true; }, function (e) {
      laatsteFout = 'geluidsmotor start niet: ' + (e && e.message ? e.message : e);
      return false;
    });
    var lading = laadOpnames(c);
    var opTijd = new Promise(function (klaar) {
      var klok = setTimeout(function () { klaar(false); }, WACHT_OPNAMES);
      lading.then(function () { clearTimeout(klok); klaar(true); });
    });
    return Promise.all([wekken, opTijd]).then(function (r) {
      if (mijn !== verzoek) return false;
      var gewekt = r[0];
      var binnen = r[1];
      var m = null;
      if (binnen && compleet(opnames)) m = bouwEcht(c, o);
      if (!m) {
        try {
          m = bouwSynth(c, o);
        } catch (e) {
          laatsteFout = 'menger start niet: ' + (e && e.message ? e.message : e);
          log('geluid: ' + laatsteFout);
          return false;
        }
      }
      mixer = m;
      if (!binnen) {
        log('geluid: opnames na 4 seconden nog niet geladen; eerst nagemaakt publiek');
        lading.then(function () {
          if (mijn !== verzoek || !mixer || mixer.echt || !compleet(opnames)) return;
          var echt = bouwEcht(c, o);
          if (!echt) return;
          var synth = mixer;
          mixer = echt;
          sluitMixer(synth, 1.5);
          if (gepauzeerd) c.suspend();
          log('geluid: overgeschakeld naar de opnames');
        });
      }
      if (gepauzeerd) c.suspend();
      startLeven(o.belang);
      return gewekt || c.state === 'running' || c.state === 'suspended';
    });
  }

  function stop(duur) {
    var d = getal(duur, 1.2);
    verzoek++;
    stopLeven();
    var m = mixer;
    mixer = null;
    if (!m || !ctx) return;
    var c = ctx;
    var mijn = verzoek;
    var na = function () {
      sluitMixer(m, d);
      setTimeout(function () {
        if (mijn === verzoek && !mixer && c.state === 'running') c.suspend().catch(function () {});
      }, (d + 0.7) * 1000);
    };
    if (c.state === 'suspended') c.resume().then(na, na);
    else na();
  }

  function speel(soort, o) {
    if (!mixer || gepauzeerd || !ctx) return;
    try { mixer.gebeurtenis(soort, o || {}); } catch (e) { /* never breaks the match */ }
  }

  function pauzeer() {
    gepauzeerd = true;
    if (ctx && ctx.state === 'running') ctx.suspend().catch(function () {});
  }

  function hervat() {
    gepauzeerd = false;
    if (ctx && mixer && ctx.state !== 'running') ctx.resume().catch(function () {});
  }

  function zetVolume(v) {
    volume = beperk(getal(v, 0.5), 0, 1);
    if (mixer && ctx) mixer.zetVolume(volume);
    if (volume > 0 && !voorladenGepland && typeof document !== 'undefined') {
      voorladenGepland = true;
      setTimeout(voorladen, 1500);
    }
  }

  function zetKoren(aan) {
    koren = !!aan;
    if (mixer) mixer.zetKoren(koren);
  }

  // Settings test: a stadium of 35000 places, the reaction after 1.2 s, a fade after 13 s.
  function proef(soort, o) {
    return start({ capaciteit: 35000 }).then(function (ok) {
      if (!ok) return false;
      var mijn = verzoek;
      proefNagemaakt = !!mixer && !mixer.echt;
      setTimeout(function () { if (mijn === verzoek) speel(soort || 'goal', o || { thuis: true, kwaliteit: 3 }); }, 1200);
      setTimeout(function () { if (mijn === verzoek) stop(2); }, 13000);
      return true;
    });
  }

  function voorladen() {
    if (!(volume > 0) || !beschikbaar() || opnames.size === Object.keys(BESTANDEN).length) return Promise.resolve(false);
    var c;
    try { c = motor(); } catch (e) { return Promise.resolve(false); }
    return laadOpnames(c).then(function () { return true; });
  }

  function ontgrendel() {
    if (!beschikbaar()) return;
    try {
      var c = motor();
      if (c.state !== 'running' && !mixer) c.resume().then(function () { if (!mixer) c.suspend(); }, function () {});
    } catch (e) { /* stays locked */ }
  }

  function toestand() {
    var motorStaat = !beschikbaar() ? 'ontbreekt' : !ctx ? 'nog niet gestart'
      : ctx.state === 'running' ? 'draait' : ctx.state === 'suspended' ? 'staat stil' : ctx.state;
    var niveau = null;
    if (mixer && mixer.echt && typeof mixer.niveau === 'function') {
      try { niveau = mixer.niveau(); } catch (e) { niveau = null; }
    }
    var M = globalThis.Muziek;
    var uit = {
      motor: motorStaat,
      geladen: opnames.size,
      totaal: Object.keys(BESTANDEN).length,
      soort: !mixer ? 'uit' : mixer.echt ? 'opnames' : 'nagemaakt',
      niveau: niveau,
      volume: volume,
      fout: laatsteFout,
      muziek: M && typeof M.toestand === 'function' ? M.toestand() : '',
    };
    uit.tekst = 'geluid: motor ' + uit.motor + ', opnames ' + uit.geladen + '/' + uit.totaal + ', ' + uit.soort +
      (niveau !== null ? ', niveau ' + niveau + ' dB' : '') + ', volume ' + Math.round(volume * 100) + '%' +
      (laatsteFout ? ', fout: ' + laatsteFout : '') + (uit.muziek ? ', muziek: ' + uit.muziek : '');
    if (!beschikbaar()) {
      uit.melding = L('Het stadiongeluid werkt niet in deze browser.', 'The stadium sound does not work in this browser.');
    } else if (proefNagemaakt && mixer && !mixer.echt) {
      uit.melding = L('De opnames konden niet geladen worden. Je hoort nagemaakt geluid.',
        'The recordings could not be loaded. You are hearing synthesised sound instead.');
    }
    return uit;
  }

  return {
    BESTANDEN: BESTANDEN,
    LUSSEN: LUSSEN,
    OOH: OOH,
    laadOpnames: laadOpnames,
    maakMixer: maakMixer,
    maakSynthMixer: maakSynthMixer,
    meet: meet,
    naadloos: naadloos,
    start: start,
    stop: stop,
    speel: speel,
    pauzeer: pauzeer,
    hervat: hervat,
    zetVolume: zetVolume,
    zetKoren: zetKoren,
    proef: proef,
    voorladen: voorladen,
    ontgrendel: ontgrendel,
    actief: function () { return !!mixer; },
    echt: function () { return !!mixer && mixer.echt; },
    beschikbaar: beschikbaar,
    toestand: toestand,
    opnames: function () { return opnames; },
    mixer: function () { return mixer; },
    motor: function () { return ctx; },
  };
})();

globalThis.Geluid = Geluid;
