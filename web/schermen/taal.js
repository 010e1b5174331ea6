/* Language and texts.
   Owns the running language of the page (Dutch "nl" or English "en", fixed
   when the page loads), the text selector `L` that every module uses, the
   English helpers for names, numbers and round names, the choice of another
   language (stored, then the page reloads), and the women's mode: `vrouw`
   rewrites a text about male players for women's football, and the screen
   filter `V` applies it while `Taal.vrouwModus` is on.
   Published as the page globals `L` and `Taal`. Runs without a page too (the
   engine under Node): the language is then "nl". */
var Taal = (function () {
  'use strict';

  var TALEN = ['nl', 'en'];
  var OPSLAG_TAAL = 'trivelo.taal';

  // ---- the running language ------------------------------------------------

  function inBrowser() {
    return typeof document !== 'undefined' && document !== null && !!document.documentElement;
  }

  function opgeslagenTaal() {
    try {
      if (typeof localStorage === 'undefined' || !localStorage) return null;
      return localStorage.getItem(OPSLAG_TAAL);
    } catch (e) {
      return null;
    }
  }

  // The language the page runs in: the host's choice, else the stored choice,
  // else the browser's language; "nl" whenever anything goes wrong.
  function kiesTaalBijStart() {
    var taal = 'nl';
    try {
      var waarde = typeof TRIVELO_TAAL === 'string' ? TRIVELO_TAAL : '';
      if (waarde === '' || waarde.slice(0, 2) === '__') waarde = opgeslagenTaal();
      if (waarde === 'nl' || waarde === 'en') {
        taal = waarde;
      } else if (inBrowser()) {
        var nav = typeof navigator !== 'undefined' && navigator ? navigator.language : null;
        taal = (nav == null || String(nav).toLowerCase().slice(0, 2) === 'nl') ? 'nl' : 'en';
      } else {
        taal = 'nl';
      }
    } catch (e) {
      taal = 'nl';
    }
    try {
      if (inBrowser()) document.documentElement.lang = taal;
    } catch (e) { /* the attribute is a courtesy to screen readers; the game runs without it */ }
    return taal;
  }

  var NU = kiesTaalBijStart();
  var EN = NU === 'en';

  // ---- world tables for English names --------------------------------------

  function enTabel(naam) {
    var data = typeof TRIVELO_DATA !== 'undefined' ? TRIVELO_DATA : null;
    var en = data && data.en;
    var t = en && Object.prototype.hasOwnProperty.call(en, naam) ? en[naam] : null;
    return t && typeof t === 'object' ? t : null;
  }

  function zoek(tabel, sleutel) {
    if (!tabel || typeof sleutel !== 'string') return undefined;
    return Object.prototype.hasOwnProperty.call(tabel, sleutel) ? tabel[sleutel] : undefined;
  }

  // A women's-league code ("nlv") names the same country as its two letters.
  function landCode(code) {
    var c = code == null ? '' : String(code);
    return /^[a-z]{2}v$/.test(c) ? c.slice(0, 2) : c;
  }

  // ---- English helpers -----------------------------------------------------

  var RANGWOORDEN = ['first', 'second', 'third', 'fourth', 'fifth', 'sixth', 'seventh', 'eighth', 'ninth', 'tenth',
    'eleventh', 'twelfth', 'thirteenth', 'fourteenth', 'fifteenth', 'sixteenth', 'seventeenth', 'eighteenth',
    'nineteenth', 'twentieth'];
  var TELWOORDEN = ['one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten', 'eleven', 'twelve'];
  var MAANDEN = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September', 'October',
    'November', 'December'];

  function rang(n) {
    var g = Math.trunc(Number(n));
    var a = Math.abs(g);
    var honderd = a % 100;
    var tien = a % 10;
    var achter = 'th';
    if (!(honderd >= 11 && honderd <= 13)) {
      if (tien === 1) achter = 'st';
      else if (tien === 2) achter = 'nd';
      else if (tien === 3) achter = 'rd';
    }
    return String(n) + achter;
  }

  function rangWoord(n) {
    return Number.isInteger(n) && n >= 1 && n <= 20 ? RANGWOORDEN[n - 1] : rang(n);
  }

  function telwoord(n) {
    return Number.isInteger(n) && n >= 1 && n <= 12 ? TELWOORDEN[n - 1] : String(n);
  }

  function lijst(items) {
    var l = Array.isArray(items) ? items.map(String) : [];
    if (l.length === 0) return '';
    if (l.length === 1) return l[0];
    return l.slice(0, -1).join(', ') + ' and ' + l[l.length - 1];
  }

  function hoofd(tekst) {
    var t = tekst == null ? '' : String(tekst);
    if (t === '') return t;
    var eerste = String.fromCodePoint(t.codePointAt(0));
    return eerste.toUpperCase() + t.slice(eerste.length);
  }

  function aantal(n, enkelvoud, meervoud) {
    return n + ' ' + (n === 1 ? enkelvoud : meervoud);
  }

  function maand(m) {
    return Number.isInteger(m) && m >= 0 && m <= 11 ? MAANDEN[m] : '';
  }

  function land(code) {
    var c = landCode(code);
    var paar = zoek(enTabel('landen'), c);
    if (Array.isArray(paar) && typeof paar[0] === 'string' && paar[0] !== '') return paar[0];
    return c.toUpperCase();
  }

  function landKaal(code) {
    var n = land(code);
    return n.slice(0, 4) === 'the ' ? n.slice(4) : n;
  }

  function inwoner(code) {
    var paar = zoek(enTabel('landen'), landCode(code));
    if (Array.isArray(paar) && typeof paar[1] === 'string' && paar[1] !== '') return paar[1];
    return land(code);
  }

  function stad(naam) {
    var en = zoek(enTabel('steden'), naam);
    return typeof en === 'string' && en !== '' ? en : naam;
  }

  var SPORTPARK = 'het sportpark van ';

  function stadion(naam) {
    if (typeof naam !== 'string') return naam;
    if (naam.slice(0, SPORTPARK.length) === SPORTPARK && naam.length > SPORTPARK.length) {
      return naam.slice(SPORTPARK.length) + "'s ground";
    }
    if (naam.slice(0, 3) === 'de ') return 'the ' + naam.slice(3);
    if (naam.slice(0, 4) === 'het ') return 'the ' + naam.slice(4);
    return naam;
  }

  function stadionKaal(naam) {
    if (typeof naam !== 'string') return naam;
    if (naam.slice(0, 3) === 'de ') return naam.slice(3);
    if (naam.slice(0, 4) === 'het ') return naam.slice(4);
    return naam;
  }

  function bijnaam(naam) {
    var en = zoek(enTabel('bijnamen'), naam);
    return typeof en === 'string' && en !== '' ? en : 'the visitors';
  }

  function kant(k) {
    if (!EN) return k;
    if (k === 'links') return 'left';
    if (k === 'rechts') return 'right';
    return k;
  }

  // ---- whole words ---------------------------------------------------------
  // A word character is any letter (accented ones included), combining mark,
  // digit or underscore, so "één" and "speelster" are whole words as well.
  // Phrases are found with plain patterns and their edges checked here: a
  // pattern with Unicode classes on both sides is slow to build.

  var UNICODE_WOORD = null;
  var UNICODE_LETTER = null;

  function isWoordTeken(c) {
    if (c < 0) return false;
    if (c < 128) return (c >= 48 && c <= 57) || (c >= 65 && c <= 90) || (c >= 97 && c <= 122) || c === 95;
    if (!UNICODE_WOORD) UNICODE_WOORD = /[\p{L}\p{M}\p{N}]/u;
    return UNICODE_WOORD.test(String.fromCodePoint(c));
  }

  // A letter or combining mark (accented letters written in two parts).
  function isLetter(c) {
    if (c < 0) return false;
    if (c < 128) return (c >= 65 && c <= 90) || (c >= 97 && c <= 122);
    if (!UNICODE_LETTER) UNICODE_LETTER = /[\p{L}\p{M}]/u;
    return UNICODE_LETTER.test(String.fromCodePoint(c));
  }

  // The code point just before position i, or -1 at the start.
  function codeVoor(t, i) {
    if (i <= 0) return -1;
    var c = t.charCodeAt(i - 1);
    if (c >= 0xdc00 && c <= 0xdfff && i >= 2) {
      var h = t.charCodeAt(i - 2);
      if (h >= 0xd800 && h <= 0xdbff) return t.codePointAt(i - 2);
    }
    return c;
  }

  function codeOp(t, i) {
    return i < t.length ? t.codePointAt(i) : -1;
  }

  function heelWoord(t, plek, lengte, zonderBeginGrens) {
    if (!zonderBeginGrens && isWoordTeken(codeVoor(t, plek))) return false;
    return !isWoordTeken(codeOp(t, plek + lengte));
  }

  function regexEscape(s) {
    return s.replace(/[.*+?^${}()|[\]\\\/]/g, '\\$&');
  }

  // Keep the leading capital of what is replaced.
  function zelfdeHoofdletter(gevonden, vervanging) {
    var eerste = gevonden.charAt(0);
    if (eerste !== eerste.toLowerCase() && eerste === eerste.toUpperCase()) return hoofd(vervanging);
    return vervanging;
  }

  // A pattern for a lower-case phrase that also matches it with a leading
  // capital (unless only the lower-case form counts).
  function woordPatroon(frase, alleenKlein) {
    var eerste = frase.charAt(0);
    var rest = regexEscape(frase.slice(1));
    var begin = alleenKlein || eerste.toUpperCase() === eerste
      ? regexEscape(eerste)
      : '[' + regexEscape(eerste) + regexEscape(eerste.toUpperCase()) + ']';
    return new RegExp(begin + rest, 'g');
  }

  // Replaces every whole-word occurrence of a pattern.
  function vervangWoorden(t, patroon, zonderBeginGrens, naar) {
    return t.replace(patroon, function (m, plek, geheel) {
      return heelWoord(geheel, plek, m.length, zonderBeginGrens) ? naar(m) : m;
    });
  }

  // ---- round names ---------------------------------------------------------

  var RONDE_TABEL = [
    ['eerste kwalificatieronde', 'first qualifying round'],
    ['tweede kwalificatieronde', 'second qualifying round'],
    ['derde kwalificatieronde', 'third qualifying round'],
    ['vierde kwalificatieronde', 'fourth qualifying round'],
    ['derde ronde', 'third round'],
    ['vierde ronde', 'fourth round'],
    ['vijfde ronde', 'fifth round'],
    ['kampioenspad', 'champions path'],
    ['competitiepad', 'league path'],
    ['wedstrijd om de derde plaats', 'third-place match'],
    ['voorrondes', 'qualifying'],
    ['eerste voorronde', 'first preliminary round'],
    ['tweede voorronde', 'second preliminary round'],
    ['play-offronde', 'play-off round'],
    ['groepsfase', 'group stage'],
    ['voorronde', 'preliminary round'],
    ['eerste ronde', 'first round'],
    ['tweede ronde', 'second round'],
    ['tussenronde', 'knockout play-offs'],
    ['1/32 finales', 'round of 64', 'breuk'],
    ['1/16 finales', 'round of 32', 'breuk'],
    ['achtste ronde', 'eighth round'],
    ['laatste 64', 'round of 64'],
    ['zestiende finales', 'round of 32'],
    ['achtste finales', 'round of 16'],
    ['kwartfinales', 'quarter-finals'],
    ['halve finales', 'semi-finals'],
    ['finale', 'final'],
    ['heenwedstrijd', 'first leg'],
    ['terugwedstrijd', 'second leg'],
    ['return', 'second leg'],
    ['nacompetitie', 'play-offs', 'elkeVorm'],
    ['competitiefase', 'league phase'],
    ['speeldag', 'matchday'],
    ['speelronde', 'matchday'],
  ];
  var RONDES = RONDE_TABEL.map(function (r) {
    var elkeVorm = r[2] === 'elkeVorm';
    return {
      patroon: elkeVorm ? new RegExp(regexEscape(r[0]), 'gi') : woordPatroon(r[0], false),
      en: r[1],
      elkeVorm: elkeVorm,
      zonderBeginGrens: r[2] === 'breuk',
    };
  });

  function vertaalRonde(naam) {
    var t = naam;
    RONDES.forEach(function (r) {
      t = vervangWoorden(t, r.patroon, r.zonderBeginGrens, function (m) {
        return r.elkeVorm ? (m.charAt(0) === 'N' ? hoofd(r.en) : r.en) : zelfdeHoofdletter(m, r.en);
      });
    });
    return t;
  }

  function ronde(naam) {
    if (!EN || typeof naam !== 'string') return naam;
    return vertaalRonde(naam);
  }

  // ---- women's football ----------------------------------------------------

  var WERKWOORDMERKERS = new Set(('nog kunnen er te ze geen in al wel en een door voordat zonder zichtbaar zeldzaam ' +
    'voortaan vrijgemaakt vrijgeloot verzonnen vandaag van toegevoegd terug sterker samen realistischer overal ' +
    'opnieuw op nu meteen leeg hoeven gevuld gevoeliger gewonnen begonnen bekend best dan die als aan de het zes ' +
    'vijf twee drie vier één beter goed slecht niet ook dus nodig klaar weg verder gespeeld geweest alle allemaal ' +
    'zo erg heel veel weinig toch wat hier daar blij tevreden ontevreden gestopt verkocht vertrokken gekomen ' +
    'gebleven geblesseerd geschorst beschikbaar afgelopen voorbij binnen uit om met bij na tot voor over onder mee ' +
    'echt jullie wij we jij u zij hun zich zelf even pas wellicht misschien zeker altijd nooit vaak soms meer ' +
    'minder genoeg zijn dak').split(' '));

  // "zijn" as a possessive: followed by white space and a word that is not
  // a verb marker. The next word is letters (accented ones too), apostrophes
  // and hyphens; a number, punctuation or the end of the text leaves "zijn"
  // alone.
  var ZIJN = /[Zz]ijn(?=\s)/g;

  function volgendWoord(t, i) {
    var j = i;
    while (j < t.length && /\s/.test(t.charAt(j))) j++;
    var begin = j;
    while (j < t.length) {
      var c = t.codePointAt(j);
      if (c === 39 || c === 0x2019 || c === 45 || isLetter(c)) j += c > 0xffff ? 2 : 1;
      else break;
    }
    if (j === begin || isWoordTeken(codeOp(t, j))) return null;
    return t.slice(begin, j);
  }

  function regel(van, naar, alleenKlein) {
    return { patroon: woordPatroon(van, alleenKlein), naar: naar };
  }

  var VROUW_REGELS = [
    regel('hij', 'zij'),
    regel('hem', 'haar'),
    regel('speler', 'speelster'), regel('spelers', 'speelsters'),
    regel('spelersgroep', 'speelstersgroep'), regel('spelersraad', 'speelstersraad'),
    regel('spelerskern', 'speelsterskern'),
    regel('jeugdspeler', 'jeugdspeelster'), regel('jeugdspelers', 'jeugdspeelsters'),
    regel('doelman', 'doelvrouw'), regel('doelmannen', 'doelvrouwen'),
    regel('aanvoerder', 'aanvoerster'), regel('aanvoerders', 'aanvoersters'),
    regel('man van de wedstrijd', 'vrouw van de wedstrijd'),
    regel('een man minder', 'een speelster minder', true), regel('een man meer', 'een speelster meer', true),
    regel('één man minder', 'één speelster minder', true), regel('één man meer', 'één speelster meer', true),
    regel('tien man', 'tien speelsters', true), regel('negen man', 'negen speelsters', true),
    regel('acht man', 'acht speelsters', true), regel('elf man', 'elf speelsters', true),
    regel('zeven man', 'zeven speelsters', true),
    regel('he', 'she'),
    regel('him', 'her'),
    regel('his', 'her'),
    regel('himself', 'herself'),
    regel('man of the match', 'player of the match'),
    regel('a man down', 'a player down', true), regel('a man up', 'a player up', true),
    regel('a man short', 'a player short', true),
    regel('ten men', 'ten players', true), regel('nine men', 'nine players', true),
    regel('eight men', 'eight players', true), regel('seven men', 'seven players', true),
    regel('sportsman', 'sportswoman'),
  ];

  // Every rule needs one of these letter groups; most runs of a screen
  // (numbers, names, dates) contain none and are left as they are at once.
  var KAN_VERANDEREN = /zijn|hij|he|hi|speler|doelm|aanvoerder|man|men/i;

  function herschrijf(run) {
    if (!KAN_VERANDEREN.test(run)) return run;
    var t = run.replace(ZIJN, function (m, plek, geheel) {
      if (isWoordTeken(codeVoor(geheel, plek))) return m;
      var volgend = volgendWoord(geheel, plek + m.length);
      if (volgend === null || WERKWOORDMERKERS.has(volgend.toLowerCase())) return m;
      return zelfdeHoofdletter(m, 'haar');
    });
    for (var i = 0; i < VROUW_REGELS.length; i++) {
      var r = VROUW_REGELS[i];
      t = vervangWoorden(t, r.patroon, false, function (m) { return zelfdeHoofdletter(m, r.naar); });
    }
    return t;
  }

  function vrouw(tekst) {
    if (tekst == null) return tekst;
    var t = String(tekst);
    if (t.indexOf('<') < 0) return herschrijf(t);
    // Only the text between tags changes; tags and attributes stay as they are.
    return t.replace(/(^|>)([^<]*)/g, function (m, voor, run) { return voor + herschrijf(run); });
  }

  // The screen filter: every screen text and announcement passes through it.
  // On the screens of a match between a women's and a men's team (`gemengd`)
  // the commentary decides per sentence, so the text is left as it is.
  function V(tekst, wedstrijd) {
    if (!api.vrouwModus) return tekst;
    if (wedstrijd && wedstrijd.gemengd) return tekst;
    return vrouw(tekst);
  }

  // ---- choosing another language ------------------------------------------
  // The settings record and its saving belong to the page's storage; they are
  // passed in by the screen that offers the choice, or found on the page's
  // storage module when it is there (`Opslag` with `inst` and `bewaarInst`).

  function opslagModule() {
    var o = typeof Opslag !== 'undefined' ? Opslag : null;
    return o && typeof o === 'object' ? o : null;
  }

  function schrijfTaal(taal) {
    try {
      if (typeof localStorage !== 'undefined' && localStorage) localStorage.setItem(OPSLAG_TAAL, taal);
    } catch (e) { /* without a local store the host's stored settings carry the choice */ }
  }

  function herlaadPagina() {
    if (typeof location !== 'undefined' && location && typeof location.reload === 'function') location.reload();
  }

  // Gives a promise of { ok, tekst, herladen }.
  function kies(keuze, opties) {
    var o = opties || {};
    var opslag = opslagModule();
    var inst = o.inst || (opslag && opslag.inst) || null;
    var bewaar = o.bewaarInst || (opslag && typeof opslag.bewaarInst === 'function' ? opslag.bewaarInst : null);
    var herlaad = typeof o.herlaad === 'function' ? o.herlaad : herlaadPagina;
    var taal = keuze === 'en' ? 'en' : 'nl';
    function bewaarNu() {
      try {
        return Promise.resolve(bewaar ? bewaar(inst) : true).catch(function () { return false; });
      } catch (e) {
        return Promise.resolve(false);
      }
    }
    if (taal === NU) {
      if (inst) inst.taalGekozen = true;
      return bewaarNu().then(function () {
        return {
          ok: true,
          herladen: false,
          tekst: L('Het spel staat al in het Nederlands.', 'The game is already in English.'),
        };
      });
    }
    if (inst) {
      inst.taal = taal;
      inst.taalGekozen = true;
    }
    schrijfTaal(taal);
    return bewaarNu().then(function () {
      herlaad();
      return { ok: true, herladen: true, tekst: '' };
    });
  }

  var api = {
    nu: NU,
    en: EN,
    TALEN: TALEN,
    rang: rang,
    rangWoord: rangWoord,
    telwoord: telwoord,
    lijst: lijst,
    hoofd: hoofd,
    aantal: aantal,
    maand: maand,
    land: land,
    landKaal: landKaal,
    inwoner: inwoner,
    stad: stad,
    stadion: stadion,
    stadionKaal: stadionKaal,
    bijnaam: bijnaam,
    ronde: ronde,
    vertaalRonde: vertaalRonde,
    kant: kant,
    vrouw: vrouw,
    V: V,
    vrouwModus: false,
    kies: kies,
  };
  return api;
})();

// The text selector: the English text in an English page, else the Dutch.
// Any kind of value works, so whole tables are chosen in one call.
function L(nl, en) {
  return Taal.en ? en : nl;
}

globalThis.Taal = Taal;
globalThis.L = L;
