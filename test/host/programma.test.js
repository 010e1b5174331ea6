'use strict';
// The real game program: command line, start-up, takeover, the watch and
// robustness of the request path.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const net = require('node:net');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { startHost, vraag, tokenVan, tijdelijkeMap, slaap, PROGRAMMA } = require('../gastheer');

const paginaVan = async (host) =>
  /TRIVELO_PAGINA = "([0-9a-f]{16})"/.exec((await vraag(host.adres, '/')).lichaam.toString())[1];

test('--versie prints only the build id, even when no data folder can be made', () => {
  const r = spawnSync(PROGRAMMA, ['--versie'], { env: { ...process.env, XDG_CONFIG_HOME: '/proc/niet-hier', HOME: '/proc/niet-hier' } });
  assert.equal(r.status, 0);
  assert.match(r.stdout.toString(), /^\d{12}\n$/);
});

test('a data folder that cannot be made stops the start with the message and status 1', () => {
  const r = spawnSync(PROGRAMMA, [], { env: { ...process.env, XDG_CONFIG_HOME: '/proc/niet-hier', TRIVELO_GEEN_VENSTER: '1', DISPLAY: '' } });
  assert.equal(r.status, 1);
  assert.match(r.stderr.toString(), /^Trivelo 2027 kan geen map voor opgeslagen spellen maken:\n/);
});

test('--installeer answers with an empty warning line and the failure code while this build cannot install', () => {
  const r = spawnSync(PROGRAMMA, ['--installeer'], { env: { ...process.env, XDG_CONFIG_HOME: tijdelijkeMap() } });
  assert.equal(r.status, 1);
  assert.equal(r.stdout.toString(), '\nonmogelijk\n');
});

test('only the first argument counts; the read-me is rewritten at every start', async () => {
  const basis = tijdelijkeMap();
  const leesMij = path.join(basis, 'Trivelo', 'geluiden', 'LEES MIJ.txt');
  fs.mkdirSync(path.dirname(leesMij), { recursive: true });
  fs.writeFileSync(leesMij, 'door de speler veranderd');
  const host = await startHost({ basis, args: ['--iets', '--versie'] });
  try {
    const tekst = fs.readFileSync(leesMij);
    assert.equal(tekst.length, 914);
    assert.match(tekst.toString(), /^Eigen stadiongeluiden voor Trivelo 2027\n\n/);
    assert.equal(fs.statSync(leesMij).mode & 0o777, 0o600);
    assert.match(host.log(), /^\d{4}\/\d\d\/\d\d \d\d:\d\d:\d\d Trivelo 2027 gestart op http:\/\/127\.0\.0\.1:\d+\/, gegevens in .*Trivelo, versie .* \(\d{12}\)\n/);
  } finally {
    await host.stop();
  }
});

test('a close signal stops the program about 5 s later; reloads in both orders do not', async () => {
  const host = await startHost();
  try {
    const token = await tokenVan(host);
    // Order 1: the new document first, then the old page's close signal (ignored).
    const oud = await paginaVan(host);
    const nieuw = await paginaVan(host);
    assert.notEqual(oud, nieuw);
    assert.equal((await vraag(host.adres, `/api/sluit?p=${oud}&t=${token}`, { methode: 'POST' })).status, 204);
    // Order 2: the current page's close signal, then the reloaded document.
    await vraag(host.adres, `/api/sluit?p=${nieuw}`, { methode: 'POST', koppen: { 'X-Trivelo-Token': token } });
    await slaap(2000);
    await vraag(host.adres, '/');
    await slaap(5500);
    assert.equal(host.proces.exitCode, null, 'the host must still run after reloads');
    assert.match(host.log(), /sluitsignaal van een vervangen pagina genegeerd/);

    // A real close: the last document's page says goodbye.
    const laatste = await paginaVan(host);
    const t0 = Date.now();
    await vraag(host.adres, `/api/sluit?p=${laatste}&t=${token}`, { methode: 'POST' });
    const { code } = await host.einde;
    const duur = Date.now() - t0;
    assert.equal(code, 0);
    assert.ok(duur >= 5000 && duur < 8000, `stopped after ${duur} ms`);
    assert.match(host.log(), /het venster meldde dat het dichtging\n.*venster gesloten, Trivelo 2027 stopt\n$/);
  } finally {
    await host.stop();
  }
});

