/* Commentary.
   Owns the telling of a match in words: one commentator per followed match
   (`Commentaar.maak`) turns each engine step's events into commentary lines
   (`voorGebeurtenissen`), adds filler lines for quiet minutes (`vulling`),
   gives the pre-match build-up (`voorbeschouwing`), the full-time lines
   (`eindRegels`) and the summary of a match that was not followed
   (`samenvatting`), and reads out the score (`standBeschrijving`) and a
   side's line-up (`opstellingZin`).
   A line is { t, p, toon, geluid?, delen?, groot? }: the text, its priority
   (3 main event, 2 important, 1 atmosphere), the tone of voice, the stadium's
   sound cue and, for lines told in steps, the parts in spoken order.
   Every word said lives in the two text banks (commentaar-nl.js and
   commentaar-en.js, identical in shape); this file picks one of them once,
   when it loads, and holds no sentence of its own. Variation comes from the
   page's unseeded random source (`Engine.willekeur`): the commentator never
   changes the match, and its only state is its memory of what it has said.
   Templates are filled in one pass, so a name that looks like a placeholder
   stays a name; lines are plain text, to be put on the page as text.
   Competition modules (standings, calendar, cups, attendance, weather,
   referee) are looked up on Engine when a sentence needs them; without them
   the sentence falls back or is left out. */
