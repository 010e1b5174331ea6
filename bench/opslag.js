'use strict';
// Benchmark: saving a freshly started game of the full world.
//
//   node bench/opslag.js              the generated world (web/data.js) and the built program (build/trivelo)
//   node bench/opslag.js --keer 9     number of timed runs (median and best are printed)
//   node bench/opslag.js --zonder-seizoen   only the new game, not the game after a whole season
//
// Measured for a new game and for the same game after a whole season of
// every league (played first, which takes a while).
// Figures: the size of the game as stored (packed JSON) beside its unpacked
// size; the time to pack it (pakIn) and to turn it into JSON; the time from
// `bewaar` to the program's answer, which comes after the file has been
// flushed to disk and renamed into place; and, for comparison, loading it
// back (laad, pakUit and the rest of vulAan). Goals: < 3 MB, < 150 ms.
const path = require('node:path');
const http = require('node:http');
const { performance } = require('node:perf_hooks');
const { laadPagina, WEB } = require('../test/harness');
const { startHost, tokenVan, PROGRAMMA } = require('../test/gastheer');
const { speelSeizoen } = require('../tools/speel-seizoen');

const args = process.argv.slice(2);
const keerArg = args.indexOf('--keer');
const KEER = keerArg >= 0 ? Math.max(1, Number(args[keerArg + 1]) || 7) : 7;
const DOEL_MB = 3;
const DOEL_MS = 150;

const ms = (x) => `${x.toFixed(1)} ms`;
const mb = (n) => `${(n / 1e6).toFixed(2)} MB`;

async function reeks(f) {
  const tijden = [];
  for (let i = 0; i < KEER; i++) {
    const t0 = performance.now();
    await f(i);
    tijden.push(performance.now() - t0);
  }
  tijden.sort((a, b) => a - b);
  return { mediaan: tijden[Math.floor(tijden.length / 2)], beste: tijden[0] };
}

// The same document as one request without a length, in pieces.
function putInStukken(adres, token, tekst) {
  return new Promise((klaar, weiger) => {
    const req = http.request(new URL('/api/opslag/spel', adres), { method: 'PUT', headers: { 'X-Trivelo-Token': token, 'Content-Type': 'application/json' } },
      (res) => { res.resume(); res.on('end', () => klaar(res.statusCode)); });
    req.on('error', weiger);
    const buf = Buffer.from(tekst);
    for (let i = 0; i < buf.length; i += 1 << 20) req.write(buf.subarray(i, i + (1 << 20)));
    req.end();
  });
}

async function main() {
  const host = await startHost();
  try {
    const token = await tokenVan(host);
    const ctx = laadPagina({
      globals: { TRIVELO_TOKEN: token, location: { protocol: 'http:' }, Blob, fetch: (u, o) => fetch(new URL(u, host.adres), o) },
    });
    const E = ctx.Engine;
    const O = ctx.Opslag;
    const data = ctx.TRIVELO_DATA;
    const spelers = data.clubs.reduce((s, c) => s + (c.spelers || []).length, 0);
    console.log(`wereld: ${path.relative(process.cwd(), path.join(WEB, 'data.js'))}, ${data.clubs.length} clubs, ${spelers} selectiespelers`);
    console.log(`programma: ${path.relative(process.cwd(), PROGRAMMA)}`);
    if (spelers < 50000) console.log('let op: dit is niet de volledige wereld (draai eerst scripts/bouw.sh)');

    const club = data.clubs.find((c) => c.divisie === 1);
    const st = E.nieuwSpel(data, club.id, 'Bench', 1);
    O.zetSpel(st, 1);
    await meetSpel(O, data, st, host, token, 'een nieuw spel');
    if (!args.includes('--zonder-seizoen')) {
      // the same game after a whole season of every league, week by week
      delete E.DAG;
      E.zetWillekeur(E.maakRng(2026));
      const t0 = performance.now();
      speelSeizoen(E, data, st);
      console.log(`\n(een heel seizoen gespeeld in ${((performance.now() - t0) / 1000).toFixed(0)} s)`);
      await meetSpel(O, data, st, host, token, 'na een heel seizoen');
    }
  } finally {
    await host.stop();
  }
}

async function meetSpel(O, data, st, host, token, wat) {
  {
    console.log(`\n== ${wat}`);
    const vol = JSON.stringify(st).length;
    const tekst = O.pakInTekst(st);
    if (tekst !== JSON.stringify(O.pakIn(st))) throw new Error('pakInTekst wijkt af van JSON.stringify(pakIn)');
    const bytes = Buffer.byteLength(tekst);
    console.log(`opgeslagen spel: ${mb(bytes)} (uitgepakt ${mb(vol)}), ${Object.keys(st.dyn).length} dynamische records`);

    const pak = await reeks(() => O.pakIn(st));
    console.log(`inpakken (pakIn): mediaan ${ms(pak.mediaan)}, beste ${ms(pak.beste)}`);
    const json = await reeks(() => JSON.stringify(O.pakIn(st)));
    console.log(`inpakken en JSON in twee stappen: mediaan ${ms(json.mediaan)}, beste ${ms(json.beste)}`);
    const eenGang = await reeks(() => O.pakInTekst(st));
    console.log(`inpakken tot JSON in één gang (pakInTekst, wat bewaarSpel doet): mediaan ${ms(eenGang.mediaan)}, beste ${ms(eenGang.beste)}`);

    // A turn of the event loop first: the connections the program closed
    // while the season was played (it closes idle ones after 10 s) are only
    // noticed then, and a write on one of them would fail.
    await new Promise((r) => setTimeout(r, 50));
    let mislukt = 0;
    const bewaar = await reeks(async () => { if (!(await O.bewaarTekst('spel', O.pakInTekst(st)))) mislukt++; });
    if (mislukt) {
      console.log(`bewaar tot het bestand op zijn plek staat: MISLUKT (${mislukt} van ${KEER}); het programma weigerde het verzoek`);
      const stukken = await reeks(async () => { if ((await putInStukken(host.adres, token, tekst)) !== 204) throw new Error('ook in stukken geweigerd'); });
      console.log(`ter vergelijking, hetzelfde document in stukken verstuurd (zonder lengte): mediaan ${ms(stukken.mediaan)}, beste ${ms(stukken.beste)}`);
    } else {
      console.log(`bewaar tot het bestand op zijn plek staat (inpakken tot JSON, PUT, schrijven, fsync, hernoemen): mediaan ${ms(bewaar.mediaan)}, beste ${ms(bewaar.beste)}`);
      const spel = await reeks(() => O.bewaarSpel());
      console.log(`bewaarSpel: mediaan ${ms(spel.mediaan)}, beste ${ms(spel.beste)}`);
      if (await O.laad('spel') === null) {
        console.log('laden ter vergelijking: het programma gaf het opgeslagen spel niet terug');
      } else {
        const laad = await reeks(async () => {
          const doc = await O.laad('spel');
          O.vulAan(data, doc);
        });
        console.log(`laden ter vergelijking (laad, pakUit, vulAan): mediaan ${ms(laad.mediaan)}, beste ${ms(laad.beste)}`);
      }
    }
    const groottePas = bytes < DOEL_MB * 1e6;
    const tijdPas = !mislukt && bewaar.mediaan < DOEL_MS;
    console.log(`doel < ${DOEL_MB} MB: ${groottePas ? 'gehaald' : 'NIET gehaald'}; doel < ${DOEL_MS} ms: ${tijdPas ? 'gehaald' : 'NIET gehaald'}`);
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
