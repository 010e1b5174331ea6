'use strict';
// Storage against the real game program: the key and status tables, bad
// bodies that must leave the stored file byte-identical, a program killed at
// random moments during a stream of large writes (every stored document is
// whole and valid afterwards), and concurrent writes of one key, with and
// without the page's write queue.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const http = require('node:http');
const net = require('node:net');
const { startHost, vraag, tokenVan, tijdelijkeMap, slaap } = require('../gastheer');
const { laadPagina, KLEINE_WERELD } = require('../harness');

const GRENS = 33554432;

// A request that never throws: a killed program gives { status: 0 }.
function zacht(adres, pad, opties) {
  return vraag(adres, pad, opties).catch((e) => ({ status: 0, fout: e.code || e.message }));
}

// A raw request on its own connection; `lichaam` may be left out while the
// header announces a length. Resolves with the answer's status line and
// body text ('' when the connection closed without an answer).
function rauw(host, kop, lichaam) {
  return new Promise((klaar) => {
    let ontvangen = '';
    const s = net.connect(Number(new URL(host.adres).port), '127.0.0.1', () => {
      s.write(kop);
      if (lichaam !== undefined) s.write(lichaam);
    });
    s.on('data', (d) => { ontvangen += d; });
    s.on('error', () => {});
    s.on('close', () => klaar(ontvangen));
    setTimeout(() => s.destroy(), 5000);
  });
}

// A large document that carries its own check: the filler's length and a
// checksum over it, so a cut or mixed file cannot pass.
function document(sleutel, n, grootte) {
  const teken = String.fromCharCode(97 + (n % 26));
  const vulling = teken.repeat(grootte);
  return JSON.stringify({ sleutel, n, lengte: grootte, teken, lijst: Array.from({ length: 50 }, (_, i) => i * n), vulling });
}

function controleer(tekst, sleutel) {
  const d = JSON.parse(tekst);
  assert.equal(d.sleutel, sleutel);
  assert.equal(d.vulling.length, d.lengte);
  assert.equal(d.vulling, d.teken.repeat(d.lengte));
  assert.deepEqual(d.lijst, Array.from({ length: 50 }, (_, i) => i * d.n));
  return d;
}

test('key table and status table against the real program', async () => {
  const host = await startHost();
  try {
    const token = await tokenVan(host);
    const kop = { 'X-Trivelo-Token': token };
    const v = (pad, methode = 'GET', lichaam) => vraag(host.adres, pad, { methode, koppen: kop, lichaam });
    for (const k of ['instellingen', 'spel', 'spel2', 'spel3', 'spel4', 'spel5', 'spel-reserve']) {
      assert.equal((await v(`/api/opslag/${k}`)).status, 204, `${k}: nothing stored yet`);
      assert.equal((await v(`/api/opslag/${k}`, 'PUT', `{"k":"${k}"}`)).status, 204);
      const r = await v(`/api/opslag/${k}`);
      assert.equal(r.status, 200);
      assert.equal(r.lichaam.toString(), `{"k":"${k}"}`);
      assert.equal(r.koppen['content-type'], 'application/json; charset=utf-8');
      assert.equal(r.koppen['cache-control'], 'no-store');
      assert.equal(fs.statSync(path.join(host.map, `${k}.json`)).mode & 0o777, 0o600);
    }
    for (const k of ['spel1', 'spel6', 'spel22', 'Spel', 'SPEL', 'spel-', 'instelling', 'spel.json', '%2e%2e%2fspel']) {
      for (const m of ['GET', 'PUT', 'DELETE']) {
        const r = await v(`/api/opslag/${k}`, m, m === 'PUT' ? '{}' : undefined);
        assert.equal(r.status, 404, `${m} ${k}`);
        assert.equal(r.lichaam.toString(), '404 page not found\n');
      }
    }
    const gevallen = [
      ['PUT', 'spel', 'null', 204], ['PUT', 'spel', ' 42 ', 204], ['DELETE', 'spel2', undefined, 204],
      ['DELETE', 'spel2', undefined, 204], ['DELETE', 'instellingen', undefined, 405], ['POST', 'spel', '{}', 405],
      ['PATCH', 'spel', '{}', 405],
    ];
    for (const [m, k, lichaam, status] of gevallen) {
      const r = await v(`/api/opslag/${k}`, m, lichaam);
      assert.equal(r.status, status, `${m} ${k}`);
      if (status === 405) assert.equal(r.lichaam.toString(), 'methode niet toegestaan\n');
    }
    assert.equal(fs.existsSync(path.join(host.map, 'spel2.json')), false);
    assert.equal(fs.existsSync(path.join(host.map, 'instellingen.json')), true);
    assert.equal((await vraag(host.adres, '/api/opslag/spel', { methode: 'PUT', lichaam: '{}' })).status, 403, 'token required');
  } finally {
    await host.stop();
  }
});

