'use strict';
/* The compact form of the world database and the earlier-edition players:
   what the page fetches (web/wereld.bin, web/oud.bin) and turns back into
   TRIVELO_DATA and TRIVELO_OUD with `pakWereldUit` and `pakOudUit`
   (web/engine/wereld.js). The browser reads this form many times faster
   than the full one: no key is written per player, every text that recurs
   (short names, first names, dates, countries) is written once, values that
   follow from others (a player's line from his position) are left out, and
   the players stand in binary columns that the page takes as they are,
   without decoding or parsing them.

   File: "TRVW", the document's length in bytes (uint32, little-endian), the
   document as JSON text in plain ASCII (other characters as \u escapes),
   then the columns from the first multiple of 8 bytes after it, each at a
   multiple of 8 (its place counts from there).
   Document: { vorm, teksten, wereld | oud, spelers }
     teksten   every text a player refers to, most used first
     wereld    the world as it is, except that a club's `spelers`, `jeugd`
               and `uitgeleend` hold the number of their players
     oud       id -> [club id, "j" or "s", index of the player in the columns]
     spelers   { aantal, kolommen, idTekst, huur, van, uit }: `kolommen`
               lists [field, type, place, scale] of one column per field
               (see maakKolommen), one entry per player (club by club: squad,
               academy, loan list); type "u8", "u16", "i32" or "f64" (where
               NaN stands for null); a scale (1, 10, 100 or 1000; left out
               for whole numbers without null) means the whole numbers
               stored are the values times it, with the lowest int32 for
               null; `idTekst` the ids that are a text after the hyphen, as
               [player index, text] (their column holds -1); the rare records
               `huur`, `van` and `uit` as lists of [player index, ...].
   A record whose keys are not in the order the loader builds them, or that
   holds a key or value this form cannot carry, is refused: the generator
   then fails instead of writing a world that would load differently.
   `pakWereldIn(data)` and `pakOudIn(oud)` give the file's bytes (a Buffer). */

const VORM = 2;
const MAGIE = 'TRVW';

// Positions in the order of their codes; the line follows from the position.
const ROLLEN = ['K', 'RB', 'CV', 'LB', 'VM', 'CM', 'AM', 'RM', 'LM', 'RA', 'LA', 'SP'];
const LIJN = { K: 'K', RB: 'V', CV: 'V', LB: 'V', VM: 'M', CM: 'M', AM: 'M', RM: 'M', LM: 'M', RA: 'A', LA: 'A', SP: 'A' };
const WB = ['', 'R', 'L', 'RL'];

// The keys of a player record in the order the loader builds them: the
// twelve every record has, then the optional ones.
const VAST = ['id', 'nr', 'naam', 'kort', 'nat', 'pos', 'lft', 'score', 'waarde', 'geschat', 'rol', 'rol2'];
const OPTIONEEL = ['breed', 'wb', 'gd', 'pa', 'talent', 'v', 'ama', 'jeugd', 'huur', 'van', 'uit'];
// Flags: bit 0 geschat, 1 breed, 2-3 wb, 4 v, 5 ama, 6 jeugd.
const LIJSTEN = ['spelers', 'jeugd', 'uitgeleend'];

function fout(id, wat) {
  throw new Error('inpakken: speler ' + id + ': ' + wat);
}

function gelijkeSleutels(a, b) {
  const ka = Object.keys(a);
  return ka.length === b.length && ka.every((k, i) => k === b[i]);
}

// Counts texts first, so the most used get the smallest numbers.
function maakTeksten() {
  const telling = new Map();
  return {
    tel(t) { telling.set(t, (telling.get(t) || 0) + 1); },
    lijst() {
      const lijst = [...telling.keys()];
      const volgorde = new Map(lijst.map((t, i) => [t, i]));
      lijst.sort((a, b) => telling.get(b) - telling.get(a) || volgorde.get(a) - volgorde.get(b));
      return lijst;
    },
  };
}

