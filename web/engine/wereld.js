/* World lookups.
   Owns: the index of the world database (club by id, player by id, the club
   whose squad holds a player), the free-agents pseudo-club `vrij`, the
   registration of national teams as clubs, and the restoring of players of
   an earlier edition of the database (TRIVELO_OUD) that a saved game still
   names.
   The index is built in one pass and cached per world object (a WeakMap on
   the object's identity); it is not rebuilt when squads change: whoever moves
   a player updates `clubVan` (and adds new players to `speler`) itself.
   Ids come from the data and from saved games, so every map keyed by id is a
   Map: "__proto__", "constructor" and unknown ids simply give nothing.
   Attached as Engine.indexeer, Engine.herindexeer, Engine.club,
   Engine.speler, Engine.clubVan, Engine.metVrij, Engine.registreerClub,
   Engine.herstelOud. */
(function () {
  'use strict';

  // Globals used on every lookup, bound once: in some hosts (a vm context
  // under Node) every reach for a global costs far more than a local.
  const Array = globalThis.Array;
  const Map = globalThis.Map;

  const VRIJ_ID = 'vrij';
  const SPELER_ID = /^[a-z0-9]{2,21}-[a-z0-9]+$/;

  const indexen = new WeakMap();   // world object -> index
  const hersteld = new WeakMap();  // world object -> Map(player id -> restored record)

  function tekst(nl, en) {
    return typeof globalThis.L === 'function' ? globalThis.L(nl, en) : nl;
  }

  function controleerData(data) {
    if (!data || typeof data !== 'object' || !Array.isArray(data.clubs)) {
      throw new TypeError('wereld: geen wereld-database (een object met een lijst clubs verwacht)');
    }
  }

  function maakVrij() {
    return {
      id: VRIJ_ID, vrij: true,
      naam: tekst('Transfervrij', 'Free agents'), kort: tekst('transfervrij', 'free agent'),
      bijnaam: '', stad: '', stadion: '', capaciteit: null, trainer: '',
      land: null, divisie: -1, aanvoerder: null, spelers: [], jeugd: [],
    };
  }

  function voegSpelersToe(idx, lijst, clubId) {
    if (!Array.isArray(lijst)) return;
    for (const s of lijst) {
      if (!s || typeof s.id !== 'string' || idx.speler.has(s.id)) continue;
      idx.speler.set(s.id, s);
      if (clubId !== null) idx.clubVan.set(s.id, clubId);
    }
  }

  function bouwIndex(data) {
    if (!data.vrij || typeof data.vrij !== 'object') data.vrij = maakVrij();
    const idx = { club: new Map(), speler: new Map(), clubVan: new Map() };
    // 1. the free agents
    idx.club.set(VRIJ_ID, data.vrij);
    voegSpelersToe(idx, data.vrij.spelers, VRIJ_ID);
    // 2. the national teams (club map only)
    const ploegen = Array.isArray(data.landploegen) ? data.landploegen : [];
    for (const t of ploegen) if (t && typeof t.id === 'string' && !idx.club.has(t.id)) idx.club.set(t.id, t);
    // 3. the clubs in data order: squad, then academy
    for (const c of data.clubs) {
      if (!c || typeof c.id !== 'string') continue;
      if (!idx.club.has(c.id)) idx.club.set(c.id, c);
      voegSpelersToe(idx, c.spelers, c.id);
      voegSpelersToe(idx, c.jeugd, null);
    }
    // 4. national-team players not yet indexed (invented players)
    for (const t of ploegen) if (t) voegSpelersToe(idx, t.spelers, null);
    return idx;
  }

  // The index of a world object: { club, speler, clubVan }, three Maps.
  function indexeer(data) {
    controleerData(data);
    let idx = indexen.get(data);
    if (!idx) {
      idx = bouwIndex(data);
      indexen.set(data, idx);
    }
    return idx;
  }

  // Drops the cached index and builds it anew (after the squads have been
  // put back wholesale, for example when a new game starts in the same page).
  function herindexeer(data) {
    controleerData(data);
    indexen.delete(data);
    return indexeer(data);
  }

  function club(data, id) {
    if (typeof id !== 'string') return undefined;
    return indexeer(data).club.get(id);
  }

  function speler(data, id) {
    if (typeof id !== 'string') return undefined;
    return indexeer(data).speler.get(id);
  }

  // The id of the club whose squad holds the player (academy players have none).
  function clubVan(data, id) {
    if (typeof id !== 'string') return undefined;
    return indexeer(data).clubVan.get(id);
  }

  // All clubs followed by the free-agents pseudo-club.
  function metVrij(data) {
    indexeer(data);
    return data.clubs.concat([data.vrij]);
  }

  // Adds a national team (a club-like record) to data.landploegen and to the
  // index; its players are indexed only where not yet indexed. A team with
  // the id of one registered before takes its place.
  function registreerClub(data, team) {
    const idx = indexeer(data);
    if (!team || typeof team !== 'object' || typeof team.id !== 'string' || !team.id) {
      throw new TypeError('wereld: een landploeg heeft een id nodig');
    }
    if (team.spelers !== undefined && !Array.isArray(team.spelers)) {
      throw new TypeError('wereld: de spelers van landploeg ' + team.id + ' zijn geen lijst');
    }
    const bestaand = idx.club.get(team.id);
    if (bestaand && !(Array.isArray(data.landploegen) && data.landploegen.includes(bestaand))) {
      throw new Error('wereld: id ' + team.id + ' is al van een club');
    }
    if (!Array.isArray(data.landploegen)) data.landploegen = [];
    if (bestaand) data.landploegen[data.landploegen.indexOf(bestaand)] = team;
    else data.landploegen.push(team);
    idx.club.set(team.id, team);
    voegSpelersToe(idx, team.spelers, null);
    return team;
  }

  // The player ids a saved game names in its transfer log, its promoted
  // academy players and its loans, in that order, each once.
  function genoemdeIds(st) {
    const ids = [];
    const gezien = new Set();
    const neem = (lijst) => {
      if (!Array.isArray(lijst)) return;
      for (const e of lijst) {
        const id = e && e.id;
        if (typeof id === 'string' && !gezien.has(id)) { gezien.add(id); ids.push(id); }
      }
    };
    if (st && typeof st === 'object') {
      neem(st.markt && st.markt.gedaan);
      neem(st.jeugd && st.jeugd.door);
      neem(st.huur);
    }
    return ids;
  }

  // Puts back the players of the earlier edition that the saved game still
  // names, at their old club's squad ("s") or academy ("j"). A player restored
  // once keeps the same record for as long as the page is open, so loading a
  // game twice never duplicates him. Gives a restored player a base dynamic
  // record when the game has none. Returns { hersteld: [ids put back] }.
  function herstelOud(data, st, oud) {
    const idx = indexeer(data);
    const bron = oud === undefined ? globalThis.TRIVELO_OUD : oud;
    const uit = { hersteld: [] };
    if (!bron || typeof bron !== 'object') return uit;
    let eerder = hersteld.get(data);
    if (!eerder) { eerder = new Map(); hersteld.set(data, eerder); }
    for (const id of genoemdeIds(st)) {
      if (!SPELER_ID.test(id) || !Object.prototype.hasOwnProperty.call(bron, id)) continue;
      const triple = bron[id];
      if (!Array.isArray(triple) || triple.length !== 3) continue;
      const [clubId, soort, record] = triple;
      if ((soort !== 'j' && soort !== 's') || !record || typeof record !== 'object' || record.id !== id) continue;
      const thuis = typeof clubId === 'string' ? idx.club.get(clubId) : undefined;
      if (!thuis || !data.clubs.includes(thuis)) continue;
      let s = eerder.get(id);
      if (!s) {
        if (idx.speler.has(id)) continue;
        s = JSON.parse(JSON.stringify(record));
        eerder.set(id, s);
      }
      const lijst = soort === 'j' ? thuis.jeugd : thuis.spelers;
      if (!Array.isArray(lijst) || thuis.spelers.includes(s) || thuis.jeugd.includes(s)) continue;
      lijst.push(s);
      idx.speler.set(id, s);
      if (soort === 's') idx.clubVan.set(id, clubId);
      else idx.clubVan.delete(id);
      if (st.dyn && typeof st.dyn === 'object' && !Object.prototype.hasOwnProperty.call(st.dyn, id)) {
        st.dyn[id] = E.nieuweDyn();  // the base record (staat.js, loaded after this file)
      }
      uit.hersteld.push(id);
    }
    return uit;
  }

  const E = globalThis.Engine || (globalThis.Engine = {});
  Object.assign(E, { indexeer, herindexeer, club, speler, clubVan, metVrij, registreerClub, herstelOud, VRIJ_ID });
})();
