'use strict';
/* Naming style of the generated world: club names per country and language
   area (with the well-known real clubs that a name must not reproduce),
   stadium names in the language of the club's area (a Dutch article only
   where Dutch uses one), club nicknames with their English form, reserve
   grounds, and the Dutch and local names of foreign cities (with their
   English names for the English table). Only data and small pure functions;
   the generator draws from them with its own seeded generator. */

const W = (t) => t.trim().split(/\s+/).map((x) => x.replace(/_/g, ' '));

// Patterns: {s} the city, {w} a word from the country's word list, {j} a
// two-digit year (Dutch amateur clubs), {y} a founding year, {a} the city as
// an adjective or genitive where the language forms one (Dutch "Harense",
// Hungarian "Debreceni", Swedish "Trelleborgs"; a pattern with {a} is skipped
// for a city without that form). The short name is the part in [brackets]
// (brackets removed in the full name), or the part after "|". French and
// African-French "de" is elided before a vowel ("d'Avignon", "du Mans").
// Only generic club words of each football culture: words that belong to one
// real club or to another city are left out, and `BEKEND` below stops names
// that would reproduce a well-known club.
const CLUBNAAM = {
  nl: ['FC [{s}]', 'FC [{s}]', 'SC [{s}]', 'VV [{s}]', 'SV [{s}]', '[{w} {s}]', '{a} Boys|{a} Boys', 'Sportclub [{s}]', '[{s}] City', 'SC [{w}]', 'FC [{w}]'],
  nlAma: ['VV [{s}]', 'SV [{s}]', 'RKSV [{s}]', "[{w}] '{j}", 'VV [{w}]', 'SV [{w}]', 'RKVV [{w}]', "VV [{s}] '{j}", '{a} Boys|{a} Boys', 'SC [{w}]', '[{w} {s}]', 'VV [{w}]'],
  be: ['KV [{s}]', 'KSV [{s}]', 'KFC [{s}]', 'K. [{s}] SK', 'Sporting [{s}]', 'Racing [{s}]', 'KVC [{s}]', 'SK [{s}]', 'Eendracht [{s}]', 'VC [{s}]', 'Verbroedering [{s}]', 'KSK [{s}]', 'FC [{s}]'],
  beFr: ['Royal [{s}] FC', 'RFC [{s}]', 'RUS [{s}]', 'Olympic [{s}]', 'Union [{s}]', 'Sporting [{s}]', 'RCS [{s}]', 'Stade [{s}]', 'Excelsior [{s}]', 'Entente [{s}]', 'Jeunesse [{s}]', 'FC [{s}]'],
  gb: ['[{s}] United', '[{s}] City', '[{s}] Town', '[{s}] Rovers', '[{s}] Athletic', '[{s}] Wanderers', '[{s}] Albion', '[{s}] County', '[{s}] FC', 'AFC [{s}]', '[{s}] Borough', '[{s}] Rangers', '[{s}] Harriers', '[{s}] Dynamos', '[{s}] Sports', 'Sporting [{s}]', '[{s}] Celtic', '[{s}] Corinthians'],
  sc: ['[{s}] FC', '[{s}] Thistle', '[{s}] Athletic', '[{s}] United', '[{s}] Rovers', '[{s}] City', '[{s}] Academical', '[{s}] Albion', '[{s}] Rangers', '[{s}] Juniors', '[{s}] Victoria', '[{s}] Star', '[{s}] Violet'],
  wa: ['[{s}] Town', '[{s}] City', '[{s}] FC', '[{s}] Athletic', 'CPD [{s}]', '[{s}] United', '[{s}] Rovers'],
  ie: ['[{s}] Rovers', '[{s}] City', '[{s}] United', '[{s}] Celtic', '[{s}] Athletic', '[{s}] Wanderers', '[{s}] Harps', '[{s}] Town'],
  es: ['[{s}] CF', 'CD [{s}]', 'Real [{s}]', 'UD [{s}]', 'SD [{s}]', 'Atlético [{s}]', 'RCD [{s}]', 'CF [{s}]', 'Racing [{s}]', 'Deportivo [{s}]', 'CD [{s}] Balompié', 'Sporting de [{s}]', 'Club Atlético [{s}]', 'Club Deportivo [{s}]', 'Unión Deportiva [{s}]'],
  cat: ['CE [{s}]', 'UE [{s}]', 'CF [{s}]', 'FC [{s}]', 'Club Esportiu [{s}]', 'Unió Esportiva [{s}]', 'Atlètic [{s}]', 'CD [{s}]'],
  de: ['FC [{s}]', 'SV [{s}]', 'VfB [{s}]', 'VfL [{s}]', 'TSV [{s}]', 'SC [{s}]', 'SpVgg [{s}]', '1. FC [{s}]', 'Borussia [{s}]', 'Eintracht [{s}]', 'Fortuna [{s}]', 'Rot-Weiss [{s}]', 'Kickers [{s}]', 'FSV [{s}]', 'SG [{s}]', 'Viktoria [{s}]', 'Union [{s}]', 'Sportfreunde [{s}]', 'SV [{s}] {y}', 'TuS [{s}]', '{a} SC|{s}', '{a} SV|{s}', '{a} FC|{s}'],
  at: ['SK [{s}]', 'SV [{s}]', 'FC [{s}]', 'Austria [{s}]', 'ASK [{s}]', 'SC [{s}]', 'USV [{s}]', 'Blau-Weiß [{s}]', 'ATSV [{s}]', 'Union [{s}]', 'TSV [{s}]', '{a} SC|{s}', '{a} AC|{s}', 'Admira [{s}]', 'Vorwärts [{s}]'],
  ch: ['FC [{s}]', 'FC [{s}]', 'BSC [{s}]', 'FC [{s}] {y}', 'SC [{s}]', 'AC [{s}]', 'SC Young Fellows [{s}]', 'FC Concordia [{s}]', 'SV [{s}]'],
  chFr: ['FC [{s}]', 'FC [{s}]', 'Stade [{s}]', 'Étoile [{s}]', 'US [{s}]', 'FC [{s}]-Sport', 'CS [{s}]', 'FC [{s}] {y}'],
  it: ['[{s}] Calcio', 'AC [{s}]', 'US [{s}]', '[{s}] FC', 'SS [{s}]', 'AS [{s}]', 'Virtus [{s}]', 'Pro [{s}]', 'FC [{s}]', '[{s}] {y}', 'Calcio [{s}]', 'ASD [{s}]', 'Unione Sportiva [{s}]', 'Polisportiva [{s}]', 'Audace [{s}]', 'Libertas [{s}]', 'Atletico [{s}]', 'Aurora [{s}]'],
  fr: ['FC [{s}]', 'AS [{s}]', 'Stade [{s}]', 'Olympique de [{s}]', 'SC [{s}]', 'US [{s}]', '[{s}] FC', 'AJ [{s}]', 'Racing Club de [{s}]', 'ES [{s}]', 'AC [{s}]', 'SO [{s}]', 'Entente [{s}]', 'Union Sportive de [{s}]', 'Football Club de [{s}]'],
  lu: ['FC [{s}]', 'Jeunesse [{s}]', 'Progrès [{s}]', 'Union [{s}]', 'Racing [{s}]', 'US [{s}]', 'Victoria [{s}]', 'Swift [{s}]', 'FC [{s}] {y}', 'Sporting [{s}]'],
  pt: ['[{s}] FC', 'SC [{s}]', 'CD [{s}]', 'Sporting Clube de [{s}]', 'GD [{s}]', 'FC [{s}]', 'Académico de [{s}]', 'Vitória de [{s}]', 'Desportivo de [{s}]', 'União de [{s}]', 'Atlético Clube de [{s}]', 'AD [{s}]', 'Clube Desportivo [{s}]'],
  br: ['[{s}] EC', '[{s}] FC', 'EC [{s}]', 'SE [{s}]', 'Atlético [{s}]', 'América de [{s}]', 'Sport Club [{s}]', 'Grêmio [{s}]', '[{s}] Esporte Clube', 'Associação Atlética [{s}]', 'Ferroviário de [{s}]', 'Operário [{s}]', 'Sociedade Esportiva [{s}]', '[{s}] Futebol Clube'],
  es_am: ['Club Atlético [{s}]', 'Deportivo [{s}]', 'Club [{s}]', 'Atlético [{s}]', 'Universidad de [{s}]', 'Independiente [{s}]', 'Racing Club de [{s}]', 'Unión [{s}]', 'Defensor [{s}]', 'Nacional de [{s}]', 'Sporting [{s}]', 'Club Social [{s}]', 'Real [{s}]', 'Cultural [{s}]', 'Juventud [{s}]', 'Huracán de [{s}]', 'Talleres de [{s}]', 'Estudiantes de [{s}]', 'Gimnasia de [{s}]'],
  mx: ['Club [{s}]', 'Atlético [{s}]', 'Deportivo [{s}]', 'Club Deportivo [{s}]', 'Toros de [{s}]', 'Leones de [{s}]', 'Cañeros de [{s}]', 'Mineros de [{s}]', 'Halcones de [{s}]', 'Coyotes de [{s}]', 'Potros de [{s}]', 'Venados de [{s}]', 'Jaguares de [{s}]'],
  us: ['[{s}] FC', '[{s}] SC', '[{s}] United', 'Sporting [{s}]', 'Real [{s}]', '[{s}] City', 'FC [{s}]', 'Inter [{s}]', '[{s}] Athletic', '[{s}] Independence', '[{s}] Rapids', '[{s}] Hurricanes', '[{s}] Republic'],
  tr: ['[{s}]spor', '[{s}] FK', '[{s}] Belediyespor', '[{s}] İdman Yurdu', '[{s}] Gençlerbirliği', '[{s}] Demirspor', '[{s}] Gücü', '[{s}] Gençlikspor', 'Yeni [{s}]spor', '[{s}] Spor Kulübü', '[{s}] Şekerspor'],
  gr: ['AO [{s}]', 'PAE [{s}]', 'Atromitos [{s}]', 'Olympiakos [{s}]', 'Aris [{s}]', 'Apollon [{s}]', 'AE [{s}]', 'Iraklis [{s}]', 'Asteras [{s}]', 'Ethnikos [{s}]', 'Proodeftiki [{s}]', 'Achilleas [{s}]'],
  cy: ['Omonia [{s}]', 'Doxa [{s}]', 'Ethnikos [{s}]', 'Olympiakos [{s}]', 'Apollon [{s}]', 'Aris [{s}]', 'Digenis [{s}]', 'Enosis Neon [{s}]', 'Alki [{s}]', 'Anagennisi [{s}]', 'Atromitos [{s}]', 'AO [{s}]'],
  se: ['{a} IF|{s}', '{a} BK|{s}', '{a} FF|{s}', 'IFK [{s}]', '{a} IK|{s}', '{a} AIF|{s}', '{a} GIF|{s}', 'IK [{s}]', '[{s}] FC', '{a} SK|{s}'],
  no: ['[{s}] IF', '[{s}] BK', '[{s}] FK', '[{s}] IL', '[{s}] SK', 'FK [{s}]', '[{s}] Fotball', 'IL [{s}]', '[{s}] FF', 'Kvik [{s}]', 'Fram [{s}]', 'Djerv [{s}]', 'Ørn [{s}]', 'Vard [{s}]', 'Storm [{s}]'],
  fo: ['[{s}] ÍF', 'ÍF [{s}]', 'B{j} [{s}]', 'KÍ [{s}]', '[{s}] FC', 'Víkingur [{s}]', 'Ítróttarfelag [{s}]'],
  dk: ['[{s}] BK', '[{s}] IF', 'FC [{s}]', '[{s}] Boldklub', 'B {y} [{s}]', '[{s}] FC', '[{s}] fB', '[{s}] IK', 'BK [{s}]'],
  fi: ['FC [{s}]', 'FC [{s}]', 'AC [{s}]', 'IFK [{s}]', 'FF [{s}]', 'PK [{s}]', 'JS [{s}]', 'Palloseura [{s}]', '[{s}] United'],
  is: ['Ungmennafélag [{s}]', 'Knattspyrnufélag [{s}]', 'Íþróttafélag [{s}]', 'Víkingur [{s}]', 'Þróttur [{s}]', 'Leiknir [{s}]', 'Þór [{s}]', 'Umf. [{s}]'],
  oost: ['FK [{s}]', 'FK [{s}]', 'Dinamo [{s}]', 'Lokomotiv [{s}]', 'Spartak [{s}]', 'Torpedo [{s}]', 'Metallurg [{s}]', 'Zenit [{s}]', 'Shakhtyor [{s}]', 'Khimik [{s}]', 'Neftyanik [{s}]', 'Avangard [{s}]', 'Energetik [{s}]', 'Fakel [{s}]', 'Tekstilshchik [{s}]', 'Sokol [{s}]', 'Salyut [{s}]', 'Akademiya [{s}]', 'Stroitel [{s}]'],
  ua: ['FK [{s}]', 'FK [{s}]', 'FC [{s}]', 'Dynamo [{s}]', 'Shakhtar [{s}]', 'Metalist [{s}]', 'Zorya [{s}]', 'Naftovyk [{s}]', 'Kolos [{s}]', 'Rukh [{s}]', 'Metalurh [{s}]', 'Avanhard [{s}]', 'Lokomotyv [{s}]', 'Enerhetyk [{s}]', 'Hirnyk [{s}]', 'Nyva [{s}]'],
  cz: ['FK [{s}]', 'SK [{s}]', 'FC [{s}]', 'Slavia [{s}]', 'Baník [{s}]', 'Viktoria [{s}]', 'Slovan [{s}]', 'Dukla [{s}]', 'Jiskra [{s}]', 'Sokol [{s}]', 'TJ [{s}]', 'SFC [{s}]', '1. FC [{s}]', 'MFK [{s}]', 'Spartak [{s}]'],
  sk: ['FK [{s}]', 'MFK [{s}]', 'ŠK [{s}]', 'FC [{s}]', 'Slovan [{s}]', 'Spartak [{s}]', 'Tatran [{s}]', 'Inter [{s}]', 'Dukla [{s}]', 'TJ [{s}]', 'MŠK [{s}]', 'Baník [{s}]', 'Družstevník [{s}]'],
  pl: ['KS [{s}]', 'MKS [{s}]', 'Górnik [{s}]', 'Pogoń [{s}]', 'Stal [{s}]', 'Polonia [{s}]', 'Korona [{s}]', 'Motor [{s}]', 'GKS [{s}]', 'Olimpia [{s}]', 'Unia [{s}]', 'Sokół [{s}]', 'Ruch [{s}]', 'Włókniarz [{s}]', 'Hutnik [{s}]', 'Kolejarz [{s}]', 'Orlęta [{s}]', 'Sparta [{s}]'],
  hu: ['{a} FC|{s}', '{a} TE|{s}', '{a} SE|{s}', '{a} VSE|{s}', '{a} AC|{s}', '{a} Bányász|{s}', '{a} Vasutas SC|{s}', '{a} Kinizsi|{s}', '{a} Dózsa|{s}', '[{s}] FC', '[{s}] SE', 'Vasas [{s}]', '[{s}] VSC'],
  ro: ['FC [{s}]', 'CS [{s}]', 'ACS [{s}]', 'Universitatea [{s}]', 'Petrolul [{s}]', 'Rapid [{s}]', 'Dinamo [{s}]', 'Gloria [{s}]', 'CSM [{s}]', 'Oțelul [{s}]', 'Unirea [{s}]', 'Viitorul [{s}]', 'Progresul [{s}]', 'Olimpia [{s}]', 'Flacăra [{s}]', 'Minerul [{s}]', 'Știința [{s}]', 'Victoria [{s}]', 'AFC [{s}]', 'SCM [{s}]'],
  md: ['FC [{s}]', 'CS [{s}]', 'FC [{s}]', 'Speranța [{s}]', 'Victoria [{s}]', 'Olimpia [{s}]', 'Unirea [{s}]', 'Codru [{s}]', 'Spartanii [{s}]', 'Iskra [{s}]'],
  hr: ['NK [{s}]', 'NK [{s}]', 'HNK [{s}]', 'Radnik [{s}]', 'Mladost [{s}]', 'Slaven [{s}]', 'Lokomotiva [{s}]', 'Dinamo [{s}]', 'Sloga [{s}]', 'Omladinac [{s}]', 'Graničar [{s}]', 'Rudar [{s}]', 'Udarnik [{s}]', 'Metalac [{s}]'],
  rs: ['FK [{s}]', 'FK [{s}]', 'OFK [{s}]', 'Radnički [{s}]', 'Sloga [{s}]', 'Mladost [{s}]', 'Jedinstvo [{s}]', 'Proleter [{s}]', 'Železničar [{s}]', 'Rudar [{s}]', 'Borac [{s}]', 'Sloboda [{s}]', 'Metalac [{s}]', 'Napredak [{s}]', 'Budućnost [{s}]', 'Spartak [{s}]', 'Dinamo [{s}]', 'Polet [{s}]', 'Graničar [{s}]'],
  si: ['NK [{s}]', 'NK [{s}]', 'ND [{s}]', 'Rudar [{s}]', 'Svoboda [{s}]', 'Železničar [{s}]', 'Kovinar [{s}]', 'Mladost [{s}]', 'Slovan [{s}]', 'Jadran [{s}]'],
  mk: ['FK [{s}]', 'FK [{s}]', 'Rabotnički [{s}]', 'Pobeda [{s}]', 'Makedonija [{s}]', 'Borec [{s}]', 'Sloga [{s}]', 'Metalurg [{s}]', 'Rudar [{s}]', 'Napredok [{s}]', 'KF [{s}]'],
  bg: ['PFK [{s}]', 'FK [{s}]', 'Botev [{s}]', 'Lokomotiv [{s}]', 'Slavia [{s}]', 'Spartak [{s}]', 'Septemvri [{s}]', 'Levski [{s}]', 'Minyor [{s}]', 'Akademik [{s}]', 'Sportist [{s}]', 'Rakovski [{s}]', 'Benkovski [{s}]', 'Chernomorets [{s}]'],
  al: ['KF [{s}]', 'FK [{s}]', 'KS [{s}]', 'Partizani [{s}]', 'Vllaznia [{s}]', 'Drita [{s}]', 'Besa [{s}]', 'Bashkimi [{s}]', 'Flamurtari [{s}]', 'Dinamo [{s}]', 'Luftëtari [{s}]', 'Përparimi [{s}]', 'Liria [{s}]', 'Vëllaznimi [{s}]'],
  kz: ['FK [{s}]', 'FC [{s}]', 'Zhenis [{s}]', 'Shakhter [{s}]', 'Energetik [{s}]', 'Bolat [{s}]', 'Dostyk [{s}]', 'Sunkar [{s}]', 'Akademiya [{s}]', 'Turan [{s}]', 'Lokomotiv [{s}]', 'Spartak [{s}]'],
  az: ['FK [{s}]', '[{s}] FK', 'Neftçi [{s}]', 'Turan [{s}]', 'Simurq [{s}]', 'Energetik [{s}]', 'İnter [{s}]', 'Olimpik [{s}]', 'Karvan [{s}]', 'Mil-Muğan [{s}]'],
  ge: ['FC [{s}]', 'FC [{s}]', 'Dinamo [{s}]', 'Torpedo [{s}]', 'Lokomotivi [{s}]', 'Spartaki [{s}]', 'Merani [{s}]', 'Metalurgi [{s}]', 'Dila [{s}]', 'Sioni [{s}]', 'Iberia [{s}]'],
  am: ['FC [{s}]', 'FC [{s}]', 'Ararat [{s}]', 'Pyunik [{s}]', 'Urartu [{s}]', 'Kilikia [{s}]', 'Dinamo [{s}]', 'Spartak [{s}]', 'Lernagorts [{s}]'],
  centraal: ['FK [{s}]', 'FC [{s}]', 'Lokomotiv [{s}]', 'Neftchi [{s}]', 'Energetik [{s}]', 'Metallurg [{s}]', 'Dinamo [{s}]', 'Navbahor [{s}]', 'Bunyodkor [{s}]', 'Istiklol [{s}]', 'Alga [{s}]', 'Olimpik [{s}]'],
  lt: ['FK [{s}]', 'FK [{s}]', 'FC [{s}]', 'Banga [{s}]', 'Tauras [{s}]', 'Sveikata [{s}]', 'Granitas [{s}]', 'Vėtra [{s}]', 'Ekranas [{s}]', 'Šilas [{s}]'],
  lv: ['FK [{s}]', 'FK [{s}]', '[{s}] FC', 'FC [{s}]', 'SK [{s}]', 'Spartaks [{s}]', 'BFC [{s}]', 'FK [{s}] {y}'],
  ee: ['JK [{s}]', 'FC [{s}]', 'FC [{s}]', '[{s}] Tulevik', '[{s}] Vaprus', '[{s}] Linnameeskond', '[{s}] Kalev', '[{s}] JK', '[{s}] United'],
  il: ['Maccabi [{s}]', 'Hapoel [{s}]', 'Beitar [{s}]', 'Bnei [{s}]', 'Ironi [{s}]', 'Hakoah [{s}]', 'MS [{s}]', 'FC [{s}]', 'Maccabi [{s}]', 'Hapoel [{s}]'],
  mt: ['[{s}] FC', '[{s}] Rangers', '[{s}] United', '[{s}] Spartans', '[{s}] Wanderers', '[{s}] Stars', '[{s}] Athletic', '[{s}] Hotspurs', '[{s}] Lions', '[{s}] Corinthians', '[{s}] Rainbows'],
  ad: ['FC [{s}]', 'UE [{s}]', 'CE [{s}]', 'Atlètic Club [{s}]', 'Inter Club [{s}]', 'Penya [{s}]'],
  arab: ['[Al-{w}] {s}', '[Al-{w}]', '[{s}] SC', '[Al-{w}] {s}', '[{s}] FC', '[{s}] Club'],
  ir: ['[{s}] FC', 'Esteghlal [{s}]', 'Foolad [{s}]', 'Sanat Naft [{s}]', 'Shahrdari [{s}]', 'Mes [{s}]', 'Naft [{s}]', 'Aluminium [{s}]', 'Zob Ahan [{s}]', 'Shahin [{s}]'],
  maghreb: ['Raja [{s}]', 'Wydad [{s}]', 'Espérance de [{s}]', 'Étoile de [{s}]', 'CS [{s}]', 'US [{s}]', 'JS [{s}]', 'MC [{s}]', 'CR [{s}]', 'Olympique de [{s}]', 'Stade [{s}]', 'Ittihad [{s}]', 'Renaissance de [{s}]', 'Chabab [{s}]', 'Mouloudia [{s}]', 'Kawkab [{s}]', 'Nahdat [{s}]', 'AS [{s}]'],
  afr: ['[{s}] FC', '[{s}] United', '[{s}] City', '[{s}] Stars', '[{s}] Warriors', '[{s}] Rangers', '[{s}] Sporting', '[{s}] Rovers', '[{s}] Pillars', '[{s}] Heroes', '[{s}] Tigers', '[{s}] Arrows', '[{s}] Eagles', '[{s}] Leopards', '[{s}] Wanderers', '[{s}] Dynamos'],
  afrFr: ['AS [{s}]', 'Union Sportive de [{s}]', 'Jeunesse Sportive de [{s}]', 'Étoile de [{s}]', 'Renaissance de [{s}]', 'Stade [{s}]', 'TP [{s}]', 'Daring Club [{s}]', 'AS Douanes [{s}]', 'FC [{s}]', 'Racing Club de [{s}]', 'US [{s}]', 'Olympique de [{s}]'],
  asia: ['[{s}] FC', '[{s}] United', '[{s}] City', 'FC [{s}]', '[{s}] Sporting', '[{s}] Dragons', '[{s}] Tigers', '[{s}] Lions', '[{s}] Warriors', '[{s}] Phoenix', '[{s}] Rovers', '[{s}] Athletic', '[{s}] Star'],
  jp: ['[{s}] FC', 'FC [{s}]', '[{s}] SC', '[{s}] Azzurro', '[{s}] Stella', '[{s}] Aquila', '[{s}] Brezza', '[{s}] Fiamma', '[{s}] Cielo', '[{s}] Volante', '[{s}] Onda', '[{s}] United', '[{s}] Corvo'],
  kr: ['[{s}] FC', 'FC [{s}]', '[{s}] Citizen', '[{s}] City', '[{s}] United', '[{s}] Tigers', '[{s}] Phoenix', '[{s}] Eagles', '[{s}] Dolphins'],
  cn: ['[{s}] FC', '[{s}] City', '[{s}] Dragons', '[{s}] Jinlong', '[{s}] Tianma', '[{s}] Hongxing', '[{s}] Feiyue', '[{s}] Xiongying', '[{s}] Lions', '[{s}] United'],
  au: ['[{s}] FC', '[{s}] City', '[{s}] United', '[{s}] Olympic', '[{s}] Athletic', '[{s}] Rovers', '[{s}] Knights', '[{s}] Falcons', '[{s}] Thunder', '[{s}] Strikers', 'South [{s}] FC|{s}'],
};