test('bad bodies leave the stored file byte-identical', async () => {
  const host = await startHost();
  try {
    const token = await tokenVan(host);
    const kop = { 'X-Trivelo-Token': token };
    const oud = '{"oud": true, "tekst": "één \u00e9 \ud83d\ude00"}';
    assert.equal((await vraag(host.adres, '/api/opslag/spel', { methode: 'PUT', koppen: kop, lichaam: oud })).status, 204);
    const bestand = path.join(host.map, 'spel.json');
    const voor = fs.readFileSync(bestand);
    const slecht = {
      leeg: '', open: '{', 'twee waarden': '{} {}', 'half': '{"a":', 'geen utf-8': Buffer.from([0x22, 0xff, 0x22]),
      'diep en scheef': '['.repeat(200000) + ']'.repeat(199999),
    };
    for (const [naam, lichaam] of Object.entries(slecht)) {
      const r = await vraag(host.adres, '/api/opslag/spel', { methode: 'PUT', koppen: kop, lichaam });
      assert.equal(r.status, 400, naam);
      assert.equal(r.lichaam.toString(), 'ongeldige gegevens\n', naam);
      assert.deepEqual(fs.readFileSync(bestand), voor, naam);
    }
    // One byte over the limit, announced by its length as browsers send it:
    // refused at once, before the body is sent.
    const u = new URL(host.adres);
    const teLang = await rauw(host, `PUT /api/opslag/spel HTTP/1.1\r\nHost: ${u.host}\r\nX-Trivelo-Token: ${token}\r\n` +
      `Content-Type: application/json\r\nContent-Length: ${GRENS + 1}\r\n\r\n`);
    assert.match(teLang, /^HTTP\/1\.1 400 /, 'a body longer than the limit answers 400');
    assert.match(teLang, /\r\n\r\nongeldige gegevens\n$/);
    assert.deepEqual(fs.readFileSync(bestand), voor);
    // Sent in pieces without a length, the program finds out while reading.
    const stukken = Buffer.alloc(GRENS + 1, 0x20);
    await zacht(host.adres, '/api/opslag/spel', { methode: 'PUT', koppen: kop, lichaam: stukken });
    assert.deepEqual(fs.readFileSync(bestand), voor);
    // Deep but valid nesting is an ordinary document; the program keeps running.
    const diep = '['.repeat(200000) + ']'.repeat(200000);
    assert.equal((await vraag(host.adres, '/api/opslag/spel2', { methode: 'PUT', koppen: kop, lichaam: diep })).status, 204);
    assert.equal(fs.readFileSync(path.join(host.map, 'spel2.json'), 'utf8'), diep);
    assert.equal((await vraag(host.adres, '/api/opslag/spel', { koppen: kop })).lichaam.toString(), oud);
  } finally {
    await host.stop();
  }
});

