/* Season end and the next season (SEIZOEN).
   Owns the wind-up of a season once the manager's league is over (`rondAf`:
   the background leagues' last rounds, the Dutch play-off between the
   sixteenth of the Eredivisie and the third first team of the Keuken
   Kampioen Divisie), champions that can no longer be caught (`beslist`,
   `kijkKampioenen`), promotion and relegation in every pyramid of the game
   (`mutaties`: the Eredivisie exchange, the leagues abroad with their groups
   and the rotation of the group that misses out, the Dutch amateur levels,
   the reserve-team rules), the league membership kept in the saved game
   (`st.indeling`, laid over the starting membership on every load by
   `pasToe`; `tijdelijk` for a game saved under an older membership), the
   season's summary, history and honours, the closing of every player's
   season, and the next season built in its fixed steps (`nieuw`).
   State: `naco`, `beslist`, `indeling`, `tijdelijk`, `jongOmlaag`,
   `historie`, `erelijst`, `vorigeKampioenen` of `st`.
   The regional groups (which group a club goes to when it drops into a level
   played in groups, and the Dutch amateur regions) are generated data:
   `Engine.GROEPEN` (competities/groepen.js, from tools/groepen/).
   Modules built later are looked up on `Engine` when needed and skipped
   when absent: the continental tournaments (EUROPA), the continental places
   (`alleTickets`, `europaVeld` attached to this module later), the inbox and
   market (MARKT), loans (HUUR), contracts (CONTRACT), the youth academy
   (JEUGD) and the board and career (BESTUUR, LOOPBAAN). A module that takes
   part in the summer offers `zomer(data, st, rnd)`, which returns its
   message texts for the summer's news. */
