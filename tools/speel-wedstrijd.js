#!/usr/bin/env node
'use strict';

// Why a substitution was made, as the engine records it.
const REDENEN = { tactisch: ['tactisch', 'tactical'], blessure: ['blessure', 'injury'], keeper: ['keeper weggestuurd', 'keeper sent off'] };
/* Plays one match between two clubs of the world with the match engine and
   prints its events and statistics, in Dutch or English: a tool for
   developers and testers to see what the engine does.

     node tools/speel-wedstrijd.js <home id> <away id> [seed] [options]

   Options:
     --taal nl|en        language of the output (default nl)
     --data <file>       another world file in place of web/data.js
     --knock             a winner is needed (extra time, shoot-out)
     --pen-direct        a winner is needed, shoot-out straight after 90 minutes
     --vooraf <h>-<a>    goals of the first leg
     --beker <round>     a national cup match of that round ("kwartfinale")
     --europa            a continental match
     --oefen             a friendly
     --neutraal          on neutral ground
     --json              print the whole match record as JSON instead

   The two clubs play with the assistant's line-ups in a fresh state of the
   world (nobody injured or suspended); the same seed always gives the same
   match. Without a seed a fresh one is drawn and printed. */

const path = require('node:path');
const fs = require('node:fs');
const { laadPagina } = require('../test/harness');

function gebruik(fout) {
  if (fout) process.stderr.write('speel-wedstrijd: ' + fout + '\n');
  process.stderr.write('Gebruik: node tools/speel-wedstrijd.js <thuis-id> <uit-id> [seed] [--taal nl|en] [--data bestand] [--knock] [--pen-direct] [--vooraf h-a] [--beker ronde] [--europa] [--oefen] [--neutraal] [--json]\n');
  process.exit(2);
}

