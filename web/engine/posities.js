/* Positions, formations, roles and suitability.
   Owns the tactical vocabulary of the match engine: the fourteen position
   codes and their lines, the formations (FORMATIES), how well a player suits
   a position (VERWANT, `past`, `rolFactor`, `kracht`), a player's six
   attributes (`eigenschappen`), the roles and duties of a slot with their
   effects (ROLLEN_PLEK, TAKEN, `plekEffect`, `rolFactoren`), the player and
   team instructions (SPELERSINSTR, INSTRUCTIES, `instrFactor`), the set-piece
   routines (HERVATTINGEN, `kiesHerv`), a player's character (KARAKTERS) and
   his hidden traits (`verborgen`).
   Everything here is pure calculation on player records; nothing draws from
   a match's generator. Derived values that follow from a player's id alone
   (his hidden traits) are cached on the player record as non-enumerable
   fields, so they are never saved; the fixed numbers behind his attributes
   are hashed anew when the attributes are worked out (cheaper than keeping
   them for every player of the world).
   Every table that is looked up with a value from a save or from outside is
   a null-prototype record: "__proto__" or "constructor" finds nothing.
   Caches: on the player record (non-enumerable, checked against what they
   follow from) the row of shares per position, the role the assistant gives
   per position and the hidden traits; in the module the fixed numbers
   behind a club's set-piece habits.
   Attached to Engine under the names listed at the bottom. */