(function (Engine) {
  'use strict';

  var isLijst = Array.isArray;
  var heeft = Object.prototype.hasOwnProperty;
  var Number = globalThis.Number;
  var Math = globalThis.Math;

  var EERSTE_JAAR = 2026;
  var GEEN = 'geen';
  var MIN_CLUBS = 4;            // a league never shrinks below this through relegation
  var INBOX_BEWAAR = 20;        // messages kept at a new season
  var NAAM_MAX = 8;             // names in a summer list before "and n others"
  var ZOMER_WEKEN = 6;          // weeks of summer decline for older players
  var RITME_MAX = 55;
  var HERSTEL_NACO = 14;
  var HERSTEL_RONDE = 22;
  var VUL_MAX_GOALS = 8;
  // Dutch amateur leagues: the Derde Divisie groups and the Vierde Divisie
  // groups that feed each of them.
  var TWEEDE = 3;
  var DERDE = [4, 5];
  var VIERDE = [6, 7, 8, 9];
  var VOEDT = { 4: [6, 9], 5: [7, 8] };
  var NAAR_DERDE = { 6: 4, 9: 4, 7: 5, 8: 5 };

  // ---- lookups -----------------------------------------------------------------

  function T(nl, en) { return typeof L === 'function' ? L(nl, en) : nl; }
  function mod(naam) { var m = Engine[naam]; return m && typeof m === 'object' ? m : null; }
  function fn(m, naam) { return m && typeof m[naam] === 'function' ? m[naam] : null; }
  function efn(naam) { return typeof Engine[naam] === 'function' ? Engine[naam] : null; }
  function tekst(x) {
    if (isLijst(x)) return T(String(x[0]), String(x[1] == null ? x[0] : x[1]));
    return x == null ? '' : String(x);
  }

  function controleer(data, st, wie) {
    if (!data || !isLijst(data.clubs)) throw new TypeError(wie + ': geen wereld-database');
    if (!st || typeof st !== 'object') throw new TypeError(wie + ': geen spelstaat');
  }

  function ligaVan(key) {
    var t = Engine.LIGAS;
    var k = Number(key);
    return t && Number.isInteger(k) && heeft.call(t, k) ? t[k] : null;
  }
  function ligaTekst(key) { var l = ligaVan(key); return l ? tekst(l.naam) : ''; }
  function club(data, id) { return typeof id === 'string' ? Engine.club(data, id) : null; }
  function naam(data, id) { var c = club(data, id); return c && c.naam ? String(c.naam) : String(id); }
  function isJong(data, id) { var c = club(data, id); return !!(c && typeof c.jong === 'string' && c.jong); }
  function jaar(st) { return Number.isInteger(st && st.jaar) && st.jaar > 0 ? st.jaar : 0; }
  function eigenLiga(st) { return st && st.divisie != null ? Number(st.divisie) : 1; }
  function rondes(st) { return isLijst(st.schema) ? st.schema.length : 0; }
  function competitieOver(st) { return rondes(st) > 0 && (st.ronde || 0) >= rondes(st); }

  function bericht(st, t, opt) {
    var f = fn(mod('MARKT'), 'bericht');
    if (f && t) f(st, t, opt);
  }

  // Names joined by ", ", the first eight and a count of the rest.
  function namen(data, ids) {
    var n = ids.map(function (id) { return naam(data, id); });
    if (n.length <= NAAM_MAX) return n.join(', ');
    var rest = n.length - NAAM_MAX;
    return n.slice(0, NAAM_MAX).join(', ') + T(' en nog ' + rest + ' andere', ' and ' + rest + ' others');
  }

  // ---- season and league names ----------------------------------------------------

  function naam_(st) {
    var j = jaar(st);
    return (EERSTE_JAAR + j) + '/' + String((27 + j) % 100).padStart(2, '0');
  }

  function ligaNaam(st) { return ligaTekst(ligaVan(eigenLiga(st)) ? eigenLiga(st) : 1); }
  function landVan(st) {
    var l = ligaVan(eigenLiga(st)) || ligaVan(1);
    return l ? l.land : 'nl';
  }

  var LIGA = Object.create(null);
  (function () {
    var t = Engine.LIGAS || {};
    Object.keys(t).forEach(function (k) { LIGA[k] = t[k].naam; });
  })();

  // ---- league membership -------------------------------------------------------------

  // Every club back in its starting league (kept in `divisie0` on first use).
  function herstelIndeling(data) {
    if (!data || !isLijst(data.clubs)) throw new TypeError('herstelIndeling: geen wereld-database');
    var clubs = data.clubs;
    for (var i = 0; i < clubs.length; i++) {
      var c = clubs[i];
      if (!c || typeof c !== 'object') continue;
      if (!heeft.call(c, 'divisie0')) c.divisie0 = c.divisie;
      else c.divisie = c.divisie0;
    }
  }

  // The starting membership, then the game's own (`st.indeling`) on top.
  function pasToe(data, st) {
    controleer(data, st, 'pasToe');
    herstelIndeling(data);
    var ind = st.indeling;
    if (!ind || typeof ind !== 'object' || isLijst(ind)) return;
    Object.keys(ind).forEach(function (s) {
      var key = Number(s);
      var ids = ind[s];
      if (!Number.isInteger(key) || !isLijst(ids)) return;
      for (var i = 0; i < ids.length; i++) {
        var c = club(data, ids[i]);
        if (c && typeof c === 'object') c.divisie = key;
      }
    });
  }

  // For a game saved under an older membership: the clubs of each league in
  // play follow its fixture list for the rest of the season. A club listed
  // in the league but absent from its list leaves for now (league 0); a club
  // in the list whose league is not in the game joins. Both are recorded in
  // `st.tijdelijk` and undone at the next season. Returns what changed.
  function tijdelijk(data, st) {
    controleer(data, st, 'tijdelijk');
    var lijsten = [];
    if (isLijst(st.schema)) lijsten.push({ key: eigenLiga(st), schema: st.schema });
    (isLijst(st.rest) ? st.rest : []).forEach(function (e) {
      if (e && isLijst(e.schema)) lijsten.push({ key: Number(e.divisie), schema: e.schema });
    });
    if (!isLijst(st.tijdelijk)) st.tijdelijk = [];
    var bekend = new Set(st.tijdelijk.map(function (x) { return x && x.id; }));
    var gewijzigd = [];
    function noteer(c, naar) {
      if (!bekend.has(c.id)) {
        st.tijdelijk.push({ id: c.id, d: c.divisie });
        bekend.add(c.id);
      }
      gewijzigd.push({ id: c.id, van: c.divisie, naar: naar });
      c.divisie = naar;
    }
    var perLiga = clubsPerLiga(data);
    lijsten.forEach(function (x) {
      var inLijst = new Set();
      x.schema.forEach(function (r) { (r || []).forEach(function (p) { inLijst.add(p[0]); inLijst.add(p[1]); }); });
      if (inLijst.size === 0) return;
      (perLiga.get(x.key) || []).forEach(function (id) {
        if (!inLijst.has(id)) noteer(club(data, id), 0);
      });
      inLijst.forEach(function (id) {
        var c = club(data, id);
        if (c && !ligaVan(c.divisie)) noteer(c, x.key);
      });
    });
    if (!st.tijdelijk.length) st.tijdelijk = undefined;
    return gewijzigd;
  }

  // League key -> club ids, in world order, in one pass.
  function clubsPerLiga(data) {
    var per = new Map();
    var clubs = data.clubs;
    for (var i = 0; i < clubs.length; i++) {
      var c = clubs[i];
      if (!c) continue;
      var l = per.get(c.divisie);
      if (l) l.push(c.id);
      else per.set(c.divisie, [c.id]);
    }
    return per;
  }

  // ---- standings -------------------------------------------------------------------------

  // The table of a league: visible results, or with `alles` every stored one.
  function tabel(data, st, key, alles, perLiga) {
    if (!ligaVan(key)) return [];
    if (Number(key) === eigenLiga(st) || !perLiga) return Engine.stand(data, st, key, !!alles);
    var e = Engine.restVan(st, key);
    if (!e) return [];
    return Engine.standVan(data, perLiga.get(Number(key)) || [], e.uitslagen, alles ? null : st);
  }

  function standEre(data, st) { return Engine.stand(data, st, 1, false); }
  function standKkd(data, st) { return Engine.stand(data, st, 2, false); }

  function schemaVan(st, key) {
    if (Number(key) === eigenLiga(st)) return isLijst(st.schema) ? st.schema : null;
    var e = Engine.restVan(st, key);
    return e && isLijst(e.schema) ? e.schema : null;
  }

  // Whether every fixture of a league has its result.
  function ligaKlaar(st, key) {
    if (Number(key) === eigenLiga(st)) return competitieOver(st) || rondes(st) === 0;
    var e = Engine.restVan(st, key);
    return !e || Engine.restKlaar(st, key);
  }

  // ---- champions decided early ----------------------------------------------------------

  // Each club's place in a league's list of ids and its number of fixtures
  // in the league's schedule: { plek, tot }. Asked for every league on every
  // day with results, so kept per schedule while the league has the same
  // clubs in the same order and the schedule as many rounds and fixtures
  // (rounds are only ever swapped, which changes no club's count).
  var TELLINGEN = new WeakMap();
  function schemaTellingen(schema, ids) {
    var n = 0;
    for (var r = 0; r < schema.length; r++) n += isLijst(schema[r]) ? schema[r].length : 0;
    var c = TELLINGEN.get(schema);
    if (c && c.rondes === schema.length && c.n === n && c.ids.length === ids.length) {
      var zelfde = true;
      for (var j = 0; j < ids.length; j++) if (c.ids[j] !== ids[j]) { zelfde = false; break; }
      if (zelfde) return c;
    }
    var plek = new Map();
    var tot = new Array(ids.length).fill(0);
    for (var i = 0; i < ids.length; i++) plek.set(ids[i], i);
    for (var q = 0; q < schema.length; q++) {
      var ronde = schema[q] || [];
      for (var f = 0; f < ronde.length; f++) {
        var x = plek.get(ronde[f][0]);
        var y = plek.get(ronde[f][1]);
        if (x !== undefined) tot[x]++;
        if (y !== undefined) tot[y]++;
      }
    }
    c = { rondes: schema.length, n: n, ids: ids.slice(), plek: plek, tot: tot };
    TELLINGEN.set(schema, c);
    return c;
  }

  // The champion of a league that can no longer be caught, or null:
  // { id, over } with the matches it still had to play.
  function beslist(data, st, key, perLiga) {
    var schema = schemaVan(st, key);
    if (!schema || !schema.length) return null;
    // points and matches only: asked for every league on every day with
    // results, so no names and no sorting (the leader must be alone on top
    // anyway, which is where the full tie-breaks would not matter)
    var ids = perLiga ? perLiga.get(Number(key)) || [] : Engine.ligaIds(data, key);
    if (ids.length < 2) return null;
    var vast = schemaTellingen(schema, ids);
    var plek = vast.plek;
    var tot = vast.tot;
    var pt = new Array(ids.length).fill(0);
    var gs = new Array(ids.length).fill(0);
    var eigen = Number(key) === eigenLiga(st);
    var e = eigen ? null : Engine.restVan(st, key);
    var rondes = eigen ? (isLijst(st.uitslagen) ? st.uitslagen : []) : (e && isLijst(e.uitslagen) ? e.uitslagen : []);
    var v = eigen && st.vooraf && st.vooraf.j === st.jaar && st.vooraf.r === st.ronde && isLijst(st.vooraf.u) ? st.vooraf.u : null;
    if (v) rondes = rondes.concat([v]);
    for (var q = 0; q < rondes.length; q++) {
      var lijst = rondes[q];
      if (!isLijst(lijst)) continue;
      for (var k = 0; k < lijst.length; k++) {
        var u = lijst[k];
        if (!u || !Engine.zichtbaar(st, u)) continue;
        var h = plek.get(u.h);
        var a = plek.get(u.a);
        if (h === undefined || a === undefined || h === a || !(u.hg >= 0) || !(u.ag >= 0)) continue;
        gs[h]++;
        gs[a]++;
        if (u.hg > u.ag) pt[h] += 3;
        else if (u.hg < u.ag) pt[a] += 3;
        else { pt[h]++; pt[a]++; }
      }
    }
    var leider = 0;
    for (var z = 1; z < ids.length; z++) if (pt[z] > pt[leider]) leider = z;
    if (gs[leider] < 1) return null;
    var open = false;
    for (var w = 0; w < ids.length; w++) {
      var rest = Math.max(0, tot[w] - gs[w]);
      if (rest > 0) open = true;
      if (w !== leider && !(pt[w] + 3 * rest < pt[leider])) return null;
    }
    if (!open) return null;
    return { id: ids[leider], over: Math.max(0, tot[leider] - gs[leider]) };
  }

  function restTekst(n) {
    return n === 1 ? T('nog één wedstrijd', 'one match') : T('nog ' + n + ' wedstrijden', n + ' matches');
  }

  // Looks for champions that can no longer be caught in every league without
  // one yet; the manager hears of his own league's. Returns the record of
  // the manager's league ({ id, over, r, d, liga, divisie, nieuw }, `nieuw`
  // when decided in the round just played, or today day by day), or null.
  function kijkKampioenen(data, st, ronde) {
    controleer(data, st, 'kijkKampioenen');
    if (!st.beslist || st.beslist.j !== jaar(st)) st.beslist = { j: jaar(st) };
    var b = st.beslist;
    var eigen = eigenLiga(st);
    var r = typeof ronde === 'number' ? ronde : (st.ronde || 0);
    var perLiga = clubsPerLiga(data);
    Engine.alleLigas(data).forEach(function (key) {
      if (heeft.call(b, key)) return;
      var k = beslist(data, st, key, perLiga);
      if (!k) return;
      b[key] = { id: k.id, over: k.over, r: r, d: typeof st.dag === 'string' ? st.dag : null };
      if (key !== eigen) return;
      var l = ligaTekst(key);
      var c = naam(data, k.id);
      bericht(st, k.id === st.clubId
        ? T('Kampioen! ' + c + ' is niet meer in te halen en is kampioen van de ' + l + ', met ' + restTekst(k.over) + ' te gaan. Gefeliciteerd!',
          'Champions! ' + c + ' can no longer be caught and are champions of the ' + l + ', with ' + restTekst(k.over) + ' to go. Congratulations!')
        : T(c + ' is niet meer in te halen en is kampioen van de ' + l + ', met ' + restTekst(k.over) + ' te gaan.',
          c + ' can no longer be caught and are champions of the ' + l + ', with ' + restTekst(k.over) + ' to go.'));
    });
    var x = b[eigen];
    if (!x) return null;
    var nieuw = st.dagModus ? x.d === st.dag : x.r === Math.max(0, (st.ronde || 0) - 1);
    return { id: x.id, over: x.over, r: x.r, d: x.d, divisie: eigen, liga: ligaTekst(eigen), nieuw: nieuw };
  }

  // ---- the Dutch play-off -----------------------------------------------------------------

  function nacoKlaar(n) { return !!(n && n.w); }
  function nacoClubs(n) { return !!(n && n.a && n.b && !n.w); }

  function eersteTeams(data, rijen) {
    return rijen.filter(function (r) { return !isJong(data, r.id); });
  }

  function rangTekstEn(n) {
    var s = n % 100 >= 11 && n % 100 <= 13 ? 'th' : n % 10 === 1 ? 'st' : n % 10 === 2 ? 'nd' : n % 10 === 3 ? 'rd' : 'th';
    return n + s;
  }

  // Sets up the play-off once both Dutch professional leagues are complete:
  // the third first team of the Keuken Kampioen Divisie at home against the
  // sixteenth of the Eredivisie; "geen" when the leagues are too small.
  function startNaco(data, st) {
    if (st.naco) return st.naco;
    if (!ligaKlaar(st, 1) || !ligaKlaar(st, 2)) return null;
    var ere = Engine.stand(data, st, 1, true);
    var kkd = eersteTeams(data, Engine.stand(data, st, 2, true));
    if (ere.length < 16 || kkd.length < 3) {
      st.naco = { w: GEEN };
      return st.naco;
    }
    var a = kkd[2];
    var b = ere[15];
    st.naco = { a: a.id, b: b.id };
    if (landVan(st) === 'nl') {
      var jongNl = a.pos > 3 ? ' (Jong-teams kunnen niet promoveren)' : '';
      var jongEn = a.pos > 3 ? ' (reserve teams cannot be promoted)' : '';
      bericht(st, T('Nacompetitie: ' + naam(data, b.id) + ', de nummer 16 van de Eredivisie, speelt thuis en uit tegen ' + naam(data, a.id) +
        ', de nummer ' + a.pos + ' van de Keuken Kampioen Divisie' + jongNl + ', om een plek in de Eredivisie.',
      'Play-offs: ' + naam(data, b.id) + ', who finished 16th in the Eredivisie, play home and away against ' + naam(data, a.id) +
        ', who finished ' + rangTekstEn(a.pos) + ' in the Keuken Kampioen Divisie' + jongEn + ', for a place in the Eredivisie.'));
    }
    return st.naco;
  }

  // The next leg: the first at the Keuken Kampioen Divisie club, the second
  // at the Eredivisie club.
  function nacoLeg(n) {
    if (!nacoClubs(n)) return null;
    return n.h ? { leg: 1, thuis: n.b, uit: n.a } : { leg: 0, thuis: n.a, uit: n.b };
  }

  // The manager's next play-off match, or null.
  function nacompetitieEigen(st) {
    var l = st && nacoLeg(st.naco);
    if (!l || (l.thuis !== st.clubId && l.uit !== st.clubId)) return null;
    return {
      soort: 'naco', thuis: l.thuis, uit: l.uit, ronde: l.leg ? 'terugwedstrijd' : 'heenwedstrijd',
      competitie: 'Nacompetitie', leg: l.leg,
    };
  }

  // A prepared play-off match (the second leg carries the first leg's goals
  // and goes to extra time and penalties when level on aggregate).
  function maakNacoWedstrijd(data, st, opties) {
    controleer(data, st, 'maakNacoWedstrijd');
    var l = nacoLeg(st.naco);
    if (!l) throw new Error('maakNacoWedstrijd: er is geen nacompetitiewedstrijd te spelen');
    var o = Object.assign({}, opties && typeof opties === 'object' ? opties : {});
    o.europa = { naco: true, ronde: l.leg ? 'terugwedstrijd' : 'heenwedstrijd' };
    o.europa[l.leg ? 'terug' : 'heen'] = true;
    if (l.leg) {
      o.knock = true;
      o.vooraf = [st.naco.h.ag, st.naco.h.hg];
    } else {
      delete o.knock;
      delete o.vooraf;
    }
    if (o.dag === undefined && st.dagModus && typeof st.dag === 'string') o.dag = st.dag;
    return Engine.maakWedstrijd(data, st, l.thuis, l.uit, o);
  }

  // Records a played leg; after the second the winner. Returns the news.
  function verwerkNaco(data, st, m) {
    controleer(data, st, 'verwerkNaco');
    var l = nacoLeg(st.naco);
    if (!l || !m || !m.klaar || m.thuis !== l.thuis || m.uit !== l.uit) throw new Error('verwerkNaco: dit is niet de volgende nacompetitiewedstrijd');
    var n = st.naco;
    var nieuws = [];
    if (efn('dienUit')) Engine.dienUit(data, st, [m.thuis, m.uit], 'naco');
    if (efn('verwerkSpelers')) Engine.verwerkSpelers(st, m, 'naco', nieuws);
    if (!l.leg) {
      n.h = { hg: m.stand[0], ag: m.stand[1] };
    } else {
      n.t = { hg: m.stand[0], ag: m.stand[1], vl: !!m.verlengd, pen: isLijst(m.pen) ? m.pen.slice() : null };
      var w = m.winnaar;
      if (w !== 0 && w !== 1) {
        var thuis = m.stand[0] + n.h.ag;
        var uit = m.stand[1] + n.h.hg;
        w = thuis >= uit ? 0 : 1;
      }
      n.w = w === 0 ? m.thuis : m.uit;
    }
    Engine.roep('wedstrijden', data, st, { soort: 'naco', wedstrijden: [m] });
    if (!st.dagModus && efn('herstel')) Engine.herstel(data, st, HERSTEL_NACO, 1);
    if (efn('ruimOpstellingOp')) Engine.ruimOpstellingOp(st);
    if (n.w && landVan(st) === 'nl') {
      bericht(st, T('Nacompetitie: ' + naam(data, n.w) + ' wint het tweeluik en speelt volgend seizoen in de Eredivisie.',
        'Play-offs: ' + naam(data, n.w) + ' win the two-legged tie and will play in the Eredivisie next season.'));
    }
    if (m.thuis === st.clubId || m.uit === st.clubId) Engine.roep('naSpeeldag', data, st, nieuws);
    return nieuws;
  }

  function speelNacoLeg(data, st) {
    var m = maakNacoWedstrijd(data, st, { seed: Engine.nieuweSeed() });
    Engine.speelUit(m);
    return verwerkNaco(data, st, m);
  }

  // ---- the wind-up ---------------------------------------------------------------------------

  // Week by week: every round still open in a background league is played,
  // round by round, with the week's recovery after each.
  function speelOpenRondes(data, st) {
    var rest = isLijst(st.rest) ? st.rest : [];
    var max = 0;
    rest.forEach(function (e) { if (e && isLijst(e.schema)) max = Math.max(max, e.schema.length); });
    for (var r = 0; r < max; r++) {
      var open = rest.some(function (e) {
        return e && isLijst(e.schema) && isLijst(e.schema[r]) && e.schema[r].length > 0 &&
          !(isLijst(e.uitslagen) && isLijst(e.uitslagen[r]) && e.uitslagen[r].length > 0);
      });
      if (!open) continue;
      Engine.speelAndereDivisie(data, st, r, []);
      if (efn('herstel')) Engine.herstel(data, st, HERSTEL_RONDE, 1);
    }
  }

  // Whether the manager still has a match to play (any competition).
  function heeftWedstrijd(st) {
    var f = efn('volgende');
    return f ? !!f(st) : false;
  }

  function speelAlles(data, st) {
    if (st.dagModus) Engine.speelRest(data, st);
    else speelOpenRondes(data, st);
  }

  // The season's wind-up, after every processed matchday and every day once
  // the manager's league has played its last round.
  function rondAf(data, st) {
    controleer(data, st, 'rondAf');
    if (!competitieOver(st)) return;
    if (st.dagModus) {
      if (!heeftWedstrijd(st)) Engine.speelRest(data, st);
    } else {
      speelOpenRondes(data, st);
    }
    if (!st.naco) startNaco(data, st);
    var n = 0;
    while (nacoClubs(st.naco) && !nacompetitieEigen(st) && n++ < 2) speelNacoLeg(data, st);
  }

  // Whether the next season can begin.
  function klaar(a, b) {
    var st = b && typeof b === 'object' ? b : a;
    if (!st || typeof st !== 'object' || !competitieOver(st)) return false;
    if (heeftWedstrijd(st)) return false;
    if (!nacoKlaar(st.naco)) return false;
    var EU = mod('EUROPA');
    var f = fn(EU, 'klaar') || fn(EU, 'seizoenKlaar');
    if (f && !f(st)) return false;
    return true;
  }

  // ---- promotion and relegation -----------------------------------------------------------------

  function groepenVan(id) {
    var G = Engine.GROEPEN;
    var g = G && G.groep && heeft.call(G.groep, id) ? G.groep[id] : null;
    return isLijst(g) ? g : [];
  }

  // The club's regional group among the given leagues, or null.
  function regioGroep(id, kandidaten) {
    var g = groepenVan(id);
    for (var i = 0; i < g.length; i++) if (kandidaten.indexOf(g[i]) >= 0) return g[i];
    return null;
  }

  // Whether a club may go up to league d: a first team always; a reserve
  // team only to a level two or more deep, with its parent higher up in the
  // same country and no other team of that parent at that level.
  function magOmhoog(data, id, d) {
    var c = club(data, id);
    if (!c) return false;
    if (!c.jong) return true;
    var doel = ligaVan(d);
    var diep = Engine.diepte(d);
    if (!doel || diep < 2) return false;
    var ouder = club(data, c.jong);
    var lo = ouder && ligaVan(ouder.divisie);
    if (!lo || lo.land !== doel.land || Engine.diepte(ouder.divisie) >= diep) return false;
    for (var i = 0; i < data.clubs.length; i++) {
      var x = data.clubs[i];
      if (!x || x === c || x.jong !== c.jong) continue;
      var lx = ligaVan(x.divisie);
      if (lx && !lx.amateur && lx.land === doel.land && Engine.diepte(x.divisie) === diep) return false;
    }
    return true;
  }

  function nieuweMutatie() { return { af: [], op: [], omhoog: [], omlaag: [] }; }

  function mutVan(mut, key) {
    if (!mut[key]) mut[key] = nieuweMutatie();
    return mut[key];
  }

  // The Eredivisie exchange: the bottom two down, the first two first teams
  // of the Keuken Kampioen Divisie up; a play-off won by the Keuken Kampioen
  // Divisie club takes it up and the Eredivisie club down.
  function ereWissel(data, st) {
    var ere = Engine.stand(data, st, 1, true);
    var kkd = eersteTeams(data, Engine.stand(data, st, 2, true));
    var n = Math.min(2, kkd.length, Math.max(0, ere.length - MIN_CLUBS));
    var af = ere.slice(ere.length - n).map(function (r) { return r.id; });
    var op = kkd.slice(0, n).map(function (r) { return r.id; });
    var nc = st.naco;
    if (nc && nc.a && nc.b && nc.w === nc.a && af.indexOf(nc.b) < 0 && op.indexOf(nc.a) < 0) {
      af.splice(0, 0, nc.b);
      op.push(nc.a);
    }
    return { af: af, op: op };
  }

  // Sends relegated clubs to the groups below so that every group gets back
  // exactly as many as it lost: each to its starting group when that has
  // room, else its regional group, and the rest to the first group (in key
  // order) with room. Returns club id -> group.
  function verdeel(data, af, groepen, ruimte) {
    var naar = new Map();
    var later = [];
    var keys = groepen.slice().sort(function (a, b) { return a - b; });
    af.forEach(function (id) {
      var c = club(data, id);
      var start = c ? c.divisie0 : null;
      var regio = regioGroep(id, keys);
      var doel = null;
      if (start != null && keys.indexOf(start) >= 0 && ruimte[start] > 0) doel = start;
      else if (regio != null && ruimte[regio] > 0) doel = regio;
      if (doel === null) { later.push(id); return; }
      ruimte[doel]--;
      naar.set(id, doel);
    });
    later.forEach(function (id) {
      for (var i = 0; i < keys.length; i++) {
        if (ruimte[keys[i]] > 0) {
          ruimte[keys[i]]--;
          naar.set(id, keys[i]);
          return;
        }
      }
    });
    return naar;
  }

  // Promotion and relegation of one league abroad (key above 2, with `degr`,
  // not amateur, with a listed league below). Writes into `mut` and the
  // moves (club id -> new league) into `zet`.
  function ligaMutatie(data, st, key, gelijst, perLiga, mut, zet, stijgers) {
    var l = ligaVan(key);
    if (!l || key <= 2 || !l.degr || l.amateur) return;
    var onder = Engine.onderLigas(key).filter(function (k) { return gelijst.has(k); });
    if (!onder.length) return;
    var eigen = tabel(data, st, key, true, perLiga);
    var plekken = Math.max(0, Math.min(l.degr, eigen.length - MIN_CLUBS));
    if (!plekken) return;
    var volgorde = onder.slice();
    var som = onder.reduce(function (s, k) { return s + Engine.opVan(k); }, 0);
    if (onder.length > 1 && som > l.degr) {
      var begin = jaar(st) % onder.length;
      volgorde = onder.slice(begin).concat(onder.slice(0, begin));
    }
    var op = [];
    var ruimte = Object.create(null);
    volgorde.forEach(function (g) {
      var n = Math.min(onder.length === 1 ? l.degr : Engine.opVan(g), plekken - op.length);
      ruimte[g] = 0;
      mutVan(mut, g);
      if (n <= 0) return;
      var rijen = tabel(data, st, g, true, perLiga);
      for (var i = 0; i < rijen.length && ruimte[g] < n; i++) {
        if (!magOmhoog(data, rijen[i].id, key)) continue;
        op.push(rijen[i].id);
        ruimte[g]++;
        mutVan(mut, g).omhoog.push(rijen[i].id);
      }
    });
    if (!op.length) return;
    var af = eigen.slice(eigen.length - op.length).map(function (r) { return r.id; });
    var naar = verdeel(data, af, onder, ruimte);
    var m = mutVan(mut, key);
    op.forEach(function (id) { m.op.push(id); zet.set(id, key); stijgers.add(id); });
    af.forEach(function (id) {
      var g = naar.get(id);
      if (g == null) return;
      m.af.push(id);
      mutVan(mut, g).omlaag.push(id);
      zet.set(id, g);
    });
  }

  function besteEersteTeams(data, rijen, n, behalve) {
    var uit = [];
    for (var i = 0; i < rijen.length && uit.length < n; i++) {
      var id = rijen[i].id;
      if (!isJong(data, id) && !(behalve && behalve.has(id))) uit.push(id);
    }
    return uit;
  }

  function laagsteEersteTeams(data, rijen, n, behalve) {
    return besteEersteTeams(data, rijen.slice().reverse(), n, behalve);
  }

  // The Dutch amateur levels (leagues 3 to 9); null when any of the leagues
  // 3, 4 and 5 is empty. Writes the moves into `zet` and the league
  // movements into `mut`.
  function amateurMutatie(data, st, perLiga, mut, zet, stijgers) {
    var leeg = [TWEEDE].concat(DERDE).some(function (k) { return !(perLiga.get(k) || []).length; });
    if (leeg) return null;
    var tab = function (k) { return tabel(data, st, k, true, perLiga); };
    var am = { op: null, af: null, tweede: [], derde: [], vierde: [] };
    function beweeg(id, van, naar, omhoog) {
      zet.set(id, naar);
      if (omhoog) stijgers.add(id);
      mutVan(mut, van)[omhoog ? 'omhoog' : 'af'].push(id);
      mutVan(mut, naar)[omhoog ? 'op' : 'omlaag'].push(id);
    }
    // 1. the Derde Divisie champions up
    DERDE.forEach(function (k) {
      var id = besteEersteTeams(data, tab(k), 1)[0];
      if (id) { beweeg(id, k, TWEEDE, true); am.tweede.push(id); }
    });
    var tweede = tab(TWEEDE);
    var weg = new Set();
    // 2. from the second season on, one up to and one down from the Keuken Kampioen Divisie
    if (jaar(st) >= 1 && (perLiga.get(2) || []).length) {
      var op = besteEersteTeams(data, tweede, 1)[0];
      var af = laagsteEersteTeams(data, Engine.stand(data, st, 2, true), 1)[0];
      if (op && af) {
        beweeg(op, TWEEDE, 2, true);
        beweeg(af, 2, TWEEDE, false);
        am.op = op;
        am.af = af;
        weg.add(op);
      }
    }
    // 3. the two lowest first teams of the Tweede Divisie down, one to each
    // Derde Divisie group, by region where they can
    var omlaag = laagsteEersteTeams(data, tweede, 2, weg);
    var doelen = omlaag.map(function (id) { return regioGroep(id, DERDE) || 4; });
    if (doelen.length === 2 && doelen[0] === doelen[1]) doelen[1] = doelen[0] === 4 ? 5 : 4;
    omlaag.forEach(function (id, i) { beweeg(id, TWEEDE, doelen[i], false); am.derde.push(id); });
    // 4. the Vierde Divisie, only when all four groups have clubs
    if (VIERDE.every(function (k) { return (perLiga.get(k) || []).length; })) {
      VIERDE.forEach(function (k) {
        var id = besteEersteTeams(data, tab(k), 1)[0];
        if (id) { beweeg(id, k, NAAR_DERDE[k], true); am.derde.push(id); }
      });
      DERDE.forEach(function (k) {
        var laag = laagsteEersteTeams(data, tab(k), 2, zet);
        var vrij = VOEDT[k].slice();
        var later = [];
        laag.forEach(function (id) {
          var vast = regioGroep(id, VOEDT[k]);
          var start = club(data, id) ? club(data, id).divisie0 : null;
          var doel = vast != null && vrij.indexOf(vast) >= 0 ? vast : (vrij.indexOf(start) >= 0 ? start : null);
          if (doel == null) { later.push(id); return; }
          vrij.splice(vrij.indexOf(doel), 1);
          beweeg(id, k, doel, false);
          am.vierde.push(id);
        });
        later.forEach(function (id) {
          var doel = vrij.shift();
          if (doel == null) return;
          beweeg(id, k, doel, false);
          am.vierde.push(id);
        });
      });
    }
    return am;
  }

  // After all other moves: a reserve team that ends up in its parent's league
  // goes down a level, and the best first team of that lower league comes up
  // in its place. `indeling` is a Map club id -> new league (changed here).
  // Returns the moves, each { j, naar, op, s }.
  function jongOmlaag(data, st, indeling, perLiga) {
    var per = perLiga || clubsPerLiga(data);
    var nu = function (id) { return indeling.has(id) ? indeling.get(id) : (club(data, id) || {}).divisie; };
    var zetten = [];
    data.clubs.forEach(function (c) {
      if (!c || typeof c.jong !== 'string' || !c.jong) return;
      var key = nu(c.id);
      if (key == null || key !== nu(c.jong) || !ligaVan(key)) return;
      var l = ligaVan(key);
      var naar = null;
      if (l.land === 'nl') {
        if (key === 2) naar = TWEEDE;
        else if (key === TWEEDE) naar = regioGroep(c.jong, DERDE) || 4;
      } else {
        var onder = Engine.onderLigas(key).filter(function (k) { return (per.get(k) || []).length; });
        if (onder.length) naar = onder.indexOf(c.divisie0) >= 0 ? c.divisie0 : onder[0];
      }
      if (naar == null || !(per.get(naar) || []).length) return;
      var rijen = tabel(data, st, naar, true, per);
      var op = null;
      for (var i = 0; i < rijen.length; i++) {
        var id = rijen[i].id;
        if (!isJong(data, id) && nu(id) === naar) { op = id; break; }
      }
      indeling.set(c.id, naar);
      if (op) indeling.set(op, key);
      zetten.push({ j: c.id, naar: naar, op: op, s: jaar(st) });
    });
    return zetten;
  }

  // Every movement of the season's end: { mutaties, amateur, ere, zet }
  // (zet: club id -> new league). Computed from the final tables.
  function berekenMutaties(data, st) {
    var perLiga = clubsPerLiga(data);
    var gelijst = new Set(Engine.alleLigas(data));
    var mut = Object.create(null);
    var zet = new Map();
    var stijgers = new Set();
    var ere = { af: [], op: [] };
    if (gelijst.has(1) && gelijst.has(2)) {
      ere = ereWissel(data, st);
      var m1 = mutVan(mut, 1);
      var m2 = mutVan(mut, 2);
      ere.af.forEach(function (id) { m1.af.push(id); m2.omlaag.push(id); zet.set(id, 2); });
      ere.op.forEach(function (id) { m1.op.push(id); m2.omhoog.push(id); zet.set(id, 1); stijgers.add(id); });
    }
    gelijst.forEach(function (key) { ligaMutatie(data, st, key, gelijst, perLiga, mut, zet, stijgers); });
    var amateur = amateurMutatie(data, st, perLiga, mut, zet, stijgers);
    return { mutaties: mut, amateur: amateur, ere: ere, zet: zet, stijgers: stijgers, perLiga: perLiga };
  }

  // The same, kept while nothing that decides it has changed: the season-end
  // card asks for it on every showing of the overview.
  var bewaard = new WeakMap();  // state -> { sleutel, b }
  function vingerafdruk(data, st) {
    var n = 0;
    var tel = function (rondes) { if (isLijst(rondes)) for (var i = 0; i < rondes.length; i++) n += isLijst(rondes[i]) ? rondes[i].length : 0; };
    tel(st.uitslagen);
    (isLijst(st.rest) ? st.rest : []).forEach(function (e) { if (e) tel(e.uitslagen); });
    var nc = st.naco || {};
    return [jaar(st), st.ronde, n, nc.a, nc.b, nc.w, st.dag, data.clubs.length].join('|');
  }
  function mutatiesNu(data, st) {
    var sleutel = vingerafdruk(data, st);
    var x = bewaard.get(st);
    if (x && x.sleutel === sleutel && x.data === data) return x.b;
    var b = berekenMutaties(data, st);
    bewaard.set(st, { sleutel: sleutel, data: data, b: b });
    return b;
  }

  function mutaties(data, st) {
    controleer(data, st, 'mutaties');
    return berekenMutaties(data, st).mutaties;
  }

  function mutatie(data, st, key) {
    return mutaties(data, st)[Number(key)] || nieuweMutatie();
  }

  // The new membership from the moves: the exchange and the movements, then
  // the temporary changes of an older saved game undone, then the
  // reserve-team rule. Stored in `st.indeling` (the leagues that differ from
  // the starting membership) and applied.
  function nieuweIndeling(data, st, b) {
    var zet = new Map(b.zet);
    (isLijst(st.tijdelijk) ? st.tijdelijk : []).forEach(function (x) {
      if (x && typeof x.id === 'string') zet.set(x.id, ligaVan(x.d) ? Number(x.d) : 0);
    });
    st.tijdelijk = undefined;
    var jong = jongOmlaag(data, st, zet, b.perLiga);
    if (jong.length) {
      if (!isLijst(st.jongOmlaag)) st.jongOmlaag = [];
      jong.forEach(function (x) { st.jongOmlaag.push(x); });
    }
    var per = new Map();
    var anders = new Set();
    data.clubs.forEach(function (c) {
      if (!c) return;
      var key = zet.has(c.id) ? zet.get(c.id) : c.divisie;
      var start = heeft.call(c, 'divisie0') ? c.divisie0 : c.divisie;
      if (!per.has(key)) per.set(key, []);
      per.get(key).push(c.id);
      if (key !== start) { anders.add(key); anders.add(start); }
    });
    var ind = {};
    Array.from(anders).sort(function (a, b) { return a - b; }).forEach(function (key) {
      if (key == null || key < 0) return;
      ind[key] = per.get(key) || [];
    });
    st.indeling = ind;
    pasToe(data, st);
    return jong;
  }

  // ---- the season summary --------------------------------------------------------------------------

  function europaWinnaars(data, st) {
    var f = fn(mod('EUROPA'), 'winnaars');
    var w = f ? f(data, st) : null;
    return w && typeof w === 'object' ? w : {};
  }

  function tickets(data, st) {
    var f = fn(uit, 'alleTickets');
    var t = f ? f(data, st) : null;
    return t && typeof t === 'object' ? t : {};
  }

  function maakSamenvatting(data, st, b) {
    var perLiga = b.perLiga;
    var land = landVan(st);
    var eigen = Engine.stand(data, st, eigenLiga(st), true);
    var rij = eigen.filter(function (r) { return r.id === st.clubId; })[0] || null;
    var kampioenen = {};
    var tweeden = {};
    Engine.alleLigas(data).forEach(function (key) {
      var rijen = tabel(data, st, key, true, perLiga);
      if (!rijen.length || rijen[0].gs < 1) return;
      kampioenen[key] = rijen[0].id;
      if (rijen[1]) tweeden[key] = rijen[1].id;
    });
    var top = Engine.topLiga(land);
    var kkd = Engine.stand(data, st, 2, true);
    var alle = tickets(data, st);
    var n = st.naco || {};
    return {
      seizoen: naam_(st),
      divisie: eigenLiga(st),
      land: land,
      club: st.clubId,
      plaats: rij ? rij.pos : null,
      punten: rij ? rij.pt : null,
      kampioen: top != null && heeft.call(kampioenen, top) ? kampioenen[top] : null,
      kampioenKkd: kkd.length ? kkd[0].id : null,
      degradanten: b.ere.af.slice(),
      promovendi: b.ere.op.slice(),
      naco: { a: n.a || null, b: n.b || null, w: n.w || null },
      beker: st.beker && st.beker.winnaar ? st.beker.winnaar : null,
      bekerLand: st.beker && st.beker.land ? st.beker.land : land,
      europa: europaWinnaars(data, st),
      kampioenen: kampioenen,
      tweeden: tweeden,
      mutaties: b.mutaties,
      amateur: b.amateur,
      ticketsAlle: alle,
      tickets: alle[land] || {},
    };
  }

  function samenvatting(data, st) {
    controleer(data, st, 'samenvatting');
    return maakSamenvatting(data, st, berekenMutaties(data, st));
  }

  // ---- honours -------------------------------------------------------------------------------------

  function eer(st, id, t) {
    if (!id || !t) return;
    if (!st.erelijst || typeof st.erelijst !== 'object') st.erelijst = {};
    if (!heeft.call(st.erelijst, id)) st.erelijst[id] = [];
    st.erelijst[id].push(t);
  }

  function bekerNaam(st) {
    var f = efn('bekerNaam');
    var n = f ? f(st) : '';
    return n || T('Beker', 'Cup');
  }

  function toernooiNaam(code) {
    var EU = mod('EUROPA');
    var f = fn(EU, 'naam') || fn(EU, 'toernooiNaam');
    return f ? tekst(f(code)) : code;
  }

  function eerbewijzen(data, st, s) {
    Object.keys(s.kampioenen).forEach(function (key) {
      var l = ligaTekst(key);
      eer(st, s.kampioenen[key], T('Kampioen ' + l + ' ' + s.seizoen, l + ' champions ' + s.seizoen));
    });
    if (s.beker) eer(st, s.beker, bekerNaam(st) + ' ' + s.seizoen);
    Object.keys(s.europa).forEach(function (code) { eer(st, s.europa[code], toernooiNaam(code) + ' ' + s.seizoen); });
    st.vorigeKampioenen = { seizoen: s.seizoen, kampioenen: s.kampioenen, beker: s.beker, bekerLand: s.bekerLand, europa: s.europa };
  }

  // ---- closing the players' season -------------------------------------------------------------------

  function getal(x) { return typeof x === 'number' && x === x ? x : 0; }

  // Every player's season closes: development made permanent (with the
  // summer's decline for older players), career totals, form, morale,
  // fitness, injuries, suspensions and the season's counters reset.
  function sluitSpelersAf(data, st) {
    var dyn = st.dyn || {};
    var volg = new Set();
    data.clubs.forEach(function (c) {
      if (c && (c.id === st.clubId || c.divisie === st.divisie)) (c.spelers || []).forEach(function (p) { if (p) volg.add(p.id); });
    });
    var groei = efn('groeiPerWeek');
    var zetMor = efn('zetMor');
    var verval = [];  // summer decline by age
    var clubs = efn('metVrij') ? Engine.metVrij(data) : data.clubs;
    for (var i = 0; i < clubs.length; i++) {
      var sp = clubs[i] && clubs[i].spelers;
      if (!isLijst(sp)) continue;
      for (var k = 0; k < sp.length; k++) {
        var p = sp[k];
        var d = p && heeft.call(dyn, p.id) ? dyn[p.id] : null;
        if (!d || typeof d !== 'object') continue;
        var lft = typeof p.lft === 'number' ? p.lft : -1;
        if (lft >= 0 && verval[lft] === undefined) verval[lft] = groei ? Math.min(0, groei(lft)) * ZOMER_WEKEN : 0;
        var sb = getal(d.sb) + getal(d.ont) + (lft >= 0 ? verval[lft] : 0);
        if (sb) d.sb = Math.round(sb * 1000) / 1000;
        else if (d.sb !== undefined) d.sb = undefined;
        if (d.ont !== undefined) d.ont = undefined;
        var tw = getal(d.tw) + getal(d.w) + getal(d.bw) + getal(d.ew);
        var tg = getal(d.tg) + getal(d.g) + getal(d.bg) + getal(d.eg);
        var it = getal(d.it) + getal(d.iw);
        var itg = getal(d.itg) + getal(d.ig);
        if (tw) d.tw = tw;
        if (tg) d.tg = tg;
        if (it) d.it = it;
        if (itg) d.itg = itg;
        // the season's counters (named one by one: this runs for every
        // player of the world)
        if (d.sch !== 0) d.sch = 0;
        if (d.geel !== 0) d.geel = 0;
        if (d.w !== 0) d.w = 0;
        if (d.g !== 0) d.g = 0;
        if (d.a !== 0) d.a = 0;
        if (d.gk !== 0) d.gk = 0;
        if (d.rd !== 0) d.rd = 0;
        if (d.cs !== 0) d.cs = 0;
        if (d.cn !== 0) d.cn = 0;
        // what ends with the season is emptied (every record has these members)
        d.schB = d.schE = d.schF = d.bw = d.bg = d.ew = d.eg = d.ow = d.og = d.iw = d.ig = d.zs = d.vorm = undefined;
        if (typeof d.mor === 'number') {
          var mor = 60 + (d.mor - 60) / 2;
          if (zetMor) zetMor(d, mor); else d.mor = Math.round(mor);
          if (d.mor === 60) d.mor = undefined;
        }
        if (d.fit !== 100) d.fit = 100;
        if (d.bl !== 0) d.bl = 0;
        d.blD = d.hs = d.fr = d.vh = undefined;
        if (d.rt !== undefined || volg.has(p.id)) d.rt = Math.min(RITME_MAX, typeof d.rt === 'number' ? d.rt : 70);
      }
    }
  }

  // ---- summer messages ---------------------------------------------------------------------------------

  function deel(nl, en, data, ids) {
    return ids && ids.length ? T(nl, en) + namen(data, ids) + '.' : '';
  }

  function seizoenStartTekst(data, st, s, oudeLiga, eruit) {
    var c = naam(data, st.clubId);
    var t = T('Seizoen ' + naam_(st) + ' begint. ', 'The ' + naam_(st) + ' season begins. ');
    if (eruit) return t + T(c + ' is gedegradeerd uit de ' + ligaTekst(oudeLiga) + '.', c + ' have been relegated from the ' + ligaTekst(oudeLiga) + '.');
    var key = eigenLiga(st);
    var l = ligaTekst(key);
    t += T(c + ' speelt in de ' + l + '.', c + ' play in the ' + l + '.');
    if (key === 1 || key === 2) {
      t += deel(' Gepromoveerd naar de Eredivisie: ', ' Promoted to the Eredivisie: ', data, s.promovendi);
      t += deel(' Gedegradeerd: ', ' Relegated: ', data, s.degradanten);
      return t;
    }
    var m = s.mutaties[key] || nieuweMutatie();
    var lig = ligaVan(key);
    var boven = lig && lig.boven != null ? lig.boven : (key === TWEEDE ? 2 : NAAR_DERDE[key] || (DERDE.indexOf(key) >= 0 ? TWEEDE : null));
    var onder = lig && lig.onder != null ? lig.onder : null;
    if (boven != null) {
      var lb = ligaTekst(boven);
      t += deel(' Gepromoveerd naar de ' + lb + ': ', ' Promoted to the ' + lb + ': ', data, m.omhoog);
      t += deel(' Gedegradeerd uit de ' + lb + ': ', ' Relegated from the ' + lb + ': ', data, m.omlaag);
    }
    t += deel(' Gepromoveerd naar de ' + l + ': ', ' Promoted to the ' + l + ': ', data, m.op);
    if (onder != null) {
      var lo = Engine.reeksNaam(onder);
      t += deel(' Gedegradeerd naar de ' + lo + ': ', ' Relegated to the ' + lo + ': ', data, m.af);
    }
    return t;
  }

  function amateurTekst(data, am) {
    if (!am) return '';
    var nl = 'Amateurvoetbal: ';
    var en = 'Amateur football: ';
    if (am.op && am.af) {
      nl += naam(data, am.op) + ' promoveert naar de Keuken Kampioen Divisie, ' + naam(data, am.af) + ' degradeert naar de Tweede Divisie. ';
      en += naam(data, am.op) + ' are promoted to the Keuken Kampioen Divisie, ' + naam(data, am.af) + ' are relegated to the Tweede Divisie. ';
    }
    nl += 'Naar de Tweede Divisie: ' + namen(data, am.tweede) + '. Naar de Derde Divisie: ' + namen(data, am.derde) + '.';
    en += 'Promoted to the Tweede Divisie: ' + namen(data, am.tweede) + '. To the Derde Divisie: ' + namen(data, am.derde) + '.';
    if (am.vierde.length) {
      nl += ' Naar de Vierde Divisie: ' + namen(data, am.vierde) + '.';
      en += ' Relegated to the Vierde Divisie: ' + namen(data, am.vierde) + '.';
    }
    return T(nl, en);
  }

  // The summer's part of the modules built later: each `zomer` gives its
  // message texts.
  function zomerModules(data, st, rnd) {
    var teksten = [];
    ['MARKT', 'HUUR', 'CONTRACT', 'JEUGD'].forEach(function (n) {
      var f = fn(mod(n), 'zomer');
      var uitk = f ? f(data, st, rnd) : null;
      if (isLijst(uitk)) uitk.forEach(function (x) { if (x) teksten.push(x); });
    });
    return teksten;
  }

  // ---- the next season -------------------------------------------------------------------------------------

  function nieuweOpstelling(data, st) {
    var f = efn('autoOpstelling');
    if (!f) return;
    var oud = st.opstelling && typeof st.opstelling === 'object' ? st.opstelling : null;
    var n = f(data, st, st.clubId, oud ? oud.formatie : undefined, oud ? oud.mentaliteit : undefined);
    st.opstelling = oud ? Object.assign({}, oud, { formatie: n.formatie, basis: n.basis }) : n;
  }

  // Finishes the season and sets up the next one; returns the summary.
  function nieuw(data, st) {
    controleer(data, st, 'nieuw');
    if (!competitieOver(st)) throw new Error(T('Het seizoen is nog niet afgelopen.', 'The season is not over yet.'));
    // 1. whatever is still open in the background leagues, and the play-off
    speelAlles(data, st);
    rondAf(data, st);
    if (!nacoKlaar(st.naco)) throw new Error(T('De nacompetitie is nog niet gespeeld.', 'The play-offs have not been played yet.'));
    // 2. the summary and a generator with a fresh seed
    var b = berekenMutaties(data, st);
    var s = maakSamenvatting(data, st, b);
    var rnd = Engine.maakRng(Engine.nieuweSeed());
    // 3. history, then the season-end hook (still with this season's figures)
    if (!isLijst(st.historie)) st.historie = [];
    st.historie.push({
      seizoen: s.seizoen, divisie: s.divisie, club: s.club, plaats: s.plaats, punten: s.punten,
      kampioen: s.kampioenen[s.divisie] || null, beker: s.beker, europa: s.europa,
    });
    Engine.roep('seizoenEinde', data, st, s);
    // 4. honours
    eerbewijzen(data, st, s);
    // 5. next season's continental fields
    var veld = fn(uit, 'europaVeld');
    if (veld && mod('EUROPA')) st.europaVeld = veld(data, st, s.ticketsAlle);
    // 6. the new membership
    var oudeLiga = eigenLiga(st);
    nieuweIndeling(data, st, b);
    // 7. every player's season closes
    sluitSpelersAf(data, st);
    // 8. the next season, new scores
    st.jaar = jaar(st) + 1;
    if (efn('pasScoresToe')) Engine.pasScoresToe(data, st);
    // 9. loans, contracts, the academy's summer, the market's first round
    var zomer = zomerModules(data, st, rnd);
    // 10. the manager's league
    var c = club(data, st.clubId);
    var eruit = !c || !ligaVan(c.divisie);
    if (!eruit) st.divisie = c.divisie;
    // 11. fixtures, cup, continental tournaments
    st.ronde = 0;
    st.uitslagen = [];
    st.naco = null;
    st.vooraf = null;
    st.ewKand = [];
    st.voor = efn('nieuweVoorbereiding') ? Engine.nieuweVoorbereiding() : { over: 6, gespeeld: [], gepland: null, klaar: false };
    st.schema = Engine.schemaVoor(data, st.divisie, rnd);
    Engine.eigenSchemaVooraan(st);
    Engine.nieuweRest(data, st, rnd);
    if (efn('nieuweBekerVoor')) Engine.nieuweBekerVoor(data, st, rnd);
    var EU = mod('EUROPA');
    if (fn(EU, 'nieuwSeizoen')) EU.nieuwSeizoen(data, st, rnd);
    // 12. a new line-up, nobody resting
    nieuweOpstelling(data, st);
    if (st.training && isLijst(st.training.rust)) st.training.rust = [];
    // 13. day by day: the season's first day
    var D = mod('DAG');
    if (fn(D, 'zetStart')) D.zetStart(data, st);
    // 14. the summer's messages
    if (isLijst(st.berichten) && st.berichten.length > INBOX_BEWAAR) {
      // the newest by sequence number, in the inbox's own order
      var nr = function (x) { return x && typeof x.i === 'number' ? x.i : 0; };
      var houd = new Set(st.berichten.slice().sort(function (x, y) { return nr(y) - nr(x); }).slice(0, INBOX_BEWAAR));
      st.berichten = st.berichten.filter(function (x) { return houd.has(x); });
    }
    bericht(st, seizoenStartTekst(data, st, s, oudeLiga, eruit));
    if (ligaVan(oudeLiga) && ligaVan(oudeLiga).land === 'nl') bericht(st, amateurTekst(data, s.amateur));
    zomer.forEach(function (t) { bericht(st, t); });
    // 15. the finances' new season
    var M = mod('MARKT');
    if (fn(M, 'nieuwSeizoen')) M.nieuwSeizoen(data, st);
    // 16. the new-season hook
    Engine.roep('nieuwSeizoen', data, st, s);
    // 17. contracts fixed for the season
    var C = mod('CONTRACT');
    if (fn(C, 'legVast')) C.legVast(data, st, st.clubId);
    // 18. relegated out of the game: the board dismisses the manager
    if (eruit) {
      var cn = naam(data, st.clubId);
      var reden = T(cn + ' is gedegradeerd uit de ' + ligaTekst(oudeLiga) + ' en speelt nu een niveau lager. Dat niveau zit niet in het spel, dus je moet een andere club kiezen.',
        cn + ' have been relegated from the ' + ligaTekst(oudeLiga) + ' and now play one level lower. That level is not in the game, so you have to choose another club.');
      var ontslag = fn(mod('LOOPBAAN'), 'ontslag') || fn(mod('BESTUUR'), 'ontslag');
      if (ontslag) ontslag(data, st, reden);
      else if (st.bestuur && typeof st.bestuur === 'object') st.bestuur.ontslagen = true;
      bericht(st, reden);
      s.ontslag = reden;
    }
    return s;
  }

  // ---- older saved games -----------------------------------------------------------------------------------

  // A result for a league missing from an older save. Its own formula, not
  // the round module's quick result: home 1.5 e^v 1.1, away 1.5 e^-v 0.9,
  // v = 0.05 x the difference in club strength.
  function vulUitslag(data, rnd, h, a) {
    var k = efn('clubKracht');
    var v = k ? 0.05 * (k(club(data, h)) - k(club(data, a))) : 0;
    return { h: h, a: a, hg: Engine.poisson(rnd, 1.5 * Math.exp(v) * 1.1, VUL_MAX_GOALS), ag: Engine.poisson(rnd, 1.5 * Math.exp(-v) * 0.9, VUL_MAX_GOALS) };
  }

  // Brings an older saved game up to date: season number, league, background
  // leagues (missing ones made and filled with results up to the current
  // round, or the whole season when it is over), the cup's country; then the
  // wind-up.
  function vulAan(data, st) {
    controleer(data, st, 'vulAan');
    if (!Number.isInteger(st.jaar) || st.jaar < 0) st.jaar = 0;
    if (st.divisie == null || !ligaVan(st.divisie)) st.divisie = 1;
    if (!isLijst(st.rest)) st.rest = st.ander && typeof st.ander === 'object' ? [st.ander] : [];
    delete st.ander;
    var eigen = eigenLiga(st);
    var aanwezig = new Set(st.rest.map(function (e) { return e && Number(e.divisie); }));
    var rnd = null;
    var tot = competitieOver(st) ? Infinity : (st.ronde || 0);
    Engine.alleLigas(data).forEach(function (key) {
      if (key === eigen || aanwezig.has(key)) return;
      if (!rnd) rnd = Engine.maakRng(Engine.nieuweSeed());
      var e = { divisie: key, schema: Engine.schemaVoor(data, key, rnd), uitslagen: [] };
      for (var r = 0; r < e.schema.length && r < tot; r++) {
        e.uitslagen.push(e.schema[r].map(function (p) { return vulUitslag(data, rnd, p[0], p[1]); }));
      }
      st.rest.push(e);
    });
    if (st.beker && typeof st.beker === 'object' && !st.beker.land) st.beker.land = 'nl';
    rondAf(data, st);
    return st;
  }

  // ---- the season-end card ---------------------------------------------------------------------------------

  // Sentences for the season-end card in the running language: the final
  // place and record, promotion or relegation, the national summary.
  function kaartZinnen(data, st) {
    controleer(data, st, 'kaartZinnen');
    if (!competitieOver(st)) return [];
    var zinnen = [];
    var b = mutatiesNu(data, st);
    var key = eigenLiga(st);
    var rij = Engine.stand(data, st, key, true).filter(function (r) { return r.id === st.clubId; })[0];
    var c = naam(data, st.clubId);
    var l = ligaTekst(key);
    if (rij) {
      zinnen.push(T(c + ' eindigt als ' + rij.pos + 'e in de ' + l + ' met ' + rij.pt + ' punten (' + rij.w + ' gewonnen, ' + rij.g + ' gelijk, ' + rij.v + ' verloren, doelsaldo ' + rij.dv + '-' + rij.dt + ').',
        c + ' finish ' + rangTekstEn(rij.pos) + ' in the ' + l + ' with ' + rij.pt + ' points (' + rij.w + ' won, ' + rij.g + ' drawn, ' + rij.v + ' lost, goals ' + rij.dv + '-' + rij.dt + ').'));
    }
    var naar = b.zet.get(st.clubId);
    if (naar != null && naar !== key) {
      var nl = ligaTekst(naar);
      zinnen.push(b.stijgers.has(st.clubId)
        ? T(c + ' promoveert naar de ' + nl + '.', c + ' are promoted to the ' + nl + '.')
        : T(c + ' degradeert naar de ' + nl + '.', c + ' are relegated to the ' + nl + '.'));
    } else if (st.naco && nacoClubs(st.naco) && (st.naco.a === st.clubId || st.naco.b === st.clubId)) {
      zinnen.push(T(c + ' speelt nog de nacompetitie.', c + ' still have to play the play-offs.'));
    }
    var kampioen = Engine.stand(data, st, key, true)[0];
    if (kampioen && kampioen.gs > 0) zinnen.push(T('Kampioen van de ' + l + ': ' + naam(data, kampioen.id) + '.', 'Champions of the ' + l + ': ' + naam(data, kampioen.id) + '.'));
    if (landVan(st) === 'nl' && key !== 1) {
      var ere = Engine.stand(data, st, 1, true);
      if (ere.length && ere[0].gs > 0) zinnen.push(T('Kampioen van de Eredivisie: ' + naam(data, ere[0].id) + '.', 'Eredivisie champions: ' + naam(data, ere[0].id) + '.'));
    }
    if (landVan(st) === 'nl' && nacoKlaar(st.naco) && st.naco.w !== GEEN) {
      zinnen.push(T('Nacompetitie: ' + naam(data, st.naco.w) + ' speelt volgend seizoen in de Eredivisie.', 'Play-offs: ' + naam(data, st.naco.w) + ' will play in the Eredivisie next season.'));
    }
    if (landVan(st) === 'nl' && (b.ere.op.length || b.ere.af.length)) {
      zinnen.push(T('Naar de Eredivisie: ' + namen(data, b.ere.op) + '. Naar de Keuken Kampioen Divisie: ' + namen(data, b.ere.af) + '.',
        'Up to the Eredivisie: ' + namen(data, b.ere.op) + '. Down to the Keuken Kampioen Divisie: ' + namen(data, b.ere.af) + '.'));
    }
    if (st.beker && st.beker.winnaar) zinnen.push(T(bekerNaam(st) + ': gewonnen door ' + naam(data, st.beker.winnaar) + '.', bekerNaam(st) + ': won by ' + naam(data, st.beker.winnaar) + '.'));
    return zinnen;
  }

  // ---- hooks ----------------------------------------------------------------------------------------------------

  // Week by week after every processed league round: champions, then the wind-up.
  function naSpeeldag(data, st) {
    if (!st || st.dagModus || !isLijst(st.schema)) return;
    kijkKampioenen(data, st, Math.max(0, (st.ronde || 0) - 1));
    rondAf(data, st);
  }

  var uit = {
    LIGA: LIGA,
    naam: naam_,
    ligaNaam: ligaNaam,
    landVan: landVan,
    herstelIndeling: herstelIndeling,
    pasToe: pasToe,
    tijdelijk: tijdelijk,
    rondAf: rondAf,
    klaar: klaar,
    nacompetitieEigen: nacompetitieEigen,
    maakNacoWedstrijd: maakNacoWedstrijd,
    verwerkNaco: verwerkNaco,
    beslist: beslist,
    kijkKampioenen: kijkKampioenen,
    mutaties: mutaties,
    mutatie: mutatie,
    magOmhoog: magOmhoog,
    regioGroep: regioGroep,
    jongOmlaag: jongOmlaag,
    samenvatting: samenvatting,
    nieuw: nieuw,
    vulAan: vulAan,
    vulUitslag: vulUitslag,
    standEre: standEre,
    standKkd: standKkd,
    kaartZinnen: kaartZinnen,
  };
  Engine.SEIZOEN = uit;
  if (typeof Engine.haak === 'function') Engine.haak('naSpeeldag', naSpeeldag);
})(globalThis.Engine || (globalThis.Engine = {}));
