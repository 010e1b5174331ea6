/* The path through a game: the start screen's game blocks (the game in
   play, or the stored one not loaded yet, and the new-game form), starting a
   new game and continuing the saved one, the overview with its day section,
   Continue through the days (or round by round in the older mode), the
   holiday, the season-end card and the start of the next season.

   Owns the actions `nieuw`, `verder`, `doorgaan`, `vakantie`, `vakantieStop`
   and `nieuwSeizoen`, the change handler `startliga`, the screen
   `overzicht`, the day section (`Kader.dagSectie`, shared with the match
   screen), the slot sentence (`slotZin`, built from a stored game's
   summary) and the club strength of the new-game form. The running holiday
   is `Kader.toestand.vakantie`. The day loop, the season module and the
   inbox are looked up when needed and skipped while absent. */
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
  var VAKANTIE_DUUR = [['7', 'Een week', 'One week'], ['14', 'Twee weken', 'Two weeks'], ['30', 'Een maand', 'A month'],
    ['seizoen', 'Tot het eind van het seizoen', 'Until the end of the season']];
  var BEKER_LANG = 8;         // more cup results than this are only counted in the day summary

  function E() { return globalThis.Engine || {}; }
  function data() { return K.wereld(); }
  function st() { return K.spel(); }
  function fn(o, n) { return o && typeof o[n] === 'function' ? o[n] : null; }
  function opslag() { return globalThis.Opslag || null; }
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
  function alinea(t) { return '<p>' + esc(t) + '</p>'; }

  var MAANDEN_NL = ['januari', 'februari', 'maart', 'april', 'mei', 'juni', 'juli', 'augustus', 'september', 'oktober',
    'november', 'december'];
  function maandNaam(i) { return L(MAANDEN_NL[i] || '', Taal.maand(i)); }

  // A date text "2026-08-08" in words, in the running language.
  function datum(d, metJaar) {
    var Kal = E().KALENDER;
    if (fn(Kal, 'tekst') && fn(Kal, 'isDatum') && Kal.isDatum(d)) return String(Kal.tekst(d, metJaar));
    var m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(String(d || ''));
    if (!m) return String(d || '');
    return Number(m[3]) + ' ' + maandNaam(Number(m[2]) - 1) + (metJaar ? ' ' + m[1] : '');
  }
  function plusDagen(d, n) {
    var Kal = E().KALENDER;
    if (fn(Kal, 'plus')) return Kal.plus(d, n);
    var t = new Date(d + 'T12:00:00Z');
    t.setUTCDate(t.getUTCDate() + n);
    return t.toISOString().slice(0, 10);
  }

  // ---- league, season and club facts ------------------------------------------------

  function ligaTekst(key) {
    var l = E().LIGAS && key != null ? E().LIGAS[key] : null;
    return l ? tekst(l.naam) : L('competitie onbekend', 'league unknown');
  }
  function ligaNaam(s) {
    var S = E().SEIZOEN;
    if (fn(S, 'ligaNaam')) {
      var t = tekst(S.ligaNaam(s));
      if (t) return t;
    }
    return ligaTekst(s.divisie == null ? 1 : s.divisie);
  }
  function seizoenNaam(jaar) {
    var S = E().SEIZOEN;
    if (fn(S, 'naam')) return String(S.naam({ jaar: jaar }));
    var j = 2026 + (Number(jaar) || 0);
    return j + '/' + String((j + 1) % 100).padStart(2, '0');
  }
  function rondes(s) { return Array.isArray(s.schema) ? s.schema.length : 0; }
  function seizoenKlaar(s) {
    var S = E().SEIZOEN;
    if (fn(S, 'klaar')) return !!S.klaar(data(), s);
    return rondes(s) > 0 && (Number(s.ronde) || 0) >= rondes(s);
  }

  // Club strength: the mean of the eleven highest ratings, rounded (the
  // engine's club strength). Kept per squad list while its length and the
  // game's moment stay the same: ratings change only as days or rounds pass
  // (training, the turn of a season), transfers change the list's length.
  var sterkteCache = new WeakMap();
  function clubSterkte(c) {
    var l = c && Array.isArray(c.spelers) ? c.spelers : null;
    var kracht = fn(E(), 'clubKracht');
    if (!l || !l.length || !kracht) return 0;
    var s = st() || {};
    var x = sterkteCache.get(l);
    if (x && x.n === l.length && x.jaar === s.jaar && x.dag === s.dag && x.ronde === s.ronde) return x.v;
    var v = Math.round(kracht(c));
    sterkteCache.set(l, { n: l.length, jaar: s.jaar, dag: s.dag, ronde: s.ronde, v: v });
    return v;
  }

  // ---- the slot sentence ------------------------------------------------------------------

  // The summary of a game as the storage keeps it for every slot.
  function samenvatting(s) {
    var o = opslag();
    if (o && fn(o, 'vatSamen')) return o.vatSamen(s);
    return { manager: s.manager, clubId: s.clubId, jaar: s.jaar || 0, divisie: s.divisie == null ? 1 : s.divisie,
      ronde: s.ronde || 0, n: rondes(s), tijd: s.tijd || null };
  }

  // "Anna, trainer van X. Seizoen 2026/27, Eredivisie. Speelronde 3 van 34 is
  // de volgende. Laatst opgeslagen op 8 augustus om 14.05 uur." Without the
  // last part when `metOpslag` is false.
  function slotZin(z, metOpslag) {
    if (!z) return '';
    var t = (z.manager || '') + L(', trainer van ', ', manager of ') + naam(z.clubId) + '. ' +
      L('Seizoen ', 'Season ') + seizoenNaam(z.jaar) + ', ' + ligaTekst(z.divisie) + '. ';
    var n = Number(z.n) || 0;
    var r = Number(z.ronde) || 0;
    t += r >= n ? L('De competitie is afgelopen.', 'The league season is over.')
      : L('Speelronde ', 'Matchday ') + (r + 1) + L(' van ', ' of ') + n + L(' is de volgende.', ' is next.');
    var tijd = metOpslag !== false && typeof z.tijd === 'number' ? new Date(z.tijd) : null;
    if (tijd && !isNaN(tijd.getTime())) {
      var mnd = maandNaam(tijd.getMonth());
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
      return keys.filter(function (k) { var l = e.LIGAS[k]; return l && !!(l.vrouwen || /^[a-z]{2}v$/.test(String(l.land))) === vrouw; })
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

  // The summary of the stored game when none is in play (it could not be
  // loaded at the start, or was never loaded): it is offered all the same.
  function opgeslagen() {
    var o = opslag();
    var z = o && o.sloten ? o.sloten[1] : null;
    return z && z.clubId ? z : null;
  }

  function startBlokken(toestand) {
    var s = st();
    var z = s ? samenvatting(s) : opgeslagen();
    var h = '';
    if (z) {
      h += '<section class="kaart"><h2>' + esc(L('Het spel waar je mee bezig bent', 'The game you are playing')) + '</h2>' +
        alinea(slotZin(z)) + '<p><button type="button" class="hoofd" id="b-verder" data-actie="verder">' +
        esc(L('Ga verder met ', 'Continue with ') + naam(z.clubId)) + '</button></p></section>';
    }
    var liga = toestand.startLiga || 1;
    h += '<h2>' + esc(L('Nieuw spel', 'New game')) + '</h2>';
    if (z) {
      h += alinea(L('Er is één opgeslagen spel. Start je een nieuw spel, dan vervangt dat je huidige spel.',
        'There is one saved game. If you start a new game, it replaces your current one.'));
    }
    h += '<div class="veld"><label for="naam">' + esc(L('Jouw naam als trainer', 'Your name as manager')) + '</label>' +
      '<input id="naam" type="text" maxlength="' + NAAM_MAX + '" autocomplete="off"></div>' +
      '<div class="veld"><label for="startliga">' + esc(L('Competitie', 'League')) + '</label>' +
      '<select id="startliga" data-wijzig="startliga">' + ligaOpties(liga) + '</select></div>' +
      '<div class="veld"><label for="startclub">' + esc(L('Kies je club', 'Choose your club')) + '</label>' +
      '<select id="startclub">' + clubOpties(liga) + '</select></div>' +
      '<p class="klein">' + esc(L('De sterkte is het gemiddelde van de elf beste spelers van de club. Met je keuze begin je aan het seizoen ' +
        seizoenNaam(0) + '; het spel wordt vanzelf opgeslagen.', 'The strength is the average rating of the club\'s eleven best players. ' +
        'Your choice starts the ' + seizoenNaam(0) + ' season; the game is saved automatically.')) + '</p>' +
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
    if (!d || !clubId || !club(clubId) || !fn(e, 'nieuwSpel')) return;
    var oud = st() ? samenvatting(st()) : opgeslagen();
    if (oud && typeof confirm === 'function' && !confirm(L('Er staat al een opgeslagen spel: ' + oud.manager + ' bij ' +
      naam(oud.clubId) + '. Als je een nieuw spel start, wordt dat overschreven. Doorgaan?', 'There is already a saved game: ' +
      oud.manager + ' at ' + naam(oud.clubId) + '. If you start a new game, it will be overwritten. Continue?'))) return;
    stopVakantie();
    K.wisBeeld();
    K.zetWedstrijd(null);
    var s = e.nieuwSpel(d, clubId, naamT);
    var D = e.DAG;
    if (!K.toestand.zonderdag && fn(D, 'start')) D.start(d, s);
    K.zetSpel(s);
    K.instellingen().slot = 1;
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
    if (!o || !fn(o, 'laadSlot')) return;
    return Promise.resolve(o.laadSlot(1)).then(function (ok) {
      var nu = st();
      if (!ok || !nu) {
        K.toestand.startTekst = L('Slot 1 kon niet worden geladen.', 'Slot 1 could not be loaded.');
        K.toon('start', 'start-status');
        K.melding(L('Slot 1 kon niet worden geladen.', 'Slot 1 could not be loaded.'));
        return;
      }
      stopVakantie();
      if (wed().hervatNaLaden && wed().hervatNaLaden()) return;
      K.toon('overzicht');
      K.melding(L('Slot 1 geladen. ', 'Slot 1 loaded. ') + slotZin(samenvatting(nu), false));
    });
  };

  // ---- the day section ---------------------------------------------------------------------

  // The kind of a match in the day section's words: "speelronde 3", the
  // cup's name, "oefenwedstrijd", "nacompetitie" or the tournament.
  function soortWoord(s, v) {
    if (v.soort === 'competitie') return L('speelronde ', 'matchday ') + ((typeof v.ronde === 'number' ? v.ronde : Number(s.ronde) || 0) + 1);
    if (v.soort === 'oefen') return L('oefenwedstrijd', 'friendly');
    if (v.soort === 'naco') return L('nacompetitie', 'play-offs');
    if (v.soort === 'beker') {
      var r = K.bekerRonde && fn(E(), 'bekerRondes') ? E().bekerRondes(s)[v.ronde] : null;
      var rn = r && K.bekerRonde ? K.bekerRonde(r.naam || r.n || '') : '';
      return (v.toernooi ? tekst(v.toernooi) : wed().soortTekst ? wed().soortTekst(s, v) : L('beker', 'cup')) + (rn ? ', ' + rn : '');
    }
    return v.toernooi ? tekst(v.toernooi) : wed().soortTekst ? wed().soortTekst(s, v) : String(v.soort || '');
  }

  function beschrijving(s, v) {
    if (!v) return '';
    var soort = soortWoord(s, v);
    if (!v.thuis || !v.uit) return soort + ', ' + L('tegenstander na de loting', 'opponent after the draw');
    if (v.soort === 'interland') return soort + ', ' + naam(v.thuis === s.clubId ? v.uit : v.thuis);
    var thuis = v.thuis === s.clubId;
    return soort + ', ' + (thuis ? L('thuis tegen ', 'at home to ') + naam(v.uit) : L('uit bij ', 'away to ') + naam(v.thuis));
  }

  function volgendeMetDag(s) {
    var D = E().DAG;
    if (fn(D, 'volgendeWedstrijd')) return D.volgendeWedstrijd(s) || null;
    var v = volgende(s);
    return v ? { v: v, dag: null } : null;
  }

  function aftrapTijd(s, v, dag) {
    var Kal = E().KALENDER;
    if (!fn(Kal, 'aftrap') || !dag || !v.thuis) return '';
    var thuis = club(v.thuis);
    var t = Kal.aftrap(dag, v.soort, thuis && thuis.land, v.thuis, { finale: !!v.neutraal });
    return t && fn(Kal, 'tijdTekst') ? Kal.tijdTekst(t) : t || '';
  }

  function dagSectie(s, opWedstrijd) {
    if (!s || !dagModus(s)) return '';
    var vak = vakantieVan(s);
    var h = '<h2 id="dag-kop" tabindex="-1">' + esc(L('Vandaag: ', 'Today: ') + datum(s.dag, true)) + '</h2>';
    var vm = volgendeMetDag(s);
    var v = vm && (vm.v || vm.wedstrijd);
    var dag = vm && vm.dag;
    var D = E().DAG;
    if (v && !v.vrij) {
      if (dag && dag <= s.dag) {
        h += alinea(L('Vandaag speel je: ', 'Today you play: ') + beschrijving(s, v) + '.');
      } else {
        var n = dag && fn(D, 'dagenTussen') ? D.dagenTussen(s.dag, dag) : null;
        var wanneer = n === 1 ? L('morgen', 'tomorrow') : n != null ? L('over ' + n + ' dagen', 'in ' + n + ' days') : '';
        var tijd = aftrapTijd(s, v, dag);
        h += alinea(L('Je volgende wedstrijd is ', 'Your next match is ') + wanneer +
          (dag ? L(', op ', ', on ') + datum(dag) : '') + ': ' + beschrijving(s, v) +
          (tijd ? L(', aftrap ', ', kick-off ') + tijd : '') + '.');
      }
      if (!vak && !(opWedstrijd && dag && dag <= s.dag)) h += doorgaanKnop(opWedstrijd);
    } else if (v && v.vrij) {
      h += alinea(L('Je club is vrij in speelronde ', 'Your club has no match on matchday ') + ((Number(v.ronde) || 0) + 1) + '.');
      if (!vak) h += doorgaanKnop(opWedstrijd);
    } else if (!seizoenKlaar(s)) {
      h += alinea(L('Je club heeft geen wedstrijd meer, maar andere competities lopen nog. Met Doorgaan gaan de dagen voorbij tot het nieuwe seizoen kan beginnen.',
        'Your club has no match left, but other competitions are still running. Continue lets the days pass until the new season can begin.'));
      if (!vak) h += doorgaanKnop(opWedstrijd);
    } else {
      h += alinea(L('Er staat geen wedstrijd meer op het programma.', 'There are no more matches scheduled.'));
    }
    if (!opWedstrijd) h += vakantieDeel(s, v);
    var vandaag = vandaagUitslagen(s);
    if (vandaag) h += vandaag;
    h += '<p class="klein">' + esc(L('Doorgaan stopt eerder als er iets gebeurt, zoals een bod, een aanbieding, een oproep, een loting, een speler die weer fit is of een nieuwe krant. Op de wedstrijddag ga je naar de wedstrijd. Met Escape stop je het doorgaan.',
      'Continue stops earlier when something happens, such as a bid, an offer, a call-up, a draw, a player who is fit again or a new newspaper. On the match day it goes to the match. Escape stops continuing.')) + '</p>';
    return h;
  }
  K.dagSectie = dagSectie;

  function doorgaanKnop(opWedstrijd) {
    return '<p><button type="button"' + (opWedstrijd ? '' : ' class="hoofd"') + ' id="b-doorgaan" data-actie="doorgaan">' +
      esc(L('Doorgaan', 'Continue')) + '</button></p>';
  }

  // Results played today in the own league, the cup and the continental competitions.
  function vandaagUitslagen(s) {
    var D = E().DAG;
    var lijst = [];
    if (fn(D, 'uitslagenVandaag')) lijst = D.uitslagenVandaag(s).map(uitslagRegel);
    var beker = s.bekerVandaag && s.bekerVandaag.d === s.dag && Array.isArray(s.bekerVandaag.u) ? s.bekerVandaag.u : [];
    var eu = s.euVandaag && s.euVandaag.d === s.dag && Array.isArray(s.euVandaag.u) ? s.euVandaag.u : [];
    var h = '';
    if (lijst.length) h += alinea(L('Vandaag in de ', 'Today in the ') + ligaNaam(s) + ': ' + lijst.join('. ') + '.');
    if (beker.length) h += alinea(hoofdletter(bekerNaam(s)) + ': ' + beker.map(uitslagRegel).join('. ') + '.');
    if (eu.length) h += alinea(L('Vandaag in Europa: ', 'Today in Europe: ') + eu.map(uitslagRegel).join('. ') + '.');
    return h;
  }

  function bekerNaam(s) {
    var f = fn(E(), 'bekerNaam');
    var n = f ? tekst(f(s)) : '';
    return n || L('de beker', 'the cup');
  }

  // ---- the overview -------------------------------------------------------------------------

  function eigenRij(s) {
    var e = E();
    if (!fn(e, 'stand')) return null;
    var rijen = e.stand(data(), s) || [];
    return rijen.find(function (r) { return r.id === s.clubId; }) || null;
  }

  function rangTekst(n) {
    return L(n + 'e', typeof Taal.rang === 'function' ? Taal.rang(n) : n + 'th');
  }

  function laatsteVijf(s) {
    var u = Array.isArray(s.uitslagen) ? s.uitslagen : [];
    var uit = [];
    for (var i = u.length - 1; i >= 0 && uit.length < 5; i--) {
      var ronde = Array.isArray(u[i]) ? u[i] : [];
      for (var j = 0; j < ronde.length; j++) {
        var x = ronde[j];
        if (x && (x.h === s.clubId || x.a === s.clubId)) { uit.push(x); break; }
      }
    }
    return uit.map(function (x) {
      return naam(x.h) + ' ' + x.hg + ' \u2013 ' + x.ag + ' ' + naam(x.a);
    });
  }

  function afwezigen(s) {
    var c = club(s.clubId);
    if (!c) return [];
    var status = K.statusTekst;
    return c.spelers.filter(function (p) {
      var d = s.dyn && s.dyn[p.id];
      return d && ((d.bl || 0) > 0 || (d.sch || 0) > 0 || (d.schB || 0) > 0 || (d.schE || 0) > 0);
    }).map(function (p) {
      return p.naam + ' (' + (status ? status(s, p.id) : '') + ')';
    });
  }

  function moraal(s) {
    var c = club(s.clubId);
    var e = E();
    if (!c || !c.spelers.length || !fn(e, 'stemmingWoord')) return '';
    var som = 0;
    c.spelers.forEach(function (p) { var d = s.dyn && s.dyn[p.id]; som += d && typeof d.mor === 'number' ? d.mor : 60; });
    return L('De stemming in de selectie is ', 'The mood in the squad is ') + tekst(e.stemmingWoord(som / c.spelers.length)) + '.';
  }

  function seizoenEindeKaart(s) {
    var h = '<section class="kaart"><h2>' + esc(L('Het seizoen zit erop', 'The season is over')) + '</h2>';
    var S = E().SEIZOEN;
    if (fn(S, 'kaartZinnen')) {
      S.kaartZinnen(data(), s).forEach(function (z) { h += alinea(tekst(z)); });
    } else {
      var rij = eigenRij(s);
      if (rij) {
        h += alinea(naam(s.clubId) + L(' eindigt als ', ' finish ') + rangTekst(rij.pos) + L(' met ', ' with ') + rij.pt +
          L(' punten.', ' points.'));
      }
    }
    if (seizoenKlaar(s) && fn(S, 'nieuw')) {
      h += alinea(L('Bij de wisseling van het seizoen worden promotie en degradatie verwerkt, lopen contracten af, stromen jeugdspelers door en begint de voorbereiding op het nieuwe seizoen. Wat er in de zomer gebeurt, lees je daarna bij Berichten.',
        'At the change of season promotion and relegation are settled, contracts run out, youth players come through and the preparation for the new season begins. What happens in the summer is in your inbox afterwards.')) +
        '<p><button type="button" class="hoofd" id="b-nieuwseizoen" data-actie="nieuwSeizoen">' +
        esc(L('Begin aan seizoen ', 'Start season ') + seizoenNaam((Number(s.jaar) || 0) + 1)) + '</button></p>';
    } else if (!dagModus(s)) {
      h += alinea(L('De andere competities zijn nog niet klaar.', 'The other competitions have not finished yet.'));
    }
    return h + '</section>';
  }

  function volgendeSectie(s, v) {
    var W = wed();
    var h = '<h2>' + esc(L('Volgende wedstrijd', 'Next match')) + '</h2>' +
      alinea(W.kopTekst ? W.kopTekst(s, v) : beschrijving(s, v));
    var ctrl = fn(E(), 'controleerOpstelling');
    var fouten = ctrl ? ctrl(data(), s, s.clubId, s.opstelling) : [];
    if (Array.isArray(fouten) && fouten.length) {
      h += '<div class="kaart waarschuwing"><p><strong>' + esc(L('De opstelling is niet compleet:', 'The line-up is not complete:')) +
        '</strong></p><ul>' + fouten.map(function (f) { return '<li>' + esc(tekst(f)) + '</li>'; }).join('') + '</ul></div>';
    }
    return h + '<p class="rij"><button type="button" id="b-naarwedstrijd" data-naar="wedstrijd">' + esc(L('Naar de wedstrijd', 'Go to the match')) +
      '</button> <button type="button" id="b-naaropstelling" data-naar="opstelling">' + esc(L('Opstelling en tactiek', 'Line-up and tactics')) +
      '</button></p>';
  }

  function bekerSectie(s) {
    var b = s.beker;
    if (!b || !Array.isArray(b.rondes) || !K.SCHERMEN.beker) return '';
    var t;
    var eigen = club(s.clubId);
    if (b.winnaar) t = naam(b.winnaar) + L(' heeft de ', ' won the ') + bekerNaam(s) + L(' gewonnen.', '.');
    else if (Array.isArray(b.actief) && b.actief.indexOf(s.clubId) >= 0) t = naam(s.clubId) + L(' doet nog mee in de ', ' are still in the ') + bekerNaam(s) + '.';
    else if (Array.isArray(b.actief) && b.actief.length) t = naam(s.clubId) + L(' doet niet meer mee in de ', ' are out of the ') + bekerNaam(s) + '.';
    if (!t || !eigen) return '';
    return '<h2>' + esc(hoofdletter(bekerNaam(s))) + '</h2>' + alinea(t) +
      '<p><button type="button" data-naar="beker">' + esc(L('Naar de beker', 'Go to the cup')) + '</button></p>';
  }

  function clubSectie(s) {
    var M = E().MARKT;
    var delen = [];
    if (M && fn(M, 'kas')) delen.push(L('Banksaldo: ', 'Bank balance: ') + (fn(M, 'geld') ? M.geld(M.kas(s)) : M.kas(s)) + '.');
    if (M && fn(M, 'venster')) {
      var v = M.venster(s);
      delen.push(v && v.open ? L('De transferperiode is open.', 'The transfer window is open.') : L('De transferperiode is dicht.', 'The transfer window is closed.'));
    }
    var ongelezen = Array.isArray(s.berichten) ? s.berichten.filter(function (b) { return b && b.n === 1; }).length : 0;
    delen.push(ongelezen ? ongelezen + L(ongelezen === 1 ? ' nieuw bericht.' : ' nieuwe berichten.', ongelezen === 1 ? ' new message.' : ' new messages.')
      : L('Geen nieuwe berichten.', 'No new messages.'));
    var knoppen = '<button type="button" id="b-naarberichten" data-naar="berichten">' + esc(L('Naar de berichten', 'Go to the inbox')) + '</button>';
    if (K.SCHERMEN.financien) knoppen += ' <button type="button" data-naar="financien">' + esc(L('Naar de financiën', 'Go to the finances')) + '</button>';
    return '<h2>' + esc(L('Je club', 'Your club')) + '</h2>' + alinea(delen.join(' ')) + '<p class="rij">' + knoppen + '</p>';
  }

  SCHERMEN.overzicht = function () {
    var s = st();
    if (!s) return SCHERMEN.start(K.toestand);
    var h = '<h1>' + esc(naam(s.clubId) + L(': overzicht', ': overview')) + '</h1>' + K.statusAlinea('overzicht');
    h += alinea(L('Trainer ', 'Manager ') + s.manager + '. ' + L('Seizoen ', 'Season ') + seizoenNaam(s.jaar) + ', ' + ligaNaam(s) + '.');
    h += dagSectie(s, false);
    var v = volgende(s);
    if (!v || (v.vrij && rondes(s) <= (Number(s.ronde) || 0))) h += seizoenEindeKaart(s);
    else if (!v.vrij) h += volgendeSectie(s, v);
    h += bekerSectie(s);
    h += clubSectie(s);
    var rij = eigenRij(s);
    if (rij && !rij.gs) {
      h += '<h2>' + esc(L('Competitie', 'League')) + '</h2>' + alinea(L('De ' + ligaNaam(s) + ' is nog niet begonnen.', 'The ' + ligaNaam(s) + ' has not started yet.'));
    } else if (rij) {
      h += '<h2>' + esc(L('Competitie', 'League')) + '</h2>' + alinea(naam(s.clubId) + L(' staat ', ' are ') + rangTekst(rij.pos) +
        L(' in de ', ' in the ') + ligaNaam(s) + L(' met ', ' with ') + rij.pt + L(' punten uit ', ' points from ') + rij.gs +
        L(rij.gs === 1 ? ' wedstrijd.' : ' wedstrijden.', rij.gs === 1 ? ' match.' : ' matches.'));
      var vijf = laatsteVijf(s);
      if (vijf.length) {
        h += '<p>' + esc(L('Laatste uitslagen in de competitie, de nieuwste eerst:', 'Latest league results, newest first:')) + '</p><ul>' +
          vijf.map(function (t) { return '<li>' + esc(t) + '</li>'; }).join('') + '</ul>';
      }
    }
    var weg = afwezigen(s);
    h += '<h2>' + esc(L('Selectie', 'Squad')) + '</h2>' + alinea(moraal(s)) +
      alinea(weg.length ? L('Afwezig: ', 'Unavailable: ') + K.opsomming(weg) + '.' : L('Iedereen is beschikbaar.', 'Everyone is available.'));
    h += '<p class="klein">' + esc(L('Het spel wordt na elke wedstrijd en elke wijziging vanzelf opgeslagen.',
      'The game is saved automatically after every match and every change.')) + '</p>';
    return h;
  };

  // ---- Continue -------------------------------------------------------------------------------

  // "Ajax 2, PSV 1", with extra time or the shoot-out's winner.
  function uitslagRegel(x) {
    var h = x.h || x.thuis;
    var a = x.a || x.uit;
    var hg = x.hg != null ? x.hg : x.stand && x.stand[0];
    var ag = x.ag != null ? x.ag : x.stand && x.stand[1];
    var t = kort(h) + ' ' + hg + ', ' + kort(a) + ' ' + ag;
    var w = x.w != null ? x.w : x.winnaar === 0 ? h : x.winnaar === 1 ? a : null;
    if (x.pen && w) t += ', ' + kort(w) + L(' wint na strafschoppen', ' win on penalties');
    else if (x.vl || x.verlengd) t += L(', na verlenging', ', after extra time');
    return t;
  }

  function berichtTekst(b) {
    return b ? tekst(b.t || b.tekst || b) : '';
  }

  function dagSamenvatting(s, r) {
    var delen = [hoofdletter(datum(s.dag, true)) + '.'];
    if (r.afgebroken) delen.push(L('Je hebt het doorgaan gestopt.', 'You stopped continuing.'));
    else if (r.gestopt) delen.push(L('Er is iets dat je aandacht vraagt.', 'Something needs your attention.'));
    var b = Array.isArray(r.berichten) ? r.berichten : [];
    if (b.length === 1) delen.push(L('Nieuw bericht: ', 'New message: ') + berichtTekst(b[0]));
    else if (b.length > 1) delen.push(b.length + L(' nieuwe berichten. Het nieuwste: ', ' new messages. The latest: ') + berichtTekst(b[b.length - 1]));
    else delen.push(L('Geen nieuwe berichten.', 'No new messages.'));
    var u = Array.isArray(r.uitslagen) ? r.uitslagen : [];
    if (u.length) {
      delen.push(((r.dagen || 0) > 1 ? L('Gespeeld in de ', 'Played in the ') : L('Vandaag in de ', 'Today in the ')) + ligaNaam(s) + ': ' +
        u.map(uitslagRegel).join('. ') + '.');
    }
    var eu = Array.isArray(r.europa) ? r.europa : [];
    if (eu.length) delen.push(L('In Europa: ', 'In Europe: ') + eu.map(uitslagRegel).join('. ') + '.');
    var bk = Array.isArray(r.beker) ? r.beker : [];
    if (bk.length > BEKER_LANG) {
      delen.push(hoofdletter(bekerNaam(s)) + ': ' + bk.length + L(' wedstrijden gespeeld; de uitslagen staan bij de beker.',
        ' matches played; the results are on the cup screen.'));
    } else if (bk.length) {
      delen.push(hoofdletter(bekerNaam(s)) + ': ' + bk.map(uitslagRegel).join('. ') + '.');
    }
    if (r.krant && (r.krant.kop || r.krant.titel)) delen.push(L('De krant is uit: ', 'The newspaper is out: ') + tekst(r.krant.kop || r.krant.titel));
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
    if (!s || !d || !fn(D, 'doorgaan') || !dagModus(s)) return;
    if (bezigMet || (fn(D, 'bezig') && D.bezig())) {
      K.melding(L('De dagen gaan al voorbij. Druk op Escape om te stoppen.', 'The days are already passing. Press Escape to stop.'));
      return;
    }
    if (vakantieVan(s)) {
      K.melding(L('Je bent op vakantie; je assistent laat de dagen voorbijgaan.', 'You are on holiday; your assistant lets the days pass.'));
      return;
    }
    var vandaag = fn(D, 'wedstrijdVandaag') ? D.wedstrijdVandaag(s) : null;
    if (vandaag) {
      K.toon('wedstrijd', 'b-aftrap');
      K.melding(L('Vandaag speel je: ', 'Today you play: ') + beschrijving(s, vandaag) + '.');
      return;
    }
    bezigMet = s;
    var scherm = K.toestand.scherm;
    K.melding(L('De dagen gaan voorbij.', 'The days are passing.'));
    // a run of days gives the page back between days and can be stopped
    return D.doorgaan(d, s, true).then(function (r) {
      bezigMet = null;
      if (st() !== s) return;
      r = r || {};
      trainingNaarBerichten(s, r.nieuws);
      if (r.wedstrijd) K.toon('wedstrijd', 'b-aftrap');
      else K.toon(scherm === 'wedstrijd' ? 'wedstrijd' : 'overzicht', 'dag-kop');
      K.melding(dagSamenvatting(s, r));
      // packing the game takes a while: it follows the frame that shows the new day
      return K.naTekenen().then(bewaar);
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
  K.trainingNaarBerichten = trainingNaarBerichten;

  // ---- holiday -----------------------------------------------------------------------------------

  function vakantieVan(s) {
    var v = K.toestand.vakantie;
    return v && v.st === s ? v : null;
  }

  function stopVakantie() {
    if (K.toestand.vakantie) K.toestand.vakantie.weg = true;
    K.toestand.vakantie = null;
  }

  function vakantieZin(s, v) {
    return L('Je bent op vakantie', 'You are on holiday') +
      (v.tot ? L(' tot ', ' until ') + datum(v.tot) : L(' tot het eind van het seizoen', ' until the end of the season')) +
      L('. Het is nu ', '. It is now ') + datum(s.dag) + '.';
  }

  // The holiday line while on holiday; else the choice of how long, when
  // there is anything ahead to leave to the assistant.
  function vakantieDeel(s, v) {
    var vak = vakantieVan(s);
    if (vak) {
      return '<p id="vakantie-regel" tabindex="-1">' + esc(vakantieZin(s, vak)) + '</p>' +
        '<p><button type="button" class="hoofd" id="b-vakantiestop" data-actie="vakantieStop">' +
        esc(L('Kom terug van vakantie', 'Return from holiday')) + '</button></p>';
    }
    if (!fn(E().DAG, 'volgendeDag') || (!v && seizoenKlaar(s))) return '';
    return '<h3>' + esc(L('Op vakantie', 'Going on holiday')) + '</h3>' +
      alinea(L('Je assistent neemt het over: hij speelt je wedstrijden zonder commentaar en laat de dagen voorbijgaan. Met een knop kom je eerder terug.',
        'Your assistant takes over: he plays your matches without commentary and lets the days pass. A button brings you back early.')) +
      '<div class="veld"><label for="vakantie-duur">' + esc(L('Hoe lang', 'How long')) + '</label><select id="vakantie-duur">' +
      VAKANTIE_DUUR.map(function (x) { return '<option value="' + x[0] + '">' + esc(L(x[1], x[2])) + '</option>'; }).join('') +
      '</select></div><p><button type="button" id="b-vakantie" data-actie="vakantie">' + esc(L('Ga op vakantie', 'Go on holiday')) + '</button></p>';
  }

  ACTIES.vakantie = function (knop) {
    var s = st();
    var D = E().DAG;
    if (!s || !dagModus(s) || !fn(D, 'volgendeDag') || vakantieVan(s) || bezigMet || (fn(D, 'bezig') && D.bezig())) return;
    var lijst = document.getElementById('vakantie-duur');
    var keuze = (knop && knop.getAttribute('data-dagen')) || (lijst ? lijst.value : 'seizoen');
    var dagen = keuze === 'seizoen' ? null : Number(keuze);
    if (dagen !== null && !(dagen > 0)) return;
    K.toestand.vakantie = { st: s, tot: dagen ? plusDagen(s.dag, dagen) : null, uitslagen: [], stap: 0, stop: null, weg: false };
    var vak = K.toestand.vakantie;
    K.toon('overzicht', 'vakantie-regel');
    K.melding(L('Je gaat op vakantie. Je assistent neemt het over; met de knop kom je eerder terug.',
      'You are going on holiday. Your assistant takes over; use the button to come back early.'));
    setTimeout(function () { vakantieStap(vak); }, K.toestand.test ? 0 : 50);
  };

  ACTIES.vakantieStop = function () {
    var v = K.toestand.vakantie;
    if (v) v.stop = L('Je bent eerder teruggekomen.', 'You came back early.');
  };

  // Why the holiday ends after this day, or ''.
  function vakantieReden(s, v) {
    if (s.bestuur && s.bestuur.ontslagen) return L('Je bent tijdens je vakantie ontslagen.', 'You were sacked while on holiday.');
    if (seizoenKlaar(s) || (!volgende(s) && (Number(s.ronde) || 0) < rondes(s))) return L('Het seizoen is voorbij.', 'The season is over.');
    if (v.tot && s.dag >= v.tot) return L('Je vakantie zit erop.', 'Your holiday is over.');
    return '';
  }

  // One step of at most three days; the next follows after the page had a turn.
  function vakantieStap(v) {
    if (v.weg || K.toestand.vakantie !== v) return;
    var s = st();
    if (s !== v.st) {            // another game was loaded meanwhile
      stopVakantie();
      return;
    }
    if (K.toestand.W) {          // a match of the player is on: wait for it
      setTimeout(function () { vakantieStap(v); }, 200);
      return;
    }
    var d = data();
    var D = E().DAG;
    var reden = v.stop;
    v.stap++;
    try {
      for (var i = 0; i < VAKANTIE_STAP && !reden; i++) {
        var r = D.volgendeDag(d, s);
        if (r && r.wedstrijd) {
          var uit = speelVoorAssistent(s);
          if (!uit) { reden = L('Je assistent kon de wedstrijd van vandaag niet spelen.', 'Your assistant could not play today\'s match.'); break; }
          v.uitslagen.push(uit);
        }
        trainingNaarBerichten(s, r && r.nieuws);
        reden = vakantieReden(s, v);
      }
    } catch (e) {
      if (typeof TriveloLog === 'function') TriveloLog('vakantie: ' + (e && e.stack ? e.stack : e));
      reden = L('Er ging iets mis; je assistent geeft het spel aan je terug.', 'Something went wrong; your assistant hands the game back to you.');
    }
    reden = reden || v.stop;
    if (reden) return vakantieEinde(s, v, reden);
    if (v.stap % VAKANTIE_MELD === 0) K.melding(L('Op vakantie: ', 'On holiday: ') + datum(s.dag));
    var regel = K.toestand.scherm === 'overzicht' ? document.getElementById('vakantie-regel') : null;
    if (regel) regel.textContent = vakantieZin(s, v);
    setTimeout(function () { vakantieStap(v); }, 0);
  }

  // The assistant plays today's match at once, exactly as a skipped match.
  function speelVoorAssistent(s) {
    var W = wed();
    var m = W.speelDirect ? W.speelDirect() : null;
    if (!m) return null;
    var t = datum(s.dag) + ': ' + kort(m.thuis) + ' ' + m.stand[0] + ' \u2013 ' + m.stand[1] + ' ' + kort(m.uit);
    if (m.pen) t += L(' (strafschoppen ', ' (penalties ') + m.pen[0] + '\u2013' + m.pen[1] + ')';
    return t;
  }

  function vakantieEinde(s, v, reden) {
    stopVakantie();
    var n = v.uitslagen.length;
    var t = L('Terug van vakantie, ', 'Back from holiday, ') + datum(s.dag) + '. ' + reden + ' ' +
      (n ? L('Je assistent speelde ' + n + (n === 1 ? ' wedstrijd: ' : ' wedstrijden: '), 'Your assistant played ' + n +
        (n === 1 ? ' match: ' : ' matches: ')) + v.uitslagen.join('; ') + '.' : L('Er zijn geen wedstrijden gespeeld.', 'No matches were played.'));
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
      K.melding(L('Seizoen ', 'Season ') + seizoenNaam(s.jaar) + L(' is begonnen. ', ' has begun. ') + naam(s.clubId) +
        L(' speelt in de ', ' play in the ') + ligaNaam(s) + L('. Bij Berichten staat het nieuws van de zomer.',
        '. The news of the summer is in your inbox.'));
    });
  };

  K.spelVerloop = {
    slotZin: slotZin, samenvatting: samenvatting, clubSterkte: clubSterkte, datum: datum, dagSamenvatting: dagSamenvatting,
    beschrijving: beschrijving, uitslagRegel: uitslagRegel, seizoenNaam: seizoenNaam, ligaNaam: ligaNaam,
  };
})();
