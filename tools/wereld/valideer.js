'use strict';
/* Validator of the world database (TRIVELO_DATA) and the earlier-edition
   players (TRIVELO_OUD).
   Checks every rule of the format: key sets and types of the top level, the
   country tables, clubs, players and continental entries; unique ids and
   their form; the code sets (countries, women's codes, lines, positions);
   ranges; line/position consistency; loans pointing at clubs of the data;
   the placement of reserve teams; and, unless switched off, the counts of
   the starting world (clubs per league of the league table, the shapes of
   the continental entries, the sizes of the country tables, the players
   out on loan).
   Use:  node tools/wereld/valideer.js [data.js] [oudspelers.js] [--zonder-tellingen]
         (defaults: web/data.js and web/oudspelers.js)
   Prints each violated rule with the offending ids; exits 1 when any rule is
   violated, 2 when a file cannot be read.
   From code: valideer(data, oud, { tellingen, ligas }) gives a list of
   { regel, ids }, empty when the data is valid. */
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const WEB = path.join(__dirname, '..', '..', 'web');

const LIJNEN = ['K', 'V', 'M', 'A'];
const ROL_LIJN = { K: 'K', RB: 'V', CV: 'V', LB: 'V', VM: 'M', CM: 'M', AM: 'M', RM: 'M', LM: 'M', RA: 'A', LA: 'A', SP: 'A' };
const SPECIAAL = ['gb', 'sc', 'wa', 'nx', 'xk', 'xs'];
const TOP_SLEUTELS = ['seizoen', 'competitie', 'peildatum', 'landen', 'en', 'europa', 'clubs'];
const CLUB_VERPLICHT = ['id', 'naam', 'kort', 'bijnaam', 'stad', 'stadion', 'capaciteit', 'trainer', 'spelers', 'aanvoerder', 'divisie', 'land', 'jeugd'];
const CLUB_OPTIONEEL = ['uitgeleend', 'jeugdteam', 'v', 'jong', 'amateur', 'capGeschat', 'echt', 'opgeschoven'];
const SPELER_VERPLICHT = ['id', 'nr', 'naam', 'kort', 'nat', 'pos', 'lft', 'score', 'waarde', 'geschat', 'rol', 'rol2'];
const SPELER_OPTIONEEL = ['breed', 'wb', 'gd', 'pa', 'talent', 'huur', 'v', 'ama', 'jeugd', 'van'];
const MAANDEN = ['januari', 'februari', 'maart', 'april', 'mei', 'juni', 'juli', 'augustus', 'september', 'oktober', 'november', 'december'];

// Shapes of the continental entries in the starting world: pot sizes.
const VORMEN = {
  CL: [9, 9, 9, 9], EL: [9, 9, 9, 9], ECL: [6, 6, 6, 6, 6, 6], WCL: [6, 6, 6], WEC: [16],
  LIB: [4, 4, 4, 4, 4, 4, 4, 4], SUD: [4, 4, 4, 4, 4, 4, 4, 4], CCC: [5, 22], ACLE: [16, 16],
  ACL2: [4, 4, 4, 4, 4, 4, 4, 4], CAFCL: [26, 3], CAFCC: [24, 4], IC: [1, 1, 1, 1, 1, 1],
};
const VROUWEN_TOERNOOI = new Set(['WCL', 'WEC']);
const UEFA_TOERNOOI = new Set(['CL', 'EL', 'ECL', 'WCL', 'WEC']);
// Keys of the European men's top leagues: their countries make up UEFA here.
const EUROPA_KEY = (k) => (k >= 1 && k <= 50) || (k >= 70 && k <= 75) || (k >= 87 && k <= 100) || (k >= 151 && k <= 153);

const TELLINGEN = {
  clubs: 3436, buiten: 100, landen: 203, nullDemonym: 28, steden: 62, bijnamen: 243,
  vrouwenClubs: 121, vrouwenCodes: 18, jong: 79, zonderKeeper: 3, oud: 1206, oudJ: 660, oudS: 546,
  uitgeleendClubs: 1019, uitgeleend: 2233,
};