function leesArgumenten(argv) {
  const a = { taal: 'nl', pos: [], opties: {} };
  for (let i = 0; i < argv.length; i++) {
    const x = argv[i];
    const volgende = () => {
      if (i + 1 >= argv.length) gebruik(x + ' heeft een waarde nodig');
      return argv[++i];
    };
    if (x === '--taal') a.taal = volgende();
    else if (x === '--data') a.data = path.resolve(volgende());
    else if (x === '--knock') a.opties.knock = true;
    else if (x === '--pen-direct') { a.opties.knock = true; a.opties.penDirect = true; }
    else if (x === '--vooraf') {
      const m = /^(\d+)-(\d+)$/.exec(volgende());
      if (!m) gebruik('--vooraf verwacht bijvoorbeeld 0-1');
      a.opties.vooraf = [Number(m[1]), Number(m[2])];
    } else if (x === '--beker') a.opties.beker = volgende();
    else if (x === '--europa') a.opties.europa = { uefa: true, conf: 'uefa' };
    else if (x === '--oefen') a.opties.oefen = true;
    else if (x === '--neutraal') a.opties.neutraal = true;
    else if (x === '--json') a.json = true;
    else if (x === '-h' || x === '--help') gebruik();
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

function main() {
  const arg = leesArgumenten(process.argv.slice(2));
  const ctx = laadPagina({ vervang: arg.data ? { 'data.js': arg.data } : {}, globals: { TRIVELO_TAAL: arg.taal } });
  const E = ctx.Engine;
  const data = ctx.TRIVELO_DATA;
  const L = (nl, en) => (arg.taal === 'en' ? en : nl);
  const [thuis, uit] = arg.pos;
  for (const id of [thuis, uit]) if (!E.club(data, id)) gebruik(L('onbekende club ', 'unknown club ') + id);

  // a fresh state: both squads with base dynamic records, nobody the manager's club
  const st = { v: 1, jaar: 0, clubId: null, dyn: Object.create(null) };
  for (const id of [thuis, uit]) for (const s of E.club(data, id).spelers) E.zorgDyn(st, s.id);
  if (typeof E.pasScoresToe === 'function') E.pasScoresToe(data, st);

  const m = E.maakWedstrijd(data, st, thuis, uit, arg.opties);
  E.speelUit(m);
  if (arg.json) {
    process.stdout.write(JSON.stringify(m, null, 1) + '\n');
    return;
  }

  const club = (k) => E.club(data, k === 0 ? thuis : uit);
  const clubNaam = (k) => club(k).kort || club(k).naam;
  const naam = (id) => {
    if (!id) return L('niemand', 'nobody');
    const s = E.speler(data, id);
    return s ? s.kort || s.naam : id;
  };
  const stand = (s) => s[0] + '-' + s[1];
  const kaart = (k) => (k === 'geel' ? L(', gele kaart', ', yellow card') : k === 'tweedegeel' ? L(', tweede geel: rood', ', second yellow: sent off')
    : k === 'rood' ? L(', rode kaart', ', red card') : '');
  const HOE = {
    open: L('uit het spel', 'open play'), voorzet: L('na een voorzet', 'from a cross'), counter: L('op de counter', 'on the counter'),
    afstand: L('van afstand', 'from distance'), corner: L('uit een hoekschop', 'from a corner'), vrijetrap: L('uit een vrije trap', 'from a free kick'),
    solo: L('na een solo', 'after a solo run'),
  };
  const AFLOOP = {
    redding: L('gered door ', 'saved by '), naast: L('naast', 'wide'), geblokt: L('geblokt', 'blocked'), paal: L('op de paal', 'off the woodwork'),
  };
  const VAR = { buitenspel: L('buitenspel', 'offside'), hands: L('hands', 'handball'), overtreding: L('een overtreding', 'a foul') };

  function regel(e) {
    const wie = (k) => clubNaam(k);
    switch (e.type) {
      case 'aftrap': return L('Aftrap.', 'Kick-off.');
      case 'kans': {
        const kans = ['', L('halve kans', 'half chance'), L('goede kans', 'good chance'), L('grote kans', 'big chance')][e.kwaliteit];
        const kop = e.kop ? L(' (kopbal)', ' (header)') : '';
        const aangever = e.assist ? L(', aangever ', ', assist ') + naam(e.assist) : '';
        const basis = wie(e.team) + ': ' + kans + ' ' + HOE[e.hoe] + (e.kant ? ' (' + L(e.kant, e.kant === 'rechts' ? 'right' : 'left') + ')' : '') +
          (e.variant ? ' [' + e.variant + ']' : '') + ', ' + naam(e.schutter) + kop + aangever + ', xG ' + e.xg;
        let afloop;
        if (e.afloop === 'goal') afloop = L('DOELPUNT! ', 'GOAL! ') + stand(e.stand) + (e.var === 'telt' ? L(' (VAR: telt)', ' (VAR: stands)') : '');
        else if (e.afloop === 'eigen') afloop = L('EIGEN DOELPUNT van ', 'OWN GOAL by ') + naam(e.eigen) + '! ' + stand(e.stand);
        else if (e.afloop === 'afgekeurd') afloop = L('doelpunt afgekeurd door de VAR voor ', 'goal ruled out by VAR for ') + VAR[e.var];
        else afloop = e.afloop === 'redding' ? AFLOOP.redding + naam(e.keeper) : AFLOOP[e.afloop];
        return basis + ' -> ' + afloop + (e.corner ? L(', hoekschop', ', corner') : '');
      }
      case 'strafschop': {
        const afloop = e.afloop === 'goal' ? L('BENUT! ', 'SCORED! ') + stand(e.stand) : e.afloop === 'redding' ? L('gestopt door ', 'saved by ') + naam(e.keeper) : L('naast', 'missed');
        return L('Strafschop voor ', 'Penalty to ') + wie(e.team) + (e.var ? ' (VAR)' : '') + ': ' + naam(e.dader) + L(' haalt ', ' brings down ') +
          naam(e.slachtoffer) + kaart(e.kaart) + '. ' + naam(e.nemer) + L(' neemt: ', ' takes it: ') + afloop;
      }
      case 'overtreding': return L('Overtreding van ', 'Foul by ') + naam(e.speler) + ' (' + wie(e.team) + L(') op ', ') on ') + naam(e.slachtoffer) + kaart(e.kaart);
      case 'buitenspel': return naam(e.speler) + ' (' + wie(e.team) + L(') staat buitenspel', ') is offside');
      case 'tijdrekken': return naam(e.speler) + ' (' + wie(e.team) + L(') rekt tijd', ') wastes time') + kaart(e.kaart);
      case 'blessure': return L('Blessure: ', 'Injury: ') + naam(e.speler) + ' (' + wie(e.team) + ')' + (e.ernstig
        ? L(', kan niet verder, ', ', cannot continue, ') + e.duur + L(' wedstrijden', ' matches') + (e.hoofd ? L(', hersenschudding', ', concussion') : '')
        : L(', speelt door', ', plays on'));
      case 'wissel': return L('Wissel ', 'Substitution ') + wie(e.team) + ': ' + naam(e.erin) + L(' voor ', ' for ') + naam(e.eraf) + ' (' + (REDENEN[e.reden] ? L(...REDENEN[e.reden]) : e.reden) + ')';
      case 'tactiek': return wie(e.team) + L(' speelt nu ', ' now plays ') + E.mentaliteitNaam(e.ment).toLowerCase();
      case 'extra': return L('Blessuretijd: ', 'Added time: ') + e.minuten + (e.minuten === 1 ? L(' minuut', ' minute') : L(' minuten', ' minutes'));
      case 'rust': return L('Rust: ', 'Half-time: ') + stand(e.stand);
      case 'tweedehelft': return L('De tweede helft begint.', 'The second half starts.');
      case 'verlenging': return L('Gelijk: verlenging. ', 'Level: extra time. ') + stand(e.stand);
      case 'startverlenging': return L('De verlenging begint.', 'Extra time starts.');
      case 'rustverlenging': return L('Rust in de verlenging: ', 'Half-time in extra time: ') + stand(e.stand);
      case 'tweedeverlenging': return L('De tweede helft van de verlenging begint.', 'The second half of extra time starts.');
      case 'serie': return L('Strafschoppen! ', 'Penalties! ') + wie(e.eerste) + L(' begint.', ' go first.');
      case 'pen': return L('Strafschop ', 'Penalty ') + e.nummer + ' ' + wie(e.team) + ': ' + naam(e.nemer) + ' ' +
        (e.raak ? L('raak', 'scores') : e.mis === 'redding' ? L('gestopt', 'saved') : L('mis', 'misses')) + ' (' + stand(e.score) + ')' + (e.beslist ? L(' BESLIST', ' DECIDED') : '');
      case 'einde': return L('Einde: ', 'Full time: ') + stand(e.stand) + (e.pen ? L(', na strafschoppen ', ', after penalties ') + stand(e.pen) : '') +
        (e.winnaar !== null ? ' (' + wie(e.winnaar) + ')' : '');
      default: return e.type;
    }
  }

  const uitvoer = [];
  uitvoer.push(club(0).naam + ' - ' + club(1).naam + '  (seed ' + m.seed + ', ' + m.soort + ')');
  uitvoer.push('');
  for (const e of m.gebeurtenissen) uitvoer.push(String(e.tijd).padStart(6) + "'  " + regel(e));
  uitvoer.push('');
  const s = m.stats;
  const totBezit = s[0].bezit + s[1].bezit;
  const bezit = (k) => (totBezit ? Math.round(100 * s[k].bezit / totBezit) : 50) + '%';
  const rijen = [
    [L('Doelpunten', 'Goals'), m.stand[0], m.stand[1]],
    [L('Balbezit', 'Possession'), bezit(0), bezit(1)],
    [L('Schoten', 'Shots'), s[0].schoten, s[1].schoten],
    [L('Op doel', 'On target'), s[0].opDoel, s[1].opDoel],
    ['xG', (s[0].xg || 0).toFixed(2), (s[1].xg || 0).toFixed(2)],
    [L('Hoekschoppen', 'Corners'), s[0].corners, s[1].corners],
    [L('Overtredingen', 'Fouls'), s[0].overtr, s[1].overtr],
    [L('Buitenspel', 'Offsides'), s[0].buitenspel, s[1].buitenspel],
    [L('Gele kaarten', 'Yellow cards'), s[0].geel, s[1].geel],
    [L('Rode kaarten', 'Red cards'), s[0].rood, s[1].rood],
    [L('Afgekeurd door de VAR', 'Ruled out by VAR'), s[0].varAf || 0, s[1].varAf || 0],
  ];
  const breedte = Math.max(16, clubNaam(0).length + 2, clubNaam(1).length + 2);
  uitvoer.push(''.padEnd(24) + clubNaam(0).padStart(breedte) + clubNaam(1).padStart(breedte));
  for (const [k, a, b] of rijen) uitvoer.push(String(k).padEnd(24) + String(a).padStart(breedte) + String(b).padStart(breedte));
  uitvoer.push('');
  for (let k = 0; k < 2; k++) {
    uitvoer.push(L('Cijfers ', 'Ratings ') + clubNaam(k) + ' (' + m.T[k].formatie + '):');
    for (const id of Object.keys(m.T[k].pm)) {
      const p = m.T[k].pm[id];
      if (!(id in m.cijfers)) continue;
      uitvoer.push('  ' + naam(id).padEnd(22) + String(m.cijfers[id]).padStart(5) + '  ' + p.min + "'" +
        (p.g ? '  ' + p.g + 'x' + L(' doel', ' goal') : '') + (p.a ? '  ' + p.a + 'x assist' : '') + (p.geel ? '  ' + L('geel', 'yellow') + ' ' + p.geel : '') +
        (p.rood ? '  ' + L('rood', 'red') : '') + (p.bl ? '  ' + L('geblesseerd ', 'injured ') + p.bl : ''));
    }
  }
  uitvoer.push('');
  uitvoer.push(L('Man van de wedstrijd: ', 'Man of the match: ') + naam(m.mvdw) + ' (' + m.cijfers[m.mvdw] + ')');
  process.stdout.write(uitvoer.join('\n') + '\n');
}

main();
