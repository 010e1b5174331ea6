/* Screens of the club: the squad (`selectie`) with its table and sort
   choice and the player card, the line-up and tactics (`opstelling`), the
   training (`training`), other clubs (`clubs`) and the inbox (`berichten`).
   Also the shared building blocks that several screens use: the squad table
   (`spelersTabel`), the sort choice (`sorteerKeuze`), a player's status
   text (`statusTekst`) and player lists in forms (`spelerOpties`).
   Every change goes through the engine and is saved; the screen is redrawn
   with the focus on the control the player used. */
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
  function beeld() { return K.toestand.beeld; }
  function tekst(x) {
    if (Array.isArray(x)) return L(x[0], x[1] == null ? x[0] : x[1]);
    return x == null ? '' : String(x);
  }
  function club(id) {
    var d = data();
    try { return d && E().club ? E().club(d, id) : null; } catch (e) { return null; }
  }
  function naam(id) { var c = club(id); return c ? c.naam : String(id); }
  function speler(id) {
    var d = data();
    try { return d && E().speler ? E().speler(d, id) : null; } catch (e) { return null; }
  }
  function dyn(s, id) { return s && s.dyn && Object.prototype.hasOwnProperty.call(s.dyn, id) ? s.dyn[id] : null; }
  function bewaar() {
    var o = globalThis.Opslag;
    if (o && typeof o.bewaarSpel === 'function') return Promise.resolve(o.bewaarSpel()).catch(function () { return false; });
    return Promise.resolve(false);
  }
  function tabelWikkel(label, inhoud) {
    return '<div class="tabelwikkel" role="region" tabindex="0" aria-label="' + esc(label) + '">' + inhoud + '</div>';
  }
  function kop(t) { return '<th scope="col">' + esc(t) + '</th>'; }
  function getal(x) { return '<td class="getal">' + esc(x) + '</td>'; }
  function posNaam(c) { var e = E(); return fn(e, 'positieNaam') ? e.positieNaam(c) : String(c); }
  function dagModus(s) { return !!(s && s.dagModus && s.dag); }

  // The order of the positions, keeper first.
  var POS_ORDE = ['K', 'RB', 'RVB', 'CV', 'LB', 'LVB', 'VM', 'RM', 'CM', 'LM', 'AM', 'RA', 'LA', 'SP'];
  function posOrde(p) {
    var i = POS_ORDE.indexOf(p && (p.rol || p.pos));
    return i < 0 ? POS_ORDE.length : i;
  }

  // ---- shared building blocks -------------------------------------------------------

  function soortNaam(s, sleutel) {
    if (sleutel === 'sch') return L('in de competitie', 'in the league');
    if (sleutel === 'bsch') return L('in de ', 'in the ') + K.titel('beker');
    if (sleutel === 'esch') return L('in de internationale clubtoernooien', 'in the international club competitions');
    if (sleutel === 'fsch') return L('in de toernooien van de FIFA', 'in the FIFA competitions');
    return '';
  }

  // "Geblesseerd, nog 5 dagen", "Geschorst in de competitie, nog 1 wedstrijd" or "Beschikbaar".
  function statusTekst(s, id) {
    var d = dyn(s, id);
    if (d && d.bl > 0) {
      if (dagModus(s)) {
        var dagen = d.bl;
        if (dagen < 14) return L('Geblesseerd, nog ' + dagen + (dagen === 1 ? ' dag' : ' dagen'), 'Injured, out for ' + dagen + (dagen === 1 ? ' more day' : ' more days'));
        var w = Math.round(dagen / 7);
        return L('Geblesseerd, nog ongeveer ' + w + (w === 1 ? ' week' : ' weken'), 'Injured, out for about ' + w + (w === 1 ? ' week' : ' weeks'));
      }
      return L('Geblesseerd, nog ' + d.bl + (d.bl === 1 ? ' wedstrijd' : ' wedstrijden'), 'Injured, out for ' + d.bl + (d.bl === 1 ? ' more match' : ' more matches'));
    }
    var delen = [];
    ['sch', 'bsch', 'esch', 'fsch'].forEach(function (k) {
      var n = d && Number(d[k]) || 0;
      if (n > 0) delen.push(soortNaam(s, k) + L(', nog ' + n + (n === 1 ? ' wedstrijd' : ' wedstrijden'), ' for ' + n + (n === 1 ? ' more match' : ' more matches')));
    });
    if (delen.length) return L('Geschorst ', 'Suspended ') + delen.join(L(' en ', ' and '));
    return L('Beschikbaar', 'Available');
  }

  var SORTERINGEN = [
    ['positie', 'positie', 'position'], ['score', 'beoordeling', 'rating'], ['naam', 'naam', 'name'],
    ['leeftijd', 'leeftijd', 'age'], ['fitheid', 'fitheid', 'fitness'], ['vorm', 'vorm', 'form'],
    ['moraal', 'moraal', 'morale'], ['doelpunten', 'doelpunten', 'goals'],
  ];

  function sorteerKeuze(id, gekozen, wijzig) {
    return '<div class="veld"><label for="' + id + '">' + esc(L('Sorteer de selectie op', 'Sort the squad by')) + '</label> ' +
      '<select id="' + id + '" data-wijzig="' + wijzig + '">' + SORTERINGEN.map(function (x) {
        return '<option value="' + x[0] + '"' + (x[0] === gekozen ? ' selected' : '') + '>' + esc(L(x[1], x[2])) + '</option>';
      }).join('') + '</select></div>';
  }

  var nlOrde = Engine.collatie('nl');

  function sorteer(s, spelers, hoe) {
    var d = function (p) { return dyn(s, p.id) || {}; };
    var opScore = function (a, b) { return (b.score || 0) - (a.score || 0); };
    var l = spelers.slice();
    var f = {
      positie: function (a, b) { return posOrde(a) - posOrde(b) || opScore(a, b); },
      score: opScore,
      naam: function (a, b) { return nlOrde(a.kort || a.naam, b.kort || b.naam); },
      leeftijd: function (a, b) {
        var x = typeof a.lft === 'number' ? a.lft : Infinity;
        var y = typeof b.lft === 'number' ? b.lft : Infinity;
        return x - y || opScore(a, b);
      },
      fitheid: function (a, b) { return (d(b).fit == null ? 100 : d(b).fit) - (d(a).fit == null ? 100 : d(a).fit) || opScore(a, b); },
      vorm: function (a, b) { return (d(b).vorm || 0) - (d(a).vorm || 0) || opScore(a, b); },
      moraal: function (a, b) { return (d(b).mor == null ? 60 : d(b).mor) - (d(a).mor == null ? 60 : d(a).mor) || opScore(a, b); },
      doelpunten: function (a, b) { return (d(b).g || 0) - (d(a).g || 0) || (d(b).a || 0) - (d(a).a || 0); },
    }[hoe] || null;
    if (f) l.sort(f);
    return l;
  }

  function spelersTabel(s, c, hoe) {
    var e = E();
    var eigen = c.id === s.clubId;
    var basis = eigen && s.opstelling && Array.isArray(s.opstelling.basis) ? s.opstelling.basis : [];
    var kan = eigen && fn(e, 'beschikbaar') ? new Set(e.beschikbaar(data(), s, c.id).map(function (p) { return p.id; })) : null;
    var spelers = sorteer(s, c.spelers || [], hoe);
    var titel = L('Selectie van ' + c.naam + ', ' + spelers.length + ' spelers', c.naam + ' squad, ' + spelers.length + ' players');
    var vormW = fn(e, 'vormWoord');
    var morW = fn(e, 'stemmingWoord');
    return tabelWikkel(titel, '<table><caption>' + esc(titel) + '</caption><thead><tr>' + kop(L('Nr', 'No')) + kop(L('Naam', 'Name')) +
      kop(L('Positie', 'Position')) + kop(L('Leeftijd', 'Age')) + kop(L('Land', 'Country')) + kop(L('Beoordeling', 'Rating')) +
      kop(L('Waarde', 'Value')) + kop(L('Groei', 'Growth')) + kop(L('Fitheid', 'Fitness')) + kop(L('Vorm', 'Form')) + kop(L('Moraal', 'Morale')) +
      kop(L('Status', 'Status')) + (eigen ? kop(L('Opstelling', 'Line-up')) : '') + kop(L('Wedstrijden', 'Matches')) +
      kop(L('Doelpunten', 'Goals')) + kop(L('Assists', 'Assists')) + kop(L('Geel', 'Yellow')) + kop(L('Rood', 'Red')) +
      kop(L('Gemiddeld cijfer', 'Average rating')) + '</tr></thead><tbody>' +
      spelers.map(function (p) {
        var d = dyn(s, p.id) || {};
        var pos = posNaam(p.rol || p.pos) + (p.rol2 ? ', ' + posNaam(p.rol2) : '');
        var inBasis = basis.indexOf(p.id) >= 0;
        var op = !kan ? '' : !kan.has(p.id) ? '\u2013' : inBasis ? L('Basis', 'Starting eleven') : L('Bank', 'Bench');
        var gem = d.cn > 0 ? K.komma(d.cs / d.cn, 1) : '';
        return '<tr><td class="getal">' + esc(p.nr || '') + '</td><th scope="row">' + esc(p.naam) + '</th><td>' + esc(pos) + '</td>' +
          getal(typeof p.lft === 'number' ? p.lft : L('onbekend', 'unknown')) + '<td>' + esc(K.land(p.nat)) + '</td>' +
          getal(p.score + (p.geschat ? L(' (geschat)', ' (estimated)') : '')) + getal(p.waarde != null ? K.komma(p.waarde, 2) + ' mln' : '') +
          getal(d.ont ? (d.ont > 0 ? '+' : '') + K.komma(d.ont, 1) : '0') + getal((d.fit == null ? 100 : Math.round(d.fit)) + '%') +
          '<td>' + esc(vormW ? tekst(vormW(d.vorm || 0)) : '') + '</td><td>' + esc(morW ? tekst(morW(d.mor == null ? 60 : d.mor)) : '') + '</td>' +
          '<td>' + esc(statusTekst(s, p.id)) + '</td>' + (eigen ? '<td>' + esc(op) + '</td>' : '') +
          getal(d.w || 0) + getal(d.g || 0) + getal(d.a || 0) + getal(d.gk || 0) + getal(d.rd || 0) + getal(gem) + '</tr>';
      }).join('') + '</tbody></table>');
  }

  // Options of a player list: position order, then rating; name, short position, rating.
  function spelerOpties(spelers, gekozen, leeg) {
    var l = spelers.slice().sort(function (a, b) { return posOrde(a) - posOrde(b) || (b.score || 0) - (a.score || 0); });
    return (leeg ? '<option value="">' + esc(leeg) + '</option>' : '') + l.map(function (p) {
      return '<option value="' + esc(p.id) + '"' + (p.id === gekozen ? ' selected' : '') + '>' + esc(p.naam + ', ' + (p.rol || p.pos) + ', ' + p.score) + '</option>';
    }).join('');
  }

  K.spelersTabel = spelersTabel;
  K.sorteerKeuze = sorteerKeuze;
  K.statusTekst = statusTekst;
  K.spelerOpties = spelerOpties;

  // ---- the squad -------------------------------------------------------------------------

  function spelerKaart(s, p) {
    var d = dyn(s, p.id) || {};
    var e = E();
    var eig = fn(e, 'eigenschappen') ? e.eigenschappen(p) : null;
    var h = '<h3>' + esc(p.naam) + '</h3><p>' + esc(posNaam(p.rol || p.pos) + ', ' + (typeof p.lft === 'number' ? p.lft + L(' jaar', ' years old') : '') +
      ', ' + K.land(p.nat) + '. ' + L('Beoordeling ', 'Rating ') + p.score + '. ' + statusTekst(s, p.id) + '.') + '</p>';
    if (eig && typeof eig === 'object') {
      var namen = Object.keys(eig).filter(function (k) { return typeof eig[k] === 'number'; });
      if (namen.length) {
        h += '<ul>' + namen.map(function (k) {
          return '<li>' + esc((fn(e, 'eigenschapNaam') ? e.eigenschapNaam(k) : k) + ': ' + Math.round(eig[k])) + '</li>';
        }).join('') + '</ul>';
      }
    }
    h += '<p>' + esc(L('Dit seizoen: ', 'This season: ') + (d.w || 0) + L(' wedstrijden, ', ' matches, ') + (d.g || 0) +
      L(' doelpunten, ', ' goals, ') + (d.a || 0) + L(' assists.', ' assists.')) + '</p>';
    return h;
  }

  SCHERMEN.selectie = function () {
    var s = st();
    var c = s && club(s.clubId);
    if (!c) return '<h1>' + esc(L('Selectie', 'Squad')) + '</h1>' + K.terugKnop();
    var hoe = beeld().selSort || 'positie';
    var h = '<h1>' + esc(L('Selectie van ' + c.naam, c.naam + ' squad')) + '</h1>' + K.statusAlinea('selectie');
    h += '<p>' + esc(L('De beoordeling loopt van 1 tot 99 en zegt hoe goed een speler nu is. De vorm zegt hoe hij de laatste wedstrijden speelde.',
      'The rating runs from 1 to 99 and says how good a player is now. Form says how he played in the last matches.')) + '</p>';
    var gekozen = beeld().selSpeler || (c.spelers[0] && c.spelers[0].id);
    var p = speler(gekozen);
    h += '<h2>' + esc(L('Eigenschappen van een speler', 'Attributes of a player')) + '</h2>' +
      '<div class="veld"><label for="sel-speler">' + esc(L('Speler', 'Player')) + '</label> <select id="sel-speler" data-wijzig="selSpeler">' +
      spelerOpties(c.spelers, gekozen) + '</select></div>' + (p ? spelerKaart(s, p) : '');
    h += '<h2>' + esc(L('Alle spelers', 'All players')) + '</h2>' + sorteerKeuze('sel-sort', hoe, 'selSort') + spelersTabel(s, c, hoe);
    return h;
  };

  WIJZIG.selSpeler = function (el) { beeld().selSpeler = el.value; K.toon('selectie', 'sel-speler'); };
  WIJZIG.selSort = function (el) { beeld().selSort = el.value; K.toon('selectie', 'sel-sort'); };

  // ---- other clubs -----------------------------------------------------------------------------

  SCHERMEN.clubs = function () {
    var s = st();
    var d = data();
    var e = E();
    var h = '<h1>' + esc(L('Andere clubs', 'Other clubs')) + '</h1>';
    if (!s || !d) return h + K.terugKnop();
    var eigenLiga = club(s.clubId) ? club(s.clubId).divisie : null;
    var gekozen = beeld().clubId || (d.clubs.find(function (c) { return c.divisie === eigenLiga && c.id !== s.clubId; }) || {}).id;
    var ligas = fn(e, 'alleLigas') ? e.alleLigas(d) : [];
    var land = e.LIGAS && e.LIGAS[eigenLiga] ? e.LIGAS[eigenLiga].land : null;
    ligas = ligas.filter(function (k) { return e.LIGAS[k] && e.LIGAS[k].land === land; });
    var sterkte = K.spelVerloop && K.spelVerloop.clubSterkte;
    h += '<div class="veld"><label for="club-keuze">' + esc(L('Club', 'Club')) + '</label> <select id="club-keuze" data-wijzig="clubKeuze">' +
      ligas.map(function (k) {
        var l = e.LIGAS[k];
        return '<optgroup label="' + esc(tekst(l.naam)) + '">' + d.clubs.filter(function (c) { return c.divisie === k; })
          .sort(function (a, b) { return nlOrde(a.naam, b.naam); })
          .map(function (c) {
            return '<option value="' + esc(c.id) + '"' + (c.id === gekozen ? ' selected' : '') + '>' + esc(c.naam + (c.stad ? ', ' + c.stad : '') +
              (sterkte ? L(', sterkte ', ', strength ') + sterkte(c) : '')) + '</option>';
          })
          .join('') + '</optgroup>';
      }).join('') + '</select></div>';
    var c = club(gekozen);
    if (!c) return h;
    var pos = fn(e, 'positie') ? e.positie(d, s, c.id) : null;
    var sterk = K.spelVerloop && K.spelVerloop.clubSterkte ? K.spelVerloop.clubSterkte(c) : '';
    h += '<h2>' + esc(c.naam) + '</h2><p>' + esc((c.stad || '') + '. ' + (c.stadion ? c.stadion + ', ' + c.capaciteit + L(' plaatsen. ', ' seats. ') : '') +
      (c.trainer ? L('Trainer: ', 'Manager: ') + (c.trainer.naam || c.trainer) + '. ' : '') +
      (pos ? L('Plaats ', 'Position ') + (pos.pos || pos) + L(' in de competitie. ', ' in the league. ') : '') +
      L('Sterkte ', 'Strength ') + sterk + '.') + '</p>';
    var hoe = beeld().clubSort || 'positie';
    h += sorteerKeuze('club-sort', hoe, 'clubSort') + spelersTabel(s, c, hoe);
    return h;
  };

  WIJZIG.clubKeuze = function (el) { beeld().clubId = el.value; K.toon('clubs', 'club-keuze'); };
  WIJZIG.clubSort = function (el) { beeld().clubSort = el.value; K.toon('clubs', 'club-sort'); };

  // ---- line-up and tactics ---------------------------------------------------------------------

  function ops(s) {
    if (!s.opstelling) s.opstelling = E().autoOpstelling(data(), s, s.clubId);
    return s.opstelling;
  }

  function meld(scherm, focus, tekstUit) {
    return bewaar().then(function () {
      K.zetUitkomst(scherm, tekstUit);
      K.toon(scherm, focus);
      K.melding(tekstUit);
    });
  }

  SCHERMEN.opstelling = function () {
    var s = st();
    var e = E();
    var d = data();
    var c = s && club(s.clubId);
    if (!c || !fn(e, 'plekken')) return '<h1>' + esc(L('Opstelling en tactiek', 'Line-up and tactics')) + '</h1>' + K.terugKnop();
    var o = ops(s);
    var h = '<h1>' + esc(L('Opstelling en tactiek', 'Line-up and tactics')) + '</h1>' + K.statusAlinea('opstelling');
    h += '<p>' + esc(L('Kies per plek een speler. Een wijziging wordt meteen bewaard.', 'Choose a player for each place. A change is saved at once.')) + '</p>';
    var fouten = fn(e, 'controleerOpstelling') ? e.controleerOpstelling(d, s, s.clubId, o) : [];
    if (fouten.length) {
      h += '<section class="kaart waarschuwing"><h2>' + esc(L('Let op', 'Attention')) + '</h2><ul>' +
        fouten.map(function (f) { return '<li>' + esc(f) + '</li>'; }).join('') + '</ul></section>';
    }
    h += '<p><button type="button" class="hoofd" id="b-besteelf" data-actie="besteElf">' + esc(L('Laat de assistent de beste elf kiezen', 'Let the assistant pick the best eleven')) + '</button></p>';
    // formation
    var vertrouwd = fn(e, 'vertrouwd');
    h += '<h2>' + esc(L('Formatie', 'Formation')) + '</h2><div class="veld"><label for="op-formatie">' + esc(L('Formatie', 'Formation')) +
      '</label> <select id="op-formatie">' + (e.FORMATIE_VOLGORDE || Object.keys(e.FORMATIES)).map(function (f) {
        var v = vertrouwd ? vertrouwd(s)[f] : null;
        return '<option value="' + esc(f) + '"' + (f === o.formatie ? ' selected' : '') + '>' + esc(f +
          (typeof v === 'number' ? L(', vertrouwd ', ', familiarity ') + Math.round(v) + '%' : '') +
          (f === o.formatie ? L(' (huidige formatie)', ' (current formation)') : '')) + '</option>';
      }).join('') + '</select></div><p><button type="button" data-actie="zetFormatie">' + esc(L('Gebruik deze formatie', 'Use this formation')) + '</button></p>';
    // mentality
    var ments = Array.isArray(e.MENT_VOLGORDE) ? e.MENT_VOLGORDE : [];
    h += '<div class="veld"><label for="op-ment">' + esc(L('Mentaliteit', 'Mentality')) + '</label> <select id="op-ment" data-wijzig="opMent">' +
      ments.map(function (m) {
        return '<option value="' + esc(m) + '"' + (m === o.mentaliteit ? ' selected' : '') + '>' + esc(fn(e, 'mentaliteitNaam') ? e.mentaliteitNaam(m) : m) + '</option>';
      }).join('') + '</select></div>';
    // team instructions
    if (e.INSTRUCTIES && Array.isArray(e.INSTR_VOLGORDE)) {
      h += '<h2>' + esc(L('Speelwijze', 'Style of play')) + '</h2>';
      e.INSTR_VOLGORDE.forEach(function (k) {
        var def = e.INSTRUCTIES[k];
        var waarden = def && def.w ? Object.keys(def.w) : null;
        if (!waarden) return;
        var nu = o.instr && o.instr[k];
        h += '<div class="veld"><label for="op-instr-' + esc(k) + '">' + esc(fn(e, 'instrNaam') ? e.instrNaam(k) : k) + '</label> ' +
          '<select id="op-instr-' + esc(k) + '" data-wijzig="opInstr" data-soort="' + esc(k) + '">' + waarden.map(function (w) {
            return '<option value="' + esc(w) + '"' + (w === nu ? ' selected' : '') + '>' +
              esc(fn(e, 'instrWaardeNaam') ? e.instrWaardeNaam(w) : w) + '</option>';
          }).join('') + '</select></div>';
      });
    }
    // the places
    var plekken = e.plekken(o.formatie);
    var alle = beeld().opAlle === true;
    var spelers = c.spelers;
    var lijnVan = e.LIJN_VAN || {};
    h += '<h2>' + esc(L('Spelers per plek', 'Players by place')) + '</h2>' +
      '<div class="veld"><label for="op-alle">' + esc(L('Toon in de lijsten', 'Show in the lists')) + '</label> <select id="op-alle" data-wijzig="opAlle">' +
      '<option value="linie"' + (alle ? '' : ' selected') + '>' + esc(L('alleen spelers van die linie', 'only players of that line')) + '</option>' +
      '<option value="alle"' + (alle ? ' selected' : '') + '>' + esc(L('alle spelers', 'all players')) + '</option></select></div>';
    var taken = Array.isArray(o.taken) ? o.taken : [];
    plekken.forEach(function (plek, i) {
      var id = o.basis[i] || '';
      var lijst = alle ? spelers : spelers.filter(function (p) { return (lijnVan[p.rol] || p.pos) === lijnVan[plek] || p.id === id; });
      h += '<div class="veld"><label for="op-plek-' + i + '">' + esc((i + 1) + '. ' + posNaam(plek)) + '</label> ' +
        '<select id="op-plek-' + i + '" data-wijzig="opPlek" data-i="' + i + '">' + spelerOpties(lijst, id, L('niemand', 'nobody')) + '</select></div>';
      h += rolEnTaak(o, plek, i, taken[i], id ? speler(id) : null);
    });
    if (fn(e, 'besteRolVoor')) {
      h += '<p><button type="button" id="b-besterollen" data-actie="besteRollen">' +
        esc(L('Laat de assistent de best passende rollen kiezen', 'Let the assistant manager choose the best-suited roles')) + '</button></p>';
    }
    // captain and set-piece takers
    var rollen = o.rollen || {};
    var inVeld = spelers.filter(function (p) { return o.basis.indexOf(p.id) >= 0; });
    h += '<h2>' + esc(L('Aanvoerder en spelhervattingen', 'Captain and set pieces')) + '</h2>';
    [['aanvoerder', 'Aanvoerder', 'Captain'], ['strafschop', 'Strafschoppen', 'Penalties'], ['vrijetrap', 'Vrije trappen', 'Free kicks'],
      ['corner', 'Hoekschoppen', 'Corners']].forEach(function (r) {
      h += '<div class="veld"><label for="op-rol-' + r[0] + '">' + esc(L(r[1], r[2])) + '</label> <select id="op-rol-' + r[0] +
        '" data-wijzig="opRol" data-rol="' + r[0] + '">' + spelerOpties(inVeld, rollen[r[0]], L('laat de assistent kiezen', 'let the assistant choose')) + '</select></div>';
    });
    return h;
  };

  ACTIES.besteElf = function () {
    var s = st();
    var e = E();
    if (!s || !fn(e, 'autoOpstelling')) return;
    var oud = ops(s);
    var nieuw = e.autoOpstelling(data(), s, s.clubId, oud.formatie, oud.mentaliteit);
    nieuw.instr = oud.instr || nieuw.instr;
    s.opstelling = nieuw;
    return meld('opstelling', 'b-besteelf', L('De assistent heeft de beste elf voor deze formatie gekozen.', 'The assistant has picked the best eleven for this formation.'));
  };

  ACTIES.zetFormatie = function () {
    var s = st();
    var e = E();
    var el = document.getElementById('op-formatie');
    if (!s || !el || !fn(e, 'autoOpstelling')) return;
    var oud = ops(s);
    var nieuw = e.autoOpstelling(data(), s, s.clubId, el.value, oud.mentaliteit);
    nieuw.instr = oud.instr || nieuw.instr;
    nieuw.rollen = oud.rollen || nieuw.rollen;
    delete nieuw.taken;   // the roles belonged to the old places
    s.opstelling = nieuw;
    return meld('opstelling', 'op-formatie', L('Je speelt nu in ' + el.value + '; de assistent heeft de plekken ingevuld.',
      'You now play ' + el.value + '; the assistant has filled the places.'));
  };

  WIJZIG.opMent = function (el) {
    var s = st();
    if (!s) return;
    ops(s).mentaliteit = el.value;
    return meld('opstelling', 'op-ment', L('Mentaliteit: ', 'Mentality: ') + (E().mentaliteitNaam ? E().mentaliteitNaam(el.value) : el.value) + '.');
  };

  WIJZIG.opInstr = function (el) {
    var s = st();
    var k = el.getAttribute('data-soort');
    if (!s || !k) return;
    var o = ops(s);
    o.instr = Object.assign({}, o.instr || {});
    o.instr[k] = el.value;
    return meld('opstelling', el.id, (E().instrNaam ? E().instrNaam(k) : k) + ': ' + el.options[el.selectedIndex].text + '.');
  };

  WIJZIG.opAlle = function (el) {
    beeld().opAlle = el.value === 'alle';
    K.toon('opstelling', 'op-alle');
  };

  WIJZIG.opPlek = function (el) {
    var s = st();
    if (!s) return;
    var o = ops(s);
    var i = Number(el.getAttribute('data-i'));
    var id = el.value || null;
    var was = o.basis.indexOf(id);
    var oud = o.basis[i] || null;
    if (id && was >= 0 && was !== i) o.basis[was] = oud;   // a swap when the player already has a place
    o.basis[i] = id;
    var p = id ? speler(id) : null;
    var t = p ? p.naam + L(' speelt op plek ', ' plays in place ') + (i + 1) + '.' : L('Plek ', 'Place ') + (i + 1) + L(' is leeg.', ' is empty.');
    if (id && was >= 0 && was !== i && oud) t += ' ' + speler(oud).naam + L(' gaat naar plek ', ' moves to place ') + (was + 1) + '.';
    return meld('opstelling', el.id, t);
  };

  WIJZIG.opRol = function (el) {
    var s = st();
    var r = el.getAttribute('data-rol');
    if (!s || !r) return;
    var o = ops(s);
    o.rollen = Object.assign({ aanvoerder: null, strafschop: null, vrijetrap: null, corner: null }, o.rollen || {});
    o.rollen[r] = el.value || null;
    return meld('opstelling', el.id, el.options[el.selectedIndex].text.split(',')[0] + '.');
  };

  // The role and the duty of a place, each a list; how well the player fits them is read out with it.
  function rolEnTaak(o, plek, i, rec, p) {
    var e = E();
    if (!fn(e, 'rolOpties') || !fn(e, 'rolNaam') || !e.TAKEN) return '';
    var rv = rec && rec.rv ? e.geldigeRol(plek, rec.rv) : 'standaard';
    var tk = rec && rec.tk ? e.geldigeTaak(plek, rec.tk) : 'ondersteunend';
    var past = function (g) { return p && fn(e, 'pastWoord') ? ' (' + e.pastWoord(g) + ')' : ''; };
    var h = '<div class="veld"><label for="op-rv-' + i + '">' + esc(L('Rol op plek ', 'Role in place ') + (i + 1)) + '</label>' +
      '<select id="op-rv-' + i + '" data-wijzig="opRolPlek" data-i="' + i + '" data-soort="rv">' +
      e.rolOpties(plek).map(function (r) {
        return '<option value="' + esc(r) + '"' + (r === rv ? ' selected' : '') + '>' + esc(e.rolNaam(plek, r) +
          (r !== 'standaard' && fn(e, 'rolPast') ? past(e.rolPast(p, plek, r)) : '')) + '</option>';
      }).join('') + '</select></div>';
    if (plek === 'K') return h;
    var volgorde = Array.isArray(e.TAAK_VOLGORDE) ? e.TAAK_VOLGORDE : Object.keys(e.TAKEN);
    return h + '<div class="veld"><label for="op-tk-' + i + '">' + esc(L('Taak op plek ', 'Duty in place ') + (i + 1)) + '</label>' +
      '<select id="op-tk-' + i + '" data-wijzig="opRolPlek" data-i="' + i + '" data-soort="tk">' +
      volgorde.map(function (t) {
        return '<option value="' + esc(t) + '"' + (t === tk ? ' selected' : '') + '>' + esc(e.taakNaam(t) +
          (fn(e, 'taakPast') ? past(e.taakPast(p, plek, t)) : '')) + '</option>';
      }).join('') + '</select></div>';
  }

  function zetTaken(o, n) {
    var t = Array.isArray(o.taken) ? o.taken.slice(0, n) : [];
    while (t.length < n) t.push(null);
    o.taken = t;
    return t;
  }

  WIJZIG.opRolPlek = function (el) {
    var s = st();
    var e = E();
    if (!s || !fn(e, 'plekken')) return;
    var o = ops(s);
    var plekken = e.plekken(o.formatie);
    var i = Number(el.getAttribute('data-i'));
    if (!(i >= 0 && i < plekken.length)) return;
    var taken = zetTaken(o, plekken.length);
    var rec = Object.assign({ rv: 'standaard', tk: 'ondersteunend' }, taken[i] || {});
    rec[el.getAttribute('data-soort') === 'tk' ? 'tk' : 'rv'] = el.value;
    rec.rv = e.geldigeRol(plekken[i], rec.rv);
    rec.tk = e.geldigeTaak(plekken[i], rec.tk);
    taken[i] = rec;
    return meld('opstelling', el.id, L('Plek ', 'Place ') + (i + 1) + ': ' + e.rolNaam(plekken[i], rec.rv) +
      (plekken[i] === 'K' ? '' : ', ' + e.taakNaam(rec.tk).toLowerCase()) + '.');
  };

  ACTIES.besteRollen = function () {
    var s = st();
    var e = E();
    if (!s || !fn(e, 'besteRolVoor')) return;
    var o = ops(s);
    var plekken = e.plekken(o.formatie);
    var taken = zetTaken(o, plekken.length);
    plekken.forEach(function (plek, i) {
      var p = o.basis[i] ? speler(o.basis[i]) : null;
      taken[i] = { rv: p ? e.geldigeRol(plek, e.besteRolVoor(p, plek)) : 'standaard', tk: (taken[i] && taken[i].tk) || 'ondersteunend' };
    });
    return meld('opstelling', 'b-besterollen', L('De assistent heeft voor elke plek de best passende rol gekozen.',
      'The assistant manager has chosen the best-suited role for every place.'));
  };

  // ---- training ----------------------------------------------------------------------------------

  SCHERMEN.training = function () {
    var s = st();
    var e = E();
    var c = s && club(s.clubId);
    if (!c || !e.TRAINING) return '<h1>' + esc(L('Training', 'Training')) + '</h1>' + K.terugKnop();
    var t = s.training || (s.training = e.nieuweTraining());
    var h = '<h1>' + esc(L('Training', 'Training')) + '</h1>' + K.statusAlinea('training');
    h += '<div class="veld"><label for="tr-int">' + esc(L('Intensiteit', 'Intensity')) + '</label> <select id="tr-int" data-wijzig="trInt">' +
      Object.keys(e.TRAINING).map(function (k) {
        return '<option value="' + esc(k) + '"' + (k === t.intensiteit ? ' selected' : '') + '>' + esc(tekst(e.TRAINING[k].label)) + '</option>';
      }).join('') + '</select></div>';
    h += '<div class="veld"><label for="tr-focus">' + esc(L('Nadruk', 'Focus')) + '</label> <select id="tr-focus" data-wijzig="trFocus">' +
      Object.keys(e.FOCUS).map(function (k) {
        return '<option value="' + esc(k) + '"' + (k === t.focus ? ' selected' : '') + '>' + esc(tekst(e.FOCUS[k])) + '</option>';
      }).join('') + '</select></div>';
    // rest for tired players
    var rust = new Set(Array.isArray(t.rust) ? t.rust : []);
    h += '<h2>' + esc(L('Rust voor vermoeide spelers', 'Rest for tired players')) + '</h2><ul class="vinkjes">' +
      c.spelers.slice().sort(function (a, b) { return posOrde(a) - posOrde(b); }).map(function (p) {
        var d = dyn(s, p.id) || {};
        var fit = d.fit == null ? 100 : Math.round(d.fit);
        return '<li><input type="checkbox" id="rust-' + esc(p.id) + '" data-wijzig="trRust" data-id="' + esc(p.id) + '"' + (rust.has(p.id) ? ' checked' : '') +
          '> <label for="rust-' + esc(p.id) + '">' + esc(p.naam + ', ' + fit + L(' procent fit', ' per cent fit')) + '</label></li>';
      }).join('') + '</ul><p class="rij"><button type="button" id="b-rustmoe" data-actie="rustMoe">' +
      esc(L('Laat de vermoeide spelers rusten', 'Rest the tired players')) + '</button> <button type="button" id="b-rustgeen" data-actie="rustGeen">' +
      esc(L('Niemand rust', 'Nobody rests')) + '</button></p>';
    // development this season
    var groei = c.spelers.filter(function (p) { var d = dyn(s, p.id); return d && d.ont; })
      .sort(function (a, b) { return (dyn(s, b.id).ont || 0) - (dyn(s, a.id).ont || 0); });
    h += '<h2>' + esc(L('Ontwikkeling dit seizoen', 'Development this season')) + '</h2>' + (groei.length ? '<ul>' + groei.map(function (p) {
      var o = dyn(s, p.id).ont;
      return '<li>' + esc(p.naam + ': ' + (o > 0 ? '+' : '') + K.komma(o, 1)) + '</li>';
    }).join('') + '</ul>' : '<p>' + esc(L('Nog geen ontwikkeling dit seizoen.', 'No development yet this season.')) + '</p>');
    return h;
  };

  WIJZIG.trInt = function (el) {
    var s = st();
    if (!s) return;
    s.training.intensiteit = el.value;
    return meld('training', 'tr-int', L('Intensiteit: ', 'Intensity: ') + el.options[el.selectedIndex].text + '.');
  };
  WIJZIG.trFocus = function (el) {
    var s = st();
    if (!s) return;
    s.training.focus = el.value;
    return meld('training', 'tr-focus', L('Nadruk van de training: ', 'Training focus: ') + el.options[el.selectedIndex].text + '.');
  };
  WIJZIG.trRust = function (el) {
    var s = st();
    if (!s) return;
    var id = el.getAttribute('data-id');
    var rust = new Set(s.training.rust || []);
    if (el.checked) rust.add(id); else rust.delete(id);
    s.training.rust = Array.from(rust);
    var p = speler(id);
    return bewaar().then(function () {
      K.melding((p ? p.naam : '') + (el.checked ? L(' rust.', ' rests.') : L(' traint mee.', ' trains with the squad.')));
    });
  };
  ACTIES.rustMoe = function () {
    var s = st();
    var c = s && club(s.clubId);
    if (!c) return;
    s.training.rust = c.spelers.filter(function (p) { var d = dyn(s, p.id); return d && d.fit != null && d.fit < 85; }).map(function (p) { return p.id; });
    return meld('training', 'b-rustmoe', s.training.rust.length
      ? L(s.training.rust.length + ' vermoeide spelers rusten.', s.training.rust.length + ' tired players rest.')
      : L('Niemand is vermoeid.', 'Nobody is tired.'));
  };
  ACTIES.rustGeen = function () {
    var s = st();
    if (!s) return;
    s.training.rust = [];
    return meld('training', 'b-rustgeen', L('Niemand rust; iedereen traint mee.', 'Nobody rests; everyone trains with the squad.'));
  };

  // ---- the inbox -----------------------------------------------------------------------------------

  function wanneer(s, b) {
    if (b.d && dagModus(s)) {
      var Kal = E().KALENDER;
      return fn(Kal, 'tekst') ? Kal.tekst(b.d) : b.d;
    }
    if (b.r == null || b.r === 0) return L('Bij de start', 'At the start');
    return L('Na speelronde ', 'After matchday ') + b.r;
  }

  SCHERMEN.berichten = function () {
    var s = st();
    var h = '<h1>' + esc(L('Berichten', 'Messages')) + '</h1>';
    if (!s) return h + K.terugKnop();
    var lijst = Array.isArray(s.berichten) ? s.berichten : [];
    var nieuw = lijst.filter(function (b) { return b && b.n === 1; }).length;
    if (!lijst.length) return h + '<p>' + esc(L('Er zijn nog geen berichten.', 'There are no messages yet.')) + '</p>';
    h += '<p>' + esc((nieuw ? nieuw + L(nieuw === 1 ? ' nieuw bericht.' : ' nieuwe berichten.', nieuw === 1 ? ' new message.' : ' new messages.')
      : L('Geen nieuwe berichten.', 'No new messages.')) + ' ' + L('Het nieuwste staat bovenaan.', 'The newest is at the top.')) + '</p>';
    h += '<ul>' + lijst.map(function (b) {
      return '<li>' + (b.n === 1 ? '<strong>' + esc(L('Nieuw.', 'New.')) + '</strong> ' : '') + esc(wanneer(s, b) + ': ' + tekst(b.t)) + '</li>';
    }).join('') + '</ul>';
    if (nieuw) {
      // Opening the inbox marks everything read and saves once; that is done
      // after the screen is drawn, never while it is being drawn.
      Promise.resolve().then(function () {
        if (st() !== s) return;
        var M = E().MARKT;
        if (M && fn(M, 'leesAlles')) M.leesAlles(s);
        else lijst.forEach(function (b) { if (b) delete b.n; });
        K.tekenMenu();
        return bewaar();
      });
    }
    return h;
  };
})();
