'use strict';
/* Naming style of the generated world: club names per country, stadium names
   in the Dutch way of writing them (an article only where Dutch uses one),
   club nicknames with their English form, reserve-team and women's-team
   names, and the Dutch names of foreign cities (with their English names for
   the English table). Only data and small pure functions; the generator
   draws from them with its own seeded generator. */

const W = (t) => t.trim().split(/\s+/).map((x) => x.replace(/_/g, ' '));

// Patterns: {s} the city, {w} a word from the country's word list, {p} a
// surname, {j} a year (two digits for Dutch amateur clubs). The short name is
// the part in [brackets] (brackets removed in the full name).
const CLUBNAAM = {
  nl: ['FC [{s}]', 'SC [{s}]', '[{s}]', 'VV [{s}]', 'SV [{s}]', '[{w} {s}]', '[{s}] Boys', 'RKC [{s}]', '[{w}] \'{j}', 'Go Ahead [{s}]', 'Quick [{s}]', 'FC [{w}]'],
  nlAma: ['VV [{s}]', 'SV [{s}]', 'RKSV [{s}]', '[{w}] \'{j}', 'VV [{w}]', 'SV [{w}]', 'HVV [{s}]', 'ASV [{w}]', '[{s}]se Boys', 'SC [{w}]'],
  be: ['KV [{s}]', 'KAA [{s}]', 'Royal [{s}] FC', 'RFC [{s}]', 'Sporting [{s}]', 'KSV [{s}]', 'KFC [{s}]', 'Cercle [{s}]', 'RWD [{s}]', 'K. [{s}] SK', 'Racing [{s}]', 'Olympic [{s}]', 'Union [{s}]'],
  gb: ['[{s}] United', '[{s}] City', '[{s}] Town', '[{s}] Rovers', '[{s}] Athletic', '[{s}] Wanderers', '[{s}] Albion', '[{s}] County', '[{s}] FC', 'AFC [{s}]', '[{s}] Borough', '[{s}] Rangers', '[{s}] Villa', '[{s}] Harriers', '[{s}] Dynamos', '[{s}] Sports', 'Sporting [{s}]', '[{s}] Celtic'],
  sc: ['[{s}] FC', '[{s}] Thistle', '[{s}] Athletic', '[{s}] United', '[{s}] Rovers', '[{s}] City', '[{s}] Academical', '[{s}] Albion', '[{s}] Rangers', '[{s}] Juniors', 'Inverurie [{s}]'],
  wa: ['[{s}] Town', '[{s}] City', '[{s}] FC', '[{s}] Athletic', 'CPD [{s}]', '[{s}] United', '[{s}] Rovers'],
  ie: ['[{s}] Rovers', '[{s}] City', '[{s}] United', '[{s}] Celtic', '[{s}] Athletic', 'St. Patrick\'s [{s}]', '[{s}] Harps', '[{s}] Town'],
  es: ['[{s}] CF', 'CD [{s}]', 'Real [{s}]', 'UD [{s}]', 'SD [{s}]', 'Atlético [{s}]', 'RCD [{s}]', 'CF [{s}]', 'Racing [{s}]', 'Deportivo [{s}]', 'CD [{s}] Balompié', 'Sporting de [{s}]', 'Club Atlético [{s}]', 'CE [{s}]', 'Gimnàstic de [{s}]'],
  de: ['FC [{s}]', 'SV [{s}]', 'VfB [{s}]', 'VfL [{s}]', 'TSV [{s}]', 'SC [{s}]', 'SpVgg [{s}]', '1. FC [{s}]', 'Borussia [{s}]', 'Eintracht [{s}]', 'Fortuna [{s}]', 'Rot-Weiss [{s}]', 'Kickers [{s}]', 'FSV [{s}]', 'SG [{s}]', 'Alemannia [{s}]', 'Preußen [{s}]', 'Viktoria [{s}]', 'Union [{s}]', 'Sportfreunde [{s}]'],
  at: ['SK [{s}]', 'SV [{s}]', 'FC [{s}]', 'Austria [{s}]', 'ASK [{s}]', 'SC [{s}]', 'WSG [{s}]', 'Blau-Weiß [{s}]', 'FAC [{s}]'],
  ch: ['FC [{s}]', 'BSC [{s}]', 'Servette [{s}]', 'FC [{s}] 1896', 'Grasshopper [{s}]', 'Neuchâtel [{s}]', 'SC [{s}]', 'AC [{s}]', 'Yverdon [{s}]'],
  it: ['[{s}] Calcio', 'AC [{s}]', 'US [{s}]', '[{s}] FC', 'SS [{s}]', 'AS [{s}]', 'Virtus [{s}]', 'Pro [{s}]', 'Sporting [{s}]', 'FC [{s}]', '[{s}] 1913', 'Calcio [{s}]', 'ASD [{s}]', 'Real [{s}]', 'Unione Sportiva [{s}]', 'Polisportiva [{s}]'],
  fr: ['FC [{s}]', 'AS [{s}]', 'Stade [{s}]', 'Olympique de [{s}]', 'SC [{s}]', 'US [{s}]', '[{s}] FC', 'AJ [{s}]', 'En Avant [{s}]', 'Racing Club de [{s}]', 'ES [{s}]', 'AC [{s}]', 'SO [{s}]', 'FC [{s}] Football', 'Red Star [{s}]', 'Chamois [{s}]'],
  pt: ['[{s}] FC', 'SC [{s}]', 'CD [{s}]', 'Sporting Clube de [{s}]', 'GD [{s}]', 'FC [{s}]', 'Académico de [{s}]', 'Vitória de [{s}]', 'Desportivo de [{s}]', 'União de [{s}]', 'Clube Oriental de [{s}]', 'AD [{s}]'],
  br: ['[{s}] EC', '[{s}] FC', 'EC [{s}]', 'SE [{s}]', 'Atlético [{s}]', 'América de [{s}]', 'Sport Club [{s}]', 'Clube [{s}]', 'Grêmio [{s}]', '[{s}] Esporte Clube', 'Associação [{s}]', 'Ferroviário de [{s}]', 'Operário [{s}]', 'Juventude [{s}]'],
  es_am: ['Club Atlético [{s}]', 'Deportivo [{s}]', 'Club [{s}]', 'Atlético [{s}]', 'Universidad de [{s}]', 'Independiente [{s}]', 'Racing Club de [{s}]', 'Unión [{s}]', 'Defensor [{s}]', 'Nacional de [{s}]', 'Sporting [{s}]', 'Club Social [{s}]', 'Real [{s}]', 'Cultural [{s}]', 'Juventud [{s}]', 'Huracán de [{s}]', 'Talleres de [{s}]', 'Estudiantes de [{s}]', 'Gimnasia de [{s}]'],
  mx: ['Club [{s}]', 'Atlético [{s}]', 'Deportivo [{s}]', 'Club Deportivo [{s}]', 'Tigres de [{s}]', 'Leones de [{s}]', 'Cañeros de [{s}]', 'Mineros de [{s}]', 'Tecos de [{s}]', 'Correcaminos de [{s}]', 'Alebrijes de [{s}]', 'Venados de [{s}]'],
  us: ['[{s}] FC', '[{s}] SC', '[{s}] United', 'Sporting [{s}]', 'Real [{s}]', '[{s}] City', 'FC [{s}]', 'Inter [{s}]', '[{s}] Athletic', '[{s}] Independence', '[{s}] Rapids', '[{s}] Hurricanes', '[{s}] Republic'],
  tr: ['[{s}]spor', '[{s}] FK', '[{s}] Belediyespor', '[{s}] İdman Yurdu', '[{s}] Gençlerbirliği', '[{s}] Sportif', '[{s}] Demirspor', '[{s}] Altay', 'Yeni [{s}]spor', '[{s}] Anadolu'],
  gr: ['AO [{s}]', 'PAE [{s}]', 'Atromitos [{s}]', 'Olympiakos [{s}]', 'Aris [{s}]', 'Apollon [{s}]', 'Panionios [{s}]', 'AE [{s}]', 'Iraklis [{s}]', 'Asteras [{s}]', 'Ethnikos [{s}]'],
  cy: ['AEL [{s}]', 'Apollon [{s}]', 'Omonia [{s}]', 'Anorthosis [{s}]', 'AEK [{s}]', 'Nea Salamis [{s}]', 'Ethnikos [{s}]', 'Doxa [{s}]', 'Karmiotissa [{s}]', 'Olympiakos [{s}]'],
  nordic: ['[{s}] IF', '[{s}] BK', 'IFK [{s}]', '[{s}] FF', 'IK [{s}]', '[{s}] IL', 'FC [{s}]', '[{s}] FK', '[{s}] SK', '[{s}] United', 'Kalmar [{s}]', 'GAIS [{s}]'],
  dk: ['[{s}] BK', '[{s}] IF', 'FC [{s}]', '[{s}] Boldklub', 'AGF [{s}]', 'B 1909 [{s}]', '[{s}] FC', 'Vejle [{s}]'],
  fi: ['[{s}] JK', '[{s}] PS', 'FC [{s}]', '[{s}] Ilves', '[{s}] Palloseura', 'IFK [{s}]', '[{s}] United', 'KuPS [{s}]'],
  is: ['Ungmennafélag [{s}]', 'Knattspyrnufélag [{s}]', '[{s}] FC', 'Íþróttafélag [{s}]', 'Víkingur [{s}]', 'Fram [{s}]', 'Valur [{s}]'],
  oost: ['FK [{s}]', 'Dinamo [{s}]', 'Lokomotiv [{s}]', 'Spartak [{s}]', 'Torpedo [{s}]', 'Metalurg [{s}]', 'Zenit [{s}]', 'Shakhter [{s}]', 'Khimik [{s}]', 'Neftchi [{s}]', 'Avangard [{s}]', 'Energetik [{s}]', 'Dynamo [{s}]', 'Krylya [{s}]', 'Akademiya [{s}]'],
  cz: ['FK [{s}]', 'SK [{s}]', 'Slavia [{s}]', 'Baník [{s}]', 'Viktoria [{s}]', 'Slovan [{s}]', 'Dukla [{s}]', 'Jiskra [{s}]', 'Zbrojovka [{s}]', 'FC [{s}]', 'MFK [{s}]', 'Tatran [{s}]', 'Spartak [{s}]', 'ŠK [{s}]', 'Inter [{s}]'],
  pl: ['[{s}] KS', 'Górnik [{s}]', 'Zagłębie [{s}]', 'Pogoń [{s}]', 'Stal [{s}]', 'Polonia [{s}]', 'Warta [{s}]', 'Odra [{s}]', 'Wisła [{s}]', 'Korona [{s}]', 'Motor [{s}]', 'Chrobry [{s}]', 'Resovia [{s}]', 'GKS [{s}]', 'Arka [{s}]', 'Znicz [{s}]'],
  hu: ['[{s}] FC', '[{s}] TE', '[{s}] ETO', '[{s}] VSC', '[{s}] SE', 'Vasas [{s}]', '[{s}] Honvéd', 'Kozármisleny [{s}]', '[{s}] MTK'],
  ro: ['FC [{s}]', 'CS [{s}]', 'ACS [{s}]', 'Universitatea [{s}]', 'Petrolul [{s}]', 'Rapid [{s}]', 'Dinamo [{s}]', 'Gloria [{s}]', 'Farul [{s}]', 'CSM [{s}]', 'Oțelul [{s}]', 'Metaloglobus [{s}]', 'Unirea [{s}]', 'Chindia [{s}]'],
  balkan: ['NK [{s}]', 'HNK [{s}]', 'FK [{s}]', 'OFK [{s}]', 'Radnički [{s}]', 'Budućnost [{s}]', 'Sloga [{s}]', 'Borac [{s}]', 'Mladost [{s}]', 'Železničar [{s}]', 'Rudar [{s}]', 'Vojvodina [{s}]', 'Proleter [{s}]', 'Jedinstvo [{s}]', 'Velež [{s}]', 'Sutjeska [{s}]', 'NK Olimpija [{s}]', 'Osijek [{s}]', 'Varaždin [{s}]'],
  bg: ['PFK [{s}]', 'Botev [{s}]', 'Lokomotiv [{s}]', 'Cherno More [{s}]', 'Beroe [{s}]', 'Slavia [{s}]', 'Spartak [{s}]', 'Etar [{s}]', 'Dobrudzha [{s}]', 'Septemvri [{s}]', 'Arda [{s}]', 'Krumovgrad [{s}]'],
  al: ['KF [{s}]', 'FK [{s}]', 'KS [{s}]', 'Partizani [{s}]', 'Vllaznia [{s}]', 'Tirana [{s}]', 'Teuta [{s}]', 'Drita [{s}]', 'Prishtina [{s}]', 'Ballkani [{s}]', 'Llapi [{s}]'],
  kaukasus: ['FC [{s}]', 'Dinamo [{s}]', 'Torpedo [{s}]', 'Ararat [{s}]', 'Pyunik [{s}]', 'Shirak [{s}]', 'Neftçi [{s}]', 'Qarabağ [{s}]', 'Sabah [{s}]', 'Zira [{s}]', 'Sumgayit [{s}]', 'Samgurali [{s}]', 'Kairat [{s}]', 'Tobol [{s}]', 'Ordabasy [{s}]', 'Aktobe [{s}]', 'Astana [{s}]'],
  balt: ['FK [{s}]', 'FC [{s}]', 'JK [{s}]', 'FCI [{s}]', 'Kalju [{s}]', 'Žalgiris [{s}]', 'Sūduva [{s}]', 'Riga [{s}]', 'RFS [{s}]', 'Auda [{s}]', 'Flora [{s}]', 'Levadia [{s}]'],
  il: ['Maccabi [{s}]', 'Hapoel [{s}]', 'Beitar [{s}]', 'Bnei [{s}]', 'Ironi [{s}]', 'Sektzia [{s}]', 'MS [{s}]', 'FC [{s}]'],
  mt: ['[{s}] FC', '[{s}] Rangers', '[{s}] United', '[{s}] Spartans', '[{s}] Wanderers', '[{s}] Stars', 'Hibernians [{s}]', 'Valletta [{s}]', 'Balzan [{s}]', 'St. Lucia [{s}]'],
  arab: ['Al-{w} [{s}]', 'Al-{w} [{s}]', '[{s}] SC', 'Al-{w} [{s}] Club', '[{s}] FC'],
  maghreb: ['Raja [{s}]', 'Wydad [{s}]', 'Espérance de [{s}]', 'Étoile de [{s}]', 'Club Africain de [{s}]', 'CS [{s}]', 'US [{s}]', 'JS [{s}]', 'MC [{s}]', 'CR [{s}]', 'Olympique de [{s}]', 'Stade [{s}]', 'Ittihad [{s}]', 'Hassania [{s}]', 'Renaissance de [{s}]'],
  afr: ['[{s}] FC', '[{s}] United', '[{s}] City', '[{s}] Stars', '[{s}] Warriors', '[{s}] Rangers', '[{s}] Sporting', '[{s}] Rovers', '[{s}] Pillars', '[{s}] Heroes', '[{s}] Tigers', '[{s}] Queens'],
  afrFr: ['AS [{s}]', 'ASEC [{s}]', 'Union Sportive de [{s}]', 'Jeunesse Sportive de [{s}]', 'Étoile de [{s}]', 'Renaissance de [{s}]', 'Stade [{s}]', 'Horoya [{s}]', 'TP [{s}]', 'Daring Club [{s}]', 'Coton Sport [{s}]', 'AS Douanes [{s}]', 'FC [{s}]'],
  asia: ['[{s}] FC', '[{s}] United', '[{s}] City', 'FC [{s}]', '[{s}] Sporting', '[{s}] Dragons', '[{s}] Tigers', '[{s}] Lions', '[{s}] Warriors', '[{s}] Phoenix', '[{s}] Rovers', '[{s}] Athletic', '[{s}] Star'],
  jp: ['[{s}] FC', 'FC [{s}]', '[{s}] Sporting', '[{s}] SC', '[{s}] Blitz', '[{s}] Trinita', '[{s}] Vortis', '[{s}] Cerezo', '[{s}] Ardija', '[{s}] Zweigen', '[{s}] Vennet', '[{s}] Nova', 'Tokyo Verdy [{s}]'],
  kr: ['[{s}] FC', '[{s}] Citizen', '[{s}] United', '[{s}] Hyundai', '[{s}] Steelers', '[{s}] Bluewings', '[{s}] Sangmu', '[{s}] Dragons'],
  cn: ['[{s}] FC', '[{s}] City', '[{s}] Dragons', '[{s}] Haigang', '[{s}] Taishan', '[{s}] Chengtou', '[{s}] Tianhai', '[{s}] Qingdao', '[{s}] Zhixing', '[{s}] Wuyue', '[{s}] Rongcheng', '[{s}] Yongchang'],
  au: ['[{s}] FC', '[{s}] City', '[{s}] United', '[{s}] Victory', '[{s}] Glory', '[{s}] Wanderers', '[{s}] Jets', '[{s}] Mariners', '[{s}] Roar', '[{s}] Phoenix'],
};

