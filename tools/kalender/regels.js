'use strict';
// The rules of the football year 2026/27 from which tools/kalender/genereer.js
// makes the calendar data. Every date the generator writes follows from these
// rules (a weekday of a month, a weekend, a free midweek); none of them is a
// published fixture date. A day is written as [month, weekday, n]: the n-th
// such weekday of that month (n = -1: the last one) in the season's year
// (July to December 2026, January to June 2027). Weekdays: 0 Sunday ... 6 Saturday.

const ZO = 0, MA = 1, DI = 2, WO = 3, DO = 4, VR = 5, ZA = 6;

// Men's international windows: Monday to the Tuesday of the next week
// (the September/October window covers two weeks).
const INTERLANDS = [
  { van: [9, MA, 3], dagen: 16 },
  { van: [11, MA, 2], dagen: 9 },
  { van: [3, MA, 4], dagen: 9 },
  { naSeizoen: true, dagen: 9 }, // from the Monday after the last league day
];

// Women's international windows.
const INTERLANDS_V = [
  { van: [10, MA, 3], dagen: 9 },
  { van: [11, MA, 4], dagen: 9 },
  { van: [2, MA, 4], dagen: 9 },
  { van: [4, MA, 1], dagen: 9 },
  { naSeizoen: true, dagen: 9 },
];

// Latest day of a league season.
const SEIZOEN_EIND = '2027-05-30';

// Christmas and New Year: no continental or cup midweek.
const FEESTDAGEN = ['12-21', '01-03'];

// Continental club competitions. A week is given by its Monday; days within
// it as offsets from that Monday. `herfst`: league-phase matchdays spread
// over the free midweeks between two days; `januari`: fixed weeks after them.
const UEFA = {
  CL: {
    dagen: { tussen: ['09-14', '12-13'], aantal: 6, januari: [[1, MA, 3], [1, MA, 4]], vorm: [1, 2], laatste: [2, 2] },
    ko: [[[2, MA, 3], [2, MA, 4]], [[3, MA, 2], [3, MA, 3]], [[4, MA, 1], [4, MA, 2]], [[4, MA, -1], [5, MA, 1]]],
    koVorm: [1, 2],
    finale: { dag: [5, ZA, -1], stad: 'Madrid' },
    voor: [[[7, MA, 1], [7, MA, 2]], [[7, MA, 3], [7, MA, 4]], [[8, MA, 1], [8, MA, 2]], [[8, MA, 3], [8, MA, 4]]],
    voorVorm: [1, 2],
  },
  EL: {
    dagen: { tussen: ['09-14', '12-13'], aantal: 6, januari: [[1, MA, 3], [1, MA, 4]], vorm: [3, 3], laatste: [3, 3] },
    ko: [[[2, MA, 3], [2, MA, 4]], [[3, MA, 2], [3, MA, 3]], [[4, MA, 1], [4, MA, 2]], [[4, MA, -1], [5, MA, 1]]],
    koVorm: [3, 3],
    finale: { dag: [5, ZA, -1], min: 10, stad: 'Frankfurt' },
    voor: [[[7, MA, 1], [7, MA, 2]], [[7, MA, 3], [7, MA, 4]], [[8, MA, 1], [8, MA, 2]], [[8, MA, 3], [8, MA, 4]]],
    voorVorm: [3, 3],
  },
  ECL: {
    dagen: { tussen: ['10-01', '12-20'], aantal: 6, januari: [], vorm: [3, 3], laatste: [3, 3] },
    ko: [[[2, MA, 3], [2, MA, 4]], [[3, MA, 2], [3, MA, 3]], [[4, MA, 1], [4, MA, 2]], [[4, MA, -1], [5, MA, 1]]],
    koVorm: [3, 3],
    finale: { dag: [5, ZA, -1], min: 3, stad: 'Istanbul' },
    voor: [[[7, MA, 1], [7, MA, 2]], [[7, MA, 3], [7, MA, 4]], [[8, MA, 1], [8, MA, 2]], [[8, MA, 3], [8, MA, 4]]],
    voorVorm: [3, 3],
  },
  WCL: {
    vrouwen: true,
    dagen: { tussen: ['10-01', '12-20'], aantal: 6, januari: [], vorm: [1, 2], laatste: [2, 2] },
    ko: [[[2, MA, 2], [2, MA, 3]], [[3, MA, 3], [3, MA, 4]], [[4, MA, 3], [4, MA, 4]]],
    koVorm: [1, 2],
    finale: { dag: [5, ZA, -1], min: 7, stad: 'Warschau' },
    // Two mini-tournaments (semi-finals on Wednesday, final on Saturday),
    // then a round over two legs.
    voor: [[[8, MA, -1], [8, MA, -1]], [[9, MA, 1], [9, MA, 1]], [[9, MA, 3], [9, MA, 4]]],
    voorVormen: [[[2, 2], [5, 5]], [[2, 2], [5, 5]], [[2, 2], [2, 2]]],
  },
  WEC: {
    vrouwen: true,
    dagen: null,
    ko: [[[11, MA, 2], [11, MA, 3]], [[2, MA, 2], [2, MA, 3]], [[3, MA, 3], [3, MA, 4]], [[4, MA, -1], [5, MA, 1]]],
    koVorm: [2, 2],
    koLaatsteVorm: [5, 5], // the two-legged final on Saturdays
    finale: null,
    voor: [[[9, MA, 3], [9, MA, 4]], [[10, MA, 1], [10, MA, 2]]],
    voorVorm: [2, 2],
  },
};

