/* The match calendar (KALENDER).
   Owns the dates of the game: the round periods of every league (from the
   calendar data `TRIVELO_KALENDER`, else made-up weekends), the season
   calendar of the manager's league (cup rounds, continental events, transfer
   windows, super cups, international windows), the club calendar of the
   manager's club (its own league days, moved cup rounds, the last day for
   friendlies, the play-off days), the single day of every match inside a
   round, rest around international matches, kick-off times and the date
   texts in both languages.
   Dates are texts "2026-08-08"; a period is [first day, last day]. All
   arithmetic is in whole days on the proleptic Gregorian calendar, done with
   integers, so no time zone or daylight saving can move a day. Season j
   moves every first-season date by whole weeks.
   Nothing is kept in the saved game: every record below is a cache built from
   the data, the season number, the manager's league and fixture list and the
   state of the cups and tournaments, rebuilt when its key changes. The cup
   module, the continental module, the league cups and the super cups are
   looked up on `Engine` at the moment of the call and skipped when absent. */
(function (Engine) {
  'use strict';

  var floor = Math.floor;
  var rond = Math.round;
  var min = Math.min;
  var max = Math.max;
  var abs = Math.abs;
  var isLijst = Array.isArray;
  var heeft = Object.prototype.hasOwnProperty;

  // ---- fixed first-season dates ------------------------------------------------

  var START_GEMAAKT = '2026-08-08';   // first weekend of a league without dates
  var EIND_GEMAAKT = '2027-05-23';    // last weekend of such a league
  var WINTER = ['2026-12-24', '2027-01-08']; // made-up winter break (not in England)
  var UITERSTE_EIND = '2027-05-30';   // latest end of a league season
  var ZOMER_STANDAARD = ['2026-07-01', '2026-09-01'];
  var WINTER_STANDAARD = ['2027-01-01', '2027-02-01'];
  var MAX_OEFEN = 6;
  var NA_NA_SEIZOEN = 99;
  var LEGE_DATA = { ligas: {}, bekers: {}, super: {}, vensters: {}, europa: {}, uefaSuper: null, interlands: [], interlandsV: [] };

  // Tournaments whose events every FIFA event keeps its distance from.
  var FIFA_AFSTAND = ['CL', 'LIB', 'CCC', 'ACLE', 'CAFCL'];

  // ---- day numbers -------------------------------------------------------------

  // Days since 1970-01-01 of a date text (civil-from-days, integers only).
  var nrCache = new Map();
  function nr(d) {
    var z = nrCache.get(d);
    if (z !== undefined) return z;
    var y = +d.slice(0, 4);
    var m = +d.slice(5, 7);
    var dd = +d.slice(8, 10);
    if (m <= 2) y -= 1;
    var era = floor(y / 400);
    var yoe = y - era * 400;
    var doy = floor((153 * (m > 2 ? m - 3 : m + 9) + 2) / 5) + dd - 1;
    var doe = yoe * 365 + floor(yoe / 4) - floor(yoe / 100) + doy;
    z = era * 146097 + doe - 719468;
    if (nrCache.size > 20000) nrCache.clear();
    nrCache.set(d, z);
    return z;
  }

  function twee(x) { return x < 10 ? '0' + x : '' + x; }

  // The date text of a day number.
  function datum(z) {
    z += 719468;
    var era = floor(z / 146097);
    var doe = z - era * 146097;
    var yoe = floor((doe - floor(doe / 1460) + floor(doe / 36524) - floor(doe / 146096)) / 365);
    var y = yoe + era * 400;
    var doy = doe - (365 * yoe + floor(yoe / 4) - floor(yoe / 100));
    var mp = floor((5 * doy + 2) / 153);
    var d = doy - floor((153 * mp + 2) / 5) + 1;
    var m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2) y += 1;
    return y + '-' + twee(m) + '-' + twee(d);
  }

  var DATUM_RE = /^\d{4}-\d{2}-\d{2}$/;
  function isDatum(d) {
    return typeof d === 'string' && DATUM_RE.test(d) && datum(nr(d)) === d;
  }

  function plus(d, n) { return datum(nr(d) + n); }
  // Weekday, 0 Sunday to 6 Saturday.
  function weekdag(d) { return ((nr(d) + 4) % 7 + 7) % 7; }
  function tussen(a, b) { return nr(b) - nr(a); }

  // Days a first-season date moves in season j: whole weeks, so weekdays stay.
  function verschuiving(j) {
    var s = typeof j === 'number' && j > 0 ? j : 0;
    return rond(365.2425 * s / 7) * 7;
  }
  function schuif(d, j) {
    if (typeof d !== 'string') return d;
    var v = verschuiving(j);
    return v ? plus(d, v) : d;
  }
  function schuifP(p, j) {
    if (!p) return p;
    return [schuif(p[0], j), schuif(p[1] || p[0], j)];
  }

  // ---- hashes and picks --------------------------------------------------------

  // The fixed pick of the game: h = h * 31 + character code, 32-bit, positive.
  function hash(s) {
    var t = String(s);
    var h = 0;
    for (var i = 0; i < t.length; i++) h = (h * 31 + t.charCodeAt(i)) | 0;
    return h < 0 ? -h : h;
  }

  // The days of a period, at most n (3 by default).
  function venster(p, n) {
    if (!p) return [];
    var grens = n == null ? 3 : n;
    var a = nr(p[0]);
    var b = nr(p[1] || p[0]);
    var uit = [];
    for (var z = a; z <= b && uit.length < grens; z++) uit.push(datum(z));
    return uit;
  }

  function dagIn(p, sleutel) {
    var v = venster(p);
    return v.length ? v[hash(sleutel) % v.length] : null;
  }

  // Weights of days for league matches: Saturday 4, Sunday 4, others 1.
  function gewichten(dagen) {
    var gewicht = dagen.map(function (d) { var x = weekdag(d); return x === 6 || x === 0 ? 4 : 1; });
    return { dagen: dagen, gewicht: gewicht, totaal: gewicht.reduce(function (a, b) { return a + b; }, 0) };
  }

  function kiesGewogen(w, sleutel) {
    if (!w.dagen.length) return null;
    var k = hash(sleutel) % w.totaal;
    for (var i = 0; i < w.dagen.length; i++) {
      if (k < w.gewicht[i]) return w.dagen[i];
      k -= w.gewicht[i];
    }
    return w.dagen[w.dagen.length - 1];
  }

  // A pick from a list of days by those weights.
  function gewogen(dagen, sleutel) { return kiesGewogen(gewichten(dagen), sleutel); }

  function weekendDag(p, sleutel) { return gewogen(venster(p, 4), sleutel); }

  // A round widened to its weekend (a single Saturday or Sunday becomes
  // Friday to Sunday) and to a day up to 2 days outside it.
  function weekend(p, eigen) {
    if (!p) return p;
    var a = p[0];
    var b = p[1] || p[0];
    if (a === b) {
      var w = weekdag(a);
      if (w === 6) { a = plus(a, -1); b = plus(b, 1); }
      else if (w === 0) { a = plus(a, -2); }
    }
    if (eigen) {
      if (eigen < a && tussen(eigen, a) <= 2) a = eigen;
      else if (eigen > b && tussen(b, eigen) <= 2) b = eigen;
    }
    return [a, b];
  }

  // How many periods of a list begin before a day.
  function naVoor(lijst, dag) {
    var n = 0;
    (lijst || []).forEach(function (p) { if (p && p[0] < dag) n++; });
    return n;
  }

  function binnen(d, p) { return !!p && d >= p[0] && d <= (p[1] || p[0]); }
  function inEen(d, lijst) {
    for (var i = 0; i < lijst.length; i++) if (binnen(d, lijst[i])) return true;
    return false;
  }
  function overlapt(a, b, lijst) {
    for (var i = 0; i < lijst.length; i++) {
      var p = lijst[i];
      if (p && a <= (p[1] || p[0]) && b >= p[0]) return true;
    }
    return false;
  }

  // ---- the calendar data -------------------------------------------------------

  var dataBron = null;
  var dataNorm = LEGE_DATA;

  // The calendar data, with every key present. Caches built from an earlier
  // data record are dropped when the data changes.
  function kalData() {
    var ruw = globalThis.TRIVELO_KALENDER;
    if (ruw === dataBron) return dataNorm;
    dataBron = ruw;
    var d = ruw && typeof ruw === 'object' ? ruw : {};
    function tab(x) { return x && typeof x === 'object' && !isLijst(x) ? x : {}; }
    dataNorm = {
      ligas: tab(d.ligas), bekers: tab(d.bekers), super: tab(d.super), vensters: tab(d.vensters),
      europa: tab(d.europa), uefaSuper: d.uefaSuper && d.uefaSuper.datum ? d.uefaSuper : null,
      interlands: isLijst(d.interlands) ? d.interlands : [], interlandsV: isLijst(d.interlandsV) ? d.interlandsV : [],
    };
    wisCaches();
    return dataNorm;
  }

  function eigen(t, k) { return t && heeft.call(t, k) ? t[k] : undefined; }

  // ---- filling gaps in a list of periods -----------------------------------------

  function vulGaten(lijst, vensters) {
    var uit = lijst.map(function (p) { return p && p[0] ? [p[0], p[1] || p[0]] : null; });
    for (var i = 0; i < uit.length; i++) {
      if (uit[i]) continue;
      var ia = -1;
      var ib = -1;
      for (var x = i - 1; x >= 0; x--) if (uit[x]) { ia = x; break; }
      for (var y = i + 1; y < uit.length; y++) if (uit[y]) { ib = y; break; }
      if (ia < 0 && ib < 0) continue;
      var a = ia >= 0 ? uit[ia] : null;
      var b = ib >= 0 ? uit[ib] : null;
      var doel;
      if (a && b) doel = nr(a[0]) + (nr(b[0]) - nr(a[0])) * (i - ia) / (ib - ia);
      else if (a) doel = nr(a[0]) + 7 * (i - ia);
      else doel = nr(b[0]) - 7 * (ib - i);
      doel = rond(doel);
      var model = a || b;
      var lengte = min(3, tussen(model[0], model[1]));
      var begin = null;
      if (a && b) {
        var kand = [];
        var grens = nr(b[0]) - 2;
        for (var z = nr(a[0]) + 7; z + lengte < grens; z += 7) {
          if (!overlapt(datum(z), datum(z + lengte), vensters)) kand.push(z);
        }
        var resterend = ib - i;
        if (kand.length >= resterend) begin = kand[floor((kand.length - resterend) / (resterend + 1))];
      }
      if (begin === null) {
        var verschil = ((nr(model[0]) - doel) % 7 + 7) % 7;
        if (verschil > 3) verschil -= 7;
        begin = doel + verschil;
      }
      uit[i] = [datum(begin), datum(begin + lengte)];
    }
    return uit;
  }

  // ---- league rounds -------------------------------------------------------------

  var cacheLiga = new Map();
  var cacheLigaJ = new Map();

  function landVan(key) {
    var t = Engine.LIGAS;
    var l = t && heeft.call(t, key) ? t[key] : null;
    return l && l.land ? l.land : null;
  }

  // The made-up dates of n rounds: spread over the Saturdays of the season
  // outside the international windows (and, outside England, the winter
  // break), with midweek rounds added when there are too few Saturdays.
  function gemaakteRondes(n, land) {
    var vensters = kalData().interlands;
    var zat = [];
    var z = nr(START_GEMAAKT);
    z += ((6 - weekdag(START_GEMAAKT)) + 7) % 7;
    for (; z <= nr(EIND_GEMAAKT); z += 7) {
      var d = datum(z);
      if (inEen(d, vensters)) continue;
      if (land !== 'gb' && d >= WINTER[0] && d <= WINTER[1]) continue;
      zat.push(z);
    }
    var dagen = [];
    var c = zat.length;
    if (!c || n <= 0) return [];
    if (c >= n) {
      for (var i = 0; i < n; i++) dagen.push(zat[n === 1 ? 0 : rond(i * (c - 1) / (n - 1))]);
    } else {
      dagen = zat.slice();
      var mis = n - c;
      for (var k = 0; k < mis; k++) dagen.push(zat[max(0, min(c - 2, rond((k + 1) * (c - 1) / (mis + 1))))] + 4);
      dagen.sort(function (p, q) { return p - q; });
    }
    return dagen.map(function (x) { return [datum(x - 1), datum(x + 1)]; });
  }

  // Two rounds never start less than 3 days after the previous one ends
  // (counting at most 3 days of the previous round).
  function spreid(perioden) {
    for (var r = 1; r < perioden.length; r++) {
      var v = perioden[r - 1];
      var eind = min(nr(v[1]), nr(v[0]) + 3);
      var p = perioden[r];
      if (nr(p[0]) < eind + 3) {
        var b = eind + 3;
        perioden[r] = [datum(b), datum(max(b, nr(p[1])))];
      }
    }
    return perioden;
  }

  // The first-season periods of the n rounds of a league.
  function ligaDatums(key, n) {
    var data = kalData();
    var k = key + '|' + n;
    var c = cacheLiga.get(k);
    if (c) return c;
    var ruw = eigen(data.ligas, String(key));
    var lijst = isLijst(ruw) ? ruw : [];
    var bekend = lijst.filter(function (p) { return isLijst(p) && p[0]; }).length;
    var uit;
    if (bekend >= 2 && n > 0) {
      var gevuld = vulGaten(lijst, data.interlands);
      // Trailing rounds without dates that filling pushed past the latest end
      // are spread between the last known round and that end.
      var laatsteBekend = -1;
      for (var i = lijst.length - 1; i >= 0; i--) if (isLijst(lijst[i]) && lijst[i][0]) { laatsteBekend = i; break; }
      var staart = gevuld.length - 1 - laatsteBekend;
      if (staart > 0 && gevuld[gevuld.length - 1][0] > UITERSTE_EIND && lijst[laatsteBekend][0] < UITERSTE_EIND) {
        var a = nr(lijst[laatsteBekend][0]);
        var b = nr(UITERSTE_EIND);
        for (var t = 1; t <= staart; t++) {
          var d = datum(a + rond(t * (b - a) / staart));
          gevuld[laatsteBekend + t] = [d, d];
        }
      }
      gevuld = gevuld.filter(Boolean);
      var m = gevuld.length;
      uit = [];
      for (var r = 0; r < n; r++) {
        var p = m === n ? gevuld[r] : gevuld[n === 1 ? 0 : rond(r * (m - 1) / (n - 1))];
        uit.push([p[0], p[1]]);
      }
      spreid(uit);
    } else {
      uit = spreid(gemaakteRondes(n, landVan(key)));
    }
    cacheLiga.set(k, uit);
    return uit;
  }

  function seizoen(st) {
    var j = st && st.jaar;
    return typeof j === 'number' && j > 0 ? floor(j) : 0;
  }

  // The same, moved to the current season.
  function ligaRondes(st, key, n) {
    kalData();
    var j = seizoen(st);
    var k = key + '|' + n + '|' + j;
    var c = cacheLigaJ.get(k);
    if (c) return c;
    c = ligaDatums(key, n).map(function (p) { return schuifP(p, j); });
    cacheLigaJ.set(k, c);
    return c;
  }

  // The days of a round widened to its weekend, with their weights: asked
  // for every match of every league each day, so kept per round.
  var cacheWeekend = new Map();
  function weekendVan(p, eigenDag, sleutel) {
    var k = sleutel + '|' + (eigenDag || '');
    var c = cacheWeekend.get(k);
    if (c) return c;
    c = gewichten(venster(weekend(p, eigenDag), 4));
    if (cacheWeekend.size > 5000) cacheWeekend.clear();
    cacheWeekend.set(k, c);
    return c;
  }

  // The day of one match of round r of any league.
  function ligaDag(st, key, n, r, thuis, uit) {
    var p = ligaRondes(st, key, n)[r];
    if (!p) return null;
    var j = seizoen(st);
    var laatste = r === n - 1;
    var eigenDag = null;
    if (st && Number(key) === Number(st.divisie)) eigenDag = eigenLigaDag(st, r);
    var w = weekendVan(p, eigenDag, key + '|' + n + '|' + r + '|' + j);
    var dag = kiesGewogen(w, (laatste ? 'alle' : thuis) + '-' + key + '-' + r + '-' + j);
    if (!dag) return null;
    if (!laatste && uit) {
      var rust = rustigeDagen(st, w.dagen, thuis, uit);
      if (rust !== w.dagen && rust.indexOf(dag) < 0) dag = rust[hash(thuis + '-' + r + '-' + j) % rust.length];
    }
    return dag;
  }

  // ---- rest around international matches ------------------------------------------

  function europa() { var e = Engine.EUROPA; return e && typeof e === 'object' ? e : null; }
  function fn(m, naam) { return m && typeof m[naam] === 'function' ? m[naam] : null; }

  function agendaVan(code) {
    var f = fn(europa(), 'agenda');
    if (!f) return [];
    var a = f(code);
    return isLijst(a) ? a : [];
  }

  function codesAlle() {
    var e = europa();
    if (!e) return [];
    var f = fn(e, 'codesAlle');
    var lijst = f ? f() : e.ALLE;
    return isLijst(lijst) ? lijst : [];
  }

  function laatsteComp(code, ev) {
    if (!ev || ev.soort !== 'comp') return false;
    var a = agendaVan(code);
    var laatste = -1;
    for (var i = 0; i < a.length; i++) if (a[i] && a[i].soort === 'comp') laatste = max(laatste, a[i].dag);
    return ev.dag === laatste;
  }

  // Whether a club played at an event already processed.
  function speeldeOp(t, ev, clubId) {
    if (!t || !ev) return false;
    if (ev.soort === 'comp') {
      var paren = t.dagen && t.dagen[ev.dag];
      return isLijst(paren) && paren.some(function (p) { return p && (p[0] === clubId || p[1] === clubId); });
    }
    var ko = t.ko && t.ko[ev.r];
    var duels = ko && ko.duels;
    return isLijst(duels) && duels.some(function (d) { return d && (d.a === clubId || d.b === clubId); });
  }

  // The tournament events a club takes part in: [code, event index] pairs.
  function clubEvents(st, clubId) {
    var e = europa();
    if (!e || !st || !st.europa) return [];
    var f = fn(e, 'toernooienVan');
    var codes = f ? f(st, clubId) : [];
    if (!isLijst(codes)) return [];
    var instapF = fn(e, 'instap');
    var uit = [];
    codes.forEach(function (c) {
      var code = typeof c === 'string' ? c : c && c.code;
      if (!code) return;
      var t = st.europa[code];
      var a = agendaVan(code);
      var instap = instapF ? instapF(st, code, clubId) || 0 : 0;
      var weg = t && ((isLijst(t.weg) && t.weg.indexOf(clubId) >= 0) || (isLijst(t.teams) && t.teams.indexOf(clubId) < 0));
      var stap = t && typeof t.stap === 'number' ? t.stap : 0;
      for (var i = 0; i < a.length; i++) {
        var ev = a[i];
        if (!ev) continue;
        if (ev.voor != null && voorRonde(ev) < instap) continue;
        if (weg && !(i < stap && speeldeOp(t, ev, clubId))) continue;
        uit.push([code, i]);
      }
    });
    return uit;
  }

  function voorRonde(ev) {
    var v = ev.voor;
    if (isLijst(v)) return v[0];
    if (v && typeof v === 'object') return v.r != null ? v.r : v.ronde;
    return typeof v === 'number' ? v : 0;
  }
  function voorLeg(ev) {
    var v = ev.voor;
    if (isLijst(v)) return v[1] || 0;
    if (v && typeof v === 'object') return v.leg || 0;
    return ev.leg || 0;
  }

  // International days per club, valid while the tournaments stand where they
  // stood when it was filled: a whole day of background matches asks for
  // thousands of clubs and needs no rebuild in between.
  var bezet = { sleutel: null, clubs: new Map() };

  function toernooiStand(st) {
    var s = seizoen(st) + ':' + (st.clubId || '');
    var eu = st.europa;
    for (var code in eu) {
      if (!heeft.call(eu, code)) continue;
      var t = eu[code];
      if (!t) continue;
      s += '|' + code + (t.stap || 0) + '/' + (t.teams ? t.teams.length : 0) + '/' + (t.weg ? t.weg.length : 0);
    }
    return s;
  }

  // The days on which a club plays international matches this season.
  function euBezet(st, clubId) {
    if (!st || !st.europa || !europa()) return [];
    var k = kal(st);
    if (!k) return [];
    var sleutel = toernooiStand(st);
    if (bezet.sleutel !== sleutel || bezet.kal !== k) { bezet = { sleutel: sleutel, kal: k, clubs: new Map() }; }
    var c = bezet.clubs.get(clubId);
    if (c) return c;
    c = [];
    clubEvents(st, clubId).forEach(function (ce) {
      var p = k.eu[ce[0]] && k.eu[ce[0]][ce[1]];
      if (p) c.push(p[1] || p[0]);
    });
    c.sort();
    bezet.clubs.set(clubId, c);
    return c;
  }

  // The days of a list on which neither club has an international match less
  // than 3 days before or less than 2 days after; all days when none qualify.
  function rustigeDagen(st, dagen, thuis, uit) {
    var a = thuis ? euBezet(st, thuis) : [];
    var b = uit && uit !== thuis ? euBezet(st, uit) : [];
    if (!a.length && !b.length) return dagen;
    var goed = dagen.filter(function (d) {
      return rustig(d, a) && rustig(d, b);
    });
    return goed.length ? goed : dagen;
  }
  function rustig(d, bezetDagen) {
    var z = nr(d);
    for (var i = 0; i < bezetDagen.length; i++) {
      var x = z - nr(bezetDagen[i]);
      if ((x > 0 && x < 3) || (x <= 0 && -x < 2)) return false;
    }
    return true;
  }

  // ---- the season calendar ---------------------------------------------------------

  var kalCache = { sleutel: null, kal: null };

  function bekerModule() {
    var b = Engine.BEKER;
    return b && typeof b === 'object' ? b : Engine;
  }

  function bekerRondesBasis(st) {
    var f = fn(bekerModule(), 'bekerRondesBasis') || fn(Engine, 'bekerRondesBasis');
    if (!f) return [];
    var r = f(st);
    return isLijst(r) ? r : [];
  }

  function bekerLand(st, land) {
    return st && st.beker && st.beker.land ? st.beker.land : land;
  }

  function ligaLand(st) {
    return landVan(st.divisie) || 'nl';
  }

  // Cup rounds in the season: real dates matched from the final backwards,
  // made-up single days for the rounds left at the front.
  function bekerRondes(st, k, land, R) {
    var data = kalData();
    var j = k.j;
    var rondes = k.ronde;
    var L = rondes.length;
    var d = eigen(data.bekers, land);
    var echt = [];
    if (d && d.finale && d.finale.datum) {
      var lijst = (isLijst(d.rondes) ? d.rondes : []).map(function (r) { return r && r.van ? [r.van, r.tot || r.van] : null; });
      lijst.push([d.finale.datum, d.finale.datum]);
      echt = vulGaten(lijst, data.interlands).filter(Boolean).map(function (p) { return schuifP(p, j); });
    }
    var n = R.length;
    var beker = new Array(n);
    var na = new Array(n);
    var gemaakt = new Array(n);
    for (var g = n - 1; g >= 0; g--) {
      var e = echt.length - (n - g);
      if (e >= 0) {
        beker[g] = echt[e];
        na[g] = rondes.filter(function (p) { return p[0] <= echt[e][0]; }).length;
        gemaakt[g] = false;
        continue;
      }
      gemaakt[g] = true;
      if (!L) { beker[g] = null; na[g] = 0; continue; }
      var basis = min(rond((Number(R[g] && R[g].na) || 0) * L / 34), L - 1);
      var plafond = g === n - 1 ? L - 1 : max(0, na[g + 1] - 1);
      var x0 = min(basis, plafond);
      if (x0 > 0) {
        var proeven = [x0];
        for (var s = 1; s <= 3; s++) proeven.push(x0 - s, x0 + s);
        for (var q = 0; q < proeven.length; q++) {
          var x = proeven[q];
          if (x < 1 || x > plafond || x >= L) continue;
          if (tussen(rondes[x - 1][1], rondes[x][0]) >= 6) { x0 = x; break; }
        }
      }
      var dag = x0 > 0 ? plus(rondes[x0 - 1][1], 3) : plus(rondes[0][0], -4);
      if (g < n - 1 && beker[g + 1] && !(dag < beker[g + 1][0])) dag = plus(beker[g + 1][0], -7);
      beker[g] = [dag, dag];
      na[g] = max(0, x0);
    }
    for (var h = 1; h < n; h++) if (na[h] < na[h - 1]) na[h] = na[h - 1];
    k.beker = beker;
    k.bekerNa = na;
    k.bekerGemaakt = gemaakt;
  }

  // Real dates of a tournament's events, or null when one is missing.
  function echteEuDagen(code, agenda, j) {
    var e = europa();
    var T = e && e.TOERNOOIEN ? e.TOERNOOIEN : {};
    var t = heeft.call(T, code) ? T[code] : null;
    var basis = t && t.basis ? t.basis : code;
    var d = eigen(kalData().europa, basis);
    if (!d || !agenda.length) return null;
    var uit = [];
    for (var i = 0; i < agenda.length; i++) {
      var ev = agenda[i];
      var p = null;
      if (ev.voor != null) {
        var vr = d.voor && d.voor[voorRonde(ev)];
        p = vr ? vr[voorLeg(ev)] : null;
      } else if (ev.soort === 'comp') {
        p = d.dagen && d.dagen[ev.dag];
      } else if (ev.finale && !ev.dubbel && !(d.ko && d.ko[ev.r])) {
        // A one-match final; a final over two legs is a knock-out round of its own.
        p = d.finale && d.finale.datum ? [d.finale.datum, d.finale.datum] : null;
      } else {
        var kr = d.ko && d.ko[ev.r];
        p = kr ? kr[ev.leg || 0] : null;
      }
      if (!p || !p[0]) return null;
      uit.push(schuifP(p, j));
    }
    return uit;
  }

  function isFifa(code) {
    var e = europa();
    var t = e && e.TOERNOOIEN && heeft.call(e.TOERNOOIEN, code) ? e.TOERNOOIEN[code] : null;
    return !!(t && t.conf === 'fifa');
  }

  // Events of a tournament without real dates, placed by their moment in the
  // season between the manager's league rounds.
  function plaatsEvents(code, agenda, k) {
    var rondes = k.ronde;
    var L = rondes.length;
    if (!L) return agenda.map(function () { return null; });
    var fifa = isFifa(code);
    var afstand = (k.beker || []).filter(Boolean).map(function (p) { return nr(p[0]); });
    if (fifa) {
      FIFA_AFSTAND.forEach(function (c) {
        (k.eu[c] || []).forEach(function (p) { if (p) afstand.push(nr(p[0])); });
      });
    }
    var vensters = k.interlands;
    var vorigeTal = 1;
    var vorigeDag = null;
    var laatsteEind = nr(rondes[L - 1][1]);
    return agenda.map(function (ev) {
      var f = typeof ev.f === 'number' ? ev.f : (ev.na || 0) / 34;
      var dag;
      var tal;
      if (f > 1) {
        dag = laatsteEind + 17 + 4 * rond((f - 1) * 100);
        tal = L;
      } else {
        var doel = min(L, max(1, rond(f * L)));
        var beste = null;
        var besteScore = -Infinity;
        for (var c = max(1, vorigeTal, doel - 7); c <= min(L, doel + 7); c++) {
          var na = nr(rondes[c - 1][1]);
          var volgend = c < L ? nr(rondes[c][0]) : null;
          var tot = volgend !== null ? volgend - 1 : max(na, vorigeDag !== null ? vorigeDag + 3 : na) + 9;
          var van = na + 1;
          if (vorigeDag !== null) van = max(van, vorigeDag + 3);
          for (var z = van; z <= tot; z++) {
            var m = min(z - na, volgend !== null ? volgend - z : 9, 4);
            for (var a = 0; a < afstand.length; a++) m = min(m, abs(z - afstand[a]));
            var score = min(m, 3) * 10 - 2 * abs(c - doel);
            var dd = datum(z);
            if (inEen(dd, vensters)) score -= 15;
            var wd = (z + 4) % 7;
            if (m >= 3 && wd >= 2 && wd <= 4) score += 1;
            if (m < 2) score -= 100;
            if (score > besteScore) { besteScore = score; beste = [z, c]; }
          }
        }
        if (beste) { dag = beste[0]; tal = beste[1]; }
        else {
          tal = min(L, max(vorigeTal, doel));
          dag = max(nr(rondes[tal - 1][1]) + 3, vorigeDag !== null ? vorigeDag + 3 : -Infinity);
        }
      }
      vorigeTal = tal;
      vorigeDag = dag;
      var een = ev.finale || fifa;
      return [datum(dag), datum(een ? dag : dag + 1)];
    });
  }

  function maakEu(k) {
    k.eu = Object.create(null);
    k.euNa = Object.create(null);
    var L = k.ronde.length;
    // Real-dated tournaments first: the FIFA placement keeps its distance from them.
    var codes = codesAlle();
    var volgorde = codes.filter(function (c) { return !isFifa(c); }).concat(codes.filter(isFifa));
    volgorde.forEach(function (code) {
      var a = agendaVan(code);
      if (!a.length) return;
      var p = echteEuDagen(code, a, k.j);
      if (!p) {
        var heeftPlan = a.some(function (ev) { return typeof ev.f === 'number'; });
        if (!heeftPlan) return;
        p = plaatsEvents(code, a, k);
      }
      k.eu[code] = p;
      var na = p.map(function (x) { return x ? k.ronde.filter(function (r) { return r[0] < x[0]; }).length : 0; });
      for (var i = 1; i < na.length; i++) if (na[i] < na[i - 1]) na[i] = na[i - 1];
      k.euNa[code] = na.map(function (x) { return x >= L ? NA_NA_SEIZOEN : x; });
    });
  }

  // Transfer windows: open before league round r when the day before it
  // lies inside the window; the summer window always includes round 0.
  function maakVensters(k, land) {
    var v = eigen(kalData().vensters, land) || {};
    function paar(x, std) {
      var a = x && x[0] ? x[0] : std[0];
      var b = x && x[1] ? x[1] : std[1];
      return [schuif(a, k.j), schuif(b, k.j)];
    }
    var zomer = paar(v.zomer, ZOMER_STANDAARD);
    var winter = paar(v.winter, WINTER_STANDAARD);
    k.vensterData = { zomer: zomer, winter: winter };
    var rondes = k.ronde;
    function open(p, naam, altijdNul) {
      var van = -1;
      var tot = -1;
      for (var r = 0; r < rondes.length; r++) {
        var dagVoor = plus(rondes[r][0], -1);
        if ((r === 0 && altijdNul) || binnen(dagVoor, p)) { if (van < 0) van = r; tot = r; }
      }
      if (van < 0) {
        for (var q = 0; q < rondes.length; q++) if (rondes[q][0] > p[0]) { van = tot = q; break; }
      }
      return van < 0 ? null : { naam: naam, van: van, tot: tot };
    }
    var z = open(zomer, 'zomer', true);
    var w = open(winter, 'winter', false);
    k.vensters = z && w ? [z, w] : null;
    if (!k.vensters) k.vensterData = null;
  }

  function maakSuper(k, land) {
    var data = kalData();
    var eerste = k.ronde.length ? k.ronde[0][0] : null;
    var s = eigen(data.super, land);
    var dag = s && s.datum ? schuif(s.datum, k.j) : null;
    if (eerste) k.super = dag && dag < eerste ? dag : plus(eerste, -10);
    else k.super = dag;
    var u = data.uefaSuper;
    var ud = u && u.datum ? schuif(u.datum, k.j) : null;
    if (eerste) k.uefaSuper = ud && ud < eerste ? ud : plus(eerste, -7);
    else k.uefaSuper = ud;
  }

  // The season calendar, or null when the state has no fixture list.
  function kal(st) {
    if (!st || !isLijst(st.schema) || !st.schema.length) return null;
    var data = kalData();
    var j = seizoen(st);
    var land = ligaLand(st);
    var R = bekerRondesBasis(st);
    var bl = bekerLand(st, land);
    var sleutel = j + '|' + st.divisie + '|' + st.schema.length + '|' + bl + '|' + R.length + '|' + R.map(function (r) { return r && r.na; }).join(',') +
      '|' + (europa() ? codesAlle().join(',') : '-');
    if (kalCache.sleutel === sleutel && kalCache.data === data) return kalCache.kal;
    var k = { j: j, land: land };
    k.ronde = ligaRondes(st, st.divisie, st.schema.length).map(function (p) { return [p[0], p[1]]; });
    k.interlands = data.interlands.map(function (p) { return schuifP(p, j); });
    k.interlandsRuw = k.interlands;
    k.interlandsV = data.interlandsV.map(function (p) { return schuifP(p, j); });
    bekerRondes(st, k, bl, R);
    maakEu(k);
    maakVensters(k, land);
    maakSuper(k, land);
    kalCache = { sleutel: sleutel, data: data, kal: k };
    return k;
  }

  // ---- the club calendar -------------------------------------------------------------

  var clubCache = { sleutel: null, kal: null };

  // Per cup round of the season whether the manager's club plays it: a
  // round already drawn when it is in the draw, a later round while it is
  // still in the cup.
  function bekerDeelname(st, k) {
    var b = st.beker;
    var id = st.clubId;
    var uit = [];
    if (!b || !isLijst(k.beker)) return uit;
    var actief = !isLijst(b.actief) || b.actief.indexOf(id) >= 0;
    for (var r = 0; r < k.beker.length; r++) {
      var rd = isLijst(b.rondes) ? b.rondes[r] : null;
      if (rd && isLijst(rd.loting) && rd.loting.length) {
        uit.push(rd.loting.some(function (p) { return p && (p[0] === id || p[1] === id); }));
      } else {
        uit.push(actief && !b.geen && !b.winnaar);
      }
    }
    return uit;
  }

  function superKinderen(st) {
    var s = Engine.SUPER;
    var uit = { land: false, uefa: false };
    var lijst = st.super && isLijst(st.super.lijst) ? st.super.lijst : [];
    if (!s && !lijst.length) return uit;
    lijst.forEach(function (m) {
      if (!m || (m.a !== st.clubId && m.b !== st.clubId)) return;
      if (m.k === 'uefa') uit.uefa = true; else uit.land = true;
    });
    return uit;
  }

  function lbekerDagen(st) {
    var f = fn(Engine.LBEKER, 'clubDagen');
    if (!f) return [];
    var d = f(st);
    return isLijst(d) ? d : [];
  }

  function clubKal(st) {
    var k = kal(st);
    if (!k) return null;
    var id = st.clubId;
    var events = clubEvents(st, id);
    var deel = bekerDeelname(st, k);
    var sup = superKinderen(st);
    var lb = lbekerDagen(st);
    var sleutel = id + '|' + events.map(function (e) { return e[0] + e[1]; }).join(',') + '|' + deel.join('') + '|' +
      sup.land + sup.uefa + '|' + lb.map(function (x) { return x && (x.dag || x[0]) + (x.na != null ? '@' + x.na : ''); }).join(',');
    if (clubCache.kal && clubCache.k === k && clubCache.sleutel === sleutel) return clubCache.kal;

    var L = k.ronde.length;
    var vast = []; // { z: day number, na: league-round count }
    events.forEach(function (e) {
      var p = k.eu[e[0]] && k.eu[e[0]][e[1]];
      if (!p) return;
      var d = dagIn(p, laatsteComp(e[0], agendaVan(e[0])[e[1]]) ? 'alle-' + e[0] + '-' + e[1] + '-' + k.j : 'eigen-' + id + '-' + e[0] + '-' + e[1] + '-' + k.j);
      vast.push({ z: nr(d), na: (k.euNa[e[0]] || [])[e[1]], eu: true });
    });
    lb.forEach(function (x) {
      var d = x && (x.dag || x[0]);
      if (isDatum(d)) vast.push({ z: nr(d), na: x.na != null ? x.na : naVoor(k.ronde, d), lb: true });
    });
    var euDagen = vast.filter(function (v) { return v.eu; }).map(function (v) { return v.z; });

    // Cup rounds of the club, moved when squeezed between other matches.
    var beker = k.beker.map(function (p) { return p ? [p[0], p[1]] : null; });
    for (var r = 0; r < beker.length; r++) {
      if (!deel[r] || !beker[r]) continue;
      var na = k.bekerNa[r];
      if (na >= 1 && na <= L) {
        var dz = nr(beker[r][0]);
        var vorigRonde = nr(k.ronde[na - 1][0]);
        var kortErvoor = euDagen.filter(function (z) { return z < dz && dz - z <= 7; });
        var geperst = (dz - vorigRonde < 2 && kortErvoor.length > 0) ||
          euDagen.some(function (z) { return z < dz && dz - z < 6 && k.ronde.some(function (p) { var a = nr(p[0]); return a > z && a < dz; }); });
        var finale = r === beker.length - 1 && !k.bekerGemaakt[r];
        var ver = euDagen.every(function (z) { return abs(z - dz) >= 3; });
        var blijft = !geperst && (finale || (!k.bekerGemaakt[r] && ver));
        if (!blijft) {
          var van = vorigRonde + 1;
          var tot = na < L ? nr(k.ronde[na][1]) - 1 : nr(k.ronde[L - 1][1]) + 6;
          if (r > 0 && beker[r - 1]) van = max(van, nr(beker[r - 1][0]) + 3);
          var ruimte = function (z) {
            var m = min(z - vorigRonde, na < L ? nr(k.ronde[na][1]) - z : 9, 3);
            for (var i = 0; i < euDagen.length; i++) m = min(m, abs(z - euDagen[i]));
            return m;
          };
          var keus = dz;
          var besteRuimte = ruimte(dz);
          for (var z = van; z <= tot; z++) {
            var rm = ruimte(z);
            if (rm > besteRuimte) { besteRuimte = rm; keus = z; }
          }
          beker[r] = [datum(keus), datum(keus)];
        }
      }
      vast.push({ z: nr(beker[r][0]), na: k.bekerNa[r], beker: true });
    }

    // The club's own days in each league round.
    var ronde = [];
    var vorige = null;
    for (var q = 0; q < L; q++) {
      var p = k.ronde[q];
      var a = nr(p[0]);
      var b = min(nr(p[1]), a + 3);
      var goed = true;
      for (var z2 = a; z2 <= b && goed; z2++) {
        if (vorige !== null && abs(z2 - vorige) < 3) goed = false;
        for (var v = 0; v < vast.length && goed; v++) if (abs(z2 - vast[v].z) < 3) goed = false;
      }
      if (goed) {
        ronde.push([datum(a), datum(b)]);
        vorige = b;
        continue;
      }
      var volgendEind = q + 1 < L ? nr(k.ronde[q + 1][1]) : Infinity;
      var beste = null;
      var besteScore = -Infinity;
      for (var zz = a - 4; zz <= b + 2; zz++) {
        if (vorige !== null && zz <= vorige) continue;
        if (zz >= volgendEind) continue;
        var mag = true;
        var afst = vorige !== null ? zz - vorige : 3;
        for (var w = 0; w < vast.length; w++) {
          var f = vast[w];
          var voor = f.na != null && f.na <= q;
          if (voor && zz <= f.z) { mag = false; break; }
          if (!voor && zz >= f.z) { mag = false; break; }
          afst = min(afst, abs(zz - f.z));
        }
        if (!mag) continue;
        var score = min(3, afst) * 10 - (zz < a || zz > b ? 5 : 0) - 0.5 * abs(zz - a);
        if (score > besteScore) { besteScore = score; beste = zz; }
      }
      if (beste === null) { ronde.push([datum(a), datum(b)]); vorige = b; }
      else { ronde.push([datum(beste), datum(beste)]); vorige = beste; }
    }

    // Before the first league round: qualifiers, league-cup days, cup round,
    // super cups, and the last day for friendlies.
    var grens = L ? nr(ronde[0][0]) : null;
    var superDag = k.super;
    var uefaSuper = k.uefaSuper;
    if (grens !== null) {
      vast.forEach(function (f) {
        if ((f.eu || f.lb) && f.z < grens) grens = min(grens, f.z - 3);
      });
      for (var br = 0; br < beker.length; br++) {
        if (!deel[br] || !beker[br] || k.bekerNa[br] !== 0) continue;
        var bz = nr(beker[br][0]);
        if (grens - bz < 3) bz = grens - 3;
        beker[br] = [datum(bz), datum(bz)];
        grens = bz;
      }
      if (sup.uefa && uefaSuper) {
        var uz = nr(uefaSuper);
        if (grens - uz < 3) uz = grens - 3;
        uefaSuper = datum(uz);
        grens = uz;
      }
      if (sup.land && superDag) {
        var sz = nr(superDag);
        if (grens - sz < 3) sz = grens - 3;
        superDag = datum(sz);
        grens = sz;
      }
    }
    var laatsteDag = L ? ronde[L - 1][1] : null;
    var ck = {
      ronde: ronde,
      beker: beker,
      super: superDag,
      uefaSuper: uefaSuper,
      voorGrens: grens !== null ? datum(grens) : null,
      naco: laatsteDag ? [plus(laatsteDag, 4), plus(laatsteDag, 7)] : null,
    };
    clubCache = { sleutel: sleutel, k: k, kal: ck };
    return ck;
  }

  // ---- days of single matches -----------------------------------------------------

  // The manager club's day in league round r: a weekend pick in its period,
  // keeping the opponent rested when the period allows.
  function eigenLigaDag(st, r) {
    var ck = clubKal(st);
    var p = ck && ck.ronde[r];
    if (!p) return null;
    var j = seizoen(st);
    var sleutel = st.clubId + '-competitie-' + j + '-' + r;
    var dag = kiesIn(p, sleutel);
    if (p[0] === p[1]) return dag;
    var tegen = tegenstander(st, r);
    if (!tegen) return dag;
    var dagen = venster(p, 8);
    var rust = rustigeDagen(st, dagen, tegen, tegen);
    if (rust.length === dagen.length || rust.indexOf(dag) >= 0) return dag;
    var weekendRust = rust.filter(function (d) { var w = weekdag(d); return w === 6 || w === 0; });
    var uit = weekendRust.length ? weekendRust : rust;
    return uit[hash(sleutel) % uit.length];
  }

  // A single day is itself; a longer period (its first 8 days) gives a
  // Saturday or Sunday picked by key, else any day.
  function kiesIn(p, sleutel) {
    if (!p) return null;
    if (p[0] === (p[1] || p[0])) return p[0];
    var dagen = venster(p, 8);
    var weekendDagen = dagen.filter(function (d) { var w = weekdag(d); return w === 6 || w === 0; });
    var uit = weekendDagen.length ? weekendDagen : dagen;
    return uit[hash(sleutel) % uit.length];
  }

  function tegenstander(st, r) {
    var ronde = st.schema && st.schema[r];
    if (!isLijst(ronde)) return null;
    for (var i = 0; i < ronde.length; i++) {
      var p = ronde[i];
      if (p[0] === st.clubId) return p[1];
      if (p[1] === st.clubId) return p[0];
    }
    return null;
  }

  // The day of a match at event i of a tournament.
  function euDag(st, code, i, thuis) {
    var k = kal(st);
    var p = k && k.eu[code] && k.eu[code][i];
    if (!p) return null;
    var ev = agendaVan(code)[i];
    var sleutel = laatsteComp(code, ev) ? 'alle' : thuis ? thuis : 'eigen-' + st.clubId;
    return dagIn(p, sleutel + '-' + code + '-' + i + '-' + k.j);
  }

  // The day of a cup match of round r.
  function bekerDag(st, r, thuis) {
    var k = kal(st);
    if (!k) return null;
    if (thuis) return dagIn(k.beker[r], thuis + '-beker-' + r + '-' + k.j);
    var ck = clubKal(st);
    return dagIn(ck && ck.beker[r], 'eigen-' + st.clubId + '-beker-' + r + '-' + k.j);
  }

  // ---- entries of the calendars -------------------------------------------------------

  function rondeDatum(st, r) { var ck = clubKal(st); return ck ? ck.ronde[r] || null : null; }
  function bekerDatum(st, r) { var ck = clubKal(st); return ck ? ck.beker[r] || null : null; }
  function superDag(st, soort) {
    var ck = clubKal(st);
    if (!ck) return null;
    return soort === 'uefa' ? ck.uefaSuper : ck.super;
  }
  function bekerNa(st, n) { var k = kal(st); return k && k.bekerNa.length === n ? k.bekerNa : null; }
  function euNa(st, code) { var k = kal(st); return k && k.euNa[code] ? k.euNa[code] : null; }
  function vensters(st) { var k = kal(st); return k ? k.vensters : null; }

  // The day of the manager's i-th pre-season friendly: Saturdays and
  // Wednesdays alternately, the last on the last Saturday at least 3 days
  // before the first official match.
  function oefenDatum(st, i) {
    var ck = clubKal(st);
    if (!ck || !ck.voorGrens) return null;
    var z = nr(ck.voorGrens) - 3;
    z -= ((z + 4) % 7 - 6 + 7) % 7;
    var kk = MAX_OEFEN - 1 - i;
    return datum(z - 7 * floor(kk / 2) - (kk % 2 ? 3 : 0));
  }

  // The period of the manager's next match, by its kind.
  function datumVan(st, vm) {
    if (!vm) return null;
    var k = kal(st);
    if (!k) return null;
    var ck = clubKal(st);
    var een = function (d) { return d ? [d, d] : null; };
    switch (vm.soort) {
      case 'competitie': return ck.ronde[typeof vm.ronde === 'number' ? vm.ronde : st.ronde] || null;
      case 'interland': return een(vm.datum);
      case 'lbeker': return een(vm.datum);
      case 'beker': return ck.beker[st.beker && typeof st.beker.r === 'number' ? st.beker.r : vm.ronde] || null;
      case 'super': return een(vm.k === 'uefa' ? ck.uefaSuper : ck.super);
      case 'europa': {
        var t = st.europa && st.europa[vm.code];
        var i = typeof vm.i === 'number' ? vm.i : t && typeof t.stap === 'number' ? t.stap : null;
        return k.eu[vm.code] && i !== null ? k.eu[vm.code][i] || null : null;
      }
      case 'naco': {
        if (!ck.naco) return null;
        // the first leg's score is kept once it has been played
        var gespeeld = st.naco && st.naco.h;
        return een(gespeeld ? ck.naco[1] : ck.naco[0]);
      }
      case 'oefen': {
        if (vm.il && vm.datum) return een(vm.datum);
        var n = st.voor && typeof st.voor.gespeeld === 'number' ? st.voor.gespeeld :
          st.voor && isLijst(st.voor.uitslagen) ? st.voor.uitslagen.length : 0;
        return een(vm.datum || oefenDatum(st, n));
      }
      default: return een(vm.datum || null);
    }
  }

  // ---- kick-off times -------------------------------------------------------------------

  // Lists with weights ("16:30*2" counts twice).
  function lijst(tekst) {
    var uit = [];
    tekst.split(' ').forEach(function (t) {
      var d = t.split('*');
      for (var i = 0; i < (d[1] ? +d[1] : 1); i++) uit.push(d[0]);
    });
    return uit;
  }
  function tabel(vr, za, zo, ma, mid, extra) {
    var t = { vr: vr && lijst(vr), za: za && lijst(za), zo: zo && lijst(zo), ma: ma && lijst(ma), mid: mid && lijst(mid) };
    if (extra) Object.keys(extra).forEach(function (x) { t[x] = lijst(extra[x]); });
    return t;
  }
  var TIJDEN = {
    nl: tabel('20:00', '16:30*2 18:45*2 20:00*3 21:00', '12:15*2 14:30*3 16:45*2 20:00', '20:00', '18:45 20:00*2 21:00'),
    gb: tabel('20:00', '12:30 15:00*6 17:30', '14:00*2 16:30*2', '20:00', '19:30 19:45*3 20:00*2'),
    sc: tabel('19:45', '12:30 15:00*6 17:30', '12:00 15:00', null, '19:45'),
    es: tabel('21:00', '14:00 16:15 18:30 21:00', '14:00 16:15 18:30 21:00', '21:00', '19:00 21:30'),
    de: tabel('20:30', '15:30*4 18:30', '15:30 17:30 19:30', null, '18:30 20:30'),
    it: tabel('20:45', '15:00 18:00 20:45', '12:30 15:00*2 18:00 20:45', '18:30 20:45', '18:30 20:45'),
    fr: tabel('20:45', '17:00 19:00 21:05', '15:00*2 17:15 20:45', null, '19:00 21:00'),
    be: tabel('20:45', '16:15 18:15 20:45', '13:30 16:00 18:30', null, '18:45 20:45'),
    pt: tabel('20:15', '15:30 18:00 20:30', '15:30 18:00 20:30', '20:15', '19:00 21:15'),
    tr: tabel('20:00', '14:30 17:00 20:00', '14:30 17:00 20:00', '20:00', '18:00 20:45'),
    jp: tabel(null, '14:00*2 15:00 19:00', '14:00 15:00 17:00', null, '19:00*2 19:30'),
    kr: tabel(null, '14:00 16:30 19:00', '14:00 16:30 19:00', null, '19:30'),
    us: tabel(null, '19:30*3 20:30 22:30', '15:00 19:00', null, '19:30'),
    br: tabel(null, '16:00 18:30 21:00', '16:00*2 18:30 20:30', null, '19:00 21:30'),
    ar: tabel(null, '17:00 19:15 21:30', '15:00 17:30 20:00', null, '19:00 21:15'),
    mx: tabel(null, '17:00 19:00 21:00', '12:00 17:00 19:00', null, '19:00 21:00'),
    sa: tabel('20:00 21:00', '19:00 21:00', null, null, '19:00 21:00', { do: '20:00' }),
    eg: tabel(null, '17:00 20:00', '17:00 20:00', null, '17:00 20:00'),
  };
  var VROUW_TIJDEN = tabel('20:00', '12:30 14:00 15:00*2 18:00', '12:00 14:00*2 15:00 16:00', null, '19:00 19:30 20:00');
  var STANDAARD_TIJDEN = tabel('19:00 20:00', '15:00*2 17:00 19:00', '14:00 16:00*2 18:00', null, '19:00 20:00');
  var SUPER_TIJD = { nl: '18:00', gb: '15:00', de: '20:30', es: '20:00', it: '20:00', fr: '20:00', pt: '20:45', tr: '20:30' };
  var BEKERFINALE_TIJD = { nl: '18:00', gb: '15:00', de: '20:00', es: '22:00', it: '21:00', fr: '21:00', pt: '17:15' };
  var L_UEFA_VOOR = lijst('18:00 19:00 20:00*2 20:45 21:00');
  var L_UEFA = lijst('18:45 21:00*3');
  var L_INTERLAND = lijst('15:00 18:00*2 20:45*2');
  var L_OEFEN_WEEKEND = lijst('14:00 15:00*2 16:00 19:00');
  var L_OEFEN = lijst('19:00 19:30 20:00');
  var L_BRITS_MIDWEEK = lijst('19:30 19:45*3 20:00');
  var L_NL_MIDWEEK = lijst('18:45 21:00');
  var L_FINALE = lijst('18:00 20:00 21:00');

  function dagLijst(t, wd) {
    if (wd === 5 && t.vr) return t.vr;
    if (wd === 6 && t.za) return t.za;
    if (wd === 0 && t.zo) return t.zo;
    if (wd === 1 && t.ma) return t.ma;
    if (wd === 4 && t.do) return t.do;
    if (wd >= 1 && wd <= 4 && t.mid) return t.mid;
    return t.za || STANDAARD_TIJDEN.za;
  }

  function zonderGewicht(l) {
    return l.filter(function (x, i) { return l.indexOf(x) === i; });
  }

  // The kick-off time of a match, local time of the home country.
  function aftrap(dag, soort, land, thuis, extra) {
    if (!dag) return null;
    var x = extra || {};
    var h = hash(dag + '-' + (thuis || '') + '-' + soort);
    function kies(l) { return l[h % l.length]; }
    var wd = weekdag(dag);
    var weekendDag_ = wd === 6 || wd === 0;
    var lnd = land || '';
    if (soort === 'super') return x.uefa ? '21:00' : SUPER_TIJD[lnd] || '20:30';
    if (soort === 'europa' && x.uefa) {
      if (x.finale) return x.vrouwen ? '18:00' : '21:00';
      return kies(x.voorronde ? L_UEFA_VOOR : L_UEFA);
    }
    if (soort === 'interland') return weekendDag_ ? kies(L_INTERLAND) : '20:45';
    if (soort === 'oefen') return kies(weekendDag_ ? L_OEFEN_WEEKEND : L_OEFEN);
    var vrouwLand = lnd.length > 2 && lnd.charAt(lnd.length - 1) === 'v' && lnd !== 'usv';
    var t = vrouwLand ? VROUW_TIJDEN : heeft.call(TIJDEN, lnd) ? TIJDEN[lnd] : STANDAARD_TIJDEN;
    var dl = dagLijst(t, wd);
    var midweek = wd >= 1 && wd <= 4;
    if (soort === 'naco' && lnd === 'nl') return midweek ? '18:45' : '20:00';
    if (soort === 'beker' && x.finale && heeft.call(BEKERFINALE_TIJD, lnd)) return BEKERFINALE_TIJD[lnd];
    if (x.finale) {
      if (lnd === 'gb') return soort === 'lbeker' ? '16:30' : '15:00';
      if (lnd === 'nl') return '18:00';
      return weekendDag_ ? kies(L_FINALE) : '21:00';
    }
    if (x.laatste) {
      if (lnd === 'gb') return '16:00';
      if (lnd === 'nl') return '14:30';
      var u = zonderGewicht(dl);
      return u[floor(u.length / 2)];
    }
    if ((soort === 'beker' || soort === 'lbeker' || soort === 'naco') && midweek) {
      if (lnd === 'gb' || lnd === 'sc') return kies(L_BRITS_MIDWEEK);
      if (lnd === 'nl') return kies(L_NL_MIDWEEK);
      return kies(t.mid || STANDAARD_TIJDEN.mid);
    }
    return kies(dl);
  }

  // ---- texts ---------------------------------------------------------------------------

  function T(nl, en) { return typeof L === 'function' ? L(nl, en) : nl; }

  var DAGEN_NL = ['zondag', 'maandag', 'dinsdag', 'woensdag', 'donderdag', 'vrijdag', 'zaterdag'];
  var DAGEN_EN = ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday'];
  var MAANDEN_NL = ['januari', 'februari', 'maart', 'april', 'mei', 'juni', 'juli', 'augustus', 'september', 'oktober', 'november', 'december'];
  var MAANDEN_EN = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September', 'October', 'November', 'December'];

  function tijdTekst(t) {
    if (!t) return '';
    return T(String(t).replace(':', '.') + ' uur', String(t));
  }

  function dagdeel(t) {
    var x = t || '15:00';
    if (x < '12:00') return 'ochtend';
    if (x < '17:00') return 'middag';
    return 'avond';
  }

  function maand(d) {
    if (!isDatum(d)) return '';
    var m = +d.slice(5, 7) - 1;
    return T(MAANDEN_NL[m], MAANDEN_EN[m]);
  }

  function weekdagNaam(d) { var w = weekdag(d); return T(DAGEN_NL[w], DAGEN_EN[w]); }

  // Weekday, day number and month ("zaterdag 8 augustus"), with the year when asked.
  function dag(d, metJaar) {
    if (!isDatum(d)) return '';
    return weekdagNaam(d) + ' ' + (+d.slice(8, 10)) + ' ' + maand(d) + (metJaar ? ' ' + d.slice(0, 4) : '');
  }

  function kort(d) {
    if (!isDatum(d)) return '';
    return (+d.slice(8, 10)) + ' ' + maand(d);
  }

  // A day, or a period: "vrijdag 7 tot en met zondag 9 augustus".
  function tekst(p, metJaar) {
    if (typeof p === 'string') return dag(p, metJaar);
    if (!isLijst(p) || !isDatum(p[0])) return '';
    var a = p[0];
    var b = isDatum(p[1]) ? p[1] : a;
    if (a === b) return dag(a, metJaar);
    var eerste = weekdagNaam(a) + ' ' + (+a.slice(8, 10)) + (a.slice(5, 7) !== b.slice(5, 7) ? ' ' + maand(a) : '') +
      (metJaar && a.slice(0, 4) !== b.slice(0, 4) ? ' ' + a.slice(0, 4) : '');
    return eerste + T(' tot en met ', ' to ') + dag(b, metJaar);
  }

  // ---- caches ---------------------------------------------------------------------------

  function wisCaches() {
    cacheLiga.clear();
    cacheLigaJ.clear();
    cacheWeekend.clear();
    kalCache = { sleutel: null, kal: null };
    clubCache = { sleutel: null, kal: null };
    bezet = { sleutel: null, clubs: new Map() };
  }

  Engine.KALENDER = {
    START_GEMAAKT: START_GEMAAKT,
    EIND_GEMAAKT: EIND_GEMAAKT,
    WINTER: WINTER,
    UITERSTE_EIND: UITERSTE_EIND,
    ZOMER_STANDAARD: ZOMER_STANDAARD,
    WINTER_STANDAARD: WINTER_STANDAARD,
    MAX_OEFEN: MAX_OEFEN,
    data: kalData,
    kal: kal,
    clubKal: clubKal,
    ligaDatums: ligaDatums,
    ligaRondes: ligaRondes,
    ligaDag: ligaDag,
    eigenDag: eigenLigaDag,
    euDag: euDag,
    bekerDag: bekerDag,
    rustigeDagen: rustigeDagen,
    euBezet: euBezet,
    datumVan: datumVan,
    rondeDatum: rondeDatum,
    bekerDatum: bekerDatum,
    superDag: superDag,
    oefenDatum: oefenDatum,
    bekerNa: bekerNa,
    euNa: euNa,
    vensters: vensters,
    naVoor: naVoor,
    aftrap: aftrap,
    tijdTekst: tijdTekst,
    dagdeel: dagdeel,
    dag: dag,
    tekst: tekst,
    kort: kort,
    maand: maand,
    plus: plus,
    weekdag: weekdag,
    schuif: schuif,
    verschuiving: verschuiving,
    venster: venster,
    dagIn: dagIn,
    weekendDag: weekendDag,
    gewogen: gewogen,
    kiesIn: kiesIn,
    weekend: weekend,
    laatsteComp: laatsteComp,
    hash: hash,
    dagNr: nr,
    datum: datum,
    isDatum: isDatum,
    tussen: tussen,
    binnen: binnen,
    vulGaten: vulGaten,
    wisCaches: wisCaches,
  };
})(globalThis.Engine || (globalThis.Engine = {}));