// Words for {w}. Dutch: old club words, virtues, Latin mottos, colours,
// birds and the acronyms of Dutch amateur clubs; no place names, so a word
// never names another town. Arabic: the common club words (victory, unity,
// youth, ...), no places.
const WOORDEN = {
  nl: W(`Excelsior Quick Velocitas Fortuna Hercules Achilles Olympia Victoria Concordia Unitas Be_Quick Blauw-Wit Rood-Wit
    Zwart-Wit Geel-Zwart Groen-Wit Rood-Zwart Blauw-Geel Oranje-Nassau Spirit Swift Wilhelmina Juliana Alcides Eendracht Voorwaarts
    Zwaluwen Zuidvogels Trekvogels De_Meeuwen De_Sperwers De_Valken Minerva Mercurius Apollo Animo Celeritas Fortitudo Spartaan Sportlust
    Kwiek Vlug_en_Vaardig Ons_Genoegen Sint_Joris Sint_Michaël DOS DVS VIOS EDO SDO ODS UNA WSC DZC SVV OVV Robur Hollandia
    Neptunus Tonido Advendo Emma Olympus Jonathan Oranje-Blauw Sparta`),
  arab: W(`Nasr Ahli Ittihad Shabab Wahda Taawoun Fateh Ettifaq Raed Khaleej Hazem Qadsiah Arabi Hilal Faisaly Jazira Ansar Nejmeh
    Tishreen Karamah Talaba Jaish Shorta Najma Salam Amal Riyadi Tadamon Sahel Orouba Mokawloon Nahda Fajr Wifaq Ittifaq Shoala Nojoom`),
};