// The name relative to the short name: [text, form] with form 0 "text + short
// name", 1 "short name + text", 2 the whole name.
function naamDeel(s) {
  if (s.kort !== '' && s.naam.length > s.kort.length) {
    if (s.naam.endsWith(s.kort)) return [s.naam.slice(0, s.naam.length - s.kort.length), 0];
    if (s.naam.startsWith(s.kort)) return [s.naam.slice(s.kort.length), 1];
  }
  return [s.naam, 2];
}

function controleer(s) {
  const id = s && s.id;
  if (!s || typeof s !== 'object' || typeof id !== 'string') fout(String(id), 'geen record met een id');
  const sleutels = Object.keys(s);
  for (let i = 0; i < VAST.length; i++) if (sleutels[i] !== VAST[i]) fout(id, 'sleutel ' + VAST[i] + ' ontbreekt of staat niet op zijn plaats');
  let vorige = -1;
  for (const k of sleutels.slice(VAST.length)) {
    const plek = OPTIONEEL.indexOf(k);
    if (plek < 0) fout(id, 'onbekende sleutel ' + k);
    if (plek <= vorige) fout(id, 'sleutel ' + k + ' staat niet op zijn plaats');
    vorige = plek;
  }
  if (typeof s.naam !== 'string' || typeof s.kort !== 'string' || typeof s.nat !== 'string') fout(id, 'naam, kort en nat zijn teksten');
  if (!Object.prototype.hasOwnProperty.call(LIJN, s.rol) || LIJN[s.rol] !== s.pos) fout(id, 'rol en pos passen niet');
  if (s.rol2 !== null && !LIJN[s.rol2]) fout(id, 'rol2 is geen positie');
  if (!(s.nr === null || (Number.isInteger(s.nr) && s.nr >= 0))) fout(id, 'nr');
  if (!(s.lft === null || (Number.isInteger(s.lft) && s.lft > 0))) fout(id, 'lft');
  if (!Number.isInteger(s.score)) fout(id, 'score');
  if (!(s.waarde === null || Number.isFinite(s.waarde))) fout(id, 'waarde');
  if (typeof s.geschat !== 'boolean') fout(id, 'geschat');
  if ('breed' in s && s.breed !== true) fout(id, 'breed is true');
  if ('wb' in s && WB.indexOf(s.wb) < 1) fout(id, 'wb');
  if ('gd' in s && typeof s.gd !== 'string') fout(id, 'gd');
  if ('pa' in s && !(Number.isInteger(s.pa) && s.pa > 0)) fout(id, 'pa');
  if ('talent' in s && !(typeof s.talent === 'number' && s.talent > 0)) fout(id, 'talent');
  if ('v' in s && s.v !== true) fout(id, 'v is true');
  if ('ama' in s && s.ama !== 1) fout(id, 'ama is 1');
  if ('jeugd' in s && s.jeugd !== 1) fout(id, 'jeugd is 1');
  if ('huur' in s && !(s.huur && gelijkeSleutels(s.huur, ['van', 'tot']) && typeof s.huur.van === 'string' && typeof s.huur.tot === 'string')) fout(id, 'huur is { van, tot }');
  if ('van' in s && typeof s.van !== 'string') fout(id, 'van');
  if ('uit' in s && !(s.uit && gelijkeSleutels(s.uit, ['aan', 'tot']) && typeof s.uit.aan === 'string' && typeof s.uit.tot === 'string')) fout(id, 'uit is { aan, tot }');
}

