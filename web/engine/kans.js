/* Chance.
   Owns the three kinds of chance of the game:
   - seeded generators (`maakRng`, Mulberry32): every match, a new game's
     fixtures and the draws of competitions run on one, so the same seed gives
     the same outcome;
   - fixed numbers (`vastGetal`, FNV-1a over the text's UTF-16 code units):
     a number in [0, 1) that follows from a text alone, such as a player id and
     a purpose word; `vastGetalVan` and `vastGetallen` give the same numbers
     for a beginning and one or more endings without joining the texts;
     `zaadRnd` seeds a generator the same way;
   - the platform's unseeded random source, reached only through
     `Engine.willekeur()`, so tests can replace it (`zetWillekeur`).
   The helpers `schud` and `kiesGewogen` draw from a generator in a fixed
   order, which the replays of matches depend on. */
(function (Engine) {
  'use strict';

  var TWEE32 = 4294967296;
  var FNV_BEGIN = 0x811c9dc5;
  var FNV_PRIEM = 0x01000193;
  // Local names for the built-ins of the hot paths: a lookup on the global
  // object is slow in some hosts (Node's vm contexts among them).
  var imul = Math.imul;
  var floor = Math.floor;
  var eindig = Number.isFinite;
  var isLijst = Array.isArray;

  var bron = Math.random;

  // The platform's random value in [0, 1); every unseeded draw of the page
  // goes through here.
  function willekeur() {
    return bron();
  }

  // Replaces the unseeded source (tests); gives back the previous one.
  function zetWillekeur(f) {
    if (typeof f !== 'function') throw new TypeError('zetWillekeur: een functie zonder argumenten verwacht');
    var oud = bron;
    bron = f;
    return oud;
  }

  function controleerSeed(seed, wie) {
    if (typeof seed !== 'number' || !eindig(seed)) {
      throw new TypeError(wie + ': seed moet een eindig getal zijn, niet ' + String(seed));
    }
  }

  // Mulberry32: the whole state is one unsigned 32-bit integer; each call
  // allocates nothing. The state lives in a one-element typed array rather
  // than a captured variable: where small integers are 31 bits (the
  // browser), half of the states do not fit one and a captured variable
  // would box every other draw's state in a number of its own on the heap.
  function maakRng(seed) {
    controleerSeed(seed, 'maakRng');
    var s = new Int32Array(1);
    s[0] = seed >>> 0;
    var rnd = function () {
      var a = s[0] = (s[0] + 0x6d2b79f5) | 0;
      var t = imul(a ^ (a >>> 15), 1 | a);
      t = (t + imul(t ^ (t >>> 7), 61 | t)) ^ t;
      return ((t ^ (t >>> 14)) >>> 0) / TWEE32;
    };
    // The state now, as a seed: maakRng(rnd.staat()) draws what rnd draws
    // next. Lets a saved game keep a seed instead of what it produced.
    rnd.staat = function () { return s[0] >>> 0; };
    return rnd;
  }

  function nieuweSeed() {
    return floor(Engine.willekeur() * TWEE32);
  }

  function controleerRng(rnd, wie) {
    if (typeof rnd !== 'function') throw new TypeError(wie + ': een generator (functie) verwacht');
  }

  // A shuffled copy; the list itself stays as it is. n - 1 draws for n items.
  function schud(lijst, rnd) {
    if (!isLijst(lijst)) throw new TypeError('schud: een lijst verwacht');
    controleerRng(rnd, 'schud');
    var kopie = lijst.slice();
    for (var i = kopie.length - 1; i > 0; i--) {
      var j = floor(rnd() * (i + 1));
      var x = kopie[i];
      kopie[i] = kopie[j];
      kopie[j] = x;
    }
    return kopie;
  }

  // One item with probability proportional to its weight; exactly one draw
  // whenever the list is not empty. A negative or non-finite weight counts as
  // 0, and an item of weight 0 is never chosen while another has weight.
  function kiesGewogen(rnd, items, gewicht) {
    controleerRng(rnd, 'kiesGewogen');
    if (!isLijst(items)) throw new TypeError('kiesGewogen: een lijst verwacht');
    if (typeof gewicht !== 'function') throw new TypeError('kiesGewogen: een gewichtfunctie verwacht');
    var n = items.length;
    if (n === 0) return undefined;
    var gewichten = new Array(n);
    var totaal = 0;
    for (var i = 0; i < n; i++) {
      var w = Number(gewicht(items[i]));
      if (!(w > 0) || !eindig(w)) w = 0;
      gewichten[i] = w;
      totaal += w;
    }
    if (!(totaal > 0) || !eindig(totaal)) return items[floor(rnd() * n)];
    var r = rnd() * totaal;
    var laatste = -1;
    for (var k = 0; k < n; k++) {
      if (gewichten[k] === 0) continue;
      laatste = k;
      r -= gewichten[k];
      if (r <= 0) return items[k];
    }
    return items[laatste];
  }

  // 32-bit FNV-1a of a text, each UTF-16 code unit combined whole.
  function fnv1a(tekst) {
    if (typeof tekst !== 'string') throw new TypeError('fnv1a: een tekst verwacht');
    return fnvVerder(FNV_BEGIN, tekst) >>> 0;
  }

  // The FNV-1a state after `tekst`, continuing from state `h`.
  function fnvVerder(h, tekst) {
    for (var i = 0; i < tekst.length; i++) {
      h ^= tekst.charCodeAt(i);
      h = imul(h, FNV_PRIEM);
    }
    return h;
  }

  // The fixed number of a text: in [0, 1), four decimals.
  function vastGetal(tekst) {
    if (typeof tekst !== 'string') throw new TypeError('vastGetal: een tekst verwacht');
    return (fnv1a(tekst) % 10000) / 10000;
  }

  // vastGetal(begin + einde), without building the joined text.
  function vastGetalVan(begin, einde) {
    if (typeof begin !== 'string' || typeof einde !== 'string') throw new TypeError('vastGetalVan: twee teksten verwacht');
    return ((fnvVerder(fnvVerder(FNV_BEGIN, begin), einde) >>> 0) % 10000) / 10000;
  }

  // vastGetal(begin + einden[i]) for every i, written into `uit` (a list or
  // a typed array) and returned. The shared beginning is hashed once: a
  // player's fixed numbers for several purposes cost little more than one.
  function vastGetallen(begin, einden, uit) {
    if (typeof begin !== 'string') throw new TypeError('vastGetallen: een tekst verwacht');
    if (!isLijst(einden)) throw new TypeError('vastGetallen: een lijst van teksten verwacht');
    for (var j = 0; j < einden.length; j++) {
      if (typeof einden[j] !== 'string') throw new TypeError('vastGetallen: een lijst van teksten verwacht');
    }
    var h = fnvVerder(FNV_BEGIN, begin);
    for (var i = 0; i < einden.length; i++) uit[i] = ((fnvVerder(h, einden[i]) >>> 0) % 10000) / 10000;
    return uit;
  }

  // A generator seeded by a text: the same question gets the same answer.
  function zaadRnd(tekst) {
    if (typeof tekst !== 'string') throw new TypeError('zaadRnd: een tekst verwacht');
    return maakRng(fnv1a(tekst));
  }

  // A draw from a table of values `n` with weights `w` (the match's tables of
  // durations and kinds); the last value when rounding leaves something over.
  function trekUit(rnd, tab) {
    var tot = 0;
    for (var j = 0; j < tab.w.length; j++) tot += tab.w[j];
    var r = rnd() * tot;
    for (var i = 0; i < tab.w.length; i++) {
      r -= tab.w[i];
      if (r <= 0) return tab.n[i];
    }
    return tab.n[tab.n.length - 1];
  }

  Object.assign(Engine, {
    willekeur: willekeur,
    trekUit: trekUit,
    zetWillekeur: zetWillekeur,
    maakRng: maakRng,
    nieuweSeed: nieuweSeed,
    schud: schud,
    kiesGewogen: kiesGewogen,
    fnv1a: fnv1a,
    vastGetal: vastGetal,
    vastGetalVan: vastGetalVan,
    vastGetallen: vastGetallen,
    zaadRnd: zaadRnd,
  });
})(globalThis.Engine || (globalThis.Engine = {}));
