'use strict';
// The page in a real browser, served by the real game program.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startHost } = require('../gastheer');
const { startBrowser, axe } = require('./browser');

test('the page loads from the host, pings it, and closing it stops the host 5 s later', async () => {
  const host = await startHost();
  const browser = await startBrowser();
  try {
    const pagina = await browser.context.newPage();
    const pings = [];
    pagina.on('response', (r) => { if (r.url().includes('/api/ping')) pings.push(r.status()); });
    await pagina.goto(host.adres);
    await pagina.getByRole('heading', { level: 1, name: 'Trivelo 2027' }).waitFor();
    assert.deepEqual(await axe(pagina), []);
    // Pings at 300, 1000 and 2000 ms keep the host informed.
    await pagina.waitForTimeout(2500);
    assert.ok(pings.length >= 3, `pings: ${pings.length}`);
    assert.ok(pings.every((s) => s === 204));

    const t0 = Date.now();
    await pagina.close({ runBeforeUnload: true });
    const { code } = await host.einde;
    const duur = Date.now() - t0;
    assert.equal(code, 0);
    assert.ok(duur >= 4500 && duur < 9000, `stopped after ${duur} ms`);
    const log = host.log();
    assert.match(log, /venster: pagina [0-9a-f]{16} verdwijnt \(weg\)/);
    assert.match(log, /het venster meldde dat het dichtging/);
  } finally {
    await browser.sluit();
    await host.stop();
  }
});