// The players in columns. `idVan(s)` gives what the id column holds for a player.
function maakKolommen(spelers, idVan) {
  const teksten = maakTeksten();
  for (const s of spelers) {
    controleer(s);
    teksten.tel(s.kort);
    teksten.tel(naamDeel(s)[0]);
    teksten.tel(s.nat);
    if ('gd' in s) teksten.tel(s.gd);
    if ('huur' in s) { teksten.tel(s.huur.van); teksten.tel(s.huur.tot); }
    if ('uit' in s) { teksten.tel(s.uit.aan); teksten.tel(s.uit.tot); }
  }
  const lijst = teksten.lijst();
  const nr = new Map(lijst.map((t, i) => [t, i]));
  const k = { id: [], nr: [], naam: [], kort: [], nat: [], rol: [], lft: [], score: [], waarde: [], f: [], gd: [], pa: [], talent: [], huur: [], van: [], uit: [] };
  spelers.forEach((s, i) => {
    const [deel, vorm] = naamDeel(s);
    k.id.push(idVan(s));
    k.nr.push(s.nr === null ? 0 : s.nr + 1);
    k.naam.push(nr.get(deel) * 3 + vorm);
    k.kort.push(nr.get(s.kort));
    k.nat.push(nr.get(s.nat));
    k.rol.push(ROLLEN.indexOf(s.rol) + 12 * (s.rol2 === null ? 0 : ROLLEN.indexOf(s.rol2) + 1));
    k.lft.push(s.lft === null ? 0 : s.lft);
    k.score.push(s.score);
    k.waarde.push(s.waarde);
    k.f.push((s.geschat ? 1 : 0) | (s.breed ? 2 : 0) | (('wb' in s ? WB.indexOf(s.wb) : 0) << 2) | (s.v ? 16 : 0) | (s.ama ? 32 : 0) | (s.jeugd ? 64 : 0));
    k.gd.push('gd' in s ? nr.get(s.gd) + 1 : 0);
    k.pa.push('pa' in s ? s.pa : 0);
    k.talent.push('talent' in s ? s.talent : 0);
    if ('huur' in s) k.huur.push([i, nr.get(s.huur.van), nr.get(s.huur.tot)]);
    if ('van' in s) k.van.push([i, s.van]);
    if ('uit' in s) k.uit.push([i, nr.get(s.uit.aan), nr.get(s.uit.tot)]);
  });
  return { teksten: lijst, spelers: k };
}

// The smallest column type that holds every value exactly: [type, scale].
// Values with a few decimals are stored as whole numbers times a scale of
// 10, 100 or 1000 where dividing by it gives back exactly the same number;
// a column with a scale other than 1, or with null, names its scale and marks
// null with the lowest int32. Anything else is f64, with NaN for null.
const GROOTTE = { u8: 1, u16: 2, i32: 4, f64: 8 };  // bytes per value
const LEEG = -0x80000000;
function kolomType(waarden) {
  for (const schaal of [1, 10, 100, 1000]) {
    let laag = 0, hoog = 0, leeg = false, goed = true;
    for (const w of waarden) {
      if (w === null) { leeg = true; continue; }
      const x = Math.round(w * schaal);
      if (x / schaal !== w || Object.is(w, -0)) { goed = false; break; }
      if (x < laag) laag = x;
      if (x > hoog) hoog = x;
    }
    if (!goed || laag <= LEEG || hoog > 0x7fffffff) continue;
    if (leeg || laag < 0) return ['i32', schaal, leeg];
    return [hoog <= 0xff ? 'u8' : hoog <= 0xffff ? 'u16' : 'i32', schaal, leeg];
  }
  return ['f64', 1, false];
}

