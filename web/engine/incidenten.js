/* In-match incidents and changes.
   Owns what interrupts a match and what changes a side while it runs:
   fouls and cards (`overtreding`, `geefKaart`, `stuurWeg`), time-wasting
   (`tijdRekIncident`), injuries and concussion (`blessure`), substitutions
   with their limits on numbers and moments (`wissel`, `wisselIn`,
   `magWisselen`, `momentenOver`, `wanneerWeer`, `autoVervang`, `besteBank`),
   the assistant's substitutions and tactics for the sides it runs
   (`autoWissels`, `autoTactiek`), the user's changes between steps
   (`zetMentaliteit`, `zetInstructie`, `zetHervatting`, `zetRolTaak`,
   `zetFormatieZonder`, `zetSpelersInstr`, `wijzigFormatie`, `ruilPlek`) and
   what cards and injuries mean after the match (`dienUit`, `naWedstrijd`,
   with the news items for the user's club).
   The minute loop (wedstrijd.js) decides when an incident happens; every
   draw here comes from the match's generator in the order written. A refused
   operation returns { ok: false, fout } and changes nothing. */
(function () {
  'use strict';

  // Globals used in hot loops, bound once: in some hosts (a vm context under
  // Node) every reach for a global costs far more than a local.
  const Math = globalThis.Math;
  const Number = globalThis.Number;
  const Object = globalThis.Object;
  const Array = globalThis.Array;
  const Infinity = globalThis.Infinity;

  const E = globalThis.Engine || (globalThis.Engine = {});
  const { tabel, vulVerborgen } = E;  // shared helpers of the engine core (kern.js)

  function L2(nl, en) {
    return typeof globalThis.L === 'function' ? globalThis.L(nl, en) : nl;
  }
  const eigen = Object.prototype.hasOwnProperty;
  // The engine's earlier files (positions, line-ups, the match) are loaded
  // before this one: the functions used every minute are bound once here.
  const {
    mandekking, pmVan, kracht, kiesSpeler, isKeeper, fitInMatch, PROFIEL, teamCache, geldigeTaak, geldigeRol,
    spelerVanMatch, nieuwePm, emitWedstrijd, tijd: tijdVan, dynVan, zorgDyn, slotVan, stafEffect, trekUit,
    opstellingGewijzigd,
  } = E;

  function nee(nl, en) {
    return { ok: false, fout: L2(nl, en) };
  }
  function tijd(m) {
    return tijdVan(m);
  }
  function emit(m, ev) {
    return emitWedstrijd(m, ev);
  }
  function scheidsF(m, k) {
    const s = m.scheids;
    const v = s && s[k];
    return typeof v === 'number' && Number.isFinite(v) ? v : 1;
  }
  function controleerKant(m, kant, wie) {
    if (!m || !Array.isArray(m.T) || (kant !== 0 && kant !== 1)) throw new TypeError(wie + ': onbekende wedstrijd of kant');
  }

  const LW_OVERTREDER = [0.1, 3, 2.6, 1.3];
  const LW_GEFOUTEERD = [0, 1, 2.5, 3];
  const LW_TIJDREKKER = [0, 1, 1, 1];
  const BLESSURE_DUUR = { n: [1, 2, 3, 4, 6, 8, 12], w: [30, 24, 16, 12, 9, 6, 3] };
  const VRIJE_FASEN = tabel({ voor: true, rust: true, voorverlenging: true, rustverlenging: true });
  // Where a suspension is served, for the news items.
  const WAAR = tabel({ sch: 'competitie', schE: 'europa', schF: 'fifa', schB: 'beker' });

  function spelerVan(m, id) {
    return typeof id === 'string' ? spelerVanMatch(m, id) || null : null;
  }

  // A slot left without a player: why (`rood` or `blessure`) and, after an
  // injury, who left it.
  function maakLeeg(slot, waarom, wasId) {
    opstellingGewijzigd();
    slot.id = null;
    slot.leegDoor = waarom;
    slot.wasId = wasId;
  }

  // ---- cards ----------------------------------------------------------------------

  // Sends a player off: his slot becomes empty with reason "rood".
  function stuurWeg(m, kant, id) {
    const t = m.T[kant];
    const p = pmVan(t, id);
    p.rood = 1;
    m.stats[kant].rood++;
    t.rood++;
    const i = slotVan(t, id);
    if (i >= 0) {
      const slot = t.veld[i];
      p.energie = Math.round(slot.energie * 10) / 10;
      maakLeeg(slot, 'rood', undefined);
    }
    mandekking(m, 0);
    mandekking(m, 1);
  }

  // A card for a player: 'geel', 'tweedegeel', 'rood' or null (a warning).
  function geefKaart(m, kant, id, soort) {
    const t = m.T[kant];
    const p = pmVan(t, id);
    if (soort === 'rood') {
      p.direct = 1;
      stuurWeg(m, kant, id);
      return 'rood';
    }
    if (p.geel >= 1 && m.rnd() < 0.6) return null;
    p.geel++;
    m.stats[kant].geel++;
    if (p.geel >= 2) {
      stuurWeg(m, kant, id);
      return 'tweedegeel';
    }
    return 'geel';
  }

  // A foul; b is the home side's share of possession.
  function overtreding(m, b) {
    const rnd = m.rnd;
    const dader = rnd() < 0.5 + (b - 0.5) * 0.6 ? 1 : 0;
    const dI = kiesSpeler(m, dader, LW_OVERTREDER, null, PROFIEL.fout);
    const vI = kiesSpeler(m, 1 - dader, LW_GEFOUTEERD, null, PROFIEL.gewoon);
    if (dI < 0 || vI < 0) return;
    const speler = m.T[dader].veld[dI].id;
    const slachtoffer = m.T[1 - dader].veld[vI].id;
    m.stats[dader].overtr++;
    const pRood = 0.002 * scheidsF(m, 'r');
    const pGeel = 0.163 * scheidsF(m, 'g');
    const x = rnd();
    let kaart = null;
    if (x < pRood) kaart = geefKaart(m, dader, speler, 'rood');
    else if (x < pRood + pGeel) kaart = geefKaart(m, dader, speler, 'geel');
    else if (rnd() > 0.3) return;
    emit(m, { type: 'overtreding', tijd: tijd(m), min: m.min, team: dader, speler, slachtoffer, kaart });
  }

  // ---- time-wasting ---------------------------------------------------------------

  function tijdRekIncident(m, kant) {
    const rnd = m.rnd;
    const t = m.T[kant];
    let id = null;
    if (rnd() < 0.55) {
      id = t.veld[0] && t.veld[0].id ? t.veld[0].id : null;
    } else {
      const i = kiesSpeler(m, kant, LW_TIJDREKKER, null, PROFIEL.gewoon);
      if (i >= 0) id = t.veld[i].id;
    }
    if (!id) return;
    let kaart = null;
    if (rnd() < Math.min(0.8, 0.35 * scheidsF(m, 'g'))) kaart = geefKaart(m, kant, id, 'geel');
    emit(m, { type: 'tijdrekken', tijd: tijd(m), min: m.min, team: kant, speler: id, kaart });
  }

  // ---- substitution moments --------------------------------------------------------

  // The key of the current moment (phase, minute, added minute), made once
  // per minute: the assistant asks for it every minute.
  function momentSleutel(m) {
    let c = m._moment;
    if (!c) c = vulVerborgen(m, '_moment', { fase: null, min: -1, plus: -1, sleutel: '' });
    if (c.fase !== m.fase || c.min !== m.min || c.plus !== m.plus) {
      c.fase = m.fase;
      c.min = m.min;
      c.plus = m.plus;
      c.sleutel = m.fase + ':' + m.min + ':' + m.plus;
    }
    return c.sleutel;
  }
  function vrijMoment(m) {
    return !!VRIJE_FASEN[m.fase];
  }
  function hersenschuddingSlot(t, slot) {
    return !!(slot && slot.leegDoor === 'blessure' && slot.wasId && t.pm[slot.wasId] && t.pm[slot.wasId].hs);
  }
  function isHersenschudding(t, id) {
    if (typeof id !== 'string') return false;
    const p = t.pm[id];
    if (!p || !p.hs) return false;
    return t.veld.some((slot) => slot.leegDoor === 'blessure' && slot.wasId === id);
  }

  // May a side bring someone on now (for the player going off)?
  function magWisselen(m, kant, erafId) {
    controleerKant(m, kant, 'magWisselen');
    const t = m.T[kant];
    if (vrijMoment(m) || isHersenschudding(t, erafId)) return true;
    if (t.momentSleutel === momentSleutel(m)) return true;
    return t.momenten < t.momentenMax;
  }

  function momentenOver(m, kant) {
    controleerKant(m, kant, 'momentenOver');
    const t = m.T[kant];
    return Math.max(0, t.momentenMax - t.momenten);
  }

  // When the side can make changes again, as a sentence.
  function wanneerWeer(m) {
    if (m.fase === 'h1') return L2('Wisselen kan weer in de rust, of bij een hersenschudding.', 'You can make changes again at half-time, or after a concussion.');
    if (m.fase === 'h2' && m.knock && !m.penDirect) return L2('Wisselen kan weer als er een verlenging komt, of bij een hersenschudding.', 'You can make changes again if there is extra time, or after a concussion.');
    if (m.fase === 'v1') return L2('Wisselen kan weer in de rust van de verlenging, of bij een hersenschudding.', 'You can make changes again at half-time in extra time, or after a concussion.');
    return L2('Wisselen kan alleen nog bij een hersenschudding.', 'You can now only make a change after a concussion.');
  }

  // Brings a bench player on in slot i; `vrij` marks a change that uses no
  // moment (a concussion replacement).
  function wisselIn(m, kant, i, erinId, vrij) {
    const t = m.T[kant];
    if (!vrij && !vrijMoment(m)) {
      const k = momentSleutel(m);
      if (t.momentSleutel !== k) {
        t.momenten++;
        t.momentSleutel = k;
      }
    }
    const b = t.bank.indexOf(erinId);
    if (b >= 0) {
      t.bank.splice(b, 1);
      const bankSp = teamCache(t).bankSp;
      if (bankSp && bankSp[b] && bankSp[b].id === erinId) bankSp.splice(b, 1);
    }
    const slot = t.veld[i];
    opstellingGewijzigd();
    slot.id = erinId;
    slot.energie = fitInMatch(m, erinId);
    slot.leegDoor = undefined;
    slot.wasId = undefined;
    if (!t.pm[erinId]) t.pm[erinId] = nieuwePm(false);
    t.wisselsOver--;
    t.gewisseld++;
  }

  function gaatEraf(m, kant, i) {
    const t = m.T[kant];
    const slot = t.veld[i];
    const id = slot.id;
    const p = pmVan(t, id);
    p.energie = Math.round(slot.energie * 10) / 10;
    t.eraf.push(id);
    return id;
  }

  // The bench player with the highest strength on a position at his fitness;
  // keepers only for the goal slot.
  function besteBank(m, kant, plek) {
    controleerKant(m, kant, 'besteBank');
    const t = m.T[kant];
    const bankSp = teamCache(t).bankSp;
    let beste = null;
    let w = -Infinity;
    for (let b = 0; b < t.bank.length; b++) {
      const id = t.bank[b];
      const s = bankSp && bankSp[b] && bankSp[b].id === id ? bankSp[b] : spelerVan(m, id);
      if (!s) continue;
      if (isKeeper(s) && plek !== 'K') continue;
      const k = kracht(s, fitInMatch(m, id), plek);
      if (k > w) { w = k; beste = id; }
    }
    return beste;
  }

  function wisselEvent(m, kant, eraf, erin, reden) {
    return { type: 'wissel', tijd: tijd(m), min: m.min, team: kant, eraf, erin, reden };
  }

  // A substitution by the user (or by the assistant on his behalf); the
  // player going off may be null to fill a slot left empty by an injury.
  function wissel(m, kant, erafId, erinId) {
    controleerKant(m, kant, 'wissel');
    const t = m.T[kant];
    if (m.klaar) return nee('De wedstrijd is afgelopen.', 'The match is over.');
    if (t.wisselsOver <= 0) return nee('Je hebt geen wissels meer.', 'You have no substitutions left.');
    if (typeof erinId !== 'string' || t.bank.indexOf(erinId) < 0) return nee('Deze speler zit niet op de bank.', 'This player is not on the bench.');
    let i;
    if (erafId === null || erafId === undefined) i = t.veld.findIndex((slot) => slot.leegDoor === 'blessure');
    else i = slotVan(t, erafId);
    if (i < 0) return nee('Deze speler staat niet in het veld.', 'This player is not on the pitch.');
    const slot = t.veld[i];
    const blessureSlot = !slot.id;
    const vrij = blessureSlot && hersenschuddingSlot(t, slot);
    if (!vrij && !magWisselen(m, kant, blessureSlot ? slot.wasId : erafId)) {
      const n = t.momentenMax;
      return nee('Je hebt je ' + n + ' wisselmomenten al gebruikt. ' + wanneerWeer(m), 'You have already used your ' + n + ' substitution opportunities. ' + wanneerWeer(m));
    }
    let eraf = null;
    if (blessureSlot) eraf = slot.wasId || null;
    else eraf = gaatEraf(m, kant, i);
    let doel = i;
    const erin = spelerVan(m, erinId);
    if (i !== 0 && !t.veld[0].id && erin && isKeeper(erin) && !blessureSlot) {
      // the keeper goes in goal; the outfield slot stays empty
      doel = 0;
      maakLeeg(slot, 'rood', undefined);
    }
    wisselIn(m, kant, doel, erinId, vrij);
    mandekking(m, 0);
    mandekking(m, 1);
    const ev = wisselEvent(m, kant, eraf, erinId, blessureSlot ? 'blessure' : 'tactisch');
    m.gebeurtenissen.push(ev);
    return { ok: true, ev };
  }

  // Replaces the first injured player of a side at once.
  function autoVervang(m, kant, events, reden) {
    controleerKant(m, kant, 'autoVervang');
    const t = m.T[kant];
    const i = t.veld.findIndex((slot) => slot.leegDoor === 'blessure');
    if (i < 0 || t.wisselsOver <= 0 || m.klaar) return null;
    const slot = t.veld[i];
    const vrij = hersenschuddingSlot(t, slot);
    if (!vrij && !magWisselen(m, kant, slot.wasId)) return null;
    const erin = besteBank(m, kant, slot.rol);
    if (!erin) return null;
    const eraf = slot.wasId || null;
    wisselIn(m, kant, i, erin, vrij);
    const ev = wisselEvent(m, kant, eraf, erin, reden || 'blessure');
    if (m._uit) emit(m, ev);
    else {
      m.gebeurtenissen.push(ev);
      if (Array.isArray(events)) events.push(ev);
    }
    return ev;
  }

  // ---- injuries ---------------------------------------------------------------------

  const BW = new Float64Array(16);
  const BI = new Int32Array(16);

  function blessure(m) {
    const rnd = m.rnd;
    const kant = rnd() < 0.5 ? 0 : 1;
    const t = m.T[kant];
    let n = 0;
    let tot = 0;
    for (let i = 0; i < t.veld.length; i++) {
      const slot = t.veld[i];
      if (!slot.id) continue;
      const c = E.slotInfo(m, slot);
      if (!c.s) continue;
      const v = E.verborgen(c.s);
      const d = dynVan(m.st, slot.id);
      const w = (0.4 + v.bless / 12.5) * (d && d.vh > 50 ? 1.6 : 1);
      BW[n] = w;
      BI[n] = i;
      tot += w;
      n++;
    }
    if (n === 0) return;
    let r = rnd() * tot;
    let i = BI[n - 1];
    for (let k = 0; k < n; k++) {
      r -= BW[k];
      if (r <= 0) { i = BI[k]; break; }
    }
    const slot = t.veld[i];
    const id = slot.id;
    if (rnd() >= 0.45) {
      emit(m, { type: 'blessure', tijd: tijd(m), min: m.min, team: kant, speler: id, ernstig: false });
      return;
    }
    let duur = trekUit(rnd, BLESSURE_DUUR);
    if (m.oefen && duur > 2) duur = 2;
    if (m.st && m.st.clubId === t.clubId && duur > 1) duur = Math.max(1, Math.round(duur * stafEffect(m.st, 'blessureDuur')));
    const p = pmVan(t, id);
    let hoofd = false;
    if (rnd() < 0.1) {
      hoofd = true;
      duur = Math.min(3, Math.max(2, duur));
      p.hs = 1;
      if (t.bank.length) t.wisselsOver++;
    }
    p.bl = duur;
    p.energie = Math.round(slot.energie * 10) / 10;
    maakLeeg(slot, 'blessure', id);
    mandekking(m, 0);
    mandekking(m, 1);
    const moetWisselen = t.wisselsOver > 0 && t.bank.length > 0 && (hoofd || magWisselen(m, kant, id));
    const ev = {
      type: 'blessure', tijd: tijd(m), min: m.min, team: kant, speler: id, ernstig: true,
      duur, lijn: slot.lijn, rol: slot.rol, moetWisselen,
    };
    if (hoofd) ev.hoofd = true;
    emit(m, ev);
    if (t.auto) autoVervang(m, kant, null, 'blessure');
  }

  // ---- the assistant's tactics and substitutions -------------------------------------------

  function verschil(m, kant) {
    return (m.stand[kant] + m.vooraf[kant]) - (m.stand[1 - kant] + m.vooraf[1 - kant]);
  }

  function autoTactiek(m, kant) {
    // nothing changes before the hour: asked every minute of every match
    if (m.min < 60) return;
    const t = m.T[kant];
    const d = verschil(m, kant);
    const oud = t.mentaliteit;
    if (m.min >= 70 && (d === -1 || d === -2)) {
      t.mentaliteit = 'aanvallend';
      t.instr.tempo = 'hoog';
    } else if (m.min >= 80 && d === 1) {
      t.mentaliteit = 'verdedigend';
      t.instr.tempo = 'laag';
      t.instr.tijd = 'ja';
    } else if (m.min >= 60) {
      t.mentaliteit = 'normaal';
      t.instr.tempo = t.instr0.tempo;
      t.instr.tijd = t.instr0.tijd;
    }
    if (t.mentaliteit !== oud) emit(m, { type: 'tactiek', tijd: tijd(m), min: m.min, team: kant, ment: t.mentaliteit });
  }

  function autoWissels(m, kant) {
    const rnd = m.rnd;
    const t = m.T[kant];
    // 1. keeper sent off
    if (!t.veld[0].id && t.veld[0].leegDoor === 'rood' && t.wisselsOver > 0) {
      let keeper = null;
      for (const id of t.bank) {
        const s = spelerVan(m, id);
        if (s && isKeeper(s)) { keeper = id; break; }
      }
      let zwak = -1;
      let laag = Infinity;
      for (let i = 1; i < t.veld.length; i++) {
        const slot = t.veld[i];
        if (!slot.id) continue;
        const s = spelerVan(m, slot.id);
        const sc = s ? s.score || 0 : 0;
        if (sc < laag) { laag = sc; zwak = i; }
      }
      if (keeper && zwak >= 0 && magWisselen(m, kant, t.veld[zwak].id)) {
        const eraf = gaatEraf(m, kant, zwak);
        const slot = t.veld[zwak];
        opstellingGewijzigd();
        slot.id = null;
        slot.leegDoor = 'rood';
        wisselIn(m, kant, 0, keeper, false);
        mandekking(m, 0);
        mandekking(m, 1);
        emit(m, wisselEvent(m, kant, eraf, keeper, 'keeper'));
        return;
      }
    }
    // 2. not yet, in added time, or nothing left
    if (m.min < 56 || m.plus > 0 || t.wisselsOver <= 0 || !magWisselen(m, kant, null)) return;
    // 3. keep the last moment for later
    if (momentenOver(m, kant) === 1 && t.momentSleutel !== momentSleutel(m) && m.min < 75) {
      if (rnd() < 0.6) return;
    }
    // 4. how likely a change is this minute
    const drempel = m.min <= 61 ? 0.05 : m.min <= 81 ? 0.15 : 0.08;
    if (rnd() > drempel) return;
    // 5. one or two
    const aantal = rnd() < 0.3 ? 2 : 1;
    // 6. the most tired outfield players
    for (let n = 0; n < aantal && t.wisselsOver > 0; n++) {
      let moeI = -1;
      let laag = Infinity;
      for (let i = 1; i < t.veld.length; i++) {
        const slot = t.veld[i];
        if (!slot.id) continue;
        const r = rnd();
        const p = t.pm[slot.id];
        const v = slot.energie - (p && p.geel > 0 ? 8 : 0) + r * 10;
        if (v < laag) { laag = v; moeI = i; }
      }
      if (moeI < 0) return;
      const slot = t.veld[moeI];
      const moe = spelerVan(m, slot.id);
      const erin = besteBank(m, kant, slot.rol);
      if (!erin) return;
      const nieuw = spelerVan(m, erin);
      const kNieuw = kracht(nieuw, fitInMatch(m, erin), slot.rol);
      const kMoe = kracht(moe, slot.energie, slot.rol);
      if (kNieuw < 0.86 * kMoe) return;
      const eraf = gaatEraf(m, kant, moeI);
      wisselIn(m, kant, moeI, erin, false);
      mandekking(m, 0);
      mandekking(m, 1);
      emit(m, wisselEvent(m, kant, eraf, erin, 'tactisch'));
    }
  }

  // ---- the user's changes between steps -----------------------------------------------------

  function zetMentaliteit(m, kant, ment) {
    controleerKant(m, kant, 'zetMentaliteit');
    if (!E.geldigeMentaliteit(ment)) return nee('Onbekende mentaliteit.', 'Unknown mentality.');
    m.T[kant].mentaliteit = ment;
    return { ok: true };
  }

  function zetInstructie(m, kant, soort, waarde) {
    controleerKant(m, kant, 'zetInstructie');
    if (!E.geldigeInstr(soort, waarde)) return nee('Onbekende instructie.', 'Unknown instruction.');
    const t = m.T[kant];
    t.instr[soort] = waarde;
    t.instr0[soort] = waarde;
    if (t.voorIngreep && t.voorIngreep.instr && typeof t.voorIngreep.instr === 'object') t.voorIngreep.instr[soort] = waarde;
    return { ok: true };
  }

  function zetHervatting(m, kant, soort, waarde) {
    controleerKant(m, kant, 'zetHervatting');
    if (!E.geldigeHerv(soort, waarde)) return nee('Onbekende spelhervatting.', 'Unknown set-piece routine.');
    m.T[kant].herv[soort] = waarde;
    return { ok: true };
  }

  function zetRolTaak(m, kant, i, rv, tk) {
    controleerKant(m, kant, 'zetRolTaak');
    const t = m.T[kant];
    if (!Number.isInteger(i) || i < 0 || i >= t.veld.length) return nee('Deze plek bestaat niet.', 'This position does not exist.');
    const slot = t.veld[i];
    slot.rv = geldigeRol(slot.rol, rv);
    slot.tk = geldigeTaak(slot.rol, tk);
    t.rtV++;
    opstellingGewijzigd();
    return { ok: true };
  }

  function zetFormatieZonder(m, kant, f) {
    controleerKant(m, kant, 'zetFormatieZonder');
    const t = m.T[kant];
    if (f === null || f === undefined || f === '' || f === t.formatie) {
      t.formatieZonder = null;
      return { ok: true };
    }
    if (!E.bestaatFormatie(f)) return nee('Onbekende formatie.', 'Unknown formation.');
    t.formatieZonder = f;
    return { ok: true };
  }

  function hoortBijKant(t, id) {
    return typeof id === 'string' && (slotVan(t, id) >= 0 || t.bank.indexOf(id) >= 0 || !!t.pm[id]);
  }

  function zetSpelersInstr(m, kant, id, instr) {
    controleerKant(m, kant, 'zetSpelersInstr');
    const t = m.T[kant];
    if (!hoortBijKant(t, id)) return nee('Deze speler hoort niet bij dit team.', 'This player is not part of this team.');
    const n = E.leesSI(instr);
    if (!t.si || typeof t.si !== 'object') t.si = Object.create(null);
    if (n.schot === 'normaal' && n.pass === 'normaal') delete t.si[id];
    else t.si[id] = n;
    t.rtV++;
    opstellingGewijzigd();
    return { ok: true };
  }

  function wijzigFormatie(m, kant, f) {
    controleerKant(m, kant, 'wijzigFormatie');
    const t = m.T[kant];
    if (m.klaar) return nee('De wedstrijd is afgelopen.', 'The match is over.');
    if (!E.bestaatFormatie(f)) return nee('Onbekende formatie.', 'Unknown formation.');
    if (f === t.formatie) return nee('Je speelt al in deze formatie.', 'You are already playing in this formation.');
    const oud = t.veld;
    const plk = E.FORMATIES[f];
    const nieuw = [oud[0]];
    for (let i = 1; i < plk.length; i++) {
      const code = plk[i];
      let rv = 'standaard';
      let tk = 'ondersteunend';
      for (let j = 1; j < oud.length; j++) {
        if (oud[j].rol === code) { rv = oud[j].rv; tk = oud[j].tk; break; }
      }
      nieuw.push(E.nieuwSlot(code, null, 0, geldigeRol(code, rv), geldigeTaak(code, tk)));
    }
    // every outfield player on every new outfield slot, strongest first
    const spelers = [];
    const leeg = [];
    for (let j = 1; j < oud.length; j++) {
      if (oud[j].id) spelers.push({ id: oud[j].id, energie: oud[j].energie, s: spelerVan(m, oud[j].id) });
      else leeg.push({ leegDoor: oud[j].leegDoor || 'rood', wasId: oud[j].wasId });
    }
    const paren = [];
    let n = 0;
    for (let a = 0; a < spelers.length; a++) {
      for (let i = 1; i < nieuw.length; i++) {
        paren.push({ a, i, k: kracht(spelers[a].s, spelers[a].energie, nieuw[i].rol), n: n++ });
      }
    }
    paren.sort((x, y) => (y.k - x.k) || (x.n - y.n));
    const speler = new Set();
    for (const p of paren) {
      if (speler.has(p.a) || nieuw[p.i].id) continue;
      speler.add(p.a);
      nieuw[p.i].id = spelers[p.a].id;
      nieuw[p.i].energie = spelers[p.a].energie;
    }
    let li = 0;
    for (let i = 1; i < nieuw.length; i++) {
      if (nieuw[i].id) continue;
      const l = leeg[li++];
      nieuw[i].leegDoor = l ? l.leegDoor : 'rood';
      if (l && l.wasId) nieuw[i].wasId = l.wasId;
    }
    t.veld = nieuw;
    t.formatie = f;
    if (t.formatieZonder === f) t.formatieZonder = null;
    t.rtV++;
    opstellingGewijzigd();
    return { ok: true };
  }

  function ruilPlek(m, kant, id, doelI) {
    controleerKant(m, kant, 'ruilPlek');
    const t = m.T[kant];
    if (m.klaar) return nee('De wedstrijd is afgelopen.', 'The match is over.');
    const van = slotVan(t, id);
    if (van < 0 || !Number.isInteger(doelI) || doelI < 0 || doelI >= t.veld.length) {
      return nee('Deze speler of plek bestaat niet.', 'This player or position does not exist.');
    }
    if (van === doelI) return nee('Hij staat al op die plek.', 'He is already in that position.');
    const a = t.veld[van];
    const b = t.veld[doelI];
    if (van === 0 && !b.id) return nee('Het doel mag niet leeg blijven.', 'The goal cannot be left empty.');
    const met = b.id || null;
    const aE = a.energie;
    if (met) {
      a.id = met;
      a.energie = b.energie;
    } else {
      a.id = null;
      a.energie = 0;
      a.leegDoor = b.leegDoor || 'rood';
      if (b.wasId) a.wasId = b.wasId;
      else a.wasId = undefined;
    }
    b.id = id;
    b.energie = aE;
    b.leegDoor = undefined;
    b.wasId = undefined;
    t.rtV++;
    opstellingGewijzigd();
    return { ok: true, met };
  }

  // ---- after the match ----------------------------------------------------------------------

  // Serves one match of a kind for every squad player of the given clubs:
  // that kind's suspension falls by one and, while injuries are counted in
  // matches (week by week), the injury too (reaching 0 sets fitness to at
  // most 85).
  function dienUit(data, st, clubIds, soort) {
    const sleutel = E.SCHORS[soort];
    const inWedstrijden = !st.dagModus;
    for (const cid of clubIds || []) {
      const c = E.club(data, cid);
      if (!c || !Array.isArray(c.spelers)) continue;
      const sp = c.spelers;
      // the records through the club's kept list (see `clubRecords`): a
      // lookup by id for every player of every match costs more
      const kaart = sp.length && st.dyn && typeof E.clubRecords === 'function' ? E.clubRecords(c, st.dyn) : null;
      for (let i = 0; i < sp.length; i++) {
        const s = sp[i];
        if (!s || typeof s.id !== 'string') continue;
        const d = kaart !== null && kaart.ps[i] === s ? kaart.ds[i] : dynVan(st, s.id);
        if (!d) continue;
        if (sleutel && d[sleutel] > 0) d[sleutel]--;
        if (inWedstrijden && d.bl > 0) {
          d.bl--;
          if (d.bl === 0 && typeof d.fit === 'number' && d.fit > 85) d.fit = 85;
        }
      }
    }
  }

  // What the match's cards and injuries mean for the players; returns the
  // news items of the user's club. Unless `opties.uitdienen` is false, the
  // match is first served for both clubs (so a new suspension counts from
  // the next match of the kind on).
  function naWedstrijd(data, st, m, opties) {
    if (!m || !Array.isArray(m.T) || !m.klaar) throw new Error('naWedstrijd: de wedstrijd is nog niet gespeeld');
    const o = opties || {};
    if (o.uitdienen !== false) dienUit(data, st, [m.thuis, m.uit], m.soort);
    const nieuws = [];
    const kaartenTellen = m.soort !== 'oefen' && m.soort !== 'interland';
    for (const t of m.T) {
      const mijn = st.clubId != null && t.clubId === st.clubId;
      for (const id of Object.keys(t.pm)) {
        const p = t.pm[id];
        if (kaartenTellen && (p.rood || p.geel)) {
          const d = zorgDyn(st, id);
          if (p.rood) {
            if (m.soort === 'competitie') d.rd = (d.rd || 0) + 1;
            const k = E.SCHORS[m.soort] || 'schB';
            const duur = p.direct ? 2 : 1;
            d[k] = (d[k] || 0) + duur;
            if (mijn) nieuws.push({ soort: 'schorsing', id, duur, waar: WAAR[k] });
          } else if (m.soort === 'competitie') {
            d.gk = (d.gk || 0) + p.geel;
            d.geel = (d.geel || 0) + p.geel;
            if (d.geel >= 5) {
              d.geel -= 5;
              d.sch = (d.sch || 0) + 1;
              if (mijn) nieuws.push({ soort: 'geel5', id, duur: 1 });
            }
          }
        }
        if (p.bl > 0) {
          const d = zorgDyn(st, id);
          d.bl = Math.max(d.bl || 0, p.bl);
          d.fit = Math.min(typeof d.fit === 'number' ? d.fit : 100, 60);
          if (p.hs) d.hs = 1;
          if (mijn) nieuws.push({ soort: p.hs ? 'hersenschudding' : 'blessure', id, duur: p.bl });
        }
      }
    }
    return nieuws;
  }

  Object.assign(E, {
    stuurWeg, geefKaart, overtreding, tijdRekIncident, blessure,
    magWisselen, momentenOver, wanneerWeer, wisselIn, besteBank, wissel, autoVervang,
    autoTactiek, autoWissels,
    zetMentaliteit, zetInstructie, zetHervatting, zetRolTaak, zetFormatieZonder, zetSpelersInstr,
    wijzigFormatie, ruilPlek, dienUit, naWedstrijd,
  });
})();