// Well-known real clubs. A generated name whose distinctive words (the name
// without generic club letters and words such as FC, SV, Club, de or years)
// equal those of one of these is drawn again, so "FC Liverpool", "Liverpool
// FC" and "AC Milano" never appear, while "Liverpool Athletic" may.
const BEKEND = `
  Ajax Amsterdam; PSV Eindhoven; Feyenoord Rotterdam; AZ Alkmaar; FC Twente; FC Utrecht; FC Groningen; SC Heerenveen; Vitesse Arnhem;
  NEC Nijmegen; Sparta Rotterdam; Excelsior Rotterdam; Go Ahead Eagles Deventer; Heracles Almelo; PEC Zwolle; FC Zwolle; Fortuna Sittard;
  FC Emmen; RKC Waalwijk; Willem II Tilburg; NAC Breda; FC Volendam; Almere City; FC Den Bosch; FC Eindhoven; Roda JC Kerkrade;
  MVV Maastricht; VVV Venlo; FC Dordrecht; Telstar Velsen; De Graafschap Doetinchem; Helmond Sport; TOP Oss; ADO Den Haag; SC Cambuur Leeuwarden;
  HFC Haarlem; Quick Boys Katwijk; Katwijk; Spakenburg; IJsselmeervogels; Rijnsburgse Boys; Kozakken Boys Werkendam; HSV Hoek;
  Manchester United; Manchester City; Liverpool; Everton; Arsenal; Chelsea; Tottenham Hotspur; West Ham United; Newcastle United; Leeds United;
  Aston Villa; Birmingham City; Leicester City; Nottingham Forest; Notts County; Derby County; Sheffield United; Sheffield Wednesday;
  Stoke City; Hull City; Norwich City; Ipswich Town; Coventry City; Bristol City; Bristol Rovers; Blackburn Rovers; Bolton Wanderers;
  Wolverhampton Wanderers; Wycombe Wanderers; West Bromwich Albion; Brighton and Hove Albion; Burton Albion; Southampton; Portsmouth;
  Fulham; Brentford; Crystal Palace; Millwall; Charlton Athletic; Wigan Athletic; Oldham Athletic; Luton Town; Swindon Town; Northampton Town;
  Huddersfield Town; Mansfield Town; Shrewsbury Town; Cheltenham Town; Stockport County; Preston North End; Burnley; Blackpool; Sunderland;
  Middlesbrough; Watford; Reading; Queens Park Rangers; Crewe Alexandra; Bradford City; Lincoln City; Exeter City; Carlisle United;
  Southend United; Colchester United; Scunthorpe United; Rotherham United; Oxford United; Cambridge United; Peterborough United;
  Hartlepool United; Torquay United; Plymouth Argyle; Doncaster Rovers; Tranmere Rovers; Barnsley; Wrexham; Cardiff City; Swansea City;
  Newport County; Bournemouth; Barrow; Accrington Stanley; Salford City; Chesterfield; Port Vale; Walsall; Gillingham; Grimsby Town;
  Celtic Glasgow; Rangers Glasgow; Aberdeen; Dundee; Dundee United; Hibernian; Heart of Midlothian; Motherwell; Kilmarnock; St Mirren;
  St Johnstone; Ross County; Livingston; Partick Thistle; Inverness Caledonian Thistle; Hamilton Academical; Ayr United; Falkirk;
  Raith Rovers; Dunfermline Athletic; Queen of the South; Greenock Morton; Airdrieonians; Queen's Park; Dumbarton; Stenhousemuir;
  Shamrock Rovers; Bohemians Dublin; St Patrick's Athletic; Shelbourne; Cork City; Derry City; Dundalk; Sligo Rovers; Galway United;
  Waterford; Drogheda United; Finn Harps; Linfield; Glentoran; Cliftonville; Crusaders; Coleraine; Larne; Portadown; Glenavon;
  Real Madrid; Atlético Madrid; FC Barcelona; RCD Espanyol; Sevilla; Real Betis; Valencia; Villarreal; Athletic Bilbao; Real Sociedad;
  Celta Vigo; Deportivo La Coruña; Real Zaragoza; Real Valladolid; Real Oviedo; Sporting Gijón; Racing Santander; Málaga; Granada; Getafe;
  Rayo Vallecano; Osasuna; Alavés; Eibar; Levante; Elche; Cádiz; Almería; Mallorca; Las Palmas; Tenerife; Girona; Leganés; Albacete;
  Córdoba; Hércules Alicante; Real Murcia; Numancia; Recreativo Huelva; Xerez; Burgos; Mirandés; Huesca; Lugo; Ponferradina; Castellón;
  Sabadell; Terrassa; Gimnàstic de Tarragona; Lleida; Cornellà; Badalona; Hospitalet; Europa; Real Jaén; Real Unión; Cultural Leonesa;
  Bayern München; Borussia Dortmund; Borussia Mönchengladbach; Schalke; Hamburger SV; Hamburg; Werder Bremen; Bremen; Hertha BSC; Berlin; Union Berlin;
  Köln; Nürnberg; Kaiserslautern; Stuttgart; Stuttgarter Kickers; Freiburg; Wolfsburg; Bochum; Mainz; Augsburg; Hoffenheim; Leipzig;
  Bayer Leverkusen; Leverkusen; Eintracht Frankfurt; Eintracht Braunschweig; Fortuna Düsseldorf; Hannover; Arminia Bielefeld;
  Darmstadt; Holstein Kiel; Preußen Münster; Alemannia Aachen; Kickers Offenbach; Rot-Weiss Essen; Viktoria Köln; Greuther Fürth;
  Unterhaching; Karlsruhe; Sandhausen; Ingolstadt; St. Pauli; Dynamo Dresden; Hansa Rostock; Energie Cottbus; Erzgebirge Aue;
  Waldhof Mannheim; Ulm; Paderborn; Elversberg; Magdeburg; Osnabrück; Duisburg; Heidenheim; Verl; Jahn Regensburg; Saarbrücken;
  Karlsruher SC; Chemnitzer FC; Wuppertaler SV; Hallescher FC; Berliner FC Dynamo; Berliner AK; Kieler SV; Wiener Sport-Club; Wiener SC;
  Grazer AK; Linzer ASK; Wiener AC; Admira Mödling; Vorwärts Steyr; Münchner; Kölner; Dresdner; Bremer SV;
  Wehen Wiesbaden; Zwickau; Chemnitz; Carl Zeiss Jena; Rot-Weiß Oberhausen; Wuppertal; Würzburger Kickers; Sportfreunde Siegen;
  Bielefeld; Dortmund; Mönchengladbach; Gelsenkirchen; München; Düsseldorf; Frankfurt; Essen; Offenbach; Aachen; Münster; Fürth;
  Juventus; Milan; AC Milano; Inter; Milano; Roma; Lazio; Napoli; Fiorentina; Firenze; Torino; Genoa; Genova; Sampdoria; Bologna; Atalanta; Bergamo;
  Udinese; Udine; Verona; Hellas Verona; Chievo; Parma; Como; Cagliari; Lecce; Empoli; Sassuolo; Salernitana; Salerno; Cremonese; Cremona;
  Pisa; Palermo; Spezia; La Spezia; Bari; Brescia; Modena; Frosinone; Monza; Catanzaro; Cesena; Reggiana; Reggio Emilia; Cosenza; Mantova;
  Pescara; Ternana; Terni; Perugia; Ascoli; Catania; Vicenza; Padova; Triestina; Trieste; Avellino; Benevento; Foggia; Taranto; Livorno;
  Lucca; Novara; Alessandria; Pro Vercelli; Vercelli; Siena; Piacenza; Messina; Reggina; Reggio Calabria; Trapani; Crotone; Venezia; Ancona; Arezzo;
  Paris Saint-Germain; Paris; Marseille; Olympique de Marseille; Lyon; Olympique Lyonnais; Monaco; Lille; Nice; Rennes; Stade Rennais;
  Lens; Nantes; Bordeaux; Saint-Étienne; Toulouse; Montpellier; Strasbourg; Reims; Stade de Reims; Nancy; Metz; Sochaux; Auxerre; Lorient;
  Brest; Stade Brestois; Angers; Le Havre; Caen; Guingamp; Bastia; Ajaccio; Troyes; Dijon; Amiens; Valenciennes; Grenoble; Le Mans;
  Niort; Chamois Niortais; Laval; Clermont; Annecy; Rodez; Quevilly; Red Star; Sedan; Nîmes; Châteauroux; Orléans; Créteil; Dunkerque;
  Benfica; Lisboa; Porto; Sporting; Sporting Clube de Portugal; Braga; Sporting Clube de Braga; Vitória de Guimarães; Guimarães;
  Vitória de Setúbal; Boavista; Belenenses; Marítimo; Funchal; Nacional; Rio Ave; Vila do Conde; Famalicão; Gil Vicente; Barcelos;
  Moreirense; Arouca; Estoril; Casa Pia; Chaves; Vizela; Santa Clara; Farense; Faro; Estrela da Amadora; Académica de Coimbra; Académico de Viseu;
  Portimonense; Leixões; Penafiel; Paços de Ferreira; Tondela; Feirense; Olhanense; Oriental;
  Club Brugge; Brugge; Cercle Brugge; Anderlecht; Standard Luik; Standard; Liège; Gent; Antwerp; Antwerpen; Royal Antwerp; Genk; Racing Genk;
  Charleroi; Mechelen; Oostende; Kortrijk; Westerlo; Lokeren; Beveren; Lierse; Lier; Sint-Truiden; Zulte Waregem; Waregem; Eupen;
  OH Leuven; Leuven; Union Saint-Gilloise; Mouscron; Beerschot; Seraing; Dender; Deinze; Lommel; Patro Eisden; RWD Molenbeek; Molenbeek;
  Galatasaray; Fenerbahçe; Beşiktaş; Trabzonspor; Başakşehir; Istanbulspor; İstanbulspor; Konyaspor; Sivasspor; Kayserispor; Antalyaspor;
  Alanyaspor; Rizespor; Samsunspor; Göztepe; Kasımpaşa; Gaziantep; Hatayspor; Ankaragücü; Gençlerbirliği; Bursaspor; Eyüpspor; Bodrumspor;
  Kocaelispor; Adana Demirspor; Adanaspor; Denizlispor; Manisaspor; Malatyaspor; Erzurumspor; Sakaryaspor; Karşıyaka; Altay; Altınordu;
  Ankara Demirspor; Boluspor; Giresunspor; Çaykur Rizespor; Ümraniyespor; Pendikspor; Bandırmaspor; Amedspor; Mersin İdman Yurdu; Tuzlaspor;
  Olympiakos Piraeus; Panathinaikos; AEK Athene; AEK Athens; PAOK; Aris Thessaloniki; Iraklis Thessaloniki; Panionios; Atromitos Athens;
  Asteras Tripolis; OFI Kreta; Ergotelis; Levadiakos; Lamia; Volos; Apollon Smyrnis; Ionikos; Kalamata; Larissa; AEL Larissa; Xanthi; Panetolikos;
  APOEL; Omonia Nicosia; Anorthosis Famagusta; AEL Limassol; Apollon Limassol; Aris Limassol; AEK Larnaca; Pafos; Ethnikos Achna; Nea Salamis;
  Olympiakos Nicosia; Doxa Katokopias; Karmiotissa; Enosis Neon Paralimni; Digenis Morphou; Alki Larnaca;
  Red Bull Salzburg; Salzburg; Rapid Wien; Austria Wien; Wien; Sturm Graz; Graz; LASK Linz; Linz; Wolfsberg; Admira Wacker; Ried; Altach;
  Hartberg; Blau-Weiß Linz; Austria Klagenfurt; Klagenfurt; Austria Lustenau; Lustenau; WSG Tirol; Wacker Innsbruck; Innsbruck; Grazer AK;
  Basel; Zürich; Grasshoppers; Young Boys; Bern; Servette; Genève; Lugano; Luzern; St. Gallen; Sion; Thun; Lausanne-Sport; Lausanne;
  Winterthur; Yverdon; Neuchâtel Xamax; Aarau; Schaffhausen; Vaduz; Bellinzona; Chiasso; Wil; Biel-Bienne; Biel; Étoile Carouge;
  København; Brøndby; Midtjylland; Herning; AGF; Aarhus; Århus; Aalborg; AaB; Odense; OB; Randers; Silkeborg; Viborg; Vejle; Esbjerg;
  Nordsjælland; Lyngby; Horsens; Sønderjyske; Haderslev; Hvidovre; Fredericia; Hobro; B 93; B 1903; B 1909; B 1913; Køge;
  Rosenborg; Trondheim; Molde; Viking; Stavanger; Brann; Bergen; Vålerenga; Oslo; Lillestrøm; Strømsgodset; Drammen; Bodø; Glimt; Tromsø;
  Sarpsborg; Odd; Skien; Haugesund; Aalesund; Ålesund; Sandefjord; Start; Kristiansand; Stabæk; Kristiansund; HamKam; Hamar; Fredrikstad;
  Malmö; Malmö FF; AIK; Djurgården; Hammarby; Stockholm; IFK Göteborg; Göteborg; GAIS; Örgryte; Häcken; Elfsborg; Borås; Norrköping;
  IFK Norrköping; Kalmar; Helsingborg; Halmstad; Sirius; Uppsala; Mjällby; Värnamo; Degerfors; Sundsvall; Örebro; Trelleborg; Åtvidaberg; Landskrona;
  HJK Helsinki; Helsinki; KuPS; Kuopio; Inter Turku; Turku; TPS; Ilves; Tampere; SJK; Seinäjoki; Lahti; Honka; Espoo; Haka; Valkeakoski;
  Mariehamn; IFK Mariehamn; VPS; Vaasa; RoPS; Rovaniemi; KTP; Kotka; AC Oulu; Oulu; Jaro; Jakobstad;
  KR Reykjavík; Reykjavík; Valur; Fram; Víkingur Reykjavík; Breiðablik; FH Hafnarfjörður; Hafnarfjörður; Stjarnan; ÍA Akranes; Akranes;
  ÍBV; Keflavík; KA Akureyri; Þór Akureyri; Akureyri; Fylkir; Grindavík; Leiknir Reykjavík; Þróttur Reykjavík; HK Kópavogur;
  Spartak Moskva; Dinamo Moskva; Lokomotiv Moskva; Torpedo Moskva; CSKA Moskva; Moskva; Zenit Sankt-Peterburg; Sankt-Peterburg;
  Rostov; Krasnodar; Sochi; Rubin Kazan; Kazan; Akhmat Grozny; Krylya Sovetov Samara; Ural Yekaterinburg; Fakel Voronezh; Dinamo Makhachkala;
  Orenburg; Khimki; Baltika Kaliningrad; Nizhny Novgorod; Arsenal Tula; Rotor Volgograd; Amkar Perm; Tom Tomsk; SKA-Khabarovsk;
  Alania Vladikavkaz; Shinnik Yaroslavl; Tekstilshchik Ivanovo; Sokol Saratov; Torpedo Vladimir; Volga Nizhny Novgorod;
  Dynamo Kyiv; Kyiv; Shakhtar Donetsk; Donetsk; Metalist Kharkiv; Kharkiv; Zorya Luhansk; Dnipro; Chornomorets Odesa; Odesa; Vorskla Poltava;
  Karpaty Lviv; Lviv; Oleksandriya; Kolos Kovalivka; Rukh Lviv; Polissya Zhytomyr; Veres Rivne; Kryvbas Kryvyi Rih; Obolon Kyiv; Metalurh Zaporizhzhia;
  Dinamo Minsk; Minsk; BATE Borisov; Borisov; Shakhtyor Soligorsk; Soligorsk; Neman Grodno; Torpedo Zhodino; Slavia Mozyr; Dinamo Brest; Gomel;
  Sheriff Tiraspol; Tiraspol; Zimbru Chișinău; Chișinău; Milsami Orhei; Petrocub Hîncești; Dacia Chișinău; Speranța Nisporeni;
  Sparta Praha; Praha; Slavia Praha; Viktoria Plzeň; Plzeň; Baník Ostrava; Ostrava; Slovan Liberec; Liberec; Sigma Olomouc; Olomouc;
  Zbrojovka Brno; Brno; Bohemians Praha; Dukla Praha; Mladá Boleslav; Jablonec; Teplice; Hradec Králové; Pardubice; Zlín; Slovácko;
  Karviná; České Budějovice; Dynamo České Budějovice; Příbram;
  Slovan Bratislava; Bratislava; Spartak Trnava; Trnava; Žilina; DAC Dunajská Streda; Dunajská Streda; Ružomberok; Košice; Michalovce;
  Podbrezová; Trenčín; Nitra; Zlaté Moravce; Skalica; Banská Bystrica; Dukla Banská Bystrica; Tatran Prešov; Prešov;
  Legia Warszawa; Warszawa; Polonia Warszawa; Lech Poznań; Poznań; Wisła Kraków; Cracovia; Kraków; Górnik Zabrze; Zabrze; Śląsk Wrocław; Wrocław;
  Lechia Gdańsk; Gdańsk; Arka Gdynia; Gdynia; Pogoń Szczecin; Szczecin; Jagiellonia Białystok; Białystok; Raków Częstochowa; Częstochowa;
  Zagłębie Lubin; Lubin; Zagłębie Sosnowiec; Piast Gliwice; Gliwice; Widzew Łódź; ŁKS Łódź; Łódź; Korona Kielce; Kielce; Ruch Chorzów; Chorzów;
  Stal Mielec; Mielec; Motor Lublin; Lublin; Radomiak Radom; Warta Poznań; Wisła Płock; Płock; Odra Opole; GKS Katowice; Katowice;
  GKS Tychy; Resovia Rzeszów; Stal Rzeszów; Puszcza Niepołomice; Termalica; Chrobry Głogów; Znicz Pruszków;
  Ferencváros; Budapest; Újpest; MTK Budapest; Honvéd; Budapest Honvéd; Vasas; Debreceni VSC; Debrecen; Győri ETO; Győr; Videoton;
  Fehérvár; Paksi FC; Paks; Zalaegerszegi TE; Zalaegerszeg; Kecskeméti TE; Kecskemét; Diósgyőri VTK; Diósgyőr; Puskás Akadémia; Kisvárda;
  Nyíregyháza Spartacus; Szombathelyi Haladás; Pécsi MFC; Pécs; Szeged; Kaposvár; Siófok; Vác; Soproni VSE; Tatabánya; Mezőkövesd;
  Steaua București; FCSB; Dinamo București; Rapid București; București; Universitatea Craiova; Craiova; CFR Cluj; Universitatea Cluj; Cluj;
  Farul Constanța; Constanța; Petrolul Ploiești; Ploiești; Oțelul Galați; Galați; Sepsi; UTA Arad; Arad; Poli Timișoara; Timișoara;
  Gloria Bistrița; Hermannstadt; Sibiu; Botoșani; Argeș Pitești; Pitești; Voluntari; Chindia Târgoviște; Târgoviște; Gaz Metan Mediaș;
  Dinamo Zagreb; Zagreb; Hajduk Split; Split; Rijeka; Osijek; Lokomotiva Zagreb; Varaždin; Slaven Belupo; Koprivnica; Istra; Pula;
  Gorica; Šibenik; Zadar; Inter Zaprešić; Zaprešić; Cibalia; Vinkovci; Slaven Koprivnica;
  Crvena Zvezda; Red Star Belgrado; Partizan; Beograd; OFK Beograd; Vojvodina; Novi Sad; Radnički Niš; Niš; Čukarički; Spartak Subotica;
  Subotica; Napredak Kruševac; Kruševac; Mladost Lučani; Železničar Pančevo; Radnički Kragujevac; Kragujevac; TSC Bačka Topola; Vojvodina Novi Sad;
  Željezničar Sarajevo; Sarajevo; Borac Banja Luka; Banja Luka; Zrinjski Mostar; Velež Mostar; Mostar; Sloboda Tuzla; Tuzla; Široki Brijeg;
  Budućnost Podgorica; Podgorica; Sutjeska Nikšić; Nikšić; Dečić; Rudar Pljevlja; Petrovac;
  Olimpija Ljubljana; Ljubljana; Maribor; Celje; Koper; Mura; Murska Sobota; Domžale; Gorica; Nova Gorica; Rudar Velenje; Velenje; Bravo; Radomlje;
  Vardar Skopje; Skopje; Shkëndija; Tetovo; Rabotnički; Pelister; Bitola; Sileks; Struga; Shkupi; Makedonija Gjorče Petrov;
  Levski Sofia; Sofia; CSKA Sofia; Ludogorets; Razgrad; Lokomotiv Plovdiv; Botev Plovdiv; Plovdiv; Slavia Sofia; Cherno More Varna; Varna;
  Beroe Stara Zagora; Stara Zagora; Arda Kardzhali; Lokomotiv Sofia; Botev Vratsa; Etar Veliko Tarnovo; Septemvri Sofia; Krumovgrad; Montana;
  Tirana; Partizani Tirana; Dinamo Tirana; Vllaznia Shkodër; Shkodër; Skënderbeu Korçë; Korçë; Flamurtari Vlorë; Vlorë; Teuta Durrës; Durrës;
  Kukësi; Laçi; Egnatia; Prishtina; Drita Gjilan; Ballkani; Llapi; Feronikeli; Trepça; Gjilani;
  Kairat Almaty; Almaty; Astana; Tobol Kostanay; Kostanay; Ordabasy Shymkent; Shymkent; Aktobe; Shakhter Karagandy; Karagandy; Zhenis Astana;
  Neftçi Bakı; Bakı; Baku; Qarabağ; Sabah; Zirə; Sumqayıt; Turan Tovuz; Kəpəz; Qəbələ; Səbail; Araz Naxçıvan;
  Dinamo Tbilisi; Tbilisi; Dinamo Batumi; Batumi; Torpedo Kutaisi; Kutaisi; Saburtalo; Iberia 1999; Dila Gori; Samgurali; Locomotive Tbilisi;
  Ararat Yerevan; Yerevan; Pyunik; Alashkert; Urartu; Noah; Ararat-Armenia; Shirak Gyumri; Gyumri; Banants; Van;
  Paxtakor; Tashkent; Pakhtakor; Bunyodkor; Nasaf; Navbahor Namangan; Lokomotiv Tashkent; Istiklol Dushanbe; Dushanbe; Ahal; Altyn Asyr; Dordoi;
  Žalgiris Vilnius; Vilnius; Kauno Žalgiris; Kaunas; Sūduva; Marijampolė; Hegelmann; Panevėžys; Banga Gargždai; Kauno; Džiugas;
  RFS; Riga; Rīga; Riga FC; Valmiera; Liepāja; Ventspils; Jelgava; Auda; Metta; Daugavpils; Spartaks Jūrmala;
  Flora Tallinn; Tallinn; Levadia Tallinn; Kalju; Nõmme Kalju; Paide Linnameeskond; Tammeka Tartu; Trans Narva; Kuressaare; Vaprus Pärnu;
  Maccabi Tel Aviv; Tel Aviv; Maccabi Haifa; Haifa; Hapoel Tel Aviv; Hapoel Be'er Sheva; Be'er Sheva; Beitar Jerusalem; Jerusalem; Bnei Yehuda;
  Bnei Sakhnin; Hapoel Haifa; Maccabi Netanya; Netanya; Hapoel Jerusalem; Ironi Kiryat Shmona; Maccabi Petah Tikva; Hapoel Petah Tikva; Petah Tikva;
  Ashdod; Hapoel Ra'anana; Sektzia Nes Tziona; Hapoel Hadera; Bnei Raina; Maccabi Bnei Reineh;
  Valletta; Floriana; Sliema Wanderers; Sliema; Ħamrun Spartans; Ħamrun; Hibernians; Birkirkara; Marsaxlokk; Gżira United; Balzan; Mosta;
  Al-Hilal; Al-Nassr; Al-Nasr; Al-Ittihad; Al-Ahli; Al-Ahly; Al-Shabab; Al-Ettifaq; Al-Taawoun; Al-Fateh; Al-Qadsiah; Al-Khaleej; Al-Raed;
  Al-Fayha; Al-Wehda; Al-Wahda; Al-Hazem; Al-Faisaly; Al-Sadd; Al-Duhail; Al-Rayyan; Al-Gharafa; Al-Arabi; Al-Wakrah; Al-Ain; Al-Jazira;
  Sharjah; Shabab Al-Ahli; Al-Wasl; Al-Kuwait; Kuwait; Qadsia; Al-Muharraq; Al-Riffa; Dhofar; Al-Seeb; Al-Quwa Al-Jawiya; Al-Zawraa;
  Al-Shorta; Al-Talaba; Al-Faisaly Amman; Al-Wehdat; Al-Ramtha; Al-Ansar; Nejmeh; Al-Jaish; Tishreen; Al-Karamah; Zamalek; Al-Masry;
  Ismaily; Pyramids; Al-Mokawloon; Arab Contractors; ENPPI; Al-Ittihad Alexandria; Smouha; Al-Ahli Tripoli; Al-Ittihad Tripoli; Al-Hilal Omdurman;
  Al-Merrikh; Esteghlal; Persepolis; Sepahan; Tractor; Foolad; Zob Ahan; Sanat Naft; Mes Kerman; Malavan; Paykan;
  Raja Casablanca; Wydad Casablanca; Casablanca; FAR Rabat; Rabat; RS Berkane; Berkane; Hassania Agadir; Agadir; Olympique de Safi; Safi;
  Kawkab Marrakech; Marrakech; Moghreb Tétouan; Tétouan; Ittihad Tanger; Tanger; Difaâ El Jadidi; Mouloudia Oujda; Oujda; Maghreb Fès; Fès;
  Espérance de Tunis; Tunis; Club Africain; Étoile du Sahel; Sousse; CS Sfaxien; Sfax; US Monastir; Monastir; Stade Tunisien; Olympique de Béja;
  CA Bizertin; Bizerte; US Ben Guerdane; JS Kairouan; MC Alger; USM Alger; Alger; JS Kabylie; CR Belouizdad; ES Sétif; Sétif; MC Oran; Oran;
  CS Constantine; Constantine; USM Bel Abbès; JS Saoura; Paradou;
  Orlando Pirates; Kaizer Chiefs; Mamelodi Sundowns; Cape Town City; Golden Arrows; Moroka Swallows; Bidvest Wits; SuperSport United;
  Stellenbosch; Chippa United; AmaZulu; Polokwane City; Richards Bay; Sekhukhune United; TS Galaxy; Royal AM; Marumo Gallants;
  Kano Pillars; Enyimba; Rivers United; Shooting Stars; Heartland; Enugu Rangers; Hearts of Oak; Asante Kotoko; Kumasi; Medeama; Aduana Stars;
  Gor Mahia; AFC Leopards; Tusker; Simba; Young Africans; Azam; Zesco United; Power Dynamos; Nkana; ZANACO; Dynamos Harare; CAPS United;
  Highlanders; Vipers; KCCA; Express; Police; APR; Rayon Sports; ASEC Mimosas; Africa Sports; Stade d'Abidjan; Horoya; Hafia; Coton Sport;
  Canon Yaoundé; Tonnerre Yaoundé; TP Mazembe; AS Vita Club; DC Motema Pembe; Saint-Éloi Lupopo; Jaraaf; Génération Foot; Djoliba; Stade Malien;
  Petro de Luanda; Primeiro de Agosto; Sagrada Esperança; Interclube; AS Otohô; Diables Noirs; ASFA Yennenga; Étoile Filante;
  Flamengo; Fluminense; Vasco da Gama; Botafogo; Rio de Janeiro; Corinthians; Palmeiras; São Paulo; Santos; Grêmio; Porto Alegre; Internacional;
  Cruzeiro; Atlético Mineiro; Belo Horizonte; América Mineiro; Bahia; Vitória; Salvador; Sport Recife; Recife; Náutico; Santa Cruz;
  Fortaleza; Ceará; Athletico Paranaense; Curitiba; Coritiba; Goiás; Goiânia; Atlético Goianiense; Vila Nova; Red Bull Bragantino; Bragantino;
  Cuiabá; Juventude; Caxias do Sul; Chapecoense; Chapecó; Criciúma; Avaí; Florianópolis; Figueirense; Ponte Preta; Campinas; Guarani;
  Paysandu; Belém; Remo; CRB; Maceió; CSA; Sampaio Corrêa; ABC; Natal; América de Natal; Londrina; Operário Ferroviário; Ferroviária;
  Mirassol; Novorizontino; Ituano; Botafogo-SP; Ribeirão Preto; Portuguesa; São Caetano; Santo André; Juventus da Mooca;
  Boca Juniors; River Plate; Buenos Aires; Racing Club; Avellaneda; Independiente; San Lorenzo; Huracán; Vélez Sarsfield; Estudiantes de La Plata;
  La Plata; Gimnasia y Esgrima La Plata; Rosario Central; Newell's Old Boys; Rosario; Talleres; Córdoba; Belgrano; Instituto; Lanús;
  Banfield; Argentinos Juniors; Platense; Tigre; Colón; Santa Fe; Unión; Godoy Cruz; Mendoza; Atlético Tucumán; Tucumán; San Martín;
  Defensa y Justicia; Sarmiento; Arsenal de Sarandí; Quilmes; Chacarita; Ferro Carril Oeste; All Boys; Nueva Chicago; Olimpo; Aldosivi;
  Peñarol; Nacional; Montevideo; Defensor Sporting; Danubio; Liverpool Montevideo; Wanderers; River Plate Montevideo; Racing Montevideo;
  Cerro; Cerro Largo; Fénix; Plaza Colonia; Progreso; Juventud de Las Piedras; Boston River;
  Olimpia; Asunción; Cerro Porteño; Libertad; Guaraní; Nacional Asunción; Sportivo Luqueño; Sol de América; 12 de Octubre; Tacuary;
  Bolívar; La Paz; The Strongest; Oriente Petrolero; Blooming; Santa Cruz de la Sierra; Wilstermann; Cochabamba; Always Ready; Aurora;
  Universitario; Lima; Alianza Lima; Sporting Cristal; Melgar; Arequipa; Cienciano; Cusco; Sport Boys; Callao; Juan Aurich; Universidad San Martín;
  Barcelona Guayaquil; Emelec; Guayaquil; LDU Quito; Liga de Quito; Quito; Independiente del Valle; El Nacional; Deportivo Cuenca; Cuenca;
  Aucas; Delfín; Manta; Macará; Ambato; Universidad Católica;
  Atlético Nacional; Medellín; Independiente Medellín; Millonarios; Bogotá; Santa Fe; América de Cali; Deportivo Cali; Cali; Junior; Barranquilla;
  Once Caldas; Manizales; Deportes Tolima; Ibagué; Atlético Bucaramanga; Bucaramanga; Deportivo Pereira; Pereira; Envigado; Cúcuta Deportivo; Cúcuta;
  Caracas; Deportivo Táchira; San Cristóbal; Zamora; Barinas; Estudiantes de Mérida; Mérida; Deportivo La Guaira; Carabobo; Valencia; Monagas;
  Colo-Colo; Santiago; Universidad de Chile; Universidad Católica; Cobreloa; Calama; Everton de Viña del Mar; Viña del Mar; Santiago Wanderers;
  Valparaíso; Unión Española; Audax Italiano; Palestino; O'Higgins; Rancagua; Huachipato; Talcahuano; Deportes Concepción; Concepción;
  Club América; Chivas Guadalajara; Guadalajara; Cruz Azul; Pumas UNAM; Tigres UANL; Monterrey; Toluca; Santos Laguna; Torreón; León;
  Pachuca; Puebla; Atlas; Necaxa; Querétaro; Tijuana; Xolos; Mazatlán; Juárez; San Luis; Atlético San Luis; Tecos; Correcaminos; Alebrijes;
  Dorados de Sinaloa; Culiacán; Jaguares de Chiapas; Tapachula; Veracruz; Tiburones Rojos; Morelia; Monarcas; Cimarrones de Sonora;
  LA Galaxy; Los Angeles; LAFC; Seattle Sounders; Seattle; Portland Timbers; Portland; New York Red Bulls; New York; NYCFC; Inter Miami; Miami;
  Atlanta United; Atlanta; Orlando City; Orlando; Chicago Fire; Chicago; Columbus Crew; Columbus; DC United; Washington; Houston Dynamo;
  Houston; FC Dallas; Dallas; Sporting Kansas City; Kansas City; Real Salt Lake; Salt Lake City; Colorado Rapids; Denver; San Jose Earthquakes;
  San Jose; Minnesota United; Minneapolis; Nashville; Austin; Charlotte; Cincinnati; Philadelphia Union; Philadelphia; New England Revolution;
  Boston; St. Louis City; St. Louis; San Diego; Toronto; Vancouver Whitecaps; Vancouver; CF Montréal; Montréal; Sacramento Republic;
  Sacramento; Louisville City; Louisville; Phoenix Rising; Phoenix; Tampa Bay Rowdies; Tampa; Detroit City; Detroit; Memphis; Indy Eleven;
  Kashima Antlers; Kashima; Urawa Red Diamonds; Urawa; Saitama; Gamba Osaka; Cerezo Osaka; Osaka; Júbilo Iwata; Iwata; Sanfrecce Hiroshima;
  Hiroshima; Consadole Sapporo; Sapporo; Albirex Niigata; Niigata; Shimizu S-Pulse; Shimizu; Shizuoka; Kyoto Sanga; Kyoto; Vissel Kobe; Kobe;
  Nagoya Grampus; Nagoya; Kashiwa Reysol; Kashiwa; FC Tokyo; Tokyo; Tokyo Verdy; Yokohama F. Marinos; Yokohama; Yokohama FC; Kawasaki Frontale;
  Kawasaki; Shonan Bellmare; Hiratsuka; Sagan Tosu; Tosu; Avispa Fukuoka; Fukuoka; Oita Trinita; Oita; Vegalta Sendai; Sendai; Montedio Yamagata;
  Yamagata; Ventforet Kofu; Kofu; Tochigi; Mito; Machida Zelvia; Machida; Fagiano Okayama; Okayama; Tokushima Vortis; Tokushima; Ehime; Matsuyama;
  Kagoshima United; Kagoshima; Fukushima United; Fukushima; Tochigi City; Kochi United; Kochi; Iwaki; Imabari; Nara; Kumamoto; Roasso Kumamoto;
  FC Seoul; Seoul; Ulsan Hyundai; Ulsan; Jeonbuk Hyundai Motors; Jeonju; Pohang Steelers; Pohang; Suwon Samsung Bluewings; Suwon; Suwon FC;
  Daegu; Gwangju; Gangwon; Daejeon; Daejeon Hana Citizen; Jeju United; Jeju; Busan IPark; Busan; Seongnam; Bucheon; Ansan Greeners; Ansan; Gimpo;
  Chungnam Asan; Asan; Cheonan City; Cheonan; Cheongju; Seoul E-Land; Gyeongnam; Changwon; Jeonnam Dragons; Gwangyang; Incheon United; Incheon;
  Gimcheon Sangmu; Gimcheon;
  Shanghai Shenhua; Shanghai Port; Shanghai; Beijing Guoan; Beijing; Guangzhou; Guangzhou Evergrande; Shandong Taishan; Jinan; Tianjin;
  Chengdu Rongcheng; Chengdu; Wuhan Three Towns; Wuhan; Henan; Zhengzhou; Changchun Yatai; Changchun; Meizhou Hakka; Meizhou; Qingdao Hainiu;
  Qingdao; Cangzhou Mighty Lions; Cangzhou; Zhejiang; Hangzhou; Shenzhen; Nantong Zhiyun; Nantong; Dalian; Yunnan Yukun; Kunming; Chongqing;
  Melbourne Victory; Melbourne City; Melbourne; Sydney FC; Sydney; Western Sydney Wanderers; Perth Glory; Perth; Brisbane Roar; Brisbane;
  Adelaide United; Adelaide; Central Coast Mariners; Gosford; Newcastle Jets; Newcastle; Wellington Phoenix; Wellington; Macarthur;
  Western United; Auckland; Auckland City; Sydney Olympic; South Melbourne; Melbourne Knights; Wollongong Wolves; Wollongong;
`;

