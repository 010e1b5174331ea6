/* Rounds of the leagues.
   Owns the quick result (`snelLiga`, `snelUitslag`: a cheap Poisson result
   for amateur leagues and leagues two or more levels deep), the consequences
   of one match for its players (`verwerkSpelers`), the processing of the
   manager's league round with its fixed pipeline and hooks (`verwerkRonde`),
   byes (`speelVrij`), the background leagues week by week
   (`speelAndereDivisie`) and day by day (`speelRest`), the preparation and
   catch-up of the manager's round day by day (`bereidRondeVoor`,
   `speelVooraf`, `rondeAfNu`), the team of the week, top scorers, the reserve
   team's latest result and the small helpers around results.
   Week by week one round of every league is played at once; day by day every
   match on its own day, from the calendar (KALENDER, DAG), which is looked up
   when used. Without a calendar a background round counts as due once the
   manager's league has reached it, so the world never runs ahead of him.
   Later modules (calendar, day loop, cups, listening in, newspaper, market,
   reserves, under-19s) are looked up on `Engine` when called and skipped when
   absent. Quick results and everything else outside a match draw from the
   platform's random source (`Engine.willekeur`); every outcome goes into the
   state at once. */
(function (Engine) {
  'use strict';

  var Math = globalThis.Math;
  var Number = globalThis.Number;
  var isLijst = Array.isArray;
  var rond = Math.round;
  var floor = Math.floor;
  var exp = Math.exp;
  var klem = Engine.klem;
  var heeft = Object.prototype.hasOwnProperty;

  var MAX_GOALS = 9;
  var MAX_VRIJ = 3;
  var EW_LIJNEN = { K: 1, V: 4, M: 3, A: 3 };
  var LIJN_ORDE = { K: 0, V: 1, M: 2, A: 3 };
  var SCORE_GEWICHT = { A: 4, M: 2, V: 0.6, K: 0 };

  function tekst(nl, en) {
    return typeof L === 'function' ? L(nl, en) : nl;
  }
  function rond1(x) {
    return rond(x * 10) / 10;
  }
  function getal(x, standaard) {
    return typeof x === 'number' && x === x ? x : standaard;
  }
  function willekeur() {
    return Engine.willekeur();
  }
  function module(naam) {
    var m = Engine[naam];
    return m && typeof m === 'object' ? m : null;
  }
  function functie(modNaam, naam) {
    var m = module(modNaam);
    return m && typeof m[naam] === 'function' ? m[naam].bind(m) : null;
  }
  function controleer(data, st, wie) {
    if (!data || !isLijst(data.clubs)) throw new TypeError(wie + ': geen wereld-database');
    if (!st || typeof st !== 'object') throw new TypeError(wie + ': geen spelstaat');
  }

  function dagModus(st) {
    return !!(st && st.dagModus);
  }

  function ligaVan(key) {
    var t = Engine.LIGAS;
    var k = Number(key);
    return t && Number.isInteger(k) && heeft.call(t, k) ? t[k] : null;
  }

  function clubNaam(data, id) {
    var c = Engine.club(data, id);
    return c && typeof c.naam === 'string' ? c.naam : String(id);
  }

  function bericht(st, t, opt) {
    var f = functie('MARKT', 'bericht');
    if (f) f(st, t, opt);
  }

  // ---- the calendar ------------------------------------------------------------------

  // The day of a match of round r of a league, or null without a calendar.
  function ligaDag(st, key, n, r, h, a) {
    var f = functie('KALENDER', 'ligaDag');
    if (!f) return null;
    var d = f(st, key, n, r, h, a);
    return typeof d === 'string' ? d : null;
  }

  // The first day of round r of a league; undefined without a calendar, null
  // when the calendar has no date for it.
  function rondeBegin(st, key, n, r) {
    var f = functie('KALENDER', 'ligaRondes');
    if (!f) return undefined;
    var lijst = f(st, key, n);
    var p = isLijst(lijst) ? lijst[r] : null;
    if (isLijst(p)) return typeof p[0] === 'string' ? p[0] : null;
    return typeof p === 'string' ? p : null;
  }

  // The day of another match of the manager's round.
  function eigenRondeDag(st, r, h, a) {
    var f = functie('DAG', 'dagVan');
    var d = f ? f(st, r, h, st.schema.length, a) : null;
    if (typeof d === 'string') return d;
    return typeof st.dag === 'string' ? st.dag : null;
  }

  // ---- small helpers around results ---------------------------------------------------

  function uitslagVan(m) {
    return {
      h: m.thuis, a: m.uit, hg: m.stand[0], ag: m.stand[1],
      sc: (m.goals || []).map(function (g) { return { m: g.m, t: g.t, p: g.p, a: g.a, k: g.k }; }),
    };
  }

  // A light record of a played match (engine match or quick result).
  function licht(m, dag, eigen) {
    var snel = !m.T;
    var x = snel
      ? { thuis: m.h, uit: m.a, stand: [m.hg, m.ag], winnaar: null, verlengd: false, pen: null }
      : { thuis: m.thuis, uit: m.uit, stand: m.stand.slice(), winnaar: m.winnaar === 0 || m.winnaar === 1 ? m.winnaar : null,
        verlengd: !!m.verlengd, pen: isLijst(m.pen) ? m.pen.slice() : null };
    x.dag = dag || m.dag || m.d || null;
    x.licht = true;
    x.goals = (snel ? m.sc || [] : m.goals || []).map(function (g) { return { m: g.m, t: g.t, p: g.p, a: g.a || null, k: g.k || 'g' }; });
    if (snel) x.snel = true;
    if (eigen) x.eigen = true;
    return x;
  }

  function voorafGeldig(st) {
    var v = st.vooraf;
    return v && typeof v === 'object' && v.j === st.jaar && v.r === st.ronde && isLijst(v.u) ? v : null;
  }

  // The results of a round of the manager's league visible today, with those
  // played earlier in the current round.
  function uitslagenRonde(st, r) {
    var lijst = isLijst(st.uitslagen) && isLijst(st.uitslagen[r]) ? st.uitslagen[r].slice() : [];
    var v = voorafGeldig(st);
    if (v && r === st.ronde) lijst = lijst.concat(v.u);
    return lijst.filter(function (u) { return Engine.zichtbaar(st, u); });
  }

  function restKlaar(st, key) {
    var e = Engine.restVan(st, key);
    if (!e || !isLijst(e.schema)) return false;
    for (var r = 0; r < e.schema.length; r++) {
      var u = isLijst(e.uitslagen) ? e.uitslagen[r] : null;
      if (!isLijst(u) || u.length < e.schema[r].length) return false;
    }
    return true;
  }

  // The manager's club's fixture in a round of his league, or null (a bye).
  function wedstrijdVan(st, clubId, r) {
    var ronde = isLijst(st.schema) ? st.schema[r == null ? st.ronde : r] : null;
    if (!isLijst(ronde)) return null;
    for (var i = 0; i < ronde.length; i++) {
      var p = ronde[i];
      if (p[0] === clubId || p[1] === clubId) return { thuis: p[0], uit: p[1] };
    }
    return null;
  }

  // ---- quick results ---------------------------------------------------------------------

  // Whether a league plays quick results: an amateur league or one two or
  // more levels below its country's top, never the manager's own league.
  function snelLiga(st, key) {
    var l = ligaVan(key);
    if (!l) return false;
    if (st && st.divisie != null && Number(st.divisie) === Number(key)) return false;
    return !!l.amateur || Engine.diepte(key) >= 2;
  }

  // A Poisson draw by inverse transform, one uniform value from `rnd`, at
  // most `max` (9 by default). Shared with every goal model of the game.
  function poisson(rnd, lambda, max) {
    var grens = max == null ? MAX_GOALS : max;
    var u = rnd();
    var p = exp(-lambda);
    var s = p;
    var k = 0;
    while (u > s && k < grens) {
      k++;
      p *= lambda / k;
      s += p;
    }
    return k;
  }

  // The eleven of a quick result: the highest-scored squad players with a
  // dynamic record, not injured and not suspended for the league; equal
  // scores in squad order. Their records go into `ds` in the same order.
  // The lower leagues play hundreds of these a day: the eleven are picked
  // while the squad is read (a short list kept in order) instead of sorting
  // every candidate, and each record is read through the club's kept list
  // (see `clubRecords`) rather than looked up by id.
  function snelElf(data, st, clubId, ds) {
    var c = Engine.club(data, clubId);
    var sp = c && isLijst(c.spelers) ? c.spelers : [];
    var dyn = st.dyn || {};
    var kaart = sp.length && st.dyn && typeof Engine.clubRecords === 'function' ? Engine.clubRecords(c, st.dyn) : null;
    var elf = [];
    var sc = [];
    ds.length = 0;
    for (var i = 0; i < sp.length; i++) {
      var p = sp[i];
      if (!p || typeof p.id !== 'string') continue;
      var d;
      if (kaart !== null && kaart.ps[i] === p) d = kaart.ds[i];
      else {
        d = dyn[p.id];
        // a record the game has is kept in the club's list (one that is
        // missing is not made here)
        if (kaart !== null && d && typeof d === 'object') { kaart.ps[i] = p; kaart.ds[i] = d; }
      }
      if (!d || typeof d !== 'object' || d.bl > 0 || d.sch > 0) continue;
      var x = getal(p.score, 0);
      var n = elf.length;
      if (n === 11 && !(x > sc[10])) continue;
      // after every kept player with this score or more
      var j = n < 11 ? n : 10;
      while (j > 0 && sc[j - 1] < x) {
        elf[j] = elf[j - 1];
        sc[j] = sc[j - 1];
        ds[j] = ds[j - 1];
        j--;
      }
      elf[j] = p;
      sc[j] = x;
      ds[j] = d;
    }
    return elf;
  }

  function markeerGespeeld(st, id) {
    markeer(st, Engine.zorgDyn(st, id), id);
  }
  // The same with the player's record in hand.
  function markeer(st, d, id) {
    if (d.sw) return;
    d.sw = 1;
    if (!isLijst(st.swLijst)) st.swLijst = [];
    st.swLijst.push(id);
  }

  // A quick result between two clubs; its players get their league match,
  // goals and ratings. { h, a, hg, ag, sc } with goals sorted by minute.
  function snelUitslag(data, st, h, a) {
    var Lu = module('LUISTER');
    if (Lu && typeof Lu.neem === 'function') {
      var gehouden = Lu.neem(h, a);
      if (gehouden && gehouden.klaar && isLijst(gehouden.T)) {
        verwerkSpelers(st, gehouden, true, []);
        return uitslagVan(gehouden);
      }
    }
    var recs = [[], []];
    var elf = [snelElf(data, st, h, recs[0]), snelElf(data, st, a, recs[1])];
    var gem = elf.map(function (l) {
      if (!l.length) return 35;
      var s = 0;
      for (var i = 0; i < l.length; i++) s += getal(l[i].score, 0);
      return s / l.length;
    });
    var v = (gem[0] - gem[1]) * 0.075;
    var goals = [poisson(willekeur, 1.55 * exp(v / 2)), poisson(willekeur, 1.2 * exp(-v / 2))];
    var sc = [];
    for (var k = 0; k < 2; k++) {
      var l = elf[k];
      var voor = goals[k];
      var tegen = goals[1 - k];
      var cijfer = new Array(l.length);
      var ds = recs[k];
      for (var i = 0; i < l.length; i++) {
        var p = l[i];
        var d = ds[i];
        d.w = getal(d.w, 0) + 1;
        markeer(st, d, p.id);
        cijfer[i] = 6.2 + (voor - tegen) * 0.15 + (getal(p.score, 0) - gem[k]) * 0.03 + (willekeur() * 1.2 - 0.6);
      }
      var tot = 0;
      for (var j = 0; j < l.length; j++) tot += SCORE_GEWICHT[l[j].pos] || 0;
      for (var n = 0; n < voor; n++) {
        var wie = -1;
        if (tot > 0) {
          var r = willekeur() * tot;
          for (var q = 0; q < l.length; q++) {
            var w = SCORE_GEWICHT[l[q].pos] || 0;
            if (w <= 0) continue;
            wie = q;
            r -= w;
            if (r <= 0) break;
          }
        }
        var minuut = 1 + floor(willekeur() * 90);
        if (wie >= 0) {
          var dg = ds[wie];
          dg.g = getal(dg.g, 0) + 1;
          cijfer[wie] += 0.6;
          sc.push({ m: minuut, t: k, p: l[wie].id });
        } else {
          // an eleven without anyone who scores (empty, or keepers only): a goal without a scorer
          sc.push({ m: minuut, t: k, p: null });
        }
      }
      for (var z = 0; z < l.length; z++) {
        var dc = ds[z];
        dc.cs = rond1(getal(dc.cs, 0) + rond1(klem(4, 9.5, cijfer[z])));
        dc.cn = getal(dc.cn, 0) + 1;
      }
    }
    sc.sort(function (x, y) { return x.m - y.m; });
    return { h: h, a: a, hg: goals[0], ag: goals[1], sc: sc };
  }

  // ---- the players of one match -------------------------------------------------------------

  // The kind argument: true for a league match, or one of "europa", "fifa",
  // "naco", "superUefa", "oefen", "interland", "lbeker", or false for a
  // national cup match. Suspensions are served by the caller before.
  function verwerkSpelers(st, m, soort, nieuws) {
    if (!m || !isLijst(m.T) || !m.klaar) throw new Error('verwerkSpelers: de wedstrijd is nog niet gespeeld');
    var data = m.data || globalThis.TRIVELO_DATA;
    var liga = soort === true;
    var oefen = soort === 'oefen';
    var interland = soort === 'interland';
    var officieelBuiten = !liga && !oefen;
    var cijfers = m.cijfers || {};
    var perDag = dagModus(st);
    var gespeeld = [new Set(), new Set()];
    for (var k = 0; k < 2; k++) {
      var t = m.T[k];
      var club = Engine.club(data, t.clubId);
      var gevolgd = !!st.clubId && (t.clubId === st.clubId || (club && club.divisie === st.divisie));
      var ids = Object.keys(t.pm);
      for (var i = 0; i < ids.length; i++) {
        var id = ids[i];
        var p = t.pm[id];
        if (!(p.min >= 1 || p.rood)) continue;
        gespeeld[k].add(id);
        var d = Engine.zorgDyn(st, id);
        var c = typeof cijfers[id] === 'number' ? cijfers[id] : null;
        // 1. the match and its goals
        if (liga) {
          d.w = getal(d.w, 0) + 1;
          d.g = getal(d.g, 0) + p.g;
          d.a = getal(d.a, 0) + p.a;
          if (c !== null) {
            d.cs = rond1(getal(d.cs, 0) + c);
            d.cn = getal(d.cn, 0) + 1;
          }
        } else if (soort === 'europa' || soort === 'fifa') {
          d.ew = getal(d.ew, 0) + 1;
          d.eg = getal(d.eg, 0) + p.g;
        } else if (oefen) {
          d.ow = getal(d.ow, 0) + 1;
          d.og = getal(d.og, 0) + p.g;
        } else if (interland) {
          d.iw = getal(d.iw, 0) + 1;
          d.ig = getal(d.ig, 0) + p.g;
        } else if (soort !== 'naco' && soort !== 'superUefa') {
          d.bw = getal(d.bw, 0) + 1;
          d.bg = getal(d.bg, 0) + p.g;
        }
        if (typeof p.energie === 'number') d.fit = klem(0, 100, rond(p.energie));
        var aandeel = Math.min(1.33, p.min / 90);
        if (gevolgd || d.rt !== undefined) {
          d.rt = Math.min(100, rond(getal(d.rt, 70) + aandeel * (oefen ? 12 : 16)));
          d.vh = Math.min(100, rond1(getal(d.vh, 0) + aandeel * (oefen ? 3 : interland ? 8 : 6)));
        }
        if (p.min >= 20 && (perDag || officieelBuiten)) markeerGespeeld(st, id);
        // 3. form
        if (p.min >= 20 && c !== null) {
          Engine.zetVorm(d, rond1(klem(-2, 2, 0.65 * getal(d.vorm, 0) + 0.35 * (c - 6.3))));
        }
      }
    }
    // 2. cards and injuries (served before, by the caller)
    var uit = Engine.naWedstrijd(data, st, m, { uitdienen: false });
    for (var n = 0; n < uit.length; n++) if (isLijst(nieuws)) nieuws.push(uit[n]);
    // morale of both squads
    var sterk = [m.T[0], m.T[1]].map(function (t) { return Engine.clubKracht(Engine.club(data, t.clubId)); });
    for (var z = 0; z < 2; z++) {
      var g = m.stand[z] - m.stand[1 - z];
      if (m.knock && g === 0 && (m.winnaar === 0 || m.winnaar === 1)) g = m.winnaar === z ? 0.5 : -0.5;
      var x = klem(-1.5, 1.5, (sterk[z] - sterk[1 - z]) / 5);
      var delta = (g > 0 ? 2.5 : g < 0 ? -2.5 : 0) + klem(-1.2, 1.2, g * 0.4) - x;
      if (oefen || interland) delta *= 0.3;
      var cl = Engine.club(data, m.T[z].clubId);
      var sp = cl && isLijst(cl.spelers) ? cl.spelers : [];
      // the records through the club's kept list (see `clubRecords`)
      var kaart = sp.length && st.dyn && typeof Engine.clubRecords === 'function' ? Engine.clubRecords(cl, st.dyn) : null;
      // looked up once per side rather than once per player
      var zetMor = Engine.zetMor;
      var vmVan = Engine.vmVan;
      for (var q = 0; q < sp.length; q++) {
        var s = sp[q];
        if (!s || typeof s.id !== 'string') continue;
        var dd = kaart === null ? Engine.zorgDyn(st, s.id) : kaart.ps[q] === s ? kaart.ds[q] : Engine.spelerRecord(st, kaart, q, s);
        zetMor(dd, getal(dd.mor, 60) + delta * (gespeeld[z].has(s.id) ? 1 : 0.6));
        s.vm = vmVan(dd);
      }
    }
    return nieuws;
  }

  // Everyone with at least 20 minutes in a list of matches.
  function metTwintig(ms, set) {
    for (var i = 0; i < ms.length; i++) {
      var m = ms[i];
      if (!m || !isLijst(m.T)) continue;
      for (var k = 0; k < 2; k++) {
        var pm = m.T[k].pm;
        for (var id in pm) if (pm[id].min >= 20) set.add(id);
      }
    }
    return set;
  }

  // ---- the team of the week ------------------------------------------------------------------

  function ewKandidaten(data, st, m) {
    if (!m || !isLijst(m.T) || m.soort !== 'competitie') return;
    var ch = Engine.club(data, m.thuis);
    var cu = Engine.club(data, m.uit);
    if (!ch || !cu || ch.divisie !== st.divisie || cu.divisie !== st.divisie) return;
    if (!isLijst(st.ewKand)) st.ewKand = [];
    var cijfers = m.cijfers || {};
    for (var k = 0; k < 2; k++) {
      var t = m.T[k];
      for (var id in t.pm) {
        var p = t.pm[id];
        var c = cijfers[id];
        if (p.min >= 60 && typeof c === 'number' && c >= 6.8) st.ewKand.push({ i: id, c: c, g: p.g, t: t.clubId });
      }
    }
  }

  // Chooses the team of the week of round r from the candidates.
  function elftalVanDeWeek(data, st, r) {
    var kand = isLijst(st.ewKand) ? st.ewKand.slice() : [];
    kand.sort(function (a, b) { return (b.c - a.c) || (b.g - a.g); });
    var gezien = new Set();
    var telling = { K: 0, V: 0, M: 0, A: 0 };
    var l = [];
    for (var i = 0; i < kand.length && l.length < 11; i++) {
      var x = kand[i];
      if (gezien.has(x.i)) continue;
      var s = Engine.speler(data, x.i);
      var lijn = s && EW_LIJNEN[s.pos] !== undefined ? s.pos : 'M';
      if (telling[lijn] >= EW_LIJNEN[lijn]) continue;
      gezien.add(x.i);
      telling[lijn]++;
      l.push({ i: x.i, c: x.c, g: x.g, t: x.t, p: lijn });
    }
    l.sort(function (a, b) { return (LIJN_ORDE[a.p] - LIJN_ORDE[b.p]) || (b.c - a.c); });
    st.elftalWeek = { r: r, j: st.jaar, l: l };
    st.ewKand = [];
    var eigen = l.filter(function (x) { return x.t === st.clubId; });
    if (eigen.length) {
      var namen = eigen.map(function (x) { var s = Engine.speler(data, x.i); return s && s.naam ? s.naam : x.i; }).join(', ');
      bericht(st, tekst('In het elftal van de week van speelronde ' + (r + 1) + ': ' + namen + '.',
        'In the team of the week for matchday ' + (r + 1) + ': ' + namen + '.'), { rustig: true });
    }
    return st.elftalWeek;
  }

  // Day by day: the pending choice is made on the first day after its day.
  function ewDag(data, st) {
    var w = st.ewWacht;
    if (!w || typeof w !== 'object') return null;
    if (w.j !== st.jaar) { st.ewWacht = null; return null; }
    if (typeof st.dag !== 'string' || !(st.dag > w.dag)) return null;
    st.ewWacht = null;
    return elftalVanDeWeek(data, st, w.r);
  }

  // ---- top scorers --------------------------------------------------------------------------

  function topscorers(data, st, n, key) {
    var k = key == null ? st.divisie : key;
    var uit = [];
    Engine.liga(data, k).forEach(function (c) {
      (c.spelers || []).forEach(function (p) {
        var d = p && Engine.dynVan(st, p.id);
        if (!d || !(d.g > 0 || d.a > 0)) return;
        uit.push({ id: p.id, naam: p.naam, club: c.naam, g: d.g || 0, a: d.a || 0, w: d.w || 0 });
      });
    });
    uit.sort(function (a, b) {
      return (b.g - a.g) || (b.a - a.a) || (a.w - b.w) || Engine.vergelijkNaam(String(a.naam), String(b.naam));
    });
    return uit.slice(0, n == null ? 20 : n);
  }

  // ---- the reserve team's latest result ---------------------------------------------------------

  function tweedeUitslag(data, st, nieuws) {
    var res = data.clubs.find(function (c) { return c && c.jong === st.clubId; });
    if (!res) return null;
    var e = Engine.restVan(st, res.divisie);
    if (!e || !isLijst(e.uitslagen)) return null;
    for (var r = e.uitslagen.length - 1; r >= 0; r--) {
      var ronde = e.uitslagen[r];
      if (!isLijst(ronde)) continue;
      for (var i = 0; i < ronde.length; i++) {
        var u = ronde[i];
        if (u.h !== res.id && u.a !== res.id) continue;
        var laatst = st.twMeld;
        if (laatst && laatst.j === st.jaar && laatst.r === r) return null;
        st.twMeld = { j: st.jaar, r: r };
        var item = { soort: 'tweede', u: [u.h, u.a, u.hg, u.ag], d: res.divisie };
        if (isLijst(nieuws)) nieuws.push(item);
        return item;
      }
    }
    return null;
  }

  // ---- full-engine league matches -----------------------------------------------------------

  function speelMatch(data, st, h, a, dag) {
    var opties = { seed: Engine.nieuweSeed() };
    if (typeof dag === 'string') opties.dag = dag;
    return Engine.speelUit(Engine.maakWedstrijd(data, st, h, a, opties));
  }

  function resultaat(m, dag, metGoals) {
    var u = { h: m.thuis, a: m.uit, hg: m.stand[0], ag: m.stand[1] };
    if (metGoals) u.sc = uitslagVan(m).sc;
    if (typeof dag === 'string') u.d = dag;
    return u;
  }

  function metDoelpunten(st, key) {
    var f = functie('KRANT', 'metDoelpunten');
    return f ? !!f(st, key) : false;
  }

  function gaatLuisteren(st, h, a) {
    var f = functie('LUISTER', 'wacht');
    return f ? !!f(st, h, a) : false;
  }

  // ---- background leagues, week by week -------------------------------------------------------

  // One round of every background league that has it and has no results for
  // it yet; the clubs that play serve their league suspensions and injuries
  // at their match (a caller does not serve them before). Returns the
  // full-engine matches.
  function speelAndereDivisie(data, st, r, nieuws) {
    controleer(data, st, 'speelAndereDivisie');
    var ms = [];
    var rest = isLijst(st.rest) ? st.rest : [];
    var perDag = dagModus(st);
    for (var i = 0; i < rest.length; i++) {
      var e = rest[i];
      if (!e || !isLijst(e.schema) || !isLijst(e.schema[r])) continue;
      if (!isLijst(e.uitslagen)) e.uitslagen = [];
      if (isLijst(e.uitslagen[r]) && e.uitslagen[r].length > 0) continue;
      var snel = snelLiga(st, e.divisie);
      var n = e.schema.length;
      var lijst = [];
      var ronde = e.schema[r];
      for (var k = 0; k < ronde.length; k++) {
        var h = ronde[k][0];
        var a = ronde[k][1];
        var dag = perDag ? ligaDag(st, e.divisie, n, r, h, a) : null;
        // each club serves its league suspensions and injuries at its own
        // match: a suspended player misses this one, a new card counts from
        // the next
        if (snel) {
          var q = snelUitslag(data, st, h, a);
          Engine.dienUit(data, st, [h, a], 'competitie');
          var u = { h: h, a: a, hg: q.hg, ag: q.ag };
          if (dag) u.d = dag;
          lijst.push(u);
        } else {
          var m = speelMatch(data, st, h, a, dag);
          Engine.dienUit(data, st, [h, a], 'competitie');
          verwerkSpelers(st, m, true, nieuws);
          lijst.push(resultaat(m, dag, false));
          // kept for the round's results only
          Engine.laatCachesLos(m);
          ms.push(m);
        }
      }
      while (e.uitslagen.length < r) e.uitslagen.push([]);
      e.uitslagen[r] = lijst;
    }
    return ms;
  }

  // ---- background leagues, day by day -----------------------------------------------------------

  // Whether round r of a league may be played up to a day: from the
  // calendar; without one, once the manager's league has reached it.
  function rondeOpen(st, e, r, totDag) {
    if (totDag == null) return true;
    var begin = rondeBegin(st, e.divisie, e.schema.length, r);
    if (begin === undefined) return r <= getal(st.ronde, 0);
    return begin === null || begin <= totDag;
  }

  // Plays the background leagues up to and including a day (everything open
  // without a day). Returns the list of { div, r, u } played. With `max`, it
  // stops before a full-engine match when `max` of them have been played in
  // this call: the day loop plays a large league in pieces, and the next call
  // goes on in the same order from where this one stopped.
  function speelRest(data, st, totDag, max) {
    controleer(data, st, 'speelRest');
    var limiet = typeof max === 'number' && max > 0 ? max : Infinity;
    var teller = 0;
    var vol = false;
    var gespeeld = [];
    var rest = isLijst(st.rest) ? st.rest : [];
    var vandaag = typeof st.dag === 'string' ? st.dag : null;
    for (var i = 0; i < rest.length; i++) {
      var e = rest[i];
      if (!e || !isLijst(e.schema)) continue;
      if (!isLijst(e.uitslagen)) e.uitslagen = [];
      var snel = snelLiga(st, e.divisie);
      var goals = metDoelpunten(st, e.divisie);
      var n = e.schema.length;
      for (var r = 0; r < n; r++) {
        var ronde = e.schema[r];
        var al = isLijst(e.uitslagen[r]) ? e.uitslagen[r] : null;
        if (al && al.length >= ronde.length) continue;
        if (!rondeOpen(st, e, r, totDag)) break;
        var gedaan = new Set();
        if (al) for (var x = 0; x < al.length; x++) gedaan.add(al[x].h + '|' + al[x].a);
        var nieuw = [];
        for (var k = 0; k < ronde.length; k++) {
          var h = ronde[k][0];
          var a = ronde[k][1];
          if (gedaan.has(h + '|' + a)) continue;
          var dag = ligaDag(st, e.divisie, n, r, h, a) || vandaag;
          if (totDag != null && dag && dag > totDag) continue;
          if (gaatLuisteren(st, h, a)) continue;
          var u;
          if (snel) {
            var q = snelUitslag(data, st, h, a);
            u = { h: h, a: a, hg: q.hg, ag: q.ag };
            if (goals) u.sc = q.sc;
          } else {
            if (teller >= limiet) { vol = true; break; }
            teller++;
            var m = speelMatch(data, st, h, a, dag);
            Engine.dienUit(data, st, [h, a], 'competitie');
            verwerkSpelers(st, m, true, []);
            u = resultaat(m, null, goals);
            Engine.laatCachesLos(m);
          }
          if (dag) u.d = dag;
          nieuw.push(u);
        }
        if (nieuw.length) {
          while (e.uitslagen.length < r) e.uitslagen.push([]);
          e.uitslagen[r] = (al || []).concat(nieuw);
          gespeeld.push({ div: e.divisie, r: r, u: nieuw });
        }
        if (e.uitslagen[r] === undefined || e.uitslagen[r].length < ronde.length) break;
      }
      if (vol) break;
    }
    return gespeeld;
  }

  // ---- the manager's round --------------------------------------------------------------------

  function voorafVan(st) {
    var v = voorafGeldig(st);
    if (!v) {
      v = { j: st.jaar, r: st.ronde, u: [], c: [] };
      st.vooraf = v;
    }
    if (!isLijst(v.c)) v.c = [];
    return v;
  }

  function alGespeeld(st) {
    var v = voorafGeldig(st);
    return new Set(v && isLijst(v.c) ? v.c : []);
  }

  // Plays the other matches of the current round in advance (those not yet
  // played earlier this round). { eigen, andere }.
  function bereidRondeVoor(data, st) {
    controleer(data, st, 'bereidRondeVoor');
    var eigen = wedstrijdVan(st, st.clubId);
    var ronde = isLijst(st.schema) ? st.schema[st.ronde] : null;
    var al = alGespeeld(st);
    var andere = [];
    if (isLijst(ronde)) {
      for (var i = 0; i < ronde.length; i++) {
        var h = ronde[i][0];
        var a = ronde[i][1];
        if (h === st.clubId || a === st.clubId || al.has(h) || al.has(a)) continue;
        var dag = dagModus(st) ? eigenRondeDag(st, st.ronde, h, a) : null;
        andere.push(speelMatch(data, st, h, a, dag));
      }
    }
    return { eigen: eigen, andere: andere };
  }

  // Day by day: one other match of the manager's round on its own day.
  function speelVooraf(data, st, h, a, dag) {
    controleer(data, st, 'speelVooraf');
    var d = typeof dag === 'string' ? dag : (typeof st.dag === 'string' ? st.dag : null);
    var m = speelMatch(data, st, h, a, d);
    Engine.dienUit(data, st, [h, a], 'competitie');
    verwerkSpelers(st, m, true, []);
    ewKandidaten(data, st, m);
    metTwintig([m], new Set()).forEach(function (id) { markeerGespeeld(st, id); });
    var u = uitslagVan(m);
    if (d) u.d = d;
    var v = voorafVan(st);
    v.u.push(u);
    if (v.c.indexOf(h) < 0) v.c.push(h);
    if (v.c.indexOf(a) < 0) v.c.push(a);
    return u;
  }

  // Day by day, after the manager moved to a club that already played:
  // the rest of the round today, then the round is processed.
  function rondeAfNu(data, st) {
    controleer(data, st, 'rondeAfNu');
    var ronde = isLijst(st.schema) ? st.schema[st.ronde] : null;
    if (!isLijst(ronde)) return [];
    var al = alGespeeld(st);
    var ms = [];
    var dag = typeof st.dag === 'string' ? st.dag : null;
    for (var i = 0; i < ronde.length; i++) {
      var h = ronde[i][0];
      var a = ronde[i][1];
      if (al.has(h) || al.has(a)) continue;
      ms.push(speelMatch(data, st, h, a, dag));
    }
    return verwerkRonde(data, st, ms);
  }

  // Plays the rounds in which the manager's club has a bye, at most three in
  // a row. Returns their news.
  function speelVrij(data, st) {
    controleer(data, st, 'speelVrij');
    var nieuws = [];
    var n = 0;
    while (n < MAX_VRIJ && isLijst(st.schema) && st.ronde < st.schema.length && !wedstrijdVan(st, st.clubId)) {
      var r = st.ronde;
      st.inVrij = true;
      try {
        var ms = bereidRondeVoor(data, st).andere;
        var uit = verwerkRonde(data, st, ms);
        for (var i = 0; i < uit.length; i++) nieuws.push(uit[i]);
      } finally {
        st.inVrij = false;
      }
      var club = clubNaam(data, st.clubId);
      bericht(st, tekst('Speelronde ' + (r + 1) + ': ' + club + ' was vrij. De andere clubs in de competitie speelden wel.',
        'Matchday ' + (r + 1) + ': ' + club + ' had no match. The other clubs in the league did play.'));
      n++;
    }
    return nieuws;
  }

  // The clubs that play round r of a background league still to be played.
  function clubsVanRonde(st, r) {
    var uit = new Set();
    var rest = isLijst(st.rest) ? st.rest : [];
    for (var i = 0; i < rest.length; i++) {
      var e = rest[i];
      if (!e || !isLijst(e.schema) || !isLijst(e.schema[r])) continue;
      if (isLijst(e.uitslagen) && isLijst(e.uitslagen[r]) && e.uitslagen[r].length > 0) continue;
      for (var k = 0; k < e.schema[r].length; k++) { uit.add(e.schema[r][k][0]); uit.add(e.schema[r][k][1]); }
    }
    return uit;
  }

  // The fixture order of a round: each result by its home club's place.
  function sorteerOpSchema(ronde, lijst) {
    var plek = new Map();
    (ronde || []).forEach(function (p, i) { plek.set(p[0], i); });
    return lijst.slice().sort(function (x, y) {
      var a = plek.has(x.h) ? plek.get(x.h) : 1e9;
      var b = plek.has(y.h) ? plek.get(y.h) : 1e9;
      return a - b;
    });
  }

  function rustIsKlaar(data, st, nieuws) {
    var t = st.training;
    if (!t || !isLijst(t.rust) || t.rust.length === 0) return;
    var club = Engine.club(data, st.clubId);
    var inSelectie = new Set(club && isLijst(club.spelers) ? club.spelers.map(function (s) { return s && s.id; }) : []);
    t.rust = t.rust.filter(function (id) {
      var d = Engine.dynVan(st, id);
      var blijft = inSelectie.has(id) && d && getal(d.fit, 100) < 95;
      if (!blijft && inSelectie.has(id)) nieuws.push({ soort: 'rustklaar', id: id });
      return blijft;
    });
  }

  // Processes the manager's league round: the given matches (played, the
  // manager's among them unless he has a bye). Returns the news items.
  function verwerkRonde(data, st, wedstrijden) {
    controleer(data, st, 'verwerkRonde');
    var ms = isLijst(wedstrijden) ? wedstrijden : [];
    var nieuws = [];
    var perDag = dagModus(st);
    var r = st.ronde;
    // 1. the pre-season is over
    if (st.voor && typeof st.voor === 'object') st.voor.klaar = true;
    // 2. league suspensions and injuries served
    var al = alGespeeld(st);
    if (perDag) {
      var clubs = [];
      ms.forEach(function (m) {
        if (!al.has(m.thuis)) clubs.push(m.thuis);
        if (!al.has(m.uit)) clubs.push(m.uit);
      });
      Engine.dienUit(data, st, clubs, 'competitie');
    } else {
      // every other club of the world, except those of the background
      // leagues that play this round: they serve at their own match, after
      // their line-up is chosen (step 6)
      var straks = clubsVanRonde(st, r);
      var alle = [];
      for (var i = 0; i < data.clubs.length; i++) {
        var c = data.clubs[i];
        if (c && !al.has(c.id) && !straks.has(c.id)) alle.push(c.id);
      }
      Engine.dienUit(data, st, alle, 'competitie');
    }
    // 3. each match: its players, team-of-the-week candidates, its result
    var uitslagen = [];
    var laatsteDag = null;
    for (var k = 0; k < ms.length; k++) {
      var m = ms[k];
      verwerkSpelers(st, m, true, nieuws);
      ewKandidaten(data, st, m);
      var u = uitslagVan(m);
      if (perDag && typeof m.dag === 'string') {
        u.d = m.dag;
        if (laatsteDag === null || m.dag > laatsteDag) laatsteDag = m.dag;
      }
      uitslagen.push(u);
    }
    // 4. with those played earlier, in fixture order
    var v = voorafGeldig(st);
    if (v) {
      v.u.forEach(function (x) {
        uitslagen.push(x);
        if (typeof x.d === 'string' && (laatsteDag === null || x.d > laatsteDag)) laatsteDag = x.d;
      });
    }
    uitslagen = sorteerOpSchema(st.schema[r], uitslagen);
    st.vooraf = null;
    if (!isLijst(st.uitslagen)) st.uitslagen = [];
    while (st.uitslagen.length < r) st.uitslagen.push([]);
    st.uitslagen[r] = uitslagen;
    // 5. the team of the week
    if (perDag && laatsteDag !== null && typeof st.dag === 'string' && laatsteDag > st.dag) {
      st.ewWacht = { dag: laatsteDag, r: r, j: st.jaar };
    } else {
      elftalVanDeWeek(data, st, r);
    }
    // 6. week by week the other leagues play the same round
    var elders = perDag ? [] : speelAndereDivisie(data, st, r, nieuws);
    // 7.
    Engine.roep('wedstrijden', data, st, { soort: 'competitie', wedstrijden: ms, elders: elders });
    // 8. week by week the weekly recovery
    if (!perDag && typeof Engine.herstel === 'function') Engine.herstel(data, st, 22, 1);
    // 9.
    Engine.roep('naHerstel', data, st);
    // 10. who played
    var gespeeld = new Set();
    if (!perDag) neemMarkeringen(st, gespeeld);
    metTwintig(ms, gespeeld);
    metTwintig(elders, gespeeld);
    // 11. reserves and under-19s, the reserve team's latest result
    var beloften = functie('BELOFTEN', 'speel');
    if (beloften) beloften(data, st, gespeeld, nieuws);
    var jeugdteam = functie('JEUGDTEAM', 'speel');
    if (jeugdteam) jeugdteam(data, st, nieuws);
    tweedeUitslag(data, st, nieuws);
    // 12. training: day by day on its own day, week by week now
    if (perDag) gespeeld.forEach(function (id) { markeerGespeeld(st, id); });
    else if (typeof Engine.train === 'function') Engine.train(data, st, gespeeld, nieuws);
    // 13. rested players who are fit again
    rustIsKlaar(data, st, nieuws);
    // 14. the next round
    st.ronde = r + 1;
    if (!perDag && typeof Engine.werkLeeftijdenBij === 'function') Engine.werkLeeftijdenBij(data, st);
    if (typeof Engine.ruimOpstellingOp === 'function') Engine.ruimOpstellingOp(st);
    var beker = typeof Engine.werkBekerBij === 'function' ? Engine.werkBekerBij : null;
    if (beker) beker(data, st);
    Engine.roep('naSpeeldag', data, st, nieuws);
    // 15. byes that follow
    if (!st.inVrij) {
      var vrij = speelVrij(data, st);
      for (var z = 0; z < vrij.length; z++) nieuws.push(vrij[z]);
    }
    return nieuws;
  }

  // The players marked as having played since the last training week; the
  // marks are cleared.
  function neemMarkeringen(st, set) {
    var lijst = isLijst(st.swLijst) ? st.swLijst : [];
    for (var i = 0; i < lijst.length; i++) {
      var id = lijst[i];
      set.add(id);
      var d = Engine.dynVan(st, id);
      if (d && d.sw !== undefined) d.sw = undefined;
    }
    st.swLijst = [];
    return set;
  }

  // A training week with the players marked since the last one (the week
  // reads the marks in the records and clears them: `trainGemarkeerd`).
  function trainWeek(data, st, nieuws) {
    if (typeof Engine.trainGemarkeerd === 'function') return Engine.doorloop(Engine.trainGemarkeerd(data, st, nieuws));
    var gespeeld = neemMarkeringen(st, new Set());
    if (typeof Engine.train === 'function') return Engine.train(data, st, gespeeld, nieuws);
    return isLijst(nieuws) ? nieuws : [];
  }

  // The same week in pieces (a generator, see `trainStukken`), for the day
  // loop, which gives the page a turn in between.
  trainWeek.stukken = function* trainWeekStukken(data, st, nieuws) {
    if (typeof Engine.trainGemarkeerd === 'function') return yield* Engine.trainGemarkeerd(data, st, nieuws);
    if (typeof Engine.trainStukken !== 'function') return trainWeek(data, st, nieuws);
    var gespeeld = neemMarkeringen(st, new Set());
    return yield* Engine.trainStukken(data, st, gespeeld, nieuws);
  };

  Object.assign(Engine, {
    MAX_GOALS: MAX_GOALS,
    poisson: poisson,
    dagModus: dagModus,
    snelLiga: snelLiga,
    snelUitslag: snelUitslag,
    verwerkSpelers: verwerkSpelers,
    verwerkRonde: verwerkRonde,
    speelVrij: speelVrij,
    speelAndereDivisie: speelAndereDivisie,
    speelRest: speelRest,
    bereidRondeVoor: bereidRondeVoor,
    speelVooraf: speelVooraf,
    rondeAfNu: rondeAfNu,
    wedstrijdVan: wedstrijdVan,
    uitslagVan: uitslagVan,
    licht: licht,
    uitslagenRonde: uitslagenRonde,
    restKlaar: restKlaar,
    topscorers: topscorers,
    ewKandidaten: ewKandidaten,
    elftalVanDeWeek: elftalVanDeWeek,
    ewDag: ewDag,
    tweedeUitslag: tweedeUitslag,
    trainWeek: trainWeek,
  });
})(globalThis.Engine || (globalThis.Engine = {}));
