/* The screen framework.
   Owns the frame every screen lives in: the screen registry (`SCHERMEN`) and
   the one operation that draws a screen (`toon`), the screen titles, the main
   menu (`tekenMenu`) with its counts and current-page mark, focus placement,
   the announcements through the status region (`melding`) and the commentary
   lines through the live region (`liveRegel`), collapsible sections with the
   player's remembered choices (`maakInklapbaar`, `vouw`), the dispatch of
   buttons and form controls (`ACTIES`, `WIJZIG`, `data-naar`), `esc` for every
   value put into screen markup, the waits (`wacht`, `slaap`, `wek`), the
   keyboard shortcuts with their guards, the test switches of the page
   address, and the shared wording helpers (`opsomming`, `meervoud`, `komma`,
   `land`).

   The screen state lives here too: the game in play (`st`), the running match
   session (`W`), the name of the screen shown and the per-screen view choices
   (`beeld`, cleared by `wisBeeld` whenever another game is loaded).

   Conventions for the screens:
   - A screen is a function in `SCHERMEN` that returns its complete content as
     markup, beginning with one level-1 heading; sections use level-2 headings.
     A module that draws a screen with a title of its own (the cup, the
     continental section, the reserve team) sets a function in `TITELS`.
   - Buttons carry `data-actie` (a handler in `ACTIES`, called with the button)
     or `data-naar` (a screen name); lists, fields and check boxes carry
     `data-wijzig` (a handler in `WIJZIG`). Handlers read their parameters
     from the element's other data attributes.
   - A button that a single letter may press on a screen with shortcuts
     carries `data-toets` with that letter; the key then does exactly what the
     button does, and only while the button is there and enabled.
   - A match session that is only watched as a spectator carries
     `toeschouwer: true`; a replay that lent players other records carries
     `geefTerug`, the function that gives them their own back.

   Later modules are looked up at the moment they are needed (the storage
   `Opslag`, the speech `Spraak`, the stadium `Geluid`, the music `Muziek`,
   the pitch view `Beeld`, and the engine's cup, youth, market and round
   operations) and skipped while they are absent.
   Published as the page-wide namespace `Kader`, with the names every screen
   uses (`SCHERMEN`, `ACTIES`, `WIJZIG`, `TITELS`, `toon`, `melding`, `vouw`,
   `esc`, `wacht`, `slaap`, `wek`, ...) also as page globals. Loads without a
   page (the tests under Node): nothing here touches the document at load. */
