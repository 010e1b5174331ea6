'use strict';
/* Benchmark of the world file: size raw and gzip-compressed, and the time to
   parse it and build the index in Node (fresh vm context per run, from the
   start of the script to the index being ready).
   Use: node bench/wereld.js [web/data.js] [runs] */
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');
const zlib = require('node:zlib');

const WEB = path.join(__dirname, '..', 'web');
const bestand = path.resolve(process.argv[2] || path.join(WEB, 'data.js'));
const runs = Number(process.argv[3] || 5);

const tekst = fs.readFileSync(bestand, 'utf8');
const ruw = Buffer.byteLength(tekst);
const gz6 = zlib.gzipSync(tekst, { level: 6 }).length;
const gz9 = zlib.gzipSync(tekst, { level: 9 }).length;
const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
console.log('wereld: ' + path.relative(process.cwd(), bestand));
console.log('  grootte ruw:          ' + mb(ruw));
console.log('  gzip (niveau 6 / 9):  ' + mb(gz6) + ' / ' + mb(gz9));

const ligas = fs.readFileSync(path.join(WEB, 'competities', 'ligas.js'), 'utf8');
const wereld = fs.readFileSync(path.join(WEB, 'engine', 'wereld.js'), 'utf8');
const script = new vm.Script(tekst, { filename: 'data.js' });
const tijden = [];
for (let i = 0; i < runs; i++) {
  const ctx = vm.createContext({});
  vm.runInContext(ligas, ctx);
  vm.runInContext(wereld, ctx);
  const t0 = process.hrtime.bigint();
  script.runInContext(ctx);
  const t1 = process.hrtime.bigint();
  vm.runInContext('Engine.indexeer(TRIVELO_DATA)', ctx);
  const t2 = process.hrtime.bigint();
  tijden.push([Number(t1 - t0) / 1e6, Number(t2 - t1) / 1e6]);
}
tijden.sort((a, b) => a[0] + a[1] - b[0] - b[1]);
const med = tijden[Math.floor(tijden.length / 2)];
console.log('  Node ' + process.version + ', mediaan van ' + runs + ':');
console.log('    parse (JSON.parse van de letterlijke tekst): ' + med[0].toFixed(0) + ' ms');
console.log('    index (indexeer):                           ' + med[1].toFixed(0) + ' ms');
console.log('    samen:                                      ' + (med[0] + med[1]).toFixed(0) + ' ms');
