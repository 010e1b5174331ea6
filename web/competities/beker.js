/* The national cup of the manager's country, and the manager's next match.
   Owns `st.beker`: the field of the season's cup by the format of its
   country (generic; Dutch with amateurs and, from the second season, two
   pre-rounds; English; German; Spanish, French and Belgian), the draw of
   every round, the ties played one match each with extra time and penalties,
   the processing of a round week by week (`verwerkBeker`, `werkBekerBij`) and
   day by day (`bekerVandaag`, `bekerNaWedstrijd`, `rondBekerAf`: every tie on
   its own calendar day, kept as a light record in `st.dagSim` until the
   round is complete), and `volgende`: the manager's next match of any kind.
   The cup table (names, venues of the finals) is Engine.BEKERS (bekers.js).
   The draws of a new game come from the game's generator; later rounds from
   a generator of fresh seed. Modules built beside or after this one (round
   processing, recovery, the calendar, the continental, super-cup, league-cup,
   play-off, national-team and inbox modules, listening in) are looked up on
   Engine when called and skipped when absent.
   How many ties a round has follows from one rule for every format: a round
   that trims the field (the generic preliminary round, the Dutch first
   round, the French first round, the Belgian round in which the top level
   joins) plays as many ties as needed to leave exactly what the later rounds
   can take (the rest have a bye); every other round pairs every club, an odd
   one out going through without playing; a round never leaves fewer clubs
   than a final of two needs. A field too large for its rounds to end in one
   winner loses its weakest starters before the first draw. */