test('takeover: the new program gets the same address and token and appends to the log', async () => {
  const oud = await startHost();
  const token = await tokenVan(oud);
  const nieuw = await startHost({
    basis: oud.basis,
    extra: { TRIVELO_OVERNAME: `${oud.hostNaam}|${token}` },
    wachtOpAdres: false,
  });
  try {
    await slaap(600);
    await oud.stop();  // the old program frees the address
    for (let i = 0; i < 60 && !/overgenomen/.test(nieuw.log()); i++) await slaap(250);
    const log = nieuw.log();
    assert.match(log, /Trivelo 2027 gestart op [^\n]*\n([^\n]*\n)*[^\n]*Trivelo 2027 gestart op /, 'log appended, both starts in it');
    assert.match(log, /update: venster van het vorige programma overgenomen/);
    assert.equal(nieuw.uit, '', 'no new window and no address printed');
    const r = await vraag(oud.adres, '/api/ping?p=abc', { koppen: { 'X-Trivelo-Token': token } });
    assert.equal(r.status, 204);
  } finally {
    await nieuw.stop();
  }
});

test('malformed takeover values give an ordinary start without a line about the address', async () => {
  for (const waarde of ['geen-streep', 'localhost:1|' + 'a'.repeat(32), '127.0.0.1:1|' + 'a'.repeat(31), '127.0.0.1:1|' + 'a'.repeat(33)]) {
    const host = await startHost({ extra: { TRIVELO_OVERNAME: waarde } });
    try {
      assert.match(host.adres, /^http:\/\/127\.0\.0\.1:\d+\/$/);
      assert.doesNotMatch(host.log(), /het adres van het vorige programma/);
    } finally {
      await host.stop();
    }
  }
});

test('malformed, oversized, slow and many concurrent requests never stop the host', async () => {
  const host = await startHost();
  try {
    const token = await tokenVan(host);
    const [h, p] = host.hostNaam.split(':');
    const rauw = (tekst, wachtMs = 300) => new Promise((klaar) => {
      const s = net.connect(Number(p), h, () => { s.write(tekst); setTimeout(() => { s.destroy(); klaar(); }, wachtMs); });
      s.on('error', () => klaar());
    });
    await Promise.all([
      rauw('GARBAGE\r\n\r\n'),
      rauw('GET / HTTP/1.1\r\nHost: ' + 'x'.repeat(200000) + '\r\n\r\n'),
      rauw('GET / HTTP/1.1\r\nHost: ' + host.hostNaam + '\r\nContent-Length: 99999999999999999999\r\n\r\n'),
      rauw('PUT /api/opslag/spel HTTP/1.1\r\nHost: ' + host.hostNaam + '\r\nX-Trivelo-Token: ' + token + '\r\nContent-Length: 1000\r\n\r\n{"half":'),
      rauw('POST /api/log HTTP/1.1\r\nHost: ' + host.hostNaam + '\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n'),
      rauw('GET / HTTP/1.1\r\nHo', 1000),  // slow headers
      rauw('\x00\x01\x02\xff'.repeat(1000)),
    ]);
    const soorten = [
      () => vraag(host.adres, '/api/ping?p=x', { koppen: { 'X-Trivelo-Token': token } }),
      () => vraag(host.adres, '/api/ping', { koppen: { 'X-Trivelo-Token': 'fout' } }),
      () => vraag(host.adres, '/stijl.css'),
      () => vraag(host.adres, '/api/update', { methode: 'POST', koppen: { 'X-Trivelo-Token': token }, lichaam: '{'.repeat(5000) }),
      () => vraag(host.adres, '/%zz/niet-hier.js'),
    ];
    const verzoeken = [];
    for (let i = 0; i < 200; i++) verzoeken.push(soorten[i % soorten.length]().then((r) => r.status, () => 'fout'));
    const statussen = await Promise.all(verzoeken);
    assert.ok(statussen.every((s) => typeof s === 'number'), 'every request answered: ' + statussen.filter((s) => typeof s !== 'number').length);
    assert.deepEqual([...new Set(statussen)].sort(), [200, 204, 400, 403, 404]);
    assert.equal(host.proces.exitCode, null);
    assert.equal((await vraag(host.adres, '/')).status, 200);
  } finally {
    await host.stop();
  }
});