(function () {
  'use strict';

  // Globals used in hot loops, bound once: in some hosts (a vm context under
  // Node) every reach for a global costs far more than a local.
  const Math = globalThis.Math;
  const Number = globalThis.Number;
  const Object = globalThis.Object;
  const Array = globalThis.Array;
  const Infinity = globalThis.Infinity;
  const String = globalThis.String;

  const E = globalThis.Engine || (globalThis.Engine = {});
  const { tabel, klem, verborgenVeld } = E;  // shared helpers of the engine core (kern.js)

  const heeft = (o, k) => !!o && typeof o === 'object' && Object.prototype.hasOwnProperty.call(o, k);
  function tekst(paar) {
    return typeof globalThis.L === 'function' ? globalThis.L(paar[0], paar[1]) : paar[0];
  }
  function vast(tekstId) {
    return E.vastGetal(tekstId);
  }
  // the chance file is loaded before this one
  const vastGetallen = E.vastGetallen;

  // ---- positions and lines --------------------------------------------------

  const POSITIES = ['K', 'RB', 'LB', 'CV', 'RVB', 'LVB', 'VM', 'CM', 'AM', 'RM', 'LM', 'RA', 'LA', 'SP'];
  const LIJN_VAN = tabel({
    K: 'K', RB: 'V', LB: 'V', CV: 'V', RVB: 'V', LVB: 'V',
    VM: 'M', CM: 'M', AM: 'M', RM: 'M', LM: 'M', RA: 'A', LA: 'A', SP: 'A',
  });
  const LIJN_NR = tabel({ K: 0, V: 1, M: 2, A: 3 });
  const LIJNEN = ['K', 'V', 'M', 'A'];
  const VLEUGEL = tabel({ RVB: 'R', LVB: 'L' });
  const POSITIE_NAAM = tabel({
    K: ['keeper', 'goalkeeper'],
    RB: ['rechtsback', 'right-back'],
    LB: ['linksback', 'left-back'],
    CV: ['centrale verdediger', 'centre-back'],
    RVB: ['rechter vleugelverdediger', 'right wing-back'],
    LVB: ['linker vleugelverdediger', 'left wing-back'],
    VM: ['verdedigende middenvelder', 'defensive midfielder'],
    CM: ['centrale middenvelder', 'central midfielder'],
    AM: ['aanvallende middenvelder', 'attacking midfielder'],
    RM: ['rechtermiddenvelder', 'right midfielder'],
    LM: ['linkermiddenvelder', 'left midfielder'],
    RA: ['rechtsbuiten', 'right winger'],
    LA: ['linksbuiten', 'left winger'],
    SP: ['spits', 'striker'],
  });

  // ---- formations -----------------------------------------------------------

  const FORMATIE_VOLGORDE = ['4-3-3', '4-4-2', '4-2-3-1', '3-5-2', '3-4-3', '5-3-2', '5-4-1', '4-1-4-1',
    '4-4-1-1', '4-1-2-1-2', '4-3-1-2', '3-4-2-1', '4-3-2-1', '4-2-4'];
  const FORMATIES = tabel({
    '4-3-3': ['K', 'RB', 'CV', 'CV', 'LB', 'VM', 'CM', 'CM', 'RA', 'SP', 'LA'],
    '4-4-2': ['K', 'RB', 'CV', 'CV', 'LB', 'RM', 'CM', 'CM', 'LM', 'SP', 'SP'],
    '4-2-3-1': ['K', 'RB', 'CV', 'CV', 'LB', 'VM', 'VM', 'RA', 'AM', 'LA', 'SP'],
    '3-5-2': ['K', 'CV', 'CV', 'CV', 'RVB', 'VM', 'CM', 'CM', 'LVB', 'SP', 'SP'],
    '3-4-3': ['K', 'CV', 'CV', 'CV', 'RVB', 'CM', 'CM', 'LVB', 'RA', 'SP', 'LA'],
    '5-3-2': ['K', 'RVB', 'CV', 'CV', 'CV', 'LVB', 'VM', 'CM', 'CM', 'SP', 'SP'],
    '5-4-1': ['K', 'RB', 'CV', 'CV', 'CV', 'LB', 'RM', 'CM', 'CM', 'LM', 'SP'],
    '4-1-4-1': ['K', 'RB', 'CV', 'CV', 'LB', 'VM', 'RM', 'CM', 'CM', 'LM', 'SP'],
    '4-4-1-1': ['K', 'RB', 'CV', 'CV', 'LB', 'RM', 'CM', 'CM', 'LM', 'AM', 'SP'],
    '4-1-2-1-2': ['K', 'RB', 'CV', 'CV', 'LB', 'VM', 'CM', 'CM', 'AM', 'SP', 'SP'],
    '4-3-1-2': ['K', 'RB', 'CV', 'CV', 'LB', 'CM', 'CM', 'CM', 'AM', 'SP', 'SP'],
    '3-4-2-1': ['K', 'CV', 'CV', 'CV', 'RVB', 'CM', 'CM', 'LVB', 'AM', 'AM', 'SP'],
    '4-3-2-1': ['K', 'RB', 'CV', 'CV', 'LB', 'CM', 'CM', 'CM', 'AM', 'AM', 'SP'],
    '4-2-4': ['K', 'RB', 'CV', 'CV', 'LB', 'CM', 'CM', 'RA', 'SP', 'SP', 'LA'],
  });
  const STANDAARD_FORMATIE = '4-3-3';

  // A formation name as the engine reads it: unknown names are 4-3-3.
  function formatie(naam) {
    return typeof naam === 'string' && FORMATIES[naam] ? naam : STANDAARD_FORMATIE;
  }
  function bestaatFormatie(naam) {
    return typeof naam === 'string' && !!FORMATIES[naam];
  }
  // The eleven position codes of a formation (a copy).
  function plekken(naam) {
    return FORMATIES[formatie(naam)].slice();
  }
  // The lines of the eleven slots.
  function lijnen(naam) {
    return FORMATIES[formatie(naam)].map((c) => LIJN_VAN[c]);
  }

  // ---- suitability ----------------------------------------------------------

  const VERWANT_PAREN = [
    ['RB', 'LB', 0.92], ['RB', 'CV', 0.86], ['LB', 'CV', 0.86], ['RB', 'RM', 0.9], ['LB', 'LM', 0.9],
    ['RB', 'RA', 0.82], ['LB', 'LA', 0.82], ['CV', 'VM', 0.9], ['VM', 'CM', 0.95], ['CM', 'AM', 0.94],
    ['VM', 'AM', 0.85], ['RM', 'RA', 0.97], ['LM', 'LA', 0.97],
    ['RM', 'LA', 0.92], ['LM', 'RA', 0.92], ['RM', 'CM', 0.9], ['LM', 'CM', 0.9], ['RM', 'AM', 0.92],
    ['LM', 'AM', 0.92], ['RA', 'AM', 0.92], ['LA', 'AM', 0.92], ['SP', 'RA', 0.9], ['SP', 'LA', 0.9],
    ['SP', 'AM', 0.9], ['SP', 'RM', 0.84], ['RM', 'LM', 0.94],
    ['SP', 'LM', 0.84], ['RB', 'RVB', 0.93], ['LB', 'LVB', 0.93], ['RM', 'RVB', 0.9], ['LM', 'LVB', 0.9],
    ['RA', 'RVB', 0.82], ['LA', 'LVB', 0.82], ['RVB', 'LVB', 0.88], ['RB', 'LVB', 0.86], ['LB', 'RVB', 0.86],
    ['CV', 'RVB', 0.8], ['CV', 'LVB', 0.8], ['RA', 'LA', 0.95],
  ];
  const VERWANT = tabel({});
  for (const [a, b, w] of VERWANT_PAREN) {
    VERWANT[a + '-' + b] = w;
    VERWANT[b + '-' + a] = w;
  }

  function berekenPast(eigen, plek) {
    if (eigen === plek) return 1;
    const w = VERWANT[eigen + '-' + plek];
    if (w !== undefined) return w;
    if (eigen === 'K' || plek === 'K') return 0.4;
    const afstand = Math.abs(LIJN_NR[LIJN_VAN[eigen]] - LIJN_NR[LIJN_VAN[plek]]);
    return afstand === 0 ? 0.84 : afstand === 1 ? 0.76 : 0.66;
  }
  // Every pair is worked out once, at load.
  const PAST = tabel({});
  for (const a of POSITIES) {
    const rij = tabel({});
    for (const b of POSITIES) rij[b] = berekenPast(a, b);
    PAST[a] = rij;
  }

  // Suitability of a player of position `eigen` on slot `plek` (0.4 to 1).
  function past(eigen, plek) {
    const rij = PAST[eigen];
    const w = rij && rij[plek];
    return w === undefined ? 0.4 : w;
  }

  const STANDAARD_ROL = tabel({ K: 'K', V: 'CV', M: 'CM', A: 'SP' });

  function eigenPositie(s) {
    if (s && typeof s.rol === 'string' && PAST[s.rol]) return s.rol;
    return STANDAARD_ROL[s && s.pos] || 'CM';
  }

  // The hidden caches of a player record, in one hidden member made once:
  // `rf` (rolFactorInfo), `rol` (besteRolVoor), `verb` (verborgen), `spec`
  // (the line-up file's specWaarden), each null until made, and training's
  // aptitude `talent` and potential `pot` with the seed `potZ` it was
  // worked out for. One member made whole rather than each added on its
  // own: every member added is a change of shape, and players of many
  // shapes make every read of a player slow.
  function spelerCaches(s) {
    const h = s._sp;
    return h !== undefined ? h : verborgenVeld(s, '_sp', { rf: null, rol: null, verb: null, spec: null, talent: undefined, pot: undefined, potZ: undefined });
  }

  const POS_NR = tabel({});
  POSITIES.forEach((c, j) => { POS_NR[c] = j; });

  // Share of his ability a player keeps on a slot (0.4 to 1), from the
  // player's cached row of shares.
  function rolFactor(s, plek) {
    const j = POS_NR[plek];
    if (!s || j === undefined) return 0.4;
    return s.lp ? berekenRolFactor(s, plek) : rolFactorRij(s)[j];
  }

  function berekenRolFactor(s, plek) {
    if (!s || !PAST[plek]) return 0.4;
    const kant = VLEUGEL[plek];
    if (kant && typeof s.wb === 'string' && s.wb.indexOf(kant) >= 0) return 1;
    let f = past(eigenPositie(s), plek);
    if (typeof s.rol2 === 'string' && PAST[s.rol2]) {
      const f2 = 0.97 * past(s.rol2, plek);
      if (f2 > f) f = f2;
    }
    if (s.breed && s.pos === LIJN_VAN[plek] && f < 0.93) f = 0.93;
    const lp = s.lp;
    if (lp && typeof lp === 'object' && Object.prototype.hasOwnProperty.call(lp, plek)) {
      const g = +lp[plek];
      if (g > f) f = Math.min(1, g);
    }
    return f;
  }

  // The share of his ability a player keeps on each of the fourteen
  // positions (in POSITIES order), cached on the player while his positions
  // stay the same. Players with learned positions are worked out each time,
  // since training changes those shares in place.
  function rolFactorRij(s) {
    return rolFactorInfo(s, false).rij;
  }

  // The fourteen position indexes ordered by the player's share, highest
  // first (equal shares in POSITIES order); cached like `rolFactorRij`.
  function rolFactorOrde(s) {
    return rolFactorInfo(s, true).orde;
  }

  // Both at once, { rij, orde } (the order only when `metOrde`): the
  // assistant's choice asks for both for every player of both squads, and
  // the cache is checked once.
  // The row follows from the player's position fields alone, and the world
  // has only some hundreds of different sets of them: a record per set is
  // kept in the module and shared by every player with that set (read only,
  // never changed), so the first matches of a season, which reach some
  // 40,000 players, work out a row and its order once per set, not per player.
  const RIJEN = new Map();
  function rolFactorInfo(s, metOrde) {
    let c = null;
    if (s && !s.lp) {
      const h = spelerCaches(s);
      c = h.rf;
      if (!(c && c.rol === s.rol && c.rol2 === s.rol2 && c.breed === s.breed && c.pos === s.pos && c.wb === s.wb)) {
        c = h.rf = gedeeldeRij(s);
      }
    } else {
      c = { rij: berekenRij(s), orde: null };
    }
    if (metOrde && !c.orde) {
      const rij = c.rij;
      c.orde = POSITIES.map((_, j) => j).sort((a, b) => (rij[b] - rij[a]) || (a - b));
    }
    return c;
  }
  // The shared record of a player's position fields; one of his own when a
  // kept record under the same key has other fields (values that only read
  // alike as text).
  function gedeeldeRij(s) {
    const sleutel = s.rol + '|' + s.rol2 + '|' + s.breed + '|' + s.pos + '|' + s.wb;
    const c = RIJEN.get(sleutel);
    if (c !== undefined && c.rol === s.rol && c.rol2 === s.rol2 && c.breed === s.breed && c.pos === s.pos && c.wb === s.wb) return c;
    const nieuw = { rol: s.rol, rol2: s.rol2, breed: s.breed, pos: s.pos, wb: s.wb, rij: berekenRij(s), orde: null };
    if (c === undefined) RIJEN.set(sleutel, nieuw);
    return nieuw;
  }
  // Plain lists rather than typed arrays: a short typed array of doubles
  // keeps its numbers in a separate block of memory, and the assistant reads
  // these rows for every player of both squads of every match.
  function berekenRij(s) {
    const rij = [];
    for (let j = 0; j < POSITIES.length; j++) rij.push(berekenRolFactor(s, POSITIES[j]));
    return rij;
  }

  function spelerVm(s) {
    const vm = s && s.vm;
    return typeof vm === 'number' && vm > 0 ? vm : 1;
  }

  // A player's strength on a slot at a fitness (0 to 100).
  function kracht(s, fit, plek) {
    if (!s) return 0;
    const f = typeof fit === 'number' ? fit : 100;
    return (s.score || 0) * rolFactor(s, plek) * (0.8 + 0.2 * f / 100) * spelerVm(s);
  }

  // ---- attributes -------------------------------------------------------------

  const EIG_VELD = ['snelheid', 'techniek', 'passen', 'afwerken', 'verdedigen', 'fysiek'];
  const EIG_KEEPER = ['reflexen', 'positie', 'eentegeneen', 'hogeballen', 'trappen', 'concentratie'];
  const EIG_NAAM = tabel({
    snelheid: ['snelheid', 'pace'],
    techniek: ['techniek', 'technique'],
    passen: ['passen', 'passing'],
    afwerken: ['afwerken', 'finishing'],
    verdedigen: ['verdedigen', 'defending'],
    fysiek: ['kracht en conditie', 'strength and stamina'],
    reflexen: ['reflexen', 'reflexes'],
    positie: ['positie kiezen', 'positioning'],
    eentegeneen: ['één tegen één', 'one-on-ones'],
    hogeballen: ['hoge ballen', 'aerial ability'],
    trappen: ['uittrappen', 'distribution'],
    concentratie: ['concentratie', 'concentration'],
  });
  // Weights by line, in weight order (each row sums to 1).
  const EIG_GEWICHT = tabel({
    K: [['reflexen', 0.26], ['positie', 0.2], ['eentegeneen', 0.16], ['hogeballen', 0.16], ['trappen', 0.1], ['concentratie', 0.12]],
    V: [['verdedigen', 0.34], ['fysiek', 0.22], ['snelheid', 0.14], ['passen', 0.14], ['techniek', 0.1], ['afwerken', 0.06]],
    M: [['passen', 0.28], ['techniek', 0.24], ['fysiek', 0.14], ['verdedigen', 0.12], ['snelheid', 0.12], ['afwerken', 0.1]],
    A: [['afwerken', 0.3], ['snelheid', 0.22], ['techniek', 0.22], ['fysiek', 0.12], ['passen', 0.1], ['verdedigen', 0.04]],
  });
  const EIG_PROFIEL = tabel({
    K: tabel({}),
    V: tabel({ verdedigen: 4, fysiek: 3, passen: -2, techniek: -4, afwerken: -14 }),
    M: tabel({ passen: 4, techniek: 3, verdedigen: -3, snelheid: -1, afwerken: -5 }),
    A: tabel({ afwerken: 5, snelheid: 3, techniek: 2, passen: -4, fysiek: -2, verdedigen: -20 }),
  });
  const LEEFTIJD_MIN = tabel({ snelheid: -0.6, passen: 0.3, positie: 0.3, concentratie: 0.3 });

  // Per line (the four of LIJNEN), everything the attributes need, in
  // weight order: the keys, the weights, the ends of the texts whose fixed
  // numbers spread a player's attributes (":" and the key), the profile
  // offsets and the age factors; and for each attribute in the canonical key
  // order (EIG_KEEPER or EIG_VELD), its place in the weight order. One
  // record per line: a new game works out the attributes of every player.
  const EIG_LIJN = tabel({});
  for (const l of LIJNEN) {
    const keys = EIG_GEWICHT[l].map(([k]) => k);
    const volgorde = l === 'K' ? EIG_KEEPER : EIG_VELD;
    EIG_LIJN[l] = {
      lijn: l,
      keeper: l === 'K',
      keys,
      gewicht: EIG_GEWICHT[l].map(([, w]) => w),
      einden: keys.map((k) => ':' + k),
      offset: keys.map((k) => EIG_PROFIEL[l][k] || 0),
      leeftijd: keys.map((k) => LEEFTIJD_MIN[k] || 0),
      volgorde,
      plaats: volgorde.map((k) => keys.indexOf(k)),
    };
  }

  // The line a player's attributes follow (midfield's when unknown).
  function attribuutLijn(s) {
    const l = s && (s.pos0 || s.pos);
    return EIG_GEWICHT[l] ? l : 'M';
  }

  const VAST = new Float64Array(6);
  const RUW = new Float64Array(6);
  const WAARDE = new Int32Array(6);

  // The attribute record from the values in weight order, its keys in the
  // canonical order, so every record has one of two shapes. Written out as
  // literals: a new game makes one for every player.
  function eigRecord(lk, w) {
    const p = lk.plaats;
    if (lk.keeper) {
      return { reflexen: w[p[0]], positie: w[p[1]], eentegeneen: w[p[2]], hogeballen: w[p[3]], trappen: w[p[4]], concentratie: w[p[5]] };
    }
    return { snelheid: w[p[0]], techniek: w[p[1]], passen: w[p[2]], afwerken: w[p[3]], verdedigen: w[p[4]], fysiek: w[p[5]] };
  }

  // The six attributes of a player (with his dynamic record for the
  // training offsets). Cached on the player as `eig`; the record is replaced
  // whenever a value changes, so a caller may keep the one it got.
  // The fixed spread (the profile offset plus the player's fixed number per
  // attribute) is worked out anew each time: with the id hashed once it
  // costs less than keeping it on every player of the world would.
  function eigenschappen(s, dyn) {
    if (!s) return null;
    const lk = EIG_LIJN[attribuutLijn(s)];
    const keys = lk.keys;
    const gewicht = lk.gewicht;
    const offset = lk.offset;
    const leeftijd = lk.leeftijd;
    vastGetallen(String(s.id), lk.einden, VAST);
    const at = dyn && dyn.at && typeof dyn.at === 'object' ? dyn.at : null;
    const lft = typeof s.lft === 'number' ? s.lft : 26;
    const score = typeof s.score === 'number' ? s.score : 50;
    let gem = 0;
    for (let i = 0; i < keys.length; i++) {
      let r = offset[i] + (VAST[i] - 0.5) * 14;
      if (at && Object.prototype.hasOwnProperty.call(at, keys[i])) r += +at[keys[i]] || 0;
      const lm = leeftijd[i];
      if (lm) r += (lft - 27) * lm;
      RUW[i] = r;
      gem += gewicht[i] * r;
    }
    for (let i = 0; i < keys.length; i++) WAARDE[i] = klem(15, 99, Math.round(score + RUW[i] - gem));
    // an unchanged record is kept
    const oud = s.eig;
    if (oud && typeof oud === 'object') {
      const volgorde = lk.volgorde;
      const plaats = lk.plaats;
      let zelfde = true;
      for (let j = 0; j < volgorde.length; j++) if (oud[volgorde[j]] !== WAARDE[plaats[j]]) { zelfde = false; break; }
      if (zelfde) return oud;
    }
    const uit = eigRecord(lk, WAARDE);
    s.eig = uit;
    return uit;
  }

  // The attributes as cached on the player (worked out without training
  // offsets when nothing has cached them yet).
  function eigVan(s) {
    if (!s) return null;
    const e = s.eig;
    return e && typeof e === 'object' ? e : eigenschappen(s, null);
  }

  function eigenschapNaam(k) {
    const p = EIG_NAAM[k];
    return p ? tekst(p) : String(k);
  }

  // ---- roles and duties ---------------------------------------------------------

  const GROEP = tabel({ RVB: 'VB', LVB: 'VB', RB: 'B', LB: 'B', RM: 'M', LM: 'M', RA: 'A', LA: 'A' });
  function plekGroep(plek) {
    if (GROEP[plek]) return GROEP[plek];
    return PAST[plek] ? plek : null;
  }

  function rol(rv, eff, eig, nl, en) {
    return { rv, eff: tabel(eff), eig, label: [nl, en] };
  }
  const ROLLEN_PLEK = tabel({
    K: [rol('meevoetballend', { ctl: 0.012, def: -0.004 }, 'trappen', 'Meevoetballende keeper', 'Sweeper keeper')],
    VB: [
      rol('compleet', { att: 0.014, def: -0.012, voorzet: 1.5 }, 'snelheid', 'Complete vleugelverdediger', 'Complete wing-back'),
      rol('omgekeerd', { ctl: 0.013, def: -0.004, voorzet: 0.6 }, 'passen', 'Omgekeerde vleugelverdediger', 'Inverted wing-back'),
      rol('verdedigend', { def: 0.01, att: -0.006, voorzet: 0.8 }, 'verdedigen', 'Verdedigende vleugelverdediger', 'Defensive wing-back'),
    ],
    B: [
      rol('aanvallend', { att: 0.012, def: -0.012, voorzet: 1.4 }, 'snelheid', 'Aanvallende back', 'Wing-back'),
      rol('inschuivend', { ctl: 0.012, voorzet: 0.6 }, 'passen', 'Inschuivende back', 'Inverted full-back'),
      rol('verdedigend', { def: 0.01, att: -0.008, voorzet: 0.7 }, 'verdedigen', 'Verdedigende back', 'Defensive full-back'),
    ],
    CV: [
      rol('opbouwend', { ctl: 0.012, def: -0.004 }, 'passen', 'Opbouwende verdediger', 'Ball-playing defender'),
      rol('stopper', { def: 0.012, ctl: -0.004, fout: 1.35 }, 'verdedigen', 'Stopper', 'Stopper'),
    ],
    VM: [
      rol('controleur', { def: 0.014, att: -0.006 }, 'verdedigen', 'Controleur', 'Anchor'),
      rol('regisseur', { ctl: 0.015, def: -0.006, assist: 1.5 }, 'passen', 'Diepe spelmaker', 'Deep-lying playmaker'),
    ],
    CM: [
      rol('spelmaker', { ctl: 0.013, def: -0.004, assist: 1.5 }, 'passen', 'Spelmaker', 'Playmaker'),
      rol('opkomend', { att: 0.012, def: -0.008, schot: 1.4 }, 'afwerken', 'Opkomende middenvelder', 'Advanced midfielder'),
      rol('ballenafpakker', { def: 0.012, att: -0.004, ctl: -0.004, fout: 1.25 }, 'verdedigen', 'Ballenafpakker', 'Ball-winner'),
    ],
    AM: [
      rol('spelmaker', { ctl: 0.012, assist: 1.5, schot: 0.85 }, 'passen', 'Nummer 10', 'Number 10'),
      rol('schaduwspits', { att: 0.014, ctl: -0.006, schot: 1.5 }, 'afwerken', 'Schaduwspits', 'Shadow striker'),
    ],
    M: [
      rol('binnenkomend', { ctl: 0.006, schot: 1.4, voorzet: 0.6 }, 'techniek', 'Naar binnen komende middenvelder', 'Inside midfielder'),
      rol('verdedigend', { def: 0.01, att: -0.008 }, 'verdedigen', 'Verdedigende buitenspeler', 'Defensive winger'),
    ],
    A: [
      rol('binnendringend', { att: 0.006, schot: 1.5, voorzet: 0.6 }, 'techniek', 'Binnendringende vleugelspits', 'Inside forward'),
      rol('diepgaand', { att: 0.008, ctl: -0.005, counter: 1.3 }, 'snelheid', 'Diepgaande vleugelspits', 'Raumdeuter-style runner'),
    ],
    SP: [
      rol('targetman', { ctl: 0.004, kop: 1.6 }, 'fysiek', 'Targetman', 'Target man'),
      rol('diepgaand', { att: 0.01, ctl: -0.006, counter: 1.4 }, 'snelheid', 'Diepgaande spits', 'Advanced forward'),
      rol('valse9', { ctl: 0.012, assist: 1.5, schot: 0.8 }, 'passen', 'Valse negen', 'False nine'),
    ],
  });
  const STANDAARD_LABEL = tabel({
    K: ['Keeper', 'Goalkeeper'], VB: ['Vleugelverdediger', 'Wing-back'], B: ['Back', 'Full-back'],
    CV: ['Centrale verdediger', 'Centre-back'], VM: ['Verdedigende middenvelder', 'Defensive midfielder'],
    CM: ['Middenvelder', 'Central midfielder'], AM: ['Aanvallende middenvelder', 'Attacking midfielder'],
    M: ['Buitenspeler', 'Wide midfielder'], A: ['Vleugelspits', 'Winger'], SP: ['Spits', 'Striker'],
  });

  const TAKEN = tabel({
    verdedigend: { eff: tabel({ att: -0.006, def: 0.006, schot: 0.75, assist: 0.85 }), moe: 0.95, label: ['Verdedigend', 'Defend'] },
    ondersteunend: { eff: tabel({}), moe: 1, label: ['Ondersteunend', 'Support'] },
    aanvallend: { eff: tabel({ att: 0.006, def: -0.006, schot: 1.25, assist: 1.1 }), moe: 1.05, label: ['Aanvallend', 'Attack'] },
  });
  const TAAK_VOLGORDE = ['verdedigend', 'ondersteunend', 'aanvallend'];
  // Attributes a duty asks of a line.
  const TAAK_EIG = tabel({
    aanvallend: tabel({ V: ['snelheid', 'passen', 'fysiek'], M: ['snelheid', 'afwerken', 'fysiek'], A: ['snelheid', 'afwerken', 'fysiek'] }),
    verdedigend: tabel({ V: ['verdedigen', 'fysiek'], M: ['verdedigen', 'fysiek'], A: ['verdedigen', 'fysiek'] }),
    ondersteunend: tabel({}),
  });

  function rolRecord(plek, rv) {
    const lijst = ROLLEN_PLEK[plekGroep(plek)];
    if (!lijst) return null;
    for (const r of lijst) if (r.rv === rv) return r;
    return null;
  }
  // The roles a position can be given: `standaard` first, then the table's.
  function rolOpties(plek) {
    const lijst = ROLLEN_PLEK[plekGroep(plek)] || [];
    return ['standaard'].concat(lijst.map((r) => r.rv));
  }
  function geldigeRol(plek, rv) {
    return rolRecord(plek, rv) ? rv : 'standaard';
  }
  function geldigeTaak(plek, tk) {
    if (plek === 'K') return 'ondersteunend';
    return typeof tk === 'string' && TAKEN[tk] ? tk : 'ondersteunend';
  }
  function rolNaam(plek, rv) {
    const r = rolRecord(plek, rv);
    if (r) return tekst(r.label);
    const s = STANDAARD_LABEL[plekGroep(plek)];
    return s ? tekst(s) : String(rv);
  }
  function taakNaam(tk) {
    const t = TAKEN[tk];
    return t ? tekst(t.label) : String(tk);
  }

  function isKeeper(s) {
    return !!s && (s.pos === 'K' || s.rol === 'K');
  }

  // How well a player suits a role (0.3 to 1.6).
  function rolPast(s, plek, rv) {
    return rolRecordPast(s, rolRecord(plek, rv));
  }
  function rolRecordPast(s, r) {
    if (!r || !r.eig || !s) return 1;
    const eig = eigVan(s);
    const score = s.score || 0;
    const w = eig && typeof eig[r.eig] === 'number' ? eig[r.eig] : score;
    return klem(0.3, 1.6, 1 + 0.04 * (w - score));
  }

  // How well a player suits a duty (0.3 to 1.6).
  function taakPast(s, plek, tk) {
    if (!s || plek === 'K' || isKeeper(s) || tk === 'ondersteunend' || !TAKEN[tk]) return 1;
    const vraag = TAAK_EIG[tk][LIJN_VAN[plek]];
    if (!vraag || !vraag.length) return 1;
    const eig = eigVan(s);
    const score = s.score || 0;
    let som = 0;
    for (const k of vraag) som += eig && typeof eig[k] === 'number' ? eig[k] : score;
    return klem(0.3, 1.6, 1 + 0.04 * (som / vraag.length - score));
  }

  // The word the tactics screen shows for a suitability.
  function pastWoord(g) {
    if (g >= 1.15) return tekst(['past goed', 'a good fit']);
    if (g >= 0.9) return tekst(['past redelijk', 'a reasonable fit']);
    return tekst(['past minder', 'a poor fit']);
  }

  // The role the assistant gives a player on a position; remembered on the
  // player while his score and attribute values stay the same. The values
  // are compared by name: every attribute record has one of two shapes, and
  // a load by a name read from a list costs far more than a named one.
  function besteRolVoor(s, plek) {
    const e = s && s.eig;
    if (!e || typeof e !== 'object' || typeof plek !== 'string') return berekenBesteRol(s, plek);
    const keeper = e.reflexen !== undefined;
    const sleutels = keeper ? EIG_KEEPER : EIG_VELD;
    const h = spelerCaches(s);
    let c = h.rol;
    if (!c || c.score !== s.score || c.sleutels !== sleutels || !(keeper ? zelfdeKeeper(c.waarden, e) : zelfdeVeld(c.waarden, e))) {
      // read by name, and the roles per position in a plain list by the
      // position's number: the first matches of a season make this record
      // for some 40,000 players
      const waarden = keeper ? [e.reflexen, e.positie, e.eentegeneen, e.hogeballen, e.trappen, e.concentratie]
        : [e.snelheid, e.techniek, e.passen, e.afwerken, e.verdedigen, e.fysiek];
      c = h.rol = { score: s.score, sleutels, waarden, per: [] };
    }
    const j = POS_NR[plek];
    if (j === undefined) return berekenBesteRol(s, plek);
    let r = c.per[j];
    if (r === undefined) r = c.per[j] = berekenBesteRol(s, plek);
    return r;
  }

  // Whether kept values (in EIG_VELD or EIG_KEEPER order) are a record's.
  function zelfdeVeld(w, e) {
    return w[0] === e.snelheid && w[1] === e.techniek && w[2] === e.passen && w[3] === e.afwerken && w[4] === e.verdedigen && w[5] === e.fysiek;
  }
  function zelfdeKeeper(w, e) {
    return w[0] === e.reflexen && w[1] === e.positie && w[2] === e.eentegeneen && w[3] === e.hogeballen && w[4] === e.trappen && w[5] === e.concentratie;
  }

  function berekenBesteRol(s, plek) {
    let beste = 'standaard';
    let lat = 1.12;
    for (const r of ROLLEN_PLEK[plekGroep(plek)] || []) {
      // the role record itself (each role name is listed once per position)
      const g = rolRecordPast(s, r);
      if (g > lat) { beste = r.rv; lat = g; }
    }
    return beste;
  }

  const ADD_KEYS = ['att', 'def', 'ctl'];
  const FACTOR_KEYS = ['schot', 'kop', 'voorzet', 'assist', 'fout', 'counter'];
  // The effects of a role or duty as one row: the additive ones (0 where
  // none) in ADD_KEYS order, then the factors (1 where none) in FACTOR_KEYS
  // order. A slot's effect is worked out for every slot of every match.
  function effectRij(eff) {
    return ADD_KEYS.map((k) => eff[k] || 0).concat(FACTOR_KEYS.map((k) => (eff[k] !== undefined ? eff[k] : 1)));
  }
  const GEEN_EFFECT = effectRij({});
  for (const groep of Object.keys(ROLLEN_PLEK)) for (const r of ROLLEN_PLEK[groep]) r.effRij = effectRij(r.eff);
  for (const tk of TAAK_VOLGORDE) TAKEN[tk].effRij = effectRij(TAKEN[tk].eff);

  // A role's or duty's additive share: a positive one grows with the
  // suitability, a negative duty share grows when the player suits it badly.
  function rolDeel(rw, g) {
    return rw > 0 ? rw * g : rw;
  }
  function taakDeel(tw, gt) {
    return tw > 0 ? tw * gt : (tw < 0 && gt < 1 ? tw * (2 - gt) : tw);
  }
  // A factor above 1 counts with the suitability.
  function factorDeel(w, g) {
    return w > 1 ? 1 + (w - 1) * g : w;
  }

  // The effect of one slot's role and duty with this player:
  // { att, def, ctl, schot, kop, voorzet, assist, fout, counter }.
  function berekenPlekEffect(s, plek, rv, tk) {
    const r = rolRecord(plek, rv);
    const t = TAKEN[geldigeTaak(plek, tk)];
    const g = s ? rolRecordPast(s, r) : 1;
    const gt = s && plek !== 'K' ? taakPast(s, plek, tk) : 1;
    const rr = r ? r.effRij : GEEN_EFFECT;
    const tr = t.effRij;
    return {
      att: rolDeel(rr[0], g) + taakDeel(tr[0], gt),
      def: rolDeel(rr[1], g) + taakDeel(tr[1], gt),
      ctl: rolDeel(rr[2], g) + taakDeel(tr[2], gt),
      schot: factorDeel(rr[3], g) * factorDeel(tr[3], gt),
      kop: factorDeel(rr[4], g) * factorDeel(tr[4], gt),
      voorzet: factorDeel(rr[5], g) * factorDeel(tr[5], gt),
      assist: factorDeel(rr[6], g) * factorDeel(tr[6], gt),
      fout: factorDeel(rr[7], g) * factorDeel(tr[7], gt),
      counter: factorDeel(rr[8], g) * factorDeel(tr[8], gt),
    };
  }

  // The effect of a match slot { rol, rv, tk, id } with its player record;
  // cached while player, position, role and duty stay the same: in `cache`
  // when the caller keeps one for the slot ({ id, rol, rv, tk, w } in its own
  // hidden record), else on the slot as a non-enumerable field.
  function plekEffect(slot, s, cache) {
    let c = cache || slot._eff;
    const id = slot.id || null;
    if (c && c.id === id && c.rol === slot.rol && c.rv === slot.rv && c.tk === slot.tk) return c.w;
    const w = berekenPlekEffect(id ? s : null, slot.rol, slot.rv, slot.tk);
    if (!c) c = verborgenVeld(slot, '_eff', { id: null, rol: null, rv: null, tk: null, w: null });
    c.id = id; c.rol = slot.rol; c.rv = slot.rv; c.tk = slot.tk; c.w = w;
    return w;
  }

  // ---- player instructions ------------------------------------------------------

  const SPELERSINSTR = tabel({
    schot: tabel({
      minder: { schot: 0.6, ctl: 0.002, att: -0.002, label: ['Schiet minder', 'Shoot less often'] },
      normaal: {},
      vaker: { schot: 1.6, raak: 0.93, att: 0.004, ctl: -0.002, label: ['Schiet vaker (ook van verder weg)', 'Shoot more often (also from distance)'] },
    }),
    pass: tabel({
      veilig: { ctl: 0.004, assist: 0.8, label: ['Speelt de bal veilig', 'Play safe passes'] },
      normaal: {},
      risico: { ctl: -0.004, att: 0.004, assist: 1.35, label: ['Neemt risico in de pass', 'Take risks with passes'] },
    }),
  });

  // A stored player instruction record, normalised.
  function leesSI(si) {
    const uit = { schot: 'normaal', pass: 'normaal' };
    if (si && typeof si === 'object') {
      if (heeft(si, 'schot') && typeof si.schot === 'string' && SPELERSINSTR.schot[si.schot]) uit.schot = si.schot;
      if (heeft(si, 'pass') && typeof si.pass === 'string' && SPELERSINSTR.pass[si.pass]) uit.pass = si.pass;
    }
    return uit;
  }

  // The effect of one player's instructions:
  // { schot, raak, assist, ctl, att }, or null without instructions.
  function siEffect(si) {
    if (!si) return null;
    const n = leesSI(si);
    if (n.schot === 'normaal' && n.pass === 'normaal') return null;
    const a = SPELERSINSTR.schot[n.schot];
    const b = SPELERSINSTR.pass[n.pass];
    return {
      schot: a.schot || 1,
      raak: a.raak || 1,
      assist: b.assist || 1,
      ctl: (a.ctl || 0) + (b.ctl || 0),
      att: (a.att || 0) + (b.att || 0),
    };
  }

  function siNaam(soort, waarde) {
    const t = SPELERSINSTR[soort];
    const w = t && t[waarde];
    return w && w.label ? tekst(w.label) : '';
  }

  // ---- team instructions --------------------------------------------------------

  const INSTR_VOLGORDE = ['druk', 'tempo', 'stijl', 'breedte', 'linie', 'buitenspel', 'afronding', 'tijd'];
  const INSTR_STANDAARD = Object.freeze({
    druk: 'normaal', tempo: 'normaal', stijl: 'gemengd', breedte: 'normaal',
    linie: 'normaal', buitenspel: 'nee', afronding: 'normaal', tijd: 'nee',
  });
  function waarden(obj) {
    const t = tabel({});
    for (const k of Object.keys(obj)) t[k] = tabel(obj[k]);
    return t;
  }
  const INSTRUCTIES = tabel({
    druk: { label: ['Druk zetten', 'Pressing'], w: waarden({ laag: { def: 1.02, ctl: 0.93, moe: 0.9 }, normaal: {}, hoog: { def: 1.04, ctl: 1.05, moe: 1.15 } }) },
    tempo: { label: ['Tempo', 'Tempo'], w: waarden({ laag: { att: 0.96, ctl: 1.04, moe: 0.92 }, normaal: {}, hoog: { att: 1.05, ctl: 0.97, moe: 1.1 } }) },
    stijl: { label: ['Speelstijl', 'Playing style'], w: waarden({ balbezit: { ctl: 1.08, att: 0.98 }, gemengd: {}, counter: { ctl: 0.9 } }) },
    breedte: { label: ['Breedte in balbezit', 'Width in possession'], w: waarden({ smal: { ctl: 1.02, voorzet: 0.65, open: 1.12 }, normaal: {}, breed: { ctl: 0.99, voorzet: 1.35, open: 0.94, moe: 1.03 } }) },
    linie: { label: ['Verdedigingslinie', 'Defensive line'], w: waarden({ diep: { def: 1.02, ctl: 0.97, tegenCounter: 0.75 }, normaal: {}, hoog: { ctl: 1.03, att: 1.01, def: 0.99, tegenCounter: 1.22, moe: 1.03 } }) },
    buitenspel: { label: ['Buitenspelval', 'Offside trap'], w: waarden({ nee: {}, ja: { def: 1.025, tegenCounter: 1.12, tegenBuitenspel: 1.9 } }) },
    afronding: { label: ['Afronding', 'Final third'], w: waarden({ zestien: { att: 0.97, afstand: 0.45, kwal: 0.86, ctl: 1.01 }, normaal: {}, afstand: { att: 1.02, afstand: 2.1, kwal: 1.22 } }) },
    tijd: { label: ['Tijdrekken', 'Time-wasting'], w: waarden({ nee: {}, ja: {} }) },
  });
  const INSTR_WAARDE_NAAM = tabel({
    laag: ['Laag', 'Low'], normaal: ['Normaal', 'Normal'], hoog: ['Hoog', 'High'], balbezit: ['Balbezit', 'Possession'],
    gemengd: ['Gemengd', 'Mixed'], counter: ['Counter', 'Counter'], smal: ['Smal', 'Narrow'], breed: ['Breed', 'Wide'],
    diep: ['Diep', 'Deep'], nee: ['Nee', 'No'], ja: ['Ja', 'Yes'], zestien: ['Tot in de zestien', 'Into the box'],
    afstand: ['Van afstand', 'From distance'],
  });

  function geldigeInstr(soort, waarde) {
    const k = INSTRUCTIES[soort];
    return !!k && typeof waarde === 'string' && !!k.w[waarde];
  }

  // A stored team instruction record, normalised: every kind missing or
  // unknown takes its default.
  function leesInstr(instr) {
    // made from the defaults' record, so the player's side and the
    // computer's sides share one shape and the engine's reads of them stay fast
    const uit = standaardInstr();
    if (instr === null || instr === undefined) return uit;
    for (const k of INSTR_VOLGORDE) {
      const v = heeft(instr, k) ? instr[k] : undefined;
      uit[k] = geldigeInstr(k, v) ? v : INSTR_STANDAARD[k];
    }
    return uit;
  }
  // A new record of the defaults, its keys in INSTR_VOLGORDE order (every
  // side the computer runs starts from one).
  function standaardInstr() {
    return {
      druk: 'normaal', tempo: 'normaal', stijl: 'gemengd', breedte: 'normaal',
      linie: 'normaal', buitenspel: 'nee', afronding: 'normaal', tijd: 'nee',
    };
  }

  // Every factor key of the instruction values, and per kind and value a
  // row with its factor for each of them (1 where the value has none): the
  // product over the eight kinds then needs no lookups by key.
  const INSTR_FACTOREN = [];
  for (const k of INSTR_VOLGORDE) {
    for (const v of Object.keys(INSTRUCTIES[k].w)) {
      for (const f of Object.keys(INSTRUCTIES[k].w[v])) if (INSTR_FACTOREN.indexOf(f) < 0) INSTR_FACTOREN.push(f);
    }
  }
  const INSTR_FACTOR_NR = tabel({});
  INSTR_FACTOREN.forEach((f, j) => { INSTR_FACTOR_NR[f] = j; });
  const INSTR_RIJ = tabel({});
  for (const k of INSTR_VOLGORDE) {
    const rijen = tabel({});
    for (const v of Object.keys(INSTRUCTIES[k].w)) {
      const w = INSTRUCTIES[k].w[v];
      rijen[v] = Float64Array.from(INSTR_FACTOREN, (f) => (w[f] !== undefined ? w[f] : 1));
    }
    INSTR_RIJ[k] = rijen;
  }
  function instrRij(instr, k) {
    const rijen = INSTR_RIJ[k];
    return rijen[instr && instr[k]] || rijen[INSTR_STANDAARD[k]];
  }

  // The product over the eight kinds of the chosen value's factor `sleutel`.
  function instrFactor(instr, sleutel) {
    const j = INSTR_FACTOR_NR[sleutel];
    if (j === undefined) return 1;
    let f = 1;
    for (let i = 0; i < INSTR_VOLGORDE.length; i++) f *= instrRij(instr, INSTR_VOLGORDE[i])[j];
    return f;
  }

  // Every such product at once, written into `uit` under its key (in
  // INSTR_FACTOREN order); the same numbers as `instrFactor` per key.
  const PRODUCT = new Float64Array(INSTR_FACTOREN.length);
  function instrFactorenIn(instr, uit) {
    PRODUCT.fill(1);
    for (let i = 0; i < INSTR_VOLGORDE.length; i++) {
      const rij = instrRij(instr, INSTR_VOLGORDE[i]);
      for (let j = 0; j < rij.length; j++) PRODUCT[j] *= rij[j];
    }
    for (let j = 0; j < INSTR_FACTOREN.length; j++) uit[INSTR_FACTOREN[j]] = PRODUCT[j];
    return uit;
  }

  function instrNaam(soort) {
    const k = INSTRUCTIES[soort];
    return k ? tekst(k.label) : String(soort);
  }
  function instrWaardeNaam(waarde) {
    const p = INSTR_WAARDE_NAAM[waarde];
    return p ? tekst(p) : String(waarde);
  }

  // ---- set pieces ---------------------------------------------------------------

  const HERVATTINGEN = tabel({
    corner: { standaard: 'hoog', w: tabel({ hoog: ['Hoog voor het doel', 'High towards the goal'], eerste: ['Eerste paal', 'Near post'], tweede: ['Tweede paal', 'Far post'], kort: ['Kort nemen', 'Short'] }) },
    vrijetrap: { standaard: 'direct', w: tabel({ direct: ['Direct op doel', 'Direct at goal'], voorzet: ['Voorzet', 'Cross'] }) },
  });

  function geldigeHerv(soort, waarde) {
    const h = HERVATTINGEN[soort];
    return !!h && typeof waarde === 'string' && !!h.w[waarde];
  }
  function leesHerv(herv) {
    const uit = { corner: 'hoog', vrijetrap: 'direct' };
    if (herv && typeof herv === 'object') {
      if (heeft(herv, 'corner') && geldigeHerv('corner', herv.corner)) uit.corner = herv.corner;
      if (heeft(herv, 'vrijetrap') && geldigeHerv('vrijetrap', herv.vrijetrap)) uit.vrijetrap = herv.vrijetrap;
    }
    return uit;
  }
  function hervNaam(soort, waarde) {
    const h = HERVATTINGEN[soort];
    const p = h && h.w[waarde];
    return p ? tekst(p) : String(waarde);
  }

  // The fixed numbers behind a club's set-piece habits (a cache: they follow
  // from the club id alone).
  const HERV_GETALLEN = new Map();
  function hervGetallen(clubId) {
    const id = String(clubId);
    let v = HERV_GETALLEN.get(id);
    if (!v) {
      v = { herv: vast(id + ':herv'), vrijetrap: vast(id + ':vrijetrap') };
      HERV_GETALLEN.set(id, v);
    }
    return v;
  }

  // The set-piece habits of a side the computer runs, from its players on
  // the pitch (slots { rol, id } with player records given by `spelerVan`).
  function kiesHerv(clubId, opVeld) {
    let sterk = false;
    for (const s of opVeld || []) {
      if (!s || isKeeper(s)) continue;
      const e = eigVan(s);
      if (e && e.fysiek >= 82) { sterk = true; break; }
    }
    const v = hervGetallen(clubId);
    let corner;
    if (sterk) corner = 'tweede';
    else corner = v.herv < 0.5 ? 'hoog' : v.herv < 0.75 ? 'eerste' : 'kort';
    const vrijetrap = v.vrijetrap < 0.7 ? 'direct' : 'voorzet';
    return { corner, vrijetrap };
  }

  // ---- character and hidden traits ---------------------------------------------------

  const KARAKTERS = [
    { k: 'model', ontw: 1.25, deel: 0.05, naam: ['modelprofessional', 'model professional'] },
    { k: 'prof', ontw: 1.15, deel: 0.15, naam: ['professioneel', 'professional'] },
    { k: 'gedreven', ontw: 1.08, deel: 0.15, naam: ['gedreven', 'driven'] },
    { k: 'gewoon', ontw: 1, deel: 0.4, naam: ['evenwichtig', 'balanced'] },
    { k: 'wispel', ontw: 0.9, deel: 0.15, naam: ['wispelturig', 'temperamental'] },
    { k: 'lui', ontw: 0.78, deel: 0.1, naam: ['gemakzuchtig', 'casual'] },
  ];
  const KARAKTER = tabel({});
  for (const k of KARAKTERS) KARAKTER[k.k] = k;

  function karakter(s) {
    if (!s || s.id === undefined || s.id === null) return 'gewoon';
    const t = 'karakter:' + s.id;
    let h = 0;
    for (let i = 0; i < t.length; i++) h = (Math.imul(h, 31) + t.charCodeAt(i)) | 0;
    const x = (Math.abs(h) % 10000) / 10000;
    let som = 0;
    for (const k of KARAKTERS) {
      som += k.deel;
      if (som > x) return k.k;
    }
    return 'gewoon';
  }
  function karakterNaam(s) {
    return tekst(KARAKTER[karakter(s)].naam);
  }

  const VERBORGEN_NEUTRAAL = Object.freeze({ cons: 10, groot: 10, bless: 10 });
  // Each trait is the mean of two fixed numbers of the player id.
  const VERBORGEN_EINDEN = [':cons', ':cons2', ':groot', ':groot2', ':bless', ':bless2'];
  const VERBORGEN_VAST = new Float64Array(6);
  // The hidden traits { cons, groot, bless } (1 to 20) of a player.
  function verborgen(s) {
    if (!s || s.id === undefined || s.id === null) return VERBORGEN_NEUTRAAL;
    const h = spelerCaches(s);
    const c = h.verb;
    if (c && c.id === s.id) return c;
    const v = vastGetallen(String(s.id), VERBORGEN_EINDEN, VERBORGEN_VAST);
    const trek = (i) => klem(1, 20, Math.round(1 + 19 * (v[i] + v[i + 1]) / 2));
    const uit = { id: s.id, cons: trek(0), groot: trek(2), bless: trek(4) };
    h.verb = uit;
    return uit;
  }

  Object.assign(E, {
    POSITIES, LIJN_VAN, LIJN_NR, LIJNEN, VLEUGEL, POSITIE_NAAM, FORMATIES, FORMATIE_VOLGORDE, VERWANT,
    EIG_VELD, EIG_KEEPER, EIG_GEWICHT, EIG_PROFIEL, ROLLEN_PLEK, TAKEN, TAAK_VOLGORDE, TAAK_EIG,
    SPELERSINSTR, INSTRUCTIES, INSTR_STANDAARD, INSTR_VOLGORDE, HERVATTINGEN, KARAKTERS,
    formatie, bestaatFormatie, plekken, lijnen, past, rolFactor, rolFactorRij, rolFactorOrde, rolFactorInfo, kracht, spelerVm, isKeeper,
    eigenschappen, eigVan, eigenschapNaam, positieNaam: (c) => (POSITIE_NAAM[c] ? tekst(POSITIE_NAAM[c]) : String(c)),
    rolOpties, plekGroep, geldigeRol, geldigeTaak, rolPast, taakPast, pastWoord, besteRolVoor, rolNaam, taakNaam,
    plekEffect, berekenPlekEffect, leesSI, siEffect, siNaam, leesInstr, geldigeInstr, instrFactor, instrFactorenIn, INSTR_FACTOREN, instrNaam,
    instrWaardeNaam, leesHerv, geldigeHerv, hervNaam, kiesHerv, karakter, karakterNaam, verborgen, spelerCaches,
  });
})();