test('killed at random moments during large writes, the program never leaves a half-written document', async (t) => {
  const basis = tijdelijkeMap();
  const SLEUTELS = ['spel', 'spel-reserve', 'instellingen'];
  const RONDES = 12;
  let gedood = 0;
  let halverwege = 0;  // kills that left a temporary file: a write was under way
  let n = 0;
  const geschreven = new Map(SLEUTELS.map((k) => [k, new Set()]));  // documents a 204 confirmed
  const verstuurd = new Map(SLEUTELS.map((k) => [k, new Set()]));
  for (let ronde = 0; ronde < RONDES; ronde++) {
    const begin = Date.now();
    const host = await startHost({ basis });
    try {
      // What survived the previous kill is still there and whole.
      for (const k of SLEUTELS) {
        const r = await vraag(host.adres, `/api/opslag/${k}`, { koppen: { 'X-Trivelo-Token': await tokenVan(host) } });
        if (r.status === 200) controleer(r.lichaam.toString(), k);
      }
      const token = await tokenVan(host);
      let stop = false;
      const stroom = async (k) => {
        while (!stop) {
          const nr = n++;
          const grootte = 1000000 + ((nr * 7919) % 5) * 1000000;  // 1 to 5 MB
          verstuurd.get(k).add(nr);
          const r = await zacht(host.adres, `/api/opslag/${k}`, { methode: 'PUT', koppen: { 'X-Trivelo-Token': token }, lichaam: document(k, nr, grootte) });
          if (r.status === 204) geschreven.get(k).add(nr);
          else if (r.status !== 0) assert.fail(`${k}: status ${r.status}`);
        }
      };
      const stromen = SLEUTELS.map(stroom);
      await slaap(80 + Math.floor(Math.random() * 700));
      host.proces.kill('SIGKILL');
      gedood++;
      await host.einde;
      stop = true;
      await Promise.all(stromen);
    } finally {
      await host.stop();
    }
    // Every stored document is one that was sent, complete and valid; a
    // confirmed write was never lost to an older one.
    for (const k of SLEUTELS) {
      const bestand = path.join(basis, 'Trivelo', `${k}.json`);
      if (fs.existsSync(`${bestand}.tmp`) && fs.statSync(`${bestand}.tmp`).mtimeMs >= begin - 1000) halverwege++;
      if (!fs.existsSync(bestand)) {
        assert.equal(geschreven.get(k).size, 0, `${k}: confirmed writes but no file`);
        continue;
      }
      const d = controleer(fs.readFileSync(bestand, 'utf8'), k);
      assert.ok(verstuurd.get(k).has(d.n), `${k}: document ${d.n} was never sent`);
      const bevestigd = [...geschreven.get(k)];
      if (bevestigd.length) assert.ok(d.n >= Math.max(...bevestigd), `${k}: holds ${d.n}, but ${Math.max(...bevestigd)} was confirmed later`);
    }
  }
  assert.equal(gedood, RONDES);
  t.diagnostic(`${RONDES} kills, ${halverwege} temporary files left behind by a write under way`);
  const totaal = [...geschreven.values()].reduce((s, x) => s + x.size, 0);
  assert.ok(totaal >= RONDES, `only ${totaal} writes were confirmed in ${RONDES} runs`);
  // A stale temporary file from a kill is overwritten by the next write.
  const host = await startHost({ basis });
  try {
    const token = await tokenVan(host);
    for (const k of SLEUTELS) {
      const doc = document(k, 999999, 10);
      assert.equal((await vraag(host.adres, `/api/opslag/${k}`, { methode: 'PUT', koppen: { 'X-Trivelo-Token': token }, lichaam: doc })).status, 204);
      assert.equal(fs.readFileSync(path.join(host.map, `${k}.json`), 'utf8'), doc);
      assert.equal(fs.existsSync(path.join(host.map, `${k}.json.tmp`)), false);
    }
  } finally {
    await host.stop();
  }
});

test('concurrent writes of one key end with one whole document; through the page queue the last one sent', async () => {
  const host = await startHost();
  try {
    const token = await tokenVan(host);
    const agent = new http.Agent({ keepAlive: true, maxSockets: 16 });
    // Between about 1 and 3 MB: games of this size are the rule, not the exception.
    const docs = Array.from({ length: 12 }, (_, i) => document('spel', i, 900000 + i * 180000));
    // Raw and all at once: the program serialises the writes of one key.
    const rauw = await Promise.all(docs.map((lichaam) => new Promise((klaar, weiger) => {
      const req = http.request(new URL('/api/opslag/spel', host.adres), { method: 'PUT', agent, headers: { 'X-Trivelo-Token': token } },
        (res) => { res.resume(); res.on('end', () => klaar(res.statusCode)); });
      req.on('error', weiger);
      req.end(lichaam);
    })));
    agent.destroy();
    assert.ok(rauw.every((s) => s === 204), rauw.join());
    const eind = fs.readFileSync(path.join(host.map, 'spel.json'), 'utf8');
    assert.ok(docs.includes(eind), 'one whole document');
    assert.equal(fs.existsSync(path.join(host.map, 'spel.json.tmp')), false);

    // Through the page's queue, as the page sends them: the last one wins.
    const ctx = laadPagina({
      vervang: KLEINE_WERELD,
      globals: { TRIVELO_TOKEN: token, location: { protocol: 'http:' }, fetch: (u, o) => fetch(new URL(u, host.adres), o) },
    });
    const waarden = docs.map((t) => JSON.parse(t));
    const uitkomsten = await Promise.all(waarden.map((w) => ctx.Opslag.bewaar('spel', w)));
    assert.ok(uitkomsten.every((x) => x === true));
    assert.equal(fs.readFileSync(path.join(host.map, 'spel.json'), 'utf8'), JSON.stringify(waarden[waarden.length - 1]));
    assert.equal(JSON.stringify(await ctx.Opslag.laad('spel')), JSON.stringify(waarden[waarden.length - 1]));
    // The page's log reaches the program's log.
    ctx.TriveloLog('proef van het paginalog: één regel');
    await slaap(300);
    assert.match(host.log(), /venster: proef van het paginalog: één regel\n/);
  } finally {
    await host.stop();
  }
});
