#!/usr/bin/env node
'use strict';
/* Plays a whole season of every league without screens, week by week, from
   a new game, and prints for a few leagues the final table, the top scorers
   and the development of a few young players: a tool for developers and
   testers to see what the game does over a season.

     node tools/speel-seizoen.js [seed] [options]

   Options:
     --club <id>         the manager's club (default: the first club of the Eredivisie)
     --liga <key>        a league to print (may be repeated; default 1, 2, 3, 11 and 21 where present)
     --data <file>       another world file in place of web/data.js
     --taal nl|en        language of the output (default nl)
     --stil              only the totals, no tables

   The times go to the error stream.

   The same seed gives the same output: the game's generator, every match's
   seed and every other draw come from it. The manager's matches are played
   by the assistant. After the manager's last round the other leagues play
   their remaining rounds, round by round, as at the end of a season. */

const path = require('node:path');
const { performance } = require('node:perf_hooks');
const { laadPagina } = require('../test/harness');

function gebruik(fout) {
  if (fout) process.stderr.write('speel-seizoen: ' + fout + '\n');
  process.stderr.write('Gebruik: node tools/speel-seizoen.js [seed] [--club id] [--liga sleutel]... [--data bestand] [--taal nl|en] [--stil]\n');
  process.exit(2);
}

function leesArgumenten(argv) {
  const a = { seed: 2026, ligas: [], taal: 'nl' };
  for (let i = 0; i < argv.length; i++) {
    const x = argv[i];
    const volgende = () => {
      if (i + 1 >= argv.length) gebruik(x + ' heeft een waarde nodig');
      return argv[++i];
    };
    if (x === '--club') a.club = volgende();
    else if (x === '--liga') {
      const k = Number(volgende());
      if (!Number.isInteger(k)) gebruik('--liga verwacht een competitiesleutel');
      a.ligas.push(k);
    } else if (x === '--data') a.data = path.resolve(volgende());
    else if (x === '--taal') a.taal = volgende();
    else if (x === '--stil') a.stil = true;
    else if (x === '-h' || x === '--help') gebruik();
    else if (x.startsWith('--')) gebruik('onbekende optie ' + x);
    else if (/^\d+$/.test(x)) a.seed = Number(x);
    else gebruik('onbekend argument ' + x);
  }
  if (a.taal !== 'nl' && a.taal !== 'en') gebruik('--taal is nl of en');
  return a;
}

// Plays the manager's round (his match with the assistant's line-up and the
// other matches) and processes it.
function speelRonde(E, data, st) {
  const { eigen, andere } = E.bereidRondeVoor(data, st);
  const ms = andere.slice();
  if (eigen) {
    const m = E.maakWedstrijd(data, st, eigen.thuis, eigen.uit, { seed: E.nieuweSeed() });
    ms.unshift(E.speelUit(m));
  }
  return E.verwerkRonde(data, st, ms);
}

// The rounds the other leagues still have after the manager's last one.
function speelRestRondes(E, data, st) {
  let r = st.schema.length;
  for (;;) {
    if (!st.rest.some((e) => r < e.schema.length)) return;
    // the clubs that play serve their suspensions at their own match
    E.speelAndereDivisie(data, st, r, []);
    E.herstel(data, st, 22, 1);
    r++;
  }
}

// A whole season of every league, week by week. Returns the figures.
function speelSeizoen(E, data, st) {
  const t0 = performance.now();
  let rondes = 0;
  while (st.ronde < st.schema.length) {
    speelRonde(E, data, st);
    rondes++;
  }
  const t1 = performance.now();
  speelRestRondes(E, data, st);
  return { rondes, eigen: t1 - t0, rest: performance.now() - t1 };
}

function tel(st) {
  let uitslagen = 0;
  for (const e of st.rest) for (const r of e.uitslagen) uitslagen += (r || []).length;
  for (const r of st.uitslagen) uitslagen += (r || []).length;
  return uitslagen;
}

