'use strict';
// The page's storage: host detection, laad/bewaar/wis that never reject, the
// per-key queue, the browser database with its local-store fallback, the
// settings record, packing, geldigSpel, the start with the takeover of a
// former slot, loading, saving, backups and the page log.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');

const TOKEN = '0123456789abcdef0123456789abcdef';
const plat = (x) => JSON.parse(JSON.stringify(x));
const slaap = (ms) => new Promise((r) => setTimeout(r, ms));

// ---- fakes of the host and the browser's stores -----------------------------

function antwoord(status, lichaam = '') {
  return { status, ok: status >= 200 && status < 300, text: async () => lichaam };
}

// A host answering the storage and log routes from memory. `traag` holds
// per key a list of delays for the next PUTs; `faal` the keys whose PUTs fail.
function nepHost() {
  const host = { docs: new Map(), logs: [], verzoeken: [], traag: new Map(), faal: new Set(), kapot: false };
  host.fetch = async (url, o = {}) => {
    const methode = o.method || 'GET';
    host.verzoeken.push({ url, methode, koppen: o.headers || {}, keepalive: o.keepalive });
    if (host.kapot) throw new TypeError('Failed to fetch');
    if (url === '/api/log') { host.logs.push(o.body); return antwoord(204); }
    const k = url.slice('/api/opslag/'.length);
    if (methode === 'GET') return host.docs.has(k) ? antwoord(200, host.docs.get(k)) : antwoord(204);
    if (methode === 'PUT') {
      const wacht = (host.traag.get(k) || []).shift();
      if (wacht) await slaap(wacht);
      if (host.faal.has(k)) return antwoord(500, 'opslaan mislukt\n');
      JSON.parse(o.body);
      host.docs.set(k, o.body);
      return antwoord(204);
    }
    if (methode === 'DELETE') { host.docs.delete(k); return antwoord(204); }
    return antwoord(405);
  };
  host.doc = (k) => (host.docs.has(k) ? JSON.parse(host.docs.get(k)) : null);
  return host;
}

function nepOpslagRuimte({ vol = false } = {}) {
  const m = new Map();
  return {
    m,
    vol,
    getItem(k) { return m.has(k) ? m.get(k) : null; },
    setItem(k, v) { if (this.vol) throw new Error('QuotaExceededError'); m.set(k, String(v)); },
    removeItem(k) { m.delete(k); },
  };
}

// The browser database, asynchronous like the real one; `faal` makes puts,
// deletes or the open fail.
function nepIdb() {
  const rijen = new Map();
  const faal = { schrijf: false, wis: false, open: false };
  let store = false;
  const later = (f) => setTimeout(f, 0);
  const db = {
    objectStoreNames: { contains: () => store },
    createObjectStore() { store = true; },
    transaction() {
      const tx = {};
      const verzoek = (werk, mislukt) => {
        const req = {};
        later(() => {
          if (mislukt) { if (tx.onerror) tx.onerror(); if (tx.onabort) tx.onabort(); return; }
          req.result = werk();
          if (req.onsuccess) req.onsuccess();
          if (tx.oncomplete) tx.oncomplete();
        });
        return req;
      };
      tx.objectStore = () => ({
        get: (k) => verzoek(() => rijen.get(k), false),
        put: (v, k) => verzoek(() => { rijen.set(k, v); return k; }, faal.schrijf),
        delete: (k) => verzoek(() => { rijen.delete(k); }, faal.wis),
      });
      return tx;
    },
  };
  return {
    rijen,
    faal,
    open() {
      const req = {};
      later(() => {
        if (faal.open) { if (req.onerror) req.onerror(); return; }
        req.result = db;
        if (!store && req.onupgradeneeded) req.onupgradeneeded();
        if (req.onsuccess) req.onsuccess();
      });
      return req;
    },
  };
}

function pagina(globals = {}) {
  const meldingen = [];
  const ctx = laadPagina({ vervang: KLEINE_WERELD, globals });
  ctx.melding = (t) => meldingen.push(t);  // in place of the status region
  ctx.meldingen = meldingen;
  return ctx;
}

function inHost(host, extra = {}) {
  return pagina({ TRIVELO_TOKEN: TOKEN, location: { protocol: 'http:', reload() {} }, fetch: host.fetch, ...extra });
}

function inBrowser(extra = {}) {
  const idb = nepIdb();
  const lokaal = nepOpslagRuimte();
  const sessie = nepOpslagRuimte();
  const herladen = [];
  const ctx = pagina({
    indexedDB: idb, localStorage: lokaal, sessionStorage: sessie,
    location: { protocol: 'http:', reload() { herladen.push(1); } }, ...extra,
  });
  Object.assign(ctx, { idb, lokaal, sessie, herladen });
  return ctx;
}

function nieuwSpel(ctx, club = 'maasstad', seed = 7) {
  return ctx.Engine.nieuwSpel(ctx.TRIVELO_DATA, club, 'Anna de Vries', seed);
}

// ---- host detection ------------------------------------------------------------

test('the host is told by the token, the protocol and the app mark', () => {
  const gevallen = [
    [{ TRIVELO_TOKEN: TOKEN, location: { protocol: 'http:' } }, 'host'],
    [{ TRIVELO_TOKEN: TOKEN, location: { protocol: 'https:' } }, 'host'],
    [{ TRIVELO_TOKEN: TOKEN, location: { protocol: 'file:' } }, 'browser'],
    [{ TRIVELO_TOKEN: '__TRIVELO_TOKEN__', location: { protocol: 'http:' } }, 'browser'],
    [{ TRIVELO_TOKEN: '', location: { protocol: 'http:' } }, 'browser'],
    [{ TRIVELO_TOKEN: '__TRIVELO_TOKEN__', location: { protocol: 'http:' }, TRIVELO_APP: 'ios' }, 'app'],
    [{ TRIVELO_TOKEN: TOKEN, location: { protocol: 'http:' }, TRIVELO_APP: 'ios' }, 'host'],
    [{ TRIVELO_TOKEN: '__TRIVELO_TOKEN__', location: { protocol: 'http:' }, TRIVELO_APP: 'android' }, 'browser'],
    [{}, 'browser'],
  ];
  for (const [g, modus] of gevallen) assert.equal(pagina(g).Opslag.bepaalModus(), modus, JSON.stringify(g));
});

// ---- laad, bewaar, wis through the routes ----------------------------------------

