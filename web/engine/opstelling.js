/* Team selection and team strength.
   Owns: who can play (`beschikbaar`, the suspension keys SCHORS and
   `geschorst`), the assistant's choice of an eleven (`kiesElf`,
   `autoOpstelling`), the line-up check with its messages
   (`controleerOpstelling`, `ruimOpstellingOp`), the specialists for the
   captaincy and set pieces (`specialisten`, `leiderschap`,
   `rollenInWedstrijd`), the team record of a match (`maakTeam`), mean
   strengths (`elftalKracht`, `clubKracht`), the instructions of a side the
   computer runs (`instrVoorVerschil`, `verwachteInstr`), the strength of a
   side minute by minute (`sterkte`, with the role totals `rolFactoren`) and
   man-marking (`zetMandekking`, `mandekking`).
   Strength is pure: computing it never draws from the match's generator, so
   a screen or the assistant may ask for it between steps at will. A
   player's match-day form is drawn once when the match is made and kept in
   the match record (`vorm`).
   The kind of match being set up (`metSoort`) is the one piece of module
   state: while a match's two team records are made, every availability and
   suspension question uses that kind; it is restored afterwards, also on error.
   Caches on slots and team records are non-enumerable, so they are never
   saved or copied with a match; each is checked against what it follows
   from before it is used. A side's caches that follow from its line-up
   (role totals, specialists, the slots' own caches) hang on one key, the
   line-up key (`opstellingBij`), checked once per use. A team record keeps
   its roster: the players it was picked from, with their dynamic records,
   so the match finds them without the world's and the game's big tables
   (`spelerVanMatch`, `fitInMatch`). The assistant's choice of an eleven
   works in a scratch space of this module (KLAD, OP), so choosing
   allocates little. */