const isTekst = (x) => typeof x === 'string';
const isInt = (x) => Number.isInteger(x);
const isRecord = (x) => x !== null && typeof x === 'object' && !Array.isArray(x);
// A key counts as JSON counts it: one whose value is undefined (as the
// loader leaves the keys a player lacks) is absent.
const eigen = (o, k) => Object.prototype.hasOwnProperty.call(o, k) && o[k] !== undefined;

function laadLigas() {
  const ctx = vm.createContext({});
  vm.runInContext(fs.readFileSync(path.join(WEB, 'competities', 'ligas.js'), 'utf8'), ctx);
  return ctx.Engine.LIGAS;
}

// "8 oktober 2026" -> [2026, 10, 8]
function leesPeildatum(t) {
  const m = /^(\d{1,2}) ([a-z]+) (\d{4})$/.exec(t || '');
  if (!m || MAANDEN.indexOf(m[2]) < 0) return null;
  return [Number(m[3]), MAANDEN.indexOf(m[2]) + 1, Number(m[1])];
}

function geldigeDatum(t) {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(t);
  if (!m) return null;
  const [j, mnd, d] = [Number(m[1]), Number(m[2]), Number(m[3])];
  const dt = new Date(Date.UTC(j, mnd - 1, d));
  if (dt.getUTCFullYear() !== j || dt.getUTCMonth() !== mnd - 1 || dt.getUTCDate() !== d) return null;
  return [j, mnd, d];
}

function leeftijdOp(gd, peil) {
  let lft = peil[0] - gd[0];
  if (peil[1] < gd[1] || (peil[1] === gd[1] && peil[2] < gd[2])) lft -= 1;
  return lft;
}

function diepte(ligas, key) {
  const l = ligas[key];
  if (!l) return 0;
  if (l.amateur) return l.niveau - 1;
  let d = 0;
  let k = key;
  while (ligas[k] && ligas[k].boven !== undefined && d < 9) { k = ligas[k].boven; d += 1; }
  return d;
}