test('through the host: documents go as JSON with the token; failures are values, never rejections', async () => {
  const host = nepHost();
  const { Opslag } = inHost(host);
  assert.equal(await Opslag.laad('spel'), null);  // 204: nothing stored
  assert.equal(await Opslag.bewaar('spel', { a: 1, l: [1, 'x'] }), true);
  assert.deepEqual(host.doc('spel'), { a: 1, l: [1, 'x'] });
  assert.deepEqual(plat(await Opslag.laad('spel')), { a: 1, l: [1, 'x'] });
  const put = host.verzoeken.find((v) => v.methode === 'PUT');
  assert.equal(put.koppen['X-Trivelo-Token'], TOKEN);
  assert.equal(put.koppen['Content-Type'], 'application/json');
  assert.equal(await Opslag.wis('spel'), true);
  assert.equal(host.docs.has('spel'), false);

  host.docs.set('spel2', '{kapot');
  assert.equal(await Opslag.laad('spel2'), null, 'a document that cannot be parsed counts as missing');
  host.faal.add('spel');
  assert.equal(await Opslag.bewaar('spel', { b: 2 }), false);
  const kring = {};
  kring.zelf = kring;
  assert.equal(await Opslag.bewaar('spel', kring), false);
  for (const k of ['onbekend', '../spel', '__proto__', 'spel6']) {
    assert.equal(await Opslag.laad(k), null, k);
    assert.equal(await Opslag.bewaar(k, 1), false, k);
    assert.equal(await Opslag.wis(k), false, k);
  }
  assert.ok(!host.verzoeken.some((v) => /onbekend|__proto__|spel6|\.\./.test(v.url)), 'unknown keys never reach the host');
  host.kapot = true;
  assert.equal(await Opslag.laad('spel'), null);
  assert.equal(await Opslag.bewaar('spel', 1), false);
  assert.equal(await Opslag.wis('spel'), false);
  const zonderFetch = pagina({ TRIVELO_TOKEN: TOKEN, location: { protocol: 'http:' } }).Opslag;
  assert.equal(await zonderFetch.laad('spel'), null);
  assert.equal(await zonderFetch.bewaar('spel', 1), false);
});

test('writes of one key never overtake each other; other keys do not wait; a read sees the last write', async () => {
  const host = nepHost();
  const { Opslag } = inHost(host);
  host.traag.set('spel', [150]);  // the first PUT is slow
  const volgorde = [];
  const a = Opslag.bewaar('spel', { n: 1 }).then((ok) => volgorde.push(['spel1', ok]));
  const b = Opslag.bewaar('spel', { n: 2 }).then((ok) => volgorde.push(['spel2', ok]));
  const c = Opslag.bewaar('instellingen', { x: 1 }).then((ok) => volgorde.push(['inst', ok]));
  const gelezen = Opslag.laad('spel');
  await Promise.all([a, b, c]);
  assert.deepEqual(volgorde, [['inst', true], ['spel1', true], ['spel2', true]]);
  assert.deepEqual(host.doc('spel'), { n: 2 });
  assert.deepEqual(plat(await gelezen), { n: 2 });

  // A failed write does not stop the queue, and the value is taken at the call.
  host.faal.add('spel');
  const st = { n: 3 };
  const mislukt = Opslag.bewaar('spel', st);
  host.faal.delete('spel');
  st.n = 99;
  host.traag.set('spel', [0, 30]);
  const ok = Opslag.bewaar('spel', { n: 4 });
  host.faal.add('spel');
  // the failure is decided when the first PUT runs, which is now
  assert.equal(await mislukt, false);
  host.faal.delete('spel');
  assert.equal(await ok, true);
  assert.deepEqual(host.doc('spel'), { n: 4 });

  const r = await Opslag.naElkaar('spel', () => { throw new Error('werk faalt'); }).catch((e) => e.message);
  assert.equal(r, 'werk faalt');
  assert.equal(await Opslag.bewaar('spel', { n: 5 }), true, 'the queue goes on after a failing piece of work');
});

// ---- the browser's own stores ---------------------------------------------------------

test('in a plain browser: documents are texts in the database; a legacy local copy moves into it', async () => {
  const ctx = inBrowser();
  const { Opslag } = ctx;
  assert.equal(Opslag.bepaalModus(), 'browser');
  assert.equal(await Opslag.laad('spel'), null);
  assert.equal(await Opslag.bewaar('spel', { a: 1 }), true);
  assert.equal(ctx.idb.rijen.get('spel'), '{"a":1}', 'the database holds the JSON text, not an object');
  assert.deepEqual(plat(await Opslag.laad('spel')), { a: 1 });

  ctx.lokaal.m.set('trivelo.instellingen', '{"volume":0.5}');
  assert.deepEqual(plat(await Opslag.laad('instellingen')), { volume: 0.5 });
  assert.equal(ctx.idb.rijen.get('instellingen'), '{"volume":0.5}');
  assert.equal(ctx.lokaal.m.has('trivelo.instellingen'), false, 'migrated and removed from the local store');

  // Removing: from both stores; only a database failure gives false.
  ctx.lokaal.m.set('trivelo.spel', '{"oud":1}');
  assert.equal(await Opslag.wis('spel'), true);
  assert.equal(ctx.idb.rijen.has('spel'), false);
  assert.equal(ctx.lokaal.m.has('trivelo.spel'), false);
  ctx.idb.faal.wis = true;
  assert.equal(await Opslag.wis('instellingen'), false);
});

