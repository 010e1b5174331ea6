#!/usr/bin/env node
'use strict';
/* Writes the calendar data of the page (web/kaldata.js, global
   TRIVELO_KALENDER) from the rules of the football year in regels.js:
   league round periods, national-cup rounds and finals, super cups, transfer
   windows, the continental match weeks with their qualifying rounds, and the
   men's and women's international windows of 2026/27.
   Every date is made by a rule; none is a published fixture date. The output
   is deterministic (no clock, no randomness, integer day arithmetic) and is
   checked before it is written: no league round in an international window,
   rounds at least 3 days apart, nothing of a league after 30 May.
   Day arithmetic is the page's own calendar module, loaded with the league
   table, so tool and game count days the same way.
   Use:  node tools/kalender/genereer.js [--uit DIR] [--controleer] [--schrijf-checksums] */
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');
const crypto = require('node:crypto');
const R = require('./regels.js');

const WORTEL = path.join(__dirname, '..', '..');
const CHECKSUMS = path.join(__dirname, 'checksums.json');
const VERSIE = 1;

// The engine core, the league table and the calendar module, without a page.
function laadEngine() {
  const ctx = vm.createContext({ console });
  for (const f of ['engine/kern.js', 'competities/ligas.js', 'competities/kalender.js']) {
    vm.runInContext(fs.readFileSync(path.join(WORTEL, 'web', f), 'utf8'), ctx, { filename: f });
  }
  return ctx;
}

const CTX = laadEngine();
const E = CTX.Engine;
const K = E.KALENDER;
const { dagNr: nr, datum, plus, weekdag } = K;

// ---- days from rules ---------------------------------------------------------

// The season's year of a month: July to December 2026, else 2027.
function jaarVan(maand) { return maand >= 7 ? 2026 : 2027; }

function dm(md, jaar) { return (jaar || jaarVan(+md.slice(0, 2))) + '-' + md; }

// The n-th weekday of a month (n = -1: the last).
function nde([maand, wd, n]) {
  const j = jaarVan(maand);
  const eerste = j + '-' + String(maand).padStart(2, '0') + '-01';
  if (n > 0) {
    const d = plus(eerste, ((wd - weekdag(eerste)) + 7) % 7 + 7 * (n - 1));
    if (+d.slice(5, 7) !== maand) throw new Error('regel ' + JSON.stringify([maand, wd, n]) + ': zo veel ' + wd + 'en heeft de maand niet');
    return d;
  }
  const volgende = maand === 12 ? (j + 1) + '-01-01' : j + '-' + String(maand + 1).padStart(2, '0') + '-01';
  const laatste = plus(volgende, -1);
  return plus(laatste, -(((weekdag(laatste) - wd) + 7) % 7));
}

function periode(a, b) { return [a, b]; }
function overlapt(p, lijst) { return lijst.some((q) => q && p[0] <= q[1] && p[1] >= q[0]); }
function binnen(d, p) { return !!p && d >= p[0] && d <= p[1]; }

// Mondays from a to b (both days), in order.
function maandagen(a, b) {
  const uit = [];
  let z = nr(a) + ((1 - weekdag(a)) + 7) % 7;
  for (; z <= nr(b); z += 7) uit.push(datum(z));
  return uit;
}

// k picks spread evenly over a list, first and last included.
function spreid(lijst, k) {
  if (k <= 0) return [];
  if (lijst.length < k) throw new Error('te weinig ruimte: ' + k + ' nodig, ' + lijst.length + ' beschikbaar');
  if (k === 1) return [lijst[0]];
  const uit = [];
  for (let i = 0; i < k; i++) uit.push(lijst[Math.round(i * (lijst.length - 1) / (k - 1))]);
  return uit;
}

// k picks spread evenly inside a list, away from both ends.
function spreidBinnen(lijst, k) {
  if (k <= 0) return [];
  if (lijst.length < k) throw new Error('te weinig ruimte: ' + k + ' nodig, ' + lijst.length + ' beschikbaar');
  const uit = [];
  for (let i = 0; i < k; i++) uit.push(lijst[Math.floor((i + 0.5) * lijst.length / k)]);
  return uit;
}

// ---- international windows -----------------------------------------------------

function vensters(regels) {
  return regels.map((r) => {
    const van = r.naSeizoen ? plus(R.SEIZOEN_EIND, ((1 - weekdag(R.SEIZOEN_EIND)) + 7) % 7 || 7) : nde(r.van);
    return periode(van, plus(van, r.dagen - 1));
  });
}
const INTERLANDS = vensters(R.INTERLANDS);
const INTERLANDS_V = vensters(R.INTERLANDS_V);

