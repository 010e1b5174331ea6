/* The path through a game: the start screen's game blocks (the game in
   play and the new-game form), starting a new game and continuing the saved
   one, the overview with its day section, Continue through the days (or
   round by round in the older mode), the holiday, the season-end card and the
   start of the next season.

   Owns the actions `nieuw`, `verder`, `doorgaan`, `vakantie`, `vakantieStop`
   and `nieuwSeizoen`, the change handler `startliga`, the screen
   `overzicht`, the day section (`Kader.dagSectie`, shared with the match
   screen), the slot sentence (`slotZin`) and the club strength of the
   new-game form. The day loop, the season module and the inbox are looked
   up when needed and skipped while absent. */
(function () {
  'use strict';

  var K = Kader;
  var esc = K.esc;
  var SCHERMEN = K.SCHERMEN;
  var ACTIES = K.ACTIES;
  var WIJZIG = K.WIJZIG;
  var NAAM_MAX = 40;
  var VAKANTIE_STAP = 3;      // days per holiday step
  var VAKANTIE_MELD = 5;      // every fifth step announces the date

  function E() { return globalThis.Engine || {}; }
  function data() { return K.wereld(); }
  function st() { return K.spel(); }
  function fn(o, n) { return o && typeof o[n] === 'function' ? o[n] : null; }
  function opslag() { return globalThis.Opslag || null; }
  function log(r) {
    if (typeof globalThis.TriveloLog === 'function') {
      try { globalThis.TriveloLog(r); } catch (e) { /* never breaks the game */ }
    }
  }
  function club(id) {
    var d = data();
    try { return d && E().club ? E().club(d, id) : null; } catch (e) { return null; }
  }
  function naam(id) { var c = club(id); return c ? c.naam : String(id); }
  function kort(id) { var c = club(id); return c ? (c.kort || c.naam) : String(id); }
  function tekst(x) {
    if (Array.isArray(x)) return L(x[0], x[1] == null ? x[0] : x[1]);
    if (x && typeof x === 'object' && typeof x.nl === 'string') return L(x.nl, x.en || x.nl);
    return x == null ? '' : String(x);
  }
  function bewaar() {
    var o = opslag();
    if (o && typeof o.bewaarSpel === 'function') return Promise.resolve(o.bewaarSpel()).catch(function () { return false; });
    return Promise.resolve(false);
  }
  function dagModus(s) {
    var f = fn(E(), 'dagModus');
    if (f) return !!f(s);
    return !!(s && s.dagModus && s.dag);
  }
  function wed() { return K.wedstrijd || {}; }
  function volgende(s) { return wed().volgende ? wed().volgende(s) : null; }
  function hoofdletter(t) { t = String(t || ''); return t.charAt(0).toUpperCase() + t.slice(1); }

  var MAANDEN_NL = ['januari', 'februari', 'maart', 'april', 'mei', 'juni', 'juli', 'augustus', 'september', 'oktober',
    'november', 'december'];

  // A date text "2026-08-08" in words, in the running language.
  function datum(d, metDag) {
    var Kal = E().KALENDER;
    var f = fn(Kal, 'datumTekst') || fn(Kal, 'tekst');
    if (f) {
      try { return String(f(d, metDag)); } catch (e) { /* plain form below */ }
    }
    var m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(String(d || ''));
    if (!m) return String(d || '');
    var mi = Number(m[2]) - 1;
    return Number(m[3]) + ' ' + (Taal.en ? Taal.maand(mi) : MAANDEN_NL[mi]) + ' ' + m[1];
  }

  // ---- league and club facts ----------------------------------------------------------

  function ligaVan(s) {
    var c = club(s.clubId);
    return c ? c.divisie : null;
  }
  function ligaNaam(s) {
    var S = E().SEIZOEN;
    if (fn(S, 'ligaNaam')) {
      try { return tekst(S.ligaNaam(s)); } catch (e) { /* below */ }
    }
    var key = ligaVan(s);
    var l = E().LIGAS && key != null ? E().LIGAS[key] : null;
    return l ? tekst(l.naam) : L('competitie onbekend', 'league unknown');
  }
  function seizoenNaam(s) {
    var S = E().SEIZOEN;
    if (fn(S, 'naam')) {
      try { return String(S.naam(s)); } catch (e) { /* below */ }
    }
    var j = 2026 + (Number(s && s.jaar) || 0);
    return j + '/' + String((j + 1) % 100).padStart(2, '0');
  }
  function rondes(s) { return Array.isArray(s.schema) ? s.schema.length : 0; }

  // Club strength: the mean of the eleven highest ratings, rounded.
  function clubSterkte(c) {
    var scores = (c && Array.isArray(c.spelers) ? c.spelers : []).map(function (p) { return Number(p.score) || 0; })
      .sort(function (a, b) { return b - a; });
    var elf = scores.slice(0, 11);
    if (!elf.length) return 0;
    return Math.round(elf.reduce(function (a, b) { return a + b; }, 0) / elf.length);
  }

  // ---- the slot sentence ------------------------------------------------------------------

  function slotZin(s, metOpslag) {
    if (!s) return '';
    var t = (s.manager || '') + L(', trainer van ', ', manager of ') + naam(s.clubId) + '. ' +
      L('Seizoen ', 'Season ') + seizoenNaam(s) + ', ' + ligaNaam(s) + '. ';
    var n = rondes(s);
    var r = Number(s.ronde) || 0;
    t += r >= n ? L('De competitie is afgelopen.', 'The league season is over.')
      : L('Speelronde ', 'Matchday ') + (r + 1) + L(' van ', ' of ') + n + L(' is de volgende.', ' is next.');
    var tijd = metOpslag !== false && s.bewaard ? new Date(s.bewaard) : null;
    if (tijd && !isNaN(tijd.getTime())) {
      var mnd = Taal.en ? Taal.maand(tijd.getMonth()) : MAANDEN_NL[tijd.getMonth()];
      var mm = String(tijd.getMinutes()).padStart(2, '0');
      t += L(' Laatst opgeslagen op ' + tijd.getDate() + ' ' + mnd + ' om ' + tijd.getHours() + '.' + mm + ' uur.',
        ' Last saved on ' + tijd.getDate() + ' ' + mnd + ' at ' + tijd.getHours() + ':' + mm + '.');
    }
    return t;
  }

  // ---- the start screen's game blocks --------------------------------------------------------

  function ligaOpties(keuze) {
    var e = E();
    var d = data();
    if (!d || !fn(e, 'alleLigas') || !e.LIGAS) return '';
    var keys = e.alleLigas(d);
    var tel = Object.create(null);
    d.clubs.forEach(function (c) { if (c && !c.reserve && !c.jong) tel[c.divisie] = (tel[c.divisie] || 0) + 1; });
    var groep = function (vrouw) {
      return keys.filter(function (k) { var l = e.LIGAS[k]; return l && !!l.vrouw === vrouw || (l && /v$/.test(String(l.land)) === vrouw && l.vrouw === undefined); })
        .map(function (k) {
          var l = e.LIGAS[k];
          return '<option value="' + esc(k) + '"' + (String(k) === String(keuze) ? ' selected' : '') + '>' +
            esc(tekst(l.naam) + ', ' + K.land(l.land) + ', ' + (tel[k] || 0) + ' clubs') + '</option>';
        }).join('');
    };
    return '<optgroup label="' + esc(L('Mannen', 'Men')) + '">' + groep(false) + '</optgroup>' +
      '<optgroup label="' + esc(L('Vrouwen', 'Women')) + '">' + groep(true) + '</optgroup>';
  }

  function clubOpties(liga) {
    var d = data();
    if (!d) return '';
    return d.clubs.filter(function (c) { return c && String(c.divisie) === String(liga) && !c.reserve && !c.jong && !c.tweede; })
      .sort(function (a, b) { return a.naam.localeCompare(b.naam, 'nl'); })
      .map(function (c) {
        return '<option value="' + esc(c.id) + '">' + esc(c.naam + ', ' + (c.stad || c.plaats || '') + ', ' +
          L('sterkte ', 'strength ') + clubSterkte(c)) + '</option>';
      }).join('');
  }

  function startBlokken(toestand) {
    var s = st();
    var h = '';
    if (s) {
      h += '<section class="kaart"><h2>' + esc(L('Het spel waar je mee bezig bent', 'The game you are playing')) + '</h2>' +
        '<p>' + esc(slotZin(s)) + '</p><p><button type="button" class="hoofd" id="b-verder" data-actie="verder">' +
        esc(L('Ga verder met ', 'Continue with ') + naam(s.clubId)) + '</button></p></section>';
    } else if (opslag() && opslag().heeftSpel) {
      // a stored game that is not loaded yet is offered all the same
      h += '<section class="kaart"><h2>' + esc(L('Het spel waar je mee bezig bent', 'The game you are playing')) + '</h2>' +
        '<p><button type="button" class="hoofd" id="b-verder" data-actie="verder">' +
        esc(L('Ga verder met het opgeslagen spel', 'Continue with the saved game')) + '</button></p></section>';
    }
    var liga = toestand.startLiga || 1;
    h += '<h2>' + esc(L('Nieuw spel', 'New game')) + '</h2>';
    if (s) {
      h += '<p>' + esc(L('Er is één opgeslagen spel. Start je een nieuw spel, dan vervangt dat je huidige spel.',
        'There is one saved game. If you start a new game, it replaces your current one.')) + '</p>';
    }
    if (!data()) {
      return h + '<p id="start-wereld">' + esc(L('De wereld wordt nog geladen. Een ogenblik.', 'The world is still loading. One moment.')) + '</p>';
    }
    h += '<div class="veld"><label for="naam">' + esc(L('Jouw naam als trainer', 'Your name as manager')) + '</label>' +
      '<input id="naam" type="text" maxlength="' + NAAM_MAX + '" autocomplete="off"></div>' +
      '<div class="veld"><label for="startliga">' + esc(L('Competitie', 'League')) + '</label>' +
      '<select id="startliga" data-wijzig="startliga">' + ligaOpties(liga) + '</select></div>' +
      '<div class="veld"><label for="startclub">' + esc(L('Kies je club', 'Choose your club')) + '</label>' +
      '<select id="startclub">' + clubOpties(liga) + '</select></div>' +
      '<p class="klein">' + esc(L('De sterkte is het gemiddelde van de elf beste spelers van de club.',
        'The strength is the average rating of the club\'s eleven best players.')) + '</p>' +
      '<p><button type="button" class="hoofd" id="b-nieuw" data-actie="nieuw">' + esc(L('Start nieuw spel', 'Start new game')) +
      '</button></p>';
    return h;
  }
  K.startBlokken = startBlokken;

  WIJZIG.startliga = function (el) {
    K.toestand.startLiga = el.value;
    var lijst = document.getElementById('startclub');
    if (lijst) lijst.innerHTML = clubOpties(el.value);
  };

  function bevestig(vraag) {
    if (K.toestand.test) return true;
    return typeof confirm === 'function' ? confirm(vraag) : true;
  }

  ACTIES.nieuw = function () {
    var e = E();
    var d = data();
    var veld = document.getElementById('naam');
    var naamT = veld ? veld.value.trim().slice(0, NAAM_MAX) : '';
    if (!naamT) {
      K.melding(L('Vul eerst je naam in.', 'Enter your name first.'));
      if (veld) veld.focus();
      return;
    }
    var clubId = (document.getElementById('startclub') || {}).value;
    if (!d || !clubId || !club(clubId)) return;
    var oud = st();
    if (oud && !bevestig(L('Er staat al een opgeslagen spel: ' + oud.manager + ' bij ' + naam(oud.clubId) +
      '. Als je een nieuw spel start, wordt dat overschreven. Doorgaan?', 'There is already a saved game: ' + oud.manager +
      ' at ' + naam(oud.clubId) + '. If you start a new game, it will be overwritten. Continue?'))) return;
    K.wisBeeld();
    K.zetWedstrijd(null);
    var s = e.nieuwSpel(d, clubId, naamT);
    var D = e.DAG;
    if (!K.toestand.zonderdag && fn(D, 'start')) D.start(d, s);
    K.zetSpel(s);
    var inst = K.instellingen();
    inst.slot = 1;
    return K.bewaarInstellingen().then(bewaar).then(function () {
      K.toon('overzicht');
      K.melding(L('Nieuw spel gestart in slot 1. Je bent trainer van ' + naam(clubId) + ', in de ' + ligaNaam(s) + '.',
        'New game started in slot 1. You are the manager of ' + naam(clubId) + ', in the ' + ligaNaam(s) + '.'));
    });
  };

  ACTIES.verder = function () {
    var s = st();
    if (s) {
      if (!(wed().hervatNaLaden && wed().hervatNaLaden())) K.toon('overzicht');
      return;
    }
    var o = opslag();
    var laad = o && (fn(o, 'laadSpel') || fn(o, 'laad'));
    if (!laad) return;
    return Promise.resolve(laad.call(o, 1)).then(function (r) {
      var nu = st();
      if (!nu || (r && r.ok === false)) {
        K.toestand.startTekst = L('Slot 1 kon niet worden geladen.', 'Slot 1 could not be loaded.');
        K.toon('start', 'start-status');
        K.melding(K.toestand.startTekst);
        return;
      }
      var D = E().DAG;
      if (!K.toestand.zonderdag && !nu.dag && fn(D, 'start')) D.start(data(), nu);
      if (wed().hervatNaLaden && wed().hervatNaLaden()) return;
      K.toon('overzicht');
      K.melding(L('Slot 1 geladen. ', 'Slot 1 loaded. ') + slotZin(nu, false));
    });
  };

  // ---- the day section ---------------------------------------------------------------------

  function beschrijving(s, v) {
    if (!v) return '';
    var W = wed();
    var soort = W.soortTekst ? W.soortTekst(s, v) : '';
    if (v.soort === 'competitie') soort = L('speelronde ', 'matchday ') + ((Number(s.ronde) || 0) + 1);
    if (v.loting) return soort + ', ' + L('tegenstander na de loting', 'opponent after the draw');
    var thuis = v.thuis === s.clubId;
    return soort + ', ' + (thuis ? L('thuis tegen ', 'at home to ') + naam(v.uit) : L('uit bij ', 'away to ') + naam(v.thuis));
  }

  function volgendeMetDag(s) {
    var D = E().DAG;
    if (fn(D, 'volgendeWedstrijd')) {
      try { return D.volgendeWedstrijd(s) || null; } catch (e) { return null; }
    }
    var v = volgende(s);
    return v ? { v: v, dag: null } : null;
  }

  function dagSectie(s, opWedstrijd) {
    if (!s || !dagModus(s)) return '';
    var h = '<h2 id="dag-kop" tabindex="-1">' + esc(L('Vandaag: ', 'Today: ') + datum(s.dag, true)) + '</h2>';
    if (s.vakantie || K.toestand.vakantie) h += vakantieRegel(s);
    var vm = volgendeMetDag(s);
    var v = vm && (vm.v || vm.wedstrijd || vm);
    var dag = vm && vm.dag;
    var D = E().DAG;
    var n = dag && fn(D, 'dagenTussen') ? D.dagenTussen(s.dag, dag) : null;
    if (v && v.thuis) {
      if (dag && dag <= s.dag) {
        h += '<p>' + esc(L('Vandaag speel je: ', 'Today you play: ') + beschrijving(s, v) + '.') + '</p>';
      } else {
        var wanneer = n === 1 ? L('morgen', 'tomorrow') : n != null ? L('over ' + n + ' dagen', 'in ' + n + ' days') : '';
        var tijd = v.aftrap || v.tijd;
        h += '<p>' + esc(L('Je volgende wedstrijd is ', 'Your next match is ') + wanneer +
          (dag ? L(', op ', ', on ') + datum(dag) : '') + ': ' + beschrijving(s, v) +
          (tijd ? L(', aftrap ', ', kick-off ') + tijd : '') + '.') + '</p>';
      }
      if (!(opWedstrijd && dag && dag <= s.dag)) h += doorgaanKnop(opWedstrijd);
    } else if (!seizoenKlaar(s)) {
      h += '<p>' + esc(L('Er is geen wedstrijd meer voor je club, maar andere competities lopen nog. Met Doorgaan gaan de dagen voorbij tot het nieuwe seizoen kan beginnen.',
        'There is no match left for your club, but other competitions are still running. Continue lets the days pass until the new season can begin.')) + '</p>' +
        doorgaanKnop(opWedstrijd);
    } else {
      h += '<p>' + esc(L('Er staat geen wedstrijd meer op het programma.', 'There are no more matches scheduled.')) + '</p>';
    }
    var vandaag = K.toestand.beeld.vandaag;
    if (vandaag && vandaag.dag === s.dag && vandaag.tekst) h += '<p>' + esc(vandaag.tekst) + '</p>';
    h += '<p class="klein">' + esc(L('Doorgaan stopt eerder als er iets gebeurt, zoals een bod, een aanbieding, een loting of een speler die weer fit is. Op de wedstrijddag ga je naar de wedstrijd.',
      'Continue stops earlier when something happens, such as a bid, an offer, a draw or a player who is fit again. On the match day it goes to the match.')) + '</p>';
    return h;
  }
  K.dagSectie = dagSectie;

  function doorgaanKnop(opWedstrijd) {
    return '<p><button type="button"' + (opWedstrijd ? '' : ' class="hoofd"') + ' id="b-doorgaan" data-actie="doorgaan">' +
      esc(L('Doorgaan', 'Continue')) + '</button></p>';
  }

  // ---- the overview -------------------------------------------------------------------------

  function seizoenKlaar(s) {
    var S = E().SEIZOEN;
    if (fn(S, 'klaar')) {
      try { return !!S.klaar(s); } catch (e) { return false; }
    }
    return rondes(s) > 0 && (Number(s.ronde) || 0) >= rondes(s);
  }

  function eigenRij(s) {
    var e = E();
    if (!fn(e, 'stand')) return null;
    try {
      var rijen = e.stand(data(), s) || [];
      return rijen.find(function (r) { return r.id === s.clubId; }) || null;
    } catch (x) { return null; }
  }

  function laatsteVijf(s) {
    var u = Array.isArray(s.uitslagen) ? s.uitslagen : [];
    var uit = [];
    for (var i = u.length - 1; i >= 0 && uit.length < 5; i--) {
      var ronde = Array.isArray(u[i]) ? u[i] : (u[i] && u[i].u) || [];
      ronde.forEach(function (x) {
        if (x && (x.h === s.clubId || x.a === s.clubId)) uit.push(x);
      });
    }
    return uit.map(function (x) {
      return kort(x.h) + ' ' + x.hg + ' \u2013 ' + x.ag + ' ' + kort(x.a);
    });
  }

  function afwezigen(s) {
    var d = data();
    var c = club(s.clubId);
    if (!c || !d) return [];
    return c.spelers.filter(function (p) {
      var dyn = s.dyn && s.dyn[p.id];
      return dyn && ((dyn.bl || 0) > 0 || (dyn.sch || 0) > 0);
    }).map(function (p) {
      var dyn = s.dyn[p.id];
      return p.naam + ' (' + ((dyn.bl || 0) > 0 ? L('geblesseerd', 'injured') : L('geschorst', 'suspended')) + ')';
    });
  }

  function seizoenEindeKaart(s) {
    var rij = eigenRij(s);
    var h = '<section class="kaart"><h2>' + esc(L('Het seizoen zit erop', 'The season is over')) + '</h2>';
    if (rij) {
      h += '<p>' + esc(naam(s.clubId) + L(' eindigt als ', ' finish ') + (globalThis.Commentaar && Commentaar.rang ? Commentaar.rang(rij.pos) : rij.pos) +
        L(' met ', ' with ') + rij.pt + L(' punten: ', ' points: ') + rij.w + L(' gewonnen, ', ' won, ') + rij.g +
        L(' gelijk, ', ' drawn, ') + rij.v + L(' verloren.', ' lost.')) + '</p>';
    }
    var S = E().SEIZOEN;
    if (fn(S, 'kaartZinnen')) {
      try { S.kaartZinnen(data(), s).forEach(function (z) { h += '<p>' + esc(tekst(z)) + '</p>'; }); } catch (e) { /* optional */ }
    }
    if (seizoenKlaar(s) && fn(S, 'nieuw')) {
      var j = 2027 + (Number(s.jaar) || 0);
      var volgendeNaam = j + '/' + String((j + 1) % 100).padStart(2, '0');
      h += '<p>' + esc(L('Bij de wisseling van het seizoen worden promotie en degradatie verwerkt, lopen contracten af en begint de voorbereiding op het nieuwe seizoen.',
        'At the change of season promotion and relegation are settled, contracts run out and the preparation for the new season begins.')) + '</p>' +
        '<p><button type="button" class="hoofd" id="b-nieuwseizoen" data-actie="nieuwSeizoen">' +
        esc(L('Begin aan seizoen ', 'Start season ') + volgendeNaam) + '</button></p>';
    }
    return h + '</section>';
  }

  SCHERMEN.overzicht = function () {
    var s = st();
    if (!s) return SCHERMEN.start(K.toestand);
    var h = '<h1>' + esc(naam(s.clubId) + L(': overzicht', ': overview')) + '</h1>' + K.statusAlinea('overzicht');
    h += '<p>' + esc(L('Trainer ', 'Manager ') + s.manager + '. ' + L('Seizoen ', 'Season ') + seizoenNaam(s) + ', ' + ligaNaam(s) + '.') + '</p>';
    h += dagSectie(s, false);
    var v = volgende(s);
    if (!v || v.vrij && rondes(s) <= (Number(s.ronde) || 0)) {
      h += seizoenEindeKaart(s);
    } else {
      h += '<h2>' + esc(L('Volgende wedstrijd', 'Next match')) + '</h2>';
      var W = wed();
      h += '<p>' + esc(W.kopTekst ? W.kopTekst(s, v) : beschrijving(s, v)) + '</p>';
      var fouten = [];
      var ctrl = fn(E(), 'controleerOpstelling');
      if (ctrl) {
        try {
          var r = ctrl(data(), s, s.clubId, s.opstelling);
          fouten = Array.isArray(r) ? r : [];
        } catch (e) { fouten = []; }
      }
      if (fouten.length) {
        h += '<section class="kaart waarschuwing"><h2>' + esc(L('De opstelling is niet compleet', 'The line-up is not complete')) + '</h2><ul>' +
          fouten.map(function (f) { return '<li>' + esc(tekst(f)) + '</li>'; }).join('') + '</ul></section>';
      }
      h += '<p class="rij"><button type="button" id="b-naarwedstrijd" data-naar="wedstrijd">' + esc(L('Naar de wedstrijd', 'Go to the match')) +
        '</button> <button type="button" data-naar="opstelling">' + esc(L('Opstelling en tactiek', 'Line-up and tactics')) + '</button></p>';
    }
    // the cup
    var e = E();
    if (s.beker && fn(e, 'bekerStatus')) {
      try { h += '<h2>' + esc(L('Beker', 'Cup')) + '</h2><p>' + esc(tekst(e.bekerStatus(data(), s))) + '</p>'; } catch (x) { /* optional */ }
    }
    // money and messages
    var M = e.MARKT;
    var club0 = [];
    if (M && fn(M, 'kas')) club0.push(L('Banksaldo: ', 'Bank balance: ') + (fn(M, 'geld') ? M.geld(M.kas(s)) : M.kas(s)) + '.');
    var berichten = Array.isArray(s.berichten) ? s.berichten.filter(function (b) { return b && b.n === 1; }).length : 0;
    if (K.SCHERMEN.berichten) {
      club0.push(berichten ? berichten + L(berichten === 1 ? ' nieuw bericht.' : ' nieuwe berichten.', berichten === 1 ? ' new message.' : ' new messages.')
        : L('Geen nieuwe berichten.', 'No new messages.'));
    }
    if (club0.length) {
      h += '<h2>' + esc(L('Club', 'Club')) + '</h2><p>' + esc(club0.join(' ')) + '</p>' +
        (K.SCHERMEN.berichten ? '<p><button type="button" data-naar="berichten">' + esc(L('Naar de berichten', 'Go to the inbox')) + '</button></p>' : '');
    }
    // league position and form
    var rij = eigenRij(s);
    if (rij) {
      h += '<h2>' + esc(L('Competitie', 'League')) + '</h2><p>' + esc(L('Plaats ', 'Position ') + rij.pos + L(' met ', ' with ') + rij.pt +
        L(' punten uit ', ' points from ') + rij.gs + L(' wedstrijden.', ' matches.')) + '</p>';
    }
    var vijf = laatsteVijf(s);
    if (vijf.length) {
      h += '<h2>' + esc(L('Laatste uitslagen', 'Latest results')) + '</h2><ul>' + vijf.map(function (t) { return '<li>' + esc(t) + '</li>'; }).join('') + '</ul>';
    }
    var weg = afwezigen(s);
    h += '<h2>' + esc(L('Afwezig', 'Unavailable')) + '</h2><p>' + esc(weg.length ? K.opsomming(weg) + '.' : L('Iedereen is beschikbaar.', 'Everyone is available.')) + '</p>';
    h += '<p class="klein">' + esc(L('Het spel wordt na elke wedstrijd en elke wijziging vanzelf opgeslagen.',
      'The game is saved automatically after every match and every change.')) + '</p>';
    return h;
  };

  // ---- Continue -------------------------------------------------------------------------------

  function uitslagRegel(x) {
    var h = x.h || x.thuis;
    var a = x.a || x.uit;
    var hg = x.hg != null ? x.hg : x.stand && x.stand[0];
    var ag = x.ag != null ? x.ag : x.stand && x.stand[1];
    var t = kort(h) + ' ' + hg + ', ' + kort(a) + ' ' + ag;
    if (x.pen) t += L(' (na strafschoppen)', ' (after penalties)');
    else if (x.verlengd) t += L(' (na verlenging)', ' (after extra time)');
    return t;
  }

  function berichtTekst(b) {
    return b ? tekst(b.t || b.tekst || b) : '';
  }

  function dagSamenvatting(s, r) {
    var delen = [hoofdletter(datum(s.dag, true)) + '.'];
    if (r.gestopt) delen.push(L('Er is iets dat je aandacht vraagt.', 'Something needs your attention.'));
    var b = Array.isArray(r.berichten) ? r.berichten : [];
    if (b.length === 1) delen.push(L('Nieuw bericht: ', 'New message: ') + berichtTekst(b[0]));
    else if (b.length > 1) delen.push(b.length + L(' nieuwe berichten. Het nieuwste: ', ' new messages. The latest: ') + berichtTekst(b[b.length - 1]));
    else delen.push(L('Geen nieuwe berichten.', 'No new messages.'));
    var u = Array.isArray(r.uitslagen) ? r.uitslagen : [];
    if (u.length) {
      delen.push(((r.dagen || 0) > 1 ? L('Gespeeld in de ', 'Played in the ') : L('Vandaag in de ', 'Today in the ')) + ligaNaam(s) + ': ' +
        u.map(uitslagRegel).join('. ') + '.');
    }
    var bk = Array.isArray(r.beker) ? r.beker : [];
    if (bk.length > 8) {
      delen.push(bk.length + L(' bekerwedstrijden gespeeld; de uitslagen staan bij de beker.', ' cup matches played; the results are on the cup screen.'));
    } else if (bk.length) {
      delen.push(L('Beker: ', 'Cup: ') + bk.map(uitslagRegel).join('. ') + '.');
    }
    if (r.krant && r.krant.kop) delen.push(L('De krant is uit: ', 'The newspaper is out: ') + tekst(r.krant.kop));
    if (r.wedstrijd) {
      var v = volgende(s);
      if (v) delen.push(L('Vandaag speel je: ', 'Today you play: ') + beschrijving(s, v) + '.');
    }
    return delen.join(' ');
  }

  var bezigMet = null;

  ACTIES.doorgaan = function () {
    var s = st();
    var d = data();
    var D = E().DAG;
    if (!s || !d || !(fn(D, 'doorgaan') || fn(D, 'doorTot')) || bezigMet) return;
    var vandaag = fn(D, 'wedstrijdVandaag') ? D.wedstrijdVandaag(s) : null;
    if (vandaag) {
      K.toon('wedstrijd', 'b-aftrap');
      K.melding(L('Vandaag speel je: ', 'Today you play: ') + beschrijving(s, volgende(s)) + '.');
      return;
    }
    bezigMet = s;
    var scherm = K.toestand.scherm;
    // a run of days gives the page back between days and can be stopped
    var run = fn(D, 'doorgaan') ? D.doorgaan(d, s, true) : D.doorTot(d, s, true);
    return Promise.resolve(run).then(function (r) {
      bezigMet = null;
      if (st() !== s) return;
      r = r || {};
      trainingNaarBerichten(s, r.nieuws);
      K.toestand.beeld.vandaag = { dag: s.dag, tekst: '' };
      return bewaar().then(function () {
        if (st() !== s) return;
        if (r.wedstrijd) K.toon('wedstrijd', 'b-aftrap');
        else K.toon(scherm === 'wedstrijd' ? 'wedstrijd' : 'overzicht', 'dag-kop');
        K.melding(dagSamenvatting(s, r));
      });
    }, function (e) {
      bezigMet = null;
      throw e;
    });
  };

  // Training news of the days becomes inbox messages.
  function trainingNaarBerichten(s, nieuws) {
    var M = E().MARKT;
    if (!M || !fn(M, 'bericht') || !Array.isArray(nieuws)) return;
    var groepen = { training: [], kleedkamer: [], positie: [] };
    nieuws.forEach(function (n) {
      if (!n) return;
      var t = tekst(n.t || n.tekst);
      if (!t) return;
      if (n.soort === 'positie') groepen.positie.push(t);
      else if (n.soort === 'ontevreden' || n.soort === 'moraal') groepen.kleedkamer.push(t);
      else if (n.soort === 'training' || n.soort === 'groei') groepen.training.push(t);
    });
    if (groepen.training.length) M.bericht(s, L('Training: ', 'Training: ') + groepen.training.join(' '));
    if (groepen.kleedkamer.length) M.bericht(s, L('Kleedkamer: ', 'Dressing room: ') + groepen.kleedkamer.join(' '));
    if (groepen.positie.length) M.bericht(s, L('Positietraining: ', 'Position training: ') + groepen.positie.join(' '));
  }

  // ---- holiday -----------------------------------------------------------------------------------

  function vakantieRegel(s) {
    var v = K.toestand.vakantie;
    if (!v || v.st !== s) return '';
    return '<p id="vakantie-regel" tabindex="-1">' + esc(L('Je bent op vakantie', 'You are on holiday') +
      (v.tot ? L(' tot ', ' until ') + datum(v.tot) : L(' tot het eind van het seizoen', ' until the end of the season')) +
      L('. Het is nu ', '. It is now ') + datum(s.dag) + '.') + '</p><p><button type="button" data-actie="vakantieStop">' +
      esc(L('Kom terug van vakantie', 'Return from holiday')) + '</button></p>';
  }

  ACTIES.vakantie = function (knop) {
    var s = st();
    var D = E().DAG;
    if (!s || !dagModus(s) || !fn(D, 'volgendeDag') || K.toestand.vakantie) return;
    var n = knop && knop.getAttribute('data-dagen');
    var dagen = n === 'seizoen' || n == null ? null : Number(n);
    var tot = null;
    if (dagen) {
      var t = new Date(s.dag + 'T12:00:00Z');
      t.setUTCDate(t.getUTCDate() + dagen);
      tot = t.toISOString().slice(0, 10);
    }
    K.toestand.vakantie = { st: s, tot: tot, uitslagen: [], stap: 0, stop: null };
    K.toon('overzicht', 'vakantie-regel');
    K.melding(L('Je gaat op vakantie. Je assistent neemt het over; met de knop kom je eerder terug.',
      'You are going on holiday. Your assistant takes over; use the button to come back early.'));
    setTimeout(vakantieStap, K.toestand.test ? 0 : 50);
  };

  ACTIES.vakantieStop = function () {
    var v = K.toestand.vakantie;
    if (v) v.stop = L('Je bent eerder teruggekomen.', 'You came back early.');
  };

  function vakantieStap() {
    var v = K.toestand.vakantie;
    if (!v) return;
    var s = st();
    if (s !== v.st) {           // another game was loaded meanwhile
      K.toestand.vakantie = null;
      return;
    }
    var d = data();
    var D = E().DAG;
    v.stap++;
    var reden = v.stop;
    for (var i = 0; i < VAKANTIE_STAP && !reden; i++) {
      var r = D.volgendeDag(d, s);
      if (r && r.wedstrijd) {
        var uit = speelVoorAssistent(d, s);
        if (uit) v.uitslagen.push(uit);
        continue;
      }
      if (s.bestuur && s.bestuur.ontslagen) reden = L('Je bent tijdens je vakantie ontslagen.', 'You were sacked while on holiday.');
      else if (seizoenKlaar(s) || (!volgende(s) && !seizoenKlaar(s) && (Number(s.ronde) || 0) < rondes(s))) reden = L('Het seizoen is voorbij.', 'The season is over.');
      else if (v.tot && s.dag >= v.tot) reden = L('Je vakantie is voorbij.', 'Your holiday is over.');
    }
    if (!reden && v.stap % VAKANTIE_MELD === 0) K.melding(L('Op vakantie: ', 'On holiday: ') + datum(s.dag));
    if (reden) return vakantieEinde(s, v, reden);
    if (K.toestand.scherm === 'overzicht') {
      var regel = document.getElementById('vakantie-regel');
      if (regel) regel.textContent = L('Je bent op vakantie', 'You are on holiday') + (v.tot ? L(' tot ', ' until ') + datum(v.tot)
        : L(' tot het eind van het seizoen', ' until the end of the season')) + L('. Het is nu ', '. It is now ') + datum(s.dag) + '.';
    }
    setTimeout(vakantieStap, 0);
  }

  // The assistant plays today's match at once, exactly as a skipped match.
  function speelVoorAssistent(d, s) {
    var W = wed();
    if (!W.speelDirect) return null;
    var m = W.speelDirect();
    if (!m) return null;
    var t = datum(s.dag) + ': ' + kort(m.thuis) + ' ' + m.stand[0] + ' \u2013 ' + m.stand[1] + ' ' + kort(m.uit);
    if (m.pen) t += L(' (strafschoppen ', ' (penalties ') + m.pen[0] + '\u2013' + m.pen[1] + ')';
    return t;
  }

  function vakantieEinde(s, v, reden) {
    K.toestand.vakantie = null;
    var t = L('Terug van vakantie, ', 'Back from holiday, ') + datum(s.dag) + '. ' + reden + ' ' +
      (v.uitslagen.length ? L('Je assistent speelde ', 'Your assistant played ') + v.uitslagen.length +
        L(' wedstrijden: ', ' matches: ') + v.uitslagen.join('; ') + '.' : L('Er zijn geen wedstrijden gespeeld.', 'No matches were played.'));
    var M = E().MARKT;
    if (M && fn(M, 'bericht')) M.bericht(s, t);
    return bewaar().then(function () {
      if (st() !== s) return;
      K.toon('overzicht', 'dag-kop');
      K.melding(t + L(' Bij Berichten staat wat er verder gebeurd is.', ' The rest of the news is in your Inbox.'));
    });
  }

  // ---- the next season --------------------------------------------------------------------------

  ACTIES.nieuwSeizoen = function () {
    var s = st();
    var S = E().SEIZOEN;
    if (!s || !fn(S, 'nieuw') || !seizoenKlaar(s)) return;
    S.nieuw(data(), s);
    K.wisBeeld();
    return bewaar().then(function () {
      K.toon('overzicht');
      K.melding(L('Seizoen ', 'Season ') + seizoenNaam(s) + L(' is begonnen. ', ' has begun. ') + naam(s.clubId) +
        L(' speelt in de ', ' play in the ') + ligaNaam(s) + L('. Bij Berichten staat het nieuws van de zomer.',
        '. The news of the summer is in your inbox.'));
    });
  };

  K.spelVerloop = { slotZin: slotZin, clubSterkte: clubSterkte, datum: datum, dagSamenvatting: dagSamenvatting, beschrijving: beschrijving };
})();
