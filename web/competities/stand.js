/* League tables.
   Owns the standings of a league (`standVan` over given clubs and results,
   `stand` of a league of the game, `positie` and `positieAnder` of one club)
   and which results are known today (`zichtbaar`). Tie-breaks: points, goal
   difference, goals for, then the club name in the platform's default
   collation (there is no head-to-head criterion); equal names fall back to
   the club id, so the order never depends on the order of the input.
   The clubs of a table always come from the current league membership in the
   world (the clubs' `divisie`), never from the fixture list. Attached to
   `Engine`. */
(function (Engine) {
  'use strict';

  var Number = globalThis.Number;
  var isLijst = Array.isArray;
  var heeft = Object.prototype.hasOwnProperty;

  // The platform's default collation: a comparison with it is the same as
  // String.prototype.localeCompare without a locale, much faster.
  var vergelijkNaam = Engine.collatie();

  function naamVan(club) {
    var n = club && club.naam;
    if (isLijst(n)) return String(n[0]);
    return n == null ? '' : String(n);
  }

  // Whether a result is known today: always outside day-by-day play; day by
  // day only from the day it was played.
  function zichtbaar(st, u) {
    if (!st || !st.dagModus || !u) return true;
    if (typeof u.d !== 'string' || u.d === '') return true;
    if (typeof st.dag !== 'string' || st.dag === '') return true;
    return u.d <= st.dag;
  }

  function volgorde(a, b) {
    return (b.pt - a.pt) || ((b.dv - b.dt) - (a.dv - a.dt)) || (b.dv - a.dv) ||
      vergelijkNaam(a.naam, b.naam) || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);
  }

  // The standings of the given clubs over results by round (a list of lists
  // of result records; a missing round counts as empty). With a state, only
  // the results visible today count. A result that is not between two of
  // the given clubs is left out, so points and goals always add up.
  function standVan(data, ids, uitslagen, st) {
    var rijen = [];
    var per = new Map();
    var lijst = isLijst(ids) ? ids : [];
    for (var i = 0; i < lijst.length; i++) {
      var id = lijst[i];
      if (typeof id !== 'string' || per.has(id)) continue;
      var club = data ? Engine.club(data, id) : null;
      var rij = { id: id, naam: naamVan(club), gs: 0, w: 0, g: 0, v: 0, dv: 0, dt: 0, pt: 0, pos: 0 };
      per.set(id, rij);
      rijen.push(rij);
    }
    var rondes = isLijst(uitslagen) ? uitslagen : [];
    for (var r = 0; r < rondes.length; r++) {
      var ronde = rondes[r];
      if (!isLijst(ronde)) continue;
      for (var k = 0; k < ronde.length; k++) {
        var u = ronde[k];
        if (!u || (st && !zichtbaar(st, u))) continue;
        var h = per.get(u.h);
        var a = per.get(u.a);
        if (!h || !a || h === a) continue;
        var hg = Number(u.hg);
        var ag = Number(u.ag);
        if (!(hg >= 0) || !(ag >= 0)) continue;
        h.gs++; a.gs++;
        h.dv += hg; h.dt += ag;
        a.dv += ag; a.dt += hg;
        if (hg > ag) { h.w++; h.pt += 3; a.v++; }
        else if (hg < ag) { a.w++; a.pt += 3; h.v++; }
        else { h.g++; a.g++; h.pt++; a.pt++; }
      }
    }
    rijen.sort(volgorde);
    for (var p = 0; p < rijen.length; p++) rijen[p].pos = p + 1;
    return rijen;
  }

  function ligaBekend(key) {
    var t = Engine.LIGAS;
    var k = Number(key);
    return !!t && Number.isInteger(k) && heeft.call(t, k);
  }

  function eigenDivisie(st) {
    return st && st.divisie != null ? Number(st.divisie) : 1;
  }

  // The results of the current round already played on an earlier day, when
  // they belong to this season and round.
  function voorafVan(st) {
    var v = st && st.vooraf;
    if (!v || typeof v !== 'object' || !isLijst(v.u)) return null;
    return v.j === st.jaar && v.r === st.ronde ? v.u : null;
  }

  // The standings of a league of the game: the manager's own league (no
  // league, false, or its key) over `st.uitslagen` and the results played
  // earlier this round; any other league over its background entry. `true`
  // is the other Dutch professional league. Unless `alles` is set, only the
  // results visible today count.
  function stand(data, st, liga, alles) {
    var eigen = eigenDivisie(st);
    var key;
    if (liga === true) key = eigen === 2 ? 1 : 2;
    else if (liga == null || liga === false) key = eigen;
    else key = Number(liga);
    if (!ligaBekend(key)) return [];
    var zicht = alles ? null : st;
    var ids = Engine.ligaIds(data, key);
    if (key === eigen) {
      var rondes = st && isLijst(st.uitslagen) ? st.uitslagen : [];
      var vooraf = voorafVan(st);
      if (vooraf) rondes = rondes.concat([vooraf]);
      return standVan(data, ids, rondes, zicht);
    }
    var e = Engine.restVan(st, key);
    if (!e) return [];
    return standVan(data, ids, e.uitslagen, zicht);
  }

  // The row of a club in its own league, or null when it plays in no league
  // of the game.
  function positie(data, st, clubId) {
    var c = Engine.club(data, clubId);
    if (!c || !ligaBekend(c.divisie)) return null;
    var rijen = stand(data, st, c.divisie, false);
    for (var i = 0; i < rijen.length; i++) if (rijen[i].id === clubId) return rijen[i];
    return null;
  }

  // The same, but none for a club of the manager's own league.
  function positieAnder(data, st, clubId) {
    var c = Engine.club(data, clubId);
    if (!c || Number(c.divisie) === eigenDivisie(st)) return null;
    return positie(data, st, clubId);
  }

  Object.assign(Engine, {
    zichtbaar: zichtbaar,
    standVan: standVan,
    stand: stand,
    positie: positie,
    positieAnder: positieAnder,
    vergelijkNaam: vergelijkNaam,
  });
})(globalThis.Engine || (globalThis.Engine = {}));
