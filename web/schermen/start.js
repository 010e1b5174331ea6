/* The start screen and the settings screen.
   Owns the screens `start` (the heading and introduction, the status
   paragraph, the language choice while the player has not chosen one, the way
   to the settings and help, and the small print about the world and the
   version; drawn at once while the world loads, with whatever needs the
   world or the stored game in the part `start-wereld`, which says that it is
   loading, or why it failed with the action `herlaadPagina`) and
   `instellingen` (the language, how long screens open, and the version),
   with their actions: `zetTaal` (use the chosen language) and the
   change handler `vouwStandaard` (sections of long screens collapsed or
   expanded; forgets the choices per section).
   Drawn through the screen framework (`Kader`); the settings record and its
   saving belong to the page's storage and are reached through the framework,
   which falls back to this page's own defaults while storage is absent.
   Registered in `SCHERMEN`, `ACTIES` and `WIJZIG`. */
(function () {
  'use strict';

  var K = Kader;
  var esc = K.esc;

  // ---- helpers ---------------------------------------------------------------

  // The other language's part of a bilingual label is marked with its language.
  function tweetalig(nl, en) {
    return Taal.en
      ? '<span lang="nl">' + esc(nl) + '</span> / ' + esc(en)
      : esc(nl) + ' / <span lang="en">' + esc(en) + '</span>';
  }

  // Season, reference date and figures of the world; there before the world
  // itself has loaded (engine/wereld.js).
  function wereldKop() {
    var E = globalThis.Engine || {};
    var kop = typeof E.wereldKop === 'function' ? E.wereldKop() : null;
    var c = kop && kop.cijfers ? kop.cijfers : {};
    return { seizoen: kop && kop.seizoen ? String(kop.seizoen) : '', peildatum: kop && kop.peildatum ? String(kop.peildatum) : '',
      landen: c.landen || 0, ligas: c.ligas || 0, clubs: c.clubs || 0 };
  }

  // How far the page's start is: 'laden' while the world and the stored
  // game are being read (App, the screen module's start), 'fout' when the
  // world could not be loaded, else 'klaar'.
  function startStaat() {
    var A = globalThis.App;
    if (A && A.fout) return 'fout';
    if ((A && A.gereed === false) || !K.wereld()) return 'laden';
    return 'klaar';
  }

  var MAANDEN_NL = ['januari', 'februari', 'maart', 'april', 'mei', 'juni', 'juli', 'augustus', 'september', 'oktober',
    'november', 'december'];

  // A date written in Dutch words ("8 oktober 2026") in the running language.
  function datumTekst(t) {
    if (!Taal.en) return t;
    return t.replace(/[a-z]+/g, function (w) {
      var i = MAANDEN_NL.indexOf(w);
      return i >= 0 ? Taal.maand(i) : w;
    });
  }

  // The version label is written in Dutch ("15 december 2026, 06.00 uur");
  // an English page reads it as "15 December 2026, 06:00".
  function versieLabel() {
    if (typeof TRIVELO_VERSIE !== 'string' || TRIVELO_VERSIE === '') return L('onbekend', 'unknown');
    if (!Taal.en) return TRIVELO_VERSIE;
    return datumTekst(TRIVELO_VERSIE).replace(/(\d{1,2})\.(\d{2}) uur/, '$1:$2');
  }

  // The language choice: the list, its button and the small print.
  function taalKeuze() {
    var nu = Taal.nu;
    return '<div class="veld"><label for="taal-keuze">' + tweetalig('Kies de taal van het spel', 'Choose the language of the game') +
      '</label>' +
      '<select id="taal-keuze">' +
      '<option value="nl" lang="nl"' + (nu === 'nl' ? ' selected' : '') + '>Nederlands</option>' +
      '<option value="en" lang="en"' + (nu === 'en' ? ' selected' : '') + '>English</option>' +
      '</select></div>' +
      '<p><button type="button" id="taal-knop" data-actie="zetTaal">' +
      tweetalig('Gebruik deze taal', 'Use this language') + '</button></p>' +
      '<p class="klein">' + esc(L('Bij het wisselen van taal laadt het spel opnieuw. Je opgeslagen spellen blijven ' +
        'staan; berichten die er al waren, blijven in de taal waarin ze geschreven zijn.',
      'Switching language reloads the game. Your saved games are kept; messages that were already there stay in ' +
        'the language they were written in.')) + '</p>';
  }

  // ---- the start screen ------------------------------------------------------------

  // The sentence when the world could not be loaded (the reason is in the log).
  function startFout() {
    return L('De spelwereld kon niet worden geladen. Laad de pagina opnieuw om het nog eens te proberen.',
      'The game world could not be loaded. Reload the page to try again.');
  }

  // What waits for the world and the stored game: the language choice, the
  // ways to settings and help (they read and write the stored settings), and
  // everything about a game. While it waits, a status line says so.
  function startWereldDeel(staat, inst) {
    if (staat === 'laden') {
      return '<p id="start-laden" role="status">' + esc(L('Even geduld: de spelwereld met alle clubs en spelers wordt geladen.',
        'One moment: the game world with every club and player is loading.')) + '</p>';
    }
    if (staat === 'fout') {
      return '<div class="kaart waarschuwing"><p id="start-fout">' + esc(startFout()) + '</p>' +
        '<p><button type="button" class="hoofd" data-actie="herlaadPagina">' +
        esc(L('Pagina opnieuw laden', 'Reload the page')) + '</button></p></div>';
    }
    var h = '';
    keerTerugNaTaal();
    if (!K.spel() && !inst.taalGekozen) {
      h += '<h2>' + tweetalig('Taal', 'Language') + '</h2>' + taalKeuze();
    }
    // the game in play and the new-game form (the game flow's blocks)
    if (typeof K.startBlokken === 'function') h += K.startBlokken(K.toestand);
    var hulp = typeof K.SCHERMEN.hulp === 'function';
    h += '<h2>' + esc(L('Meer', 'More')) + '</h2><div class="rij">' +
      '<button type="button" data-naar="instellingen">' + esc(typeof K.ACTIES.teststem === 'function'
        ? L('Instellingen en stem testen', 'Settings and voice test') : L('Instellingen', 'Settings')) + '</button>' +
      (hulp ? '<button type="button" data-naar="hulp">' + esc(L('Hulp en sneltoetsen', 'Help and keyboard shortcuts')) +
        '</button>' : '') + '</div>';
    if (hulp) {
      h += '<p class="klein">' + esc(L('Nieuw in het spel? Bij Hulp staat de stap-voor-stapuitleg "Aan de slag".',
        'New to the game? Help has the step-by-step guide "Getting started".')) + '</p>';
    }
    return h;
  }

  // Drawn at once at every start of the page: the heading, the introduction
  // and the small print need only what the world's small script tells; the
  // rest stands in `start-wereld` and is filled in when it is ready.
  K.SCHERMEN.start = function (toestand) {
    var inst = K.instellingen();
    var w = wereldKop();
    if (toestand.startTekst) {
      K.zetUitkomst('start', toestand.startTekst);
      toestand.startTekst = '';
    }
    var h = '<h1>Trivelo 2027</h1>';
    h += '<p>' + esc(L(
      'Trivelo 2027 is een voetbalmanager die je helemaal met je schermlezer of brailleleesregel speelt. Je kiest ' +
        'een club uit een van de ' + w.landen + ' landen met een competitie, begint in het seizoen ' + w.seizoen +
        ', stelt je elftal op, volgt de wedstrijden met commentaar en stadiongeluid, en bouwt seizoen na seizoen ' +
        'aan je club.',
      'Trivelo 2027 is a football manager that you play entirely with your screen reader or braille display. ' +
        'You choose a club from one of the ' + w.landen + ' countries with a league, start in the ' + w.seizoen +
        ' season, pick your team, follow the matches with commentary and stadium sound, and build your club ' +
        'season after season.')) + '</p>';
    h += K.statusAlinea('start');
    h += '<div id="start-wereld">' + startWereldDeel(startStaat(), inst) + '</div>';
    h += '<p class="klein" id="start-klein">' + esc(L(
      'Selecties volgens de stand van ' + w.peildatum + '. ' + w.clubs + ' clubs in ' + w.ligas + ' competities uit ' +
        w.landen + ' landen. Versie van ' + versieLabel() + '.',
      'Squads as of ' + datumTekst(w.peildatum) + '. ' + w.clubs + ' clubs in ' + w.ligas + ' leagues from ' + w.landen +
        ' countries. Version of ' + versieLabel() + '.')) + '</p>';
    return h;
  };

  // ---- the settings screen ---------------------------------------------------------

  K.SCHERMEN.instellingen = function () {
    var inst = K.instellingen();
    var dicht = inst.vouwStandaard !== 'open';
    var h = '<h1>' + esc(L('Instellingen', 'Settings')) + '</h1>';
    h += K.terugKnop();
    h += K.statusAlinea('instellingen');
    h += '<h2>' + tweetalig('Taal', 'Language') + '</h2>' + taalKeuze();
    h += '<h2>' + esc(L('Lange schermen', 'Long screens')) + '</h2>' +
      '<div class="veld"><label for="vouw-standaard">' + esc(L('Onderdelen van lange schermen', 'Sections of long screens')) +
      '</label><select id="vouw-standaard" data-wijzig="vouwStandaard">' +
      '<option value="dicht"' + (dicht ? ' selected' : '') + '>' +
      esc(L('Ingeklapt: je opent zelf de onderdelen die je wilt lezen', 'Collapsed: you open the sections you want to read')) +
      '</option><option value="open"' + (dicht ? '' : ' selected') + '>' +
      esc(L('Uitgeklapt: alle onderdelen staan open', 'Expanded: all sections are open')) + '</option></select></div>' +
      '<p class="klein">' + esc(L(
        'Lange schermen zijn verdeeld in onderdelen met een kop. Een ingeklapt onderdeel open je met de knop in de ' +
          'kop, en het spel onthoudt per onderdeel wat je kiest. Als je deze instelling verandert, vergeet het spel ' +
          'die keuzes. Een paar onderdelen die je meteen moet zien, zoals Vandaag en Volgende wedstrijd, staan ' +
          'altijd open tot je ze zelf sluit.',
        'Long screens are divided into sections with a heading. You open a collapsed section with the button in ' +
          'its heading, and the game remembers your choice for each section. When you change this setting, the ' +
          'game forgets those choices. A few sections you need to see at once, such as Today and Next match, are ' +
          'always open until you close them yourself.')) + '</p>';
    if (typeof K.klankInstellingen === 'function') h += K.klankInstellingen();
    h += '<h2>' + esc(L('Versie', 'Version')) + '</h2><p>' +
      esc(L('Versie van ' + versieLabel() + '.', 'Version of ' + versieLabel() + '.')) + '</p>';
    return h;
  };

  // ---- back where the player was after a change of language -----------------------------

  // Choosing another language reloads the page; the screen it was chosen on
  // is kept for this tab, so the new page tells the player and goes back there.
  var TAAL_TERUG = 'trivelo.taalTerug';

  function sessieOpslag() {
    try { return typeof sessionStorage !== 'undefined' ? sessionStorage : null; } catch (e) { return null; }
  }

  var taalTerug = (function () {
    var o = sessieOpslag();
    var doel = null;
    try {
      doel = o ? o.getItem(TAAL_TERUG) : null;
      if (doel && o) o.removeItem(TAAL_TERUG);
    } catch (e) { doel = null; }
    return typeof doel === 'string' && /^[a-zA-Z]+$/.test(doel) ? doel : null;
  })();

  function taalGewisseld() {
    return L('Het spel staat nu in het Nederlands.', 'The game is now in English.');
  }

  // On the start screen the sentence is its status, read out with its first drawing.
  if (taalTerug === 'start') K.toestand.startTekst = taalGewisseld();

  // Another screen is shown once the world, the settings and the game are there.
  function keerTerugNaTaal() {
    var doel = taalTerug;
    taalTerug = null;
    if (!doel || doel === 'start' || typeof K.SCHERMEN[doel] !== 'function') return;
    setTimeout(function () {
      if (K.toestand.scherm !== 'start') return;
      K.zetUitkomst(doel, taalGewisseld());
      K.toon(doel, doel + '-status');
      K.melding(taalGewisseld());
    }, 0);
  }

  // ---- actions ---------------------------------------------------------------------------

  // Uses the language chosen in the list: the running one is only recorded as
  // chosen; another one is stored and the page reloads.
  K.ACTIES.zetTaal = function () {
    var lijst = document.getElementById('taal-keuze');
    var keuze = lijst && lijst.value === 'en' ? 'en' : 'nl';
    var scherm = K.toestand.scherm;
    return Taal.kies(keuze, {
      inst: K.instellingen(),
      bewaarInst: function () { return K.bewaarInstellingen(); },
      herlaad: function () {
        var o = sessieOpslag();
        try { if (o) o.setItem(TAAL_TERUG, scherm); } catch (e) { /* the page reloads on the start screen */ }
        K.ACTIES.herlaadPagina();
      },
    }).then(function (r) {
      if (!r || r.herladen) return;
      K.zetUitkomst(scherm, r.tekst);
      K.toon(scherm, scherm + '-status');
      K.melding(r.tekst);
    });
  };

  K.ACTIES.herlaadPagina = function () {
    if (typeof location !== 'undefined' && location && typeof location.reload === 'function') location.reload();
  };

  K.WIJZIG.vouwStandaard = function (lijst) {
    var open = lijst.value === 'open';
    var inst = K.instellingen();
    inst.vouwStandaard = open ? 'open' : 'dicht';
    inst.vouw = Object.create(null);
    return K.bewaarInstellingen().then(function (bewaard) {
      var t = open
        ? L('Lange schermen staan nu uitgeklapt: alle onderdelen staan open.',
          'Long screens are now expanded: all sections are open.')
        : L('Lange schermen staan nu ingeklapt: je opent zelf de onderdelen die je wilt lezen.',
          'Long screens are now collapsed: you open the sections you want to read.');
      t += L(' Je eerdere keuzes per onderdeel zijn vergeten.', ' Your earlier choices per section have been forgotten.');
      if (!bewaard) {
        t += L(' Let op: de instelling kon niet worden opgeslagen en geldt alleen tot je het spel sluit.',
          ' Note: the setting could not be saved and only lasts until you close the game.');
      }
      K.toon('instellingen', 'vouw-standaard');
      K.melding(t);
    });
  };
})();