// UEFA Super Cup: the Wednesday of the second full week of August.
const UEFA_SUPER = { week: [8, MA, 2], dag: 2, stadion: 'Stadio Friuli', stad: 'Udine' };

// Leagues by country. `start`: the Saturday of the first round; `eind`: the
// latest Saturday of the last round; `winter`: the winter break (month-day,
// both included; none where the league plays through); `weekend`: the
// round's days around its Saturday; `midweek`: a midweek round's days from
// Monday. `ligas`: the league keys with their own start or end.
const LANDEN = {
  nl: { start: [8, ZA, 2], eind: [5, ZA, 3], winter: ['12-21', '01-08'], weekend: [-1, 1], midweek: [1, 3],
    ligas: { 2: { start: [8, ZA, 1], eind: [5, ZA, 1] } } },
  gb: { start: [8, ZA, 4], eind: [5, ZA, 4], winter: null, weekend: [0, 2], midweek: [1, 2],
    ligas: { 21: { start: [8, ZA, 2], eind: [5, ZA, 1], weekend: [-1, 1] }, 311: { start: [8, ZA, 2], eind: [5, ZA, 1], weekend: [-1, 1] },
      411: { start: [8, ZA, 2], eind: [5, ZA, 1], weekend: [-1, 1] } } },
  es: { start: [8, ZA, 3], eind: [5, ZA, 4], winter: ['12-24', '01-01'], weekend: [-1, 2], midweek: [1, 3] },
  de: { start: [8, ZA, -1], eind: [5, ZA, 3], winter: ['12-21', '01-14'], weekend: [-1, 1], midweek: [1, 2],
    ligas: { 23: { start: [8, ZA, 1] }, 313: { start: [7, ZA, -1] } } },
  it: { start: [8, ZA, 4], eind: [5, ZA, 4], winter: ['12-31', '01-02'], weekend: [-1, 2], midweek: [1, 2] },
  fr: { start: [8, ZA, 4], eind: [5, ZA, 3], winter: ['12-21', '01-08'], weekend: [-1, 1], midweek: [1, 2] },
  be: { start: [7, ZA, -1], eind: [5, ZA, 3], winter: ['12-24', '01-14'], weekend: [-1, 1], midweek: [1, 2],
    ligas: { 26: { start: [8, ZA, 2], eind: [4, ZA, -1] } } },
  pt: { start: [8, ZA, 2], eind: [5, ZA, 3], winter: ['12-24', '12-27'], weekend: [-1, 2], midweek: [1, 2] },
  sc: { start: [8, ZA, 1], eind: [5, ZA, 3], winter: ['01-04', '01-22'], weekend: [-1, 1], midweek: [1, 2] },
  tr: { start: [8, ZA, 2], eind: [5, ZA, 4], winter: ['12-28', '01-14'], weekend: [-1, 2], midweek: [1, 2] },
  gr: { start: [8, ZA, 4], eind: [4, ZA, -1], winter: ['12-24', '01-02'], weekend: [-1, 1], midweek: [1, 2] },
  at: { start: [7, ZA, -1], eind: [5, ZA, 4], winter: ['12-14', '02-05'], weekend: [-1, 1], midweek: [1, 2] },
  ch: { start: [7, ZA, 3], eind: [5, ZA, 4], winter: ['12-21', '01-28'], weekend: [0, 1], midweek: [1, 2] },
  dk: { start: [7, ZA, 3], eind: [5, ZA, 4], winter: ['12-07', '02-12'], weekend: [-1, 2], midweek: [1, 2] },
  cz: { start: [7, ZA, -1], eind: [5, ZA, 3], winter: ['12-14', '02-05'], weekend: [-1, 1], midweek: [1, 2] },
  hr: { start: [7, ZA, 3], eind: [5, ZA, 4], winter: ['12-21', '01-28'], weekend: [-1, 1], midweek: [1, 2] },
  rs: { start: [7, ZA, 3], eind: [5, ZA, 1], winter: ['12-14', '02-05'], weekend: [-1, 1], midweek: [1, 2] },
  pl: { start: [7, ZA, 3], eind: [5, ZA, 4], winter: ['12-14', '01-28'], weekend: [-1, 2], midweek: [1, 2] },
  ua: { start: [8, ZA, 1], eind: [5, ZA, 4], winter: ['12-07', '02-26'], weekend: [-1, 1], midweek: [1, 2] },
  il: { start: [8, ZA, 4], eind: [5, ZA, 1], winter: null, weekend: [0, 2], midweek: [1, 2] },
  cy: { start: [8, ZA, 4], eind: [4, ZA, 3], winter: ['12-24', '01-03'], weekend: [-1, 1], midweek: [1, 2] },
  hu: { start: [7, ZA, -1], eind: [5, ZA, 4], winter: ['12-14', '01-28'], weekend: [-1, 1], midweek: [1, 2] },
  ro: { start: [7, ZA, 2], eind: [4, ZA, -1], winter: ['12-21', '01-21'], weekend: [-1, 2], midweek: [1, 2] },
  sk: { start: [7, ZA, -1], eind: [5, ZA, 4], winter: ['12-14', '02-05'], weekend: [-1, 1], midweek: [1, 2] },
  si: { start: [7, ZA, 3], eind: [5, ZA, 4], winter: ['12-14', '02-12'], weekend: [-1, 1], midweek: [1, 2] },
  bg: { start: [7, ZA, 3], eind: [4, ZA, -1], winter: ['12-14', '02-12'], weekend: [-1, 2], midweek: [1, 2] },
  az: { start: [8, ZA, 2], eind: [5, ZA, 4], winter: ['12-21', '01-21'], weekend: [-1, 1], midweek: [1, 2] },
  // Women's leagues: the women's windows and the women's continental weeks.
  nlv: { vrouwen: true, start: [9, ZA, 1], eind: [5, ZA, 3], winter: ['12-21', '01-14'], weekend: [-1, 1], midweek: [2, 3] },
  gbv: { vrouwen: true, start: [9, ZA, 2], eind: [5, ZA, 2], winter: ['12-21', '01-07'], weekend: [0, 1], midweek: [2, 3] },
  esv: { vrouwen: true, start: [9, ZA, 1], eind: [5, ZA, 4], winter: ['12-21', '01-02'], weekend: [0, 1], midweek: [2, 3] },
  dev: { vrouwen: true, start: [9, ZA, 1], eind: [5, ZA, 3], winter: ['12-14', '02-05'], weekend: [-1, 1], midweek: [2, 3] },
  frv: { vrouwen: true, start: [9, ZA, 1], eind: [5, ZA, 1], winter: ['12-21', '01-14'], weekend: [0, 1], midweek: [2, 3] },
  itv: { vrouwen: true, start: [9, ZA, 1], eind: [5, ZA, 3], winter: ['12-21', '01-14'], weekend: [0, 1], midweek: [2, 3] },
};