// Words for {w}: Dutch club words, Arabic club words.
const WOORDEN = {
  nl: W('Excelsior Quick Velocitas Fortuna Hercules Achilles Olympia Victoria Concordia Unitas Be_Quick Hollandia Zeeburgia Blauw-Wit Rood-Wit Oranje-Nassau DOVO HSV JOS Spirit Noordwijk Lisse Rijnvogels De_Treffers Kozakken Jodan_Boys Hoek Scheveningen ASWH Barendrecht Capelle GVVV Harkemase_Boys Staphorst Hardenberg Sparta_Nijkerk Ter_Leede DEM Excelsior_Maassluis ADO Eemdijk HBS Quick_Boys Swift Wilhelmina Alcides Eendracht Tubantia Voorwaarts Sleeuwijk Zwaluwen Ajax_Sportman Rohda Vitesse_Delft Zuidvogels'),
  arab: W('Nasr Ahli Ittihad Shabab Wahda Taawoun Fateh Faisaly Ettifaq Raed Khaleej Hazem Qadsiah Arabi Sadd Gharafa Rayyan Wakrah Duhail Jazira Ain Wasl Sharjah Nassr Hilal Kuwait Salmiya Muharraq Riffa Dhofar Suwaiq Jaish Quwa_Al-Jawiya Zawraa Talaba Wehdat Ramtha Ansar Nejmeh Tishreen Karamah Masry Ismaily Zamalek Mokawloon Ittihad_Alexandria'),
};

