/* The screen module's start: it runs last, after every other module.
   Owns the watch towards the host (the pings that keep the program alive and
   the close signal when the page goes) and the start-up of the screens: the
   frame (`Kader.start`), the page's storage with the settings and the saved
   game (`Opslag.start`, skipped while that module is absent), and the first
   drawing of the start screen. */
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

  var App = { inHost: inHost, paginaId: null };
  if (inHost) App.paginaId = startWacht();

  window.App = App;

  function log(regel) {
    if (typeof TriveloLog === 'function') TriveloLog(regel);
  }

  // The start screen, with the focus on its status paragraph when there is
  // something to report.
  function toonStart() {
    var melden = !!Kader.toestand.startTekst || Kader.heeftUitkomst('start');
    Kader.toon('start', melden ? 'start-status' : undefined);
  }

  // The frame first, then the stored settings and game; a page that reloads
  // for its language draws nothing.
  function startSchermen() {
    Kader.start();
    var o = typeof Opslag !== 'undefined' && Opslag && typeof Opslag.start === 'function' ? Opslag : null;
    var start = o ? Promise.resolve().then(function () { return o.start(); }) : Promise.resolve(null);
    start.then(function (r) {
      if (r && r.herladen) return;
      toonStart();
    }, function (e) {
      log('start van de pagina mislukt: ' + (e && e.message ? e.message : e));
      toonStart();
    });
  }

  startSchermen();
})();
