'use strict';
/* Benchmark of the screens and of Continue, in Chromium against the real
   game program with the full world and the waits switched off:
   - every screen a season needs, drawn by the frame (`Kader.toon`) with the
     layout it forces, median and slowest of several draws, the squad and the
     table included (goal: at most 50 ms each);
   - Continue from one match day to the next: the days after a played match
     until the next match of the club, counted over every press of Continue
     that takes (Continue also stops earlier when something needs attention),
     for several match days in a row (goal: at most 1 s).
   Uses Debian's /usr/bin/chromium through playwright-core and the program in
   build/trivelo (or TRIVELO_PROGRAMMA).
   Use: node bench/schermen.js [--keer n] [--dagen n] */
const { startHost } = require('../test/gastheer');
const { startBrowser } = require('../test/browser/browser');

const args = process.argv.slice(2);
function getal(naam, standaard) {
  const i = args.indexOf(naam);
  return i >= 0 ? Math.max(1, Number(args[i + 1]) || standaard) : standaard;
}
const KEER = getal('--keer', 7);
const DAGEN = getal('--dagen', 4);

const SCHERMEN = ['start', 'overzicht', 'berichten', 'wedstrijd', 'kalender', 'selectie', 'opstelling', 'training',
  'programma', 'stand', 'beker', 'topscorers', 'clubs', 'instellingen', 'hulp'];

// Runs in the page: draws each screen `keer` times, each in a task of its
// own after the overview, as a player goes from screen to screen (the frame
// clears the screen before on the next task); milliseconds per screen.
async function meetSchermen([namen, keer]) {
  const uit = {};
  const beurt = () => new Promise((klaar) => setTimeout(klaar, 50));
  for (const naam of namen) {
    if (typeof Kader.SCHERMEN[naam] !== 'function') continue;
    const tijden = [];
    for (let i = 0; i < keer; i++) {
      Kader.toon(naam === 'overzicht' ? 'hulp' : 'overzicht');
      await beurt();
      const t0 = performance.now();
      Kader.toon(naam);
      document.body.getBoundingClientRect();  // the layout the drawing causes
      tijden.push(performance.now() - t0);
      await beurt();
    }
    tijden.sort((a, b) => a - b);
    uit[naam] = { mediaan: tijden[Math.floor(tijden.length / 2)], max: tijden[tijden.length - 1] };
  }
  return uit;
}

// Runs in the page: presses Continue until the club's next match day;
// the time and the number of presses.
// Each press counts up to the frame that shows its outcome (the screen of
// the new day, drawn and announced); the save that follows it does not.
async function naarWedstrijddag() {
  const s = Kader.spel();
  let ms = 0;
  let keer = 0;
  const van = s.dag;
  const toon = Kader.toon;
  let getekend = 0;
  Kader.toon = function () { const r = toon.apply(this, arguments); getekend = performance.now(); return r; };
  try {
    while (!Engine.DAG.wedstrijdVandaag(s) && keer < 50) {
      keer++;
      const t0 = performance.now();
      getekend = 0;
      const klaar = Kader.ACTIES.doorgaan();
      await new Promise((ok) => {
        (function kijk() { if (getekend) requestAnimationFrame(() => ok()); else setTimeout(kijk, 4); })();
      });
      ms += performance.now() - t0;
      await klaar;
    }
  } finally {
    Kader.toon = toon;
  }
  return { ms, keer, van, tot: s.dag };
}

async function main() {
  const host = await startHost();
  const browser = await startBrowser();
  try {
    const p = await browser.context.newPage();
    await p.goto(host.adres + '?test=1');
    await p.waitForFunction(() => window.App && App.gereed, null, { timeout: 120000 });
    // a new game at the strongest club of the top league
    await p.evaluate(() => {
      const opties = Array.from(document.querySelectorAll('#startclub option'));
      const sterk = (o) => Number(/(\d+)$/.exec(o.textContent)[1]);
      document.getElementById('startclub').value = opties.sort((a, b) => sterk(b) - sterk(a))[0].value;
      document.getElementById('naam').value = 'Bank';
      return Kader.ACTIES.nieuw();
    });
    const eerste = await p.evaluate(naarWedstrijddag);
    console.log(`Doorgaan naar de eerste wedstrijddag (${eerste.van} tot ${eerste.tot}): ${eerste.ms.toFixed(0)} ms in ${eerste.keer} keer`);

    const schermen = await p.evaluate(meetSchermen, [SCHERMEN, KEER]);
    console.log(`Schermen tekenen (${KEER} keer, mediaan en langzaamste, doel 50 ms):`);
    for (const [naam, t] of Object.entries(schermen)) {
      console.log(`  ${naam.padEnd(13)} ${t.mediaan.toFixed(1).padStart(7)} ms  ${t.max.toFixed(1).padStart(7)} ms${t.mediaan > 50 ? '  (boven het doel)' : ''}`);
    }

    console.log('Doorgaan van wedstrijddag tot wedstrijddag (doel 1 s):');
    for (let i = 0; i < DAGEN; i++) {
      await p.evaluate(() => { Kader.wedstrijd.speelDirect(); return Opslag.bewaarSpel(); });
      const r = await p.evaluate(naarWedstrijddag);
      console.log(`  ${r.van} tot ${r.tot}: ${r.ms.toFixed(0)} ms in ${r.keer} keer Doorgaan${r.ms > 1000 ? '  (boven het doel)' : ''}`);
    }
    await p.close();
  } finally {
    await browser.sluit();
    await host.stop();
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
