/* The help screen (`hulp`): the step-by-step guide for a first game and the
   keys of the game, in both languages. It describes the game as it is: a
   section about a part of the game that is not in this version is left out. */
(function () {
  'use strict';

  var K = Kader;
  var esc = K.esc;

  function alinea(nl, en) { return '<p>' + esc(L(nl, en)) + '</p>'; }
  function lijst(items) {
    return '<ol>' + items.map(function (x) { return '<li>' + esc(L(x[0], x[1])) + '</li>'; }).join('') + '</ol>';
  }
  function toetsen(items) {
    return '<ul>' + items.map(function (x) {
      return '<li><kbd>' + esc(x[0]) + '</kbd>: ' + esc(L(x[1], x[2])) + '</li>';
    }).join('') + '</ul>';
  }

  K.SCHERMEN.hulp = function () {
    var h = '<h1>' + esc(L('Hulp', 'Help')) + '</h1>' + K.terugKnop();
    h += '<h2>' + esc(L('Aan de slag', 'Getting started')) + '</h2>' + lijst([
      ['Kies op het beginscherm je naam als trainer, een competitie en een club, en druk op "Start nieuw spel".',
        'On the start screen, enter your name as manager, choose a league and a club, and press "Start new game".'],
      ['Je komt op het overzicht. Bovenaan staat de datum van vandaag en je volgende wedstrijd. Het hoofdmenu staat in de kop van de pagina; met je schermlezer spring je ernaar via de navigatieregio "Hoofdmenu".',
        'You arrive at the overview. At the top are today\'s date and your next match. The main menu is in the page header; with your screen reader, jump to it through the navigation region "Main menu".'],
      ['Lees bij Berichten wat er speelt. Het spel bewaart alles vanzelf na elke wedstrijd en elke wijziging.',
        'Read what is going on in the Inbox. The game saves everything by itself after every match and every change.'],
      ['Bekijk bij Selectie je spelers en kies bij "Opstelling en tactiek" je formatie, je elf spelers en je speelwijze. De knop "Laat de assistent de beste elf kiezen" doet dat in één keer.',
        'Look at your players under Squad and choose your formation, your eleven players and your style under "Line-up and tactics". The button "Let the assistant pick the best eleven" does it all at once.'],
      ['Druk op het overzicht op "Doorgaan". De dagen gaan voorbij tot er iets gebeurt of tot je wedstrijddag; daarna hoor je wat er gebeurd is. Met Escape stop je het doorgaan na de dag die bezig is.',
        'Press "Continue" on the overview. The days pass until something happens or until your match day; then you hear what happened. Escape stops continuing after the day in progress.'],
      ['Op de wedstrijddag kies je "Aftrap" om de wedstrijd met commentaar te volgen, of sla je hem over en ga je meteen naar de uitslag.',
        'On the match day, choose "Kick-off" to follow the match with commentary, or skip it and go straight to the result.'],
      ['Tijdens de wedstrijd pauzeer je met P en open je met W de wissels en de tactiek. In de rust gaat het paneel vanzelf open.',
        'During the match, pause with P and open substitutions and tactics with W. At half-time the panel opens by itself.'],
      ['Na de wedstrijd lees je de uitslag, de cijfers en het verslag, en ga je terug naar het overzicht voor de volgende dag.',
        'After the match, read the result, the ratings and the report, and go back to the overview for the next day.'],
      ['Wil je een tijd niet zelf spelen, kies dan op het overzicht onder "Op vakantie" hoe lang je weg bent. Je assistent speelt je wedstrijden en laat de dagen voorbijgaan; met "Kom terug van vakantie" ben je er eerder weer. Bij Berichten staat wat hij deed.',
        'If you do not want to play yourself for a while, choose on the overview under "Going on holiday" how long you are away. Your assistant plays your matches and lets the days pass; "Return from holiday" brings you back early. The Inbox tells you what he did.'],
      ['Als je club geen wedstrijd meer heeft, verschijnt op het overzicht de kaart van het einde van het seizoen. Zodra alle competities klaar zijn, begin je daar aan het volgende seizoen.',
        'When your club has no match left, the overview shows the card of the end of the season. As soon as every competition has finished, you start the next season there.'],
    ]);
    h += '<h2>' + esc(L('Zo werkt het spel', 'How the game works')) + '</h2>' +
      alinea('Het seizoen loopt dag voor dag. Je club speelt de competitie en de beker van je land. Spelers worden moe van wedstrijden en herstellen elke dag; ze trainen elke week en groeien naar hun talent. Blessures duren een aantal dagen; schorsingen een aantal wedstrijden. Aan het eind van het seizoen volgen promotie en degradatie, en begin je aan het volgende seizoen.',
        'The season runs day by day. Your club plays the league and the cup of your country. Players tire from matches and recover every day; they train every week and grow toward their potential. Injuries last a number of days; suspensions a number of matches. At the end of the season promotion and relegation follow, and you start the next season.');
    h += '<h2>' + esc(L('Tijdens de wedstrijd', 'During the match')) + '</h2>' +
      alinea('De knoppen van de wedstrijd staan in een groep "Wedstrijdbediening". Een letter werkt alleen als de focus niet in een keuzelijst of tekstveld staat.',
        'The match buttons are in a group "Match controls". A letter works only when the focus is not in a drop-down list or text field.') +
      toetsen([
        ['P', 'pauzeer of hervat de wedstrijd', 'pause or resume the match'],
        ['S', 'stand en tijd', 'score and time'],
        ['H', 'herhaal het laatste commentaar', 'repeat the last commentary'],
        ['A', 'het advies van je assistent', 'your assistant\'s advice'],
        ['C', 'cijfers en verwachte doelpunten tot nu toe', 'ratings and expected goals so far'],
        ['W', 'wissels en tactiek', 'substitutions and tactics'],
        ['D', 'alleen hoogtepunten of weer uitgebreid commentaar', 'highlights only or full commentary again'],
        ['B', 'het wedstrijdbeeld aan of uit', 'the match view on or off'],
      ]) + alinea('Met "Sla de rest over" speelt je assistent de wedstrijd meteen uit en hoor je de uitslag.',
        'With "Skip the rest" your assistant plays the match to its end at once and you hear the result.');
    h += '<h2>' + esc(L('Toetsen buiten de wedstrijd', 'Keys outside the match')) + '</h2>' + toetsen([
      ['Tab', 'naar de volgende knop, keuzelijst of tabel', 'to the next button, list or table'],
      ['Enter', 'een knop indrukken of een onderdeel open- en dichtklappen', 'press a button or open and close a section'],
      ['Escape', 'het doorgaan stoppen na de dag die bezig is', 'stop continuing after the day in progress'],
    ]);
    h += '<h2>' + esc(L('Stadiongeluid', 'Stadium sound')) + '</h2>' +
      alinea('Het publiek reageert op wat er gebeurt: een kans, een doelpunt, een kaart, het eindsignaal. Bij Instellingen zet je het volume van het publiek, de spreekkoren en de muziek, of zet je ze uit. Eigen geluiden zet je in de map "geluiden" in de gegevensmap van het spel; ze vervangen de ingebouwde geluiden met dezelfde naam.',
        'The crowd reacts to what happens: a chance, a goal, a card, the final whistle. In Settings you set the volume of the crowd, the chants and the music, or switch them off. Put your own sounds in the folder "geluiden" in the game\'s data folder; they replace the built-in sounds of the same name.');
    h += '<h2>' + esc(L('Keuzelijsten', 'Drop-down lists')) + '</h2>' +
      alinea('Een keuze in een keuzelijst wordt meteen toegepast en bewaard, en het spel zegt wat er veranderd is. Kies met de pijltoetsen en bevestig met Enter.',
        'A choice in a drop-down list is applied and saved at once, and the game tells you what changed. Choose with the arrow keys and confirm with Enter.');
    h += '<h2>' + esc(L('Schermlezer', 'Screen reader')) + '</h2>' +
      alinea('Elk scherm begint met een kop van niveau 1; onderdelen hebben koppen van niveau 2 die je kunt in- en uitklappen. Meldingen komen in een statusregio; het commentaar komt in een eigen regio als je de commentatorstem niet gebruikt. Tabellen hebben kolom- en rijkoppen.',
        'Every screen begins with a level-1 heading; sections have level-2 headings that you can collapse and expand. Announcements come through a status region; the commentary comes through a region of its own when you do not use the commentator voice. Tables have column and row headers.');
    h += '<h2>' + esc(L('Over de gegevens', 'About the data')) + '</h2>' +
      alinea('De wereld van het spel is verzonnen: clubs en spelers bestaan niet echt, al spelen ze in echte landen en echte steden.',
        'The game\'s world is made up: clubs and players do not really exist, although they play in real countries and real cities.');
    return h;
  };
})();
