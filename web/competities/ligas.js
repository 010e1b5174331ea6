/* The league table of the game (LIGAS).
   Owns: every league of the world with its key, its name (one text or a
   Dutch/English pair), its country, its money factor and the rules of its
   pyramid (parent, one lower league, relegation, promotion, series, groups).
   `aantal` is the number of clubs the league has in the starting world: the
   world generator builds exactly that many and the world validator checks it;
   the game itself reads league membership from the clubs' `divisie`.
   Keys: 1-2 the Dutch professional leagues, 3-9 the Dutch amateur leagues,
   11-17 and 18-20 the top leagues of the large European countries (second
   levels at key + 10), 31-100 and 151-153 further top leagues, 101-108 the
   women's leagues, 200 and up the lower levels (last two digits repeat the
   key of the country's top league). Code never reads meaning from the digits.
   The table is a null-prototype record, so an id from outside can never reach
   an inherited member. Attached as Engine.LIGAS. */
(function () {
  'use strict';

  // [key, land, naam, aantal, geld, extra]
  // extra: b boven, d degr, o op, k keer, r reeks, on onder, a amateur+niveau
  const RIJEN = [
    // Netherlands
    [1, 'nl', 'Eredivisie', 18, 1, {}],
    [2, 'nl', 'Keuken Kampioen Divisie', 20, 0.12, { b: 1, on: 3 }],
    [3, 'nl', 'Tweede Divisie', 18, 0.012, { a: 3, on: 4 }],
    [4, 'nl', 'Derde Divisie A', 18, 0.005, { a: 4, on: 6 }],
    [5, 'nl', 'Derde Divisie B', 18, 0.005, { a: 4, on: 8 }],
    [6, 'nl', 'Vierde Divisie A', 16, 0.002, { a: 5 }],
    [7, 'nl', 'Vierde Divisie B', 16, 0.002, { a: 5 }],
    [8, 'nl', 'Vierde Divisie C', 16, 0.002, { a: 5 }],
    [9, 'nl', 'Vierde Divisie D', 16, 0.002, { a: 5 }],
    // England
    [11, 'gb', 'Premier League', 20, 6, { d: 3 }],
    [21, 'gb', 'Championship', 24, 1.2, { b: 11, d: 3 }],
    [311, 'gb', 'League One', 24, 0.25, { b: 21, d: 4 }],
    [411, 'gb', 'League Two', 24, 0.12, { b: 311, d: 2 }],
    [611, 'gb', 'National League', 24, 0.04, { b: 411, d: 4 }],
    [711, 'gb', 'National League North', 24, 0.01, { b: 611, d: 4, o: 2, r: 'National League North/South' }],
    [811, 'gb', 'National League South', 24, 0.01, { b: 611, d: 4, o: 2, r: 'National League North/South' }],
    [911, 'gb', 'Northern Premier League', 22, 0.004, { b: 711, o: 2, r: ['Zevende niveau Engeland', 'English seventh tier'] }],
    [1011, 'gb', ['Southern League Central', 'Southern League Premier Central'], 22, 0.004, { b: 711, o: 2, r: ['Zevende niveau Engeland', 'English seventh tier'] }],
    [1111, 'gb', 'Isthmian League', 22, 0.004, { b: 811, o: 2, r: ['Zevende niveau Engeland', 'English seventh tier'] }],
    [1211, 'gb', ['Southern League South', 'Southern League Premier South'], 22, 0.004, { b: 811, o: 2, r: ['Zevende niveau Engeland', 'English seventh tier'] }],
    // Spain
    [12, 'es', 'Primera División', 20, 3, { d: 3 }],
    [22, 'es', 'Segunda División', 22, 0.45, { b: 12, d: 4 }],
    [312, 'es', ['Primera Federación, groep 1', 'Primera Federación, Group 1'], 20, 0.03, { b: 22, d: 4, o: 2, r: 'Primera Federación' }],
    [512, 'es', ['Primera Federación, groep 2', 'Primera Federación, Group 2'], 20, 0.03, { b: 22, d: 6, o: 2, r: 'Primera Federación' }],
    [412, 'es', ['Segunda Federación, groep 1', 'Segunda Federación, Group 1'], 18, 0.008, { b: 312, o: 2, r: 'Segunda Federación' }],
    [612, 'es', ['Segunda Federación, groep 5', 'Segunda Federación, Group 5'], 18, 0.008, { b: 312, o: 2, r: 'Segunda Federación' }],
    [712, 'es', ['Segunda Federación, groep 2', 'Segunda Federación, Group 2'], 18, 0.008, { b: 512, o: 2, r: 'Segunda Federación' }],
    [812, 'es', ['Segunda Federación, groep 3', 'Segunda Federación, Group 3'], 18, 0.008, { b: 512, o: 2, r: 'Segunda Federación' }],
    [912, 'es', ['Segunda Federación, groep 4', 'Segunda Federación, Group 4'], 18, 0.008, { b: 512, o: 2, r: 'Segunda Federación' }],
    // Germany
    [13, 'de', 'Bundesliga', 18, 3, { d: 3 }],
    [23, 'de', '2. Bundesliga', 18, 0.6, { b: 13, d: 3 }],
    [313, 'de', '3. Liga', 20, 0.12, { b: 23, d: 4 }],
    [413, 'de', 'Regionalliga Nord', 18, 0.01, { b: 313, o: 1, r: 'Regionalliga' }],
    [513, 'de', 'Regionalliga Nordost', 18, 0.01, { b: 313, o: 1, r: 'Regionalliga' }],
    [613, 'de', 'Regionalliga West', 18, 0.01, { b: 313, o: 1, r: 'Regionalliga' }],
    [713, 'de', 'Regionalliga Südwest', 18, 0.01, { b: 313, o: 1, r: 'Regionalliga' }],
    [813, 'de', 'Regionalliga Bayern', 18, 0.01, { b: 313, o: 1, r: 'Regionalliga' }],
    // Italy
    [14, 'it', 'Serie A', 20, 2.6, { d: 3 }],
    [24, 'it', 'Serie B', 20, 0.35, { b: 14, d: 3 }],
    [314, 'it', 'Serie C, girone A', 20, 0.04, { b: 24, d: 3, o: 1, r: 'Serie C' }],
    [514, 'it', 'Serie C, girone B', 20, 0.04, { b: 24, d: 3, o: 1, r: 'Serie C' }],
    [614, 'it', 'Serie C, girone C', 20, 0.04, { b: 24, d: 3, o: 1, r: 'Serie C' }],
    [1014, 'it', 'Serie D, girone A', 18, 0.006, { b: 314, o: 1, r: 'Serie D' }],
    [1114, 'it', 'Serie D, girone B', 17, 0.006, { b: 314, o: 1, r: 'Serie D' }],
    [1214, 'it', 'Serie D, girone C', 18, 0.006, { b: 314, o: 1, r: 'Serie D' }],
    [1314, 'it', 'Serie D, girone D', 18, 0.006, { b: 514, o: 1, r: 'Serie D' }],
    [1414, 'it', 'Serie D, girone E', 18, 0.006, { b: 514, o: 1, r: 'Serie D' }],
    [1514, 'it', 'Serie D, girone F', 18, 0.006, { b: 514, o: 1, r: 'Serie D' }],
    [1614, 'it', 'Serie D, girone G', 18, 0.006, { b: 614, o: 1, r: 'Serie D' }],
    [1714, 'it', 'Serie D, girone H', 18, 0.006, { b: 614, o: 1, r: 'Serie D' }],
    [1814, 'it', 'Serie D, girone I', 18, 0.006, { b: 614, o: 1, r: 'Serie D' }],
    // France
    [15, 'fr', 'Ligue 1', 18, 2, { d: 3 }],
    [25, 'fr', 'Ligue 2', 18, 0.3, { b: 15, d: 3 }],
    [315, 'fr', 'National', 18, 0.03, { b: 25, d: 3 }],
    [415, 'fr', ['National 2, groep A', 'National 2, Group A'], 16, 0.006, { b: 315, o: 1, r: 'National 2' }],
    [615, 'fr', ['National 2, groep B', 'National 2, Group B'], 15, 0.006, { b: 315, o: 1, r: 'National 2' }],
    [715, 'fr', ['National 2, groep C', 'National 2, Group C'], 16, 0.006, { b: 315, o: 1, r: 'National 2' }],
    // Belgium
    [16, 'be', 'Pro League', 18, 0.8, { d: 2 }],
    [26, 'be', 'Challenger Pro League', 16, 0.1, { b: 16, d: 2 }],
    [316, 'be', ['Nationale 1, ACFF', 'National 1, ACFF'], 10, 0.006, { b: 26, d: 1, o: 1, r: ['Eerste Nationale', 'First National Division'] }],
    [516, 'be', ['Eerste Nationale, VV', 'First National Division, VV'], 16, 0.006, { b: 26, d: 2, o: 1, r: ['Eerste Nationale', 'First National Division'] }],
    [716, 'be', ['Tweede Afdeling, ACFF', 'Division 2, ACFF'], 18, 0.004, { b: 316, o: 1, r: ['Tweede Afdeling', 'Division 2'] }],
    [416, 'be', ['Tweede Afdeling, VV A', 'Division 2, VV A'], 16, 0.004, { b: 516, o: 1, r: ['Tweede Afdeling', 'Division 2'] }],
    [616, 'be', ['Tweede Afdeling, VV B', 'Division 2, VV B'], 16, 0.004, { b: 516, o: 1, r: ['Tweede Afdeling', 'Division 2'] }],
    // Portugal
    [17, 'pt', 'Liga Portugal', 18, 0.8, { d: 3 }],
    [27, 'pt', 'Liga Portugal 2', 18, 0.1, { b: 17, d: 2 }],
    [317, 'pt', 'Liga 3, Série Norte', 10, 0.008, { b: 27, o: 1, r: 'Liga 3' }],
    [517, 'pt', 'Liga 3, Série Sul', 10, 0.008, { b: 27, o: 1, r: 'Liga 3' }],
    // Scotland
    [18, 'sc', 'Scottish Premiership', 12, 0.35, { k: 3, d: 1 }],
    [28, 'sc', 'Scottish Championship', 10, 0.06, { b: 18, k: 4, d: 1 }],
    [318, 'sc', 'Scottish League One', 10, 0.015, { b: 28, k: 4, d: 1 }],
    [418, 'sc', 'Scottish League Two', 10, 0.01, { b: 318, k: 4, d: 1 }],
    [518, 'sc', 'Highland League', 18, 0.002, { b: 418, o: 1, r: 'Highland en Lowland League' }],
    [618, 'sc', ['Lowland League Oost', 'Lowland League East'], 16, 0.002, { b: 418, d: 1, o: 1, r: 'Highland en Lowland League' }],
    [718, 'sc', 'Lowland League West', 16, 0.002, { b: 418, d: 1, o: 1, r: 'Highland en Lowland League' }],
    [818, 'sc', 'East of Scotland Premier', 16, 0.001, { b: 618, o: 1, r: ['Zesde niveau Schotland', 'Scottish sixth tier'] }],
    [918, 'sc', 'West of Scotland Premier', 16, 0.001, { b: 718, o: 1, r: ['Zesde niveau Schotland', 'Scottish sixth tier'] }],
    // Turkey
    [19, 'tr', 'Süper Lig', 18, 0.9, { d: 3 }],
    [29, 'tr', '1. Lig', 20, 0.15, { b: 19, d: 4 }],
    [319, 'tr', ['2. Lig, Rode Groep', '2. Lig, Red Group'], 16, 0.02, { b: 29, d: 2, o: 2, r: '2. Lig' }],
    [519, 'tr', ['2. Lig, Witte Groep', '2. Lig, White Group'], 18, 0.02, { b: 29, d: 2, o: 2, r: '2. Lig' }],
    [619, 'tr', ['3. Lig, groep 1', '3. Lig, Group 1'], 18, 0.004, { b: 319, o: 1, r: '3. Lig' }],
    [719, 'tr', ['3. Lig, groep 2', '3. Lig, Group 2'], 18, 0.004, { b: 319, o: 1, r: '3. Lig' }],
    [819, 'tr', ['3. Lig, groep 3', '3. Lig, Group 3'], 18, 0.004, { b: 519, r: '3. Lig' }],
    // Greece
    [20, 'gr', ['Super League Griekenland', 'Super League Greece'], 14, 0.35, { d: 2 }],
    [30, 'gr', ['Super League 2 Griekenland', 'Super League 2 Greece'], 12, 0.04, { b: 20 }],
    // Further European countries
    [31, 'at', ['Bundesliga Oostenrijk', 'Austrian Bundesliga'], 12, 0.35, { k: 3, d: 1 }],
    [231, 'at', '2. Liga', 12, 0.04, { b: 31, k: 3 }],
    [32, 'ch', ['Super League Zwitserland', 'Swiss Super League'], 12, 0.4, { k: 3, d: 1 }],
    [232, 'ch', 'Challenge League', 10, 0.05, { b: 32, k: 4 }],
    [33, 'dk', 'Superliga', 12, 0.3, { k: 3, d: 2 }],
    [233, 'dk', '1. division', 12, 0.03, { b: 33, k: 3 }],
    [34, 'no', 'Eliteserien', 16, 0.3, { d: 2 }],
    [234, 'no', 'OBOS-ligaen', 16, 0.03, { b: 34 }],
    [35, 'se', 'Allsvenskan', 16, 0.25, { d: 2 }],
    [235, 'se', 'Superettan', 16, 0.03, { b: 35, d: 2 }],
    [335, 'se', 'Ettan Norra', 16, 0.008, { b: 235, o: 1, r: 'Ettan' }],
    [535, 'se', 'Ettan Södra', 16, 0.008, { b: 235, o: 1, r: 'Ettan' }],
    [36, 'cz', 'Chance Liga', 16, 0.25, { d: 2 }],
    [236, 'cz', 'Chance Národní liga', 14, 0.02, { b: 36 }],
    [37, 'hr', 'HNL', 10, 0.15, { k: 4, d: 1 }],
    [237, 'hr', 'Prva NL', 15, 0.01, { b: 37, d: 2 }],
    [337, 'hr', 'Druga NL', 16, 0.003, { b: 237 }],
    [38, 'rs', 'Super Liga', 14, 0.15, { d: 2 }],
    [238, 'rs', 'Prva liga Srbija', 16, 0.015, { b: 38 }],
    [39, 'pl', 'Ekstraklasa', 18, 0.4, { d: 3 }],
    [239, 'pl', 'I liga', 18, 0.05, { b: 39, d: 3 }],
    [339, 'pl', 'II liga', 16, 0.015, { b: 239 }],
    [40, 'ua', 'Premjer Liha', 16, 0.15, {}],
    [41, 'il', "Ligat ha'Al", 14, 0.2, { d: 2 }],
    [241, 'il', 'Liga Leumit', 16, 0.03, { b: 41 }],
    [42, 'cy', ['Cypriotische First Division', 'Cypriot First Division'], 14, 0.15, { d: 3 }],
    [242, 'cy', ['Cypriotische Second Division', 'Cypriot Second Division'], 16, 0.01, { b: 42 }],
    [43, 'hu', 'NB I', 12, 0.15, { k: 3, d: 2 }],
    [243, 'hu', 'NB II', 16, 0.02, { b: 43 }],
    [44, 'ro', 'Liga I', 16, 0.15, { d: 2 }],
    [244, 'ro', 'Liga a II-a', 22, 0.015, { b: 44 }],
    [45, 'sk', 'Niké liga', 12, 0.08, { k: 3, d: 1 }],
    [245, 'sk', '2. liga', 14, 0.008, { b: 45 }],
    [46, 'si', 'PrvaLiga', 10, 0.06, { k: 4 }],
    [47, 'bg', 'Parva Liga', 14, 0.08, { d: 1 }],
    [247, 'bg', 'Vtora liga', 16, 0.01, { b: 47 }],
    [48, 'az', 'Premyer Liqa', 12, 0.1, { k: 3 }],
    [49, 'kz', ['Premier League Kazachstan', 'Kazakhstan Premier League'], 16, 0.1, {}],
    [50, 'ie', ['Premier Division Ierland', 'League of Ireland Premier Division'], 10, 0.06, { k: 4 }],
    // Outside Europe
    [51, 'br', 'Brasileirão', 20, 0.6, { d: 4 }],
    [251, 'br', ['Série B Brazilië', 'Brazilian Série B'], 20, 0.1, { b: 51 }],
    [52, 'ar', ['Liga Profesional Argentinië', 'Argentine Liga Profesional'], 30, 0.25, { k: 1, d: 2 }],
    [252, 'ar', ['Primera Nacional, zone A', 'Primera Nacional, Zone A'], 18, 0.02, { b: 52, o: 1, r: 'Primera Nacional' }],
    [552, 'ar', ['Primera Nacional, zone B', 'Primera Nacional, Zone B'], 18, 0.02, { b: 52, o: 1, r: 'Primera Nacional' }],
    [53, 'us', 'Major League Soccer', 30, 0.9, { k: 1 }],
    [54, 'mx', 'Liga MX', 18, 0.5, {}],
    [254, 'mx', 'Liga de Expansión MX', 16, 0.02, { b: 54 }],
    [55, 'sa', 'Saudi Pro League', 18, 1.2, { d: 3 }],
    [255, 'sa', 'Saudi First Division League', 18, 0.06, { b: 55 }],
    [56, 'jp', 'J1 League', 20, 0.4, { d: 3 }],
    [256, 'jp', 'J2 League', 20, 0.08, { b: 56, d: 3 }],
    [356, 'jp', 'J3 League', 20, 0.02, { b: 256 }],
    [57, 'eg', ['Egyptische Premier League', 'Egyptian Premier League'], 20, 0.15, {}],
    [58, 'za', 'Betway Premiership', 16, 0.2, {}],
    [59, 'ma', 'Botola Pro', 16, 0.1, {}],
    [60, 'tn', 'Ligue Professionnelle 1', 16, 0.08, {}],
    [61, 'kr', 'K League 1', 12, 0.3, { k: 3, d: 1 }],
    [261, 'kr', 'K League 2', 17, 0.04, { b: 61 }],
    [62, 'qa', 'Qatar Stars League', 12, 0.45, { d: 1 }],
    [262, 'qa', ['Second Division Qatar', 'Qatari Second Division'], 8, 0.03, { b: 62, k: 3 }],
    [63, 'ae', 'UAE Pro League', 14, 0.5, { d: 2 }],
    [263, 'ae', 'UAE First Division', 15, 0.03, { b: 63 }],
    [64, 'cn', 'Chinese Super League', 16, 0.35, { d: 2 }],
    [264, 'cn', 'China League One', 16, 0.05, { b: 64, d: 2 }],
    [364, 'cn', ['China League Two, groep Noord', 'China League Two, North Group'], 9, 0.008, { b: 264, o: 1, r: 'China League Two' }],
    [564, 'cn', ['China League Two, groep Zuid', 'China League Two, South Group'], 10, 0.008, { b: 264, o: 1, r: 'China League Two' }],
    [65, 'au', 'A-League', 12, 0.3, {}],
    [66, 'uy', ['Primera División Uruguay', 'Uruguayan Primera División'], 16, 0.12, {}],
    [67, 'co', ['Primera A Colombia', 'Colombian Primera A'], 20, 0.15, { d: 2 }],
    [267, 'co', ['Primera B Colombia', 'Colombian Primera B'], 16, 0.015, { b: 67 }],
    [68, 'ec', 'LigaPro', 16, 0.15, {}],
    [69, 'cl', ['Liga de Primera Chili', 'Chilean Liga de Primera'], 16, 0.15, { d: 2 }],
    [269, 'cl', ['Liga de Ascenso Chili', 'Chilean Liga de Ascenso'], 16, 0.015, { b: 69, d: 1 }],
    [369, 'cl', ['Segunda División Chili', 'Chilean Segunda División'], 14, 0.005, { b: 269 }],
    [70, 'ru', ['Premjer-Liga Rusland', 'Russian Premier League'], 16, 0.5, { d: 2 }],
    [270, 'ru', ['Eerste Divisie Rusland', 'Russian First League'], 18, 0.08, { b: 70 }],
    [71, 'fi', 'Veikkausliiga', 12, 0.04, {}],
    [72, 'wa', 'Cymru Premier', 16, 0.01, {}],
    [73, 'nx', 'NIFL Premiership', 12, 0.015, { k: 3 }],
    [74, 'is', 'Besta deild', 12, 0.02, { d: 2 }],
    [274, 'is', 'Lengjudeild', 12, 0.004, { b: 74, d: 2 }],
    [374, 'is', '2. deild', 12, 0.001, { b: 274 }],
    [75, 'ba', ['Premijer Liga Bosnië', 'Premier League of Bosnia and Herzegovina'], 10, 0.03, { k: 3 }],
    [76, 'pe', ['Liga 1 Peru', 'Peruvian Liga 1'], 18, 0.08, {}],
    [77, 'py', ['Primera División Paraguay', 'Paraguayan Primera División'], 12, 0.1, { k: 4, d: 2 }],
    [277, 'py', ['División Intermedia Paraguay', 'Paraguayan División Intermedia'], 16, 0.01, { b: 77 }],
    [78, 'bo', ['División Profesional Bolivia', 'Bolivian División Profesional'], 16, 0.05, {}],
    [79, 've', 'Liga FUTVE', 14, 0.04, {}],
    [80, 'in', 'Indian Super League', 14, 0.1, {}],
    [81, 'id', ['Super League Indonesië', 'Indonesian Super League'], 18, 0.1, { d: 2 }],
    [281, 'id', ['Championship Indonesië, groep 1', 'Indonesian Championship, Group 1'], 10, 0.01, { b: 81, o: 1, r: ['Championship Indonesië', 'Indonesian Championship'] }],
    [481, 'id', ['Championship Indonesië, groep 2', 'Indonesian Championship, Group 2'], 10, 0.01, { b: 81, o: 1, r: ['Championship Indonesië', 'Indonesian Championship'] }],
    [82, 'my', 'Malaysia Super League', 12, 0.06, {}],
    [83, 'sg', 'Singapore Premier League', 8, 0.03, { k: 4 }],
    [84, 'hk', 'Hong Kong Premier League', 10, 0.03, { k: 3 }],
    [85, 'vn', 'V.League 1', 14, 0.05, { d: 1 }],
    [285, 'vn', 'V.League 2', 14, 0.008, { b: 85 }],
    [86, 'th', 'Thai League 1', 16, 0.1, { d: 3 }],
    [286, 'th', 'Thai League 2', 18, 0.015, { b: 86 }],
    // Smaller European countries
    [87, 'al', 'Kategoria Superiore', 10, 0.01, { k: 4 }],
    [88, 'ad', ['Primera Divisió Andorra', 'Andorran Primera Divisió'], 10, 0.003, { k: 3 }],
    [89, 'am', ['Premier League Armenië', 'Armenian Premier League'], 12, 0.01, { k: 3 }],
    [90, 'by', ['Vysjejsjaja Liga Wit-Rusland', 'Belarusian Premier League'], 16, 0.015, { d: 2 }],
    [290, 'by', ['Persjaja Liga Wit-Rusland', 'Belarusian First League'], 14, 0.003, { b: 90 }],
    [91, 'ee', 'Meistriliiga', 10, 0.008, { k: 4 }],
    [92, 'ge', 'Erovnuli Liga', 10, 0.01, { k: 4 }],
    [93, 'gi', 'Gibraltar Football League', 11, 0.003, { k: 3 }],
    [94, 'lv', 'Virslīga', 10, 0.008, { k: 4 }],
    [95, 'lt', 'A lyga', 9, 0.008, { k: 4 }],
    [96, 'mt', ['Premier League Malta', 'Maltese Premier League'], 12, 0.008, {}],
    [97, 'sm', 'Campionato Sammarinese', 16, 0.002, {}],
    [98, 'xk', ['Superliga Kosovo', 'Kosovo Superleague'], 10, 0.008, { k: 4 }],
    [99, 'lu', 'BGL Ligue', 16, 0.008, {}],
    [100, 'md', ['Super Liga Moldavië', 'Moldovan Super Liga'], 8, 0.008, { k: 4 }],
    // Women's leagues
    [101, 'nlv', 'Vrouwen Eredivisie', 10, 0.02, { k: 3, v: 1 }],
    [102, 'gbv', "Women's Super League", 14, 0.1, { v: 1 }],
    [103, 'esv', 'Liga F', 16, 0.05, { v: 1 }],
    [104, 'dev', 'Frauen-Bundesliga', 14, 0.05, { v: 1 }],
    [105, 'frv', 'Première Ligue', 12, 0.05, { v: 1 }],
    [106, 'itv', 'Serie A Women', 12, 0.04, { v: 1 }],
    [107, 'sev', 'Damallsvenskan', 14, 0.03, { v: 1 }],
    [108, 'usv', 'NWSL', 16, 0.1, { v: 1 }],
    // Further small European countries
    [151, 'me', ['Prva Liga Montenegro', 'Montenegrin First League'], 10, 0.006, { k: 4 }],
    [152, 'fo', 'Betri deildin', 10, 0.004, { k: 3 }],
    [153, 'mk', ['Prva Liga Noord-Macedonië', 'Macedonian First League'], 10, 0.008, { k: 3 }],
  ];

  function maakLigas(rijen) {
    const ligas = Object.create(null);
    for (const [key, land, naam, aantal, geld, x] of rijen) {
      const r = { naam, land, geld, aantal };
      if (x.b !== undefined || x.a !== undefined) r.tweede = true;
      if (x.b !== undefined) r.boven = x.b;
      if (x.d !== undefined) r.degr = x.d;
      if (x.o !== undefined) r.op = x.o;
      if (x.k !== undefined) r.keer = x.k;
      if (x.r !== undefined) r.reeks = x.r;
      if (x.a !== undefined) { r.amateur = true; r.niveau = x.a; }
      if (x.v) r.vrouwen = true;
      if (x.on !== undefined) r.onder = x.on;
      ligas[key] = r;
    }
    // One lower league for the relegation texts: the lowest key below, when
    // the table does not name one itself.
    const gegeven = new Set(rijen.filter((rij) => rij[5].on !== undefined).map((rij) => rij[0]));
    for (const key of Object.keys(ligas).map(Number).sort((a, b) => a - b)) {
      const boven = ligas[key].boven;
      if (boven === undefined || gegeven.has(boven)) continue;
      if (ligas[boven].onder === undefined) ligas[boven].onder = key;
    }
    return ligas;
  }

  const LIGAS = maakLigas(RIJEN);

  const E = globalThis.Engine || (globalThis.Engine = {});
  E.LIGAS = LIGAS;
})();
