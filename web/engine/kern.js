/* The engine namespace. Every engine file and every game module attaches
   its functions and tables to `Engine`; the page and the tests reach the
   engine only through it. The core also holds the few small helpers that
   every engine file uses; each file binds them once to local names. */
var Engine = globalThis.Engine || {};
globalThis.Engine = Engine;

(function (E) {
  'use strict';

  // A table without a prototype: ids from data or saves can never reach
  // Object.prototype through it.
  E.tabel = function tabel(obj) {
    return Object.assign(Object.create(null), obj);
  };

  // `x` held between `min` and `max`.
  E.klem = function klem(min, max, x) {
    return x < min ? min : x > max ? max : x;
  };

  // Runs work made in pieces (a generator that yields between them) to its
  // end at once; its return value.
  E.doorloop = function doorloop(gen) {
    var x = gen.next();
    while (!x.done) x = gen.next();
    return x.value;
  };

  // A comparison of texts by the collation of `taal` (the platform's own
  // when left out), made at its first use: making a collation costs the
  // page's start tens of milliseconds. Without one, plain code-unit order.
  E.collatie = function collatie(taal) {
    var vergelijk = null;
    return function (a, b) {
      if (vergelijk === null) {
        try {
          vergelijk = new Intl.Collator(taal).compare;
        } catch (e) {
          vergelijk = function (x, y) { return x < y ? -1 : x > y ? 1 : 0; };
        }
      }
      return vergelijk(a, b);
    };
  };

  // A cache on a record that is never saved or copied: not enumerable.
  // Every match sets some thirty of them: one descriptor serves every call
  // (its value emptied afterwards, so it holds on to nothing).
  var VERBORGEN = { value: undefined, writable: true, configurable: true, enumerable: false };
  E.verborgenVeld = function verborgenVeld(obj, naam, waarde) {
    VERBORGEN.value = waarde;
    try {
      Object.defineProperty(obj, naam, VERBORGEN);
    } finally {
      VERBORGEN.value = undefined;
    }
    return waarde;
  };
  // Fills a hidden member that the record already has, empty (a match
  // record is made with the ones its play adds), or makes it.
  E.vulVerborgen = function vulVerborgen(obj, naam, waarde) {
    if (naam in obj) obj[naam] = waarde;
    else E.verborgenVeld(obj, naam, waarde);
    return waarde;
  };
})(Engine);