// The leagues with a calendar of their own: a country's top league and its
// second level (England to the fourth, Germany to the third), the women's
// top leagues.
const LIGA_DIEPTE = { gb: 3, de: 2 };

// National cups: the round names before the final (in the game's Dutch
// names), the first round and the final, and whether rounds are played at
// weekends. Rounds between the first and the final are spread over the free
// midweeks (or weekends) in between.
const GENERIEK = ['voorronde', 'eerste ronde', 'achtste finales', 'kwartfinales', 'halve finales'];
const BEKERS = {
  nl: { rondes: ['eerste voorronde', 'tweede voorronde', 'eerste ronde', 'tweede ronde', 'achtste finales', 'kwartfinales', 'halve finales'],
    eerste: [8, MA, -1], finale: [4, ZO, 3], stadion: 'De Kuip', stad: 'Rotterdam' },
  gb: { rondes: ['vierde kwalificatieronde', 'eerste ronde', 'tweede ronde', 'derde ronde', 'vierde ronde', 'vijfde ronde', 'kwartfinales', 'halve finales'],
    eerste: [10, MA, 2], finale: [5, ZA, 3], weekend: true, stadion: 'Wembley', stad: 'Londen' },
  es: { rondes: ['eerste ronde', 'tweede ronde', 'zestiende finales', 'achtste finales', 'kwartfinales', 'halve finales'],
    eerste: [10, MA, -1], finale: [4, ZA, -1] },
  de: { rondes: ['eerste ronde', 'tweede ronde', 'achtste finales', 'kwartfinales', 'halve finales'],
    eerste: [8, MA, 2], eersteWeekend: true, finale: [5, ZA, 4], stadion: 'Olympiastadion', stad: 'Berlijn' },
  it: { rondes: GENERIEK, eerste: [8, MA, 2], eersteWeekend: true, finale: [5, WO, 2], stadion: 'Stadio Olimpico', stad: 'Rome' },
  fr: { rondes: ['achtste ronde', 'laatste 64', 'zestiende finales', 'achtste finales', 'kwartfinales', 'halve finales'],
    eerste: [11, MA, 3], weekend: true, finale: [5, ZA, 4], stadion: 'Stade de France', stad: 'Saint-Denis' },
  be: { rondes: ['derde ronde', 'vierde ronde', 'vijfde ronde', '1/32 finales', '1/16 finales', 'achtste finales', 'kwartfinales', 'halve finales'],
    eerste: [8, MA, 1], finale: [5, ZA, 1], stadion: 'Koning Boudewijnstadion', stad: 'Brussel' },
  pt: { rondes: GENERIEK, eerste: [9, MA, 2], finale: [5, ZO, 4], stadion: 'Estádio Nacional', stad: 'Oeiras' },
  sc: { rondes: GENERIEK, eerste: [11, MA, 4], weekend: true, finale: [5, ZA, -1], stadion: 'Hampden Park', stad: 'Glasgow' },
};
// Countries with the generic cup: first round in the third week of September,
// final on the second Saturday of May unless given.
const BEKER_LANDEN = ['tr', 'gr', 'at', 'ch', 'dk', 'cz', 'hr', 'rs', 'pl', 'ua', 'il', 'cy', 'hu', 'ro', 'sk', 'si', 'bg', 'az',
  'no', 'se', 'ie', 'is', 'kz', 'wa', 'nx', 'nlv', 'gbv', 'dev', 'esv', 'frv', 'itv'];