test('a write that falls back to the local store leaves no older copy that a later load prefers', async () => {
  const ctx = inBrowser();
  const { Opslag } = ctx;
  assert.equal(await Opslag.bewaar('instellingen', { versie: 'oud' }), true);
  // The database refuses writes (and even deletes): the local store takes over.
  ctx.idb.faal.schrijf = true;
  ctx.idb.faal.wis = true;
  assert.equal(await Opslag.bewaar('instellingen', { versie: 'nieuw' }), true);
  assert.equal(ctx.idb.rijen.get('instellingen'), '{"versie":"oud"}', 'the old copy is still in the database');
  assert.deepEqual(plat(await Opslag.laad('instellingen')), { versie: 'nieuw' });
  // Once the database works again the newer copy moves into it.
  ctx.idb.faal.schrijf = false;
  ctx.idb.faal.wis = false;
  assert.deepEqual(plat(await Opslag.laad('instellingen')), { versie: 'nieuw' });
  assert.equal(ctx.idb.rijen.get('instellingen'), '{"versie":"nieuw"}');
  assert.equal(ctx.lokaal.m.has('trivelo.instellingen'), false);
  // A later database write clears any local copy, so that copy never goes stale.
  ctx.idb.faal.schrijf = true;
  await Opslag.bewaar('instellingen', { versie: 3 });
  ctx.idb.faal.schrijf = false;
  await Opslag.bewaar('instellingen', { versie: 4 });
  assert.equal(ctx.lokaal.m.has('trivelo.instellingen'), false);
  assert.deepEqual(plat(await Opslag.laad('instellingen')), { versie: 4 });
  // Both stores failing is a false, not a rejection.
  ctx.idb.faal.schrijf = true;
  ctx.lokaal.vol = true;
  assert.equal(await Opslag.bewaar('instellingen', { versie: 5 }), false);
  assert.deepEqual(plat(await Opslag.laad('instellingen')), { versie: 4 });
});

test('without a browser database the local store serves; without any store nothing is kept', async () => {
  const lokaal = nepOpslagRuimte();
  const zonderDb = pagina({ localStorage: lokaal }).Opslag;
  assert.equal(await zonderDb.bewaar('spel', { a: 1 }), true);
  assert.equal(lokaal.m.get('trivelo.spel'), '{"a":1}');
  assert.deepEqual(plat(await zonderDb.laad('spel')), { a: 1 });
  assert.equal(await zonderDb.wis('spel'), true);
  const idb = nepIdb();
  idb.faal.open = true;
  const niets = pagina({ indexedDB: idb }).Opslag;
  assert.equal(await niets.bewaar('spel', { a: 1 }), false);
  assert.equal(await niets.laad('spel'), null);
  const verboden = () => { throw new Error('SecurityError'); };
  const gooit = pagina({ localStorage: { getItem: verboden, setItem: verboden, removeItem: verboden } }).Opslag;
  assert.equal(await gooit.bewaar('spel', 1), false);
  assert.equal(await gooit.laad('spel'), null);
});

// ---- settings --------------------------------------------------------------------

test('stored settings: known keys with sensible values are taken; the rest keeps its default', () => {
  const { Opslag } = pagina();
  const inst = Opslag.inst;
  assert.deepEqual(Object.keys(inst), ['iosGezet', 'uitvoer', 'stem', 'snelheid', 'volume', 'detail', 'tempo', 'publiek',
    'koren', 'muziek', 'nummer', 'stemVersie', 'onlineStil', 'elders', 'uitslagenNa', 'levendig', 'slot', 'vouw',
    'vouwStandaard', 'taal', 'taalGekozen', 'beeldStijl', 'beeldThema', 'beeldGrootte', 'beeldBeweging', 'beeldKleuren',
    'beeldLaatst']);
  const opgeslagen = JSON.parse(`{"stem":"Microsoft Frank","stemVersie":3,"snelheid":1.4,"volume":null,"onbekend":1,
    "uitvoer":"schermlezer","tempo":1.5,"slot":4,"koren":false,"taal":"en","beeldThema":"contrast",
    "vouw":{"kop-stand":true,"__proto__":true,"x":"ja"}}`);
  Opslag.neemInstellingenOver(opgeslagen);
  assert.equal(inst.stem, 'Microsoft Frank');
  assert.equal(inst.snelheid, 1.4);
  assert.equal(inst.volume, 1, 'null keeps the default');
  assert.equal('onbekend' in inst, false);
  assert.equal(inst.uitvoer, 'schermlezer');
  assert.equal(inst.tempo, 1.5);
  assert.equal(inst.slot, 4);
  assert.equal(inst.koren, false);
  assert.equal(inst.beeldThema, 'contrast');
  assert.equal(Object.getPrototypeOf(inst.vouw), null);
  assert.deepEqual({ ...inst.vouw }, { 'kop-stand': true, ['__proto__']: true });

  // A voice chosen under an earlier version is forgotten; the mark stays 3.
  Opslag.neemInstellingenOver({ stem: 'online-stem', stemVersie: 2 });
  assert.equal(inst.stem, '');
  assert.equal(inst.stemVersie, 3);
  Opslag.neemInstellingenOver({ stem: 'x' });
  assert.equal(inst.stem, '', 'no version mark is another version');

  // Values of the wrong kind or out of range keep what was there.
  Opslag.zetInstTerug();
  const slecht = { snelheid: 'snel', volume: 7, tempo: 1.2, levendig: '1', slot: 9, koren: 'ja', uitvoer: 'luid',
    publiek: -1, vouw: [true], beeldStijl: '<script>', stem: 42, taal: 'de', muziek: Infinity };
  Opslag.neemInstellingenOver(slecht);
  assert.deepEqual(plat(inst), plat({ ...Opslag.STANDAARD_INST, vouw: {} }));
  for (const x of [null, 'tekst', [1, 2], 42]) {
    Opslag.neemInstellingenOver(x);
    assert.deepEqual(plat(inst), plat({ ...Opslag.STANDAARD_INST, vouw: {} }));
  }
});

test('saving the settings hands speech, sound and music their values and stores the record whole', async () => {
  const host = nepHost();
  const geluid = [];
  const muziek = [];
  const ctx = inHost(host);
  // The page's own sound and music modules are loaded: stand-ins in their place record the calls.
  ctx.Geluid = { zetVolume: (v) => geluid.push(['volume', v]), zetKoren: (a) => geluid.push(['koren', a]) };
  ctx.Muziek = { zetVolume: (v) => muziek.push(['volume', v]), zetKeuze: (k) => muziek.push(['keuze', k]) };
  const { Opslag } = ctx;
  // The speech module's own timings are not settings of the player: they stay as they are.
  const spraakEigen = ({ stem, snelheid, volume, levendig, ...eigen }) => eigen;
  const eigenVoor = spraakEigen(plat(ctx.Spraak.instellingen));
  Object.assign(Opslag.inst, { stem: 'v1', snelheid: 1.5, volume: 0.6, levendig: 2, publiek: 0.25, koren: false, muziek: 0, nummer: 'muziek2' });
  Opslag.inst.vouw.kop = false;
  assert.equal(await Opslag.bewaarInstellingen(), true);
  const { stem, snelheid, volume, levendig } = ctx.Spraak.instellingen;
  assert.deepEqual({ stem, snelheid, volume, levendig }, { stem: 'v1', snelheid: 1.5, volume: 0.6, levendig: 2 });
  assert.deepEqual(spraakEigen(plat(ctx.Spraak.instellingen)), eigenVoor);
  assert.deepEqual(geluid, [['volume', 0.25], ['koren', false]]);
  assert.deepEqual(muziek, [['keuze', 'muziek2'], ['volume', 0]]);
  const opgeslagen = host.doc('instellingen');
  assert.deepEqual(Object.keys(opgeslagen), Object.keys(Opslag.STANDAARD_INST));
  assert.deepEqual(opgeslagen.vouw, { kop: false });
});

