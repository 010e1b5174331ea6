/* Day-by-day progression (DAG).
   Owns the clock of the game: `st.dag` moves one day per step, and each day
   runs its steps in a fixed order (recovery, the training day, messages, the
   market, other competitions, the background leagues, the cups, the
   continental matches, the season's wind-up, the other matches of the
   manager's round, internationals, players fit again, the newspaper). The
   day of the manager's own match is a wall: the date does not pass it until
   the match is played. Continuing (`doorTot`) runs day after day until the
   match or, with stopping, until something needs attention by the stop
   policy `st.doorgaan`; `doorgaan` does the same for the screens as a
   sequence of short pieces that give the page back in between, announce
   progress now and then and can be stopped by the player.
   Also owns the manager's match day (`speeldag`, `eigenDag`), the day of the
   other matches of his round (`dagVan`), the start day of a season, today's
   results and the weekly report of other clubs' transfers.
   State: `dagModus`, `dag`, `startJ`, `geblesseerd`, `trWeek`, `lwDag`,
   `bekerVandaag` of `st`. Every other module is looked up on `Engine` at the
   moment of the call and skipped while absent; modules without a fixed entry
   point register their daily work in a slot (`opDag`), called in the slot's
   place in the order of the day. */
(function (Engine) {
  'use strict';

  var isLijst = Array.isArray;
  var heeft = Object.prototype.hasOwnProperty;

  var MAX_DAGEN = 400;          // at most this many days in one run
  var TRAININGSDAG = 1;         // Monday
  var HERSTEL_DAG = 3.2;        // daily recovery
  var WEEKDEEL = 1 / 7;         // a day's share of the weekly effects
  var RUST_VOOR_START = 3;      // days before the first match a season starts
  var RUST_VOOR_OEFEN = 7;      // days before the first friendly
  var TOERNOOI_VOORSPRONG = 4;  // days before a summer final tournament
  var MELD_INTERVAL = 2500;     // ms between progress announcements
  var WERK_PER_STUK = 12;       // ms of work before the page gets a turn

  var PRESETS = {
    gestroomlijnd: { ber: false, krant: false, uit: false, stil: false },
    gebalanceerd: { ber: true, krant: true, uit: false, stil: false },
    uitgebreid: { ber: true, krant: true, uit: true, stil: true },
  };

  // Slots for daily work of modules without a fixed entry point, in the
  // order of the day. A function gets (data, st, nieuws) and may return news.
  var SLOTS = ['maandag', 'berichten', 'scout', 'markt', 'anders', 'interlands', 'krant'];
  var slots = Object.create(null);
  SLOTS.forEach(function (s) { slots[s] = []; });

  function opDag(slot, f) {
    if (!heeft.call(slots, slot)) throw new Error('opDag: onbekend moment ' + String(slot));
    if (typeof f !== 'function') throw new TypeError('opDag: een functie verwacht');
    slots[slot].push(f);
  }

  // ---- lookups -------------------------------------------------------------------

  function K() { return Engine.KALENDER; }
  function mod(naam) { var m = Engine[naam]; return m && typeof m === 'object' ? m : null; }
  function fn(m, naam) { return m && typeof m[naam] === 'function' ? m[naam] : null; }
  function efn(naam) { return typeof Engine[naam] === 'function' ? Engine[naam] : null; }
  function T(nl, en) { return typeof L === 'function' ? L(nl, en) : nl; }

  function roepSlot(naam, data, st, nieuws) {
    var lijst = slots[naam];
    for (var i = 0; i < lijst.length; i++) voegToe(nieuws, lijst[i](data, st, nieuws));
  }

  function voegToe(lijst, x) {
    if (isLijst(x) && x !== lijst) for (var i = 0; i < x.length; i++) lijst.push(x[i]);
  }

  function controleer(data, st, wie) {
    if (!data || !isLijst(data.clubs)) throw new TypeError(wie + ': geen wereld-database');
    if (!st || typeof st !== 'object') throw new TypeError(wie + ': geen spelstaat');
  }

  function seizoen(st) { return typeof st.jaar === 'number' && st.jaar > 0 ? st.jaar : 0; }
  function rondes(st) { return isLijst(st.schema) ? st.schema.length : 0; }
  function competitieOver(st) { return rondes(st) > 0 && (st.ronde || 0) >= rondes(st); }

  function dagenTussen(a, b) {
    var k = K();
    if (!k || !k.isDatum(a) || !k.isDatum(b)) return null;
    return k.tussen(a, b);
  }

  // ---- the manager's next match and its day -----------------------------------------

  // The manager's next match (the cups module weighs every competition);
  // without it only the league is known.
  function volgende(st) {
    var f = efn('volgende') || fn(mod('BEKER'), 'volgende');
    if (f) return f(st) || null;
    if (!isLijst(st.schema) || competitieOver(st)) return null;
    var w = efn('wedstrijdVan') ? Engine.wedstrijdVan(st, st.clubId, st.ronde) : null;
    if (w) return { soort: 'competitie', thuis: w.thuis, uit: w.uit, ronde: st.ronde };
    return { soort: 'competitie', vrij: true, thuis: st.clubId, uit: null, ronde: st.ronde };
  }

  function eigenDag(st, r) {
    var k = K();
    return k ? k.eigenDag(st, r) : null;
  }

  function europaStap(st, code) {
    var t = st.europa && st.europa[code];
    return t && typeof t.stap === 'number' ? t.stap : 0;
  }

  // The day on which the manager's club plays a next-match record.
  function speeldag(st, vm) {
    var k = K();
    if (!k || !vm) return null;
    switch (vm.soort) {
      case 'europa':
        return k.euDag(st, vm.code, typeof vm.i === 'number' ? vm.i : europaStap(st, vm.code), null);
      case 'beker':
        return k.bekerDag(st, st.beker && typeof st.beker.r === 'number' ? st.beker.r : vm.ronde, null);
      case 'competitie':
        return eigenDag(st, typeof vm.ronde === 'number' ? vm.ronde : st.ronde);
      default: {
        var p = k.datumVan(st, vm);
        var r = typeof vm.ronde === 'number' ? vm.ronde : st.ronde;
        return k.kiesIn(p, st.clubId + '-' + vm.soort + '-' + seizoen(st) + '-' + r);
      }
    }
  }

  // The day of another match of the manager's league round r.
  function dagVan(st, r, thuis, n, uit) {
    var k = K();
    if (!k) return null;
    var kal = k.kal(st);
    var p = kal && kal.ronde[r];
    var eigen = eigenDag(st, r);
    if (!p) return eigen || st.dag || null;
    var aantal = typeof n === 'number' ? n : rondes(st);
    if (r === aantal - 1) return eigen || p[0];
    var dagen = k.venster(k.weekend(p, eigen), 4);
    return k.gewogen(k.rustigeDagen(st, dagen, thuis, uit), seizoen(st) + '-' + r + '-' + thuis);
  }

  function volgendeWedstrijd(st) {
    if (!st || !isLijst(st.schema)) return null;
    var vm = volgende(st);
    if (!vm) return null;
    return { wedstrijd: vm, v: vm, dag: speeldag(st, vm) };
  }

  // A round the club does not play in (a bye, or a round it already played
  // with its former club) is no match to play.
  function geenEigenWedstrijd(st, vm) {
    if (vm.soort !== 'competitie') return false;
    if (vm.vrij) return true;
    var v = st.vooraf;
    return !!(v && v.j === st.jaar && v.r === st.ronde && isLijst(v.c) && v.c.indexOf(st.clubId) >= 0);
  }

  // The manager's match when it is due today (or earlier), else null.
  function wedstrijdVandaag(st) {
    if (!st || !st.dagModus || typeof st.dag !== 'string') return null;
    var w = volgendeWedstrijd(st);
    if (!w || !w.dag || w.dag > st.dag || geenEigenWedstrijd(st, w.wedstrijd)) return null;
    return w.wedstrijd;
  }

  // Today's results in the manager's league without his own club.
  function uitslagenVandaag(st) {
    var uit = [];
    var d = st.dag;
    var club = st.clubId;
    function neem(lijst) {
      (lijst || []).forEach(function (u) { if (u && u.d === d && u.h !== club && u.a !== club) uit.push(u); });
    }
    var v = st.vooraf;
    if (v && v.j === st.jaar && v.r === st.ronde) neem(v.u);
    if (isLijst(st.uitslagen) && st.uitslagen.length) neem(st.uitslagen[st.uitslagen.length - 1]);
    return uit;
  }

  // ---- the stop policy ------------------------------------------------------------------

  function stopBij(st) {
    var d = st && st.doorgaan;
    var stand = d && typeof d.stand === 'string' ? d.stand : 'gebalanceerd';
    if (stand === 'eigen') return { ber: !!d.ber, krant: !!d.krant, uit: !!d.uit, stil: !!d.stil };
    var p = heeft.call(PRESETS, stand) ? PRESETS[stand] : PRESETS.gebalanceerd;
    return { ber: p.ber, krant: p.krant, uit: p.uit, stil: p.stil };
  }

  // ---- start of a game and of a season ----------------------------------------------------

  function eersteOefen(st) {
    var v = st.voor;
    if (!v || v.klaar || !(st.ronde === 0 || st.ronde == null)) return null;
    var gepland = v.gepland;
    if (isLijst(gepland) ? gepland.length === 0 : !gepland) return null;
    var k = K();
    var gespeeld = isLijst(v.gespeeld) ? v.gespeeld.length : 0;
    return k ? k.oefenDatum(st, gespeeld) : null;
  }

  function startDatum(data, st) {
    var k = K();
    var w = volgendeWedstrijd(st);
    var oefen = eersteOefen(st);
    if (oefen && w && w.dag && oefen < w.dag) return k.plus(oefen, -RUST_VOOR_OEFEN);
    if (w && w.dag) return k.plus(w.dag, -RUST_VOOR_START);
    return st.dag || null;
  }

  function venster(st) {
    var f = fn(mod('MARKT'), 'vensterDag') || fn(mod('MARKT'), 'venster');
    return f;
  }

  function start(data, st) {
    controleer(data, st, 'start');
    var k = K();
    if (!k || !k.kal(st)) return false;
    if (!st.dagModus) {
      st.dagModus = true;
      if (!isLijst(st.swLijst)) st.swLijst = [];
    }
    if (typeof st.dag !== 'string' || !k.isDatum(st.dag)) {
      st.dag = startDatum(data, st);
      st.startJ = seizoen(st);
      var v = venster(st);
      if (v) v(data, st);
    }
    var w = volgendeWedstrijd(st);
    if (w && w.dag && st.dag > w.dag) st.dag = w.dag;
    return true;
  }

  // The earliest unplayed summer final tournament that concerns the club.
  function zomerToernooi(data, st) {
    var f = fn(mod('TOERNOOI'), 'zomerStart') || fn(mod('INTERLANDS'), 'zomerStart');
    var d = f ? f(data, st) : null;
    return typeof d === 'string' ? d : null;
  }

  function zetStart(data, st) {
    controleer(data, st, 'zetStart');
    if (!st.dagModus || st.startJ === seizoen(st)) return false;
    var k = K();
    var oud = st.dag;
    st.dagSim = {};
    st.vooraf = null;
    st.euVandaag = null;
    st.bekerVandaag = null;
    var dag = startDatum(data, st);
    var z = zomerToernooi(data, st);
    if (z && k) {
      var vroeg = k.plus(z, -TOERNOOI_VOORSPRONG);
      if (oud) vroeg = vroeg > oud ? vroeg : k.plus(oud, 1);
      if (!dag || vroeg < dag) dag = vroeg;
    }
    if (dag && (!oud || dag > oud)) st.dag = dag;
    st.startJ = seizoen(st);
    // Birthdays of the skipped summer at once.
    if (efn('werkLeeftijdenBij')) Engine.werkLeeftijdenBij(data, st);
    return true;
  }

  // ---- today's matches ------------------------------------------------------------------------

  function luisterWacht(st, h, a) {
    var f = fn(mod('LUISTER'), 'wacht');
    return f ? !!f(st, h, a) : false;
  }

  function luisterVandaag(st) {
    var f = fn(mod('LUISTER'), 'vandaag');
    var l = f ? f(st) : null;
    return isLijst(l) ? l : [];
  }

  // Other matches of the manager's round that fall before his own match and
  // on today: played now, each counting from its own day.
  function speelVandaag(data, st) {
    var gespeeld = [];
    var r = st.ronde || 0;
    var ronde = isLijst(st.schema) ? st.schema[r] : null;
    if (!isLijst(ronde) || !efn('speelVooraf')) return gespeeld;
    var eigen = eigenDag(st, r);
    if (!eigen || !(st.dag < eigen)) return gespeeld;
    var v = st.vooraf && st.vooraf.j === st.jaar && st.vooraf.r === r ? st.vooraf : null;
    var al = new Set(v && isLijst(v.c) ? v.c : []);
    var n = ronde.length ? rondes(st) : 0;
    for (var i = 0; i < ronde.length; i++) {
      var h = ronde[i][0];
      var a = ronde[i][1];
      if (h === st.clubId || a === st.clubId || al.has(h) || al.has(a)) continue;
      if (dagVan(st, r, h, n, a) !== st.dag || luisterWacht(st, h, a)) continue;
      gespeeld.push(Engine.speelVooraf(data, st, h, a, st.dag));
    }
    return gespeeld;
  }

  // A round without a match of the manager's club is processed on its day.
  function rondeZonderEigen(data, st, nieuws) {
    if (competitieOver(st)) return false;
    var vm = volgende(st);
    if (!vm || !geenEigenWedstrijd(st, vm)) return false;
    var d = eigenDag(st, st.ronde);
    if (!d || d > st.dag) return false;
    var f = vm.vrij ? efn('speelVrij') : efn('rondeAfNu');
    if (!f) return false;
    voegToe(nieuws, f(data, st));
    return true;
  }

  function kijkKampioenen(data, st, ronde) {
    var f = fn(mod('SEIZOEN'), 'kijkKampioenen');
    if (f) f(data, st, ronde);
  }

  // Today's background-league matches, one league at a time and at most
  // RUST_WEDSTRIJDEN full-engine matches a piece: the pieces play exactly
  // what one call for all leagues would play, in the same order.
  var RUST_STUK = 1;
  var RUST_WEDSTRIJDEN = 4;
  function* speelAchtergrond(data, st) {
    var f = efn('speelRest');
    if (!f) return [];
    var alle = isLijst(st.rest) ? st.rest : [];
    var gespeeld = [];
    for (var i = 0; i < alle.length; i += RUST_STUK) {
      for (;;) {
        st.rest = alle.slice(i, i + RUST_STUK);
        var x;
        try {
          x = f(data, st, st.dag, RUST_WEDSTRIJDEN);
        } finally {
          st.rest = alle;
        }
        voegToe(gespeeld, x);
        // fewer than the most a piece may play: this league is done for today
        if (engineWedstrijden(st, x) < RUST_WEDSTRIJDEN) break;
        yield 'rest';
      }
      if (i + RUST_STUK < alle.length) yield 'rest';
    }
    return gespeeld;
  }

  // The full-engine matches in a list of { div, r, u } that speelRest played.
  function engineWedstrijden(st, lijst) {
    var snel = efn('snelLiga');
    var n = 0;
    if (!isLijst(lijst)) return 0;
    for (var i = 0; i < lijst.length; i++) {
      var x = lijst[i];
      if (x && isLijst(x.u) && !(snel && snel(st, x.div))) n += x.u.length;
    }
    return n;
  }

  function bekerVandaag(data, st) {
    var f = efn('bekerVandaag') || fn(mod('BEKER'), 'bekerVandaag');
    if (!f) return;
    var u = f(data, st);
    if (!isLijst(u) || !u.length) return;
    if (!st.bekerVandaag || st.bekerVandaag.d !== st.dag) st.bekerVandaag = { d: st.dag, u: [] };
    u.forEach(function (x) {
      st.bekerVandaag.u.push(x && x.h !== undefined ? x : {
        h: x.thuis, a: x.uit, hg: x.stand ? x.stand[0] : x.hg, ag: x.stand ? x.stand[1] : x.ag,
        pen: x.pen || null, vl: !!(x.verlengd || x.vl),
        w: x.winnaar === 0 ? x.thuis : x.winnaar === 1 ? x.uit : typeof x.winnaar === 'string' ? x.winnaar : x.w,
      });
    });
  }

  function europaVandaag(data, st) {
    var f = efn('werkEuropaBij');
    if (f) f(data, st);
  }

  // Players of the manager's club fit again since the last check.
  function herstelMeldingen(data, st) {
    var club = efn('club') ? Engine.club(data, st.clubId) : null;
    var spelers = club && isLijst(club.spelers) ? club.spelers : [];
    var nu = [];
    var inSelectie = new Set();
    spelers.forEach(function (p) {
      if (!p) return;
      inSelectie.add(p.id);
      var d = st.dyn && st.dyn[p.id];
      if (d && d.bl > 0) nu.push(p.id);
    });
    var vorig = isLijst(st.geblesseerd) ? st.geblesseerd : null;
    if (vorig) {
      var hs = [];
      var fit = [];
      vorig.forEach(function (id) {
        if (!inSelectie.has(id) || nu.indexOf(id) >= 0) return;
        var d = st.dyn && st.dyn[id];
        var p = spelers.filter(function (x) { return x && x.id === id; })[0];
        var naam = p ? p.naam : id;
        if (d && d.hs) { hs.push(naam); d.hs = undefined; } else fit.push(naam);
      });
      var bericht = fn(mod('MARKT'), 'bericht');
      if (bericht && hs.length) {
        bericht(st, T('Medische staf: de neuroloog heeft ' + hs.join(' en ') + ' vrijgegeven. Het hersenschuddingsprotocol is afgerond.',
          'Medical staff: the neurologist has cleared ' + hs.join(' and ') + '. The concussion protocol is complete.'));
      }
      if (bericht && fit.length) {
        var namenNl = fit.join(' en ');
        var namenEn = fit.join(' and ');
        bericht(st, fit.length === 1
          ? T('Medische staf: ' + namenNl + ' is hersteld en kan weer spelen.', 'Medical staff: ' + namenEn + ' has recovered and can play again.')
          : T('Medische staf: ' + namenNl + ' zijn hersteld en kunnen weer spelen.', 'Medical staff: ' + namenEn + ' have recovered and can play again.'));
      }
    }
    st.geblesseerd = nu;
  }

  // ---- the weekly transfer report -------------------------------------------------------------

  // Other clubs' transfers of the day, noted by the market for the report.
  function transferGedaan(st, t) {
    if (!t) return;
    if (!isLijst(st.trWeek)) st.trWeek = [];
    st.trWeek.push({ s: t.s, v: t.v, n: t.n, b: Number(t.b) || 0, h: t.h ? 1 : 0 });
  }

  function vensterOpen(st) {
    var f = fn(mod('MARKT'), 'vensterOpen');
    if (f) return !!f(st);
    var k = K();
    var kal = k && k.kal(st);
    var v = kal && kal.vensterData;
    if (!v || !st.dag) return false;
    return k.binnen(st.dag, v.zomer) || k.binnen(st.dag, v.winter);
  }

  function geld(x) {
    var f = fn(mod('MARKT'), 'geldTekst') || fn(mod('MARKT'), 'bedrag');
    if (f) return f(x);
    return '€ ' + (Math.round(x * 100) / 100).toString().replace('.', T(',', '.')) + T(' mln', 'm');
  }

  function transferRapport(st) {
    var M = mod('MARKT');
    var lijst = st.trWeek;
    if (!M || !isLijst(lijst) || !lijst.length) return;
    var k = K();
    if (!(k.weekdag(st.dag) === TRAININGSDAG || !vensterOpen(st))) return;
    var top = lijst.slice().sort(function (a, b) { return b.b - a.b; }).slice(0, 8);
    var rest = lijst.length - top.length;
    var nl = top.map(function (t) { return t.s + ' van ' + t.v + ' naar ' + t.n + ' (' + (t.h ? 'huur' : geld(t.b)) + ')'; }).join('; ');
    var en = top.map(function (t) { return t.s + ' from ' + t.v + ' to ' + t.n + ' (' + (t.h ? 'loan' : geld(t.b)) + ')'; }).join('; ');
    var f = fn(M, 'bericht');
    if (f) {
      f(st, T('Transfernieuws van de afgelopen week: ' + nl + (rest > 0 ? '; en nog ' + rest + ' andere transfers.' : '.'),
        'Transfer news from the past week: ' + en + (rest > 0 ? '; and ' + rest + ' other transfers.' : '.')), { z: true });
    }
    st.trWeek = [];
  }

  // ---- one day ------------------------------------------------------------------------------------

  // The steps of an ordinary day, in their order. A generator: it yields
  // between pieces of work so that a long run can give the page a turn;
  // drained at once it is one uninterrupted day.
  function* dagTick(data, st, nieuws) {
    var k = K();
    // 1. recovery
    if (efn('herstel')) voegToe(nieuws, Engine.herstel(data, st, HERSTEL_DAG, WEEKDEEL));
    // 2. the training day
    if (k.weekdag(st.dag) === TRAININGSDAG) {
      // the whole world trains: in pieces, with a turn for the page between them
      var tw = efn('trainWeek');
      if (tw && typeof tw.stukken === 'function') voegToe(nieuws, yield* tw.stukken(data, st, nieuws));
      else if (tw) voegToe(nieuws, tw(data, st, nieuws));
      roepSlot('maandag', data, st, nieuws);
    }
    // 3. messages for today; 4. scout and building work
    roepSlot('berichten', data, st, nieuws);
    roepSlot('scout', data, st, nieuws);
    // 5. the market, then the weekly report of other clubs' transfers
    if (mod('MARKT')) {
      roepSlot('markt', data, st, nieuws);
      transferRapport(st);
    }
    yield 'markt';
    // 6. super cups, league cups, other daily work, team of the week, birthdays
    var S = mod('SUPER');
    if (fn(S, 'dag')) S.dag(data, st);
    var LB = mod('LBEKER');
    if (fn(LB, 'dag')) LB.dag(data, st);
    roepSlot('anders', data, st, nieuws);
    var TR = mod('TERUG');
    if (fn(TR, 'ruimOp')) TR.ruimOp(st);
    if (efn('ewDag')) Engine.ewDag(data, st);
    if (efn('werkLeeftijdenBij')) Engine.werkLeeftijdenBij(data, st);
    yield 'anders';
    // 7. background leagues and the cup matches of other clubs
    var rest = yield* speelAchtergrond(data, st);
    bekerVandaag(data, st);
    yield 'rest';
    // 8. international club matches
    europaVandaag(data, st);
    // 9. the season's wind-up
    if (competitieOver(st)) {
      var rondAf = fn(mod('SEIZOEN'), 'rondAf');
      if (rondAf) rondAf(data, st);
    }
    // 10. other matches of the manager's round; a round without his match
    var r0 = st.ronde;
    var eigenRonde = speelVandaag(data, st);
    rondeZonderEigen(data, st, nieuws);
    if (eigenRonde.length || rest.length || uitslagenVandaag(st).length) {
      kijkKampioenen(data, st, eigenRonde.length ? r0 : Math.max(0, r0 - 1));
    }
    yield 'ronde';
    // 11. internationals
    roepSlot('interlands', data, st, nieuws);
    // 12. players fit again
    herstelMeldingen(data, st);
    // 13. the newspaper
    roepSlot('krant', data, st, nieuws);
  }

  function berichtTeller(st) { return typeof st.bNr === 'number' ? st.bNr : (isLijst(st.berichten) ? st.berichten.length : 0); }

  function nieuweBerichten(st, na) {
    var l = isLijst(st.berichten) ? st.berichten : [];
    return l.filter(function (b) { return b && typeof b.i === 'number' && b.i > na; })
      .sort(function (a, b) { return a.i - b.i; });
  }

  function laatsteKrant(st) {
    var f = fn(mod('KRANT'), 'laatste');
    if (f) return f(st) || null;
    var k = st.krant;
    var l = k && isLijst(k.edities) ? k.edities : null;
    return l && l.length ? l[l.length - 1] : null;
  }

  function vandaagLijst(x, dag) { return x && x.d === dag && isLijst(x.u) ? x.u.slice() : []; }

  function dagResultaat(st, nieuws, bNa, krantVoor, metKrant) {
    var krant = metKrant ? laatsteKrant(st) : null;
    return {
      dag: st.dag,
      nieuws: nieuws,
      berichten: nieuweBerichten(st, bNa),
      uitslagen: uitslagenVandaag(st),
      krant: krant && krant !== krantVoor ? krant : null,
      europa: vandaagLijst(st.euVandaag, st.dag),
      beker: vandaagLijst(st.bekerVandaag, st.dag),
    };
  }

  // One step as a generator: the day result at the end.
  function* stapGen(data, st) {
    // 1. what was held back for live following is played first
    if (luisterVandaag(st).length) inhalen(data, st);
    // 2. the manager's match is a wall
    var w = wedstrijdVandaag(st);
    if (w) return { wedstrijd: w, dag: st.dag };
    // 3.
    var bNa = berichtTeller(st);
    var krantVoor = laatsteKrant(st);
    // 4.
    st.dag = K().plus(st.dag, 1);
    // 5. recordings: forget yesterday's, start today's
    var LU = mod('LUISTER');
    if (fn(LU, 'wis')) LU.wis(false);
    if (fn(LU, 'neemOpVandaag')) LU.neemOpVandaag(st);
    // 6.
    var nieuws = [];
    yield* dagTick(data, st, nieuws);
    // 7. today's draws
    var lot = fn(mod('LOT'), 'openVandaag') || fn(mod('LOT'), 'vandaag');
    if (lot) lot(data, st);
    // 8.
    return dagResultaat(st, nieuws, bNa, krantVoor, true);
  }

  function volgendeDag(data, st) {
    controleer(data, st, 'volgendeDag');
    if (!st.dagModus || typeof st.dag !== 'string') throw new Error('volgendeDag: het spel loopt niet dag voor dag');
    return Engine.doorloop(stapGen(data, st));
  }

  // Plays what was held back today for live following: a day result for the
  // same day, without a newspaper.
  function inhalen(data, st) {
    controleer(data, st, 'inhalen');
    var bNa = berichtTeller(st);
    var LU = mod('LUISTER');
    if (fn(LU, 'wis')) LU.wis(false);
    if (fn(LU, 'vergeetVandaag')) LU.vergeetVandaag(st);
    var nieuws = [];
    var rest = Engine.doorloop(speelAchtergrond(data, st));
    bekerVandaag(data, st);
    europaVandaag(data, st);
    var S = mod('SUPER');
    if (fn(S, 'dag')) S.dag(data, st);
    var LB = mod('LBEKER');
    if (fn(LB, 'dag')) LB.dag(data, st);
    roepSlot('anders', data, st, nieuws);
    var r0 = st.ronde;
    var eigen = speelVandaag(data, st);
    if (eigen.length || rest.length || uitslagenVandaag(st).length) kijkKampioenen(data, st, eigen.length ? r0 : Math.max(0, r0 - 1));
    roepSlot('interlands', data, st, nieuws);
    return dagResultaat(st, nieuws, bNa, null, false);
  }

  // ---- continuing -------------------------------------------------------------------------------------

  // What needs attention: bids on the manager's players, an association's
  // offer, a contract extension on offer, staff applicants, the window.
  function handtekening(st) {
    var m = st.markt;
    var bod = m && isLijst(m.biedingen) ? m.biedingen.map(function (b) { return b && (b.p || b.id || b.speler) + '@' + (b.c || b.club || b.van); }) : [];
    var staf = st.staf && isLijst(st.staf.sol) ? st.staf.sol.length : 0;
    return bod.join(',') + '|' + (st.bondAanbod ? 1 : 0) + '|' + (st.contract && st.contract.aanbod ? 1 : 0) + '|' + staf + '|' + (vensterOpen(st) ? 1 : 0);
  }

  function seizoenKanBeginnen(data, st) {
    var f = fn(mod('SEIZOEN'), 'klaar');
    return f ? !!f(data, st) : true;
  }

  function nieuweRun(data, st, stop) {
    var runRes = { dagen: 0, nieuws: [], berichten: [], uitslagen: [], europa: [], beker: [], krant: null, gestopt: false, wedstrijd: null, luister: null, dag: st.dag };
    return {
      data: data, st: st, stop: !!stop, beleid: stopBij(st), res: runRes,
      teken: handtekening(st),
      wachtOpSeizoen: competitieOver(st) && !seizoenKanBeginnen(data, st),
      n: 0, gen: null, klaar: false,
    };
  }

  // One piece of a run: advances the running day by one piece, or takes
  // the next day. True when the run is over.
  function runStuk(run) {
    var st = run.st;
    var res = run.res;
    if (!run.gen) {
      if (run.n >= MAX_DAGEN) return eindRun(run);
      if (run.wachtOpSeizoen && seizoenKanBeginnen(run.data, st)) { res.gestopt = true; return eindRun(run); }
      run.gen = stapGen(run.data, st);
    }
    var x = run.gen.next();
    if (!x.done) return false;
    run.gen = null;
    var d = x.value;
    if (d.wedstrijd) return eindRun(run);
    run.n++;
    res.dagen++;
    voegToe(res.nieuws, d.nieuws);
    voegToe(res.berichten, d.berichten);
    voegToe(res.uitslagen, d.uitslagen);
    voegToe(res.europa, d.europa);
    voegToe(res.beker, d.beker);
    if (d.krant) res.krant = d.krant;
    if (wedstrijdVandaag(st)) return eindRun(run);
    if (run.stop) {
      var luister = luisterVandaag(st);
      var b = run.beleid;
      var stil = function (x) { return !!(x && x.z); };
      var gezien = handtekening(st);
      if (luister.length) { res.luister = luister; res.gestopt = true; return eindRun(run); }
      if (gezien !== run.teken ||
        (d.krant && b.krant) ||
        (b.ber && d.berichten.some(function (x) { return !stil(x); })) ||
        (b.stil && d.berichten.length) ||
        (b.uit && (d.uitslagen.length || d.europa.length || d.beker.length))) {
        res.gestopt = true;
        return eindRun(run);
      }
    }
    return false;
  }

  function eindRun(run) {
    var st = run.st;
    var w = wedstrijdVandaag(st);
    if (w) run.res.wedstrijd = w;
    run.res.dag = st.dag;
    run.klaar = true;
    return true;
  }

  // Days until the next match or, with stopping, until something needs
  // attention; at most 400 days.
  function doorTot(data, st, stop) {
    controleer(data, st, 'doorTot');
    if (!st.dagModus || typeof st.dag !== 'string') throw new Error('doorTot: het spel loopt niet dag voor dag');
    var run = nieuweRun(data, st, stop);
    while (!runStuk(run)) { /* a whole run at once */ }
    return run.res;
  }

  function naarWedstrijd(data, st) {
    controleer(data, st, 'naarWedstrijd');
    if (wedstrijdVandaag(st)) return nieuweRun(data, st, false).res;
    return doorTot(data, st, false);
  }

  // ---- continuing in the page -----------------------------------------------------------------------

  var lopend = null;

  function nu() {
    return typeof performance !== 'undefined' && performance.now ? performance.now() : Date.now();
  }

  // Gives the page a turn: input, the screen reader and drawing go first.
  function geefBeurt() {
    return new Promise(function (klaar) {
      var s = globalThis.scheduler;
      if (s && typeof s.yield === 'function') { s.yield().then(klaar, klaar); return; }
      if (typeof MessageChannel === 'function') {
        var c = new MessageChannel();
        c.port1.onmessage = function () { c.port1.close(); klaar(); };
        c.port2.postMessage(0);
        return;
      }
      setTimeout(klaar, 0);
    });
  }

  function meld(tekst) {
    var Kd = globalThis.Kader;
    if (Kd && typeof Kd.melding === 'function') Kd.melding(tekst);
  }

  function toetsStop(e) {
    if (e && e.key === 'Escape' && lopend) { lopend.afbreken = true; if (e.preventDefault) e.preventDefault(); }
  }

  // The same run as `doorTot`, in pieces of about 12 ms (plus at most one
  // league's matches of the day) with a turn for the page in between;
  // progress is announced every 2.5 s, and the run
  // stops after the current day when the player asks (Escape, or
  // `stopDoorgaan`). Resolves with the run result (`afgebroken` when the
  // player stopped it).
  function doorgaan(data, st, stop, opties) {
    controleer(data, st, 'doorgaan');
    if (!st.dagModus || typeof st.dag !== 'string') return Promise.reject(new Error('doorgaan: het spel loopt niet dag voor dag'));
    if (lopend) return Promise.reject(new Error('doorgaan: er loopt al een reeks dagen'));
    var o = opties || {};
    var run = nieuweRun(data, st, stop);
    var zelf = { run: run, afbreken: false };
    lopend = zelf;
    var doc = globalThis.document;
    if (doc && doc.addEventListener) doc.addEventListener('keydown', toetsStop, true);
    var laatsteMelding = nu();
    var werk = o.werk != null ? o.werk : WERK_PER_STUK;
    var interval = o.meldInterval != null ? o.meldInterval : MELD_INTERVAL;
    function opruimen() {
      if (lopend === zelf) lopend = null;
      if (doc && doc.removeEventListener) doc.removeEventListener('keydown', toetsStop, true);
    }
    function stuk() {
      var t0 = nu();
      while (nu() - t0 < werk) {
        if (runStuk(run)) { opruimen(); return Promise.resolve(run.res); }
        if (zelf.afbreken && !run.gen) {
          eindRun(run);
          run.res.afgebroken = true;
          opruimen();
          return Promise.resolve(run.res);
        }
      }
      if (nu() - laatsteMelding >= interval) {
        laatsteMelding = nu();
        var kk = K();
        // the day in hand counts: its date is the one named
        var verder = run.res.dagen + (run.gen ? 1 : 0);
        meld(T('Doorgaan: ', 'Continuing: ') + (verder === 1 ? T('1 dag verder', '1 day on') : verder + T(' dagen verder', ' days on')) +
          T(', nu ', ', now ') + kk.dag(st.dag) +
          T('. Druk op Escape om te stoppen.', '. Press Escape to stop.'));
      }
      return geefBeurt().then(stuk);
    }
    return geefBeurt().then(stuk).then(null, function (e) { opruimen(); throw e; });
  }

  // Asks the running `doorgaan` to stop after the current day.
  function stopDoorgaan() {
    if (!lopend) return false;
    lopend.afbreken = true;
    return true;
  }

  function bezig() { return !!lopend; }

  // ---- hooks ---------------------------------------------------------------------------------------

  // The manager club's last match day (rest before a friendly).
  function naWedstrijden(data, st, extra) {
    if (!st || !st.dagModus || !extra || !isLijst(extra.wedstrijden)) return;
    var eigen = extra.wedstrijden.some(function (m) {
      return m && (m.thuis === st.clubId || m.uit === st.clubId || m.h === st.clubId || m.a === st.clubId);
    });
    if (eigen) st.lwDag = st.dag;
  }

  Engine.DAG = {
    MAX_DAGEN: MAX_DAGEN,
    TRAININGSDAG: TRAININGSDAG,
    HERSTEL_DAG: HERSTEL_DAG,
    PRESETS: PRESETS,
    SLOTS: SLOTS,
    opDag: opDag,
    start: start,
    volgendeDag: volgendeDag,
    doorTot: doorTot,
    doorgaan: doorgaan,
    stopDoorgaan: stopDoorgaan,
    bezig: bezig,
    naarWedstrijd: naarWedstrijd,
    inhalen: inhalen,
    zetStart: zetStart,
    speeldag: speeldag,
    eigenDag: eigenDag,
    dagVan: dagVan,
    volgendeWedstrijd: volgendeWedstrijd,
    wedstrijdVandaag: wedstrijdVandaag,
    uitslagenVandaag: uitslagenVandaag,
    startDatum: startDatum,
    stopBij: stopBij,
    dagenTussen: dagenTussen,
    speelVandaag: speelVandaag,
    transferGedaan: transferGedaan,
  };
  if (typeof Engine.haak === 'function') {
    Engine.haak('nieuwSeizoen', function (data, st) { zetStart(data, st); });
    Engine.haak('wedstrijden', naWedstrijden);
  }
})(globalThis.Engine || (globalThis.Engine = {}));
