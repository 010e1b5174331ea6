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

  // A cache on a record that is never saved or copied: not enumerable.
  E.verborgenVeld = function verborgenVeld(obj, naam, waarde) {
    Object.defineProperty(obj, naam, { value: waarde, writable: true, configurable: true, enumerable: false });
    return waarde;
  };
})(Engine);
