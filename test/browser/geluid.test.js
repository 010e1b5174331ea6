'use strict';
// The stadium sound in Chromium (autoplay allowed) against the real program:
// recordings of any loudness play at one level, the synthetic crowd takes
// over when the recordings are missing and hands over when they arrive late,
// a volume of 0 starts nothing, a home goal lifts the crowd at most 1.8
// times, and a player's own file from the data folder replaces a built-in one.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { startHost, tijdelijkeMap } = require('../gastheer');
const { startBrowser } = require('./browser');

let host;
let browser;
let basis;

test.before(async () => {
  basis = tijdelijkeMap();
  // The player's own whistle: 0.3 s, where the built-in one lasts 1 s.
  const eigen = path.join(basis, 'Trivelo', 'geluiden');
  fs.mkdirSync(eigen, { recursive: true });
  const r = spawnSync('sox', ['-n', '-r', '22050', '-b', '16', path.join(eigen, 'fluit.wav'), 'synth', '0.3', 'sine', '3000', 'vol', '0.5']);
  assert.equal(r.status, 0, String(r.stderr));
  host = await startHost({ basis });
  browser = await startBrowser();
});

test.after(async () => {
  if (browser) await browser.sluit();
  if (host) await host.stop();
});

async function openPagina(route) {
  const pagina = await browser.context.newPage();
  if (route) await pagina.route('**/geluid/**', route);
  await pagina.goto(host.adres);
  await pagina.waitForFunction(() => typeof Geluid === 'object' && document.querySelector('#inhoud h1'));
  return pagina;
}

test('recordings of any loudness play at the same level, beds and one-shots alike', async () => {
  const pagina = await openPagina();
  const uit = await pagina.evaluate(async () => {
    const sr = 22050;
    // A noise recording at an amplitude; deterministic.
    function opname(ctx, amp, sec) {
      const b = ctx.createBuffer(1, sr * sec, sr);
      const d = b.getChannelData(0);
      let a = 12345;
      for (let i = 0; i < d.length; i++) { a = (a * 1103515245 + 12345) >>> 0; d[i] = amp * ((a / 4294967296) * 2 - 1); }
      return b;
    }
    async function render(amp, metKnal) {
      const ctx = new OfflineAudioContext(1, sr * 4, sr);
      const opn = new Map();
      for (const naam of ['publiek', 'doelpunt']) {
        const b = opname(ctx, amp, 3);
        opn.set(naam, { buffer: b, ...Geluid.meet(b) });
      }
      const m = Geluid.maakMixer(ctx, { capaciteit: 40000, volume: 0.3 }, opn);
      m.start(0);
      if (metKnal) m.speel('doelpunt', 2.5, { niveau: 0.2, lengte: 1.5 });
      const r = await ctx.startRendering();
      const d = r.getChannelData(0);
      const rms = (a, b) => { let s = 0; for (let i = a * sr; i < b * sr; i++) s += d[i] * d[i]; return Math.sqrt(s / ((b - a) * sr)); };
      return { bed: rms(2, 2.5), knal: rms(2.6, 3.8) };
    }
    return { luid: await render(0.8, true), zacht: await render(0.02, true) };
  });
  const db = (a, b) => 20 * Math.log10(a / b);
  assert.ok(uit.luid.bed > 1e-4, 'the bed is heard');
  assert.ok(Math.abs(db(uit.luid.bed, uit.zacht.bed)) < 0.5, `bed: ${JSON.stringify(uit)}`);
  assert.ok(Math.abs(db(uit.luid.knal, uit.zacht.knal)) < 0.5, `one-shot: ${JSON.stringify(uit)}`);
  await pagina.close();
});