const LANDSTIJL = {
  nl: 'nl', be: 'be', gb: 'gb', sc: 'sc', wa: 'wa', nx: 'gb', ie: 'ie', es: 'es', ad: 'es', gi: 'gb', de: 'de', at: 'at', ch: 'ch', li: 'ch',
  it: 'it', sm: 'it', fr: 'fr', lu: 'fr', mc: 'fr', pt: 'pt', br: 'br', ar: 'es_am', uy: 'es_am', py: 'es_am', bo: 'es_am', pe: 'es_am',
  ec: 'es_am', co: 'es_am', ve: 'es_am', cl: 'es_am', mx: 'mx', gt: 'mx', hn: 'mx', sv: 'mx', ni: 'mx', cr: 'mx', pa: 'mx', us: 'us', ca: 'us',
  jm: 'us', sr: 'us', tr: 'tr', gr: 'gr', cy: 'cy', se: 'nordic', no: 'nordic', fo: 'nordic', dk: 'dk', fi: 'fi', is: 'is',
  ru: 'oost', ua: 'oost', by: 'oost', md: 'oost', kz: 'kaukasus', ge: 'kaukasus', am: 'kaukasus', az: 'kaukasus', uz: 'kaukasus', tj: 'kaukasus', tm: 'kaukasus', kg: 'kaukasus',
  cz: 'cz', sk: 'cz', pl: 'pl', hu: 'hu', ro: 'ro', hr: 'balkan', rs: 'balkan', ba: 'balkan', si: 'balkan', me: 'balkan', mk: 'balkan', bg: 'bg',
  al: 'al', xk: 'al', lt: 'balt', lv: 'balt', ee: 'balt', il: 'il', mt: 'mt',
  sa: 'arab', ae: 'arab', qa: 'arab', bh: 'arab', kw: 'arab', om: 'arab', iq: 'arab', jo: 'arab', lb: 'arab', sy: 'arab', eg: 'arab', ly: 'arab', sd: 'arab', ir: 'asia',
  ma: 'maghreb', dz: 'maghreb', tn: 'maghreb', mr: 'maghreb',
  ng: 'afr', gh: 'afr', za: 'afr', zm: 'afr', ke: 'afr', tz: 'afr', ug: 'afr', rw: 'afr', zw: 'afr',
  sn: 'afrFr', ci: 'afrFr', ml: 'afrFr', cm: 'afrFr', cd: 'afrFr', cg: 'afrFr', gn: 'afrFr', bf: 'afrFr', bj: 'afrFr', ao: 'afrFr',
  jp: 'jp', kr: 'kr', cn: 'cn', tw: 'cn', au: 'au', nz: 'au',
};

