'use strict';
// Debian's Chromium driven by playwright-core, with a fresh profile per run,
// and axe-core for accessibility checks of what the page draws.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');

const VLAGGEN = ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--disable-quic', '--autoplay-policy=no-user-gesture-required'];

async function startBrowser() {
  const profiel = fs.mkdtempSync(path.join(os.tmpdir(), 'trivelo-chromium-'));
  const context = await chromium.launchPersistentContext(profiel, {
    executablePath: process.env.TRIVELO_CHROMIUM || '/usr/bin/chromium',
    args: VLAGGEN,
    headless: true,
  });
  return {
    context,
    async sluit() {
      await context.close().catch(() => {});
      fs.rmSync(profiel, { recursive: true, force: true });
    },
  };
}

// Runs axe-core in the page; resolves with the list of violations.
async function axe(pagina) {
  const bron = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
  await pagina.evaluate(bron);
  return pagina.evaluate(async () => {
    const r = await window.axe.run(document, { resultTypes: ['violations'] });
    return r.violations.map((v) => ({ id: v.id, impact: v.impact, nodes: v.nodes.map((n) => n.target.join(' ')) }));
  });
}

module.exports = { startBrowser, axe };
