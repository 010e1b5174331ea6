#!/usr/bin/env node
'use strict';
/* Checks the two commentary text files against each other and against the
   commentary module:
   - both have the same banks and keys, in the same shape, with the same
     number of templates per key, and the same placeholders in every entry;
   - the banks have the numbers of templates the commentator is built for;
   - a build-up that names the provider ({a}) is used only with a provider;
   - every sentence key the module asks for exists.

     node tools/commentaar-controle.js

   Prints every fault and exits with 1 when there is one. The tests run it
   too (`controleer`). */

const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const WEB = path.join(__dirname, '..', 'web', 'presentatie');

// The banks and the number of templates of each key.
const AANTALLEN = {
  OPBOUW: {
    open_a: 8, open: 6, voorzet_a: 5, voorzet: 2, counter_a: 4, counter: 2, afstand_a: 2, afstand: 4, corner_a: 4, corner: 2,
    corner_eerste_a: 3, corner_eerste: 2, corner_tweede_a: 3, corner_tweede: 2, 'corner_kort-kop_a': 3, 'corner_kort-kop': 1,
    'corner_kort-schot_a': 3, 'corner_kort-schot': 1, vrijetrap_voorzet_a: 3, vrijetrap_voorzet: 1, vrijetrap: 3, solo: 4,
  },
  JUICH: { gewoon: 6, groot: 6, na: 4 },
  GOAL: { alg: 8, kop: 4, afstand: 3, vrijetrap: 2, solo: 2, counter: 2 },
  REDDING: { 3: 5, 2: 5, 1: 4 },
  REDDING_CORNER: { 2: 3, 1: 2 },
  NAAST: { 3: 4, 2: 4, 1: 4 },
  KOPMIS: 3,
  KOPNAAST: 3,
  GEBLOKT: 4,
  GEBLOKT_CORNER: 4,
  PAAL: 4,
  OVERTREDING: 5,
  GEEL: 5,
  TWEEDEGEEL: 2,
  ROOD: 2,
  BUITENSPEL: 4,
  WISSEL: 4,
  BEZIT: 17,
  SFEER: 5,
};

// Sentence keys the module builds from a prefix.
const FAMILIES = {
  dagdeel_: ['ochtend', 'middag', 'avond'],
  groet_: ['ochtend', 'middag', 'avond'],
  eerste_: ['comp', 'beker', 'europa', 'land'],
  rang_: ['comp', 'beker', 'europa', 'land'],
  instr_: ['druk_laag', 'druk_hoog', 'tempo_laag', 'tempo_hoog', 'stijl_balbezit', 'stijl_counter', 'breedte_smal',
    'breedte_breed', 'linie_diep', 'linie_hoog', 'buitenspel_ja'],
};

function laad(bestand, naam) {
  const ctx = vm.createContext({});
  vm.runInContext(fs.readFileSync(bestand, 'utf8') + '\n;this.__x = ' + naam + ';', ctx, { filename: bestand });
  return ctx.__x;
}

function plaatshouders(t) {
  return Array.from(new Set(String(t).match(/\{[A-Za-z0-9_]+\}/g) || [])).sort().join(' ');
}

// Compares two values of the same place in both files.
function vergelijk(a, b, plek, fouten) {
  if (Array.isArray(a) || Array.isArray(b)) {
    if (!Array.isArray(a) || !Array.isArray(b)) return fouten.push(plek + ': een lijst in de ene taal, geen lijst in de andere');
    if (a.length !== b.length) fouten.push(plek + ': ' + a.length + ' tegen ' + b.length + ' varianten');
    for (let i = 0; i < Math.min(a.length, b.length); i++) vergelijk(a[i], b[i], plek + '[' + i + ']', fouten);
    return;
  }
  if (a && typeof a === 'object') {
    if (!b || typeof b !== 'object') return fouten.push(plek + ': een tabel in de ene taal, niet in de andere');
    for (const k of Object.keys(a)) if (!(k in b)) fouten.push(plek + '.' + k + ': ontbreekt in het Engels');
    for (const k of Object.keys(b)) if (!(k in a)) fouten.push(plek + '.' + k + ': ontbreekt in het Nederlands');
    for (const k of Object.keys(a)) if (k in b) vergelijk(a[k], b[k], plek + '.' + k, fouten);
    return;
  }
  if (typeof a !== typeof b) return fouten.push(plek + ': soort verschilt (' + typeof a + ', ' + typeof b + ')');
  if (typeof a === 'number') {
    if (a !== b) fouten.push(plek + ': ' + a + ' tegen ' + b);
    return;
  }
  if (typeof a === 'string') {
    if (a.trim() === '' || b.trim() === '') fouten.push(plek + ': lege tekst');
    if (plaatshouders(a) !== plaatshouders(b)) fouten.push(plek + ': plaatshouders ' + (plaatshouders(a) || '-') + ' tegen ' + (plaatshouders(b) || '-'));
  }
}

