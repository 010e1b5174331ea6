/* Speech: the commentator's voice.
   Owns the browser's speech synthesis for the whole page: the list of voices
   of the game's language and their ranking, the choice of the voice that
   speaks, the pronunciation rewrite (`uitspraak`) and the chunking of long
   texts (`stukken`), and the strict chain of speech (`zeg`): one text after
   another, one chunk after another, each chunk ended by its end report, its
   safety timer, its start limit, an error or a stop. Failing voices are
   retried, rested (online voices that drop out) or switched off; when no
   voice is left the text is reported as not spoken, so that the caller (the
   live match screen) puts it in the commentary live region instead.
   Voice states last for the life of the page and are never stored. The
   settings (`instellingen`) are copied in from the player's settings by the
   page's storage. The hooks `bijWissel`, `bijStoring` and `bijHerstel` tell
   the player; their default forms announce and log the fixed messages.
   Published as the page global `Spraak`. */
var Spraak = (function () {
  'use strict';

  // ---- constants -------------------------------------------------------------

  // Tone: factor on rate, pitch and volume.
  var TONEN = {
    juich: { r: 1.22, p: 1.45, v: 1 },
    goal: { r: 1.14, p: 1.3, v: 1 },
    uitroep: { r: 1.16, p: 1.34, v: 1 },
    kans: { r: 1.14, p: 1.22, v: 0.97 },
    spanning: { r: 1.07, p: 1.12, v: 0.93 },
    rustig: { r: 1, p: 1, v: 0.88 },
  };

  var REDENEN = {
    'geen-start': ['de stem reageert niet', 'the voice is not responding'],
    'geen-geluid': ['de stem geeft geen geluid', 'the voice is producing no sound'],
    network: ['geen verbinding met de spraakdienst', 'there is no connection to the speech service'],
    'synthesis-failed': ['de spraakdienst geeft een fout', 'the speech service is reporting an error'],
    'synthesis-unavailable': ['de spraakdienst is niet beschikbaar', 'the speech service is not available'],
    'voice-unavailable': ['de stem is niet beschikbaar', 'the voice is not available'],
    'language-unavailable': ['de taal is niet beschikbaar', 'the language is not available'],
  };

  // An online voice with one of these is broken for good; any other error is a drop-out.
  var PERMANENT_ONLINE = new Set(['voice-unavailable', 'language-unavailable', 'invalid-argument']);
  // A voice of the computer with one of these is switched off at once; others get a second chance.
  var DEFINITIEF_LOKAAL = new Set(['synthesis-failed', 'synthesis-unavailable', 'voice-unavailable',
    'language-unavailable', 'network', 'invalid-argument']);

  // Windows voices that read Dutch or English football commentary well.
  var VOORKEUR = {
    nl: ['Microsoft Frank', 'Microsoft Hanna', 'Microsoft Colette', 'Microsoft Maarten', 'Microsoft Fenna'],
    en: ['Microsoft George', 'Microsoft Hazel', 'Microsoft Susan', 'Microsoft Ryan', 'Microsoft Sonia',
      'Microsoft Libby'],
  };

  var GETALLEN = {
    nl: ['nul', 'één', 'twee', 'drie', 'vier', 'vijf', 'zes', 'zeven', 'acht', 'negen', 'tien', 'elf', 'twaalf',
      'dertien', 'veertien', 'vijftien', 'zestien', 'zeventien', 'achttien', 'negentien', 'twintig'],
    en: ['nil', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten', 'eleven', 'twelve',
      'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen', 'eighteen', 'nineteen', 'twenty'],
  };

  // Spoken forms of names the voices read badly: [pattern, Dutch, English].
  var UITSPRAAK = [
    [/\bII\b/g, 'twee', 'two'],                         // reserve teams: "Admira Wien II"
    [/\bWSC\b/g, 'W S C', 'W S C'],
    [/\bODS\b/g, 'O D S', 'O D S'],
    [/\bSFC\b/g, 'S F C', 'S F C'],
    [/\bBarcelona 1894\b/g, 'Barcelona achttien vierennegentig', 'Barcelona eighteen ninety-four'],
    [/\bjr\./g, 'junior', 'junior'],
    [/\bSt\.\s?(?=\p{Lu})/gu, 'Saint ', 'Saint '],
  ];

  var LIMIET = 220;            // a text up to this length is one chunk
  var STUK = 200;              // longest chunk of a longer text
  var NA_ANNULEREN = 180;      // ms: a sentence started sooner after a cancellation is swallowed
  var VAST_OPNIEUW = 250;      // ms before trying again after cancelling a stuck sentence
  var NOG_EENS = 400;          // ms before the second try of an online voice after a network error
  var MAX_POGINGEN = 4;        // attempts per chunk
  var LOG_MAX = 60;

  // ---- state -----------------------------------------------------------------

  var instellingen = {
    stem: '',
    snelheid: 1.05,
    volume: 1,
    levendig: 1,
    starttijd: 3500,
    starttijdLokaal: 4000,
    rust: [0, 10000, 30000, 60000, 120000],
  };

  var standen = new Map();     // voice URI -> state of that voice
  var dood = false;            // the browser's speech does not respond at all
  var laatste = null;          // the voice that last really spoke
  var generatie = 0;           // raised by every stop
  var keten = Promise.resolve();
  var bezig = new Set();       // pieces being spoken now, each with its `klaar`
  var laatsteAnnulering = -1e9;
  var logboek = [];

  // ---- small helpers ---------------------------------------------------------

  function nu() { return Date.now(); }

  function synthese() {
    var s = globalThis.speechSynthesis;
    return s && typeof s.speak === 'function' ? s : null;
  }

  function taal() {
    return typeof Taal !== 'undefined' && Taal && Taal.en ? 'en' : 'nl';
  }

  function tekst2(paar) { return L(paar[0], paar[1]); }

  function pauze(ms) { return new Promise(function (klaar) { setTimeout(klaar, ms); }); }

  function beperk(x, lo, hi) { return Math.min(hi, Math.max(lo, x)); }

  function uri(v) { return v && typeof v === 'object' ? String(v.voiceURI || v.name || '') : String(v || ''); }

  function stand(v) {
    var k = uri(v);
    var s = standen.get(k);
    if (!s) {
      s = { uit: false, reden: '', fouten: 0, weg: 0, rustTot: 0, storingSinds: 0, verteld: false, vlak: false };
      standen.set(k, s);
    }
    return s;
  }

  // The voice name as the log and the diagnosis show it.
  function korteNaam(v) {
    var n = v && v.name ? String(v.name) : uri(v);
    return n.replace(/^Microsoft /, '').replace(/ - .*$/, '');
  }

  function noteer(v, wat) {
    logboek.push({ t: nu(), stem: v ? korteNaam(v) : '', wat: String(wat) });
    if (logboek.length > LOG_MAX) logboek.shift();
  }

  function log(regel) {
    var f = globalThis.TriveloLog;
    if (typeof f === 'function') {
      try { f(regel); } catch (e) { /* the log never disturbs speech */ }
    }
  }

  function redenTekst(reden) {
    return Object.prototype.hasOwnProperty.call(REDENEN, reden) ? tekst2(REDENEN[reden]) : String(reden);
  }

  // A hook of the client, inside a guard.
  function haak(naam) {
    var f = api[naam];
    if (typeof f !== 'function') return;
    var args = Array.prototype.slice.call(arguments, 1);
    try { f.apply(null, args); } catch (e) { log('spraak: ' + naam + ' gaf een fout: ' + (e && e.message)); }
  }

  // ---- the voices --------------------------------------------------------------

  function natuurlijk(v) { return !!v && /natural|neural/i.test(String(v.name || '')); }

  function online(v) { return !!v && (v.localService === false || natuurlijk(v)); }

  function rang(v) {
    var t = taal();
    var r = 0;
    if (!online(v)) r += 100;
    var lang = String(v.lang || '').replace('_', '-').toLowerCase();
    if (lang === (t === 'en' ? 'en-gb' : 'nl-nl')) r += 20;
    if (natuurlijk(v)) r += 5;
    var naam = String(v.name || '');
    if (VOORKEUR[t].some(function (p) { return naam.indexOf(p) === 0; })) r += 2;
    return r;
  }

  // The voices of the game's language, best first.
  function stemmen() {
    var s = synthese();
    var alle;
    try { alle = s && typeof s.getVoices === 'function' ? s.getVoices() || [] : []; } catch (e) { alle = []; }
    var t = taal();
    var lijst = Array.prototype.filter.call(alle, function (v) {
      return v && v.name && String(v.name).indexOf('undefined') < 0 && String(v.lang || '').toLowerCase().indexOf(t) === 0;
    });
    return lijst.map(function (v, i) { return { v: v, r: rang(v), i: i }; })
      .sort(function (a, b) { return b.r - a.r || a.i - b.i; })
      .map(function (x) { return x.v; });
  }

  function rust(v) { return stand(v).rustTot > nu(); }

  // The voice that speaks now: the chosen one when usable, else the best usable one.
  function kies(overslaan) {
    if (dood) return null;
    var bruikbaar = stemmen().filter(function (v) {
      var s = stand(v);
      return !s.uit && !(overslaan && overslaan.has(uri(v))) && !rust(v);
    });
    if (instellingen.stem) {
      for (var i = 0; i < bruikbaar.length; i++) if (uri(bruikbaar[i]) === instellingen.stem) return bruikbaar[i];
    }
    return bruikbaar[0] || null;
  }

  function vindStem(u) {
    var lijst = stemmen();
    for (var i = 0; i < lijst.length; i++) if (uri(lijst[i]) === u) return lijst[i];
    return null;
  }

  // ---- pronunciation and chunks ---------------------------------------------------

  function getalWoord(n, t) {
    var g = Number(n);
    return g >= 0 && g <= 20 ? GETALLEN[t][g] : String(g);
  }

  function uitspraak(tekst) {
    var t = taal();
    var s = tekst == null ? '' : String(tekst);
    // Formations digit by digit: 4-3-3, 4-2-3-1.
    s = s.replace(/(^|[^\d-])(\d)-(\d)-(\d)(?:-(\d))?(?![\d-])/g, function (m, voor, a, b, c, d) {
      return voor + [a, b, c, d].filter(function (x) { return x !== undefined; })
        .map(function (x) { return getalWoord(x, t); }).join(' ');
    });
    // Scores: two number words, except an age ("2-jarige" is not a score).
    s = s.replace(/(^|[^\d-])(\d{1,2})-(\d{1,2})(?!\d|-?jarige)/g, function (m, voor, a, b) {
      return voor + getalWoord(a, t) + ' ' + getalWoord(b, t);
    });
    UITSPRAAK.forEach(function (u) { s = s.replace(u[0], t === 'en' ? u[2] : u[1]); });
    return s;
  }

  // Sentence ends: a full stop, exclamation or question mark, white space and
  // a capital or a digit; "St." and "jr." end no sentence.
  function zinnen(tekst) {
    var uit = [];
    var re = /[.!?](?=\s+[\p{Lu}\d])/gu;
    var begin = 0;
    var m;
    while ((m = re.exec(tekst))) {
      var voor = tekst.slice(Math.max(0, m.index - 3), m.index);
      if (m[0] === '.' && /(^|[^\p{L}])(St|jr)$/u.test(voor)) continue;
      uit.push(tekst.slice(begin, m.index + 1).trim());
      begin = m.index + 1;
    }
    var rest = tekst.slice(begin).trim();
    if (rest) uit.push(rest);
    return uit;
  }

  // A sentence longer than a chunk is cut at the last comma or space before the limit.
  function knip(zin) {
    var delen = [];
    var z = zin;
    while (z.length > STUK) {
      var kop = z.slice(0, STUK + 1);
      var i = kop.lastIndexOf(',');
      if (i < 1 || i >= STUK) i = -1;
      var j = kop.lastIndexOf(' ');
      var op = i > 0 ? i + 1 : j > 0 ? j : STUK;
      delen.push(z.slice(0, op).trim());
      z = z.slice(op).trim();
    }
    if (z) delen.push(z);
    return delen;
  }

  function stukken(tekst) {
    var s = tekst == null ? '' : String(tekst).trim();
    if (s.length <= LIMIET) return s ? [s] : [];
    var uit = [];
    var stuk = '';
    zinnen(s).forEach(function (zin) {
      knip(zin).forEach(function (deel) {
        if (stuk && stuk.length + 1 + deel.length > STUK) {
          uit.push(stuk);
          stuk = deel;
        } else {
          stuk = stuk ? stuk + ' ' + deel : deel;
        }
      });
    });
    if (stuk) uit.push(stuk);
    return uit;
  }

  // ---- speaking one chunk with one voice ---------------------------------------------

  // Resolves with { ok }, { af } (cut off) or { fout: reason }.
  function spreekStuk(tekst, v, o, gen, alOpnieuw) {
    var s = synthese();
    if (!s) return Promise.resolve({ fout: 'synthesis-unavailable' });
    var wacht = NA_ANNULEREN - (nu() - laatsteAnnulering);
    return (wacht > 0 ? pauze(wacht) : Promise.resolve()).then(function () {
      if (gen !== generatie) return { af: true };
      try { if (s.paused) s.resume(); } catch (e) { /* a browser without resume */ }
      if ((s.speaking || s.pending) && !alOpnieuw) {
        noteer(v, 'oude zin hangt: afgebroken');
        try { s.cancel(); } catch (e) { /* nothing to cancel */ }
        laatsteAnnulering = nu();
        return pauze(VAST_OPNIEUW).then(function () {
          return gen !== generatie ? { af: true } : spreekStuk(tekst, v, o, gen, true);
        });
      }
      return spreekNu(s, tekst, v, o);
    });
  }

  function spreekNu(s, tekst, v, o) {
    var toon = TONEN[o.toon] || TONEN.rustig;
    var k = Number(instellingen.levendig);
    if (!Number.isFinite(k)) k = 1;
    var st = stand(v);
    var snel = beperk((Number(instellingen.snelheid) || 1.05) * (1 + (toon.r - 1) * k), 0.5, 2);
    var hoog = st.vlak || o.vlak ? 1 : beperk(1 + (toon.p - 1) * k * (online(v) ? 0.8 : 1), 0.5, 2);
    var vol = beperk((Number(instellingen.volume) || 1) * toon.v, 0.05, 1);
    var gesproken = uitspraak(tekst);
    var limiet = o.test || online(v) ? instellingen.starttijd : instellingen.starttijdLokaal;
    return new Promise(function (klaar) {
      var stuk = { klaar: null };
      var begin = nu();
      var gestart = false;
      var startKlok = null;
      var veiligKlok = null;
      stuk.klaar = function (uitkomst) {
        if (!bezig.has(stuk)) return;
        bezig.delete(stuk);
        clearTimeout(startKlok);
        clearTimeout(veiligKlok);
        klaar(uitkomst);
      };
      bezig.add(stuk);
      var u;
      try {
        u = new SpeechSynthesisUtterance(gesproken);
        u.voice = v;
        u.lang = v.lang;
        u.rate = snel;
        u.pitch = hoog;
        u.volume = vol;
      } catch (e) {
        stuk.klaar({ fout: 'synthesis-failed' });
        return;
      }
      u.onstart = function () {
        if (!bezig.has(stuk) || gestart) return;
        gestart = true;
        clearTimeout(startKlok);
        veiligKlok = setTimeout(function () {
          noteer(v, 'geen eindmelding: telt als gesproken');
          stuk.klaar({ ok: true });
        }, 5000 + 150 * gesproken.length / snel);
      };
      u.onend = function () {
        if (!bezig.has(stuk)) return;
        if (!gestart && nu() - begin < Math.min(1200, 12 * gesproken.length)) stuk.klaar({ fout: 'geen-geluid' });
        else stuk.klaar({ ok: true });
      };
      u.onerror = function (e) {
        if (!bezig.has(stuk)) return;
        var reden = e && e.error ? String(e.error) : 'synthesis-failed';
        if (reden === 'interrupted' || reden === 'canceled') stuk.klaar({ af: true });
        else stuk.klaar({ fout: reden });
      };
      startKlok = setTimeout(function () {
        if (!bezig.has(stuk) || gestart) return;
        laatsteAnnulering = nu();
        stuk.klaar({ fout: 'geen-start' });
        try { s.cancel(); } catch (e) { /* already silent */ }
      }, limiet);
      try {
        s.speak(u);
      } catch (e) {
        stuk.klaar({ fout: 'synthesis-failed' });
      }
    });
  }

  // One chunk with one voice; a first failure of an online voice at a changed
  // pitch is tried again at the normal pitch, and the voice keeps that pitch.
  function spreekMetStem(tekst, v, o, gen) {
    return spreekStuk(tekst, v, o, gen).then(function (r) {
      var st = stand(v);
      var toon = TONEN[o.toon] || TONEN.rustig;
      if (r.fout && online(v) && !st.vlak && toon.p !== 1 && gen === generatie) {
        st.vlak = true;
        noteer(v, 'fout bij een andere toonhoogte (' + r.fout + '): opnieuw op de gewone toonhoogte');
        return spreekStuk(tekst, v, o, gen);
      }
      return r;
    });
  }

  // ---- successes and failures ---------------------------------------------------------

  function gelukt(v) {
    var s = stand(v);
    s.fouten = 0;
    var verteld = s.verteld;
    if (s.weg > 0) noteer(v, 'werkt weer na ' + s.weg + ' keer wegvallen');
    s.weg = 0;
    s.rustTot = 0;
    s.storingSinds = 0;
    s.verteld = false;
    laatste = v;
    if (verteld) haak('bijHerstel', v);
  }

  function schakelUit(v, reden, overslaan) {
    var s = stand(v);
    s.uit = true;
    s.reden = reden;
    noteer(v, 'uitgeschakeld: ' + reden);
    if (!online(v) && reden === 'geen-start') {
      dood = true;
      noteer(null, 'de spraak van de browser reageert niet');
      haak('bijWissel', v, null, L('de spraak van de browser reageert niet', "the browser's speech is not responding"));
      return;
    }
    haak('bijWissel', v, kies(overslaan), redenTekst(reden));
  }

  function telFout(v, reden, overslaan) {
    var s = stand(v);
    if (online(v) && !PERMANENT_ONLINE.has(reden)) {
      overslaan.add(uri(v));
      s.weg += 1;
      var r = instellingen.rust;
      var ms = Array.isArray(r) && r.length ? Number(r[Math.min(s.weg, r.length) - 1]) || 0 : 0;
      s.rustTot = nu() + ms;
      if (!s.storingSinds) s.storingSinds = nu();
      noteer(v, 'valt weg (' + reden + '), ' + s.weg + 'e keer, rust ' + Math.round(ms / 1000) + ' s');
      if (s.weg >= 3 && !s.verteld) {
        s.verteld = true;
        haak('bijStoring', v, kies(overslaan), redenTekst(reden));
      }
      return;
    }
    s.fouten += 1;
    noteer(v, 'fout: ' + reden + ' (' + s.fouten + 'e)');
    if (!online(v) && !DEFINITIEF_LOKAAL.has(reden) && s.fouten < 2) return;
    schakelUit(v, reden, overslaan);
  }

  // ---- speaking a text ------------------------------------------------------------------

  // Resolves with true (spoken), null (cut off) or false (no voice could).
  function spreekTekst(tekst, o, gen) {
    var delen = stukken(tekst);
    var overslaan = new Set();
    var i = 0;
    function volgendStuk() {
      if (gen !== generatie) return Promise.resolve(null);
      if (i >= delen.length) return Promise.resolve(true);
      var deel = delen[i++];
      var pogingen = 0;
      var nogEensGehad = false;
      function poging() {
        if (gen !== generatie) return Promise.resolve(null);
        var v = o.stem || kies(overslaan);
        if (!v) return Promise.resolve(false);
        pogingen += 1;
        return spreekMetStem(deel, v, o, gen).then(function (r) {
          if (gen !== generatie) return null;
          if (r.ok) {
            gelukt(v);
            return volgendStuk();
          }
          if (r.af) return null;
          if (o.stem) return { fout: r.fout };
          if (r.fout === 'not-allowed') {
            noteer(v, 'de browser staat spraak nu niet toe');
            return false;
          }
          if (online(v) && !nogEensGehad && (r.fout === 'network' || r.fout === 'synthesis-failed')) {
            nogEensGehad = true;
            noteer(v, 'fout: ' + r.fout + ': nog een keer');
            return pauze(NOG_EENS).then(poging);
          }
          telFout(v, r.fout, overslaan);
          if (pogingen >= MAX_POGINGEN + 1) return false;
          return poging();
        });
      }
      return poging();
    }
    return volgendStuk();
  }

  // Whether the text of a line is told in the female forms: the match being
  // spoken decides (a women's match), else the club in play. Text that is
  // already female stays as it is, so converting twice does no harm.
  function vrouwelijk(o) {
    if (o.gemengd) return false;
    if (typeof o.vrouw === 'boolean') return o.vrouw;
    var K = globalThis.Kader;
    var W = K && K.toestand ? K.toestand.W : null;
    var m = W && W.m;
    var data = typeof TRIVELO_DATA !== 'undefined' ? TRIVELO_DATA : null;
    var E = globalThis.Engine;
    if (m && data && E && typeof E.club === 'function') {
      if (W.gemengd) return false;
      try {
        var c = E.club(data, m.thuis);
        if (c) return !!c.v;
      } catch (e) { /* fall back to the club in play */ }
    }
    return !!(typeof Taal !== 'undefined' && Taal && Taal.vrouwModus);
  }

  function zeg(tekst, opties) {
    var o = opties || {};
    var t = tekst == null ? '' : String(tekst);
    if (vrouwelijk(o) && typeof Taal !== 'undefined' && Taal && typeof Taal.vrouw === 'function') t = Taal.vrouw(t);
    if (o.onderbreek) stop();
    var gen = generatie;
    var uitkomst = keten.then(function () {
      if (gen !== generatie) return null;
      if (!t.trim()) return true;
      return spreekTekst(t, { toon: o.toon }, gen);
    }).catch(function (e) {
      noteer(null, 'fout in de spraak: ' + (e && e.message));
      return false;
    });
    keten = uitkomst.then(function () {});
    return uitkomst;
  }

  function stop() {
    generatie += 1;
    laatsteAnnulering = nu();
    Array.from(bezig).forEach(function (stuk) { stuk.klaar({ af: true }); });
    var s = synthese();
    if (s) {
      try { s.cancel(); } catch (e) { /* nothing was speaking */ }
    }
  }

  // Tries one voice with a short sentence, without switching voices.
  function test(u, tekst) {
    stop();
    var v = vindStem(uri(u));
    if (!v) return Promise.resolve({ fout: L('de stem staat niet in de lijst', 'the voice is not in the list') });
    var zin = tekst || L('Dit is de stem van de commentator.', 'This is the voice of the commentator.');
    var gen = generatie;
    var uitkomst = keten.then(function () {
      if (gen !== generatie) return null;
      return spreekTekst(zin, { toon: 'rustig', stem: v, test: true }, gen);
    }).then(function (r) {
      if (r === true) {
        var s = stand(v);
        s.uit = false;
        s.reden = '';
        gelukt(v);
        noteer(v, 'test gelukt');
        return { ok: true };
      }
      if (r === null) return { fout: L('de test is afgebroken', 'the test was interrupted'), afgebroken: true };
      var reden = r && r.fout ? r.fout : 'synthesis-failed';
      var s2 = stand(v);
      s2.uit = true;
      s2.reden = reden;
      noteer(v, 'test mislukt: ' + reden);
      return { fout: redenTekst(reden) };
    }, function () {
      return { fout: redenTekst('synthesis-failed') };
    });
    keten = uitkomst.then(function () {});
    return uitkomst;
  }

  // ---- state for the client --------------------------------------------------------------

  function uitgeschakeld(v) { return stand(v).uit; }

  function herstel(u) {
    if (u) {
      standen.delete(uri(u));
      return;
    }
    standen.clear();
    dood = false;
    noteer(null, 'alle stemmen krijgen een nieuwe kans');
  }

  function keurAf(u, reden) {
    var s = stand(u);
    s.uit = true;
    s.reden = reden || 'geen-geluid';
    noteer(vindStem(uri(u)) || { name: uri(u) }, 'afgekeurd: ' + s.reden);
  }

  function storingen() {
    var lijst = [];
    standen.forEach(function (s, k) {
      if (s.weg > 0) lijst.push({ uri: k, naam: korteNaam(vindStem(k) || { name: k }), weg: s.weg, rustTot: s.rustTot });
    });
    return lijst;
  }

  function wachtOpStemmen(maxMs) {
    var max = maxMs == null ? 2500 : Number(maxMs);
    var begin = nu();
    return new Promise(function (klaar) {
      (function kijk() {
        if (stemmen().length > 0) return klaar(true);
        if (nu() - begin >= max || !synthese()) return klaar(false);
        setTimeout(kijk, 150);
      })();
    });
  }

  // ---- the diagnosis ------------------------------------------------------------------------

  function browserNaam() {
    var ua = typeof navigator !== 'undefined' && navigator && navigator.userAgent ? navigator.userAgent : '';
    var m = /\bEdg\/([\d.]+)/.exec(ua) || /\bChrome\/([\d.]+)/.exec(ua) || /\bFirefox\/([\d.]+)/.exec(ua);
    if (!m) return L('browser onbekend', 'unknown browser');
    var naam = m[0].slice(0, m[0].indexOf('/'));
    return (naam === 'Edg' ? 'Edge' : naam) + ' ' + m[1];
  }

  function diagnose() {
    var regels = [];
    var lijst = stemmen();
    var aantalOnline = lijst.filter(online).length;
    regels.push(L('Browser: ', 'Browser: ') + browserNaam());
    regels.push(L('Stemmen van de taal: ' + lijst.length + ', waarvan online: ' + aantalOnline,
      'Voices of the language: ' + lijst.length + ', of which online: ' + aantalOnline));
    var v = kies(null);
    if (dood) regels.push(L('Stem: geen, de spraak van de browser reageert niet', "Voice: none, the browser's speech is not responding"));
    else if (!v) regels.push(L('Stem: geen', 'Voice: none'));
    else regels.push(L('Stem: ', 'Voice: ') + v.name + (online(v) ? L(' (online)', ' (online)') : L(' (van de computer)', ' (of the computer)')));
    var s = synthese();
    if (s) {
      regels.push(L('Spraak: ', 'Speech: ') + [s.speaking ? L('spreekt', 'speaking') : L('stil', 'silent'),
        s.pending ? L('zin wacht', 'sentence waiting') : '', s.paused ? L('gepauzeerd', 'paused') : '']
        .filter(Boolean).join(', '));
    } else {
      regels.push(L('Spraak: niet beschikbaar in deze browser', 'Speech: not available in this browser'));
    }
    storingen().forEach(function (x) {
      var over = Math.max(0, Math.round((x.rustTot - nu()) / 1000));
      regels.push(L('Valt weg: ' + x.naam + ', ' + x.weg + ' keer; opnieuw geprobeerd over ' + over + ' s',
        'Dropping out: ' + x.naam + ', ' + x.weg + ' times; tried again in ' + over + ' s'));
    });
    standen.forEach(function (st, k) {
      if (st.uit) regels.push(L('Uitgeschakeld: ', 'Switched off: ') + korteNaam(vindStem(k) || { name: k }) + ': ' + redenTekst(st.reden));
    });
    var laatst = logboek.slice(-14);
    var t0 = laatst.length ? laatst[0].t : 0;
    laatst.forEach(function (e) {
      var sec = ((e.t - t0) / 1000).toFixed(1);
      regels.push((Taal.en ? sec : sec.replace('.', ',')) + ' s ' + (e.stem ? e.stem + ': ' : '') + e.wat);
    });
    return regels.join('\n');
  }

  // ---- default hooks: tell the player ---------------------------------------------------------

  function meld(tekst) {
    log('spraak: ' + tekst);
    var K = globalThis.Kader;
    if (K && typeof K.melding === 'function') {
      try { K.melding(tekst); } catch (e) { /* no page */ }
    }
  }

  // The chosen voice is cleared in the settings when it is switched off, so
  // that it is not tried again at every match.
  function vergeetKeuze(v) {
    var O = globalThis.Opslag;
    var inst = O && O.inst;
    if (!v || !inst || inst.stem !== uri(v)) return;
    inst.stem = '';
    instellingen.stem = '';
    if (typeof O.bewaarInst === 'function') {
      try { O.bewaarInst(); } catch (e) { /* the next save tries again */ }
    }
  }

  function standaardWissel(oud, nieuw, reden) {
    vergeetKeuze(oud);
    var naam = korteNaam(oud);
    if (dood) {
      meld(L('De commentatorstem geeft geen geluid: ' + reden + '. Het commentaar gaat nu via je schermlezer.',
        'The commentator voice is producing no sound: ' + reden + '. The commentary now goes through your screen reader.'));
      return;
    }
    meld(L('De stem ' + naam + ' werkt niet: ' + reden + '. ', 'The voice ' + naam + ' is not working: ' + reden + '. ') +
      (nieuw ? L('Trivelo 2027 gaat verder met ' + korteNaam(nieuw) + '.', 'Trivelo 2027 continues with ' + korteNaam(nieuw) + '.')
        : L('Het commentaar gaat nu via je schermlezer.', 'The commentary now goes through your screen reader.')));
  }

  function standaardStoring(v, ander, reden) {
    var naam = korteNaam(v);
    meld(L('De stem ' + naam + ' valt steeds weg: ' + reden + '. ', 'The voice ' + naam + ' keeps dropping out: ' + reden + '. ') +
      (ander ? L(korteNaam(ander) + ' neemt het commentaar zolang over. ', korteNaam(ander) + ' takes over the commentary for now. ')
        : L('Het commentaar gaat zolang via je schermlezer. ', 'The commentary goes through your screen reader for now. ')) +
      L('Trivelo 2027 blijft ' + naam + ' af en toe proberen.', 'Trivelo 2027 will keep trying ' + naam + ' now and then.'));
  }

  function standaardHerstel(v) {
    var naam = korteNaam(v);
    meld(L(naam + ' werkt weer en doet het commentaar weer.', naam + ' is working again and is doing the commentary again.'));
  }

  // ---- set-up ----------------------------------------------------------------------------------

  function beschikbaar() { return !!kies(null); }

  var api = {
    TONEN: TONEN,
    instellingen: instellingen,
    zeg: zeg,
    stop: stop,
    test: test,
    stemmen: stemmen,
    beschikbaar: beschikbaar,
    huidigeStem: function () { return kies(null); },
    laatsteStem: function () { return laatste; },
    uitgeschakeld: uitgeschakeld,
    herstel: herstel,
    keurAf: keurAf,
    storingen: storingen,
    reageertNiet: function () { return dood; },
    wachtOpStemmen: wachtOpStemmen,
    uitspraak: uitspraak,
    stukken: stukken,
    natuurlijk: natuurlijk,
    online: online,
    redenTekst: redenTekst,
    diagnose: diagnose,
    korteNaam: korteNaam,
    bijWissel: standaardWissel,
    bijStoring: standaardStoring,
    bijHerstel: standaardHerstel,
  };

  (function luister() {
    var s = synthese();
    if (!s) return;
    try {
      if (typeof s.getVoices === 'function') s.getVoices();
      if (typeof s.addEventListener === 'function') {
        s.addEventListener('voiceschanged', function () { noteer(null, 'stemmen gewijzigd: ' + stemmen().length); });
      }
    } catch (e) { /* the list is read again before each choice */ }
  })();

  return api;
})();

globalThis.Spraak = Spraak;
