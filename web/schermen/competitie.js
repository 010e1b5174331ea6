/* Screens of the competitions: the league table (`stand`) with a league
   choice, the top scorers (`topscorers`), the club's fixtures and results
   and every match by matchday (`programma`), the national cup (`beker`) and
   the calendar (`kalender`). Also the cup round names in both languages
   (`bekerRonde`), used wherever a cup round is named.
   They only present what the league, cup and calendar modules keep; each
   screen leaves out what a module that is absent would show. */
(function () {
  'use strict';

  var K = Kader;
  var esc = K.esc;
  var SCHERMEN = K.SCHERMEN;
  var ACTIES = K.ACTIES;
  var WIJZIG = K.WIJZIG;

  function E() { return globalThis.Engine || {}; }
  function data() { return K.wereld(); }
  function st() { return K.spel(); }
  function fn(o, n) { return o && typeof o[n] === 'function' ? o[n] : null; }
  function club(id) {
    var d = data();
    try { return d && E().club ? E().club(d, id) : null; } catch (e) { return null; }
  }
  function naam(id) { var c = club(id); return c ? c.naam : String(id); }
  function tekst(x) {
    if (Array.isArray(x)) return L(x[0], x[1] == null ? x[0] : x[1]);
    return x == null ? '' : String(x);
  }
  function beeld() { return K.toestand.beeld; }
  function ligaNaam(key) {
    var l = E().LIGAS && E().LIGAS[key];
    return l ? tekst(l.naam) : String(key);
  }
  function eigenLiga(s) { var c = club(s.clubId); return c ? c.divisie : null; }
  function datum(d) {
    var Kal = E().KALENDER;
    return fn(Kal, 'tekst') ? Kal.tekst(d) : String(d || '');
  }
  function tabelWikkel(label, inhoud) {
    return '<div class="tabelwikkel" role="region" tabindex="0" aria-label="' + esc(label) + '">' + inhoud + '</div>';
  }
  function kop(s) { return '<th scope="col">' + esc(s) + '</th>'; }
  function getal(x) { return '<td class="getal">' + esc(x) + '</td>'; }

  var RONDES_EN = {
    'voorronde': 'preliminary round', 'eerste voorronde': 'first preliminary round', 'tweede voorronde': 'second preliminary round',
    'eerste ronde': 'first round', 'tweede ronde': 'second round', 'derde ronde': 'third round', 'vierde ronde': 'fourth round',
    'vijfde ronde': 'fifth round', 'achtste ronde': 'eighth round', 'vierde kwalificatieronde': 'fourth qualifying round',
    'zestiende finales': 'round of 32', 'achtste finales': 'round of 16', 'kwartfinales': 'quarter-finals',
    'halve finales': 'semi-finals', 'finale': 'final',
  };
  function bekerRonde(n) {
    var t = tekst(n);
    return Taal.en && RONDES_EN[t] ? RONDES_EN[t] : t;
  }
  K.bekerRonde = bekerRonde;

  // The league keys a choice offers: the own league first, then its country's, then the rest.
  function ligaKeuze(id, gekozen, wijzig) {
    var e = E();
    var d = data();
    var keys = fn(e, 'alleLigas') ? e.alleLigas(d) : [];
    var s = st();
    var land = s && e.LIGAS[eigenLiga(s)] ? e.LIGAS[eigenLiga(s)].land : null;
    var eerst = keys.filter(function (k) { return e.LIGAS[k] && e.LIGAS[k].land === land; });
    var rest = keys.filter(function (k) { return eerst.indexOf(k) < 0; });
    return '<div class="veld"><label for="' + id + '">' + esc(L('Competitie', 'League')) + '</label> <select id="' + id +
      '" data-wijzig="' + wijzig + '">' + eerst.concat(rest).map(function (k) {
      return '<option value="' + esc(k) + '"' + (String(k) === String(gekozen) ? ' selected' : '') + '>' +
        esc(ligaNaam(k) + ', ' + K.land(e.LIGAS[k].land)) + '</option>';
    }).join('') + '</select></div>';
  }

  // ---- the league table ---------------------------------------------------------------

  SCHERMEN.stand = function () {
    var s = st();
    var e = E();
    if (!s || !fn(e, 'stand')) return '<h1>' + esc(L('Stand', 'League table')) + '</h1>' + K.terugKnop();
    var liga = beeld().standLiga || eigenLiga(s);
    var rijen = e.stand(data(), s, liga) || [];
    var h = '<h1>' + esc(L('Stand ', 'Table ') + ligaNaam(liga)) + '</h1>' + K.statusAlinea('stand');
    h += ligaKeuze('stand-liga', liga, 'standLiga');
    var gespeeld = rijen.reduce(function (m, r) { return Math.max(m, r.gs); }, 0);
    h += '<p>' + esc(L('Gespeelde speelrondes: ', 'Matchdays played: ') + gespeeld + '.') + '</p>';
    h += '<p>' + esc(ligaRegels(s, liga, rijen.length)) + '</p>';
    var titel = L('Stand ', 'Table ') + ligaNaam(liga);
    h += tabelWikkel(titel, '<table><caption>' + esc(titel) + '</caption><thead><tr>' +
      kop(L('Plaats', 'Pos')) + kop(L('Club', 'Club')) + kop(L('Gespeeld', 'Played')) + kop(L('Gewonnen', 'Won')) +
      kop(L('Gelijk', 'Drawn')) + kop(L('Verloren', 'Lost')) + kop(L('Voor', 'For')) + kop(L('Tegen', 'Against')) +
      kop(L('Saldo', 'Difference')) + kop(L('Punten', 'Points')) + '</tr></thead><tbody>' +
      rijen.map(function (r) {
        var eigen = r.id === s.clubId;
        var saldo = r.dv - r.dt;
        return '<tr' + (eigen ? ' class="eigen"' : '') + '>' + getal(r.pos) + '<th scope="row">' + esc(r.naam +
          (eigen ? L(' (jouw club)', ' (your club)') : '')) + '</th>' + getal(r.gs) + getal(r.w) + getal(r.g) + getal(r.v) +
          getal(r.dv) + getal(r.dt) + getal((saldo > 0 ? '+' : '') + saldo) + getal(r.pt) + '</tr>';
      }).join('') + '</tbody></table>');
    return h + leiders(s, liga);
  };

  // How many clubs go up and down is a rule of the league, the same all
  // season: asked of the season module once per league and season.
  var regelCache = new Map();
  function mutatieAantallen(s, liga) {
    var S = E().SEIZOEN;
    var sleutel = liga + '|' + (s.jaar || 0);
    if (!regelCache.has(sleutel)) {
      var m = fn(S, 'mutatie') ? S.mutatie(data(), s, liga) : null;
      regelCache.set(sleutel, m ? { op: (m.op || []).length, af: (m.af || []).length } : null);
    }
    return regelCache.get(sleutel);
  }

  function ligaRegels(s, liga, n) {
    var l = E().LIGAS[liga] || {};
    var m = mutatieAantallen(s, liga);
    var t = L(n + ' clubs spelen twee keer tegen elkaar; bij gelijke punten beslist het doelsaldo, dan het aantal gemaakte doelpunten.',
      n + ' clubs play each other twice; level on points, goal difference decides, then goals scored.');
    if (m && m.op && l.boven != null) t += L(' De bovenste ' + m.op + ' promoveren naar de ' + ligaNaam(l.boven) + '.', ' The top ' + m.op + ' go up to the ' + ligaNaam(l.boven) + '.');
    else if (l.boven == null) t += L(' De kampioen is landskampioen.', ' The winners are the national champions.');
    if (m && m.af && l.onder != null) t += L(' De onderste ' + m.af + ' degraderen naar de ' + ligaNaam(l.onder) + '.', ' The bottom ' + m.af + ' go down to the ' + ligaNaam(l.onder) + '.');
    return t;
  }

  // The leaders of the other leagues of the same country; results change
  // only when days or rounds pass, so the list is kept until then.
  var leidersCache = { sleutel: '', html: '' };
  function leiders(s, liga) {
    var sleutel = [liga, s.jaar, s.dag, s.ronde, Taal.nu].join('|');
    if (leidersCache.st !== s || leidersCache.sleutel !== sleutel) {
      leidersCache = { st: s, sleutel: sleutel, html: maakLeiders(s, liga) };
    }
    return leidersCache.html;
  }

  function maakLeiders(s, liga) {
    var e = E();
    var land = e.LIGAS[liga] && e.LIGAS[liga].land;
    var keys = (fn(e, 'alleLigas') ? e.alleLigas(data()) : []).filter(function (k) { return String(k) !== String(liga) && e.LIGAS[k] && e.LIGAS[k].land === land; });
    var regels = keys.map(function (k) {
      var r = e.stand(data(), s, k);
      return r && r[0] && r[0].gs ? ligaNaam(k) + ': ' + r[0].naam + L(', ' + r[0].pt + ' punten uit ' + r[0].gs + ' wedstrijden', ', ' + r[0].pt + ' points from ' + r[0].gs + ' matches') : null;
    }).filter(Boolean);
    if (!regels.length) return '';
    return '<h2>' + esc(L('Koplopers van de andere competities', 'Leaders of the other leagues')) + '</h2><ul>' +
      regels.map(function (x) { return '<li>' + esc(x) + '</li>'; }).join('') + '</ul>';
  }

  WIJZIG.standLiga = function (el) {
    beeld().standLiga = el.value;
    K.toon('stand', 'stand-liga');
  };

  // ---- top scorers ------------------------------------------------------------------------

  SCHERMEN.topscorers = function () {
    var s = st();
    var e = E();
    if (!s || !fn(e, 'topscorers')) return '<h1>' + esc(L('Topscorers', 'Top scorers')) + '</h1>' + K.terugKnop();
    var liga = beeld().topLiga || eigenLiga(s);
    var lijst = e.topscorers(data(), s, 20, liga) || [];
    var h = '<h1>' + esc(L('Topscorers ', 'Top scorers ') + ligaNaam(liga)) + '</h1>' + ligaKeuze('top-liga', liga, 'topLiga');
    if (!lijst.length) return h + '<p>' + esc(L('Er is nog niet gescoord dit seizoen.', 'No goals have been scored this season yet.')) + '</p>';
    var titel = L('Topscorers ', 'Top scorers ') + ligaNaam(liga);
    h += tabelWikkel(titel, '<table><caption>' + esc(titel) + '</caption><thead><tr>' + kop(L('Plaats', 'Pos')) +
      kop(L('Speler', 'Player')) + kop(L('Club', 'Club')) + kop(L('Doelpunten', 'Goals')) + kop(L('Assists', 'Assists')) +
      kop(L('Wedstrijden', 'Matches')) + '</tr></thead><tbody>' + lijst.map(function (x, i) {
      return '<tr>' + getal(i + 1) + '<th scope="row">' + esc(x.naam) + '</th><td>' + esc(x.club) + '</td>' + getal(x.g) +
        getal(x.a) + getal(x.w) + '</tr>';
    }).join('') + '</tbody></table>');
    return h;
  };

  WIJZIG.topLiga = function (el) {
    beeld().topLiga = el.value;
    K.toon('topscorers', 'top-liga');
  };

  // ---- fixtures and results -------------------------------------------------------------------

  function uitslagIn(s, r, thuis, uit) {
    var ronde = Array.isArray(s.uitslagen) ? s.uitslagen[r] : null;
    var lijst = Array.isArray(ronde) ? ronde : ronde && ronde.u;
    if (r === s.ronde && s.vooraf && s.vooraf.r === r && Array.isArray(s.vooraf.u)) lijst = (lijst || []).concat(s.vooraf.u);
    if (!Array.isArray(lijst)) return null;
    var zicht = fn(E(), 'zichtbaar');
    return lijst.find(function (u) { return u && u.h === thuis && u.a === uit && (!zicht || zicht(s, u)); }) || null;
  }

  SCHERMEN.programma = function () {
    var s = st();
    if (!s) return '<h1>' + esc(L('Programma en uitslagen', 'Fixtures and results')) + '</h1>' + K.terugKnop();
    var e = E();
    var h = '<h1>' + esc(L('Programma en uitslagen', 'Fixtures and results')) + '</h1>';
    var schema = Array.isArray(s.schema) ? s.schema : [];
    var v = K.wedstrijd && K.wedstrijd.volgende ? K.wedstrijd.volgende(s) : null;
    var rijen = [];
    schema.forEach(function (ronde, r) {
      var paar = (ronde || []).find(function (p) { return p[0] === s.clubId || p[1] === s.clubId; });
      var comp = L('Speelronde ', 'Matchday ') + (r + 1);
      var dagR = fn(e.KALENDER, 'rondeDatum') ? e.KALENDER.rondeDatum(s, r) : null;
      if (!paar) {
        rijen.push({ comp: comp, wed: L('Vrij', 'No match'), uit: '', dag: dagR, eigen: false });
        return;
      }
      var u = uitslagIn(s, r, paar[0], paar[1]);
      var volgend = v && v.soort === 'competitie' && r === s.ronde;
      rijen.push({ comp: comp, wed: naam(paar[0]) + ' \u2013 ' + naam(paar[1]),
        uit: u ? u.hg + '\u2013' + u.ag : volgend ? L('volgende wedstrijd', 'next match') : L('nog te spelen', 'still to be played'),
        dag: dagR, eigen: volgend });
    });
    var b = s.beker;
    if (b && Array.isArray(b.rondes)) {
      b.rondes.forEach(function (ronde, i) {
        if (!ronde || !Array.isArray(ronde.loting)) return;
        var paar = ronde.loting.find(function (p) { return p && (p[0] === s.clubId || p[1] === s.clubId); });
        if (!paar) return;
        var u = (ronde.uitslagen || []).find(function (x) { return x && x.h === paar[0] && x.a === paar[1]; });
        var comp = K.titel('beker') + ', ' + bekerRonde(ronde.naam);
        var dag = fn(e.KALENDER, 'bekerDatum') ? e.KALENDER.bekerDatum(s, i) : null;
        rijen.push({ comp: comp, wed: naam(paar[0]) + ' \u2013 ' + naam(paar[1]), uit: u ? uitslagTekst(u)
          : v && v.soort === 'beker' ? L('volgende wedstrijd', 'next match') : L('nog te spelen', 'still to be played'),
        dag: dag, eigen: !u && v && v.soort === 'beker' });
      });
    }
    rijen.sort(function (a, b2) { return String(a.dag && a.dag[0] || a.dag || '').localeCompare(String(b2.dag && b2.dag[0] || b2.dag || '')); });
    var titel = L('Alle wedstrijden van ', 'All matches of ') + naam(s.clubId);
    h += tabelWikkel(titel, '<table><caption>' + esc(titel) + '</caption><thead><tr>' + kop(L('Datum', 'Date')) +
      kop(L('Competitie', 'Competition')) + kop(L('Wedstrijd', 'Match')) + kop(L('Uitslag', 'Result')) + '</tr></thead><tbody>' +
      rijen.map(function (x) {
        return '<tr' + (x.eigen ? ' class="eigen"' : '') + '><td>' + esc(x.dag ? datum(x.dag) : '') + '</td><td>' + esc(x.comp) +
          '</td><th scope="row">' + esc(x.wed) + '</th><td>' + esc(x.uit) + '</td></tr>';
      }).join('') + '</tbody></table>');
    // every match of one round
    if (schema.length) {
      var r = Math.max(0, Math.min(schema.length - 1, Number(beeld().progRonde != null ? beeld().progRonde : Math.min(s.ronde || 0, schema.length - 1))));
      h += '<h2>' + esc(L('Alle wedstrijden per speelronde', 'All matches by matchday')) + '</h2>' +
        '<div class="veld"><label for="prog-ronde">' + esc(L('Speelronde', 'Matchday')) + '</label> <select id="prog-ronde" data-wijzig="progRonde">' +
        schema.map(function (x, i) {
          return '<option value="' + i + '"' + (i === r ? ' selected' : '') + '>' + (i + 1) + (i < (s.ronde || 0) ? L(', gespeeld', ', played') : '') + '</option>';
        }).join('') + '</select></div><ul>' + (schema[r] || []).map(function (p) {
        var u = uitslagIn(s, r, p[0], p[1]);
        return '<li>' + esc(naam(p[0]) + ' \u2013 ' + naam(p[1]) + (u ? ' ' + u.hg + '\u2013' + u.ag : '')) + '</li>';
      }).join('') + '</ul>';
    }
    return h;
  };

  WIJZIG.progRonde = function (el) {
    beeld().progRonde = Number(el.value);
    K.toon('programma', 'prog-ronde');
  };

  function uitslagTekst(u) {
    var t = u.hg + '\u2013' + u.ag;
    if (u.pen) t += L(' (strafschoppen ', ' (penalties ') + u.pen[0] + '\u2013' + u.pen[1] + ')';
    else if (u.vl) t += L(' (na verlenging)', ' (after extra time)');
    return t;
  }

  // ---- the cup ------------------------------------------------------------------------------

  SCHERMEN.beker = function () {
    var s = st();
    var e = E();
    var b = s && s.beker;
    var titel = K.titel('beker');
    var h = '<h1>' + esc(titel) + '</h1>';
    if (!b || !Array.isArray(b.rondes)) return h + '<p>' + esc(L('Je land heeft dit seizoen geen beker.', 'Your country has no cup this season.')) + '</p>';
    var info = fn(e, 'bekerInfo') ? e.bekerInfo(s) : null;
    if (b.winnaar) h += '<p>' + esc(naam(b.winnaar) + L(' heeft de beker gewonnen.', ' won the cup.')) + '</p>';
    else if (b.actief && b.actief.indexOf(s.clubId) >= 0) h += '<p>' + esc(naam(s.clubId) + L(' doet nog mee.', ' are still in the cup.')) + '</p>';
    else h += '<p>' + esc(naam(s.clubId) + L(' doet niet (meer) mee.', ' are not (or no longer) in the cup.')) + '</p>';
    var rondes = fn(e, 'bekerRondes') ? e.bekerRondes(s) : [];
    var f = info && info.finale;
    h += '<p>' + esc(L('De beker wordt gespeeld in ' + rondes.length + ' rondes met één wedstrijd per duel; bij een gelijke stand volgen een verlenging en strafschoppen. Na elke ronde wordt er geloot.',
      'The cup is played in ' + rondes.length + ' rounds of single matches; a level score goes to extra time and penalties. There is a draw after every round.') +
      (f && f.stadion ? L(' De finale is in ' + f.stadion + ' in ' + f.stad + '.', ' The final is at ' + f.stadion + ' in ' + f.stad + '.') : '')) + '</p>';
    (rondes || []).forEach(function (rd, i) {
      var ronde = b.rondes[i];
      var nm = bekerRonde(rd && (rd.naam || rd[0]) || (ronde && ronde.naam) || '');
      h += '<h2>' + esc(K.hoofdletter ? K.hoofdletter(nm) : nm.charAt(0).toUpperCase() + nm.slice(1)) + '</h2>';
      if (!ronde || !Array.isArray(ronde.loting)) {
        var d = fn(e.KALENDER, 'bekerDatum') ? e.KALENDER.bekerDatum(s, i) : null;
        h += '<p>' + esc(L('Nog niet geloot.', 'Not drawn yet.') + (d ? L(' Gespeeld op ', ' Played on ') + datum(d) + '.' : '')) + '</p>';
        return;
      }
      var uitslagen = ronde.uitslagen || [];
      h += '<ul>' + ronde.loting.map(function (p) {
        var u = uitslagen.find(function (x) { return x && x.h === p[0] && x.a === p[1]; });
        var t = naam(p[0]) + ' \u2013 ' + naam(p[1]) + (u ? ' ' + uitslagTekst(u) : '');
        var eigen = p[0] === s.clubId || p[1] === s.clubId;
        return '<li>' + (eigen ? '<strong>' + esc(t) + '</strong>' : esc(t)) + '</li>';
      }).join('') + '</ul>';
    });
    return h;
  };

  // ---- the calendar --------------------------------------------------------------------------

  function periodeTekst(p) {
    var Kal = E().KALENDER;
    return Kal.tekst(p[0] === p[1] ? p[0] : p);
  }

  // Every dated item of the season for the manager's club: his league and
  // cup matches, the super cup, the transfer and international windows.
  function kalenderItems(s) {
    var e = E();
    var Kal = e.KALENDER;
    var items = [];
    var k = fn(Kal, 'kal') ? Kal.kal(s) : null;
    (Array.isArray(s.schema) ? s.schema : []).forEach(function (ronde, r) {
      var paar = (ronde || []).find(function (p) { return p[0] === s.clubId || p[1] === s.clubId; });
      var d = Kal.eigenDag(s, r);
      if (!d) return;
      var u = paar ? uitslagIn(s, r, paar[0], paar[1]) : null;
      items.push({ dag: d, soort: 'competitie', r: r, t: L('Speelronde ', 'Matchday ') + (r + 1) + ': ' +
        (paar ? naam(paar[0]) + ' \u2013 ' + naam(paar[1]) + (u ? ', ' + u.hg + '\u2013' + u.ag : '') : L('vrij', 'no match')) });
    });
    var b = s.beker;
    var bRondes = fn(e, 'bekerRondes') && b ? e.bekerRondes(s) || [] : [];
    bRondes.forEach(function (rd, i) {
      var ronde = b.rondes && b.rondes[i];
      var paar = ronde && Array.isArray(ronde.loting) ? ronde.loting.find(function (p) { return p && (p[0] === s.clubId || p[1] === s.clubId); }) : null;
      var t = K.titel('beker') + ', ' + bekerRonde(rd && rd.naam || '');
      if (paar) {
        var u = (ronde.uitslagen || []).find(function (x) { return x && x.h === paar[0] && x.a === paar[1]; });
        var dag = fn(Kal, 'bekerDag') ? Kal.bekerDag(s, i) : null;
        items.push({ dag: dag || (Kal.bekerDatum(s, i) || [])[0], soort: 'beker', r: i, t: t + ': ' + naam(paar[0]) + ' \u2013 ' +
          naam(paar[1]) + (u ? ', ' + uitslagTekst(u) : '') });
      } else {
        var p = Kal.bekerDatum(s, i);
        if (p && p[0]) items.push({ dag: p[0], t: t + ' (' + periodeTekst(p) + ')' });
      }
    });
    var sup = fn(Kal, 'superDag') ? Kal.superDag(s) : null;
    if (typeof sup === 'string') items.push({ dag: sup, t: L('Supercup', 'Super cup') });
    var vd = k && k.vensterData;
    [['zomer', 'zomer', 'summer'], ['winter', 'winter', 'winter']].forEach(function (x) {
      var p = vd && vd[x[0]];
      if (!Array.isArray(p) || !p[0]) return;
      items.push({ dag: p[0], t: L('De ' + x[1] + 'transferperiode gaat open', 'The ' + x[2] + ' transfer window opens') });
      if (p[1]) items.push({ dag: p[1], t: L('Laatste dag van de ' + x[1] + 'transferperiode', 'Last day of the ' + x[2] + ' transfer window') });
    });
    (k && Array.isArray(k.interlands) ? k.interlands : []).forEach(function (p) {
      if (p && p[0]) items.push({ dag: p[0], t: L('Interlandperiode: ', 'International break: ') + periodeTekst(p) });
    });
    items.sort(function (a, c) { return a.dag < c.dag ? -1 : a.dag > c.dag ? 1 : 0; });
    return items;
  }

  SCHERMEN.kalender = function () {
    var s = st();
    var e = E();
    var Kal = e.KALENDER;
    var h = '<h1>' + esc(L('Kalender', 'Calendar')) + '</h1>' + K.terugKnop();
    if (!s || !Kal || !s.dag || !fn(Kal, 'kal') || !Kal.kal(s)) {
      return h + '<p>' + esc(L('Er is geen kalender voor dit seizoen.', 'There is no calendar for this season.')) + '</p>';
    }
    var items = kalenderItems(s);
    var v = K.wedstrijd && K.wedstrijd.volgende ? K.wedstrijd.volgende(s) : null;
    var volgendeItem = v ? items.find(function (x) {
      return x.soort === v.soort && (v.soort === 'competitie' ? x.r === v.ronde : v.soort === 'beker' && x.r === v.ronde);
    }) : null;
    h += '<p>' + esc(L('Vandaag is het ', 'Today is ') + Kal.tekst(s.dag, true) + '.') + '</p>';
    var S = e.SEIZOEN;
    h += '<p>' + esc(L('Seizoen ', 'Season ') + (S ? S.naam(s) : '') + L('. De kalender bevat je wedstrijden in de competitie en de beker, de transferperiodes en de interlandperiodes, per maand.',
      '. The calendar holds your league and cup matches, the transfer windows and the international breaks, month by month.')) +
      (volgendeItem ? ' ' + esc(L('Je volgende wedstrijd: ', 'Your next match: ') + Kal.tekst(volgendeItem.dag) + ', ' + volgendeItem.t + '.') : '') + '</p>';
    if (volgendeItem) {
      h += '<p><button type="button" id="b-kalnu" data-actie="kalNu">' + esc(L('Spring naar je volgende wedstrijd', 'Jump to your next match')) + '</button></p>';
    }
    var maanden = [];
    items.forEach(function (x) {
      var m = x.dag.slice(0, 7);
      if (!maanden.length || maanden[maanden.length - 1].m !== m) maanden.push({ m: m, items: [] });
      maanden[maanden.length - 1].items.push(x);
    });
    maanden.forEach(function (mnd) {
      var titel = Kal.maand(mnd.m + '-01') + ' ' + mnd.m.slice(0, 4);
      h += K.vouw('kal-' + mnd.m, titel.charAt(0).toUpperCase() + titel.slice(1), '<ul>' + mnd.items.map(function (x) {
        var eigen = x === volgendeItem;
        return '<li' + (eigen ? ' id="kal-volgende" tabindex="-1"' : '') + '>' + esc(Kal.tekst(x.dag) + ': ' + x.t +
          (eigen ? L(' (je volgende wedstrijd)', ' (your next match)') : '')) + '</li>';
      }).join('') + '</ul>');
    });
    return h;
  };

  ACTIES.kalNu = function () {
    K.toon('kalender', 'kal-volgende');
  };
})();
