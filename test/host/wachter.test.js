'use strict';
// The real program under hostile requests: the guard answers on the headers
// without waiting for a body, memory stays bounded, malformed requests get a
// 400, stored documents are one JSON value in every byte, the log stays text,
// and only a navigation counts as the page.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const net = require('node:net');
const path = require('node:path');
const { startHost, vraag, tokenVan, slaap } = require('../gastheer');

// Sends `tekst` on a fresh connection and reads one answer, without sending
// anything more unless `daarna` is given. Resolves { status, lichaam } or
// { status: null } when nothing came within `wachtMs`.
function rauw(host, tekst, { wachtMs = 5000, daarna } = {}) {
  const [h, p] = host.hostNaam.split(':');
  return new Promise((klaar) => {
    const s = net.connect(Number(p), h);
    let buf = Buffer.alloc(0);
    const einde = (r) => { clearTimeout(tijd); s.destroy(); klaar(r); };
    const tijd = setTimeout(() => einde({ status: null }), wachtMs);
    s.on('connect', () => {
      s.write(tekst);
      if (daarna) daarna(s);
    });
    s.on('data', (d) => {
      buf = Buffer.concat([buf, d]);
      const kopEinde = buf.indexOf('\r\n\r\n');
      if (kopEinde < 0) return;
      const kop = buf.subarray(0, kopEinde).toString();
      const lengte = Number((/\r\ncontent-length: *(\d+)/i.exec(kop) || [0, 0])[1]);
      if (buf.length < kopEinde + 4 + lengte) return;
      einde({ status: Number(kop.split(' ')[1]), lichaam: buf.subarray(kopEinde + 4, kopEinde + 4 + lengte).toString() });
    });
    s.on('error', () => einde({ status: 'fout', lichaam: buf.toString() }));
  });
}

const MB32 = 33554432;
const kophalen = (regels) => regels.join('\r\n') + '\r\n\r\n';

function piekMb(pid) {
  const s = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  return Number(/VmHWM:\s+(\d+)/.exec(s)[1]) / 1024;
}

test('the guard answers on the headers alone: a client that then stalls gets its answer at once', async () => {
  const host = await startHost();
  try {
    const token = await tokenVan(host);
    const H = 'Host: ' + host.hostNaam;
    const put = (...extra) => kophalen(['PUT /api/opslag/spel HTTP/1.1', ...extra]);
    const gevallen = [
      ['another host name', put('Host: evil.example', 'X-Trivelo-Token: ' + token, 'Content-Length: ' + MB32), 403],
      ['another loopback address', put(`Host: 127.0.0.2:${host.hostNaam.split(':')[1]}`, 'X-Trivelo-Token: ' + token, 'Content-Length: ' + MB32), 403],
      ['no token', put(H, 'Content-Length: ' + MB32), 403],
      ['a wrong token', put(H, 'X-Trivelo-Token: ' + 'b'.repeat(32), 'Content-Length: ' + MB32), 403],
      ['a wrong token in the query', kophalen([`PUT /api/opslag/spel?t=${'b'.repeat(32)} HTTP/1.1`, H, 'Content-Length: ' + MB32]), 403],
      ['a log line without token', kophalen(['POST /api/log HTTP/1.1', H, 'Content-Length: 8000']), 403],
      ['a key that does not exist', kophalen(['PUT /api/opslag/spel9 HTTP/1.1', H, 'X-Trivelo-Token: ' + token, 'Content-Length: ' + MB32]), 404],
      ['a body over the limit', put(H, 'X-Trivelo-Token: ' + token, 'Content-Length: ' + (MB32 + 1)), 400],
      ['Content-Length with Transfer-Encoding', put(H, 'X-Trivelo-Token: ' + token, 'Content-Length: 10', 'Transfer-Encoding: chunked'), 400],
      ['a double Content-Length', put(H, 'X-Trivelo-Token: ' + token, 'Content-Length: 10', 'Content-Length: 10'), 400],
      ['a bad Content-Length', put(H, 'X-Trivelo-Token: ' + token, 'Content-Length: 1O'), 400],
      ['lines without CR', 'PUT /api/opslag/spel HTTP/1.1\n' + H + '\nX-Trivelo-Token: ' + token + '\nContent-Length: 10\n\n', 400],
      ['two Host headers', put(H, H, 'X-Trivelo-Token: ' + token, 'Content-Length: 10'), 400],
      ['an unknown coding', put(H, 'X-Trivelo-Token: ' + token, 'Transfer-Encoding: gzip'), 400],
    ];
    const uitkomsten = await Promise.all(gevallen.map(([, tekst]) => rauw(host, tekst)));
    gevallen.forEach(([naam, , status], i) => assert.equal(uitkomsten[i].status, status, naam));
    assert.equal(fs.existsSync(path.join(host.map, 'spel.json')), false);

    // An allowed request does wait for its body, and is stored once it comes.
    let verder;
    const wacht = new Promise((r) => { verder = r; });
    const toegestaan = rauw(host, put(H, 'X-Trivelo-Token: ' + token, 'Content-Length: 7'), { daarna: (s) => wacht.then(() => s.write('{"a":1}')) });
    await slaap(700);
    assert.equal(fs.existsSync(path.join(host.map, 'spel.json')), false);
    verder();
    assert.equal((await toegestaan).status, 204);
    assert.equal(fs.readFileSync(path.join(host.map, 'spel.json'), 'utf8'), '{"a":1}');
  } finally {
    await host.stop();
  }
});