// Stadium names, Dutch style: Dutch grounds take "het" or "de"; foreign ones
// keep their own name without an article. {s} city, {p} a person's surname,
// {n} full name, {w} a word.
const STADION = {
  nl: ['het {p} Stadion', 'de {s} Arena', 'het Stadion {w}', 'de {w}', 'het {n} Stadion', 'het Sportpark {w}', 'het {s}se Stadion', 'de {w}horst', 'het Kasteel van {s}'],
  be: ['het {p}stadion', 'het Stadion {w}', 'de {w}', 'het Koning Boudewijnpark', 'het Stadion Den {w}', 'de {s} Arena'],
  gb: ['{w} Park', '{w} Road', '{w} Lane', '{s} Stadium', '{p} Park', 'The {w} Ground', '{w} Meadow', '{p} Stadium', 'Victoria Park', '{w} Field'],
  es: ['Estadio {n}', 'Estadio Municipal de {s}', 'Campo de {w}', 'Nuevo Estadio de {s}', 'Estadio {p}'],
  de: ['{w}-Arena', 'Stadion an der {w}', '{s}er Stadion', '{n}-Stadion', 'Sportpark {w}', 'Waldstadion {s}', '{w}park'],
  it: ['Stadio {n}', 'Stadio Comunale di {s}', 'Stadio Città di {s}', 'Stadio {p}'],
  fr: ['Stade {n}', 'Stade Municipal de {s}', 'Stade de la {w}', 'Stade {p}', 'Parc des Sports de {s}'],
  pt: ['Estádio {n}', 'Estádio Municipal de {s}', 'Estádio do {w}', 'Estádio {p}'],
  andere: ['{s} Stadium', 'Stadion {s}', '{n} Stadium', '{s} Arena', 'Gradski stadion {s}', 'Stadion {p}', '{s} Sports Complex'],
};
const STADIONWOORD = {
  nl: W('Vliert Meer Goffert Kuip Horst Veste Oosterpark Galgenwaard Adelaarshorst Bosuil Polderpark Zuiderpark Rosendaal Abe_Lenstra Noordveld Waterkant Mosterdpot Stadspark Heuvel Molenveld Kooi'),
  be: W('Kiel Bosuil Schiervelde Mambourg Kehrweg Jan_Breydel Herman_Vanderpoorten Olympiade Edmond_Machtens Vijverpark Planet Eendracht'),
  gb: W('Victoria Station Church Mill Park Meadow Bridge Abbey Castle Brook Gigg Riverside Valley Priory Elm Oak Kingsway London Bramall Portman Carrow Vicarage Moss Hillsborough Springfield Glebe'),
  es: W('la_Ciudad_Deportiva los_Juegos_Mediterráneos la_Condomina San_Lázaro el_Sardinero Ipurua Anduva la_Rosaleda Tartiere Pasarón'),
  de: W('Weser Alten_Försterei Ostsee Bieberer Grünwalder Hafenstraße Bremer_Brücke Millerntor Wildpark Scharnhölz Schauinsland Voith'),
  fr: W('Meinau Licorne Beaujoire Mosson Roudourou Rabine Libération Source Vallée_du_Cher'),
  pt: W('Dragão Bessa Bonfim Restelo Mar Capital_do_Móvel Jamor Algarve'),
};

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
];

// Local spelling of a city in club names (the gazetteer writes English).
const LOKAAL = {
  Munich: 'München', Cologne: 'Köln', Naples: 'Napoli', Milan: 'Milano', Turin: 'Torino', Genoa: 'Genova', Venice: 'Venezia',
  Florence: 'Firenze', Rome: 'Roma', Lisbon: 'Lisboa', Prague: 'Praha', Vienna: 'Wien', Warsaw: 'Warszawa', Moscow: 'Moskva',
  Athens: 'Athina', Bucharest: 'București', Belgrade: 'Beograd', Copenhagen: 'København', Gothenburg: 'Göteborg', Geneva: 'Genève',
  'The Hague': 'Den Haag', Brussels: 'Brussel', Nuremberg: 'Nürnberg', Hanover: 'Hannover', Kyiv: 'Kyiv', 'Saint Petersburg': 'Sankt-Peterburg',
};

module.exports = { CLUBNAAM, WOORDEN, LANDSTIJL, STADION, STADIONWOORD, bijnamenLijst, STEDEN, LOKAAL };
