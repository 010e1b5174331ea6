/* The market module (MARKT), its core: the yardsticks of club management
   (a player's value and wage, a club's strength, squad value and wage bill,
   fixed per-player values, money rounding), the single road by which a
   player changes clubs (`verplaats`) with the transfer log `st.markt.gedaan`,
   the replay of that log onto the world on every load (`herstelSelecties`,
   `pasTransfersToe`), the transfer windows (`venster`, `werkVensterBij`,
   `vensterBijStart`, `vooraf`), the inbox (`bericht`, `bezorg`, `ongelezen`,
   `markeerGelezen`) and the monthly report.
   The money of the manager's club (cash, ledger, budgets, attendance, ticket
   sales, prize money, the money words) is financien.js, loaded right after
   this file onto the same namespace.
   State owned: `st.markt` (window, log, transfer list, bids), `st.berichten`,
   `st.berLater`, `st.bNr`, `st.maand`. The world is never saved: players
   moved by a game carry marks (a shirt number set aside in `nrOud`, loan
   marks) that `herstelSelecties` takes off again, so a second game or a
   second load in the same page starts from the database.
   Later modules (calendar, day loop, negotiation, loans, registration,
   academy, board, staff) are looked up on Engine when called and skipped
   when absent. The day loop is loaded after this file: the daily work is
   plugged into it the first time a game is made or loaded. */