// ---- packing ------------------------------------------------------------------------

test('packing stores the dynamic records by member, leaves out base values and zeros, and unpacks them exactly', () => {
  const { Opslag } = pagina();
  const st = {
    v: 1, dyn: {
      leeg: { fit: 100, bl: 0, ont: 0 },
      moe: { fit: 71, bl: 2, sch: 0, geel: 3, w: 5, g: 1, a: 0, gk: 0, rd: 0, cs: 33.5, cn: 5, ont: 1.23456, vorm: 0, mor: 60, iw: 0, ig: 1, lp: { CV: 0.5 } },
      klein: { ont: 0.0001, sb: -0.5, zs: 0, mor: 0, fr: 0.37, rt: undefined },
      'club-7': { fit: 100, w: 30, cs: 201.7, cn: 30, status: 'basis' },
      'club-8': { fit: 99.5, w: 1e9, vh: 1 / 3 },
    },
  };
  const voor = plat(st);
  const p = plat(Opslag.pakIn(st));
  assert.deepEqual(plat(st), voor, 'packing does not change the game');
  assert.equal(p.pk, 2);
  assert.equal(p.dyn.n, 5);
  assert.deepEqual(p.dyn.i, ['leeg', 'moe', 'klein', ['club', '7-8']], 'ids by club and number, in order');
  // the list of the save before is kept: a player who joins or leaves shows in the next, also
  // when the list keeps its length
  const ander = { v: 1, dyn: { leeg: {}, moe: {}, klein: {}, 'club-7': {}, 'club-8': {} } };
  assert.deepEqual(plat(Opslag.pakIn(ander)).dyn.i, p.dyn.i);
  delete ander.dyn.klein;
  ander.dyn['club-9'] = {};
  assert.deepEqual(plat(Opslag.pakIn(ander)).dyn.i, ['leeg', 'moe', ['club', '7-9']]);
  assert.equal(p.dyn.k.sch, undefined, 'a member at its base everywhere has no column');
  assert.equal(p.dyn.k.vorm, undefined);
  assert.ok(!JSON.stringify(p.dyn).includes('"ont":0'), 'an ont that rounds to 0 is left out');
  const u = plat(Opslag.pakUit(p).dyn);
  const basis = { fit: 100, bl: 0, sch: 0, geel: 0, w: 0, g: 0, a: 0, gk: 0, rd: 0, cs: 0, cn: 0 };
  assert.deepEqual(u.leeg, basis);
  assert.deepEqual(u.moe, { ...basis, fit: 71, bl: 2, geel: 3, w: 5, g: 1, cs: 33.5, cn: 5, ont: 1.235, mor: 60, ig: 1, lp: { CV: 0.5 } });
  assert.deepEqual(u.klein, { ...basis, sb: -0.5, mor: 0, fr: 0.37 }, 'mor 0 is not a base value');
  assert.deepEqual(u['club-7'], { ...basis, w: 30, cs: 201.7, cn: 30, status: 'basis' });
  assert.deepEqual(u['club-8'], { ...basis, fit: 99.5, w: 1e9, vh: 1 / 3 }, 'a value no column holds exactly is kept whole');
  assert.equal(Object.getPrototypeOf(Opslag.pakUit(plat(Opslag.pakIn(st))).dyn), null);
  // a game of the earlier form, each record whole less its base members, still loads
  const oud = Opslag.pakUit({ v: 1, dyn: { a: {}, b: { fit: 80, ont: 1.5 } } });
  assert.deepEqual(plat(oud.dyn), { a: basis, b: { ...basis, fit: 80, ont: 1.5 } });
  // damaged columns are refused
  const slecht = [
    (x) => { x.dyn.k.fit[2] += '!'; },
    (x) => { x.dyn.k.fit[2] += 'V'; },
    (x) => { x.dyn.n = 6; },
    (x) => { x.dyn.k.w[0] = 7; },
    (x) => { x.dyn.i[3] = ['club', '8-7']; },
    (x) => { x.dyn.k.w[2] = 'zzzzzzzzzzzzzzzzzzzz'; },
    (x) => { x.pk = 3; },
  ];
  for (const f of slecht) {
    const x = plat(Opslag.pakIn(st));
    f(x);
    assert.throws(() => Opslag.pakUit(x), (e) => e.name === 'TypeError', String(f));
  }
});

test('a full new game survives packing, JSON and unpacking; ids like __proto__ stay ordinary keys', () => {
  const ctx = pagina();
  const st = nieuwSpel(ctx);
  const tekst = JSON.stringify(ctx.Opslag.pakIn(st));
  assert.ok(tekst.length < JSON.stringify(st).length / 2, 'packing at least halves a new game');
  const terug = ctx.Opslag.pakUit(JSON.parse(tekst));
  ctx.Opslag.pakRestUit(ctx.TRIVELO_DATA, terug);
  assert.deepEqual(plat(terug), plat(st));

  // The one-pass text form is exactly the JSON of the packed record.
  const ids = Object.keys(st.dyn);
  Object.assign(st.dyn[ids[0]], { fit: 80, ont: 0.12345, lp: { CV: 0.5 }, status: 'basis', ct: 2, vorm: -0, mor: 0, x: undefined, y: NaN });
  Object.assign(st.dyn[ids[1]], { tw: 0, sb: 1e21, at: { snelheid: -1 } });
  st.dyn[ids[2]].extra = 1;
  st.dyn['rare "id"\n'] = { fit: 100, bl: 0 };
  st.dyn['__proto__'] = { fit: 90 };
  st.dyn['7'] = null;
  st.leeg = undefined;
  assert.equal(ctx.Opslag.pakInTekst(st), JSON.stringify(ctx.Opslag.pakIn(st)));

  const vreemd = ctx.Opslag.pakUit(JSON.parse('{"dyn":{"__proto__":{"fit":80},"constructor":{}}}'));
  assert.deepEqual(Object.keys(vreemd.dyn), ['__proto__', 'constructor']);
  assert.equal(vreemd.dyn.__proto__.fit, 80);
  const weer = ctx.Opslag.pakUit(JSON.parse(ctx.Opslag.pakInTekst(vreemd)));
  assert.deepEqual(Object.keys(weer.dyn), ['__proto__', 'constructor']);
  assert.equal(weer.dyn.__proto__.fit, 80);
  for (const slecht of ['{"dyn":[1]}', '{"dyn":{"a":[1]}}', '{"dyn":{"a":{"fit":"100"}}}', '{"dyn":{"a":{"bl":null}}}', '{"dyn":{"a":7}}']) {
    assert.throws(() => ctx.Opslag.pakUit(JSON.parse(slecht)), (e) => e.name === 'TypeError', slecht);
  }
});

