/* Match day: the match screen (`wedstrijd`) with the preparations, the live
   screen (`live`) with the loop that drives the engine and the commentary at
   a listening pace, and the result screen (`uitslag`).

   Owns the match session `W` (held by the frame, never saved), the live
   loop, saying a commentary line through the commentator voice or the
   screen reader's live region, pause and the tactics panel, skipping, the
   end of a match processed by the competition that owns it, and the
   kick-off record `st.aftrap`: the seed and every change the player made, by
   engine step, saved at kick-off and at each change, so that a page that is
   reloaded or closed during a match resumes exactly that match and never
   lets the player play it again with another result.

   The competitions, the commentary, speech and sound are looked up at the
   moment they are needed and skipped while absent. */
(function () {
  'use strict';

  var K = Kader;
  var esc = K.esc;
  var SCHERMEN = K.SCHERMEN;
  var ACTIES = K.ACTIES;
  var WIJZIG = K.WIJZIG;

  var PAUZE_STIL = 260;      // ms between two steps that gave nothing to say
  var SNEL_BATCH = 400;      // steps per batch when skipping
  var LIVE_LEEG = 40;        // ms between emptying the live region and the next line
  var MAX_STAPPEN = 4000;    // a match that has not ended by then is broken

  // ---- lookups -------------------------------------------------------------------

  function E() { return globalThis.Engine || {}; }
  function data() { return K.wereld(); }
  function st() { return K.spel(); }
  function W() { return K.toestand.W; }
  function inst() { return K.instellingen(); }
  function testModus() { return !!K.toestand.test; }
  function fn(obj, naam) { return obj && typeof obj[naam] === 'function' ? obj[naam] : null; }
  function pagina(naam) {
    var g = globalThis[naam];
    return g && typeof g === 'object' ? g : null;
  }
  function log(regel) {
    if (typeof globalThis.TriveloLog === 'function') {
      try { globalThis.TriveloLog(regel); } catch (e) { /* never breaks the game */ }
    }
  }
  function club(id) {
    var d = data();
    try { return d && E().club ? E().club(d, id) : null; } catch (e) { return null; }
  }
  function naam(id) {
    var c = club(id);
    return c ? c.naam : String(id);
  }
  function kort(id) {
    var c = club(id);
    return c ? (c.kort || c.naam) : String(id);
  }
  // A short name that ends with a full stop is read out as the full name.
  function kortVoorlezen(id) {
    var k = kort(id);
    return /\.$/.test(k) ? naam(id) : k;
  }
  function speler(id) {
    var d = data();
    try { return d && E().speler ? E().speler(d, id) : null; } catch (e) { return null; }
  }
  function spelerNaam(id) {
    var s = speler(id);
    return s ? s.naam : L('onbekende speler', 'unknown player');
  }
  function achternaam(id) {
    var n = spelerNaam(id).split(' ');
    return n[n.length - 1];
  }
  function bewaar() {
    var o = pagina('Opslag');
    if (o && typeof o.bewaarSpel === 'function') return Promise.resolve(o.bewaarSpel()).catch(function () { return false; });
    return Promise.resolve(false);
  }
  function dagModus(s) {
    var f = fn(E(), 'dagModus');
    if (f) return !!f(s);
    return !!(s && s.dagModus && s.dag);
  }
  function datumTekst(d) {
    var Kal = E().KALENDER;
    var f = fn(Kal, 'datumTekst') || fn(Kal, 'tekst');
    if (f && d) {
      try { return String(f(d)); } catch (e) { /* fall through to the plain date */ }
    }
    return d ? String(d) : '';
  }

  // ---- the next match ------------------------------------------------------------

  // The manager's next match of any kind, or null.
  function volgende(s) {
    var e = E();
    if (typeof e.volgende === 'function') return e.volgende(s) || null;
    if (typeof e.wedstrijdVan === 'function') {
      var f = e.wedstrijdVan(s, s.clubId);
      return f ? { soort: 'competitie', thuis: f.thuis, uit: f.uit } : null;
    }
    return null;
  }

  function rondeNr(s) { return (Number(s.ronde) || 0) + 1; }

  function bekerRondeNaam(s, v) {
    var e = E();
    var rondes = null;
    try { rondes = fn(e, 'bekerRondes') ? e.bekerRondes(s) : null; } catch (x) { rondes = null; }
    var r = rondes && v && v.ronde != null ? rondes[v.ronde] : null;
    var n = r && (r.naam || r.n || (Array.isArray(r) ? r[0] : null));
    if (!n) return '';
    // the cup keeps its round names in Dutch; the competition screens name them in both languages
    return typeof K.bekerRonde === 'function' ? K.bekerRonde(n) : String(n);
  }

  function bekerNaamVan(s) {
    var e = E();
    try {
      var info = fn(e, 'bekerInfo') ? e.bekerInfo(s) : null;
      var n = info && info.naam;
      if (Array.isArray(n)) return L(n[0], n[1]);
      return n ? String(n) : L('de beker', 'the cup');
    } catch (x) {
      return L('de beker', 'the cup');
    }
  }

  // The kind of a match in words: "Speelronde 5", the cup with its round, ...
  function soortTekst(s, v) {
    if (!v) return '';
    if (v.soort === 'beker') {
      var r = bekerRondeNaam(s, v);
      return bekerNaamVan(s) + (r ? ', ' + r : '');
    }
    if (v.soort === 'oefen') return L('Oefenwedstrijd', 'Friendly');
    if (v.soort === 'naco') return L('Nacompetitie, ', 'Play-offs, ') + (v.leg ? L('terugwedstrijd', 'second leg') : L('heenwedstrijd', 'first leg'));
    return L('Speelronde ', 'Matchday ') + rondeNr(s);
  }

  function kopTekst(s, v) {
    return soortTekst(s, v) + ': ' + naam(v.thuis) + ' \u2013 ' + naam(v.uit);
  }

  function regelsZin(v, m) {
    if (!v) return '';
    if (v.soort === 'oefen') {
      return L('Een oefenwedstrijd telt niet mee; je mag vaker wisselen, er volgen geen schorsingen en een blessure duurt hoogstens twee wedstrijden.',
        'A friendly does not count; you may make more substitutions, there are no suspensions and an injury lasts at most two matches.');
    }
    if (v.soort === 'beker' || (m && m.knock)) {
      return L('Een bekerduel moet een winnaar hebben: bij een gelijke stand volgen een verlenging en strafschoppen, en in de verlenging mag je een zesde keer wisselen.',
        'A cup tie needs a winner: if the score is level there is extra time and penalties, and you may make a sixth substitution in extra time.');
    }
    return L('Een gewone competitiewedstrijd: er zijn drie punten te verdienen.', 'An ordinary league match: there are three points to be won.');
  }

  // ---- the match screen ------------------------------------------------------------

  // The problems of the player's line-up as sentences; empty when it is valid.
  function opstellingFouten(d, s) {
    var f = fn(E(), 'controleerOpstelling');
    if (!f) return [];
    var r = f(d, s, s.clubId, s.opstelling);
    return Array.isArray(r) ? r.map(String) : [];
  }

  function balansZin(d, s, v) {
    var e = E();
    var f = fn(e, 'clubKracht') || fn(e, 'sterkte');
    if (!f) return '';
    var tegen = v.thuis === s.clubId ? v.uit : v.thuis;
    var a;
    var b;
    try { a = Number(f(d, s, s.clubId)); b = Number(f(d, s, tegen)); } catch (x) { return ''; }
    if (!Number.isFinite(a) || !Number.isFinite(b)) return '';
    if (a - b >= 3) return L('Op papier zijn we duidelijk sterker.', 'On paper we are clearly the stronger side.');
    if (b - a >= 3) return L('Op papier zijn we duidelijk zwakker.', 'On paper we are clearly the weaker side.');
    return L('Op papier zijn de ploegen aan elkaar gewaagd.', 'On paper the teams are evenly matched.');
  }

  function dagSectie(s, opWedstrijd) {
    return typeof K.dagSectie === 'function' ? K.dagSectie(s, opWedstrijd) : '';
  }

  SCHERMEN.wedstrijd = function () {
    var s = st();
    var d = data();
    if (!s || !d) return '<h1>' + esc(L('Geen wedstrijd', 'No match')) + '</h1>' + K.terugKnop();
    var v = volgende(s);
    if (!v || v.vrij) {
      return '<h1>' + esc(L('Geen wedstrijd', 'No match')) + '</h1>' + K.statusAlinea('wedstrijd') +
        '<p>' + esc(L('Het seizoen is afgelopen.', 'The season is over.')) + '</p>' +
        '<p><button type="button" data-naar="overzicht">' + esc(L('Naar het overzicht', 'Go to the overview')) + '</button></p>';
    }
    var h = '<h1>' + esc(kopTekst(s, v)) + '</h1>' + K.statusAlinea('wedstrijd');
    var thuis = club(v.thuis);
    var plek = v.neutraal && v.locatie ? String(v.locatie)
      : thuis ? (thuis.stadion ? thuis.stadion + ', ' : '') + (thuis.stad || thuis.plaats || '') : '';
    var wanneer = [];
    var dag = v.dag || v.datum || null;
    if (!dag && dagModus(s)) {
      var sd = fn(E().DAG, 'speeldag');
      try { dag = sd ? sd(s, v) : null; } catch (x) { dag = null; }
    }
    if (dag) wanneer.push(datumTekst(dag));
    if (plek) wanneer.push(plek);
    if (wanneer.length) h += '<p>' + esc(wanneer.join(', ')) + '.</p>';
    h += '<p>' + esc(regelsZin(v, null)) + '</p>';
    if (s.training && s.training.focus === 'tegenstander' && v.soort !== 'oefen') {
      h += '<p>' + esc(L('De selectie heeft deze week de tegenstander bestudeerd en is net iets beter voorbereid.',
        'The squad studied the opponent this week and is slightly better prepared.')) + '</p>';
    }
    h += dagSectie(s, true);
    var fouten = opstellingFouten(d, s);
    if (fouten.length) {
      h += '<section class="kaart waarschuwing"><h2>' + esc(L('Je kunt nog niet beginnen.', 'You cannot start yet.')) + '</h2><ul>' +
        fouten.map(function (f) { return '<li>' + esc(f) + '</li>'; }).join('') + '</ul><p class="rij">' +
        '<button type="button" class="hoofd" data-actie="vulOpstellingAan" id="b-aanvullen">' +
        esc(L('Laat de assistent de opstelling aanvullen', 'Let the assistant complete the line-up')) + '</button> ' +
        '<button type="button" data-naar="opstelling">' + esc(L('Zelf de opstelling aanpassen', 'Adjust the line-up yourself')) +
        '</button></p></section>';
      return h;
    }
    var balans = balansZin(d, s, v);
    h += '<h2>' + esc(L('Bespreking voor de wedstrijd', 'Team talk before the match')) + '</h2>' +
      (balans ? '<p>' + esc(balans) + '</p>' : '') +
      '<p class="rij">' +
      '<button type="button" class="hoofd" id="b-aftrap" data-actie="aftrap">' +
      esc(L('Aftrap: volg de wedstrijd met commentaar', 'Kick-off: follow the match with commentary')) + '</button> ' +
      '<button type="button" id="b-overslaan" data-actie="overslaan">' +
      esc(L('Sla de wedstrijd over en ga naar de uitslag', 'Skip the match and go to the result')) + '</button> ' +
      '<button type="button" data-naar="opstelling">' + esc(L('Opstelling wijzigen', 'Change the line-up')) + '</button></p>';
    h += opstellingOverzicht(d, s, v);
    return h;
  };

  // The player's line-up and the opponent's expected one.
  function opstellingOverzicht(d, s, v) {
    var e = E();
    var op = s.opstelling || {};
    var h = '<h2>' + esc(L('Jouw opstelling', 'Your line-up')) + '</h2>';
    var namen = (Array.isArray(op.basis) ? op.basis : []).filter(Boolean).map(spelerNaam);
    h += '<p>' + esc(L('Formatie ', 'Formation ') + (op.formatie || '') +
      (op.mentaliteit && fn(e, 'mentaliteitNaam') ? ', ' + e.mentaliteitNaam(op.mentaliteit) : '') + '.') + '</p>';
    if (namen.length) h += '<p>' + esc(K.opsomming(namen)) + '.</p>';
    var tegen = v.thuis === s.clubId ? v.uit : v.thuis;
    var auto = fn(e, 'autoOpstelling');
    if (auto) {
      try {
        var o = auto(d, s, tegen);
        var tn = (o && Array.isArray(o.basis) ? o.basis : []).filter(Boolean).map(spelerNaam);
        if (tn.length) {
          h += '<h2>' + esc(L('Verwachte opstelling van ', 'Expected line-up of ') + naam(tegen)) + '</h2>' +
            '<p>' + esc((o.formatie ? o.formatie + ': ' : '') + K.opsomming(tn)) + '.</p>';
        }
      } catch (x) { /* the expectation is only a help */ }
    }
    return h;
  }

  ACTIES.vulOpstellingAan = function () {
    var s = st();
    var d = data();
    var e = E();
    if (!s || !d || !fn(e, 'autoOpstelling')) return;
    var nieuw = e.autoOpstelling(d, s, s.clubId);
    var oud = s.opstelling || {};
    // keep what the player chose where it is still valid
    if (oud.formatie && nieuw) {
      ['mentaliteit', 'instr', 'herv'].forEach(function (k) { if (oud[k] !== undefined) nieuw[k] = oud[k]; });
    }
    s.opstelling = nieuw;
    return bewaar().then(function () {
      K.toon('wedstrijd', 'b-aftrap');
      K.melding(L('De opstelling is aangevuld. Je kunt beginnen.', 'The line-up has been completed. You can begin.'));
    });
  };

  // ---- building the match ------------------------------------------------------------

  // Prepares the round of the next match and the match itself. Returns the
  // parts of a session, or { fout } with a sentence.
  function bereid(d, s, v, seed) {
    var e = E();
    var opties = { seed: seed, opstellingen: Object.create(null) };
    opties.opstellingen[s.clubId] = s.opstelling;   // the player's own side, not the computer's
    var sessie = { v: v, andere: [], vandaag: [], eerder: [], later: [] };
    if (v.soort === 'naco') {
      var S = e.SEIZOEN;
      if (!fn(S, 'maakNacoWedstrijd')) return { fout: L('De nacompetitie is in dit spel niet beschikbaar.', 'The play-offs are not available in this game.') };
      sessie.m = S.maakNacoWedstrijd(d, s, opties);
      sessie.naco = { leg: v.leg };
    } else if (v.soort === 'beker') {
      var pb = fn(e, 'bereidBekerVoor');
      var bv = pb ? pb(d, s) : null;
      var paar = bv && bv.eigen ? bv.eigen : { thuis: v.thuis, uit: v.uit };
      var mb = fn(e, 'maakBekerWedstrijd');
      if (!mb) return { fout: L('De beker is in dit spel niet beschikbaar.', 'The cup is not available in this game.') };
      sessie.m = mb(d, s, paar, opties);
      sessie.andere = bv && Array.isArray(bv.andere) ? bv.andere : [];
      sessie.beker = { ronde: v.ronde };
    } else {
      var pr = fn(e, 'bereidRondeVoor');
      var r = pr ? pr(d, s) : null;
      var eigen = r && r.eigen ? r.eigen : { thuis: v.thuis, uit: v.uit };
      opties.dag = s.dag || undefined;
      sessie.m = e.maakWedstrijd(d, s, eigen.thuis, eigen.uit, opties);
      sessie.andere = r && Array.isArray(r.andere) ? r.andere : [];
    }
    // the kick-off time, for the commentator's greeting
    var Kal = e.KALENDER;
    if (fn(Kal, 'aftrap') && s.dag && !sessie.m.aftrap) {
      var thuis = club(sessie.m.thuis);
      try {
        sessie.m.aftrap = Kal.aftrap(s.dag, sessie.m.soort, thuis && thuis.land, sessie.m.thuis,
          { finale: !!(v.neutraal || sessie.m.neutraal) }) || null;
      } catch (x) { sessie.m.aftrap = null; }
    }
    verdeelAndere(s, sessie);
    return sessie;
  }

  // Day by day the other matches are split into today's, earlier and later ones.
  function verdeelAndere(s, sessie) {
    var vandaag = [];
    var later = [];
    sessie.andere.forEach(function (x) {
      var dag = x && (x.dag || x.d);
      if (dagModus(s) && dag && s.dag && dag > s.dag) later.push(x);
      else vandaag.push(x);
    });
    later.sort(function (a, b) { return String(a.dag || a.d).localeCompare(String(b.dag || b.d)); });
    sessie.vandaag = vandaag;
    sessie.later = later;
    var vooraf = s.vooraf;
    sessie.eerder = vooraf && vooraf.j === s.jaar && vooraf.r === s.ronde && Array.isArray(vooraf.u) ? vooraf.u.slice() : [];
  }

  // How much the match matters to the crowd: 0.7 to 1.4.
  function belang(d, s, sessie) {
    var m = sessie.m;
    if (m.oefen || m.soort === 'oefen') return 0.7;
    var b = 1;
    if (m.knock || m.soort === 'beker') b += m.finale || (m.beker && /finale$/i.test(String(sessie.v && sessie.v.rondeNaam || ''))) ? 0.35 : 0.12;
    if (m.europa) b += 0.12;
    var krant = E().PERS;
    if (krant && typeof krant.derby === 'function') {
      try { if (krant.derby(d, m.thuis, m.uit)) b += 0.25; } catch (x) { /* no derby bonus */ }
    }
    if (m.soort === 'competitie' && fn(E(), 'stand')) {
      try {
        var rijen = E().stand(d, s) || [];
        var n = rijen.length || 18;
        var rondes = Array.isArray(s.schema) ? s.schema.length : 34;
        if (rondes - (Number(s.ronde) || 0) <= 6) {
          [m.thuis, m.uit].forEach(function (id) {
            var rij = rijen.find(function (x) { return x.id === id; });
            if (rij && (rij.pos <= 2 || rij.pos > n - 3)) b += 0.1;
          });
        }
      } catch (x) { /* the table is only a hint */ }
    }
    return Math.max(0.7, Math.min(1.4, b));
  }

  // ---- the kick-off record ---------------------------------------------------------------

  // `st.aftrap`: { t home, u away, s kind, r round, seed, j season, dag,
  //   a the changes [step, what, ...], n steps played at the last save }.
  function nieuwAftrap(s, v, m) {
    s.aftrap = { t: m.thuis, u: m.uit, s: v.soort, r: v.soort === 'beker' ? v.ronde : s.ronde, seed: m.seed, j: s.jaar,
      dag: s.dag || null, a: [], n: 0 };
    return s.aftrap;
  }

  function aftrapGeldig(s) {
    var a = s && s.aftrap;
    if (!a || typeof a !== 'object' || typeof a.seed !== 'number' || !Array.isArray(a.a)) return false;
    var v = volgende(s);
    if (!v || v.thuis !== a.t || v.uit !== a.u || a.j !== s.jaar) return false;
    return true;
  }

  function noteer(Wx, wat) {
    var s = st();
    if (!s || !s.aftrap || Wx.herhaal) return;
    s.aftrap.a.push([Wx.stapNr].concat(wat));
    s.aftrap.n = Wx.stapNr;
    bewaar();
  }

  // Applies one recorded change to the match; returns the engine's answer.
  function pasToe(Wx, wat) {
    var e = E();
    var m = Wx.m;
    var k = Wx.mijn;
    switch (wat[0]) {
      case 'wissel': return e.wissel(m, k, wat[1], wat[2]);
      case 'ment': return e.zetMentaliteit(m, k, wat[1]);
      case 'instr': return e.zetInstructie(m, k, wat[1], wat[2]);
      case 'formatie': return e.wijzigFormatie(m, k, wat[1]);
      case 'assistent': m.T[k].auto = true; return { ok: true };
      default: return { ok: false };
    }
  }

  // ---- starting a match -------------------------------------------------------------------

  // Starters who can no longer play are replaced: by the assistant's player
  // for that place, then his other starters, then his bench; when the
  // line-up is still not valid the assistant picks a new one.
  function vervangOnbeschikbaren(d, s) {
    var e = E();
    if (!opstellingFouten(d, s).length || !fn(e, 'autoOpstelling') || !fn(e, 'beschikbaar')) return [];
    var kan = new Set(e.beschikbaar(d, s, s.clubId).map(function (p) { return p.id; }));
    var auto = e.autoOpstelling(d, s, s.clubId);
    var op = s.opstelling;
    var wissels = [];
    if (op && Array.isArray(op.basis) && auto && Array.isArray(auto.basis)) {
      var gebruikt = new Set(op.basis.filter(function (id) { return kan.has(id); }));
      var reserve = auto.basis.concat(Array.isArray(auto.bank) ? auto.bank : []);
      op.basis.forEach(function (id, i) {
        if (id && kan.has(id)) return;
        var nieuw = [auto.basis[i]].concat(reserve).find(function (x) { return x && !gebruikt.has(x) && kan.has(x); });
        if (!nieuw) return;
        if (id) wissels.push(spelerNaam(id) + L(' is vervangen door ', ' has been replaced by ') + spelerNaam(nieuw));
        gebruikt.add(nieuw);
        op.basis[i] = nieuw;
      });
    }
    if (opstellingFouten(d, s).length) {
      s.opstelling = auto;
      wissels.push(L('De assistent heeft een nieuwe opstelling gekozen', 'The assistant has picked a new line-up'));
    }
    return wissels;
  }

  function naarWedstrijdDag(d, s) {
    var D = E().DAG;
    if (!dagModus(s) || !fn(D, 'naarWedstrijd')) return;
    var voor = s.dag;
    D.naarWedstrijd(d, s);
    if (s.dag !== voor) {
      var n = fn(D, 'dagenTussen') ? D.dagenTussen(voor, s.dag) : '?';
      log('dag voor dag: ' + n + ' dagen door tot ' + s.dag);
      var wissels = vervangOnbeschikbaren(d, s);
      if (wissels.length) {
        var t = L('Sinds je de opstelling maakte, kan niet iedereen meer spelen. ',
          'Since you picked the line-up, not everyone is available any more. ') + wissels.join('. ') + '.';
        var M = E().MARKT;
        if (M && typeof M.bericht === 'function') M.bericht(s, t);
        K.melding(t);
      }
    }
  }

  // Starts the next match: live (followed with commentary) or skipped.
  function begin(live) {
    var s = st();
    var d = data();
    if (!s || !d) return;
    var v0 = volgende(s);
    if (!v0) { K.toon('wedstrijd'); return; }
    if (aftrapGeldig(s)) return hervatOpgeslagen(s, d, live);
    naarWedstrijdDag(d, s);
    var v = volgende(s);
    if (!v || opstellingFouten(d, s).length) {
      K.toon('wedstrijd');
      return;
    }
    var sessie = bereid(d, s, v, E().nieuweSeed ? E().nieuweSeed() : undefined);
    if (sessie.fout) {
      K.zetUitkomst('wedstrijd', sessie.fout);
      K.toon('wedstrijd', 'wedstrijd-status');
      K.melding(sessie.fout);
      return;
    }
    var Wx = maakSessie(d, s, sessie, !live);
    if (!live) {
      // a skipped match is played out and processed at once: nothing in
      // between can be interrupted, so one save at the end suffices
      K.zetWedstrijd(Wx);
      speelUitSnel(Wx);
      return eindeWedstrijd(Wx);
    }
    // a followed match keeps its kick-off record, saved before the first step
    nieuwAftrap(s, v, sessie.m);
    return bewaar().then(function () { start(Wx, live); });
  }

  function maakSessie(d, s, sessie, snel) {
    var m = sessie.m;
    var mijn = m.thuis === s.clubId ? 0 : 1;
    var ca = club(m.thuis);
    var cb = club(m.uit);
    var Wx = {
      m: m, mijn: mijn, v: sessie.v, andere: sessie.andere, vandaag: sessie.vandaag, eerder: sessie.eerder,
      later: sessie.later, c: null, wachtrij: [], regels: [], pauze: false, snel: !!snel, bezig: false,
      stopNa: null, laatste: null, fase: 'live', afgerond: false, gemengd: !!(ca && cb && !!ca.v !== !!cb.v),
      beker: sessie.beker || null, tactiekReden: null, nieuws: [], rangZin: '', lotingZin: '', kampioen: false,
      stapNr: 0, stemFout: false, herhaal: false, advies: '',
    };
    var C = pagina('Commentaar');
    if (C && typeof C.maak === 'function') {
      try {
        Wx.c = C.maak({ data: d, st: s, m: m, andere: sessie.vandaag, mijnTeam: mijn, elders: !!inst().elders });
      } catch (e) {
        log('commentaar kon niet starten: ' + e.message);
      }
    }
    if (Wx.snel) m.T[mijn].auto = true;
    return Wx;
  }

  function start(Wx, live) {
    var s = st();
    var d = data();
    K.zetWedstrijd(Wx);
    if (live) {
      var G = pagina('Geluid');
      var thuis = club(Wx.m.thuis);
      if (G && typeof G.start === 'function') {
        var M = E().MARKT;
        var publiek = null;
        try { publiek = M && typeof M.publiek === 'function' ? M.publiek(d, s, Wx.m.thuis, Wx.m) : null; } catch (e) { publiek = null; }
        Promise.resolve(G.start({ capaciteit: thuis && thuis.capaciteit || 20000,
          toeschouwers: typeof publiek === 'number' ? publiek : publiek && publiek.aantal, belang: belang(d, s, Wx) }))
          .catch(function () { /* the crowd is never in the way */ });
      }
    }
    var live0 = document.getElementById('live');
    if (live0) live0.textContent = '';
    K.toon('live', live ? 'b-pauze' : undefined);
    werkScorebord(Wx);
    if (live) {
      var Sp = pagina('Spraak');
      var stem = inst().uitvoer === 'stem' && Sp && typeof Sp.beschikbaar === 'function' && Sp.beschikbaar() && !testModus();
      var hs = stem && typeof Sp.huidigeStem === 'function' ? Sp.huidigeStem() : null;
      log('aftrap: stem ' + (!stem ? 'via schermlezer' : hs && hs.name ? hs.name : 'geen Nederlandse stem'));
      setTimeout(function () {
        if (W() !== Wx || Wx.fase !== 'live') return;
        log('tien seconden na de aftrap: ' + Wx.regels.length + ' regels commentaar, minuut ' + klokTekst(Wx.m));
      }, 10000);
    }
    lus(Wx);
  }

  // A match that was kicked off before the page went away: the same match
  // again from its seed, every recorded change applied at its step, played
  // silently up to the last saved step; then live (paused) or to the end.
  function hervatOpgeslagen(s, d, live) {
    var a = s.aftrap;
    var v = volgende(s);
    var sessie = bereid(d, s, v, a.seed);
    if (sessie.fout) { K.melding(sessie.fout); return; }
    var Wx = maakSessie(d, s, sessie, false);
    Wx.herhaal = true;
    var acties = a.a.slice();
    var e = E();
    while (!Wx.m.klaar && Wx.stapNr < a.n) {
      while (acties.length && acties[0][0] <= Wx.stapNr) pasToe(Wx, acties.shift().slice(1));
      var evs = e.stap(Wx.m);
      Wx.stapNr++;
      maakRegels(Wx, evs, 2).forEach(function (r) { Wx.regels.unshift(r); });
    }
    while (acties.length) pasToe(Wx, acties.shift().slice(1));
    Wx.herhaal = false;
    log('wedstrijd hervat na herladen: stap ' + Wx.stapNr + ', minuut ' + klokKort(Wx.m) + (live ? '' : ', uitspelen') +
      (Wx.m.T[Wx.mijn].auto ? ', assistent' : ''));
    if (Wx.m.T[Wx.mijn].auto) Wx.snel = true;
    K.zetWedstrijd(Wx);
    if (!live || Wx.snel) {
      Wx.snel = true;
      Wx.m.T[Wx.mijn].auto = true;
      K.toon('live');
      lus(Wx);
      return;
    }
    Wx.pauze = true;
    K.toon('live', 'b-pauze');
    werkScorebord(Wx);
    K.melding(L('De wedstrijd gaat verder waar hij was: ', 'The match continues where it was: ') + scoreZin(Wx) +
      L(' Druk op Hervat om verder te luisteren.', ' Press Resume to listen on.'));
  }

  ACTIES.aftrap = function () { return begin(true); };
  ACTIES.overslaan = function () { return begin(false); };

  // ---- lines -----------------------------------------------------------------------------

  function drempel(Wx) {
    return Wx.snel || inst().detail === 'hoogtepunten' ? 2 : 1;
  }

  // The engine events of one step as commentary lines at or above a threshold.
  function maakRegels(Wx, evs, grens) {
    var regels = [];
    if (Wx.c && typeof Wx.c.voorGebeurtenissen === 'function') {
      try { regels = Wx.c.voorGebeurtenissen(evs) || []; } catch (e) { log('commentaar: ' + e.message); regels = []; }
    } else {
      regels = kaleRegels(Wx, evs);
    }
    if (!regels.length && grens === 1 && !Wx.snel && Wx.c && typeof Wx.c.vulling === 'function') {
      var vul = null;
      try { vul = Wx.c.vulling(); } catch (e) { vul = null; }
      if (vul) regels = [vul];
    }
    var m = Wx.m;
    return regels.filter(function (r) { return r && (r.p || 1) >= grens; }).map(function (r) {
      r.min = r.min || klokKort(m);
      return r;
    });
  }

  // Without the commentary module a match still says its goals and its end.
  function kaleRegels(Wx, evs) {
    var m = Wx.m;
    var uit = [];
    (evs || []).forEach(function (ev) {
      if (ev.type === 'kans' && (ev.afloop === 'goal' || ev.afloop === 'eigen')) {
        uit.push({ t: L('Doelpunt voor ', 'Goal for ') + naam(ev.team === 0 ? m.thuis : m.uit) + '. ' + scoreZin(Wx), p: 3, toon: 'goal' });
      } else if (ev.type === 'strafschop' && ev.afloop === 'goal') {
        uit.push({ t: L('Strafschop benut. ', 'Penalty scored. ') + scoreZin(Wx), p: 3, toon: 'goal' });
      } else if (ev.type === 'rust') {
        uit.push({ t: L('Rust. ', 'Half-time. ') + scoreZin(Wx), p: 3 });
      } else if (ev.type === 'einde') {
        uit.push({ t: L('Einde wedstrijd. ', 'Full time. ') + scoreZin(Wx), p: 3 });
      }
    });
    return uit;
  }

  // ---- the clock and the score -------------------------------------------------------------

  function klokKort(m) {
    if (m.fase === 'rust') return L('rust', 'HT');
    return E().tijd ? E().tijd(m) : String(m.min);
  }

  function klokTekst(m) {
    if (!m || m.fase === 'voor') return L('Nog niet begonnen', 'Not started yet');
    if (m.klaar) return L('Afgelopen', 'Full time');
    if (m.fase === 'rust') return L('Het is rust', 'It is half-time');
    if (m.fase === 'voorverlenging') return L('Verlenging volgt', 'Extra time to follow');
    if (m.fase === 'rustverlenging') return L('Rust in de verlenging', 'Half-time in extra time');
    if (m.fase === 'pen' || m.serie) {
      var p = m.serie && m.serie.score ? m.serie.score : m.pen || [0, 0];
      return L('Strafschoppen: ', 'Penalty shoot-out: ') + p[0] + L(' tegen ', ' to ') + p[1];
    }
    var t = L('Minuut ', 'Minute ') + m.min + (m.plus > 0 ? L(' plus ', ' plus ') + m.plus : '');
    if (m.fase === 'v1' || m.fase === 'v2') t += L(', verlenging', ', extra time');
    return t;
  }

  function scoreZin(Wx) {
    var m = Wx.m;
    var t = kortVoorlezen(m.thuis) + ' ' + m.stand[0] + ', ' + kortVoorlezen(m.uit) + ' ' + m.stand[1] + '. ' + klokTekst(m) + '.';
    if (m.vooraf && (m.vooraf[0] || m.vooraf[1])) {
      t += L(' Over twee wedstrijden: ', ' On aggregate: ') + (m.stand[0] + m.vooraf[0]) + '\u2013' + (m.stand[1] + m.vooraf[1]) + '.';
    }
    return t;
  }

  function scorebordTekst(m) {
    var klok = m.klaar ? L('Afgelopen', 'Full time') : m.fase === 'rust' ? L('Rust', 'Half-time') : m.fase === 'voor' ? '0' :
      (m.fase === 'pen' || m.serie) && m.serie && m.serie.score ? m.serie.score[0] + '\u2013' + m.serie.score[1] : klokKort(m) + "'";
    return kort(m.thuis) + ' ' + m.stand[0] + ' \u2013 ' + m.stand[1] + ' ' + kort(m.uit) + ' (' + klok + ')';
  }

  function werkScorebord(Wx) {
    var el = typeof document !== 'undefined' ? document.getElementById('scorebord') : null;
    if (el && W() === Wx) el.textContent = scorebordTekst(Wx.m);
  }

  // ---- the live screen -----------------------------------------------------------------------

  function knop(id, actie, toets, tekst, extra) {
    return '<button type="button" id="' + id + '" data-actie="' + actie + '"' + (toets ? ' data-toets="' + toets + '"' : '') +
      (extra || '') + '>' + esc(tekst) + '</button>';
  }

  function pauzeLabel(Wx) {
    return Wx.pauze ? L('Hervat (P)', 'Resume (P)') : L('Pauzeer (P)', 'Pause (P)');
  }
  function detailLabel() {
    return inst().detail === 'hoogtepunten' ? L('Weer uitgebreid commentaar (D)', 'Full commentary again (D)')
      : L('Alleen hoogtepunten (D)', 'Highlights only (D)');
  }

  SCHERMEN.live = function () {
    var Wx = W();
    if (!Wx) return SCHERMEN.wedstrijd();
    var m = Wx.m;
    var h = '<h1>' + esc(naam(m.thuis) + ' \u2013 ' + naam(m.uit)) + '</h1>' +
      '<p class="scorebord" id="scorebord">' + esc(scorebordTekst(m)) + '</p>';
    if (Wx.snel) {
      h += '<p>' + esc(L('De assistent speelt de wedstrijd uit. Even geduld.', 'The assistant is playing the match to its end. One moment.')) + '</p>';
      return h;
    }
    // The application role lets the letters through to the page in screen
    // readers that honour it; the toolbar inside it does the same for Orca,
    // which stays in browse mode on a button in an application and would take
    // each letter as a jump of its own, but switches to focus mode on a
    // button in a toolbar.
    h += '<div role="application" aria-label="' + esc(L('Wedstrijdbediening', 'Match controls')) + '"><div class="rij" role="toolbar">' +
      knop('b-pauze', 'pauze', 'p', pauzeLabel(Wx)) + ' ' +
      knop('b-stand', 'standTijd', 's', L('Stand en tijd (S)', 'Score and time (S)')) + ' ' +
      knop('b-herhaal', 'herhaal', 'h', L('Herhaal laatste commentaar (H)', 'Repeat last commentary (H)')) + ' ' +
      (fn(E().ADVIES, 'advies') ? knop('b-advies', 'advies', 'a', L('Advies van de assistent (A)', 'Advice from the assistant (A)')) + ' ' : '') +
      knop('b-cijfers', 'cijfers', 'c', L('Cijfers en xG nu (C)', 'Ratings and xG now (C)')) + ' ' +
      knop('b-tactiek', 'tactiek', 'w', L('Wissels en tactiek (W)', 'Substitutions and tactics (W)')) + ' ' +
      knop('b-detail', 'detail', 'd', detailLabel()) + ' ' +
      (pagina('Beeld') ? knop('b-beeld', 'beeldWissel', 'b', inst().beeldStijl === 'uit' ? L('Beeld aan (B)', 'View on (B)') : L('Beeld uit (B)', 'View off (B)')) + ' ' : '') +
      knop('b-rest', 'slaRestOver', '', L('Sla de rest over', 'Skip the rest')) + '</div></div>';
    h += '<div id="beeld"></div>';
    h += '<section id="tactiek" class="kaart"' + (Wx.tactiekReden ? '' : ' hidden') + '>' +
      (Wx.tactiekReden ? tactiekPaneel(Wx) : '') + '</section>';
    h += '<h2>' + esc(L('Wedstrijdverslag', 'Match report')) + '</h2><p class="klein">' +
      esc(L('De nieuwste regel staat bovenaan.', 'The newest line is at the top.')) + '</p>' +
      '<ol class="verslag" id="verslag" reversed>' + Wx.regels.map(regelMarkup).join('') + '</ol>';
    return h;
  };

  function regelMarkup(r) {
    return '<li' + (r.p >= 3 ? ' class="p3"' : '') + '><span class="min">' + esc(r.min) + '</span> ' + esc(r.t) + '</li>';
  }

  function voegToeAanVerslag(Wx, r) {
    Wx.regels.unshift(r);
    var lijst = typeof document !== 'undefined' ? document.getElementById('verslag') : null;
    if (!lijst || W() !== Wx || K.toestand.scherm !== 'live') return;
    var tmp = document.createElement('ol');
    tmp.innerHTML = regelMarkup(r);
    lijst.insertBefore(tmp.firstChild, lijst.firstChild);
  }

  // ---- the loop ----------------------------------------------------------------------------

  function lus(Wx) {
    if (Wx.bezig) return;
    Wx.bezig = true;
    draai(Wx).then(function () {
      Wx.bezig = false;
      if (W() === Wx && Wx.m.klaar && !Wx.wachtrij.length && !Wx.afgerond) return eindeWedstrijd(Wx);
    }, function (e) {
      Wx.bezig = false;
      log('live: de wedstrijd liep vast: ' + (e && e.stack ? e.stack : e));
      K.melding(L('De wedstrijd liep vast door een fout in het spel; de assistent speelt hem uit.',
        'The match got stuck because of an error in the game; the assistant plays it to the end.'));
      if (W() === Wx && !Wx.afgerond && !Wx.m.klaar) {
        Wx.snel = true;
        Wx.wachtrij = [];
        try { speelUitSnel(Wx); } catch (x) { return; }
        return eindeWedstrijd(Wx);
      }
    });
  }

  function speelUitSnel(Wx) {
    var e = E();
    var n = 0;
    while (!Wx.m.klaar) {
      var evs = e.stap(Wx.m);
      Wx.stapNr++;
      maakRegels(Wx, evs, 2).forEach(function (r) { Wx.regels.unshift(r); });
      if (++n > MAX_STAPPEN) throw new Error('de wedstrijd eindigt niet');
    }
  }

  function actueel(Wx) { return W() === Wx && !Wx.pauze; }

  async function draai(Wx) {
    var e = E();
    for (;;) {
      if (!actueel(Wx)) return;
      if (Wx.wachtrij.length) {
        var r = Wx.wachtrij.shift();
        if (Wx.snel) continue;
        await zegRegel(Wx, r);
        continue;
      }
      if (Wx.stopNa) {
        var reden = Wx.stopNa;
        Wx.stopNa = null;
        pauzeer(Wx, reden);
        return;
      }
      if (Wx.m.klaar) return;
      var n = Wx.snel ? SNEL_BATCH : 1;
      for (var i = 0; i < n && !Wx.m.klaar; i++) {
        var evs = e.stap(Wx.m);
        Wx.stapNr++;
        if (Wx.stapNr > MAX_STAPPEN) throw new Error('de wedstrijd eindigt niet');
        verwerkStap(Wx, evs);
      }
      werkScorebord(Wx);
      if (Wx.snel) {
        if (!Wx.m.klaar) await K.wacht(0);
        continue;
      }
      if (!Wx.wachtrij.length && !Wx.stopNa && !Wx.m.klaar) await K.slaap(PAUZE_STIL);
    }
  }

  function verwerkStap(Wx, evs) {
    var grens = drempel(Wx);
    var regels = maakRegels(Wx, evs, grens);
    var beeld = pagina('Beeld');
    var eerste = true;
    regels.forEach(function (r) {
      if (eerste && beeld && !Wx.snel) { r.beeld = evs; eerste = false; }
      voegToeAanVerslag(Wx, r);
      if (!Wx.snel) Wx.wachtrij.push(r);
    });
    if (Wx.snel || Wx.toeschouwer) return;
    (evs || []).forEach(function (ev) {
      if (ev.type === 'rust') Wx.stopNa = 'rust';
      else if (ev.type === 'startverlenging' || ev.type === 'verlenging') Wx.stopNa = 'verlenging';
      else if (ev.type === 'blessure' && ev.team === Wx.mijn && ev.moetWisselen) Wx.stopNa = 'blessure';
    });
  }

  function leestijd(tekst) {
    if (testModus()) return 0;
    var tempo = Number(inst().tempo) || 1;
    return (500 + 62 * String(tekst).length) / tempo;
  }

  function metStem() {
    var Sp = pagina('Spraak');
    return !testModus() && inst().uitvoer === 'stem' && Sp && typeof Sp.zeg === 'function' &&
      (typeof Sp.beschikbaar !== 'function' || Sp.beschikbaar());
  }

  function speelGeluid(cue) {
    var G = pagina('Geluid');
    if (!cue || !G || typeof G.speel !== 'function') return;
    try { G.speel(cue.soort, cue); } catch (e) { /* the crowd never breaks the match */ }
  }

  function delenVan(r) {
    return Array.isArray(r.delen) && r.delen.length ? r.delen : [{ t: r.t, toon: r.toon, geluid: r.geluid }];
  }

  // Says one line: through the commentator voice, or in the live region.
  async function zegRegel(Wx, r) {
    var tekst = Taal.V ? Taal.V(r.t, Wx) : r.t;
    if (metStem()) {
      Wx.laatste = r;
      var Sp = pagina('Spraak');
      var delen = delenVan(r);
      for (var i = 0; i < delen.length; i++) {
        if (!actueel(Wx) || Wx.snel) return;
        speelGeluid(delen[i].geluid);
        var ok = await Sp.zeg(delen[i].t, { toon: delen[i].toon || r.toon, gemengd: Wx.gemengd });
        if (ok === false) {
          if (!Wx.stemFout) {
            Wx.stemFout = true;
            log('de commentatorstem gaf geen geluid; regels gaan naar de schermlezer' +
              (typeof Sp.diagnose === 'function' ? '\n' + Sp.diagnose() : ''));
          }
          await K.liveRegel(delen[i].t);
          await K.slaap(leestijd(delen[i].t));
        }
      }
      return;
    }
    var el = document.getElementById('live');
    if (el) el.textContent = '';
    await K.wacht(LIVE_LEEG);
    if (!actueel(Wx)) return;
    // Only a line that is shown is the last line: one abandoned by a pause
    // before it reached the live region was never heard.
    Wx.laatste = r;
    if (el) el.textContent = tekst;
    var d = delenVan(r);
    speelGeluid(d[0].geluid);
    if (d.length > 1) {
      await K.slaap(leestijd(d[0].t));
      if (!actueel(Wx)) return;
      speelGeluid(d[1].geluid);
      await K.slaap(Math.max(0, leestijd(tekst) - leestijd(d[0].t)));
    } else {
      await K.slaap(leestijd(tekst));
    }
  }

  // Separate announcements during a match: spoken over the voice, else shown.
  function zeg(tekst) {
    var Sp = pagina('Spraak');
    if (metStem()) {
      Sp.zeg(tekst, { onderbreek: true });
      return;
    }
    K.melding(tekst);
  }

  // ---- pause and the tactics panel -----------------------------------------------------------

  function stilSpraak() {
    var Sp = pagina('Spraak');
    if (Sp && typeof Sp.stop === 'function') Sp.stop();
  }

  function pauzeer(Wx, reden) {
    Wx.pauze = true;
    K.wek();
    stilSpraak();
    var G = pagina('Geluid');
    if (reden !== 'rust' && reden !== 'verlenging' && G && typeof G.pauzeer === 'function') G.pauzeer();
    var el = document.getElementById('live');
    if (el) el.textContent = '';
    Wx.tactiekReden = reden || 'pauze';
    if (!Wx.herhaal) noteer(Wx, ['pauze']);
    K.toon('live', 'tactiek-kop');
    if (reden === 'pauze') K.melding(L('Wedstrijd gepauzeerd. ', 'Match paused. ') + scoreZin(Wx));
  }

  function hervat(Wx) {
    Wx.pauze = false;
    Wx.tactiekReden = null;
    var G = pagina('Geluid');
    if (G && typeof G.hervat === 'function') G.hervat();
    K.toon('live', 'b-pauze');
    K.melding(L('De wedstrijd gaat verder.', 'The match resumes.'));
    lus(Wx);
  }

  ACTIES.pauze = function () {
    var Wx = W();
    if (!Wx || Wx.m.klaar || Wx.fase !== 'live') return;
    if (Wx.pauze) hervat(Wx);
    else pauzeer(Wx, 'pauze');
  };

  ACTIES.standTijd = function () {
    var Wx = W();
    if (Wx) zeg(scoreZin(Wx));
  };

  ACTIES.herhaal = function () {
    var Wx = W();
    if (!Wx) return;
    zeg(Wx.laatste ? Wx.laatste.t : L('Er is nog geen commentaar.', 'There is no commentary yet.'));
  };

  ACTIES.advies = function () {
    var Wx = W();
    var A = E().ADVIES;
    if (!Wx || !fn(A, 'advies')) return;
    var t = String(A.advies(data(), st(), Wx.m, Wx.mijn) || '');
    if (!t) return;
    zeg(t);
    if (t !== Wx.advies) {
      Wx.advies = t;
      voegToeAanVerslag(Wx, { t: t, p: 2, min: klokKort(Wx.m) });
    }
  };

  ACTIES.cijfers = function () {
    var Wx = W();
    var e = E();
    if (!Wx) return;
    var m = Wx.m;
    var xg = [m.stats[0].xg || 0, m.stats[1].xg || 0];
    var t = L('Verwachte doelpunten: ', 'Expected goals: ') + kortVoorlezen(m.thuis) + ' ' + K.komma(xg[0], 2) + ', ' +
      kortVoorlezen(m.uit) + ' ' + K.komma(xg[1], 2) + '. ';
    var c = fn(e, 'liveCijfers') ? e.liveCijfers(m, Wx.mijn) : {};
    var lijst = Object.keys(c).map(function (id) { return [id, Number(c[id])]; })
      .filter(function (x) { return Number.isFinite(x[1]); })
      .sort(function (a, b) { return b[1] - a[1]; });
    if (lijst.length) {
      t += L('Cijfers tot nu toe: ', 'Ratings so far: ') +
        lijst.map(function (x) { return achternaam(x[0]) + ' ' + K.komma(x[1], 1); }).join(', ') + '.';
    }
    zeg(t);
  };

  ACTIES.tactiek = function () {
    var Wx = W();
    if (!Wx || Wx.m.klaar) return;
    if (!Wx.pauze) pauzeer(Wx, 'pauze');
    else K.toon('live', 'tactiek-kop');
  };

  ACTIES.detail = function () {
    var i = inst();
    i.detail = i.detail === 'hoogtepunten' ? 'uitgebreid' : 'hoogtepunten';
    K.bewaarInstellingen();
    var b = document.getElementById('b-detail');
    if (b) b.textContent = detailLabel();
    zeg(i.detail === 'uitgebreid' ? L('Uitgebreid commentaar.', 'Full commentary.')
      : L('Alleen hoogtepunten: de wedstrijd gaat snel door tot het volgende moment dat ertoe doet.',
        'Highlights only: the match moves quickly to the next moment that matters.'));
  };

  ACTIES.beeldWissel = function () {
    var i = inst();
    var aan = i.beeldStijl === 'uit';
    i.beeldStijl = aan ? (i.beeldLaatst || 'eenvoudig') : 'uit';
    K.bewaarInstellingen();
    var Wx = W();
    if (Wx) Wx.beeld = aan ? { stijl: i.beeldStijl } : null;
    K.toon('live', 'b-beeld');
    K.melding(aan ? L('Wedstrijdbeeld aan.', 'Match view on.') : L('Wedstrijdbeeld uit.', 'Match view off.'));
  };

  ACTIES.slaRestOver = function () {
    var Wx = W();
    if (!Wx || Wx.afgerond) return;
    noteer(Wx, ['assistent']);
    Wx.m.T[Wx.mijn].auto = true;
    Wx.snel = true;
    Wx.wachtrij = [];
    Wx.stopNa = null;
    Wx.pauze = false;
    Wx.tactiekReden = null;
    stilSpraak();
    K.wek();
    var G = pagina('Geluid');
    if (G && typeof G.stop === 'function') G.stop(0.5);
    K.toon('live');
    lus(Wx);
  };

  function tactiekKop(reden) {
    if (reden === 'rust') return L('Rust: wissels en tactiek', 'Half-time: substitutions and tactics');
    if (reden === 'verlenging') return L('Verlenging: wissels en tactiek', 'Extra time: substitutions and tactics');
    if (reden === 'blessure') return L('Blessure: kies een vervanger', 'Injury: choose a replacement');
    return L('Wissels en tactiek', 'Substitutions and tactics');
  }

  function momentZin(Wx) {
    var e = E();
    var m = Wx.m;
    var t = m.T[Wx.mijn];
    var vrij = m.fase === 'voor' || m.fase === 'rust' || m.fase === 'voorverlenging' || m.fase === 'rustverlenging';
    if (vrij && !m.oefen) return L('Wisselen telt nu niet als wisselmoment.', 'Substitutions now do not count as an opportunity.');
    if (t.momentSleutel && fn(e, 'magWisselen') && t.momenten >= t.momentenMax && e.magWisselen(m, Wx.mijn)) {
      return L('Een wissel nu hoort bij hetzelfde wisselmoment.', 'A change now belongs to the same opportunity.');
    }
    var n = fn(e, 'momentenOver') ? e.momentenOver(m, Wx.mijn) : 0;
    return L('Je hebt nog ', 'You have ') + n + L(n === 1 ? ' wisselmoment.' : ' wisselmomenten.',
      n === 1 ? ' substitution opportunity left.' : ' substitution opportunities left.');
  }

  function tactiekPaneel(Wx) {
    var e = E();
    var m = Wx.m;
    var t = m.T[Wx.mijn];
    var h = '<h2 id="tactiek-kop" tabindex="-1">' + esc(tactiekKop(Wx.tactiekReden)) + '</h2>';
    h += '<p>' + esc(scoreZin(Wx) + ' ' + L('Wissels over: ', 'Substitutions left: ') + t.wisselsOver + '. ' + momentZin(Wx)) + '</p>';
    // mentality
    var ments = Array.isArray(e.MENT_VOLGORDE) ? e.MENT_VOLGORDE : [];
    if (ments.length) {
      h += '<div class="veld"><label for="t-ment">' + esc(L('Mentaliteit', 'Mentality')) + '</label> ' +
        '<select id="t-ment" data-wijzig="liveMentaliteit">' + ments.map(function (x) {
          return '<option value="' + esc(x) + '"' + (x === t.mentaliteit ? ' selected' : '') + '>' +
            esc(fn(e, 'mentaliteitNaam') ? e.mentaliteitNaam(x) : x) + '</option>';
        }).join('') + '</select></div>';
    }
    // the substitution
    var kanWissel = t.wisselsOver > 0 && t.bank.length > 0 && (!fn(e, 'magWisselen') || e.magWisselen(m, Wx.mijn));
    if (!kanWissel) {
      var waarom = t.wisselsOver <= 0 ? L('Je hebt geen wissels meer.', 'You have no substitutions left.')
        : !t.bank.length ? L('Er zit niemand meer op de bank.', 'There is nobody left on the bench.')
          : (fn(e, 'wanneerWeer') ? e.wanneerWeer(m) : '');
      h += '<p>' + esc(waarom) + '</p>';
    } else {
      var uit = [];
      t.veld.forEach(function (slot, i) {
        if (!slot.id && slot.leegDoor === 'blessure') {
          uit.unshift('<option value="">' + esc(L('Lege plek van ', 'Empty place of ') + spelerNaam(slot.wasId)) + '</option>');
        } else if (slot.id) {
          var pm = t.pm[slot.id] || {};
          var extra = ', ' + Math.round(slot.energie || 0) + L(' procent energie', ' per cent energy') +
            (pm.geel ? L(', geel', ', booked') : '') + (pm.g ? ', ' + pm.g + L(' doelpunt', ' goal') + (pm.g > 1 ? L('en', 's') : '') : '');
          uit.push('<option value="' + esc(slot.id) + '">' + esc(spelerNaam(slot.id) + ' (' + (slot.plek || i) + ')' + extra) + '</option>');
        }
      });
      var erin = t.bank.map(function (id) {
        var s = speler(id);
        return '<option value="' + esc(id) + '">' + esc(spelerNaam(id) + (s ? ' (' + (s.pos || '') + ', ' + (s.score || '') + ')' : '')) + '</option>';
      });
      h += '<div class="veld"><label for="t-eraf">' + esc(L('Wie gaat eruit', 'Who comes off')) + '</label> <select id="t-eraf">' + uit.join('') +
        '</select></div><div class="veld"><label for="t-erin">' + esc(L('Wie komt erin', 'Who comes on')) + '</label> <select id="t-erin">' +
        erin.join('') + '</select></div><p><button type="button" data-actie="liveWissel">' +
        esc(L('Voer de wissel door', 'Make the substitution')) + '</button></p>';
    }
    var verder = Wx.tactiekReden === 'rust' ? L('Begin aan de tweede helft', 'Start the second half')
      : Wx.tactiekReden === 'verlenging' ? L('Begin aan de verlenging', 'Start extra time') : L('Hervat de wedstrijd', 'Resume the match');
    h += '<p><button type="button" class="hoofd" data-actie="pauze">' + esc(verder) + '</button></p>';
    return h;
  }

  WIJZIG.liveMentaliteit = function (el) {
    var Wx = W();
    if (!Wx) return;
    var r = pasToe(Wx, ['ment', el.value]);
    if (r && r.ok) {
      noteer(Wx, ['ment', el.value]);
      K.melding(L('Mentaliteit: ', 'Mentality: ') + (E().mentaliteitNaam ? E().mentaliteitNaam(el.value) : el.value) + '.');
    } else {
      K.melding(r && r.fout ? L(r.fout[0] || r.fout, r.fout[1] || r.fout) : L('Dat kan nu niet.', 'That is not possible now.'));
    }
  };

  function foutTekst(f) {
    if (Array.isArray(f)) return L(f[0], f[1]);
    return f ? String(f) : L('Dat kan nu niet.', 'That is not possible now.');
  }

  ACTIES.liveWissel = function () {
    var Wx = W();
    if (!Wx) return;
    var eraf = document.getElementById('t-eraf');
    var erin = document.getElementById('t-erin');
    if (!eraf || !erin) return;
    var uitId = eraf.value === '' ? null : eraf.value;
    var r = pasToe(Wx, ['wissel', uitId, erin.value]);
    if (!r || !r.ok) {
      K.melding(foutTekst(r && r.fout));
      return;
    }
    noteer(Wx, ['wissel', uitId, erin.value]);
    var regels = maakRegels(Wx, r.ev ? [r.ev] : [], 1);
    regels.forEach(function (x) {
      x.p = Math.max(2, x.p || 1);
      voegToeAanVerslag(Wx, x);
      Wx.wachtrij.push(x);
    });
    var t = Wx.m.T[Wx.mijn];
    K.toon('live', 't-eraf');
    K.melding(L('Wissel doorgevoerd. ', 'Substitution made. ') + spelerNaam(erin.value) + L(' komt erin', ' comes on') +
      (r.ev && r.ev.eraf ? L(' voor ', ' for ') + spelerNaam(r.ev.eraf) : '') + '. ' +
      L('Wissels over: ', 'Substitutions left: ') + t.wisselsOver + '. ' + momentZin(Wx));
  };

  // ---- the end of a match -----------------------------------------------------------------------

  function positieZin(d, s) {
    var e = E();
    if (!fn(e, 'stand')) return '';
    var rijen;
    try { rijen = e.stand(d, s) || []; } catch (x) { return ''; }
    var rij = rijen.find(function (x) { return x.id === s.clubId; });
    if (!rij) return '';
    return naam(s.clubId) + L(' staat ', ' are ') + (Commentaar && Commentaar.rang ? Commentaar.rang(rij.pos) : rij.pos) +
      L(' met ', ' with ') + rij.pt + L(' punten na ', ' points after ') + rij.gs + L(rij.gs === 1 ? ' wedstrijd.' : ' wedstrijden.',
      rij.gs === 1 ? ' match.' : ' matches.');
  }

  function verwerkEinde(d, s, Wx) {
    var e = E();
    var m = Wx.m;
    var v = Wx.v || {};
    if (v.soort === 'beker') {
      var bnw = fn(e, 'bekerNaWedstrijd');
      var r = bnw ? bnw(d, s, [m].concat(Wx.vandaag.filter(function (x) { return x && x.T; }))) : null;
      Wx.nieuws = (r && r.nieuws) || [];
      var wint = m.winnaar != null ? m.winnaar === Wx.mijn : m.stand[Wx.mijn] > m.stand[1 - Wx.mijn];
      var finale = !!(m.neutraal || (v && v.neutraal));
      Wx.rangZin = finale ? (wint ? L('Je hebt de beker gewonnen!', 'You have won the cup!') : L('Je hebt de finale verloren.', 'You lost the final.'))
        : wint ? L('Je bent door naar de volgende ronde.', 'You are through to the next round.')
          : L('Je bent uitgeschakeld in de beker.', 'You are out of the cup.');
      if (wint && !finale) {
        Wx.lotingZin = r && r.klaar ? L('De loting voor de volgende ronde is verricht.', 'The draw for the next round has been made.')
          : L('De loting volgt na de laatste wedstrijden van deze ronde.', 'The draw follows after the last matches of this round.');
      }
      return;
    }
    if (v.soort === 'naco') {
      var Sn = e.SEIZOEN;
      Wx.nieuws = fn(Sn, 'verwerkNaco') ? (Sn.verwerkNaco(d, s, m) || []) : [];
      var n = s.naco || {};
      if (!n.w) {
        Wx.rangZin = L('De terugwedstrijd volgt bij ', 'The second leg follows at ') + naam(m.uit) + '.';
      } else {
        var wij = n.w === s.clubId;
        Wx.rangZin = wij ? naam(s.clubId) + L(' wint de nacompetitie en speelt volgend seizoen in de Eredivisie.', ' win the play-offs and will play in the Eredivisie next season.')
          : naam(s.clubId) + L(' verliest de nacompetitie.', ' lose the play-offs.');
      }
      return;
    }
    var vr = fn(e, 'verwerkRonde');
    var matches = [m].concat(Wx.vandaag.filter(function (x) { return x && x.T; }));
    Wx.nieuws = vr ? (vr(d, s, matches) || []) : [];
    Wx.rangZin = positieZin(d, s);
    var S = e.SEIZOEN;
    var kamp = fn(S, 'kijkKampioenen') ? S.kijkKampioenen(d, s) : null;
    if (kamp && kamp.id === s.clubId && kamp.nieuw) {
      Wx.kampioen = true;
      var over = kamp.over || 0;
      Wx.rangZin = naam(s.clubId) + L(' is kampioen van de ', ' are champions of the ') + (kamp.liga || '') +
        L('! Met ', '! With ') + (over === 1 ? L('nog één wedstrijd', 'one match') : L('nog ', '') + over + L(' wedstrijden', ' matches')) +
        L(' te gaan kan niemand ', ' to go, nobody can catch ') + kort(s.clubId) + L(' meer inhalen. ', ' any more. ') + Wx.rangZin;
    }
    if (s.bestuur && s.bestuur.ontslagen) {
      Wx.rangZin += L(' Na afloop maakt het bestuur bekend dat je ontslagen bent.', ' After the match the board announces that you have been sacked.');
    }
  }

  function uitslagRegel(x) {
    var h = x.thuis || x.h;
    var a = x.uit || x.a;
    var st0 = x.stand || [x.hg, x.ag];
    var t = kortVoorlezen(h) + ' ' + st0[0] + ', ' + kortVoorlezen(a) + ' ' + st0[1];
    if (x.pen && x.winnaar != null) t += ', ' + kortVoorlezen(x.winnaar === 0 ? h : a) + L(' wint na strafschoppen', ' win on penalties');
    else if (x.verlengd) t += L(', na verlenging', ', after extra time');
    return t;
  }

  function andereUitslagenZin(Wx) {
    var lijst = Wx.vandaag.filter(function (x) { return x && (x.stand || x.hg != null); });
    if (!lijst.length) {
      return Wx.later.length ? L('De andere wedstrijden van deze ronde worden later gespeeld.', 'The other matches of this round are played later.') : '';
    }
    return L('De andere uitslagen: ', 'The other results: ') + lijst.map(uitslagRegel).join('. ') + '.';
  }

  async function eindeWedstrijd(Wx) {
    if (Wx.afgerond) return;
    Wx.afgerond = true;
    Wx.fase = 'na';
    var s = st();
    var d = data();
    try {
      verwerkEinde(d, s, Wx);
    } catch (e) {
      log('einde wedstrijd: verwerken mislukt: ' + (e && e.stack ? e.stack : e));
    }
    s.aftrap = undefined;
    if (W() !== Wx) return bewaar();
    K.toon('uitslag');
    var G = pagina('Geluid');
    if (G) {
      if (Wx.kampioen && typeof G.speel === 'function') G.speel('goal', { thuis: Wx.mijn === 0 });
      if (typeof G.stop === 'function') G.stop(Wx.kampioen ? 40 : 14);
    }
    var zinnen = [];
    if (Wx.snel && Wx.c && typeof Wx.c.samenvatting === 'function') {
      try { zinnen = zinnen.concat((Wx.c.samenvatting() || []).map(function (r) { return r.t; })); } catch (e) { /* summary only */ }
    }
    zinnen.push(Wx.rangZin);
    if (inst().uitslagenNa !== false) zinnen.push(andereUitslagenZin(Wx));
    zinnen.push(Wx.lotingZin);
    var tekst = zinnen.filter(Boolean).join(' ');
    if (metStem()) {
      pagina('Spraak').zeg(tekst, { toon: Wx.kampioen ? 'juich' : 'rustig' });
    } else {
      K.melding(L('Afgelopen: ', 'Final score: ') + scorebordTekst(Wx.m) + '. ' + tekst);
    }
    // Packing the game for the save takes a while: it follows the frame that
    // shows the result, so the result is seen and heard first.
    return K.naTekenen().then(bewaar);
  }

  // ---- the result screen ---------------------------------------------------------------------

  function statRij(label, a, b) {
    return '<tr><th scope="row">' + esc(label) + '</th><td class="getal">' + esc(a) + '</td><td class="getal">' + esc(b) + '</td></tr>';
  }

  SCHERMEN.uitslag = function () {
    var Wx = W();
    if (!Wx) return SCHERMEN.wedstrijd();
    var m = Wx.m;
    var score = kort(m.thuis) + ' ' + m.stand[0] + ' \u2013 ' + m.stand[1] + ' ' + kort(m.uit);
    if (m.verlengd) score += L(' na verlenging', ' after extra time');
    if (m.pen) score += L(' (strafschoppen ', ' (penalties ') + m.pen[0] + '\u2013' + m.pen[1] + ')';
    var h = '<h1>' + esc(L('Afgelopen: ', 'Final score: ') + score) + '</h1>';
    h += '<p>' + esc(soortTekst(st(), Wx.v)) + '.' + (Wx.rangZin ? ' ' + esc(Wx.rangZin) : '') +
      (Wx.lotingZin ? ' ' + esc(Wx.lotingZin) : '') + '</p>';
    h += '<p><button type="button" class="hoofd" id="b-naoverzicht" data-actie="naOverzicht">' +
      esc(L('Verder naar het overzicht', 'Continue to the overview')) + '</button></p>';
    // goals
    h += '<h2>' + esc(L('Doelpunten', 'Goals')) + '</h2>';
    if (!m.goals.length) {
      h += '<p>' + esc(L('Er is niet gescoord.', 'No goals were scored.')) + '</p>';
    } else {
      h += '<ul>' + m.goals.map(function (g) {
        var wie = g.p ? spelerNaam(g.p) : L('onbekend', 'unknown');
        var extra = g.k === 'p' ? L(' (strafschop)', ' (penalty)') : g.k === 'e' ? L(' (eigen doelpunt)', ' (own goal)') : '';
        var assist = g.a ? ', ' + L('assist ', 'assist ') + spelerNaam(g.a) : '';
        return '<li>' + esc(g.m + "' " + wie + extra + ', ' + kort(g.t === 0 ? m.thuis : m.uit) + assist) + '</li>';
      }).join('') + '</ul>';
    }
    // statistics
    var s0 = m.stats[0];
    var s1 = m.stats[1];
    var bz = s0.bezit + s1.bezit > 0 ? Math.round(100 * s0.bezit / (s0.bezit + s1.bezit)) : 50;
    h += '<h2>' + esc(L('Statistieken', 'Statistics')) + '</h2><div class="tabelwikkel" tabindex="0" role="region" aria-label="' +
      esc(L('Statistieken', 'Statistics')) + '"><table><caption>' + esc(L('Statistieken', 'Statistics')) + '</caption><thead><tr><td></td>' +
      '<th scope="col">' + esc(kort(m.thuis)) + '</th><th scope="col">' + esc(kort(m.uit)) + '</th></tr></thead><tbody>' +
      statRij(L('Balbezit', 'Possession'), bz + '%', (100 - bz) + '%') +
      statRij(L('Schoten', 'Shots'), s0.schoten || 0, s1.schoten || 0) +
      statRij(L('Op doel', 'On target'), s0.opDoel || 0, s1.opDoel || 0) +
      statRij(L('Verwachte doelpunten', 'Expected goals'), K.komma(s0.xg || 0, 2), K.komma(s1.xg || 0, 2)) +
      statRij(L('Hoekschoppen', 'Corners'), s0.corners || 0, s1.corners || 0) +
      statRij(L('Overtredingen', 'Fouls'), s0.overtr || 0, s1.overtr || 0) +
      statRij(L('Buitenspel', 'Offsides'), s0.buitenspel || 0, s1.buitenspel || 0) +
      statRij(L('Gele kaarten', 'Yellow cards'), s0.geel || 0, s1.geel || 0) +
      statRij(L('Rode kaarten', 'Red cards'), s0.rood || 0, s1.rood || 0) +
      '</tbody></table></div>';
    // ratings
    var c = m.cijfers || {};
    var eigen = Object.keys(m.T[Wx.mijn].pm).filter(function (id) { return c[id] != null; })
      .sort(function (a, b) { return c[b] - c[a]; });
    if (eigen.length) {
      h += '<h2>' + esc(L('Cijfers', 'Ratings')) + '</h2><div class="tabelwikkel" tabindex="0" role="region" aria-label="' +
        esc(L('Cijfers', 'Ratings')) + '"><table><caption>' + esc(L('Cijfers van je spelers', 'Ratings of your players') +
        (m.mvdw ? L('; man van de wedstrijd: ', '; player of the match: ') + spelerNaam(m.mvdw) : '')) + '</caption><thead><tr>' +
        '<th scope="col">' + esc(L('Speler', 'Player')) + '</th><th scope="col">' + esc(L('Cijfer', 'Rating')) + '</th></tr></thead><tbody>' +
        eigen.map(function (id) {
          return '<tr><th scope="row">' + esc(spelerNaam(id)) + '</th><td class="getal">' + esc(K.komma(c[id], 1)) + '</td></tr>';
        }).join('') + '</tbody></table></div>';
    }
    // news from the dressing room
    var nieuws = nieuwsRegels(Wx.nieuws);
    if (nieuws.length) {
      h += '<h2>' + esc(L('Nieuws uit de kleedkamer', 'News from the dressing room')) + '</h2><ul>' +
        nieuws.map(function (t) { return '<li>' + esc(t) + '</li>'; }).join('') + '</ul>';
    }
    // other results
    var andere = Wx.vandaag.concat(Wx.eerder).filter(function (x) { return x && (x.stand || x.hg != null); });
    if (andere.length) {
      h += '<h2>' + esc(L('Andere uitslagen', 'Other results')) + '</h2><ul>' +
        andere.map(function (x) { return '<li>' + esc(uitslagRegel(x)) + '</li>'; }).join('') + '</ul>';
    }
    if (Wx.later.length) {
      h += '<h2>' + esc(L('Nog te spelen', 'Still to play')) + '</h2><ul>' + Wx.later.map(function (x) {
        return '<li>' + esc(datumTekst(x.dag || x.d) + ': ' + naam(x.thuis || x.h) + ' \u2013 ' + naam(x.uit || x.a)) + '</li>';
      }).join('') + '</ul>';
    }
    h += '<h2>' + esc(L('Wedstrijdverslag', 'Match report')) + '</h2><ol class="verslag" reversed>' +
      Wx.regels.map(regelMarkup).join('') + '</ol>';
    return h;
  };

  // News items of the processing as sentences for the dressing-room list.
  function nieuwsRegels(nieuws) {
    var s = st();
    var dag = dagModus(s);
    return (Array.isArray(nieuws) ? nieuws : []).map(function (n) {
      if (!n) return '';
      if (typeof n === 'string') return n;
      if (n.t) return String(n.t);
      var wie = n.id ? spelerNaam(n.id) : '';
      var duur = Number(n.duur) || 0;
      switch (n.soort) {
        case 'blessure': return wie + L(' is geblesseerd: ', ' is injured: ') + (dag
          ? Math.max(1, Math.round(duur / 7)) + L(' weken', ' weeks') : duur + L(' wedstrijden', ' matches')) + '.';
        case 'hersenschudding': return wie + L(' heeft een hersenschudding.', ' has a concussion.');
        case 'geel5': return wie + L(' is geschorst na vijf gele kaarten.', ' is suspended after five yellow cards.');
        case 'rood': return wie + L(' is geschorst na een rode kaart.', ' is suspended after a red card.');
        case 'rustklaar': return wie + L(' is weer fit.', ' is fit again.');
        default: return '';
      }
    }).filter(Boolean);
  }

  ACTIES.naOverzicht = function () {
    var Wx = W();
    stilSpraak();
    var G = pagina('Geluid');
    if (G && typeof G.stop === 'function') G.stop(0.8);
    if (Wx && typeof Wx.geefTerug === 'function') {
      try { Wx.geefTerug(); } catch (e) { log('toeschouwer: ' + e.message); }
    }
    K.zetWedstrijd(null);
    K.toon(SCHERMEN.overzicht ? 'overzicht' : 'start');
  };

  // Today's match played at once by the assistant, without any screen, and
  // processed exactly as a skipped match (the holiday). Returns the match.
  function speelDirect() {
    var s = st();
    var d = data();
    if (!s || !d) return null;
    var v = volgende(s);
    if (!v || v.vrij) return null;
    if (opstellingFouten(d, s).length && fn(E(), 'autoOpstelling')) s.opstelling = E().autoOpstelling(d, s, s.clubId);
    var sessie = bereid(d, s, v, E().nieuweSeed ? E().nieuweSeed() : undefined);
    if (sessie.fout) return null;
    var Wx = maakSessie(d, s, sessie, true);
    speelUitSnel(Wx);
    Wx.afgerond = true;
    Wx.fase = 'na';
    verwerkEinde(d, s, Wx);
    s.aftrap = undefined;
    return Wx.m;
  }

  // A game loaded with a kick-off record: its match is resumed at once.
  function hervatNaLaden() {
    var s = st();
    if (!s || !s.aftrap || W()) return false;
    if (!aftrapGeldig(s)) {
      s.aftrap = undefined;
      return false;
    }
    begin(true);
    return true;
  }

  K.wedstrijd = {
    volgende: volgende, soortTekst: soortTekst, kopTekst: kopTekst, klokTekst: klokTekst, scoreZin: scoreZin,
    belang: belang, begin: begin, speelDirect: speelDirect, verwerkStap: verwerkStap, drempel: drempel, hervatNaLaden: hervatNaLaden, eindeWedstrijd: eindeWedstrijd, lus: lus,
    uitslagRegel: uitslagRegel,
  };
})();
