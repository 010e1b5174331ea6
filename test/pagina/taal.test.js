'use strict';
// Language and texts: the choice of language at load, L, the English
// helpers, round names, the women's mode and choosing another language.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');


// The page up to and including the language module, with extra globals.
function pagina(globals = {}) {
  return laadPagina({ vervang: KLEINE_WERELD, tot: 'schermen/taal.js', globals });
}

function browser({ taal = '__TRIVELO_TAAL__', opgeslagen = null, navigatorTaal, opslagFout = false } = {}) {
  const documentElement = { lang: '' };
  const geschreven = [];
  const localStorage = {
    getItem(k) {
      if (opslagFout) throw new Error('geen toegang');
      return k === 'trivelo.taal' ? opgeslagen : null;
    },
    setItem(k, v) { geschreven.push([k, v]); },
  };
  const navigator = navigatorTaal === undefined ? {} : { language: navigatorTaal };
  const ctx = pagina({ TRIVELO_TAAL: taal, document: { documentElement }, localStorage, navigator });
  return { ctx, documentElement, geschreven };
}

const nl = pagina();
const en = pagina({ TRIVELO_TAAL: 'en' });

test('the language is chosen once at load: host, then stored choice, then browser', () => {
  const gevallen = [
    // [what the host filled in, stored choice, browser language, expected]
    ['en', null, 'nl-NL', 'en'],
    ['nl', 'en', 'de-DE', 'nl'],
    ['__TRIVELO_TAAL__', null, 'NL-be', 'nl'],
    ['__TRIVELO_TAAL__', null, 'de-DE', 'en'],
    ['__TRIVELO_TAAL__', null, undefined, 'nl'],
    ['__TRIVELO_TAAL__', 'en', 'nl-NL', 'en'],
    ['', 'nl', 'en-GB', 'nl'],
    ['', 'fr', 'en-GB', 'en'],
    ['EN', null, 'nl', 'nl'],
    ['de', null, 'fr-FR', 'en'],
  ];
  for (const [taal, opgeslagen, navigatorTaal, verwacht] of gevallen) {
    const { ctx, documentElement } = browser({ taal, opgeslagen, navigatorTaal });
    const uitleg = JSON.stringify({ taal, opgeslagen, navigatorTaal });
    assert.equal(ctx.Taal.nu, verwacht, uitleg);
    assert.equal(ctx.Taal.en, verwacht === 'en', uitleg);
    assert.equal(documentElement.lang, verwacht, `lang attribute for ${uitleg}`);
  }
});

test('a local store that cannot be read counts as nothing stored', () => {
  assert.equal(browser({ opslagFout: true, navigatorTaal: 'de-DE' }).ctx.Taal.nu, 'en');
  assert.equal(browser({ opslagFout: true, navigatorTaal: 'nl' }).ctx.Taal.nu, 'nl');
});

test('anything failing on the way gives Dutch', () => {
  const navigator = {};
  Object.defineProperty(navigator, 'language', { get() { throw new Error('kapot'); } });
  const ctx = pagina({ document: { documentElement: {} }, navigator });
  assert.equal(ctx.Taal.nu, 'nl');
});

test('without a page the module runs in Dutch unless the host said English', () => {
  assert.equal(nl.Taal.nu, 'nl');
  assert.equal(nl.L('ja', 'yes'), 'ja');
  // no document: the browser language plays no part
  assert.equal(pagina({ navigator: { language: 'en-US' } }).Taal.nu, 'nl');
  assert.equal(en.Taal.nu, 'en');
  assert.equal(en.L('ja', 'yes'), 'yes');
});

test('L selects whole tables in one call', () => {
  const nlTabel = { licht: 'Licht', zwaar: 'Zwaar' };
  const enTabel = { licht: 'Light', zwaar: 'Heavy' };
  assert.equal(en.L(nlTabel, enTabel), enTabel);
  assert.equal(nl.L(nlTabel, enTabel), nlTabel);
  assert.deepEqual(en.L([1, 2], [3]), [3]);
});