(function () {
  'use strict';

  // Globals used in hot loops, bound once: in some hosts (a vm context under
  // Node) every reach for a global costs far more than a local.
  const Math = globalThis.Math;
  const Number = globalThis.Number;
  const Object = globalThis.Object;
  const Array = globalThis.Array;
  const Infinity = globalThis.Infinity;
  const Set = globalThis.Set;
  const Map = globalThis.Map;
  const Uint8Array = globalThis.Uint8Array;

  const E = globalThis.Engine || (globalThis.Engine = {});
  const { tabel, klem, verborgenVeld, vulVerborgen } = E;  // shared helpers of the engine core (kern.js)

  function L2(nl, en) {
    return typeof globalThis.L === 'function' ? globalThis.L(nl, en) : nl;
  }
  function klem01(x) {
    return x < 0 ? 0 : x > 1 ? 1 : x;
  }
  const eigen = Object.prototype.hasOwnProperty;
  // The positions file is loaded before this one: its tables and functions
  // are bound once here (a lookup on the namespace costs more in the loops
  // of a match).
  const {
    spelerVm, FORMATIES, POSITIES, LIJN_VAN, VLEUGEL, formatie, bestaatFormatie, isKeeper, eigVan, kracht,
    rolFactor, rolFactorInfo, besteRolVoor, geldigeRol, geldigeTaak, plekEffect, siEffect, instrFactorenIn,
    leesInstr, leesSI, leesHerv, kiesHerv, spelerCaches,
  } = E;

  // A player's dynamic record, or null. One lookup: a record is an object of
  // its own, never a member that every object inherits.
  function dynVan(st, id) {
    const d = st && st.dyn;
    if (!d || typeof d !== 'object' || typeof id !== 'string') return null;
    const r = d[id];
    return r !== null && typeof r === 'object' && r !== Object.prototype ? r : null;
  }

  // The roster (see `maakRooster`) of the side of a match that has a
  // player available, or null.
  function roosterMet(m, id) {
    const T = m.T;
    if (!T) return null;
    for (let k = 0; k < T.length; k++) {
      const r = T[k] && T[k]._c ? T[k]._c.rooster : null;
      if (r && r.plaats.has(id)) return r;
    }
    return null;
  }

  // The player record of an id in a match: from his side's roster, else from
  // the world's index, kept on the match (the index of the world is the same
  // object for as long as the world is).
  function spelerVanMatch(m, id) {
    const r = roosterMet(m, id);
    if (r) return r.sp[r.plaats.get(id)];
    let idx = m._spelers;
    if (!idx) {
      idx = vulVerborgen(m, '_spelers', E.indexeer(m.data).speler);
    }
    return idx.get(id);
  }
  function fitVan(d) {
    return d && typeof d.fit === 'number' ? d.fit : 100;
  }

  // A player's fitness in a match (100 without a dynamic record): from the
  // dynamic records his side's players were picked with, else from the game.
  function fitInMatch(m, id) {
    const r = roosterMet(m, id);
    return fitVan(r ? r.dyn[r.plaats.get(id)] : dynVan(m.st, id));
  }

  // ---- mentalities, limits and suspensions ------------------------------------------

  const MENT_VOLGORDE = ['zeerverdedigend', 'verdedigend', 'voorzichtig', 'normaal', 'positief', 'aanvallend', 'zeeraanvallend'];
  const MENTALITEIT = tabel({
    zeerverdedigend: { att: 0.84, def: 1.11, moe: 0.92, label: ['Zeer verdedigend', 'Very defensive'] },
    verdedigend: { att: 0.9, def: 1.08, moe: 0.95, label: ['Verdedigend', 'Defensive'] },
    voorzichtig: { att: 0.95, def: 1.04, moe: 0.97, label: ['Voorzichtig', 'Cautious'] },
    normaal: { att: 1, def: 1, moe: 1, label: ['Normaal', 'Balanced'] },
    positief: { att: 1.04, def: 0.97, moe: 1.04, label: ['Positief', 'Positive'] },
    aanvallend: { att: 1.08, def: 0.93, moe: 1.1, label: ['Aanvallend', 'Attacking'] },
    zeeraanvallend: { att: 1.12, def: 0.85, moe: 1.18, label: ['Zeer aanvallend', 'Very attacking'] },
  });
  function mentaliteit(m) {
    return MENTALITEIT[m] || MENTALITEIT.normaal;
  }
  function geldigeMentaliteit(m) {
    return typeof m === 'string' && !!MENTALITEIT[m];
  }
  function mentaliteitNaam(m) {
    const x = mentaliteit(m);
    return L2(x.label[0], x.label[1]);
  }

  const MAX_WISSELS = 5;
  const OEFEN_WISSELS = 10;
  const WISSELMOMENTEN = 3;
  const OEFEN_MOMENTEN = 99;

  // Suspension key of the dynamic record by kind of match; friendlies and
  // internationals have none.
  const SCHORS = tabel({
    competitie: 'sch', naco: 'sch', super: 'sch',
    superUefa: 'schE', europa: 'schE', fifa: 'schF',
    beker: 'schB', lbeker: 'schB',
  });

  // Matches still suspended for a kind.
  function geschorst(d, soort) {
    return geschorstOp(d, SCHORS[soort]);
  }
  // The same by the suspension key of the kind (undefined: none).
  function geschorstOp(d, k) {
    if (!k || !d) return 0;
    const n = d[k];
    return typeof n === 'number' && n > 0 ? n : 0;
  }

  let soortNu = null;
  // Runs `fn` with `soort` as the kind of the match being set up.
  function metSoort(soort, fn) {
    const oud = soortNu;
    soortNu = soort;
    try {
      return fn();
    } finally {
      soortNu = oud;
    }
  }
  function huidigeSoort(st) {
    if (soortNu) return soortNu;
    const v = typeof E.volgende === 'function' ? safe(() => E.volgende(st)) : null;
    return v && typeof v.soort === 'string' ? v.soort : 'competitie';
  }
  function safe(fn) {
    try { return fn(); } catch (e) { return null; }
  }

  function isManagersClub(st, clubId) {
    return !!st && st.clubId != null && st.clubId === clubId;
  }
  function opInterland(data, st, id) {
    const I = E.INTERLAND;
    return !!(I && typeof I.weg === 'function' && I.weg(data, st, id));
  }
  function ingeschreven(data, st, id, soort) {
    const R = E.REG;
    return !(R && typeof R.mag === 'function') || !!R.mag(data, st, id, soort);
  }

  function spelersVan(data, clubId) {
    const c = E.club(data, clubId);
    return c && Array.isArray(c.spelers) ? c.spelers : [];
  }

  // The squad players of a club who can play a match of this kind.
  function beschikbaar(data, st, clubId, soort) {
    return beschikbaarMet(data, st, clubId, soort).spelers;
  }

  // The same with each one's dynamic record (or null) in a parallel list:
  // { spelers, dyns }. Making a match asks for them again and again, and a
  // lookup in the game's table of every player costs more than a list.
  function beschikbaarMet(data, st, clubId, soort) {
    const k = soort || huidigeSoort(st);
    const sleutel = SCHORS[k];
    const eigenClub = isManagersClub(st, clubId);
    const spelers = [];
    const dyns = [];
    const c = E.club(data, clubId);
    const sp = c && Array.isArray(c.spelers) ? c.spelers : [];
    // the records the club's kept list already holds (see `clubRecords`)
    const kaart = sp.length && st && st.dyn && typeof E.clubRecords === 'function' ? E.clubRecords(c, st.dyn) : null;
    for (let i = 0; i < sp.length; i++) {
      const s = sp[i];
      if (!s || typeof s.id !== 'string') continue;
      let d;
      if (kaart !== null && kaart.ps[i] === s) d = kaart.ds[i];
      else {
        d = dynVan(st, s.id);
        // a record the game has is kept in the club's list for the next
        // match (one that is missing is not made here)
        if (d !== null && kaart !== null) { kaart.ps[i] = s; kaart.ds[i] = d; }
      }
      if (d && d.bl > 0) continue;
      if (geschorstOp(d, sleutel) > 0) continue;
      if (eigenClub && (opInterland(data, st, s.id) || !ingeschreven(data, st, s.id, k))) continue;
      spelers.push(s);
      dyns.push(d);
    }
    return { spelers, dyns };
  }

  // ---- choosing an eleven ------------------------------------------------------------

  function rotatie(fit) {
    return fit >= 90 ? 1 : 1 - (90 - fit) * 0.008;
  }

  // Scratch space of the assistant's choice: it runs for both sides of every
  // match, so it allocates nothing per choice. One choice at a time (the
  // page has one thread and a choice calls nothing that chooses again).
  const KLAD = {
    k: new Float64Array(0), orde: new Int32Array(0), rij: new Int32Array(0), rijI: new Int32Array(0), rijJ: new Int32Array(0), eind: new Int32Array(0), wijzer: new Int32Array(0), hoop: new Int32Array(0),
    gekozen: new Uint8Array(0), plekVolg: new Int32Array(14), vrij: new Int32Array(14),
    keuzeSpeler: new Int32Array(16), keuzePlek: new Int32Array(16), kand: { k: null, P: 0, n: 0, orde: null, wijzer: null, hoop: null, hn: 0, rij: null, rijI: null, rijJ: null, eind: null, rn: 0 },
  };

  // Every player on every position code with his strength, handed out
  // strongest first (equal strengths in the order players x positions) by
  // `kandidaat`. Pair number x = i x P + j stands for player i on position j.
  // The order is made lazily: each player's own positions are kept in order
  // (their shares hardly change, so that order is cached on the player), and
  // a heap over the players gives the next pair; the assistant's choice
  // rarely needs more than the first hundred of the pairs.
  function kandidaten(st, spelers, roteer, dyns) {
    const POS = POSITIES;
    const P = POS.length;
    const n = spelers.length;
    if (KLAD.k.length < n * P) {
      KLAD.k = new Float64Array(n * P * 2);
      KLAD.orde = new Int32Array(n * P * 2);
      KLAD.rij = new Int32Array(n * P * 2);
      KLAD.wijzer = new Int32Array(n * 2);
      KLAD.hoop = new Int32Array(n * 2);
      KLAD.gekozen = new Uint8Array(n * 2);
      KLAD.rijI = new Int32Array(n * P * 2);
      KLAD.rijJ = new Int32Array(n * P * 2);
      KLAD.eind = new Int32Array(n * P * 2);
    }
    const k = KLAD.k;
    const orde = KLAD.orde;
    for (let i = 0; i < n; i++) {
      const s = spelers[i];
      const fit = fitVan(dyns ? dyns[i] : dynVan(st, s.id));
      const rot = roteer ? rotatie(fit) : 1;
      const rf = rolFactorInfo(s, true);
      const rij = rf.rij;
      const eigenOrde = rf.orde;
      const basis = (s.score || 0) * (0.8 + 0.2 * fit / 100) * spelerVm(s) * rot;
      const o = i * P;
      for (let j = 0; j < P; j++) {
        k[o + j] = basis * rij[j];
        orde[o + j] = eigenOrde[j];
      }
      // products of different shares can round to the same strength: then
      // the position listed first goes first
      for (let a = 1; a < P; a++) {
        const j = orde[o + a];
        let b = a - 1;
        while (b >= 0 && (k[o + orde[o + b]] < k[o + j] || (k[o + orde[o + b]] === k[o + j] && orde[o + b] > j))) {
          orde[o + b + 1] = orde[o + b];
          b--;
        }
        orde[o + b + 1] = j;
      }
    }
    const kand = KLAD.kand;
    kand.k = k; kand.P = P; kand.n = n; kand.orde = orde; kand.wijzer = KLAD.wijzer; kand.hoop = KLAD.hoop; kand.hn = 0;
    kand.rij = KLAD.rij; kand.rn = 0;
    kand.rijI = KLAD.rijI; kand.rijJ = KLAD.rijJ; kand.eind = KLAD.eind;
    kand.wijzer.fill(0, 0, n);
    for (let i = 0; i < n; i++) kand.hoop[kand.hn++] = i;
    for (let a = (kand.hn >> 1) - 1; a >= 0; a--) zakNaar(kand, a);
    return kand;
  }

  function kop(kand, i) {
    return i * kand.P + kand.orde[i * kand.P + kand.wijzer[i]];
  }
  function voor(k, x, y) {
    return k[x] > k[y] || (k[x] === k[y] && x < y);
  }
  function zakNaar(kand, a) {
    const h = kand.hoop;
    const k = kand.k;
    const n = kand.hn;
    for (;;) {
      const l = 2 * a + 1;
      if (l >= n) return;
      let b = l;
      if (l + 1 < n && voor(k, kop(kand, h[l + 1]), kop(kand, h[l]))) b = l + 1;
      if (!voor(k, kop(kand, h[b]), kop(kand, h[a]))) return;
      const t = h[a]; h[a] = h[b]; h[b] = t;
      a = b;
    }
  }

  // The q-th pair in order, or -1 past the last.
  function kandidaat(kand, q) {
    while (kand.rn <= q) {
      if (kand.hn === 0) return -1;
      const i = kand.hoop[0];
      const x = kop(kand, i);
      const r = kand.rn++;
      kand.rij[r] = x;
      kand.rijI[r] = i;
      kand.rijJ[r] = x - i * kand.P;
      kand.eind[r] = -1;
      if (++kand.wijzer[i] === kand.P) {
        kand.hoop[0] = kand.hoop[--kand.hn];
      }
      zakNaar(kand, 0);
    }
    return kand.rij[q];
  }

  // The end (exclusive) of the run of pairs from q on that share q's player
  // and strength; worked out once per run.
  function groepEind(kand, q) {
    let e = kand.eind[q];
    if (e >= 0) return e;
    const i = kand.rijI[q];
    const kx = kand.k[kand.rij[q]];
    e = q + 1;
    for (;;) {
      const y = kandidaat(kand, e);
      if (y < 0 || kand.rijI[e] !== i || kand.k[y] !== kx) break;
      e++;
    }
    kand.eind[q] = e;
    return e;
  }

  // The best eleven for one formation from the ordered candidates: walk the
  // list and take a player when he is not yet chosen and his position still
  // has a free slot. Among a player's positions of equal strength the one
  // listed first in the formation counts first, as if the formation's own
  // candidates had been sorted.
  function kiesUit(spelers, plk, kand) {
    const som = kiesIn(spelers, plk, kand);
    return { basis: basisUitKeuze(spelers, plk), som };
  }

  // The walk itself: leaves the picks in KLAD.keuzeSpeler / keuzePlek (in
  // the order chosen) and returns the sum of their strengths.
  // The position indexes of a formation's slots (a cache per slot list).
  const PLEK_NRS = new Map();
  function plekNrs(plk) {
    let nrs = PLEK_NRS.get(plk);
    if (!nrs) {
      nrs = Int32Array.from(plk, (c) => POSITIES.indexOf(c));
      PLEK_NRS.set(plk, nrs);
    }
    return nrs;
  }

  function kiesIn(spelers, plk, kand) {
    const k = kand.k;
    const nrs = plekNrs(plk);
    const plekVolg = KLAD.plekVolg.fill(-1);
    const vrij = KLAD.vrij.fill(0);
    let nr = 0;
    for (let a = 0; a < plk.length; a++) {
      const j = nrs[a];
      if (plekVolg[j] < 0) plekVolg[j] = nr++;
      vrij[j]++;
    }
    const gekozen = KLAD.gekozen.fill(0, 0, spelers.length);
    if (KLAD.keuzeSpeler.length < plk.length) {
      KLAD.keuzeSpeler = new Int32Array(plk.length);
      KLAD.keuzePlek = new Int32Array(plk.length);
    }
    let over = plk.length;
    let gekozenN = 0;
    let som = 0;
    const rijI = kand.rijI;
    const rijJ = kand.rijJ;
    for (let q = 0; over > 0;) {
      const x = kandidaat(kand, q);
      if (x < 0) break;
      const i = rijI[q];
      if (gekozen[i]) { q++; continue; }
      const eind = groepEind(kand, q);
      let beste = -1;
      for (let r = q; r < eind; r++) {
        const j = rijJ[r];
        if (plekVolg[j] >= 0 && vrij[j] > 0 && (beste < 0 || plekVolg[j] < plekVolg[beste])) beste = j;
      }
      if (beste >= 0) {
        gekozen[i] = 1;
        vrij[beste]--;
        over--;
        KLAD.keuzeSpeler[gekozenN] = i;
        KLAD.keuzePlek[gekozenN] = beste;
        gekozenN++;
        som += k[x];
      }
      q = eind;
    }
    KLAD.gekozenN = gekozenN;
    return som;
  }

  // The slots in formation order, each with the chosen players of its
  // position code in the order they were chosen; null where nobody is left.
  function basisUitKeuze(spelers, plk) {
    const nrs = plekNrs(plk);
    const n = KLAD.gekozenN;
    const gebruikt = new Uint8Array(n);
    const basis = new Array(plk.length);
    for (let a = 0; a < plk.length; a++) {
      const j = nrs[a];
      basis[a] = null;
      for (let b = 0; b < n; b++) {
        if (!gebruikt[b] && KLAD.keuzePlek[b] === j) {
          gebruikt[b] = 1;
          basis[a] = spelers[KLAD.keuzeSpeler[b]].id;
          break;
        }
      }
    }
    return basis;
  }

  // The best eleven of a list of players for one formation.
  function kiesElf(st, spelers, naam, roteer) {
    const lijst = Array.isArray(spelers) ? spelers.filter((s) => s && typeof s.id === 'string') : [];
    const plk = FORMATIES[formatie(naam)];
    return kiesUit(lijst, plk, kandidaten(st, lijst, !!roteer));
  }

  const AUTO_FORMATIES = ['4-3-3', '4-4-2', '4-2-3-1', '4-1-4-1', '4-4-1-1', '3-5-2', '5-3-2'];

  // The line-up the assistant chooses for a club.
  function autoOpstelling(data, st, clubId, naam, ment) {
    return autoOpstellingUit(data, st, clubId, beschikbaar(data, st, clubId), naam, ment);
  }

  // The assistant's line-up from a list of available players (and their
  // dynamic records, when known).
  function autoOpstellingUit(data, st, clubId, spelers, naam, ment, dyns) {
    const lijst = naam ? [formatie(naam)] : AUTO_FORMATIES;
    const roteer = !isManagersClub(st, clubId);
    const kand = kandidaten(st, spelers, roteer, dyns);
    let beste = null;
    let besteSom = 0;
    let besteF = lijst[0];
    for (const f of lijst) {
      const som = kiesIn(spelers, FORMATIES[f], kand);
      if (beste === null || som > besteSom + 0.01) {
        beste = basisUitKeuze(spelers, FORMATIES[f]);
        besteSom = som;
        besteF = f;
      }
    }
    const c = E.club(data, clubId);
    return {
      formatie: besteF,
      mentaliteit: geldigeMentaliteit(ment) ? ment : 'normaal',
      basis: beste,
      rollen: { aanvoerder: (c && typeof c.aanvoerder === 'string' && c.aanvoerder) || null, strafschop: null, vrijetrap: null, corner: null },
      instr: leesInstr(null),
    };
  }

  // ---- checking a line-up --------------------------------------------------------------

  function naamVan(data, id) {
    const s = typeof id === 'string' ? E.speler(data, id) : null;
    return s && s.naam ? s.naam : null;
  }

  // The problems of a line-up, as messages; empty when it is valid.
  function controleerOpstelling(data, st, clubId, ops) {
    const uit = [];
    const soort = huidigeSoort(st);
    const f = formatie(ops && ops.formatie);
    const basis = ops && Array.isArray(ops.basis) ? ops.basis : [];
    if (basis.length !== FORMATIES[f].length) {
      uit.push(L2('De opstelling past niet bij de formatie.', 'The line-up does not match the formation.'));
    }
    const vrij = beschikbaar(data, st, clubId, soort);
    const kan = new Set(vrij.map((s) => s.id));
    const selectie = new Set(spelersVan(data, clubId).map((s) => s && s.id));
    const gezien = new Set();
    let gevuld = 0;
    for (let i = 0; i < FORMATIES[f].length; i++) {
      const id = basis[i];
      if (id === null || id === undefined) continue;
      gevuld++;
      const naam = naamVan(data, id);
      const wie = naam || L2('Een speler', 'A player');
      if (gezien.has(id)) {
        uit.push(L2(wie + ' staat twee keer opgesteld.', wie + ' has been picked twice in the line-up.'));
        continue;
      }
      gezien.add(id);
      if (kan.has(id)) continue;
      const d = dynVan(st, id);
      const geblesseerd = !!(d && d.bl > 0);
      if (!naam || !selectie.has(id)) {
        uit.push(L2(wie + ' zit niet meer in de selectie.', wie + ' is no longer in the squad.'));
      } else if (!geblesseerd && isManagersClub(st, clubId) && opInterland(data, st, id)) {
        uit.push(L2(wie + ' is opgeroepen voor het nationale elftal en kan niet spelen.', wie + ' has been called up by his national team and cannot play.'));
      } else if (geblesseerd) {
        uit.push(L2(wie + ' is geblesseerd en kan niet spelen.', wie + ' is injured and cannot play.'));
      } else if (geschorst(d, soort) > 0) {
        uit.push(L2(wie + ' is geschorst en kan niet spelen.', wie + ' is suspended and cannot play.'));
      } else {
        uit.push(L2(wie + ' is niet ingeschreven voor deze competitie en kan niet spelen.', wie + ' is not registered for this competition and cannot play.'));
      }
    }
    const leeg = FORMATIES[f].length - gevuld;
    if (leeg > 0 && vrij.length > gevuld) {
      uit.push(leeg === 1
        ? L2('Er is 1 plek niet ingevuld.', '1 position has not been filled.')
        : L2('Er zijn ' + leeg + ' plekken niet ingevuld.', leeg + ' positions have not been filled.'));
    }
    return uit;
  }

  // After a processed match: every slot of the manager's line-up whose
  // player is injured or suspended for the next match becomes empty.
  function ruimOpstellingOp(st) {
    const ops = st && st.opstelling;
    if (!ops || !Array.isArray(ops.basis)) return;
    const soort = huidigeSoort(st);
    for (let i = 0; i < ops.basis.length; i++) {
      const id = ops.basis[i];
      if (typeof id !== 'string') continue;
      const d = dynVan(st, id);
      if (d && (d.bl > 0 || geschorst(d, soort) > 0)) ops.basis[i] = null;
    }
  }

  // ---- specialists and leadership ----------------------------------------------------------

  function leiderschap(s) {
    if (!s) return 0;
    const lft = typeof s.lft === 'number' ? s.lft : 26;
    return 0.6 * klem01((lft - 21) / 12) + 0.4 * klem01(((s.score || 0) - 55) / 30);
  }

  const SPEC_ROLLEN = ['aanvoerder', 'strafschop', 'vrijetrap', 'corner'];
  const HOEK_LIJN = tabel({ M: 1, A: 0.97, V: 0.95 });

  // A player's values for the four roles outside goal, cached on the player
  // while his score, attributes, position and age stay the same.
  function specWaarden(s) {
    const e = eigVan(s) || {};
    const h = spelerCaches(s);
    const c = h.spec;
    if (c && c.eig === e && c.score === s.score && c.pos === s.pos && c.lft === s.lft) return c;
    const score = s.score || 0;
    const maat = (k) => (score + (typeof e[k] === 'number' ? e[k] : score)) / 2;
    const keeper = isKeeper(s);
    const verdediger = s.pos === 'V' ? 0.95 : 1;
    const w = {
      eig: e, score: s.score, pos: s.pos, lft: s.lft,
      aanvoerder: leiderschap(s),
      strafschop: keeper ? 0 : maat('afwerken') * verdediger,
      vrijetrap: keeper ? 0 : maat('techniek') * verdediger,
      corner: keeper ? 0 : maat('passen') * (HOEK_LIJN[s.pos] || 1),
    };
    h.spec = w;
    return w;
  }

  // The players on the pitch as parallel lists (ids, records, slot
  // positions, role values from `specWaarden`); `n` of them. Scratch space,
  // filled anew for every choice.
  const OP = { id: [], s: [], rol: [], sw: [], n: 0 };
  const GEEN_KEUZE = Object.freeze({ aanvoerder: null, strafschop: null, vrijetrap: null, corner: null });

  // The player for role r (0 captain, 1 penalties, 2 free kicks, 3 corners):
  // the chosen one `g` while he is on the pitch, else the highest value (a
  // keeper takes no set pieces and is a slightly weaker captain).
  function kiesRol(op, g, r) {
    if (typeof g === 'string') for (let i = 0; i < op.n; i++) if (op.id[i] === g) return g;
    let beste = null;
    let w = -Infinity;
    for (let i = 0; i < op.n; i++) {
      const sw = op.sw[i];
      const inDoel = op.rol[i] === 'K';
      let v;
      if (r === 0) v = sw.aanvoerder - (inDoel ? 0.05 : 0);
      else if (inDoel) v = 0;
      else v = r === 1 ? sw.strafschop : r === 2 ? sw.vrijetrap : sw.corner;
      if (v > w) { w = v; beste = op.id[i]; }
    }
    return beste;
  }

  // Whether a role is the chosen player's: he keeps it only while he is on
  // the pitch, and then he is the one picked.
  function vast(gekozen, id) {
    return typeof gekozen === 'string' && gekozen === id;
  }

  function kiesSpecialisten(op, gekozen) {
    const g = gekozen || GEEN_KEUZE;
    const aanvoerder = kiesRol(op, g.aanvoerder, 0);
    const strafschop = kiesRol(op, g.strafschop, 1);
    const vrijetrap = kiesRol(op, g.vrijetrap, 2);
    const corner = kiesRol(op, g.corner, 3);
    return {
      aanvoerder, strafschop, vrijetrap, corner,
      vast: {
        aanvoerder: vast(g.aanvoerder, aanvoerder), strafschop: vast(g.strafschop, strafschop),
        vrijetrap: vast(g.vrijetrap, vrijetrap), corner: vast(g.corner, corner),
      },
    };
  }

  // The captain and set-piece takers among the players on the pitch:
  // { aanvoerder, strafschop, vrijetrap, corner, vast: { per role } }.
  function specialisten(data, veld, gekozen) {
    OP.n = 0;
    for (const slot of veld || []) {
      if (!slot || typeof slot.id !== 'string') continue;
      const s = E.speler(data, slot.id);
      if (s) { OP.id[OP.n] = slot.id; OP.s[OP.n] = s; OP.rol[OP.n] = slot.rol; OP.sw[OP.n] = specWaarden(s); OP.n++; }
    }
    return kiesSpecialisten(OP, gekozen);
  }

  // Hidden caches of a team record in a match.
  function teamCache(t) {
    let c = t._c;
    if (!c) {
      c = verborgenVeld(t, '_c', {
        sleutel: [], sleutelVeld: null, sleutelRtV: -1, sleutelStap: 0, spec: null, specKeuze: [], rf: null,
        instrF: null, instrObj: null, bankSp: null, rooster: null, ment: null, mentRec: null,
      });
    }
    return c;
  }

  // The key of a side's line-up: its list of slots, its change counter and
  // per slot the slot record with its player, position, role and duty. It
  // is checked before anything that follows from the line-up is used (the
  // role totals, the specialists, the slots' own caches and the fixed
  // weights of the choice of a player, `weg`); when anything has changed,
  // every slot's cache is brought up to date and its weights emptied, the
  // key is made anew and the role totals and specialists are emptied. While
  // the key holds, every slot's cache holds as well: it follows from the
  // slot's player and position alone. Checking costs a pass over the slots,
  // one per use: anything may change a line-up between the steps of a match.
  // Within one step of a match (or a run of steps that nothing else
  // interrupts, as when a match is played out) only the engine changes a
  // line-up, and each of its changes says so (`opstellingGewijzigd`): so a
  // key found to hold during a step holds for the rest of it until such a
  // change, and the many uses of a minute need not check it again. Between
  // steps every use checks it.
  let stapNr = 1;        // raised at every step's start and end and at every change
  let stapVan = null;    // the match whose step is running
  function begStap(m) {
    stapVan = m;
    stapNr++;
  }
  function eindStap() {
    stapVan = null;
    stapNr++;
  }
  function opstellingGewijzigd() {
    stapNr++;
  }

  function sleutelBij(m, t, c) {
    if (c.sleutelStap === stapNr && stapVan === m) return;
    const veld = t.veld;
    const sl = c.sleutel;
    c.sleutelStap = stapVan === m ? stapNr : 0;
    if (c.sleutelVeld === veld && c.sleutelRtV === t.rtV && sl.length === veld.length * 5) {
      let i = 0;
      for (let j = 0; i < veld.length; i++, j += 5) {
        const slot = veld[i];
        if (sl[j] !== slot || sl[j + 1] !== slot.id || sl[j + 2] !== slot.rol || sl[j + 3] !== slot.rv || sl[j + 4] !== slot.tk) break;
      }
      if (i === veld.length) return;
    }
    // a new list filled in order (a list without holes reads fastest)
    const sleutel = [];
    for (let i = 0; i < veld.length; i++) {
      const slot = veld[i];
      const sc = slotInfo(m, slot);
      if (sc.weg !== null) sc.weg.fill(-1);
      sleutel.push(slot, slot.id, slot.rol, slot.rv, slot.tk);
    }
    c.sleutel = sleutel;
    c.sleutelVeld = veld;
    c.sleutelRtV = t.rtV;
    c.rf = null;
    c.spec = null;
  }

  // The line-up key of a side checked (see `sleutelBij`); gives the side's
  // cache. Afterwards every slot's cache holds, with the fixed weights the
  // match file keeps in it.
  function opstellingBij(m, t) {
    const c = teamCache(t);
    sleutelBij(m, t, c);
    return c;
  }

  // The specialists of a side during a match. They follow from who stands
  // where and from the chosen specialists only, so they are worked out again
  // only when one of those has changed.
  function rollenInWedstrijd(m, kant) {
    const t = m.T[kant];
    const c = teamCache(t);
    sleutelBij(m, t, c);
    return specialistenBij(m, t, c);
  }

  // The same once the line-up key has been checked.
  function specialistenBij(m, t, c) {
    const r = t.rollen;
    const k = c.specKeuze;
    if (c.spec !== null && r && k[0] === r.aanvoerder && k[1] === r.strafschop && k[2] === r.vrijetrap && k[3] === r.corner) return c.spec;
    return nieuweSpecialisten(m, t, c);
  }

  function nieuweSpecialisten(m, t, c) {
    const r = t.rollen || {};
    const veld = t.veld;
    OP.n = 0;
    for (const slot of veld) {
      if (!slot.id) continue;
      const info = slotInfo(m, slot);
      if (info.s) {
        // a player's role values do not change during a match: kept with his slot
        if (info.sw === null) info.sw = specWaarden(info.s);
        OP.id[OP.n] = slot.id; OP.s[OP.n] = info.s; OP.rol[OP.n] = slot.rol; OP.sw[OP.n] = info.sw; OP.n++;
      }
    }
    c.spec = kiesSpecialisten(OP, r);
    c.specKeuze = [r.aanvoerder, r.strafschop, r.vrijetrap, r.corner];
    return c.spec;
  }

  // ---- team records ----------------------------------------------------------------------

  // A player's match record. The members the match adds for some players
  // (expected goals and shots, a straight red, a concussion) are there from
  // the start, empty: added one by one, in the order things happened, they
  // gave these records many shapes, and the minute's work that counts every
  // player's minutes read them all the slow way. An empty member is left out
  // of whatever is written out, as before.
  function nieuwePm(basis) {
    return {
      min: 0, g: 0, a: 0, geel: 0, rood: 0, red: 0, basis: !!basis, bl: 0, energie: null,
      xg: undefined, sch: undefined, direct: undefined, hs: undefined,
    };
  }

  function trainingFocus(st) {
    const t = st && st.training;
    return t && typeof t.focus === 'string' ? t.focus : null;
  }
  function stafEffect(st, soort) {
    const S = E.STAF;
    if (!S || typeof S.effect !== 'function') return 1;
    const v = safe(() => S.effect(st, soort));
    return typeof v === 'number' && Number.isFinite(v) ? v : 1;
  }
  function vertrouwdTabel(st) {
    if (typeof E.vertrouwd === 'function') {
      const v = safe(() => E.vertrouwd(st));
      if (v && typeof v === 'object') return v;
    }
    return st && st.vertrouwd && typeof st.vertrouwd === 'object' ? st.vertrouwd : null;
  }

  // A slot of a team on the pitch. `leegDoor` and `wasId` are set only while
  // the slot is empty (undefined otherwise, so they are never saved), and
  // the slot's cache is made with it, so every slot keeps one shape.
  function nieuwSlot(plek, id, energie, rv, tk) {
    const slot = { lijn: LIJN_VAN[plek], rol: plek, id, energie, rv, tk, leegDoor: undefined, wasId: undefined };
    maakSlotCache(slot);
    return slot;
  }

  // The team record of one side of a match.
  function maakTeam(data, st, clubId, ops, isSpeler, soortArg) {
    const soort = soortArg || huidigeSoort(st);
    if (!E.club(data, clubId)) throw new Error('maakTeam: onbekende club ' + String(clubId));
    const eigenClub = isManagersClub(st, clubId);
    if (eigenClub && E.REG && typeof E.REG.legVast === 'function') E.REG.legVast(data, st, soort);
    const vrij = beschikbaarMet(data, st, clubId, soort);
    const op = ops && typeof ops === 'object' ? ops : autoOpstellingUit(data, st, clubId, vrij.spelers, null, null, vrij.dyns);
    return teamUit(data, st, clubId, op, isSpeler, soort, vrij);
  }

  // The team record of one side from its line-up and its available players
  // ({ spelers, dyns } as `beschikbaarMet` gives them).
  function teamUit(data, st, clubId, op, isSpeler, soort, vrij) {
    const eigenClub = isManagersClub(st, clubId);
    const f = formatie(op.formatie);
    const plk = FORMATIES[f];
    const rooster = maakRooster(vrij.spelers, vrij.dyns);
    const basis = Array.isArray(op.basis) ? op.basis : [];
    const taken = Array.isArray(op.taken) ? op.taken : null;
    const gebruikt = new Set();
    const veld = [];
    const pm = Object.create(null);
    for (let i = 0; i < plk.length; i++) {
      const plek = plk[i];
      let id = typeof basis[i] === 'string' ? basis[i] : null;
      const j = id ? rooster.plaats.get(id) : undefined;
      if (id && (j === undefined || gebruikt.has(id))) id = null;
      const s = id ? rooster.sp[j] : null;
      if (id) gebruikt.add(id);
      let rv = 'standaard';
      let tk = 'ondersteunend';
      const tkRec = taken && taken[i] && typeof taken[i] === 'object' ? taken[i] : null;
      if (tkRec) { rv = tkRec.rv; tk = tkRec.tk; } else if (!isSpeler && s) rv = besteRolVoor(s, plek);
      const slot = nieuwSlot(plek, id, id ? fitVan(rooster.dyn[j]) : 0, geldigeRol(plek, rv), geldigeTaak(plek, tk));
      veld.push(slot);
      if (id) pm[id] = nieuwePm(true);
    }
    // the bench: every other available player, strongest score first
    // (a stable insertion sort: a bench is short)
    const rest = [];
    for (const s of vrij.spelers) if (!gebruikt.has(s.id)) rest.push(s);
    for (let a = 1; a < rest.length; a++) {
      const x = rest[a];
      const sx = x.score || 0;
      let b = a - 1;
      while (b >= 0 && (rest[b].score || 0) < sx) { rest[b + 1] = rest[b]; b--; }
      rest[b + 1] = x;
    }
    const bank = rest.map((x) => x.id);
    const bankSp = rest;
    const si = Object.create(null);
    if (op.si && typeof op.si === 'object') {
      for (const id of Object.keys(op.si)) {
        const n = leesSI(op.si[id]);
        if (n.schot !== 'normaal' || n.pass !== 'normaal') si[id] = n;
      }
    }
    const rollen = { aanvoerder: null, strafschop: null, vrijetrap: null, corner: null };
    if (op.rollen && typeof op.rollen === 'object') {
      for (const r of SPEC_ROLLEN) if (typeof op.rollen[r] === 'string') rollen[r] = op.rollen[r];
    }
    const instr = leesInstr(op.instr);
    let hervatting = 1;
    if (eigenClub) hervatting = (trainingFocus(st) === 'spelhervattingen' ? 1.12 : 1) * stafEffect(st, 'hervatting');
    const herv = isSpeler ? leesHerv(op.herv)
      : kiesHerv(clubId, veld.filter((x) => x.id && x.rol !== 'K').map((x) => rooster.sp[rooster.plaats.get(x.id)]));
    const zonder = bestaatFormatie(op.formatieZonder) && op.formatieZonder !== f ? op.formatieZonder : null;
    const team = {
      clubId,
      formatie: f,
      mentaliteit: geldigeMentaliteit(op.mentaliteit) ? op.mentaliteit : 'normaal',
      veld,
      bank,
      wisselsOver: MAX_WISSELS,
      gewisseld: 0,
      rood: 0,
      formatieZonder: zonder,
      isSpeler: !!isSpeler,
      auto: !isSpeler,
      pm,
      eraf: [],
      rollen,
      si,
      instr,
      instr0: Object.assign({}, instr),
      herv,
      hervatting,
      vtab: isSpeler && eigenClub ? vertrouwdTabel(st) : null,
      voorbereid: !!(isSpeler && eigenClub && trainingFocus(st) === 'tegenstander' && soort !== 'oefen'),
      pers: 0,
      pep: 0,
      momenten: 0,
      momentSleutel: null,
      momentenMax: WISSELMOMENTEN,
      rtV: 0,
      keeperMee: false,
      md: null,
    };
    const c = teamCache(team);
    c.bankSp = bankSp;
    c.rooster = rooster;
    return team;
  }

  // The available players of a side by id (the first record of an id
  // counts) with their dynamic records: { plaats: Map(id -> index), sp,
  // dyn }. Kept in the team's cache, so a match finds its own players and
  // their records without the world's and the game's big tables.
  function maakRooster(spelers, dyns) {
    const plaats = new Map();
    for (let j = 0; j < spelers.length; j++) if (!plaats.has(spelers[j].id)) plaats.set(spelers[j].id, j);
    return { plaats, sp: spelers, dyn: dyns };
  }

  // A side of a match being made: with the given line-up (a side the user
  // sets) or the assistant's, and the available players counted once.
  function maakKant(data, st, clubId, ops, soort) {
    return maakTeam(data, st, clubId, ops, !!(ops && typeof ops === 'object'), soort);
  }

  // A played match kept only for its results (the background leagues' many
  // matches, held until their round has been processed): its hidden caches
  // are let go, so that the collector need not copy them again and again
  // while the round is played. Whatever asks about the match later makes
  // them anew.
  function laatCachesLos(m) {
    const T = m && m.T;
    if (!Array.isArray(T)) return;
    for (let k = 0; k < T.length; k++) {
      const t = T[k];
      if (!t) continue;
      if (t._c !== undefined) t._c = undefined;
      const veld = Array.isArray(t.veld) ? t.veld : [];
      for (let i = 0; i < veld.length; i++) if (veld[i] && veld[i]._c !== undefined) veld[i]._c = undefined;
    }
  }

  // ---- mean strengths and the computer's instructions ----------------------------------------

  function gemKracht(data, st, slots, energieVan, rooster) {
    let som = 0;
    let n = 0;
    const index = E.indexeer(data).speler;
    for (const slot of slots) {
      if (!slot || typeof slot.id !== 'string') continue;
      const j = rooster ? rooster.plaats.get(slot.id) : undefined;
      const s = j !== undefined ? rooster.sp[j] : index.get(slot.id);
      if (!s) continue;
      som += kracht(s, energieVan(slot), slot.rol);
      n++;
    }
    return n ? som / n : 40;
  }

  // Mean strength of a team record's filled slots at their current energy.
  function elftalKracht(data, team) {
    const rooster = team && team._c ? team._c.rooster : null;
    return gemKracht(data, null, team && Array.isArray(team.veld) ? team.veld : [], (slot) => slot.energie, rooster);
  }

  // Mean strength of a line-up's eleven at their fitness.
  function opstellingKracht(data, st, ops) {
    const plk = FORMATIES[formatie(ops && ops.formatie)];
    const basis = ops && Array.isArray(ops.basis) ? ops.basis : [];
    const slots = plk.map((rol, i) => ({ rol, id: basis[i] }));
    return gemKracht(data, st, slots, (slot) => fitVan(dynVan(st, slot.id)));
  }

  // Mean score of a club's best eleven by score.
  // The training week asks it for every club of the world: the eleven best
  // scores are kept in a small scratch list, highest first, and added up in
  // that order, without a sorted copy of the squad.
  const ELF = new Float64Array(11);
  function clubKracht(club) {
    const sp = club && Array.isArray(club.spelers) ? club.spelers : [];
    if (!sp.length) return 50;
    let n = 0;
    for (let i = 0; i < sp.length; i++) {
      const s = sp[i];
      const x = (s && s.score) || 0;
      if (n === 11 && !(x > ELF[10])) continue;
      let j = n < 11 ? n++ : 10;
      while (j > 0 && ELF[j - 1] < x) { ELF[j] = ELF[j - 1]; j--; }
      ELF[j] = x;
    }
    let som = 0;
    for (let i = 0; i < n; i++) som += ELF[i];
    return som / n;
  }

  // Instructions of a side the computer runs, from its strength advantage d.
  function instrVoorVerschil(d) {
    const i = leesInstr(null);
    if (d >= 3) { i.druk = 'hoog'; i.stijl = 'balbezit'; i.linie = 'hoog'; }
    else if (d <= -4) { i.druk = 'laag'; i.stijl = 'counter'; i.linie = 'diep'; }
    return i;
  }

  // The instructions a computer-run club is expected to choose against an opponent.
  function verwachteInstr(data, st, clubId, tegenId) {
    const a = opstellingKracht(data, st, autoOpstelling(data, st, clubId));
    const b = opstellingKracht(data, st, autoOpstelling(data, st, tegenId));
    return instrVoorVerschil(a - b);
  }

  // ---- per-slot caches in a match ------------------------------------------------------------

  function maakSlotCache(slot) {
    return verborgenVeld(slot, '_c', {
      id: undefined, rol: undefined, s: null, eig: null, score: 0, keeper: false, stam: 1, leider: 0,
      vorm: 1, vm: 1, pm: null, rf: 0, lijnI: 0, vleugel: false, basis: 0, weg: null,
      eff: { id: undefined, rol: undefined, rv: undefined, tk: undefined, w: null }, sw: null,
    });
  }

  // What the engine needs of a slot's player, cached on the slot while the
  // same player stands on the same position: record, attributes, share of
  // ability, stamina factor, leadership, match-day form, match record.
  function slotInfo(m, slot) {
    const c = slot._c;
    if (c !== undefined && c.id === slot.id && c.rol === slot.rol) return c;
    return vernieuwSlot(m, slot);
  }

  function vernieuwSlot(m, slot) {
    let c = slot._c;
    if (!c) c = maakSlotCache(slot);
    if (c.id !== slot.id) {
      const id = slot.id;
      c.id = id;
      c.rol = undefined;
      const s = typeof id === 'string' ? spelerVanMatch(m, id) : null;
      c.s = s || null;
      if (s) {
        // the attributes as the game keeps them on the player (worked out
        // from his dynamic record when nothing has done so yet)
        c.eig = (s.eig && typeof s.eig === 'object' ? s.eig : E.eigenschappen(s, dynVan(m.st, id))) || {};
        c.score = s.score || 0;
        c.keeper = isKeeper(s);
        c.stam = c.keeper ? 1 : klem(0.85, 1.15, 1 - 0.006 * ((typeof c.eig.fysiek === 'number' ? c.eig.fysiek : c.score) - c.score));
        c.leider = leiderschap(s);
        const v = vormIn(m, id);
        c.vorm = typeof v === 'number' ? v : 1;
        // form and morale do not change during a match: read once
        c.vm = spelerVm(s);
      }
      c.pm = null;
      c.sw = null;
    }
    if (c.rol !== slot.rol) {
      c.rol = slot.rol;
      c.rf = c.s ? rolFactor(c.s, slot.rol) : 0;
      c.lijnI = LIJN_I[slot.lijn] || 0;
      c.vleugel = slot.rol === 'RVB' || slot.rol === 'LVB';
      c.basis = c.s ? c.score * c.rf * c.vorm * c.vm : 0;
    }
    return c;
  }

  // A player's match-day form, drawn when the match was made and kept in it
  // as { ids, waarden } (undefined for a player without one).
  function vormIn(m, id) {
    const v = m.vorm;
    if (!v || !Array.isArray(v.ids)) return undefined;
    const i = v.ids.indexOf(id);
    return i >= 0 ? v.waarden[i] : undefined;
  }

  const LIJN_I = tabel({ K: 0, V: 1, M: 2, A: 3 });

  // A slot's strength at its energy (without form or shouts).
  function slotKracht(c, energie) {
    return c.score * c.rf * (0.8 + 0.2 * energie / 100) * c.vm;
  }

  // ---- shouts from the touchline -------------------------------------------------------------

  // The side's shout when it acts in the current minute.
  function roepActief(m, team) {
    const r = team && team.roep;
    if (!r || typeof r !== 'object') return null;
    return m.min > r.van && m.min <= r.tot ? r : null;
  }
  function roepFactor(m, team, sleutel) {
    const r = roepActief(m, team);
    if (!r) return 1;
    const tab = E.ROEPEN;
    const rij = tab && typeof tab === 'object' && eigen.call(tab, r.soort) ? tab[r.soort] : null;
    const f = rij && rij[sleutel];
    if (typeof f !== 'number') return 1;
    const w = typeof r.w === 'number' ? r.w : 1;
    return 1 + (f - 1) * w;
  }

  // ---- team instruction factors ----------------------------------------------------------

  // Every instruction factor of a side's current instructions, worked out
  // again only when an instruction has changed.
  function instrFactoren(t) {
    const c = teamCache(t);
    const i = t.instr;
    const f = c.instrF;
    if (f && c.instrObj === i && f.druk === i.druk && f.tempo === i.tempo && f.stijl === i.stijl && f.breedte === i.breedte &&
      f.linie === i.linie && f.buitenspel === i.buitenspel && f.afronding === i.afronding && f.tijd === i.tijd) return f;
    const n = { druk: i.druk, tempo: i.tempo, stijl: i.stijl, breedte: i.breedte, linie: i.linie, buitenspel: i.buitenspel, afronding: i.afronding, tijd: i.tijd };
    instrFactorenIn(i, n);
    c.instrF = n;
    c.instrObj = i;
    return n;
  }

  // ---- role totals ------------------------------------------------------------------------

  // The team's role totals { att, def, ctl, counter }: worked out again only
  // when a player, position, role or duty of a slot, the formation or the
  // change counter has changed (the line-up key).
  function rolFactoren(m, kant) {
    const t = m.T[kant];
    const c = teamCache(t);
    sleutelBij(m, t, c);
    return c.rf !== null ? c.rf : nieuweRolFactoren(m, t, c);
  }

  function nieuweRolFactoren(m, t, c) {
    const veld = t.veld;
    let att = 1;
    let def = 1;
    let ctl = 1;
    let counter = 1;
    for (let i = 0; i < veld.length; i++) {
      const slot = veld[i];
      if (!slot.id) continue;
      const info = slotInfo(m, slot);
      if (!info.s) continue;
      const eff = plekEffect(slot, info.s, info.eff);
      att += eff.att;
      def += eff.def;
      ctl += eff.ctl;
      counter *= eff.counter;
      const si = t.si && eigen.call(t.si, slot.id) ? siEffect(t.si[slot.id]) : null;
      if (si) { att += si.att; ctl += si.ctl; }
    }
    c.rf = { att, def, ctl, counter: Math.sqrt(counter) };
    return c.rf;
  }

  // ---- strength of a side --------------------------------------------------------------------

  function lijnTelling(naam, buiten) {
    let v = 0;
    let mm = 0;
    for (const c of FORMATIES[naam]) {
      if (c === 'K') continue;
      if (VLEUGEL[c]) { v += 0.5; mm += 0.5; } else if (LIJN_VAN[c] === 'V') v++;
      else if (LIJN_VAN[c] === 'M') mm++;
    }
    return { v: v * buiten / 10, m: mm * buiten / 10 };
  }

  function weerF(m, k) {
    const w = m.weer;
    const f = w && w.f;
    const v = f && f[k];
    return typeof v === 'number' ? v : 1;
  }

  // 0.91 to the power of the players short of ten outfield players.
  const MAN = Array.from({ length: 11 }, (_, n) => Math.pow(0.91, n));

  // The side's mentality record, remembered on the team while it is the same.
  function mentaliteitVan(t) {
    const c = teamCache(t);
    if (c.ment !== t.mentaliteit || c.mentRec === null) {
      c.ment = t.mentaliteit;
      c.mentRec = mentaliteit(t.mentaliteit);
    }
    return c.mentRec;
  }

  // How strong a side is in the current minute, written into `uit`:
  // { att, def, ctl, ctlK, ctlT, counter }. Pure: it never draws.
  function sterkteIn(m, kant, uit) {
    const t = m.T[kant];
    const veld = t.veld;
    const roep = roepActief(m, t);
    const reactie = roep && roep.p && typeof roep.p === 'object' ? roep.p : null;
    // with the line-up key checked, every slot's cache holds
    const tc = teamCache(t);
    sleutelBij(m, t, tc);
    const spec = specialistenBij(m, t, tc);
    let sV = 0, sM = 0, sA = 0, nV = 0, nM = 0, nA = 0;
    let keeper = 25;
    let buiten = 0;
    let leider = 1;
    for (let i = 0; i < veld.length; i++) {
      const slot = veld[i];
      const id = slot.id;
      if (!id) continue;
      const c = slot._c;
      if (!c.s) continue;
      if (id === spec.aanvoerder) leider = 1 + 0.025 * c.leider;
      let k = c.basis * (0.8 + 0.002 * slot.energie);
      if (reactie && eigen.call(reactie, id)) {
        const r = reactie[id];
        if (typeof r === 'number') k *= 1 + 0.025 * r;
      }
      if (i === 0) { keeper = k; continue; }
      buiten++;
      if (c.vleugel) {
        sV += k / 2; sM += k / 2; nV += 0.5; nM += 0.5;
      } else if (c.lijnI === 1) { sV += k; nV++; }
      else if (c.lijnI === 2) { sM += k; nM++; }
      else { sA += k; nA++; }
    }
    const V = nV ? sV / nV : 40;
    const M = nM ? sM / nM : 40;
    const A = nA ? sA / nA : 40;
    const man = buiten >= 10 ? 1 : MAN[10 - buiten];
    const ment = mentaliteitVan(t);
    let aanval = (0.55 * A + 0.35 * M + 0.1 * V) * (1 + 0.035 * (nA - 2.5) + 0.01 * (nM - 3.5)) * ment.att * man;
    let dV = nV;
    let dM = nM;
    const zonder = t.formatieZonder && t.formatieZonder !== t.formatie && bestaatFormatie(t.formatieZonder) ? t.formatieZonder : null;
    if (zonder) {
      const doel = lijnTelling(zonder, buiten);
      dV = nV + (doel.v - nV) * 0.6;
      dM = nM + (doel.m - nM) * 0.6;
      aanval *= 1 - 0.025 * Math.max(0, (dV - nV) + 0.5 * (dM - nM)) / 0.6;
    }
    const verdediging = (0.5 * V + 0.25 * M + 0.25 * keeper) * (1 + 0.03 * (dV - 4) + 0.012 * (dM - 3.5)) * ment.def * man;
    leider *= 1 + ((+t.pep || 0) + (+t.pers || 0)) / 100;
    const fi = instrFactoren(t);
    let ctlK = (0.6 * M + 0.2 * A + 0.2 * V) * leider;
    let ctlT = man * fi.ctl;
    if (m.weer) {
      ctlK *= weerF(m, 'ctl');
      if (fi.stijl === 'balbezit') ctlT *= weerF(m, 'kort');
    }
    let vf = 1;
    if (t.vtab && typeof t.vtab === 'object') {
      const fam = eigen.call(t.vtab, t.formatie) && typeof t.vtab[t.formatie] === 'number' ? t.vtab[t.formatie] : 40;
      vf = 0.96 + 0.04 * fam / 100;
    }
    if (t.voorbereid) vf *= 1.02;
    const rf = tc.rf !== null ? tc.rf : nieuweRolFactoren(m, t, tc);
    ctlT *= rf.ctl;
    if (zonder) ctlT *= 0.99;
    let rAtt = 1, rDef = 1;
    if (roep) {
      ctlT *= roepFactor(m, t, 'ctl');
      rAtt = roepFactor(m, t, 'att');
      rDef = roepFactor(m, t, 'def');
    }
    uit.att = aanval * leider * fi.att * vf * rf.att * rAtt;
    uit.def = verdediging * leider * fi.def * vf * rf.def * rDef;
    uit.ctl = ctlK * ctlT * vf;
    uit.ctlK = ctlK * vf;
    uit.ctlT = ctlT;
    uit.counter = rf.counter;
    return uit;
  }

  // How strong a side is in the current minute: { att, def, ctl, ctlK, ctlT,
  // counter }. Pure: it never draws, so anything may ask for it at any time.
  function sterkte(m, kant) {
    if (!m || !Array.isArray(m.T) || (kant !== 0 && kant !== 1)) throw new TypeError('sterkte: onbekende wedstrijd of kant');
    return sterkteIn(m, kant, {});
  }

  // ---- man-marking --------------------------------------------------------------------------

  function slotVan(team, id) {
    if (typeof id !== 'string') return -1;
    for (let i = 0; i < team.veld.length; i++) if (team.veld[i].id === id) return i;
    return -1;
  }

  // Sets (or, without an opponent, ends) man-marking for a side.
  function zetMandekking(m, kant, opId, doorId) {
    if (!m || !m.T || (kant !== 0 && kant !== 1)) throw new TypeError('zetMandekking: onbekende wedstrijd of kant');
    const t = m.T[kant];
    if (opId === null || opId === undefined || opId === '') {
      t.md = null;
      return { ok: true };
    }
    const iOp = slotVan(m.T[1 - kant], opId);
    const iDoor = slotVan(t, doorId);
    if (iOp < 0 || iDoor < 0) return { ok: false, fout: L2('Beide spelers moeten in het veld staan.', 'Both players must be on the pitch.') };
    if (iDoor === 0) return { ok: false, fout: L2('Je keeper kan niemand mandekken.', 'Your goalkeeper cannot man-mark anyone.') };
    if (iOp === 0) return { ok: false, fout: L2('Een keeper mandekken heeft geen zin.', 'There is no point in man-marking a goalkeeper.') };
    t.md = { op: opId, door: doorId };
    return { ok: true };
  }

  // The side's man-marking while both players are on the pitch; it ends by
  // itself as soon as either has left.
  function mandekking(m, kant) {
    const t = m.T[kant];
    const md = t.md;
    if (!md) return null;
    if (slotVan(m.T[1 - kant], md.op) > 0 && slotVan(t, md.door) > 0) return md;
    t.md = null;
    return null;
  }

  Object.assign(E, {
    MENTALITEIT, MENT_VOLGORDE, MAX_WISSELS, OEFEN_WISSELS, WISSELMOMENTEN, OEFEN_MOMENTEN, SCHORS,
    mentaliteit, geldigeMentaliteit, mentaliteitNaam, geschorst, metSoort, huidigeSoort,
    beschikbaar, rotatie, kiesElf, autoOpstelling, maakKant, teamCache, controleerOpstelling, ruimOpstellingOp,
    leiderschap, specialisten, rollenInWedstrijd, nieuwePm, maakTeam,
    elftalKracht, opstellingKracht, clubKracht, instrVoorVerschil, verwachteInstr,
    nieuwSlot, slotInfo, opstellingBij, begStap, eindStap, opstellingGewijzigd, laatCachesLos, slotKracht, mentaliteitVan, roepActief, roepFactor, instrFactoren, rolFactoren, sterkte, sterkteIn,
    zetMandekking, mandekking, slotVan, spelerVanMatch, fitInMatch, weerF, stafEffect,
  });
})();
