'use strict';
// Shared harness of the page tests: loads the page's scripts in the order of
// web/index.html into one vm context, the way the browser would run them.
// Options:
//   vervang: { 'data.js': '/abs/path/fixture.js', ... }  load another file in a script's place
//   zonder:  ['schermen/app.js']                         leave scripts out (the screen module by default)
//   tot:     'engine/kern.js'                            stop after this script
//   globals: { ... }                                     extra globals set before the first script
// `laadHier` loads the same scripts into this process's own global context.
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const WEB = path.join(__dirname, '..', 'web');
const FIXTURES = path.join(__dirname, 'fixtures');

function scriptLijst() {
  const html = fs.readFileSync(path.join(WEB, 'index.html'), 'utf8');
  const lijst = [];
  const re = /<script\s+src="([^"]+)"(?:\s+defer)?\s*><\/script>/g;
  let m;
  while ((m = re.exec(html))) lijst.push(m[1]);
  return lijst;
}

function maakContext(globals) {
  const g = {
    console, setTimeout, clearTimeout, setInterval, clearInterval, queueMicrotask,
    structuredClone, TextEncoder, TextDecoder, URL, URLSearchParams,
    TRIVELO_TOKEN: '__TRIVELO_TOKEN__', TRIVELO_TAAL: '__TRIVELO_TAAL__', TRIVELO_PAGINA: '__TRIVELO_PAGINA__',
    ...globals,
  };
  const ctx = vm.createContext(g);
  return ctx;
}

// The scripts to load, in page order, each with the file that stands in its place.
function* bestanden(opties) {
  const vervang = opties.vervang || {};
  const zonder = new Set(opties.zonder || ['schermen/app.js']);
  for (const src of scriptLijst()) {
    if (zonder.has(src)) continue;
    const bestand = vervang[src] || path.join(WEB, src);
    if (!fs.existsSync(bestand)) {
      throw new Error(`script ${src} ontbreekt (${bestand}); draai eerst de build (scripts/bouw.sh)`);
    }
    yield [src, bestand];
    if (opties.tot === src) return;
  }
}

// The generated world's scripts only name the compact files beside them; the
// page fetches those after its first screen. Here the world is made ready at
// once, right after the engine's world module has loaded, so every later
// script and every test finds TRIVELO_DATA and TRIVELO_OUD as before.
function wereldKlaarNa(src, g, geladen) {
  if (src !== 'engine/wereld.js' || !g.Engine || typeof g.Engine.laadWereldNu !== 'function') return;
  const naast = { TRIVELO_DATA: geladen.get('data.js'), TRIVELO_OUD: geladen.get('oudspelers.js') };
  g.Engine.laadWereldNu((naam, globaal) => fs.readFileSync(path.join(path.dirname(naast[globaal] || path.join(WEB, 'x')), naam)));
}

function laadPagina(opties = {}) {
  const ctx = maakContext(opties.globals || {});
  const geladen = new Map();
  for (const [src, bestand] of bestanden(opties)) {
    vm.runInContext(fs.readFileSync(bestand, 'utf8'), ctx, { filename: bestand });
    geladen.set(src, bestand);
    wereldKlaarNa(src, ctx, geladen);
  }
  return ctx;
}

// The same scripts in this process's own global context, as a browser runs
// them (the benchmarks compare both; a vm context makes every global lookup
// slower). Returns the global object.
function laadHier(opties = {}) {
  const geladen = new Map();
  for (const [src, bestand] of bestanden(opties)) {
    vm.runInThisContext(fs.readFileSync(bestand, 'utf8'), { filename: bestand });
    geladen.set(src, bestand);
    wereldKlaarNa(src, globalThis, geladen);
  }
  return globalThis;
}

// `vervang` for the small test world in place of the generated one.
const KLEINE_WERELD = Object.freeze({
  'data.js': path.join(FIXTURES, 'wereld-klein.js'),
  'oudspelers.js': path.join(FIXTURES, 'oud-klein.js'),
});

module.exports = { laadPagina, laadHier, scriptLijst, KLEINE_WERELD, WEB, FIXTURES };
