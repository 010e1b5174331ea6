'use strict';
// Benchmark: making a new game on the full world and applying the derived
// player fields to every player, in Node.
//
//   node bench/nieuwspel.js                 the generated world (web/data.js, web/oudspelers.js)
//   node bench/nieuwspel.js --synthetisch   a world of the full size made here from the league table
//   node bench/nieuwspel.js --keer 7        number of timed runs (median and best are printed)
//   node bench/nieuwspel.js --paginas 5     number of fresh pages for the first game
//
// Each figure is measured twice: with the scripts in one global context, as
// the browser runs them, and in the test harness's vm context, where every
// lookup of a global name is slower.
// Figures:
// - the first game of a page (which also keeps the database squads, builds
//   the index and adds the derived fields to every player record), each time
//   in a fresh page in a process of its own;
// - the attributes' share of that first game, measured in one more fresh
//   page with a timer around every call of `eigenschappen` (the timers make
//   that page's first game slower, so its total is not counted above);
// - later games in the same page, pasScoresToe over every player (unchanged
//   and after every score changed), rebuilding a saved game, and the size of
//   the saved state.
// The goal: every new game, the first of a page included, under 500 ms.
const path = require('node:path');
const fs = require('node:fs');
const { execFileSync } = require('node:child_process');
const { performance } = require('node:perf_hooks');
const { laadPagina, laadHier, KLEINE_WERELD, WEB } = require('../test/harness');

const args = process.argv.slice(2);
const synthetisch = args.includes('--synthetisch');
const getal = (naam, standaard) => {
  const i = args.indexOf(naam);
  return i >= 0 ? Math.max(1, Number(args[i + 1]) || standaard) : standaard;
};
const KEER = getal('--keer', 5);
const PAGINAS = getal('--paginas', 3);
const DOEL = 500;

function ms(x) {
  return `${x.toFixed(1)} ms`;
}

function meet(f) {
  const t0 = performance.now();
  const uit = f();
  return [performance.now() - t0, uit];
}

function samenvatting(tijden) {
  const s = tijden.slice().sort((a, b) => a - b);
  return { mediaan: s[Math.floor(s.length / 2)], beste: s[0], slechtste: s[s.length - 1] };
}

function reeks(f) {
  const tijden = [];
  for (let i = 0; i < KEER; i++) tijden.push(meet(() => f(i))[0]);
  return samenvatting(tijden);
}

