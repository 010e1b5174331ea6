/* The engine namespace. Every engine file and every game module attaches
   its functions and tables to `Engine`; the page and the tests reach the
   engine only through it. */
var Engine = globalThis.Engine || {};
globalThis.Engine = Engine;