var Kader = (function () {
  'use strict';

  // ---- constants -------------------------------------------------------------

  var MERK = 'Trivelo 2027';
  var TITEL_ACHTER = ' \u2013 ' + MERK;
  var MELDING_LEEG = 60;        // ms between emptying the status region and putting the text in
  var MELDING_RUST = 400;       // ms a text stays in the status region before the next one replaces it
  var LIVE_LEEG = 40;           // the same pause for a commentary line in the live region
  var SLEUTEL_MAX = 40;         // length of the text part of a section key

  var SCHERMNAMEN = ['start', 'overzicht', 'selectie', 'landopstelling', 'opstelling', 'programma', 'stand',
    'beker', 'europa', 'bestuur', 'faciliteiten', 'prijzen', 'coef', 'krant', 'bondlinie', 'nationaal', 'loopbaan',
    'ontslag', 'tweede', 'jeugd', 'transfers', 'staf', 'scouting', 'volglijst', 'gesprekken', 'contracten',
    'financien', 'berichten', 'training', 'topscorers', 'clubs', 'instellingen', 'hulp', 'loting', 'luisterNa',
    'kalender', 'wedstrijd', 'live', 'uitslag'];

  // The main menu in its order: key, Dutch label, English label. Entries
  // whose label or presence depends on the game are decided in `menuItems`.
  var MENU = [
    ['overzicht', 'Overzicht', 'Overview'],
    ['berichten', 'Berichten', 'Inbox'],
    ['wedstrijd', 'Volgende wedstrijd', 'Next match'],
    ['kalender', 'Kalender', 'Calendar'],
    ['selectie', 'Selectie', 'Squad'],
    ['gesprekken', 'Spelersgesprekken', 'Player talks'],
    ['opstelling', 'Opstelling en tactiek', 'Line-up and tactics'],
    ['training', 'Training', 'Training'],
    ['jeugd', 'Jeugdopleiding', 'Youth academy'],
    ['tweede', null, null],
    ['staf', 'Technische staf', 'Backroom staff'],
    ['faciliteiten', 'Faciliteiten', 'Facilities'],
    ['transfers', 'Transfers', 'Transfers'],
    ['scouting', 'Scouting', 'Scouting'],
    ['volglijst', 'Volglijst', 'Shortlist'],
    ['contracten', 'Contracten', 'Contracts'],
    ['financien', 'Financi\u00ebn', 'Finances'],
    ['bestuur', 'Bestuur', 'Board'],
    ['loopbaan', 'Loopbaan', 'Career'],
    ['nationaal', 'Nationaal elftal', 'National team'],
    ['programma', 'Programma', 'Fixtures'],
    ['stand', 'Stand', 'League table'],
    ['beker', null, null],
    ['europa', null, null],
    ['coef', 'Co\u00ebffici\u00ebnten', 'Coefficients'],
    ['topscorers', 'Topscorers', 'Top scorers'],
    ['prijzen', 'Prijzen en records', 'Awards and records'],
    ['krant', 'Krant', 'Newspaper'],
    ['clubs', 'Andere clubs', 'Other clubs'],
    ['instellingen', 'Instellingen', 'Settings'],
    ['hulp', 'Hulp', 'Help'],
    ['start', 'Beginscherm', 'Start screen'],
  ];

  // Titles of screens that have no menu entry of their own.
  var EXTRA_TITELS = {
    bondlinie: ['Selectie per linie', 'Squad by line'],
    landopstelling: ['Opstelling en tactiek van het land', 'National team line-up and tactics'],
    ontslag: ['Ontslagen', 'Sacked'],
    live: ['Wedstrijd', 'Match'],
    uitslag: ['Uitslag', 'Result'],
  };

  var ZONDER_MENU = new Set(['start', 'live', 'uitslag', 'ontslag']);
  var NIET_INKLAPBAAR = new Set(['start', 'live', 'ontslag']);
  // Screens that stay reachable after the manager has been sacked.
  var NA_ONTSLAG = new Set(['start', 'instellingen', 'hulp', 'ontslag', 'live', 'uitslag', 'berichten', 'stand',
    'loopbaan']);
  // Sections whose heading begins with one of these are open unless the player closed them.
  var OPEN_VANZELF = ['Vandaag', 'Today', 'Volgende wedstrijd', 'Next match', 'Voorbereiding op het seizoen',
    'Pre-season', 'Bespreking voor de wedstrijd', 'Team talk before the match', 'Persconferentie',
    'Press conference', 'Nabespreking', 'Post-match team talk', 'Post-match press conference', 'Doelpunten',
    'Goals', 'Nieuws uit de kleedkamer', 'News from the dressing room'];

  // Single-letter shortcuts per screen (the letters of the buttons' `data-toets`).
  var SNELTOETSEN = { live: 'pshwacdb' };
  // Key combinations: screen, key, and the action they run.
  var COMBINATIES = [{ scherm: 'instellingen', ctrl: true, shift: true, toets: 'u', actie: 'sleutelBeheer' }];
  // Focus in one of these takes letters as input: no shortcut then.
  var INVOER = 'select, textarea, input:not([type="checkbox"]):not([type="radio"]):not([type="button"])' +
    ':not([type="submit"]):not([type="reset"]):not([type="range"]):not([type="color"]):not([type="file"])' +
    ':not([type="image"]), [contenteditable]:not([contenteditable="false"]), [role="listbox"], [role="combobox"], ' +
    '[role="textbox"]';

  // Settings the framework needs when the storage module is not there (yet):
  // they hold for this page only and are never claimed to be saved.
  function standaardInst() {
    return { vouw: Object.create(null), vouwStandaard: 'dicht', taal: '', taalGekozen: false };
  }

  // ---- registries and state ----------------------------------------------------

  var SCHERMEN = Object.create(null);
  var ACTIES = Object.create(null);
  var WIJZIG = Object.create(null);
  var TITELS = Object.create(null);

  var toestand = {
    st: null,            // the game in play
    W: null,             // the running match session
    scherm: 'start',     // the screen shown
    beeld: Object.create(null),  // per-screen view choices and outcome texts
    startTekst: '',      // one-time message at the top of the next start screen
    test: false,         // test=1 in the page address
    zonderdag: false,    // zonderdag=1 in the page address
    gestart: false,
  };
  var eigenInst = null;

  // ---- small helpers -------------------------------------------------------------

  function heeftDocument() {
    return typeof document !== 'undefined' && document !== null && typeof document.getElementById === 'function';
  }

  function globaal(naam) {
    var g = globalThis[naam];
    return g && (typeof g === 'object' || typeof g === 'function') ? g : null;
  }

  function motor() {
    return globaal('Engine') || {};
  }

  function wereld() {
    return typeof TRIVELO_DATA !== 'undefined' && TRIVELO_DATA && typeof TRIVELO_DATA === 'object' ? TRIVELO_DATA : null;
  }

  function eigen(obj, sleutel) {
    return obj != null && Object.prototype.hasOwnProperty.call(obj, sleutel);
  }

  // A text in the running language from a text or a Dutch/English pair.
  function tekstVan(waarde) {
    if (Array.isArray(waarde)) return String(L(waarde[0], waarde[1] == null ? waarde[0] : waarde[1]));
    return waarde == null ? '' : String(waarde);
  }

  function log(regel) {
    var f = globalThis.TriveloLog;
    if (typeof f === 'function') {
      try { f(regel); } catch (e) { /* the log never breaks the game */ }
    }
  }

  function filter(tekst, W) {
    var T = globaal('Taal');
    return T && typeof T.V === 'function' ? T.V(tekst, W) : tekst;
  }

  // ---- esc and the wording helpers ---------------------------------------------

  var ESC = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };

  function esc(waarde) {
    if (waarde == null) return '';
    return String(waarde).replace(/[&<>"']/g, function (c) { return ESC[c]; });
  }

  function opsomming(items) {
    var l = Array.isArray(items) ? items.map(String) : [];
    if (l.length === 0) return '';
    if (l.length === 1) return l[0];
    return l.slice(0, -1).join(', ') + L(' en ', ' and ') + l[l.length - 1];
  }

  var meervoud = Taal.aantal;  // "1 speler", "3 spelers" (texts module, loaded before this one)

  function komma(getal, decimalen) {
    var d = decimalen == null ? 1 : decimalen;
    var t = Number(getal).toFixed(d);
    return Taal.en ? t : t.replace('.', ',');
  }

  // A country's name: in Dutch the world database's own name, in English the English one.
  function land(code) {
    var c = code == null ? '' : String(code);
    if (/^[a-z]{2}v$/.test(c)) c = c.slice(0, 2);
    if (Taal.en) return Taal.land(c);
    var data = wereld();
    var rec = data && data.landen && eigen(data.landen, c) ? data.landen[c] : null;
    if (Array.isArray(rec) && typeof rec[0] === 'string' && rec[0] !== '') return rec[0];
    return c.toUpperCase();
  }

  // ---- waits ---------------------------------------------------------------------

  var slapers = new Set();

  // In test mode every wait of the presentations is zero.
  function duur(ms) {
    if (toestand.test) return 0;
    var n = Number(ms);
    return Number.isFinite(n) && n > 0 ? n : 0;
  }

  function wacht(ms) {
    return new Promise(function (klaar) { setTimeout(klaar, duur(ms)); });
  }

  // Resolves once the page has drawn the current screen (the next frame), so
  // heavy work after it does not hold back what the player sees and hears. A
  // hidden page draws no frames: a short timer goes on without them.
  function naTekenen() {
    return new Promise(function (klaar) {
      var gedaan = false;
      var verder = function () { if (!gedaan) { gedaan = true; setTimeout(klaar, 0); } };
      if (typeof requestAnimationFrame === 'function') requestAnimationFrame(verder);
      setTimeout(verder, 50);
    });
  }

  // Like `wacht`, but `wek` ends it at once; resolves with true when woken.
  function slaap(ms) {
    return new Promise(function (klaar) {
      var slaper = { klaar: null, tijd: null };
      slaper.klaar = function (gewekt) {
        if (!slapers.has(slaper)) return;
        slapers.delete(slaper);
        clearTimeout(slaper.tijd);
        klaar(gewekt);
      };
      slapers.add(slaper);
      slaper.tijd = setTimeout(function () { slaper.klaar(false); }, duur(ms));
    });
  }

  function wek() {
    Array.from(slapers).forEach(function (s) { s.klaar(true); });
  }

  // ---- settings and the game in play ---------------------------------------------

  function opslag() {
    return globaal('Opslag');
  }

  // The settings record: the storage module's, else this page's own defaults.
  function instellingen() {
    var o = opslag();
    if (o && o.inst && typeof o.inst === 'object') return o.inst;
    if (!eigenInst) eigenInst = standaardInst();
    return eigenInst;
  }

  // Stores the settings; a promise of true when they were stored.
  function bewaarInstellingen() {
    var o = opslag();
    var f = o && (typeof o.bewaarInstellingen === 'function' ? o.bewaarInstellingen
      : typeof o.bewaarInst === 'function' ? o.bewaarInst : null);
    if (!f) return Promise.resolve(false);
    try {
      return Promise.resolve(f.call(o)).then(function (r) { return r !== false; }, function () { return false; });
    } catch (e) {
      return Promise.resolve(false);
    }
  }

  // The game in play: the storage module holds it (it loads and saves it);
  // without that module this page keeps it here.
  function spel() {
    var o = opslag();
    if (o && 'st' in o) return o.st || null;
    return toestand.st;
  }

  function zetSpel(st) {
    var o = opslag();
    if (o && typeof o.zetSpel === 'function') o.zetSpel(st || null, 1);
    else toestand.st = st || null;
  }

  // The running match session; the storage module shows it for diagnosis.
  function zetWedstrijd(W) {
    toestand.W = W || null;
    var o = opslag();
    if (o && 'wedstrijd' in o) o.wedstrijd = toestand.W;
  }

  function wisBeeld() {
    toestand.beeld = Object.create(null);
  }

  // Outcome text of the last action on a screen, shown once in its status paragraph.
  function zetUitkomst(scherm, tekst) {
    toestand.beeld['uitkomst:' + scherm] = tekst == null ? '' : String(tekst);
  }

  // The status paragraph of a screen (`<scherm>-status`), with the outcome in bold.
  function statusAlinea(scherm) {
    var sleutel = 'uitkomst:' + scherm;
    var tekst = eigen(toestand.beeld, sleutel) ? toestand.beeld[sleutel] : '';
    delete toestand.beeld[sleutel];
    return '<p id="' + esc(scherm) + '-status" class="status" tabindex="-1">' + (tekst ? '<strong>' + esc(tekst) + '</strong>' : '') +
      '</p>';
  }

  function heeftUitkomst(scherm) {
    var t = toestand.beeld['uitkomst:' + scherm];
    return typeof t === 'string' && t !== '';
  }

  // The button back to the start screen, for screens reached without a game.
  function terugKnop() {
    if (spel()) return '';
    return '<p><button type="button" data-naar="start">' +
      esc(L('Terug naar het beginscherm', 'Back to the start screen')) + '</button></p>';
  }

  function ontslagen(st) {
    return !!(st && st.bestuur && st.bestuur.ontslagen);
  }

  function clubVanSpel(st) {
    var data = wereld();
    var E = motor();
    if (!st || !data || typeof E.club !== 'function') return null;
    try { return E.club(data, st.clubId) || null; } catch (e) { return null; }
  }

  // ---- titles and the menu ---------------------------------------------------------

  function heeftScherm(naam) {
    return typeof SCHERMEN[naam] === 'function';
  }

  // A screen title from a module, or null.
  function modulesTitel(naam) {
    var f = TITELS[naam];
    if (typeof f !== 'function') return null;
    try {
      var t = f(spel());
      return t == null || t === '' ? null : tekstVan(t);
    } catch (e) {
      return null;
    }
  }

  // The name of the national cup in play, when the club's country has one.
  function bekerNaam(st) {
    var E = motor();
    if (!st || !st.beker || typeof E.bekerInfo !== 'function') return null;
    try {
      var info = E.bekerInfo(st);
      if (!info || info.geen) return null;
      var n = tekstVan(info.naam);
      return n === '' ? null : n;
    } catch (e) {
      return null;
    }
  }

  // The name of the club's reserve team, when it has one.
  function tweedeNaam(st) {
    var E = motor();
    var data = wereld();
    if (!st || !data || !E.JEUGD || typeof E.JEUGD.reserveVan !== 'function') return null;
    try {
      var c = E.JEUGD.reserveVan(data, st.clubId);
      return c && c.naam ? String(c.naam) : null;
    } catch (e) {
      return null;
    }
  }

  function vasteLabel(naam) {
    for (var i = 0; i < MENU.length; i++) if (MENU[i][0] === naam && MENU[i][1]) return L(MENU[i][1], MENU[i][2]);
    if (eigen(EXTRA_TITELS, naam)) return L(EXTRA_TITELS[naam][0], EXTRA_TITELS[naam][1]);
    return null;
  }

  // The title of a screen (the document title before " – Trivelo 2027").
  function titel(naam) {
    var st = spel();
    var t = modulesTitel(naam);
    if (t) return t;
    if (naam === 'beker') t = bekerNaam(st);
    else if (naam === 'tweede') t = tweedeNaam(st);
    return t || vasteLabel(naam) || MERK;
  }

  function ongelezen(st) {
    var M = motor().MARKT;
    if (M && typeof M.ongelezen === 'function') {
      try { return Number(M.ongelezen(st)) || 0; } catch (e) { return 0; }
    }
    return Array.isArray(st.berichten) ? st.berichten.filter(function (b) { return b && b.n === 1; }).length : 0;
  }

  function openVerzoeken(st) {
    var open = st.wens && st.wens.open;
    if (!open || typeof open !== 'object') return 0;
    return Object.keys(open).filter(function (id) { return open[id] && open[id].status === 'open'; }).length;
  }

  function biedingen(st) {
    var b = st.markt && st.markt.biedingen;
    return Array.isArray(b) ? b.length : 0;
  }

  function metTelling(label, n, woord) {
    return n > 0 ? label + ' (' + n + ' ' + woord + ')' : label;
  }

  // Whether the menu is shown at all for this screen.
  function menuZichtbaar(st, scherm) {
    return !!st && !ZONDER_MENU.has(scherm);
  }

  // The menu entries for a game and the screen shown: { naam, label, huidig }.
  // Only screens that exist are offered.
  function menuItems(st, scherm) {
    if (!menuZichtbaar(st, scherm)) return [];
    var items = [];
    MENU.forEach(function (m) {
      var naam = m[0];
      if (!heeftScherm(naam)) return;
      var label = modulesTitel(naam);
      if (naam === 'tweede') {
        label = label || tweedeNaam(st);
        if (!tweedeNaam(st)) return;
      } else if (naam === 'beker') {
        if (!bekerNaam(st)) return;
        label = label || bekerNaam(st);
      } else if (naam === 'nationaal') {
        if (!st.bond || st.bond.weg) return;
      }
      if (!label) label = m[1] ? L(m[1], m[2]) : null;
      if (!label) return;
      if (naam === 'gesprekken') {
        var v = openVerzoeken(st);
        label = metTelling(label, v, L(v === 1 ? 'transferverzoek' : 'transferverzoeken',
          v === 1 ? 'transfer request' : 'transfer requests'));
      } else if (naam === 'berichten') {
        label = metTelling(label, ongelezen(st), L('nieuw', 'new'));
      } else if (naam === 'transfers') {
        var b = biedingen(st);
        label = metTelling(label, b, L(b === 1 ? 'bod' : 'biedingen', b === 1 ? 'bid' : 'bids'));
      }
      var huidig = scherm === naam || (naam === 'nationaal' && scherm === 'bondlinie');
      items.push({ naam: naam, label: label, huidig: huidig });
    });
    return items;
  }

  // Draws the menu. While the entries stay the same the buttons are kept and
  // only their labels and the current-page mark change, so a button that has
  // the focus is never destroyed under it; a menu that goes while it has the
  // focus is only hidden from sight until the clean-up after a screen change.
  function tekenMenu() {
    if (!heeftDocument()) return;
    var nav = document.getElementById('menu');
    if (!nav) return;
    var st = spel();
    var items = menuItems(st, toestand.scherm);
    if (items.length === 0) {
      if (nav.contains(document.activeElement)) {
        nav.classList.add('onzichtbaar');
        menuWeg = true;
      } else {
        verbergMenu(nav);
      }
      return;
    }
    menuWeg = false;
    nav.classList.remove('onzichtbaar');
    var knoppen = nav.querySelectorAll('button[data-naar]');
    var zelfde = knoppen.length === items.length && items.every(function (m, i) {
      return knoppen[i].getAttribute('data-naar') === m.naam;
    });
    if (zelfde) {
      items.forEach(function (m, i) {
        if (knoppen[i].textContent !== m.label) knoppen[i].textContent = m.label;
        if (m.huidig) knoppen[i].setAttribute('aria-current', 'page');
        else knoppen[i].removeAttribute('aria-current');
      });
    } else {
      nav.innerHTML = '<ul>' + items.map(function (m) {
        return '<li><button type="button" data-naar="' + esc(m.naam) + '"' + (m.huidig ? ' aria-current="page"' : '') +
          '>' + esc(m.label) + '</button></li>';
      }).join('') + '</ul>';
    }
    nav.hidden = false;
  }

  var menuWeg = false;

  function verbergMenu(nav) {
    menuWeg = false;
    nav.hidden = true;
    nav.innerHTML = '';
    nav.classList.remove('onzichtbaar');
  }

  // ---- collapsible sections ----------------------------------------------------------

  // The text part of a section key, from a heading's text.
  function sleutelTekst(tekst) {
    return String(tekst == null ? '' : tekst).toLowerCase()
      .replace(/[0-9]/g, '')
      .replace(/[^a-z\u00e0-\u00f6\u00f8-\u00ff]+/g, '-')
      .replace(/^-+|-+$/g, '')
      .slice(0, SLEUTEL_MAX);
  }

  // Keys for the headings of one screen, in order; a key that occurs again
  // gets "-2", "-3" and so on. `koppen` is a list of { id, tekst }.
  function sectieSleutels(scherm, koppen) {
    var gezien = new Map();
    return koppen.map(function (k) {
      var basis = scherm + '-' + (k.id ? k.id : sleutelTekst(k.tekst));
      var n = (gezien.get(basis) || 0) + 1;
      gezien.set(basis, n);
      return n === 1 ? basis : basis + '-' + n;
    });
  }

  // Open or closed: the player's choice, else open for the headings that
  // must be seen at once, else the default setting.
  function vakOpen(sleutel, kopTekst, inst) {
    var keuzes = inst && inst.vouw;
    if (keuzes && typeof keuzes === 'object' && eigen(keuzes, sleutel) && typeof keuzes[sleutel] === 'boolean') {
      return keuzes[sleutel];
    }
    var t = String(kopTekst == null ? '' : kopTekst).trim();
    for (var i = 0; i < OPEN_VANZELF.length; i++) if (t.indexOf(OPEN_VANZELF[i]) === 0) return true;
    return !!inst && inst.vouwStandaard === 'open';
  }

  function onthoudVak(sleutel, open) {
    var inst = instellingen();
    if (!inst.vouw || typeof inst.vouw !== 'object' || Array.isArray(inst.vouw)) inst.vouw = Object.create(null);
    inst.vouw[sleutel] = !!open;
  }

  function vakId(sleutel) {
    return 'vak-' + sleutel;
  }

  function kopKnopMarkup(sleutel, titelMarkup, open, id) {
    return '<button type="button" class="vouw" data-actie="vouw" data-sleutel="' + esc(sleutel) + '"' +
      (id ? ' id="' + esc(id) + '"' : '') + ' aria-expanded="' + (open ? 'true' : 'false') + '" aria-controls="' +
      esc(vakId(sleutel)) + '">' + titelMarkup + '</button>';
  }

  // A collapsible section built explicitly: a level-2 heading with its
  // button, and the content below it.
  function vouw(sleutel, titelTekst, inhoud, id) {
    var s = String(sleutel);
    var open = vakOpen(s, titelTekst, instellingen());
    return '<h2 class="vouwkop">' + kopKnopMarkup(s, esc(titelTekst), open, id) + '</h2>' +
      '<div class="vouwvak" id="' + esc(vakId(s)) + '"' + (open ? '' : ' hidden') + '>' + (inhoud == null ? '' : inhoud) +
      '</div>';
  }

  function isSectieGrens(knoop) {
    if (knoop.nodeType !== 1) return false;
    var t = knoop.tagName;
    return t === 'H1' || t === 'H2' || (t === 'SECTION' && knoop.classList.contains('kaart'));
  }

  // Makes the level-2 headings directly in the main region collapsible.
  function maakInklapbaar(hoofd, scherm) {
    var koppen = Array.prototype.filter.call(hoofd.children, function (el) {
      return el.tagName === 'H2' && !el.classList.contains('vouwkop');
    });
    if (koppen.length < 2) return;
    var sleutels = sectieSleutels(scherm, koppen.map(function (k) {
      return { id: k.id, tekst: k.textContent };
    }));
    var inst = instellingen();
    koppen.forEach(function (kop, i) {
      var inhoud = [];
      for (var n = kop.nextSibling; n && !isSectieGrens(n); n = n.nextSibling) inhoud.push(n);
      var iets = inhoud.some(function (n) { return n.nodeType === 1 || (n.nodeType === 3 && n.textContent.trim() !== ''); });
      if (!iets) return;
      var sleutel = sleutels[i];
      var open = vakOpen(sleutel, kop.textContent, inst);
      var vak = document.createElement('div');
      vak.className = 'vouwvak';
      vak.id = vakId(sleutel);
      vak.hidden = !open;
      inhoud.forEach(function (n) { vak.appendChild(n); });
      kop.parentNode.insertBefore(vak, kop.nextSibling);
      var knop = document.createElement('button');
      knop.type = 'button';
      knop.className = 'vouw';
      knop.setAttribute('data-actie', 'vouw');
      knop.setAttribute('data-sleutel', sleutel);
      knop.setAttribute('aria-expanded', open ? 'true' : 'false');
      knop.setAttribute('aria-controls', vak.id);
      if (kop.id) {
        knop.id = kop.id;
        kop.removeAttribute('id');
      }
      while (kop.firstChild) knop.appendChild(kop.firstChild);
      kop.appendChild(knop);
      kop.classList.add('vouwkop');
    });
  }

  function zetVak(knop, open) {
    var vak = document.getElementById(knop.getAttribute('aria-controls'));
    knop.setAttribute('aria-expanded', open ? 'true' : 'false');
    if (vak) vak.hidden = !open;
  }

  // Opens every collapsed section around an element (and the section of a
  // collapsed section's own button); the choices are remembered.
  function openRond(el) {
    var geopend = false;
    if (el.matches && el.matches('button.vouw[aria-expanded="false"]')) {
      zetVak(el, true);
      onthoudVak(el.getAttribute('data-sleutel'), true);
      geopend = true;
    }
    for (var vak = el.closest ? el.closest('.vouwvak[hidden]') : null; vak; vak = vak.parentElement
      ? vak.parentElement.closest('.vouwvak[hidden]') : null) {
      var knop = document.querySelector('button.vouw[aria-controls="' + cssEsc(vak.id) + '"]');
      vak.hidden = false;
      if (knop) {
        knop.setAttribute('aria-expanded', 'true');
        onthoudVak(knop.getAttribute('data-sleutel'), true);
      }
      geopend = true;
    }
    return geopend;
  }

  function cssEsc(t) {
    if (typeof CSS !== 'undefined' && CSS && typeof CSS.escape === 'function') return CSS.escape(t);
    return String(t).replace(/["\\]/g, '\\$&');
  }

  ACTIES.vouw = function (knop) {
    var open = knop.getAttribute('aria-expanded') !== 'true';
    zetVak(knop, open);
    onthoudVak(knop.getAttribute('data-sleutel'), open);
    return bewaarInstellingen();
  };

  // ---- focus -------------------------------------------------------------------------

  // The focus goes into the screen just drawn (`vak`), else onto the main region.
  function plaatsFocus(hoofd, vak, focusId) {
    var doel = focusId ? document.getElementById(String(focusId)) : null;
    if (doel && hoofd.contains(doel) && !vak.contains(doel)) doel = null;  // on the screen that goes
    var gegeven = !!doel;
    if (!doel) doel = vak.querySelector('h1');
    if (!doel) doel = hoofd;
    if (openRond(doel)) bewaarInstellingen();
    if (/^H[1-6]$/.test(doel.tagName) && !doel.hasAttribute('tabindex')) doel.setAttribute('tabindex', '-1');
    doel.focus({ preventScroll: !gegeven });
    // A target that cannot take the focus (an empty status paragraph is not
    // shown) leaves it on the old screen: the heading takes it then.
    if (gegeven && document.activeElement !== doel) {
      plaatsFocus(hoofd, vak);
      return;
    }
    if (!gegeven && typeof window !== 'undefined' && typeof window.scrollTo === 'function') window.scrollTo(0, 0);
  }

  // ---- drawing a screen -----------------------------------------------------------------

  // The screen that is really drawn: a sacked manager sees the sacking
  // screen except on the few screens that stay open to him.
  function doelScherm(naam, st) {
    if (ontslagen(st) && !NA_ONTSLAG.has(naam) && heeftScherm('ontslag')) return 'ontslag';
    return naam;
  }

  // Leaving a match watched as a spectator.
  function laatToeschouwerGaan(W) {
    if (typeof W.geefTerug === 'function') {
      try { W.geefTerug(); } catch (e) { log('toeschouwer: spelers teruggeven mislukt: ' + e.message); }
    }
    var klaar = W.fase === 'na' || W.afgerond || (W.m && W.m.fase === 'einde');
    if (klaar) return;
    var Spraak = globaal('Spraak');
    var Geluid = globaal('Geluid');
    if (Spraak && typeof Spraak.stop === 'function') Spraak.stop();
    if (Geluid && typeof Geluid.stop === 'function') Geluid.stop(0.5);
    zetWedstrijd(null);
  }

  // A free league round as the next fixture is played before any screen is
  // drawn, once: a drawing asked for while it is being played finds it under
  // way and leaves it alone. Day by day the day loop plays such a round on
  // its own day, so the frame does not play it early.
  var vrijBezig = false;
  function speelVrijeRonde(st) {
    var E = motor();
    var data = wereld();
    if (vrijBezig || !data || typeof E.volgende !== 'function' || typeof E.speelVrij !== 'function') return;
    if (typeof E.dagModus === 'function' ? E.dagModus(st) : st.dagModus) return;
    var v = E.volgende(st);
    if (!v || !v.vrij) return;
    vrijBezig = true;
    try {
      E.speelVrij(data, st);
    } finally {
      vrijBezig = false;
    }
    var o = opslag();
    if (o && typeof o.bewaarSpel === 'function') o.bewaarSpel();
  }

  function muziekVoor(naam) {
    var M = globaal('Muziek');
    if (!M) return;
    try {
      if (naam === 'live' || naam === 'uitslag') {
        if (typeof M.stop === 'function') M.stop(600);
      } else if (typeof M.start === 'function') {
        M.start();
      }
    } catch (e) {
      log('muziek: ' + e.message);
    }
  }

  function zetBeeldOp() {
    var B = globaal('Beeld');
    var W = toestand.W;
    var plek = document.getElementById('beeld');
    if (!B || !W || !W.beeld || !plek || typeof B.toon !== 'function') return;
    try { B.toon(plek, W.beeld); } catch (e) { log('beeld: ' + e.message); }
  }

  function foutInhoud(naam, fout) {
    return '<h1>' + esc(L('Dit scherm kon niet worden getoond', 'This screen could not be shown')) + '</h1>' +
      '<p>' + esc(L('Er ging iets mis bij het tekenen van het scherm: ', 'Something went wrong while drawing the screen: ') +
      (fout && fout.message ? fout.message : String(fout))) + '</p>' +
      '<p><button type="button" data-naar="' + (spel() && heeftScherm('overzicht') ? 'overzicht' : 'start') + '">' +
      esc(spel() && heeftScherm('overzicht') ? L('Naar het overzicht', 'Go to the overview')
        : L('Naar het beginscherm', 'Go to the start screen')) + '</button></p>';
  }

  // The page arrives with the start screen's heading alone (`#schil`), which
  // takes the focus before any script of the screens has loaded. The first
  // screen drawn with the same heading fills that section in around it, so
  // the focus and what the screen reader has said stay as they are. Returns
  // the filled-in section, or null when the new screen is drawn as usual
  // (the heading section then goes with the old screens).
  function vulSchil(hoofd, vak, focusId) {
    var schil = document.getElementById('schil');
    if (!schil || !hoofd.contains(schil)) return null;
    schil.removeAttribute('id');
    var oudKop = schil.querySelector('h1');
    var nieuwKop = vak.querySelector('h1');
    if (focusId || !oudKop || !nieuwKop || nieuwKop.parentNode !== vak || document.activeElement !== oudKop ||
      oudKop.textContent !== nieuwKop.textContent) return null;
    Array.prototype.slice.call(schil.childNodes).forEach(function (n) { if (n !== oudKop) schil.removeChild(n); });
    Array.prototype.slice.call(nieuwKop.attributes).forEach(function (a) { oudKop.setAttribute(a.name, a.value); });
    while (vak.firstChild !== nieuwKop) schil.insertBefore(vak.firstChild, oudKop);
    vak.removeChild(nieuwKop);
    while (vak.firstChild) schil.appendChild(vak.firstChild);
    return schil;
  }

  // Draws a screen and puts the focus on the element with the given id, or
  // on the screen's level-1 heading.
  function toon(naam, focusId) {
    if (!heeftDocument()) throw new Error('toon: er is geen pagina om op te tekenen');
    var doel = String(naam);
    if (!heeftScherm(doel)) {
      log('scherm onbekend: ' + doel);
      doel = 'start';
      focusId = undefined;
    }
    var W = toestand.W;
    if (W && W.toeschouwer && doel !== 'live' && doel !== 'luisterNa') laatToeschouwerGaan(W);
    var st = spel();
    var na = doelScherm(doel, st);
    if (na !== doel) {
      doel = na;
      focusId = undefined;
    }
    if (st && doel !== 'live' && doel !== 'uitslag' && !ontslagen(st)) {
      try { speelVrijeRonde(st); } catch (e) { log('vrije ronde kon niet worden gespeeld: ' + e.message); }
    }
    toestand.scherm = doel;
    muziekVoor(doel);

    var club = clubVanSpel(st);
    if (globaal('Taal')) Taal.vrouwModus = !!(club && club.v);
    var hoofd = document.getElementById('inhoud');
    var inhoud;
    try {
      inhoud = SCHERMEN[doel](toestand);
    } catch (e) {
      log('scherm ' + doel + ' kon niet worden getekend: ' + (e && e.message ? e.message : e));
      inhoud = foutInhoud(doel, e);
      focusId = undefined;
    }
    var wedstrijdScherm = doel === 'live' || doel === 'uitslag';
    var vorige = document.activeElement;
    // Each screen is drawn into an unnamed section of its own (no landmark,
    // nothing announced): inside such a block Orca keeps to the focused
    // heading instead of jumping to a drop-down list whose choice the browser
    // reports as it is drawn. It goes in before the old screen, so that
    // lookups by id find the new elements first while the old ones remain.
    var vak = document.createElement('section');
    vak.className = 'schermvak';
    vak.innerHTML = filter(inhoud == null ? '' : String(inhoud), wedstrijdScherm ? toestand.W : null);
    var schil = vulSchil(hoofd, vak, focusId);
    if (schil) vak = schil;
    else hoofd.insertBefore(vak, hoofd.firstChild);
    document.title = filter(titel(doel), wedstrijdScherm ? toestand.W : null) + TITEL_ACHTER;
    tekenMenu();
    if (!NIET_INKLAPBAAR.has(doel)) maakInklapbaar(vak, doel);
    if (!schil) plaatsFocus(hoofd, vak, focusId);
    ruimOudeSchermenOp(hoofd, vak, vorige);
    if (doel === 'live') zetBeeldOp();
  }

  // The old screen goes once the new one has the focus: at once from sight,
  // on the next task from the page, except the element that had the focus.
  // That one stays a moment longer: a screen reader that is still working
  // through the change of focus and finds the element it came from destroyed
  // loses track and says nothing about the new screen.
  var LOSLATEN = 500;  // ms the element that had the focus outlives its screen
  var huidigVak = null;
  var vorigen = [];          // elements that had the focus when a screen was drawn, still to be kept
  var volgendeTaak = null;
  var opruimTijd = null;

  function ruimOudeSchermenOp(hoofd, vak, vorige) {
    huidigVak = vak;
    Array.prototype.forEach.call(hoofd.children, function (n) {
      if (n !== vak) n.classList.add('onzichtbaar');
    });
    if (vorige && vorige !== hoofd && hoofd.contains(vorige)) vorigen.push(vorige);
    if (volgendeTaak === null) {
      volgendeTaak = setTimeout(function () {
        volgendeTaak = null;
        var houd = vorigen;
        vorigen = [];
        Array.prototype.slice.call(hoofd.childNodes).forEach(function (n) {
          if (n === huidigVak) return;
          var binnen = houd.filter(function (el) { return n !== el && n.contains(el); });
          if (binnen.length) houdAlleen(n, binnen);
          else hoofd.removeChild(n);
        });
      }, 0);
    }
    clearTimeout(opruimTijd);
    opruimTijd = setTimeout(function () {
      Array.prototype.slice.call(hoofd.childNodes).forEach(function (n) {
        if (n !== huidigVak) hoofd.removeChild(n);
      });
      var nav = document.getElementById('menu');
      if (menuWeg && nav) verbergMenu(nav);
    }, LOSLATEN);
  }

  // Keeps of an old screen only the elements `els` and the elements around
  // them, without ids, classes or data, so that no lookup finds them.
  function houdAlleen(vak, els) {
    var houd = new Set();
    els.forEach(function (el) {
      for (var n = el; n !== vak; n = n.parentNode) houd.add(n);
    });
    (function snoei(ouder) {
      Array.prototype.slice.call(ouder.childNodes).forEach(function (k) {
        if (!houd.has(k)) {
          ouder.removeChild(k);
          return;
        }
        Array.prototype.slice.call(k.attributes).forEach(function (a) {
          if (/^(id|class|for|name|value|data-.*)$/.test(a.name)) k.removeAttribute(a.name);
        });
        if (els.indexOf(k) < 0) snoei(k);
      });
    })(vak);
  }

  // ---- announcements -------------------------------------------------------------------------

  var meldRij = [];
  var meldBezig = false;
  var laatsteMelding = '';

  // Announces a text through the status region. The region is emptied
  // first, so the same text twice is read twice; texts that follow each
  // other closely are put in one after another, each long enough to be read.
  function melding(tekst) {
    var W = toestand.scherm === 'live' || toestand.scherm === 'uitslag' ? toestand.W : null;
    var t = filter(tekst == null ? '' : String(tekst), W);
    if (t === '') return;
    laatsteMelding = t;
    if (!heeftDocument()) return;
    meldRij.push(t);
    if (!meldBezig) volgendeMelding();
  }

  function volgendeMelding() {
    var el = document.getElementById('melding');
    if (meldRij.length === 0 || !el) {
      meldBezig = false;
      return;
    }
    var t = meldRij.shift();
    meldBezig = true;
    el.textContent = '';
    setTimeout(function () {
      el.textContent = t;
      setTimeout(volgendeMelding, MELDING_RUST);
    }, MELDING_LEEG);
  }

  // Puts a commentary line into the live region (emptied first).
  function liveRegel(tekst) {
    if (!heeftDocument()) return Promise.resolve();
    var el = document.getElementById('live');
    if (!el) return Promise.resolve();
    el.textContent = '';
    var t = tekst == null ? '' : String(tekst);
    return new Promise(function (klaar) {
      setTimeout(function () { el.textContent = t; klaar(); }, LIVE_LEEG);
    });
  }

  // ---- dispatch ---------------------------------------------------------------------------

  function meldFout(soort, naam, e) {
    log(soort + ' ' + naam + ' mislukt: ' + (e && e.message ? e.message : e));
    melding(L('Dat lukte niet door een fout in het spel.', 'That did not work because of an error in the game.'));
  }

  function voerUit(tabel, naam, el, e, soort) {
    var f = tabel[naam];
    if (typeof f !== 'function') {
      log(soort + ' onbekend: ' + naam);
      return;
    }
    try {
      var r = f(el, e);
      if (r && typeof r.then === 'function') r.then(null, function (fout) { meldFout(soort, naam, fout); });
    } catch (fout) {
      meldFout(soort, naam, fout);
    }
  }

  function bijKlik(e) {
    var el = e.target && e.target.closest ? e.target.closest('button[data-actie], button[data-naar]') : null;
    if (!el || el.disabled) return;
    var actie = el.getAttribute('data-actie');
    if (actie) {
      voerUit(ACTIES, actie, el, e, 'actie');
      return;
    }
    var naar = el.getAttribute('data-naar');
    if (el.closest('#menu') && naar === 'start') {
      var Spraak = globaal('Spraak');
      if (Spraak && typeof Spraak.stop === 'function') Spraak.stop();
    }
    toon(naar);
  }

  // Each button of the game gets a click listener of its own, never one on
  // the document or a container: Chromium offers a click on every element
  // inside an element that listens for clicks, and a screen reader then
  // calls each focused heading "clickable". Buttons drawn later (screens,
  // menu, match) are found as they enter the page.
  var KNOP = 'button[data-actie], button[data-naar]';
  var gekoppeld = typeof WeakSet === 'function' ? new WeakSet() : null;
  function koppelKnop(el) {
    if (gekoppeld.has(el)) return;
    gekoppeld.add(el);
    el.addEventListener('click', bijKlik);
  }
  function koppelKnoppen(wortel) {
    if (!wortel || wortel.nodeType !== 1) return;
    if (wortel.matches(KNOP)) koppelKnop(wortel);
    var l = wortel.querySelectorAll(KNOP);
    for (var i = 0; i < l.length; i++) koppelKnop(l[i]);
  }
  function luisterNaarKnoppen() {
    if (gekoppeld === null || typeof MutationObserver !== 'function') {
      document.addEventListener('click', bijKlik);
      return;
    }
    koppelKnoppen(document.documentElement);
    new MutationObserver(function (wijzigingen) {
      for (var i = 0; i < wijzigingen.length; i++) {
        var w = wijzigingen[i];
        if (w.type === 'attributes') { koppelKnoppen(w.target); continue; }
        var nieuw = w.addedNodes;
        for (var j = 0; j < nieuw.length; j++) koppelKnoppen(nieuw[j]);
      }
    }).observe(document.documentElement, { childList: true, subtree: true, attributes: true, attributeFilter: ['data-actie', 'data-naar'] });
  }

  function bijWijziging(e) {
    var el = e.target && e.target.closest ? e.target.closest('[data-wijzig]') : null;
    if (!el || el.disabled) return;
    voerUit(WIJZIG, el.getAttribute('data-wijzig'), el, e, 'wijziging');
  }

  // ---- keyboard ------------------------------------------------------------------------------

  function toetsLetter(e) {
    var k = typeof e.key === 'string' ? e.key : '';
    return k.length === 1 ? k.toLowerCase() : '';
  }

  // What a key press does on a screen: { actie } for a combination,
  // { toets } for a single letter, or null. `inInvoer` tells whether the
  // focus is in a list, field or text area.
  function sneltoetsVoor(scherm, e, inInvoer) {
    if (!e || e.defaultPrevented || e.isComposing || e.repeat) return null;
    var letter = toetsLetter(e);
    if (!letter) return null;
    for (var i = 0; i < COMBINATIES.length; i++) {
      var c = COMBINATIES[i];
      if (c.scherm === scherm && c.toets === letter && !!e.ctrlKey === !!c.ctrl && !!e.shiftKey === !!c.shift &&
        !e.altKey && !e.metaKey) return { actie: c.actie };
    }
    if (e.ctrlKey || e.altKey || e.metaKey || e.shiftKey) return null;
    if (inInvoer) return null;
    var letters = eigen(SNELTOETSEN, scherm) ? SNELTOETSEN[scherm] : '';
    return letters.indexOf(letter) >= 0 ? { toets: letter } : null;
  }

  // Inside a toolbar the arrow keys, Home and End move between its buttons,
  // as a screen reader announces a toolbar to work; Tab still goes through
  // them one by one as well. True when the key was used.
  function inWerkbalk(e, doel) {
    if (e.altKey || e.ctrlKey || e.metaKey || !doel || doel.tagName !== 'BUTTON') return false;
    var stap = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1, Home: -Infinity, End: Infinity }[e.key];
    var balk = stap === undefined ? null : doel.closest('[role="toolbar"]');
    if (!balk) return false;
    var knoppen = Array.prototype.filter.call(balk.querySelectorAll('button'), function (b) {
      return !b.disabled && !b.hidden && b.getClientRects().length > 0;
    });
    var i = knoppen.indexOf(doel);
    if (i < 0 || !knoppen.length) return false;
    var n = stap === -Infinity ? 0 : stap === Infinity ? knoppen.length - 1 : (i + stap + knoppen.length) % knoppen.length;
    e.preventDefault();
    knoppen[n].focus();
    return true;
  }

  function bijToets(e) {
    var doel = e.target && e.target.closest ? e.target : null;
    if (inWerkbalk(e, doel)) return;
    var inInvoer = !!(doel && doel.closest(INVOER));
    var wat = sneltoetsVoor(toestand.scherm, e, inInvoer);
    if (!wat) return;
    if (wat.actie) {
      if (typeof ACTIES[wat.actie] !== 'function') return;
      e.preventDefault();
      voerUit(ACTIES, wat.actie, doel, e, 'actie');
      return;
    }
    var knop = document.querySelector('#inhoud button[data-toets="' + wat.toets + '"]');
    if (!knop || knop.disabled) return;
    e.preventDefault();
    knop.click();
  }

  function bijVerlaten(e) {
    var W = toestand.W;
    if (toestand.test || !W || W.fase !== 'live') return;
    e.preventDefault();
    e.returnValue = '';
  }

  // ---- test switches and start ----------------------------------------------------------

  function leesSchakelaars(zoek) {
    var p = new URLSearchParams(typeof zoek === 'string' ? zoek : '');
    return { test: p.get('test') === '1', zonderdag: p.get('zonderdag') === '1' };
  }

  // The fixed texts of the page document are Dutch, with their English form
  // beside them (data-en, data-en-label); an English page shows that form.
  function vertaalDocument() {
    if (!Taal.en) return;
    document.querySelectorAll('[data-en]').forEach(function (el) { el.textContent = el.getAttribute('data-en'); });
    document.querySelectorAll('[data-en-label]').forEach(function (el) { el.setAttribute('aria-label', el.getAttribute('data-en-label')); });
  }

  // Sets up the frame once: the switches, the English texts and the listeners.
  function start() {
    if (toestand.gestart || !heeftDocument()) return;
    toestand.gestart = true;
    var s = leesSchakelaars(typeof location !== 'undefined' && location ? location.search : '');
    toestand.test = s.test;
    toestand.zonderdag = s.zonderdag;
    vertaalDocument();
    var o = opslag();
    if (o && typeof o.bijWissel === 'function') o.bijWissel(wisBeeld);
    luisterNaarKnoppen();
    document.addEventListener('change', bijWijziging);
    document.addEventListener('keydown', bijToets);
    window.addEventListener('beforeunload', bijVerlaten);
  }

  var api = {
    SCHERMNAMEN: SCHERMNAMEN,
    MENU: MENU,
    OPEN_VANZELF: OPEN_VANZELF,
    SNELTOETSEN: SNELTOETSEN,
    COMBINATIES: COMBINATIES,
    SCHERMEN: SCHERMEN,
    ACTIES: ACTIES,
    WIJZIG: WIJZIG,
    TITELS: TITELS,
    toestand: toestand,
    start: start,
    toon: toon,
    titel: titel,
    tekenMenu: tekenMenu,
    menuItems: menuItems,
    menuZichtbaar: menuZichtbaar,
    doelScherm: doelScherm,
    melding: melding,
    laatsteMelding: function () { return laatsteMelding; },
    liveRegel: liveRegel,
    vouw: vouw,
    maakInklapbaar: maakInklapbaar,
    sleutelTekst: sleutelTekst,
    sectieSleutels: sectieSleutels,
    vakOpen: vakOpen,
    esc: esc,
    wacht: wacht,
    naTekenen: naTekenen,
    slaap: slaap,
    wek: wek,
    sneltoetsVoor: sneltoetsVoor,
    leesSchakelaars: leesSchakelaars,
    instellingen: instellingen,
    bewaarInstellingen: bewaarInstellingen,
    spel: spel,
    zetSpel: zetSpel,
    zetWedstrijd: zetWedstrijd,
    wisBeeld: wisBeeld,
    zetUitkomst: zetUitkomst,
    heeftUitkomst: heeftUitkomst,
    statusAlinea: statusAlinea,
    terugKnop: terugKnop,
    wereld: wereld,
    opsomming: opsomming,
    meervoud: meervoud,
    komma: komma,
    land: land,
  };
  return api;
})();

globalThis.Kader = Kader;
['SCHERMEN', 'ACTIES', 'WIJZIG', 'TITELS', 'toon', 'tekenMenu', 'melding', 'vouw', 'esc', 'wacht', 'slaap', 'wek',
  'wisBeeld', 'opsomming', 'meervoud', 'komma'].forEach(function (naam) { globalThis[naam] = Kader[naam]; });
