'use strict';
// Starts the real game program for tests: no window, a fresh data folder,
// and the page address read from its standard output.
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const http = require('node:http');

const PROGRAMMA = process.env.TRIVELO_PROGRAMMA || path.join(__dirname, '..', 'build', 'trivelo');

function tijdelijkeMap() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'trivelo-'));
}

// Environment of a program whose data folder lies under `basis`.
function omgeving(basis, extra = {}) {
  const env = { ...process.env, XDG_CONFIG_HOME: basis, TRIVELO_GEEN_VENSTER: '1', ...extra };
  for (const k of ['TRIVELO_OVERNAME', 'TRIVELO_EIGEN_VENSTER', 'TRIVELO_NET_GEINSTALLEERD']) {
    if (!(k in extra)) delete env[k];
  }
  return env;
}

// Starts the program and waits for its address (or for its exit).
function startHost({ basis = tijdelijkeMap(), extra = {}, args = [], wachtOpAdres = true } = {}) {
  const proces = spawn(PROGRAMMA, args, { env: omgeving(basis, extra), stdio: ['ignore', 'pipe', 'pipe'] });
  let uit = '', fout = '';
  proces.stdout.on('data', (d) => { uit += d; });
  proces.stderr.on('data', (d) => { fout += d; });
  const einde = new Promise((klaar) => proces.on('exit', (code, signaal) => klaar({ code, signaal })));
  const host = {
    proces, basis, map: path.join(basis, 'Trivelo'), einde,
    get uit() { return uit; }, get fout() { return fout; },
    log() { try { return fs.readFileSync(path.join(host.map, 'trivelo.log'), 'utf8'); } catch { return ''; } },
    stop() { if (proces.exitCode === null && proces.signalCode === null) proces.kill('SIGKILL'); return einde; },
  };
  if (!wachtOpAdres) return Promise.resolve(host);
  return new Promise((klaar, weiger) => {
    const tijd = setTimeout(() => weiger(new Error('geen adres van het programma: ' + fout)), 15000);
    const kijk = () => {
      const m = /^(http:\/\/127\.0\.0\.1:\d+\/)\n/.exec(uit);
      if (m) {
        clearTimeout(tijd);
        host.adres = m[1];
        host.hostNaam = new URL(m[1]).host;
        klaar(host);
      }
    };
    proces.stdout.on('data', kijk);
    einde.then(() => { clearTimeout(tijd); weiger(new Error('programma gestopt: ' + fout)); });
  });
}

// A plain HTTP request; resolves with { status, koppen, lichaam (Buffer) }.
function vraag(adres, pad, { methode = 'GET', koppen = {}, lichaam } = {}) {
  return new Promise((klaar, weiger) => {
    const u = new URL(pad, adres);
    const req = http.request(u, { method: methode, headers: koppen, agent: false }, (res) => {
      const delen = [];
      res.on('data', (d) => delen.push(d));
      res.on('end', () => klaar({ status: res.statusCode, koppen: res.headers, lichaam: Buffer.concat(delen) }));
    });
    req.on('error', weiger);
    if (lichaam !== undefined) req.write(lichaam);
    req.end();
  });
}

// The run's token, read from the page document as the page would.
async function tokenVan(host) {
  const r = await vraag(host.adres, '/');
  return /TRIVELO_TOKEN = "([0-9a-f]{32})"/.exec(r.lichaam.toString())[1];
}

const slaap = (ms) => new Promise((r) => setTimeout(r, ms));

module.exports = { startHost, vraag, tokenVan, tijdelijkeMap, slaap, PROGRAMMA };