function telling(bank, verwacht, plek, fouten) {
  if (typeof verwacht === 'number') {
    if (!Array.isArray(bank)) return fouten.push(plek + ': geen lijst');
    if (bank.length !== verwacht) fouten.push(plek + ': ' + bank.length + ' templates, verwacht ' + verwacht);
    return;
  }
  if (!bank || typeof bank !== 'object') return fouten.push(plek + ': ontbreekt');
  for (const k of Object.keys(verwacht)) telling(bank[k], verwacht[k], plek + '.' + k, fouten);
  for (const k of Object.keys(bank)) if (!(k in verwacht)) fouten.push(plek + '.' + k + ': onbekende sleutel');
}

// The sentence keys the module names: zin('x'), zin(c ? 'x' : 'y'), Z.x.
function gevraagdeSleutels(code) {
  const uit = new Set();
  const re = /\bzin\(/g;
  let m;
  while ((m = re.exec(code))) {
    let diepte = 1;
    let i = re.lastIndex;
    let eerste = '';
    while (i < code.length && diepte > 0) {
      const c = code[i];
      if (c === '(') diepte++;
      else if (c === ')') diepte--;
      else if ((c === ',' || c === '{') && diepte === 1) break;
      if (diepte > 0) eerste += c;
      i++;
    }
    // literals after a comparison are values tested, not keys
    for (const x of eerste.replace(/[!=]==\s*'[^']*'/g, '').match(/'([A-Za-z0-9_]+)'/g) || []) uit.add(x.slice(1, -1));
  }
  for (const x of code.match(/\bZ\.([A-Za-z0-9_]+)/g) || []) uit.add(x.slice(2));
  for (const pre of Object.keys(FAMILIES)) for (const k of FAMILIES[pre]) uit.add(pre + k);
  return uit;
}

function controleer(nl, en, code) {
  const fouten = [];
  vergelijk(nl, en, 'tekst', fouten);
  for (const [taal, b] of [['nl', nl], ['en', en]]) {
    for (const naam of Object.keys(AANTALLEN)) telling(b[naam], AANTALLEN[naam], taal + '.' + naam, fouten);
    if (!Array.isArray(b.RANG) || b.RANG.length !== 34) fouten.push(taal + '.RANG: 34 rangtelwoorden verwacht');
    for (const [k, lijst] of Object.entries(b.OPBOUW || {})) {
      for (const t of lijst) {
        const metA = t.indexOf('{a}') >= 0;
        if (k.endsWith('_a') && !metA) fouten.push(taal + '.OPBOUW.' + k + ': noemt de aangever niet: ' + t);
        if (!k.endsWith('_a') && metA) fouten.push(taal + '.OPBOUW.' + k + ': noemt een aangever die er niet is: ' + t);
      }
    }
    const rc = b.REDDING_CORNER && b.REDDING_CORNER[2];
    if (Array.isArray(rc)) {
      for (const i of rc) if (!Number.isInteger(i) || !b.REDDING[2] || i < 0 || i >= b.REDDING[2].length) fouten.push(taal + '.REDDING_CORNER.2: geen redding ' + i);
    }
    if (code) {
      for (const k of gevraagdeSleutels(code)) if (!b.Z || !(k in b.Z)) fouten.push(taal + '.Z.' + k + ': ontbreekt, maar de commentator vraagt erom');
    }
  }
  return fouten;
}

function controleerBestanden() {
  const nl = laad(path.join(WEB, 'commentaar-nl.js'), 'COMMENTAAR_NL');
  const en = laad(path.join(WEB, 'commentaar-en.js'), 'COMMENTAAR_EN');
  const code = fs.readFileSync(path.join(WEB, 'commentaar.js'), 'utf8');
  return controleer(nl, en, code);
}

if (require.main === module) {
  const fouten = controleerBestanden();
  if (fouten.length) {
    process.stderr.write(fouten.join('\n') + '\n' + fouten.length + ' fout(en) in de commentaarteksten\n');
    process.exit(1);
  }
  process.stdout.write('commentaarteksten: Nederlands en Engels kloppen met elkaar en met de commentator\n');
}

module.exports = { controleer, controleerBestanden, AANTALLEN };