// A world of the full size in the database format: every league of the
// table with its number of clubs, squads of 25, academies of 9.
function maakSynthetischeWereld(LIGAS) {
  let a = 20260808;
  const rnd = () => {
    a = (a + 0x6d2b79f5) | 0;
    let t = Math.imul(a ^ (a >>> 15), 1 | a);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const ROLLEN = [['K', 'K'], ['RB', 'V'], ['CV', 'V'], ['CV', 'V'], ['LB', 'V'], ['VM', 'M'], ['CM', 'M'], ['AM', 'M'],
    ['RM', 'M'], ['LM', 'M'], ['RA', 'A'], ['LA', 'A'], ['SP', 'A']];
  const speler = (cid, n, jeugd) => {
    const [rol, pos] = ROLLEN[Math.floor(rnd() * ROLLEN.length)];
    const lft = jeugd ? 15 + Math.floor(rnd() * 7) : 17 + Math.floor(rnd() * 19);
    return {
      id: `${cid}-${jeugd ? 'j' : ''}${n}`, nr: jeugd ? null : n, naam: `Speler ${n}`, kort: `Speler${n}`, nat: 'nl',
      pos, lft, score: 30 + Math.floor(rnd() * 50), waarde: Math.round(rnd() * 5000) / 1000, geschat: false, rol,
      rol2: null, gd: `${2026 - lft}-0${1 + Math.floor(rnd() * 9)}-1${Math.floor(rnd() * 9)}`,
      ...(jeugd ? { jeugd: 1 } : {}),
    };
  };
  const clubs = [];
  for (const key of Object.keys(LIGAS).map(Number)) {
    const l = LIGAS[key];
    for (let i = 0; i < (l.aantal || 16); i++) {
      const id = `c${key}x${i}`;
      clubs.push({
        id, naam: `Club ${key}/${i}`, kort: `C${i}`, bijnaam: '', stad: 'Stad', stadion: 'het Stadion', capaciteit: 5000,
        trainer: '', aanvoerder: null, divisie: key, land: l.land,
        spelers: Array.from({ length: 25 }, (_, n) => speler(id, n + 1, false)),
        jeugd: Array.from({ length: 9 }, (_, n) => speler(id, n + 1, true)), uitgeleend: [], jeugdteam: '',
      });
    }
  }
  for (let i = 0; i < 100; i++) {
    const id = `buiten${i}`;
    clubs.push({ id, naam: id, kort: id, bijnaam: '', stad: '', stadion: '', capaciteit: null, trainer: '', aanvoerder: null,
      divisie: 0, land: 'xx', spelers: Array.from({ length: 22 }, (_, n) => speler(id, n + 1, false)), jeugd: [], uitgeleend: [], jeugdteam: '' });
  }
  return { seizoen: '2026/27', competitie: 'Eredivisie', peildatum: '8 oktober 2026', landen: {}, en: {}, europa: {}, clubs };
}

// A fresh page of one kind: { ctx, data, laden } (the load time in ms).
function nieuwePagina(modus) {
  const vervang = synthetisch ? KLEINE_WERELD : {};
  let ctx;
  const laden = meet(() => {
    ctx = modus === 'globaal' ? laadHier({ vervang }) : laadPagina({ vervang });
  })[0];
  const data = synthetisch ? maakSynthetischeWereld(ctx.Engine.LIGAS) : ctx.TRIVELO_DATA;
  return { ctx, data, laden };
}

function eersteClub(E, data) {
  return data.clubs.find((c) => c.divisie === 1) || data.clubs.find((c) => E.LIGAS[c.divisie]);
}

// The first game of one fresh page: { ms, eig } (eig: the time in
// `eigenschappen`, when asked for, else null).
function eersteSpel(modus, metEig) {
  const { ctx, data } = nieuwePagina(modus);
  const E = ctx.Engine;
  let inEig = null;
  if (metEig && typeof E.eigenschappen === 'function') {
    const eig = E.eigenschappen;
    inEig = 0;
    E.eigenschappen = function (p, d) {
      const t0 = performance.now();
      try { return eig(p, d); } finally { inEig += performance.now() - t0; }
    };
  }
  const t = meet(() => E.nieuwSpel(data, eersteClub(E, data).id, 'Bench', 1))[0];
  return { ms: t, eig: inEig };
}

// The same in a process of its own (a global context can hold one page).
function eersteSpelApart(modus, metEig) {
  const uit = execFileSync(process.execPath, [__filename, '--eerste', modus, ...(metEig ? ['--eig'] : []), ...(synthetisch ? ['--synthetisch'] : [])],
    { encoding: 'utf8', maxBuffer: 1 << 20 });
  return JSON.parse(uit.trim().split('\n').pop());
}

function meetModus(modus) {
  const { ctx, data, laden } = nieuwePagina(modus);
  const E = ctx.Engine;
  const clubs = data.clubs.length;
  const spelers = data.clubs.reduce((s, c) => s + c.spelers.length, 0);
  const jeugd = data.clubs.reduce((s, c) => s + (c.jeugd || []).length, 0);
  const bron = synthetisch ? 'synthetische wereld' : path.relative(process.cwd(), path.join(WEB, 'data.js'));
  console.log(`\n== ${modus === 'globaal' ? 'scripts in één globale context (zoals de browser)' : 'scripts in de vm-context van de testharnas'}`);
  console.log(`wereld: ${bron}, ${clubs} clubs, ${spelers} selectiespelers, ${jeugd} jeugdspelers`);
  if (!synthetisch) console.log(`pagina laden (scripts en wereld): ${ms(laden)}`);
  if (!synthetisch && spelers < 50000) {
    console.log('let op: dit is niet de volledige wereld (draai node tools/wereld/genereer.js, of gebruik --synthetisch)');
  }
  const modules = ['autoOpstelling', 'eigenschappen', 'nieuweBekerVoor'].filter((n) => typeof E[n] === 'function');
  console.log(`aanwezige latere stappen: ${modules.length ? modules.join(', ') : 'geen'}`);

  // the first game, each time in a fresh page in a process of its own
  const eerste = [];
  for (let i = 0; i < PAGINAS; i++) eerste.push(eersteSpelApart(modus, false).ms);
  const e = samenvatting(eerste);
  console.log(`nieuwSpel, eerste spel van de pagina: mediaan ${ms(e.mediaan)}, beste ${ms(e.beste)}, slechtste ${ms(e.slechtste)} (${PAGINAS} verse pagina's: ${eerste.map((x) => x.toFixed(0)).join(', ')} ms)`);
  const metEig = eersteSpelApart(modus, true);
  if (metEig.eig !== null) {
    console.log(`  daarvan in eigenschappen, de eerste berekening van alle attributen: ${ms(metEig.eig)} (in een extra verse pagina, met een timer om elke aanroep)`);
  }

  const club = eersteClub(E, data);
  const later = reeks((i) => E.nieuwSpel(data, club.id, 'Bench', 1000 + i));
  console.log(`nieuwSpel, volgende spellen: mediaan ${ms(later.mediaan)}, beste ${ms(later.beste)} (${KEER}x)`);

  const st2 = E.nieuwSpel(data, club.id, 'Bench', 7);
  const scores = reeks(() => E.pasScoresToe(data, st2));
  const aantal = spelers + data.vrij.spelers.length;
  console.log(`pasScoresToe, ${aantal} spelers: mediaan ${ms(scores.mediaan)}, beste ${ms(scores.beste)} (${((scores.mediaan * 1e6) / aantal).toFixed(0)} ns per speler)`);
  // every player's season development changed: all derived fields and attributes anew
  const veranderd = reeks((i) => {
    for (const id of Object.keys(st2.dyn)) st2.dyn[id].ont = (i % 3) - 1;
    E.pasScoresToe(data, st2);
  });
  console.log(`pasScoresToe na een wijziging van elke score: mediaan ${ms(veranderd.mediaan)}, beste ${ms(veranderd.beste)}`);

  const tekst = JSON.stringify(st2);
  const herbouw = reeks(() => E.herbouwWereld(data, JSON.parse(tekst)));
  console.log(`herbouwWereld van een opgeslagen spel (met JSON.parse): mediaan ${ms(herbouw.mediaan)}, beste ${ms(herbouw.beste)}`);
  console.log(`staat van een nieuw spel: ${(tekst.length / 1e6).toFixed(2)} MB JSON, ${Object.keys(st2.dyn).length} dynamische records, ${st2.rest.length} achtergrondcompetities`);
  const gehaald = e.slechtste < DOEL && later.mediaan < DOEL;
  console.log(`doel elk nieuw spel < ${DOEL} ms (ook het eerste van een pagina): ${gehaald ? 'gehaald' : 'NIET gehaald'}`);
}

if (!synthetisch && !fs.existsSync(path.join(WEB, 'data.js'))) {
  console.error('web/data.js ontbreekt: draai eerst node tools/wereld/genereer.js (of gebruik --synthetisch)');
  process.exit(1);
}
const eersteArg = args.indexOf('--eerste');
if (eersteArg >= 0) {
  // a child process: one fresh page, its first game, one line of JSON
  console.log(JSON.stringify(eersteSpel(args[eersteArg + 1], args.includes('--eig'))));
} else {
  meetModus('globaal');
  meetModus('pagina');
}
