/* The screen module's start: it runs last, after every other module.
   Owns the watch towards the host (the pings that keep the program alive and
   the close signal when the page goes) and the start-up of the screens: the
   frame (`Kader.start`), the first drawing of the start screen with its
   heading focused while the world still loads, then, once the world is there
   (`Engine.wereldKlaar`), the page's storage with the settings and the saved
   game (`Opslag.start`, skipped while that module is absent; it needs the
   world), and the filling in of what the start screen held back.
   `App.gereed` tells whether that is done, `App.klaar` is its promise and
   `App.fout` the reason when the world could not be loaded. */
(function () {
  'use strict';

  // Inside the host the token placeholder has been filled in.
  var inHost = typeof TRIVELO_TOKEN === 'string' && TRIVELO_TOKEN !== '' && TRIVELO_TOKEN.slice(0, 2) !== '__';

  function paginaId() {
    if (typeof TRIVELO_PAGINA === 'string' && /^[0-9a-f]+$/.test(TRIVELO_PAGINA)) return TRIVELO_PAGINA;
    return Math.floor(Math.random() * 2821109907456).toString(36).slice(0, 8);  // up to 8 base-36 characters
  }

  function ping(id) {
    fetch('/api/ping?p=' + encodeURIComponent(id), {
      method: 'GET',
      headers: { 'X-Trivelo-Token': TRIVELO_TOKEN },
      cache: 'no-store',
    }).catch(function () { /* the host may be restarting; the next ping tries again */ });
  }

  // Pings soon after loading, then every 10 s; two beacons when the page goes.
  function startWacht() {
    var id = paginaId();
    [300, 1000, 2000, 4000].forEach(function (ms) { setTimeout(function () { ping(id); }, ms); });
    setTimeout(function () {
      setInterval(function () { ping(id); }, 10000);
    }, 4000);
    window.addEventListener('pagehide', function (e) {
      var t = encodeURIComponent(TRIVELO_TOKEN);
      var regel = 'pagina ' + id + ' verdwijnt (' + (e.persisted ? 'bewaard' : 'weg') + ')';
      navigator.sendBeacon('/api/log?t=' + t, regel);
      navigator.sendBeacon('/api/sluit?p=' + encodeURIComponent(id) + '&t=' + t);
    });
    return id;
  }

  var App = { inHost: inHost, paginaId: null, gereed: false, klaar: null, fout: '' };
  if (inHost) App.paginaId = startWacht();

  window.App = App;

  function log(regel) {
    if (typeof TriveloLog === 'function') TriveloLog(regel);
  }

  // A step of the start, timed for the start benchmark (bench/start.js).
  var perf = typeof performance !== 'undefined' && performance && typeof performance.measure === 'function' ? performance : null;
  function meet(naam, werk) {
    var t0 = perf ? perf.now() : 0;
    var uit = werk();
    if (perf) perf.measure('trivelo:' + naam, { start: t0, end: perf.now() });
    return uit;
  }

  // Ready within this time after the page was opened: no announcement.
  var STIL_KLAAR_MS = 1000;

  function heeftMelding() {
    return !!Kader.toestand.startTekst || Kader.heeftUitkomst('start');
  }

  // The start screen, with the focus on its status paragraph when there is
  // something to report.
  function toonStart() {
    Kader.toon('start', heeftMelding() ? 'start-status' : undefined);
  }

  // Puts in what the start screen held back while the world loaded: its part
  // `start-wereld` drawn afresh takes the waiting one's place, so the focus
  // and the player's reading position stay where they are. With something to
  // report the whole screen is drawn, with the focus on the report. On
  // another screen nothing is done: the start screen is drawn whole when the
  // player comes back.
  function vulStartAan() {
    if (Kader.toestand.scherm !== 'start') return;
    var oud = document.getElementById('start-wereld');
    if (!oud || heeftMelding()) { toonStart(); return; }
    // the women's-mode filter as the frame applies it to a whole screen
    var st = Kader.spel();
    var data = Kader.wereld();
    var club = st && data && typeof Engine.club === 'function' ? Engine.club(data, st.clubId) : null;
    Taal.vrouwModus = !!(club && club.v);
    var sjabloon = document.createElement('template');
    sjabloon.innerHTML = Taal.V(String(Kader.SCHERMEN.start(Kader.toestand)), null);
    var nieuw = sjabloon.content.getElementById('start-wereld');
    if (nieuw) oud.replaceWith(nieuw);
    else toonStart();
  }

  function opslagStart() {
    var o = typeof Opslag !== 'undefined' && Opslag && typeof Opslag.start === 'function' ? Opslag : null;
    if (!o) return Promise.resolve(null);
    var t0 = perf ? perf.now() : 0;
    return Promise.resolve().then(function () { return o.start(); }).then(null, function (e) {
      log('start van de pagina mislukt: ' + (e && e.message ? e.message : e));
      return null;
    }).then(function (r) {
      if (perf) perf.measure('trivelo:opslag', { start: t0, end: perf.now() });
      return r;
    });
  }

  // The frame and the start screen at once; the world, the stored game and
  // the rest of the start screen follow. A page that reloads for its
  // language draws nothing more.
  function startSchermen() {
    var E = globalThis.Engine || {};
    var wereld = typeof E.wereldKlaar === 'function' ? E.wereldKlaar() : Promise.resolve(null);
    // the stored settings and game come in while the world loads
    if (typeof Opslag !== 'undefined' && Opslag && typeof Opslag.leesVooraf === 'function') Opslag.leesVooraf();
    App.gereed = false;
    App.fout = '';
    meet('schermen', function () {
      Kader.start();
      toonStart();
    });
    App.klaar = wereld.then(function () {
      return opslagStart().then(function (r) {
        if (r && r.herladen) return;
        App.gereed = true;
        meet('schermen', vulStartAan);
        // one moment for both the mark and the choice whether to announce
        var nu = perf ? perf.now() : Infinity;
        if (perf) perf.mark('trivelo:klaar', { startTime: nu });
        if (nu > STIL_KLAAR_MS) Kader.melding(L('De spelwereld is geladen.', 'The game world has loaded.'));
      });
    }, function (e) {
      App.fout = e && e.message ? String(e.message) : String(e);
      log('de spelwereld kon niet worden geladen: ' + App.fout);
      vulStartAan();
      var p = document.getElementById('start-fout');
      Kader.melding(p ? p.textContent : App.fout);
    });
  }

  startSchermen();
})();
