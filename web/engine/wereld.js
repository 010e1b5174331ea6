/* World lookups and the loading of the world.
   Owns: the index of the world database (club by id, player by id, the club
   whose squad holds a player), the free-agents pseudo-club `vrij`, the
   registration of national teams as clubs, the restoring of players of
   an earlier edition of the database (TRIVELO_OUD) that a saved game still
   names, and the loading of both objects.
   Loading: the generated `data.js` and `oudspelers.js` are small scripts
   that name the files holding the world and the earlier-edition players in
   their compact form (TRIVELO_WERELD, TRIVELO_OUD_BRON; the form is written
   by tools/wereld/inpakken.js). `wereldKlaar` fetches both once, lets the
   page draw its first screen, then unpacks them into TRIVELO_DATA and
   TRIVELO_OUD and builds the index; whatever needs the world waits for it.
   A page that already has TRIVELO_DATA (a test world) is ready at once;
   `laadWereldNu` does the same synchronously from the files' bytes (tests
   and tools).
   The index is built in one pass and cached per world object (a WeakMap on
   the object's identity); it is not rebuilt when squads change: whoever moves
   a player updates `clubVan` (and adds new players to `speler`) itself.
   `clubVan` is made at its first use, from the squads as they are then: only
   moving players needs it, so the start does not wait for it.
   Ids come from the data and from saved games, so every map keyed by id is a
   Map: "__proto__", "constructor" and unknown ids simply give nothing.
   Attached as Engine.indexeer, Engine.herindexeer, Engine.club,
   Engine.speler, Engine.clubVan, Engine.metVrij, Engine.registreerClub,
   Engine.herstelOud, Engine.pakWereldUit, Engine.pakOudUit,
   Engine.leesWereldBestand (the compact file's document, for benchmarks),
   Engine.wereldKlaar, Engine.laadWereldNu, Engine.wereldKop. */
