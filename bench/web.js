'use strict';
// Requests per second and median latency of the game program for a small and
// a multi-megabyte page file on loopback, next to nginx serving the same files
// with gzip in the same run, and the program's resident memory while serving.
// Needs build/trivelo, nginx and wrk (scripts/afhankelijkheden.sh installs them).
const { spawn, spawnSync, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startHost } = require('../test/gastheer');

const WEB = path.join(__dirname, '..', 'web');
const DUUR = process.env.BENCH_DUUR || '6s';

function grootsteBestand() {
  const kandidaten = ['data.js', 'oudspelers.js', 'stijl.css'].filter((f) => fs.existsSync(path.join(WEB, f)));
  return kandidaten.sort((a, b) => fs.statSync(path.join(WEB, b)).size - fs.statSync(path.join(WEB, a)).size)[0];
}

function wrk(url) {
  const r = spawnSync('wrk', ['-t2', '-c16', '-d' + DUUR, '--latency', '-H', 'Accept-Encoding: gzip', url], { encoding: 'utf8' });
  const rps = Number((/Requests\/sec:\s+([\d.]+)/.exec(r.stdout) || [])[1]);
  const m = /50%\s+([\d.]+)(us|ms|s)/.exec(r.stdout);
  const mediaan = m ? Number(m[1]) * ({ us: 0.001, ms: 1, s: 1000 }[m[2]]) : NaN;
  const fouten = /Non-2xx or 3xx responses: (\d+)/.exec(r.stdout);
  return { rps, mediaan, fouten: fouten ? Number(fouten[1]) : 0 };
}

function rssMb(pid) {
  const s = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  return Number(/VmRSS:\s+(\d+)/.exec(s)[1]) / 1024;
}

async function startNginx() {
  const map = fs.mkdtempSync(path.join(os.tmpdir(), 'trivelo-nginx-'));
  const poort = 20000 + Math.floor(Math.random() * 20000);
  const conf = `
worker_processes 2;
pid ${map}/nginx.pid;
error_log ${map}/error.log;
daemon off;
events { worker_connections 1024; }
http {
  access_log off;
  include /etc/nginx/mime.types;
  types { text/javascript js; }
  sendfile on;
  keepalive_requests 100000;
  gzip on;
  gzip_types text/javascript application/javascript text/css text/plain application/json;
  client_body_temp_path ${map}/body;
  proxy_temp_path ${map}/proxy;
  fastcgi_temp_path ${map}/fastcgi;
  uwsgi_temp_path ${map}/uwsgi;
  scgi_temp_path ${map}/scgi;
  server {
    listen 127.0.0.1:${poort};
    root ${WEB};
    add_header Cache-Control no-store;
  }
}`;
  fs.writeFileSync(path.join(map, 'nginx.conf'), conf);
  const p = spawn('nginx', ['-c', path.join(map, 'nginx.conf'), '-p', map], { stdio: 'ignore' });
  await new Promise((r) => setTimeout(r, 500));
  return { adres: `http://127.0.0.1:${poort}/`, stop: () => p.kill('SIGQUIT') };
}

(async () => {
  const groot = grootsteBestand();
  const grootte = (fs.statSync(path.join(WEB, groot)).size / 1e6).toFixed(1);
  const host = await startHost();
  const nginx = await startNginx();
  const rijen = [];
  let rssMax = rssMb(host.proces.pid);
  for (const [naam, bestand] of [['klein (stijl.css)', 'stijl.css'], [`groot (${groot}, ${grootte} MB)`, groot]]) {
    for (const [wie, adres] of [['trivelo', host.adres], ['nginx', nginx.adres]]) {
      const r = wrk(adres + bestand);
      if (wie === 'trivelo') rssMax = Math.max(rssMax, rssMb(host.proces.pid));
      rijen.push({ bestand: naam, server: wie, 'verzoeken/s': Math.round(r.rps), 'mediaan ms': r.mediaan.toFixed(3), 'niet-2xx': r.fouten });
    }
  }
  console.table(rijen);
  console.log(`trivelo: resident geheugen tijdens het serveren ${rssMax.toFixed(1)} MB (max)`);
  nginx.stop();
  await host.stop();
})();
