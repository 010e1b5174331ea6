'use strict';
// Packs the page folder web/ into the one blob that the game program embeds.
// Text files and the world's compact files are stored gzip-compressed (the
// host sends them as they are to browsers that accept gzip); sounds and
// pictures are stored plain.
// Usage: node tools/maak-blob.js <web folder> <output file>
// Layout: see host/kern/blob.h.
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const GECOMPRIMEERD = new Set(['.html', '.css', '.js', '.json', '.bin', '.txt', '.svg', '.md']);

function bestanden(map, basis = map) {
  const lijst = [];
  for (const naam of fs.readdirSync(map).sort()) {
    if (naam.startsWith('.')) continue;
    const vol = path.join(map, naam);
    const st = fs.statSync(vol);
    if (st.isDirectory()) lijst.push(...bestanden(vol, basis));
    else if (st.isFile()) lijst.push(path.relative(basis, vol).split(path.sep).join('/'));
  }
  return lijst;
}

function maakBlob(webMap) {
  const koppen = [];
  const delen = [];
  let positie = 0;
  const paden = bestanden(webMap);
  for (const pad of paden) {
    const plat = fs.readFileSync(path.join(webMap, pad));
    const gz = GECOMPRIMEERD.has(path.extname(pad).toLowerCase());
    const opgeslagen = gz ? zlib.gzipSync(plat, { level: 9 }) : plat;
    const naam = Buffer.from(pad, 'utf8');
    const kop = Buffer.alloc(2 + naam.length + 1 + 12);
    kop.writeUInt16LE(naam.length, 0);
    naam.copy(kop, 2);
    kop.writeUInt8(gz ? 1 : 0, 2 + naam.length);
    kop.writeUInt32LE(plat.length, 3 + naam.length);
    kop.writeUInt32LE(opgeslagen.length, 7 + naam.length);
    kop.writeUInt32LE(positie, 11 + naam.length);
    koppen.push(kop);
    delen.push(opgeslagen);
    positie += opgeslagen.length;
  }
  const begin = Buffer.alloc(12);
  begin.write('TRVBLOB1', 0, 'latin1');
  begin.writeUInt32LE(paden.length, 8);
  return { blob: Buffer.concat([begin, ...koppen, ...delen]), aantal: paden.length };
}

if (require.main === module) {
  const [webMap, uit] = process.argv.slice(2);
  if (!webMap || !uit) {
    console.error('gebruik: node tools/maak-blob.js <web-map> <uitvoer>');
    process.exit(2);
  }
  const { blob, aantal } = maakBlob(webMap);
  // Rewrite only on change, so the program is not relinked for nothing.
  if (!fs.existsSync(uit) || !fs.readFileSync(uit).equals(blob)) {
    fs.writeFileSync(uit + '.tmp', blob);
    fs.renameSync(uit + '.tmp', uit);
  }
  console.log(`blob: ${aantal} bestanden, ${blob.length} bytes`);
}

module.exports = { maakBlob };
