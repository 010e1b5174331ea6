'use strict';
// Memory of the game program under floods of large requests, and how fast the
// guard answers: peak resident memory (VmHWM) at rest, after 200 requests
// without a token that each announce 32 MiB, and while requests with the token
// each send almost 32 MiB and then stall (the shared body budget lets only a
// few be read at once); with the time a ping takes during that flood.
// Needs build/trivelo (or TRIVELO_PROGRAMMA).
const fs = require('node:fs');
const net = require('node:net');
const { startHost, vraag, tokenVan, slaap } = require('../test/gastheer');

const MB32 = 33554432;

function geheugen(pid) {
  const s = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  const mb = (k) => Number(new RegExp(k + ':\\s+(\\d+)').exec(s)[1]) / 1024;
  return { nu: mb('VmRSS'), piek: mb('VmHWM') };
}

// Opens a connection, sends the headers and `lichaam`, resolves on the first
// answer bytes (with the time it took) or after `wachtMs`.
function stuur(host, kop, lichaam, wachtMs) {
  const [h, p] = host.hostNaam.split(':');
  return new Promise((klaar) => {
    const t0 = process.hrtime.bigint();
    const s = net.connect(Number(p), h, () => {
      s.write(kop);
      if (lichaam) s.write(lichaam, () => {});
    });
    const einde = (status) => { clearTimeout(tijd); klaar({ s, status, ms: Number(process.hrtime.bigint() - t0) / 1e6 }); };
    const tijd = setTimeout(() => einde(null), wachtMs);
    s.once('data', (d) => einde(Number(d.toString().split(' ')[1])));
    s.on('error', () => einde('fout'));
  });
}

const mediaan = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];

(async () => {
  const host = await startHost();
  const pid = host.proces.pid;
  try {
    const token = await tokenVan(host);
    const H = 'Host: ' + host.hostNaam;
    console.log(`in rust: ${geheugen(pid).piek.toFixed(1)} MB piek`);

    const zonder = `PUT /api/opslag/spel HTTP/1.1\r\n${H}\r\nContent-Length: ${MB32}\r\n\r\n`;
    const deel = Buffer.alloc(1 << 20, 'x');
    const r1 = await Promise.all(Array.from({ length: 200 }, () => stuur(host, zonder, deel, 20000)));
    for (const r of r1) r.s.destroy();
    const weigeringen = r1.filter((r) => r.status === 403).length;
    console.log(`200 verzoeken zonder token van 32 MiB: ${weigeringen}x 403, mediaan ${mediaan(r1.map((r) => r.ms)).toFixed(1)} ms tot het antwoord, ${geheugen(pid).piek.toFixed(1)} MB piek`);

    const met = `PUT /api/opslag/spel HTTP/1.1\r\n${H}\r\nX-Trivelo-Token: ${token}\r\nContent-Length: ${MB32}\r\n\r\n`;
    const bijna = Buffer.alloc(MB32 - 1, ' ');
    const open = Array.from({ length: 12 }, () => stuur(host, met, bijna, 8000));
    await slaap(4000);
    const t0 = Date.now();
    const ping = await vraag(host.adres, '/api/ping?p=x', { koppen: { 'X-Trivelo-Token': token } });
    const pingMs = Date.now() - t0;
    const g = geheugen(pid);
    console.log(`12 verzoeken met token van bijna 32 MiB die blijven hangen: ${g.nu.toFixed(1)} MB nu, ${g.piek.toFixed(1)} MB piek; ping ${ping.status} in ${pingMs} ms`);
    for (const r of await Promise.all(open)) r.s.destroy();
  } finally {
    await host.stop();
  }
})();