(function () {
  'use strict';

  // Globals used on every lookup, bound once: in some hosts (a vm context
  // under Node) every reach for a global costs far more than a local.
  const Array = globalThis.Array;
  const Map = globalThis.Map;

  const VRIJ_ID = 'vrij';
  const SPELER_ID = /^[a-z0-9]{2,21}-[a-z0-9]+$/;

  const indexen = new WeakMap();   // world object -> index
  const hersteld = new WeakMap();  // world object -> Map(player id -> restored record)

  function tekst(nl, en) {
    return typeof globalThis.L === 'function' ? globalThis.L(nl, en) : nl;
  }

  function controleerData(data) {
    if (!data || typeof data !== 'object' || !Array.isArray(data.clubs)) {
      throw new TypeError('wereld: geen wereld-database (een object met een lijst clubs verwacht)');
    }
  }

  function maakVrij() {
    return {
      id: VRIJ_ID, vrij: true,
      naam: tekst('Transfervrij', 'Free agents'), kort: tekst('transfervrij', 'free agent'),
      bijnaam: '', stad: '', stadion: '', capaciteit: null, trainer: '',
      land: null, divisie: -1, aanvoerder: null, spelers: [], jeugd: [],
    };
  }

  function voegSpelersToe(kaart, lijst) {
    if (!Array.isArray(lijst)) return;
    for (const s of lijst) {
      if (!s || typeof s.id !== 'string' || kaart.has(s.id)) continue;
      kaart.set(s.id, s);
    }
  }

  // The same for a whole index at once, filled in reverse of the index's
  // order: a later record with an id is overwritten by an earlier one, so the
  // earlier is kept without asking the map first.
  function zetSpelersAchteruit(kaart, lijst) {
    if (!Array.isArray(lijst)) return;
    for (let i = lijst.length - 1; i >= 0; i--) {
      const s = lijst[i];
      if (s && typeof s.id === 'string') kaart.set(s.id, s);
    }
  }

  // Player id -> id of the club whose squad holds him, from the squads as
  // they are now (the free agents first, then the clubs in data order).
  function clubKaart(data) {
    const kaart = new Map();
    const zet = function (c) {
      if (!c || typeof c.id !== 'string' || !Array.isArray(c.spelers)) return;
      for (const s of c.spelers) if (s && typeof s.id === 'string' && !kaart.has(s.id)) kaart.set(s.id, c.id);
    };
    zet(data.vrij);
    for (const c of data.clubs) zet(c);
    return kaart;
  }

  // Builds the index of a world: `verder(tot)` goes on until the clock
  // passes `tot` (a performance.now() time; 0 for no limit) and tells whether
  // the index is complete. The order is fixed: the free agents, the national
  // teams (club map only), the clubs in data order (squad, then academy),
  // and last the national-team players not yet indexed (invented players);
  // of two records with one id the first in that order is the one indexed.
  function indexBouwer(data) {
    if (!data.vrij || typeof data.vrij !== 'object') data.vrij = maakVrij();
    let clubVan = null;
    const idx = {
      club: new Map(), speler: new Map(),
      get clubVan() { return clubVan || (clubVan = clubKaart(data)); },
    };
    idx.club.set(VRIJ_ID, data.vrij);
    const ploegen = Array.isArray(data.landploegen) ? data.landploegen : [];
    for (const t of ploegen) if (t && typeof t.id === 'string' && !idx.club.has(t.id)) idx.club.set(t.id, t);
    const clubs = data.clubs;
    for (const c of clubs) if (c && typeof c.id === 'string' && !idx.club.has(c.id)) idx.club.set(c.id, c);
    // the players from the end of the order to its start (see zetSpelersAchteruit)
    for (let t = ploegen.length - 1; t >= 0; t--) if (ploegen[t]) zetSpelersAchteruit(idx.speler, ploegen[t].spelers);
    let ci = clubs.length - 1;
    function verder(tot) {
      for (; ci >= 0; ci--) {
        if (tot && (ci & 31) === 0 && perf.now() > tot) return false;
        const c = clubs[ci];
        if (!c || typeof c.id !== 'string') continue;
        zetSpelersAchteruit(idx.speler, c.jeugd);
        zetSpelersAchteruit(idx.speler, c.spelers);
      }
      zetSpelersAchteruit(idx.speler, data.vrij.spelers);
      return true;
    }
    return { idx, verder };
  }

  function bouwIndex(data) {
    const b = indexBouwer(data);
    b.verder(0);
    return b.idx;
  }

  // The index of a world object: { club, speler, clubVan }, three Maps.
  function indexeer(data) {
    controleerData(data);
    let idx = indexen.get(data);
    if (!idx) {
      idx = bouwIndex(data);
      indexen.set(data, idx);
    }
    return idx;
  }

  // Drops the cached index and builds it anew (after the squads have been
  // put back wholesale, for example when a new game starts in the same page).
  function herindexeer(data) {
    controleerData(data);
    indexen.delete(data);
    return indexeer(data);
  }

  function club(data, id) {
    if (typeof id !== 'string') return undefined;
    return indexeer(data).club.get(id);
  }

  function speler(data, id) {
    if (typeof id !== 'string') return undefined;
    return indexeer(data).speler.get(id);
  }

  // The id of the club whose squad holds the player (academy players have none).
  function clubVan(data, id) {
    if (typeof id !== 'string') return undefined;
    return indexeer(data).clubVan.get(id);
  }

  // All clubs followed by the free-agents pseudo-club.
  function metVrij(data) {
    indexeer(data);
    return data.clubs.concat([data.vrij]);
  }

  // Adds a national team (a club-like record) to data.landploegen and to the
  // index; its players are indexed only where not yet indexed. A team with
  // the id of one registered before takes its place.
  function registreerClub(data, team) {
    const idx = indexeer(data);
    if (!team || typeof team !== 'object' || typeof team.id !== 'string' || !team.id) {
      throw new TypeError('wereld: een landploeg heeft een id nodig');
    }
    if (team.spelers !== undefined && !Array.isArray(team.spelers)) {
      throw new TypeError('wereld: de spelers van landploeg ' + team.id + ' zijn geen lijst');
    }
    const bestaand = idx.club.get(team.id);
    if (bestaand && !(Array.isArray(data.landploegen) && data.landploegen.includes(bestaand))) {
      throw new Error('wereld: id ' + team.id + ' is al van een club');
    }
    if (!Array.isArray(data.landploegen)) data.landploegen = [];
    if (bestaand) data.landploegen[data.landploegen.indexOf(bestaand)] = team;
    else data.landploegen.push(team);
    idx.club.set(team.id, team);
    voegSpelersToe(idx.speler, team.spelers);
    return team;
  }

  // The player ids a saved game names in its transfer log, its promoted
  // academy players and its loans, in that order, each once.
  function genoemdeIds(st) {
    const ids = [];
    const gezien = new Set();
    const neem = (lijst) => {
      if (!Array.isArray(lijst)) return;
      for (const e of lijst) {
        const id = e && e.id;
        if (typeof id === 'string' && !gezien.has(id)) { gezien.add(id); ids.push(id); }
      }
    };
    if (st && typeof st === 'object') {
      neem(st.markt && st.markt.gedaan);
      neem(st.jeugd && st.jeugd.door);
      neem(st.huur);
    }
    return ids;
  }

  // Puts back the players of the earlier edition that the saved game still
  // names, at their old club's squad ("s") or academy ("j"). A player restored
  // once keeps the same record for as long as the page is open, so loading a
  // game twice never duplicates him. Gives a restored player a base dynamic
  // record when the game has none. Returns { hersteld: [ids put back] }.
  function herstelOud(data, st, oud) {
    const idx = indexeer(data);
    const bron = oud === undefined ? globalThis.TRIVELO_OUD : oud;
    const uit = { hersteld: [] };
    if (!bron || typeof bron !== 'object') return uit;
    let eerder = hersteld.get(data);
    if (!eerder) { eerder = new Map(); hersteld.set(data, eerder); }
    for (const id of genoemdeIds(st)) {
      if (!SPELER_ID.test(id) || !Object.prototype.hasOwnProperty.call(bron, id)) continue;
      const triple = bron[id];
      if (!Array.isArray(triple) || triple.length !== 3) continue;
      const [clubId, soort, record] = triple;
      if ((soort !== 'j' && soort !== 's') || !record || typeof record !== 'object' || record.id !== id) continue;
      const thuis = typeof clubId === 'string' ? idx.club.get(clubId) : undefined;
      if (!thuis || !data.clubs.includes(thuis)) continue;
      let s = eerder.get(id);
      if (!s) {
        if (idx.speler.has(id)) continue;
        s = JSON.parse(JSON.stringify(record));
        eerder.set(id, s);
      }
      const lijst = soort === 'j' ? thuis.jeugd : thuis.spelers;
      if (!Array.isArray(lijst) || thuis.spelers.includes(s) || thuis.jeugd.includes(s)) continue;
      lijst.push(s);
      idx.speler.set(id, s);
      if (soort === 's') idx.clubVan.set(id, clubId);
      else idx.clubVan.delete(id);
      if (st.dyn && typeof st.dyn === 'object' && !Object.prototype.hasOwnProperty.call(st.dyn, id)) {
        st.dyn[id] = E.nieuweDyn();  // the base record (staat.js, loaded after this file)
      }
      uit.hersteld.push(id);
    }
    return uit;
  }

  // ---- the compact form (written by tools/wereld/inpakken.js) ---------------

  const VORM = 2;
  const MAGIE = [0x54, 0x52, 0x56, 0x57];  // "TRVW"
  const ROLLEN = ['K', 'RB', 'CV', 'LB', 'VM', 'CM', 'AM', 'RM', 'LM', 'RA', 'LA', 'SP'];
  const LIJN = ['K', 'V', 'V', 'V', 'M', 'M', 'M', 'M', 'M', 'A', 'A', 'A'];
  const WB = [undefined, 'R', 'L', 'RL'];
  const TYPEN = { u8: Uint8Array, u16: Uint16Array, i32: Int32Array, f64: Float64Array };
  const KLEIN_EINDE = new Uint8Array(new Uint16Array([1]).buffer)[0] === 1;

  // The document's text: plain ASCII, so without a decoder (a bare script
  // context has none) it is read a slice at a time.
  function asciiTekst(b) {
    if (typeof TextDecoder === 'function') return new TextDecoder().decode(b);
    let t = '';
    for (let i = 0; i < b.length; i += 8192) t += String.fromCharCode.apply(null, b.subarray(i, i + 8192));
    return t;
  }

  // A column of `n` values of `type` at byte `plek` of the file: a view on
  // the file's own bytes where their place and order allow, else a copy.
  function kolom(b, type, plek, n) {
    const T = TYPEN[type];
    if (!T || plek < 0 || plek + n * T.BYTES_PER_ELEMENT > b.length) throw new TypeError('wereld: kolom ' + type + ' buiten het bestand');
    const op = b.byteOffset + plek;
    if (KLEIN_EINDE && op % T.BYTES_PER_ELEMENT === 0) return new T(b.buffer, op, n);
    const v = new DataView(b.buffer, op, n * T.BYTES_PER_ELEMENT);
    const uit = new T(n);
    for (let i = 0; i < n; i++) {
      uit[i] = type === 'u8' ? v.getUint8(i) : type === 'u16' ? v.getUint16(2 * i, true) : type === 'i32' ? v.getInt32(4 * i, true) : v.getFloat64(8 * i, true);
    }
    return uit;
  }

  // An ArrayBuffer, also one made in another context (a test's own).
  function isBuffer(x) {
    return Object.prototype.toString.call(x) === '[object ArrayBuffer]';
  }

  // A column of whole numbers times a scale as the values themselves (the
  // lowest int32 is null, given as NaN like a column of f64).
  const LEEG = -0x80000000;
  function geschaald(kol, schaal) {
    if (schaal !== 1 && schaal !== 10 && schaal !== 100 && schaal !== 1000) throw new TypeError('wereld: onbekende schaal ' + schaal + ' van een kolom');
    const uit = new Float64Array(kol.length);
    for (let i = 0; i < kol.length; i++) uit[i] = kol[i] === LEEG ? NaN : kol[i] / schaal;
    return uit;
  }

  // The document of a compact file (its bytes: an ArrayBuffer or a view),
  // with the player columns as typed arrays and the ids that are a text
  // in `idTekst` (player index -> text).
  function leesBestand(bytes) {
    const b = isBuffer(bytes) ? new Uint8Array(bytes) : ArrayBuffer.isView(bytes) ? new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.byteLength) : null;
    if (!b || b.length < 8 || MAGIE.some(function (x, i) { return b[i] !== x; })) throw new TypeError('wereld: geen compact bestand van de wereld');
    const lengte = b[4] | (b[5] << 8) | (b[6] << 16) | (b[7] << 24);
    if (lengte < 2 || 8 + lengte > b.length) throw new TypeError('wereld: het compacte bestand is afgebroken');
    const doc = JSON.parse(asciiTekst(b.subarray(8, 8 + lengte)));
    const sp = doc && doc.spelers;
    if (!sp || !Array.isArray(sp.kolommen) || !Number.isInteger(sp.aantal)) throw new TypeError('wereld: het compacte bestand heeft geen spelerskolommen');
    const basis = Math.ceil((8 + lengte) / 8) * 8;
    const k = { huur: sp.huur, van: sp.van, uit: sp.uit, idTekst: new Map(sp.idTekst) };
    for (const [naam, type, plek, schaal] of sp.kolommen) {
      const kol = kolom(b, type, basis + plek, sp.aantal);
      k[naam] = schaal === undefined ? kol : geschaald(kol, schaal);
    }
    doc.spelers = k;
    return doc;
  }

  function leesDocument(bron, soort) {
    const doc = isBuffer(bron) || ArrayBuffer.isView(bron) ? leesBestand(bron) : bron;
    const k = doc && doc.spelers;
    if (!doc || doc.vorm !== VORM || !Array.isArray(doc.teksten) || !k || !k.score || !doc[soort] || typeof doc[soort] !== 'object') {
      throw new TypeError('wereld: geen ' + soort + ' in de compacte vorm ' + VORM);
    }
    for (const naam of ['id', 'nr', 'naam', 'kort', 'nat', 'rol', 'lft', 'waarde', 'f', 'gd', 'pa', 'talent']) {
      if (!k[naam] || k[naam].length !== k.score.length) throw new TypeError('wereld: de kolom ' + naam + ' van de spelers ontbreekt of is te kort');
    }
    return doc;
  }

  // A player record: a plain object (its prototype is Object.prototype), but
  // made by a constructor, so the engine reserves room in the object itself
  // for the keys added after it; a literal would put those in a second,
  // separately allocated store, which makes unpacking the world markedly
  // slower. The keys only some players have (and the loan and shirt marks a
  // game sets) are made here, empty: every player then has one shape, and
  // the engine's many reads of players stay fast. An empty key is left out
  // of JSON like an absent one, and is emptied, never deleted.
  function Speler(id, nr, naam, kort, nat, pos, lft, score, waarde, geschat, rol, rol2) {
    this.id = id; this.nr = nr; this.naam = naam; this.kort = kort; this.nat = nat; this.pos = pos; this.lft = lft;
    this.score = score; this.waarde = waarde; this.geschat = geschat; this.rol = rol; this.rol2 = rol2;
    this.breed = undefined; this.wb = undefined; this.gd = undefined; this.pa = undefined; this.talent = undefined;
    this.v = undefined; this.ama = undefined; this.jeugd = undefined;
    this.huur = undefined; this.van = undefined; this.uit = undefined; this.huurVan = undefined; this.nrOud = undefined;
  }
  Speler.prototype = Object.prototype;

  // Player i of the columns k, with the given id. The keys are made in the
  // order the generator writes them, so every record of one kind shares its
  // shape; the rare keys follow in vulZeldzaam.
  function bouwSpeler(k, T, i, id) {
    const kort = T[k.kort[i]];
    const n = k.naam[i];
    const vorm = n % 3;
    const deel = T[(n - vorm) / 3];
    const r = k.rol[i];
    const rol = r % 12;
    const rol2 = (r - rol) / 12;
    const nr = k.nr[i];
    const lft = k.lft[i];
    const f = k.f[i];
    const waarde = k.waarde[i];  // NaN: none known
    const s = new Speler(id, nr === 0 ? null : nr - 1, vorm === 0 ? deel + kort : vorm === 1 ? kort + deel : deel, kort,
      T[k.nat[i]], LIJN[rol], lft === 0 ? null : lft, k.score[i], waarde === waarde ? waarde : null,
      (f & 1) === 1, ROLLEN[rol], rol2 === 0 ? null : ROLLEN[rol2 - 1]);
    if (f & 2) s.breed = true;
    if (f & 12) s.wb = WB[(f >> 2) & 3];
    const gd = k.gd[i];
    if (gd !== 0) s.gd = T[gd - 1];
    const pa = k.pa[i];
    if (pa !== 0) s.pa = pa;
    const talent = k.talent[i];
    if (talent !== 0) s.talent = talent;
    if (f & 16) s.v = true;
    if (f & 32) s.ama = 1;
    if (f & 64) s.jeugd = 1;
    return s;
  }

  // The rare keys, in their order: a loan in, the old academy id, a loan out.
  function vulZeldzaam(k, T, spelers) {
    for (const [i, van, tot] of k.huur) spelers[i].huur = { van: T[van], tot: T[tot] };
    for (const [i, van] of k.van) spelers[i].van = van;
    for (const [i, aan, tot] of k.uit) spelers[i].uit = { aan: T[aan], tot: T[tot] };
  }

  function isSpelerLijst(naam) {
    return naam === 'spelers' || naam === 'jeugd' || naam === 'uitgeleend';
  }

  // Unpacks the world from its compact form (the file's bytes or its read
  // document) club by club: `verder(tot)` goes on until the clock passes
  // `tot` (a performance.now() time; 0 for no limit) and tells whether the
  // world is complete, so the page can let other work in between.
  function uitpakker(bron) {
    const doc = leesDocument(bron, 'wereld');
    const k = doc.spelers;
    const T = doc.teksten;
    const data = doc.wereld;
    if (!Array.isArray(data.clubs)) throw new TypeError('wereld: de compacte wereld heeft geen lijst clubs');
    const clubs = data.clubs;
    const alle = new Array(k.score.length);
    let ci = 0;
    let i = 0;
    function verder(tot) {
      for (; ci < clubs.length; ci++) {
        if (tot && (ci & 15) === 0 && perf.now() > tot) return false;
        const c = clubs[ci];
        const voor = c.id + '-';
        let teller = 0;
        for (const naam of Object.keys(c)) {
          if (!isSpelerLijst(naam)) continue;
          const lijst = new Array(c[naam]);
          for (let j = 0; j < lijst.length; j++, i++) {
            // 0: the club's next number; above 0: the numbering jumps; -1: the id's own end
            const w = k.id[i];
            let achter;
            if (w === 0) achter = ++teller;
            else if (w > 0) achter = teller = w;
            else if ((achter = k.idTekst.get(i)) === undefined) throw new TypeError('wereld: speler ' + i + ' heeft geen id');
            alle[i] = lijst[j] = bouwSpeler(k, T, i, voor + achter);
          }
          c[naam] = lijst;
        }
      }
      if (i !== alle.length) throw new TypeError('wereld: de clubs tellen ' + i + ' spelers, de kolommen ' + alle.length);
      vulZeldzaam(k, T, alle);
      return true;
    }
    return { data, verder };
  }

  // The world database from its compact form, at once.
  function pakWereldUit(bron) {
    const u = uitpakker(bron);
    u.verder(0);
    return u.data;
  }

  // The earlier-edition players (TRIVELO_OUD) from their compact form.
  function pakOudUit(bron) {
    const doc = leesDocument(bron, 'oud');
    const k = doc.spelers;
    const T = doc.teksten;
    const oud = doc.oud;
    const alle = [];
    for (const id of Object.keys(oud)) {
      const t = oud[id];
      const s = bouwSpeler(k, T, t[2], id);
      alle[t[2]] = s;
      t[2] = s;
    }
    vulZeldzaam(k, T, alle);
    return oud;
  }

  // ---- loading ----------------------------------------------------------------

  const perf = typeof performance !== 'undefined' && performance && typeof performance.measure === 'function' ? performance : null;

  // Runs a step and marks its time for the start benchmark (bench/start.js).
  function meet(naam, werk) {
    if (!perf) return werk();
    const t0 = perf.now();
    const uit = werk();
    perf.measure('trivelo:' + naam, { start: t0, end: perf.now() });
    return uit;
  }

  function isWereld(x) {
    return !!x && typeof x === 'object' && Array.isArray(x.clubs);
  }

  function heeftOud() {
    return !!globalThis.TRIVELO_OUD && typeof globalThis.TRIVELO_OUD === 'object';
  }

  // The file a generated script names, or null.
  function bestandVan(bron) {
    return bron && typeof bron === 'object' && typeof bron.bestand === 'string' && bron.bestand !== '' ? bron.bestand : null;
  }

  function haal(naam) {
    return fetch(naam, { credentials: 'same-origin' }).then(function (r) {
      if (!r.ok) throw new Error('wereld: ' + naam + ' gaf ' + r.status);
      return r.arrayBuffer();
    });
  }

  // Longest stretch of unpacking before the page gets a turn.
  const PLAK_MS = 50;
  let beurten = null;  // a message channel, made at the first turn

  // A turn of the event loop (a message, which browsers do not slow down as
  // they do short timers); with `naTekenen` only after the page has drawn a
  // frame (the start screen with its focused heading), before the large work
  // begins. A hidden page draws no frames: the timer goes on without it.
  function pauze(naTekenen) {
    return new Promise(function (klaar) {
      if (!naTekenen) {
        if (!beurten && typeof MessageChannel === 'function') beurten = new MessageChannel();
        if (!beurten) { setTimeout(klaar, 0); return; }
        beurten.port1.onmessage = function () { klaar(); };
        beurten.port2.postMessage(0);
        return;
      }
      let gedaan = false;
      const verder = function () { if (!gedaan) { gedaan = true; setTimeout(klaar, 0); } };
      if (typeof requestAnimationFrame === 'function') requestAnimationFrame(verder);
      setTimeout(verder, 50);
    });
  }

  // In a page the files are asked for as soon as this script runs, so they
  // come in while the later scripts load; `laad` takes what was asked for.
  const vroeg = new Map();
  function haalVroeg(naam) {
    const p = vroeg.get(naam);
    if (p) { vroeg.delete(naam); return p; }
    return haal(naam);
  }
  if (typeof document === 'object' && document && typeof fetch === 'function') {
    for (const bron of [isWereld(globalThis.TRIVELO_DATA) ? null : globalThis.TRIVELO_WERELD, heeftOud() ? null : globalThis.TRIVELO_OUD_BRON]) {
      const naam = bestandVan(bron);
      if (!naam) continue;
      const p = haal(naam);
      p.catch(function () { /* reported when the world is asked for */ });
      vroeg.set(naam, p);
    }
  }

  async function laad() {
    const G = globalThis;
    const wereldBestand = isWereld(G.TRIVELO_DATA) ? null : bestandVan(G.TRIVELO_WERELD);
    const oudBestand = heeftOud() ? null : bestandVan(G.TRIVELO_OUD_BRON);
    if (!isWereld(G.TRIVELO_DATA) && !wereldBestand) throw new Error('wereld: er is geen wereld-database');
    // the frame that shows the start screen (drawn in the same turn as this
    // call) comes while the files are still on their way
    const getekend = pauze(true);
    const [wereld, oud] = await Promise.all([wereldBestand && haalVroeg(wereldBestand), oudBestand && haalVroeg(oudBestand)]);
    await getekend;
    if (wereld !== null && !isWereld(G.TRIVELO_DATA)) {
      const doc = meet('ontleden', function () { return leesDocument(wereld, 'wereld'); });
      await pauze();
      // in slices, so keys and clicks are answered while the world unpacks and is indexed
      const u = uitpakker(doc);
      while (!meet('opbouwen', function () { return u.verder(perf ? perf.now() + PLAK_MS : 0); })) await pauze();
      G.TRIVELO_DATA = u.data;
      await pauze();
    }
    if (oud !== null && !heeftOud()) {
      G.TRIVELO_OUD = meet('opbouwen', function () { return pakOudUit(oud); });
    }
    const data = G.TRIVELO_DATA;
    controleerData(data);
    if (!indexen.has(data)) {
      const b = indexBouwer(data);
      while (!meet('index', function () { return b.verder(perf ? perf.now() + PLAK_MS : 0); })) await pauze();
      // whoever asked for the index in between has it already
      if (!indexen.has(data)) indexen.set(data, b.idx);
    }
    return data;
  }

  let laden = null;

  // Loads the world and the earlier-edition players once; resolves with
  // TRIVELO_DATA, indexed. Every caller gets the same promise.
  function wereldKlaar() {
    if (!laden) laden = laad();
    return laden;
  }

  // The same at once, from the files' bytes that `lees(file name, global
  // name)` gives: for tests and tools, which have no page to fetch from.
  function laadWereldNu(lees) {
    const G = globalThis;
    const wereldBestand = isWereld(G.TRIVELO_DATA) ? null : bestandVan(G.TRIVELO_WERELD);
    const oudBestand = heeftOud() ? null : bestandVan(G.TRIVELO_OUD_BRON);
    if (wereldBestand) G.TRIVELO_DATA = pakWereldUit(lees(wereldBestand, 'TRIVELO_DATA'));
    if (oudBestand) G.TRIVELO_OUD = pakOudUit(lees(oudBestand, 'TRIVELO_OUD'));
    if (isWereld(G.TRIVELO_DATA) && !laden) laden = Promise.resolve(G.TRIVELO_DATA);
    return G.TRIVELO_DATA;
  }

  // Figures of a world: countries with a league (a women's league counting
  // with a country of its own), leagues with clubs, and their clubs.
  function wereldCijfers(data) {
    const uit = { landen: 0, ligas: 0, clubs: 0 };
    if (!isWereld(data) || typeof E.alleLigas !== 'function' || !E.LIGAS) return uit;
    const keys = E.alleLigas(data);
    const inLiga = new Set(keys.map(String));
    const landen = new Set();
    for (const k of keys) if (E.LIGAS[k] && E.LIGAS[k].land) landen.add(E.LIGAS[k].land);
    uit.landen = landen.size;
    uit.ligas = keys.length;
    uit.clubs = data.clubs.filter(function (c) { return c && inLiga.has(String(c.divisie)); }).length;
    return uit;
  }

  // What the start screen tells of the world: season, reference date and
  // figures. The generated world carries them in its small script, so they
  // are there before the world is loaded; a test world gives them itself.
  function wereldKop() {
    const G = globalThis;
    const w = G.TRIVELO_WERELD;
    if (w && typeof w === 'object' && w.cijfers) return { seizoen: w.seizoen, peildatum: w.peildatum, cijfers: w.cijfers };
    const data = isWereld(G.TRIVELO_DATA) ? G.TRIVELO_DATA : null;
    if (!data) return null;
    return { seizoen: data.seizoen, peildatum: data.peildatum, cijfers: wereldCijfers(data) };
  }

  const E = globalThis.Engine || (globalThis.Engine = {});
  Object.assign(E, {
    indexeer, herindexeer, club, speler, clubVan, metVrij, registreerClub, herstelOud, VRIJ_ID,
    pakWereldUit, pakOudUit, wereldKlaar, laadWereldNu, wereldCijfers, wereldKop,
    leesWereldBestand: function (bytes) { return leesDocument(bytes, 'wereld'); },
  });
})();