function valideer(data, oud, opties = {}) {
  const tellingen = opties.tellingen !== false;
  const ligas = opties.ligas || laadLigas();
  const fouten = new Map();
  const fout = (regel, id) => {
    if (!fouten.has(regel)) fouten.set(regel, []);
    fouten.get(regel).push(String(id));
  };
  const uitslag = () => [...fouten].map(([regel, ids]) => ({ regel, ids }));

  if (!isRecord(data)) { fout('TRIVELO_DATA is een object', 'TRIVELO_DATA'); return uitslag(); }

  // Top level
  for (const k of TOP_SLEUTELS) if (!eigen(data, k)) fout('bovenste niveau: verplichte sleutel ontbreekt', k);
  for (const k of Object.keys(data)) if (!TOP_SLEUTELS.includes(k)) fout('bovenste niveau: onbekende sleutel', k);
  for (const k of ['seizoen', 'competitie', 'peildatum']) if (eigen(data, k) && !isTekst(data[k])) fout('bovenste niveau: tekst verwacht', k);
  if (data.seizoen !== undefined && !/^\d{4}\/\d{2}$/.test(data.seizoen)) fout('seizoen heeft de vorm 2026/27', data.seizoen);
  const peil = leesPeildatum(data.peildatum);
  if (!peil) fout('peildatum is een Nederlandse datum in woorden ("8 oktober 2026")', data.peildatum);
  if (!Array.isArray(data.clubs)) { fout('clubs is een lijst', 'clubs'); return uitslag(); }

  // Countries
  const landen = isRecord(data.landen) ? data.landen : {};
  if (!isRecord(data.landen)) fout('landen is een map', 'landen');
  let nullDemonym = 0;
  for (const code of Object.keys(landen)) {
    const v = landen[code];
    if (!/^[a-z]{2}$/.test(code)) fout('landcode: twee kleine letters', code);
    if (!Array.isArray(v) || v.length !== 2 || !isTekst(v[0]) || !v[0] || !(v[1] === null || (isTekst(v[1]) && v[1]))) fout('landen: paar van naam en inwonersnaam of null', code);
    else if (v[1] === null) nullDemonym += 1;
  }
  const en = isRecord(data.en) ? data.en : null;
  if (!en) fout('en is een record met landen, steden en bijnamen', 'en');
  else {
    for (const k of Object.keys(en)) if (!['landen', 'steden', 'bijnamen'].includes(k)) fout('en: onbekende sleutel', k);
    const enLanden = isRecord(en.landen) ? en.landen : {};
    if (!isRecord(en.landen)) fout('en.landen is een map', 'en.landen');
    for (const code of Object.keys(enLanden)) {
      const v = enLanden[code];
      if (!eigen(landen, code)) fout('en.landen: code die niet in landen staat', code);
      if (!Array.isArray(v) || v.length !== 2 || !isTekst(v[0]) || !v[0] || !isTekst(v[1]) || !v[1]) fout('en.landen: paar van Engelse naam en inwonersnaam, geen null', code);
    }
    for (const code of Object.keys(landen)) if (!eigen(enLanden, code)) fout('en.landen: land zonder Engelse naam', code);
    for (const tabel of ['steden', 'bijnamen']) {
      if (!isRecord(en[tabel])) { fout('en.' + tabel + ' is een map', 'en.' + tabel); continue; }
      for (const [k, v] of Object.entries(en[tabel])) if (!isTekst(v) || !v) fout('en.' + tabel + ': tekst verwacht', k);
    }
    if (isRecord(en.bijnamen)) {
      for (const k of Object.keys(en.bijnamen)) if (!k.startsWith('de ')) fout('en.bijnamen: een bijnaam begint met "de "', k);
    }
  }
  const landBasis = (land) => (isTekst(land) && /^[a-z]{2}v$/.test(land) ? land.slice(0, 2) : land);

  // Clubs: ids first, so references can be checked in any order.
  const clubVan = new Map();
  for (const c of data.clubs) {
    if (!isRecord(c) || !isTekst(c.id)) { fout('club: record met een tekst-id', JSON.stringify(c).slice(0, 40)); continue; }
    if (!/^[a-z0-9]{2,21}$/.test(c.id)) fout('club-id: 2 tot 21 kleine letters en cijfers', c.id);
    if (clubVan.has(c.id)) fout('club-id is uniek', c.id);
    else clubVan.set(c.id, c);
  }
  if (clubVan.has('vrij')) fout('club-id "vrij" is van de transfervrije spelers', 'vrij');

  const spelerIds = new Map();
  const vanIds = new Set();
  const vrouwenCodes = new Set();
  const perLiga = new Map();
  let vrouwenClubs = 0, jongClubs = 0, buiten = 0, zonderKeeper = 0, uitgeleendClubs = 0, uitgeleend = 0;

  function controleerSpeler(s, c, soort) {
    const id = isRecord(s) && isTekst(s.id) ? s.id : c.id + '?';
    if (!isRecord(s)) { fout('speler: record', id); return; }
    for (const k of SPELER_VERPLICHT) if (!eigen(s, k)) fout('speler: verplichte sleutel ' + k + ' ontbreekt', id);
    for (const k of Object.keys(s)) {
      if (s[k] === undefined) continue;
      if (!SPELER_VERPLICHT.includes(k) && !SPELER_OPTIONEEL.includes(k) && !(k === 'uit' && soort === 'u')) fout('speler: onbekende sleutel ' + k, id);
    }
    if (!isTekst(s.id) || !/^[a-z0-9]{2,21}-[a-z0-9]+$/.test(s.id)) fout('speler-id: club-id, streepje, achtervoegsel', id);
    else {
      if (!clubVan.has(s.id.slice(0, s.id.indexOf('-')))) fout('speler-id begint met het id van een club', id);
      if (spelerIds.has(s.id)) fout('speler-id is uniek over selecties, jeugd en verhuurde spelers', id);
      else spelerIds.set(s.id, c.id);
    }
    if (!(s.nr === null || (isInt(s.nr) && s.nr >= 0 && s.nr <= 258))) fout('nr: geheel getal 0 tot 258 of null', id);
    if (soort !== 's' && s.nr !== null && s.nr !== undefined) fout('nr is null in jeugd en verhuurlijsten', id);
    for (const k of ['naam', 'kort']) if (!isTekst(s[k]) || !s[k].trim()) fout('speler: ' + k + ' is een niet-lege tekst', id);
    if (!eigen(landen, s.nat)) fout('nat is een code van landen', id);
    if (!LIJNEN.includes(s.pos)) fout('pos is K, V, M of A', id);
    if (!eigen(ROL_LIJN, s.rol)) fout('rol is een positiecode (geen wingback)', id);
    else if (ROL_LIJN[s.rol] !== s.pos) fout('rol past bij pos', id);
    if (s.rol2 !== null && s.rol2 !== undefined) {
      if (!eigen(ROL_LIJN, s.rol2)) fout('rol2 is een positiecode of null', id);
      else if (s.rol2 === s.rol) fout('rol2 verschilt van rol', id);
      if (soort === 'j') fout('rol2 is null in de jeugd', id);
    }
    if (!(s.lft === null || (isInt(s.lft) && s.lft >= 15 && s.lft <= 59))) fout('lft: 15 tot 59 of null', id);
    if (soort === 'j' && !(isInt(s.lft) && s.lft >= 15 && s.lft <= 22)) fout('lft in de jeugd: 15 tot 22', id);
    if (!isInt(s.score) || s.score < 20 || s.score > 95) fout('score: geheel getal 20 tot 95', id);
    if (!(s.waarde === null || (typeof s.waarde === 'number' && Number.isFinite(s.waarde) && s.waarde >= 0))) fout('waarde: getal vanaf 0 of null', id);
    if (typeof s.geschat !== 'boolean') fout('geschat is een boolean', id);
    else if (s.geschat && s.waarde !== null) fout('geschat: een geschatte score heeft geen marktwaarde', id);
    if (eigen(s, 'breed') && typeof s.breed !== 'boolean') fout('breed is een boolean', id);
    if (eigen(s, 'wb') && !['R', 'L', 'RL'].includes(s.wb)) fout('wb is R, L of RL', id);
    if (eigen(s, 'gd')) {
      const gd = isTekst(s.gd) ? geldigeDatum(s.gd) : null;
      if (!gd) fout('gd is een datum jjjj-mm-dd', id);
      else if (peil && isInt(s.lft) && leeftijdOp(gd, peil) !== s.lft) fout('gd past bij lft op de peildatum', id);
    }
    if (eigen(s, 'pa') && !(isInt(s.pa) && s.pa >= 24 && s.pa <= 95 && (!isInt(s.score) || s.pa >= s.score))) fout('pa: 24 tot 95 en niet onder score', id);
    if (eigen(s, 'talent') && !(typeof s.talent === 'number' && s.talent >= 0.6 && s.talent <= 1.7)) fout('talent: 0,6 tot 1,7', id);
    if (eigen(s, 'huur')) {
      const h = s.huur;
      if (soort !== 's') fout('huur alleen in een selectie', id);
      if (!isRecord(h) || !isTekst(h.van) || !clubVan.has(h.van) || h.van === c.id || !isTekst(h.tot) || !/^\d{4}-(0[1-9]|1[0-2])$/.test(h.tot)) fout('huur: { van: een andere club van de data, tot: jjjj-mm }', id);
    }
    if (eigen(s, 'v') && s.v !== true) fout('v is true', id);
    if (s.v === true && !c.v) fout('v (speelster) alleen bij een vrouwenclub', id);
    if (eigen(s, 'ama') && s.ama !== 1) fout('ama is 1', id);
    if (eigen(s, 'jeugd') && s.jeugd !== 1) fout('jeugd is 1', id);
    if (soort === 'j' && s.jeugd !== 1) fout('elke jeugdspeler heeft jeugd 1', id);
    if (soort === 's' && s.jeugd === 1 && !(c.jong && isTekst(s.van))) fout('jeugd 1 in een selectie alleen bij een doorgestroomde speler van een tweede elftal (met van)', id);
    if (eigen(s, 'van')) {
      if (!(soort === 's' && s.jeugd === 1 && c.jong) || !isTekst(s.van) || !/^[a-z0-9]{2,21}-[a-z0-9]+$/.test(s.van)) fout('van: oud jeugd-id van een doorgestroomde speler van een tweede elftal', id);
      else if (vanIds.has(s.van)) fout('van is uniek', id);
      else vanIds.add(s.van);
    }
    if (soort === 'u') {
      const u = s.uit;
      if (!isRecord(u) || !isTekst(u.aan) || !u.aan || !isTekst(u.tot) || !/^\d{4}-(0[1-9]|1[0-2])$/.test(u.tot)) fout('uitgeleend: uit = { aan: clubnaam, tot: jjjj-mm }', id);
    }
  }

  for (const c of data.clubs) {
    if (!isRecord(c) || !isTekst(c.id)) continue;
    const id = c.id;
    for (const k of CLUB_VERPLICHT) if (!eigen(c, k)) fout('club: verplichte sleutel ' + k + ' ontbreekt', id);
    for (const k of Object.keys(c)) if (!CLUB_VERPLICHT.includes(k) && !CLUB_OPTIONEEL.includes(k)) fout('club: onbekende sleutel ' + k, id);
    for (const k of ['naam', 'kort', 'stad', 'stadion']) if (!isTekst(c[k]) || !c[k].trim()) fout('club: ' + k + ' is een niet-lege tekst', id);
    if (!isTekst(c.bijnaam) || (c.bijnaam !== '' && !c.bijnaam.startsWith('de '))) fout('bijnaam is leeg of begint met "de "', id);
    if (isTekst(c.stadion) && /^(De|Het) /.test(c.stadion)) fout('stadion: lidwoord klein ("de", "het")', id);
    if (isTekst(c.stadion) && c.stadion.startsWith('het sportpark van') && !/^het sportpark van \S/.test(c.stadion)) fout('stadion: "het sportpark van" gevolgd door een naam', id);
    if (!(c.capaciteit === null || (isInt(c.capaciteit) && c.capaciteit >= 100 && c.capaciteit <= 99354))) fout('capaciteit: 100 tot 99.354 of null', id);
    if (!isTekst(c.trainer)) fout('trainer is een tekst', id);
    if (!isInt(c.divisie) || (c.divisie !== 0 && !ligas[c.divisie])) fout('divisie is 0 of een sleutel van de competitietabel', id);
    const vrouw = c.v === true;
    if (eigen(c, 'v') && c.v !== true) fout('v is true', id);
    if (vrouw) {
      vrouwenClubs += 1;
      if (!isTekst(c.land) || !/^[a-z]{2}v$/.test(c.land) || !eigen(landen, c.land.slice(0, 2))) fout('land van een vrouwenclub: landcode gevolgd door v', id);
      else vrouwenCodes.add(c.land);
    } else if (!eigen(landen, c.land)) fout('land is een code van landen', id);
    const liga = ligas[c.divisie];
    if (liga) {
      if (liga.land !== c.land) fout('club speelt in een competitie van zijn eigen land', id);
      if (!!liga.vrouwen !== vrouw) fout('vrouwenclubs spelen alleen in vrouwencompetities', id);
      perLiga.set(c.divisie, (perLiga.get(c.divisie) || 0) + 1);
    }
    if (c.divisie === 0) buiten += 1;
    for (const k of ['amateur', 'capGeschat', 'echt']) if (eigen(c, k) && c[k] !== 1) fout(k + ' is 1', id);
    if (eigen(c, 'opgeschoven') && !(isInt(c.opgeschoven) && c.opgeschoven >= 0 && c.opgeschoven <= 5)) fout('opgeschoven: 0 tot 5', id);
    if (eigen(c, 'jeugdteam') && !isTekst(c.jeugdteam)) fout('jeugdteam is een tekst', id);
    if (!Array.isArray(c.spelers)) { fout('spelers is een lijst', id); continue; }
    if (!Array.isArray(c.jeugd)) { fout('jeugd is een lijst', id); continue; }
    const nrs = new Set();
    let keepers = 0;
    for (const s of c.spelers) {
      controleerSpeler(s, c, 's');
      if (isRecord(s) && s.pos === 'K') keepers += 1;
      if (isRecord(s) && isInt(s.nr)) {
        if (nrs.has(s.nr)) fout('rugnummer is uniek in een selectie', s.id);
        nrs.add(s.nr);
      }
    }
    if (keepers === 0) zonderKeeper += 1;
    for (const s of c.jeugd) controleerSpeler(s, c, 'j');
    if (eigen(c, 'uitgeleend')) {
      if (!Array.isArray(c.uitgeleend)) fout('uitgeleend is een lijst', id);
      else {
        for (const s of c.uitgeleend) controleerSpeler(s, c, 'u');
        if (c.uitgeleend.length) { uitgeleendClubs += 1; uitgeleend += c.uitgeleend.length; }
      }
    }
    if (c.aanvoerder !== null && !(isTekst(c.aanvoerder) && c.spelers.some((s) => isRecord(s) && s.id === c.aanvoerder))) fout('aanvoerder is null of een speler van de eigen selectie', id);
    if (tellingen) {
      if (c.spelers.length < 13 || c.spelers.length > 54) fout('selectie: 13 tot 54 spelers', id);
      if (c.jeugd.length > 39) fout('jeugd: hoogstens 39 spelers', id);
      if (keepers === 1) fout('selectie: minstens twee keepers of geen', id);
    }
  }

  // Reserve teams: parent in the data, same country, deeper league, one per level.
  const jongPerOuderDiepte = new Set();
  for (const c of data.clubs) {
    if (!isRecord(c) || !eigen(c, 'jong')) continue;
    jongClubs += 1;
    const ouder = clubVan.get(c.jong);
    if (!ouder || ouder === c) { fout('jong is het id van een andere club', c.id); continue; }
    if (ouder.jong) fout('jong: de moederclub is zelf geen tweede elftal', c.id);
    if (ouder.land !== c.land) fout('jong: tweede elftal en moederclub uit hetzelfde land', c.id);
    if (ligas[c.divisie] && ligas[ouder.divisie]) {
      if (c.divisie === ouder.divisie || diepte(ligas, c.divisie) <= diepte(ligas, ouder.divisie)) fout('jong: tweede elftal speelt lager dan de moederclub', c.id);
      const sleutel = c.jong + ':' + diepte(ligas, c.divisie);
      if (jongPerOuderDiepte.has(sleutel)) fout('jong: hoogstens één team van een moederclub per niveau', c.id);
      jongPerOuderDiepte.add(sleutel);
    }
  }
  for (const v of vanIds) if (spelerIds.has(v)) fout('van is geen id van een huidige speler', v);

  // Continental entries
  const europa = isRecord(data.europa) ? data.europa : {};
  if (!isRecord(data.europa)) fout('europa is een map', 'europa');
  const europeesLand = new Set();
  for (const k of Object.keys(ligas)) if (EUROPA_KEY(Number(k))) europeesLand.add(ligas[k].land);
  for (const code of Object.keys(europa)) {
    const e = europa[code];
    if (!isRecord(e)) { fout('europa: record per competitie', code); continue; }
    for (const k of Object.keys(e)) if (!['naam', 'potten', 'dagen', 'gespeeld'].includes(k)) fout('europa: onbekende sleutel ' + k, code);
    if (!isTekst(e.naam) || !e.naam) fout('europa: naam is een tekst', code);
    if (!Array.isArray(e.potten) || !e.potten.every((p) => Array.isArray(p))) { fout('europa: potten is een lijst van lijsten', code); continue; }
    const deel = new Set();
    for (const pot of e.potten) {
      for (const id of pot) {
        const c = isTekst(id) ? clubVan.get(id) : undefined;
        if (!c) { fout('europa: elk id in de potten is een club van de data', code + ':' + id); continue; }
        if (deel.has(id)) fout('europa: een club staat één keer in een competitie', code + ':' + id);
        deel.add(id);
        if (VROUWEN_TOERNOOI.has(code) !== (c.v === true)) fout('europa: vrouwencompetities alleen met vrouwenclubs, de andere alleen met mannenclubs', code + ':' + id);
        if (tellingen && code !== 'IC' && UEFA_TOERNOOI.has(code) !== europeesLand.has(landBasis(c.land))) fout('europa: deelnemers uit de eigen confederatie', code + ':' + id);
      }
    }
    if (eigen(e, 'dagen')) {
      if (!Array.isArray(e.dagen)) fout('europa: dagen is een lijst van speeldagen', code);
      else e.dagen.forEach((dag, i) => {
        const op = new Set();
        if (!Array.isArray(dag)) { fout('europa: speeldag is een lijst van paren', code + ':' + i); return; }
        for (const paar of dag) {
          if (!Array.isArray(paar) || paar.length !== 2 || !deel.has(paar[0]) || !deel.has(paar[1]) || paar[0] === paar[1]) { fout('europa: dagen bevat paren van deelnemers', code + ':' + i); continue; }
          for (const id of paar) { if (op.has(id)) fout('europa: een club speelt één keer per speeldag', code + ':' + i + ':' + id); op.add(id); }
        }
      });
    }
    if (eigen(e, 'gespeeld')) {
      if (!Array.isArray(e.gespeeld)) fout('europa: gespeeld is een lijst', code);
      else e.gespeeld.forEach((u, i) => {
        if (!Array.isArray(u) || u.length !== 4 || !deel.has(u[0]) || !deel.has(u[1]) || u[0] === u[1] || !isInt(u[2]) || !isInt(u[3]) || u[2] < 0 || u[3] < 0) fout('europa: gespeeld bevat [thuis, uit, doelpunten, doelpunten]', code + ':' + i);
      });
    }
  }

  // Earlier-edition players
  if (oud !== undefined && oud !== null) {
    if (!isRecord(oud)) fout('TRIVELO_OUD is een map', 'TRIVELO_OUD');
    else {
      let j = 0, s = 0;
      const oudIds = new Set();
      for (const id of Object.keys(oud)) {
        const t = oud[id];
        if (!Array.isArray(t) || t.length !== 3 || !isTekst(t[0]) || !['j', 's'].includes(t[1]) || !isRecord(t[2])) { fout('oud: drietal [club-id, "j" of "s", spelerrecord]', id); continue; }
        if (!clubVan.has(t[0])) fout('oud: de club bestaat in de huidige data', id);
        if (t[2].id !== id) fout('oud: het id van het record is de sleutel', id);
        if (t[1] === 'j') j += 1; else s += 1;
        if (tellingen && spelerIds.has(id)) fout('oud: het id is geen speler van de huidige data', id);
        // The record is a player of its time: same key set and ranges.
        const opslag = spelerIds.get(id);
        spelerIds.delete(id);
        controleerSpeler(t[2], clubVan.get(t[0]) || { id: t[0] }, t[1] === 'j' ? 'j' : 's');
        spelerIds.delete(id);
        if (opslag !== undefined) spelerIds.set(id, opslag);
        oudIds.add(id);
      }
      if (tellingen) {
        if (j + s !== TELLINGEN.oud || j !== TELLINGEN.oudJ || s !== TELLINGEN.oudS) fout('oud: ' + TELLINGEN.oud + ' spelers (' + TELLINGEN.oudJ + ' "j", ' + TELLINGEN.oudS + ' "s")', j + ' j, ' + s + ' s');
      }
    }
  }

  // Counts of the starting world
  if (tellingen) {
    for (const code of SPECIAAL) if (!eigen(landen, code)) fout('landen: de speciale codes gb, sc, wa, nx, xk, xs', code);
    const tel = (regel, is, moet) => { if (is !== moet) fout(regel + ': ' + moet, 'is ' + is); };
    tel('aantal clubs', data.clubs.length, TELLINGEN.clubs);
    tel('clubs buiten elke competitie (divisie 0)', buiten, TELLINGEN.buiten);
    tel('landen', Object.keys(landen).length, TELLINGEN.landen);
    tel('landen zonder Nederlandse inwonersnaam', nullDemonym, TELLINGEN.nullDemonym);
    if (en) {
      tel('en.landen', Object.keys(en.landen || {}).length, TELLINGEN.landen);
      tel('en.steden', Object.keys(en.steden || {}).length, TELLINGEN.steden);
      tel('en.bijnamen', Object.keys(en.bijnamen || {}).length, TELLINGEN.bijnamen);
    }
    tel('vrouwenclubs', vrouwenClubs, TELLINGEN.vrouwenClubs);
    tel('landcodes van vrouwenclubs', vrouwenCodes.size, TELLINGEN.vrouwenCodes);
    tel('tweede elftallen (jong)', jongClubs, TELLINGEN.jong);
    tel('clubs zonder keeper', zonderKeeper, TELLINGEN.zonderKeeper);
    tel('clubs met uitgeleende spelers', uitgeleendClubs, TELLINGEN.uitgeleendClubs);
    tel('uitgeleende spelers', uitgeleend, TELLINGEN.uitgeleend);
    for (const key of Object.keys(ligas)) {
      const n = perLiga.get(Number(key)) || 0;
      if (n !== ligas[key].aantal) fout('clubs per competitie volgens de competitietabel', key + ': ' + n + ' in plaats van ' + ligas[key].aantal);
    }
    for (const code of Object.keys(VORMEN)) {
      const e = europa[code];
      if (!isRecord(e) || !Array.isArray(e.potten)) { fout('europa: de 13 competities', code); continue; }
      const vorm = e.potten.map((p) => (Array.isArray(p) ? p.length : -1));
      if (vorm.join(',') !== VORMEN[code].join(',')) fout('europa: vorm van de potten', code + ' [' + vorm.join(',') + '] in plaats van [' + VORMEN[code].join(',') + ']');
    }
    for (const code of Object.keys(europa)) if (!VORMEN[code]) fout('europa: onbekende competitie', code);
    const wcl = europa.WCL;
    if (isRecord(wcl) && !(Array.isArray(wcl.dagen) && wcl.dagen.length === 6 && wcl.dagen.every((d) => Array.isArray(d) && d.length === 9))) fout('europa: WCL heeft dagen, 6 speeldagen van 9 wedstrijden', 'WCL');
    const ic = europa.IC;
    if (isRecord(ic) && !(Array.isArray(ic.gespeeld) && ic.gespeeld.length === 2)) fout('europa: IC heeft gespeeld, 2 rondes', 'IC');
  }
  return uitslag();
}

