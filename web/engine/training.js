/* Training and development.
   Owns the training settings of the manager's club (`st.training`, made by
   `nieuweTraining`; intensities TRAINING, focuses FOCUS with their attribute
   preferences EIG_FOCUS), the weekly training of every club in the world
   (`train`: morale drift, form, weeks without playing, growth toward the
   potential with the season caps and the league thermostat, individual
   training, the attribute that moved, training injuries), a player's
   aptitude (`talent`) and potential (`potentieel`, `verwachtePiek`, the
   staff's estimate `stafSchatting`), ages on birthdays (`werkLeeftijdenBij`),
   position training (`startPositie`, `stopPositie`, `positieWeken`) and
   formation familiarity (`vertrouwd`).
   A season's development `ont` is kept at three decimals in the running game,
   as the saved game keeps it, so a game plays on the same after a reload.
   Aptitude and potential are cached on the player records as hidden members;
   the potential follows the game's potential seed, and a cached value made
   under another seed is never used. Staff (STAF), facilities (FAC), the
   coaching licence (VISIE), mentors (MENTOR) and playing status (CONTRACT)
   are looked up when used; without them every factor is 1. */
(function (Engine) {
  'use strict';

  var Math = globalThis.Math;
  var Number = globalThis.Number;
  var isLijst = Array.isArray;
  var rond = Math.round;
  var floor = Math.floor;
  var klem = Engine.klem;
  var tabel = Engine.tabel;
  var verborgenVeld = Engine.verborgenVeld;
  var heeft = Object.prototype.hasOwnProperty;

  var MAX_POSITIE = 3;

  var TRAINING = tabel({
    licht: { label: ['Licht', 'Light'], groei: 0.7, herstel: 3, risico: 0 },
    normaal: { label: ['Normaal', 'Normal'], groei: 1, herstel: 0, risico: 0.0005 },
    zwaar: { label: ['Zwaar', 'Heavy'], groei: 1.35, herstel: -4, risico: 0.004 },
  });

  var FOCUS = tabel({
    algemeen: ['Algemeen', 'General'],
    aanval: ['Aanval', 'Attack'],
    verdediging: ['Verdediging', 'Defence'],
    conditie: ['Conditie', 'Stamina'],
    tactiek: ['Tactiek', 'Tactics'],
    tegenstander: ['Tegenstander', 'Opponent'],
    spelhervattingen: ['Spelhervattingen', 'Set pieces'],
  });

  var EIG_FOCUS = tabel({
    aanval: tabel({ afwerken: 3, techniek: 2, snelheid: 1.5, passen: 1 }),
    verdediging: tabel({ verdedigen: 3, fysiek: 2, snelheid: 1, passen: 0.5 }),
    conditie: tabel({ fysiek: 3, snelheid: 2 }),
    spelhervattingen: tabel({ passen: 2.5, afwerken: 2, techniek: 1 }),
  });

  // Growth room by age: what a player of ordinary aptitude still grows.
  var RUIMTE = [27, 25, 22, 18, 14, 10.5, 7.5, 5.5, 3.5, 2.5, 1.5, 0.5];  // ages 15 to 26
  // Aptitude rows: up to age, usual log2 ratio of value to score, spread.
  var AANLEG = [[19, 2.3, 2.2], [21, 4.3, 0.9], [23, 4.35, 0.5], [26, 4.1, 0.4]];

  var FOCUS_PLUS = tabel({
    aanval: function (p) { return p.pos === 'A' || p.rol === 'AM' || p.rol === 'RM' || p.rol === 'LM' ? 0.03 : -0.01; },
    verdediging: function (p) { return p.pos === 'V' || p.pos === 'K' || p.rol === 'VM' ? 0.03 : -0.01; },
    conditie: function () { return -0.01; },
    spelhervattingen: function () { return -0.01; },
    tactiek: function () { return -0.01; },
    tegenstander: function () { return -0.02; },
  });

  // Patience of an agreed playing status when the contract module has none
  // of its own: [weeks, weekly loss].
  function geduldVan(status) {
    var C = Engine.CONTRACT;
    if (C && typeof C.geduld === 'function') {
      try {
        var g = C.geduld(status);
        if (isLijst(g) && g.length >= 2) return g;
      } catch (e) { /* no patience */ }
    }
    return null;
  }

  function tekst(nl, en) {
    return typeof L === 'function' ? L(nl, en) : nl;
  }
  function rond1(x) {
    return rond(x * 10) / 10;
  }
  function rond2(x) {
    return rond(x * 100) / 100;
  }
  function rond3(x) {
    return rond(x * 1000) / 1000;
  }
  function getal(x, standaard) {
    return typeof x === 'number' && x === x ? x : standaard;
  }
  function willekeur() {
    return Engine.willekeur();
  }
  function staf(st, soort, standaard) {
    return Engine.stafEffectVan(st, soort, standaard);
  }
  function functie(modNaam, naam) {
    var m = Engine[modNaam];
    return m && typeof m[naam] === 'function' ? m[naam].bind(m) : null;
  }
  function uitModule(modNaam, naam, args, standaard) {
    var f = functie(modNaam, naam);
    if (!f) return standaard;
    try {
      var v = f.apply(null, args);
      return typeof v === 'number' && Number.isFinite(v) ? v : standaard;
    } catch (e) {
      return standaard;
    }
  }

  // ---- the training record -------------------------------------------------------

  function nieuweTraining() {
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

  function training(st) {
    var t = st.training;
    if (!t || typeof t !== 'object') t = st.training = nieuweTraining();
    if (!t.extra || typeof t.extra !== 'object' || isLijst(t.extra)) t.extra = Object.create(null);
    else if (Object.getPrototypeOf(t.extra) !== null) Object.setPrototypeOf(t.extra, null);
    if (!isLijst(t.rust)) t.rust = [];
    if (!isLijst(t.positie)) t.positie = [];
    if (!TRAINING[t.intensiteit]) t.intensiteit = 'normaal';
    if (!FOCUS[t.focus]) t.focus = 'algemeen';
    return t;
  }

  // The attributes of a player's line by weight, heaviest first.
  function lijnGewichten(p) {
    var G = Engine.EIG_GEWICHT;
    var l = p && (p.pos0 || p.pos);
    return G && G[l] ? G[l] : G ? G.M : [];
  }

  // The attribute a player trains when none was chosen: his line's main one.
  function standaardFocus(p) {
    var g = lijnGewichten(p);
    return g.length ? g[0][0] : 'techniek';
  }

  function gewichtVan(p, attr) {
    var g = lijnGewichten(p);
    for (var i = 0; i < g.length; i++) if (g[i][0] === attr) return g[i][1];
    return 0;
  }

  // Sets (or, with no attribute, clears) a player's individual training.
  function zetExtra(st, id, attr) {
    if (typeof id !== 'string' || id === '') return { ok: false, fout: tekst('Onbekende speler.', 'Unknown player.') };
    var t = training(st);
    if (attr == null || attr === '') delete t.extra[id];
    else if (typeof attr !== 'string') return { ok: false, fout: tekst('Onbekende eigenschap.', 'Unknown attribute.') };
    else t.extra[id] = attr;
    return { ok: true };
  }

  // Individual training of the older form (three places) moves into `extra`.
  function oudeExtra(data, st) {
    var t = training(st);
    var ind = t.individueel;
    if (!isLijst(ind)) return;
    var eig = isLijst(t.eigenschap) ? t.eigenschap : [];
    for (var i = 0; i < ind.length; i++) {
      var id = ind[i];
      if (typeof id !== 'string' || id === '') continue;
      t.extra[id] = typeof eig[i] === 'string' && eig[i] !== '' ? eig[i] : '?';
    }
    t.individueel = [null, null, null];
    t.eigenschap = [null, null, null];
    Object.keys(t.extra).forEach(function (id) {
      if (t.extra[id] !== '?') return;
      var p = Engine.speler(data, id);
      t.extra[id] = standaardFocus(p);
    });
  }

  // ---- age -----------------------------------------------------------------------

  function ruimte(lft) {
    if (!(lft <= 26)) return 0;
    var i = lft < 15 ? 0 : floor(lft) - 15;
    return RUIMTE[i];
  }

  function groeiPerWeek(lft) {
    if (lft <= 19) return 0.12;
    if (lft <= 21) return 0.09;
    if (lft <= 23) return 0.06;
    if (lft <= 26) return 0.025;
    if (lft <= 29) return 0;
    if (lft <= 31) return -0.03;
    if (lft <= 33) return -0.06;
    return -0.1;
  }

  function plafond(lft) {
    return lft <= 21 ? 9 : lft <= 24 ? 6 : 4;
  }

  function databaseScore(p) {
    return getal(p.start !== undefined ? p.start : p.score, 50);
  }
  function databaseLeeftijd(p) {
    var l = p.lft0 !== undefined ? p.lft0 : p.lft;
    return typeof l === 'number' && l === l ? l : null;
  }
  function scoreFactor(score) {
    return klem(0.42, 1.15, 1.15 - (score - 48) / 48);
  }

  // A year-month-day text as the number yyyymmdd, or NaN when its first ten
  // characters are not digits with dashes at the usual places. The age on
  // the date numbered D of a player born on the date numbered B is then
  // floor((D - B) / 10000): the years between them, one less before the
  // birthday, exactly as the texts give it.
  function datumGetal(t) {
    if (t.length < 10 || t.charCodeAt(4) !== 45 || t.charCodeAt(7) !== 45) return NaN;
    var n = 0;
    for (var i = 0; i < 10; i++) {
      if (i === 4 || i === 7) continue;
      var c = t.charCodeAt(i) - 48;
      if (c < 0 || c > 9) return NaN;
      n = n * 10 + c;
    }
    return n;
  }

  // What is known of a list of players (squad, academy, free agents) from
  // the day before, kept beside the list: at each place the player, his
  // birth date as a number (NO_DATE without one, NaN for a text that is
  // not a plain date) and the age he was last given or found with. A place
  // is read again when another player stands there.
  // An age kept is only trusted while the same game moves forward in time:
  // another game, or an earlier date, starts the lists afresh.
  var NO_DATE = -1;
  var geboorten = new WeakMap();
  var geboorteSt = null;
  var geboorteDg = NaN;
  function geboorteKaart(l) {
    var g = geboorten.get(l);
    if (g === undefined) {
      g = { ps: [], bs: [], as: [] };
      geboorten.set(l, g);
    }
    if (g.ps.length > l.length) g.ps.length = g.bs.length = g.as.length = l.length;
    return g;
  }

  // Ages of every birth-dated player (squads, free agents, academies) at the
  // game's reference date. A squad player's attributes follow his age, so
  // they are worked out again on his birthday, as applying scores would.
  // It runs every day of day-by-day play for some 117,000 players, whose
  // records lie all over memory: a player is visited only when he is new at
  // his place or his age by the kept birth number differs from the one kept.
  // A birth date is fixed once the world is unpacked, and the only other
  // writer of an age (applying scores) takes it from the birth date too.
  function werkLeeftijdenBij(data, st) {
    var datum = Engine.peildatum(st);
    var clubs = Engine.metVrij(data);
    var dg = typeof datum === 'string' ? datumGetal(datum) : NaN;
    if (st !== geboorteSt || !(dg >= geboorteDg)) {
      geboorten = new WeakMap();
      geboorteSt = st;
    }
    geboorteDg = dg;
    for (var i = 0; i < clubs.length; i++) {
      var c = clubs[i];
      if (!c) continue;
      // recovery keeps the squad's ages: it is told when one changed
      if (isLijst(c.spelers) && leeftijdenVan(c.spelers, true, dg, datum, st) && typeof Engine.leeftijdGewijzigd === 'function') Engine.leeftijdGewijzigd(c);
      if (isLijst(c.jeugd)) leeftijdenVan(c.jeugd, false, dg, datum, st);
    }
  }

  function leeftijdenVan(l, selectie, dg, datum, st) {
    var g = geboorteKaart(l);
    var ps = g.ps;
    var bs = g.bs;
    var as = g.as;
    var n = l.length;
    var gewijzigd = false;
    for (var i = 0; i < n; i++) {
      var p = l[i];
      var b;
      if (ps[i] === p) {
        b = bs[i];
        if (b === NO_DATE) continue;
        if (b === b && dg === dg && floor((dg - b) / 10000) === as[i]) continue;
      } else {
        ps[i] = p;
        b = bs[i] = p && typeof p.gd === 'string' ? datumGetal(p.gd) : NO_DATE;
        as[i] = -1;
        if (b === NO_DATE) continue;
      }
      if (nieuweLeeftijd(p, b === b && dg === dg ? floor((dg - b) / 10000) : Engine.leeftijdOp(p.gd, datum), selectie, st, as, i)) gewijzigd = true;
    }
    return gewijzigd;
  }

  // A visited player: his age is written when it changed (then true), and
  // his attributes (squad players) worked out again.
  function nieuweLeeftijd(p, a, selectie, st, as, i) {
    as[i] = p.lft;
    if (a === null || a !== a || a === p.lft) return false;
    p.lft = as[i] = a;
    var dyn = st && st.dyn ? st.dyn : null;
    if (selectie && typeof Engine.eigenschappen === 'function' && p.eig) Engine.eigenschappen(p, dyn ? dyn[p.id] : null);
    return true;
  }

  // ---- aptitude and potential -----------------------------------------------------------

  // A player's aptitude (0.65 to 1.8), cached on the player.
  function talent(p) {
    if (!p) return 1;
    var h = Engine.spelerCaches(p);
    if (typeof h.talent === 'number') return h.talent;
    var t = berekenTalent(p);
    h.talent = t;
    return t;
  }

  function berekenTalent(p) {
    var score = databaseScore(p);
    var lft = databaseLeeftijd(p);
    var sf = scoreFactor(score);
    if (typeof p.pa === 'number' && lft !== null && lft <= 26) {
      return rond2(klem(0.65, 1.8, (p.pa - score) / Math.max(0.5, ruimte(lft) * sf)));
    }
    if (typeof p.talent === 'number' && Number.isFinite(p.talent)) return p.talent;
    if (lft !== null && lft <= 26) {
      var t = 1;
      if (typeof p.waarde === 'number' && p.waarde > 0 && !p.geschat) {
        var rij = null;
        for (var i = 0; i < AANLEG.length; i++) if (AANLEG[i][0] >= lft) { rij = AANLEG[i]; break; }
        if (rij) {
          var ratio = Math.log2(p.waarde / (0.03 * Math.exp((score - 50) / 7.2)));
          t = 1 + 0.2 * klem(-1.5, 2, (ratio - rij[1]) / rij[2]);
        }
      }
      t += (Engine.vastGetalVan(String(p.id), ':aanleg') - 0.5) * 0.24;
      return rond2(klem(0.65, 1.5, t));
    }
    return 1;
  }

  // The potential seed whose potentials are cached; set whenever scores are
  // applied for a game, so another game's seed never reads an old value.
  var pzNu = null;
  function zetPotentieelZaad(pz) {
    pzNu = typeof pz === 'number' ? pz : null;
  }

  function variatie(p, pz) {
    if (pz === null || p.verzonnen || p.gemaakt) return 0;
    var lft = databaseLeeftijd(p);
    if (lft === null || lft > 21) return 0;
    var breedte = lft <= 18 ? 5 : lft <= 20 ? 4 : 3;
    return rond1((Engine.vastGetal(String(p.id) + ':plafond:' + pz) * 2 - 1) * breedte);
  }

  // A player's potential (at most 95), cached on the player for the
  // potential seed in use.
  function potentieel(p, st) {
    if (!p) return 0;
    var pz = potZaad(st);
    var h = Engine.spelerCaches(p);
    if (typeof h.pot === 'number' && h.potZ === pz) return h.pot;
    var pot = berekenPotentieel(p, pz, null, 0);
    h.pot = pot;
    h.potZ = pz;
    return pot;
  }

  function potZaad(st) {
    return st && typeof st.pz === 'number' ? st.pz : pzNu;
  }

  // The potential itself; the aptitude from the club's kept list when given
  // (see `plaatsTalent`), else from the player.
  function berekenPotentieel(p, pz, pl, k) {
    var score = databaseScore(p);
    var v = variatie(p, pz);
    var pot;
    if (typeof p.pa === 'number') {
      pot = Math.min(95, Math.max(score, p.pa + v));
    } else {
      var lft = databaseLeeftijd(p);
      if (lft === null) lft = 27;
      var tal = pl !== null ? plaatsTalent(pl, k, p) : talent(p);
      pot = rond1(Math.min(95, Math.max(score, score + Math.max(1, ruimte(lft) * tal * scoreFactor(score)) + v)));
    }
    return pot;
  }

  // What the training week needs of a squad player that follows from the
  // player alone (character factor, aptitude) or from him and the potential
  // seed (potential), kept per place in the squad in a hidden record of the
  // club (`plaatsen`: `kp` the player the place's values belong to, `kf`,
  // `tl`, `pt` with its seed in `ptz`; -1 or undefined while not worked out).
  // The cached values on the player records are used when they are there,
  // but not made: a hidden field set on each of 85,000 player records cost
  // the first week of a season more than the rest of that week. A record of
  // its own, apart from the one the daily recovery walks (`clubRecords`),
  // which is kept small.
  function plaatsen(c) {
    var r = c._training;
    return r !== undefined ? r : verborgenVeld(c, '_training', { kp: [], kf: [], tl: [], pt: [], ptz: [] });
  }
  function plaatsBij(pl, k, p) {
    if (pl.kp[k] === p) return;
    pl.kp[k] = p;
    pl.kf[k] = -1;
    pl.tl[k] = -1;
    pl.pt[k] = -1;
    pl.ptz[k] = undefined;
  }
  function plaatsTalent(pl, k, p) {
    plaatsBij(pl, k, p);
    var t = pl.tl[k];
    if (t < 0) {
      var h = p._sp;
      var c = h !== undefined ? h.talent : undefined;
      t = pl.tl[k] = typeof c === 'number' ? c : berekenTalent(p);
    }
    return t;
  }
  function plaatsPotentieel(pl, k, p, st) {
    if (pl === null) return potentieel(p, st);
    var pz = potZaad(st);
    plaatsBij(pl, k, p);
    if (pl.ptz[k] !== pz || pl.pt[k] < 0) {
      // the one cached on the player when there is one (asked for on a
      // screen), else worked out; read from the player only at this moment
      var h = p._sp;
      pl.pt[k] = h !== undefined && typeof h.pot === 'number' && h.potZ === pz ? h.pot : berekenPotentieel(p, pz, pl, k);
      pl.ptz[k] = pz;
    }
    return pl.pt[k];
  }

  function verwachtePiek(p, st) {
    return Math.max(getal(p && p.score, 0), rond(potentieel(p, st)));
  }

  var SCHATTING_MARGE = [6, 6, 4.5, 3.2, 2.2, 1.2];

  // The staff's estimate of a player's potential, as a range { laag, hoog }.
  function stafSchatting(st, p, jeugd) {
    var e = verwachtePiek(p, st);
    var score = getal(p && p.score, 0);
    var lft = getal(p && p.lft, 26);
    if (lft > 26 || score >= e) return { laag: e, hoog: e };
    var niveau = 2;
    var S = Engine.STAF;
    if (S && typeof S.niveau === 'function') {
      try {
        var n = S.niveau(st, jeugd ? 'jeugd' : 'assistent');
        if (typeof n === 'number' && n >= 0 && n <= 5) niveau = n;
      } catch (x) { /* level 2 */ }
    }
    var marge = SCHATTING_MARGE[floor(niveau)];
    marge *= lft <= 18 ? 1 : lft <= 21 ? 0.85 : lft <= 23 ? 0.6 : 0.35;
    var d = Engine.dynVan(st, p.id);
    if (d && d.w >= 10) marge *= 0.85;
    var pz = st && typeof st.pz === 'number' ? st.pz : 0;
    var fout = (Engine.vastGetal(String(p.id) + ':schatting:' + pz) * 2 - 1) * marge * 0.8;
    var mid = e + fout;
    var laag = Math.min(95, Math.max(score, rond(mid - marge / 2)));
    var hoog = Math.min(95, Math.max(laag, rond(mid + marge / 2)));
    return { laag: laag, hoog: hoog };
  }

  // Growth of a young player (26 or younger) in one week, `over` the room
  // left below his potential.
  function jeugdGroei(p, lft, over) {
    return jeugdGroeiMet(p, lft, over, null, 0);
  }
  function jeugdGroeiMet(p, lft, over, pl, k) {
    if (!(over > 0)) return 0;
    var grootte = (pl !== null ? plaatsTalent(pl, k, p) : talent(p)) * scoreFactor(databaseScore(p));
    var stap = Math.max(0.5, ruimte(lft) - ruimte(lft + 1)) * grootte / 34;
    return stap * klem(0.35, 1, over / Math.max(1, ruimte(lft) * grootte * 0.85));
  }

  // ---- the league thermostat ------------------------------------------------------------

  // The level of every league: the mean over its clubs (not reserve teams,
  // with players) of the mean score of each club's best eleven, one decimal.
  function ligaNiveaus(data) {
    var som = new Map();
    var n = new Map();
    var clubs = data.clubs;
    for (var i = 0; i < clubs.length; i++) {
      var c = clubs[i];
      if (!c || c.jong || !isLijst(c.spelers) || c.spelers.length === 0) continue;
      var k = c.divisie;
      som.set(k, (som.get(k) || 0) + Engine.clubKracht(c));
      n.set(k, (n.get(k) || 0) + 1);
    }
    var uit = Object.create(null);
    som.forEach(function (s, k) { uit[k] = rond1(s / n.get(k)); });
    return uit;
  }

  // League key -> growth factor this week; the levels at the start of the
  // game are kept in `st.niveau0` on first use.
  function thermostaat(data, st) {
    var nu = ligaNiveaus(data);
    if (!st.niveau0 || typeof st.niveau0 !== 'object') st.niveau0 = nu;
    var start = st.niveau0;
    var uit = Object.create(null);
    Object.keys(nu).forEach(function (k) {
      var s = heeft.call(start, k) ? start[k] : nu[k];
      uit[k] = klem(0.35, 1.3, 1 - (nu[k] - s) * 0.2);
    });
    return uit;
  }

  // ---- which attribute moved ---------------------------------------------------------------

  function gewogen(lijst) {
    var tot = 0;
    for (var i = 0; i < lijst.length; i++) tot += lijst[i][1];
    var r = willekeur() * tot;
    for (var j = 0; j < lijst.length; j++) {
      r -= lijst[j][1];
      if (r <= 0) return lijst[j][0];
    }
    return lijst.length ? lijst[lijst.length - 1][0] : null;
  }

  function kiesEigenschap(p, omhoog, focus, extraAttr) {
    var g = lijnGewichten(p);
    var keeper = (p.pos0 || p.pos) === 'K';
    if (omhoog && extraAttr && gewichtVan(p, extraAttr) > 0 && willekeur() < 0.75) return extraAttr;
    if (!omhoog && !keeper) {
      if (willekeur() < 0.6) return 'snelheid';
      if (willekeur() < 0.5) return 'fysiek';
      return gewogen(g);
    }
    var voorkeur = EIG_FOCUS[focus];
    if (voorkeur && !keeper) {
      return gewogen(g.map(function (x) { return [x[0], heeft.call(voorkeur, x[0]) ? voorkeur[x[0]] : 0.3]; }));
    }
    return gewogen(g.map(function (x) { return [x[0], x[1] + 0.08]; }));
  }

  // ---- formation familiarity ---------------------------------------------------------------

  function vertrouwd(st) {
    var v = st.vertrouwd;
    if (!v || typeof v !== 'object' || isLijst(v)) {
      v = Object.create(null);
      var namen = Engine.FORMATIE_VOLGORDE || Object.keys(Engine.FORMATIES || {});
      for (var i = 0; i < namen.length; i++) v[namen[i]] = 40;
      var f = st.opstelling && typeof st.opstelling.formatie === 'string' ? st.opstelling.formatie : '4-3-3';
      v[f] = 100;
      st.vertrouwd = v;
    }
    return v;
  }

  function werkVertrouwdBij(st) {
    var v = vertrouwd(st);
    var f = st.opstelling && typeof st.opstelling.formatie === 'string' ? st.opstelling.formatie : '4-3-3';
    var focus = st.training && st.training.focus;
    Object.keys(v).forEach(function (k) {
      if (k === f) return;
      v[k] = Math.max(30, rond1(getal(v[k], 40) - 0.5));
    });
    v[f] = Math.min(100, rond1(getal(v[f], 40) + (focus === 'tactiek' ? 7 : 3.5)));
  }

  // ---- position training -------------------------------------------------------------------

  function positieWeken(p, deel) {
    var n = deel >= 0.93 ? 4 : deel >= 0.89 ? 6 : deel >= 0.8 ? 9 : deel >= 0.7 ? 13 : 18;
    var lft = getal(p && p.lft, 26);
    n *= lft <= 21 ? 0.75 : lft <= 25 ? 1 : lft <= 29 ? 1.25 : 1.6;
    return Math.max(3, rond(n));
  }

  function lijnVan(rol) {
    var t = Engine.LIJN_VAN;
    return t && t[rol] ? t[rol] : null;
  }

  // Makes a position the player's main one: it leaves his learned list, his
  // old main position stays learned at 0.97 (unless he was versatile).
  function maakHoofdpositie(p, d, rol) {
    var lp = d.lp && typeof d.lp === 'object' ? d.lp : {};
    delete lp[rol];
    var oud = p.rol;
    if (!p.breed && typeof oud === 'string' && oud !== rol && oud !== 'K') lp[oud] = 0.97;
    d.lp = lp;
    d.rol = rol;
    p.rol = rol;
    p.pos = lijnVan(rol) || p.pos;
    p.breed = false;
    p.lp = lp;
  }

  var POSITIE_FOUT = {
    weg: ['Deze speler hoort niet bij je selectie.', 'This player is not in your squad.'],
    keeper: ['Een keeper of de keepersplek traint geen nieuwe positie.', 'A goalkeeper, or the goalkeeper position, cannot be trained.'],
    bezig: ['Hij traint al een positie.', 'He is already training a position.'],
    kanal: ['Die positie beheerst hij al.', 'He already masters that position.'],
    vol: ['Er trainen al drie spelers een positie.', 'Three players are already training a position.'],
  };

  function weiger(code) {
    var m = POSITIE_FOUT[code];
    return { ok: false, code: code, fout: tekst(m[0], m[1]) };
  }

  // Starts position training; a refusal carries a code (`weg`, `keeper`,
  // `bezig`, `kanal`, `vol`) and a sentence.
  function startPositie(data, st, id, rol, nieuwHoofd) {
    var club = Engine.club(data, st.clubId);
    var p = club && isLijst(club.spelers) ? club.spelers.find(function (s) { return s && s.id === id; }) : null;
    if (!p) return weiger('weg');
    if ((p.pos0 || p.pos) === 'K' || p.pos === 'K' || rol === 'K' || !lijnVan(rol)) return weiger('keeper');
    var t = training(st);
    if (t.positie.some(function (x) { return x && x.id === id; })) return weiger('bezig');
    var deel = typeof Engine.rolFactor === 'function' ? Engine.rolFactor(p, rol) : 0.4;
    if (nieuwHoofd ? p.rol === rol && !p.breed : deel >= 0.97) return weiger('kanal');
    if (t.positie.length >= MAX_POSITIE) return weiger('vol');
    var d = Engine.zorgDyn(st, id);
    if (nieuwHoofd && deel >= 0.995) {
      maakHoofdpositie(p, d, rol);
      return { ok: true, klaar: true };
    }
    t.positie.push({ id: id, rol: rol, om: !!nieuwHoofd, w: 0, n: positieWeken(p, deel), f0: rond3(deel) });
    return { ok: true, klaar: false };
  }

  function stopPositie(st, id) {
    var t = training(st);
    var voor = t.positie.length;
    t.positie = t.positie.filter(function (x) { return !(x && x.id === id); });
    return t.positie.length < voor;
  }

  function werkPositiesBij(data, st, nieuws) {
    var t = training(st);
    var club = Engine.club(data, st.clubId);
    var sp = club && isLijst(club.spelers) ? club.spelers : [];
    var rust = new Set(t.rust);
    var blijft = [];
    for (var i = 0; i < t.positie.length; i++) {
      var x = t.positie[i];
      if (!x || typeof x.id !== 'string') continue;
      var p = sp.find(function (s) { return s && s.id === x.id; });
      if (!p) continue;  // he left the club
      var d = Engine.zorgDyn(st, x.id);
      if (d.bl > 0 || rust.has(x.id)) { blijft.push(x); continue; }
      x.w = (x.w || 0) + 1;
      var doel = x.om ? 1 : 0.97;
      var f0 = getal(x.f0, 0.4);
      var lp = d.lp && typeof d.lp === 'object' ? d.lp : (d.lp = {});
      lp[x.rol] = rond3(Math.max(getal(lp[x.rol], 0), f0 + (doel - f0) * Math.min(1, x.w / Math.max(1, x.n))));
      p.lp = lp;
      if (x.w >= x.n) {
        if (x.om) maakHoofdpositie(p, d, x.rol);
        nieuws.push({ soort: 'positie', id: x.id, rol: x.rol, om: !!x.om });
      } else {
        blijft.push(x);
      }
    }
    t.positie = blijft;
  }

  // ---- the training week ---------------------------------------------------------------------

  // The marks of a day-by-day week cleared: those the week saw, and when it
  // did not see them all (a marked player outside every squad), every
  // marked id in the list.
  function wisMarkeringen(st, gezien, lijst) {
    for (var i = 0; i < gezien.length; i++) gezien[i].sw = undefined;
    if (gezien.length !== lijst.length) {
      for (var j = 0; j < lijst.length; j++) {
        var d = Engine.dynVan(st, lijst[j]);
        if (d && d.sw !== undefined) d.sw = undefined;
      }
    }
    st.swLijst = [];
  }

  // A player's character factor for growth (his character follows from his
  // id alone), kept at his place in the club's kept list (see `plaatsBij`).
  function karakterFactor(p, tabelF, pl, k) {
    if (pl === null) return tabelF[Engine.karakter(p)] || 1;
    plaatsBij(pl, k, p);
    var f = pl.kf[k];
    if (f < 0) f = pl.kf[k] = tabelF[Engine.karakter(p)] || 1;
    return f;
  }

  // Expected places in the manager's club: the strongest eleven of the fit
  // players in the line-up's formation rank 0, the others by score 11, 12,
  // and so on; keepers outside the eleven 99.
  function verwachtePlaatsen(data, st, club) {
    var plaats = new Map();
    var sp = (club.spelers || []).filter(function (s) { return s && typeof s.id === 'string'; });
    var fit = sp.filter(function (s) { var d = Engine.dynVan(st, s.id); return !(d && d.bl > 0); });
    var formatie = st.opstelling && st.opstelling.formatie;
    var elf = typeof Engine.kiesElf === 'function' ? Engine.kiesElf(st, fit, formatie, false).basis : [];
    elf.forEach(function (id) { if (id) plaats.set(id, 0); });
    var rest = sp.filter(function (s) { return !plaats.has(s.id); });
    rest.sort(function (a, b) { return getal(b.score, 0) - getal(a.score, 0); });
    var r = 11;
    rest.forEach(function (s) { plaats.set(s.id, (s.pos0 || s.pos) === 'K' ? 99 : r++); });
    return plaats;
  }

  // Morale, form and weeks without playing of one squad player; the
  // form-and-morale factor is worked out again when either changed.
  function moraalWeek(st, p, d, gespeeld, eigen, plaats, nieuws) {
    var mor0 = d.mor;
    var vorm0 = d.vorm;
    var m = getal(mor0, 60);
    m += (60 - m) * 0.05;
    if (d.bl > 0 || gespeeld) {
      if (d.zs) d.zs = 0;
      if (eigen && gespeeld && m < 75) m += 0.5;
    } else {
      var v = getal(d.vorm, 0);
      if (v !== 0) d.vorm = rond1(v * 0.9);
      if (eigen) {
        var zs = d.zs = getal(d.zs, 0) + 1;
        var geduld = typeof d.status === 'string' ? geduldVan(d.status) : null;
        if (geduld) {
          if (zs >= geduld[0]) m -= geduld[1];
          if (m < 50 && zs >= geduld[0] && (zs - geduld[0]) % 5 === 0) nieuws.push({ soort: 'ontevreden', id: p.id, weken: zs, status: d.status });
        } else {
          var rang = plaats ? plaats.get(p.id) : undefined;
          if (rang !== undefined && rang < 13 && zs >= 3) {
            m -= 1.6;
            if (m < 50 && (zs - 3) % 5 === 0) nieuws.push({ soort: 'ontevreden', id: p.id, weken: zs });
          } else if (rang !== undefined && rang < 20 && zs >= 6) {
            m -= 0.6;
          }
        }
      }
    }
    Engine.zetMor(d, m);
    if (d.mor !== mor0 || d.vorm !== vorm0) p.vm = Engine.vmVan(d);
  }

  // The training week of one club (steps 1 to 13 for each of its players).
  function trainClub(w, c) {
    var st = w.st;
    var data = w.data;
    var uit = w.uit;
    var speelde = w.speelde;
    var merk = w.merk;
    var t = w.t;
    var thermo = w.thermo;
    var eigenId = w.eigenId;
    var rust = w.rust;
    var inPositie = w.inPositie;
    var ligas = w.ligas;
    var karakterF = w.karakterF;
    var eigenIntensiteit = w.eigenIntensiteit;
    var normaal = w.normaal;
    var eigenGroei = w.eigenGroei;
    var keeperGroei = w.keeperGroei;
    var risicoF = w.risicoF;
    var genees = w.genees;
    var blessureDuur = w.blessureDuur;
    var plaats = w.plaats;
    var dyn = w.dyn;
    if (!c || !isLijst(c.spelers) || c.spelers.length === 0) return;
    var eigen = c.id === eigenId;
    var groeiClub = typeof c.jong === 'string' ? c.jong : c.id;  // a reserve team grows with its parent
    var vanManager = eigen || groeiClub === eigenId;
    var liga = ligas[c.divisie];
    var amateur = !!(c.amateur || (liga && liga.amateur));
    var th = vanManager ? 1 : (thermo[c.divisie] !== undefined ? thermo[c.divisie] : 1);
    var fac = vanManager ? 1 : uitModule('FAC', 'groeiVan', [data, st, Engine.club(data, groeiClub) || c], 1);
    var intensiteit = eigen ? eigenIntensiteit : normaal;
    var focus = eigen ? t.focus : 'algemeen';
    var focusPlus = eigen ? FOCUS_PLUS[focus] : null;
    var sp = c.spelers;
    // the records through the club's kept list: looking each up by id in the
    // table of 85,000 costs more than the rest of the week
    var kaart = typeof Engine.clubRecords === 'function' ? Engine.clubRecords(c, dyn) : null;
    var pl = plaatsen(c);
    for (var k = 0; k < sp.length; k++) {
      var p = sp[k];
      if (!p || typeof p.id !== 'string') continue;
      var id = p.id;
      // the kept record read here; the call only when the place has changed
      var d = kaart !== null ? (kaart.ps[k] === p ? kaart.ds[k] : Engine.spelerRecord(st, kaart, k, p)) : dyn[id];
      if (!d || typeof d !== 'object') d = Engine.zorgDyn(st, id);
      var speeldeHij;
      if (merk !== null) {
        var sw = d.sw;
        speeldeHij = !!sw;
        if (sw && sw !== GEZIEN) { d.sw = GEZIEN; merk.push(d); }
      } else speeldeHij = speelde.has(id);
      // 4. morale and form
      moraalWeek(st, p, d, speeldeHij, eigen, plaats, uit);
      // 5. an injured player does not train
      if (d.bl > 0) {
        if (eigen && d.bl > 1 && genees > 0 && willekeur() < genees) {
          if (d.blD > 0) d.blD = Math.max(1, d.blD - 4);
          else d.bl = Math.max(1, d.bl - 1);
        }
        continue;
      }
      var rustend = eigen && rust.has(id);
      // 6. growth
      var lft = getal(p.lft, 26);
      var start = databaseScore(p);
      var sb = getal(d.sb, 0);
      var ont = getal(d.ont, 0);
      var over = plaatsPotentieel(pl, k, p, st) - (start + sb + ont);
      var g = lft <= 26 ? jeugdGroeiMet(p, lft, over, pl, k) : groeiPerWeek(lft);
      // 7. its factors
      if (g > 0) {
        g *= th * (amateur ? 0.6 : 1) * karakterFactor(p, karakterF, pl, k) * fac * intensiteit.groei *
          (speeldeHij ? 1.4 : 0.75) * (0.4 + willekeur() * 1.2);
        if (rustend) g *= 0.25;
        if (eigen && inPositie.has(id)) g *= 0.85;
        if (vanManager) {
          g *= eigenGroei * uitModule('MENTOR', 'factor', [st, id], 1);
          if (eigen && (p.pos0 || p.pos) === 'K') g *= keeperGroei;
        }
      } else if (g < 0) {
        g /= intensiteit.groei;
        if (!vanManager) g *= 2 - Math.min(1, th);
      }
      // 8. the focus
      if (focusPlus) g += focusPlus(p);
      // 9. never past the potential
      if (g > 0) g = Math.min(g, Math.max(0, over));
      // 10. individual training
      var extraAttr = vanManager && !rustend && heeft.call(t.extra, id) ? t.extra[id] : null;
      var nieuweAt = false;
      if (extraAttr) {
        var gewicht = gewichtVan(p, extraAttr);
        if (gewicht > 0) {
          var extra = Math.min(gewicht * 0.12, Math.max(0, over) - Math.max(0, g));
          if (extra > 0) {
            var at = d.at && typeof d.at === 'object' ? d.at : (d.at = {});
            at[extraAttr] = rond3(getal(at[extraAttr], 0) + extra / gewicht);
            g += extra;
            nieuweAt = true;
          }
        }
      }
      // 11. development and score
      var nieuwOnt = rond3(klem(-8, plafond(lft), ont + g));
      if (nieuwOnt !== ont || d.ont !== undefined) d.ont = nieuwOnt;
      var oud = p.score;
      var score = klem(20, 95, rond(start + sb + nieuwOnt));
      p.score = score;
      // 12. the attributes
      if (score !== oud || nieuweAt) {
        if (eigen && score !== oud) {
          var omhoog = score > oud;
          var attr = kiesEigenschap(p, omhoog, focus, extraAttr);
          var vorige = Engine.eigVan(p);
          var kv = vorige ? vorige[attr] : null;
          var at2 = d.at && typeof d.at === 'object' ? d.at : (d.at = {});
          at2[attr] = rond3(getal(at2[attr], 0) + (omhoog ? 2.5 : -2.5));
          var eig = Engine.eigenschappen(p, d);
          uit.push({ soort: 'training', id: id, van: oud, naar: score, k: attr, kv: kv, kn: eig ? eig[attr] : null });
        } else if (typeof Engine.eigenschappen === 'function') {
          Engine.eigenschappen(p, d);
        }
      }
      // 13. a training injury
      if (!rustend) {
        var kans = intensiteit.risico * (eigen ? risicoF : 1);
        if (kans > 0 && willekeur() < kans) {
          var duur = 1 + floor(willekeur() * 3);
          if (eigen && blessureDuur < 1 && duur > 1 && willekeur() < (1 - blessureDuur) * 2) duur--;
          d.bl = Math.max(getal(d.bl, 0), duur);
          d.fit = Math.min(getal(d.fit, 100), 70);
          if (eigen) uit.push({ soort: 'trainingsblessure', id: id, duur: duur });
        }
      }
    }
  }

  // The clubs of one piece of a training week: the week runs club by club in
  // data order, and the day loop may give the page a turn between pieces.
  var TRAIN_STUK = 60;

  // A training week for every club in the world; `gespeeld` is the set of
  // players who played since the last one. Returns the news items of the
  // manager's club (also pushed onto `nieuws` when given).
  function train(data, st, gespeeld, nieuws) {
    return Engine.doorloop(trainStukken(data, st, gespeeld, nieuws));
  }

  // The same week in pieces: a generator that yields after every
  // TRAIN_STUK clubs and returns the news items at the end.
  function* trainStukken(data, st, gespeeld, nieuws) {
    var speelde = gespeeld instanceof Set ? gespeeld : new Set(isLijst(gespeeld) ? gespeeld : []);
    return yield* trainWeekIn(data, st, speelde, null, nieuws);
  }

  // The week of day-by-day play: who played since the last week are the
  // players marked so (`sw` in the record, the id in `st.swLijst`, always
  // both: see `markeerGespeeld`); the marks are cleared afterwards. A mark is
  // read in the record the week has in hand anyway: a set of some 40,000 ids,
  // built and asked for each of 85,000 players, cost a third of the week.
  function* trainGemarkeerd(data, st, nieuws) {
    return yield* trainWeekIn(data, st, null, isLijst(st.swLijst) ? st.swLijst : [], nieuws);
  }

  // A mark seen by this week (still a mark: a player in two squads counts
  // in both), cleared at its end.
  var GEZIEN = 2;

  function* trainWeekIn(data, st, speelde, merkLijst, nieuws) {
    if (!data || !isLijst(data.clubs)) throw new TypeError('train: geen wereld-database');
    var uit = isLijst(nieuws) ? nieuws : [];
    oudeExtra(data, st);
    var t = training(st);
    var thermo = thermostaat(data, st);
    var eigenId = st.clubId;
    var eigenClub = Engine.club(data, eigenId);
    var rust = new Set(t.rust);
    var inPositie = new Set(t.positie.map(function (x) { return x && x.id; }));
    var ligas = Engine.LIGAS || {};
    var KARAKTER = Engine.KARAKTERS || [];
    var karakterF = Object.create(null);
    KARAKTER.forEach(function (k) { karakterF[k.k] = k.ontw; });
    var eigenIntensiteit = TRAINING[t.intensiteit];
    var normaal = TRAINING.normaal;
    // the manager's growth effects (head coach, assistant, licence), mentors per player
    var eigenGroei = staf(st, 'groei', 1) * staf(st, 'trainerGroei', 1) * uitModule('VISIE', 'diplomaGroei', [st], 1);
    var keeperGroei = staf(st, 'keeperGroei', 1);
    var risicoF = staf(st, 'risico', 1);
    var genees = staf(st, 'genees', 0);
    var blessureDuur = staf(st, 'blessureDuur', 1);
    var plaats = eigenClub ? verwachtePlaatsen(data, st, eigenClub) : null;
    var dyn = st.dyn || (st.dyn = Object.create(null));
    var w = {
      st: st, data: data, uit: uit, speelde: speelde, t: t, thermo: thermo, eigenId: eigenId, rust: rust,
      inPositie: inPositie, ligas: ligas, karakterF: karakterF, eigenIntensiteit: eigenIntensiteit, normaal: normaal,
      eigenGroei: eigenGroei, keeperGroei: keeperGroei, risicoF: risicoF, genees: genees, blessureDuur: blessureDuur,
      plaats: plaats, dyn: dyn, merk: merkLijst !== null ? [] : null,
    };
    // the thermostat has looked at every club: a piece of its own
    yield 'training';
    var clubs = data.clubs;
    for (var i = 0; i < clubs.length; i++) {
      trainClub(w, clubs[i]);
      if ((i + 1) % TRAIN_STUK === 0 && i + 1 < clubs.length) yield 'training';
    }
    if (merkLijst !== null) wisMarkeringen(st, w.merk, merkLijst);
    // 14. position training and formation familiarity
    werkPositiesBij(data, st, uit);
    werkVertrouwdBij(st);
    return uit;
  }

  Object.assign(Engine, {
    TRAINING: TRAINING,
    FOCUS: FOCUS,
    EIG_FOCUS: EIG_FOCUS,
    RUIMTE: RUIMTE,
    AANLEG: AANLEG,
    MAX_POSITIE: MAX_POSITIE,
    nieuweTraining: nieuweTraining,
    zetExtra: zetExtra,
    standaardFocus: standaardFocus,
    ruimte: ruimte,
    groeiPerWeek: groeiPerWeek,
    plafond: plafond,
    talent: talent,
    potentieel: potentieel,
    zetPotentieelZaad: zetPotentieelZaad,
    verwachtePiek: verwachtePiek,
    stafSchatting: stafSchatting,
    jeugdGroei: jeugdGroei,
    werkLeeftijdenBij: werkLeeftijdenBij,
    ligaNiveaus: ligaNiveaus,
    thermostaat: thermostaat,
    kiesEigenschap: kiesEigenschap,
    vertrouwd: vertrouwd,
    positieWeken: positieWeken,
    startPositie: startPositie,
    stopPositie: stopPositie,
    train: train,
    trainStukken: trainStukken,
    trainGemarkeerd: trainGemarkeerd,
  });
})(globalThis.Engine || (globalThis.Engine = {}));
