'use strict';
/* Writes the small test world test/fixtures/wereld-klein.js (TRIVELO_DATA)
   and test/fixtures/oud-klein.js (TRIVELO_OUD).
   The small world has the full format of the real one but only a few leagues
   with fewer clubs than the league table gives them, so the validator checks
   it with the league counts and competition shapes switched off
   (`valideer(data, oud, { tellingen: false })`).
   What it holds, for the tests that lean on it:
   - leagues 1 (6 clubs), 2 (6 clubs, with the reserve team "jongamstel" of
     "amstel"), 3 (4 amateur clubs), 16 (4 Belgian clubs), 101 (4 women's
     clubs, land "nlv") and 4 clubs with divisie 0 ("zwaluwen", a Dutch
     amateur cup club; "sabana", a Costa Rican club WITHOUT a goalkeeper;
     "lagos", a Nigerian club; "reienv", a Belgian women's club, land "bev");
   - "amstel" has captain "amstel-4", "maasstad-9" is on loan from
     "domstad", "lichtstad" has players out on loan, "tukkers" has capacity
     null, player "domstad-14" has no age and "hofstad-12" no market value
     (geschat); "amstel-j1" is an academy player;
   - country "xs" (Seychelles) has a null Dutch demonym.
   Deterministic: run `node tools/wereld/maak-fixtures.js` to write both files. */
const fs = require('node:fs');
const path = require('node:path');

const UIT = path.join(__dirname, '..', '..', 'test', 'fixtures');

