/* Fixture lists and the league pyramid.
   Owns the making of a league's fixture list (the circle method, drawn from a
   seeded generator in a fixed order), the manager's first round without a
   bye, the background leagues of a game (`st.rest`), the listing order of the
   leagues, and the helpers that read the pyramid of the league table
   `Engine.LIGAS` (one level up, the levels below, depth, promotion places).
   Which club plays in which league is the club's `divisie` in the world data.
   `alleLigas` is asked for very often; its result is cached per world object
   and recomputed whenever the set of leagues that have clubs changes. */
(function (Engine) {
  'use strict';

  // Globals bound once: in some hosts (a vm context under Node) every reach
  // for a global costs far more than a local.
  var Number = globalThis.Number;
  var Array = globalThis.Array;
  var Set = globalThis.Set;

  var VRIJ = '-vrij-';
  var MAX_DIEPTE = 9;
  var heeft = Object.prototype.hasOwnProperty;

  function ligas() {
    var t = Engine.LIGAS;
    if (!t || typeof t !== 'object') throw new Error('schema: de competitietabel (LIGAS) ontbreekt');
    return t;
  }

  // The league record of a key, or undefined; keys from saves may be texts.
  function ligaVan(key) {
    var t = ligas();
    var k = Number(key);
    if (!Number.isInteger(k)) return undefined;
    return heeft.call(t, k) ? t[k] : undefined;
  }

  function naamTekst(naam) {
    if (Array.isArray(naam)) return typeof L === 'function' ? L(naam[0], naam[1]) : naam[0];
    return naam == null ? '' : String(naam);
  }

  function controleerData(data) {
    if (!data || typeof data !== 'object' || !Array.isArray(data.clubs)) {
      throw new TypeError('schema: geen wereld-database (een object met een lijst clubs verwacht)');
    }
  }

  // ---- fixture lists -------------------------------------------------------

  function gespiegeld(ronde) {
    return ronde.map(function (p) { return [p[1], p[0]]; });
  }

  // The fixture list of a list of club ids: `keer` 1 (once), 2 (home and
  // away, the default), 3 or 4 (a third and fourth series). Rounds in
  // playing order, each a list of [home id, away id].
  function speelschema(ids, rnd, keer) {
    if (!Array.isArray(ids)) throw new TypeError('speelschema: een lijst club-ids verwacht');
    if (typeof rnd !== 'function') throw new TypeError('speelschema: een generator verwacht');
    var k = keer == null ? 2 : keer;
    if (k !== 1 && k !== 2 && k !== 3 && k !== 4) throw new RangeError('speelschema: keer moet 1, 2, 3 of 4 zijn, niet ' + String(keer));
    var gezien = new Set();
    ids.forEach(function (id) {
      if (typeof id !== 'string' || id === '' || id === VRIJ) throw new TypeError('speelschema: ongeldige club-id ' + String(id));
      if (gezien.has(id)) throw new Error('speelschema: club ' + id + ' staat twee keer in de lijst');
      gezien.add(id);
    });

    var lijst = ids.slice();
    if (lijst.length % 2 === 1) lijst.push(VRIJ);
    var n = lijst.length;
    var cirkel = Engine.schud(lijst, rnd);
    var eerste = [];
    for (var r = 0; r < n - 1; r++) {
      var paren = [];
      for (var i = 0; i < n / 2; i++) {
        var a = cirkel[i];
        var b = cirkel[n - 1 - i];
        var thuis = i === 0 ? r % 2 === 0 : i % 2 === 0;
        paren.push(thuis ? [a, b] : [b, a]);
      }
      eerste.push(Engine.schud(paren, rnd));
      // The last club moves to position 1; position 0 never moves.
      cirkel.splice(1, 0, cirkel.pop());
    }
    var tweede = eerste.map(function (ronde) { return Engine.schud(gespiegeld(ronde), rnd); });

    var rondes = eerste.slice();
    if (k >= 2) rondes = rondes.concat(tweede);
    if (k >= 3) {
      Engine.schud(eerste, rnd).forEach(function (ronde) { rondes.push(Engine.schud(ronde, rnd)); });
    }
    if (k >= 4) {
      Engine.schud(tweede, rnd).forEach(function (ronde) { rondes.push(Engine.schud(ronde, rnd)); });
    }
    return rondes
      .map(function (ronde) {
        return ronde
          .filter(function (p) { return p[0] !== VRIJ && p[1] !== VRIJ; })
          .map(function (p) { return [p[0], p[1]]; });
      })
      .filter(function (ronde) { return ronde.length > 0; });
  }

  // The clubs of a league, in world order.
  function liga(data, key) {
    controleerData(data);
    var k = Number(key);
    return data.clubs.filter(function (c) { return c && c.divisie === k; });
  }

  function ligaIds(data, key) {
    return liga(data, key).map(function (c) { return c.id; });
  }

  function eredivisie(data) {
    return liga(data, 1);
  }

  // One season's fixture list of a league, with the league's `keer`.
  function schemaVoor(data, key, rnd) {
    var l = ligaVan(key);
    return speelschema(ligaIds(data, key), rnd, l && l.keer != null ? l.keer : 2);
  }

  // When the manager's club has no match in round 0, swap round 0 with the
  // first later round in which it plays.
  function eigenSchemaVooraan(st) {
    if (!st || !Array.isArray(st.schema) || st.schema.length === 0) return;
    var id = st.clubId;
    function speelt(ronde) {
      return Array.isArray(ronde) && ronde.some(function (p) { return p[0] === id || p[1] === id; });
    }
    if (speelt(st.schema[0])) return;
    for (var r = 1; r < st.schema.length; r++) {
      if (speelt(st.schema[r])) {
        var x = st.schema[0];
        st.schema[0] = st.schema[r];
        st.schema[r] = x;
        return;
      }
    }
  }

  // ---- the pyramid ---------------------------------------------------------

  function topLiga(land) {
    var t = ligas();
    var beste;
    Object.keys(t).forEach(function (s) {
      var k = Number(s);
      var l = t[s];
      if (l.land === land && !l.tweede && (beste === undefined || k < beste)) beste = k;
    });
    return beste;
  }

  function lager(club) {
    if (!club) return true;
    var l = ligaVan(club.divisie);
    return !l || !!l.tweede;
  }

  function onderLigas(key) {
    var t = ligas();
    var k = Number(key);
    return Object.keys(t)
      .map(Number)
      .filter(function (x) { return t[x].boven === k; })
      .sort(function (a, b) { return a - b; });
  }

  function opVan(key) {
    var l = ligaVan(key);
    if (!l || l.boven == null) return 0;
    if (l.op != null) return l.op;
    var ouder = ligaVan(l.boven);
    return ouder && ouder.degr != null ? ouder.degr : 2;
  }

  // Steps up to the top league (0 for a top league, an amateur league or an
  // unknown key), at most nine.
  function diepte(key) {
    var l = ligaVan(key);
    var d = 0;
    while (l && l.boven != null && d < MAX_DIEPTE) {
      l = ligaVan(l.boven);
      d++;
    }
    return d;
  }

  function wortel(key) {
    var k = Number(key);
    var l = ligaVan(k);
    var stappen = 0;
    while (l && l.boven != null && stappen < MAX_DIEPTE) {
      k = Number(l.boven);
      l = ligaVan(k);
      stappen++;
    }
    return k;
  }

  function reeksNaam(key) {
    var l = ligaVan(key);
    if (!l) return '';
    return naamTekst(l.reeks != null ? l.reeks : l.naam);
  }

  // ---- listing order -------------------------------------------------------

  var lijstCache = new WeakMap(); // world object -> { aanwezig: Set of keys, lijst }

  function sorteerWaarde(key) {
    var l = ligaVan(key);
    if (l && l.amateur) return 1 * 10000 + ((l.niveau || 1) - 1) * 1000 + key;
    return wortel(key) * 10000 + diepte(key) * 1000 + key;
  }

  function aanwezigeLigas(data) {
    var t = ligas();
    var aanwezig = new Set();
    var clubs = data.clubs;
    var vorige;
    for (var i = 0; i < clubs.length; i++) {
      var c = clubs[i];
      if (!c) continue;
      var k = c.divisie;
      // clubs of one league mostly stand together in the world
      if (k === vorige) continue;
      vorige = k;
      if (!aanwezig.has(k) && heeft.call(t, k)) aanwezig.add(k);
    }
    return aanwezig;
  }

  function zelfdeSet(a, b) {
    if (a.size !== b.size) return false;
    var gelijk = true;
    a.forEach(function (x) { if (!b.has(x)) gelijk = false; });
    return gelijk;
  }

  // The keys of every league that has at least one club, in listing order:
  // each country behind its top league, deeper levels after shallower ones,
  // groups of one level by key. A fresh copy each call.
  function alleLigas(data) {
    controleerData(data);
    var aanwezig = aanwezigeLigas(data);
    var c = lijstCache.get(data);
    if (!c || c.tabel !== Engine.LIGAS || !zelfdeSet(c.aanwezig, aanwezig)) {
      var keys = Array.from(aanwezig).map(Number);
      var waarde = new Map();
      keys.forEach(function (k) { waarde.set(k, sorteerWaarde(k)); });
      keys.sort(function (a, b) { return waarde.get(a) - waarde.get(b) || a - b; });
      c = { aanwezig: aanwezig, tabel: Engine.LIGAS, lijst: keys };
      lijstCache.set(data, c);
    }
    return c.lijst.slice();
  }

  // ---- background leagues --------------------------------------------------

  function restVan(st, key) {
    if (!st || !Array.isArray(st.rest)) return undefined;
    var k = Number(key);
    for (var i = 0; i < st.rest.length; i++) {
      var e = st.rest[i];
      if (e && Number(e.divisie) === k) return e;
    }
    return undefined;
  }

  // A fresh background entry for every league except the manager's, in
  // listing order, each with a new fixture list and no results, and (from a
  // generator that tells its state) `z`, the seed that draws that list
  // again. The clubs are grouped by league in one pass over the world.
  function nieuweRest(data, st, rnd) {
    if (!st || typeof st !== 'object') throw new TypeError('nieuweRest: geen spelstaat');
    if (typeof rnd !== 'function') throw new TypeError('nieuweRest: een generator verwacht');
    var eigen = Number(st.divisie);
    var perLiga = new Map();
    data.clubs.forEach(function (c) {
      if (!c) return;
      var l = perLiga.get(c.divisie);
      if (l) l.push(c.id);
      else perLiga.set(c.divisie, [c.id]);
    });
    var rest = alleLigas(data)
      .filter(function (k) { return k !== eigen; })
      .map(function (k) {
        var l = ligaVan(k);
        var keer = l && l.keer != null ? l.keer : 2;
        // the generator's state before this league: the saved game keeps it
        // and draws the same fixture list again instead of storing it
        var z = typeof rnd.staat === 'function' ? rnd.staat() : null;
        var e = { divisie: k, schema: speelschema(perLiga.get(k) || [], rnd, keer), uitslagen: [] };
        if (z !== null) e.z = z;
        return e;
      });
    st.rest = rest;
    return rest;
  }

  Object.assign(Engine, {
    VRIJ: VRIJ,
    speelschema: speelschema,
    schemaVoor: schemaVoor,
    liga: liga,
    ligaIds: ligaIds,
    eredivisie: eredivisie,
    alleLigas: alleLigas,
    topLiga: topLiga,
    lager: lager,
    onderLigas: onderLigas,
    opVan: opVan,
    diepte: diepte,
    reeksNaam: reeksNaam,
    restVan: restVan,
    nieuweRest: nieuweRest,
    eigenSchemaVooraan: eigenSchemaVooraan,
  });
})(globalThis.Engine || (globalThis.Engine = {}));
