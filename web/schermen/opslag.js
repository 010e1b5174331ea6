/* The page's storage, save slot, settings and backups.
   Owns: which host the page runs in (desktop host, phone app, plain browser)
   and so which storage backend it uses; `laad`, `bewaar` and `wis`, which
   never reject; the per-key write queue `naElkaar`; the browser database
   with the local key-value store as fallback and legacy store; the settings
   record `Opslag.inst` with its defaults and merge rules; the packing of the
   dynamic player records (`pakIn`, `pakUit`); `geldigSpel`; the game in play
   (`Opslag.st`) and its slot, the summaries of the stored games, the takeover
   of a game from a former slot; loading a game with the upgrade of older
   saves (`vulAan`); the backup file (download, share, restore); the page log
   (`logboek`, the global `TriveloLog`) and the hooks that log script errors;
   the diagnosis global `Trivelo`.
   Stored documents and backup files are outside input: nothing in them is
   trusted until `geldigSpel` has accepted it, maps keyed by ids from them
   have no prototype, and settings take only known keys with sensible values.
   Later modules are looked up on `Engine` when called and skipped when
   absent. Nothing here touches the document while the script loads.
   Published as the page globals `Opslag`, `TriveloLog` and `Trivelo`. */
var Opslag = (function () {
  'use strict';

  // Globals used for every player of a saved game, bound once: in some
  // hosts (a vm context under Node) every reach for a global costs far more
  // than a local.
  const Array = globalThis.Array;
  const Math = globalThis.Math;
  const Number = globalThis.Number;
  const Object = globalThis.Object;

  // ---- constants -------------------------------------------------------------

  const AANTAL_SLOTEN = 1;
  const OUDE_SLOTEN = 5;
  const SLEUTELS = ['instellingen', 'spel', 'spel2', 'spel3', 'spel4', 'spel5', 'spel-reserve'];
  const DB_NAAM = 'trivelo';
  const DB_VERSIE = 1;
  const DB_STORE = 'opslag';
  const LOKAAL_VOORVOEGSEL = 'trivelo.';
  const MAX_DOCUMENT = 33554432;       // the host's limit for one stored document, in bytes
  const LOG_TEKENS = 6000;             // a log line is cut to this many characters ...
  const LOG_BYTES = 8192;              // ... and to what the host takes in UTF-8 bytes
  const STEM_VERSIE = 3;

  // The base dynamic record (the engine's); a packed game leaves out members at these values.
  const DYN_BASIS = Engine.DYN_BASIS;
  // Members left out when they are 0 (absent counts as 0 everywhere).
  const DYN_NUL = Object.freeze(['iw', 'ig', 'it', 'itg', 'ilR', 'schB', 'schE', 'schF', 'ont', 'sb', 'tw', 'tg', 'vorm',
    'zs', 'bw', 'bg', 'ew', 'eg', 'ow', 'og']);
  const DYN_BASIS_VELDEN = Object.keys(DYN_BASIS);
  const IS_NUL_VELD = new Set(DYN_NUL);

  // The settings record: keys in their stored order with their defaults.
  const STANDAARD_INST = Object.freeze({
    iosGezet: false, uitvoer: 'stem', stem: '', snelheid: 1.05, volume: 1, detail: 'uitgebreid', tempo: 1,
    publiek: 0.5, koren: true, muziek: 0.2, nummer: 'afwisselen', stemVersie: STEM_VERSIE, onlineStil: false,
    elders: false, uitslagenNa: true, levendig: 1, slot: 1, vouw: null, vouwStandaard: 'dicht', taal: '',
    taalGekozen: false, beeldStijl: 'uit', beeldThema: 'gras', beeldGrootte: 'groot', beeldBeweging: 'rustig',
    beeldKleuren: 'blauw-oranje', beeldLaatst: 'eenvoudig',
  });

  // What a stored setting may hold; anything else keeps the default.
  const keus = (...w) => (x) => w.indexOf(x) >= 0;
  const bijna = (...w) => (x) => typeof x === 'number' && w.some((v) => Math.abs(v - x) < 1e-9);
  const tussen = (min, max) => (x) => typeof x === 'number' && Number.isFinite(x) && x >= min - 1e-9 && x <= max + 1e-9;
  const vlag = (x) => typeof x === 'boolean';
  const INST_GELDIG = {
    iosGezet: vlag, uitvoer: keus('stem', 'schermlezer'),
    stem: (x) => typeof x === 'string' && x.length <= 1000,
    snelheid: tussen(0.7, 1.8), volume: tussen(0.1, 1), detail: keus('uitgebreid', 'hoogtepunten'),
    tempo: bijna(0.7, 1, 1.5, 2.2), publiek: tussen(0, 1), koren: vlag, muziek: tussen(0, 1),
    nummer: keus('afwisselen', 'muziek1', 'muziek2'), onlineStil: vlag, elders: vlag, uitslagenNa: vlag,
    levendig: bijna(0.5, 1, 1.5, 2), slot: (x) => Number.isInteger(x) && x >= 1 && x <= OUDE_SLOTEN,
    vouw: (x) => x !== null && typeof x === 'object' && !Array.isArray(x), vouwStandaard: keus('dicht', 'open'),
    taal: keus('nl', 'en', ''), taalGekozen: vlag, beeldStijl: keus('uit', 'eenvoudig', 'volledig'),
    beeldThema: keus('gras', 'donker', 'contrast', 'licht'), beeldGrootte: keus('groot', 'normaal', 'heelgroot'),
    beeldBeweging: keus('rustig', 'vloeiend', 'geen'),
    beeldKleuren: keus('blauw-oranje', 'wit-zwart', 'geel-paars', 'rood-lichtblauw'),
    beeldLaatst: keus('eenvoudig', 'volledig'),
  };

  const heeft = Object.prototype.hasOwnProperty;
  const G = globalThis;

  // ---- small helpers ---------------------------------------------------------

  function tekst(nl, en) {
    return typeof G.L === 'function' ? G.L(nl, en) : nl;
  }

  function Eng() {
    return G.Engine && typeof G.Engine === 'object' ? G.Engine : {};
  }

  function module(naam) {
    const m = Eng()[naam];
    return m && typeof m === 'object' ? m : null;
  }

  // A function of a later module, or null when that module is not there.
  function functie(modNaam, naam) {
    const m = modNaam ? module(modNaam) : Eng();
    return m && typeof m[naam] === 'function' ? m[naam].bind(m) : null;
  }

  function foutTekst(e) {
    if (e && typeof e === 'object' && typeof e.message === 'string') return e.message;
    try { return String(e); } catch (x) { return 'onbekende fout'; }
  }

  function isRecord(x) {
    return x !== null && typeof x === 'object' && !Array.isArray(x);
  }

  function wereld() {
    return typeof G.TRIVELO_DATA !== 'undefined' ? G.TRIVELO_DATA : null;
  }

  function slotSleutel(n) {
    return n === 1 ? 'spel' : 'spel' + n;
  }

  function geldigeSleutel(s) {
    return typeof s === 'string' && SLEUTELS.indexOf(s) >= 0;
  }

  // ---- the host --------------------------------------------------------------

  let modusNu = null;

  // Desktop host: the token placeholder was filled in and the page came over
  // http(s). Phone app: it says so through TRIVELO_APP. Else a plain browser.
  function bepaalModus() {
    let m = 'browser';
    try {
      const token = typeof G.TRIVELO_TOKEN === 'string' ? G.TRIVELO_TOKEN : '';
      const protocol = G.location && typeof G.location.protocol === 'string' ? G.location.protocol : '';
      if (token !== '' && token.slice(0, 2) !== '__' && (protocol === 'http:' || protocol === 'https:')) m = 'host';
      else if (G.TRIVELO_APP === 'ios') m = 'app';
    } catch (e) {
      m = 'browser';
    }
    modusNu = m;
    return m;
  }

  function modus() {
    return modusNu || bepaalModus();
  }

  function viaRoutes() {
    return modus() !== 'browser';
  }

  function koppen(extra) {
    const k = { 'X-Trivelo-Token': typeof G.TRIVELO_TOKEN === 'string' ? G.TRIVELO_TOKEN : '' };
    return Object.assign(k, extra || {});
  }

  function haal(pad, opties) {
    if (typeof G.fetch !== 'function') return Promise.reject(new Error('geen fetch'));
    return G.fetch(pad, opties);
  }

  // ---- the page log ----------------------------------------------------------

  // The longest start of a text within both limits, never splitting a
  // character: the host drops a line longer than 8192 bytes altogether.
  function knipLogregel(t) {
    let s = String(t);
    if (s.length > LOG_TEKENS) {
      s = s.slice(0, LOG_TEKENS);
      const c = s.charCodeAt(s.length - 1);
      if (c >= 0xd800 && c <= 0xdbff) s = s.slice(0, -1);
    }
    let bytes = 0;
    for (let i = 0; i < s.length; i++) {
      const c = s.charCodeAt(i);
      let n;
      let breed = 1;
      if (c < 0x80) n = 1;
      else if (c < 0x800) n = 2;
      else if (c >= 0xd800 && c <= 0xdbff && i + 1 < s.length) {
        const d = s.charCodeAt(i + 1);
        if (d >= 0xdc00 && d <= 0xdfff) { n = 4; breed = 2; } else n = 3;
      } else n = 3;
      if (bytes + n > LOG_BYTES) return s.slice(0, i);
      bytes += n;
      i += breed - 1;
    }
    return s;
  }

  // Sends one line to the host's log (desktop and app only). Sent with
  // keep-alive so that it survives the page closing; errors are ignored.
  function logboek(t) {
    try {
      if (!viaRoutes()) return;
      const regel = knipLogregel(t);
      const p = haal('/api/log', { method: 'POST', headers: koppen({ 'Content-Type': 'text/plain;charset=utf-8' }), body: regel, keepalive: true });
      if (p && typeof p.catch === 'function') p.catch(function () {});
    } catch (e) { /* the log never disturbs the game */ }
  }

  function bestandsnaamZonderPad(f) {
    const s = typeof f === 'string' ? f : '';
    const i = Math.max(s.lastIndexOf('/'), s.lastIndexOf('\\'));
    return s.slice(i + 1);
  }

  function vangFouten(doel) {
    if (!doel || typeof doel.addEventListener !== 'function') return false;
    doel.addEventListener('error', function (e) {
      if (!e || typeof e.message !== 'string') return;  // a resource that failed to load, not a script error
      logboek('scriptfout: ' + e.message + ' (' + bestandsnaamZonderPad(e.filename) + ':' + (e.lineno || 0) + ')');
    });
    doel.addEventListener('unhandledrejection', function (e) {
      const r = e ? e.reason : undefined;
      logboek('onafgehandelde fout: ' + (r && typeof r === 'object' && typeof r.message === 'string' ? r.message : foutTekst(r)));
    });
    return true;
  }

  // ---- announcements ---------------------------------------------------------

  // Through the screen framework's status region when it is there.
  function meld(t) {
    try {
      if (typeof G.melding === 'function') return void G.melding(t);
      if (G.Kader && typeof G.Kader.melding === 'function') return void G.Kader.melding(t);
    } catch (e) {
      logboek('melding mislukt: ' + foutTekst(e));
    }
  }

  // ---- the per-key queue -----------------------------------------------------

  const rijen = new Map();  // key -> promise of the last work queued for it

  // Runs `werk` once the previous work for the same key has ended, whether
  // it succeeded or not. Keys do not wait for each other.
  function naElkaar(sleutel, werk) {
    const vorige = rijen.get(sleutel) || Promise.resolve();
    const uitkomst = vorige.then(function () { return werk(); });
    const staart = uitkomst.then(function () {}, function () {});
    rijen.set(sleutel, staart);
    staart.then(function () { if (rijen.get(sleutel) === staart) rijen.delete(sleutel); });
    return uitkomst;
  }

  // ---- the browser's stores --------------------------------------------------

  function lokaal() {
    try {
      const s = G.localStorage;
      return s && typeof s.getItem === 'function' ? s : null;
    } catch (e) {
      return null;
    }
  }

  function leesLokaal(sleutel) {
    try {
      const s = lokaal();
      const v = s ? s.getItem(LOKAAL_VOORVOEGSEL + sleutel) : null;
      return typeof v === 'string' ? v : null;
    } catch (e) {
      return null;
    }
  }

  function schrijfLokaal(sleutel, waarde) {
    try {
      const s = lokaal();
      if (!s) return false;
      s.setItem(LOKAAL_VOORVOEGSEL + sleutel, waarde);
      return true;
    } catch (e) {
      return false;
    }
  }

  function wisLokaal(sleutel) {
    try {
      const s = lokaal();
      if (s) s.removeItem(LOKAAL_VOORVOEGSEL + sleutel);
    } catch (e) { /* ignored */ }
  }

  let dbBelofte = null;

  // The browser database, opened once; null when it cannot be used (a later
  // call tries again).
  function openDb() {
    if (dbBelofte) return dbBelofte;
    const belofte = new Promise(function (klaar) {
      try {
        const idb = G.indexedDB;
        if (!idb || typeof idb.open !== 'function') return klaar(null);
        const req = idb.open(DB_NAAM, DB_VERSIE);
        req.onupgradeneeded = function () {
          try {
            const db = req.result;
            if (!db.objectStoreNames.contains(DB_STORE)) db.createObjectStore(DB_STORE);
          } catch (e) { /* the open then fails and says so */ }
        };
        req.onsuccess = function () {
          const db = req.result;
          try {
            db.onversionchange = function () { db.close(); dbBelofte = null; };
            db.onclose = function () { dbBelofte = null; };
          } catch (e) { /* optional */ }
          klaar(db);
        };
        req.onerror = function () { klaar(null); };
        req.onblocked = function () { klaar(null); };
      } catch (e) {
        klaar(null);
      }
    });
    dbBelofte = belofte;
    belofte.then(function (db) { if (!db && dbBelofte === belofte) dbBelofte = null; });
    return belofte;
  }

  // One request in its own transaction; resolves { ok, waarde } once the
  // transaction has completed (so a write is durable), { ok: false } on any
  // failure, and null when there is no database at all.
  function dbVerzoek(soort, sleutel, waarde) {
    return openDb().then(function (db) {
      if (!db) return null;
      return new Promise(function (klaar) {
        let uit;
        try {
          const tx = db.transaction(DB_STORE, soort === 'lees' ? 'readonly' : 'readwrite');
          const store = tx.objectStore(DB_STORE);
          const req = soort === 'lees' ? store.get(sleutel) : soort === 'schrijf' ? store.put(waarde, sleutel) : store.delete(sleutel);
          req.onsuccess = function () { uit = req.result; };
          tx.oncomplete = function () { klaar({ ok: true, waarde: uit }); };
          tx.onerror = function () { klaar({ ok: false }); };
          tx.onabort = function () { klaar({ ok: false }); };
        } catch (e) {
          dbBelofte = null;  // a closed connection: open afresh next time
          klaar({ ok: false });
        }
      });
    }, function () { return null; });
  }

  function ontleed(t) {
    if (typeof t !== 'string') return null;
    try {
      return JSON.parse(t);
    } catch (e) {
      return null;
    }
  }

  // A copy in the local store is always newer than the one in the database:
  // every database write removes it, and it is only written when the
  // database failed. So it comes first, and moves into the database.
  async function laadBrowser(sleutel) {
    const oud = leesLokaal(sleutel);
    if (oud !== null) {
      const w = ontleed(oud);
      if (w !== null) {
        const r = await dbVerzoek('schrijf', sleutel, oud);
        if (r && r.ok) wisLokaal(sleutel);
        return w;
      }
    }
    const r = await dbVerzoek('lees', sleutel);
    if (r && r.ok && typeof r.waarde === 'string') return ontleed(r.waarde);
    return null;
  }

  async function bewaarBrowser(sleutel, t) {
    const r = await dbVerzoek('schrijf', sleutel, t);
    if (r && r.ok) {
      wisLokaal(sleutel);
      return true;
    }
    if (!schrijfLokaal(sleutel, t)) return false;
    await dbVerzoek('wis', sleutel);  // leave no older copy behind in the database
    return true;
  }

  async function wisBrowser(sleutel) {
    wisLokaal(sleutel);
    const r = await dbVerzoek('wis', sleutel);
    return !(r && !r.ok);
  }

  // ---- the host's routes -----------------------------------------------------

  async function laadRoute(sleutel) {
    const r = await haal('/api/opslag/' + sleutel, { method: 'GET', headers: koppen(), cache: 'no-store' });
    if (!r || r.status !== 200) return null;
    return ontleed(await r.text());
  }

  async function bewaarRoute(sleutel, t) {
    // A stored game is a megabyte or more. Handed to fetch as text, the
    // browser encodes it on the page's own thread while the page waits (some
    // 70 to 160 ms); a Blob of the same text is made in a fraction of that and
    // sent from outside the page.
    const body = typeof G.Blob === 'function' ? new G.Blob([t], { type: 'application/json' }) : t;
    const r = await haal('/api/opslag/' + sleutel, {
      method: 'PUT', headers: koppen({ 'Content-Type': 'application/json' }), body: body, cache: 'no-store',
    });
    if (r && r.ok) return true;
    logboek('opslaan van ' + sleutel + ' mislukt: status ' + (r ? r.status : 'onbekend'));
    return false;
  }

  async function wisRoute(sleutel) {
    const r = await haal('/api/opslag/' + sleutel, { method: 'DELETE', headers: koppen(), cache: 'no-store' });
    return !!(r && r.ok);
  }

  // ---- laad, bewaar, wis -----------------------------------------------------

  // The stored document of a key, or null. Waits for writes of the same key
  // that are still under way, so it always sees the latest one.
  function laad(sleutel) {
    if (!geldigeSleutel(sleutel)) return Promise.resolve(null);
    return naElkaar(sleutel, function () {
      return viaRoutes() ? laadRoute(sleutel) : laadBrowser(sleutel);
    }).catch(function () { return null; });
  }

  // Stores a value under a key; true when stored. The value is turned into
  // JSON at the call, so later changes to it do not travel with this write.
  function bewaar(sleutel, waarde) {
    if (!geldigeSleutel(sleutel)) return Promise.resolve(false);
    let t;
    try {
      t = JSON.stringify(waarde);
    } catch (e) {
      logboek('opslaan van ' + sleutel + ' mislukt: ' + foutTekst(e));
      return Promise.resolve(false);
    }
    return bewaarTekst(sleutel, t);
  }

  // The same for a value already written as JSON text.
  function bewaarTekst(sleutel, t) {
    if (!geldigeSleutel(sleutel) || typeof t !== 'string') return Promise.resolve(false);
    return naElkaar(sleutel, function () {
      return viaRoutes() ? bewaarRoute(sleutel, t) : bewaarBrowser(sleutel, t);
    }).catch(function (e) {
      logboek('opslaan van ' + sleutel + ' mislukt: ' + foutTekst(e));
      return false;
    });
  }

  function wis(sleutel) {
    if (!geldigeSleutel(sleutel)) return Promise.resolve(false);
    return naElkaar(sleutel, function () {
      return viaRoutes() ? wisRoute(sleutel) : wisBrowser(sleutel);
    }).catch(function () { return false; });
  }

  // ---- settings --------------------------------------------------------------

  function standaardInst() {
    const i = {};
    Object.keys(STANDAARD_INST).forEach(function (k) { i[k] = STANDAARD_INST[k]; });
    i.vouw = Object.create(null);
    return i;
  }

  const inst = standaardInst();

  function zetInstTerug() {
    const s = standaardInst();
    Object.keys(s).forEach(function (k) { inst[k] = s[k]; });
    return inst;
  }

  // Takes over a stored settings record: every known key except the version
  // mark, when the stored value is there and sensible. Unknown keys stay
  // out. Settings of another voice version lose their chosen voice.
  function neemInstellingenOver(opgeslagen) {
    if (!isRecord(opgeslagen)) return inst;
    Object.keys(STANDAARD_INST).forEach(function (k) {
      if (k === 'stemVersie' || !heeft.call(opgeslagen, k)) return;
      const v = opgeslagen[k];
      if (v === null || v === undefined || !INST_GELDIG[k](v)) return;
      if (k === 'vouw') {
        const vouw = Object.create(null);
        Object.keys(v).forEach(function (s) { if (typeof v[s] === 'boolean') vouw[s] = v[s]; });
        inst.vouw = vouw;
      } else {
        inst[k] = v;
      }
    });
    if (opgeslagen.stemVersie !== STEM_VERSIE) inst.stem = '';
    inst.stemVersie = STEM_VERSIE;
    return inst;
  }

  // Hands the speech, sound and music settings to their modules.
  function pasSpraakToe() {
    try {
      const spraak = G.Spraak;
      if (spraak && spraak.instellingen && typeof spraak.instellingen === 'object') {
        spraak.instellingen.stem = inst.stem;
        spraak.instellingen.snelheid = inst.snelheid;
        spraak.instellingen.volume = inst.volume;
        spraak.instellingen.levendig = typeof inst.levendig === 'number' ? inst.levendig : 1;
      }
      const geluid = G.Geluid;
      if (geluid && typeof geluid.zetVolume === 'function') geluid.zetVolume(inst.publiek);
      if (geluid && typeof geluid.zetKoren === 'function') geluid.zetKoren(inst.koren !== false);
      const muziek = G.Muziek;
      if (muziek && typeof muziek.zetKeuze === 'function') muziek.zetKeuze(inst.nummer);
      if (muziek && typeof muziek.zetVolume === 'function') muziek.zetVolume(inst.muziek);
    } catch (e) {
      logboek('instellingen toepassen mislukt: ' + foutTekst(e));
    }
  }

  function bewaarInst() {
    pasSpraakToe();
    return bewaar('instellingen', inst);
  }

  // ---- packing ---------------------------------------------------------------
  // The stored form of a game (format mark `pk` 2): every top-level member as
  // it is, except
  // - `dyn`, the dynamic records of some 85,000 players, stored by member in
  //   columns over the players in their order (ids grouped by club and
  //   number), each column a compact text: runs of players at the member's
  //   base (absent, or the base value, or 0 for the members that count 0
  //   when absent) and scaled whole numbers, each a few characters. Values
  //   that are not numbers, or numbers a column cannot hold exactly, are kept
  //   per player (`x`). Unpacking gives back every value exactly.
  // - `rest`, the background leagues: a league whose fixture list came from
  //   a generator keeps that generator's state (`z`) and a checksum of the
  //   list instead of the list; its results are stored round by round as two
  //   characters per match (home and away goals) when they follow the list.
  // A document without `pk` is of the earlier form (each record whole, less
  // its base members) and is read as such.

  const PAK_VERSIE = 2;
  // 64 characters that JSON never escapes: 0-31 end a number, 32-63 carry on.
  const ALFABET = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_';
  const WAARDE_VAN = new Int8Array(128).fill(-1);
  for (let i = 0; i < ALFABET.length; i++) WAARDE_VAN[ALFABET.charCodeAt(i)] = i;
  const SCHALEN = [1, 10, 100, 1000];
  const MAX_GEHEEL = 1e12;
  // Members whose values sit around a usual value: stored as the difference.
  const KOLOM_MIDDEN = Object.freeze({ fit: 100, mor: 60, rt: 70 });
  const GOAL_TEKENS = '0123456789abcdefghijklmnopqrstuvwxyz';
  const ID_NUMMER = /^(.*)-([1-9][0-9]{0,8})$/;

  const ALFABET_CODES = new Uint8Array(64);
  for (let i = 0; i < 64; i++) ALFABET_CODES[i] = ALFABET.charCodeAt(i);

  // A column's text being written: character codes in a growing buffer.
  function nieuweSchrijver() {
    return { b: new Uint8Array(1024), n: 0 };
  }

  // A whole number >= 0 in base 32 with a carry mark, lowest digits first.
  function schrijfGetal(w, n) {
    if (w.n + 12 > w.b.length) {
      const groter = new Uint8Array(w.b.length * 2);
      groter.set(w.b);
      w.b = groter;
    }
    const b = w.b;
    while (n >= 32) {
      const r = n % 32;
      b[w.n++] = ALFABET_CODES[32 + r];
      n = (n - r) / 32;
    }
    b[w.n++] = ALFABET_CODES[n];
  }

  function tekstVan(w) {
    let t = '';
    for (let i = 0; i < w.n; i += 8192) t += String.fromCharCode.apply(null, w.b.subarray(i, Math.min(w.n, i + 8192)));
    return t;
  }

  // A growing list of numbers: indexes and values of one column.
  function nieuweKolom() {
    return { i: new Int32Array(256), v: new Float64Array(256), n: 0 };
  }
  function voegToe(kol, i, v) {
    if (kol.n === kol.i.length) {
      const gi = new Int32Array(kol.n * 2);
      gi.set(kol.i);
      kol.i = gi;
      const gv = new Float64Array(kol.n * 2);
      gv.set(kol.v);
      kol.v = gv;
    }
    kol.i[kol.n] = i;
    kol.v[kol.n++] = v;
  }

  function leesGetal(t, pos) {
    let n = 0;
    let f = 1;
    for (;;) {
      if (pos.i >= t.length) throw new TypeError('pakUit: een kolom houdt midden in een getal op');
      const c = t.charCodeAt(pos.i++);
      const v = c < 128 ? WAARDE_VAN[c] : -1;
      if (v < 0) throw new TypeError('pakUit: onbekend teken in een kolom');
      if (v < 32) return n + v * f;
      n += (v - 32) * f;
      f *= 32;
      if (f > MAX_GEHEEL * 32) throw new TypeError('pakUit: een getal in een kolom is te groot');
    }
  }

  // Whether a member at this value needs nothing stored.
  function isBasis(k, v) {
    if (v === undefined) return true;
    if (heeft.call(DYN_BASIS, k)) return v === DYN_BASIS[k];
    return v === 0 && IS_NUL_VELD.has(k);
  }

  // The smallest scale that holds every value of a column exactly, or 0.
  function schaalVoor(kol, midden) {
    const waarden = kol.v;
    for (let s = 0; s < SCHALEN.length; s++) {
      const f = SCHALEN[s];
      let goed = true;
      for (let i = 0; i < kol.n; i++) {
        const x = Math.round(waarden[i] * f);
        if (x / f !== waarden[i] || Math.abs(x - midden * f) > MAX_GEHEEL) { goed = false; break; }
      }
      if (goed) return f;
    }
    return 0;
  }

  // The player ids in order as segments: [club part, "1-18,20"] for ids made
  // of a club part and a number, a plain text for any other id. The list of
  // players changes far less often than the game is saved: the segments of
  // the last list are kept (frozen, as they go out in every packed game) and
  // given again while the ids are the same, in the same order.
  let vorigeIds = null;
  let vorigeSegmenten = null;
  function idSegmenten(ids) {
    if (vorigeIds !== null && vorigeIds.length === ids.length) {
      let gelijk = true;
      for (let i = 0; i < ids.length; i++) if (ids[i] !== vorigeIds[i]) { gelijk = false; break; }
      if (gelijk) return vorigeSegmenten;
    }
    const uit = maakIdSegmenten(ids);
    uit.forEach(function (x) { if (Array.isArray(x)) Object.freeze(x); });
    vorigeIds = ids;
    vorigeSegmenten = Object.freeze(uit);
    return uit;
  }

  function maakIdSegmenten(ids) {
    const uit = [];
    let deel = null;
    let runs = '';
    let van = -1;
    let tot = -1;
    function sluitRun() {
      if (van < 0) return;
      runs += (runs === '' ? '' : ',') + (van === tot ? String(van) : van + '-' + tot);
      van = -1;
    }
    function sluitDeel() {
      sluitRun();
      if (deel !== null) uit.push([deel, runs]);
      deel = null;
      runs = '';
    }
    for (let i = 0; i < ids.length; i++) {
      const m = ID_NUMMER.exec(ids[i]);
      if (!m) { sluitDeel(); uit.push(ids[i]); continue; }
      const n = Number(m[2]);
      if (m[1] !== deel) { sluitDeel(); deel = m[1]; }
      if (van >= 0 && n === tot + 1) tot = n;
      else { sluitRun(); van = n; tot = n; }
    }
    sluitDeel();
    return uit;
  }

  function idsUitSegmenten(seg) {
    if (!Array.isArray(seg)) throw new TypeError('pakUit: de spelerlijst ontbreekt');
    const ids = [];
    for (const s of seg) {
      if (typeof s === 'string') { ids.push(s); continue; }
      if (!Array.isArray(s) || typeof s[0] !== 'string' || typeof s[1] !== 'string') throw new TypeError('pakUit: een onbekend deel in de spelerlijst');
      for (const run of s[1].split(',')) {
        const m = /^([1-9][0-9]{0,8})(?:-([1-9][0-9]{0,8}))?$/.exec(run);
        if (!m) throw new TypeError('pakUit: een onbekend deel in de spelerlijst');
        const a = Number(m[1]);
        const b = m[2] === undefined ? a : Number(m[2]);
        if (b < a || b - a > 100000 || ids.length + b - a > 5000000) throw new TypeError('pakUit: een onmogelijke reeks in de spelerlijst');
        for (let n = a; n <= b; n++) ids.push(s[0] + '-' + n);
      }
    }
    return ids;
  }

  // The numeric members a dynamic record usually has, each with its column's
  // place; any other member is packed by its name.
  const BEKEND = Array.from(new Set(DYN_BASIS_VELDEN.concat(DYN_NUL, ['mor', 'rt', 'vh', 'fr', 'sw', 'hs', 'blD', 'ct', 'ln'])));
  const BEKEND_INDEX = new Map(BEKEND.map(function (k, j) { return [k, j]; }));
  const ONT_J = BEKEND.indexOf('ont');

  function voegWaardeToe(kolommen, extra, k, i, v) {
    if (k === 'ont' && typeof v === 'number') v = Math.round(v * 1000) / 1000;
    if (isBasis(k, v)) return;
    if (typeof v === 'number' && v - v === 0) {
      let kol = kolommen.get(k);
      if (!kol) { kol = nieuweKolom(); kolommen.set(k, kol); }
      voegToe(kol, i, v);
    } else {
      (extra[i] || (extra[i] = {}))[k] = v;
    }
  }

  // The dynamic records in columns. Runs once per save over every player:
  // the numbers go into typed buffers, the texts are made at the end.
  function pakDynKolommen(dyn) {
    const ids = Object.keys(dyn);
    const kolommen = new Map();  // member -> its indexes and values
    const extra = Object.create(null);
    const bekendKol = new Array(BEKEND.length).fill(null);
    const vorigeSleutel = [];
    const vorigeIndex = [];
    const basisW = BEKEND.map(function (k) { return heeft.call(DYN_BASIS, k) ? DYN_BASIS[k] : IS_NUL_VELD.has(k) ? 0 : undefined; });
    for (let i = 0; i < ids.length; i++) {
      const d = dyn[ids[i]];
      if (!isRecord(d)) { extra[i] = { '': d === undefined ? null : d }; continue; }
      // one walk over the record's own members (a keyed read inside for-in
      // is the engine's fast case), which also finds members the list of
      // known ones does not name
      let plek = 0;
      for (const k in d) {
        let v = d[k];
        const p = plek++;
        if (v === undefined) continue;
        // the records share one order of members: the member at this place
        // in the record before is most likely this one (a string compare
        // instead of a lookup by name)
        let j;
        if (vorigeSleutel[p] === k) j = vorigeIndex[p];
        else {
          j = BEKEND_INDEX.get(k);
          vorigeSleutel[p] = k;
          vorigeIndex[p] = j;
        }
        if (j === undefined) {
          if (k !== '__proto__' && heeft.call(d, k)) voegWaardeToe(kolommen, extra, k, i, v);
          continue;
        }
        if (typeof v === 'number' && v - v === 0) {
          if (j === ONT_J) v = Math.round(v * 1000) / 1000;
          if (v === basisW[j]) continue;
          let kol = bekendKol[j];
          if (kol === null) {
            kol = kolommen.get(k);
            if (!kol) { kol = nieuweKolom(); kolommen.set(k, kol); }
            bekendKol[j] = kol;
          }
          voegToe(kol, i, v);
        } else {
          (extra[i] || (extra[i] = {}))[k] = v;
        }
      }
    }
    // the columns in a fixed order (the base members first, then by name), so
    // the same game always gives the same text
    const namen = Array.from(kolommen.keys()).sort(function (a, b) {
      const x = DYN_BASIS_VELDEN.indexOf(a);
      const y = DYN_BASIS_VELDEN.indexOf(b);
      if (x >= 0 || y >= 0) return (x < 0 ? 99 : x) - (y < 0 ? 99 : y);
      return a < b ? -1 : a > b ? 1 : 0;
    });
    const k = {};
    namen.forEach(function (naam) {
      const kol = kolommen.get(naam);
      const midden = heeft.call(KOLOM_MIDDEN, naam) ? KOLOM_MIDDEN[naam] : 0;
      const schaal = schaalVoor(kol, midden);
      if (schaal === 0) {
        for (let j = 0; j < kol.n; j++) (extra[kol.i[j]] || (extra[kol.i[j]] = {}))[naam] = kol.v[j];
        return;
      }
      const m = Math.round(midden * schaal);
      const w = nieuweSchrijver();
      let volgende = 0;  // the first index not yet written
      for (let j = 0; j < kol.n; j++) {
        const gat = kol.i[j] - volgende;
        if (gat > 0) schrijfGetal(w, 2 * (gat - 1));
        const x = Math.round(kol.v[j] * schaal) - m;
        schrijfGetal(w, 2 * (x >= 0 ? 2 * x : -2 * x - 1) + 1);
        volgende = kol.i[j] + 1;
      }
      k[naam] = [schaal, midden, tekstVan(w)];
    });
    const uit = { n: ids.length, i: idSegmenten(ids), k };
    if (Object.keys(extra).length) uit.x = extra;
    return uit;
  }

  function pakDynKolommenUit(p) {
    if (!isRecord(p) || !Number.isInteger(p.n) || p.n < 0) throw new TypeError('pakUit: st.dyn is geen tabel van spelers');
    const ids = idsUitSegmenten(p.i);
    if (ids.length !== p.n) throw new TypeError('pakUit: de spelerlijst telt niet ' + p.n + ' spelers');
    // every record starts as the base record: one shape for all of them
    const records = new Array(ids.length);
    const basis = Eng().nieuweDyn;
    for (let i = 0; i < ids.length; i++) records[i] = basis();
    const k = isRecord(p.k) ? p.k : {};
    // the base members first, in the order of the base record
    const namen = DYN_BASIS_VELDEN.filter(function (n) { return heeft.call(k, n); })
      .concat(Object.keys(k).filter(function (n) { return !heeft.call(DYN_BASIS, n); }));
    for (const naam of namen) {
      if (naam === '__proto__') continue;
      const kol = k[naam];
      if (!Array.isArray(kol) || SCHALEN.indexOf(kol[0]) < 0 || typeof kol[1] !== 'number' || !Number.isFinite(kol[1]) || typeof kol[2] !== 'string') {
        throw new TypeError('pakUit: kolom ' + naam + ' is onleesbaar');
      }
      const schaal = kol[0];
      const m = Math.round(kol[1] * schaal);
      const t = kol[2];
      const pos = { i: 0 };
      let idx = 0;
      while (pos.i < t.length) {
        const u = leesGetal(t, pos);
        if (u % 2 === 0) { idx += u / 2 + 1; continue; }
        const z = (u - 1) / 2;
        const x = z % 2 === 0 ? z / 2 : -(z + 1) / 2;
        if (idx >= records.length) throw new TypeError('pakUit: kolom ' + naam + ' is langer dan de spelerlijst');
        records[idx++][naam] = (x + m) / schaal;
      }
      if (idx > records.length) throw new TypeError('pakUit: kolom ' + naam + ' is langer dan de spelerlijst');
    }
    const dyn = Object.create(null);
    const extra = isRecord(p.x) ? p.x : {};
    for (let i = 0; i < ids.length; i++) {
      const x = heeft.call(extra, i) ? extra[i] : null;
      if (x !== null && (!isRecord(x) || heeft.call(x, ''))) throw new TypeError('pakUit: het dynamische record van ' + ids[i] + ' is geen record');
      if (x) for (const n of Object.keys(x)) if (n !== '__proto__' && n !== '') records[i][n] = x[n];
      dyn[ids[i]] = records[i];
    }
    return dyn;
  }

  // ---- the background leagues ------------------------------------------------

  const schemaSom = new WeakMap();  // fixture list -> its checksum

  // A checksum of a fixture list (FNV-1a over its ids in order), kept per list.
  function somVan(schema) {
    let s = schemaSom.get(schema);
    if (s === undefined) {
      const E = Eng();
      s = typeof E.fnv1a === 'function' ? E.fnv1a(JSON.stringify(schema)) : JSON.stringify(schema).length;
      schemaSom.set(schema, s);
    }
    return s;
  }

  // A round of results as text (two characters a match) when it follows the
  // fixture list in order and holds nothing else; null otherwise.
  function rondeTekst(paren, lijst) {
    if (!Array.isArray(paren) || !Array.isArray(lijst) || lijst.length !== paren.length || lijst.length === 0) return null;
    let t = '';
    let dag;
    for (let i = 0; i < lijst.length; i++) {
      const u = lijst[i];
      if (!isRecord(u) || u.h !== paren[i][0] || u.a !== paren[i][1]) return null;
      for (const k in u) if (k !== 'h' && k !== 'a' && k !== 'hg' && k !== 'ag' && k !== 'd') return null;
      if (!Number.isInteger(u.hg) || !Number.isInteger(u.ag) || u.hg < 0 || u.ag < 0 || u.hg > 35 || u.ag > 35) return null;
      if (i === 0) dag = u.d;
      else if (u.d !== dag) return null;
      t += GOAL_TEKENS[u.hg] + GOAL_TEKENS[u.ag];
    }
    return dag === undefined ? t : [t, dag];
  }

  // The text of a round of results, kept per list: a background league's
  // round is stored as a new list whenever results are added, and a result
  // once written never changes, so a list seen before with the same fixtures
  // and length has the same text. A season holds tens of thousands of
  // results, and every save would otherwise write them all out again.
  const rondeTeksten = new WeakMap();
  function rondeTekstVan(paren, lijst) {
    if (!Array.isArray(lijst)) return null;
    const k = rondeTeksten.get(lijst);
    if (k !== undefined && k.paren === paren && k.n === lijst.length) return k.t;
    const t = rondeTekst(paren, lijst);
    rondeTeksten.set(lijst, { paren: paren, n: lijst.length, t: t });
    return t;
  }

  function pakRestEntry(e) {
    if (!isRecord(e) || !Array.isArray(e.schema)) return e;
    const uit = {};
    for (const k of Object.keys(e)) if (k !== 'schema' && k !== 'uitslagen' && k !== '__proto__') uit[k] = e[k];
    const zaad = Number.isInteger(e.z) && e.z >= 0 && e.z < 4294967296;
    if (zaad) uit.s = somVan(e.schema);
    else uit.schema = e.schema;
    const rondes = Array.isArray(e.uitslagen) ? e.uitslagen : [];
    uit.u = rondes.map(function (lijst, r) {
      const t = rondeTekstVan(e.schema[r], lijst);
      return t === null ? lijst : t;
    });
    return uit;
  }

  function rondeUitTekst(paren, x) {
    const t = Array.isArray(x) ? x[0] : x;
    const dag = Array.isArray(x) ? x[1] : undefined;
    if (typeof t !== 'string' || !Array.isArray(paren) || t.length !== paren.length * 2 || (dag !== undefined && typeof dag !== 'string')) {
      throw new TypeError('pakUit: een speelronde past niet bij het speelschema');
    }
    const lijst = [];
    for (let i = 0; i < paren.length; i++) {
      const hg = GOAL_TEKENS.indexOf(t[2 * i]);
      const ag = GOAL_TEKENS.indexOf(t[2 * i + 1]);
      if (hg < 0 || ag < 0) throw new TypeError('pakUit: onbekend teken in een uitslag');
      const u = { h: paren[i][0], a: paren[i][1], hg: hg, ag: ag };
      if (dag !== undefined) u.d = dag;
      lijst.push(u);
    }
    return lijst;
  }

  // The background leagues of a packed game, unpacked: a fixture list kept
  // as a seed is drawn again for the league's clubs as they are now (the
  // saved leagues must be applied first). When the world has changed under
  // the game and the list drawn again is not the one played, the league
  // starts afresh with a new list and no results (logged).
  function pakRestUit(data, st) {
    if (!Array.isArray(st.rest)) return;
    const E = Eng();
    st.rest = st.rest.map(function (e) {
      if (!isRecord(e) || !heeft.call(e, 'u')) return e;
      // the members in the order a new entry has them
      const uit = { divisie: e.divisie, schema: e.schema, uitslagen: null };
      for (const k of Object.keys(e)) if (k !== 's' && k !== 'u' && k !== '__proto__' && !heeft.call(uit, k)) uit[k] = e[k];
      if (!Array.isArray(uit.schema)) {
        const l = E.LIGAS ? E.LIGAS[e.divisie] : null;
        const keer = l && l.keer != null ? l.keer : 2;
        if (!Number.isInteger(e.z) || typeof E.speelschema !== 'function') throw new TypeError('pakUit: een competitie zonder speelschema');
        uit.schema = E.speelschema(E.ligaIds(data, e.divisie), E.maakRng(e.z), keer);
        if (somVan(uit.schema) !== e.s) {
          logboek('opgeslagen spel: het speelschema van competitie ' + e.divisie + ' past niet meer bij de wereld; de competitie begint opnieuw');
          uit.z = E.nieuweSeed();
          uit.schema = E.speelschema(E.ligaIds(data, e.divisie), E.maakRng(uit.z), keer);
          uit.uitslagen = [];
          return uit;
        }
      }
      if (!Array.isArray(e.u)) throw new TypeError('pakUit: de uitslagen van competitie ' + e.divisie + ' zijn geen lijst');
      uit.uitslagen = e.u.map(function (x, r) {
        return Array.isArray(x) && (x.length === 0 || isRecord(x[0])) ? x : rondeUitTekst(uit.schema[r], x);
      });
      return uit;
    });
  }

  // ---- the whole game --------------------------------------------------------

  // The game as it is stored.
  function pakIn(st) {
    if (!isRecord(st)) throw new TypeError('pakIn: geen spelstaat');
    const uit = { pk: PAK_VERSIE };
    Object.keys(st).forEach(function (k) {
      if (k === '__proto__' || k === 'pk') return;
      const v = st[k];
      if (k === 'dyn' && isRecord(v)) uit.dyn = pakDynKolommen(v);
      else if (k === 'rest' && Array.isArray(v)) uit.rest = v.map(pakRestEntry);
      else uit[k] = v;
    });
    return uit;
  }

  function pakInTekst(st) {
    return JSON.stringify(pakIn(st));
  }

  // The dynamic records of the earlier form, each whole less its base members.
  function oudeDynUit(bron) {
    if (!isRecord(bron)) throw new TypeError('pakUit: st.dyn is geen tabel van spelers');
    const dyn = Object.create(null);
    const ids = Object.keys(bron);
    for (let i = 0; i < ids.length; i++) dyn[ids[i]] = bron[ids[i]];
    return dyn;
  }

  // Unpacks the dynamic records (of either form) and puts back every base
  // member left out; a member left out because it was 0 stays out (absent
  // counts as 0). The map of dynamic records gets no prototype. The
  // background leagues are unpacked later by `pakRestUit`, once the saved
  // leagues are laid over the world.
  function pakUit(st) {
    if (!isRecord(st)) throw new TypeError('pakUit: geen spelstaat');
    const nieuw = st.pk === PAK_VERSIE;
    if (st.pk !== undefined && !nieuw) throw new TypeError('pakUit: onbekende opslagvorm ' + String(st.pk));
    // emptied, not deleted: deleting the first member would make the state a
    // slow record for the whole session
    st.pk = undefined;
    if (st.dyn === undefined || st.dyn === null) {
      st.dyn = Object.create(null);
      return st;
    }
    const dyn = nieuw ? pakDynKolommenUit(st.dyn) : oudeDynUit(st.dyn);
    const ids = Object.keys(dyn);
    for (let i = 0; i < ids.length; i++) {
      const id = ids[i];
      const d = dyn[id];
      if (!isRecord(d)) throw new TypeError('pakUit: het dynamische record van ' + id + ' is geen record');
      for (let j = 0; j < DYN_BASIS_VELDEN.length; j++) {
        const v = DYN_BASIS_VELDEN[j];
        if (!heeft.call(d, v) || d[v] === undefined) d[v] = DYN_BASIS[v];
        else if (typeof d[v] !== 'number' || !Number.isFinite(d[v])) {
          throw new TypeError('pakUit: ' + v + ' van ' + id + ' is geen getal');
        }
      }
    }
    st.dyn = dyn;
    return st;
  }

  // ---- valid games and summaries ---------------------------------------------

  function clubBestaat(data, id) {
    if (typeof id !== 'string' || id === '' || !data || !Array.isArray(data.clubs)) return false;
    const zoek = functie(null, 'club');
    if (zoek) {
      const c = zoek(data, id);
      return !!c && data.clubs.indexOf(c) >= 0;
    }
    return data.clubs.some(function (c) { return c && c.id === id; });
  }

  // A game of this edition of the world: format 1, the database's season,
  // fixtures and results, and a club that exists.
  function geldigSpel(st, data) {
    const w = data === undefined ? wereld() : data;
    if (!isRecord(st) || !w) return false;
    if (st.v !== 1) return false;
    if (typeof st.seizoen !== 'string' || st.seizoen !== w.seizoen) return false;
    if (!Array.isArray(st.schema) || !Array.isArray(st.uitslagen)) return false;
    if (st.dyn !== undefined && st.dyn !== null && !isRecord(st.dyn)) return false;
    return clubBestaat(w, st.clubId);
  }

  function vatSamen(st) {
    return {
      manager: typeof st.manager === 'string' ? st.manager : '',
      clubId: st.clubId,
      jaar: Number.isInteger(st.jaar) ? st.jaar : 0,
      divisie: st.divisie == null ? 1 : st.divisie,
      ronde: Number.isInteger(st.ronde) ? st.ronde : 0,
      n: Array.isArray(st.schema) ? st.schema.length : 0,
      tijd: typeof st.tijd === 'number' && Number.isFinite(st.tijd) ? st.tijd : null,
    };
  }

  // ---- upgrading a stored game -----------------------------------------------

  function roepAan(modNaam, naam, data, st, extra) {
    const f = functie(modNaam, naam);
    if (f) f(data, st, extra);
    return !!f;
  }

  function heeftContractData(st) {
    return st.cj !== undefined;
  }

  // The other leagues of the running season: the leagues of the world that
  // are neither the manager's nor in `rest` get a fixture list drawn with a
  // fresh seed; outside day-by-day mode they play the rounds they missed.
  function vulRestAan(data, st) {
    if (!Array.isArray(st.rest) || !Array.isArray(st.schema)) return;
    roepAan('SEIZOEN', 'tijdelijk', data, st);
    const E = Eng();
    if (typeof E.alleLigas !== 'function' || typeof E.schemaVoor !== 'function') return;
    const eigen = Number(st.divisie);
    const aanwezig = new Set(st.rest.map(function (e) { return e && Number(e.divisie); }));
    let rnd = null;
    let nieuw = 0;
    E.alleLigas(data).forEach(function (k) {
      if (k === eigen || aanwezig.has(k)) return;
      if (!rnd) rnd = E.maakRng(E.nieuweSeed());
      const e = { divisie: k };
      if (typeof rnd.staat === 'function') e.z = rnd.staat();
      e.schema = E.schemaVoor(data, k, rnd);
      e.uitslagen = [];
      st.rest.push(e);
      nieuw++;
    });
    const speel = functie(null, 'speelAndereDivisie');
    if (nieuw > 0 && !st.dagModus && speel) {
      for (let r = 0; r < st.ronde; r++) speel(data, st, r, []);
    }
  }

  // A national cup for a game without one: a new cup with its first draw
  // while the second round of the default schedule is still to come, else a
  // finished cup marked as skipped.
  function vulBekerAan(data, st) {
    if (st.beker != null) return;
    const E = Eng();
    if (typeof E.nieuweBekerVoor !== 'function') return;
    const rondes = typeof E.bekerRondesBasis === 'function' ? E.bekerRondesBasis(st) : null;
    const tweede = Array.isArray(rondes) && rondes[1] && typeof rondes[1].na === 'number' ? rondes[1].na : Infinity;
    if (st.ronde <= tweede) {
      E.nieuweBekerVoor(data, st, E.maakRng(E.nieuweSeed()));
    } else {
      const club = typeof E.club === 'function' ? E.club(data, st.clubId) : null;
      st.beker = { land: club && club.land ? club.land : 'nl', r: 99, rondes: [], actief: [], winnaar: null, nieuws: [],
        geen: true, overgeslagen: true };
    }
  }

  // The line-up of a game from before the present position order, the
  // normalised instructions, and the set-piece roles when missing.
  function vulOpstellingAan(data, st) {
    const E = Eng();
    const op = isRecord(st.opstelling) ? st.opstelling : null;
    if (st.pv !== 2 && typeof E.autoOpstelling === 'function') {
      const nieuw = E.autoOpstelling(data, st, st.clubId, op ? op.formatie : undefined, op ? op.mentaliteit : undefined);
      if (op && isRecord(op.rollen) && isRecord(nieuw)) nieuw.rollen = op.rollen;
      st.opstelling = nieuw;
      st.pv = 2;
    }
    if (isRecord(st.opstelling) && typeof E.leesInstr === 'function') st.opstelling.instr = E.leesInstr(st.opstelling.instr);
  }

  function vulRollenAan(data, st) {
    const op = st.opstelling;
    if (!isRecord(op) || isRecord(op.rollen)) return;
    const club = typeof Eng().club === 'function' ? Eng().club(data, st.clubId) : null;
    const aanvoerder = club && typeof club.aanvoerder === 'string' ? club.aanvoerder : null;
    op.rollen = { aanvoerder: aanvoerder, strafschop: null, vrijetrap: null, corner: null };
  }

  function vulTrainingAan(st) {
    const t = st.training;
    if (!isRecord(t)) return;
    if (!Array.isArray(t.rust)) t.rust = [];
    if (!Array.isArray(t.positie)) t.positie = [];
  }

  function vulToernooienAan(data, st) {
    const lijst = Eng().TOERNOOIEN;
    if (!Array.isArray(lijst)) return;
    lijst.forEach(function (t) {
      const naam = typeof t === 'string' ? t : t && typeof t.code === 'string' ? t.code : null;
      if (naam) roepAan(naam, 'vulAan', data, st);
    });
  }

  // Brings a stored game up to date and lays it over the world, in a fixed
  // order. The world starts from the database at every load, so everything
  // the game changed in it is applied again here. Steps of modules that are
  // not there are skipped. Throws when the record cannot be used.
  function vulAan(data, st) {
    const E = Eng();
    if (typeof E.herbouwWereld !== 'function') throw new Error('vulAan: de spelstaat-module ontbreekt');
    // 1. unpack
    pakUit(st);
    const zonderContracten = !heeftContractData(st);
    // 2 to 4 and the first defaults: older ids, the game's transfers, base
    // records for new squad players, promotions and relegations, season and
    // league, training, contracts, derived player fields
    E.herbouwWereld(data, st, true);  // pakUit above has checked and filled every dynamic record
    // the background leagues' fixture lists, drawn again for the saved leagues
    pakRestUit(data, st);
    // 5. the other leagues of the running season
    vulRestAan(data, st);
    // 6. what older records lack
    vulBekerAan(data, st);
    if (st.europa == null && isRecord(data.europa) && Object.keys(data.europa).length > 0) roepAan('EUROPA', 'vulAan', data, st);
    roepAan('LBEKER', 'zorg', data, st);
    roepAan('EUROPA', 'herstelWK', data, st);
    if (st.markt == null) roepAan('MARKT', 'nieuw', data, st);
    roepAan('JEUGD', 'vulAan', data, st);
    roepAan('SEIZOEN', 'vulAan', data, st);
    if (st.bestuur == null) roepAan('BESTUUR', 'nieuw', data, st);
    roepAan('FAC', 'vulAan', data, st);
    // 7. line-up, training lists, pre-season, staff
    vulOpstellingAan(data, st);
    vulTrainingAan(st);
    if (st.voor == null && st.ronde === 0 && st.uitslagen.length === 0 && typeof E.nieuweVoorbereiding === 'function') {
      st.voor = E.nieuweVoorbereiding();
    }
    roepAan('STAF', 'vulAan', data, st);
    // 8. contracts for a game from before contracts
    if (zonderContracten && module('CONTRACT')) {
      roepAan('CONTRACT', 'legVast', data, st, st.clubId);
      const bericht = functie('MARKT', 'bericht');
      if (bericht) {
        bericht(st, tekst('Nieuw in het spel: contracten. Elke speler heeft nu een contract met een looptijd en een vast salaris. Op het scherm Contracten zie je welke aflopen en kun je onderhandelen over een verlenging.',
          'New in the game: contracts. Every player now has a contract with a fixed term and fixed wages. On the Contracts screen you can see which contracts are running out and negotiate an extension.'));
      }
    }
    // 9. set-piece roles
    vulRollenAan(data, st);
    // 10. career, international tournaments, coefficients, national team
    roepAan('LOOPBAAN', 'vulAan', data, st);
    vulToernooienAan(data, st);
    roepAan('COEF', 'vulAan', data, st);
    roepAan('BOND', 'vulAan', data, st);
    // 11. day by day: the game's date
    roepAan('DAG', 'start', data, st);
    // 12. the members the state gets during play, there from the start
    if (typeof E.vasteVorm === 'function') E.vasteVorm(st);
    return st;
  }

  // ---- the game in play ------------------------------------------------------

  const spel = { st: null, slot: 1 };
  const sloten = [null, null, null, null, null, null];  // summaries by slot number (1 to 5)
  const wisselaars = [];

  // Functions called whenever the game in play is about to be replaced (the
  // screens forget what they were showing).
  function bijWissel(f) {
    if (typeof f === 'function') wisselaars.push(f);
  }

  function meldWissel() {
    wisselaars.slice().forEach(function (f) {
      try { f(); } catch (e) { logboek('wissel van spel: ' + foutTekst(e)); }
    });
  }

  function herstelWereld(data) {
    const f = functie(null, 'herstelWereld');
    if (f && data) f(data);
  }

  // Makes a new game (just made by nieuwSpel) the game in play.
  function zetSpel(st, n) {
    spel.st = st || null;
    spel.slot = Number.isInteger(n) ? n : 1;
    if (st) sloten[spel.slot] = vatSamen(st);
    return st;
  }

  // Lays a stored document over the world and makes it the game in play.
  // On failure the world goes back to the database and the previous game
  // (if any) is laid over it again and stays in play.
  async function laadDocument(n, doc, logBegin) {
    const data = wereld();
    if (!geldigSpel(doc, data)) return false;
    const vorige = spel.st;
    meldWissel();
    try {
      vulAan(data, doc);  // starts from the world as in the database
      roepAan(null, 'werkBekerBij', data, doc);
    } catch (e) {
      logboek(logBegin + foutTekst(e));
      try { herstelWereld(data); } catch (x) { /* logged below if it matters */ }
      if (vorige) {
        try {
          vulAan(data, vorige);
        } catch (e2) {
          logboek('het vorige spel kon niet worden hersteld: ' + foutTekst(e2));
          spel.st = null;
          try { herstelWereld(data); } catch (x) { /* nothing more to do */ }
        }
      }
      return false;
    }
    spel.st = doc;
    spel.slot = n;
    sloten[n] = vatSamen(doc);
    inst.slot = n;
    await bewaarInst();
    return true;
  }

  // Loads a slot and makes it the game in play; true when it worked.
  async function laadSlot(n) {
    if (!Number.isInteger(n) || n < 1 || n > OUDE_SLOTEN) return false;
    const doc = await laad(slotSleutel(n));
    return laadDocument(n, doc, 'slot ' + n + ' kon niet worden geladen: ');
  }

  // Saves the game in play under its slot. A failure is announced once and
  // the game goes on in memory; the next save tries again.
  async function bewaarSpel() {
    const st = spel.st;
    if (!st) return false;
    st.tijd = Date.now();
    sloten[spel.slot] = vatSamen(st);
    let ok;
    try {
      ok = await bewaarTekst(slotSleutel(spel.slot), pakInTekst(st));
    } catch (e) {
      logboek('opslaan mislukt: ' + foutTekst(e));
      ok = false;
    }
    if (!ok) meld(tekst('Let op: het spel kon niet worden opgeslagen.', 'Warning: the game could not be saved.'));
    return ok;
  }

  // ---- start of the page ---------------------------------------------------

  function sessie() {
    try {
      const s = G.sessionStorage;
      return s && typeof s.getItem === 'function' ? s : null;
    } catch (e) {
      return null;
    }
  }

  // The stored language against the running one. True when the page is
  // reloading to match it (plain browser or app, once per session).
  function kiesTaal() {
    const nu = G.Taal && (G.Taal.nu === 'nl' || G.Taal.nu === 'en') ? G.Taal.nu : 'nl';
    if (inst.taal !== 'nl' && inst.taal !== 'en') {
      inst.taal = nu;
      return false;
    }
    if (inst.taal === nu) return false;
    try {
      const s = sessie();
      const l = lokaal();
      if (s && l) {
        const alGewisseld = s.getItem('trivelo.taalwissel') === '1';
        s.setItem('trivelo.taalwissel', '1');
        l.setItem('trivelo.taal', inst.taal);
        if (!alGewisseld && modus() !== 'host' && G.location && typeof G.location.reload === 'function') {
          G.location.reload();
          return true;
        }
      }
    } catch (e) { /* no stores: no reload */ }
    inst.taal = nu;
    return false;
  }

  function isApple() {
    const nav = G.navigator;
    if (!nav) return false;
    const ua = typeof nav.userAgent === 'string' ? nav.userAgent : '';
    return /iPhone|iPad|iPod/.test(ua) || (nav.platform === 'MacIntel' && nav.maxTouchPoints > 1);
  }

  function browserNaam() {
    const ua = G.navigator && typeof G.navigator.userAgent === 'string' ? G.navigator.userAgent : '';
    const m = /\bEdg\/[\d.]+/.exec(ua) || /\b(?:Headless)?Chrome\/[\d.]+/.exec(ua) || /\bFirefox\/[\d.]+/.exec(ua);
    return m ? m[0] : 'browser onbekend';
  }

  // Which former slot's game becomes the one saved game, or 0.
  function overnameSlot(docs, gewenst) {
    const geldig = function (n) { return geldigSpel(docs[n]); };
    if (gewenst >= 2 && gewenst <= OUDE_SLOTEN && geldig(gewenst)) return gewenst;
    if (!geldig(1)) {
      for (let n = 2; n <= OUDE_SLOTEN; n++) if (geldig(n)) return n;
    }
    return 0;
  }

  // The one saved game: a game of a former slot takes slot 1's place, which
  // is kept under `spel-reserve` first. The settings then name slot 1 at
  // once, so that a later failure cannot take the same game over again and
  // overwrite that backup. Returns the slot taken over, or 0.
  async function neemSlotOver(docs, gewenst) {
    const n = overnameSlot(docs, gewenst);
    if (n === 0) return 0;
    if (geldigSpel(docs[1]) && !(await bewaar('spel-reserve', docs[1]))) {
      logboek('één slot: het spel uit slot 1 kon niet apart worden gezet; slot ' + n + ' blijft staan');
      return -1;
    }
    if (!(await bewaar('spel', docs[n]))) {
      logboek('één slot: het spel uit slot ' + n + ' kon niet worden opgeslagen');
      return -1;
    }
    docs[1] = docs[n];
    logboek('één slot: het spel uit slot ' + n + ' is nu het opgeslagen spel');
    return n;
  }

  // The settings and the five slots, read in parallel.
  function leesStart() {
    const sleutels = ['instellingen'];
    for (let n = 1; n <= OUDE_SLOTEN; n++) sleutels.push(slotSleutel(n));
    return Promise.all(sleutels.map(laad));
  }

  // What the start reads first needs no world: the page asks for it while
  // the world still loads, and `start` takes it from here.
  let vooraf = null;
  function leesVooraf() {
    if (!vooraf) vooraf = leesStart();
  }

  // The start of the page, after every module has loaded: settings, the
  // language, the saved game. Resolves { herladen } when the page reloads
  // for its language, else { herladen: false, spel } (a game was loaded).
  async function start() {
    bepaalModus();
    if (modus() === 'browser') {
      try {
        const s = G.navigator && G.navigator.storage;
        if (s && typeof s.persist === 'function') s.persist().catch(function () {});
      } catch (e) { /* asking is a courtesy */ }
    }
    // 1. the settings and the five slots, in parallel (or as read ahead)
    const uit = await (vooraf || leesStart());
    vooraf = null;
    const docs = [null].concat(uit.slice(1));
    // 2. settings
    zetInstTerug();
    const opgeslagen = uit[0];
    if (opgeslagen !== null) neemInstellingenOver(opgeslagen);
    const gewenst = inst.slot;
    // 3. language
    if (kiesTaal()) return { herladen: true, spel: false };
    // 4. commentary through the screen reader on Apple phones and tablets
    let opslaanNodig = false;
    if (isApple() && !G.TRIVELO_STEM_APP && !inst.iosGezet) {
      inst.uitvoer = 'schermlezer';
      inst.iosGezet = true;
      opslaanNodig = true;
    }
    // 5. apply and log
    pasSpraakToe();
    logboek('gestart: versie ' + (typeof G.TRIVELO_VERSIE === 'string' ? G.TRIVELO_VERSIE : 'onbekend') + ', ' + browserNaam() +
      ', instellingen ' + JSON.stringify(inst));
    // 6. one slot
    const over = await neemSlotOver(docs, gewenst);
    // 7. slot 1 is the slot in play
    inst.slot = 1;
    spel.slot = 1;
    if (over >= 0 && (over > 0 || (opgeslagen !== null && opgeslagen.slot !== 1))) opslaanNodig = true;
    if (opslaanNodig) await bewaarInst();
    for (let n = 1; n <= OUDE_SLOTEN; n++) sloten[n] = geldigSpel(docs[n]) ? vatSamen(docs[n]) : null;
    let geladen = false;
    if (sloten[1]) {
      // on failure no game is in play and the world is back as in the database
      geladen = await laadDocument(1, docs[1], 'opgeslagen spel in slot 1 kon niet worden geladen: ');
    }
    return { herladen: false, spel: geladen };
  }

  // ---- backups ---------------------------------------------------------------

  function twee(x) {
    return (x < 10 ? '0' : '') + x;
  }

  function bestandsnaam(d) {
    const nu = d || new Date();
    return 'Trivelo-spel-' + nu.getFullYear() + '-' + twee(nu.getMonth() + 1) + '-' + twee(nu.getDate()) + '.json';
  }

  function appKanaal() {
    try {
      const h = G.webkit && G.webkit.messageHandlers && G.webkit.messageHandlers.trivelo;
      return h && typeof h.postMessage === 'function' ? h : null;
    } catch (e) {
      return null;
    }
  }

  function downloadBestand(naam, inhoud) {
    const doc = G.document;
    const blob = new G.Blob([inhoud], { type: 'application/json' });
    const url = G.URL.createObjectURL(blob);
    const a = doc.createElement('a');
    a.href = url;
    a.download = naam;
    a.rel = 'noopener';
    a.hidden = true;
    doc.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { G.URL.revokeObjectURL(url); }, 60000);
  }

  // Saves the game, reads it back from storage and offers it as a file: to
  // the app's share menu, the browser's share sheet, or the downloads.
  // When the save fails no file is offered: what storage holds then is an
  // older state of the game. Resolves { ok, tekst } with the sentence to announce.
  async function maakReservekopie() {
    if (spel.st && !(await bewaarSpel())) {
      return { ok: false, tekst: tekst('Er is geen reservekopie gemaakt, omdat het spel niet kon worden opgeslagen.',
        'No backup was made, because the game could not be saved.') };
    }
    const doc = spel.st ? await laad(slotSleutel(spel.slot)) : null;
    if (!geldigSpel(doc)) return { ok: false, tekst: tekst('Er is geen opgeslagen spel.', 'There is no saved game.') };
    const naam = bestandsnaam();
    const inhoud = JSON.stringify(doc);
    const kanaal = modus() === 'app' ? appKanaal() : null;
    if (kanaal) {
      kanaal.postMessage({ soort: 'deel', naam: naam, inhoud: inhoud });
      return { ok: true, tekst: tekst('Kies in het deelmenu waar je ' + naam + ' wilt bewaren.', 'Choose in the share menu where to keep ' + naam + '.') };
    }
    const nav = G.navigator;
    if (nav && typeof nav.share === 'function' && typeof nav.canShare === 'function' && typeof G.File === 'function') {
      let bestand = null;
      try {
        bestand = new G.File([inhoud], naam, { type: 'application/json' });
        if (!nav.canShare({ files: [bestand] })) bestand = null;
      } catch (e) {
        bestand = null;
      }
      if (bestand) {
        try {
          await nav.share({ files: [bestand], title: naam });
          return { ok: true, tekst: tekst('Je spel is gedeeld als bestand ' + naam + '.', 'Your game has been shared as the file ' + naam + '.') };
        } catch (e) {
          if (e && e.name === 'AbortError') {
            return { ok: false, tekst: tekst('Delen is afgebroken; er is geen bestand gemaakt.', 'Sharing was cancelled; no file was made.') };
          }
          logboek('delen mislukt, het bestand wordt gedownload: ' + foutTekst(e));
        }
      }
    }
    try {
      downloadBestand(naam, inhoud);
    } catch (e) {
      logboek('download van de reservekopie mislukt: ' + foutTekst(e));
      return { ok: false, tekst: tekst('Het bestand kon niet worden gemaakt.', 'The file could not be made.') };
    }
    return { ok: true, tekst: tekst('Je spel is bewaard als bestand ' + naam + ', in je map met downloads.', 'Your game has been saved as the file ' + naam + ', in your downloads folder.') };
  }

  const GEEN_SPEL_BESTAND = ['Dit bestand is geen spel van Trivelo 2027, of het hoort bij een ander seizoen van het spel.',
    'This file is not a Trivelo 2027 game, or it belongs to a different season of the game.'];

  function lengteUtf8(t) {
    if (typeof G.TextEncoder === 'function' && t.length * 3 > MAX_DOCUMENT) return new G.TextEncoder().encode(t).length;
    return t.length;  // at most three bytes per unit: certainly within the limit
  }

  // Restores a game from the text of a backup file. The game in play (or
  // else the stored one) is kept under `spel-reserve` before anything is
  // overwritten, and is put back when the restored game does not load.
  // `bevestig(vraag)` asks the player (a promise or a truth value).
  async function zetTerug(inhoud, opties) {
    const bevestig = opties && typeof opties.bevestig === 'function' ? opties.bevestig : null;
    const geenSpel = { ok: false, tekst: tekst(GEEN_SPEL_BESTAND[0], GEEN_SPEL_BESTAND[1]) };
    if (typeof inhoud !== 'string' || lengteUtf8(inhoud) > MAX_DOCUMENT) return geenSpel;
    const doc = ontleed(inhoud);
    if (!geldigSpel(doc)) return geenSpel;
    if (spel.st && bevestig) {
      const ja = await bevestig(tekst('Dit vervangt het spel waar je nu mee bezig bent. Doorgaan?',
        'This replaces the game you are playing now. Continue?'));
      if (!ja) return { ok: false, afgebroken: true, tekst: tekst('Er is niets teruggezet; je spel is niet veranderd.', 'Nothing was restored; your game has not changed.') };
    }
    const mislukt = { ok: false, tekst: tekst('Terugzetten is mislukt: het spel kon niet worden opgeslagen.', 'Restoring failed: the game could not be saved.') };
    let oud = null;  // the JSON text of the game to keep, or null
    try {
      if (spel.st) oud = pakInTekst(spel.st);
      else {
        const opgeslagen = await laad('spel');
        if (opgeslagen !== null) oud = JSON.stringify(opgeslagen);
      }
    } catch (e) {
      logboek('terugzetten: het huidige spel kon niet worden ingepakt: ' + foutTekst(e));
      return mislukt;
    }
    if (oud !== null && !(await bewaarTekst('spel-reserve', oud))) return mislukt;
    if (!(await bewaarTekst('spel', inhoud))) return mislukt;
    if (!(await laadSlot(1))) {
      const terug = oud !== null ? await bewaarTekst('spel', oud) : await wis('spel');
      if (!terug) logboek('terugzetten: het vorige spel kon niet worden teruggelegd; het staat onder spel-reserve');
      return { ok: false, tekst: tekst('Het spel kon niet worden geladen.', 'The game could not be loaded.') };
    }
    const club = functie(null, 'club') ? Eng().club(wereld(), spel.st.clubId) : null;
    const naam = club && typeof club.naam === 'string' ? club.naam : spel.st.clubId;
    return { ok: true, tekst: tekst('Het spel is teruggezet: ' + spel.st.manager + ' bij ' + naam + '.', 'The game has been restored: ' + spel.st.manager + ' at ' + naam + '.') };
  }

  // The same from a file the player chose.
  async function zetTerugUitBestand(bestand, opties) {
    const geenSpel = { ok: false, tekst: tekst(GEEN_SPEL_BESTAND[0], GEEN_SPEL_BESTAND[1]) };
    if (!bestand || typeof bestand.text !== 'function') return geenSpel;
    if (typeof bestand.size === 'number' && bestand.size > MAX_DOCUMENT) return geenSpel;
    let inhoud;
    try {
      inhoud = await bestand.text();
    } catch (e) {
      return { ok: false, tekst: tekst('Het bestand kon niet worden gelezen.', 'The file could not be read.') };
    }
    return zetTerug(inhoud, opties);
  }

  // ---- publication -------------------------------------------------------------

  const Opslag = {
    AANTAL_SLOTEN: AANTAL_SLOTEN,
    OUDE_SLOTEN: OUDE_SLOTEN,
    DYN_BASIS: DYN_BASIS,
    DYN_NUL: DYN_NUL,
    STANDAARD_INST: STANDAARD_INST,
    inst: inst,
    sloten: sloten,
    get st() { return spel.st; },
    set st(x) { zetSpel(x, spel.slot); },
    get slot() { return spel.slot; },
    wedstrijd: null,
    bekeken: null,
    bepaalModus: bepaalModus,
    modus: modus,
    slotSleutel: slotSleutel,
    laad: laad,
    bewaar: bewaar,
    bewaarTekst: bewaarTekst,
    wis: wis,
    naElkaar: naElkaar,
    logboek: logboek,
    knipLogregel: knipLogregel,
    vangFouten: vangFouten,
    neemInstellingenOver: neemInstellingenOver,
    zetInstTerug: zetInstTerug,
    pasSpraakToe: pasSpraakToe,
    bewaarInst: bewaarInst,
    bewaarInstellingen: bewaarInst,
    pakIn: pakIn,
    pakInTekst: pakInTekst,
    pakUit: pakUit,
    pakRestUit: pakRestUit,
    PAK_VERSIE: PAK_VERSIE,
    geldigSpel: geldigSpel,
    vatSamen: vatSamen,
    vulAan: vulAan,
    bijWissel: bijWissel,
    zetSpel: zetSpel,
    laadSlot: laadSlot,
    bewaarSpel: bewaarSpel,
    overnameSlot: overnameSlot,
    start: start,
    leesVooraf: leesVooraf,
    bestandsnaam: bestandsnaam,
    maakReservekopie: maakReservekopie,
    zetTerug: zetTerug,
    zetTerugUitBestand: zetTerugUitBestand,
  };

  G.TriveloLog = logboek;
  G.Trivelo = {
    staat: function () { return spel.st; },
    wedstrijd: function () { return Opslag.wedstrijd; },
    instellingen: function () { return inst; },
    bekeken: function () { return Opslag.bekeken; },
  };
  // Script errors and unhandled failures go to the host's log from the start.
  if (typeof G.window !== 'undefined' && G.window === G) vangFouten(G);
  return Opslag;
})();

globalThis.Opslag = Opslag;
