'use strict';
/* Benchmark of the world files: size raw and gzip-compressed, and the time to
   read the compact world, unpack it into its records and build the index in
   Node (fresh vm context per run). The page's own figures in Chromium come
   from bench/start.js and bench/wereld-browser.js.
   Use: node bench/wereld.js [web folder] [runs] */
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');
const zlib = require('node:zlib');

const WEB = path.join(__dirname, '..', 'web');
const map = path.resolve(process.argv[2] || WEB);
const runs = Number(process.argv[3] || 5);

const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
const lees = (naam) => fs.readFileSync(path.join(map, naam));
console.log('wereld: ' + path.relative(process.cwd(), map));
for (const naam of ['data.js', 'wereld.bin', 'oudspelers.js', 'oud.bin']) {
  const tekst = lees(naam);
  console.log('  ' + naam.padEnd(14) + ' ruw ' + mb(tekst.length).padStart(9) + ', gzip (niveau 9) ' +
    mb(zlib.gzipSync(tekst, { level: 9 }).length).padStart(9));
}

const ligas = fs.readFileSync(path.join(WEB, 'competities', 'ligas.js'), 'utf8');
const wereld = fs.readFileSync(path.join(WEB, 'engine', 'wereld.js'), 'utf8');
const tekst = lees('wereld.bin');
const tijden = [];
for (let i = 0; i < runs; i++) {
  const ctx = vm.createContext({});
  vm.runInContext(ligas, ctx);
  vm.runInContext(wereld, ctx);
  ctx.tekst = tekst;
  const t0 = process.hrtime.bigint();
  vm.runInContext('doc = Engine.leesWereldBestand(tekst)', ctx);
  const t1 = process.hrtime.bigint();
  vm.runInContext('data = Engine.pakWereldUit(doc)', ctx);
  const t2 = process.hrtime.bigint();
  vm.runInContext('Engine.indexeer(data)', ctx);
  const t3 = process.hrtime.bigint();
  tijden.push([t1 - t0, t2 - t1, t3 - t2].map((x) => Number(x) / 1e6));
}
tijden.sort((a, b) => a[0] + a[1] + a[2] - b[0] - b[1] - b[2]);
const med = tijden[Math.floor(tijden.length / 2)];
console.log('  Node ' + process.version + ', mediaan van ' + runs + ':');
console.log('    lezen (document, kolommen): ' + med[0].toFixed(0) + ' ms');
console.log('    uitpakken (pakWereldUit):   ' + med[1].toFixed(0) + ' ms');
console.log('    index (indexeer):           ' + med[2].toFixed(0) + ' ms');
console.log('    samen:                      ' + (med[0] + med[1] + med[2]).toFixed(0) + ' ms');