function maakRng(seed) {
  let a = seed >>> 0;
  return function () {
    a = (a + 0x6D2B79F5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
const rnd = maakRng(20260808);
const kies = (lijst) => lijst[Math.floor(rnd() * lijst.length)];
const tussen = (a, b) => a + Math.floor(rnd() * (b - a + 1));

const LANDEN = {
  nl: ['Nederland', 'Nederlands'], be: ['België', 'Belgisch'], de: ['Duitsland', 'Duits'],
  gb: ['Engeland', 'Engels'], sc: ['Schotland', 'Schots'], ma: ['Marokko', 'Marokkaans'],
  sr: ['Suriname', 'Surinaams'], tr: ['Turkije', 'Turks'], es: ['Spanje', 'Spaans'],
  br: ['Brazilië', 'Braziliaans'], cr: ['Costa Rica', 'Costa Ricaans'], ng: ['Nigeria', 'Nigeriaans'],
  xk: ['Kosovo', 'Kosovaars'], xs: ['Seychellen', null],
};
const EN_LANDEN = {
  nl: ['the Netherlands', 'Dutch'], be: ['Belgium', 'Belgian'], de: ['Germany', 'German'],
  gb: ['England', 'English'], sc: ['Scotland', 'Scottish'], ma: ['Morocco', 'Moroccan'],
  sr: ['Suriname', 'Surinamese'], tr: ['Turkey', 'Turkish'], es: ['Spain', 'Spanish'],
  br: ['Brazil', 'Brazilian'], cr: ['Costa Rica', 'Costa Rican'], ng: ['Nigeria', 'Nigerian'],
  xk: ['Kosovo', 'Kosovan'], xs: ['the Seychelles', 'Seychellois'],
};

const NAMEN = {
  nl: { v: ['Daan', 'Sem', 'Lucas', 'Milan', 'Thijs', 'Jesse', 'Bram', 'Ruben', 'Stijn', 'Jens', 'Koen', 'Niels'],
    a: ['de Vries', 'Jansen', 'van Dijk', 'Bakker', 'Visser', 'Smit', 'Meijer', 'de Boer', 'Mulder', 'Bos', 'Vos', 'Peters', 'Hendriks', 'van Leeuwen', 'Dekker', 'Brouwer'] },
  nlv: { v: ['Lieke', 'Sanne', 'Fleur', 'Iris', 'Noor', 'Esmee', 'Romée', 'Jill', 'Vera', 'Femke'],
    a: ['van den Berg', 'Kok', 'Jacobs', 'de Haan', 'Vermeulen', 'Schouten', 'Willems', 'Hoekstra'] },
  be: { v: ['Arne', 'Wout', 'Jonas', 'Mathis', 'Lander', 'Maxime', 'Tibo', 'Senne'],
    a: ['Peeters', 'Maes', 'Claes', 'Goossens', 'Wouters', 'De Smet', 'Dubois', 'Lambert'] },
  bev: { v: ['Tessa', 'Janice', 'Marie', 'Elena', 'Lotte'], a: ['Wuyts', 'Cayman', 'Dhont', 'Biesmans'] },
  de: { v: ['Jonas', 'Felix', 'Lukas', 'Niklas'], a: ['Müller', 'Schmidt', 'Schneider', 'Fischer'] },
  ma: { v: ['Youssef', 'Anass', 'Ilias', 'Bilal'], a: ['El Idrissi', 'Benali', 'Ait Ali', 'Chakir'] },
  sr: { v: ['Jurgen', 'Kenneth', 'Roscello'], a: ['Rellum', 'Doelwijt', 'Kasanwirjo'] },
  tr: { v: ['Emre', 'Burak', 'Kerem'], a: ['Yılmaz', 'Kaya', 'Demir'] },
  es: { v: ['Pablo', 'Álvaro', 'Diego'], a: ['García', 'Martín', 'Navarro'] },
  br: { v: ['Gabriel', 'Matheus', 'Thiago'], a: ['Silva', 'Souza', 'Oliveira'] },
  cr: { v: ['Josué', 'Kendall', 'Yeltsin', 'Randall', 'Bryan', 'Jefferson'], a: ['Vargas', 'Mora', 'Jiménez', 'Rojas', 'Solano', 'Chacón', 'Araya'] },
  ng: { v: ['Chinedu', 'Emeka', 'Tunde', 'Samuel', 'Victor'], a: ['Okafor', 'Adeyemi', 'Eze', 'Balogun', 'Nwosu'] },
  xk: { v: ['Arbër', 'Florent'], a: ['Berisha', 'Krasniqi'] },
  gb: { v: ['Jack', 'Harry'], a: ['Walker', 'Wright'] },
  sc: { v: ['Callum'], a: ['McGregor'] },
  xs: { v: ['Jean-Paul'], a: ['Esparon'] },
};

// [id, naam, kort, bijnaam, stad, stadion, capaciteit, divisie, land, extra]
const CLUBS = [
  ['amstel', 'Amstelsche FC', 'Amstelsche', 'de Grachtenjongens', 'Amsterdam', 'het Amstelstadion', 52000, 1, 'nl', { trainer: 'Pieter Groeneveld', jeugdteam: 'Jong Amstelsche' }],
  ['maasstad', 'Maasstad Rotterdam', 'Maasstad', 'de Havenploeg', 'Rotterdam', 'de Kolk', 47000, 1, 'nl', { trainer: 'Gijs van Aken' }],
  ['lichtstad', 'SV Lichtstad', 'Lichtstad', 'de Boeren', 'Eindhoven', 'het Lichtstadion', 35000, 1, 'nl', {}],
  ['domstad', 'FC Domstad', 'Domstad', 'de Domstedelingen', 'Utrecht', 'de Galgenwaard-arena', 23000, 1, 'nl', {}],
  ['tukkers', 'VV Twente Oost', 'Twente Oost', 'de Tukkers', 'Enschede', 'het Oosterveld', null, 1, 'nl', {}],
  ['hofstad', "Hofstad '08", 'Hofstad', 'de Residentieclub', 'Den Haag', 'het Zuiderpark', 15000, 1, 'nl', { trainer: 'Marco Verhoef' }],
  ['jongamstel', 'Jong Amstelsche FC', 'Jong Amstelsche', '', 'Amsterdam', 'het Amstelstadion', 2000, 2, 'nl', { jong: 'amstel' }],
  ['sleutelstad', 'FC Sleutelstad', 'Sleutelstad', 'de Leidenaren', 'Leiden', 'het Morsveld', 8200, 2, 'nl', {}],
  ['martini', 'SC Martini', 'Martini', 'de Trots van het Noorden', 'Groningen', 'de Euroborg', 22500, 2, 'nl', {}],
  ['kaasstad', 'AFC Kaasstad', 'Kaasstad', 'de Kaaskoppen', 'Alkmaar', 'het Alkmaarderhout', 9000, 2, 'nl', {}],
  ['vestingstad', 'NAC Vesting', 'Vesting', 'de Vestingstedelingen', 'Breda', 'het Rat Verlegh-terrein', 19000, 2, 'nl', {}],
  ['keizerstad', 'NEC Keizerstad', 'Keizerstad', 'de Keizerstedelingen', 'Nijmegen', 'de Goffert', 12500, 2, 'nl', {}],
  ['kustwijk', 'VV Kustwijk', 'Kustwijk', 'de Kustboys', 'Katwijk', 'het sportpark van Kustwijk', 6500, 3, 'nl', { amateur: 1 }],
  ['botterdorp', 'SV Botterdorp', 'Botterdorp', '', 'Spakenburg', 'het sportpark van Botterdorp', 8000, 3, 'nl', { amateur: 1 }],
  ['bloemendorp', 'RVV Bloemendorp', 'Bloemendorp', '', 'Rijnsburg', 'het sportpark van Bloemendorp', 3500, 3, 'nl', { amateur: 1 }],
  ['polderboys', 'VV Polderboys', 'Polderboys', 'de Polderjongens', 'Lelystad', 'het sportpark van Polderboys', 1500, 3, 'nl', { amateur: 1 }],
  ['reienstad', 'Club Reienstad', 'Reienstad', 'de Blauw-Zwarten', 'Brugge', 'het Jan Breydel-veld', 29000, 16, 'be', { trainer: 'Jan Verbeke' }],
  ['scheldestad', 'Scheldestad SK', 'Scheldestad', 'de Sinjoren', 'Antwerpen', 'de Bosuil', 16000, 16, 'be', {}],
  ['artevelde', 'KAA Artevelde', 'Artevelde', 'de Buffalo’s', 'Gent', 'de Ottenarena', 20000, 16, 'be', {}],
  ['kanaal', 'KV Kanaal', 'Kanaal', 'de Kanaries', 'Mechelen', 'het Achter de Kazerne', 16700, 16, 'be', {}],
  ['amstelv', 'Amstelsche FC Vrouwen', 'Amstelsche', 'de Grachtenmeiden', 'Amsterdam', 'het Amstelveld', 4000, 101, 'nlv', { v: true }],
  ['lichtstadv', 'SV Lichtstad Vrouwen', 'Lichtstad', '', 'Eindhoven', 'de Herdgang', 2500, 101, 'nlv', { v: true }],
  ['domstadv', 'FC Domstad Vrouwen', 'Domstad', '', 'Utrecht', 'het Zoudenbalch', 1500, 101, 'nlv', { v: true }],
  ['hofstadv', "Hofstad '08 Vrouwen", 'Hofstad', '', 'Den Haag', 'het Zuiderpark', 15000, 101, 'nlv', { v: true, capGeschat: 1 }],
  ['zwaluwen', "VV De Zwaluwen '30", 'Zwaluwen', '', 'Hoorn', 'het sportpark van De Zwaluwen', 1200, 0, 'nl', { amateur: 1, echt: 1 }],
  ['sabana', 'Club Sabana', 'Sabana', 'de Morados', 'San José', 'het Estadio de la Sabana', 17900, 0, 'cr', {}],
  ['lagos', 'Lagos Stars FC', 'Lagos Stars', '', 'Lagos', 'het Onikan-stadion', 10000, 0, 'ng', {}],
  ['reienv', 'Club Reienstad Vrouwen', 'Reienstad', '', 'Brugge', 'het Olympiapark', 1000, 0, 'bev', { v: true }],
];

// Squad size and mean score by league.
const NIVEAU = { 1: [18, 66], 2: [16, 56], 3: [14, 44], 16: [16, 62], 101: [14, 52], 0: [14, 50] };
const POS_ROL = { K: ['K'], V: ['RB', 'CV', 'CV', 'LB'], M: ['VM', 'CM', 'CM', 'AM', 'RM', 'LM'], A: ['RA', 'LA', 'SP', 'SP'] };

function landVanSpeler(club) {
  if (club.land === 'nl' || club.land === 'nlv') {
    const x = rnd();
    if (x < 0.7) return 'nl';
    return kies(['be', 'de', 'ma', 'sr', 'tr', 'es', 'br', 'xk', 'gb', 'sc', 'xs']);
  }
  if (club.land === 'be' || club.land === 'bev') return rnd() < 0.7 ? 'be' : kies(['nl', 'ma', 'ng', 'de']);
  return club.land;
}

function naamVoor(nat, vrouw) {
  const tabel = (vrouw && NAMEN[nat + 'v']) || NAMEN[nat];
  const voor = kies(tabel.v);
  const achter = kies(tabel.a);
  return { naam: voor + ' ' + achter, kort: achter };
}

function speler(club, id, pos, soort, niveau) {
  const vrouw = !!club.v;
  const nat = landVanSpeler(club);
  const n = naamVoor(nat, vrouw);
  const rol = kies(POS_ROL[pos]);
  const lft = soort === 'j' ? tussen(15, 20) : tussen(18, 34);
  const score = Math.max(20, Math.min(91, Math.round(niveau + (rnd() - 0.5) * 16 - (soort === 'j' ? 18 : 0))));
  const p = {
    id, nr: null, naam: n.naam, kort: n.kort, nat, pos, lft, score,
    waarde: Math.round(Math.pow(score / 50, 6) * 1.2 * 1000) / 1000,
    geschat: false, rol, rol2: null,
  };
  if (soort === 's' && rnd() < 0.15) p.rol2 = kies(POS_ROL[pos === 'K' ? 'V' : pos].filter((r) => r !== rol));
  if (soort === 'j') p.waarde = Math.round(p.waarde * 300) / 1000;
  const jaar = 2026 - lft - (rnd() < 0.7 ? 1 : 0);
  const maand = jaar === 2026 - lft ? tussen(1, 9) : tussen(11, 12);
  p.gd = jaar + '-' + String(maand).padStart(2, '0') + '-' + String(tussen(1, 28)).padStart(2, '0');
  if (lft <= 23) {
    p.pa = Math.min(95, Math.max(24, score + tussen(2, 18)));
    p.talent = Math.round((0.8 + rnd() * 0.6) * 100) / 100;
  }
  if (vrouw) p.v = true;
  if (club.amateur) p.ama = 1;
  if (soort === 'j') p.jeugd = 1;
  return p;
}

function bouwClubs() {
  const clubs = [];
  for (const [id, naam, kort, bijnaam, stad, stadion, capaciteit, divisie, land, x] of CLUBS) {
    const c = { id, naam, kort, bijnaam, stad, stadion, capaciteit, trainer: x.trainer || '', spelers: [], aanvoerder: null, divisie, land, jeugd: [] };
    if (x.jeugdteam) c.jeugdteam = x.jeugdteam;
    for (const k of ['v', 'jong', 'amateur', 'capGeschat', 'echt']) if (x[k] !== undefined) c[k] = x[k];
    const [grootte, niveau] = NIVEAU[divisie];
    const lijnen = id === 'sabana' ? ['V', 'V', 'V', 'V', 'V', 'M', 'M', 'M', 'M', 'M', 'A', 'A', 'A']
      : ['K', 'K', 'V', 'V', 'V', 'V', 'V', 'M', 'M', 'M', 'M', 'M', 'A', 'A', 'A', 'K', 'V', 'M'].slice(0, grootte);
    let teller = 0;
    const nummers = [1, 16, 2, 3, 4, 5, 15, 6, 8, 10, 14, 18, 7, 9, 11, 22, 21, 20];
    lijnen.forEach((pos, i) => {
      const p = speler(c, id + '-' + (++teller), pos, 's', niveau);
      p.nr = id === 'sabana' ? null : nummers[i];
      c.spelers.push(p);
    });
    if (divisie !== 0 && !c.v) {
      for (let i = 0; i < 3; i++) c.jeugd.push(speler(c, id + '-j' + (i + 1), kies(['V', 'M', 'A', 'K']), 'j', niveau));
    }
    clubs.push(c);
  }
  const vind = (id) => clubs.find((c) => c.id === id);
  const p = (id) => { for (const c of clubs) for (const s of c.spelers) if (s.id === id) return s; return null; };
  vind('amstel').aanvoerder = 'amstel-4';
  // A player on loan from Domstad at Maasstad.
  const huur = p('maasstad-9');
  huur.huur = { van: 'domstad', tot: '2027-06' };
  // Players of Lichtstad out on loan outside the game.
  const licht = vind('lichtstad');
  licht.uitgeleend = [1, 2].map((i) => {
    const s = speler(licht, 'lichtstad-u' + i, i === 1 ? 'M' : 'A', 's', 52);
    s.uit = { aan: i === 1 ? 'FC Kopenhagen' : 'Sparta Praag', tot: '2027-06' };
    return s;
  });
  // Edge cases: no age, no market value.
  const zonderLft = p('domstad-14');
  zonderLft.lft = null; delete zonderLft.gd;
  const zonderWaarde = p('hofstad-12');
  zonderWaarde.waarde = null; zonderWaarde.geschat = true;
  const breed = p('keizerstad-8'); breed.breed = true;
  const wb = p('amstel-3'); wb.wb = 'R'; wb.rol = 'RB'; wb.rol2 = null;
  // A youth player who moved up into the reserve team keeps his academy id in `van`.
  const jong = p('jongamstel-10');
  jong.jeugd = 1; jong.van = 'amstel-j9'; jong.lft = 18; jong.gd = '2008-03-14';
  return clubs;
}

function bouw() {
  const clubs = bouwClubs();
  const ids = (lijst) => lijst.map((id) => [id]);
  const data = {
    seizoen: '2026/27',
    competitie: 'Eredivisie',
    peildatum: '8 oktober 2026',
    landen: LANDEN,
    en: {
      landen: EN_LANDEN,
      steden: { 'Den Haag': 'The Hague', Antwerpen: 'Antwerp', Brugge: 'Bruges', Gent: 'Ghent' },
      bijnamen: { 'de Boeren': 'the Farmers', 'de Havenploeg': 'the Harbour Side', 'de Tukkers': 'the Tukkers', 'de Kanaries': 'the Canaries' },
    },
    europa: {
      CL: { naam: 'Champions League', potten: ids(['amstel', 'reienstad', 'lichtstad', 'scheldestad']) },
      EL: { naam: 'Europa League', potten: ids(['maasstad', 'artevelde', 'domstad', 'kanaal']) },
      WCL: { naam: "Women's Champions League", potten: [['amstelv', 'reienv'], ['lichtstadv', 'hofstadv']],
        dagen: [[['amstelv', 'hofstadv'], ['lichtstadv', 'reienv']], [['reienv', 'amstelv'], ['hofstadv', 'lichtstadv']]] },
      CCC: { naam: 'CONCACAF Champions Cup', potten: [['sabana']] },
      CAFCL: { naam: 'CAF Champions League', potten: [['lagos']] },
    },
    clubs,
  };
  const oud = {
    'amstel-j7': ['amstel', 'j', { id: 'amstel-j7', nr: null, naam: 'Tim Vonk', kort: 'Vonk', nat: 'nl', pos: 'M', lft: 17, score: 41, waarde: 0.05, geschat: false, rol: 'CM', rol2: null, jeugd: 1 }],
    'maasstad-77': ['maasstad', 's', { id: 'maasstad-77', nr: 27, naam: 'Kevin Brink', kort: 'Brink', nat: 'nl', pos: 'V', lft: 29, score: 58, waarde: 0.9, geschat: false, rol: 'CV', rol2: null }],
    'amstel-3': ['amstel', 's', { id: 'amstel-3', nr: 4, naam: 'Oude Naam', kort: 'Naam', nat: 'nl', pos: 'V', lft: 30, score: 55, waarde: 0.5, geschat: false, rol: 'CV', rol2: null }],
  };
  return { data, oud };
}

// JSON with short values on one line, so a player record reads as one line.
function netJson(x, inspring) {
  const kort = JSON.stringify(x);
  if (kort.length <= 150 || x === null || typeof x !== 'object') return kort;
  const dieper = inspring + ' ';
  if (Array.isArray(x)) return '[\n' + x.map((v) => dieper + netJson(v, dieper)).join(',\n') + '\n' + inspring + ']';
  return '{\n' + Object.keys(x).map((k) => dieper + JSON.stringify(k) + ': ' + netJson(x[k], dieper)).join(',\n') + '\n' + inspring + '}';
}

function schrijf(naam, globaal, waarde, kop) {
  const tekst = kop + 'var ' + globaal + ' = ' + netJson(waarde, '') + ';\n';
  const doel = path.join(UIT, naam);
  fs.mkdirSync(UIT, { recursive: true });
  fs.writeFileSync(doel + '.tmp', tekst);
  fs.renameSync(doel + '.tmp', doel);
  console.log('geschreven: ' + path.relative(process.cwd(), doel) + ' (' + tekst.length + ' tekens)');
}

if (require.main === module) {
  const { data, oud } = bouw();
  schrijf('wereld-klein.js', 'TRIVELO_DATA', data,
    '/* Small test world in the format of the generated world (written by tools/wereld/maak-fixtures.js;\n' +
    '   see the header there for what it holds). Valid with the league counts switched off. */\n');
  schrijf('oud-klein.js', 'TRIVELO_OUD', oud,
    '/* Earlier-edition players of the small test world (written by tools/wereld/maak-fixtures.js):\n' +
    '   "amstel-j7" (academy of amstel) and "maasstad-77" (squad of maasstad) exist only here;\n' +
    '   "amstel-3" also exists in the current world and is never restored. */\n');
}

module.exports = { bouw };