// The page global a generated script makes. The generated world's scripts
// only name their compact file (beside them); that is unpacked by the page's
// own world module, as the page does.
function laadBestand(bestand, naam) {
  const ctx = vm.createContext({});
  vm.runInContext(fs.readFileSync(bestand, 'utf8'), ctx, { filename: bestand });
  if (ctx[naam] === undefined && (ctx.TRIVELO_WERELD || ctx.TRIVELO_OUD_BRON)) {
    vm.runInContext(fs.readFileSync(path.join(WEB, 'engine', 'wereld.js'), 'utf8'), ctx, { filename: 'engine/wereld.js' });
    ctx.Engine.laadWereldNu((naamBestand) => fs.readFileSync(path.join(path.dirname(bestand), naamBestand)));
  }
  return ctx[naam];
}

function main(argv) {
  const args = argv.filter((a) => !a.startsWith('--'));
  const tellingen = !argv.includes('--zonder-tellingen');
  const dataPad = path.resolve(args[0] || path.join(WEB, 'data.js'));
  const oudPad = path.resolve(args[1] || path.join(WEB, 'oudspelers.js'));
  let data, oud;
  try {
    data = laadBestand(dataPad, 'TRIVELO_DATA');
    oud = fs.existsSync(oudPad) ? laadBestand(oudPad, 'TRIVELO_OUD') : undefined;
  } catch (e) {
    console.error('valideer: kan de bestanden niet lezen: ' + e.message);
    return 2;
  }
  const fouten = valideer(data, oud, { tellingen });
  // the season module's regional groups, made from the full world
  const groepen = require('../groepen/controle');
  if (tellingen && fs.existsSync(groepen.BESTAND)) fouten.push(...groepen.controleer(data, laadLigas(), groepen.laadGroepen()));
  if (!fouten.length) {
    console.log('valideer: ' + path.relative(process.cwd(), dataPad) + (oud ? ' en ' + path.relative(process.cwd(), oudPad) : '') + ' voldoen aan alle regels');
    return 0;
  }
  for (const f of fouten) {
    const toon = f.ids.slice(0, 20).join(', ') + (f.ids.length > 20 ? ' … (' + f.ids.length + ' in totaal)' : '');
    console.log('REGEL: ' + f.regel + '\n  ' + toon);
  }
  console.log('valideer: ' + fouten.length + ' regel(s) geschonden');
  return 1;
}

if (require.main === module) process.exitCode = main(process.argv.slice(2));

module.exports = { valideer, laadLigas, laadBestand, diepte, VORMEN, TELLINGEN };