const LANDSTIJL = {
  nl: 'nl', be: 'be', gb: 'gb', sc: 'sc', wa: 'wa', nx: 'gb', ie: 'ie', es: 'es', ad: 'ad', gi: 'gb', de: 'de', at: 'at', ch: 'ch', li: 'ch',
  it: 'it', sm: 'it', fr: 'fr', lu: 'lu', mc: 'fr', pt: 'pt', br: 'br', ar: 'es_am', uy: 'es_am', py: 'es_am', bo: 'es_am', pe: 'es_am',
  ec: 'es_am', co: 'es_am', ve: 'es_am', cl: 'es_am', mx: 'mx', gt: 'mx', hn: 'mx', sv: 'mx', ni: 'mx', cr: 'mx', pa: 'mx', us: 'us', ca: 'us',
  jm: 'us', sr: 'nlAma', tr: 'tr', gr: 'gr', cy: 'cy', se: 'se', no: 'no', fo: 'fo', dk: 'dk', fi: 'fi', is: 'is',
  ru: 'oost', ua: 'ua', by: 'oost', md: 'md', kz: 'kz', ge: 'ge', am: 'am', az: 'az', uz: 'centraal', tj: 'centraal', tm: 'centraal', kg: 'centraal',
  cz: 'cz', sk: 'sk', pl: 'pl', hu: 'hu', ro: 'ro', hr: 'hr', rs: 'rs', ba: 'rs', si: 'si', me: 'rs', mk: 'mk', bg: 'bg',
  al: 'al', xk: 'al', lt: 'lt', lv: 'lv', ee: 'ee', il: 'il', mt: 'mt',
  sa: 'arab', ae: 'arab', qa: 'arab', bh: 'arab', kw: 'arab', om: 'arab', iq: 'arab', jo: 'arab', lb: 'arab', sy: 'arab', eg: 'arab', ly: 'arab', sd: 'arab', ir: 'ir',
  ma: 'maghreb', dz: 'maghreb', tn: 'maghreb', mr: 'maghreb',
  ng: 'afr', gh: 'afr', za: 'afr', zm: 'afr', ke: 'afr', tz: 'afr', ug: 'afr', rw: 'afr', zw: 'afr',
  sn: 'afrFr', ci: 'afrFr', ml: 'afrFr', cm: 'afrFr', cd: 'afrFr', cg: 'afrFr', gn: 'afrFr', bf: 'afrFr', bj: 'afrFr', ao: 'pt',
  jp: 'jp', kr: 'kr', cn: 'cn', tw: 'cn', au: 'au', nz: 'au',
};

