/* The national cups of the world (BEKERS).
   Owns, per country code of the league table: the cup's name (one text, or
   a Dutch/English pair where the two languages differ), the venue of its
   final (`stadion`, `stad` in Dutch as the world writes towns, `stadEn` where
   the English town name is not in the world's own list, `capaciteit`), or
   null when the final is played at the ground of the first club drawn, and
   `geen` for a country without a national cup in the game.
   Venues are those of the 2026/27 finals where known, otherwise the
   country's national stadium. Attached as Engine.BEKERS (a null-prototype
   record, so a country code from a save never reaches an inherited member). */
(function () {
  'use strict';

  function v(stadion, stad, capaciteit, stadEn) {
    const r = { stadion, stad, capaciteit };
    if (stadEn) r.stadEn = stadEn;
    return Object.freeze(r);
  }

  // [country, name, final venue or null]
  const RIJEN = [
    // cups with a fixed venue for the final
    ['nl', 'KNVB Beker', v('De Kuip', 'Rotterdam', 47500)],
    ['gb', 'FA Cup', v('Wembley', 'Londen', 90000)],
    ['es', 'Copa del Rey', v('Estadio de La Cartuja', 'Sevilla', 70000)],
    ['de', 'DFB-Pokal', v('Olympiastadion', 'Berlijn', 74475, 'Berlin')],
    ['it', 'Coppa Italia', v('Stadio Olimpico', 'Rome', 70634)],
    ['fr', 'Coupe de France', v('Stade de France', 'Saint-Denis', 80698)],
    ['be', ['Beker van België', 'Belgian Cup'], v('Koning Boudewijnstadion', 'Brussel', 50093)],
    ['pt', 'Taça de Portugal', v('Estádio Nacional', 'Oeiras', 37593)],
    ['sc', 'Scottish Cup', v('Hampden Park', 'Glasgow', 51866)],
    ['tr', ['Turkse beker', 'Turkish Cup'], v('Olimpiyat Stadı', 'Istanboel', 74753, 'Istanbul')],
    ['gr', ['Griekse beker', 'Greek Cup'], v('Olympiako Stadio', 'Athene', 69618)],
    ['at', 'ÖFB-Cup', v('Wörthersee Stadion', 'Klagenfurt', 29863)],
    ['ch', ['Zwitserse beker', 'Swiss Cup'], v('Stadion Wankdorf', 'Bern', 31500)],
    ['dk', ['Deense beker', 'Danish Cup'], v('Parken', 'Kopenhagen', 38065)],
    ['no', ['Noorse beker', 'Norwegian Cup'], v('Ullevaal Stadion', 'Oslo', 28000)],
    ['se', 'Svenska Cupen', v('Nationalarenan', 'Solna', 50000)],
    ['cz', ['Tsjechische beker', 'Czech Cup'], v('Stadion Letná', 'Praag', 18944)],
    ['hr', ['Kroatische beker', 'Croatian Cup'], v('Stadion Maksimir', 'Zagreb', 24851)],
    ['rs', ['Servische beker', 'Serbian Cup'], v('Marakana', 'Belgrado', 51755)],
    ['pl', 'Puchar Polski', v('Stadion Narodowy', 'Warschau', 58580)],
    ['ua', ['Oekraïense beker', 'Ukrainian Cup'], v('Olimpiejskyj', 'Kiev', 70050)],
    ['il', ['Israëlische beker', 'Israel State Cup'], v('Ramat Gan Stadion', 'Ramat Gan', 41583)],
    ['cy', ['Cypriotische beker', 'Cypriot Cup'], v('GSP Stadion', 'Nicosia', 22859)],
    ['hu', ['Hongaarse beker', 'Hungarian Cup'], v('Népstadion', 'Boedapest', 67215, 'Budapest')],
    ['ro', ['Roemeense beker', 'Romanian Cup'], v('Arena Națională', 'Boekarest', 55634)],
    ['sk', ['Slowaakse beker', 'Slovak Cup'], v('Tehelné pole', 'Bratislava', 22500)],
    ['si', ['Sloveense beker', 'Slovenian Cup'], v('Stadion Stožice', 'Ljubljana', 16038)],
    ['bg', ['Bulgaarse beker', 'Bulgarian Cup'], v('Natsionalen Stadion', 'Sofia', 43230)],
    ['az', ['Azerbeidzjaanse beker', 'Azerbaijan Cup'], v('Olimpiya Stadionu', 'Bakoe', 68700)],
    ['kz', ['Kazachse beker', 'Kazakhstan Cup'], v('Astana Arena', 'Astana', 30200)],
    ['ie', 'FAI Cup', v('Lansdowne Road', 'Dublin', 51700)],
    ['br', 'Copa do Brasil', v('Maracanã', 'Rio de Janeiro', 78838)],
    ['sa', ['Saoedische Koningsbeker', "Saudi King's Cup"], v('Al-Jawhara', 'Djedda', 62345)],
    ['jp', ['Keizersbeker', "Emperor's Cup"], v('Japan National Stadium', 'Tokio', 67750)],
    ['ae', ['Presidentsbeker', "UAE President's Cup"], v('Sports City Stadium', 'Abu Dhabi', 43000)],
    ['nx', 'Irish Cup', v('Windsor Park', 'Belfast', 18434)],
    ['is', ['IJslandse beker', 'Icelandic Cup'], v('Laugardalsvöllur', 'Reykjavik', 9800)],
    ['gbv', "Women's FA Cup", v('Wembley', 'Londen', 90000)],
    ['dev', 'DFB-Pokal der Frauen', v('Stadion Müngersdorf', 'Keulen', 50000)],
    // cups whose final is played at the ground of the first club drawn
    ['ar', 'Copa Argentina', null],
    ['us', 'U.S. Open Cup', null],
    ['eg', ['Egyptische beker', 'Egypt Cup'], null],
    ['za', ['Zuid-Afrikaanse beker', 'South African Cup'], null],
    ['ma', ['Marokkaanse Troonbeker', 'Moroccan Throne Cup'], null],
    ['tn', ['Tunesische beker', 'Tunisian Cup'], null],
    ['kr', ['Koreaanse beker', 'Korea Cup'], null],
    ['qa', ['Emirsbeker', 'Emir Cup'], null],
    ['cn', ['Chinese beker', 'Chinese FA Cup'], null],
    ['au', 'Australia Cup', null],
    ['uy', ['Uruguayaanse beker', 'Uruguayan Cup'], null],
    ['co', 'Copa Colombia', null],
    ['ec', 'Copa Ecuador', null],
    ['cl', 'Copa Chile', null],
    ['ru', ['Russische beker', 'Russian Cup'], null],
    ['fi', ['Finse beker', 'Finnish Cup'], null],
    ['wa', 'Welsh Cup', null],
    ['ba', ['Bosnische beker', 'Bosnian Cup'], null],
    ['py', ['Paraguayaanse beker', 'Paraguayan Cup'], null],
    ['ve', ['Venezolaanse beker', 'Venezuelan Cup'], null],
    ['in', ['Indiase beker', 'Indian Cup'], null],
    ['my', ['Maleisische beker', 'Malaysia FA Cup'], null],
    ['sg', ['Singaporese beker', 'Singapore Cup'], null],
    ['hk', ['Hongkongse beker', 'Hong Kong FA Cup'], null],
    ['vn', ['Vietnamese beker', 'Vietnamese Cup'], null],
    ['th', ['Thaise beker', 'Thai FA Cup'], null],
    ['al', ['Albanese beker', 'Albanian Cup'], null],
    ['ad', ['Andorrese beker', 'Andorran Cup'], null],
    ['am', ['Armeense beker', 'Armenian Cup'], null],
    ['by', ['Wit-Russische beker', 'Belarusian Cup'], null],
    ['ee', ['Estse beker', 'Estonian Cup'], null],
    ['ge', ['Georgische beker', 'Georgian Cup'], null],
    ['gi', 'Rock Cup', null],
    ['lv', ['Letse beker', 'Latvian Cup'], null],
    ['lt', ['Litouwse beker', 'Lithuanian Cup'], null],
    ['mt', 'FA Trophy', null],
    ['sm', 'Coppa Titano', null],
    ['xk', ['Kosovaarse beker', 'Kosovar Cup'], null],
    ['lu', ['Luxemburgse beker', 'Luxembourg Cup'], null],
    ['md', ['Moldavische beker', 'Moldovan Cup'], null],
    ['me', ['Montenegrijnse beker', 'Montenegrin Cup'], null],
    ['fo', ['Faeröerse beker', 'Faroe Islands Cup'], null],
    ['mk', ['Macedonische beker', 'Macedonian Cup'], null],
    ['nlv', ['KNVB Beker vrouwen', "Dutch Women's Cup"], null],
    ['esv', 'Copa de la Reina', null],
    ['frv', 'Coupe de France féminine', null],
    ['itv', 'Coppa Italia femminile', null],
    ['sev', ['Svenska Cupen vrouwen', "Svenska Cupen women's"], null],
  ];
  // countries without a national cup in the game
  const ZONDER = ['mx', 'pe', 'bo', 'id', 'usv'];

  const BEKERS = Object.create(null);
  for (const [land, naam, finale] of RIJEN) {
    BEKERS[land] = Object.freeze({ naam: Array.isArray(naam) ? Object.freeze(naam) : naam, finale, geen: false });
  }
  for (const land of ZONDER) BEKERS[land] = Object.freeze({ naam: null, finale: null, geen: true });

  const E = globalThis.Engine || (globalThis.Engine = {});
  E.BEKERS = Object.freeze(BEKERS);
})();