test('ordinals, number words, lists, capitals, counts and months', () => {
  const T = en.Taal;
  const rang = { 1: '1st', 2: '2nd', 3: '3rd', 4: '4th', 11: '11th', 12: '12th', 13: '13th', 21: '21st', 22: '22nd',
    23: '23rd', 101: '101st', 111: '111th', 112: '112th', 113: '113th', 122: '122nd', 0: '0th' };
  for (const [n, v] of Object.entries(rang)) assert.equal(T.rang(Number(n)), v);
  assert.equal(T.rangWoord(1), 'first');
  assert.equal(T.rangWoord(12), 'twelfth');
  assert.equal(T.rangWoord(20), 'twentieth');
  assert.equal(T.rangWoord(21), '21st');
  assert.equal(T.telwoord(1), 'one');
  assert.equal(T.telwoord(12), 'twelve');
  assert.equal(T.telwoord(13), '13');
  assert.equal(T.lijst([]), '');
  assert.equal(T.lijst(['Ajax']), 'Ajax');
  assert.equal(T.lijst(['Ajax', 'PSV']), 'Ajax and PSV');
  assert.equal(T.lijst(['Ajax', 'PSV', 'Feyenoord']), 'Ajax, PSV and Feyenoord');
  assert.equal(T.hoofd('één keer'), 'Één keer');
  assert.equal(T.hoofd(''), '');
  assert.equal(T.aantal(1, 'goal', 'goals'), '1 goal');
  assert.equal(T.aantal(0, 'goal', 'goals'), '0 goals');
  assert.equal(T.maand(0), 'January');
  assert.equal(T.maand(11), 'December');
});

test('country, city, nickname and stadium names in English', () => {
  const T = en.Taal;
  assert.equal(T.land('nl'), 'the Netherlands');
  assert.equal(T.land('nlv'), T.land('nl'), 'a women\'s league code names its country');
  assert.equal(T.land('xx'), 'XX');
  assert.equal(T.land('constructor'), 'CONSTRUCTOR', 'no inherited members of the table');
  assert.equal(T.landKaal('nl'), 'Netherlands');
  assert.equal(T.landKaal('be'), 'Belgium');
  assert.equal(T.inwoner('nl'), 'Dutch');
  assert.equal(T.inwoner('bev'), 'Belgian');
  assert.equal(T.inwoner('xx'), 'XX');
  assert.equal(T.stad('Den Haag'), 'The Hague');
  assert.equal(T.stad('Zwolle'), 'Zwolle');
  assert.equal(T.bijnaam('de Kanaries'), 'the Canaries');
  assert.equal(T.bijnaam('de Onbekenden'), 'the visitors');
  assert.equal(T.bijnaam('__proto__'), 'the visitors');
  const stadions = [
    ['de Kolk', 'the Kolk'],
    ['het Amstelstadion', 'the Amstelstadion'],
    ['het sportpark van Kustwijk', "Kustwijk's ground"],
    ['Wembley', 'Wembley'],
    ['dek', 'dek'],
  ];
  for (const [nlNaam, enNaam] of stadions) assert.equal(T.stadion(nlNaam), enNaam);
  assert.equal(T.stadionKaal('de Kolk'), 'Kolk');
  assert.equal(T.stadionKaal('het Zuiderpark'), 'Zuiderpark');
  assert.equal(T.stadionKaal('Wembley'), 'Wembley');
});

test('the English tables may be missing', () => {
  const ctx = laadPagina({ tot: 'schermen/taal.js', vervang: KLEINE_WERELD, globals: { TRIVELO_TAAL: 'en' } });
  ctx.TRIVELO_DATA = { clubs: [] };
  assert.equal(ctx.Taal.land('nl'), 'NL');
  assert.equal(ctx.Taal.stad('Den Haag'), 'Den Haag');
  assert.equal(ctx.Taal.bijnaam('de Kanaries'), 'the visitors');
});

