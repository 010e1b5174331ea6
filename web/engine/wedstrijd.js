/* Match simulation.
   Owns the match record (`maakWedstrijd`), its phases and steps (`stap`:
   halves, added time, extra time, the penalty shoot-out), the minute
   (`speelMinuut`) with its fixed order of draws, chances and goals, penalties
   in play, own goals, the VAR (`metVar`), expected goals, possession, energy,
   the ratings at the end (`rondAf`) and provisional ones (`liveCijfers`),
   playing a whole match (`speelUit`) and the event vocabulary that commentary,
   sound, pitch view, advice and replays read.
   Every random decision draws from the match's own generator (`rnd`, made
   from `seed`) in the order written below, and nothing else draws from it.
   Strength (opstelling.js) is pure; each player's match-day form is drawn
   once, right after the generator is made, for every player of both squads
   in a fixed order, so anything may ask for strength between steps without
   changing the match.
   Fouls, cards, time-wasting, injuries, substitutions and the computer's
   tactics are incidenten.js; this file calls them at their places in the
   minute. Referee and weather (SCHEIDS, WEER), the touchline (ROEPEN,
   `roep`, `keeperMee`), the press (PERS), listening in (LUISTER) and
   replays (TERUG) are looked up on Engine when used; without them their
   neutral values apply.
   The world (`data`), the state (`st`), the generator, the forms and the
   caches are non-enumerable members of the record: only the seed and the
   match itself are ever stored or copied. */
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
  const Map = globalThis.Map;

  const E = globalThis.Engine || (globalThis.Engine = {});
  const { tabel, klem, verborgenVeld, vulVerborgen } = E;  // shared helpers of the engine core (kern.js)

  function rond2(x) {
    return Math.round(x * 100) / 100;
  }
  const eigen = Object.prototype.hasOwnProperty;

  // The engine's own earlier files (positions, line-ups) are loaded before
  // this one: their hot functions are bound once here. Incidents are loaded
  // after it and bound on first use.
  const slotInfo = E.slotInfo;
  const slotVan = E.slotVan;
  const weerF = E.weerF;
  const trekUit = E.trekUit;
  const opstellingBij = E.opstellingBij;
  const spelerVanMatch = E.spelerVanMatch;
  const plekEffect = E.plekEffect;
  const siEffect = E.siEffect;
  const instrFactoren = E.instrFactoren;
  const rolFactoren = E.rolFactoren;
  const rollenInWedstrijd = E.rollenInWedstrijd;
  const sterkteIn = E.sterkteIn;
  const mandekking = E.mandekking;
  const mentaliteitVan = E.mentaliteitVan;
  const roepActief = E.roepActief;
  const roepFactor = E.roepFactor;
  const teamCache = E.teamCache;
  const verborgen = E.verborgen;
  const nieuwePm = E.nieuwePm;
  const begStap = E.begStap;
  const eindStap = E.eindStap;
  let INC = null;
  function inc() {
    if (!INC) {
      INC = {
        overtreding: E.overtreding, geefKaart: E.geefKaart, tijdRekIncident: E.tijdRekIncident,
        blessure: E.blessure, autoTactiek: E.autoTactiek, autoWissels: E.autoWissels,
      };
      for (const k of Object.keys(INC)) if (typeof INC[k] !== 'function') throw new Error('wedstrijd: incidenten ontbreken (' + k + ')');
    }
    return INC;
  }

  // ---- constants ----------------------------------------------------------------

  const BASIS_GOALS = 1.46;
  const STERKTE_K = 0.45;
  const THUIS = 1.12;
  const UIT = 0.9;
  const KANS_RAAK = 0.111;
  const BEZIT_K = 1.3;
  const BEZIT_T = 1.2;
  const BEZIT_THUIS = 0.08;
  const LAM_MAX = 3.2;
  const GAS_TERUG = [1, 1, 1, 0.85, 0.72, 0.6, 0.5];
  const VEEL_GOALS = 0.82;
  const GEEN_VAR = ['se', 'ie', 'za'];
  const VAR_ACHTSTE = ['de', 'gb', 'es', 'it', 'fr'];
  const PERIODE_EIND = [45, 90, 105, 120];
  const PERIODE_VAN = tabel({ h1: 0, h2: 1, v1: 2, v2: 3 });
  const EXTRA_H1 = { n: [1, 2, 3, 4], w: [35, 35, 20, 10] };
  const EXTRA_H2 = { n: [3, 4, 5, 6, 7, 8], w: [14, 26, 26, 18, 10, 6] };
  const EXTRA_V2 = { n: [1, 2, 3], w: [40, 40, 20] };

  // Line weights [K, V, M, A].
  const LW = tabel({
    open: [0, 0.5, 2.2, 5],
    voorzet: [0, 0.9, 1.6, 5],
    counter: [0, 0.3, 2, 5],
    afstand: [0, 0.9, 3.6, 3],
    corner: [0, 2.4, 1.5, 3.6],
    vrijetrap: [0, 0.8, 3.4, 3],
    solo: [0, 0.4, 2.4, 5],
  });
  const LW_EERSTE = [0, 1.2, 2.4, 4];
  const LW_KORT = [0, 0.9, 3.6, 3];
  const LW_AANGEVER = [0, 1.3, 3, 2.2];
  const LW_VT_NEMER = [0, 1.5, 3, 2];
  const LW_VT_KOP = [0, 2.4, 1.5, 3.6];
  const LW_VOORZETTER = [0, 2.2, 2.2, 2.2];
  const LW_BUITENSPEL = [0, 0.1, 1, 5];
  const LW_STRAF_DADER = [0, 4, 1.5, 0.3];
  const LW_STRAF_SLACHTOFFER = [0, 0.3, 2, 5];
  const LW_EIGEN_DOEL = [0, 4, 1, 0.2];

  const ROL_SCHOT = tabel({ SP: 1.3, AM: 1.6, RM: 1.5, LM: 1.5, VM: 0.55, CV: 0.8 });
  const ROL_KOPBAL = tabel({ SP: 1.5, AM: 1.2, RM: 1.2, LM: 1.2, VM: 0.7, CV: 1.7 });
  const ROL_VOORZET = tabel({ RB: 2.6, LB: 2.6, RVB: 2.9, LVB: 2.9, RM: 2.6, LM: 2.6, RA: 2.3, LA: 2.3, CV: 0.4, SP: 0.6 });

  const RAAK_Q = [0.035, 0.15, 0.4];
  const XG_Q = [0.04, 0.15, 0.4];
  const CORNER_NA_REDDING = [0.2, 0.5, 0.6];

  // ---- small helpers ---------------------------------------------------------------

  function tijd(m) {
    return m.plus > 0 ? m.min + '+' + m.plus : String(m.min);
  }

  function emit(m, ev) {
    m.gebeurtenissen.push(ev);
    if (m._uit) m._uit.push(ev);
    return ev;
  }

  function totaal(m, k) {
    return m.stand[k] + m.vooraf[k];
  }
  function gelijk(m) {
    return totaal(m, 0) === totaal(m, 1);
  }

  // A side's match statistics; expected goals and goals taken back by the
  // VAR are there from the start, empty (left out when written out), so the
  // record keeps one shape while the minute's work counts into it.
  function nieuweStats() {
    return { schoten: 0, opDoel: 0, corners: 0, overtr: 0, buitenspel: 0, bezit: 0, geel: 0, rood: 0, xg: undefined, varAf: undefined };
  }

  // ---- choosing a player -------------------------------------------------------------

  const KW = new Float64Array(16);
  const KI = new Int32Array(16);

  // What a choice leans on: position weights, the attribute leaned on, the
  // action ('schot', 'kop', 'voorzet') and a named slot factor ('fout').
  const PROFIELEN = [];
  function profiel(posW, leun, actie, extra) {
    const p = { nr: PROFIELEN.length, posW, leun, actie, extra };
    PROFIELEN.push(p);
    return p;
  }
  const PR = {
    gewoon: profiel(null, null, null, null),
    fout: profiel(null, null, null, 'fout'),
    schot: profiel(ROL_SCHOT, 'afwerken', 'schot', null),
    schotSnel: profiel(ROL_SCHOT, 'snelheid', 'schot', null),
    kop: profiel(ROL_KOPBAL, 'fysiek', 'kop', null),
    eerste: profiel(null, 'snelheid', 'schot', null),
    kort: profiel(ROL_SCHOT, 'techniek', 'schot', null),
    pass: profiel(null, 'passen', null, null),
    voorzet: profiel(ROL_VOORZET, 'passen', 'voorzet', null),
  };

  // The part of a player's weight that does not change while he stands on
  // the same slot with the same role, duty and instructions: position weight
  // x (score / 70)^3 x the attribute leaned on x role-and-duty factor x
  // player instruction x slot factor.
  function vasteWeging(t, slot, c, pr) {
    const id = slot.id;
    let w = c.score / 70;
    w = w * w * w;
    if (pr.posW) {
      const pw = pr.posW[slot.rol];
      if (pw !== undefined) w *= pw;
    }
    if (slot.rol !== 'K') {
      const leun = pr.leun;
      const actie = pr.actie;
      if (leun) {
        const a = c.eig[leun];
        if (typeof a === 'number') w *= klem(0.5, 1.7, 1 + 0.03 * (a - c.score));
      }
      if (actie || leun === 'passen' || leun === 'snelheid' || pr.extra) {
        const eff = plekEffect(slot, c.s, c.eff);
        if (actie === 'schot') w *= eff.schot;
        else if (actie === 'kop') w *= eff.kop;
        else if (actie === 'voorzet') w *= eff.voorzet;
        if (leun === 'passen') w *= eff.assist;
        else if (leun === 'snelheid') w *= eff.counter;
        if (pr.extra) w *= eff[pr.extra];
      }
      if ((actie === 'schot' || leun === 'passen') && t.si && eigen.call(t.si, id)) {
        const si = siEffect(t.si[id]);
        if (si) {
          if (actie === 'schot') w *= si.schot;
          if (leun === 'passen') w *= si.assist;
        }
      }
    }
    return w > 0 && Number.isFinite(w) ? w : 0;
  }

  // The fixed weight of a slot's player for a profile, kept in the slot's
  // cache (`weg`, one number per profile, -1 while not worked out). The
  // line-up file empties it whenever the side's line-up key changes: a
  // player, position, role or duty of a slot, or the change counter, which
  // every change of instructions raises. A plain list: a typed array this
  // long keeps its numbers in a block of its own, slow to make for every
  // slot of every match.
  function vasteWegingVan(t, slot, c, pr) {
    let v = c.weg;
    if (v === null) v = c.weg = PROFIELEN.map(() => -1);
    if (v[pr.nr] < 0) v[pr.nr] = vasteWeging(t, slot, c, pr);
    return v[pr.nr];
  }

  // One weighted draw among a side's players on the pitch (but `uit`):
  // weight = line weight (lw as [K, V, M, A]) x the profile's fixed weight x
  // man-marking. Uniform when every weight is 0. Returns the slot index, or
  // -1 when nobody is on the pitch (and then nothing is drawn).
  function kiesSpeler(m, kant, lw, uit, pr) {
    const t = m.T[kant];
    // with the line-up key checked, every slot's cache and weights hold
    opstellingBij(m, t);
    const veld = t.veld;
    const mdEigen = t.md || null;
    const mdTegen = m.T[1 - kant].md || null;
    const profielNu = pr || PR.gewoon;
    let n = 0;
    let tot = 0;
    for (let i = 0; i < veld.length; i++) {
      const slot = veld[i];
      const id = slot.id;
      if (!id || id === uit) continue;
      const c = slot._c;
      if (!c.s) continue;
      let w = lw[c.lijnI];
      if (w > 0) {
        w *= vasteWegingVan(t, slot, c, profielNu);
        if (mdTegen !== null && mdTegen.op === id) w *= 0.55;
        if (mdEigen !== null && mdEigen.door === id) w *= 0.6;
      } else w = 0;
      KW[n] = w;
      KI[n] = i;
      tot += w;
      n++;
    }
    if (n === 0) return -1;
    if (!(tot > 0)) return KI[Math.floor(m.rnd() * n)];
    let r = m.rnd() * tot;
    let laatste = -1;
    for (let k = 0; k < n; k++) {
      if (KW[k] === 0) continue;
      laatste = k;
      r -= KW[k];
      if (r <= 0) return KI[k];
    }
    return KI[laatste];
  }

  function attr(c, k) {
    const v = c.eig && c.eig[k];
    return typeof v === 'number' ? v : c.score;
  }

  // Mean score of a side's players on the pitch (68 if none).
  function niveau(m, kant) {
    let som = 0;
    let n = 0;
    for (const slot of m.T[kant].veld) {
      if (!slot.id) continue;
      const c = slotInfo(m, slot);
      if (!c.s) continue;
      som += c.score;
      n++;
    }
    return n ? som / n : 68;
  }

  function pmVan(t, id) {
    let p = t.pm[id];
    if (!p) {
      p = nieuwePm(false);
      t.pm[id] = p;
    }
    return p;
  }

  // ---- goals -----------------------------------------------------------------------

  function doelpunt(m, kant, p, a, k) {
    m.stand[kant]++;
    const t = m.T[kant];
    if (k !== 'e') {
      if (p) pmVan(t, p).g++;
      if (a) pmVan(t, a).a++;
    }
    m.goals.push({ m: tijd(m), min: m.min, t: kant, p: p || null, a: a || null, k });
  }

  // ---- VAR ---------------------------------------------------------------------------

  function bepaalVar(m) {
    const soort = m.soort;
    if (soort === 'oefen') return false;
    if (soort === 'interland') return m.isoort !== 'oefen';
    if (soort === 'beker') {
      const r = typeof m.beker === 'string' ? m.beker.toLowerCase() : '';
      if (r.indexOf('kwartfinale') >= 0 || r.indexOf('halve finale') >= 0 || r.indexOf('finale') === 0) return true;
      if (r.indexOf('achtste finale') >= 0) {
        const c = E.club(m.data, m.thuis);
        return !!c && VAR_ACHTSTE.indexOf(String(c.land)) >= 0;
      }
      return false;
    }
    if (soort !== 'competitie') return true;
    const c = E.club(m.data, m.thuis);
    const ligas = E.LIGAS;
    const liga = c && ligas ? ligas[c.divisie] : null;
    if (!liga || liga.tweede || liga.vrouwen || liga.amateur) return false;
    return GEEN_VAR.indexOf(String(liga.land)) < 0;
  }

  // Whether the VAR is used in this match (decided once).
  function metVar(m) {
    if (typeof m._var !== 'boolean') vulVerborgen(m, '_var', bepaalVar(m));
    return m._var;
  }

  // ---- possession and chance rate ----------------------------------------------------

  function bezitAandeel(m, s0, s1) {
    const x = BEZIT_K * Math.log(s0.ctlK / s1.ctlK) + BEZIT_T * Math.log(s0.ctlT / s1.ctlT) + (m.neutraal ? 0 : BEZIT_THUIS);
    const b = 1 / (1 + Math.exp(-x));
    return Number.isFinite(b) ? klem(0.22, 0.78, b) : 0.5;
  }

  function tijdRekt(m, kant) {
    return m.T[kant].instr.tijd === 'ja' && m.min >= 46 && totaal(m, kant) > totaal(m, 1 - kant);
  }

  function kansRatio(m, kant, eigenS, tegenS, aandeel) {
    const t = m.T[kant];
    const o = m.T[1 - kant];
    let lam = BASIS_GOALS * Math.exp(STERKTE_K * (eigenS.att - tegenS.def) / 10) * (m.neutraal ? 1 : kant === 0 ? THUIS : UIT);
    lam *= 0.88 + 0.24 * aandeel;
    if (t.instr.stijl === 'counter') {
      lam *= 1 + 0.2 * Math.max(0, 0.5 - aandeel);
      if (o.instr.druk === 'hoog') lam *= 1.04;
    }
    lam *= weerF(m, 'lam');
    if (m.min >= 46 && (tijdRekt(m, 0) || tijdRekt(m, 1))) lam *= 0.86;
    if (lam > LAM_MAX) lam = LAM_MAX;
    const voor = totaal(m, kant) - totaal(m, 1 - kant);
    if (voor >= 3) lam *= GAS_TERUG[Math.min(6, voor)];
    const goals = m.stand[0] + m.stand[1];
    if (goals > 5) lam *= Math.pow(VEEL_GOALS, goals - 5);
    return Number.isFinite(lam) ? lam : 0;
  }

  // ---- a chance ---------------------------------------------------------------------

  function kans(m, s) {
    const rnd = m.rnd;
    const T = m.T[s];
    const O = m.T[1 - s];
    const fi = instrFactoren(T);
    const fo = instrFactoren(O);
    // 1. the kind
    const cf = rolFactoren(m, s).counter * fo.tegenCounter;
    const w0 = Math.max(0, 34 * fi.open);
    const w1 = Math.max(0, 16 * fi.voorzet);
    const w2 = Math.max(0, 10 * cf);
    const w3 = Math.max(0, 14 * fi.afstand);
    // one weighted draw over open, voorzet, counter, afstand, corner 12,
    // vrijetrap 5, solo 9
    let r = rnd() * (w0 + w1 + w2 + w3 + 26);
    let hoe;
    if (w0 > 0 && (r -= w0) <= 0) hoe = 'open';
    else if (w1 > 0 && (r -= w1) <= 0) hoe = 'voorzet';
    else if (w2 > 0 && (r -= w2) <= 0) hoe = 'counter';
    else if (w3 > 0 && (r -= w3) <= 0) hoe = 'afstand';
    else if ((r -= 12) <= 0) hoe = 'corner';
    else if ((r -= 5) <= 0) hoe = 'vrijetrap';
    else hoe = 'solo';
    // 2-3. the quality
    let q = Math.pow(rnd(), fi.kwal);
    q = q < 0.58 ? 1 : q < 0.89 ? 2 : 3;
    if (hoe === 'counter' && q < 3 && (O.instr.linie === 'hoog' || O.instr.buitenspel === 'ja')) {
      if (rnd() < 0.15) q++;
    }
    if ((hoe === 'afstand' || hoe === 'vrijetrap') && q === 3) q = 2;
    // 4-5. who shoots: routines first
    let kop = hoe === 'corner' || hoe === 'voorzet';
    const spec = rollenInWedstrijd(m, s);
    const hoekNemer = hoe === 'corner' ? spec.corner : null;
    let variant = null;
    let routine = null;
    let sI = -1;
    let aI = -1;
    let aId = null;
    let rf = 1;
    let spf = 1;
    let maatS = null;
    let maatK = null;
    let lvl = -1;
    if (hoe === 'corner') {
      routine = T.herv.corner;
      if (routine === 'kort') routine = rnd() < 0.55 ? 'kort-kop' : 'kort-schot';
      if (routine !== 'hoog') variant = routine;
      if (routine === 'tweede') {
        let beste = -1;
        let fys = -Infinity;
        for (let i = 1; i < T.veld.length; i++) {
          const slot = T.veld[i];
          if (!slot.id || slot.id === hoekNemer) continue;
          const c = slotInfo(m, slot);
          if (!c.s) continue;
          const f = attr(c, 'fysiek');
          if (f > fys) { fys = f; beste = i; }
        }
        if (beste >= 0 && rnd() < 0.65) {
          sI = beste;
          rf = klem(0.75, 1.15, 0.86 + (fys - (lvl < 0 ? (lvl = niveau(m, 1 - s)) : lvl) - 4) * 0.012);
        }
      } else if (routine === 'eerste') {
        kop = false;
        sI = kiesSpeler(m, s, LW_EERSTE, hoekNemer, PR.eerste);
        if (sI >= 0) {
          const c = slotInfo(m, T.veld[sI]);
          rf = klem(0.85, 1.15, 0.98 + (attr(c, 'snelheid') - (lvl < 0 ? (lvl = niveau(m, 1 - s)) : lvl)) * 0.008);
        }
        maatS = 'afwerken';
        maatK = 'reflexen';
      } else if (routine === 'kort-schot') {
        kop = false;
        sI = kiesSpeler(m, s, LW_KORT, hoekNemer, PR.kort);
        if (q === 3) q = 2;
        if (sI >= 0) {
          const c = slotInfo(m, T.veld[sI]);
          rf = klem(0.9, 1.45, 1.2 + (attr(c, 'techniek') - (lvl < 0 ? (lvl = niveau(m, 1 - s)) : lvl)) * 0.012);
        }
        maatS = 'techniek';
        maatK = 'positie';
      }
    } else if (hoe === 'vrijetrap' && T.herv.vrijetrap === 'voorzet') {
      routine = 'voorzet';
      variant = 'voorzet';
      let nI = slotVan(T, spec.vrijetrap);
      if (nI < 0) nI = kiesSpeler(m, s, LW_VT_NEMER, null, PR.pass);
      const nemer = nI >= 0 ? T.veld[nI].id : null;
      sI = kiesSpeler(m, s, LW_VT_KOP, nemer, PR.kop);
      kop = true;
      if (nemer) {
        aId = nemer;
        const c = slotInfo(m, T.veld[nI]);
        spf = klem(0.7, 1.25, 0.8 + ((c.score + attr(c, 'passen')) / 2 - 60) * 0.015);
      }
    }
    // 6. the shooter, when no routine named one
    if (sI < 0) {
      if (hoe === 'vrijetrap' && routine !== 'voorzet') {
        sI = slotVan(T, spec.vrijetrap);
      } else {
        const leun = kop ? 'fysiek' : (hoe === 'counter' || hoe === 'solo') ? 'snelheid' : 'afwerken';
        sI = kiesSpeler(m, s, LW[hoe], hoekNemer, kop ? PR.kop : leun === 'snelheid' ? PR.schotSnel : PR.schot);
      }
    }
    if (sI < 0) return;
    const sSlot = T.veld[sI];
    const sId = sSlot.id;
    const sc = slotInfo(m, sSlot);
    // 7. the assist
    if (routine === 'kort-kop' || routine === 'kort-schot') {
      aI = kiesSpeler(m, s, LW_AANGEVER, sId, PR.pass);
      if (aI >= 0) {
        aId = T.veld[aI].id;
        if (routine === 'kort-kop') rf = klem(0.85, 1.25, 1.03 + (attr(slotInfo(m, T.veld[aI]), 'passen') - (lvl < 0 ? (lvl = niveau(m, 1 - s)) : lvl)) * 0.012);
      }
    } else if (hoe === 'corner' && hoekNemer) {
      const hI = slotVan(T, hoekNemer);
      if (hI >= 0) {
        aId = hoekNemer;
        const c = slotInfo(m, T.veld[hI]);
        spf = klem(0.7, 1.25, 0.8 + ((c.score + attr(c, 'passen')) / 2 - 60) * 0.015);
      }
    } else if (hoe === 'vrijetrap' && routine !== 'voorzet') {
      spf = klem(0.6, 1.5, 0.7 + ((sc.score + attr(sc, 'techniek')) / 2 - 60) * 0.02);
    } else if (routine === 'voorzet') {
      // the taker is the assist
    } else if (hoe === 'voorzet') {
      if (rnd() < 0.88) {
        aI = kiesSpeler(m, s, LW_VOORZETTER, sId, PR.voorzet);
        if (aI >= 0) aId = T.veld[aI].id;
      }
    } else if (hoe !== 'solo') {
      if (rnd() < (hoe === 'afstand' ? 0.45 : 0.82)) {
        aI = kiesSpeler(m, s, LW_AANGEVER, sId, PR.pass);
        if (aI >= 0) aId = T.veld[aI].id;
      }
    }
    if (aId === sId) aId = null;
    // 8. the side of a cross
    let kant = null;
    if (hoe === 'voorzet' && aI >= 0) {
      const code = T.veld[aI].rol;
      if (code.charAt(0) === 'R') kant = 'rechts';
      else if (code.charAt(0) === 'L') kant = 'links';
      else kant = rnd() < 0.5 ? 'rechts' : 'links';
    }
    // 9-11. the chance of hitting the target
    if (hoe === 'corner' || hoe === 'vrijetrap') spf *= (T.hervatting || 1) * rf * (T.keeperMee ? 1.3 : 1);
    if (hoe === 'counter' && O.keeperMee) spf *= 1.7;
    let p = RAAK_Q[q - 1] * spf;
    if (kop || hoe === 'corner' || hoe === 'voorzet') p *= weerF(m, 'lucht');
    if (hoe === 'afstand' || hoe === 'vrijetrap') p *= weerF(m, 'afstand');
    // 12. attributes of shooter and keeper
    const afstandSchot = hoe === 'afstand' || hoe === 'vrijetrap';
    const mS = maatS || (kop ? 'fysiek' : afstandSchot ? 'techniek' : 'afwerken');
    const mK = maatK || (kop ? 'hogeballen' : (hoe === 'solo' || hoe === 'counter') ? 'eentegeneen' : afstandSchot ? 'positie' : 'reflexen');
    const kSlot = O.veld[0];
    const kc = kSlot && kSlot.id ? slotInfo(m, kSlot) : null;
    const keeperId = kc && kc.s ? kSlot.id : null;
    let f = 1;
    if (!sc.keeper) f += 0.008 * (attr(sc, mS) - sc.score);
    if (kc && kc.s && kc.keeper) f -= 0.008 * (attr(kc, mK) - kc.score);
    p *= klem(0.75, 1.3, f);
    // 13. marking, player instruction, duty
    if (O.md && O.md.op === sId) p *= 0.8;
    if (T.si && eigen.call(T.si, sId)) {
      const si = siEffect(T.si[sId]);
      if (si) p *= si.raak;
    }
    if (!kop && hoe !== 'corner' && sI !== 0) {
      if (sSlot.tk === 'aanvallend') p *= 1.03;
      else if (sSlot.tk === 'verdedigend') p *= 0.97;
    }
    // 14. shot and expected goals
    const st = m.stats[s];
    st.schoten++;
    const xg = rond2(XG_Q[q - 1] * (kop ? 0.8 : 1) * (afstandSchot ? 0.7 : 1));
    st.xg = rond2((st.xg || 0) + xg);
    const pm = pmVan(T, sId);
    pm.xg = rond2((pm.xg || 0) + xg);
    pm.sch = (pm.sch || 0) + 1;
    let afloop;
    let eigenId = null;
    let varUit = null;
    let corner = false;
    // 15. on target
    if (rnd() < p) {
      if (rnd() < 0.025) {
        const eI = kiesSpeler(m, 1 - s, LW_EIGEN_DOEL, null, PR.gewoon);
        if (eI >= 0) eigenId = O.veld[eI].id;
      }
      if (eigenId) {
        afloop = 'eigen';
        st.opDoel++;
        doelpunt(m, s, eigenId, null, 'e');
      } else {
        let afgekeurd = false;
        if (metVar(m)) {
          const v = rnd();
          if (v < 0.035) {
            afgekeurd = true;
            varUit = v < 0.021 ? 'buitenspel' : v < 0.028 ? 'hands' : 'overtreding';
            if (varUit === 'buitenspel') st.buitenspel++;
            st.varAf = (st.varAf || 0) + 1;
          } else if (v < 0.09) {
            varUit = 'telt';
          }
        }
        if (afgekeurd) {
          afloop = 'afgekeurd';
        } else {
          afloop = 'goal';
          st.opDoel++;
          doelpunt(m, s, sId, aId, 'g');
        }
      }
    } else {
      // 16. not on target
      const a = rnd();
      if (a < 0.3) {
        afloop = 'redding';
        st.opDoel++;
        if (keeperId) pmVan(O, keeperId).red++;
        if (rnd() < CORNER_NA_REDDING[q - 1]) corner = true;
      } else if (a < 0.76) {
        afloop = 'naast';
      } else if (a < 0.95) {
        afloop = 'geblokt';
        if (rnd() < 0.65) corner = true;
      } else {
        afloop = 'paal';
      }
      if (corner) st.corners++;
    }
    // 17. a corner kind counts as a corner too
    if (hoe === 'corner') st.corners++;
    let ev;
    if (eigenId || varUit) {
      ev = {
        type: 'kans', tijd: tijd(m), min: m.min, team: s, hoe, kwaliteit: q, schutter: sId,
        assist: aId, keeper: keeperId, corner, kant, kop, variant, xg, afloop,
      };
      if (eigenId) ev.eigen = eigenId;
      if (varUit) ev.var = varUit;
      ev.stand = m.stand.slice();
    } else {
      // the usual chance made whole at once: a member added afterwards
      // costs every event a change of shape and a store of its own
      ev = {
        type: 'kans', tijd: tijd(m), min: m.min, team: s, hoe, kwaliteit: q, schutter: sId,
        assist: aId, keeper: keeperId, corner, kant, kop, variant, xg, afloop, stand: m.stand.slice(),
      };
    }
    emit(m, ev);
  }

  // ---- a penalty in play ---------------------------------------------------------------

  function strafschop(m, s) {
    const rnd = m.rnd;
    const T = m.T[s];
    const O = m.T[1 - s];
    const dI = kiesSpeler(m, 1 - s, LW_STRAF_DADER, null, PR.gewoon);
    const vI = kiesSpeler(m, s, LW_STRAF_SLACHTOFFER, null, PR.gewoon);
    const spec = rollenInWedstrijd(m, s);
    const nI = slotVan(T, spec.strafschop);
    if (dI < 0 || vI < 0 || nI < 0) return;
    const dader = O.veld[dI].id;
    const slachtoffer = T.veld[vI].id;
    const nemer = T.veld[nI].id;
    let varUit = null;
    if (metVar(m) && rnd() < 0.3) varUit = 'toegekend';
    const nc = slotInfo(m, T.veld[nI]);
    const kSlot = O.veld[0];
    const kc = kSlot && kSlot.id ? slotInfo(m, kSlot) : null;
    const keeperId = kc && kc.s ? kSlot.id : null;
    let p = 0.78 + (nc.score - 70) * 0.004 + ((T.hervatting || 1) > 1 ? 0.03 : 0);
    if (!nc.keeper) p += 0.003 * (attr(nc, 'afwerken') - nc.score);
    if (kc && kc.s && kc.keeper) p -= 0.003 * (attr(kc, 'eentegeneen') - kc.score);
    p = klem(0.62, 0.92, p);
    m.stats[1 - s].overtr++;
    m.stats[s].xg = rond2((m.stats[s].xg || 0) + 0.76);
    const k = rnd();
    let kaart = null;
    if (k < 0.04) kaart = inc().geefKaart(m, 1 - s, dader, 'rood');
    else if (k < 0.45) kaart = inc().geefKaart(m, 1 - s, dader, 'geel');
    m.stats[s].schoten++;
    const pm = pmVan(T, nemer);
    pm.sch = (pm.sch || 0) + 1;
    const x = rnd();
    let afloop;
    if (x < p) {
      afloop = 'goal';
      m.stats[s].opDoel++;
      doelpunt(m, s, nemer, null, 'p');
    } else if (x < p + (1 - p) * 0.68) {
      afloop = 'redding';
      m.stats[s].opDoel++;
      if (keeperId) pmVan(O, keeperId).red += 2;
    } else {
      afloop = 'naast';
    }
    const ev = {
      type: 'strafschop', tijd: tijd(m), min: m.min, team: s, dader, slachtoffer, nemer, kaart,
      vast: !!spec.vast.strafschop,
    };
    if (varUit) ev.var = varUit;
    ev.keeper = keeperId;
    ev.afloop = afloop;
    ev.stand = m.stand.slice();
    emit(m, ev);
  }

  // ---- offside -------------------------------------------------------------------

  function buitenspel(m, b) {
    const rnd = m.rnd;
    const kant = rnd() < b ? 0 : 1;
    if (rnd() < 0.045 * instrFactoren(m.T[1 - kant]).tegenBuitenspel) {
      const i = kiesSpeler(m, kant, LW_BUITENSPEL, null, PR.gewoon);
      if (i >= 0) {
        m.stats[kant].buitenspel++;
        if (rnd() < 0.5) emit(m, { type: 'buitenspel', tijd: tijd(m), min: m.min, team: kant, speler: m.T[kant].veld[i].id });
      }
    }
  }

  // ---- energy --------------------------------------------------------------------------

  function energie(m, kant) {
    const t = m.T[kant];
    let gebruik = mentaliteitVan(t).moe * instrFactoren(t).moe;
    if (roepActief(m, t)) gebruik *= roepFactor(m, t, 'moe');
    if (m.weer) {
      const moe = weerF(m, 'moe');
      const wen = m.weer.wennen;
      const w = Array.isArray(wen) && typeof wen[kant] === 'number' ? wen[kant] : 1;
      gebruik *= moe * w * (moe > 1.1 && t.instr.druk === 'hoog' ? 1.05 : 1);
    }
    // with the line-up key checked, every slot's cache holds
    opstellingBij(m, t);
    const veld = t.veld;
    const per = 0.27 * gebruik;
    for (let i = 0; i < veld.length; i++) {
      const slot = veld[i];
      if (!slot.id) continue;
      const c = slot._c;
      let e = slot.energie;
      if (i === 0) e -= 0.07;
      else {
        const tk = slot.tk;
        e -= per * (c.s ? c.stam : 1) * (tk === 'ondersteunend' ? 1 : tk === 'aanvallend' ? 1.05 : tk === 'verdedigend' ? 0.95 : 1);
      }
      slot.energie = e < 20 ? 20 : e;
      let p = c.pm;
      if (p === null) p = c.pm = pmVan(t, slot.id);
      p.min++;
    }
  }

  // ---- a minute ------------------------------------------------------------------------

  function speelMinuut(m) {
    const rnd = m.rnd;
    const I = inc();
    if (m.T[0].md) mandekking(m, 0);
    if (m.T[1].md) mandekking(m, 1);
    // 1. strength, home first
    const s0 = sterkteIn(m, 0, m._s[0]);
    const s1 = sterkteIn(m, 1, m._s[1]);
    // 2. possession
    const b = bezitAandeel(m, s0, s1);
    if (rnd() < b) m.stats[0].bezit++;
    else m.stats[1].bezit++;
    // 3-4. who acts first, chances and penalties
    const eerst = rnd() < 0.5 ? 0 : 1;
    for (let j = 0; j < 2; j++) {
      const k = j === 0 ? eerst : 1 - eerst;
      const lam = kansRatio(m, k, k === 0 ? s0 : s1, k === 0 ? s1 : s0, k === 0 ? b : 1 - b);
      if (rnd() < lam / 90 / KANS_RAAK) kans(m, k);
      else if (rnd() < 0.0012 * lam) strafschop(m, k);
    }
    // 5. a foul
    if (rnd() < 0.24 * weerF(m, 'fout')) I.overtreding(m, b);
    // 6. offside
    buitenspel(m, b);
    // 7. time-wasting
    for (let k = 0; k < 2; k++) {
      if (tijdRekt(m, k) && rnd() < 0.012) I.tijdRekIncident(m, k);
    }
    // 8. an injury
    if (rnd() < (m.oefen ? 0.0025 : 0.004) * weerF(m, 'blessure')) I.blessure(m);
    // 9. the assistant's tactics and substitutions, then energy
    for (let k = 0; k < 2; k++) {
      if (m.T[k].auto) {
        I.autoTactiek(m, k);
        I.autoWissels(m, k);
      }
      energie(m, k);
    }
  }

  // ---- phases ------------------------------------------------------------------------

  function startSerie(m) {
    const volg = [[], []];
    for (let k = 0; k < 2; k++) {
      const t = m.T[k];
      const spec = rollenInWedstrijd(m, k);
      const lijst = [];
      t.veld.forEach((slot, i) => {
        if (!slot.id) return;
        const c = slotInfo(m, slot);
        const w = (slot.id === spec.strafschop ? 1000 : 0) + (i === 0 ? -500 : 0) + (c.s ? c.score : 0);
        lijst.push({ id: slot.id, w, i });
      });
      lijst.sort((a, b) => (b.w - a.w) || (a.i - b.i));
      volg[k] = lijst.map((x) => x.id);
    }
    const eerste = m.rnd() < 0.5 ? 0 : 1;
    m.fase = 'pen';
    m.serie = { eerste, volg, n: [0, 0], score: [0, 0] };
    emit(m, { type: 'serie', tijd: tijd(m), min: m.min, stand: m.stand.slice(), eerste });
  }

  // Whether a shoot-out is decided, from the scores and kicks taken per side:
  // within the first five kicks when one side leads by more than the other
  // can still score in its remaining kicks of five; after that when both
  // have taken as many kicks and the scores differ.
  function serieBeslist(score, n) {
    const a = score[0];
    const b = score[1];
    if (n[0] <= 5 && n[1] <= 5 && (a > b + (5 - n[1]) || b > a + (5 - n[0]))) return true;
    return n[0] === n[1] && n[0] >= 5 && a !== b;
  }

  function penaltyKick(m) {
    const sr = m.serie;
    const gedaan = sr.n[0] + sr.n[1];
    const k = gedaan % 2 === 0 ? sr.eerste : 1 - sr.eerste;
    const o = m.T[1 - k];
    const lijst = sr.volg[k];
    const nemer = lijst.length ? lijst[sr.n[k] % lijst.length] : null;
    const ns = nemer ? spelerVanMatch(m, nemer) : null;
    const kSlot = o.veld[0];
    const ks = kSlot && kSlot.id ? spelerVanMatch(m, kSlot.id) : null;
    let p = 0.75 + ((ns ? ns.score : 50) - 70) * 0.004;
    if (ks) p -= (ks.score - 68) * 0.003;
    else p += 0.1;
    p = klem(0.55, 0.9, p);
    const raak = m.rnd() < p;
    let mis = null;
    if (!raak) mis = m.rnd() < 0.7 ? 'redding' : 'naast';
    sr.n[k]++;
    if (raak) sr.score[k]++;
    const beslist = serieBeslist(sr.score, sr.n);
    emit(m, {
      type: 'pen', tijd: tijd(m), min: m.min, team: k, nemer, keeper: ks ? kSlot.id : null, raak, mis,
      score: sr.score.slice(), nummer: sr.n[k], beslist,
    });
    if (beslist) {
      m.pen = sr.score.slice();
      m.winnaar = sr.score[0] > sr.score[1] ? 0 : 1;
      eindig(m);
    }
  }

  function eindigPeriode(m, i) {
    if (i === 0) {
      m.fase = 'rust';
      emit(m, { type: 'rust', tijd: tijd(m), min: m.min, stand: m.stand.slice() });
    } else if (i === 1) {
      if (m.penDirect && gelijk(m)) startSerie(m);
      else if (m.knock && gelijk(m)) {
        m.fase = 'voorverlenging';
        m.verlengd = true;
        for (const t of m.T) {
          t.wisselsOver++;
          t.momentenMax++;
        }
        emit(m, { type: 'verlenging', tijd: tijd(m), min: m.min, stand: m.stand.slice() });
      } else eindig(m);
    } else if (i === 2) {
      m.fase = 'rustverlenging';
      emit(m, { type: 'rustverlenging', tijd: tijd(m), min: m.min, stand: m.stand.slice() });
    } else if (gelijk(m)) startSerie(m);
    else eindig(m);
  }

  function speelPeriode(m) {
    const i = PERIODE_VAN[m.fase];
    const eind = PERIODE_EIND[i];
    if (m.min < eind) m.min++;
    else m.plus++;
    speelMinuut(m);
    if (m.klaar) return;
    if (m.min === eind && m.plus === 0) {
      let n;
      if (i === 0) n = trekUit(m.rnd, EXTRA_H1);
      else if (i === 1) n = trekUit(m.rnd, EXTRA_H2);
      else if (i === 2) n = 1;
      else n = trekUit(m.rnd, EXTRA_V2);
      m.extra[i] = n;
      emit(m, { type: 'extra', tijd: tijd(m), min: m.min, minuten: n });
    } else if (m.min === eind && m.plus >= m.extra[i]) {
      eindigPeriode(m, i);
    }
  }

  // Plays one step; returns the events of that step (none once it is over).
  function stap(m) {
    if (!m || m.klaar) return [];
    m._uit = [];
    try {
      doeStap(m);
      return m._uit;
    } finally {
      m._uit = null;
    }
  }

  // Play resumes after a break: the next period starts at its first minute.
  function hervat(m, fase, min, type) {
    m.fase = fase;
    m.min = min;
    m.plus = 0;
    emit(m, { type, tijd: tijd(m), min });
  }

  // The step itself; its events go into the match's list (and into `_uit`
  // while `stap` collects them). While it runs the line-up file checks each
  // side's line-up key once (see `begStap`).
  function doeStap(m) {
    begStap(m);
    try {
      stapInhoud(m);
    } finally {
      eindStap();
    }
  }

  function stapInhoud(m) {
    switch (m.fase) {
      case 'voor':
        m.fase = 'h1';
        emit(m, { type: 'aftrap', tijd: tijd(m), min: m.min });
        break;
      case 'rust':
        for (const t of m.T) if (!t.pepRust) t.pep = (+t.pep || 0) / 2;
        hervat(m, 'h2', 45, 'tweedehelft');
        break;
      case 'voorverlenging':
        hervat(m, 'v1', 90, 'startverlenging');
        break;
      case 'rustverlenging':
        hervat(m, 'v2', 105, 'tweedeverlenging');
        break;
      case 'pen':
        penaltyKick(m);
        break;
      case 'h1': case 'h2': case 'v1': case 'v2':
        speelPeriode(m);
        break;
      default:
        throw new Error('stap: onbekende fase ' + String(m.fase));
    }
  }

  // ---- the end and the ratings ----------------------------------------------------------

  function eindig(m) {
    m.fase = 'einde';
    m.klaar = true;
    if (m.knock && (m.winnaar === null || m.winnaar === undefined)) {
      const a = totaal(m, 0);
      const b = totaal(m, 1);
      if (a !== b) m.winnaar = a > b ? 0 : 1;
    }
    rondAf(m);
    emit(m, {
      type: 'einde', tijd: tijd(m), min: m.min, stand: m.stand.slice(),
      pen: Array.isArray(m.pen) ? m.pen.slice() : null,
      winnaar: m.winnaar === 0 || m.winnaar === 1 ? m.winnaar : null,
    });
  }

  function cijferVan(m, kant, id, p, s, metLoting, live) {
    const tegen = m.stand[1 - kant];
    const voor = m.stand[kant];
    let c = 6.1 + 0.95 * p.g + 0.55 * p.a - 0.35 * p.geel - 1.4 * (p.rood ? 1 : 0);
    c += klem(-0.8, 0.8, (voor - tegen) * 0.28);
    const nul = tegen === 0 && (!live || m.min > 60);
    if (s && s.pos === 'K') {
      c += 0.13 * p.red - 0.18 * tegen + (nul ? 0.5 : 0);
    } else if (s && s.pos === 'V') {
      if (nul) c += 0.45;
      else if (tegen > 0) c -= 0.1 * tegen;
    }
    c += ((s ? s.score : 65) - 65) * 0.012;
    if (live) c += 0.15 * Math.min(3, p.xg || 0);
    if (metLoting) c += (m.rnd() - 0.5) * 0.9;
    if (p.min < 30) c = 6 + (c - 6) * 0.6;
    c = klem(3.5, 10, c);
    return Math.round(c * 10) / 10;
  }

  // Ratings of every player with a minute or a red card, and the man of the match.
  function rondAf(m) {
    const cijfers = Object.create(null);
    let mvdw = null;
    let beste = -Infinity;
    for (let k = 0; k < 2; k++) {
      const t = m.T[k];
      for (const slot of t.veld) {
        if (slot.id && t.pm[slot.id] && t.pm[slot.id].energie === null) t.pm[slot.id].energie = Math.round(slot.energie * 10) / 10;
      }
      for (const id of Object.keys(t.pm)) {
        const p = t.pm[id];
        if (!(p.min >= 1 || p.rood)) continue;
        const c = cijferVan(m, k, id, p, spelerVanMatch(m, id), true, false);
        cijfers[id] = c;
        if (c > beste) { beste = c; mvdw = id; }
      }
    }
    m.cijfers = cijfers;
    m.mvdw = mvdw;
  }

  // Provisional ratings of a side by player id (no draw).
  function liveCijfers(m, kant) {
    const uit = Object.create(null);
    const t = m && m.T && m.T[kant];
    if (!t) return uit;
    for (const id of Object.keys(t.pm)) {
      const p = t.pm[id];
      if (!(p.min >= 1 || p.rood)) continue;
      uit[id] = cijferVan(m, kant, id, p, spelerVanMatch(m, id), false, true);
    }
    return uit;
  }

  // ---- making a match ---------------------------------------------------------------------

  function soortVan(o) {
    if (o.oefen) return 'oefen';
    if (o.interland) return 'interland';
    if (o.lbeker) return 'lbeker';
    if (o.beker) return 'beker';
    const eu = o.europa;
    if (eu && typeof eu === 'object') {
      if (eu.super && eu.uefa) return 'superUefa';
      if (eu.super) return 'super';
      if (eu.naco) return 'naco';
      if (eu.conf === 'fifa') return 'fifa';
      return 'europa';
    }
    return 'competitie';
  }

  function opstellingVoor(o, id) {
    const ops = o.opstellingen;
    if (!ops) return null;
    if (ops instanceof Map) return ops.get(id) || null;
    return typeof ops === 'object' && eigen.call(ops, id) ? ops[id] : null;
  }

  // A player's match-day form: sigma from his consistency, plus his
  // big-match temperament in a big match.
  function dagVorm(s, trek, groot) {
    const v = verborgen(s);
    const sigma = 0.05 * (21 - v.cons) / 20;
    return 1 + (trek - 0.5) * 2 * sigma + (groot ? (v.groot - 10.5) * 0.004 : 0);
  }

  // The record a side's strength is written into every minute (`sterkteIn`):
  // made with every member a fraction, so the members hold their numbers in
  // place and writing them each minute allocates nothing.
  function nieuweSterkte() {
    return { att: 0.5, def: 0.5, ctl: 0.5, ctlK: 0.5, ctlT: 0.5, counter: 0.5 };
  }

  // A new match record between two clubs (or national teams).
  function maakWedstrijd(data, st, thuisId, uitId, opties) {
    const o = opties && typeof opties === 'object' ? opties : {};
    if (!data || typeof data !== 'object') throw new TypeError('maakWedstrijd: geen wereld');
    if (!st || typeof st !== 'object') throw new TypeError('maakWedstrijd: geen spelstaat');
    if (typeof thuisId !== 'string' || !E.club(data, thuisId)) throw new Error('maakWedstrijd: onbekende thuisclub ' + String(thuisId));
    if (typeof uitId !== 'string' || !E.club(data, uitId)) throw new Error('maakWedstrijd: onbekende uitclub ' + String(uitId));
    if (thuisId === uitId) throw new Error('maakWedstrijd: een club kan niet tegen zichzelf spelen');
    let seed = o.seed;
    if (seed === undefined || seed === null) seed = E.nieuweSeed();
    if (typeof seed !== 'number' || !Number.isFinite(seed)) throw new TypeError('maakWedstrijd: seed moet een getal zijn');
    seed = seed >>> 0;
    const soort = soortVan(o);
    const oefen = soort === 'oefen';
    const eu = o.europa && typeof o.europa === 'object' ? o.europa : null;
    const knock = !!o.knock;
    const opsH = opstellingVoor(o, thuisId);
    const opsU = opstellingVoor(o, uitId);
    const T = E.metSoort(soort, () => [E.maakKant(data, st, thuisId, opsH, soort), E.maakKant(data, st, uitId, opsU, soort)]);
    if (oefen) {
      for (const t of T) {
        t.wisselsOver = E.OEFEN_WISSELS;
        t.momentenMax = E.OEFEN_MOMENTEN;
      }
    }
    const vooraf = Array.isArray(o.vooraf) && o.vooraf.length === 2 ? [+o.vooraf[0] || 0, +o.vooraf[1] || 0] : [0, 0];
    const m = {
      thuis: thuisId,
      uit: uitId,
      T,
      stand: [0, 0],
      vooraf,
      fase: 'voor',
      min: 0,
      plus: 0,
      extra: [0, 0, 0, 0],
      klaar: false,
      seed,
      goals: [],
      gebeurtenissen: [],
      stats: [nieuweStats(), nieuweStats()],
      weer: null,
      scheids: null,
      cijfers: null,
      mvdw: null,
      beker: typeof o.beker === 'string' ? o.beker : null,
      neutraal: !!o.neutraal,
      locatie: o.locatie || null,
      groot: !oefen && !!(eu || soort === 'beker' || knock || soort === 'interland' || o.groot),
      knock,
      penDirect: !!o.penDirect,
      europa: eu,
      oefen,
      soort,
      verlengd: false,
      pen: null,
      serie: null,
      winnaar: null,
      // members that only some matches get (the kind of an international,
      // the day, the kick-off time and the attendance of the manager's
      // match) are here from the start: every match record then has one
      // shape, and the engine's reads of it stay fast
      isoort: typeof o.isoort === 'string' ? o.isoort : undefined,
      dag: typeof o.dag === 'string' ? o.dag : undefined,
      aftrap: undefined,
      publiek: undefined,
    };
    verborgenVeld(m, 'data', data);
    verborgenVeld(m, 'st', st);
    verborgenVeld(m, '_uit', null);
    verborgenVeld(m, '_s', [nieuweSterkte(), nieuweSterkte()]);
    // press conference effects for the manager's match
    if (!oefen && st.clubId && (thuisId === st.clubId || uitId === st.clubId) && E.PERS) {
      const w = st.pers && st.pers.wedstrijd;
      if (w && typeof w === 'object') {
        const mijn = thuisId === st.clubId ? 0 : 1;
        T[mijn].pers = +w.eigen || 0;
        T[1 - mijn].pers = +w.tegen || 0;
      }
    }
    // instructions of the sides the computer runs
    const kr = [E.elftalKracht(data, T[0]), E.elftalKracht(data, T[1])];
    for (let k = 0; k < 2; k++) {
      const t = T[k];
      t.instr = t.isSpeler ? E.leesInstr(t.instr) : E.instrVoorVerschil(kr[k] - kr[1 - k]);
      t.instr0 = Object.assign({}, t.instr);
    }
    // weather, then referee
    if (o.weer !== false && E.WEER && typeof E.WEER.voor === 'function') {
      m.weer = E.WEER.voor(data, st, thuisId, uitId, {
        neutraal: m.neutraal, locatie: m.locatie, land: o.land, datum: o.datum || o.dag, tijd: o.tijd,
        soort, uefa: !!(eu && eu.uefa), finale: !!o.finale,
      }) || null;
    }
    if (E.SCHEIDS && typeof E.SCHEIDS.vanWedstrijd === 'function') {
      try {
        m.scheids = E.SCHEIDS.vanWedstrijd(data, st, thuisId, uitId, soort, o, o.dag || st.dag || null) || null;
      } catch (e) {
        m.scheids = null;
      }
    }
    // the generator, then every player's form in a fixed order
    const rnd = E.maakRng(seed);
    verborgenVeld(m, 'rnd', rnd);
    // kept as two parallel lists (read by `vormIn` of the line-up file): a
    // table keyed by id cost every kept match of a round kilobytes more
    const ids = [];
    const waarden = [];
    for (const t of T) {
      for (const slot of t.veld) {
        const id = slot.id;
        if (!id || ids.indexOf(id) >= 0) continue;
        const s = spelerVanMatch(m, id);
        ids.push(id);
        waarden.push(s ? dagVorm(s, rnd(), m.groot) : 1);
      }
      const bankSp = teamCache(t).bankSp;
      for (let i = 0; i < t.bank.length; i++) {
        const id = t.bank[i];
        if (ids.indexOf(id) >= 0) continue;
        const s = bankSp && bankSp[i] && bankSp[i].id === id ? bankSp[i] : spelerVanMatch(m, id);
        ids.push(id);
        waarden.push(s ? dagVorm(s, rnd(), m.groot) : 1);
      }
    }
    verborgenVeld(m, 'vorm', { ids, waarden });
    // the hidden members a match adds while it is played (the VAR decision,
    // the substitution moment, the world's player index), made now: added
    // halfway through, at a different minute in every match, they gave the
    // records many shapes, and every read of the record in the minute's work
    // became a slow one (`vulVerborgen` fills them)
    verborgenVeld(m, '_var', undefined);
    verborgenVeld(m, '_moment', undefined);
    verborgenVeld(m, '_spelers', undefined);
    return m;
  }

  // ---- a whole match ----------------------------------------------------------------------

  const MAX_STAPPEN = 5000;

  function neemOver(m, gehouden) {
    for (const k of Object.keys(gehouden)) m[k] = gehouden[k];
    return m;
  }

  // Plays the match to its end and returns it. A match the user already
  // heard live is taken over as it was played.
  function speelUit(m) {
    if (!m || !Array.isArray(m.T)) throw new TypeError('speelUit: geen wedstrijd');
    if (m.klaar) return m;
    const Lu = E.LUISTER;
    if (Lu && typeof Lu.neem === 'function' && m.fase === 'voor') {
      const gehouden = Lu.neem(m.thuis, m.uit);
      if (gehouden && gehouden !== m && gehouden.klaar) return neemOver(m, gehouden);
    }
    const Tr = E.TERUG;
    if (Tr && typeof Tr.neemOp === 'function' && m.fase === 'voor') {
      Tr.neemOp(m, m.dag || (m.st && m.st.dag) || null, false);
    }
    // the steps without collecting each one's events: nobody reads them here.
    // Nothing but the engine runs between these steps, so they count as one
    // for the line-up key (see `doeStap`): it is checked once, and again only
    // after a change the engine makes.
    let n = 0;
    begStap(m);
    try {
      while (!m.klaar) {
        stapInhoud(m);
        if (++n > MAX_STAPPEN) throw new Error('speelUit: de wedstrijd eindigt niet (' + m.thuis + ' - ' + m.uit + ')');
      }
    } finally {
      eindStap();
    }
    return m;
  }

  Object.assign(E, {
    BASIS_GOALS, STERKTE_K, THUIS, UIT, KANS_RAAK, BEZIT_K, BEZIT_T, BEZIT_THUIS, GAS_TERUG, VEEL_GOALS, GEEN_VAR,
    ROL_SCHOT, ROL_KOPBAL, ROL_VOORZET, PROFIEL: PR,
    maakWedstrijd, stap, speelUit, speelMinuut, tijd, metVar, liveCijfers, rondAf, kiesSpeler, doelpunt,
    tijdRekt, dagVorm, serieBeslist, bezitAandeel, kansRatio, emitWedstrijd: emit, pmVan,
  });
})();