(function (Engine) {
  'use strict';

  var E = Engine;
  var heeft = Object.prototype.hasOwnProperty;
  var isLijst = Array.isArray;
  var floor = Math.floor;
  var round = Math.round;

  function L2(nl, en) {
    return typeof globalThis.L === 'function' ? globalThis.L(nl, en) : nl;
  }

  function tekstVan(naam) {
    if (isLijst(naam)) return L2(naam[0], naam[1]);
    return naam == null ? '' : String(naam);
  }

  function module(naam) {
    var m = E[naam];
    return m && typeof m === 'object' ? m : null;
  }

  function functie(m, naam) {
    return m && typeof m[naam] === 'function' ? m[naam] : null;
  }

  function engineFunctie(naam) {
    return typeof E[naam] === 'function' ? E[naam] : null;
  }

  // ---- round lists -----------------------------------------------------------
  // [name, after how many rounds of a 34-round league season]

  var GENERIEK = [['voorronde', 7], ['eerste ronde', 10], ['achtste finales', 17], ['kwartfinales', 21], ['halve finales', 25], ['finale', 30]];
  var KORT = [['voorronde', 7], ['achtste finales', 17], ['kwartfinales', 21], ['halve finales', 25], ['finale', 30]];
  var KLEIN = [['voorronde', 10], ['kwartfinales', 21], ['halve finales', 25], ['finale', 30]];
  var NL = [['eerste ronde', 7], ['tweede ronde', 10], ['achtste finales', 17], ['kwartfinales', 21], ['halve finales', 25], ['finale', 30]];
  var NL_VR = [['eerste voorronde', 2], ['tweede voorronde', 5]].concat(NL);
  var FA = [['vierde kwalificatieronde', 9], ['eerste ronde', 12], ['tweede ronde', 16], ['derde ronde', 20], ['vierde ronde', 24],
    ['vijfde ronde', 27], ['kwartfinales', 30], ['halve finales', 33], ['finale', 36]];
  var ES = [['eerste ronde', 10], ['tweede ronde', 15], ['zestiende finales', 17], ['achtste finales', 19], ['kwartfinales', 20],
    ['halve finales', 24], ['finale', 32]];
  var FR = [['achtste ronde', 14], ['laatste 64', 17], ['zestiende finales', 18], ['achtste finales', 21], ['kwartfinales', 25],
    ['halve finales', 31], ['finale', 34]];
  var BE = [['derde ronde', 1], ['vierde ronde', 2], ['vijfde ronde', 3], ['1/32 finales', 7], ['1/16 finales', 10],
    ['achtste finales', 15], ['kwartfinales', 22], ['halve finales', 26], ['finale', 33]];

  var RONDELIJST = {
    generiek: GENERIEK, kort: KORT, klein: KLEIN, ama: NL, vr: NL_VR, pokal: NL, fa: FA, es: ES, fr: FR, be: BE, geen: [],
  };

  // The format of a cup state, from its flags.
  function formaat(b) {
    if (!b || typeof b !== 'object' || b.geen || b.overgeslagen) return 'geen';
    if (b.fa) return 'fa';
    if (b.groot === 'es' || b.groot === 'fr' || b.groot === 'be') return b.groot;
    if (b.pokal) return 'pokal';
    if (b.vr) return 'vr';
    if (b.ama) return 'ama';
    if (b.klein) return 'klein';
    if (b.kort) return 'kort';
    return 'generiek';
  }

  function lijstVan(b) {
    return RONDELIJST[formaat(b)];
  }

  // The round that trims the field to what the later rounds take, or -1.
  function trimRonde(b) {
    switch (formaat(b)) {
      case 'generiek': case 'kort': case 'klein': case 'ama': case 'fr': return 0;
      case 'vr': return 2;
      case 'be': return 4;
      default: return -1;
    }
  }

  function bekerRondesBasis(st) {
    return lijstVan(st && st.beker).map(function (x) { return { naam: x[0], na: x[1] }; });
  }

  // The round list with `na` from the calendar when it has one for this cup.
  function bekerRondes(st) {
    var rondes = bekerRondesBasis(st);
    var na = functie(module('KALENDER'), 'bekerNa');
    var lijst = na && rondes.length ? na(st, rondes.length) : null;
    if (isLijst(lijst) && lijst.length === rondes.length) {
      rondes.forEach(function (r, i) { if (Number.isInteger(lijst[i])) r.na = lijst[i]; });
    }
    return rondes;
  }

  function bekerInfo(st) {
    var t = E.BEKERS || Object.create(null);
    var land = st && st.beker && typeof st.beker.land === 'string' ? st.beker.land : 'nl';
    return heeft.call(t, land) ? t[land] : t.nl;
  }

  // The cup's name in the page's language ('' without a cup).
  function bekerNaam(st) {
    var info = bekerInfo(st);
    return info && !info.geen ? tekstVan(info.naam) : '';
  }

  // ---- clubs, levels and strength --------------------------------------------

  function ligaVan(key) {
    var t = E.LIGAS;
    return t && heeft.call(t, key) ? t[key] : undefined;
  }

  function isAmateur(club) {
    if (!club || typeof club !== 'object') return false;
    var l = ligaVan(club.divisie);
    if (l) return !!l.amateur && l.land === 'nl';
    return !!club.amateur;
  }

  // Mean score of the club's best eleven, rounded: the club strength the
  // game shows everywhere.
  function sterkte(club) {
    return club ? round(E.clubKracht(club)) : 0;
  }

  // Steps below the country's top league; amateur leagues by their Dutch
  // level; a club outside every league deepest of all.
  function diepteVan(club) {
    var l = club && ligaVan(club.divisie);
    if (!l) return 99;
    if (l.amateur) return l.niveau || 3;
    return E.diepte(club.divisie);
  }

  // The Dutch level: an amateur league's `niveau`, 2 for any other league.
  function niveauNL(club) {
    var l = club && ligaVan(club.divisie);
    return l && l.amateur ? (l.niveau || 3) : 2;
  }

  // The first teams of a country's leagues by depth (amateur leagues apart,
  // by their level), in world order: { diep: Map(depth -> clubs), ama: Map(level -> clubs) }.
  function veldVan(data, land) {
    var diep = new Map();
    var ama = new Map();
    var clubs = data.clubs;
    for (var i = 0; i < clubs.length; i++) {
      var c = clubs[i];
      if (!c || typeof c.id !== 'string' || typeof c.jong === 'string') continue;
      var l = ligaVan(c.divisie);
      if (!l || l.land !== land) continue;
      var kaart = l.amateur ? ama : diep;
      var k = l.amateur ? (l.niveau || 3) : E.diepte(c.divisie);
      var lijst = kaart.get(k);
      if (lijst) lijst.push(c);
      else kaart.set(k, [c]);
    }
    return {
      diep: function (k) { return (diep.get(k) || []).slice(); },
      ama: function (k) { return (ama.get(k) || []).slice(); },
    };
  }

  function ids(clubs) {
    return clubs.map(function (c) { return c.id; });
  }

  function opSterkte(clubs) {
    var s = new Map();
    clubs.forEach(function (c) { s.set(c, sterkte(c)); });
    return clubs.slice().sort(function (a, b) { return s.get(b) - s.get(a); });
  }

  // The clubs ordered by a random weight, highest first: one draw per club
  // in list order.
  function opGewicht(clubs, rnd, gewicht) {
    var w = new Map();
    clubs.forEach(function (c) { w.set(c, rnd() * gewicht(sterkte(c))); });
    return clubs.slice().sort(function (a, b) { return w.get(b) - w.get(a); });
  }

  function boven25(s) {
    return Math.max(1, s - 25);
  }

  // The clubs of this season's continental fields: the game's own fields
  // once a season has made them, the world's pots in the first season.
  function europeseClubs(data, st) {
    var set = new Set();
    function verzamel(x) {
      if (typeof x === 'string') set.add(x);
      else if (isLijst(x)) x.forEach(verzamel);
      else if (x && typeof x === 'object') Object.keys(x).forEach(function (k) { verzamel(x[k]); });
    }
    if (st && st.europaVeld && typeof st.europaVeld === 'object' && (st.jaar || 0) > 0) verzamel(st.europaVeld);
    else if ((!st || !st.jaar) && data.europa && typeof data.europa === 'object') {
      Object.keys(data.europa).forEach(function (code) {
        var e = data.europa[code];
        if (e && isLijst(e.potten)) verzamel(e.potten);
      });
    }
    return set;
  }

  // Clubs in the continental fields first (strongest first), then the rest by strength.
  function europeesEerst(clubs, europees) {
    var erin = clubs.filter(function (c) { return europees.has(c.id); });
    var rest = clubs.filter(function (c) { return !europees.has(c.id); });
    return opSterkte(erin).concat(opSterkte(rest));
  }

  // ---- how many ties a round has ---------------------------------------------

  function instapVan(b, r) {
    var x = b.instap && b.instap[r];
    return isLijst(x) ? x : [];
  }

  function laterInstap(b, R, r) {
    var n = 0;
    for (var k = r + 1; k < R; k++) n += instapVan(b, k).length;
    return n;
  }

  // The most clubs that may go through round r so that the rounds after it,
  // with the clubs joining in them, end in one winner.
  function ruimte(b, R, r) {
    var cap = 1;
    for (var k = R - 1; k > r; k--) cap = 2 * cap - instapVan(b, k).length;
    return Math.max(1, cap);
  }

  function aantalDuels(b, R, r, n) {
    var t = floor(n / 2);
    if (r === trimRonde(b)) t = Math.max(0, Math.min(t, n - ruimte(b, R, r)));
    // never fewer clubs left than a final of two needs
    if (r < R - 1) t = Math.min(t, Math.max(0, n - Math.max(1, 2 - laterInstap(b, R, r))));
    return t;
  }

  // Clubs in each round and left after the final, when every round plays
  // its number of ties: { rondes: [clubs in round r], over }.
  function stroom(b) {
    var R = lijstVan(b).length;
    var n = b.actief.length;
    var rondes = [];
    for (var r = 0; r < R; r++) {
      if (r > 0) n += instapVan(b, r).length;
      rondes.push(n);
      n -= aantalDuels(b, R, r, n);
    }
    return { rondes: rondes, over: n };
  }

  // A field too large to end in one winner loses its weakest starters
  // (deepest level first), who count as knocked out before.
  function maakHaalbaar(data, b) {
    var uit = [];
    var volgorde = null;
    while (b.actief.length > 2 && stroom(b).over > 1) {
      if (!volgorde) {
        volgorde = b.actief.map(function (id) { return E.club(data, id); }).filter(Boolean);
        var s = new Map();
        volgorde.forEach(function (c) { s.set(c, [diepteVan(c), sterkte(c)]); });
        volgorde.sort(function (x, y) { return (s.get(y)[0] - s.get(x)[0]) || (s.get(x)[1] - s.get(y)[1]); });
      }
      var weg = volgorde.shift();
      b.actief.splice(b.actief.indexOf(weg.id), 1);
      uit.push(weg.id);
    }
    if (uit.length) b.uitVoor = (b.uitVoor || []).concat(uit);
  }

  // ---- a new cup -------------------------------------------------------------

  function landVan(st) {
    var l = ligaVan(st && st.divisie);
    return l && typeof l.land === 'string' ? l.land : 'nl';
  }

  function nederland(data, st, b, veld, rnd) {
    var pros = veld.diep(0).concat(veld.diep(1));
    var tweede = veld.ama(3);
    var derde = veld.ama(4);
    var vierde = veld.ama(5);
    if (!tweede.length && !derde.length) return false;
    b.ama = true;
    if ((st.jaar || 0) >= 1 && vierde.length >= 28) {
      // two pre-rounds: the Derde Divisie and Vierde Divisie clubs drawn up to 64
      var gekozen = E.schud(vierde, rnd);
      var erbij = gekozen.slice(0, Math.max(0, 64 - derde.length));
      b.vr = true;
      b.actief = ids(derde.concat(erbij));
      b.instap = { 1: ids(tweede), 2: ids(pros) };
      b.uitVoor = ids(gekozen.slice(erbij.length));
    } else {
      var ama = tweede.concat(opGewicht(derde, rnd, function (s) { return s - 30; }));
      b.actief = ids(pros.concat(ama.slice(0, Math.max(0, 58 - pros.length))));
    }
    return true;
  }

  function engeland(data, st, b, veld, rnd) {
    for (var k = 2; k <= 5; k++) if (!veld.diep(k).length) return false;
    var zevende = opGewicht(veld.diep(6), rnd, boven25);
    var z = zevende.slice(0, round(40 * 0.3));
    var noordZuid = E.schud(veld.diep(5), rnd);
    var nz = noordZuid.slice(0, 40 - z.length);
    b.fa = true;
    b.actief = ids(veld.diep(4).concat(z, nz));
    b.instap = { 1: ids(veld.diep(2).concat(veld.diep(3))), 3: ids(veld.diep(0).concat(veld.diep(1))) };
    b.voorrondeUit = ids(noordZuid.slice(nz.length).concat(zevende.slice(z.length)));
    return true;
  }

  function duitsland(data, st, b, veld, rnd) {
    var derde = veld.diep(2);
    var regio = veld.diep(3);
    if (regio.length < 16 || derde.length < 12) return false;
    var sterkst = opSterkte(derde).slice(0, 4);
    var overig = opGewicht(derde.filter(function (c) { return sterkst.indexOf(c) < 0; }), rnd, boven25).slice(0, 8);
    var laag = sterkst.concat(overig, opGewicht(regio, rnd, boven25).slice(0, 16));
    b.pokal = true;
    b.laag = ids(laag);
    b.actief = ids(veld.diep(0).concat(veld.diep(1), laag));
    return true;
  }

  function spanje(data, st, b, veld, rnd) {
    var vierde = veld.diep(3);
    if (vierde.length < 40) return false;
    var top = veld.diep(0);
    var supercopa = europeesEerst(top, europeseClubs(data, st)).slice(0, 4);
    var rest = top.filter(function (c) { return supercopa.indexOf(c) < 0; }).concat(veld.diep(1), veld.diep(2));
    var erbij = opGewicht(vierde, rnd, boven25).slice(0, Math.max(0, 112 - rest.length));
    b.groot = 'es';
    b.laagThuis = 3;
    b.actief = ids(rest.concat(erbij));
    b.instap = { 2: ids(supercopa) };
    return true;
  }

  function frankrijk(data, st, b, veld) {
    if (veld.diep(3).length < 30) return false;
    b.groot = 'fr';
    b.laagThuis = 3;
    b.actief = ids(veld.diep(1).concat(veld.diep(2), veld.diep(3)));
    b.instap = { 1: ids(veld.diep(0)) };
    return true;
  }

  function belgie(data, st, b, veld) {
    if (veld.diep(3).length < 30) return false;
    b.groot = 'be';
    b.laagThuis = 4;
    b.actief = ids(veld.diep(3));
    b.instap = { 1: ids(veld.diep(2)), 3: ids(veld.diep(1)), 4: ids(veld.diep(0)) };
    b.vrijTop = ids(europeesEerst(veld.diep(0), europeseClubs(data, st)));
    return true;
  }

  var EIGEN_FORMAAT = { nl: nederland, gb: engeland, de: duitsland, es: spanje, fr: frankrijk, be: belgie };

  // The byes of the trimming round, for the formats that name who gets them.
  function zetVrijgestelden(data, st, b) {
    var t = trimRonde(b);
    var f = formaat(b);
    if (f !== 'ama' && f !== 'vr' && f !== 'fr') return;
    var R = lijstVan(b).length;
    var n = stroom(b).rondes[t];
    var byes = n - 2 * aantalDuels(b, R, t, n);
    if (f === 'fr') {
      b.vrij0 = ids(opSterkte(veldVan(data, b.land).diep(1).filter(function (c) { return b.actief.indexOf(c.id) >= 0; })).slice(0, byes));
    } else {
      var ere = veldVan(data, 'nl').diep(0);
      b.vrij = ids(europeesEerst(ere, europeseClubs(data, st)).slice(0, byes));
    }
  }

  // A new cup state for the country of the manager's league.
  function nieuweBeker(data, st, rnd) {
    if (!data || !isLijst(data.clubs)) throw new TypeError('nieuweBeker: geen wereld-database');
    if (!st || typeof st !== 'object') throw new TypeError('nieuweBeker: geen spelstaat');
    var g = typeof rnd === 'function' ? rnd : E.maakRng(E.nieuweSeed());
    var land = landVan(st);
    var tabel = E.BEKERS || Object.create(null);
    var info = heeft.call(tabel, land) ? tabel[land] : null;
    var b = { land: land, r: 0, rondes: [], actief: [], winnaar: null, nieuws: [] };
    if (!info || info.geen) {
      b.geen = true;
      b.r = 99;
      return b;
    }
    var veld = veldVan(data, land);
    var eigen = heeft.call(EIGEN_FORMAAT, land) ? EIGEN_FORMAAT[land] : null;
    if (!eigen || !eigen(data, st, b, veld, g)) {
      var alle = veld.diep(0).concat(veld.diep(1));
      b.actief = ids(alle);
      if (alle.length <= 32) b.kort = true;
      if (alle.length < 16) b.klein = true;
    }
    var totaal = b.actief.length;
    Object.keys(b.instap || {}).forEach(function (k) { totaal += b.instap[k].length; });
    if (totaal < 2) {
      b.overgeslagen = true;
      b.r = 99;
      return b;
    }
    maakHaalbaar(data, b);
    zetVrijgestelden(data, st, b);
    return b;
  }

  function nieuweBekerVoor(data, st, rnd) {
    st.beker = nieuweBeker(data, st, rnd);
    lootBeker(data, st, rnd);
    return st.beker;
  }

  // ---- the draw ---------------------------------------------------------------

  function paarInVolgorde(lijst, duels) {
    var paren = [];
    for (var i = 0; i < duels && 2 * i + 1 < lijst.length; i++) paren.push([lijst[2 * i], lijst[2 * i + 1]]);
    return paren;
  }

  // Lower level at home against a higher one; at equal level a coin toss.
  function laagThuisPaar(a, b, rnd, diep) {
    var da = diep(a);
    var db = diep(b);
    if (da === db) return rnd() < 0.5 ? [a, b] : [b, a];
    return da > db ? [a, b] : [b, a];
  }

  function laagTegenHoog(spelers, duels, rnd, diep) {
    var s = E.schud(spelers, rnd);
    s.sort(function (a, b) { return diep(b) - diep(a); });
    if (s.length % 2 === 1) s.pop();
    var helft = s.length / 2;
    var lager = E.schud(s.slice(0, helft), rnd);
    var hoger = E.schud(s.slice(helft), rnd);
    var paren = [];
    for (var i = 0; i < helft && i < duels; i++) paren.push(laagThuisPaar(lager[i], hoger[i], rnd, diep));
    return paren;
  }

  // The German first round: the lower clubs against the rest; the weakest
  // second-level clubs move over until both sides are equal.
  function pokalRonde(b, duels, rnd, sterkteVan, diep) {
    var laagSet = new Set(b.laag || []);
    var laag = b.actief.filter(function (id) { return laagSet.has(id); });
    var rest = b.actief.filter(function (id) { return !laagSet.has(id); });
    // the weakest club of the list (of the second level only, when asked)
    function zwakste(lijst, alleenTweede) {
      var beste = -1;
      for (var i = 0; i < lijst.length; i++) {
        if (alleenTweede && diep(lijst[i]) !== 1) continue;
        if (beste < 0 || sterkteVan(lijst[i]) < sterkteVan(lijst[beste])) beste = i;
      }
      return beste;
    }
    while (rest.length > laag.length) {
      var i = zwakste(rest, true);
      if (i < 0) i = zwakste(rest, false);
      laag.push(rest.splice(i, 1)[0]);
    }
    // (a lower side larger than the rest gives up its strongest clubs)
    while (laag.length > rest.length + 1) {
      var k = 0;
      for (var x = 1; x < laag.length; x++) if (sterkteVan(laag[x]) > sterkteVan(laag[k])) k = x;
      rest.push(laag.splice(k, 1)[0]);
    }
    var l = E.schud(laag, rnd);
    var h = E.schud(rest, rnd);
    var paren = [];
    for (var p = 0; p < Math.min(l.length, h.length, duels); p++) paren.push([l[p], h[p]]);
    return paren;
  }

  // The clubs of the trimming round that play, first in the order of who
  // plays before whom; the first 2 × ties play.
  function speelVolgorde(b, rnd, diep) {
    var f = formaat(b);
    var actief = b.actief;
    if (f === 'generiek' || f === 'kort' || f === 'klein') {
      var lager = actief.filter(function (id) { return diep(id) > 0; });
      var top = actief.filter(function (id) { return diep(id) <= 0; });
      return E.schud(lager, rnd).concat(E.schud(top, rnd));
    }
    var voorkeur = f === 'fr' ? b.vrij0 : f === 'be' ? b.vrijTop : b.vrij;
    var set = new Set(isLijst(voorkeur) ? voorkeur : []);
    var vrij = (voorkeur || []).filter(function (id) { return actief.indexOf(id) >= 0; });
    return E.schud(actief.filter(function (id) { return !set.has(id); }), rnd).concat(vrij.reverse());
  }

  function trekRonde(data, st, b, R, rnd) {
    var r = b.r;
    var n = b.actief.length;
    var duels = aantalDuels(b, R, r, n);
    if (duels === 0) return [];
    var f = formaat(b);
    var sterktes = new Map();
    function sterkteVan(id) {
      if (!sterktes.has(id)) sterktes.set(id, sterkte(E.club(data, id)));
      return sterktes.get(id);
    }
    var dieptes = new Map();
    function diep(id) {
      if (!dieptes.has(id)) dieptes.set(id, diepteVan(E.club(data, id)));
      return dieptes.get(id);
    }
    var spelers = b.actief;
    if (r === trimRonde(b) && 2 * duels < n) spelers = speelVolgorde(b, rnd, diep).slice(0, 2 * duels);

    if (f === 'pokal' && r === 0) return pokalRonde(b, duels, rnd, sterkteVan, diep);
    if ((f === 'es' || f === 'fr' || f === 'be') && r < (b.laagThuis || 0)) return laagTegenHoog(spelers, duels, rnd, diep);
    var paren = paarInVolgorde(E.schud(spelers, rnd), duels);
    if (f === 'vr' && r < 2) {
      // pre-rounds: the club of the lower level at home
      paren = paren.map(function (p) {
        return niveauNL(E.club(data, p[1])) > niveauNL(E.club(data, p[0])) ? [p[1], p[0]] : p;
      });
    } else if ((f === 'ama' || f === 'vr') && r === trimRonde(b)) {
      // an amateur club at home against a professional
      paren = paren.map(function (p) {
        return isAmateur(E.club(data, p[1])) && !isAmateur(E.club(data, p[0])) ? [p[1], p[0]] : p;
      });
    }
    return paren;
  }

  function voegInstapToe(b) {
    instapVan(b, b.r).forEach(function (id) {
      if (b.actief.indexOf(id) < 0) b.actief.push(id);
    });
  }

  function geldigeBeker(st) {
    var b = st && st.beker;
    return b && typeof b === 'object' && !b.geen && !b.overgeslagen && isLijst(b.actief) && isLijst(b.rondes) ? b : null;
  }

  // Draws the current round when it has no draw yet; a round without ties
  // is done at once and the next one drawn. Returns the drawn round or null.
  function lootBeker(data, st, rnd) {
    var b = geldigeBeker(st);
    if (!b) return null;
    var lijst = lijstVan(b);
    var R = lijst.length;
    for (var stap = 0; stap <= R; stap++) {
      if (b.winnaar || b.r >= R) return null;
      var ronde = b.rondes[b.r];
      if (ronde && isLijst(ronde.loting)) return ronde;
      var g = typeof rnd === 'function' ? rnd : E.maakRng(E.nieuweSeed());
      voegInstapToe(b);
      ronde = { naam: lijst[b.r][0], loting: trekRonde(data, st, b, R, g) };
      b.rondes[b.r] = ronde;
      if (ronde.loting.length) return ronde;
      ronde.uitslagen = [];
      volgendeRonde(b, R, null);
    }
    return null;
  }

  function volgendeRonde(b, R, finaleWinnaar) {
    if (b.r === R - 1) b.winnaar = finaleWinnaar || (b.actief.length === 1 ? b.actief[0] : null);
    b.r++;
  }

  // ---- the current round ------------------------------------------------------

  function huidigeRonde(b) {
    var ronde = b && b.rondes[b.r];
    return ronde && isLijst(ronde.loting) && !ronde.uitslagen ? ronde : null;
  }

  function isFinale(b, r) {
    return r === lijstVan(b).length - 1;
  }

  function finaleLocatie(b) {
    var t = E.BEKERS || Object.create(null);
    var info = heeft.call(t, b.land) ? t[b.land] : null;
    var f = info && info.finale;
    if (!f) return null;
    var l = { stadion: f.stadion, stad: f.stad, capaciteit: f.capaciteit };
    if (f.stadEn) l.stadEn = f.stadEn;
    return l;
  }

  function paarMet(ronde, id) {
    if (!ronde || typeof id !== 'string') return null;
    for (var i = 0; i < ronde.loting.length; i++) {
      var p = ronde.loting[i];
      if (p[0] === id || p[1] === id) return p;
    }
    return null;
  }

  function bekerLoting(st, clubId) {
    var b = geldigeBeker(st);
    var ronde = huidigeRonde(b);
    var p = paarMet(ronde, clubId);
    if (!p) return null;
    var locatie = isFinale(b, b.r) ? finaleLocatie(b) : null;
    return { thuis: p[0], uit: p[1], ronde: ronde.naam, neutraal: !!locatie, locatie: locatie };
  }

  function bekerAanDeBeurt(st) {
    var b = geldigeBeker(st);
    if (!b || !huidigeRonde(b)) return false;
    var rondes = bekerRondes(st);
    if (b.r >= rondes.length) return false;
    var n = isLijst(st.schema) ? st.schema.length : 0;
    return (st.ronde || 0) >= Math.min(rondes[b.r].na, n);
  }

  function dagSleutel(st, r) {
    return 'beker:' + (st.jaar || 0) + ':' + r;
  }

  function dagLijst(st, r, maak) {
    if (!st.dagSim || typeof st.dagSim !== 'object') {
      if (!maak) return [];
      st.dagSim = {};
    }
    var k = dagSleutel(st, r);
    if (!isLijst(st.dagSim[k])) {
      if (!maak) return [];
      st.dagSim[k] = [];
    }
    return st.dagSim[k];
  }

  function gespeeldIn(lijst, p) {
    for (var i = 0; i < lijst.length; i++) if (lijst[i].thuis === p[0] && lijst[i].uit === p[1]) return lijst[i];
    return null;
  }

  function bekerAlGespeeld(st) {
    var b = geldigeBeker(st);
    var p = paarMet(huidigeRonde(b), st && st.clubId);
    return !!p && !!gespeeldIn(dagLijst(st, b.r, false), p);
  }

  // ---- playing a tie ----------------------------------------------------------

  function alsPaar(paar) {
    if (isLijst(paar)) return [paar[0], paar[1]];
    if (paar && typeof paar === 'object') return [paar.thuis, paar.uit];
    return [undefined, undefined];
  }

  function maakBekerWedstrijd(data, st, paar, opties) {
    var b = geldigeBeker(st);
    if (!b || !huidigeRonde(b)) throw new Error('maakBekerWedstrijd: er is geen bekerronde te spelen');
    var p = alsPaar(paar);
    var ronde = b.rondes[b.r];
    var o = opties && typeof opties === 'object' ? opties : {};
    var finale = isFinale(b, b.r);
    var locatie = finale ? finaleLocatie(b) : null;
    var w = {
      beker: ronde.naam, knock: true, finale: finale, land: b.land,
      neutraal: !!locatie, locatie: locatie,
    };
    ['opstellingen', 'seed', 'dag', 'datum', 'tijd', 'weer', 'vooraf'].forEach(function (k) {
      if (o[k] !== undefined) w[k] = o[k];
    });
    if (w.dag === undefined && st.dagModus && typeof st.dag === 'string') w.dag = st.dag;
    return E.maakWedstrijd(data, st, p[0], p[1], w);
  }

  function speelDuel(data, st, p, dag) {
    var m = maakBekerWedstrijd(data, st, p, dag ? { dag: dag } : null);
    E.speelUit(m);
    return m;
  }

  // Winner id of a played match or a light record.
  function winnaarVan(x) {
    var w = x.winnaar;
    if (w === 0 || w === 1) return w === 0 ? x.thuis : x.uit;
    if (typeof w === 'string') return w;
    var s = x.stand || [0, 0];
    return s[0] >= s[1] ? x.thuis : x.uit;
  }

  function uitslagVan(x) {
    var s = x.stand || [0, 0];
    return {
      h: x.thuis, a: x.uit, hg: s[0], ag: s[1], vl: !!x.verlengd,
      pen: isLijst(x.pen) ? x.pen.slice() : null, w: winnaarVan(x),
    };
  }

  // The light record of a played tie: the round module's record (loaded
  // before this file), which keeps the winner as a side (0 or 1).
  function lichtVan(m, dag, eigen) {
    return E.licht(m, dag, eigen);
  }

  // The consequences of one played tie for its two clubs and its players:
  // cup suspensions (and, week by week, injuries) served, then the match's
  // players processed as a national cup match.
  function verwerkDuel(data, st, m, nieuws) {
    var dien = engineFunctie('dienUit');
    if (dien) dien(data, st, [m.thuis, m.uit], 'beker');
    var spelers = engineFunctie('verwerkSpelers');
    if (spelers) spelers(st, m, false, nieuws);
  }

  function wachtOpLuisteren(st, p) {
    var f = functie(module('LUISTER'), 'wacht');
    return !!(f && f(st, p[0], p[1]));
  }

  // ---- processing a round -----------------------------------------------------

  function bericht(st, tekst) {
    var f = functie(module('MARKT'), 'bericht');
    if (f) f(st, tekst, { loting: true });
  }

  function korteNaam(data, id) {
    var c = E.club(data, id);
    return c ? (c.kort || c.naam || id) : String(id);
  }

  function dagTekst(dag) {
    var f = functie(module('KALENDER'), 'dag');
    return f ? f(dag) : dag;
  }

  function ronde(naam) {
    return globalThis.Taal && typeof globalThis.Taal.ronde === 'function' ? globalThis.Taal.ronde(naam) : naam;
  }

  function lotingBericht(data, st) {
    var l = bekerLoting(st, st.clubId);
    if (!l) return;
    var thuis = l.thuis === st.clubId;
    var tegen = korteNaam(data, thuis ? l.uit : l.thuis);
    var dagF = functie(module('KALENDER'), 'bekerDag');
    var dag = dagF ? dagF(st, st.beker.r, null) : null;
    var op = typeof dag === 'string' ? L2(', op ', ', on ') + dagTekst(dag) : '';
    bericht(st, L2('Loting ', '') + bekerNaam(st) + L2(', ', ' draw, ') + ronde(l.ronde) + ': ' + korteNaam(data, st.clubId) +
      L2(thuis ? ' speelt thuis tegen ' : ' speelt uit bij ', thuis ? ' are at home to ' : ' are away to ') + tegen + op + '.');
  }

  // Stores the round's results, knocks the losers out, calls the hooks and
  // draws the next round. `hook` are the matches not yet given to the match
  // hook; `eigenKlaar` tells that the manager's match already had its hooks.
  function sluitRonde(data, st, uitslagen, hook, nieuws, o) {
    var b = st.beker;
    var R = lijstVan(b).length;
    var rondeNu = b.rondes[b.r];
    var metManager = !!paarMet(rondeNu, st.clubId);
    rondeNu.uitslagen = uitslagen;
    var verliezers = new Set();
    uitslagen.forEach(function (u) { verliezers.add(u.w === u.h ? u.a : u.h); });
    b.actief = b.actief.filter(function (id) { return !verliezers.has(id); });
    var finale = isFinale(b, b.r);
    E.roep('wedstrijden', data, st, { soort: 'beker', wedstrijden: hook, alle: uitslagen, ronde: rondeNu.naam, finale: finale });
    var herstel = engineFunctie('herstel');
    if (!st.dagModus && herstel) herstel(data, st, 12);
    if (!metManager) {
      if (!isLijst(b.nieuws)) b.nieuws = [];
      b.nieuws.push(rondeNu.naam);
    }
    if (st.dagSim && typeof st.dagSim === 'object') delete st.dagSim[dagSleutel(st, b.r)];
    volgendeRonde(b, R, finale && uitslagen.length ? uitslagen[0].w : null);
    lootBeker(data, st);
    if (o.gewoneDag && bekerLoting(st, st.clubId)) lotingBericht(data, st);
    var ruim = engineFunctie('ruimOpstellingOp');
    if (ruim) ruim(st);
    if (metManager && !o.eigenKlaar) E.roep('naSpeeldag', data, st, nieuws);
  }

  // Week by week: processes the current round whole. `matches` are matches
  // already played for it (the manager's own, those of `bereidBekerVoor`);
  // every other tie is played now. Returns the news.
  function verwerkBeker(data, st, matches) {
    var b = geldigeBeker(st);
    var rondeNu = huidigeRonde(b);
    if (!rondeNu) return [];
    var nieuws = [];
    var gegeven = isLijst(matches) ? matches : [];
    var eerder = dagLijst(st, b.r, false);
    var uitslagen = [];
    var hook = [];
    rondeNu.loting.forEach(function (p) {
      var licht = gespeeldIn(eerder, p);
      if (licht) {
        uitslagen.push(uitslagVan(licht));
        return;
      }
      var m = null;
      for (var i = 0; i < gegeven.length; i++) {
        var x = gegeven[i];
        if (x && x.thuis === p[0] && x.uit === p[1] && !x.licht) m = x;
      }
      if (!m) m = speelDuel(data, st, p, null);
      else if (!m.klaar) E.speelUit(m);
      verwerkDuel(data, st, m, nieuws);
      hook.push(m);
      uitslagen.push(uitslagVan(m));
    });
    var metManager = !!paarMet(rondeNu, st.clubId);
    sluitRonde(data, st, uitslagen, hook, nieuws, { gewoneDag: false, eigenKlaar: false });
    // after his round, the rounds without him that are due as well
    if (metManager && !st.dagModus) werkBekerBij(data, st);
    return nieuws;
  }

  // Day by day: processes a round whose ties are all stored.
  function rondBekerAf(data, st, nieuws, gewoneDag) {
    var b = geldigeBeker(st);
    var rondeNu = huidigeRonde(b);
    if (!rondeNu) return false;
    var lijst = dagLijst(st, b.r, false);
    var uitslagen = [];
    var hook = [];
    for (var i = 0; i < rondeNu.loting.length; i++) {
      var l = gespeeldIn(lijst, rondeNu.loting[i]);
      if (!l) return false;
      uitslagen.push(uitslagVan(l));
      if (!l.eigen) hook.push(l);
    }
    sluitRonde(data, st, uitslagen, hook, isLijst(nieuws) ? nieuws : [], { gewoneDag: !!gewoneDag, eigenKlaar: true });
    return true;
  }

  function rondeKlaar(st, b) {
    var lijst = dagLijst(st, b.r, false);
    return huidigeRonde(b).loting.every(function (p) { return !!gespeeldIn(lijst, p); });
  }

  // Plays one tie day by day and stores its light record.
  function speelOpDag(data, st, b, p, dag, nieuws) {
    var m = speelDuel(data, st, p, dag);
    verwerkDuel(data, st, m, nieuws);
    var licht = lichtVan(m, dag, false);
    dagLijst(st, b.r, true).push(licht);
    return licht;
  }

  function bekerDagVan(st, r, thuis) {
    var f = functie(module('KALENDER'), 'bekerDag');
    var d = f ? f(st, r, thuis) : null;
    return typeof d === 'string' ? d : null;
  }

  var MAX_RONDES_PER_DAG = 12;

  // Day by day: the ties of other clubs due today, played on their own day
  // (before the manager's day while he is still in the round); complete
  // rounds are processed and the next drawn. Returns today's light records.
  function bekerVandaag(data, st) {
    var b = geldigeBeker(st);
    if (!b || !st.dagModus || typeof st.dag !== 'string') return [];
    var vandaag = st.dag;
    var gespeeld = [];
    for (var n = 0; n < MAX_RONDES_PER_DAG; n++) {
      var rondeNu = huidigeRonde(b);
      if (!rondeNu) break;
      var eigenPaar = paarMet(rondeNu, st.clubId);
      var lijst = dagLijst(st, b.r, false);
      var eigenOpen = !!eigenPaar && !gespeeldIn(lijst, eigenPaar);
      var grens = eigenOpen ? bekerDagVan(st, b.r, null) : null;
      if (eigenOpen && !grens) break;
      var zonderDag = !bekerDagVan(st, b.r, rondeNu.loting[0][0]);
      if (zonderDag && !bekerAanDeBeurt(st)) break;
      var nieuws = [];
      for (var i = 0; i < rondeNu.loting.length; i++) {
        var p = rondeNu.loting[i];
        if (p === eigenPaar || gespeeldIn(lijst, p)) continue;
        var dag = bekerDagVan(st, b.r, p[0]) || vandaag;
        if (dag > vandaag || (grens && dag >= grens) || wachtOpLuisteren(st, p)) continue;
        gespeeld.push(speelOpDag(data, st, b, p, dag, nieuws));
        lijst = dagLijst(st, b.r, false);
      }
      if (!rondeKlaar(st, b)) break;
      rondBekerAf(data, st, nieuws, true);
      b = geldigeBeker(st);
      if (!b) break;
    }
    return gespeeld;
  }

  // The manager's tie and the other ties of the round: those already played
  // day by day as their light records, the rest simulated now.
  function bereidBekerVoor(data, st) {
    var b = geldigeBeker(st);
    var rondeNu = huidigeRonde(b);
    if (!rondeNu) return null;
    var eigen = bekerLoting(st, st.clubId);
    var lijst = dagLijst(st, b.r, false);
    var andere = [];
    rondeNu.loting.forEach(function (p) {
      if (p[0] === st.clubId || p[1] === st.clubId) return;
      var l = gespeeldIn(lijst, p);
      if (l) andere.push(l);
      else andere.push(speelDuel(data, st, p, st.dagModus ? (bekerDagVan(st, b.r, p[0]) || st.dag || null) : null));
    });
    return { eigen: eigen, andere: andere };
  }

  // After the manager's own cup match. Day by day his match is stored and
  // its hooks run; the ties on or after his day are played with it; a
  // complete round is processed. Returns { klaar, nieuws }.
  function bekerNaWedstrijd(data, st, matches) {
    var b = geldigeBeker(st);
    var rondeNu = huidigeRonde(b);
    var nieuws = [];
    if (!rondeNu) return { klaar: false, nieuws: nieuws };
    // week by week the round is processed whole with his match
    if (!st.dagModus) return { klaar: true, nieuws: verwerkBeker(data, st, matches) };
    var gegeven = isLijst(matches) ? matches : [];
    var eigenPaar = paarMet(rondeNu, st.clubId);
    var eigenDag = bekerDagVan(st, b.r, null) || st.dag || null;
    var eigenM = null;
    gegeven.forEach(function (m) {
      if (!m || m.licht) return;
      var p = [m.thuis, m.uit];
      var inRonde = rondeNu.loting.some(function (q) { return q[0] === p[0] && q[1] === p[1]; });
      if (!inRonde || gespeeldIn(dagLijst(st, b.r, false), p)) return;
      if (!m.klaar) E.speelUit(m);
      var eigen = !!eigenPaar && p[0] === eigenPaar[0] && p[1] === eigenPaar[1];
      verwerkDuel(data, st, m, nieuws);
      var dag = eigen ? eigenDag : (bekerDagVan(st, b.r, p[0]) || eigenDag);
      dagLijst(st, b.r, true).push(lichtVan(m, dag, eigen));
      if (eigen) eigenM = m;
    });
    if (eigenM) {
      E.roep('wedstrijden', data, st, {
        soort: 'beker', wedstrijden: [eigenM], alle: [uitslagVan(eigenM)], ronde: rondeNu.naam, finale: isFinale(b, b.r),
      });
      E.roep('naSpeeldag', data, st, nieuws);
    }
    // the ties not yet played go with his match, each on its own day
    rondeNu.loting.forEach(function (p) {
      if (p === eigenPaar || gespeeldIn(dagLijst(st, b.r, false), p)) return;
      speelOpDag(data, st, b, p, bekerDagVan(st, b.r, p[0]) || eigenDag, nieuws);
    });
    var klaar = rondeKlaar(st, b) && rondBekerAf(data, st, nieuws, false);
    return { klaar: klaar, nieuws: nieuws };
  }

  // Rounds in which the manager's club takes no part: week by week every
  // due one, day by day once he has no match left; a half-played round is
  // finished first. Returns the names of the rounds played.
  function werkBekerBij(data, st) {
    var namen = [];
    var b = geldigeBeker(st);
    if (!b) return namen;
    if (st.dagModus && volgende(st)) return namen;
    for (var n = 0; n <= lijstVan(b).length; n++) {
      b = geldigeBeker(st);
      var rondeNu = huidigeRonde(b);
      if (!rondeNu || paarMet(rondeNu, st.clubId)) break;
      if (!st.dagModus && !bekerAanDeBeurt(st)) break;
      namen.push(rondeNu.naam);
      if (st.dagModus) {
        var nieuws = [];
        rondeNu.loting.forEach(function (p) {
          if (!gespeeldIn(dagLijst(st, b.r, false), p)) speelOpDag(data, st, b, p, st.dag || null, nieuws);
        });
        rondBekerAf(data, st, nieuws, true);
      } else {
        verwerkBeker(data, st, []);
      }
    }
    return namen;
  }

  // ---- the manager's next match -------------------------------------------------

  function eersteDag(st, rec) {
    var f = functie(module('KALENDER'), 'datumVan');
    var p = f ? f(st, rec) : null;
    if (isLijst(p)) p = p[0];
    if (typeof p === 'string') return p;
    return rec && typeof rec.datum === 'string' ? rec.datum : null;
  }

  // Whether a day comes before another (or on it, with `ofGelijk`); an
  // undated match comes after every dated one.
  function eerder(a, b, ofGelijk) {
    if (!a) return false;
    if (!b) return true;
    return ofGelijk ? a <= b : a < b;
  }

  function bekerKandidaat(st) {
    if (!bekerAanDeBeurt(st) || bekerAlGespeeld(st)) return null;
    var l = bekerLoting(st, st.clubId);
    if (!l) return null;
    return {
      soort: 'beker', thuis: l.thuis, uit: l.uit, ronde: l.ronde, neutraal: l.neutraal, locatie: l.locatie,
      toernooi: bekerNaam(st),
    };
  }

  function isVoorronde(rec) {
    if (!rec) return false;
    var codes = module('EUROPA') && E.EUROPA.VOOR_CODES;
    if (isLijst(codes)) return codes.indexOf(rec.code) >= 0;
    return typeof rec.code === 'string' && /Q$/.test(rec.code);
  }

  function competitieWedstrijd(st) {
    var r = st.ronde || 0;
    var schema = isLijst(st.schema) ? st.schema : [];
    if (r >= schema.length) return null;
    var p = paarMet({ loting: isLijst(schema[r]) ? schema[r] : [] }, st.clubId);
    if (!p) return { soort: 'competitie', thuis: st.clubId, uit: null, vrij: true, ronde: r };
    return { soort: 'competitie', thuis: p[0], uit: p[1], ronde: r };
  }

  function officieel(st) {
    var eu = engineFunctie('europaEigen');
    var euRec = eu ? eu(st) : null;
    var lb = functie(module('LBEKER'), 'eigen');
    var lbRec = lb ? lb(st) : null;

    // a super cup opens the season, unless a qualifier or a league-cup match comes first
    var sup = functie(module('SUPER'), 'eigen');
    var supRec = sup ? sup(st) : null;
    if (supRec) {
      var sd = eersteDag(st, supRec);
      var voor = [isVoorronde(euRec) ? euRec : null, lbRec].filter(function (x) {
        return x && eerder(eersteDag(st, x), sd, false);
      });
      if (!voor.length) return supRec;
    }

    // the earliest of the candidates, undated ones last, equal days in this order
    var bond = functie(module('BOND'), 'volgende');
    var kandidaten = [bekerKandidaat(st), euRec, bond ? bond(st) : null, lbRec].filter(Boolean);
    var beste = null;
    var besteDag = null;
    kandidaten.forEach(function (k) {
      var d = eersteDag(st, k);
      if (!beste || eerder(d, besteDag, false)) {
        beste = k;
        besteDag = d;
      }
    });
    var competitie = competitieWedstrijd(st);
    if (beste) {
      // a league match dated before it still comes first
      if (competitie && !competitie.vrij && besteDag && eerder(eersteDag(st, competitie), besteDag, false)) return competitie;
      return beste;
    }
    if (!competitie) {
      var naco = functie(module('SEIZOEN'), 'nacompetitieEigen');
      return naco ? (naco(st) || null) : null;
    }
    return competitie;
  }

  function inVoorbereiding(st) {
    var v = st.voor;
    return !!v && typeof v === 'object' && !v.klaar && (st.ronde || 0) === 0 && !(isLijst(st.uitslagen) && st.uitslagen.length);
  }

  function volgendeOfficieel(st) {
    if (!st || typeof st !== 'object') return null;
    return officieel(st);
  }

  // The manager's next match of any kind, as a next-match record, or null.
  function volgende(st) {
    if (!st || typeof st !== 'object') return null;
    var ander = officieel(st);
    // a friendly planned in an international window, unless the other match comes on or before its day
    var il = st.oefenIL && st.oefenIL.gepland;
    if (il && typeof il.d === 'string' && il.thuis && il.uit) {
      if (!ander || !eerder(eersteDag(st, ander), il.d, true)) {
        return { soort: 'oefen', thuis: il.thuis, uit: il.uit, il: !!st.oefenIL.il, datum: il.d };
      }
    }
    // the planned pre-season friendly, unless a qualifier or league-cup match comes on or before it
    var gepland = inVoorbereiding(st) && st.voor.gepland;
    if (gepland && gepland.thuis && gepland.uit) {
      var oefen = { soort: 'oefen', thuis: gepland.thuis, uit: gepland.uit };
      var od = eersteDag(st, oefen);
      var eu = engineFunctie('europaEigen');
      var euRec = eu ? eu(st) : null;
      var lb = functie(module('LBEKER'), 'eigen');
      var lbRec = lb ? lb(st) : null;
      var ervoor = [isVoorronde(euRec) ? euRec : null, lbRec].some(function (x) {
        return x && od && eerder(eersteDag(st, x), od, true);
      });
      if (!ervoor) return oefen;
    }
    return ander;
  }

  Object.assign(E, {
    nieuweBeker: nieuweBeker,
    nieuweBekerVoor: nieuweBekerVoor,
    lootBeker: lootBeker,
    bekerRondesBasis: bekerRondesBasis,
    bekerRondes: bekerRondes,
    bekerInfo: bekerInfo,
    bekerNaam: bekerNaam,
    bekerAanDeBeurt: bekerAanDeBeurt,
    bekerLoting: bekerLoting,
    maakBekerWedstrijd: maakBekerWedstrijd,
    bereidBekerVoor: bereidBekerVoor,
    bekerNaWedstrijd: bekerNaWedstrijd,
    bekerVandaag: bekerVandaag,
    rondBekerAf: rondBekerAf,
    verwerkBeker: verwerkBeker,
    werkBekerBij: werkBekerBij,
    bekerAlGespeeld: bekerAlGespeeld,
    isAmateur: isAmateur,
    volgende: volgende,
    volgendeOfficieel: volgendeOfficieel,
  });
})(globalThis.Engine || (globalThis.Engine = {}));