test('200 requests without a token, each announcing 32 MiB, leave the host under 100 MB', async () => {
  const host = await startHost();
  try {
    const H = 'Host: ' + host.hostNaam;
    const deel = Buffer.alloc(256 * 1024, 'x');
    const kop = kophalen(['PUT /api/opslag/spel HTTP/1.1', H, 'Content-Length: ' + MB32]);
    const uitkomsten = await Promise.all(Array.from({ length: 200 }, () =>
      rauw(host, kop, { wachtMs: 20000, daarna: (s) => s.write(deel, () => {}) })));
    const statussen = new Set(uitkomsten.map((u) => u.status));
    assert.deepEqual([...statussen], [403]);
    const piek = piekMb(host.proces.pid);
    assert.ok(piek < 100, `peak resident memory ${piek.toFixed(1)} MB`);
    assert.equal((await vraag(host.adres, '/')).status, 200);
  } finally {
    await host.stop();
  }
});

test('the page still gets through while many connections stall on their headers', async () => {
  const host = await startHost();
  const hangers = [];
  try {
    const token = await tokenVan(host);
    const [h, p] = host.hostNaam.split(':');
    for (let i = 0; i < 120; i++) {
      const s = net.connect(Number(p), h, () => s.write('PUT /api/opslag/spel HTTP/1.1\r\nHo'));
      s.on('error', () => {});
      hangers.push(s);
    }
    await slaap(300);
    const ping = await vraag(host.adres, '/api/ping?p=x', { koppen: { 'X-Trivelo-Token': token } });
    assert.equal(ping.status, 204);
    assert.equal((await vraag(host.adres, '/stijl.css')).status, 200);
  } finally {
    for (const s of hangers) s.destroy();
    await host.stop();
  }
});

test('stored documents are one JSON value in every byte', async () => {
  const host = await startHost();
  try {
    const token = await tokenVan(host);
    const put = (sleutel, lichaam) => vraag(host.adres, '/api/opslag/' + sleutel, { methode: 'PUT', koppen: { 'X-Trivelo-Token': token }, lichaam });
    assert.equal((await put('instellingen', '{"taal":"nl"}')).status, 204);
    const gevallen = [
      ['trailing NUL and garbage', Buffer.from('{"taal":"en"}\0rommel'), 400],
      ['a byte-order mark', Buffer.from('\uFEFF{"taal":"en"}'), 400],
      ['trailing text', '{"taal":"en"} x', 400],
      ['deep nesting', '['.repeat(100000) + ']'.repeat(100000), 204],
      ['a number beyond the double range', '{"taal":"nl","n":1e400}', 204],
    ];
    for (const [naam, lichaam, status] of gevallen) {
      const sleutel = status === 400 ? 'instellingen' : 'spel2';
      assert.equal((await put(sleutel, lichaam)).status, status, naam);
    }
    assert.equal(fs.readFileSync(path.join(host.map, 'instellingen.json'), 'utf8'), '{"taal":"nl"}');
    assert.match((await vraag(host.adres, '/')).lichaam.toString(), /TRIVELO_TAAL = "nl"/);
  } finally {
    await host.stop();
  }
});

test('the log stays valid UTF-8 text after hostile lines from the page', async () => {
  const host = await startHost();
  try {
    const token = await tokenVan(host);
    const vijandig = [
      Buffer.from('nul\0byte'),
      Buffer.from('\x1b[2J\x1b[H\x1b]0;titel\x07wist het scherm'),
      Buffer.from([0x6e, 0x69, 0x65, 0x74, 0xff, 0xfe, 0xc0, 0xaf, 0xed, 0xa0, 0x80, 0xc2, 0x9b, 0x33, 0x31, 0x6d]),
      Buffer.from('regel\reen\nander\u2028\u202eomgekeerd\x7f'),
    ];
    for (const lichaam of vijandig) {
      const r = await vraag(host.adres, '/api/log', { methode: 'POST', koppen: { 'X-Trivelo-Token': token }, lichaam });
      assert.equal(r.status, 204);
    }
    const bytes = fs.readFileSync(path.join(host.map, 'trivelo.log'));
    const tekst = new TextDecoder('utf-8', { fatal: true }).decode(bytes);  // throws on anything not UTF-8
    assert.doesNotMatch(tekst, /[\u0000-\u0009\u000b-\u001f\u007f-\u009f\u2028\u2029\u202a-\u202e]/u);
    const regels = tekst.split('\n').filter((r) => r.includes('venster: '));
    assert.equal(regels.length, vijandig.length);
    assert.match(regels[3], /venster: regel \| een \| ander\uFFFD\uFFFDomgekeerd\uFFFD$/);
  } finally {
    await host.stop();
  }
});

test('a request for the document from an image tag is no new page: the real close still stops the program', async () => {
  const host = await startHost();
  try {
    const token = await tokenVan(host);
    const navigatie = { 'Sec-Fetch-Dest': 'document', 'Sec-Fetch-Mode': 'navigate' };
    const doc = await vraag(host.adres, '/', { koppen: navigatie });
    const pagina = /TRIVELO_PAGINA = "([0-9a-f]{16})"/.exec(doc.lichaam.toString())[1];
    for (let i = 0; i < 3; i++) {
      const r = await vraag(host.adres, '/', { koppen: { 'Sec-Fetch-Dest': 'image', 'Sec-Fetch-Mode': 'no-cors' } });
      assert.equal(r.status, 200);
    }
    await vraag(host.adres, `/api/sluit?p=${pagina}&t=${token}`, { methode: 'POST' });
    await vraag(host.adres, '/', { koppen: { 'Sec-Fetch-Dest': 'image', 'Sec-Fetch-Mode': 'no-cors' } });
    const { code } = await Promise.race([host.einde, slaap(9000).then(() => ({ code: 'draait nog' }))]);
    assert.equal(code, 0);
    assert.doesNotMatch(host.log(), /sluitsignaal van een vervangen pagina genegeerd/);
  } finally {
    await host.stop();
  }
});
