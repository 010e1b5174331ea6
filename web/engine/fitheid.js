/* Fitness, morale and form between matches.
   Owns the recovery of every squad player (`herstel`: fitness, match rhythm
   and accumulated fatigue), injuries counted in days (`blessureDag`), morale
   with its probabilistic rounding (`zetMor`), the form-and-morale factor on
   the player records (`werkVmBij`; the factor itself is `vmVan` of the state
   module), the readers of morale, form, rhythm and fatigue with their
   defaults, a club's mean morale (`stemming`) and the words for morale and
   form. Training and development are training.js.
   Recovery visits every player of the world every day in day-by-day play, so
   a player who cannot change (fully fit, young, not injured, of a club the
   manager does not follow) is passed over before any other work. Staff and
   facilities (STAF) are looked up when used; without them every factor is 1
   and every addition 0. */
(function (Engine) {
  'use strict';

  var Math = globalThis.Math;
  var Number = globalThis.Number;
  var isLijst = Array.isArray;
  var rond = Math.round;
  var floor = Math.floor;
  var klem = Engine.klem;
  var heeft = Object.prototype.hasOwnProperty;
  var vmVan = Engine.vmVan;

  var ONBEKENDE_LEEFTIJD = 26;

  function tekst(nl, en) {
    return typeof L === 'function' ? L(nl, en) : nl;
  }
  function rond1(x) {
    return rond(x * 10) / 10;
  }
  function rond2(x) {
    return rond(x * 100) / 100;
  }
  function getal(x, standaard) {
    return typeof x === 'number' && x === x ? x : standaard;
  }

  // A staff effect for the manager's club: a factor (1 without staff) or an
  // addition (0 without staff).
  function staf(st, soort, standaard) {
    var S = Engine.STAF;
    if (!S || typeof S.effect !== 'function') return standaard;
    var v;
    try { v = S.effect(st, soort); } catch (e) { return standaard; }
    return typeof v === 'number' && Number.isFinite(v) ? v : standaard;
  }

  // ---- readers ---------------------------------------------------------------

  function moraal(d) { return d ? getal(d.mor, 60) : 60; }
  function vorm(d) { return d ? getal(d.vorm, 0) : 0; }
  function ritme(d) { return d ? getal(d.rt, 70) : 70; }
  function vermoeid(d) { return d ? getal(d.vh, 0) : 0; }

  // Morale as a whole number from 5 to 100, rounded up or down at random in
  // proportion, so that small changes are right on average. A record at the
  // ordinary 60 without a morale member keeps none.
  function zetMor(d, x) {
    // a whole number stays as it is whatever the draw: no draw needed
    var m = klem(5, 100, x === floor(x) ? x : floor(x + Engine.willekeur()));
    if (m === 60 && d.mor === undefined) return 60;
    d.mor = m;
    return m;
  }

  function zetVorm(d, x) {
    if (x === 0 && d.vorm === undefined) return;
    d.vorm = x;
  }

  // The mean morale of a club's squad players who are not injured (60
  // without any).
  function stemming(data, st, clubId) {
    var c = Engine.club(data, clubId);
    var sp = c && isLijst(c.spelers) ? c.spelers : [];
    var som = 0;
    var n = 0;
    for (var i = 0; i < sp.length; i++) {
      var d = Engine.dynVan(st, sp[i] && sp[i].id);
      if (d && d.bl > 0) continue;
      som += moraal(d);
      n++;
    }
    return n ? som / n : 60;
  }

  function stemmingWoord(m) {
    if (m >= 76) return tekst('uitstekend', 'excellent');
    if (m >= 66) return tekst('goed', 'good');
    if (m >= 54) return tekst('redelijk', 'fair');
    if (m >= 42) return tekst('matig', 'poor');
    return tekst('slecht', 'very poor');
  }

  function vormWoord(v) {
    if (v >= 1) return tekst('in topvorm', 'in top form');
    if (v >= 0.4) return tekst('in goede vorm', 'in good form');
    if (v > -0.4) return tekst('normaal', 'normal');
    if (v > -1) return tekst('in matige vorm', 'in indifferent form');
    return tekst('uit vorm', 'out of form');
  }

  // Refreshes the form-and-morale factor on the player records of one club,
  // or of every club (and the free agents) without a club id.
  function werkVmBij(data, st, clubId) {
    var dyn = st && st.dyn;
    var clubs = clubId == null ? Engine.metVrij(data) : [Engine.club(data, clubId)];
    for (var i = 0; i < clubs.length; i++) {
      var sp = clubs[i] && clubs[i].spelers;
      if (!isLijst(sp)) continue;
      for (var k = 0; k < sp.length; k++) {
        var p = sp[k];
        if (p && typeof p.id === 'string') p.vm = Engine.vmVan(dyn ? dyn[p.id] : null);
      }
    }
  }

  // ---- injuries in days --------------------------------------------------------

  // One day of an injury, day by day: on the first day its weeks become days
  // (at least 3, a week a seven give or take two); each later day one less;
  // at 0 it is over and fitness is at most 85. Meanwhile `bl` shows the
  // weeks left, rounded up, but never more than the injury was given: an
  // injury of two weeks that lasts sixteen days still shows two.
  function blessureDag(d) {
    if (!d || !(d.bl > 0)) {
      if (d && d.blD !== undefined) d.blD = undefined;
      return;
    }
    if (!(d.blD > 0) || d.bl > Math.ceil(d.blD / 7)) {
      // a new injury (or a longer one than the days counted so far)
      d.blD = Math.max(3, d.bl * 7 + floor(Engine.willekeur() * 5) - 2);
    } else {
      d.blD--;
    }
    if (d.blD <= 0) {
      d.bl = 0;
      d.blD = undefined;
      if (!(d.fit <= 85)) d.fit = 85;
    } else {
      // never more weeks than the injury was given
      d.bl = Math.min(d.bl, Math.ceil(d.blD / 7));
    }
  }

  // ---- recovery ---------------------------------------------------------------------

  function rustLijst(st) {
    var t = st && st.training;
    return t && isLijst(t.rust) ? t.rust : [];
  }

  function intensiteitVan(st) {
    var T = Engine.TRAINING;
    var t = st && st.training;
    var k = t && typeof t.intensiteit === 'string' ? t.intensiteit : 'normaal';
    return T && T[k] ? T[k] : { groei: 1, herstel: 0, risico: 0.0005 };
  }

  // Whether anything about a player can change today: a player of a club the
  // manager does not follow, fully fit, not injured, 30 or younger and
  // without rhythm or fatigue stays as he is. So does an older one of such a
  // club at full fitness whose age costs him less than the day's recovery
  // brings (`b0` and the week's part `deel`): his fitness stays at 100 and
  // there is no remainder to carry. `lft` is his age as kept (see `clubRecords`).
  function onveranderlijk(lft, d, b0, deel) {
    if (d.fit < 100 || d.bl > 0 || d.rt !== undefined || d.vh !== undefined) return false;
    if (lft == null) return true;  // unknown: 26
    if (lft <= 30) return true;
    return d.fit === 100 && d.blD === undefined && d.fr === undefined && (lft - 30) * 1.5 * deel <= b0;
  }

  // The players of a club with their dynamic records, kept on the club from
  // day to day: looking 85,000 records up by id costs more than all the rest
  // of a day's recovery. An entry counts while the same player stands at
  // that place in the squad and the state's table is the same; a record is
  // made once per player and changed in place, never replaced, so the one
  // kept is the one in the table.
  // Recovery also keeps each place's age (`lft`, valid while `lp` holds the
  // same player): reading the age from 85,000 player records, which lie all
  // over memory, cost a quarter of the day's scan. An age changes only on a
  // birthday and when the derived fields are written anew; both say so
  // (`leeftijdGewijzigd`, `vergeetLeeftijden`), which empties `lp`.
  var leeftijdGen = 0;
  function clubRecords(c, dyn) {
    var r = c._herstel;
    if (r === undefined || r.dyn !== dyn) {
      r = Engine.verborgenVeld(c, '_herstel', { dyn: dyn, ps: [], ds: [], lp: [], lft: [], gen: leeftijdGen });
    }
    return r;
  }

  // A squad's ages have changed: the ages kept for recovery are read again.
  function leeftijdGewijzigd(c) {
    var r = c && c._herstel;
    if (r !== undefined && r !== null) r.lp.length = 0;
  }
  // Every age may have changed (derived fields written anew).
  function vergeetLeeftijden() {
    leeftijdGen++;
  }

  // The dynamic record of squad player p at place k of a club whose kept
  // records are `kaart` (clubRecords), made in the state's table when missing.
  function spelerRecord(st, kaart, k, p) {
    if (kaart.ps[k] === p) return kaart.ds[k];
    var d = st.dyn[p.id];
    if (d === undefined || d === null || typeof d !== 'object') d = Engine.zorgDyn(st, p.id);
    kaart.ps[k] = p;
    kaart.ds[k] = d;
    return d;
  }

  // Recovery of every squad player of every club; `f` is the part of a week
  // (1 week by week, 1/7 for a day).
  function herstel(data, st, basis, f) {
    if (!data || !isLijst(data.clubs)) throw new TypeError('herstel: geen wereld-database');
    if (!st || typeof st !== 'object') throw new TypeError('herstel: geen spelstaat');
    var deel = typeof f === 'number' && f > 0 ? f : 1;
    var b0 = typeof basis === 'number' && Number.isFinite(basis) ? basis : 22;
    var perDag = deel < 1;
    if (!st.dyn || typeof st.dyn !== 'object') st.dyn = Object.create(null);
    var dyn = st.dyn;
    var eigenClub = st.clubId;
    var eigenLiga = st.divisie;
    // what the manager's club adds
    var rust = rustLijst(st);
    var rustSet = rust.length ? new Set(rust) : null;
    var t = st.training || {};
    var extraPlus = (intensiteitVan(st).herstel || 0) + (t.focus === 'conditie' ? 6 : 0) + staf(st, 'herstel', 0);
    var extraLijst = t.extra && typeof t.extra === 'object' ? t.extra : null;
    var leeftijdF = staf(st, 'leeftijdHerstel', 1);
    var clubs = data.clubs;
    for (var i = 0; i < clubs.length; i++) {
      var c = clubs[i];
      if (!c) continue;
      var sp = c.spelers;
      if (!isLijst(sp)) continue;
      var eigen = c.id === eigenClub;
      var gevolgd = eigen || c.divisie === eigenLiga;
      var kaart = clubRecords(c, dyn);
      var ps = kaart.ps;
      var ds = kaart.ds;
      var lp = kaart.lp;
      var lfts = kaart.lft;
      if (kaart.gen !== leeftijdGen) { lp.length = 0; kaart.gen = leeftijdGen; }
      if (ps.length > sp.length) { ps.length = sp.length; ds.length = sp.length; }
      if (lp.length > sp.length) { lp.length = sp.length; lfts.length = sp.length; }
      for (var k = 0; k < sp.length; k++) {
        var p = sp[k];
        if (!p) continue;
        var d;
        if (ps[k] === p) d = ds[k];
        else if (typeof p.id === 'string') d = spelerRecord(st, kaart, k, p);
        else continue;
        var lft;
        if (lp[k] === p) lft = lfts[k];
        else { lft = lfts[k] = p.lft; lp[k] = p; }
        // 2. nothing would change
        if (!gevolgd && onveranderlijk(lft, d, b0, deel)) continue;
        // 3. an injury in days
        if (perDag && (d.bl > 0 || d.blD !== undefined)) blessureDag(d);
        var rustend = eigen && rustSet !== null && rustSet.has(p.id);
        // 4. extra for the manager's club
        var extra = 0;
        if (eigen) {
          if (rustend) extra = b0 * 0.5 + 3 * deel;
          else extra = (extraPlus - (extraLijst && heeft.call(extraLijst, p.id) && extraLijst[p.id] ? 1 : 0)) * deel;
        }
        var fit = getal(d.fit, 100);
        // 5. the base
        var b = perDag ? Math.max(b0, (100 - fit) * 0.3) : b0;
        if (d.vh > 60) b *= 0.8;
        // 6. rhythm and fatigue, only where the manager looks. A member that
        // ends is set to undefined rather than deleted: the saved game leaves
        // it out all the same, and deleting members would turn these many
        // records into slow dictionaries.
        if (d.rt !== undefined || d.vh !== undefined) {
          if (gevolgd) {
            if (d.vh !== undefined) {
              var vh = Math.max(0, rond1(d.vh - (rustend ? 18 : 5.5) * deel));
              d.vh = vh > 0 ? vh : undefined;
            }
            if (d.rt !== undefined) d.rt = Math.max(15, rond1(d.rt - (rustend ? 5 : 3.5) * deel));
          } else {
            d.vh = undefined;
            d.rt = undefined;
          }
          // the form-and-morale factor follows rhythm and fatigue
          p.vm = vmVan(d);
        }
        // 7. the new fitness
        if (lft == null) lft = ONBEKENDE_LEEFTIJD;
        var oud = lft > 30 ? (lft - 30) * 1.5 * deel * (eigen ? leeftijdF : 1) : 0;
        var x = fit + b + extra - oud;
        if (perDag) {
          x += getal(d.fr, 0);
          var nieuw = rond(x);
          var rest = rond2(x - nieuw);
          if (nieuw >= 100) { nieuw = 100; rest = 0; } else if (nieuw <= 30) { nieuw = 30; rest = 0; }
          d.fit = nieuw;
          if (rest !== 0 || d.fr !== undefined) d.fr = rest !== 0 ? rest : undefined;
        } else {
          d.fit = klem(30, 100, rond(x));
          if (d.fr !== undefined) d.fr = undefined;
        }
      }
    }
  }

  Object.assign(Engine, {
    moraal: moraal,
    vorm: vorm,
    ritme: ritme,
    vermoeid: vermoeid,
    zetMor: zetMor,
    zetVorm: zetVorm,
    stemming: stemming,
    stemmingWoord: stemmingWoord,
    vormWoord: vormWoord,
    werkVmBij: werkVmBij,
    blessureDag: blessureDag,
    herstel: herstel,
    clubRecords: clubRecords,
    leeftijdGewijzigd: leeftijdGewijzigd,
    vergeetLeeftijden: vergeetLeeftijden,
    spelerRecord: spelerRecord,
    stafEffectVan: staf,
  });
})(globalThis.Engine || (globalThis.Engine = {}));
