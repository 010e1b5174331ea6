/* Game state and a new game.
   Owns the state record `st` of one game (a plain JSON tree), the dynamic
   player records `st.dyn` (one object per squad player, starting from the
   base record), the derived fields that `pasScoresToe` writes onto the
   world's player records (never saved: they follow from the database record
   and the dynamic record), the starting contract length, the six extension
   hooks (`haken`, `roep`), the making of a new game (`nieuwSpel`), putting the
   world back as in the database (`herstelWereld`) and rebuilding the world
   for a saved game (`herbouwWereld`).
   The world is never saved: a new game first undoes whatever an earlier game
   did to it, and a loaded game is laid over a fresh copy. The database
   squads, academies, loan lists and leagues are kept on first use, per world
   object. Later modules (line-up, national cup, market, season, contracts,
   academy, calendar, attributes) are looked up on `Engine` when called and
   skipped when absent. */
(function (Engine) {
  'use strict';

  var klem = Engine.klem;  // shared helper of the engine core (kern.js)

  // The base dynamic record; a saved game leaves out members at these values.
  var DYN_BASIS = Object.freeze({ fit: 100, bl: 0, sch: 0, geel: 0, w: 0, g: 0, a: 0, gk: 0, rd: 0, cs: 0, cn: 0 });
  var DYN_VELDEN = Object.keys(DYN_BASIS);
  var HAAK_NAMEN = ['nieuwSpel', 'naHerstel', 'naSpeeldag', 'wedstrijden', 'nieuwSeizoen', 'seizoenEinde'];
  var EERSTE_SEIZOEN = 2026;
  var ONBEKENDE_LEEFTIJD = 26;

  // Outfield positions and their line; a learned main position must be one.
  var LIJN_VELD = new Map([
    ['RB', 'V'], ['LB', 'V'], ['CV', 'V'], ['RVB', 'V'], ['LVB', 'V'],
    ['VM', 'M'], ['CM', 'M'], ['AM', 'M'], ['RM', 'M'], ['LM', 'M'],
    ['RA', 'A'], ['LA', 'A'], ['SP', 'A'],
  ]);

  var heeft = Object.prototype.hasOwnProperty;
  // Local names for the built-ins of the hot paths: a lookup on the global
  // object is slow in some hosts (Node's vm contexts among them).
  var rond = Math.round;
  var max = Math.max;
  var eindig = Number.isFinite;
  var geheel = Number.isInteger;
  var isLijst = Array.isArray;
  var NaN = Number.NaN;

  function tekst(nl, en) {
    return typeof L === 'function' ? L(nl, en) : nl;
  }

  function module(naam) {
    var m = Engine[naam];
    return m && typeof m === 'object' ? m : null;
  }

  function functie(m, naam) {
    return m && typeof m[naam] === 'function' ? m[naam] : null;
  }

  function controleerData(data) {
    if (!data || typeof data !== 'object' || !isLijst(data.clubs)) {
      throw new TypeError('staat: geen wereld-database (een object met een lijst clubs verwacht)');
    }
  }

  function controleerStaat(st, wie) {
    if (!st || typeof st !== 'object' || isLijst(st)) throw new TypeError(wie + ': geen spelstaat');
    if (st.dyn != null && (typeof st.dyn !== 'object' || isLijst(st.dyn))) {
      throw new TypeError(wie + ': st.dyn is geen tabel van spelers');
    }
  }


  // ---- hooks ---------------------------------------------------------------

  var haken = Object.create(null);
  HAAK_NAMEN.forEach(function (n) { haken[n] = []; });

  // Calls every function of a hook list in the order they were added (the
  // page's module load order).
  function roep(naam, data, st, extra) {
    if (typeof naam !== 'string' || !heeft.call(haken, naam)) throw new Error('roep: onbekende haak ' + String(naam));
    var lijst = haken[naam].slice();
    for (var i = 0; i < lijst.length; i++) lijst[i](data, st, extra);
  }

  // Adds a function to a hook list (modules do this when they load).
  function haak(naam, f) {
    if (typeof naam !== 'string' || !heeft.call(haken, naam)) throw new Error('haak: onbekende haak ' + String(naam));
    if (typeof f !== 'function') throw new TypeError('haak: een functie verwacht voor ' + naam);
    haken[naam].push(f);
  }

  // ---- dynamic records -----------------------------------------------------

  // A new record has every member the game writes during a season, the
  // optional ones empty (undefined: a save and JSON leave them out), so that
  // all 85,000 records keep one shape. Members added one by one, in the
  // order each player's season happens to bring them, gave the records
  // dozens of shapes, and every daily walk over them (recovery, training,
  // the results) read them slowly. A member that ends is set to undefined,
  // never deleted.
  function nieuweDyn() {
    return {
      fit: 100, bl: 0, sch: 0, geel: 0, w: 0, g: 0, a: 0, gk: 0, rd: 0, cs: 0, cn: 0,
      ont: undefined, sb: undefined, mor: undefined, vorm: undefined, rt: undefined, vh: undefined, fr: undefined,
      blD: undefined, hs: undefined, sw: undefined, zs: undefined, at: undefined,
      schB: undefined, schE: undefined, schF: undefined,
      bw: undefined, bg: undefined, ew: undefined, eg: undefined, ow: undefined, og: undefined, iw: undefined, ig: undefined,
    };
  }

  // Player ids come from the data and from saves: the map of dynamic records
  // has no prototype, so "__proto__" or "constructor" are ordinary keys.
  function dynKaart(st) {
    if (st.dyn == null) st.dyn = Object.create(null);
    else if (Object.getPrototypeOf(st.dyn) !== null) Object.setPrototypeOf(st.dyn, null);
    return st.dyn;
  }

  function dynVan(st, id) {
    var d = st && st.dyn;
    if (!d || typeof id !== 'string' || !heeft.call(d, id)) return undefined;
    return d[id];
  }

  // The player's dynamic record, made from the base record when he has none.
  function zorgDyn(st, id) {
    if (typeof id !== 'string' || id === '') throw new TypeError('zorgDyn: een speler-id verwacht');
    var kaart = dynKaart(st);
    var d = kaart[id];
    if (!d || typeof d !== 'object') {
      d = nieuweDyn();
      kaart[id] = d;
    }
    return d;
  }

  // Form-and-morale factor of a dynamic record (morale 60, form 0, rhythm 70
  // and fatigue 0 when absent).
  function getal(x, standaard) {
    return typeof x === 'number' && eindig(x) ? x : standaard;
  }

  function vmVan(d) {
    if (!d) return 1;
    var vorm = getal(d.vorm, 0);
    var mor = getal(d.mor, 60);
    var rt = getal(d.rt, 70);
    var vh = getal(d.vh, 0);
    return 1 + 0.010 * klem(-2, 2, vorm) + 0.0005 * (mor - 60) - 0.0007 * max(0, 70 - rt) -
      0.001 * max(0, vh - 50);
  }

  // ---- age and contracts ---------------------------------------------------

  var DATUM = /^\d{4}-\d{2}-\d{2}/;

  // Year of a year-month-day text, or NaN when it is not one. Cheap enough
  // for every player of the world: four digits are read without cutting the
  // text (anything else is read as the text's first four characters).
  function jaarVan(t) {
    if (t.length < 10 || t.charCodeAt(4) !== 45 || t.charCodeAt(7) !== 45) return NaN;
    var j = 0;
    for (var i = 0; i < 4; i++) {
      var c = t.charCodeAt(i) - 48;
      if (c < 0 || c > 9) return +t.slice(0, 4);
      j = j * 10 + c;
    }
    return j;
  }

  // Whether month and day of `a` come before those of `b` (texts of ten
  // characters or more, compared as text).
  function eerderInJaar(a, b) {
    for (var i = 5; i < 10; i++) {
      var x = a.charCodeAt(i);
      var y = b.charCodeAt(i);
      if (x !== y) return x < y;
    }
    return false;
  }

  // Whole years between a birth date and a date (both year-month-day texts).
  function leeftijdOp(geboren, datum) {
    if (typeof geboren !== 'string' || typeof datum !== 'string') return null;
    return leeftijdInJaar(geboren, datum, jaarVan(datum));
  }

  // The same, with the year of `datum` already read (`dj`): applying scores
  // asks it for every player on one date.
  function leeftijdInJaar(geboren, datum, dj) {
    var gj = jaarVan(geboren);
    if (gj !== gj || dj !== dj) return null;
    var jaren = dj - gj;
    if (eerderInJaar(datum, geboren)) jaren--;
    return jaren;
  }

  function beginJaar(st) {
    var m = st && typeof st.seizoen === 'string' ? /^(\d{4})\//.exec(st.seizoen) : null;
    return m ? Number(m[1]) : EERSTE_SEIZOEN;
  }

  function seizoenIndex(st) {
    var j = st && st.jaar;
    return geheel(j) && j >= 0 ? j : 0;
  }

  // The date the game stands at: today day by day; week by week the day of
  // the last league round played (from the calendar, when it is there);
  // before the first round 1 August of the season's first year.
  function peildatum(st) {
    if (st && st.dagModus && typeof st.dag === 'string' && DATUM.test(st.dag)) return st.dag;
    var kal = functie(module('KALENDER'), 'rondeDatum');
    if (kal && st && geheel(st.ronde) && st.ronde > 0) {
      var p = kal(st, st.ronde - 1);
      var dag = isLijst(p) ? (p[1] || p[0]) : p;
      if (typeof dag === 'string' && DATUM.test(dag)) return dag;
    }
    return (beginJaar(st) + seizoenIndex(st)) + '-08-01';
  }

  function databaseLeeftijd(p) {
    var lft = p.lft0 !== undefined ? p.lft0 : p.lft;
    return typeof lft === 'number' && eindig(lft) ? lft : null;
  }

  // Seasons a player's contract runs after the current one at the start of
  // the world: fixed per player (his id hashed with ":contract").
  function beginContract(p) {
    if (!p || typeof p.id !== 'string') throw new TypeError('beginContract: een speler verwacht');
    var x = Engine.vastGetalVan(p.id, ':contract');
    var lft = databaseLeeftijd(p);
    if (lft === null) lft = ONBEKENDE_LEEFTIJD;
    if (lft >= 33) return x < 0.6 ? 0 : 1;
    if (lft >= 30) return x < 0.3 ? 0 : x < 0.75 ? 1 : 2;
    return x < 0.12 ? 0 : x < 0.42 ? 1 : x < 0.75 ? 2 : 3;
  }

  // ---- derived player fields -----------------------------------------------

  var pzInGebruik = new WeakMap(); // world object -> potential seed of the cached potentials
  // Club record (the free agents' included) -> what the attributes of its
  // squad players were last worked out from: one flat list in squad order,
  // BRON_N entries per player (the player record, the attribute function,
  // the attribute record, score, age, original line and the training
  // offsets as text). The attributes follow from the id, the original line,
  // the age, the score and the training offsets; they are worked out again
  // only when one changed, or when the entry at the player's place in his
  // squad is not his. One list per club rather than a record per player: a
  // new game writes them for every player of the world.
  var eigBron = new WeakMap();
  var BRON_N = 7;

  function eigBronVan(club) {
    var b = eigBron.get(club);
    if (!b) {
      b = [];
      eigBron.set(club, b);
    }
    return b;
  }

  function atSleutel(at) {
    if (!at || typeof at !== 'object') return '';
    var ks = Object.keys(at);
    if (ks.length === 0) return '';
    ks.sort();
    var t = '';
    for (var i = 0; i < ks.length; i++) t += ks[i] + '=' + at[ks[i]] + ';';
    return t;
  }

  // The attributes of the n-th squad player of a club, with the club's list
  // of what they were worked out from (filled in squad order).
  function werkEigBij(p, d, eigenschappen, bron, n) {
    var at = atSleutel(d && d.at);
    var lijn = p.pos0 || p.pos;
    var o = n * BRON_N;
    if (bron[o] === p && bron[o + 1] === eigenschappen && bron[o + 2] === p.eig && p.eig && bron[o + 3] === p.score &&
        bron[o + 4] === p.lft && bron[o + 5] === lijn && bron[o + 6] === at) return;
    p.eig = eigenschappen(p, d);
    bron[o] = p;
    bron[o + 1] = eigenschappen;
    bron[o + 2] = p.eig;
    bron[o + 3] = p.score;
    bron[o + 4] = p.lft;
    bron[o + 5] = lijn;
    bron[o + 6] = at;
  }

  function elkeIn(l, f) {
    if (!isLijst(l)) return;
    for (var i = 0; i < l.length; i++) f(l[i]);
  }

  function elkeSpelerRecord(data, f) {
    var clubs = data.clubs;
    for (var i = 0; i < clubs.length; i++) {
      var c = clubs[i];
      if (!c) continue;
      elkeIn(c.spelers, f);
      elkeIn(c.jeugd, f);
      elkeIn(c.uitgeleend, f);
    }
    if (data.vrij) elkeIn(data.vrij.spelers, f);
  }

  function pasSpelerToe(p, d, jaar, cj, datum, dj) {
    if (p.start === undefined) {
      p.start = p.score;
      p.lft0 = p.lft === undefined ? null : p.lft;
      p.rol0 = p.rol;
      p.pos0 = p.pos;
      p.breed0 = !!p.breed;
    }
    var rol = d && typeof d.rol === 'string' ? d.rol : null;
    if (rol !== null && LIJN_VELD.has(rol)) {
      p.rol = rol;
      p.pos = LIJN_VELD.get(rol);
      p.breed = false;
    } else {
      p.rol = p.rol0;
      p.pos = p.pos0;
      p.breed = p.breed0;
    }
    p.lp = d && d.lp && typeof d.lp === 'object' ? d.lp : null;

    var ct = d && geheel(d.ct) ? d.ct : cj + beginContract(p);
    p.ct = ct;
    p.cr = ct - jaar;
    p.ln = d && typeof d.ln === 'number' ? d.ln : null;

    var lft = null;
    if (typeof p.gd === 'string') lft = leeftijdInJaar(p.gd, datum, dj);
    if (lft === null) lft = p.lft0 === null ? null : p.lft0 + jaar;
    p.lft = lft;

    var sb = d ? getal(d.sb, 0) : 0;
    var ont = d ? getal(d.ont, 0) : 0;
    p.basis = klem(20, 95, rond(p.start + sb));
    p.score = klem(20, 95, rond(p.start + sb + ont));
    p.vm = vmVan(d);
  }

  // Writes the derived fields onto every squad player and free agent: kept
  // database values, current position, learned positions, contract, age,
  // score at the start of the season and now, form-and-morale factor and
  // attributes. Last the academy updates its own players.
  function pasScoresToe(data, st) {
    controleerData(data);
    controleerStaat(st, 'pasScoresToe');
    var dyn = dynKaart(st);

    var pz = st.pz === undefined ? null : st.pz;
    if (!pzInGebruik.has(data) || pzInGebruik.get(data) !== pz) {
      elkeSpelerRecord(data, function (p) {
        var h = p ? p._sp : undefined;
        if (h !== undefined && h.pot !== undefined) h.pot = undefined;
      });
      pzInGebruik.set(data, pz);
    }
    // the potentials asked for without a state follow this game's seed
    if (typeof Engine.zetPotentieelZaad === 'function') Engine.zetPotentieelZaad(pz);

    var jaar = seizoenIndex(st);
    var cj = geheel(st.cj) ? st.cj : 0;
    var datum = peildatum(st);
    var dj = jaarVan(datum);
    var eigenschappen = typeof Engine.eigenschappen === 'function' ? Engine.eigenschappen : null;
    // every age is written anew: recovery reads them again
    if (typeof Engine.vergeetLeeftijden === 'function') Engine.vergeetLeeftijden();
    var clubs = Engine.metVrij(data);
    for (var i = 0; i < clubs.length; i++) {
      var spelers = clubs[i] && clubs[i].spelers;
      if (!isLijst(spelers)) continue;
      var bron = eigenschappen ? eigBronVan(clubs[i]) : null;
      var n = 0;
      for (var k = 0; k < spelers.length; k++) {
        var p = spelers[k];
        if (!p || typeof p.id !== 'string') continue;
        var d = dyn[p.id];
        if (!d || typeof d !== 'object') d = undefined;
        pasSpelerToe(p, d, jaar, cj, datum, dj);
        if (bron) werkEigBij(p, d, eigenschappen, bron, n++);
      }
      // players who left the squad keep no entry
      if (bron && bron.length > n * BRON_N) bron.length = n * BRON_N;
    }
    var werkBij = functie(module('JEUGD'), 'werkBij');
    if (werkBij) werkBij(data, st);
  }

  // ---- the world as in the database ----------------------------------------

  var database = new WeakMap(); // world object -> Map(club record -> its database lists)

  function kopie(l) {
    return isLijst(l) ? l.slice() : l;
  }

  // The database lists of every club, kept the first time they are asked
  // for (the world is then as the database made it); `nieuw` tells whether
  // that happened just now.
  function databaseVan(data) {
    var b = database.get(data);
    var nieuw = !b;
    if (!b) {
      b = new Map();
      data.clubs.forEach(function (c) {
        if (!c || typeof c !== 'object') return;
        b.set(c, { spelers: kopie(c.spelers), jeugd: kopie(c.jeugd), uitgeleend: kopie(c.uitgeleend) });
        if (!heeft.call(c, 'divisie0')) c.divisie0 = c.divisie;
      });
      database.set(data, b);
    }
    return { lijsten: b, nieuw: nieuw };
  }

  // Puts every squad, academy and loan list back as in the database, empties
  // the free agents, puts every club back in its starting league and builds
  // the index anew. Also used when a saved game fails to load.
  function herstelWereld(data) {
    controleerData(data);
    var db = databaseVan(data);
    // Just kept: the world is the database world, nothing to put back.
    if (!db.nieuw) {
      data.clubs.forEach(function (c) {
        var lijsten = c && db.lijsten.get(c);
        if (!lijsten) return;
        if (lijsten.spelers !== undefined) c.spelers = kopie(lijsten.spelers);
        if (lijsten.jeugd !== undefined) c.jeugd = kopie(lijsten.jeugd);
        if (lijsten.uitgeleend !== undefined) c.uitgeleend = kopie(lijsten.uitgeleend);
        if (heeft.call(c, 'divisie0')) c.divisie = c.divisie0;
      });
      if (data.vrij && typeof data.vrij === 'object') {
        data.vrij.spelers = [];
        data.vrij.jeugd = [];
      }
    }
    var markt = functie(module('MARKT'), 'herstelSelecties');
    if (markt) markt(data);
    var seizoen = functie(module('SEIZOEN'), 'herstelIndeling');
    if (seizoen) seizoen(data);
    if (db.nieuw && !markt && !seizoen) Engine.indexeer(data);
    else Engine.herindexeer(data);
  }

  // League membership changed by the game (league key -> club ids), laid over
  // the starting membership.
  function pasIndelingToe(data, st) {
    var indeling = st.indeling;
    if (!indeling || typeof indeling !== 'object') return;
    Object.keys(indeling).forEach(function (sleutel) {
      var key = Number(sleutel);
      var ids = indeling[sleutel];
      if (!geheel(key) || !isLijst(ids)) return;
      ids.forEach(function (id) {
        var c = Engine.club(data, id);
        if (c && data.clubs.indexOf(c) >= 0) c.divisie = key;
      });
    });
  }

  // ---- players known by an older id ----------------------------------------
  // Youth players who moved up into a reserve team carry their academy id in
  // `van`; a game saved before that names them by the old id.

  function loop(x, f) {
    if (isLijst(x)) {
      for (var i = 0; i < x.length; i++) {
        if (typeof x[i] === 'string') f(x[i], x, i, false);
        else if (x[i] && typeof x[i] === 'object') loop(x[i], f);
      }
    } else if (x && typeof x === 'object') {
      Object.keys(x).forEach(function (k) {
        f(k, x, k, true);
        var v = x[k];
        if (typeof v === 'string') f(v, x, k, false);
        else if (v && typeof v === 'object') loop(v, f);
      });
    }
  }

  function hernoemOudeIds(data, st) {
    var oud = new Map();
    data.clubs.forEach(function (c) {
      if (!c || typeof c.jong !== 'string' || !isLijst(c.spelers)) return;
      c.spelers.forEach(function (p) {
        if (p && typeof p.van === 'string' && p.van !== '' && p.van !== p.id) oud.set(p.van, p.id);
      });
    });
    if (oud.size === 0) return 0;
    var gevonden = new Set();
    loop(st, function (s) { if (oud.has(s)) gevonden.add(s); });
    if (gevonden.size === 0) return 0;

    var dyn = dynKaart(st);
    var nieuw = new Set();
    gevonden.forEach(function (o) {
      var n = oud.get(o);
      nieuw.add(n);
      if (heeft.call(dyn, o)) {
        dyn[n] = dyn[o];
        delete dyn[o];
      }
    });
    function zonderNieuw(lijst) {
      return lijst.filter(function (e) {
        var id = e && typeof e === 'object' ? e.id : e;
        return !nieuw.has(id);
      });
    }
    if (st.markt && isLijst(st.markt.gedaan)) st.markt.gedaan = zonderNieuw(st.markt.gedaan);
    if (st.jeugd && isLijst(st.jeugd.door)) st.jeugd.door = zonderNieuw(st.jeugd.door);

    loop(st, function (s, houder, plek, isSleutel) {
      if (!gevonden.has(s)) return;
      var n = oud.get(s);
      if (isSleutel) {
        if (!heeft.call(houder, n)) houder[n] = houder[s];
        delete houder[s];
      } else {
        houder[plek] = n;
      }
    });
    var log = typeof TriveloLog === 'function' ? TriveloLog : null;
    if (log) log('spel van voor de tweede elftallen: ' + gevonden.size + ' jeugdspelers naar hun nieuwe nummer gezet');
    return gevonden.size;
  }

  // ---- the standard records of other modules --------------------------------

  function nieuweTraining() {
    var f = typeof Engine.nieuweTraining === 'function' ? Engine.nieuweTraining : null;
    if (f) return f();
    return {
      intensiteit: 'normaal',
      focus: 'algemeen',
      extra: Object.create(null),
      rust: [],
      positie: [],
      individueel: [null, null, null],
      eigenschap: [null, null, null],
    };
  }

  function nieuweVoorbereiding() {
    var f = typeof Engine.nieuweVoorbereiding === 'function' ? Engine.nieuweVoorbereiding : null;
    if (f) return f();
    return { over: 6, gespeeld: [], gepland: null, klaar: false };
  }

  function geefBasisDyn(data, st) {
    var dyn = dynKaart(st);
    data.clubs.forEach(function (c) {
      if (!c || !isLijst(c.spelers)) return;
      c.spelers.forEach(function (p) {
        if (p && typeof p.id === 'string' && !(dyn[p.id] && typeof dyn[p.id] === 'object')) dyn[p.id] = nieuweDyn();
      });
    });
  }

  // ---- a new game ----------------------------------------------------------

  function geenCompetitie() {
    var e = new Error(tekst('Deze club speelt niet in een competitie van het spel.',
      'This club does not play in any of the leagues in the game.'));
    e.code = 'geenCompetitie';
    return e;
  }

  // A new game for the manager of a club. The same seed, club and database
  // give the same fixtures, potential seed and background fixtures: every
  // draw comes from the game's generator in a fixed order.
  function nieuwSpel(data, clubId, manager, seed) {
    controleerData(data);
    if (typeof clubId !== 'string' || clubId === '') throw new TypeError('nieuwSpel: een club-id verwacht');
    if (typeof manager !== 'string') throw new TypeError('nieuwSpel: de naam van de manager moet een tekst zijn');
    if (seed != null && (typeof seed !== 'number' || !eindig(seed))) {
      throw new TypeError('nieuwSpel: seed moet een getal zijn');
    }

    // 1. the game's generator
    var rnd = Engine.maakRng(seed == null ? Engine.nieuweSeed() : seed);

    // 2. undo what an earlier game did to the world
    herstelWereld(data);

    // 3. the club's league
    var club = Engine.club(data, clubId);
    if (!club || data.clubs.indexOf(club) < 0) throw geenCompetitie();
    var divisie = club.divisie;
    var tabel = Engine.LIGAS;
    if (!tabel || !geheel(divisie) || !heeft.call(tabel, divisie)) throw geenCompetitie();

    // 4. every squad player of every club gets the base record
    var dyn = Object.create(null);
    for (var i = 0; i < data.clubs.length; i++) {
      var c = data.clubs[i];
      if (!c || !isLijst(c.spelers)) continue;
      for (var k = 0; k < c.spelers.length; k++) {
        var p = c.spelers[k];
        if (p && typeof p.id === 'string') dyn[p.id] = nieuweDyn();
      }
    }

    // 5. the state record with the manager's fixture list
    var st = {
      v: 1,
      pv: 2,
      seizoen: data.seizoen,
      jaar: 0,
      manager: manager,
      clubId: clubId,
      divisie: divisie,
      ronde: 0,
      schema: Engine.schemaVoor(data, divisie, rnd),
      uitslagen: [],
      rest: [],
      dyn: dyn,
      opstelling: null,
      training: nieuweTraining(),
      voor: nieuweVoorbereiding(),
      beker: null,
      pz: null,
    };

    // 6. the manager's club does not start with a bye
    Engine.eigenSchemaVooraan(st);

    // 7. the potential seed
    st.pz = Math.floor(rnd() * 1000000);

    // 8. the background leagues
    Engine.nieuweRest(data, st, rnd);

    // 9. derived player fields
    pasScoresToe(data, st);

    // 10. the assistant picks the line-up
    if (typeof Engine.autoOpstelling === 'function') st.opstelling = Engine.autoOpstelling(data, st, clubId);

    // 11. the national cup with its first draw
    if (typeof Engine.nieuweBekerVoor === 'function') Engine.nieuweBekerVoor(data, st, rnd);

    // 12. the modules' own start
    roep('nieuwSpel', data, st, rnd);
    return vasteVorm(st);
  }

  // Members the game state gets during play (the round played so far, the
  // day's and the week's lists, the kick-off record, ...). A new or loaded
  // game has them all from the start, empty: a member left undefined is
  // never stored. The state then keeps one shape all season, and the code
  // that reads it every day and every match is not thrown back each time a
  // member appears. A member is emptied, never deleted, for the same reason.
  // Each is written by name: members added by a computed key would turn the
  // record into a slow one of its own.
  function vasteVorm(st) {
    if (!heeft.call(st, 'ewKand')) st.ewKand = undefined;
    if (!heeft.call(st, 'ewWacht')) st.ewWacht = undefined;
    if (!heeft.call(st, 'vooraf')) st.vooraf = undefined;
    if (!heeft.call(st, 'beslist')) st.beslist = undefined;
    if (!heeft.call(st, 'geblesseerd')) st.geblesseerd = undefined;
    if (!heeft.call(st, 'vertrouwd')) st.vertrouwd = undefined;
    if (!heeft.call(st, 'elftalWeek')) st.elftalWeek = undefined;
    if (!heeft.call(st, 'lwDag')) st.lwDag = undefined;
    if (!heeft.call(st, 'twMeld')) st.twMeld = undefined;
    if (!heeft.call(st, 'niveau0')) st.niveau0 = undefined;
    if (!heeft.call(st, 'maand')) st.maand = undefined;
    if (!heeft.call(st, 'dagSim')) st.dagSim = undefined;
    if (!heeft.call(st, 'bekerVandaag')) st.bekerVandaag = undefined;
    if (!heeft.call(st, 'euVandaag')) st.euVandaag = undefined;
    if (!heeft.call(st, 'tijdelijk')) st.tijdelijk = undefined;
    if (!heeft.call(st, 'naco')) st.naco = undefined;
    if (!heeft.call(st, 'indeling')) st.indeling = undefined;
    if (!heeft.call(st, 'jongOmlaag')) st.jongOmlaag = undefined;
    if (!heeft.call(st, 'aftrap')) st.aftrap = undefined;
    return st;
  }

  // ---- a saved game --------------------------------------------------------

  // Lays a saved game over the world as it is in the database: base members
  // of the dynamic records, players known by an older id, squads (with the
  // game's transfers replayed by the market), base records for new squad
  // players, the saved leagues, defaults for older saves, derived fields.
  function herbouwWereld(data, st, uitgepakt) {
    controleerData(data);
    controleerStaat(st, 'herbouwWereld');
    if (st.dyn != null && !uitgepakt) {
      Object.keys(st.dyn).forEach(function (id) {
        var d = st.dyn[id];
        if (!d || typeof d !== 'object' || isLijst(d)) {
          throw new TypeError('herbouwWereld: het dynamische record van ' + id + ' is geen record');
        }
      });
    }

    // 1. missing base members get their defaults (unless the storage module's
    // unpacking, which checks and fills every record, has just done so)
    var dyn = dynKaart(st);
    if (!uitgepakt) Object.keys(dyn).forEach(function (id) {
      var d = dyn[id];
      for (var i = 0; i < DYN_VELDEN.length; i++) {
        var v = DYN_VELDEN[i];
        if (d[v] === undefined) d[v] = DYN_BASIS[v];
      }
    });

    // 2. players known by an older id
    hernoemOudeIds(data, st);

    // 3. squads and academies back as in the database, then the game's moves
    herstelWereld(data);
    var replay = functie(module('MARKT'), 'pasTransfersToe');
    if (replay) replay(data, st);
    else if (typeof Engine.herstelOud === 'function') Engine.herstelOud(data, st);

    // 4. base records for squad players who have none
    geefBasisDyn(data, st);

    // 5. every club in its saved league
    var indeling = functie(module('SEIZOEN'), 'pasToe');
    if (indeling) indeling(data, st);
    else pasIndelingToe(data, st);

    // 6. what an older save lacks
    if (!geheel(st.jaar)) st.jaar = 0;
    if (st.divisie == null) st.divisie = 1;
    if (!geheel(st.ronde)) st.ronde = 0;
    if (!isLijst(st.uitslagen)) st.uitslagen = [];
    if (!isLijst(st.rest)) st.rest = st.ander && typeof st.ander === 'object' ? [st.ander] : [];
    delete st.ander;
    if (!st.training || typeof st.training !== 'object') st.training = nieuweTraining();
    var contracten = functie(module('CONTRACT'), 'vulAan');
    if (contracten) contracten(data, st);

    // 7. derived player fields
    pasScoresToe(data, st);
    return st;
  }

  Object.assign(Engine, {
    DYN_BASIS: DYN_BASIS,
    haken: haken,
    roep: roep,
    haak: haak,
    nieuweDyn: nieuweDyn,
    dynVan: dynVan,
    zorgDyn: zorgDyn,
    vmVan: vmVan,
    leeftijdOp: leeftijdOp,
    peildatum: peildatum,
    beginContract: beginContract,
    pasScoresToe: pasScoresToe,
    herstelWereld: herstelWereld,
    hernoemOudeIds: hernoemOudeIds,
    nieuwSpel: nieuwSpel,
    vasteVorm: vasteVorm,
    herbouwWereld: herbouwWereld,
  });
})(globalThis.Engine || (globalThis.Engine = {}));