test('a home goal lifts the crowd at most 1.8 times in a final; an away goal lowers it', async () => {
  const pagina = await openPagina();
  const uit = await pagina.evaluate(async () => {
    const sr = 22050;
    async function na(thuis, belang) {
      const ctx = new OfflineAudioContext(1, sr * 6, sr);
      const opn = new Map();
      for (const naam of Object.keys(Geluid.BESTANDEN)) {
        const b = ctx.createBuffer(1, sr * 8, sr);
        b.getChannelData(0).fill(0.1);
        opn.set(naam, { buffer: b, ...Geluid.meet(b) });
      }
      const m = Geluid.maakMixer(ctx, { capaciteit: 50000, belang, volume: 0.5 }, opn);
      m.start(0);
      m.gebeurtenis('goal', { thuis }, 2.2);
      let bed = 0;
      ctx.suspend(5).then(() => { bed = m.knopen.bed.gain.value; ctx.resume(); });
      await ctx.startRendering();
      return bed / m.niveaus.BED;
    }
    return { thuis: await na(true, 1.4), uit: await na(false, 1.4), gewoon: await na(true, 1) };
  });
  assert.ok(uit.thuis <= 1.8 + 1e-3 && uit.thuis > 1.7, `home goal in a final: ${uit.thuis}`);
  assert.ok(uit.gewoon <= 1.8 + 1e-3 && uit.gewoon > 1.5, `home goal: ${uit.gewoon}`);
  assert.ok(uit.uit < 0.6, `away goal: ${uit.uit}`);
  await pagina.close();
});

test('volume 0 starts nothing', async () => {
  const pagina = await openPagina();
  const uit = await pagina.evaluate(async () => {
    Geluid.zetVolume(0);
    const ok = await Geluid.start({ capaciteit: 30000 });
    return { ok, actief: Geluid.actief(), soort: Geluid.toestand().soort };
  });
  assert.deepEqual(uit, { ok: false, actief: false, soort: 'uit' });
  await pagina.close();
});

test('missing recordings: the synthetic crowd plays', async () => {
  const pagina = await openPagina((route) => route.abort());
  const uit = await pagina.evaluate(async () => {
    Geluid.zetVolume(0.5);
    const ok = await Geluid.start({ capaciteit: 30000 });
    const t = Geluid.toestand();
    Geluid.speel('goal', { thuis: true });
    Geluid.stop(0.1);
    return { ok, soort: t.soort, geladen: t.geladen };
  });
  assert.deepEqual(uit, { ok: true, soort: 'nagemaakt', geladen: 0 });
  await pagina.close();
  assert.match(host.log(), /geluid: niet geladen: publiek \(/);
});

test('late recordings: synthetic first, then the recordings in the same match', async () => {
  let laat;
  const vrij = new Promise((r) => { laat = r; });
  const pagina = await openPagina(async (route) => { await vrij; await route.continue(); });
  await pagina.evaluate(() => {
    Geluid.zetVolume(0.5);
    window.__start = Geluid.start({ capaciteit: 30000, belang: 1.1 });
  });
  assert.equal(await pagina.evaluate(() => window.__start), true);
  assert.equal(await pagina.evaluate(() => Geluid.toestand().soort), 'nagemaakt');
  laat();
  await pagina.waitForFunction(() => Geluid.echt(), null, { timeout: 20000 });
  assert.equal(await pagina.evaluate(() => Geluid.actief()), true);
  await pagina.evaluate(() => Geluid.stop(0.1));
  await pagina.close();
  const log = host.log();
  assert.match(log, /geluid: opnames na 4 seconden nog niet geladen; eerst nagemaakt publiek/);
  assert.match(log, /geluid: overgeschakeld naar de opnames/);
});

test('a sound file of the player replaces the built-in one', async () => {
  const pagina = await openPagina();
  const uit = await pagina.evaluate(async () => {
    Geluid.zetVolume(0.5);
    await Geluid.voorladen();
    const o = Geluid.opnames();
    return { fluit: o.get('fluit') && o.get('fluit').buffer.duration, fluit2: o.get('fluit2') && o.get('fluit2').buffer.duration };
  });
  assert.ok(Math.abs(uit.fluit - 0.3) < 0.02, `own whistle: ${uit.fluit}`);
  assert.ok(uit.fluit2 > 1.5, `the other whistle stays built in: ${uit.fluit2}`);
  await pagina.close();
});
