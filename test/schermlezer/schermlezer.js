'use strict';
// A real screen reader reading the real game: Orca in a private desktop
// session (sessie.sh) of its own process namespace, Chromium as a normal
// window on the page of the real program, keys sent as a player presses them
// (xdotool), and every utterance of Orca read back as text, line by line,
// from the log its customisation writes (orca-customizations.py). Lines of
// live-region speech begin with "LIVE ".
const { spawn, execFile, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');

const SESSIE = path.join(__dirname, 'sessie.sh');
const NODIG = ['unshare', 'Xvfb', 'dbus-daemon', 'orca', 'chromium', 'xdotool'];
const STIL = 800;  // ms without a new utterance after which Orca is taken to be done

function heeft(programma) {
  try {
    execFileSync('sh', ['-c', `command -v ${programma}`], { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
}

// What is missing on this machine to run the screen reader; empty when all is there.
function ontbrekend() {
  return NODIG.filter((p) => !heeft(p));
}

const slaap = (ms) => new Promise((r) => setTimeout(r, ms));

// Starts a session on the page address; resolves once Chromium has been
// started and Orca has spoken the page's first heading or `wachtOp` matched.
async function startSessie(adres, { wachtOp = /heading level 1/, tijd = 60000 } = {}) {
  const mist = ontbrekend();
  if (mist.length) {
    throw new Error(`de schermlezertests kunnen niet draaien: ${mist.join(', ')} ontbreekt ` +
      '(bash scripts/afhankelijkheden.sh installeert het)');
  }
  const map = fs.mkdtempSync(path.join(os.tmpdir(), 'trivelo-schermlezer-'));
  // As root the namespace is the machine's own; otherwise a user namespace
  // maps this user to root inside it.
  const vlaggen = process.getuid() === 0 ? [] : ['--user', '--map-root-user'];
  const proces = spawn('unshare', [...vlaggen, '--pid', '--fork', '--kill-child', '--mount-proc', 'bash', SESSIE, map, adres],
    { stdio: ['pipe', 'pipe', 'pipe'] });
  let uit = '';
  proces.stdout.on('data', (d) => { uit += d; });
  proces.stderr.on('data', (d) => { uit += d; });
  const einde = new Promise((klaar) => proces.on('exit', klaar));
  const logPad = path.join(map, 'spraak.log');
  let browser = null;
  let cdp = null;

  const sessie = {
    map,
    scherm: null,
    // Every utterance so far, or those from position `vanaf` on.
    regels(vanaf = 0) {
      let t = '';
      try { t = fs.readFileSync(logPad, 'utf8'); } catch { /* not yet written */ }
      return t.split('\n').filter((r) => r !== '').slice(vanaf);
    },
    merk() {
      return sessie.regels().length;
    },
    // Waits for an utterance matching `patroon` from position `vanaf` on; resolves with its position.
    async wachtOp(patroon, { vanaf = 0, tijd: max = 15000 } = {}) {
      const t0 = Date.now();
      for (;;) {
        const i = sessie.regels(vanaf).findIndex((r) => patroon.test(r));
        if (i >= 0) return vanaf + i;
        if (Date.now() - t0 > max) {
          throw new Error(`Orca zei niet ${patroon} binnen ${max} ms; wel:\n${sessie.regels(vanaf).join('\n')}`);
        }
        await slaap(50);
      }
    },
    // Waits until Orca has said nothing new for a while (at most `max` ms).
    async stil({ rust = STIL, max = 8000 } = {}) {
      const t0 = Date.now();
      let n = sessie.merk();
      let sinds = Date.now();
      while (Date.now() - sinds < rust && Date.now() - t0 < max) {
        await slaap(50);
        const m = sessie.merk();
        if (m !== n) {
          n = m;
          sinds = Date.now();
        }
      }
    },
    // Presses a key (xdotool's names: Tab, Return, space, shift+Tab) and
    // resolves with what Orca said about it: everything from its first
    // utterance (or the first matching `wacht`) until it is quiet again.
    async toets(naam, { wacht = /./, tijd: max = 10000, rust } = {}) {
      const vanaf = sessie.merk();
      await new Promise((klaar, weiger) => execFile('xdotool', ['key', '--clearmodifiers', naam],
        { env: { ...process.env, DISPLAY: sessie.scherm } }, (e) => (e ? weiger(e) : klaar())));
      await sessie.wachtOp(wacht, { vanaf, tijd: max }).catch(() => {});
      await sessie.stil({ rust });
      return sessie.regels(vanaf);
    },
    // Types text as a player does, key by key, into whatever has the focus.
    async typ(tekst) {
      await new Promise((klaar, weiger) => execFile('xdotool', ['type', '--delay', '40', tekst],
        { env: { ...process.env, DISPLAY: sessie.scherm } }, (e) => (e ? weiger(e) : klaar())));
      await sessie.stil({ rust: 400 });
    },
    // Presses `toets` (Tab, shift+Tab) until Orca names the control `doel`;
    // resolves with what each press made it say, one text per press.
    async tabTot(doel, { toets = 'Tab', max = 15, rust } = {}) {
      const gezegd = [];
      for (let i = 0; i < max; i++) {
        gezegd.push((await sessie.toets(toets, { rust })).join(' | '));
        if (doel.test(gezegd[gezegd.length - 1])) return gezegd;
      }
      throw new Error(`${toets} bereikte ${doel} niet; Orca zei:\n${gezegd.join('\n')}`);
    },
    // Waits until `voorwaarde` (a function run in the page) holds, looked at
    // through Chromium's debugging port: only to know when the page is ready,
    // never to act in it. Asked with the protocol's own evaluation, not the
    // driver's waiting: the driver's helper script listens for clicks on the
    // window, and Chromium would then offer a click on every element of the
    // page, which Orca reads out as "clickable".
    async wachtInPagina(voorwaarde, max = 120000) {
      if (!browser) {
        const poort = fs.readFileSync(path.join(map, 'chromium', 'DevToolsActivePort'), 'utf8').split('\n')[0];
        browser = await chromium.connectOverCDP(`http://127.0.0.1:${poort}`);
      }
      const pagina = browser.contexts()[0].pages()[0];
      if (!cdp) cdp = await pagina.context().newCDPSession(pagina);
      const vraag = `Boolean((${voorwaarde})())`;
      const tot = Date.now() + max;
      for (;;) {
        const { result, exceptionDetails } = await cdp.send('Runtime.evaluate', { expression: vraag, returnByValue: true });
        if (!exceptionDetails && result.value === true) return;
        if (Date.now() > tot) throw new Error(`de pagina kwam niet zover: ${voorwaarde}`);
        await new Promise((klaar) => setTimeout(klaar, 100));
      }
    },
    // Ends the session and everything in it; with TRIVELO_SCHERMLEZER_DEBUG
    // set the work folder (logs, Orca's debug output) is kept.
    async sluit() {
      if (browser) await browser.close().catch(() => {});
      if (proces.exitCode === null && proces.signalCode === null) proces.kill('SIGKILL');
      await einde;
      if (process.env.TRIVELO_SCHERMLEZER_DEBUG) process.stderr.write(`schermlezersessie bewaard in ${map}\n`);
      else fs.rmSync(map, { recursive: true, force: true });
    },
  };

  try {
    sessie.scherm = await new Promise((klaar, weiger) => {
      const tijdslot = setTimeout(() => weiger(new Error('de sessie startte niet: ' + uit)), tijd);
      const kijk = () => {
        const m = /^scherm (:\d+)$/m.exec(uit);
        if (m) {
          clearTimeout(tijdslot);
          klaar(m[1]);
        } else if (/^fout: /m.test(uit)) {
          clearTimeout(tijdslot);
          weiger(new Error('de sessie startte niet: ' + uit.trim()));
        }
      };
      proces.stdout.on('data', kijk);
      einde.then(() => { clearTimeout(tijdslot); weiger(new Error('de sessie stopte: ' + uit.trim())); });
    });
    if (wachtOp) await sessie.wachtOp(wachtOp, { tijd });
    await sessie.stil();
  } catch (e) {
    await sessie.sluit();
    throw e;
  }
  return sessie;
}

module.exports = { startSessie, ontbrekend };
