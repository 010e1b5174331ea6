#!/usr/bin/env node
'use strict';
/* Prints the whole commentary of one match, as a listener would hear it:
   the match engine plays it step by step and the commentator tells each
   step, with filler lines in quiet minutes, the way the live match screen
   asks for them.

     node tools/commentaar.js <home id> <away id> [seed] [options]

   Options:
     --taal nl|en        language (default nl)
     --data <file>       another world file in place of web/data.js
     --hoogtepunten      only what the highlights setting lets through (priority 2 and up)
     --details           show each line's priority, tone and sound cue
     --samenvatting      the summary of a match that was not followed, instead
     --aftrap <hh:mm>    the kick-off time (greeting, "tonight" or "today")
     --knock             a winner is needed (extra time, shoot-out)
     --pen-direct        a winner is needed, shoot-out straight after 90 minutes
     --vooraf <h>-<a>    goals of the first leg
     --beker <round>     a national cup match of that round ("kwartfinales")
     --oefen             a friendly
     --neutraal          on neutral ground
     --mijn 0|1          the user's side (default none)

   Both clubs play with the assistant's line-ups in a fresh state of the
   world; the same seed gives the same match (the wording varies). */

const path = require('node:path');
const fs = require('node:fs');
const { laadPagina } = require('../test/harness');

function gebruik(fout) {
  if (fout) process.stderr.write('commentaar: ' + fout + '\n');
  process.stderr.write('Gebruik: node tools/commentaar.js <thuis-id> <uit-id> [seed] [--taal nl|en] [--data bestand] [--hoogtepunten] ' +
    '[--details] [--samenvatting] [--aftrap uu:mm] [--knock] [--pen-direct] [--vooraf h-a] [--beker ronde] [--oefen] [--neutraal] [--mijn 0|1]\n');
  process.exit(2);
}

function leesArgumenten(argv) {
  const a = { taal: 'nl', pos: [], opties: {}, mijn: -1 };
  for (let i = 0; i < argv.length; i++) {
    const x = argv[i];
    const waarde = () => {
      if (i + 1 >= argv.length) gebruik(x + ' heeft een waarde nodig');
      return argv[++i];
    };
    if (x === '--taal') a.taal = waarde();
    else if (x === '--data') a.data = path.resolve(waarde());
    else if (x === '--hoogtepunten') a.hoogtepunten = true;
    else if (x === '--details') a.details = true;
    else if (x === '--samenvatting') a.samenvatting = true;
    else if (x === '--aftrap') {
      a.aftrap = waarde();
      if (!/^\d{1,2}:\d{2}$/.test(a.aftrap)) gebruik('--aftrap verwacht bijvoorbeeld 20:45');
    } else if (x === '--knock') a.opties.knock = true;
    else if (x === '--pen-direct') { a.opties.knock = true; a.opties.penDirect = true; }
    else if (x === '--vooraf') {
      const m = /^(\d+)-(\d+)$/.exec(waarde());
      if (!m) gebruik('--vooraf verwacht bijvoorbeeld 0-1');
      a.opties.vooraf = [Number(m[1]), Number(m[2])];
    } else if (x === '--beker') { a.opties.beker = waarde(); a.opties.knock = true; }
    else if (x === '--oefen') a.opties.oefen = true;
    else if (x === '--neutraal') a.opties.neutraal = true;
    else if (x === '--mijn') {
      const v = waarde();
      if (v !== '0' && v !== '1') gebruik('--mijn is 0 (thuis) of 1 (uit)');
      a.mijn = Number(v);
    } else if (x === '-h' || x === '--help') gebruik();
    else if (x.startsWith('--')) gebruik('onbekende optie ' + x);
    else a.pos.push(x);
  }
  if (a.taal !== 'nl' && a.taal !== 'en') gebruik('--taal is nl of en');
  if (a.pos.length < 2 || a.pos.length > 3) gebruik('geef twee club-ids en eventueel een seed');
  if (a.pos.length === 3) {
    if (!/^\d+$/.test(a.pos[2]) || Number(a.pos[2]) > 4294967295) gebruik('de seed is een geheel getal van 0 tot 4294967295');
    a.opties.seed = Number(a.pos[2]);
  }
  if (a.data && !fs.existsSync(a.data)) gebruik('wereldbestand ' + a.data + ' bestaat niet');
  return a;
}

function toon(r, details) {
  if (!details) return r.t;
  const g = r.geluid ? ' <' + Object.entries(r.geluid).map(([k, v]) => (k === 'soort' ? v : k + '=' + v)).join(' ') + '>' : '';
  return '[' + r.p + ' ' + r.toon + g + '] ' + r.t;
}

function main() {
  const arg = leesArgumenten(process.argv.slice(2));
  const ctx = laadPagina({ vervang: arg.data ? { 'data.js': arg.data } : {}, globals: { TRIVELO_TAAL: arg.taal }, tot: 'presentatie/commentaar.js' });
  const E = ctx.Engine;
  const data = ctx.TRIVELO_DATA;
  const [thuis, uit] = arg.pos;
  for (const id of [thuis, uit]) if (!E.club(data, id)) gebruik((arg.taal === 'en' ? 'unknown club ' : 'onbekende club ') + id);

  const st = { v: 1, jaar: 0, clubId: null, dyn: Object.create(null) };
  for (const id of [thuis, uit]) for (const s of E.club(data, id).spelers) E.zorgDyn(st, s.id);
  if (typeof E.pasScoresToe === 'function') E.pasScoresToe(data, st);

  const m = E.maakWedstrijd(data, st, thuis, uit, arg.opties);
  if (arg.aftrap) m.aftrap = arg.aftrap;
  const c = ctx.Commentaar.maak({ data, st, m, andere: [], mijnTeam: arg.mijn, elders: false });
  const drempel = arg.hoogtepunten || arg.samenvatting ? 2 : 1;
  const uitvoer = [E.club(data, thuis).naam + ' - ' + E.club(data, uit).naam + '  (seed ' + m.seed + ', ' + m.soort + ')', ''];
  if (arg.samenvatting) {
    while (!m.klaar) c.voorGebeurtenissen(E.stap(m));
    for (const r of c.samenvatting()) if (r.p >= drempel) uitvoer.push(toon(r, arg.details));
  } else {
    while (!m.klaar) {
      let regels = c.voorGebeurtenissen(E.stap(m));
      if (!regels.length && !arg.hoogtepunten) {
        const v = c.vulling();
        if (v) regels = [v];
      }
      for (const r of regels) if (r.p >= drempel) uitvoer.push(String(E.tijd(m)).padStart(6) + "'  " + toon(r, arg.details));
    }
  }
  process.stdout.write(uitvoer.join('\n') + '\n');
}

main();