test('round names are translated word by word in English and left alone in Dutch', () => {
  const gevallen = [
    ['kwartfinales, heenwedstrijd', 'quarter-finals, first leg'],
    ['halve finales, terugwedstrijd', 'semi-finals, second leg'],
    ['finale', 'final'],
    ['eerste voorronde', 'first preliminary round'],
    ['tweede voorronde', 'second preliminary round'],
    ['voorrondes', 'qualifying'],
    ['voorronde', 'preliminary round'],
    ['tweede kwalificatieronde, halve finales', 'second qualifying round, semi-finals'],
    ['derde kwalificatieronde, kampioenspad', 'third qualifying round, champions path'],
    ['1/32 finales', 'round of 64'],
    ['1/16 finales', 'round of 32'],
    ['achtste finales', 'round of 16'],
    ['laatste 64', 'round of 64'],
    ['wedstrijd om de derde plaats', 'third-place match'],
    ['play-offronde, return', 'play-off round, second leg'],
    ['nacompetitie', 'play-offs'],
    ['Nacompetitie', 'Play-offs'],
    ['NACOMPETITIE, finale', 'Play-offs, final'],
    ['competitiefase, speeldag 3', 'league phase, matchday 3'],
    ['speelronde 12', 'matchday 12'],
    ['Finale', 'Final'],
    ['groepsfase', 'group stage'],
    ['tussenronde', 'knockout play-offs'],
    // whole words only
    ['finaleweek', 'finaleweek'],
    ['returns', 'returns'],
    ['Bekerfinale', 'Bekerfinale'],
  ];
  for (const [nlNaam, enNaam] of gevallen) {
    assert.equal(en.Taal.ronde(nlNaam), enNaam, nlNaam);
    assert.equal(nl.Taal.ronde(nlNaam), nlNaam);
  }
  assert.equal(en.Taal.ronde(undefined), undefined);
  assert.equal(en.Taal.ronde(null), null);
});

test('sides in English', () => {
  assert.equal(en.Taal.kant('links'), 'left');
  assert.equal(en.Taal.kant('rechts'), 'right');
  assert.equal(en.Taal.kant('midden'), 'midden');
  assert.equal(nl.Taal.kant('links'), 'links');
});

test('vrouw rewrites texts about male players for women\'s football', () => {
  const gevallen = [
    ['Zijn doelpunt was prachtig.', 'Haar doelpunt was prachtig.'],
    ['Er zijn nog twee wedstrijden', 'Er zijn nog twee wedstrijden'],
    ['Hij zegt dat zijn contract afloopt.', 'Zij zegt dat haar contract afloopt.'],
    ['De ploeg wil zijn.', 'De ploeg wil zijn.'],
    ['Dat moet het zijn', 'Dat moet het zijn'],
    ['De trainer ziet zijn élan terug', 'De trainer ziet haar élan terug'],
    ['Ze zijn één keer gewisseld', 'Ze zijn één keer gewisseld'],
    ['zijn 3 goals', 'zijn 3 goals'],
    ['zijn, en verder', 'zijn, en verder'],
    ['Hij gaf hem de bal', 'Zij gaf haar de bal'],
    ['De spelers en de jeugdspelers van de spelersgroep', 'De speelsters en de jeugdspeelsters van de speelstersgroep'],
    ['Speler van het jaar', 'Speelster van het jaar'],
    ['De doelman en de doelmannen', 'De doelvrouw en de doelvrouwen'],
    ['Doelman Jansen', 'Doelvrouw Jansen'],
    ['De aanvoerder', 'De aanvoerster'],
    ['Man van de wedstrijd: Jansen', 'Vrouw van de wedstrijd: Jansen'],
    ['Ze spelen met een man minder', 'Ze spelen met een speelster minder'],
    ['met één man meer', 'met één speelster meer'],
    ['Een man minder', 'Een man minder'],
    ['Met tien man', 'Met tien speelsters'],
    ['Tien man', 'Tien man'],
    ['He scores his second goal himself', 'She scores her second goal herself'],
    ['They gave him the ball', 'They gave her the ball'],
    ['Man of the match', 'Player of the match'],
    ['They are a man down', 'They are a player down'],
    ['A man down', 'A man down'],
    ['with ten men', 'with ten players'],
    ['Ten men', 'Ten men'],
    ['a true sportsman', 'a true sportswoman'],
    // whole words, accented letters included
    ['the theme of the season', 'the theme of the season'],
    ['hijgend en hemels', 'hijgend en hemels'],
    ['éhij en hemé', 'éhij en hemé'],
    ['zijn e\u0301lan en e\u0301hij', 'haar e\u0301lan en e\u0301hij'],
    ['zijn 𝑥-factor', 'haar 𝑥-factor'],
    ['spelersbus', 'spelersbus'],
  ];
  for (const [voor, na] of gevallen) assert.equal(nl.Taal.vrouw(voor), na, voor);
});

test('vrouw changes only the text between tags', () => {
  const html = '<p title="hij en zijn ploeg" data-x="speler">Hij scoort, <b class="hem">zijn</b> ploeg wint</p>';
  assert.equal(nl.Taal.vrouw(html),
    '<p title="hij en zijn ploeg" data-x="speler">Zij scoort, <b class="hem">zijn</b> ploeg wint</p>');
  assert.equal(nl.Taal.vrouw('<td>speler</td><td>doelman</td>'), '<td>speelster</td><td>doelvrouw</td>');
  assert.equal(nl.Taal.vrouw(null), null);
  assert.equal(nl.Taal.vrouw(undefined), undefined);
  assert.equal(nl.Taal.vrouw(12), '12');
});