function feestdagen() { return [dm(R.FEESTDAGEN[0]), dm(R.FEESTDAGEN[1])]; }

// A midweek free for continental or cup matches: no window and no holidays
// on its Tuesday to Thursday.
function vrijeMidweek(maandag, windows) {
  const mid = [plus(maandag, 1), plus(maandag, 3)];
  return !overlapt(mid, windows) && !overlapt(mid, [feestdagen()]);
}

// ---- continental competitions ------------------------------------------------------

function week(regel, vorm) { const m = nde(regel); return [plus(m, vorm[0]), plus(m, vorm[1])]; }

function maakEuropa() {
  const uit = {};
  for (const [code, r] of Object.entries(R.UEFA)) {
    const windows = r.vrouwen ? INTERLANDS_V : INTERLANDS;
    const t = { dagen: [], ko: [], finale: null, voor: [] };
    if (r.dagen) {
      const [a, b] = r.dagen.tussen.map((x) => dm(x));
      const vrij = maandagen(a, b).filter((m) => vrijeMidweek(m, windows));
      const herfst = spreid(vrij, r.dagen.aantal);
      const alle = herfst.concat(r.dagen.januari.map(nde));
      t.dagen = alle.map((m, i) => {
        const vorm = i === alle.length - 1 ? r.dagen.laatste : r.dagen.vorm;
        return [plus(m, vorm[0]), plus(m, vorm[1])];
      });
    }
    t.ko = r.ko.map((paar, i) => {
      const vorm = i === r.ko.length - 1 && r.koLaatsteVorm ? r.koLaatsteVorm : r.koVorm;
      return paar.map((w) => week(w, vorm));
    });
    if (r.finale) {
      const d = plus(nde(r.finale.dag), -(r.finale.min || 0));
      t.finale = { datum: d, stadion: null, stad: r.finale.stad };
    }
    t.voor = r.voor.map((paar, i) => paar.map((w, leg) => week(w, r.voorVormen ? r.voorVormen[i][leg] : r.voorVorm)));
    uit[code] = t;
  }
  return uit;
}

// Days of the men's continental matches of the league phase and knock-outs
// (not the qualifying rounds): national midweek rounds and cup rounds avoid
// these weeks.
function uefaWeken(europa, vrouwen) {
  const codes = vrouwen ? ['WCL', 'WEC'] : ['CL', 'EL', 'ECL'];
  const perioden = [];
  for (const c of codes) {
    const t = europa[c];
    perioden.push(...t.dagen);
    t.ko.forEach((paar) => perioden.push(...paar));
    if (t.finale) perioden.push([t.finale.datum, t.finale.datum]);
  }
  return perioden;
}

// ---- leagues --------------------------------------------------------------------------

function rondesVan(liga) {
  const n = liga.aantal % 2 === 0 ? liga.aantal - 1 : liga.aantal;
  return n * (liga.keer || 2);
}

// The leagues that get a calendar: per country in the rules its leagues up
// to the given depth below the top league.
function kalenderLigas() {
  const uit = [];
  for (const [key, l] of Object.entries(E.LIGAS)) {
    if (!R.LANDEN[l.land] || l.amateur) continue;
    if (E.LIGAS[key].vrouwen !== undefined && !R.LANDEN[l.land].vrouwen) continue;
    let d = 0;
    let x = l;
    while (x && x.boven != null) { x = E.LIGAS[x.boven]; d++; }
    if (d <= (R.LIGA_DIEPTE[l.land] || 1)) uit.push(Number(key));
  }
  return uit.sort((a, b) => a - b);
}

// The winter break of a league rule as a list of at most one period.
function winterstop(r) {
  return r.winter ? [[dm(r.winter[0]), dm(r.winter[1])]] : [];
}

function regelVan(land, key) {
  const basis = R.LANDEN[land];
  return Object.assign({}, basis, (basis.ligas && basis.ligas[key]) || {});
}

// Days of a period without those inside any of the given periods, kept only
// when the core day (the Saturday, or the midweek's first day) stays.
function snoei(p, kern, verboden) {
  let [a, b] = p;
  if (verboden.some((q) => binnen(kern, q))) return null;
  while (a < kern && verboden.some((q) => binnen(a, q))) a = plus(a, 1);
  while (b > kern && verboden.some((q) => binnen(b, q))) b = plus(b, -1);
  return [a, b];
}