const BEKER_STANDAARD = { rondes: GENERIEK, eerste: [9, MA, 3], finale: [5, ZA, 2] };

// National super cups: the Sunday (or Saturday) before the league's first
// weekend, at the venue where the country plays it.
const SUPER = {
  nl: { dag: ZO, weken: 1 }, gb: { dag: ZO, weken: 1, stadion: 'Wembley', stad: 'Londen' }, es: { dag: WO, weken: 1 },
  de: { dag: ZA, weken: 1 }, it: { dag: ZA, weken: 1 }, fr: { dag: ZO, weken: 2 }, be: { dag: ZA, weken: 1 },
  pt: { dag: ZA, weken: 1 }, tr: { dag: ZA, weken: 1 }, gr: { dag: ZO, weken: 1 },
};

// Transfer windows: summer from 1 July (England and France mid-June) to
// 1 September, winter from 1 January to 1 February; a closing day on a
// weekend moves to the Monday after. Countries with a long winter break open
// and close later in winter.
const VENSTERS = {
  standaard: { zomer: ['07-01', '09-01'], winter: ['01-01', '02-01'] },
  gb: { zomer: ['06-15', '09-01'] },
  fr: { zomer: ['06-16', '09-01'] },
  it: { winter: ['01-02', '02-02'] },
  es: { winter: ['01-02', '02-02'] },
  tr: { zomer: ['07-01', '09-11'], winter: ['01-08', '02-05'] },
  ua: { winter: ['01-11', '03-03'] },
  ro: { winter: ['01-16', '02-12'] },
  rs: { winter: ['01-15', '02-10'] },
  bg: { winter: ['01-15', '02-20'] },
  ch: { winter: ['01-01', '02-15'] },
};

module.exports = {
  ZO, MA, DI, WO, DO, VR, ZA,
  INTERLANDS, INTERLANDS_V, SEIZOEN_EIND, FEESTDAGEN, UEFA, UEFA_SUPER, LANDEN, LIGA_DIEPTE,
  BEKERS, BEKER_LANDEN, BEKER_STANDAARD, SUPER, VENSTERS,
};