// The file: the document with its player columns in binary after it.
function bestand(doc) {
  const k = doc.spelers;
  const aantal = k.score.length;
  const rest = { aantal, kolommen: [], idTekst: [], huur: k.huur, van: k.van, uit: k.uit };
  const kolommen = [];
  for (const naam of Object.keys(k)) {
    if (naam === 'huur' || naam === 'van' || naam === 'uit') continue;
    let waarden = k[naam];
    if (waarden.length !== aantal) throw new Error('inpakken: kolom ' + naam + ' telt ' + waarden.length + ' spelers, niet ' + aantal);
    if (naam === 'id') {
      waarden = waarden.map((w, i) => {
        if (typeof w === 'string') { rest.idTekst.push([i, w]); return -1; }
        return w;
      });
    }
    const [type, schaal, leeg] = kolomType(waarden);
    kolommen.push([naam, type, schaal, leeg, waarden]);
  }
  // Places count from the first column, at the first multiple of 8 after
  // the document.
  let plek = 0;
  rest.kolommen = kolommen.map(([naam, type, schaal, leeg, waarden]) => {
    const p = schaal === 1 && !leeg ? [naam, type, plek] : [naam, type, plek, schaal];
    plek += Math.ceil(waarden.length * GROOTTE[type] / 8) * 8;
    return p;
  });
  const kop = Buffer.from(JSON.stringify({ ...doc, spelers: rest })
    .replace(/[\u0080-\uffff]/g, (c) => '\\u' + c.charCodeAt(0).toString(16).padStart(4, '0')), 'latin1');
  const basis = Math.ceil((8 + kop.length) / 8) * 8;
  const uit = Buffer.alloc(basis + plek);
  uit.write(MAGIE, 0, 'latin1');
  uit.writeUInt32LE(kop.length, 4);
  kop.copy(uit, 8);
  kolommen.forEach(([, type, schaal, , waarden], j) => {
    let plek = basis + rest.kolommen[j][2];
    const stap = GROOTTE[type];
    for (const v of waarden) {
      const w = type === 'f64' ? (v === null ? NaN : v) : v === null ? LEEG : Math.round(v * schaal);
      if (type === 'u8') uit.writeUInt8(w, plek);
      else if (type === 'u16') uit.writeUInt16LE(w, plek);
      else if (type === 'i32') uit.writeInt32LE(w, plek);
      else uit.writeDoubleLE(w, plek);
      plek += stap;
    }
  });
  return uit;
}

// The world in its compact form, as the file's bytes.
function pakWereldIn(data) {
  const spelers = [];
  const ids = [];
  const clubs = data.clubs.map((c) => {
    const kopie = {};
    let teller = 0;
    for (const k of Object.keys(c)) {
      if (!LIJSTEN.includes(k)) { kopie[k] = c[k]; continue; }
      if (!Array.isArray(c[k])) throw new Error('inpakken: club ' + c.id + ': ' + k + ' is geen lijst');
      kopie[k] = c[k].length;
      for (const s of c[k]) {
        // The id as the loader rebuilds it: 0 for the club's next number, a
        // number where the numbering jumps, else the text after the hyphen.
        const achter = typeof s.id === 'string' && s.id.startsWith(c.id + '-') ? s.id.slice(c.id.length + 1) : null;
        if (achter === null) fout(String(s.id), 'het id begint niet met het id van de club ' + c.id);
        let waarde = achter;
        if (/^[1-9][0-9]{0,8}$/.test(achter)) {
          const n = Number(achter);
          waarde = n === teller + 1 ? 0 : n;
          teller = n;
        }
        ids.push(waarde);
        spelers.push(s);
      }
    }
    return kopie;
  });
  let i = 0;
  const { teksten, spelers: kolommen } = maakKolommen(spelers, () => ids[i++]);
  const wereld = {};
  for (const k of Object.keys(data)) wereld[k] = k === 'clubs' ? clubs : data[k];
  return bestand({ vorm: VORM, teksten, wereld, spelers: kolommen });
}

// The earlier-edition players in their compact form, as the file's bytes.
function pakOudIn(oud) {
  const spelers = [];
  const lijst = {};
  for (const id of Object.keys(oud)) {
    const [clubId, soort, s] = oud[id];
    if (!s || s.id !== id) fout(id, 'het record hoort niet bij zijn sleutel');
    lijst[id] = [clubId, soort, spelers.length];
    spelers.push(s);
  }
  const { teksten, spelers: kolommen } = maakKolommen(spelers, () => 0);
  return bestand({ vorm: VORM, teksten, oud: lijst, spelers: kolommen });
}

module.exports = { pakWereldIn, pakOudIn, VORM, ROLLEN };