// Two rounds start at least 3 days after the previous one ends (counting
// at most 3 of its days): the earlier one gives up its last days first,
// then the later one its first days.
function maakRuimte(rondes) {
  for (let i = 1; i < rondes.length; i++) {
    const v = rondes[i - 1];
    const p = rondes[i];
    while (nr(p[0]) < Math.min(nr(v[1]), nr(v[0]) + 3) + 3 && v[1] > v[0]) v[1] = plus(v[1], -1);
    while (nr(p[0]) < Math.min(nr(v[1]), nr(v[0]) + 3) + 3 && p[0] < p[1]) p[0] = plus(p[0], 1);
  }
  return rondes;
}

function ligaRondes(key, europa) {
  const liga = E.LIGAS[key];
  const r = regelVan(liga.land, key);
  const n = rondesVan(liga);
  const windows = r.vrouwen ? INTERLANDS_V : INTERLANDS;
  const start = nde(r.start);
  const eind = nde(r.eind);
  const winter = winterstop(r);
  const verboden = windows.concat(winter, [[plus(R.SEIZOEN_EIND, 1), '2027-12-31']]);

  const weekenden = [];
  for (let z = nr(start); z <= nr(eind); z += 7) {
    const zat = datum(z);
    const p = snoei([plus(zat, r.weekend[0]), plus(zat, r.weekend[1])], zat, verboden);
    if (p) weekenden.push(p);
  }
  let rondes;
  if (weekenden.length >= n) {
    rondes = spreid(weekenden, n);
  } else {
    const bezet = uefaWeken(europa, r.vrouwen);
    const midweken = maandagen(plus(weekenden[0][1], 1), weekenden[weekenden.length - 1][0])
      .map((m) => [plus(m, r.midweek[0]), plus(m, r.midweek[1])])
      .filter((p) => !overlapt(p, verboden) && !overlapt([plus(p[0], -1), plus(p[1], 1)], bezet) && !overlapt(p, [feestdagen()]) || (liga.land === 'gb' && !overlapt(p, verboden)));
    const mis = n - weekenden.length;
    rondes = weekenden.concat(spreidBinnen(midweken, mis)).sort((a, b) => (a[0] < b[0] ? -1 : 1));
  }
  return maakRuimte(rondes.map((p) => [p[0], p[1]]));
}

// ---- cups, super cups, windows ---------------------------------------------------------

function maakBekers(europa, ligas) {
  const uit = {};
  const landen = Object.keys(R.BEKERS).concat(R.BEKER_LANDEN);
  for (const land of landen) {
    const r = Object.assign({}, R.BEKER_STANDAARD, R.BEKERS[land] || {});
    const vrouwen = /v$/.test(land) && land.length === 3;
    const windows = vrouwen ? INTERLANDS_V : INTERLANDS;
    // League rounds of the country's leagues with a calendar: a cup round
    // never shares its days with one of the top league's.
    const ligaKey = Object.keys(ligas).map(Number).filter((k) => E.LIGAS[k].land === land && E.LIGAS[k].boven == null)[0];
    const competitie = ligaKey != null ? ligas[ligaKey] : [];
    const finale = nde(r.finale);
    const eersteMaandag = nde(r.eerste);
    const vorm = (weekend) => (weekend ? [4, 7] : [1, 3]);
    const eerste = [plus(eersteMaandag, vorm(r.weekend || r.eersteWeekend)[0]), plus(eersteMaandag, vorm(r.weekend || r.eersteWeekend)[1])];
    // Free midweeks (or weekends) between the first round and the final,
    // outside the windows, the holidays, the winter break and the top
    // league's own midweek rounds. Continental weeks count as free: few
    // clubs play in both, and the club calendar moves their cup day.
    const winter = R.LANDEN[land] ? winterstop(R.LANDEN[land]) : [];
    const weken = maandagen(plus(eerste[1], 4), plus(finale, -10))
      .map((m) => [plus(m, vorm(r.weekend)[0]), plus(m, vorm(r.weekend)[1])])
      .filter((p) => !overlapt(p, windows) && !overlapt(p, [feestdagen()]) && !overlapt(p, winter) && (r.weekend || !overlapt(p, competitie)));
    let rest;
    try {
      rest = spreidBinnen(weken, r.rondes.length - 1);
    } catch (e) {
      throw new Error('beker ' + land + ': ' + e.message);
    }
    const perioden = [eerste].concat(rest);
    uit[land] = {
      rondes: r.rondes.map((naam, i) => ({ naam, van: perioden[i][0], tot: perioden[i][1] })),
      finale: { datum: finale, stadion: r.stadion || null, stad: r.stad || null },
    };
  }
  return uit;
}