var Commentaar = (function () {
  'use strict';

  var E = globalThis.Engine || (globalThis.Engine = {});
  var NL = typeof COMMENTAAR_NL !== 'undefined' ? COMMENTAAR_NL : null;
  var EN = typeof COMMENTAAR_EN !== 'undefined' ? COMMENTAAR_EN : null;
  var B = typeof L === 'function' ? L(NL, EN) : NL;
  if (!B) B = NL || EN;
  if (!B) throw new Error('commentaar: de tekstbanken ontbreken (laad commentaar-nl.js en commentaar-en.js eerst)');
  var BANK = B;
  var Z = B.Z;
  var ENGELS = B.TAAL === 'en';
  var heeft = Object.prototype.hasOwnProperty;

  var MENT_AANVAL = { positief: 1, aanvallend: 1, zeeraanvallend: 1 };
  var MENT_VERDEDIG = { voorzichtig: 1, verdedigend: 1, zeerverdedigend: 1 };
  var HOE_GOAL = { afstand: 1, vrijetrap: 1, solo: 1, counter: 1 };
  var SPEELHELFT = { h1: 1, h2: 1, v1: 1, v2: 1 };

  // ---- small language helpers -------------------------------------------------

  function toeval() {
    return typeof E.willekeur === 'function' ? E.willekeur() : Math.random();
  }

  function hoofdletter(s) {
    var t = s == null ? '' : String(s);
    if (t === '') return t;
    var eerste = String.fromCodePoint(t.codePointAt(0));
    return eerste.toUpperCase() + t.slice(eerste.length);
  }

  function opsomming(lijst) {
    var l = Array.isArray(lijst) ? lijst.filter(function (x) { return x != null && x !== ''; }).map(String) : [];
    if (l.length === 0) return '';
    if (l.length === 1) return l[0];
    return l.slice(0, -1).join(', ') + ' ' + B.EN_WOORD + ' ' + l[l.length - 1];
  }

  // The ordinal as a word ("eerste", "first"); beyond the bank's list the
  // number with its ending.
  function rang(n) {
    var g = Math.trunc(Number(n));
    if (!Number.isFinite(g)) return '';
    if (g >= 1 && g <= B.RANG.length) return B.RANG[g - 1];
    if (!ENGELS) return g + 'e';
    if (typeof Taal !== 'undefined' && Taal && typeof Taal.rang === 'function') return Taal.rang(g);
    return String(g);
  }

  // Whole numbers with thousands separators (Dutch 12.300, British 12,300).
  function getal(n) {
    var s = String(Math.round(Math.abs(Number(n) || 0)));
    var uit = '';
    while (s.length > 3) {
      uit = B.DUIZEND + s.slice(-3) + uit;
      s = s.slice(0, -3);
    }
    return (Number(n) < 0 ? '-' : '') + s + uit;
  }

  function komma(x) {
    var s = (Math.round(Number(x) * 10) / 10).toFixed(1);
    return ENGELS ? s : s.replace('.', ',');
  }

  function stadNaam(naam) {
    if (!naam) return '';
    return ENGELS && typeof Taal !== 'undefined' && Taal.stad ? Taal.stad(naam) : naam;
  }
  function stadionNaam(naam) {
    if (!naam) return '';
    return ENGELS && typeof Taal !== 'undefined' && Taal.stadion ? Taal.stadion(naam) : naam;
  }
  function rondeNaam(naam) {
    if (!naam) return '';
    return typeof Taal !== 'undefined' && Taal.ronde ? Taal.ronde(naam) : naam;
  }
  function tekstVan(naam) {
    if (Array.isArray(naam)) return ENGELS ? naam[1] : naam[0];
    return naam == null ? '' : String(naam);
  }
  function landNaam(data, code) {
    if (!code) return '';
    var c = String(code);
    if (/^[a-z]{2}v$/.test(c)) c = c.slice(0, 2);
    if (ENGELS) return typeof Taal !== 'undefined' && Taal.land ? Taal.land(c) : c.toUpperCase();
    var l = data && data.landen && heeft.call(data.landen, c) ? data.landen[c] : null;
    return Array.isArray(l) && l[0] ? l[0] : c.toUpperCase();
  }
  function ligaNaam(key) {
    var ligas = E.LIGAS;
    if (!ligas || key == null || !heeft.call(ligas, key)) return '';
    return tekstVan(ligas[key].naam);
  }

  // Fills a template in one pass: every {name} becomes its value or nothing,
  // and a value is never read again as a template.
  function vul(tpl, w) {
    var s = tpl == null ? '' : String(tpl);
    var d = delenVan(s);
    if (d.length === 1) return s;
    var uit = d[0];
    var leeg = false;
    for (var i = 1; i < d.length; i += 2) {
      var v = w && heeft.call(w, d[i]) ? w[d[i]] : null;
      if (v == null || v === '') leeg = true;
      else uit += String(v);
      uit += d[i + 1];
    }
    return leeg ? netjes(uit) : uit;
  }

  // A template split once into its fixed texts (even places) and the names
  // of its placeholders (odd places); the banks hold a few hundred.
  var DELEN = new Map();
  function delenVan(tpl) {
    var d = DELEN.get(tpl);
    if (!d) {
      if (DELEN.size > 5000) DELEN.clear();
      d = tpl.split(/\{([A-Za-z0-9_]+)\}/);
      DELEN.set(tpl, d);
    }
    return d;
  }

  // Spaces left by an empty value: never two in a row, none before a stop.
  function netjes(t) {
    return t.replace(/ {2,}/g, ' ').replace(/ ([.,!?:;])/g, '$1').trim();
  }

  // Sentences and parts joined by single spaces; empty ones drop out.
  function plak() {
    var uit = '';
    for (var i = 0; i < arguments.length; i++) {
      var d = arguments[i];
      if (d == null || d === '') continue;
      d = String(d).trim();
      if (d !== '') uit = uit === '' ? d : uit + ' ' + d;
    }
    return uit;
  }

  // ---- choosing a variant -------------------------------------------------------

  // The index of a variant under a selection key: uniform, but not the last
  // index used under this key, nor (for lists longer than three) the one
  // before that; at most 12 draws, the last one counts.
  function kies(geheugen, sleutel, n, rnd) {
    var r = typeof rnd === 'function' ? rnd : toeval;
    if (!(n > 0)) return -1;
    var h = heeft.call(geheugen, sleutel) ? geheugen[sleutel] : null;
    var vorige = h ? h[0] : -1;
    var daarvoor = h ? h[1] : -1;
    var i = Math.min(n - 1, Math.floor(r() * n));
    var pogingen = 1;
    while (n > 1 && pogingen < 12 && (i === vorige || (n > 3 && i === daarvoor))) {
      i = Math.min(n - 1, Math.floor(r() * n));
      pogingen++;
    }
    if (h) {
      h[1] = vorige;
      h[0] = i;
    } else geheugen[sleutel] = [i, vorige];
    return i;
  }

  // ---- lines --------------------------------------------------------------------

  // A name can open a sentence ("de Boer schiet"): every sentence of a line
  // begins with a capital.
  var KLEIN_BEGIN = /(?:^|[.!?] +)[a-zß-ÿ\u0100-\u024f]/;
  function zinnen(t) {
    var s = String(t);
    if (!KLEIN_BEGIN.test(s)) return s;
    var uit = '';
    var van = 0;
    var begin = true;
    for (var i = 0; i < s.length; i++) {
      var c = s.charCodeAt(i);
      if (begin) {
        if (c === 32) continue;
        begin = false;
        var letter = s.charAt(i);
        var groot = letter.toUpperCase();
        if (groot !== letter && letter.toLowerCase() === letter) {
          uit += s.slice(van, i) + groot;
          van = i + 1;
        }
      } else if ((c === 46 || c === 33 || c === 63) && s.charCodeAt(i + 1) === 32) begin = true;
    }
    return van ? uit + s.slice(van) : s;
  }

  function regel(t, p, toon, geluid) {
    var r = { t: zinnen(t), p: p, toon: toon || 'rustig' };
    if (geluid) r.geluid = geluid;
    return r;
  }

  // A line told in parts; the parts without text drop out.
  function meerdelig(delen, p, toon) {
    var d = [];
    var t = '';
    for (var i = 0; i < delen.length; i++) {
      var x = delen[i];
      if (!x || !x.t) continue;
      var deel = { t: zinnen(x.t), toon: x.toon || 'rustig' };
      if (x.geluid) deel.geluid = x.geluid;
      d.push(deel);
      t = t === '' ? deel.t : t + ' ' + deel.t;
    }
    var r = { t: t, p: p, toon: toon || 'rustig', delen: d };
    if (d.length && d[0].geluid) r.geluid = d[0].geluid;
    return r;
  }

  function geluid(soort, opties) {
    var g = { soort: soort };
    if (opties) for (var k in opties) if (heeft.call(opties, k) && opties[k] !== undefined && opties[k] !== false) g[k] = opties[k];
    return g;
  }

  // ---- women's football ----------------------------------------------------------

  // The banks rewritten once for a match between two women's teams. A
  // placeholder is hidden as a word of letters while the rewriting runs, so
  // "zijn {rang} doelpunt" becomes "haar {rang} doelpunt" as the filled
  // sentence would.
  var VROUWBANK = null;
  function vrouwBank() {
    if (VROUWBANK) return VROUWBANK;
    if (typeof Taal === 'undefined' || !Taal || typeof Taal.vrouw !== 'function') return BANK;
    VROUWBANK = vrouwVan(BANK);
    return VROUWBANK;
  }
  function vrouwVan(x) {
    if (typeof x === 'string') {
      return Taal.vrouw(x.replace(/\{([A-Za-z0-9_]+)\}/g, 'Qq$1qQ')).replace(/Qq([A-Za-z0-9_]+)qQ/g, '{$1}');
    }
    if (Array.isArray(x)) return x.map(vrouwVan);
    if (x && typeof x === 'object') {
      var o = {};
      for (var k in x) if (heeft.call(x, k)) o[k] = vrouwVan(x[k]);
      return o;
    }
    return x;
  }

  // ---- the commentator ----------------------------------------------------------

  function maak(opties) {
    var o = opties && typeof opties === 'object' ? opties : {};
    var m = o.m;
    if (!m || !Array.isArray(m.T) || m.T.length !== 2) throw new TypeError('Commentaar.maak: geen wedstrijd');
    var data = o.data || m.data || (typeof TRIVELO_DATA !== 'undefined' ? TRIVELO_DATA : null);
    var st = o.st || m.st || {};
    var andere = Array.isArray(o.andere) ? o.andere : [];
    var mijnTeam = o.mijnTeam === 0 || o.mijnTeam === 1 ? o.mijnTeam : -1;
    var elders = !!o.elders;

    function club(id) {
      return data && typeof E.club === 'function' ? E.club(data, id) : null;
    }
    var clubs = [club(m.thuis), club(m.uit)];
    var ids = [m.thuis, m.uit];
    var vol = clubs.map(function (c, k) { return c ? c.naam || c.kort || ids[k] : ids[k]; });
    var kort = clubs.map(function (c, k) { return c ? c.kort || c.naam || ids[k] : ids[k]; });
    // two sides of one name (a club against its own women's team): full names
    if (kort[0] === kort[1]) kort = vol.slice();
    var vrouwen = clubs.map(function (c) { return !!(c && c.v); });
    var alleVrouwen = vrouwen[0] && vrouwen[1];
    // this commentator's banks: the women's forms throughout when both sides are women
    var B = alleVrouwen ? vrouwBank() : BANK;
    var Z = B.Z;
    var gemengd = vrouwen[0] !== vrouwen[1] || !!m.gemengd;

    // What the commentator remembers of this match.
    var mem = {
      kies: Object.create(null),
      elders: 0,
      vast: Object.create(null),
      stil: 0,
      achter: [0, 0],
      tijdrek: null,
      fansWeg: false,
      spits: false,
      weer: 0,
      rust: null,
      aanvoerder: [null, null],
    };
    (function beginGeheugen() {
      // a match taken up halfway: the deficits so far follow from its goals
      var s = [0, 0];
      (m.goals || []).forEach(function (g) {
        if (g.t !== 0 && g.t !== 1) return;
        s[g.t]++;
        mem.achter[0] = Math.max(mem.achter[0], s[1] - s[0]);
        mem.achter[1] = Math.max(mem.achter[1], s[0] - s[1]);
      });
      if (m.fase !== 'voor') mem.aanvoerder = [aanvoerder(0), aanvoerder(1)];
    })();

    // ---- names and players ------------------------------------------------------

    function speler(id) {
      if (typeof id !== 'string') return null;
      var s = typeof E.spelerVanMatch === 'function' ? E.spelerVanMatch(m, id) : null;
      if (!s && data && typeof E.speler === 'function') s = E.speler(data, id);
      return s || null;
    }
    function kortNaam(id) {
      var s = speler(id);
      return s ? s.kort || s.naam || '' : '';
    }
    function volNaam(id) {
      var s = speler(id);
      return s ? s.naam || s.kort || '' : '';
    }
    function keeperNaam(id) {
      return kortNaam(id) || Z.deKeeper;
    }
    function kantVan(id) {
      for (var k = 0; k < 2; k++) {
        var t = m.T[k];
        if (t.pm && heeft.call(t.pm, id)) return k;
        if (t.veld.some(function (x) { return x.id === id; })) return k;
      }
      return -1;
    }
    function slotVan(k, id) {
      var veld = m.T[k].veld;
      for (var i = 0; i < veld.length; i++) if (veld[i].id === id) return veld[i];
      return null;
    }
    function rolVan(k, id) {
      var slot = slotVan(k, id);
      if (slot) return slot.rol;
      var s = speler(id);
      return s ? s.pos || s.rol || '' : '';
    }
    function aanvoerder(k) {
      if (typeof E.rollenInWedstrijd !== 'function') return null;
      try {
        var r = E.rollenInWedstrijd(m, k);
        return r && typeof r.aanvoerder === 'string' ? r.aanvoerder : null;
      } catch (e) {
        return null;
      }
    }
    function thuisKant(k) {
      return !!m.neutraal || k === 0;
    }

    function kiesUit(sleutel, lijst) {
      if (!Array.isArray(lijst)) return lijst == null ? '' : String(lijst);
      var i = kies(mem.kies, sleutel, lijst.length);
      return i < 0 ? '' : lijst[i];
    }
    // A sentence built in place: one of the variants under the sentence's
    // own key, filled.
    function zin(sleutel, w) {
      var x = Z[sleutel];
      if (x == null) return '';
      return vul(Array.isArray(x) ? kiesUit('z_' + sleutel, x) : x, w);
    }
    function bank(naam, sub, sleutel, w) {
      var b = B[naam];
      var lijst = sub == null ? b : b && b[sub];
      return vul(kiesUit(sleutel, lijst), w);
    }

    // ---- the state of play ------------------------------------------------------

    function standTekst(s) {
      return s[0] + '-' + s[1];
    }
    function totaal(k) {
      return (m.stand[k] || 0) + ((m.vooraf && m.vooraf[k]) || 0);
    }
    function tweedeBeen() {
      var v = m.vooraf;
      var eu = m.europa;
      if (eu && (eu.terug || eu.been === 2 || /terug|return|tweede wedstrijd/i.test(String(eu.fase || '') + ' ' + String(eu.ronde || '')))) return true;
      return !!(Array.isArray(v) && (v[0] || v[1]));
    }
    function eersteBeen() {
      var eu = m.europa;
      return !!(eu && !m.knock && (eu.heen || eu.been === 1 || /heen/i.test(String(eu.fase || '') + ' ' + String(eu.ronde || ''))));
    }
    function bezitPct(k) {
      var a = m.stats[0].bezit || 0;
      var b = m.stats[1].bezit || 0;
      if (a + b === 0) return 50;
      var h = Math.round(100 * a / (a + b));
      return k === 0 ? h : 100 - h;
    }
    function metVar() {
      if (m.oefen) return false;
      try {
        return typeof E.metVar === 'function' ? !!E.metVar(m) : false;
      } catch (e) {
        return false;
      }
    }
    // Goal-line technology comes with the video referee (never in friendlies).
    function doellijn() {
      if (m.oefen) return false;
      if (typeof m.doellijn === 'boolean') return m.doellijn;
      return metVar();
    }
    function isFinale() {
      var b = typeof m.beker === 'string' ? m.beker.toLowerCase() : '';
      if (b.indexOf('finale') === 0) return true;
      var eu = m.europa;
      return !!(eu && (eu.finale || /^finale/i.test(String(eu.fase || '')) || /^finale/i.test(String(eu.ronde || ''))));
    }
    function isBeker() {
      return m.soort === 'beker' || m.soort === 'lbeker' || (!m.europa && !!m.knock && m.soort !== 'interland' && !m.oefen);
    }
    function stad() {
      var loc = m.locatie;
      if (loc && loc.stad) return stadNaam(loc.stad);
      return stadNaam(clubs[0] && clubs[0].stad);
    }
    function stadion() {
      var loc = m.locatie;
      if (loc && loc.stadion) return stadionNaam(loc.stadion);
      return stadionNaam(clubs[0] && clubs[0].stadion);
    }
    // The kick-off time ("20:45"), when known.
    function aftrapTijd() {
      if (typeof m.aftrap === 'string' && /^\d{1,2}[:.]\d{2}/.test(m.aftrap)) return m.aftrap;
      if (m.weer && typeof m.weer.tijd === 'string' && /^\d{1,2}[:.]\d{2}/.test(m.weer.tijd)) return m.weer.tijd;
      return null;
    }
    // The part of the day of the kick-off: 'ochtend', 'middag' or 'avond';
    // no time counts as the afternoon.
    function dagdeelSleutel() {
      var tijd = aftrapTijd();
      var K = E.KALENDER;
      if (K && typeof K.dagdeel === 'function') {
        try {
          var d = String(K.dagdeel(tijd) || '').toLowerCase();
          if (d === 'ochtend' || d === 'morning') return 'ochtend';
          if (d === 'middag' || d === 'afternoon') return 'middag';
          if (d === 'avond' || d === 'evening') return 'avond';
        } catch (e) { /* the time read here below */ }
      }
      if (!tijd) return 'middag';
      var uur = parseInt(tijd, 10);
      return uur < 12 ? 'ochtend' : uur < 17 ? 'middag' : 'avond';
    }
    function dagdeel() {
      return Z['dagdeel_' + dagdeelSleutel()];
    }
    // "vanavond", or "vandaag" when the match is known not to be played in the evening.
    function vanavond() {
      return aftrapTijd() && dagdeelSleutel() !== 'avond' ? Z.vandaag : Z.vanavond;
    }

    // ---- score sentences ----------------------------------------------------------

    // The score from the leader's side: Dutch keeps home-away, English gives
    // the leader's goals first.
    function standVoor(s, leider) {
      if (ENGELS && leider === 1) return s[1] + '-' + s[0];
      return standTekst(s);
    }

    function standBeschrijving() {
      var s = m.stand;
      var zinnen = [];
      if (s[0] === 0 && s[1] === 0) zinnen.push(zin('stand00'));
      else if (s[0] === s[1]) zinnen.push(zin('standGelijk', { stand: standTekst(s) }));
      else {
        var l = s[0] > s[1] ? 0 : 1;
        zinnen.push(zin('standLeidt', { t: kort[l], stand: standVoor(s, l) }));
      }
      if (tweedeBeen()) zinnen.push(totaalZin());
      return plak.apply(null, zinnen);
    }

    function totaalZin() {
      var a = totaal(0);
      var b = totaal(1);
      if (a === b) return zin('totaalGelijk', { stand: a + '-' + b });
      var l = a > b ? 0 : 1;
      return zin('totaalLeidt', { t: kort[l], stand: standVoor([a, b], l) });
    }

    function doelpuntenWoord(n) {
      return n === 1 ? Z.eenDoelpunt : vul(Z.nDoelpunten, { n: n });
    }

    function contextZin() {
      if (m.oefen) return '';
      var a = totaal(0);
      var b = totaal(1);
      if (tweedeBeen()) {
        if (a === b) return zin(m.penDirect ? 'ctxStrafschoppen' : 'ctxVerlenging');
        var achter = a < b ? 0 : 1;
        return zin('ctxNodig', { t: kort[achter], aantal: doelpuntenWoord(Math.abs(a - b)) });
      }
      if (eersteBeen()) {
        if (a === b) return zin('ctxHeenGelijk');
        return zin('ctxHeen', { t: kort[a > b ? 0 : 1], o: kort[a > b ? 1 : 0] });
      }
      if (m.knock) {
        if (a === b) return zin('ctxKnockGelijk');
        return zin('ctxKnock', { t: kort[a < b ? 0 : 1], o: kort[a < b ? 1 : 0] });
      }
      if (a === b) return zin('ctxGelijk');
      var l = a > b ? 0 : 1;
      if (Math.abs(a - b) === 1) return zin('ctxJagen', { t: kort[1 - l], o: kort[l] });
      return zin('ctxBuit', { t: kort[l], o: kort[1 - l] });
    }

    // ---- the goal line ------------------------------------------------------------

    // The first word of a text, without its punctuation, in lower case.
    function eersteWoord(t) {
      var w = String(t || '').trim();
      var i = w.indexOf(' ');
      if (i >= 0) w = w.slice(0, i);
      return w.replace(/[!?.,:;"]+/g, '').toLowerCase();
    }

    // Whether a goal is big: extra time, a final, late and close, or close
    // over both legs late in a knock-out.
    function isGroot(min, s, na) {
      var marge = na[s] - na[1 - s];
      if (min > 90) return true;
      if (isFinale() && (isBeker() || m.europa)) return true;
      if (min >= 75 && (marge === 0 || marge === 1)) return true;
      if (m.knock && min >= 70) {
        var v = m.vooraf || [0, 0];
        var t = (na[s] + (v[s] || 0)) - (na[1 - s] + (v[1 - s] || 0));
        if (t === 0 || t === 1) return true;
      }
      return false;
    }

    // The goal told in three parts: build-up, shout, description.
    function doelpuntRegel(opbouw, opbouwGeluid, beschrijving, s, min, na) {
      var groot = isGroot(min, s, na);
      var eersteBeschrijving = eersteWoord(beschrijving);
      var sleutel = groot ? 'juich_groot' : 'juich_gewoon';
      var lijst = B.JUICH[groot ? 'groot' : 'gewoon'];
      var kreet = '';
      for (var i = 0; i < 6; i++) {
        kreet = vul(kiesUit(sleutel, lijst), { t: kort[s] });
        if (eersteWoord(kreet) !== eersteBeschrijving) break;
      }
      var besch = beschrijving;
      var begin = Z.goalBegin;
      if (kreet.toLowerCase().indexOf(Z.goalWoord) >= 0 && besch.slice(0, begin.length) === begin && /\p{L}/u.test(besch.charAt(begin.length))) {
        besch = hoofdletter(besch.slice(begin.length));
      }
      if (groot) besch = plak(besch, kiesUit('juich_na', B.JUICH.na), thuisKant(s) ? Z.stadionOntploft : Z.uitvakJuicht);
      var r = meerdelig([
        { t: opbouw, toon: 'kans', geluid: opbouwGeluid },
        { t: kreet, toon: 'juich', geluid: geluid('goal', { thuis: thuisKant(s) }) },
        { t: besch, toon: 'goal' },
      ], 3, 'goal');
      r.groot = groot;
      return r;
    }

    // The goals before a given score (the goal list in order).
    function goalsTot(na) {
      var n = (na[0] || 0) + (na[1] || 0);
      return (m.goals || []).slice(0, n);
    }

    // The score sentence after a goal by side s, with its additions.
    function standZin(s, na, min) {
      var o = 1 - s;
      var naMarge = na[s] - na[o];
      var voorMarge = naMarge - 1;
      var w = { t: kort[s], o: kort[o], stand: standTekst(na), dagdeel: dagdeel() };
      var wasAchter = false;
      var tel = [0, 0];
      var eerdere = goalsTot(na);
      for (var i = 0; i < eerdere.length - 1; i++) {
        var g = eerdere[i];
        if (g.t !== 0 && g.t !== 1) continue;
        tel[g.t]++;
        if (tel[s] < tel[o]) wasAchter = true;
      }
      var kern;
      if (naMarge === 0) kern = zin('gelijkmaker', w);
      else if (naMarge === 1 && voorMarge === 0 && wasAchter) kern = zin('omgedraaid', w);
      else if (naMarge === 1 && na[o] === 0) kern = zin('voorsprong', w);
      else if (naMarge === 1) kern = zin('weerVoor', w);
      else if (naMarge === -1) kern = zin('terug', w);
      else if (naMarge < -1) kern = zin('troost', w);
      else if (naMarge === 2) kern = zin('tweeVoor', w);
      else kern = zin('ruim', w);
      var extra = [];
      mem.achter[o] = Math.max(mem.achter[o], naMarge);
      if (mem.achter[s] >= 2 && naMarge === 0) extra.push(zin('comeback', w));
      else if (mem.achter[s] >= 2 && voorMarge === 0 && naMarge === 1) extra.push(zin('ommekeer', w));
      if (min >= 20) {
        var st0 = m.stats[s];
        var st1 = m.stats[o];
        if (bezitPct(s) <= 38 && (st1.schoten || 0) >= (st0.schoten || 0) + 5 && toeval() < 0.7) extra.push(zin('tegenDeVerhouding', w));
      }
      if (mem.fansWeg && s === 0 && !m.neutraal) {
        extra.push(zin('alNaarHuis', w));
        mem.fansWeg = false;
      }
      if (mem.tijdrek && mem.tijdrek.kant === o && naMarge === 0) {
        extra.push(zin('tijdrekWreekt', { team: kort[o] }));
        mem.tijdrek = null;
      }
      var voor = '';
      if (min >= 88 && (naMarge === 0 || naMarge === 1)) voor = Z.slotminuten;
      else if (min <= 4) voor = Z.watEenStart;
      else if (min === 45 && naMarge <= 1) voor = Z.vlakVoorRust;
      return plak(voor + kern, extra.join(' '));
    }

    // ---- the goal remark ------------------------------------------------------------

    var COMP_SLEUTEL = {
      competitie: 'g', naco: 'g', beker: 'bg', lbeker: 'bg', super: 'bg', europa: 'eg', fifa: 'eg', superUefa: 'eg', interland: 'ig',
    };
    var COMP_NAAM = { g: 'comp', bg: 'beker', eg: 'europa', ig: 'land' };

    function dynVan(id) {
      var d = st && st.dyn && heeft.call(st.dyn, id) ? st.dyn[id] : null;
      return d && typeof d === 'object' ? d : {};
    }
    function getalVan(d, k) {
      var v = d[k];
      return typeof v === 'number' && Number.isFinite(v) ? v : 0;
    }
    // The scorer's goals in this match up to and including the goal that
    // made the score `na`.
    function goalsInWedstrijd(id, na) {
      return goalsTot(na).filter(function (g) { return g.p === id && g.k !== 'e'; }).length;
    }
    function vanOudeClub(id, s) {
      var gedaan = st && st.markt && Array.isArray(st.markt.gedaan) ? st.markt.gedaan : [];
      for (var i = gedaan.length - 1; i >= 0; i--) {
        var x = gedaan[i];
        if (x && x.id === id && x.van === ids[1 - s] && x.naar === ids[s] && !x.h) return true;
      }
      return false;
    }

    function goalExtra(s, id, assistId, na) {
      var w = { s: kortNaam(id), naam: volNaam(id), a: kortNaam(assistId), t: kort[s], o: kort[1 - s] };
      var inWedstrijd = Math.max(1, goalsInWedstrijd(id, na));
      var d = dynVan(id);
      if (m.oefen) {
        if (inWedstrijd === 2) return zin('oefenTweede', w);
        if (inWedstrijd > 2) return zin('oefenDreef', w);
        var lijst = Z.oefenGoal.slice(0, assistId && w.a ? 4 : 3);
        return vul(kiesUit('extra_oefen', lijst), w);
      }
      if (inWedstrijd === 1 && vanOudeClub(id, s)) return zin('oudeClub', w);
      var sp = speler(id);
      var leeftijd = sp && typeof sp.lft === 'number' ? sp.lft : null;
      var gespeeld = getalVan(d, 'w') + getalVan(d, 'bw') + getalVan(d, 'ew') + getalVan(d, 'iw');
      var vroeg = (st.jaar || 0) === 0 && (st.ronde || 0) < 3;
      if (gespeeld === 0 && inWedstrijd === 1 && leeftijd !== null && leeftijd <= 20 && !vroeg) return zin('debuut', w);
      var compK = COMP_SLEUTEL[m.soort] || null;
      var comp = (compK ? getalVan(d, compK) : 0) + inWedstrijd;
      var alles = getalVan(d, 'g') + getalVan(d, 'bg') + getalVan(d, 'eg') + getalVan(d, 'ig') + inWedstrijd;
      if (alles === 10 || alles === 20 || alles === 30) return zin('mijlpaal', { rang: rang(alles) });
      if (inWedstrijd === 2) return zin('tweedeVanDeWedstrijd', w);
      if (inWedstrijd === 3) return zin('hattrick', w);
      if (inWedstrijd > 3) return zin('nietTeStoppen', { rang: rang(inWedstrijd) });
      // one remark drawn from those that fit: the candidates as template and
      // values, and only the one drawn is filled
      var kand = [];
      var rol = rolVan(s, id);
      if (rol === 'CV') kand.push([Z.extraCV, w]);
      if (rol === 'RB' || rol === 'LB' || rol === 'RVB' || rol === 'LVB') kand.push([Z.extraBack, w]);
      var spitsGoals = m.soort === 'competitie' ? comp : alles;
      if (rol === 'SP' && spitsGoals > 4) kand.push([Z.extraSpits, { s: w.s, n: spitsGoals }]);
      if (aanvoerder(s) === id) Z.extraAanvoerder.forEach(function (x) { kand.push([x, w]); });
      if (alles === 1) kand.push([Z.eersteSeizoen, w]);
      else if (compK) {
        var naam = COMP_NAAM[compK];
        kand.push([comp === 1 ? Z['eerste_' + naam] : Z['rang_' + naam], { rang: rang(comp) }, alles > comp ? alles : 0]);
      }
      if (assistId && w.a) Z.extraAssist.forEach(function (x) { kand.push([x, w]); });
      if (leeftijd !== null && sp && sp.nat) kand.push([Z.extraLeeftijd, { s: w.s, n: leeftijd, nat: sp.nat }]);
      if (mijnTeam >= 0 && s !== mijnTeam && clubs[s] && clubs[s].trainer) kand.push([Z.extraBoos, { trainer: clubs[s].trainer, t: kort[s] }]);
      if (mijnTeam >= 0 && s === mijnTeam && st.manager) kand.push([Z.extraBlij, { trainer: st.manager, t: kort[s] }]);
      var gekozen = kiesUit('extra', kand);
      if (!gekozen) return '';
      var waarden = gekozen[1];
      if (waarden.nat) waarden.land = landNaam(data, waarden.nat);
      var tekst = vul(gekozen[0], waarden);
      return gekozen[2] ? plak(tekst, vul(Z.totaalSeizoen, { n: gekozen[2] })) : tekst;
    }

    // ---- a chance -----------------------------------------------------------------------

    function opbouwSleutel(ev) {
      var hoe = typeof ev.hoe === 'string' && ev.hoe ? ev.hoe : 'open';
      var a = !!ev.assist;
      var probeer = [];
      if (ev.variant) {
        if (a) probeer.push(hoe + '_' + ev.variant + '_a');
        probeer.push(hoe + '_' + ev.variant);
      }
      if (a) probeer.push(hoe + '_a');
      probeer.push(hoe, 'open');
      for (var i = 0; i < probeer.length; i++) if (heeft.call(B.OPBOUW, probeer[i])) return probeer[i];
      return 'open';
    }

    function opbouwTekst(ev, w) {
      var k = opbouwSleutel(ev);
      var t = bank('OPBOUW', k, 'opbouw_' + k, w);
      if (ev.hoe === 'vrijetrap' && toeval() < 0.25) t = plak(zin('muur'), t);
      return t;
    }

    function kansWaarden(ev) {
      var s = ev.team === 1 ? 1 : 0;
      return {
        t: kort[s], o: kort[1 - s], s: kortNaam(ev.schutter), S: volNaam(ev.schutter), a: kortNaam(ev.assist),
        k: keeperNaam(ev.keeper), kant: ev.kant === 'links' ? Z.links : Z.rechts,
      };
    }

    function isKop(ev) {
      if (typeof ev.kop === 'boolean') return ev.kop;
      return ev.hoe === 'voorzet' || ev.hoe === 'corner';
    }

    function kans(ev, uit) {
      var s = ev.team === 1 ? 1 : 0;
      var q = Math.max(1, Math.min(3, ev.kwaliteit | 0 || 1));
      var w = kansWaarden(ev);
      var thuis = thuisKant(s);
      var min = typeof ev.min === 'number' ? ev.min : m.min;
      var na = Array.isArray(ev.stand) ? ev.stand : m.stand;
      var kop = isKop(ev);
      var afloop = ev.afloop;
      if (afloop === 'goal' || afloop === 'afgekeurd') {
        var soort;
        if (afloop === 'afgekeurd') soort = 'alg';
        else if (kop) soort = 'kop';
        else if (ev.hoe === 'corner' && ev.variant === 'eerste') soort = 'alg';
        else if (ev.hoe === 'corner' && ev.variant === 'kort-schot') soort = 'afstand';
        else soort = HOE_GOAL[ev.hoe] ? ev.hoe : 'alg';
        if (soort !== 'alg' && soort !== 'kop' && toeval() < 0.35) soort = 'alg';
        var besch = bank('GOAL', soort, 'goal_' + soort, w);
        var alsGoal = na;
        if (afloop === 'afgekeurd') {
          alsGoal = na.slice();
          alsGoal[s]++;
        }
        uit.push(doelpuntRegel(opbouwTekst(ev, w), geluid('aanval', { kwaliteit: 3, thuis: thuis }), besch, s, min, alsGoal));
        if (afloop === 'afgekeurd') {
          uit.push(regel(zin('afkeurKijk', w), 3, 'spanning', geluid('stilte')));
          var reden = ev.var === 'hands' ? zin('redenHands', w) : ev.var === 'overtreding' ? zin('redenOvertreding', w) : zin('redenBuitenspel', w);
          uit.push(regel(plak(zin('afgekeurd'), zin('afgekeurdUitleg', { reden: reden, stand: standTekst(na) })), 3, 'uitroep',
            geluid('naast', { kwaliteit: 3, thuis: thuis })));
          return;
        }
        var slot = plak(standZin(s, na, min), goalExtra(s, ev.schutter, ev.assist, na));
        if (ev.var === 'telt') {
          uit.push(regel(zin('varKijk'), 3, 'spanning', geluid('stilte')));
          uit.push(regel(plak(zin('varTelt'), slot), 3, 'goal', geluid('goal', { thuis: thuis })));
        } else {
          if (!kop && doellijn() && toeval() < 0.04) slot = plak(Z.doellijnJa, slot);
          uit.push(regel(slot, 3, 'goal'));
        }
        return;
      }
      if (afloop === 'eigen') {
        var pech = kortNaam(ev.eigen) || Z.eenVerdediger;
        uit.push(meerdelig([
          { t: opbouwTekst(ev, w), toon: 'spanning', geluid: geluid('aanval', { kwaliteit: 2, thuis: thuis }) },
          { t: zin('eigenGoal', { s: w.s, pech: pech }), toon: 'goal', geluid: geluid('goal', { thuis: thuis }) },
        ], 3, 'goal'));
        uit.push(regel(plak(standZin(s, na, min), zin('pech', w)), 3, 'spanning'));
        return;
      }
      // a chance that does not go in
      var tekst;
      var soortGeluid = afloop === 'redding' || afloop === 'naast' || afloop === 'geblokt' || afloop === 'paal' ? afloop : 'naast';
      if (afloop === 'redding') {
        if (ev.corner && q < 3) {
          var idx = kiesUit('redc' + q, B.REDDING_CORNER[q]);
          tekst = q === 2 ? vul(B.REDDING[2][idx], w) : vul(idx, w);
        } else tekst = bank('REDDING', q, 'red' + q, w);
      } else if (afloop === 'geblokt') {
        tekst = ev.corner ? bank('GEBLOKT_CORNER', null, 'geblokt_corner', w) : bank('GEBLOKT', null, 'geblokt', w);
      } else if (afloop === 'paal') {
        tekst = bank('PAAL', null, 'paal', w);
      } else if (kop) {
        tekst = q === 3 ? bank('KOPMIS', null, 'naast' + q, w) : bank('KOPNAAST', null, 'naast' + q, w);
      } else {
        tekst = bank('NAAST', q, 'naast' + q, w);
      }
      var weer = m.weer || null;
      if (afloop === 'redding' && q >= 2 && weer && weer.lucht === 'regen' && weer.zwaar && toeval() < 0.3) tekst = zin('natteBal', w);
      else if (afloop !== 'redding' && afloop !== 'geblokt' && afloop !== 'paal' && !kop && weer && weer.wind && toeval() < 0.3) tekst = zin('windNaast', w);
      else if (afloop === 'geblokt' && ev.hoe === 'vrijetrap' && !ev.variant) tekst = zin('muurGeblokt', w);
      if (afloop === 'redding' && q === 3 && !ev.corner && doellijn() && toeval() < 0.06) tekst = plak(tekst, Z.doellijnNee);
      if ((q === 3 || afloop === 'paal') && afloop !== 'redding' && toeval() < 0.6) tekst = plak(kiesUit('oei', Z.oei), tekst);
      if (ev.corner) tekst = plak(tekst, vul(Z.hoekschop, w));
      var p = afloop === 'paal' || q === 3 || (q === 2 && afloop === 'redding') ? 2 : 1;
      var toonOpbouw = q === 3 ? 'kans' : q === 2 ? 'spanning' : 'rustig';
      var toonAfloop = q === 3 || afloop === 'paal' ? 'uitroep' : q === 2 ? 'spanning' : 'rustig';
      uit.push(meerdelig([
        { t: opbouwTekst(ev, w), toon: toonOpbouw, geluid: geluid('aanval', { kwaliteit: q, thuis: thuis }) },
        { t: tekst, toon: toonAfloop, geluid: geluid(soortGeluid, { kwaliteit: q, thuis: thuis }) },
      ], p, toonAfloop === 'uitroep' ? 'uitroep' : toonOpbouw));
    }

    // ---- a penalty in play ----------------------------------------------------------------

    function strafschop(ev, uit) {
      var s = ev.team === 1 ? 1 : 0;
      var thuis = thuisKant(s);
      var na = Array.isArray(ev.stand) ? ev.stand : m.stand;
      var min = typeof ev.min === 'number' ? ev.min : m.min;
      var w = {
        t: kort[s], o: kort[1 - s], dader: kortNaam(ev.dader) || Z.eenVerdediger, slachtoffer: kortNaam(ev.slachtoffer) || kort[s],
        k: keeperNaam(ev.keeper), stand: standTekst(na),
      };
      var kaart = ev.kaart === 'geel' ? zin('strafGeel', w) : ev.kaart === 'tweedegeel' ? zin('strafTweedeGeel', w) : ev.kaart === 'rood' ? zin('strafRood', w) : '';
      if (ev.var === 'toegekend') {
        uit.push(regel(zin('strafVarCheck', w), 3, 'spanning', geluid('stilte')));
        uit.push(regel(plak(zin('strafVar', w), kaart), 3, 'uitroep', geluid('strafschop', { thuis: thuis })));
      } else {
        uit.push(regel(plak(zin('straf', w), kaart), 3, 'uitroep', geluid('strafschop', { thuis: thuis })));
      }
      var nemerNaam = kortNaam(ev.nemer) || kort[s];
      var eerder = ev.afloop === 'goal' ? goalsInWedstrijd(ev.nemer, na) - 1 : goalsInWedstrijd(ev.nemer, na);
      if (eerder === 2) uit.push(regel(zin('strafHattrick', { s: nemerNaam }), 2, 'spanning'));
      var nemer = aanvoerder(s) === ev.nemer ? vul(Z.aanvoerderNemer, { naam: nemerNaam }) : nemerNaam;
      var aanloop = zin('aanloop', { nemer: nemer, k: w.k, t: w.t });
      if (ev.afloop === 'goal') {
        uit.push(doelpuntRegel(aanloop, geluid('stilte'), zin('strafRaak', w), s, min, na));
        uit.push(regel(standZin(s, na, min), 3, 'goal'));
      } else {
        var gestopt = ev.afloop === 'redding';
        uit.push(meerdelig([
          { t: aanloop, toon: 'kans', geluid: geluid('stilte') },
          { t: zin(gestopt ? 'strafGestopt' : 'strafNaast', w), toon: 'uitroep', geluid: geluid(gestopt ? 'redding' : 'naast', { kwaliteit: 3, thuis: thuis }) },
        ], 3, 'uitroep'));
      }
    }

    // ---- the other events -------------------------------------------------------------------

    function overtreding(ev, uit) {
      var s = ev.team === 1 ? 1 : 0;
      var w = { t: kort[s], o: kort[1 - s], p: kortNaam(ev.speler) || kort[s], v: kortNaam(ev.slachtoffer) || kort[1 - s] };
      if (ev.kaart === 'geel') uit.push(regel(bank('GEEL', null, 'geel', w), 2, 'spanning', geluid('kaart', { thuis: thuisKant(s) })));
      else if (ev.kaart === 'tweedegeel') uit.push(regel(bank('TWEEDEGEEL', null, 'tweedegeel', w), 3, 'uitroep', geluid('kaart', { rood: true, thuis: thuisKant(s) })));
      else if (ev.kaart === 'rood') uit.push(regel(bank('ROOD', null, 'rood', w), 3, 'uitroep', geluid('kaart', { rood: true, thuis: thuisKant(s) })));
      else uit.push(regel(bank('OVERTREDING', null, 'overtreding', w), 1, 'rustig', geluid('fluit')));
    }

    function tijdrekken(ev, uit) {
      var s = ev.team === 1 ? 1 : 0;
      if (totaal(s) > totaal(1 - s)) mem.tijdrek = { kant: s, min: ev.min };
      var w = { t: kort[s], o: kort[1 - s], p: kortNaam(ev.speler) || kort[s] };
      if (ev.kaart === 'geel') uit.push(regel(zin('tijdGeel', w), 2, 'spanning', geluid('kaart', { thuis: thuisKant(s) })));
      else if (ev.kaart === 'tweedegeel' || ev.kaart === 'rood') uit.push(regel(zin('tijdRood', w), 3, 'uitroep', geluid('kaart', { rood: true, thuis: thuisKant(s) })));
      else uit.push(regel(zin('tijdRekken', w), 1, 'rustig'));
    }

    function buitenspel(ev, uit) {
      var s = ev.team === 1 ? 1 : 0;
      uit.push(regel(bank('BUITENSPEL', null, 'buitenspel', { t: kort[s], o: kort[1 - s], s: kortNaam(ev.speler) || kort[s] }), 1, 'rustig', geluid('fluit')));
    }

    function blessure(ev, uit) {
      var s = ev.team === 1 ? 1 : 0;
      var w = { t: kort[s], o: kort[1 - s], s: kortNaam(ev.speler) || kort[s] };
      if (ev.ernstig) {
        var wissel = s === mijnTeam && ev.moetWisselen;
        if (ev.hoofd) uit.push(regel(plak(zin('hersenschudding', w), wissel ? zin('extraWissel', w) : ''), 3, 'spanning'));
        else uit.push(regel(plak(zin('blessureErnstig', w), wissel ? zin('moetWisselen', w) : ''), 3, 'spanning'));
        return;
      }
      if (toeval() < 0.3) {
        uit.push(regel(zin('fairPlay', w), 1, 'rustig', 1 - s === 0 && !m.neutraal ? geluid('applaus', { kracht: 0.25, lengte: 2 }) : null));
      } else uit.push(regel(zin('blessureLicht', w), 1, 'rustig'));
    }

    function tactiek(ev, uit) {
      var s = ev.team === 1 ? 1 : 0;
      var w = { t: kort[s], o: kort[1 - s] };
      var sleutel = MENT_AANVAL[ev.ment] ? 'tactiekAanval' : MENT_VERDEDIG[ev.ment] ? 'tactiekVerdedig' : 'tactiekNormaal';
      var t = zin(sleutel, w);
      if (mijnTeam >= 0 && s !== mijnTeam && sleutel !== 'tactiekNormaal') t = plak(t, zin(sleutel === 'tactiekAanval' ? 'hintCounter' : 'hintTempo', w));
      uit.push(regel(t, s === mijnTeam ? 1 : 2, 'rustig'));
    }

    function wissel(ev, uit) {
      var s = ev.team === 1 ? 1 : 0;
      var w = { t: kort[s], o: kort[1 - s], erin: kortNaam(ev.erin) || kort[s], eraf: kortNaam(ev.eraf) };
      if (ev.reden === 'keeper') uit.push(regel(zin(w.eraf ? 'wisselKeeper' : 'wisselLeeg', w), 2, 'rustig'));
      else if (!w.eraf) uit.push(regel(zin('wisselLeeg', w), 2, 'rustig'));
      else if (ev.reden === 'blessure') uit.push(regel(zin('wisselBlessure', w), 2, 'rustig'));
      else {
        uit.push(regel(bank('WISSEL', null, 'wissel', w), s === mijnTeam ? 2 : 1, 'rustig',
          s === 0 && !m.neutraal ? geluid('applaus', { kracht: 0.25, lengte: 2.5 }) : null));
      }
    }

    function extraTijd(ev, uit) {
      var n = Math.max(0, ev.minuten | 0);
      uit.push(regel(zin('extra', { n: n, minuten: n === 1 ? Z.minuut : Z.minuten }), 2, 'rustig'));
    }

    function rust(ev, uit) {
      var s = Array.isArray(ev.stand) ? ev.stand : m.stand;
      uit.push(regel(zin('rust', { stad: stad(), thuis: kort[0], uit: kort[1], h: s[0], a: s[1] }), 3, 'rustig', geluid('rust')));
      mem.rust = { opDoel: [m.stats[0].opDoel || 0, m.stats[1].opDoel || 0], schoten: [m.stats[0].schoten || 0, m.stats[1].schoten || 0] };
      var b0 = bezitPct(0);
      var bezit = b0 === 50 ? zin('bezitGelijk') : zin('bezitMeer', { t: kort[b0 > 50 ? 0 : 1], n: Math.max(b0, 100 - b0) });
      uit.push(regel(plak(bezit, zin('opDoelRust', { thuis: kort[0], uit: kort[1], h: mem.rust.opDoel[0], a: mem.rust.opDoel[1] })), 1, 'rustig'));
    }

    function tweedeHelft(ev, uit) {
      uit.push(regel(zin('tweedeHelft', { stand: standBeschrijving(), thuis: kort[0], uit: kort[1] }), 3, 'rustig', geluid('tweedehelft')));
    }

    function verlenging(ev, uit) {
      var waarom;
      if (tweedeBeen()) waarom = plak(standBeschrijving(), zin('winnaarMoet'));
      else {
        var reden = m.europa ? (m.knock && !isFinale() ? Z.verlEnkel : Z.verlFinale) : Z.verlBeker;
        waarom = zin('verlStand', { stand: standTekst(m.stand), reden: reden });
      }
      uit.push(regel(plak(zin('verlengingBegin'), waarom, zin('verlengingUitleg')), 3, 'spanning', geluid('rust')));
    }

    function serie(ev, uit) {
      var e = ev.eerste === 1 ? 1 : 0;
      uit.push(regel(zin(m.verlengd ? 'serieNa' : 'serieDirect', { t: kort[e] }), 3, 'spanning', geluid('stilte')));
    }

    function pen(ev, uit) {
      var s = ev.team === 1 ? 1 : 0;
      var sc = Array.isArray(ev.score) ? ev.score : [0, 0];
      var w = { t: kort[s], o: kort[1 - s], s: kortNaam(ev.nemer) || kort[s], k: keeperNaam(ev.keeper), rang: rang(ev.nummer || 1), score: standTekst(sc) };
      var loop = zin('penLoop', w);
      if ((ev.nummer || 0) >= 6 && toeval() < 0.5) loop = plak(Z.penBeslissend, loop);
      var thuis = thuisKant(s);
      var afloop = ev.raak ? zin('penRaak', w) : ev.mis === 'redding' ? zin('penGestopt', w) : zin('penMis', w);
      uit.push(meerdelig([
        { t: loop, toon: 'spanning', geluid: geluid('stilte') },
        { t: afloop, toon: 'goal', geluid: ev.raak ? geluid('goal', { thuis: thuis }) : geluid('redding', { kwaliteit: 3, thuis: thuis }) },
      ], 3, 'goal'));
    }

    // ---- the pre-match build-up ----------------------------------------------------------------

    function standRij(id) {
      try {
        if (typeof E.positie === 'function') {
          var r = E.positie(data, st, id);
          if (r && typeof r === 'object') return r;
        }
        if (typeof E.stand === 'function') {
          var c = club(id);
          var rijen = E.stand(data, st, c ? c.divisie : undefined);
          if (Array.isArray(rijen)) for (var i = 0; i < rijen.length; i++) if (rijen[i] && rijen[i].id === id) return Object.assign({ n: rijen.length }, rijen[i]);
        }
      } catch (e) { /* no standings: their sentences are left out */ }
      return null;
    }
    function ligaAantal(div, rij) {
      if (rij && rij.n) return rij.n;
      try {
        if (typeof E.ligaIds === 'function') return E.ligaIds(data, div).length;
      } catch (e) { /* unknown size */ }
      return 0;
    }
    // The league's round of this match and the number of rounds.
    function ligaRonde() {
      var div = clubs[0] ? clubs[0].divisie : null;
      var r = 0;
      var n = 0;
      var l = m.liga;
      if (l && typeof l === 'object') {
        if (typeof l.ronde === 'number') r = l.ronde;
        if (typeof l.rondes === 'number') n = l.rondes;
        if (l.divisie != null) div = l.divisie;
      } else if (typeof l === 'number') r = l;
      if (!r || !n) {
        if (div != null && st && Number(st.divisie) === Number(div)) {
          if (!r) r = (st.ronde || 0) + 1;
          if (!n && Array.isArray(st.schema)) n = st.schema.length;
        } else if (div != null && typeof E.restVan === 'function') {
          var rest = E.restVan(st, div);
          if (rest) {
            if (!r) r = (Array.isArray(rest.uitslagen) ? rest.uitslagen.length : 0) + 1;
            if (!n && Array.isArray(rest.schema)) n = rest.schema.length;
          }
        }
      }
      return { div: div, r: r || 1, n: n };
    }
    function punten(n) {
      return n + ' ' + (n === 1 ? Z.punt : Z.punten);
    }

    function welkomLiga(regels) {
      var lr = ligaRonde();
      var w = { stadion: stadion(), stad: stad(), thuis: vol[0], uit: vol[1], r: lr.r, liga: ligaNaam(lr.div) };
      regels.push(regel(zin(w.liga ? 'welkomLiga' : 'welkomKaal', w), 3, 'rustig'));
      if (lr.r === 1) regels.push(regel(zin('seizoenBegint'), 1, 'rustig'));
      else standRegels(regels, lr);
      if (lr.r <= 4 && Array.isArray(st.historie) && st.historie.length) {
        var vorig = st.historie[st.historie.length - 1];
        if (vorig && String(vorig.divisie) === String(lr.div) && (vorig.kampioen === ids[0] || vorig.kampioen === vol[0])) {
          regels.push(regel(zin('kampioen', { club: vol[0] }), 1, 'rustig'));
        }
      }
    }

    // Both positions, the matches left and what is at stake at the top or the bottom.
    function standRegels(regels, lr) {
      var rij = [standRij(ids[0]), standRij(ids[1])];
      if (!rij[0] || !rij[1]) return;
      regels.push(regel(plak(
        zin('positie', { club: vol[0], pos: rij[0].pos, punten: punten(rij[0].pt || 0) }),
        zin('positieAnder', { club: vol[1], rang: rang(rij[1].pos), punten: punten(rij[1].pt || 0) })), 1, 'rustig'));
      if (lr.n) {
        var over = lr.n - lr.r + 1;
        if (over === 1) regels.push(regel(zin('nogEen'), 1, 'rustig'));
        else if (over > 1 && over <= 4) regels.push(regel(zin('nogTeGaan', { n: over }), 1, 'rustig'));
      }
      var gespeeld = lr.n ? (lr.r - 1) / lr.n : 0;
      var aantal = ligaAantal(lr.div, rij[0]);
      var liga = E.LIGAS && lr.div != null && heeft.call(E.LIGAS, lr.div) ? E.LIGAS[lr.div] : null;
      var degr = liga && typeof liga.degr === 'number' ? liga.degr : 2;
      var p0 = rij[0].pos;
      var p1 = rij[1].pos;
      if (p0 <= 2 && p1 <= 2 && gespeeld >= 0.5) regels.push(regel(zin('topper'), 2, 'rustig'));
      else if (p0 <= 3 && p1 <= 3 && gespeeld >= 0.3) regels.push(regel(zin('topduel'), 1, 'rustig'));
      else if (aantal && p0 > aantal - (degr + 1) && p1 > aantal - (degr + 1) && gespeeld >= 0.5) regels.push(regel(zin('degradatieduel'), 2, 'rustig'));
    }

    // The national cup's name; another cup (a league cup) is simply "the cup"
    // until its own module names it.
    function bekerNaam() {
      try {
        if (m.soort === 'beker' && typeof E.bekerInfo === 'function') {
          var b = E.bekerInfo(st);
          if (b && b.naam) return tekstVan(b.naam);
        }
      } catch (e) { /* the plain word below */ }
      return Z.deBeker;
    }

    function winnaarZin() {
      return zin(m.penDirect ? 'winnaarDirect' : 'winnaarVerlenging');
    }

    function welkomBeker(regels) {
      var w = { stadion: stadion(), stad: stad(), thuis: vol[0], uit: vol[1], ronde: rondeNaam(m.beker), beker: bekerNaam() };
      regels.push(regel(zin(w.ronde ? 'welkomBeker' : 'welkomBekerKaal', w), 3, 'rustig'));
      var lager = [0, 1].map(function (k) { return !!(clubs[k] && typeof E.lager === 'function' && E.lager(clubs[k])); });
      var zinnen = [];
      if (isFinale()) zinnen.push(zin('bekerFinale'));
      else if (lager[0] !== lager[1]) {
        var klein = lager[0] ? 0 : 1;
        var l1 = ligaNaam(clubs[klein] && clubs[klein].divisie);
        var l2 = ligaNaam(clubs[1 - klein] && clubs[1 - klein].divisie);
        zinnen.push(l1 && l2 ? zin('bekerStuntLigas', { club: vol[klein], ander: vol[1 - klein], liga: l1, liga2: l2 }) : zin('bekerStunt', { club: vol[klein], ander: vol[1 - klein] }));
      } else zinnen.push(zin('bekerVolgende'));
      if (m.knock || m.penDirect) zinnen.push(winnaarZin());
      regels.push(regel(plak.apply(null, zinnen), 1, 'rustig'));
    }

    function welkomInterland(regels) {
      var omschrijving = typeof m.omschrijving === 'string' && m.omschrijving ? m.omschrijving : Z.oefenInterland;
      regels.push(regel(zin('welkomInterland', { stadion: stadion(), stad: stad(), thuis: vol[0], uit: vol[1], wat: omschrijving }), 3, 'rustig'));
      if (m.knock) regels.push(regel(winnaarZin(), 1, 'rustig'));
      regels.push(regel(zin('volksliederen', { vanavond: vanavond() }), 1, 'rustig'));
    }

    function welkomOefen(regels) {
      regels.push(regel(zin('welkomOefen', { stadion: stadion(), stad: stad(), thuis: vol[0], uit: vol[1] }), 3, 'rustig'));
      regels.push(regel(zin('oefenUitleg'), 1, 'rustig'));
    }

    function toernooiNaam() {
      var eu = m.europa;
      if (!eu) return '';
      if (eu.naam) return tekstVan(eu.naam);
      var code = eu.code || eu.comp;
      var lijst = data && data.europa;
      if (code && lijst && heeft.call(lijst, code) && lijst[code].naam) return tekstVan(lijst[code].naam);
      return '';
    }

    // Continental and other two-club competitions: until their own modules
    // tell more, the plain wording of a cup tie or league match.
    function welkomEuropa(regels) {
      var toernooi = toernooiNaam();
      if (!toernooi) {
        if (m.knock) welkomBeker(regels);
        else welkomLiga(regels);
        return;
      }
      var w = { stadion: stadion(), stad: stad(), thuis: vol[0], uit: vol[1], toernooi: toernooi, vanavond: vanavond() };
      regels.push(regel(zin('welkomEuropa', w), 3, 'rustig'));
      var zinnen = [];
      if (tweedeBeen()) zinnen.push(zin('heenStand', { stand: standTekst(m.vooraf || [0, 0]) }), contextZin());
      else if (eersteBeen()) zinnen.push(zin('heenWedstrijd', w));
      else if (isFinale()) zinnen.push(zin('europaFinale', w));
      else if (m.knock) zinnen.push(zin('enkeleWedstrijd', w));
      if (m.knock && !tweedeBeen()) zinnen.push(winnaarZin());
      if (zinnen.length) regels.push(regel(plak.apply(null, zinnen), 1, 'rustig'));
      regels.push(regel(zin('hymne', w), 1, 'rustig'));
    }

    function publiekZin() {
      var aantal = null;
      var vol = false;
      var M = E.MARKT;
      if (M && typeof M.publiek === 'function') {
        try {
          var p = M.publiek(data, st, m, m.locatie || null);
          if (p && typeof p.aantal === 'number' && p.aantal > 0) {
            aantal = p.aantal;
            vol = !!p.uitverkocht;
          }
        } catch (e) { /* the estimate below */ }
      }
      if (aantal === null) {
        var cap = m.locatie && m.locatie.capaciteit ? m.locatie.capaciteit : clubs[0] && clubs[0].capaciteit;
        if (!(cap > 0)) return '';
        aantal = Math.round(cap * 0.85 / 100) * 100;
        if (!(aantal > 0)) return '';
      }
      return zin(vol ? 'uitverkocht' : 'toeschouwers', { n: getal(aantal) });
    }

    function weerZin() {
      var W = E.WEER;
      if (!m.weer || !W || typeof W.commentaar !== 'function') return '';
      try {
        var t = W.commentaar(m.weer, m);
        return typeof t === 'string' ? t.trim() : '';
      } catch (e) {
        return '';
      }
    }

    function scheidsZin() {
      var s = m.scheids;
      if (!s || !s.naam) return '';
      var thuisLand = clubs[0] && clubs[0].land ? String(clubs[0].land).replace(/^([a-z]{2})v$/, '$1') : '';
      var land = s.land && String(s.land) !== thuisLand && m.soort !== 'interland' ? vul(Z.scheidsUit, { land: landNaam(data, s.land) }) : '';
      var t = zin('scheids', { naam: s.naam, uit: land });
      var streng = typeof s.g === 'number' ? s.g : 1;
      var extra = streng >= 1.2 ? Z.scheidsStreng : streng <= 0.85 ? Z.scheidsMild : '';
      if (extra && s.v && typeof Taal !== 'undefined' && Taal.vrouw) extra = Taal.vrouw(extra);
      return plak(t, extra);
    }

    function tactiekZin(k) {
      var ins = m.T[k].instr0 || m.T[k].instr || {};
      var delen = [];
      [['druk', 'laag'], ['druk', 'hoog'], ['tempo', 'laag'], ['tempo', 'hoog'], ['stijl', 'balbezit'], ['stijl', 'counter'],
        ['breedte', 'smal'], ['breedte', 'breed'], ['linie', 'diep'], ['linie', 'hoog'], ['buitenspel', 'ja']].forEach(function (x) {
        if (ins[x[0]] === x[1]) delen.push(Z['instr_' + x[0] + '_' + x[1]]);
      });
      if (!delen.length) return '';
      return vul(Z.tactisch, { t: kort[k], lijst: opsomming(delen) });
    }

    function voorbeschouwing() {
      var regels = [];
      if (m.oefen || m.soort === 'oefen') welkomOefen(regels);
      else if (m.soort === 'interland') welkomInterland(regels);
      else if (m.europa) welkomEuropa(regels);
      else if (isBeker()) welkomBeker(regels);
      else welkomLiga(regels);
      // the greeting by the time of day
      var eerste = regels[0];
      if (eerste && eerste.t.indexOf(Z.welkomWoord) === 0) {
        eerste.t = Z['groet_' + dagdeelSleutel()] + Z.enWelkom + eerste.t.slice(Z.welkomWoord.length);
      }
      var pub = publiekZin();
      if (pub) regels.push(regel(pub, 1, 'rustig'));
      var weer = weerZin();
      if (weer) regels.push(regel(weer, 1, 'rustig'));
      var sch = scheidsZin();
      if (sch) regels.push(regel(sch, 1, 'rustig'));
      for (var k = 0; k < 2; k++) {
        var op = opstellingZin(k);
        if (op) regels.push(regel(op, 1, 'rustig'));
      }
      var tac = [tactiekZin(0), tactiekZin(1)].filter(Boolean);
      if (tac.length) regels.push(regel(plak.apply(null, tac), 1, 'rustig'));
      return regels;
    }

    // ---- the line-up ---------------------------------------------------------------------

    function namenVan(k, rollen) {
      return m.T[k].veld.filter(function (x) { return x.id && rollen.indexOf(x.rol) >= 0; }).map(function (x) { return kortNaam(x.id); }).filter(Boolean);
    }

    // One line of the team: right, centre, left ("centraal" only beside wide players).
    function linie(rechts, midden, links, middenTekst) {
      var delen = [];
      var breed = rechts.length || links.length;
      if (rechts.length) delen.push(vul(Z.opstRechts, { namen: opsomming(rechts) }));
      if (midden.length) delen.push(middenTekst ? middenTekst : breed ? vul(Z.opstCentraal, { namen: opsomming(midden) }) : opsomming(midden));
      if (links.length) delen.push(vul(Z.opstLinks, { namen: opsomming(links) }));
      return delen.length > 1 ? delen.join(', ') : delen[0] || '';
    }

    function opstellingZin(ti) {
      var k = ti === 1 ? 1 : 0;
      var t = m.T[k];
      if (!t || !Array.isArray(t.veld)) return '';
      var keeper = t.veld[0] && t.veld[0].id ? kortNaam(t.veld[0].id) : '';
      var zinnen = [vul(Z.opstKop, { club: vol[k], formatie: t.formatie || '', keeper: keeper || Z.deKeeper })];
      var achter = linie(namenVan(k, ['RB', 'RVB']), namenVan(k, ['CV']), namenVan(k, ['LB', 'LVB']));
      if (achter) zinnen.push(vul(Z.opstAchter, { lijst: achter }));
      var midden = linie(namenVan(k, ['RM']), namenVan(k, ['VM']).concat(namenVan(k, ['CM']), namenVan(k, ['AM'])), namenVan(k, ['LM']));
      if (midden) zinnen.push(vul(Z.opstMidden, { lijst: midden }));
      var spitsen = namenVan(k, ['SP']);
      var spitsTekst = spitsen.length === 2 ? vul(Z.opstDuo, { namen: opsomming(spitsen) }) : spitsen.length ? vul(Z.opstSpits, { namen: opsomming(spitsen) }) : '';
      var voor = linie(namenVan(k, ['RA']), spitsen, namenVan(k, ['LA']), spitsTekst);
      if (voor) zinnen.push(vul(Z.opstVoor, { lijst: voor }));
      var c = aanvoerder(k);
      if (c) zinnen.push(vul(Z.opstAanvoerder, { naam: volNaam(c) }));
      return plak.apply(null, zinnen);
    }

    // ---- quiet minutes ---------------------------------------------------------------------

    function eenVan(lijst) {
      return lijst.length ? lijst[Math.min(lijst.length - 1, Math.floor(toeval() * lijst.length))] : null;
    }
    function spelersOpLijn(k, lijn) {
      return m.T[k].veld.filter(function (x) { return x.id && x.lijn === lijn; }).map(function (x) { return x.id; });
    }
    function willekeurigeSpeler(k, lijn) {
      var id = eenVan(spelersOpLijn(k, lijn));
      if (!id) id = eenVan(m.T[k].veld.filter(function (x, i) { return i > 0 && x.id; }).map(function (x) { return x.id; }));
      return id ? kortNaam(id) || kort[k] : kort[k];
    }

    function eldersRegel() {
      if (!elders || mem.elders >= 6 || m.plus > 0 || !andere.length) return null;
      var kandidaten = [];
      andere.forEach(function (w) {
        var goals = Array.isArray(w && w.goals) ? w.goals : [];
        var s = [0, 0];
        goals.forEach(function (g) {
          if (g.t !== 0 && g.t !== 1) return;
          s[g.t]++;
          var plus = String(g.m == null ? '' : g.m).indexOf('+') >= 0;
          if (g.min === m.min && !plus) kandidaten.push({ w: w, t: g.t, stand: s.slice() });
        });
      });
      if (!kandidaten.length || toeval() >= 0.55) return null;
      var x = eenVan(kandidaten);
      var h = club(x.w.thuis);
      var a = club(x.w.uit);
      var namen = [h ? h.kort || h.naam : x.w.thuis, a ? a.kort || a.naam : x.w.uit];
      mem.elders++;
      return regel(zin('elders', { stad: stadNaam(h && h.stad), club: namen[x.t], tegen: namen[1 - x.t], stand: standTekst(x.stand) }), 1, 'rustig');
    }

    function vasteRegel() {
      if (m.plus > 0 || (m.fase !== 'h1' && m.fase !== 'h2')) return null;
      var min = m.min;
      if ([15, 30, 60, 75, 85].indexOf(min) < 0 || mem.vast[min]) return null;
      mem.vast[min] = true;
      var stand = standBeschrijving();
      var t;
      if (min === 15) t = plak(zin('vast15', { stad: stad() }), stand);
      else if (min === 30) {
        var b0 = bezitPct(0);
        t = plak(zin('vast30'), stand, b0 === 50 ? zin('bezitGelijk') : zin('bezitMeer', { t: kort[b0 > 50 ? 0 : 1], n: Math.max(b0, 100 - b0) }));
      } else if (min === 60) t = plak(zin('vast60'), stand, contextZin());
      else if (min === 75) t = plak(zin('vast75'), stand, contextZin());
      else t = plak(zin('vast85'), stand);
      return regel(t, min >= 60 ? 2 : 1, 'rustig');
    }

    function vulling() {
      if (m.klaar || !SPEELHELFT[m.fase]) return null;
      mem.stil++;
      var r = eldersRegel() || vasteRegel() || anderVulsel();
      if (r) mem.stil = 0;
      return r ? vrouwVorm(r) : null;
    }

    function anderVulsel() {
      var min = m.min;
      // the home fans leave early
      if (!mem.fansWeg && !mem.fansGemeld && !m.neutraal && !m.oefen && m.fase === 'h2' && min >= 78 && min <= 86 &&
          m.stand[1] - m.stand[0] >= 2 && toeval() < 0.3) {
        mem.fansWeg = true;
        mem.fansGemeld = true;
        return regel(zin('fansWeg', { thuis: kort[0], uit: kort[1] }), 1, 'rustig');
      }
      // a striker left on his own
      if (!mem.spits && m.fase === 'h2' && min >= 55 && min <= 70 && toeval() < 0.15) {
        for (var k = 0; k < 2; k++) {
          var slot = m.T[k].veld.filter(function (x) {
            var p = x.id && m.T[k].pm[x.id];
            return x.rol === 'SP' && p && p.min >= 50 && !p.sch;
          })[0];
          if (!slot) continue;
          var cv = m.T[1 - k].veld.filter(function (x) { return x.id && x.rol === 'CV'; })[0];
          mem.spits = true;
          return regel(zin('spitsAlleen', { s: kortNaam(slot.id), v: cv ? kortNaam(cv.id) : kort[1 - k], t: kort[k], o: kort[1 - k] }), 1, 'rustig');
        }
      }
      // the weather
      var w = m.weer;
      if (w && mem.weer < 2 && min >= 20 && (w.wind || w.lucht === 'regen' || w.lucht === 'sneeuw' || w.lucht === 'mist') && toeval() < 0.03) {
        var sl = w.lucht === 'sneeuw' ? 'weerSneeuw' : w.lucht === 'mist' ? 'weerMist' : w.lucht === 'regen' ? 'weerRegen' : 'weerWind';
        var t = zin(sl, { stadion: stadion(), thuis: kort[0] });
        // a remark with a single wording is not made twice
        if (t !== mem.weerZin) {
          mem.weer++;
          mem.weerZin = t;
          return regel(t, 1, 'rustig');
        }
      }
      if (mem.stil < 2 || toeval() >= 0.36) return null;
      var r = toeval();
      var a = m.stand[0];
      var b = m.stand[1];
      if (min > 70 && a !== b && r < 0.3) {
        var achter = a < b ? 0 : 1;
        return regel(zin('druk', { t: kort[achter], o: kort[1 - achter] }), 1, 'rustig');
      }
      if (r < 0.12) return regel(bank('SFEER', null, 'sfeer', { stadion: stadion(), thuis: kort[0], stad: stad() }), 1, 'rustig');
      if (r < 0.2 && min > 20) {
        return regel(plak(zin('telling', {
          n: min, thuis: kort[0], uit: kort[1], h: m.stats[0].schoten || 0, a: m.stats[1].schoten || 0,
        }), standBeschrijving()), 1, 'rustig');
      }
      var b0 = m.stats[0].bezit || 0;
      var b1 = m.stats[1].bezit || 0;
      var kant = toeval() < (b0 + 5) / (b0 + b1 + 10) ? 0 : 1;
      return regel(bank('BEZIT', null, 'bezit', {
        t: kort[kant], o: kort[1 - kant], v: willekeurigeSpeler(kant, 'V'), m: willekeurigeSpeler(kant, 'M'), s: willekeurigeSpeler(kant, 'A'),
      }), 1, 'rustig');
    }

    // ---- full time --------------------------------------------------------------------------

    function winnaar() {
      if (m.winnaar === 0 || m.winnaar === 1) return m.winnaar;
      var a = totaal(0);
      var b = totaal(1);
      return a === b ? -1 : a > b ? 0 : 1;
    }

    function volgendeRonde() {
      try {
        if (typeof E.bekerRondes === 'function' && typeof m.beker === 'string') {
          var rondes = E.bekerRondes(st);
          if (Array.isArray(rondes)) {
            var namen = rondes.map(function (r) { return typeof r === 'string' ? r : r && r.naam; });
            var i = namen.indexOf(m.beker);
            if (i >= 0 && i + 1 < namen.length && namen[i + 1]) return rondeNaam(namen[i + 1]);
          }
        }
      } catch (e) { /* the plain words below */ }
      return Z.volgendeRonde;
    }

    function slotRegel() {
      var s = m.stand;
      var wn = winnaar();
      var w = { stand: standTekst(s), club: '', ander: '' };
      if (wn >= 0) {
        w.club = vol[wn];
        w.ander = vol[1 - wn];
        w.standW = standVoor(s, wn);
      }
      var hoe = m.pen ? 'pen' : m.verlengd ? 'verl' : 'gewoon';
      if (Array.isArray(m.pen)) w.pen = wn >= 0 ? (ENGELS && wn === 1 ? m.pen[1] + '-' + m.pen[0] : standTekst(m.pen)) : standTekst(m.pen);
      if (m.oefen) {
        var u = s[0] === s[1] ? zin('eindGelijk', { thuis: vol[0], uit: vol[1], stand: w.stand }) : zin('eindWinst', Object.assign({ stand: w.standW }, w));
        return regel(plak(u, zin('eindOefen')), 3, 'spanning', geluid('einde', { saldo: s[0] - s[1] }));
      }
      var toernooi = toernooiNaam();
      if (m.europa && toernooi && (m.knock || eersteBeen())) {
        if (eersteBeen()) {
          var t = s[0] === s[1] ? zin('eindHeenGelijk', { stand: w.stand, thuis: vol[0], uit: vol[1] }) : zin('eindHeen', { club: vol[s[0] > s[1] ? 0 : 1], stand: w.stand });
          return regel(t, 3, 'spanning', geluid('einde', { saldo: s[0] - s[1] }));
        }
        w.toernooi = toernooi;
        var zinnen = [];
        if (isFinale()) zinnen.push(zin(hoe === 'pen' ? 'eindFinalePen' : hoe === 'verl' ? 'eindFinaleVerl' : 'eindFinale', w));
        else {
          zinnen.push(zin(hoe === 'pen' ? 'eindEuropaPen' : hoe === 'verl' ? 'eindEuropaVerl' : 'eindEuropa', w));
          if (tweedeBeen()) zinnen.push(totaalZin());
          zinnen.push(zin('europaUit', { club: w.ander }));
        }
        return regel(plak.apply(null, zinnen), 3, 'spanning', geluid('einde', { saldo: isFinale() || wn === 0 ? 1 : -1 }));
      }
      if (m.knock && wn >= 0) {
        var delen = [];
        if (isFinale()) delen.push(zin(hoe === 'pen' ? 'eindBekerPen' : hoe === 'verl' ? 'eindBekerVerl' : 'eindBeker', w), zin('eindBekerFinale', { club: w.club, beker: bekerNaam() }));
        else {
          delen.push(zin(hoe === 'pen' ? 'eindBekerPen' : hoe === 'verl' ? 'eindBekerVerl' : 'eindBeker', w));
          if (tweedeBeen()) delen.push(totaalZin());
          delen.push(zin('naarRonde', { club: w.club, ronde: volgendeRonde() }));
          var lager = [0, 1].map(function (k) { return !!(clubs[k] && typeof E.lager === 'function' && E.lager(clubs[k])); });
          delen.push(lager[wn] && !lager[1 - wn] ? zin('bekerStuntEind') : zin('bekerUit', { club: w.ander }));
        }
        return regel(plak.apply(null, delen), 3, 'spanning', geluid('einde', { saldo: wn === 0 || m.neutraal ? 1 : -1 }));
      }
      var slot = s[0] === s[1] ? zin('eindGelijk', { thuis: vol[0], uit: vol[1], stand: w.stand }) : zin('eindWinst', Object.assign({}, w, { stand: w.standW }));
      return regel(slot, 3, 'spanning', geluid('einde', { saldo: s[0] - s[1] }));
    }

    function terugblik() {
      var r = mem.rust;
      if (!r || m.oefen) return null;
      var d = [0, 1].map(function (k) { return (m.stats[k].opDoel || 0) - r.opDoel[k]; });
      for (var k = 0; k < 2; k++) {
        if (d[k] >= d[1 - k] + 4 && r.opDoel[k] <= r.opDoel[1 - k]) {
          return regel(zin('beterNaRust', { t: kort[k], o: kort[1 - k], n: d[k], n2: d[1 - k] }), 1, 'rustig');
        }
      }
      var goals = m.stand[0] + m.stand[1];
      if (goals >= 6) return regel(zin('spektakel', { n: goals }), 1, 'rustig');
      if (goals === 0 && (m.stats[0].opDoel || 0) + (m.stats[1].opDoel || 0) <= 4) return regel(zin('saai', { dagdeel: dagdeel() }), 1, 'rustig');
      return null;
    }

    function mvdwRegel() {
      var id = m.mvdw;
      if (!id || !m.cijfers || typeof m.cijfers[id] !== 'number') return null;
      var naam = volNaam(id);
      if (!naam) return null;
      return regel(zin('mvdw', { naam: naam, cijfer: komma(m.cijfers[id]) }), 2, 'rustig');
    }

    function eindRegels() {
      var uit = [slotRegel()];
      var tb = terugblik();
      if (tb) uit.push(tb);
      var mv = mvdwRegel();
      if (mv) uit.push(mv);
      return uit;
    }

    function samenvatting() {
      var regels = eindRegels();
      var items = (m.goals || []).map(function (g) {
        var k = g.t === 1 ? 1 : 0;
        var minuut = String(g.m == null ? g.min : g.m).replace('+', ' ' + Z.plus + ' ');
        var naam = kortNaam(g.p) || Z.onbekend;
        var item = vul(Z.goalItem, { m: minuut, naam: naam, t: kort[k] });
        if (g.k === 'p') item = vul(Z.goalItemStraf, { m: minuut, naam: naam, t: kort[k] });
        else if (g.k === 'e') item = vul(Z.goalItemEigen, { m: minuut, naam: naam, t: kort[k] });
        return item;
      });
      if (items.length) regels.splice(1, 0, regel(Z.deDoelpunten + items.join('. ') + '.', 2, 'rustig'));
      return regels.map(vrouwVorm);
    }

    // ---- women's forms -------------------------------------------------------------------

    // The names of both squads and both clubs, each knowing its side, as one
    // pattern per kind with the longest names first: the first match in a
    // line is the first name mentioned, and a name inside a longer one is
    // never taken for itself. A name of both sides counts as the women's.
    var zoekers = null;
    function zoekNamen() {
      if (zoekers) return zoekers;
      var vk = vrouwen[0] ? 0 : 1;
      var spelers = new Map();
      var clubNamen = new Map();
      [vk, 1 - vk].forEach(function (k) {
        var t = m.T[k];
        Object.keys(t.pm || {}).concat(t.veld.map(function (x) { return x.id; }), t.bank || []).forEach(function (id) {
          var sp = speler(id);
          if (!sp) return;
          [sp.naam, sp.kort].forEach(function (n) { if (n && n.length >= 3 && !spelers.has(n)) spelers.set(n, k === vk); });
        });
        [vol[k], kort[k]].forEach(function (n) { if (n && n.length >= 3 && !clubNamen.has(n)) clubNamen.set(n, k === vk); });
      });
      function patroon(namen) {
        var lijst = Array.from(namen.keys()).sort(function (a, b) { return b.length - a.length; });
        return lijst.length ? new RegExp(lijst.map(function (n) { return n.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'); }).join('|')) : null;
      }
      zoekers = { spelers: spelers, clubs: clubNamen, sp: patroon(spelers), cl: patroon(clubNamen) };
      return zoekers;
    }
    // Whether a line of a mixed match is about the women's team: the first
    // player named decides, else the first club named.
    function overVrouwen(t) {
      var z = zoekNamen();
      var x = z.sp && z.sp.exec(t);
      if (x) return z.spelers.get(x[0]) === true;
      x = z.cl && z.cl.exec(t);
      return !!x && z.clubs.get(x[0]) === true;
    }
    function vrouwVorm(r) {
      if (!r || typeof Taal === 'undefined' || !Taal || typeof Taal.vrouw !== 'function') return r;
      // a women's match speaks from the rewritten banks already
      if (alleVrouwen || !gemengd || !overVrouwen(r.t)) return r;
      if (r.delen) {
        r.delen.forEach(function (d) { d.t = Taal.vrouw(d.t); });
        r.t = r.delen.map(function (d) { return d.t; }).join(' ');
      } else r.t = Taal.vrouw(r.t);
      return r;
    }

    // ---- one step ------------------------------------------------------------------------

    var DOE = {
      kans: kans, strafschop: strafschop, overtreding: overtreding, tijdrekken: tijdrekken, buitenspel: buitenspel,
      blessure: blessure, tactiek: tactiek, wissel: wissel, extra: extraTijd, rust: rust, tweedehelft: tweedeHelft,
      verlenging: verlenging, serie: serie, pen: pen,
      startverlenging: function (ev, uit) { uit.push(regel(zin('startVerlenging'), 3, 'spanning', geluid('tweedehelft'))); },
      rustverlenging: function (ev, uit) { uit.push(regel(plak(zin('rustVerlenging'), standBeschrijving(), zin('nogKwartier')), 3, 'rustig', geluid('fluit'))); },
      tweedeverlenging: function (ev, uit) {
        var gelijk = totaal(0) === totaal(1);
        uit.push(regel(plak(zin('tweedeVerlenging'), gelijk ? zin('nogGoal') : contextZin()), 3, 'spanning', geluid('fluit')));
      },
      aftrap: function (ev, uit) {
        voorbeschouwing().forEach(function (r) { uit.push(r); });
        uit.push(regel(zin('aftrap', { t: kort[0], o: kort[1] }), 3, 'spanning', geluid('aftrap')));
        mem.aanvoerder = [aanvoerder(0), aanvoerder(1)];
      },
      einde: function (ev, uit) { eindRegels().forEach(function (r) { uit.push(r); }); },
    };

    function voorGebeurtenissen(evs) {
      var uit = [];
      var lijst = Array.isArray(evs) ? evs : [];
      for (var i = 0; i < lijst.length; i++) {
        var ev = lijst[i];
        if (!ev || typeof ev !== 'object') continue;
        var f = heeft.call(DOE, ev.type) ? DOE[ev.type] : null;
        if (f) f(ev, uit);
      }
      if (!m.klaar && m.fase !== 'voor') {
        for (var k = 0; k < 2; k++) {
          var c = aanvoerder(k);
          if (c && mem.aanvoerder[k] && c !== mem.aanvoerder[k]) uit.push(regel(zin('aanvoerderNieuw', { t: kort[k], naam: volNaam(c) }), 1, 'rustig'));
          if (c) mem.aanvoerder[k] = c;
        }
      }
      if (gemengd && !alleVrouwen) uit.forEach(vrouwVorm);
      return uit;
    }

    return {
      voorGebeurtenissen: voorGebeurtenissen,
      vulling: vulling,
      samenvatting: samenvatting,
      standBeschrijving: standBeschrijving,
      opstellingZin: opstellingZin,
      voorbeschouwing: function () { return voorbeschouwing().map(vrouwVorm); },
      eindRegels: function () { return eindRegels().map(vrouwVorm); },
      geheugen: mem,
    };
  }

  return {
    maak: maak,
    rang: rang,
    opsomming: opsomming,
    hoofdletter: hoofdletter,
    kies: kies,
    vul: vul,
    getal: getal,
    BANK: B,
  };
})();
