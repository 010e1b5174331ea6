'use strict';
// The Windows program, run under Wine: it starts, answers --versie byte for
// byte, serves the embedded page with its token filled in, and stores a
// document in %AppData%\Trivelo.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { spawn, spawnSync } = require('node:child_process');
const { vraag, tijdelijkeMap } = require('../gastheer');

const EXE = path.join(__dirname, '..', '..', 'build-win', 'Trivelo.exe');
const WINE = ['/usr/lib/wine/wine64', '/usr/bin/wine64', '/usr/bin/wine'].find((p) => fs.existsSync(p));

test('the Windows program serves the page under Wine', { timeout: 240000 }, async () => {
  assert.ok(fs.existsSync(EXE), 'build-win/Trivelo.exe is built by scripts/test.sh');
  assert.ok(WINE, 'wine64 is installed by scripts/afhankelijkheden.sh');
  const prefix = tijdelijkeMap();
  const env = { ...process.env, WINEPREFIX: prefix, WINEDEBUG: '-all', TRIVELO_GEEN_VENSTER: '1' };
  try {
    const boot = spawnSync(WINE, ['wineboot', '-i'], { env, timeout: 180000 });
    assert.equal(boot.status, 0, 'wineboot');
    const versie = spawnSync(WINE, [EXE, '--versie'], { env, timeout: 60000 });
    assert.equal(versie.status, 0);
    assert.match(versie.stdout.toString(), /^\d{12}\n$/);

    const p = spawn(WINE, [EXE], { env, stdio: ['ignore', 'pipe', 'pipe'] });
    let uit = '';
    p.stdout.on('data', (d) => { uit += d; });
    try {
      for (let i = 0; i < 120 && !/\n/.test(uit); i++) await new Promise((r) => setTimeout(r, 250));
      const adres = /^(http:\/\/127\.0\.0\.1:\d+\/)\n/.exec(uit);
      assert.ok(adres, 'address printed: ' + JSON.stringify(uit));
      const doc = (await vraag(adres[1], '/')).lichaam.toString();
      const token = /TRIVELO_TOKEN = "([0-9a-f]{32})"/.exec(doc)[1];
      const kop = { 'X-Trivelo-Token': token };
      assert.equal((await vraag(adres[1], '/stijl.css')).status, 200);
      assert.equal((await vraag(adres[1], '/api/opslag/spel', { methode: 'PUT', koppen: kop, lichaam: '{"w":1}' })).status, 204);
      assert.equal((await vraag(adres[1], '/api/opslag/spel', { koppen: kop })).lichaam.toString(), '{"w":1}');
      assert.equal((await vraag(adres[1], '/api/ping')).status, 403);
      const map = fs.readdirSync(path.join(prefix, 'drive_c', 'users')).map((u) => path.join(prefix, 'drive_c', 'users', u, 'AppData', 'Roaming', 'Trivelo'))
        .find((m) => fs.existsSync(m));
      assert.ok(map, 'data folder in %AppData%');
      assert.equal(fs.readFileSync(path.join(map, 'spel.json'), 'utf8'), '{"w":1}');
      assert.equal(fs.statSync(path.join(map, 'geluiden', 'LEES MIJ.txt')).size, 914);
    } finally {
      p.kill('SIGKILL');
    }
  } finally {
    spawnSync(path.join(path.dirname(WINE), 'wineserver'), ['-k'], { env });
    fs.rmSync(prefix, { recursive: true, force: true });
  }
});