test('a new game of the generated world survives packing and loading, and packs to half its size and under 3 MB', () => {
  const ctx = laadPagina();
  const d = ctx.TRIVELO_DATA;
  const club = d.clubs.find((c) => c.divisie === 1);
  const st = ctx.Engine.nieuwSpel(d, club.id, 'Eva Evers', 2026);
  // Loading puts a game on the day-by-day clock; the page does the same to a new game before it is first saved.
  assert.equal(ctx.Engine.DAG.start(d, st), true);
  assert.equal(st.dagModus, true);
  const tekst = ctx.Opslag.pakInTekst(st);
  assert.equal(tekst, JSON.stringify(ctx.Opslag.pakIn(st)));
  const vol = JSON.stringify(st);
  assert.ok(tekst.length * 2 <= vol.length, `${tekst.length} of ${vol.length}`);
  // The stored size is mostly player ids and club ids: longer ids push a save over this.
  assert.ok(Buffer.byteLength(tekst) < 3e6, `${Buffer.byteLength(tekst)} bytes`);
  const terug = JSON.parse(tekst);
  assert.equal(ctx.Opslag.geldigSpel(terug), true);
  ctx.Opslag.vulAan(d, terug);
  assert.equal(JSON.stringify(terug), vol);
});

test('geldigSpel accepts only a game of this world and format', () => {
  const ctx = pagina();
  const st = plat(ctx.Opslag.pakIn(nieuwSpel(ctx)));
  assert.equal(ctx.Opslag.geldigSpel(st), true);
  const gevallen = {
    'another format': { ...st, v: 2 },
    'a text version': { ...st, v: '1' },
    'another season': { ...st, seizoen: '2025/26' },
    'no fixtures': { ...st, schema: undefined },
    'fixtures that are no list': { ...st, schema: {} },
    'no results': { ...st, uitslagen: null },
    'an unknown club': { ...st, clubId: 'nergens' },
    'the free agents': { ...st, clubId: 'vrij' },
    'a prototype name': { ...st, clubId: '__proto__' },
    'a club id that is no text': { ...st, clubId: ['maasstad'] },
    'players that are no table': { ...st, dyn: [] },
  };
  for (const [naam, geval] of Object.entries(gevallen)) assert.equal(ctx.Opslag.geldigSpel(geval), false, naam);
  for (const x of [null, undefined, 1, 'spel', [st]]) assert.equal(ctx.Opslag.geldigSpel(x), false, String(x));
});

// ---- start, takeover, loading ---------------------------------------------------------

// A host with stored games: slots maps a slot number to the club of a game
// (or to a document), plus optional settings.
function hostMetSloten(sloten, instellingen) {
  const host = nepHost();
  const maker = pagina();
  for (const [n, wat] of Object.entries(sloten)) {
    const doc = typeof wat === 'string' ? maker.Opslag.pakIn(nieuwSpel(maker, wat, Number(n))) : wat;
    host.docs.set(maker.Opslag.slotSleutel(Number(n)), JSON.stringify(doc));
  }
  if (instellingen) host.docs.set('instellingen', JSON.stringify(instellingen));
  return host;
}