// Club letters and words that say nothing about which club it is.
const ALGEMEEN = new Set(`fc afc cf sc ac as ss ssc us sd ud cd rcd ce ue fk sk nk hnk ofk pfk kf ks mks if bk ff ik il jk sv vv vfl vfb
  tsv fsv spvgg sg bsc rfc kv kfc ksv k club clube de del da do di d du des la le les el the of calcio football futbol futebol cpd ec se
  fbc bv cfc aif gif fotball boldklub ad gd ca cs aa sl ksk kvc vc rcs rus mfk msk tj sfc usv atsv ask tus asd ssd nd fbk`.trim().split(/\s+/));

// The distinctive words of a club name, lower case, without accents.
function naamSleutel(naam) {
  return naam.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase().replace(/ß/g, 'ss').replace(/ı/g, 'i').replace(/ł/g, 'l')
    .replace(/ø/g, 'o').replace(/æ/g, 'ae').replace(/đ/g, 'd').replace(/þ/g, 'th').replace(/ð/g, 'd').replace(/ħ/g, 'h')
    .split(/[^a-z0-9]+/).filter((w) => w && !ALGEMEEN.has(w) && !/^[0-9]+$/.test(w)).join(' ');
}
const BEKENDE_SLEUTELS = new Set(BEKEND.split(';').map((x) => naamSleutel(x.trim())).filter(Boolean));
const isBekend = (naam) => BEKENDE_SLEUTELS.has(naamSleutel(naam));

