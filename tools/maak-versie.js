'use strict';
// Writes web/versie.js: the human-readable release moment and the 12-digit
// build id that the host reads out of the embedded file. The moment comes from
// TRIVELO_BOUW (YYYYMMDDhhmm) when set, else from the clock (local time).
const fs = require('node:fs');
const path = require('node:path');

const MAANDEN = ['januari', 'februari', 'maart', 'april', 'mei', 'juni', 'juli',
  'augustus', 'september', 'oktober', 'november', 'december'];

function bouwId(d) {
  const p = (n) => String(n).padStart(2, '0');
  return `${d.getFullYear()}${p(d.getMonth() + 1)}${p(d.getDate())}${p(d.getHours())}${p(d.getMinutes())}`;
}

function versieTekst(bouw) {
  const j = bouw.slice(0, 4), m = Number(bouw.slice(4, 6)), d = Number(bouw.slice(6, 8));
  return `${d} ${MAANDEN[m - 1]} ${j}, ${bouw.slice(8, 10)}.${bouw.slice(10, 12)} uur`;
}

function inhoud(bouw) {
  return `var TRIVELO_VERSIE = "${versieTekst(bouw)}";\nvar TRIVELO_BOUW = "${bouw}";\n`;
}

if (require.main === module) {
  const bouw = process.env.TRIVELO_BOUW || bouwId(new Date());
  if (!/^\d{12}$/.test(bouw)) {
    console.error('TRIVELO_BOUW moet 12 cijfers zijn (JJJJMMDDuumm)');
    process.exit(1);
  }
  const doel = process.argv[2] || path.join(__dirname, '..', 'web', 'versie.js');
  const tekst = inhoud(bouw);
  // Only rewrite when the content changes, so an unchanged build stays unchanged.
  if (!fs.existsSync(doel) || fs.readFileSync(doel, 'utf8') !== tekst) fs.writeFileSync(doel, tekst);
  console.log(`versie.js: ${bouw}`);
}

module.exports = { inhoud, versieTekst, bouwId };