function maakSuper(ligas) {
  const uit = {};
  for (const [land, r] of Object.entries(R.SUPER)) {
    const top = Object.keys(ligas).map(Number).filter((k) => E.LIGAS[k].land === land && E.LIGAS[k].boven == null)[0];
    const eerste = ligas[top][0][0];
    // The chosen weekday in the week (Monday to Sunday) r.weken weeks before the league's first round.
    const maandag = plus(eerste, -(((weekdag(eerste) + 6) % 7)) - 7 * r.weken);
    const d = plus(maandag, (r.dag + 6) % 7);
    uit[land] = { datum: d, stadion: r.stadion || null, stad: r.stad || null };
  }
  return uit;
}

function werkdagNa(d) {
  const w = weekdag(d);
  return w === 6 ? plus(d, 2) : w === 0 ? plus(d, 1) : d;
}

function maakVensters() {
  const uit = {};
  const landen = [...new Set(Object.keys(R.LANDEN).concat(Object.keys(R.VENSTERS).filter((l) => l !== 'standaard')))];
  for (const land of landen.sort()) {
    const r = Object.assign({}, R.VENSTERS.standaard, R.VENSTERS[land] || {});
    uit[land] = {
      zomer: [dm(r.zomer[0], 2026), werkdagNa(dm(r.zomer[1], 2026))],
      winter: [dm(r.winter[0], 2027), werkdagNa(dm(r.winter[1], 2027))],
    };
  }
  return uit;
}

// ---- the whole record -------------------------------------------------------------------

function maakKalender() {
  const europa = maakEuropa();
  const ligas = {};
  for (const key of kalenderLigas()) ligas[key] = ligaRondes(key, europa);
  const u = R.UEFA_SUPER;
  return {
    ligas,
    bekers: maakBekers(europa, ligas),
    super: maakSuper(ligas),
    vensters: maakVensters(),
    europa,
    uefaSuper: { datum: plus(nde(u.week), u.dag), stadion: u.stadion, stad: u.stad },
    interlands: INTERLANDS,
    interlandsV: INTERLANDS_V,
  };
}

// ---- checks --------------------------------------------------------------------------------

// Every rule the data must keep; returns the broken ones as texts.
function controleer(k) {
  const fout = [];
  // The calendar module reads this record while it is checked.
  CTX.TRIVELO_KALENDER = k;
  const isDatum = (d) => K.isDatum(d);
  const isPeriode = (p) => Array.isArray(p) && isDatum(p[0]) && isDatum(p[1]) && p[0] <= p[1];
  for (const [key, rondes] of Object.entries(k.ligas)) {
    const liga = E.LIGAS[key];
    const windows = liga.vrouwen ? k.interlandsV : k.interlands;
    if (rondes.length !== rondesVan(liga)) fout.push('competitie ' + key + ': ' + rondes.length + ' rondes, ' + rondesVan(liga) + ' verwacht');
    rondes.forEach((p, i) => {
      if (!isPeriode(p)) { fout.push('competitie ' + key + ' ronde ' + (i + 1) + ': geen periode ' + JSON.stringify(p)); return; }
      if (overlapt(p, windows)) fout.push('competitie ' + key + ' ronde ' + (i + 1) + ' valt in een interlandperiode: ' + p.join(' – '));
      if (p[1] > R.SEIZOEN_EIND) fout.push('competitie ' + key + ' ronde ' + (i + 1) + ' na ' + R.SEIZOEN_EIND + ': ' + p[1]);
      if (i > 0) {
        const v = rondes[i - 1];
        if (nr(p[0]) < Math.min(nr(v[1]), nr(v[0]) + 3) + 3) fout.push('competitie ' + key + ' ronde ' + (i + 1) + ' minder dan 3 dagen na ronde ' + i + ': ' + v.join(' – ') + ', ' + p.join(' – '));
      }
    });
    // The calendar module takes these dates as they are.
    const bijLaden = K.ligaDatums(Number(key), rondes.length);
    if (JSON.stringify(bijLaden) !== JSON.stringify(rondes)) fout.push('competitie ' + key + ': de kalendermodule verschuift de rondes');
  }
  for (const [land, b] of Object.entries(k.bekers)) {
    const lijst = b.rondes.map((r) => [r.van, r.tot]).concat([[b.finale.datum, b.finale.datum]]);
    lijst.forEach((p, i) => {
      if (!isPeriode(p)) fout.push('beker ' + land + ' ronde ' + (i + 1) + ': geen periode');
      else if (i > 0 && nr(p[0]) - nr(lijst[i - 1][1]) < 3) fout.push('beker ' + land + ' ronde ' + (i + 1) + ' minder dan 3 dagen na de vorige');
    });
    if (b.finale.datum > R.SEIZOEN_EIND) fout.push('beker ' + land + ': finale na ' + R.SEIZOEN_EIND);
  }
  for (const [code, t] of Object.entries(k.europa)) {
    const alle = [].concat(t.dagen, ...t.ko, ...t.voor, t.finale ? [[t.finale.datum, t.finale.datum]] : []);
    alle.forEach((p) => { if (!isPeriode(p)) fout.push('toernooi ' + code + ': geen periode ' + JSON.stringify(p)); });
    const volgorde = [].concat(...t.voor, t.dagen, ...t.ko, t.finale ? [[t.finale.datum, t.finale.datum]] : []);
    for (let i = 1; i < volgorde.length; i++) if (volgorde[i][0] <= volgorde[i - 1][1]) fout.push('toernooi ' + code + ': data niet op volgorde bij ' + volgorde[i][0]);
  }
  for (const [land, v] of Object.entries(k.vensters)) {
    for (const s of ['zomer', 'winter']) if (!isPeriode(v[s])) fout.push('transferperiode ' + land + ' ' + s + ' is geen periode');
  }
  for (const [land, s] of Object.entries(k.super)) {
    const top = Object.keys(k.ligas).filter((x) => E.LIGAS[x].land === land && E.LIGAS[x].boven == null)[0];
    if (!(s.datum < k.ligas[top][0][0])) fout.push('supercup ' + land + ' niet voor de competitie');
  }
  [k.interlands, k.interlandsV].forEach((l) => l.forEach((p) => { if (!isPeriode(p)) fout.push('interlandperiode ' + JSON.stringify(p)); }));
  return fout;
}

