/* The market module (MARKT), the money of the manager's club: cash, the
   ledger by kind and the latest bookings (`st.geld`), the board's two
   budgets (`st.budget`) and the checks of every spending against them, the
   opening balance and the fixed income, the attendance of every match and
   the ticket sales, the wages and prize money after every batch of matches
   (league, cup, continental), and the amounts in words (`geld`).
   Amounts are millions of euros, rounded to 0.001 at every booking. Only
   the manager's club keeps money. The staff's cost, the ticket price and the
   continental state are read from their modules (STAF, COMMERCIE, EUROPA)
   when needed and skipped while absent. Loaded right after markt.js. */
(function (Engine) {
  'use strict';

  var M = Engine.MARKT;
  var isLijst = Array.isArray;
  var heeft = Object.prototype.hasOwnProperty;
  var max = Math.max;
  var min = Math.min;
  var rondAf = Math.round;

  var BOEK_MAX = 40;
  var VERKOOP_DEEL = 0.6;   // share of a sale that goes to the transfer budget
  var RUIL = 2;             // transfer budget per unit of yearly wages
  var MARGE = 0.0005;
  // Fines are kept under one fixed key, whatever the game's language.
  var BOETE = 'boetes';
  var ALIAS = { fines: BOETE, boete: BOETE };

  // The ledger kinds in the order of the finance screen, with their labels.
  var SOORTEN = [
    ['beginsaldo', 'Beginsaldo', 'Opening balance'],
    ['kaartverkoop', 'Kaartverkoop', 'Ticket sales'],
    ['sponsors en tv-geld', 'Sponsors en tv-geld', 'Sponsors and TV money'],
    ['prijzengeld', 'Prijzengeld', 'Prize money'],
    ['verkopen', 'Verkoop van spelers', 'Player sales'],
    ['aankopen', 'Aankoop, tekengeld en huur van spelers', 'Player purchases, signing-on fees and loans'],
    ['scouting', 'Scouting', 'Scouting'],
    ['salarissen', 'Salarissen van spelers', 'Player wages'],
    ['staf', 'Technische staf', 'Backroom staff'],
    ['faciliteiten', 'Faciliteiten: bouw en onderhoud', 'Facilities: construction and upkeep'],
    ['trainingskamp', 'Trainingskamp', 'Training camp'],
    ['bijdrage bestuur', 'Bijdragen van het bestuur', 'Board contributions'],
    [BOETE, 'Boetes', 'Fines'],
  ];

  // Prize money per continental competition: start, win, draw, play-off
  // round, rounds won in order, winner, and reaching the group phase.
  function prijs(s, w, g, po, k, wn, gf) { return { s: s, w: w, g: g, po: po, k: k, wn: wn, gf: gf == null ? null : gf }; }
  var PRIJZEN = {
    CL: prijs(18.6, 2.1, 0.7, 1, [11, 12.5, 15, 18.5], 6.5),
    EL: prijs(4.3, 0.45, 0.15, 0.3, [1.75, 2.5, 4.2, 7], 6),
    ECL: prijs(3.2, 0.4, 0.13, 0.2, [0.8, 1.3, 2.5, 4], 3),
    WCL: prijs(0.505, 0.05, 0.017, 0.1, [0.17, 0.23, 0.3], 0.6),
    WEC: prijs(0.05, 0, 0, 0, [0.06, 0.09, 0.13], 0.25),
    CLQ: prijs(0.5, 0, 0, 0, [0.3, 0.4, 0.6, 0], 0),
    ELQ: prijs(0.3, 0, 0, 0, [0.2, 0.25, 0.3, 0], 0),
    ECLQ: prijs(0.15, 0, 0, 0, [0.1, 0.15, 0.2, 0], 0),
    WCLQ: prijs(0.05, 0, 0, 0, [0, 0.02, 0, 0.04, 0], 0),
    WECQ: prijs(0.02, 0, 0, 0, [0.02, 0], 0),
    LIB: prijs(1, 0.33, 0.1, 0, [1.25, 1.7, 2.3], 21),
    SUD: prijs(0.9, 0.11, 0.04, 0, [0.45, 0.5, 0.7, 1], 6),
    CCC: prijs(0.2, 0.05, 0.02, 0, [0.2, 0.3, 0.4, 0.6], 4.5),
    ACLE: prijs(0.75, 0.09, 0.03, 0, [0.7, 1, 1.5], 9),
    ACL2: prijs(0.28, 0.03, 0.01, 0, [0.08, 0.15, 0.22], 2.3),
    CAFCL: prijs(0.1, 0.05, 0.02, 0, [0.1, 0.85, 1.1], 5.5, 0.6),
    CAFCC: prijs(0.08, 0.03, 0.01, 0, [0.05, 0.5, 0.7], 1.8, 0.35),
    IC: prijs(0, 0, 0, 0, [0.4, 0.8, 0.8, 1.6], 4.3),
    CWC: prijs(12, 1.7, 0.85, 0, [6.5, 11, 18], 34),
  };
  var BEKERPREMIE = [0.05, 0.1, 0.15, 0.25, 0.5, 1];
  var FINALIST = 0.5;
  var EINDPREMIE = [12, 9, 7, 5.5, 4.5, 3.5, 3, 2.6, 2.3, 2, 1.8, 1.6, 1.4, 1.2, 1.1, 1, 0.9, 0.8];
  var KAARTFACTOR = {
    competitie: 1, naco: 1, beker: 0.8, super: 0.8, superUefa: 0.8, lbeker: 0.8, oefen: 0.3,
    CL: 1.8, EL: 1.3, ECL: 1.1, LIB: 1.6, SUD: 1.2, CCC: 1.2, ACLE: 1.4, ACL2: 1.05, CAFCL: 1.3, CAFCC: 1.05, IC: 1.5, CWC: 2,
  };
  var LANDRIVALEN = new Set(['de-nl', 'be-nl', 'ar-br', 'ar-gb', 'de-gb', 'es-pt', 'fr-it', 'mx-us', 'gb-sc', 'hr-rs', 'gr-tr',
    'jp-kr', 'dz-ma', 'dz-eg']);
  var ONBEKENDE_CAPACITEIT = 20000;
  var ONBEKENDE_STERKTE = 70;
  var DIRECT = 8;      // league phase: direct places
  var TUSSEN = 24;     // league phase: play-off places

  // ---- small helpers -----------------------------------------------------------------

  var H = M.hulp;
  var T = H.T, mod = H.mod, fn = H.fn, getal = H.getal, drie = H.drie, controleerStaat = H.controleerStaat;
  var club = H.club, clubNaam = H.clubNaam, gespeeld = H.gespeeld, dagModus = H.dagModus, leegRecord = H.leegRecord;
  function tekstVan(x) { return isLijst(x) ? T(x[0], x[1] == null ? x[0] : x[1]) : x == null ? '' : String(x); }
  function jaar(st) { return Number.isInteger(st.jaar) && st.jaar > 0 ? st.jaar : 0; }
  function rondes(st) { return isLijst(st.schema) && st.schema.length ? st.schema.length : 34; }
  function liga(key) { var t = Engine.LIGAS; var k = Number(key); return t && heeft.call(t, k) ? t[k] : null; }
  function geldFactor(st) { var l = liga(st.divisie); return l && typeof l.geld === 'number' ? l.geld : 1; }

  // ---- amounts in words ---------------------------------------------------------------

  function groepeer(n, teken) {
    return String(n).replace(/\B(?=(\d{3})+(?!\d))/g, teken);
  }

  // "€ 1,5 miljoen", "€ 350.000", "min € 2 miljoen"; in English "€ 1.5
  // million", "€ 350,000", "minus € 2 million".
  function geld(x) {
    var v = getal(Number(x), 0);
    var a = Math.abs(v);
    var duizend = T('.', ',');
    var tekst;
    if (a >= 0.9995) {
      var delen = (rondAf(a * 100) / 100).toFixed(2).replace(/0+$/, '').replace(/\.$/, '').split('.');
      tekst = '€ ' + groepeer(delen[0], duizend) + (delen[1] ? T(',', '.') + delen[1] : '') + T(' miljoen', ' million');
    } else {
      var euro = rondAf(a * 1000) * 1000;
      if (euro === 0) return '€ 0';
      tekst = '€ ' + groepeer(euro, duizend);
    }
    return (v < 0 ? T('min ', 'minus ') : '') + tekst;
  }

  function aantalTekst(n) { return groepeer(n, T('.', ',')); }

  // ---- cash and the ledger ------------------------------------------------------------

  // The cash record, made or completed on first use; the ledger totals are
  // a null-prototype record so no kind can reach an inherited member.
  function geldVan(st) {
    var g = st.geld;
    if (!g || typeof g !== 'object' || isLijst(g)) g = st.geld = { kas: 0, vast: 0, per: null, boek: [] };
    g.kas = getal(g.kas, 0);
    g.vast = getal(g.vast, 0);
    if (!g.per || typeof g.per !== 'object' || Object.getPrototypeOf(g.per) !== null) {
      var per = leegRecord();
      if (g.per && typeof g.per === 'object') Object.keys(g.per).forEach(function (k) { per[k] = getal(g.per[k], 0); });
      g.per = per;
    }
    if (!isLijst(g.boek)) g.boek = [];
    return g;
  }

  function kas(st) { return st && st.geld && typeof st.geld.kas === 'number' ? st.geld.kas : 0; }

  function soortSleutel(soort) { return heeft.call(ALIAS, soort) ? ALIAS[soort] : soort; }

  function soortNaam(soort) {
    for (var i = 0; i < SOORTEN.length; i++) if (SOORTEN[i][0] === soort) return T(SOORTEN[i][1], SOORTEN[i][2]);
    return String(soort);
  }

  // Books an amount (positive income, negative cost) under a kind, with a
  // booking line when a text is given; the transfer budget follows purchases,
  // sales and board contributions. Returns the new balance.
  function boek(st, soort, bedrag, tekst) {
    controleerStaat(st, 'boek');
    if (typeof soort !== 'string' || !soort) throw new TypeError('boek: een soort (tekst) verwacht');
    var b = Number(bedrag);
    if (typeof bedrag !== 'number' || !isFinite(b)) throw new TypeError('boek: het bedrag is geen getal');
    var s = soortSleutel(soort);
    b = drie(b);
    var g = geldVan(st);
    g.kas = drie(g.kas + b);
    g.per[s] = drie((heeft.call(g.per, s) ? getal(g.per[s], 0) : 0) + b);
    if (tekst) {
      var regel = { r: gespeeld(st), s: s, b: b, t: String(tekst) };
      if (dagModus(st)) regel.d = st.dag;
      g.boek.unshift(regel);
      if (g.boek.length > BOEK_MAX) g.boek.length = BOEK_MAX;
    }
    var bud = st.budget;
    if (bud && typeof bud === 'object' && bud.j === jaar(st)) {
      if (s === 'aankopen') bud.transfer = drie(bud.transfer + b);
      else if (s === 'verkopen') bud.transfer = drie(bud.transfer + (b > 0 ? VERKOOP_DEEL * b : b));
      else if (s === 'bijdrage bestuur') bud.transfer = drie(bud.transfer + b);
    }
    return g.kas;
  }

  // ---- wage bills and the budgets --------------------------------------------------------

  var reserves = new WeakMap();   // world -> Map(club id -> its reserve team)

  function reserveVan(data, clubId) {
    var f = fn(mod('JEUGD'), 'reserveVan');
    if (f) {
      var r = f(data, clubId);
      return typeof r === 'string' ? club(data, r) : r && typeof r === 'object' ? r : null;
    }
    var kaart = reserves.get(data);
    if (!kaart) {
      kaart = new Map();
      data.clubs.forEach(function (c) { if (c && typeof c.jong === 'string') kaart.set(c.jong, c); });
      reserves.set(data, kaart);
    }
    return kaart.get(clubId) || null;
  }

  // The players' wage bill of the manager's club: first team and reserve team.
  function eigenLoonsom(data, st) {
    var som = M.loonsom(club(data, st.clubId));
    var r = reserveVan(data, st.clubId);
    if (r) som += M.loonsom(r);
    return drie(som);
  }

  // The staff's wage bill: the backroom staff and the extra scouts.
  function stafLoon(st) {
    var f = fn(mod('STAF'), 'loonsom');
    var som = f ? getal(Number(f(st)), 0) : 0;
    var extra = st.scout && isLijst(st.scout.extra) ? st.scout.extra : [];
    extra.forEach(function (s) { if (s) som += getal(s.loon, 0); });
    return drie(som);
  }

  function stafDeel(data, st) {
    var f = fn(mod('STAF'), 'budget');
    return drie(max(f ? getal(Number(f(data, st)), 0) : 0, stafLoon(st)));
  }

  // The budgets of the current season, made on first use.
  function budget(data, st) {
    controleerStaat(st, 'budget');
    var g = geldVan(st);
    var b = st.budget;
    var j = jaar(st);
    if (!b || typeof b !== 'object' || b.j !== j) {
      var w = eigenLoonsom(data, st);
      b = st.budget = {
        j: j,
        transfer: drie(VERKOOP_DEEL * max(0, g.kas)),
        loon: drie(max(1.1 * w, w + 0.05 * g.kas)),
        staf: false,
      };
    }
    b.transfer = getal(b.transfer, 0);
    b.loon = getal(b.loon, 0);
    // the staff's part, added once (also to a budget made before it counted)
    if (!b.staf && mod('STAF')) {
      b.loon = drie(b.loon + stafDeel(data, st));
      b.staf = true;
    }
    return b;
  }

  // Wage room left per year.
  function loonRuimte(data, st) {
    return drie(budget(data, st).loon - eigenLoonsom(data, st) - stafLoon(st));
  }

  // Null when a spending fits the budgets, else the message why not.
  function budgetBezwaar(data, st, transfer, extraLoon) {
    var b = budget(data, st);
    var t = getal(Number(transfer), 0);
    var l = getal(Number(extraLoon), 0);
    if (t > b.transfer + MARGE) {
      return T('Dat past niet in je transferbudget: het kost ' + geld(t) + ' en het bestuur geeft je nog ' + geld(b.transfer) +
        '. Je kunt op het scherm Financiën geld van je salarisbudget naar je transferbudget verschuiven.',
      'That does not fit into your transfer budget: it costs ' + geld(t) + ' and the board gives you ' + geld(b.transfer) +
        ' more. You can move money from your wage budget to your transfer budget on the Finances screen.');
    }
    var ruimte = loonRuimte(data, st);
    if (l > ruimte + MARGE) {
      return T('Dat past niet in je salarisbudget: er komt ' + geld(l) + ' per jaar bij en je hebt nog ' + geld(ruimte) +
        ' per jaar ruimte. Verkoop eerst iemand, of verschuif op het scherm Financiën geld van je transferbudget naar je salarisbudget.',
      'That does not fit into your wage budget: it adds ' + geld(l) + ' a year and you have ' + geld(ruimte) +
        ' a year of room left. Sell someone first, or move money from your transfer budget to your wage budget on the Finances screen.');
    }
    return null;
  }

  function budgetZin(data, st) {
    var b = budget(data, st);
    var r = loonRuimte(data, st);
    return T('Transferbudget: ' + geld(b.transfer) + '. Salarisbudget: ' + geld(b.loon) + ' per jaar, waarvan nog ' + geld(r) + ' ruimte.',
      'Transfer budget: ' + geld(b.transfer) + '. Wage budget: ' + geld(b.loon) + ' a year, with ' + geld(r) + ' of room left.');
  }

  // Moves money between the budgets: to wages (`naarLoon`) one unit of the
  // transfer budget gives half a unit a year; to transfers (`naarTransfer`)
  // one unit of wage room gives two. Changes nothing when refused.
  function verschuif(data, st, richting, bedrag) {
    controleerStaat(st, 'verschuif');
    var x = drie(getal(Number(bedrag), 0));
    if (!(x > 0)) return { ok: false, tekst: T('Kies een bedrag.', 'Choose an amount.') };
    var b = budget(data, st);
    if (richting === 'naarLoon') {
      if (x > b.transfer + MARGE) {
        return { ok: false, tekst: T('Zoveel staat er niet op je transferbudget: er is nog ' + geld(b.transfer) + '.',
          'Your transfer budget does not hold that much: there is ' + geld(b.transfer) + ' left.') };
      }
      b.transfer = drie(max(0, b.transfer - x));
      b.loon = drie(b.loon + x / RUIL);
      return { ok: true, tekst: T('Je hebt ' + geld(x) + ' van je transferbudget naar je salarisbudget verschoven. ',
        'You have moved ' + geld(x) + ' from your transfer budget to your wage budget. ') + budgetZin(data, st) };
    }
    if (richting === 'naarTransfer') {
      var ruimte = loonRuimte(data, st);
      if (x > ruimte + MARGE) {
        return { ok: false, tekst: T('Zoveel salarisruimte heb je niet: er is nog ' + geld(max(0, ruimte)) + ' per jaar.',
          'You do not have that much wage room: there is ' + geld(max(0, ruimte)) + ' a year left.') };
      }
      b.loon = drie(b.loon - x);
      b.transfer = drie(b.transfer + x * RUIL);
      return { ok: true, tekst: T('Je hebt ' + geld(x) + ' per jaar van je salarisbudget naar je transferbudget verschoven. ',
        'You have moved ' + geld(x) + ' a year from your wage budget to your transfer budget. ') + budgetZin(data, st) };
    }
    return { ok: false, tekst: T('Kies of het geld naar je salarisbudget of naar je transferbudget gaat.',
      'Choose whether the money goes to your wage budget or to your transfer budget.') };
  }

  // ---- a new game, a new season ----------------------------------------------------------

  // League prize for a final position, times the league's money factor.
  function eindpremie(st, pos) {
    var p = Number(pos);
    if (!Number.isInteger(p) || p < 1) return 0;
    var basis = p <= EINDPREMIE.length ? EINDPREMIE[p - 1] : EINDPREMIE[EINDPREMIE.length - 1];
    return rondAf(basis * geldFactor(st) * 100) / 100;
  }

  // Sponsors and TV money per league round: 70 per cent of the first team's
  // wage bill plus the staff's base cost, spread over the season's rounds.
  function vasteInkomsten(data, st) {
    var f = fn(mod('STAF'), 'basisKosten');
    var staf = f ? getal(Number(f(data, st)), 0) : 0;
    return drie((0.7 * M.loonsom(club(data, st.clubId)) + staf) / rondes(st));
  }

  function isAmateur(c) {
    var f = fn(Engine, 'isAmateur');
    return f ? !!f(c) : !!(c && c.amateur);
  }

  function toernooiNaam(data, code) {
    var e = data && data.europa && heeft.call(data.europa, code) ? data.europa[code] : null;
    return e && e.naam ? tekstVan(e.naam) : code;
  }

  // The continental competitions the manager's club is in this season.
  function eigenToernooien(data, st) {
    var uit = [];
    Object.keys(PRIJZEN).forEach(function (code) {
      var t = st.europa && typeof st.europa === 'object' && heeft.call(st.europa, code) ? st.europa[code] : null;
      if (t) {
        if (isLijst(t.teams) && t.teams.indexOf(st.clubId) >= 0) uit.push(code);
        return;
      }
      if (st.europa) return;
      var e = data.europa && heeft.call(data.europa, code) ? data.europa[code] : null;
      var potten = e && isLijst(e.potten) ? e.potten : [];
      if (potten.some(function (p) { return isLijst(p) && p.indexOf(st.clubId) >= 0; })) uit.push(code);
    });
    return uit;
  }

  function startpremies(data, st) {
    eigenToernooien(data, st).forEach(function (code) {
      var p = PRIJZEN[code];
      if (p.s > 0) boek(st, 'prijzengeld', p.s, T('Startpremie ', 'Starting fee ') + toernooiNaam(data, code));
    });
  }

  // The finances of a new game, or of a new club during a game (`wissel`).
  function nieuw(data, st, opties) {
    controleerStaat(st, 'nieuw');
    var o = opties && typeof opties === 'object' ? opties : {};
    var c = club(data, st.clubId);
    st.geld = { kas: 0, vast: 0, per: leegRecord(), boek: [] };
    st.geld.vast = vasteInkomsten(data, st);
    var saldo = rondAf(0.06 * M.selectieWaarde(c) * 10) / 10;
    saldo = min(40, max(isAmateur(c) ? 0.05 : 0.5, saldo));
    boek(st, 'beginsaldo', saldo, o.wissel
      ? T('Kas van ' + clubNaam(data, st.clubId) + ' bij je aantreden', 'Cash of ' + clubNaam(data, st.clubId) + ' when you took over')
      : T('Beginsaldo van het seizoen', 'Opening balance of the season'));
    if (!o.wissel) startpremies(data, st);
    M.nieuweMarkt(st);
    st.budget = null;
    budget(data, st);
    M.koppelDag();
    M.werkVensterBij(data, st);
    return st.geld;
  }

  // A new season: the balance carries over, the totals and the bookings
  // restart, the market's season members and the window are reset.
  function nieuwSeizoen(data, st) {
    controleerStaat(st, 'nieuwSeizoen');
    var g = geldVan(st);
    g.per = leegRecord();
    g.per.beginsaldo = g.kas;
    g.boek = [];
    g.eu = [];
    g.vast = vasteInkomsten(data, st);
    var m = M.markt(st);
    m.lijst = leegRecord();
    m.biedingen = [];
    m.pogingen = leegRecord();
    m.aiBudget = leegRecord();
    m.aanbod = [];
    m.venster = null;
    m.vensterBericht = null;
    m.deadline = null;
    startpremies(data, st);
    st.budget = null;
    budget(data, st);
    M.werkVensterBij(data, st);
    return g;
  }

  // ---- attendance --------------------------------------------------------------------------

  var publiekCache = new Map();   // key -> attendance, so commentary, sound and sales agree

  function sterkteOf(c) {
    var s = c ? M.sterkte(c) : 0;
    return s > 0 ? s : ONBEKENDE_STERKTE;
  }

  function kaartPrijsFactor(st) {
    var f = fn(mod('COMMERCIE'), 'kaartFactor');
    var k = f && st ? Number(f(st)) : 1;
    return k > 0 && isFinite(k) ? k : 1;
  }

  function isLandploeg(data, c) {
    return !!(c && isLijst(data.landploegen) && data.landploegen.indexOf(c) >= 0);
  }

  function landcode(c) {
    var l = c && typeof c.land === 'string' ? c.land : c && typeof c.id === 'string' ? c.id.replace(/^land-/, '') : '';
    return l.slice(0, 2);
  }

  function isFinale(m) {
    var e = m.europa && typeof m.europa === 'object' ? m.europa : null;
    return !!(m.finale || m.beker === 'finale' || (e && (e.fase === 'finale' || e.finale)));
  }

  function isDerby(data, h, a) {
    var f = fn(mod('PERS'), 'derbyTussen');
    if (f) return !!f(data, h.id, a.id);
    return !!(h.stad && h.stad === a.stad && h.land === a.land);
  }

  // Demand for a match: 1 or more sells out.
  function vraag(data, st, m, h, a, cap, sh, sa, soort) {
    if (isLandploeg(data, h)) {
      var v = 0.8 + 0.006 * (sh - 70) + max(-0.05, 0.006 * (sa - 70)) + 0.02 * max(0, sa - 78);
      var is = m.isoort;
      if (is === 'oefen') v -= 0.12;
      else if (is === 'po') v += 0.15;
      else if (is === 'eind') v += 0.2;
      else if (is !== 'nl' && is !== 'kwal' && m.knock) v += 0.12;
      var paar = [landcode(h), landcode(a)].sort().join('-');
      if (LANDRIVALEN.has(paar)) v += 0.12;
      if (h.v || /^land-[a-z]{2}v$/.test(h.id)) v -= 0.12;
      if (/^land-[a-z]{2}j$/.test(h.id)) v -= 0.2;
      return v;
    }
    if (m.neutraal) return 0.9 + 0.004 * (max(sh, sa) - 70) + (m.knock ? 0.08 : 0);
    var d = 0.68 + 0.018 * (sh - 60) + 0.006 * (sa - 65) + 0.025 * max(0, sa - 72) + 0.15 * max(0, 1 - cap / 30000);
    if (a && isDerby(data, h, a)) d += 0.25;
    if (soort === 'competitie' && st && Number(h.divisie) === Number(st.divisie) && gespeeld(st) >= 3 && typeof Engine.stand === 'function') {
      var rijen = Engine.stand(data, st);
      var n = rijen.length;
      rijen.forEach(function (r) {
        if (r.id === h.id) { if (r.pos <= 3) d += 0.04; else if (r.pos > n - 3) d -= 0.05; }
        if (a && r.id === a.id && r.pos <= 4) d += 0.05;
      });
    }
    if (soort === 'europa' || soort === 'fifa') d += m.knock ? 0.22 : 0.15;
    else if (soort === 'beker' || soort === 'lbeker' || soort === 'super' || soort === 'superUefa') d += isFinale(m) ? 0.2 : -0.05;
    d *= 1 + 0.03 * max(0, sh - 70);
    if (st && h.id === st.clubId) d *= Math.pow(kaartPrijsFactor(st), -1.1);
    return d;
  }

  // The attendance of a match: { aantal, uitverkocht, capaciteit }. Computed
  // once per match and kept on it and in a cache, so the commentary, the
  // stadium sound and the ticket sales agree. Always within 15 per cent of
  // capacity and capacity, a multiple of 100 where the capacity allows.
  // Also takes (data, st, home id, match), the form some screens use.
  function publiek(data, st, m, plek) {
    if (typeof m === 'string' && plek && typeof plek === 'object' && typeof plek.thuis === 'string') { m = plek; plek = null; }
    if (!m || typeof m !== 'object' || typeof m.thuis !== 'string') return { aantal: 0, uitverkocht: false, capaciteit: 0 };
    if (m.publiek && typeof m.publiek === 'object' && typeof m.publiek.aantal === 'number') return m.publiek;
    var locatie = plek && typeof plek === 'object' ? plek : m.locatie && typeof m.locatie === 'object' ? m.locatie : null;
    var h = club(data, m.thuis);
    var a = club(data, m.uit);
    var soort = typeof m.soort === 'string' ? m.soort : m.oefen ? 'oefen' : 'competitie';
    var eigenThuis = !!(st && h && h.id === st.clubId);
    var dag = typeof m.dag === 'string' ? m.dag : st && typeof st.dag === 'string' ? st.dag : 'r' + (st ? gespeeld(st) : 0);
    var sleutel = [m.thuis, m.uit, st ? jaar(st) : 0, dag, soort].join('|');
    var volledig = sleutel + '|' + (eigenThuis ? kaartPrijsFactor(st) : 1);
    var uit = publiekCache.get(volledig);
    if (!uit) {
      var cap = locatie && locatie.capaciteit > 0 ? locatie.capaciteit : h && h.capaciteit > 0 ? h.capaciteit : ONBEKENDE_CAPACITEIT;
      var sh = sterkteOf(h);
      var sa = sterkteOf(a);
      var v = h ? vraag(data, st, m, h, a, cap, sh, sa, soort) : 0.5;
      v *= 0.94 + 0.12 * M.vast(sleutel, 'publiek');
      if (soort === 'oefen' || m.oefen) v *= 0.45;
      uit = { aantal: aantalVoor(cap, v), uitverkocht: false, capaciteit: cap };
      uit.uitverkocht = uit.aantal >= cap;
      if (publiekCache.size > 2000) publiekCache.clear();
      publiekCache.set(volledig, uit);
    }
    uit = { aantal: uit.aantal, uitverkocht: uit.uitverkocht, capaciteit: uit.capaciteit };
    if (Object.isExtensible(m)) m.publiek = uit;
    return uit;
  }

  function aantalVoor(cap, v) {
    if (v >= 1) return cap;
    var laag = Math.ceil(0.15 * cap / 100) * 100;
    var hoog = Math.floor(cap / 100) * 100;
    if (laag > hoog) return min(cap, max(Math.ceil(0.15 * cap), rondAf(cap * max(0.15, v))));
    return min(hoog, max(laag, rondAf(cap * max(0.15, v) / 100) * 100));
  }

  // ---- ticket sales, wages and prize money after matches -------------------------------------

  function codeVan(m, extra) {
    var e = m && m.europa && typeof m.europa === 'object' ? m.europa : null;
    var c = (e && (e.code || e.toernooi)) || (extra && extra.code) || null;
    return typeof c === 'string' ? c : null;
  }

  function kaartFactor(soort, m) {
    if (soort === 'europa' || soort === 'fifa') {
      var code = codeVan(m, null);
      return code && heeft.call(KAARTFACTOR, code) ? KAARTFACTOR[code] : 1;
    }
    return heeft.call(KAARTFACTOR, soort) ? KAARTFACTOR[soort] : 1;
  }

  // Books the ticket sales of a home match of the manager's club on its own
  // ground; returns the amount (0 for any other match).
  function kaartverkoop(data, st, m, soort) {
    controleerStaat(st, 'kaartverkoop');
    if (!m || m.thuis !== st.clubId || m.neutraal) return 0;
    var s = soort || m.soort || 'competitie';
    var p = publiek(data, st, m);
    var prijsPer = max(14, 18 + 0.25 * (M.sterkte(club(data, st.clubId)) - 60)) * kaartPrijsFactor(st);
    var b = drie(p.aantal * prijsPer * kaartFactor(s, m) / 1000000);
    if (!(b > 0)) return 0;
    var tegen = clubNaam(data, m.uit);
    var oefen = s === 'oefen';
    boek(st, 'kaartverkoop', b, T('Kaartverkoop tegen ' + tegen + ', ' + aantalTekst(p.aantal) + ' toeschouwers' + (oefen ? ', oefenwedstrijd' : ''),
      'Ticket sales against ' + tegen + ', ' + aantalTekst(p.aantal) + ' spectators' + (oefen ? ', friendly' : '')));
    return b;
  }

  function vanMij(st, m) {
    return !!(m && (m.thuis === st.clubId || m.uit === st.clubId || m.h === st.clubId || m.a === st.clubId));
  }

  function naCompetitie(data, st, eigen) {
    var g = geldVan(st);
    eigen.forEach(function (m) { kaartverkoop(data, st, m, 'competitie'); });
    if (g.vast) boek(st, 'sponsors en tv-geld', g.vast);
    var loon = drie(M.loonsom(club(data, st.clubId)) / rondes(st));
    if (loon) boek(st, 'salarissen', -loon);
    // after the last round, the league prize
    var n = rondes(st);
    if (gespeeld(st) === n - 1 && isLijst(st.uitslagen) && st.uitslagen.length >= n && typeof Engine.positie === 'function') {
      var rij = Engine.positie(data, st, st.clubId);
      var pos = rij && rij.pos;
      var premie = eindpremie(st, pos);
      if (premie > 0) {
        var l = liga(st.divisie);
        var naam = l ? tekstVan(l.naam) : '';
        boek(st, 'prijzengeld', premie, T('Eindpremie ' + naam + ', plaats ' + pos, 'Final prize ' + naam + ', position ' + pos));
        M.bericht(st, T('De competitie is afgelopen. ' + clubNaam(data, st.clubId) + ' eindigt op plaats ' + pos + ' en ontvangt ' + geld(premie) + ' aan prijzengeld.',
          'The league season is over. ' + clubNaam(data, st.clubId) + ' finish in position ' + pos + ' and receive ' + geld(premie) + ' in prize money.'));
      }
    }
    if (g.kas < 0) {
      M.bericht(st, T('Let op: de club staat rood, ' + geld(g.kas) + '. Zolang dat zo is, kun je geen spelers kopen.',
        'Careful: the club is in the red, ' + geld(g.kas) + '. As long as that lasts, you cannot buy players.'));
    }
  }

  function rondeNaam(naam) {
    var Tl = globalThis.Taal;
    return Tl && typeof Tl.ronde === 'function' ? Tl.ronde(naam) : String(naam || '');
  }

  // National cup: tickets at home; for a round won the premium of its place
  // counted from the final; the losing finalist gets 0.5.
  function naBeker(data, st, extra, eigen) {
    if (!eigen.length) return;
    eigen.forEach(function (m) { kaartverkoop(data, st, m, 'beker'); });
    var b = st.beker;
    var R = b && isLijst(b.rondes) ? b.rondes.length : 0;
    var r = b && Number.isInteger(b.r) ? b.r : -1;
    var u = (isLijst(extra.alle) ? extra.alle : []).filter(function (x) { return x && (x.h === st.clubId || x.a === st.clubId); })[0];
    if (!u || !R || r < 0) return;
    var naam = (typeof Engine.bekerNaam === 'function' ? Engine.bekerNaam(st) : '') + ', ' + rondeNaam(extra.ronde);
    if (u.w === st.clubId) {
      var plek = r + BEKERPREMIE.length - R;
      if (plek >= 0 && plek < BEKERPREMIE.length) boek(st, 'prijzengeld', BEKERPREMIE[plek], naam);
    } else if (extra.finale) {
      boek(st, 'prijzengeld', FINALIST, naam);
    }
  }

  // A continental prize paid once per competition, season and occasion.
  function eenmaal(st, sleutel) {
    var g = geldVan(st);
    if (!isLijst(g.eu)) g.eu = [];
    var k = jaar(st) + '|' + sleutel;
    if (g.eu.indexOf(k) >= 0) return false;
    g.eu.push(k);
    return true;
  }

  function speeldagen(t, clubId) {
    if (!t || !isLijst(t.uitslagen)) return 0;
    return t.uitslagen.filter(function (d) {
      return isLijst(d) && d.some(function (x) { return x && (x.h === clubId || x.a === clubId); });
    }).length;
  }

  // Continental: tickets at home at the competition's factor; a win or draw
  // of the league or group phase; the league phase's final ranking; every
  // knock-out round won and the final.
  function naEuropa(data, st, extra, eigen) {
    var codes = [];
    eigen.forEach(function (m) {
      var code = codeVan(m, extra);
      if (!code || !heeft.call(PRIJZEN, code)) return;
      if (codes.indexOf(code) < 0) codes.push(code);
      kaartverkoop(data, st, m, extra.soort);
      var fase = (m.europa && m.europa.fase) || extra.fase;
      if (fase !== 'comp' || !isLijst(m.stand)) return;
      var mijn = m.thuis === st.clubId ? 0 : 1;
      var voor = m.stand[mijn];
      var tegen = m.stand[1 - mijn];
      var p = PRIJZEN[code];
      var bedrag = voor > tegen ? p.w : voor === tegen ? p.g : 0;
      if (!(bedrag > 0)) return;
      var t = st.europa && st.europa[code];
      var n = speeldagen(t, st.clubId);
      var op = n ? T(' op speeldag ' + n, ' on matchday ' + n) : '';
      boek(st, 'prijzengeld', bedrag, toernooiNaam(data, code) + T(voor > tegen ? ', winst' : ', gelijkspel', voor > tegen ? ', win' : ', draw') + op);
    });
    codes.forEach(function (code) { toernooiPremies(data, st, code); });
  }

  function toernooiPremies(data, st, code) {
    var t = st.europa && typeof st.europa === 'object' && heeft.call(st.europa, code) ? st.europa[code] : null;
    if (!t) return;
    var p = PRIJZEN[code];
    var naam = toernooiNaam(data, code);
    var cn = clubNaam(data, st.clubId);
    var ko = isLijst(t.ko) ? t.ko : [];
    if (isLijst(t.rang) && t.rang.length >= TUSSEN && t.rang.indexOf(st.clubId) >= 0 && eenmaal(st, code + '|rang')) {
      var pos = t.rang.indexOf(st.clubId) + 1;
      if (pos <= DIRECT && p.k[0] > 0) {
        var volgende = ko[1] && ko[1].naam ? rondeNaam(ko[1].naam) : T('achtste finales', 'round of 16');
        boek(st, 'prijzengeld', p.k[0], naam + ', ' + T('plaats ', 'position ') + pos);
        M.bericht(st, T(cn + ' eindigt als nummer ' + pos + ' in de ' + naam + ' en gaat rechtstreeks naar de ' + volgende + '. Dat levert ' + geld(p.k[0]) + ' op.',
          cn + ' finish in position ' + pos + ' in the ' + naam + ' and go straight through to the ' + volgende + '. That brings in ' + geld(p.k[0]) + '.'));
      } else if (pos <= TUSSEN) {
        if (p.po > 0) boek(st, 'prijzengeld', p.po, naam + ', ' + T('plaats ', 'position ') + pos);
        M.bericht(st, T(cn + ' eindigt als nummer ' + pos + ' in de ' + naam + ' en speelt de tussenronde' + (p.po > 0 ? '. Dat levert ' + geld(p.po) + ' op.' : '.'),
          cn + ' finish in position ' + pos + ' in the ' + naam + ' and go into the knock-out play-offs' + (p.po > 0 ? '. That brings in ' + geld(p.po) + '.' : '.')));
      } else {
        M.bericht(st, T(cn + ' eindigt als nummer ' + pos + ' in de ' + naam + ' en is uitgeschakeld.',
          cn + ' finish in position ' + pos + ' in the ' + naam + ' and are out.'));
      }
    }
    ko.forEach(function (ronde, i) {
      var duels = ronde && isLijst(ronde.duels) ? ronde.duels : [];
      var gewonnen = duels.some(function (d) { return d && d.w === st.clubId; });
      if (!gewonnen || !eenmaal(st, code + '|ko|' + i)) return;
      var finale = ronde.naam === 'finale' || (t.winnaar === st.clubId && i === ko.length - 1);
      var bedrag = finale ? p.wn : i === 0 && p.gf != null && isLijst(t.groepen) ? p.gf : getal(p.k[i], 0);
      if (bedrag > 0) boek(st, 'prijzengeld', bedrag, naam + ', ' + rondeNaam(ronde.naam || ''));
    });
  }

  // After every batch of matches: the money of the manager's club.
  function naWedstrijden(data, st, extra) {
    if (Engine.MARKT !== M || !st || !st.geld || !extra || typeof extra !== 'object') return;
    var lijst = isLijst(extra.wedstrijden) ? extra.wedstrijden : [];
    var eigen = lijst.filter(function (m) { return vanMij(st, m); });
    switch (extra.soort) {
      case 'competitie': naCompetitie(data, st, eigen); break;
      case 'naco': eigen.forEach(function (m) { kaartverkoop(data, st, m, 'naco'); }); break;
      case 'oefen': eigen.forEach(function (m) { kaartverkoop(data, st, m, 'oefen'); }); break;
      case 'super': case 'superUefa': case 'lbeker': eigen.forEach(function (m) { kaartverkoop(data, st, m, extra.soort); }); break;
      case 'beker': naBeker(data, st, extra, eigen); break;
      case 'europa': case 'fifa': naEuropa(data, st, extra, eigen); break;
      default: break;
    }
  }

  Object.assign(M, {
    SOORTEN: SOORTEN,
    BOETE: BOETE,
    VERKOOP_DEEL: VERKOOP_DEEL,
    RUIL: RUIL,
    PRIJZEN: PRIJZEN,
    BEKERPREMIE: BEKERPREMIE,
    EINDPREMIE: EINDPREMIE,
    KAARTFACTOR: KAARTFACTOR,
    geld: geld,
    geldTekst: geld,
    kas: kas,
    geldVan: geldVan,
    soortNaam: soortNaam,
    boek: boek,
    budget: budget,
    budgetBezwaar: budgetBezwaar,
    loonRuimte: loonRuimte,
    eigenLoonsom: eigenLoonsom,
    stafLoon: stafLoon,
    verschuif: verschuif,
    eindpremie: eindpremie,
    vasteInkomsten: vasteInkomsten,
    nieuw: nieuw,
    nieuwSeizoen: nieuwSeizoen,
    publiek: publiek,
    kaartverkoop: kaartverkoop,
    naWedstrijden: naWedstrijden,
  });
  if (typeof Engine.haak === 'function') {
    Engine.haak('nieuwSpel', function (data, st) { if (Engine.MARKT === M) nieuw(data, st); });
    Engine.haak('wedstrijden', naWedstrijden);
  }
})(globalThis.Engine || (globalThis.Engine = {}));