test('start: slot 1 empty, slots 3 and 4 valid: slot 3 becomes the saved game, nothing goes to the reserve', async () => {
  const host = hostMetSloten({ 3: 'domstad', 4: 'tukkers' }, { slot: 1 });
  const ctx = inHost(host);
  const r = await ctx.Opslag.start();
  assert.deepEqual(plat(r), { herladen: false, spel: true });
  assert.equal(host.doc('spel').clubId, 'domstad');
  assert.equal(host.docs.has('spel-reserve'), false);
  assert.equal(host.doc('spel3').clubId, 'domstad', 'former slots are never deleted');
  assert.equal(ctx.Opslag.st.clubId, 'domstad');
  assert.equal(ctx.Opslag.slot, 1);
  assert.equal(host.doc('instellingen').slot, 1);
  assert.ok(host.logs.some((l) => l === 'één slot: het spel uit slot 3 is nu het opgeslagen spel'));
  const gestart = host.logs.find((l) => l.startsWith('gestart: versie '));
  assert.match(gestart, /, browser onbekend, instellingen \{"iosGezet":false,/);
  assert.equal(ctx.Opslag.sloten[1].clubId, 'domstad');
  assert.equal(ctx.Opslag.sloten[1].n, ctx.Opslag.st.schema.length);
});

test('start: inst.slot 4 takes over; slot 1 goes to the reserve; the slot is stored before the game loads', async () => {
  const host = hostMetSloten({ 1: 'maasstad', 4: 'tukkers' }, { slot: 4 });
  const eersteSpel = host.docs.get('spel');
  const volgorde = [];
  const fetch = host.fetch;
  host.fetch = async (url, o = {}) => {
    if (o.method === 'PUT') volgorde.push(url.slice(12) + (url.endsWith('instellingen') ? ':' + JSON.parse(o.body).slot : ''));
    return fetch(url, o);
  };
  const ctx = inHost(host);
  await ctx.Opslag.start();
  assert.equal(host.docs.get('spel-reserve'), eersteSpel);
  assert.equal(host.doc('spel').clubId, 'tukkers');
  assert.equal(ctx.Opslag.st.clubId, 'tukkers');
  assert.deepEqual(volgorde.slice(0, 3), ['spel-reserve', 'spel', 'instellingen:1']);
});

test('a takeover whose game fails to load does not overwrite the reserve at the next start', async () => {
  // Slot 4 passes the check but cannot be laid over the world (a broken player record).
  const maker = pagina();
  const stuk = plat(maker.Opslag.pakIn(nieuwSpel(maker, 'tukkers', 4)));
  stuk.dyn[Object.keys(stuk.dyn)[0]] = 'kapot';
  const host = hostMetSloten({ 1: 'maasstad', 4: stuk }, { slot: 4 });
  const eersteSpel = host.docs.get('spel');
  const eerste = inHost(host);
  assert.deepEqual(plat(await eerste.Opslag.start()), { herladen: false, spel: false });
  assert.equal(eerste.Opslag.st, null);
  assert.ok(host.logs.some((l) => l.startsWith('opgeslagen spel in slot 1 kon niet worden geladen: pakUit:')));
  assert.equal(host.doc('instellingen').slot, 1);
  assert.equal(host.docs.get('spel-reserve'), eersteSpel);
  // Next start: slot 1 now holds the broken game, slot 4 still too; nothing is taken over again.
  const tweede = inHost(host);
  await tweede.Opslag.start();
  assert.equal(host.docs.get('spel-reserve'), eersteSpel, 'the reserve still holds the first game');
});

test('start: a game of another season is ignored, and a failing reserve write cancels the takeover', async () => {
  const maker = pagina();
  const ander = { ...plat(maker.Opslag.pakIn(nieuwSpel(maker, 'domstad', 2))), seizoen: '2025/26' };
  const host = hostMetSloten({ 2: ander, 5: 'hofstad' });
  const ctx = inHost(host);
  await ctx.Opslag.start();
  assert.equal(ctx.Opslag.st.clubId, 'hofstad');

  const host2 = hostMetSloten({ 1: 'maasstad', 3: 'domstad' }, { slot: 3 });
  host2.faal.add('spel-reserve');
  const voor = host2.docs.get('spel');
  const ctx2 = inHost(host2);
  await ctx2.Opslag.start();
  assert.equal(host2.docs.get('spel'), voor, 'slot 1 is not overwritten without its backup');
  assert.equal(ctx2.Opslag.st.clubId, 'maasstad');
});

test('start: the stored language reloads a plain-browser page once per session', async () => {
  const ctx = inBrowser();
  ctx.idb.rijen.set('instellingen', JSON.stringify({ taal: 'en' }));
  assert.deepEqual(plat(await ctx.Opslag.start()), { herladen: true, spel: false });
  assert.equal(ctx.herladen.length, 1);
  assert.equal(ctx.lokaal.getItem('trivelo.taal'), 'en');
  assert.equal(ctx.sessie.getItem('trivelo.taalwissel'), '1');
  // Still Dutch after the reload (say the host's language won): no second reload.
  assert.deepEqual(plat(await ctx.Opslag.start()), { herladen: false, spel: false });
  assert.equal(ctx.herladen.length, 1);
  assert.equal(ctx.Opslag.inst.taal, 'nl');
  // In the desktop host the host fills in the language: never a reload.
  const host = hostMetSloten({}, { taal: 'en' });
  const inDeHost = inHost(host);
  assert.equal((await inDeHost.Opslag.start()).herladen, false);
  assert.equal(inDeHost.Opslag.inst.taal, 'nl');
});

test('start on an Apple tablet switches the commentary to the screen reader once', async () => {
  const host = hostMetSloten({});
  const apple = { userAgent: 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 Version/17.0 Safari/605.1.15', platform: 'MacIntel', maxTouchPoints: 5 };
  const ctx = inHost(host, { navigator: apple });
  await ctx.Opslag.start();
  assert.equal(host.doc('instellingen').uitvoer, 'schermlezer');
  assert.equal(host.doc('instellingen').iosGezet, true);
  // The player switches back: it stays so.
  host.docs.set('instellingen', JSON.stringify({ ...host.doc('instellingen'), uitvoer: 'stem' }));
  const weer = inHost(host, { navigator: apple });
  await weer.Opslag.start();
  assert.equal(weer.Opslag.inst.uitvoer, 'stem');
  const app = inHost(hostMetSloten({}), { navigator: apple, TRIVELO_STEM_APP: true });
  await app.Opslag.start();
  assert.equal(app.Opslag.inst.uitvoer, 'stem');
});

test('a slot that fails to load leaves the previous game in play', async () => {
  const host = hostMetSloten({ 1: 'maasstad' });
  const ctx = inHost(host);
  await ctx.Opslag.start();
  const vorige = ctx.Opslag.st;
  const wissels = [];
  ctx.Opslag.bijWissel(() => wissels.push(1));
  const stuk = host.doc('spel');
  stuk.clubId = 'domstad';
  stuk.dyn.x = { 3: { fit: 'moe' } };
  host.docs.set('spel', JSON.stringify(stuk));
  assert.equal(await ctx.Opslag.laadSlot(1), false);
  assert.equal(ctx.Opslag.st, vorige);
  assert.equal(wissels.length, 1);
  assert.ok(host.logs.some((l) => l.startsWith('slot 1 kon niet worden geladen: pakUit: fit van ')));
  const club = ctx.Engine.club(ctx.TRIVELO_DATA, 'maasstad');
  assert.ok(club.spelers.every((p) => typeof p.score === 'number'), 'the world is rebuilt for the previous game');
  for (const n of [0, 6, 1.5, '1']) assert.equal(await ctx.Opslag.laadSlot(n), false);
});

test('saving the game packs it under its slot; a failure is announced and the next save tries again', async () => {
  const host = nepHost();
  const ctx = inHost(host);
  const st = ctx.Opslag.zetSpel(nieuwSpel(ctx), 1);
  assert.equal(await ctx.Opslag.bewaarSpel(), true);
  const opgeslagen = host.doc('spel');
  assert.equal(typeof opgeslagen.tijd, 'number');
  assert.equal(opgeslagen.pk, 2);
  assert.deepEqual(plat(ctx.Opslag.pakUit(opgeslagen).dyn[Object.keys(st.dyn)[0]]), plat(st.dyn[Object.keys(st.dyn)[0]]));
  assert.equal(ctx.Opslag.sloten[1].tijd, opgeslagen.tijd);
  host.faal.add('spel');
  assert.equal(await ctx.Opslag.bewaarSpel(), false);
  assert.deepEqual(ctx.meldingen, ['Let op: het spel kon niet worden opgeslagen.']);
  host.faal.delete('spel');
  assert.equal(await ctx.Opslag.bewaarSpel(), true);
  assert.equal(ctx.meldingen.length, 1);
});

// ---- upgrading older saves -----------------------------------------------------------------

test('vulAan upgrades an older save and calls the later modules that are there, in order', async () => {
  const ctx = pagina();
  const E = ctx.Engine;
  const d = ctx.TRIVELO_DATA;
  const st = plat(ctx.Opslag.pakIn(nieuwSpel(ctx)));
  // An older save: other position order, no set-piece roles, fewer leagues, no training lists,
  // and none of the money, market and inbox members a new game has now.
  st.pv = 1;
  for (const k of ['geld', 'markt', 'budget', 'bNr', 'berichten']) delete st[k];
  st.opstelling.formatie = '4-4-2';
  st.opstelling.rollen = { aanvoerder: 'maasstad-3', strafschop: 'maasstad-5', vrijetrap: null, corner: null };
  const verloren = st.rest.pop();
  delete st.training.rust;
  const geroepen = [];
  const mod = (naam, ...fns) => {
    E[naam] = {};
    for (const f of fns) E[naam][f] = (...a) => geroepen.push(`${naam}.${f}`) && a;
  };
  mod('LBEKER', 'zorg');
  mod('STAF', 'vulAan');
  mod('DAG', 'start');
  mod('CONTRACT', 'legVast');
  mod('MARKT', 'nieuw');
  E.MARKT.bericht = (s, t) => geroepen.push('bericht: ' + t.slice(0, 30));
  ctx.Opslag.vulAan(d, st);
  assert.deepEqual(geroepen, ['LBEKER.zorg', 'MARKT.nieuw', 'STAF.vulAan', 'CONTRACT.legVast', 'bericht: Nieuw in het spel: contracten.', 'DAG.start']);
  assert.equal(st.pv, 2);
  assert.equal(st.opstelling.formatie, '4-4-2');
  assert.deepEqual(plat(st.opstelling.rollen), { aanvoerder: 'maasstad-3', strafschop: 'maasstad-5', vrijetrap: null, corner: null });
  assert.deepEqual(plat(st.training.rust), []);
  const terug = st.rest.find((e) => e.divisie === verloren.divisie);
  assert.ok(terug && terug.schema.length > 0 && terug.uitslagen.length === 0, 'the missing league gets a fixture list');

  // Set-piece roles when missing: the club's real captain, nobody else.
  const ctx2 = pagina();
  const st2 = plat(ctx2.Opslag.pakIn(nieuwSpel(ctx2, 'amstel')));
  delete st2.opstelling.rollen;
  st2.cj = 0;
  ctx2.Opslag.vulAan(ctx2.TRIVELO_DATA, st2);
  assert.deepEqual(plat(st2.opstelling.rollen), { aanvoerder: 'amstel-4', strafschop: null, vrijetrap: null, corner: null });
});

// ---- backups ----------------------------------------------------------------------------

test('restoring a backup keeps the game in play in spel-reserve and loads the restored one', async () => {
  const host = hostMetSloten({ 1: 'maasstad' });
  const ctx = inHost(host);
  await ctx.Opslag.start();
  ctx.Opslag.st.manager = 'Nog niet bewaard';
  const maker = pagina();
  const bestand = JSON.stringify(maker.Opslag.pakIn(nieuwSpel(maker, 'hofstad', 99)));
  const vragen = [];
  const r = await ctx.Opslag.zetTerug(bestand, { bevestig: async (v) => { vragen.push(v); return true; } });
  assert.equal(r.ok, true, r.tekst);
  assert.match(r.tekst, /^Het spel is teruggezet: Anna de Vries bij /);
  assert.deepEqual(vragen, ['Dit vervangt het spel waar je nu mee bezig bent. Doorgaan?']);
  assert.equal(host.doc('spel-reserve').manager, 'Nog niet bewaard', 'the game in play, as it was');
  assert.equal(host.doc('spel').clubId, 'hofstad');
  assert.equal(ctx.Opslag.st.clubId, 'hofstad');
});

test('a broken, foreign or hostile backup is refused and changes nothing', async () => {
  const host = hostMetSloten({ 1: 'maasstad' });
  const ctx = inHost(host);
  await ctx.Opslag.start();
  const spel = ctx.Opslag.st;
  // Loading brings the game up to date (the day-by-day clock): stored once more, the stored
  // game is the game in play, which a failed restore puts back.
  assert.equal(await ctx.Opslag.bewaarSpel(), true);
  const voor = new Map(host.docs);
  assert.equal(voor.get('spel'), ctx.Opslag.pakInTekst(spel));
  const maker = pagina();
  const goed = plat(maker.Opslag.pakIn(nieuwSpel(maker, 'hofstad', 3)));
  const NIET = 'Dit bestand is geen spel van Trivelo 2027, of het hoort bij een ander seizoen van het spel.';
  const bestanden = ['', '{', 'null', '[]', '"spel"', '{"v":1}', '<html></html>', JSON.stringify({ ...goed, seizoen: '2027/28' }),
    JSON.stringify({ ...goed, clubId: '__proto__' }), '{"__proto__":{"v":1},"v":1}', `${'['.repeat(100000)}${']'.repeat(100000)}`];
  for (const b of bestanden) {
    const r = await ctx.Opslag.zetTerug(b, { bevestig: () => true });
    assert.deepEqual(plat(r), { ok: false, tekst: NIET }, b.slice(0, 40));
  }
  assert.equal((await ctx.Opslag.zetTerug(' '.repeat(33554433))).tekst, NIET);
  // Passes the check but cannot be laid over the world: the old document goes back.
  const { pk, ...zonderPk } = goed;
  const stukken = {
    'a player record of the packed form with a fitness that is no number': { ...goed, dyn: { ...goed.dyn, x: { ...goed.dyn.x, 0: { fit: [] } } } },
    'a player record of the earlier form with a fitness that is no number': { ...zonderPk, dyn: { 'hofstad-1': { fit: [] } } },
    'an unknown storage format': { ...goed, pk: pk + 1 },
    'a column that runs past the player list': { ...goed, dyn: { ...goed.dyn, k: { ...goed.dyn.k, fit: [1, 100, '1'.repeat(goed.dyn.n + 1)] } } },
  };
  for (const [naam, stuk] of Object.entries(stukken)) {
    const r = await ctx.Opslag.zetTerug(JSON.stringify(stuk), { bevestig: () => true });
    assert.deepEqual(plat(r), { ok: false, tekst: 'Het spel kon niet worden geladen.' }, naam);
    assert.equal(host.docs.get('spel'), voor.get('spel'), naam);
    assert.equal(ctx.Opslag.st, spel, naam);
  }
  // The player says no.
  const nee = await ctx.Opslag.zetTerug(JSON.stringify(goed), { bevestig: async () => false });
  assert.equal(nee.ok, false);
  assert.equal(host.docs.get('spel'), voor.get('spel'));
  // Writing fails: nothing loaded, the game stays.
  host.faal.add('spel');
  const mislukt = await ctx.Opslag.zetTerug(JSON.stringify(goed));
  assert.deepEqual(plat(mislukt), { ok: false, tekst: 'Terugzetten is mislukt: het spel kon niet worden opgeslagen.' });
  assert.equal(ctx.Opslag.st, spel);
  assert.equal(host.docs.get('spel'), voor.get('spel'));
  const leesFout = await ctx.Opslag.zetTerugUitBestand({ size: 10, text: async () => { throw new Error('weg'); } });
  assert.equal(leesFout.tekst, 'Het bestand kon niet worden gelezen.');
  assert.equal((await ctx.Opslag.zetTerugUitBestand({ size: 33554433, text: async () => '' })).tekst, NIET);
});

test('the backup is the stored game, offered to the app, the share sheet or the downloads', async () => {
  const host = hostMetSloten({ 1: 'maasstad' });
  const berichten = [];
  const ctx = inHost(host, { TRIVELO_TOKEN: '__TRIVELO_TOKEN__', TRIVELO_APP: 'ios', webkit: { messageHandlers: { trivelo: { postMessage: (m) => berichten.push(m) } } } });
  assert.equal((await ctx.Opslag.maakReservekopie()).tekst, 'Er is geen opgeslagen spel.');
  await ctx.Opslag.start();
  // A save that fails offers no file: storage would give an older state of the game.
  host.faal.add('spel');
  const mislukt = await ctx.Opslag.maakReservekopie();
  assert.equal(mislukt.ok, false);
  assert.equal(mislukt.tekst, 'Er is geen reservekopie gemaakt, omdat het spel niet kon worden opgeslagen.');
  assert.equal(berichten.length, 0);
  host.faal.delete('spel');
  const r = await ctx.Opslag.maakReservekopie();
  const naam = ctx.Opslag.bestandsnaam();
  assert.match(naam, /^Trivelo-spel-\d{4}-\d\d-\d\d\.json$/);
  assert.equal(r.tekst, `Kies in het deelmenu waar je ${naam} wilt bewaren.`);
  assert.equal(berichten.length, 1);
  assert.equal(berichten[0].soort, 'deel');
  assert.equal(berichten[0].naam, naam);
  assert.equal(berichten[0].inhoud, host.docs.get('spel'), 'the packed game as stored');
  assert.equal(ctx.Opslag.bestandsnaam(new Date(2027, 0, 5, 23, 59)), 'Trivelo-spel-2027-01-05.json');

  // A browser that can share files.
  const gedeeld = [];
  class NepFile { constructor(delen, n, o) { this.delen = delen; this.name = n; this.type = o.type; } }
  const deel = inHost(hostMetSloten({ 1: 'maasstad' }), {
    File: NepFile,
    navigator: { canShare: (x) => x.files.length === 1, share: async (x) => { gedeeld.push(x.files[0]); } },
  });
  await deel.Opslag.start();
  assert.equal((await deel.Opslag.maakReservekopie()).tekst, `Je spel is gedeeld als bestand ${naam}.`);
  assert.equal(gedeeld[0].name, naam);
  assert.equal(gedeeld[0].type, 'application/json');
});

// ---- the page log -----------------------------------------------------------------------

test('log lines are cut by characters and UTF-8 bytes so the host takes them; the browser drops them', async () => {
  const { Opslag } = pagina();
  const bytes = (s) => Buffer.byteLength(s, 'utf8');
  assert.equal(Opslag.knipLogregel('a'.repeat(7000)).length, 6000);
  const e = Opslag.knipLogregel('é'.repeat(6000));
  assert.equal(bytes(e), 8192);
  const emoji = Opslag.knipLogregel('😀'.repeat(3000));
  assert.ok(bytes(emoji) <= 8192 && !/[\ud800-\udbff]$/.test(emoji), 'no half character at the end');
  assert.equal(emoji.length % 2, 0);
  const mix = Opslag.knipLogregel('a' + '€'.repeat(5000));
  assert.ok(bytes(mix) <= 8192 && bytes(mix) > 8189);
  assert.equal(Opslag.knipLogregel('kort'), 'kort');

  const host = nepHost();
  const ctx = inHost(host);
  ctx.TriveloLog('geluid: niet geladen: x');
  await slaap(0);
  assert.deepEqual(host.logs, ['geluid: niet geladen: x']);
  const v = host.verzoeken[0];
  assert.equal(v.methode, 'POST');
  assert.equal(v.koppen['X-Trivelo-Token'], TOKEN);
  assert.equal(v.keepalive, true);
  host.kapot = true;
  assert.doesNotThrow(() => ctx.TriveloLog('weg'));

  let geroepen = 0;
  const browser = pagina({ fetch: () => { geroepen++; return Promise.resolve(antwoord(204)); } });
  browser.TriveloLog('niets');
  assert.equal(geroepen, 0);
});

test('script errors and unhandled failures are logged in the host format', async () => {
  const host = nepHost();
  const luisteraars = {};
  const ctx = inHost(host);
  ctx.Opslag.vangFouten({ addEventListener: (n, f) => { luisteraars[n] = f; } });
  luisteraars.error({ message: 'x is not defined', filename: 'http://127.0.0.1:1234/engine/staat.js', lineno: 12 });
  luisteraars.error({ target: {} });  // a picture that failed to load: not a script error
  luisteraars.unhandledrejection({ reason: new Error('kapot') });
  luisteraars.unhandledrejection({ reason: 'zomaar' });
  await slaap(0);
  assert.deepEqual(host.logs, ['scriptfout: x is not defined (staat.js:12)', 'onafgehandelde fout: kapot', 'onafgehandelde fout: zomaar']);
  assert.equal(ctx.Trivelo.instellingen(), ctx.Opslag.inst);
  assert.equal(ctx.Trivelo.staat(), null);
});