// Language areas inside a country, by the gazetteer's region code:
// Wallonia, Catalonia, French- and Italian-speaking Switzerland.
const REGIOSTIJL = {
  be: { WAL: 'beFr' },
  es: { 56: 'cat' },
  ch: { VD: 'chFr', GE: 'chFr', NE: 'chFr', JU: 'chFr', VS: 'chFr', FR: 'chFr', TI: 'it' },
};

// The city as an adjective or genitive in a club name ({a}), or null where
// the language has no regular form for it.
function bijvoeglijk(stijl, stad) {
  if (/[\s'’\-\/()0-9]/.test(stad)) return null;
  if (stijl === 'nl' || stijl === 'nlAma') {
    if (/ingen$/.test(stad)) return stad.replace(/en$/, 'se');
    if (/[bdfgklmprst]$/.test(stad)) return stad + 'se';
    return null;
  }
  if (stijl === 'hu') {
    if (stad === 'Eger') return 'Egri';
    if (/i$/.test(stad)) return stad;
    if (/[bcdfghjklmnprstvzy]$/.test(stad)) return stad + 'i';
    return null;
  }
  if (stijl === 'se') return /[sxz]$/.test(stad) ? stad : stad + 's';
  if (stijl === 'de' || stijl === 'at') {
    const apart = { München: 'Münchner', Bremen: 'Bremer', Dresden: 'Dresdner', Basel: 'Basler', Görlitz: 'Görlitzer', Halle: 'Hallescher' };
    if (apart[stad]) return apart[stad];
    if (/e$/.test(stad)) return stad + 'r';
    if (/(er|ow|au|ing|a|i|o|u)$/.test(stad)) return null;
    if (/[bdfghklmnprstz]$/.test(stad)) return stad + 'er';
    return null;
  }
  return null;
}


// Stadium names in the language of the club's area. Dutch and Flemish
// grounds take "het" or "de" as Dutch writes them; foreign ones keep their
// own name without an article. {s} the town, {n} a person's full name
// ({N} with hyphens, as German writes it), {p} a surname, {w} a word of the
// style's list, {a} the town as an adjective (skipped where there is none),
// {v} a Dutch field name and {lv} the same with its article ("de
// Eikenhorst", "het Molenveld"), {k} the club's short name.
const STADION = {
  nl: ['het {n} Stadion', 'de {s} Arena', 'het Stadion {v}', '{lv}', '{lv}', 'het Sportpark {v}', 'het {p} Stadion', 'het Stadion aan de {w}'],
  be: ['het {n}stadion', 'het {p}stadion', 'de {s} Arena', '{lv}', 'het Stedelijk Stadion {s}', 'het Gemeentelijk Sportpark {s}', 'het Stadion {v}'],
  fr: ['Stade {n}', 'Stade Municipal de {s}', 'Stade de la {w}', 'Stade du {w2}', 'Stade {p}', 'Parc des Sports de {s}', 'Stade Communal de {s}'],
  gb: ['{w} Park', '{w} Road', '{w} Lane', '{p} Park', 'The {w} Ground', '{w} Street', '{p} Stadium', '{w} Field', '{p} Memorial Ground', '{s} Stadium'],
  us: ['{s} Stadium', '{p} Field', '{s} Soccer Stadium', '{s} Sports Park', '{p} Park', '{w} Field', '{p} Stadium'],
  au: ['{s} Oval', '{p} Oval', '{w} Park', '{p} Reserve', '{s} Stadium', '{p} Park'],
  es: ['Estadio {n}', 'Estadio Municipal de {s}', 'Estadio {w}', 'Nuevo Estadio de {s}', 'Estadio {p}', 'Campo Municipal de {s}', 'Estadio Ciudad de {s}'],
  cat: ['Estadi {n}', 'Estadi Municipal de {s}', 'Camp Municipal de {s}', 'Nou Estadi de {s}', 'Camp de Futbol de {s}'],
  es_am: ['Estadio {n}', 'Estadio Municipal de {s}', 'Estadio {p}', 'Estadio Ciudad de {s}', 'Estadio Olímpico de {s}', 'Estadio {w}'],
  pt: ['Estádio {n}', 'Estádio Municipal de {s}', 'Estádio do {w}', 'Estádio da {w2}', 'Estádio {p}', 'Campo {n}'],
  br: ['Estádio {n}', 'Estádio Municipal {n}', 'Arena {s}', 'Estádio Municipal de {s}', 'Estádio {p}'],
  de: ['{a} Stadion', 'Stadion am {w}', 'Stadion an der {w2}', 'Sportpark {s}', '{N}-Stadion', 'Waldstadion {s}', 'Jahnstadion {s}', 'Sportpark {w}'],
  it: ['Stadio {n}', 'Stadio Comunale di {s}', 'Stadio Città di {s}', 'Stadio {p}', 'Stadio Comunale {n}', 'Campo Sportivo {n}'],
  tr: ['{s} Atatürk Stadyumu', '{s} Şehir Stadyumu', '{n} Stadyumu', '{s} İlçe Stadyumu', 'Yeni {s} Stadyumu'],
  gr: ['Dimotiko Stadio {s}', 'Stadio {n}', 'Gipedo {s}', 'Stadio {p}'],
  se: ['{s} IP', '{w}vallen', '{s} Arena', '{s} Idrottsplats', '{w}vallen', '{s} Fotbollsstadion', '{w}vallen'],
  no: ['{s} stadion', '{w} stadion', '{s} idrettspark', '{w2}banen'],
  dk: ['{s} Stadion', '{s} Idrætspark', '{w}parken', '{s} Fodboldstadion'],
  fi: ['{s} Stadion', '{s} Areena', 'Keskuskenttä {s}', '{s} Jalkapallostadion'],
  is: ['{s}völlur', 'Íþróttavöllurinn {s}', '{w}völlur', '{w}völlur'],
  fo: ['{s} Stadion', '{s} Leikvøllur'],
  ru: ['Stadion {w}', 'Tsentralny stadion {s}', '{s} Arena', 'Stadion {w}'],
  ua: ['Stadion {w}', 'Tsentralnyi stadion {s}', '{s} Arena', 'Stadion {w}'],
  ro: ['Stadionul {n}', 'Stadionul Municipal {s}', 'Stadionul Orășenesc {s}', 'Stadionul {w}'],
  hu: ['{n} Stadion', '{s} Városi Stadion', '{n} Sporttelep', '{a} Stadion'],
  cz: ['Městský stadion {s}', 'Stadion {n}', 'Sportovní areál {s}', 'Stadion Na {w}'],
  sk: ['Mestský štadión {s}', 'Štadión {n}', 'Športový areál {s}', 'Štadión pod {w}'],
  pl: ['Stadion Miejski {s}', 'Arena {s}', 'Stadion OSiR {s}', 'Stadion Sportowy {s}'],
  yu: ['Gradski stadion {s}', 'Stadion {n}', 'Sportski centar {s}', 'Gradski stadion {s}'],
  si: ['Mestni stadion {s}', 'Športni park {s}', 'Stadion {n}'],
  bg: ['Gradski stadion {s}', 'Stadion {n}', 'Stadion {w}'],
  al: ['Stadiumi {n}', 'Stadiumi {s}', 'Fusha Sportive {s}'],
  az: ['{s} Şəhər Stadionu', '{n} adına Stadion', '{s} Olimpiya İdman Kompleksi'],
  kaukasus: ['{n} Stadium', '{s} Central Stadium', '{s} City Stadium', '{s} Arena'],
  centraal: ['Tsentralny stadion {s}', '{s} Arena', '{n} Stadium', '{s} Sports Complex'],
  lt: ['{s} miesto stadionas', '{n} stadionas', '{s} sporto centras'],
  lv: ['{s} pilsētas stadions', '{s} stadions', 'Stadions {s}'],
  ee: ['{s} linnastaadion', '{s} staadion', '{s} Kunstmuruväljak'],
  il: ['{n} Stadium', '{s} Municipal Stadium', '{s} Stadium', 'Itztadion {s}'],
  mt: ['{s} Ground', '{s} Stadium', '{p} Ground'],
  arab: ['{n} Stadium', '{s} Club Stadium', '{s} Stadium', '{s} Sports City Stadium', '{s} Municipal Stadium'],
  ir: ['{s} Stadium', '{n} Stadium', 'Shahid {n} Stadium', '{s} Sports Complex'],
  maghreb: ['Stade {n}', 'Stade Municipal de {s}', 'Complexe Sportif de {s}', 'Stade Olympique de {s}'],
  afr: ['{s} Stadium', '{n} Stadium', '{s} Sports Stadium', '{s} Sports Complex', '{n} Sports Stadium'],
  afrFr: ['Stade {n}', 'Stade Municipal de {s}', 'Stade Omnisports de {s}', 'Stade Régional de {s}'],
  jp: ['{s} Athletic Stadium', '{s} Soccer Stadium', '{s} Stadium', '{s} Sports Park'],
  kr: ['{s} Stadium', '{s} Sports Complex', '{s} Football Center', '{s} Civic Stadium'],
  cn: ['{s} Sports Center', '{s} Olympic Sports Center', '{s} Stadium', "{s} People's Stadium", '{s} Football Stadium'],
  asia: ['{s} Stadium', '{s} Municipal Stadium', '{s} Sports Complex', '{n} Stadium', '{s} Arena'],
};

// Grounds of reserve teams: the parent club's training ground, in the
// language of its area ("het sportpark van" only in the Dutch-speaking
// countries, as an amateur ground is written).
const RESERVEGROND = {
  nl: 'het sportpark van {k}', be: 'het sportpark van {k}', fr: "Centre d'entraînement de {s}", es: 'Ciudad Deportiva de {s}',
  cat: 'Ciutat Esportiva de {s}', pt: 'Academia de {s}', de: 'Trainingszentrum {s}', it: 'Centro Sportivo di {s}', gb: '{k} Training Centre',
  gr: 'Proponitiko Kentro {s}', cz: 'Tréninkové centrum {s}', sk: 'Tréningové centrum {s}', pl: 'Ośrodek Treningowy {s}',
  hu: '{s} Edzőközpont', ro: 'Baza Sportivă {s}', yu: 'Trening centar {s}', ru: 'Trenirovochnaya baza {s}',
};

// The stadium style of each club style.
const STADIONSTIJL = {
  nl: 'nl', nlAma: 'nl', be: 'be', beFr: 'fr', fr: 'fr', chFr: 'fr', lu: 'fr', gb: 'gb', sc: 'gb', wa: 'gb', ie: 'gb', mt: 'mt',
  us: 'us', au: 'au', es: 'es', cat: 'cat', ad: 'cat', es_am: 'es_am', mx: 'es_am', pt: 'pt', br: 'br', de: 'de', at: 'de', ch: 'de',
  it: 'it', tr: 'tr', gr: 'gr', cy: 'gr', se: 'se', no: 'no', dk: 'dk', fi: 'fi', is: 'is', fo: 'fo', oost: 'ru', ua: 'ua', md: 'ro',
  ro: 'ro', hu: 'hu', cz: 'cz', sk: 'sk', pl: 'pl', hr: 'yu', rs: 'yu', mk: 'yu', si: 'si', bg: 'bg', al: 'al', az: 'az', ge: 'kaukasus',
  am: 'kaukasus', kz: 'centraal', centraal: 'centraal', lt: 'lt', lv: 'lv', ee: 'ee', il: 'il', arab: 'arab', ir: 'ir', maghreb: 'maghreb',
  afr: 'afr', afrFr: 'afrFr', jp: 'jp', kr: 'kr', cn: 'cn', asia: 'asia',
};

// Words for {w} (and {w2}, for a second grammatical gender). Ordinary words
// of fields, trees, waters and streets; no names of real grounds.
const STADIONWOORD = {
  nl: W('Vaart Dijk Linie Haven Beek Rivier Kade Wetering Singel Gracht'),
  gb: W('Church Mill Station Bridge Abbey Castle Brook Riverside Valley Elm Oak Ash Chapel Market Manor Grange Hall Green Moor Heath Spring Ferry Quarry Forge Orchard Cedar Beech Willow Holly Lime Kiln'),
  us: W('Riverside Lakeside Veterans Memorial Pioneer Heritage Liberty Union Harbor Prairie Valley'),
  au: W('Memorial Jubilee Centenary Lakeside Riverside Bayview Hillside Wattle Gum Eucalyptus'),
  fr: W('Prairie Forêt Colline Plaine Rivière Fontaine Vallée Garenne Roseraie Pépinière'),
  fr2: W('Moulin Parc Château Lac Bois Pont Verger Canal Pré Val'),
  es: W('El_Pinar El_Prado La_Vega Los_Pinos El_Olivar La_Alameda El_Molino Los_Álamos La_Hoya El_Llano La_Dehesa El_Castillo La_Cañada Las_Palmeras La_Ermita Las_Eras'),
  es_am: W('El_Pinar El_Prado La_Vega Los_Pinos El_Olivar La_Alameda El_Molino Los_Álamos El_Llano La_Cañada Las_Palmeras La_Quebrada El_Bosque La_Pradera'),
  pt: W('Vale Pinhal Moinho Castelo Rio Monte Souto Rossio Choupal Bairro'),
  pt2: W('Mata Ribeira Fonte Quinta Várzea Tapada Serra Ponte Azenha Devesa'),
  de: W('Mühlenweg Schlossberg Kanal Hang See Wall Lindenhof Bahndamm Eichwald Stadtpark Waldrand Hölzchen'),
  de2: W('Lindenstraße Bahnhofstraße Mühle Schlossallee Sandkuhle Eiche Weide Brücke'),
  se: W('Ängs Ry Strand Sjö Åker Skogs Berg Lind Hag Älv Ek Björk Gran Tall Sten Kvarn Bro Norr Söder Öster Väster'),
  is: W('Hóla Hraun Mela Grunda Engja Ása Hvamms Bakka Fitja Gerðis Hlíðar Sand Holta Túna'),
  no: W('Bergheim Nordre Søndre Sentrum Øvre Nedre Vestre Østre'),
  no2: W('Sand Fjord Skog Berg Elve Bjørke'),
  dk: W('Skov Sø Bøge Ege Engs Fjord Mølle Lunde'),
  ru: W('Trud Yunost Metallurg Lokomotiv Torpedo Khimik Olimp Start Spartak Avangard Neftyanik Zvezda Raketa Kristall Stroitel Energiya Dinamo Sokol'),
  ua: W('Yunist Avanhard Kolos Metalurh Spartak Olimp Ukraina Start Khimik Naftovyk Zirka Lokomotyv Trudovi_Rezervy Enerhiya'),
  ro: W('Tineretului Viitorul Progresul Olimpia Unirea Victoria Energia Gloria Metalul Minerul'),
  cz: W('Lukách Výsluní Hradbách Skalce Vinici Pasekách Rovinách Stráni'),
  sk: W('Hradom Horou Lesom Vinicami Skalou Zámkom'),
  bg: W('Lokomotiv Spartak Septemvri Minyor Akademik Olimpiets Yunost Trakia'),
};

// Dutch field names: a first part and a last part with its article.
const VELDVOOR = W('Eiken Beuken Linden Wilgen Berken Populieren Molen Kerk Dorps Noorder Zuider Ooster Wester Vlas Hooi Klaver Hazel Vossen Hazen Reigers Koekoeks Rozen Heide Zand Steen Vijver Beek Bron Esdoorn Meidoorn Lijster Merel Zwanen Kastanje');
const VELDACHTER = [['veld', 'het'], ['park', 'het'], ['horst', 'de'], ['kamp', 'de'], ['weide', 'de'], ['akker', 'de'], ['waard', 'de'],
  ['donk', 'de'], ['berg', 'de'], ['bosch', 'het'], ['laan', 'de'], ['hoeve', 'de'], ['dijk', 'de'], ['hoek', 'de'], ['wal', 'de']];

// Nicknames, Dutch with English. Colours alone and in pairs, animals,
// callings and a few colour-and-noun pairs.
function bijnamenLijst() {
  const kleuren = [['Rood', 'Roden', 'Rode', 'Red'], ['Wit', 'Witten', 'Witte', 'White'], ['Blauw', 'Blauwen', 'Blauwe', 'Blue'], ['Zwart', 'Zwarten', 'Zwarte', 'Black'],
    ['Geel', 'Gelen', 'Gele', 'Yellow'], ['Groen', 'Groenen', 'Groene', 'Green'], ['Paars', 'Paarsen', 'Paarse', 'Purple']];
  const uit = [];
  for (const k of kleuren) uit.push(['de ' + k[1], 'the ' + k[3] + 's']);
  for (const a of kleuren) for (const b of kleuren) if (a !== b) uit.push(['de ' + a[0] + '-' + b[1], 'the ' + a[3] + ' and ' + b[3] + 's']);
  const dieren = `Leeuwen:Lions Adelaars:Eagles Wolven:Wolves Valken:Falcons Haviken:Hawks Tijgers:Tigers Beren:Bears Stieren:Bulls Vossen:Foxes
    Zwanen:Swans Ooievaars:Storks Kraaien:Crows Eksters:Magpies Reigers:Herons Kanaries:Canaries Zeemeeuwen:Seagulls Dassen:Badgers
    Everzwijnen:Boars Rammen:Rams Hengsten:Stallions Bijen:Bees Wespen:Wasps Haaien:Sharks Dolfijnen:Dolphins Panters:Panthers
    Krokodillen:Crocodiles Olifanten:Elephants Buffels:Buffaloes Gazellen:Gazelles Luipaarden:Leopards Schorpioenen:Scorpions
    Uilen:Owls Kraanvogels:Cranes Roodborstjes:Robins Vinken:Finches Zwaluwen:Swallows Hanen:Cockerels Draken:Dragons
    Pinguïns:Penguins Gieren:Vultures Cobra's:Cobras Jaguars:Jaguars Poema's:Pumas Lynxen:Lynxes Ijsberen:Polar_Bears
    Orka's:Orcas Bizons:Bison Merels:Blackbirds Spechten:Woodpeckers Eenden:Ducks Ganzen:Geese Kangoeroes:Kangaroos
    Hazen:Hares Herten:Stags Marters:Martens Otters:Otters Kieviten:Lapwings Fazanten:Pheasants Bokken:Billy_Goats Geiten:Goats
    Muizen:Mice Ratten:Rats Zeehonden:Seals Kreeften:Lobsters Kikkers:Frogs Salamanders:Salamanders Wezels:Weasels Lammeren:Lambs`;
  const beroepen = `Ridders:Knights Zeelieden:Sailors Piraten:Pirates Mijnwerkers:Miners Staalmannen:Steelmen Smeden:Blacksmiths Boeren:Farmers
    Vissers:Fishermen Spoormannen:Railwaymen Matrozen:Mariners Kanonniers:Gunners Soldaten:Soldiers Krijgers:Warriors
    Gladiatoren:Gladiators Pelgrims:Pilgrims Heiligen:Saints Duivels:Devils Engelen:Angels Koningen:Kings Prinsen:Princes
    Keizers:Emperors Zwervers:Wanderers Rovers:Rovers Pottenbakkers:Potters Hoedenmakers:Hatters Schoenmakers:Cobblers
    Brouwers:Brewers Wevers:Weavers Molenaars:Millers Stropers:Poachers Dokwerkers:Dockers Wachters:Guardians Ruiters:Riders
    Musketiers:Musketeers Vikingen:Vikings Spartanen:Spartans Trojanen:Trojans Burgers:Citizens Stedelingen:Townsmen
    Eilanders:Islanders Hooglanders:Highlanders Noorderlingen:Northerners Zuiderlingen:Southerners Dorpelingen:Villagers
    Sterren:Stars Kometen:Comets Pijlen:Arrows Torens:Towers Kastelen:Castles Bliksems:Lightning Stormen:Storm
    Kapiteins:Skippers Pioniers:Pioneers Monniken:Monks Herders:Shepherds Jagers:Hunters Glazeniers:Glaziers Zilversmeden:Silversmiths
    Kaasboeren:Cheesemakers Havenjongens:Harbour_Boys Polderjongens:Polder_Boys Rivierjongens:River_Boys Bergjongens:Hill_Boys`;
  for (const rij of [dieren, beroepen]) {
    for (const paar of rij.trim().split(/\s+/)) {
      const [nl, en] = paar.split(':');
      uit.push(['de ' + nl, 'the ' + en.replace(/_/g, ' ')]);
    }
  }
  const samen = [['Duivels', 'Devils'], ['Leeuwen', 'Lions'], ['Adelaars', 'Eagles'], ['Tijgers', 'Tigers'], ['Ridders', 'Knights'], ['Draken', 'Dragons'],
    ['Sterren', 'Stars'], ['Haaien', 'Sharks'], ['Wolven', 'Wolves'], ['Valken', 'Falcons']];
  for (const k of kleuren) for (const [nl, en] of samen) uit.push(['de ' + k[2] + ' ' + nl, 'the ' + k[3] + ' ' + en]);
  return uit;
}

// Dutch names of foreign cities: gazetteer name -> [Dutch, English].
// The English table of the world holds the Dutch name -> English name.
const STEDEN = [
  ['The Hague', 'Den Haag', 'The Hague'], ['Antwerpen', 'Antwerpen', 'Antwerp'], ['Gent', 'Gent', 'Ghent'], ['Brugge', 'Brugge', 'Bruges'],
  ['Liège', 'Luik', 'Liège'], ['Brussels', 'Brussel', 'Brussels'], ['London', 'Londen', 'London'], ['Köln', 'Keulen', 'Cologne'],
  ['Cologne', 'Keulen', 'Cologne'], ['Munich', 'München', 'Munich'], ['Aachen', 'Aken', 'Aachen'], ['Hanover', 'Hannover', 'Hanover'],
  ['Nürnberg', 'Neurenberg', 'Nuremberg'], ['Lille', 'Rijsel', 'Lille'], ['Strasbourg', 'Straatsburg', 'Strasbourg'],
  ['Dunkerque', 'Duinkerke', 'Dunkirk'], ['Naples', 'Napels', 'Naples'], ['Milan', 'Milaan', 'Milan'], ['Turin', 'Turijn', 'Turin'],
  ['Genoa', 'Genua', 'Genoa'], ['Venice', 'Venetië', 'Venice'], ['Lisbon', 'Lissabon', 'Lisbon'], ['Sevilla', 'Sevilla', 'Seville'],
  ['Moscow', 'Moskou', 'Moscow'], ['Saint Petersburg', 'Sint-Petersburg', 'Saint Petersburg'], ['Warsaw', 'Warschau', 'Warsaw'],
  ['Kraków', 'Krakau', 'Kraków'], ['Prague', 'Praag', 'Prague'], ['Vienna', 'Wenen', 'Vienna'], ['Copenhagen', 'Kopenhagen', 'Copenhagen'],
  ['Gothenburg', 'Göteborg', 'Gothenburg'], ['Athens', 'Athene', 'Athens'], ['Bucharest', 'Boekarest', 'Bucharest'],
  ['Belgrade', 'Belgrado', 'Belgrade'], ['Kyiv', 'Kiev', 'Kyiv'], ['Geneva', 'Genève', 'Geneva'], ['Zürich', 'Zürich', 'Zurich'],
  ['Basel', 'Bazel', 'Basel'], ['Luzern', 'Luzern', 'Lucerne'], ['Cape Town', 'Kaapstad', 'Cape Town'], ['Beijing', 'Peking', 'Beijing'],
  ['Mexico City', 'Mexico-Stad', 'Mexico City'], ['Cairo', 'Caïro', 'Cairo'], ['Tangier', 'Tanger', 'Tangier'],
  ['Jerusalem', 'Jeruzalem', 'Jerusalem'], ['Beirut', 'Beiroet', 'Beirut'], ['Baghdad', 'Bagdad', 'Baghdad'], ['Tehran', 'Teheran', 'Tehran'],
  ['Riyadh', 'Riyad', 'Riyadh'], ['Jeddah', 'Djedda', 'Jeddah'], ['Mecca', 'Mekka', 'Mecca'], ['Tokyo', 'Tokio', 'Tokyo'], ['Seoul', 'Seoel', 'Seoul'],
  ['Yerevan', 'Jerevan', 'Yerevan'], ['Baku', 'Bakoe', 'Baku'], ['Limassol', 'Limasol', 'Limassol'], ['Luxembourg', 'Luxemburg', 'Luxembourg'],
  ['Thessaloníki', 'Thessaloniki', 'Thessaloniki'], ['Kuwait City', 'Koeweit-Stad', 'Kuwait City'], ['Ho Chi Minh City', 'Ho Chi Minhstad', 'Ho Chi Minh City'],
  ['New York City', 'New York', 'New York City'], ['Reykjavík', 'Reykjavik', 'Reykjavík'], ['Alexandria', 'Alexandrië', 'Alexandria'], ['Odesa', 'Odessa', 'Odesa'],
  ['Almere Stad', 'Almere', 'Almere'],
];

// Portuguese and Brazilian towns that take an article: "Académico do Porto",
// "Vitória da Amadora", "América do Rio de Janeiro".
const LIDWOORD_PT = {
  Porto: 'do', Barreiro: 'do', Seixal: 'do', Montijo: 'do', Funchal: 'do', Entroncamento: 'do', Cartaxo: 'do', Cacém: 'do', Estoril: 'do',
  Amadora: 'da', Covilhã: 'da', Maia: 'da', Trofa: 'da', Guarda: 'da', 'Figueira da Foz': 'da', 'Póvoa de Varzim': 'da', 'Marinha Grande': 'da',
  Lousã: 'da', Nazaré: 'da', Moita: 'da', Ericeira: 'da', Amora: 'da', Brandoa: 'da', Damaia: 'da', Parede: 'da', Pontinha: 'da', Ramada: 'da',
  'Baixa da Banheira': 'da', 'Costa da Caparica': 'da', 'Senhora da Hora': 'da', 'Rio de Janeiro': 'do', Recife: 'do', 'Rio Grande': 'do',
  Crato: 'do', 'Rio Verde': 'do', 'Rio Claro': 'do', 'Rio Branco': 'do',
};

// Local spelling of a city in club names (the gazetteer writes English).
const LOKAAL = {
  Munich: 'München', Cologne: 'Köln', Naples: 'Napoli', Milan: 'Milano', Turin: 'Torino', Genoa: 'Genova', Venice: 'Venezia',
  Florence: 'Firenze', Rome: 'Roma', Lisbon: 'Lisboa', Prague: 'Praha', Vienna: 'Wien', Warsaw: 'Warszawa', Moscow: 'Moskva',
  Athens: 'Athina', Bucharest: 'București', Belgrade: 'Beograd', Copenhagen: 'København', Gothenburg: 'Göteborg', Geneva: 'Genève',
  'The Hague': 'Den Haag', Brussels: 'Brussel', Nuremberg: 'Nürnberg', Hanover: 'Hannover', Kyiv: 'Kyiv', 'Saint Petersburg': 'Sankt-Peterburg',
  'Mexico City': 'Ciudad de México', Tangier: 'Tanger', Sale: 'Salé', Marrakesh: 'Marrakech', 'El Jadid': 'El Jadida', 'Oujda-Angad': 'Oujda',
  Algiers: 'Alger', 'Kuwait City': 'Kuwait', 'New York City': 'New York', 'Almere Stad': 'Almere',
};

module.exports = { CLUBNAAM, WOORDEN, BEKEND, isBekend, naamSleutel, LANDSTIJL, REGIOSTIJL, bijvoeglijk, STADION, STADIONSTIJL, RESERVEGROND, STADIONWOORD, VELDVOOR, VELDACHTER, bijnamenLijst, STEDEN, LOKAAL, LIDWOORD_PT };