function main() {
  const a = leesArgumenten(process.argv.slice(2));
  const ctx = laadPagina({ vervang: a.data ? { 'data.js': a.data } : {}, globals: { TRIVELO_TAAL: a.taal } });
  const E = ctx.Engine;
  const data = ctx.TRIVELO_DATA;
  const L = typeof ctx.L === 'function' ? ctx.L : (nl) => nl;
  // every draw from one generator: the same seed, the same season
  E.zetWillekeur(E.maakRng(a.seed ^ 0x5eed));
  const clubId = a.club || E.ligaIds(data, 1)[0];
  if (!E.club(data, clubId)) gebruik('onbekende club ' + clubId);
  const st = E.nieuwSpel(data, clubId, 'Seizoen', a.seed);

  // young players to follow: the best prospect of each printed league
  const ligas = a.ligas.length ? a.ligas : [1, 2, 3, 11, 21].filter((k) => E.ligaIds(data, k).length > 0);
  const volg = [];
  for (const k of ligas) {
    const jong = E.liga(data, k).flatMap((c) => c.spelers.map((p) => ({ p, c })))
      .filter((x) => x.p.lft <= 19)
      .sort((x, y) => (E.potentieel(y.p, st) - E.potentieel(x.p, st)) || (x.p.id < y.p.id ? -1 : 1))
      .slice(0, 2);
    for (const x of jong) volg.push({ id: x.p.id, naam: x.p.naam, club: x.c.naam, lft: x.p.lft, van: x.p.score, pot: E.potentieel(x.p, st) });
  }

  const f = speelSeizoen(E, data, st);
  console.log(L('Seizoen ', 'Season ') + st.seizoen + ', seed ' + a.seed + ', ' + L('manager bij ', 'manager at ') + E.club(data, clubId).naam);
  console.log(L('gespeeld: ', 'played: ') + f.rondes + L(' speelrondes van de eigen competitie, ', ' rounds of the own league, ') + tel(st) +
    L(' uitslagen in alle competities', ' results in all leagues'));
  // the times differ from run to run: they go to the error stream, so the
  // output itself is the same for the same seed
  console.error(L('tijd: eigen seizoen ', 'time: own season ') + (f.eigen / 1000).toFixed(1) + ' s, ' +
    L('restrondes ', 'remaining rounds ') + (f.rest / 1000).toFixed(1) + ' s');
  if (a.stil) return;

  for (const k of ligas) {
    const rijen = E.stand(data, st, k, true);
    if (!rijen.length) continue;
    console.log('\n== ' + E.reeksNaam(k) + (E.LIGAS[k].reeks ? ' (' + k + ')' : '') + (E.snelLiga(st, k) ? L(' (snelle uitslagen)', ' (quick results)') : ''));
    console.log(L(' pl club                            gs  w  g  v   dv  dt  pt', ' po club                            pl  w  d  l   gf  ga pts'));
    for (const r of rijen) {
      console.log(String(r.pos).padStart(3) + ' ' + String(r.naam).padEnd(30).slice(0, 30) + String(r.gs).padStart(4) + String(r.w).padStart(3) +
        String(r.g).padStart(3) + String(r.v).padStart(3) + String(r.dv).padStart(5) + String(r.dt).padStart(4) + String(r.pt).padStart(4));
    }
    console.log(L('Topscorers:', 'Top scorers:'));
    for (const t of E.topscorers(data, st, 5, k)) {
      console.log('   ' + String(t.g).padStart(2) + '  ' + t.naam + ' (' + t.club + ')' + L(', ', ', ') + t.w + L(' wedstrijden', ' matches'));
    }
  }
  console.log('\n' + L('Ontwikkeling van jonge spelers (begin -> eind, potentieel):', 'Development of young players (start -> end, potential):'));
  for (const v of volg) {
    const p = E.speler(data, v.id);
    const d = E.dynVan(st, v.id) || {};
    const nu = p ? p.score : v.van;
    console.log('   ' + v.naam + ' (' + v.club + ', ' + v.lft + '): ' + v.van + ' -> ' + nu + ' (' + v.pot + '), ' +
      (d.w || 0) + L(' wedstrijden, ', ' matches, ') + (d.g || 0) + ' goals');
  }
}

if (require.main === module) main();
module.exports = { speelSeizoen, speelRonde, speelRestRondes };