(function (Engine) {
  'use strict';

  var isLijst = Array.isArray;
  var heeft = Object.prototype.hasOwnProperty;
  var exp = Math.exp;
  var max = Math.max;
  var rondAf = Math.round;

  var BERICHTEN_MAX = 60;
  var VENSTER_NAMEN = ['zomer', 'winter'];
  // Windows as ranges of league rounds played, for leagues of 30 to 38 rounds.
  var VENSTERS = [{ naam: 'zomer', van: 0, tot: 3 }, { naam: 'winter', van: 17, tot: 20 }];
  var VRIJ = 'vrij';
  var LOAN_MERKEN = ['huurVan', 'huur', 'uit'];

  var M = Engine.MARKT = Engine.MARKT || {};
  // The hooks and the daily work act only while this is the engine's market
  // (a test or a later build may put another in its place).
  function actief() { return Engine.MARKT === M; }

  // ---- small helpers -----------------------------------------------------------------

  function T(nl, en) { return typeof L === 'function' ? L(nl, en) : nl; }
  function mod(naam) { var m = Engine[naam]; return m && typeof m === 'object' ? m : null; }
  function fn(m, naam) { return m && typeof m[naam] === 'function' ? m[naam] : null; }
  function getal(x, standaard) { return typeof x === 'number' && isFinite(x) ? x : standaard; }
  function drie(x) { return rondAf(x * 1000) / 1000; }
  function controleerStaat(st, wie) {
    if (!st || typeof st !== 'object' || isLijst(st)) throw new TypeError(wie + ': geen spelstaat');
  }
  function controleerData(data, wie) {
    if (!data || typeof data !== 'object' || !isLijst(data.clubs)) throw new TypeError(wie + ': geen wereld-database');
  }
  function club(data, id) { return data && typeof id === 'string' ? Engine.club(data, id) : undefined; }
  function clubNaam(data, id) { var c = club(data, id); return c && c.naam ? String(c.naam) : String(id); }
  function dagModus(st) { return !!(st && st.dagModus && typeof st.dag === 'string'); }
  function rondes(st) { return isLijst(st.schema) ? st.schema.length : 0; }
  function gespeeld(st) { return Number.isInteger(st.ronde) && st.ronde > 0 ? st.ronde : 0; }
  function K() { return mod('KALENDER'); }
  function datumTekst(d) {
    var f = fn(K(), 'tekst');
    return f ? f(d) : d;
  }

  // ---- fixed values, money rounding, value and wages ------------------------------------

  // A value in [0, 1) that never changes for the same id and salt: 32-bit
  // FNV-1a of "id|salt", modulo 10000, over 10000.
  function vast(id, zout) {
    var t = String(id) + '|' + String(zout);
    var h = 2166136261;
    for (var i = 0; i < t.length; i++) {
      h ^= t.charCodeAt(i);
      h = Math.imul(h, 16777619) >>> 0;
    }
    return (h % 10000) / 10000;
  }

  // Money rounding of prices and values: to 0.5 from 10, to 0.1 from 1,
  // else to 0.025 but at least 0.025.
  function rond(x) {
    var v = getal(x, 0);
    var r;
    if (v >= 10) r = rondAf(v * 2) / 2;
    else if (v >= 1) r = rondAf(v * 10) / 10;
    else r = max(0.025, rondAf(v * 40) / 40);
    return drie(r);
  }

  function leeftijdFactor(l, metOuderen) {
    if (l <= 21) return 1.6;
    if (l <= 24) return 1.3;
    if (l <= 28) return 1;
    if (l <= 31) return 0.6;
    if (!metOuderen || l <= 34) return 0.3;
    return 0.15;
  }

  function bodemFactor(l) {
    if (l <= 28) return 1;
    if (l <= 31) return 0.8;
    if (l <= 34) return 0.55;
    return 0.4;
  }

  // What a player is worth: the database value (or an estimate from rating
  // and age at the start), grown with his rating and age since, never below
  // a floor by rating, rounded.
  function waarde(s) {
    if (!s || typeof s !== 'object') return 0;
    var vrouw = !!s.v;
    var schaal = vrouw ? 7.2 : 6.9;
    var score = getal(s.score, 50);
    var start = getal(s.start, score);
    var lft = typeof s.lft === 'number' ? s.lft : null;
    var lft0 = typeof s.lft0 === 'number' ? s.lft0 : lft;
    var basis = typeof s.waarde === 'number' && s.waarde > 0 ? s.waarde
      : (vrouw ? 0.0036 : 0.42) * exp((start - 50) / schaal) * leeftijdFactor(lft0 == null ? 26 : lft0, false);
    var w = basis * exp((score - start) / schaal);
    if (lft != null && lft0 != null) w *= leeftijdFactor(lft, true) / leeftijdFactor(lft0, true);
    var bodem = (vrouw ? 0.0018 : 0.12) * exp((score - 50) / schaal) * bodemFactor(lft == null ? 26 : lft);
    return rond(max(w, bodem));
  }

  // The wage per year that goes with a player's value.
  function marktloon(s) {
    return rondAf(max(0.03, 0.22 * Math.pow(waarde(s), 0.7)) * 100) / 100;
  }

  // The wage he earns: his contract wage when fixed, else the market wage.
  function loon(s) {
    return s && typeof s.ln === 'number' && s.ln > 0 ? s.ln : marktloon(s);
  }

  function contractFactor(s) {
    var cr = s && s.cr;
    if (typeof cr !== 'number') return 1;
    if (cr <= 0) return 0.6;
    if (cr === 1) return 0.85;
    if (cr === 2) return 1;
    return 1.08;
  }

  function spelersVan(c) { return c && isLijst(c.spelers) ? c.spelers.filter(Boolean) : []; }

  // A club's strength: the mean rating of its best eleven (fewer when it has fewer).
  function sterkte(c) {
    var scores = spelersVan(c).map(function (s) { return getal(s.score, 0); }).sort(function (a, b) { return b - a; }).slice(0, 11);
    if (!scores.length) return 0;
    return scores.reduce(function (a, b) { return a + b; }, 0) / scores.length;
  }

  function selectieWaarde(c) {
    return drie(spelersVan(c).reduce(function (som, s) { return som + waarde(s); }, 0));
  }

  function loonsom(c) {
    return drie(spelersVan(c).reduce(function (som, s) { return som + loon(s); }, 0));
  }

  // ---- the market record ----------------------------------------------------------------

  function leegRecord() { return Object.create(null); }

  // The market record of a game, made or completed on first use.
  function markt(st) {
    var m = st.markt;
    if (!m || typeof m !== 'object' || isLijst(m)) m = st.markt = {};
    if (m.venster === undefined) m.venster = null;
    if (m.vensterBericht === undefined) m.vensterBericht = null;
    if (!isLijst(m.gedaan)) m.gedaan = [];
    if (m.periode === undefined) m.periode = null;
    if (!m.lijst || typeof m.lijst !== 'object') m.lijst = leegRecord();
    if (!isLijst(m.biedingen)) m.biedingen = [];
    if (!m.pogingen || typeof m.pogingen !== 'object') m.pogingen = leegRecord();
    if (!m.aiBudget || typeof m.aiBudget !== 'object') m.aiBudget = leegRecord();
    if (!isLijst(m.geruchten)) m.geruchten = [];
    if (!isLijst(m.aanbod)) m.aanbod = [];
    if (m.deadline === undefined) m.deadline = null;
    return m;
  }

  // A fresh market record; only the transfer log carries over.
  function nieuweMarkt(st) {
    var oud = st.markt && isLijst(st.markt.gedaan) ? st.markt.gedaan : [];
    st.markt = { gedaan: oud };
    return markt(st);
  }

  // ---- the inbox --------------------------------------------------------------------------

  // A live draw is pending while a draw is open or noted for tomorrow.
  function lotingLoopt(st) {
    var lot = st.lot;
    if (!lot || typeof lot !== 'object') return false;
    if (isLijst(lot.open) && lot.open.length) return true;
    return !!(lot.later && typeof lot.later === 'object' && Object.keys(lot.later).length);
  }

  function rustigVan(opt) { return !!(opt && (opt.rustig || opt.z)); }

  // Writes a message. Options: `rustig` (a quiet report; `z` is read too),
  // `d` (day mode: a later day on which to deliver it), `loting` (it would
  // give a pending live draw away: held until the draw is done) and `nu`
  // (deliver it now all the same). Returns the message, or null when kept.
  function bericht(st, tekst, opt) {
    controleerStaat(st, 'bericht');
    var t = tekst == null ? '' : String(tekst);
    if (!t) return null;
    var o = opt && typeof opt === 'object' ? opt : {};
    var z = rustigVan(o);
    if (dagModus(st) && typeof o.d === 'string' && o.d > st.dag) {
      if (!isLijst(st.berLater)) st.berLater = [];
      st.berLater.push({ d: o.d, t: t, z: z ? 1 : 0 });
      return null;
    }
    if (o.loting && !o.nu && lotingLoopt(st)) {
      if (!isLijst(st.lot.wacht)) st.lot.wacht = [];
      st.lot.wacht.push({ t: t, z: z ? 1 : 0, m: dagModus(st) ? st.dag : gespeeld(st) });
      return null;
    }
    st.bNr = (Number.isInteger(st.bNr) && st.bNr > 0 ? st.bNr : 0) + 1;
    var b = { i: st.bNr, r: gespeeld(st), t: t, n: 1 };
    if (z) b.z = 1;
    if (dagModus(st)) b.d = st.dag;
    if (!isLijst(st.berichten)) st.berichten = [];
    st.berichten.unshift(b);
    if (st.berichten.length > BERICHTEN_MAX) st.berichten.length = BERICHTEN_MAX;
    return b;
  }

  // Delivers the kept messages whose day has come, oldest first.
  function bezorg(st) {
    if (!dagModus(st) || !isLijst(st.berLater) || !st.berLater.length) return [];
    var nu = [];
    var later = [];
    st.berLater.forEach(function (b) {
      if (!b || typeof b.t !== 'string') return;
      (typeof b.d === 'string' && b.d > st.dag ? later : nu).push(b);
    });
    st.berLater = later;
    nu.sort(function (a, b) { return a.d < b.d ? -1 : a.d > b.d ? 1 : 0; });
    return nu.map(function (b) { return bericht(st, b.t, { rustig: !!b.z }); }).filter(Boolean);
  }

  function ongelezen(st) {
    return st && isLijst(st.berichten) ? st.berichten.filter(function (b) { return b && b.n === 1; }).length : 0;
  }

  function markeerGelezen(st) {
    if (!st || !isLijst(st.berichten)) return 0;
    var n = 0;
    st.berichten.forEach(function (b) { if (b && b.n) { delete b.n; n++; } });
    return n;
  }

  // ---- transfer windows ---------------------------------------------------------------------

  // Round ranges of this season's windows: the calendar's, else the fixed
  // ones, scaled for leagues of another length than 30 to 38 rounds.
  function vensterRondes(st) {
    var f = fn(K(), 'vensters');
    var kv = f ? f(st) : null;
    if (isLijst(kv) && kv.length) return kv.map(function (v) { return { naam: v.naam, van: v.van, tot: v.tot }; });
    var n = rondes(st) || 34;
    return VENSTERS.map(function (v) {
      if (n >= 30 && n <= 38) return { naam: v.naam, van: v.van, tot: v.tot };
      var van = rondAf(v.van * n / 34);
      return { naam: v.naam, van: van, tot: van + v.tot - v.van };
    });
  }

  // The calendar's dates of the windows, or null without a calendar.
  function vensterDatums(st) {
    var f = fn(K(), 'kal');
    var k = f ? f(st) : null;
    var v = k && k.vensterData;
    return v && isLijst(v.zomer) && isLijst(v.winter) ? v : null;
  }

  // League rounds of the season calendar that begin on or before a day.
  function rondesTot(st, dag, ook) {
    var f = fn(K(), 'kal');
    var k = f ? f(st) : null;
    if (!k || !isLijst(k.ronde)) return 0;
    return k.ronde.filter(function (p) { return ook ? p[0] <= dag : p[0] < dag; }).length;
  }

  // The window now: { open, naam, tot, van, totDag } or, when closed,
  // { open: false, volgende: { naam, na, dag } | null }.
  function venster(st) {
    controleerStaat(st, 'venster');
    var datums = vensterDatums(st);
    if (dagModus(st) && datums) {
      for (var i = 0; i < VENSTER_NAMEN.length; i++) {
        var naam = VENSTER_NAMEN[i];
        var p = datums[naam];
        if (st.dag >= p[0] && st.dag <= p[1]) {
          return { open: true, naam: naam, van: p[0], totDag: p[1], tot: rondesTot(st, p[1], true) - 1 };
        }
      }
      var volgende = null;
      VENSTER_NAMEN.forEach(function (n) {
        var q = datums[n];
        if (!volgende && q[0] > st.dag) volgende = { naam: n, na: rondesTot(st, q[0], false), dag: q[0] };
      });
      return { open: false, volgende: volgende };
    }
    var r = gespeeld(st);
    var lijst = vensterRondes(st);
    for (var j = 0; j < lijst.length; j++) {
      var v = lijst[j];
      if (r >= v.van && r <= v.tot) return { open: true, naam: v.naam, tot: v.tot, totDag: datums ? datums[v.naam][1] : null };
    }
    var komend = lijst.filter(function (v) { return v.van > r; })[0];
    return {
      open: false,
      volgende: komend ? { naam: komend.naam, na: komend.van, dag: datums ? datums[komend.naam][0] : null } : null,
    };
  }

  function vensterOpen(st) { return venster(st).open; }

  // The next window of this season in which a deal agreed now can complete,
  // or null while a window is open or none comes.
  function vooraf(st) {
    var v = venster(st);
    return v.open ? null : v.volgende;
  }

  // When that window opens, in words: "op {datum}" or "na speelronde {n}".
  function voorafWanneer(st) {
    var v = vooraf(st);
    if (!v) return '';
    if (v.dag) return T('op ', 'on ') + datumTekst(v.dag);
    return T('na speelronde ', 'after matchday ') + v.na;
  }

  function vensterWoord(naam) {
    return naam === 'winter' ? T('winter', 'winter') : T('zomer', 'summer');
  }

  function openTekst(v) {
    var n = typeof v.tot === 'number' ? v.tot + 1 : 0;
    var datum = v.totDag ? datumTekst(v.totDag) : '';
    var nl = 'De ' + vensterWoord(v.naam) + 'transferperiode is open, tot en met ';
    var en = 'The ' + vensterWoord(v.naam) + ' transfer window is open, up to and including ';
    if (n > 0) {
      nl += 'speelronde ' + n + (datum ? ' (' + datum + ')' : '');
      en += 'matchday ' + n + (datum ? ' (' + datum + ')' : '');
    } else {
      nl += datum;
      en += datum;
    }
    return T(nl + '. Je kunt spelers kopen en verkopen op het scherm Transfers.',
      en + '. You can buy and sell players on the Transfers screen.');
  }

  function volgendeTekst(vol) {
    if (!vol) return T('Dit seizoen kun je niet meer kopen of verkopen.', 'You cannot buy or sell any more this season.');
    var datum = vol.dag ? ' (' + datumTekst(vol.dag) + ')' : '';
    if (vol.na > 0 || !vol.dag) return T('De volgende opent na speelronde ' + vol.na + datum + '.', 'The next one opens after matchday ' + vol.na + datum + '.');
    return T('De volgende opent op ' + datumTekst(vol.dag) + '.', 'The next one opens on ' + datumTekst(vol.dag) + '.');
  }

  function dichtTekst(naam, vol) {
    return T('De ' + vensterWoord(naam) + 'transferperiode is gesloten. ', 'The ' + vensterWoord(naam) + ' transfer window has closed. ') +
      volgendeTekst(vol);
  }

  function nogNietOpenTekst(vol) {
    var wanneer = vol.dag ? T('op ', 'on ') + datumTekst(vol.dag) : T('na speelronde ', 'after matchday ') + vol.na;
    return T('De ' + vensterWoord(vol.naam) + 'transferperiode gaat open ' + wanneer + '. Je kunt nu al transfers afspreken; ze gaan door zodra de periode opent.',
      'The ' + vensterWoord(vol.naam) + ' transfer window opens ' + wanneer + '. You can already agree deals now; they go through as soon as it opens.');
  }

  // A window closes: bids on the user's players, the rejected-bid counts,
  // agents' offers and the other clubs' budgets lapse.
  function sluitVenster(st, m) {
    m.biedingen = [];
    m.pogingen = leegRecord();
    m.aiBudget = leegRecord();
    m.aanbod = [];
  }

  // Announces a change of the open window (checked at every round or day).
  // Returns the message, or null when nothing changed.
  function werkVensterBij(data, st) {
    controleerStaat(st, 'werkVensterBij');
    var m = markt(st);
    var v = venster(st);
    var naam = v.open ? v.naam : null;
    if (naam === m.venster) return null;
    var uit = null;
    if (m.venster) {
      sluitVenster(st, m);
      var oud = m.venster;
      m.venster = null;
      var vol = naam ? { naam: naam, na: gespeeld(st), dag: dagModus(st) ? st.dag : null } : v.volgende;
      uit = bericht(st, dichtTekst(oud, vol));
      m.vensterBericht = uit ? uit.i : null;
    }
    if (naam) {
      m.venster = naam;
      uit = bericht(st, openTekst(v));
      m.vensterBericht = uit ? uit.i : null;
      // deals agreed while the window was closed complete; other clubs may recall loans
      var deal = fn(mod('DEAL'), 'voerWachtendeUit');
      if (deal && data) deal(data, st);
      var terug = fn(mod('HUUR'), 'aiTerug');
      if (terug && data) terug(data, st);
    }
    return uit;
  }

  // A day-mode game starts: when the date puts the window in another state
  // than the first announcement said, that message gives way to the right one.
  function vensterBijStart(data, st) {
    controleerStaat(st, 'vensterBijStart');
    var m = markt(st);
    var v = venster(st);
    var naam = v.open ? v.naam : null;
    if (naam === m.venster) return null;
    if (m.vensterBericht != null && isLijst(st.berichten)) {
      st.berichten = st.berichten.filter(function (b) { return !(b && b.i === m.vensterBericht); });
    }
    m.vensterBericht = null;
    if (!naam) {
      sluitVenster(st, m);
      m.venster = null;
      if (!v.volgende) return null;
      var b = bericht(st, nogNietOpenTekst(v.volgende));
      m.vensterBericht = b ? b.i : null;
      return b;
    }
    m.venster = null;
    return werkVensterBij(data, st);
  }

  // ---- moving players and the transfer log ------------------------------------------------

  var merkenVan = new WeakMap();   // world -> Map(player record -> its database loan marks)
  var schoon = new WeakMap();      // world -> true right after herstelSelecties

  function elkeSpeler(data, f) {
    data.clubs.forEach(function (c) {
      if (!c) return;
      if (isLijst(c.spelers)) c.spelers.forEach(function (s) { if (s) f(s); });
      if (isLijst(c.jeugd)) c.jeugd.forEach(function (s) { if (s) f(s); });
    });
  }

  // The database's loan marks, kept the first time (the world is then as
  // the database made it).
  function databaseMerken(data) {
    var kaart = merkenVan.get(data);
    if (kaart) return kaart;
    kaart = new Map();
    elkeSpeler(data, function (s) {
      var eigen = null;
      LOAN_MERKEN.forEach(function (k) {
        if (s[k] !== undefined) { eigen = eigen || {}; eigen[k] = s[k]; }
      });
      if (eigen) kaart.set(s, eigen);
    });
    merkenVan.set(data, kaart);
    return kaart;
  }

  // Takes off what a game left on the database's players: shirt numbers set
  // aside come back, loan marks return to the database's, and the free-agent
  // pool is emptied. The squads and academies themselves are put back by the
  // engine (`herstelWereld`), which calls this.
  function herstelSelecties(data) {
    controleerData(data, 'herstelSelecties');
    var kaart = databaseMerken(data);
    elkeSpeler(data, function (s) {
      // marks are emptied, not deleted: a deleted key makes the player a slow record
      if (s.nrOud !== undefined) {
        s.nr = typeof s.nrOud === 'number' && s.nrOud >= 0 ? s.nrOud : null;
        s.nrOud = undefined;
      }
      var eigen = kaart.get(s);
      LOAN_MERKEN.forEach(function (k) {
        if (eigen && heeft.call(eigen, k)) s[k] = eigen[k];
        else if (s[k] !== undefined) s[k] = undefined;
      });
    });
    if (data.vrij && typeof data.vrij === 'object' && isLijst(data.vrij.spelers)) data.vrij.spelers = [];
    schoon.set(data, true);
  }

  // The club record of an id, the free-agent pool included.
  function clubOfVrij(data, id) {
    if (id === VRIJ) { Engine.indexeer(data); return data.vrij; }
    return club(data, id);
  }

  // The list mechanics of a move: out of one squad into another, the shirt
  // number set aside when taken there, the player index updated.
  function beweeg(data, s, van, naar) {
    var i = van.spelers.indexOf(s);
    if (i >= 0) van.spelers.splice(i, 1);
    if (!isLijst(naar.spelers)) naar.spelers = [];
    if (s.nr != null && naar.spelers.some(function (x) { return x && x.nr === s.nr; })) {
      if (s.nrOud === undefined) s.nrOud = s.nr;
      s.nr = null;
    }
    naar.spelers.push(s);
    Engine.indexeer(data).clubVan.set(s.id, naar.id);
  }

  function eigenOfReserve(data, st, id) {
    if (id === st.clubId) return true;
    var c = club(data, id);
    return !!(c && c.jong === st.clubId);
  }

  // Moves a player to a club (the free-agent pool is "vrij") for a fee and
  // logs the move; the single road by which players change clubs. `opt`:
  // `h` a loan move, `v` a free transfer. Throws, changing nothing, for an
  // unknown player or club or a move to the club he is at.
  function verplaats(data, st, id, naarId, bedrag, opt) {
    controleerData(data, 'verplaats');
    controleerStaat(st, 'verplaats');
    var o = opt && typeof opt === 'object' ? opt : {};
    var s = typeof id === 'string' ? Engine.speler(data, id) : undefined;
    var vanId = typeof id === 'string' ? Engine.clubVan(data, id) : undefined;
    var van = clubOfVrij(data, vanId);
    var naar = clubOfVrij(data, naarId);
    if (!s || !van || !isLijst(van.spelers) || van.spelers.indexOf(s) < 0) throw new Error('verplaats: speler ' + String(id) + ' zit in geen selectie');
    if (!naar || (naar !== data.vrij && data.clubs.indexOf(naar) < 0)) throw new Error('verplaats: onbekende club ' + String(naarId));
    if (naar === van) throw new Error('verplaats: ' + id + ' speelt al bij ' + naarId);
    var b = drie(max(0, getal(Number(bedrag), 0)));
    databaseMerken(data);
    schoon.delete(data);
    var m = markt(st);
    // the window's list of players who moved
    var v = venster(st);
    if (v.open) {
      var sleutel = (st.jaar || 0) + '-' + v.naam;
      if (!m.periode || m.periode.k !== sleutel || !isLijst(m.periode.ids)) m.periode = { k: sleutel, ids: [] };
      if (m.periode.ids.indexOf(id) < 0) m.periode.ids.push(id);
    }
    beweeg(data, s, van, naar);
    if (naar !== data.vrij && st.dyn && typeof Engine.zorgDyn === 'function') Engine.zorgDyn(st, id);
    var eigenVan = eigenOfReserve(data, st, vanId);
    var eigenNaar = eigenOfReserve(data, st, naarId);
    var log = { id: id, van: vanId, naar: naarId, b: b, r: gespeeld(st), j: st.jaar || 0 };
    if (!eigenVan && !eigenNaar) log.ai = 1;
    if (o.v || (b === 0 && !o.h)) log.v = 1;
    if (vanId === VRIJ || naarId === VRIJ) log.p = 1;
    if (o.h) log.h = 1;
    if (eigenVan && eigenNaar) log.i = 1;
    m.gedaan.push(log);
    // the user's shirt numbers; the negotiation module hears of other clubs' sales
    var reg = fn(mod('REG'), 'nummers');
    if (naarId === st.clubId && reg) reg(data, st);
    var deal = fn(mod('DEAL'), 'naAIVerkoop');
    if (deal && !eigenVan && vanId !== VRIJ && !o.h) deal(data, st, id, vanId, naarId, b);
    // off the transfer list; every bid for him lapses
    if (heeft.call(m.lijst, id)) delete m.lijst[id];
    m.biedingen = m.biedingen.filter(function (x) { return !(x && x.id === id); });
    return log;
  }

  // Replays a saved game's moves onto the world, in this order: squads and
  // academies back to the database (unless that was just done), players of
  // an earlier edition, loans to clubs outside the game that ended, the
  // academy's promotions and invented players, every logged move whose player
  // is still where the log says he left, retired players, loans, shirt numbers.
  function pasTransfersToe(data, st) {
    controleerData(data, 'pasTransfersToe');
    controleerStaat(st, 'pasTransfersToe');
    koppelDag();
    if (!schoon.get(data) && typeof Engine.herstelWereld === 'function') Engine.herstelWereld(data);
    schoon.delete(data);
    if (typeof Engine.herstelOud === 'function') Engine.herstelOud(data, st);
    var H = mod('HUUR');
    var J = mod('JEUGD');
    if (fn(H, 'zetUitgeleendTerug')) H.zetUitgeleendTerug(data, st);
    if (fn(J, 'pasToe')) J.pasToe(data, st);
    var log = st.markt && isLijst(st.markt.gedaan) ? st.markt.gedaan : [];
    var toegepast = 0;
    log.forEach(function (e) {
      if (!e || typeof e.id !== 'string' || typeof e.van !== 'string' || typeof e.naar !== 'string') return;
      var van = clubOfVrij(data, e.van);
      var naar = clubOfVrij(data, e.naar);
      var s = Engine.speler(data, e.id);
      if (!s || !van || !naar || van === naar || !isLijst(van.spelers) || van.spelers.indexOf(s) < 0) return;
      if (naar !== data.vrij && data.clubs.indexOf(naar) < 0) return;
      beweeg(data, s, van, naar);
      toegepast++;
    });
    if (fn(J, 'verwijderGestopt')) J.verwijderGestopt(data, st);
    if (fn(H, 'pasToe')) H.pasToe(data, st);
    if (fn(mod('REG'), 'nummers')) Engine.REG.nummers(data, st);
    return toegepast;
  }

  // ---- the monthly report ---------------------------------------------------------------------

  function verhuurdeIds(data, st) {
    var f = fn(mod('HUUR'), 'verhuurd');
    var l = f ? f(data, st) : [];
    return (isLijst(l) ? l : []).map(function (x) { return typeof x === 'string' ? x : x && (x.id || (x.s && x.s.id)); })
      .filter(function (id) { return typeof id === 'string'; });
  }

  function telling(st, id) {
    var d = st.dyn && heeft.call(st.dyn, id) ? st.dyn[id] : null;
    if (!d) return { w: 0, g: 0 };
    return { w: getal(d.w, 0) + getal(d.bw, 0) + getal(d.ew, 0), g: getal(d.g, 0) + getal(d.bg, 0) + getal(d.eg, 0) };
  }

  // Average league points of the club over its last five league rounds, or
  // null when it played fewer than three of them.
  function puntenGemiddelde(st) {
    var u = isLijst(st.uitslagen) ? st.uitslagen.slice(-5) : [];
    var punten = 0;
    var n = 0;
    u.forEach(function (ronde) {
      (isLijst(ronde) ? ronde : []).forEach(function (x) {
        if (!x || (x.h !== st.clubId && x.a !== st.clubId)) return;
        var voor = x.h === st.clubId ? x.hg : x.ag;
        var tegen = x.h === st.clubId ? x.ag : x.hg;
        punten += voor > tegen ? 3 : voor === tegen ? 1 : 0;
        n++;
      });
    });
    return n >= 3 ? punten / n : null;
  }

  function supportersWoord(p) {
    if (p >= 2.2) return T('ze zijn laaiend enthousiast', 'they are wildly enthusiastic');
    if (p >= 1.6) return T('ze zijn tevreden', 'they are happy');
    if (p >= 1) return T('ze kijken het nog even aan', 'they are waiting to see');
    return T('ze beginnen te morren', 'they are starting to grumble');
  }

  // Takes this month's snapshot; writes one quiet message when an earlier
  // snapshot exists. Returns its text or null.
  function maandrapport(data, st) {
    controleerStaat(st, 'maandrapport');
    var kas = st.geld && typeof st.geld.kas === 'number' ? st.geld.kas : 0;
    var vorig = st.maand && typeof st.maand === 'object' ? st.maand : null;
    var ids = data ? verhuurdeIds(data, st) : [];
    var vh = leegRecord();
    ids.forEach(function (id) { vh[id] = telling(st, id); });
    st.maand = { kas: drie(kas), vh: vh };
    if (!vorig || typeof vorig.kas !== 'number') return null;
    var geld = M && typeof M.geld === 'function' ? M.geld : function (x) { return String(x); };
    var delen = [];
    var verschil = kas - vorig.kas;
    var nl = 'Geld: er zit ' + geld(kas) + ' in kas, ';
    var en = 'Money: there is ' + geld(kas) + ' in the bank, ';
    if (Math.abs(verschil) < 0.01) { nl += 'evenveel als een maand geleden.'; en += 'the same as a month ago.'; } else {
      var w = geld(Math.abs(verschil));
      nl += w + (verschil > 0 ? ' meer' : ' minder') + ' dan een maand geleden.';
      en += w + (verschil > 0 ? ' more' : ' less') + ' than a month ago.';
    }
    delen.push(T(nl, en));
    if (ids.length) {
      var oud = vorig.vh && typeof vorig.vh === 'object' ? vorig.vh : {};
      var regels = ids.map(function (id) {
        var s = Engine.speler(data, id);
        var nu = vh[id];
        var toen = heeft.call(oud, id) && oud[id] ? oud[id] : { w: 0, g: 0 };
        var w2 = max(0, nu.w - getal(toen.w, 0));
        var g2 = max(0, nu.g - getal(toen.g, 0));
        var naam = s ? s.naam : id;
        if (!w2) return naam + T(': niet gespeeld', ': did not play');
        return naam + ': ' + w2 + T(w2 === 1 ? ' wedstrijd' : ' wedstrijden', w2 === 1 ? ' match' : ' matches') + ', ' +
          g2 + T(g2 === 1 ? ' doelpunt' : ' doelpunten', g2 === 1 ? ' goal' : ' goals');
      });
      delen.push(T('Verhuurd: ', 'Out on loan: ') + regels.join('; ') + '.');
    }
    var stemming = fn(mod('BESTUUR'), 'stemming');
    var vertrouwen = st.bestuur && typeof st.bestuur.vertrouwen === 'number' ? st.bestuur.vertrouwen : null;
    if (stemming && vertrouwen !== null) {
      var zin = String(stemming(vertrouwen) || '');
      if (zin) delen.push(T('Bestuur: ', 'Board: ') + zin + '.');
    }
    var p = puntenGemiddelde(st);
    if (p !== null) delen.push(T('Supporters: ', 'Supporters: ') + supportersWoord(p) + '.');
    var tekst = T('Maandrapport. ', 'Monthly report. ') + delen.join(' ');
    bericht(st, tekst, { rustig: true });
    return tekst;
  }

  // ---- the market's round and day -----------------------------------------------------------

  // Part of the market built on top of this module, when present.
  function marktStap(data, st, naam, arg) {
    var f = fn(M, naam);
    if (f) f(data, st, arg);
  }

  // Round mode, after every league round, with the round number raised by
  // one for the duration (and put back even when a step fails).
  function naRonde(data, st) {
    if (!actief() || !st || st.dagModus || !st.geld) return;
    var r = st.ronde;
    st.ronde = gespeeld(st) + 1;
    try {
      werkVensterBij(data, st);
      marktStap(data, st, 'nieuweBiedingen', false);
      marktStap(data, st, 'aiWeek');
      marktStap(data, st, 'makelaarsDag');
      marktStap(data, st, 'deadline');
      if (st.ronde % 4 === 0) maandrapport(data, st);
    } finally {
      st.ronde = r;
    }
  }

  // Day mode, the market's part of every day.
  function marktDag(data, st) {
    if (!actief() || !st || !st.geld) return;
    werkVensterBij(data, st);
    marktStap(data, st, 'nieuweBiedingen', false);
    marktStap(data, st, 'makelaarsDag');
    marktStap(data, st, 'deadline');
    if (typeof st.dag === 'string' && st.dag.slice(8) === '01') maandrapport(data, st);
    marktStap(data, st, 'aiDag');
  }

  var gekoppeld = false;
  // Plugs the daily work into the day loop, which loads after this module.
  function koppelDag() {
    var D = mod('DAG');
    if (gekoppeld || !fn(D, 'opDag')) return;
    gekoppeld = true;
    D.opDag('berichten', function (data, st) { if (actief()) bezorg(st); });
    D.opDag('markt', marktDag);
  }

  Object.assign(M, {
    BERICHTEN_MAX: BERICHTEN_MAX,
    VENSTERS: VENSTERS,
    vast: vast,
    rond: rond,
    waarde: waarde,
    marktloon: marktloon,
    loon: loon,
    contractFactor: contractFactor,
    sterkte: sterkte,
    selectieWaarde: selectieWaarde,
    loonsom: loonsom,
    markt: markt,
    nieuweMarkt: nieuweMarkt,
    bericht: bericht,
    bezorg: bezorg,
    ongelezen: ongelezen,
    markeerGelezen: markeerGelezen,
    leesAlles: markeerGelezen,
    venster: venster,
    vensterOpen: vensterOpen,
    vensterRondes: vensterRondes,
    werkVensterBij: werkVensterBij,
    vensterBijStart: vensterBijStart,
    vensterDag: vensterBijStart,
    vooraf: vooraf,
    voorafWanneer: voorafWanneer,
    verplaats: verplaats,
    herstelSelecties: herstelSelecties,
    pasTransfersToe: pasTransfersToe,
    maandrapport: maandrapport,
    naRonde: naRonde,
    marktDag: marktDag,
    koppelDag: koppelDag,
    // small helpers shared with the other files of this module (financien.js)
    hulp: {
      T: T, mod: mod, fn: fn, getal: getal, drie: drie, controleerStaat: controleerStaat, club: club, clubNaam: clubNaam,
      dagModus: dagModus, gespeeld: gespeeld, leegRecord: leegRecord,
    },
  });
  koppelDag();
  if (typeof Engine.haak === 'function') Engine.haak('naHerstel', function (data, st) { naRonde(data, st); });
})(globalThis.Engine || (globalThis.Engine = {}));
