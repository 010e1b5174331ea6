/* Background music.
   Owns the soft music of the manager screens: one audio element, made at the
   first start and kept, that plays the two built-in tracks in their order
   (alternating: track 1 once, track 2 three times, and again; or one track
   only), with fades in steps of 50 ms, a retry when a track does not load,
   a resume when something else paused it, and a second try at the next key
   press when the browser does not yet allow playing. The screens start it on
   every manager screen and stop it on the match screens; tests of voices and
   sounds mute it for a while (`demp`). Failures are logged, never shown.
   Published as the page global `Muziek`. */
var Muziek = (function () {
  'use strict';

  var NUMMERS = {
    muziek1: { bestand: 'muziek1.ogg', sterkte: 0.8, keer: 1 },
    muziek2: { bestand: 'muziek2.ogg', sterkte: 1, keer: 3 },
  };
  var STAP = 50;                 // ms per step of a fade
  var INFADEN = 1500;
  var MAX_FOUTEN = 5;

  var el = null;
  var keuze = 'afwisselen';
  var volume = 0.2;
  var huidig = '';               // the track set on the element
  var gespeeld = 0;              // plays of the current track in a row
  var fouten = 0;
  var foutTekst = '';
  var fadeKlok = null;
  var dempKlok = null;
  var gedempt = false;
  var aan = false;               // the music should be playing
  var eigenPauze = false;        // the pause came from this module
  var wachtOpToets = false;

  function log(regel) {
    var f = globalThis.TriveloLog;
    if (typeof f === 'function') {
      try { f(regel); } catch (e) { /* the log never disturbs the music */ }
    }
  }

  function kanSpelen() { return typeof Audio === 'function' && typeof document !== 'undefined'; }

  function doel() {
    var n = NUMMERS[huidig];
    return Math.min(1, Math.max(0, volume * (n ? n.sterkte : 1)));
  }

  function adres(naam) {
    var b = NUMMERS[naam].bestand;
    var ogg = el && typeof el.canPlayType === 'function' && el.canPlayType('audio/ogg; codecs="vorbis"') !== '';
    return 'geluid/' + (ogg ? b : b.replace(/\.ogg$/, '.m4a'));
  }

  // Moves the element's volume to `naar` in steps of 50 ms, then calls `klaar`.
  function fade(naar, ms, klaar) {
    clearInterval(fadeKlok);
    fadeKlok = null;
    if (!el) return;
    var van = el.volume;
    var stappen = Math.max(1, Math.round(ms / STAP));
    var i = 0;
    if (ms <= 0) {
      el.volume = naar;
      if (klaar) klaar();
      return;
    }
    fadeKlok = setInterval(function () {
      i++;
      el.volume = Math.min(1, Math.max(0, van + (naar - van) * (i / stappen)));
      if (i >= stappen) {
        clearInterval(fadeKlok);
        fadeKlok = null;
        if (klaar) klaar();
      }
    }, STAP);
  }

  function volgende() {
    if (keuze === 'muziek1' || keuze === 'muziek2') return keuze;
    if (!huidig) return 'muziek1';
    if (gespeeld >= NUMMERS[huidig].keer) return huidig === 'muziek1' ? 'muziek2' : 'muziek1';
    return huidig;
  }

  function maakElement() {
    if (el) return el;
    el = new Audio();
    el.preload = 'auto';
    el.addEventListener('ended', function () { if (aan) speel(volgende()); });
    el.addEventListener('playing', function () { fouten = 0; foutTekst = ''; });
    el.addEventListener('error', function () {
      if (!aan) return;
      var code = el.error ? el.error.code : 0;
      foutTekst = 'laadfout ' + code;
      fouten++;
      log('muziek: ' + huidig + ' laadt niet (code ' + code + '), poging ' + fouten);
      if (fouten > MAX_FOUTEN) return;
      var naam = huidig;
      setTimeout(function () {
        if (!aan) return;
        huidig = '';
        speel(naam);
      }, 3000 * fouten);
    });
    el.addEventListener('pause', function () {
      if (eigenPauze || !aan || el.ended) return;
      setTimeout(function () { if (aan && el.paused) speelVerder(); }, 700);
    });
    return el;
  }

  function naToets() {
    if (wachtOpToets || typeof document === 'undefined') return;
    wachtOpToets = true;
    var opnieuw = function () {
      document.removeEventListener('keydown', opnieuw, true);
      document.removeEventListener('pointerdown', opnieuw, true);
      wachtOpToets = false;
      if (aan && el && el.paused) speelVerder();
    };
    document.addEventListener('keydown', opnieuw, true);
    document.addEventListener('pointerdown', opnieuw, true);
  }

  function speelVerder() {
    eigenPauze = false;
    var p = el.play();
    if (p && typeof p.then === 'function') {
      p.then(function () { fade(gedempt ? 0 : doel(), INFADEN); }, function (e) { weigering(e); });
    }
  }

  function weigering(e) {
    var reden = e && (e.name || e.message) ? (e.name || e.message) : String(e);
    if (reden === 'AbortError') return;
    log('muziek: ' + huidig + ' mag nog niet spelen: ' + reden);
    naToets();
  }

  function speel(naam) {
    if (!NUMMERS[naam]) return;
    maakElement();
    if (huidig !== naam) {
      huidig = naam;
      gespeeld = 0;
      el.src = adres(naam);
    }
    gespeeld++;
    eigenPauze = false;
    try { el.currentTime = 0; } catch (e) { /* not loaded yet */ }
    el.volume = 0;
    var p;
    try { p = el.play(); } catch (e) { weigering(e); return; }
    if (p && typeof p.then === 'function') {
      p.then(function () { if (aan) fade(gedempt ? 0 : doel(), INFADEN); }, weigering);
    }
  }

  function start() {
    if (!(volume > 0) || !kanSpelen()) return;
    if (aan && el && !el.paused) {
      if (!gedempt) fade(doel(), 300);
      return;
    }
    aan = true;
    if (el && el.paused && huidig && (keuze === 'afwisselen' || keuze === huidig) && el.currentTime > 0 && !el.ended) {
      speelVerder();
      return;
    }
    speel(volgende());
  }

  function stop(ms) {
    aan = false;
    clearTimeout(dempKlok);
    gedempt = false;
    if (!el) return;
    fade(0, ms == null ? 800 : ms, function () {
      if (aan) return;
      eigenPauze = true;
      el.pause();
    });
  }

  function zetVolume(v) {
    var n = Number(v);
    volume = Number.isFinite(n) ? Math.min(1, Math.max(0, n)) : 0.2;
    if (!(volume > 0)) {
      if (aan) stop(300);
      return;
    }
    if (aan && el && !gedempt) {
      clearInterval(fadeKlok);
      el.volume = doel();
    }
  }

  function zetKeuze(k) {
    var nieuw = k === 'muziek1' || k === 'muziek2' ? k : 'afwisselen';
    if (nieuw === keuze) return;
    keuze = nieuw;
    if (aan && el && nieuw !== 'afwisselen' && nieuw !== huidig) speel(nieuw);
  }

  function demp(ms) {
    if (!el || !aan) return;
    gedempt = true;
    clearTimeout(dempKlok);
    fade(0, 300);
    dempKlok = setTimeout(function () {
      gedempt = false;
      if (aan) fade(doel(), 1200);
    }, Math.max(0, Number(ms) || 0));
  }

  function toestand() {
    if (!(volume > 0)) return 'uit';
    if (!el) return 'nog niet gestart';
    if (foutTekst) return foutTekst;
    if (el.paused) return 'staat stil';
    return 'speelt ' + huidig + ' (' + Math.round(el.volume * 100) + '%)';
  }

  return {
    NUMMERS: NUMMERS,
    start: start,
    stop: stop,
    zetVolume: zetVolume,
    zetKeuze: zetKeuze,
    demp: demp,
    actief: function () { return aan && !!el && !el.paused; },
    huidig: function () { return huidig; },
    volgende: volgende,
    toestand: toestand,
  };
})();

globalThis.Muziek = Muziek;
