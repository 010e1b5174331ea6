'use strict';
// Another web page in the player's browser loads the game's document through
// an image tag and a frame: neither counts as the page, the frame stays empty,
// and closing the real window still stops the program.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startHost } = require('../gastheer');
const { startBrowser } = require('../browser/browser');

test('an image tag and a frame on another page do not keep the program alive after the window closes', async () => {
  const host = await startHost();
  const browser = await startBrowser();
  try {
    // The other page is opened first, so the game's window is the one in front.
    const vreemd = await browser.context.newPage();
    const echt = await browser.context.newPage();
    const ping = echt.waitForResponse((r) => r.url().includes('/api/ping'), { timeout: 60000 });
    await echt.goto(host.adres);
    await ping;  // the page runs and keeps the host informed

    const gevraagd = [];
    vreemd.on('request', (r) => { if (r.url() === host.adres) gevraagd.push(r.resourceType()); });
    await vreemd.setContent(`<img src="${host.adres}"><iframe src="${host.adres}"></iframe>`);
    await vreemd.waitForTimeout(1000);
    assert.deepEqual(gevraagd.sort(), ['document', 'image']);  // both asked the host
    const frame = vreemd.frames().find((f) => f !== vreemd.mainFrame());
    assert.equal(await frame.evaluate(() => typeof window.TRIVELO_TOKEN).catch(() => 'undefined'), 'undefined');  // the frame stays empty

    // The real window says goodbye as it does when it closes (its own beacon,
    // sent here directly: a closing headless page does not always get to it).
    assert.ok(await echt.evaluate(() => navigator.sendBeacon(`/api/sluit?p=${App.paginaId}&t=${TRIVELO_TOKEN}`)));
    await echt.close();
    const { code } = await Promise.race([host.einde, new Promise((r) => setTimeout(() => r({ code: 'draait nog' }), 12000))]);
    assert.equal(code, 0, host.log());
    assert.doesNotMatch(host.log(), /sluitsignaal van een vervangen pagina genegeerd/);
  } finally {
    await browser.sluit();
    await host.stop();
  }
});
