/* Commentary texts, Dutch.
   Every sentence the commentator says, as data: the text banks (upper-case
   names, one list of templates per key) and the sentences built in place
   (`Z`: one template or a list of variants per key). The English file has
   exactly the same shape, the same counts and the same placeholders in
   every entry (tools/commentaar-controle.js checks this).
   Placeholders: {t} the side in action, {o} the other side, {s}/{S} the
   shooter (short/full name), {a} the provider, {k} the goalkeeper, {kant}
   the flank, {p}/{v} offender and victim (in BEZIT {v} a defender), {m} a
   midfielder, {erin}/{eraf} substitutes, {stand} a score, {club} a club's
   full name, {naam} a player's full name, {n} a number, {rang} an ordinal.
   The texts avoid the verb "zijn" before an ordinary word: the women's form
   would read it as "his". */
var COMMENTAAR_NL = {
  TAAL: 'nl',
  EN_WOORD: 'en',
  DUIZEND: '.',
  RANG: ['eerste', 'tweede', 'derde', 'vierde', 'vijfde', 'zesde', 'zevende', 'achtste', 'negende', 'tiende',
    'elfde', 'twaalfde', 'dertiende', 'veertiende', 'vijftiende', 'zestiende', 'zeventiende', 'achttiende',
    'negentiende', 'twintigste', 'eenentwintigste', 'tweeëntwintigste', 'drieëntwintigste', 'vierentwintigste',
    'vijfentwintigste', 'zesentwintigste', 'zevenentwintigste', 'achtentwintigste', 'negenentwintigste',
    'dertigste', 'eenendertigste', 'tweeëndertigste', 'drieëndertigste', 'vierendertigste'],

  OPBOUW: {
    open_a: [
      '{a} steekt de bal door op {s}.',
      '{a} ziet de loopactie van {s} en speelt hem perfect aan.',
      'Mooie combinatie van {t}: {a} kaatst met {s}, en die komt vrij.',
      '{a} legt de bal slim breed, en daar staat {s}.',
      'Een prachtige steekpass van {a}, {s} gaat alleen op de keeper af.',
      '{a} draait weg van zijn tegenstander en vindt {s} tussen de linies.',
      'Snel doorgespeeld door {t}: {a} tikt de bal in de loop van {s}.',
      '{a} met een lange bal over de verdediging heen, {s} neemt de bal knap aan.',
    ],
    open: [
      '{s} krijgt de bal aan de rand van het strafschopgebied.',
      '{t} zet aan. {s} vindt een gaatje in de verdediging.',
      'Geduldig opgebouwd door {t}, en dan gaat {s} ervoor.',
      '{s} onderschept een slordige pass en kijkt meteen naar het doel.',
      'De bal valt goed voor {s}, midden voor het doel.',
      '{t} combineert zich naar voren, {s} krijgt ruimte.',
    ],
    voorzet_a: [
      '{a} gaat over {kant} en brengt de voorzet. {s} komt eraan.',
      'Voorzet van {a} vanaf {kant}, en {s} staat klaar.',
      '{a} krult de bal vanaf {kant} naar de tweede paal, waar {s} opduikt.',
      '{a} komt tot aan de achterlijn op {kant} en trekt de bal terug. {s}!',
      'Een strakke voorzet van {a} van {kant}, {s} springt het hoogst.',
    ],
    voorzet: [
      'Een hoge bal in het strafschopgebied van {o}. {s} is erbij.',
      '{t} komt over de flank, de bal gaat voor. {s} gaat omhoog.',
    ],
    counter_a: [
      'Snelle omschakeling van {t}! {a} zet {s} in één keer weg.',
      '{t} op de counter! {a} loopt door het middenveld en speelt {s} aan.',
      'Balverovering, en daar gaat {t}. {a} vindt {s} in de ruimte.',
      'Drie tegen twee voor {t}! {a} legt de bal op het juiste moment op {s}.',
    ],
    counter: [
      '{t} breekt razendsnel uit, {s} sprint met de bal aan de voet op het doel af.',
      'Een counter van {t}, en {s} heeft alleen nog een verdediger voor zich.',
    ],
    afstand_a: [
      '{a} legt de bal klaar voor {s}, ver van het doel.',
      '{a} tikt de bal opzij, en {s} haalt van grote afstand uit.',
    ],
    afstand: [
      '{s} probeert het van afstand.',
      'Niemand stapt in op {s}, en die haalt uit van meer dan twintig meter.',
      '{s} neemt de bal mee, kijkt op en schiet van ver.',
      'De bal wordt weggekopt, maar valt voor de voeten van {s}. Die schiet meteen.',
    ],
    corner_a: [
      'Hoekschop voor {t}. {a} draait de bal naar binnen, {s} komt eraan.',
      '{a} neemt de corner. Gedrang voor het doel, en {s} is er het eerst bij.',
      'Een hoge corner van {a}, {s} gaat omhoog tussen twee verdedigers.',
      '{a} legt de bal in de hoek en zet strak voor. {s} zoekt het hoofd.',
    ],
    corner: [
      'Hoekschop voor {t}. De bal komt voor het doel, {s} gaat erheen.',
      'Corner voor {t}, veel spelers in het strafschopgebied. {s} springt.',
    ],
    corner_eerste_a: [
      '{a} neemt de corner kort en laag naar de eerste paal, waar {s} als eerste bij is.',
      'Op de eerste paal staat {s}, en {a} legt de hoekschop precies daar neer.',
      '{a} speelt de corner hard naar de korte hoek. {s} loopt er vol in.',
    ],
    corner_eerste: [
      'De corner van {t} gaat naar de eerste paal. {s} is er als eerste bij.',
      'Hoekschop voor {t}, laag naar de korte hoek, en {s} komt eraan.',
    ],
    corner_tweede_a: [
      '{a} draait de corner over iedereen heen naar de tweede paal. Daar staat {s}!',
      'Een lange hoekschop van {a}, helemaal naar de verste paal, waar {s} vrij staat.',
      '{a} zoekt met de corner de tweede paal, en {s} heeft het gezien.',
    ],
    corner_tweede: [
      'De corner van {t} zweeft naar de tweede paal. {s} gaat erheen.',
      'Hoekschop voor {t}, ver over de verdediging naar de tweede paal, waar {s} opduikt.',
    ],
    'corner_kort-kop_a': [
      'Korte corner van {t}. {a} krijgt de bal terug en krult die alsnog voor het doel. {s} staat klaar.',
      '{t} neemt de hoekschop kort, {a} draait de bal uiteindelijk naar binnen, op het hoofd van {s}.',
      'Een ingestudeerde variant: kort gespeeld, dan zet {a} voor. {s} springt.',
    ],
    'corner_kort-kop': [
      '{t} neemt de hoekschop kort en brengt de bal alsnog voor. {s} gaat omhoog.',
    ],
    'corner_kort-schot_a': [
      'Korte corner van {t}. {a} legt de bal terug op {s}, die aan de rand van de zestien staat.',
      '{t} speelt de hoekschop kort. {a} tikt de bal breed, en {s} legt aan.',
      'Een variant van {t}: {a} speelt de bal naar de rand van het strafschopgebied, waar {s} wacht.',
    ],
    'corner_kort-schot': [
      '{t} neemt de corner kort, en {s} komt er vanaf de rand van de zestien op af.',
    ],
    vrijetrap_voorzet_a: [
      'Vrije trap voor {t}. {a} brengt de bal hoog voor, {s} zoekt het hoofd.',
      '{a} krult de vrije trap naar binnen, en {s} komt eraan.',
      'Vrije trap vanaf de zijkant. {a} legt de bal precies op het hoofd van {s}.',
    ],
    vrijetrap_voorzet: [
      'Vrije trap voor {t}, de bal komt voor het doel. {s} gaat omhoog.',
    ],
    vrijetrap: [
      'Vrije trap voor {t}, op schietafstand. {s} legt de bal neer.',
      '{s} staat achter de vrije trap en neemt een paar passen aanloop.',
      'Een vrije trap op een gevaarlijke plek. {s} gaat de bal nemen.',
    ],
    solo: [
      '{s} gaat op eigen houtje! Langs de eerste man, langs de tweede.',
      '{s} krijgt de bal op het middenveld en begint aan een lange dribbel.',
      '{s} danst door de verdediging van {o}!',
      'Wat een actie van {s}, die zich met een schijnbeweging vrijspeelt.',
    ],
  },

  JUICH: {
    gewoon: [
      'Doelpunt! Doelpunt voor {t}!',
      'En raak! {t} scoort!',
      'Daar is de goal voor {t}!',
      'Die zit! Een doelpunt voor {t}!',
      'Goal! {t} scoort!',
      'Ja! Het net bolt, een doelpunt voor {t}!',
    ],
    groot: [
      'Doelpunt! Doelpunt! Doelpunt voor {t}!',
      'Jaaa! Die zit erin! {t} scoort!',
      'Goal! Goal! Wat een moment voor {t}!',
      'Ongelooflijk! {t} scoort!',
      'Daar is de treffer! Doelpunt voor {t}!',
      'Raak! Raak! {t} heeft het gedaan!',
    ],
    na: [
      'Wat een ontlading!',
      'Dit is waarom we van voetbal houden!',
      'Dit vergeet niemand hier snel!',
      'Kippenvel!',
    ],
  },

  GOAL: {
    alg: [
      '{s} schiet de bal beheerst in de hoek.',
      'Doelpunt! {s} laat {k} geen schijn van kans.',
      '{s} rondt koelbloedig af.',
      'De bal verdwijnt via de binnenkant van de paal in het doel. {s} scoort.',
      'Doelpunt! {s} schuift de bal onder {k} door.',
      '{s} twijfelt geen moment en schiet raak.',
      'Laag en hard in de verre hoek: {s} maakt het af.',
      '{s} legt de bal in het dak van het doel.',
    ],
    kop: [
      '{s} kopt de bal snoeihard in het doel.',
      'Een prachtige kopbal van {s}, onhoudbaar voor {k}.',
      '{s} torent boven iedereen uit en knikt de bal binnen.',
      'Met het hoofd! {s} kopt de bal in de hoek.',
    ],
    afstand: [
      'Wat een schot van {s}! De bal vliegt van ver in de bovenhoek.',
      '{s} haalt uit van grote afstand, en {k} kan alleen maar kijken.',
      'Een knal van {s}! De bal zeilt over {k} heen in het doel.',
    ],
    vrijetrap: [
      '{s} krult de vrije trap over de muur, in de kruising!',
      'Rechtstreeks uit de vrije trap! {s} schiet de bal langs de muur in de hoek.',
    ],
    solo: [
      '{s} rondt zijn solo prachtig af, langs {k} in het doel.',
      'Na een fantastische dribbel schuift {s} de bal beheerst binnen.',
    ],
    counter: [
      'De counter wordt afgemaakt door {s}, oog in oog met {k}.',
      '{s} blijft rustig, kapt {k} uit en schuift de bal in het lege doel.',
    ],
  },

  REDDING: {
    3: [
      'Wat een redding van {k}! {s} dacht dat hij scoorde.',
      '{s} schiet van dichtbij, maar {k} staat er met een fantastische reflex!',
      '{k} redt! Oog in oog met {s} blijft hij staan tot het laatste moment.',
      'Die moest erin! Maar {k} tikt de inzet van {s} met de vingertoppen weg.',
      '{k} met een ongelooflijke redding, de inzet van {s} gaat er niet in!',
    ],
    2: [
      '{s} schiet, maar {k} pakt de bal klemvast.',
      '{s} kiest de hoek, maar {k} duikt en tikt de bal weg.',
      'Goede inzet van {s}, {k} moet alle zeilen bijzetten en stompt de bal weg.',
      '{k} staat goed opgesteld en vangt het schot van {s}.',
      'Knap gered door {k}, die de bal met één hand van richting verandert.',
    ],
    1: [
      'Het schot van {s} is makkelijk voor {k}.',
      '{s} probeert het, maar het is een kluitje in het riet voor {k}.',
      'Een slap schot van {s}, {k} raapt de bal op.',
      '{k} heeft geen moeite met de inzet van {s}.',
    ],
  },

  // Saves that give a corner: quality 2 takes the saves of REDDING[2] in
  // which the keeper does not hold the ball (by index), quality 1 its own.
  REDDING_CORNER: {
    2: [1, 2, 4],
    1: [
      '{k} heeft het schot van {s} wel, maar laat de bal toch maar over de lijn rollen.',
      'Geen moeilijke bal, maar {k} tikt de bal voor de zekerheid achter.',
    ],
  },

  NAAST: {
    3: [
      'Naast! {s} had hier moeten scoren!',
      '{s} schiet, en de bal gaat rakelings naast! Dat had het moeten zijn.',
      'Vanaf een paar meter schiet {s} over. Niet te geloven!',
      '{s} krijgt de bal helemaal vrij, maar mikt naast het doel.',
    ],
    2: [
      'Het schot van {s} gaat net naast.',
      '{s} schiet, maar de bal zeilt over het doel.',
      'Goed geprobeerd van {s}, maar de bal gaat een halve meter naast.',
      '{s} krult de bal richting de hoek, maar net niet binnen de palen.',
    ],
    1: [
      '{s} schiet hoog over.',
      'Een schot van {s}, ver naast. Doeltrap.',
      '{s} raakt de bal niet goed, die rolt ver naast.',
      'De inzet van {s} gaat richting de tribune.',
    ],
  },

  KOPMIS: [
    '{s} kopt de bal van dichtbij over! Wat een kans!',
    'Helemaal vrij, maar {s} kopt naast! Dit moest een doelpunt worden.',
    'De bal komt perfect op het hoofd van {s}, maar de kopbal gaat over de lat. Onbegrijpelijk!',
  ],

  KOPNAAST: [
    '{s} kopt, maar de bal gaat naast.',
    'De kopbal van {s} gaat over.',
    '{s} krijgt er net zijn hoofd tegen, maar niet genoeg kracht. Naast.',
  ],

  GEBLOKT: [
    'Het schot van {s} wordt geblokt.',
    '{s} haalt uit, maar een verdediger werpt zich voor de bal.',
    'Geblokt! {o} zit er op tijd bij.',
    '{s} schiet tegen de benen van een verdediger.',
  ],

  GEBLOKT_CORNER: [
    'Het schot van {s} wordt geblokt en gaat over de achterlijn.',
    '{s} schiet, maar een verdediger van {o} tikt de bal nog net achter.',
    'Geblokt door {o}, de bal caramboleert over de achterlijn.',
    'Een verdediger gooit zich voor de inzet van {s}, en de bal gaat achter.',
  ],

  PAAL: [
    'Paal! {s} raakt het aluminium!',
    'De lat! {s} ziet zijn schot tegen de lat uiteenspatten!',
    '{s} schiet, {k} is kansloos, maar de paal redt {o}!',
    'Tegen de binnenkant van de paal, en de bal springt weer het veld in! {s} kan het niet geloven.',
  ],

  OVERTREDING: [
    '{p} haalt {v} onderuit. Vrije trap.',
    'Overtreding van {p} op {v}. De scheidsrechter fluit.',
    '{p} is te laat en raakt {v}.',
    '{p} trekt aan het shirt van {v}. Vrije trap.',
    'Een duw in de rug van {v} door {p}, de scheidsrechter ziet het.',
  ],

  GEEL: [
    'Geel voor {p} na een overtreding op {v}.',
    '{p} grijpt {v} vast en krijgt de gele kaart.',
    'De scheidsrechter trekt geel voor {p}. Hij maakte een tactische overtreding op {v}.',
    'Een harde tackle van {p} op {v}. Terecht geel.',
    '{p} gaat in het boek. Geel na een overtreding op {v}.',
  ],

  TWEEDEGEEL: [
    'Tweede gele kaart voor {p}! Dat betekent rood. Hij moet eruit.',
    '{p} gaat opnieuw te ver. Geel, en dus rood!',
  ],

  ROOD: [
    'Rood! {p} gaat met gestrekt been in op {v} en moet direct van het veld.',
    'Een rode kaart voor {p}! Een grove overtreding op {v}.',
  ],

  BUITENSPEL: [
    '{s} stond buitenspel. De vlag gaat omhoog.',
    'Buitenspel. {s} vertrok te vroeg.',
    'De grensrechter vlagt: {s} stond buitenspel.',
    '{t} gaat mooi door, maar {s} stond net buitenspel.',
  ],

  WISSEL: [
    'Wissel bij {t}: {erin} komt in het veld voor {eraf}.',
    '{eraf} gaat naar de kant. {erin} komt erin bij {t}.',
    '{t} wisselt: {erin} vervangt {eraf}.',
    'Er komt een nieuwe speler bij {t}: {erin} voor {eraf}.',
  ],

  BEZIT: [
    '{t} heeft de bal. {m} kijkt waar de ruimte ligt.',
    '{v} speelt de bal breed, {t} bouwt rustig op.',
    '{m} probeert de bal tussen de linies te krijgen, maar {o} sluit de ruimte.',
    '{t} laat de bal rondgaan. Geduld.',
    '{v} zoekt {s} met een lange bal, maar die wordt onderschept.',
    '{m} draait weg van zijn tegenstander en verlegt het spel.',
    'Het spel golft op en neer op het middenveld.',
    '{t} zoekt een opening, maar {o} staat compact.',
    '{m} wordt onder druk gezet en speelt de bal terug naar {v}.',
    '{s} laat zich uitzakken om de bal te komen halen.',
    'Een ingooi voor {t}, diep op de helft van {o}.',
    '{v} gaat zelf mee naar voren, {t} zoekt de aanval.',
    '{m} verdeelt het spel bij {t}.',
    '{o} jaagt hoog, en {t} moet de bal naar achteren spelen.',
    '{s} vraagt om de bal in de diepte, maar {m} houdt de bal nog even vast.',
    '{t} speelt de bal rustig rond achterin, {v} heeft alle tijd.',
    'Een lange bal van {v} naar voren, maar {o} verdedigt makkelijk.',
  ],

  SFEER: [
    'Het publiek in {stadion} zingt de spelers van {thuis} naar voren.',
    'Een golf gaat door {stadion}.',
    'De trainers staan allebei langs de lijn te coachen.',
    'Gefluit van de tribunes: het publiek wil meer zien.',
    'De fans van {thuis} laten zich horen.',
  ],

  Z: {
    // the words of the language
    deKeeper: 'de doelman',
    eenVerdediger: 'een verdediger',
    rechts: 'rechts',
    links: 'links',
    minuut: 'minuut',
    minuten: 'minuten',
    punt: 'punt',
    punten: 'punten',
    plus: 'plus',
    onbekend: 'onbekend',
    eenDoelpunt: 'één doelpunt',
    nDoelpunten: '{n} doelpunten',
    deBeker: 'beker',
    volgendeRonde: 'de volgende ronde',
    oefenInterland: 'een oefeninterland',
    vanavond: 'vanavond',
    vandaag: 'vandaag',
    dagdeel_ochtend: 'ochtend',
    dagdeel_middag: 'middag',
    dagdeel_avond: 'avond',
    welkomWoord: 'Welkom',
    enWelkom: ', en welkom',
    groet_ochtend: 'Goedemorgen',
    groet_middag: 'Goedemiddag',
    groet_avond: 'Goedenavond',
    goalWoord: 'doelpunt',
    goalBegin: 'Doelpunt! ',

    // kick-off and the periods
    aftrap: [
      'De bal ligt op de middenstip. {t} trapt af. We zijn begonnen!',
      'Daar gaat het fluitsignaal, en {t} brengt de bal in het spel. De wedstrijd is begonnen!',
      'De scheidsrechter kijkt nog één keer rond en fluit. {t} heeft de aftrap. Daar gaan we!',
    ],
    rust: 'Rust in {stad}. {thuis} {h}, {uit} {a}.',
    bezitMeer: '{t} had {n} procent van het balbezit.',
    bezitGelijk: 'Het balbezit was gelijk verdeeld.',
    opDoelRust: 'Schoten op doel: {thuis} {h}, {uit} {a}.',
    tweedeHelft: [
      'De tweede helft is begonnen. {stand}',
      'We gaan weer beginnen aan de tweede helft. {stand}',
      'De spelers staan er weer. {uit} brengt de bal in het spel voor de tweede helft.',
    ],
    extra: [
      'De vierde official geeft aan: {n} {minuten} extra tijd.',
      'Er komt minimaal {n} {minuten} bij.',
    ],
    verlengingBegin: 'Daar klinkt het eindsignaal van de reguliere speeltijd, maar we zijn nog niet klaar.',
    verlStand: 'Het staat {stand}, {reden}.',
    verlEnkel: 'en er moet een winnaar komen',
    verlFinale: 'en in een finale moet er een winnaar komen',
    verlBeker: 'en in de beker moet er een winnaar komen',
    winnaarMoet: 'Er moet een winnaar komen.',
    verlengingUitleg: 'We krijgen een verlenging van twee keer een kwartier.',
    startVerlenging: 'De verlenging is begonnen. Wie heeft de meeste energie over?',
    rustVerlenging: 'Rust in de verlenging.',
    nogKwartier: 'Nog een kwartier te gaan.',
    tweedeVerlenging: [
      'De tweede helft van de verlenging is begonnen.',
      'We gaan de laatste vijftien minuten in.',
    ],
    nogGoal: 'Valt er nog een doelpunt, of worden het strafschoppen?',
    serieDirect: 'Er is geen verlenging, dus meteen strafschoppen. {t} begint.',
    serieNa: 'Honderdtwintig minuten gespeeld, en nog altijd geen winnaar. Het worden strafschoppen, en {t} mag beginnen.',

    // the score
    stand00: 'Het staat nog altijd 0-0.',
    standGelijk: 'De stand is {stand}.',
    standLeidt: '{t} leidt met {stand}.',
    totaalGelijk: 'Over twee wedstrijden is het {stand}: helemaal gelijk.',
    totaalLeidt: 'Over twee wedstrijden leidt {t} met {stand}.',
    ctxVerlenging: 'Zoals het nu staat krijgen we een verlenging.',
    ctxStrafschoppen: 'Zoals het nu staat worden het strafschoppen.',
    ctxNodig: '{t} heeft nog {aantal} nodig om gelijk te komen.',
    ctxHeen: '{t} neemt op dit moment een voorsprong mee naar de terugwedstrijd.',
    ctxHeenGelijk: 'Zoals het nu staat begint de terugwedstrijd weer bij nul.',
    ctxKnock: '{t} moet scoren, anders gaat {o} door.',
    ctxKnockGelijk: 'Wie beslist dit duel?',
    ctxGelijk: 'Wie pakt hier de drie punten?',
    ctxJagen: '{t} jaagt op de gelijkmaker.',
    ctxBuit: '{t} lijkt de buit binnen te hebben.',

    // after a goal
    gelijkmaker: [
      'De gelijkmaker! Het is {stand}.',
      'En dus staat het weer gelijk: {stand}.',
      '{t} is terug in de wedstrijd. {stand}!',
    ],
    omgedraaid: '{t} heeft de wedstrijd omgedraaid! {stand}.',
    voorsprong: [
      '{t} neemt de leiding: {stand}.',
      'De eerste treffer is voor {t}. {stand}.',
      'Daar is de openingstreffer. {t} staat voor, {stand}.',
    ],
    weerVoor: [
      '{t} komt weer op voorsprong: {stand}.',
      'En {t} staat opnieuw voor. {stand}.',
    ],
    terug: [
      '{t} komt terug tot één doelpunt: {stand}.',
      'De aansluitingstreffer! {stand}, en {t} leeft weer.',
      'Er zit weer spanning in: {stand}.',
    ],
    troost: [
      'Een doelpunt voor de eer van {t}. {stand}.',
      'Een troostrijk doelpunt voor {t}: {stand}.',
      '{t} scoort, maar dit verandert weinig. {stand}.',
    ],
    tweeVoor: [
      '{t} loopt uit naar {stand}. Twee doelpunten verschil.',
      'Dat is een klap voor {o}: {stand}.',
      '{t} zet een flinke stap naar de overwinning: {stand}.',
    ],
    ruim: [
      'Het wordt een ruime zege voor {t}: {stand}.',
      '{t} walst over {o} heen: {stand}.',
      'Dit wordt een zware {dagdeel} voor {o}. {stand}.',
    ],
    comeback: [
      'Wat een comeback! {t} stond twee doelpunten achter en is weer helemaal terug.',
      'Niemand gaf nog iets voor {t}, maar het is weer gelijk!',
    ],
    ommekeer: 'Een ongelooflijke ommekeer: {t} stond met twee doelpunten achter en leidt nu!',
    tegenDeVerhouding: [
      'En dat tegen de verhouding in: {o} had veel meer van het spel.',
      'Heel tegen de verhouding in, want {o} was de betere ploeg.',
    ],
    alNaarHuis: 'Wie al naar huis was gegaan, heeft dit gemist!',
    tijdrekWreekt: 'Het tijdrekken van {team} wreekt zich!',
    slotminuten: 'En dat in de slotminuten! ',
    watEenStart: 'Wat een start! ',
    vlakVoorRust: 'Vlak voor rust! ',

    // the goal remark
    oefenTweede: 'Zijn tweede van de wedstrijd!',
    oefenDreef: 'Hij is op dreef in deze oefenwedstrijd.',
    oefenGoal: [
      'Een mooi doelpunt voor het zelfvertrouwen, met het seizoen in aantocht.',
      'De trainer zal dit graag zien, zo in de voorbereiding.',
      '{s} laat zich zien. Zo speel je jezelf in de basis.',
      'En de assist kwam van {a}: die twee lijken elkaar al goed te vinden.',
    ],
    oudeClub: [
      'En dat tegen zijn oude club! {s} juicht niet.',
      '{s} scoort tegen zijn vorige werkgever en houdt de armen stil, uit respect.',
      'Uitgerekend {s}, die bij {o} vandaan kwam. Hij viert het niet.',
    ],
    debuut: [
      'Wat een moment voor de jonge {s}: in zijn eerste wedstrijd van het seizoen meteen raak!',
      'Een droomdebuut voor {s}! Dit vergeet hij nooit meer.',
    ],
    mijlpaal: 'Dat is zijn {rang} doelpunt van het seizoen, in alle competities samen. Een mooie mijlpaal.',
    tweedeVanDeWedstrijd: 'Zijn tweede van de wedstrijd!',
    hattrick: 'Een hattrick voor {naam}!',
    nietTeStoppen: 'Hij is niet te stoppen vandaag: zijn {rang} al.',
    extraCV: 'Een doelpunt van een centrale verdediger: {s} komt niet vaak tot scoren.',
    extraBack: 'De vleugelverdediger {s} schuift mee naar voren en wordt beloond.',
    extraSpits: '{s} blijft maar scoren: hij staat nu op {n} doelpunten dit seizoen.',
    extraAanvoerder: [
      'De aanvoerder gaat voorop in de strijd.',
      'Daar staat de aanvoerder op: {s} trekt {t} aan de haren mee.',
    ],
    eersteSeizoen: 'Het eerste doelpunt van het seizoen voor {s}.',
    eerste_comp: 'Zijn eerste competitietreffer van het seizoen.',
    eerste_beker: 'Zijn eerste bekertreffer van het seizoen.',
    eerste_europa: 'Zijn eerste Europese treffer van het seizoen.',
    eerste_land: 'Zijn eerste interlandtreffer van het seizoen.',
    rang_comp: 'Zijn {rang} competitietreffer van het seizoen.',
    rang_beker: 'Zijn {rang} bekertreffer van het seizoen.',
    rang_europa: 'Zijn {rang} Europese treffer van het seizoen.',
    rang_land: 'Zijn {rang} interlandtreffer van het seizoen.',
    totaalSeizoen: 'Hij staat nu op {n} doelpunten dit seizoen, in alle competities samen.',
    extraAssist: [
      'En wat een voorbereidend werk van {a}.',
      'Vergeet de aangever niet: {a} zette het klaar.',
    ],
    extraLeeftijd: 'De {n}-jarige speler uit {land} laat zien wat hij kan.',
    extraBoos: '{trainer}, de trainer van {t}, balt langs de lijn de vuisten.',
    extraBlij: 'Langs de lijn kan {trainer} een glimlach niet onderdrukken.',

    // goals told in place
    varKijk: [
      'Maar wacht even. De VAR kijkt nog naar het doelpunt.',
      'Niet te vroeg juichen: de scheidsrechter luistert naar de VAR.',
      'Even geduld. De VAR bekijkt de beelden nog.',
    ],
    varTelt: [
      'Het doelpunt telt!',
      'De scheidsrechter wijst naar de middenstip: het doelpunt blijft staan!',
      'Geen vuiltje aan de lucht, de treffer is goedgekeurd!',
    ],
    doellijnJa: 'Het horloge van de scheidsrechter trilt: de doellijntechnologie bevestigt dat de bal over de lijn was. ',
    doellijnNee: 'Was de bal over de lijn? De doellijntechnologie zegt nee: de scheidsrechter laat doorspelen.',
    afkeurKijk: [
      'Maar wacht. De scheidsrechter legt zijn hand aan zijn oor.',
      'Er wordt nog gekeken. De VAR heeft iets gezien.',
      'Het juichen verstomt: de scheidsrechter loopt naar het scherm langs de lijn.',
    ],
    afgekeurd: ['Afgekeurd!', 'Het doelpunt telt niet!', 'De scheidsrechter maakt het gebaar: afgekeurd!'],
    afgekeurdUitleg: 'Op de beelden is te zien dat {reden}. Het blijft {stand}.',
    redenBuitenspel: '{s} buitenspel stond',
    redenHands: 'er hands was in de aanloop',
    redenOvertreding: 'er een overtreding aan voorafging',
    eigenGoal: 'De inzet van {s} wordt van richting veranderd door {pech}, en de bal verdwijnt in het doel! Een eigen doelpunt.',
    pech: 'Wat een pech voor {o}.',
    muur: [
      'De scheidsrechter loopt de afstand af en zet de muur een paar passen terug.',
      'De muur schuift naar voren, maar de scheidsrechter stuurt de spelers terug.',
    ],
    natteBal: [
      'De natte bal glipt {k} door de handen, maar hij valt er nog net op tijd bovenop.',
      '{k} krijgt de spekgladde bal niet meteen klem, maar herstelt zich net voor {s} erbij is.',
    ],
    windNaast: [
      'De wind pakt de bal van {s} en blaast die naast het doel.',
      '{s} schiet, maar de harde wind neemt de bal mee, ver over het doel.',
    ],
    muurGeblokt: [
      'De vrije trap van {s} gaat in de muur.',
      '{s} schiet, maar de muur staat goed. De bal ketst terug.',
      'Recht in de muur. {s} baalt zichtbaar.',
    ],
    stadionOntploft: 'Het stadion ontploft!',
    uitvakJuicht: 'Het uitvak gaat uit zijn dak!',
    oei: ['Oei!', 'Ai, ai, ai!', 'Oh!', 'Nee toch!', 'Tjonge!'],
    hoekschop: 'Hoekschop voor {t}.',

    // penalties in play
    straf: [
      'Strafschop! {dader} haalt {slachtoffer} neer in het strafschopgebied. De scheidsrechter wijst naar de stip.',
      'De scheidsrechter fluit en wijst naar de stip! {dader} was te laat tegen {slachtoffer}. Penalty voor {t}.',
      '{slachtoffer} gaat neer in de zestien na contact met {dader}. Strafschop voor {t}!',
    ],
    strafVarCheck: [
      'Het spel gaat door, maar de VAR kijkt mee. De scheidsrechter wordt naar het scherm geroepen.',
      'Er is iets gebeurd in het strafschopgebied. De scheidsrechter legt het spel stil en gaat de beelden bekijken.',
    ],
    strafVar: 'Hij wijst alsnog naar de stip! Strafschop voor {t} na een overtreding van {dader}.',
    strafGeel: '{dader} krijgt er ook nog geel bij.',
    strafTweedeGeel: 'Het is de tweede gele kaart voor {dader}, dus hij moet eruit.',
    strafRood: '{dader} krijgt er ook nog rood bij!',
    strafHattrick: 'Dit kan de hattrick worden voor {s}.',
    aanvoerderNemer: 'Aanvoerder {naam}',
    aanloop: [
      '{nemer} legt de bal op de stip. Het wordt doodstil. Aanloop...',
      '{nemer} gaat de strafschop nemen. Hij kijkt {k} nog één keer aan, en neemt een aanloop.',
      '{nemer} staat klaar. Het fluitsignaal, en daar gaat hij.',
      '{nemer} zet de bal neer en doet een paar passen achteruit. Het hele stadion houdt de adem in.',
    ],
    strafRaak: [
      'Hij schiet hard en hoog, onhoudbaar voor {k}.',
      'De keeper duikt naar de ene hoek, de bal gaat in de andere.',
      'Koelbloedig! Laag in de hoek, {k} zit er niet bij.',
    ],
    strafGestopt: 'Gestopt! {k} duikt naar de goede hoek en keert de strafschop! Het blijft {stand}.',
    strafNaast: 'Naast! Hij schiet de penalty naast het doel! {o} ontsnapt, het blijft {stand}.',

    // cards, fouls and the rest
    tijdGeel: '{p} neemt wel heel veel tijd. Dat vindt de scheidsrechter ook: geel voor tijdrekken.',
    tijdRood: 'Tweede gele kaart voor {p} wegens tijdrekken. Hij moet eruit!',
    tijdRekken: [
      '{p} doet het allemaal heel rustig aan. Het publiek fluit.',
      '{t} neemt de tijd. {p} loopt op zijn gemak naar de bal.',
    ],
    hersenschudding: [
      '{s} ligt na een botsing met het hoofd op de grond. Het hersenschuddingsprotocol treedt in werking: hij kan niet verder.',
      'Een harde klap tegen het hoofd van {s}. De dokter neemt geen risico: {s} moet eruit.',
    ],
    extraWissel: '{t} mag er een extra wissel voor gebruiken.',
    blessureErnstig: [
      '{s} blijft liggen en grijpt naar zijn been. Dit ziet er niet goed uit.',
      'De verzorgers komen het veld op voor {s}. Hij kan niet verder.',
      '{s} strompelt van het veld. Een vervelende blessure.',
    ],
    moetWisselen: '{t} moet wisselen.',
    fairPlay: [
      '{s} ligt op de grond, en {o} speelt de bal sportief over de zijlijn.',
      '{o} trapt de bal uit, zodat {s} verzorgd kan worden. Applaus van het publiek.',
    ],
    blessureLicht: [
      '{s} krijgt een tik, maar hij kan verder.',
      '{s} zit even op de grond, maar staat weer op. Hij speelt door.',
    ],
    tactiekAanval: '{t} gooit het roer om: ze gaan vol op zoek naar een doelpunt.',
    tactiekVerdedig: '{t} trekt zich terug en probeert de voorsprong over de streep te trekken.',
    tactiekNormaal: '{t} speelt weer zoals aan het begin van de wedstrijd.',
    hintCounter: 'Je assistent fluistert: er komt ruimte voor de counter.',
    hintTempo: 'Je assistent fluistert: meer tempo en breedte kan die muur openbreken.',
    wisselKeeper: 'De doelman van {t} is weggestuurd. {eraf} moet het veld verlaten voor de reservedoelman, {erin}.',
    wisselLeeg: '{erin} komt erin bij {t}, op de open plek in het elftal.',
    wisselBlessure: '{erin} komt erin bij {t} voor de geblesseerde {eraf}.',
    aanvoerderNieuw: 'De aanvoerdersband van {t} gaat naar {naam}.',

    // penalty shoot-out
    penLoop: [
      '{s} loopt naar de stip voor {t}.',
      'Nu {s}, de {rang} strafschop voor {t}.',
      '{s} pakt de bal en legt die op de stip. {k} staat te springen op de lijn.',
      'Voor {t} komt {s} naar voren.',
    ],
    penBeslissend: 'We zitten in de beslissende fase: wie nu mist, kan naar huis.',
    penRaak: [
      'Raak! {score} in de strafschoppenserie.',
      'Hij schiet de bal binnen. {score}.',
      'Zeker en hard in de hoek. {score}.',
      'Benut! De stand in de serie: {score}.',
    ],
    penGestopt: [
      'Gestopt door {k}! Het blijft {score}.',
      '{k} zit in de goede hoek en houdt de bal tegen! {score}.',
    ],
    penMis: [
      'Naast! {s} mist! Het blijft {score}.',
      'Over! De bal vliegt de tribune in. {score}.',
    ],

    // quiet minutes
    elders: [
      'Even naar {stad}: {club} scoort tegen {tegen}, daar staat het nu {stand}.',
      'Er is gescoord in {stad}! {club} tegen {tegen}: {stand}.',
      'Nieuws van elders: in {stad} maakt {club} een doelpunt tegen {tegen}. {stand}.',
    ],
    vast15: 'Een kwartier gespeeld in {stad}.',
    vast30: 'We zijn een half uur onderweg.',
    vast60: 'Een uur gespeeld.',
    vast75: 'Nog een kwartier te spelen.',
    vast85: 'De slotfase is aangebroken.',
    fansWeg: [
      'De eerste supporters van {thuis} lopen al naar de uitgang. Ze hebben het wel gezien.',
      'Hier en daar lopen de tribunes leeg. Het thuispubliek heeft de hoop opgegeven.',
    ],
    spitsAlleen: [
      '{s} staat er bij {t} wel erg eenzaam bij. {v} heeft hem in de zak.',
      'Wie heeft {s} al gezien? {v} laat hem geen meter ruimte.',
    ],
    weerSneeuw: [
      'De sneeuw blijft vallen. De lijnen worden steeds slechter zichtbaar.',
      'Het wordt een witte wedstrijd: de sneeuw ligt inmiddels op het hele veld.',
    ],
    weerMist: ['De mist wordt dikker. Vanaf de perstribune kun je het andere doel nauwelijks nog zien.'],
    weerRegen: [
      'Het blijft regenen. De bal glijdt over het natte gras.',
      'De regen komt met bakken naar beneden. Het publiek kruipt dieper weg in de jassen.',
    ],
    weerWind: [
      'De wind speelt een flinke rol: elke hoge bal is een gok.',
      'De vlaggen op het dak staan strak in de wind. Lange ballen worden een loterij.',
    ],
    druk: [
      '{t} drukt, maar {o} houdt stand.',
      '{t} zet alles op de aanval. {o} verdedigt met man en macht.',
      'De druk van {t} neemt toe. Valt hier nog een doelpunt?',
      '{o} staat met tien spelers achter de bal. {t} zoekt een opening.',
    ],
    telling: [
      '{n} minuten gespeeld. {thuis} schoot {h} keer, {uit} {a} keer.',
      'We zitten in minuut {n}.',
    ],

    // the pre-match build-up
    welkomLiga: 'Welkom in {stadion} in {stad}, voor {thuis} tegen {uit}, speelronde {r} van de {liga}.',
    welkomKaal: 'Welkom in {stadion} in {stad}, voor {thuis} tegen {uit}.',
    seizoenBegint: 'Het nieuwe seizoen gaat beginnen. Alle clubs staan nog op nul punten, en iedereen droomt nog van een mooi jaar.',
    positie: '{club} begint aan deze wedstrijd als nummer {pos} van de ranglijst, met {punten}.',
    positieAnder: '{club} staat {rang}, met {punten}.',
    nogTeGaan: 'Er zijn nog {n} wedstrijden te spelen, deze meegeteld.',
    nogEen: 'Dit is de laatste wedstrijd van het seizoen.',
    topper: 'Dit is de topper van de speelronde: de nummers één en twee tegen elkaar. Dit kan beslissend zijn in de titelstrijd.',
    topduel: 'Een topduel: twee ploegen uit de bovenste regionen.',
    degradatieduel: 'Een degradatieduel van de bovenste plank. Verliezen is vandaag eigenlijk verboden.',
    kampioen: '{club} speelt voor het eerst dit seizoen als regerend kampioen voor eigen publiek.',
    welkomBeker: 'Welkom in {stadion} in {stad}, voor {thuis} tegen {uit} in de {ronde} van de {beker}.',
    welkomBekerKaal: 'Welkom in {stadion} in {stad}, voor {thuis} tegen {uit}, een duel in de {beker}.',
    bekerFinale: 'Er is vandaag een prijs te verdienen. Wie neemt de beker mee naar huis?',
    bekerStunt: '{club} hoopt vandaag op een bekerstunt tegen {ander}.',
    bekerStuntLigas: '{club}, uit de {liga}, hoopt vandaag op een bekerstunt tegen {ander} uit de {liga2}.',
    bekerVolgende: 'Een plek in de volgende ronde staat op het spel.',
    winnaarVerlenging: 'Er moet een winnaar komen: bij een gelijke stand volgt een verlenging, en daarna zo nodig strafschoppen.',
    winnaarDirect: 'Er moet een winnaar komen: bij een gelijke stand volgen meteen strafschoppen.',
    welkomInterland: 'Welkom in {stadion} in {stad}, voor {thuis} tegen {uit}: {wat}.',
    volksliederen: 'De volksliederen hebben geklonken. De spelers komen deze week van hun clubs, en {vanavond} spelen ze voor hun land.',
    welkomOefen: 'Welkom in {stadion} in {stad}, voor {thuis} tegen {uit}, voor een oefenwedstrijd in de voorbereiding op het seizoen.',
    oefenUitleg: 'De uitslag telt vandaag niet. Het gaat om ritme opdoen, en om spelers die zich willen laten zien aan de trainer. Er mag ruim gewisseld worden.',
    welkomEuropa: 'Welkom in {stadion} in {stad}, voor {thuis} tegen {uit} in de {toernooi}.',
    heenStand: 'De heenwedstrijd eindigde in {stand}.',
    heenWedstrijd: 'Dit is de heenwedstrijd; de return volgt over een week. {vanavond} mag het nog gelijk eindigen.',
    europaFinale: 'Het is de finale: er staat een Europese prijs op het spel.',
    enkeleWedstrijd: 'Het is één wedstrijd: er moet {vanavond} een winnaar komen.',
    hymne: 'De spelers staan opgesteld en de hymne van de {toernooi} klinkt door het stadion.',
    uitverkocht: 'Het stadion is uitverkocht: {n} toeschouwers.',
    toeschouwers: 'Er zitten zo\'n {n} toeschouwers op de tribunes.',
    scheids: 'Scheidsrechter vandaag is {naam}{uit}.',
    scheidsUit: ' uit {land}',
    scheidsStreng: 'Hij trekt snel een kaart.',
    scheidsMild: 'Hij laat veel doorgaan.',
    tactisch: 'Tactisch: {t} {lijst}.',
    instr_druk_laag: 'zakt ver in',
    instr_druk_hoog: 'zet vroeg druk',
    instr_tempo_laag: 'kiest voor een laag tempo',
    instr_tempo_hoog: 'gooit het tempo omhoog',
    instr_stijl_balbezit: 'wil de bal hebben',
    instr_stijl_counter: 'loert op de counter',
    instr_breedte_smal: 'speelt smal',
    instr_breedte_breed: 'maakt het veld breed',
    instr_linie_diep: 'verdedigt diep',
    instr_linie_hoog: 'speelt met een hoge linie',
    instr_buitenspel_ja: 'zet de buitenspelval',

    // the line-up
    opstKop: 'De opstelling van {club}, in een {formatie}. In het doel {keeper}.',
    opstAchter: 'Achterin {lijst}.',
    opstMidden: 'Op het middenveld {lijst}.',
    opstVoor: 'Voorin {lijst}.',
    opstRechts: 'rechts {namen}',
    opstCentraal: 'centraal {namen}',
    opstLinks: 'links {namen}',
    opstSpits: '{namen} in de spits',
    opstDuo: 'het spitsenduo {namen}',
    opstAanvoerder: 'De aanvoerder is {naam}.',

    // full time
    eindGelijk: [
      'Het is afgelopen. {thuis} en {uit} spelen gelijk: {stand}.',
      'Daar is het laatste fluitsignaal. {stand} tussen {thuis} en {uit}, ze delen de punten.',
    ],
    eindWinst: [
      'Het is afgelopen! {club} wint met {stand} van {ander}.',
      'Het laatste fluitsignaal klinkt. {club} verslaat {ander}: {stand}.',
      'Einde wedstrijd. De overwinning is voor {club}, {stand} tegen {ander}.',
    ],
    eindOefen: 'De uitslag telt niet, maar het ritme is meegenomen.',
    eindBeker: [
      'Het is afgelopen! {club} wint met {stand} van {ander}.',
      'Einde wedstrijd: {club} is {ander} de baas, {stand}.',
    ],
    eindBekerVerl: 'Na verlenging wint {club} van {ander}: {stand}.',
    eindBekerPen: 'Beslist na strafschoppen! {club} wint de serie met {pen}, na {stand} na verlenging.',
    eindBekerFinale: '{club} wint de {beker}! De spelers vliegen elkaar in de armen.',
    naarRonde: '{club} gaat door naar {ronde}.',
    bekerStuntEind: 'Een bekerstunt van formaat!',
    bekerUit: 'Voor {club} zit het bekeravontuur erop.',
    eindHeen: 'Einde van de heenwedstrijd: {stand}. {club} neemt een voorsprong mee naar de return.',
    eindHeenGelijk: 'Einde van de heenwedstrijd: {stand}. Alles ligt nog open voor de return.',
    eindFinale: 'Het is voorbij! {club} wint de {toernooi}!',
    eindFinaleVerl: 'Na verlenging is het beslist: {club} wint de {toernooi}!',
    eindFinalePen: 'Na strafschoppen! {club} wint de serie met {pen} en wint de {toernooi}!',
    eindEuropa: 'Het is afgelopen: {club} wint met {stand} en gaat door in de {toernooi}.',
    eindEuropaVerl: 'Na verlenging gaat {club} door in de {toernooi}: {stand}.',
    eindEuropaPen: 'Strafschoppen beslissen: {club} wint de serie met {pen} en gaat door in de {toernooi}.',
    europaUit: 'Voor {club} zit het Europese avontuur erop.',
    beterNaRust: '{t} was na rust duidelijk de betere ploeg: {n} schoten op doel tegen {n2} voor {o}.',
    spektakel: 'Wat een wedstrijd! {n} doelpunten: het publiek heeft ruimschoots waar voor zijn geld gekregen.',
    saai: 'Het was geen {dagdeel} om lang over na te praten: weinig kansen, en geen doelpunten.',
    mvdw: 'Man van de wedstrijd is {naam}, met een {cijfer}.',

    // the summary
    deDoelpunten: 'De doelpunten: ',
    goalItem: 'minuut {m}, {naam} voor {t}',
    goalItemStraf: 'minuut {m}, {naam} uit een strafschop voor {t}',
    goalItemEigen: 'minuut {m}, {naam}, eigen doelpunt, voor {t}',
  },
};