test('the screen filter applies vrouw only in women\'s mode and leaves mixed matches to the commentary', () => {
  const ctx = pagina();
  const T = ctx.Taal;
  assert.equal(T.vrouwModus, false);
  assert.equal(T.V('Hij scoort'), 'Hij scoort');
  T.vrouwModus = true;
  assert.equal(T.V('Hij scoort'), 'Zij scoort');
  assert.equal(T.V('Hij scoort', { gemengd: true }), 'Hij scoort');
  assert.equal(T.V('Hij scoort', { gemengd: false }), 'Zij scoort');
});

test('choosing the running language again stores the choice and does not reload', async () => {
  const inst = { taal: 'nl', taalGekozen: false };
  let bewaard = 0;
  let herladen = 0;
  const { ctx, geschreven } = browser({ navigatorTaal: 'nl' });
  const uit = await ctx.Taal.kies('nl', { inst, bewaarInst: () => { bewaard++; return Promise.resolve(true); }, herlaad: () => herladen++ });
  assert.deepEqual({ ...uit }, { ok: true, herladen: false, tekst: 'Het spel staat al in het Nederlands.' });
  assert.equal(inst.taalGekozen, true);
  assert.equal(inst.taal, 'nl');
  assert.equal(bewaard, 1);
  assert.equal(herladen, 0);
  assert.deepEqual(geschreven, []);

  const engels = browser({ taal: 'en' });
  const uitEn = await engels.ctx.Taal.kies('en', { inst: {}, bewaarInst: () => true, herlaad: () => herladen++ });
  assert.equal(uitEn.tekst, 'The game is already in English.');
  assert.equal(herladen, 0);
});

test('choosing another language stores it and reloads once saving has ended, even when it failed', async () => {
  for (const bewaarInst of [() => Promise.resolve(true), () => Promise.reject(new Error('schijf vol')), () => { throw new Error('weg'); }]) {
    const { ctx, geschreven } = browser({ navigatorTaal: 'nl' });
    const inst = { taal: 'nl', taalGekozen: false };
    const volgorde = [];
    const uit = await ctx.Taal.kies('en', {
      inst,
      bewaarInst: (i) => { volgorde.push(`bewaar ${i.taal}`); return bewaarInst(); },
      herlaad: () => volgorde.push('herlaad'),
    });
    assert.equal(uit.herladen, true);
    assert.deepEqual(volgorde, ['bewaar en', 'herlaad']);
    assert.equal(inst.taal, 'en');
    assert.equal(inst.taalGekozen, true);
    assert.deepEqual(geschreven, [['trivelo.taal', 'en']]);
    // the running language never changes while the page runs
    assert.equal(ctx.Taal.nu, 'nl');
  }
  // anything but "en" counts as Dutch
  const { ctx } = browser({ taal: 'en' });
  let herladen = 0;
  const uit = await ctx.Taal.kies('fr', { inst: {}, herlaad: () => herladen++ });
  assert.equal(uit.herladen, true);
  assert.equal(herladen, 1);
});

test('the storage module is looked up when no settings are passed', async () => {
  const { ctx } = browser({ navigatorTaal: 'nl' });
  const inst = { taal: 'nl', taalGekozen: false };
  let bewaard = null;
  ctx.Opslag = { inst, bewaarInst: (i) => { bewaard = i; return Promise.resolve(true); } };
  await ctx.Taal.kies('nl');
  assert.equal(bewaard, inst);
  assert.equal(inst.taalGekozen, true);
});

test('the module loads on its own in a bare script context', () => {
  const vm = require('node:vm');
  const fs = require('node:fs');
  const path = require('node:path');
  const kaal = vm.createContext({});
  vm.runInContext(fs.readFileSync(path.join(__dirname, '..', '..', 'web', 'schermen', 'taal.js'), 'utf8'), kaal);
  assert.equal(kaal.Taal.nu, 'nl');
  assert.equal(kaal.L('ja', 'yes'), 'ja');
  assert.equal(kaal.Taal.land('nl'), 'NL', 'no world loaded: the code in upper case');
});