// ---- files ------------------------------------------------------------------------------------

function alsScript(waarde) {
  const json = JSON.stringify(waarde);
  return '/* Generated by tools/kalender/genereer.js (version ' + VERSIE + '); do not edit. Every date follows\n' +
    '   from the rules in tools/kalender/regels.js; none is a published fixture date. */\n' +
    "var TRIVELO_KALENDER = JSON.parse('" + json.replace(/\\/g, '\\\\').replace(/'/g, "\\'") + "');\n";
}

function schrijfAtomair(doel, tekst) {
  const tmp = doel + '.' + process.pid + '.tmp';
  fs.writeFileSync(tmp, tekst);
  fs.renameSync(tmp, doel);
}

const sha256 = (tekst) => crypto.createHash('sha256').update(tekst).digest('hex');

function main(argv) {
  const uitIdx = argv.indexOf('--uit');
  const map = uitIdx >= 0 ? path.resolve(argv[uitIdx + 1]) : path.join(WORTEL, 'web');
  const k = maakKalender();
  const fout = controleer(k);
  if (fout.length) {
    fout.forEach((f) => console.error('regel geschonden: ' + f));
    console.error('kalender: niets geschreven');
    return 1;
  }
  const tekst = alsScript(k);
  fs.mkdirSync(map, { recursive: true });
  const doel = path.join(map, 'kaldata.js');
  schrijfAtomair(doel, tekst);
  const som = sha256(tekst);
  console.log('geschreven: ' + path.relative(process.cwd(), doel) + ' (' + (Buffer.byteLength(tekst) / 1e3).toFixed(1) + ' kB, sha256 ' + som.slice(0, 16) + '…; ' +
    Object.keys(k.ligas).length + ' competities, ' + Object.keys(k.bekers).length + ' bekers, ' + Object.keys(k.vensters).length + ' transferperiodes)');
  let rc = 0;
  if (argv.includes('--schrijf-checksums')) {
    schrijfAtomair(CHECKSUMS, JSON.stringify({ versie: VERSIE, bestanden: { 'web/kaldata.js': som } }, null, 2) + '\n');
    console.log('checksum vastgelegd in ' + path.relative(process.cwd(), CHECKSUMS));
  }
  if (argv.includes('--controleer')) {
    const vast = JSON.parse(fs.readFileSync(CHECKSUMS, 'utf8'));
    if (vast.bestanden['web/kaldata.js'] !== som) { console.error('checksum wijkt af: web/kaldata.js (vastgelegd ' + vast.bestanden['web/kaldata.js'] + ', nu ' + som + ')'); rc = 1; }
    else console.log('checksum klopt met ' + path.relative(process.cwd(), CHECKSUMS));
  }
  return rc;
}

if (require.main === module) {
  try {
    process.exitCode = main(process.argv.slice(2));
  } catch (e) {
    console.error('kalender: mislukt: ' + (e && e.stack || e));
    process.exitCode = 1;
  }
}

module.exports = { maakKalender, controleer, alsScript, sha256, CHECKSUMS, VERSIE };
