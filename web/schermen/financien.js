/* The finance screen (`financien`): the bank balance with a warning when it
   is negative, income and expenditure this season by ledger kind, the money
   per matchday, the prize money the club can still earn, the board's two
   budgets with the form to move money between them (`verschuifBudget`), and
   the latest bookings. The money itself is the market module's
   (Engine.MARKT); this screen only shows it and passes the player's choice
   on, announcing the outcome and keeping the focus on the form. */
(function () {
  'use strict';

  var K = Kader;
  var esc = K.esc;

  function E() { return globalThis.Engine || {}; }
  function M() { return E().MARKT || null; }
  function data() { return K.wereld(); }
  function st() { return K.spel(); }
  function fn(o, n) { return o && typeof o[n] === 'function' ? o[n] : null; }
  function tekstVan(x) { return Array.isArray(x) ? L(x[0], x[1] == null ? x[0] : x[1]) : x == null ? '' : String(x); }
  function bewaar() {
    var o = globalThis.Opslag;
    if (o && typeof o.bewaarSpel === 'function') return Promise.resolve(o.bewaarSpel()).catch(function () { return false; });
    return Promise.resolve(false);
  }
  function tabelWikkel(label, inhoud) {
    return '<div class="tabelwikkel" role="region" tabindex="0" aria-label="' + esc(label) + '">' + inhoud + '</div>';
  }
  function kop(t) { return '<th scope="col">' + esc(t) + '</th>'; }
  function bedragCel(x) { return '<td class="getal">' + esc(M().geld(x)) + '</td>'; }
  function tabel(titel, koppen, rijen) {
    return tabelWikkel(titel, '<table><caption>' + esc(titel) + '</caption><thead><tr>' + koppen.map(kop).join('') +
      '</tr></thead><tbody>' + rijen.join('') + '</tbody></table>');
  }
  function rij(kopTekst, cellen) { return '<tr><th scope="row">' + esc(kopTekst) + '</th>' + cellen.join('') + '</tr>'; }

  // Income and expenditure by ledger kind: the fixed kinds in their order,
  // then any other kind that was booked, then the total.
  function posten(s) {
    var m = M();
    var per = s.geld && s.geld.per && typeof s.geld.per === 'object' ? s.geld.per : {};
    var vast = m.SOORTEN.map(function (x) { return x[0]; });
    var rijen = [];
    var som = 0;
    vast.concat(Object.keys(per).filter(function (k) { return vast.indexOf(k) < 0; })).forEach(function (k) {
      var b = Object.prototype.hasOwnProperty.call(per, k) && typeof per[k] === 'number' ? per[k] : 0;
      if (!b && vast.indexOf(k) >= 12) return;   // fines and others only when booked
      som += b;
      rijen.push(rij(m.soortNaam(k), [bedragCel(b)]));
    });
    rijen.push(rij(L('Totaal', 'Total'), [bedragCel(Math.round(som * 1000) / 1000)]));
    return tabel(L('Inkomsten en uitgaven dit seizoen', 'Income and expenditure this season'), [L('Post', 'Item'), L('Bedrag', 'Amount')], rijen);
  }

  function perRonde(d, s) {
    var m = M();
    var rondes = Array.isArray(s.schema) && s.schema.length ? s.schema.length : 34;
    var c = E().club ? E().club(d, s.clubId) : null;
    var vast = s.geld && typeof s.geld.vast === 'number' ? s.geld.vast : 0;
    var loon = c ? Math.round(m.loonsom(c) / rondes * 1000) / 1000 : 0;
    var titel = L('Per speelronde', 'Per matchday');
    return '<h2>' + esc(titel) + '</h2><p>' + esc(L('Na elke speelronde van de competitie krijgt de club zijn vaste inkomsten en betaalt hij de salarissen. Thuiswedstrijden leveren daarbovenop kaartverkoop op.',
      'After every league matchday the club receives its fixed income and pays the wages. Home matches bring in ticket sales on top.')) + '</p>' +
      tabel(titel, [L('Post', 'Item'), L('Bedrag', 'Amount')], [
        rij(L('Sponsors en tv-geld', 'Sponsors and TV money'), [bedragCel(vast)]),
        rij(L('Salarissen van spelers', 'Player wages'), [bedragCel(-loon)]),
        rij(L('Saldo per speelronde', 'Balance per matchday'), [bedragCel(Math.round((vast - loon) * 1000) / 1000)]),
      ]);
  }

  function prijzengeld(s) {
    var m = M();
    var e = E();
    var l = e.LIGAS && e.LIGAS[s.divisie];
    var n = l && l.aantal ? l.aantal : 18;
    var titel = L('Prijzengeld', 'Prize money');
    var ligaNaam = l ? tekstVan(l.naam) : '';
    var rijen = [];
    for (var pos = 1; pos <= n; pos++) rijen.push(rij(L('Plaats ', 'Position ') + pos, [bedragCel(m.eindpremie(s, pos))]));
    var beker = m.BEKERPREMIE.map(function (b, i) {
      var over = m.BEKERPREMIE.length - 1 - i;
      return rij(over === 0 ? L('De finale winnen', 'Winning the final') : over === 1 ? L('De halve finale winnen', 'Winning the semi-final') :
        over === 2 ? L('De kwartfinale winnen', 'Winning the quarter-final') :
          L('Een ronde winnen, ' + over + ' rondes voor de finale', 'Winning a round ' + over + ' rounds before the final'), [bedragCel(b)]);
    });
    return '<h2>' + esc(titel) + '</h2>' +
      tabel(L('Eindpremie ' + ligaNaam + ' per eindplaats', 'Final prize ' + ligaNaam + ' by final position'), [L('Eindplaats', 'Final position'), L('Bedrag', 'Amount')], rijen) +
      '<p>' + esc(L('In de beker verdient de club alleen aan de laatste zes rondes; de verliezend finalist krijgt ' + m.geld(0.5) + '.',
        'In the cup the club only earns from the last six rounds; the losing finalist receives ' + m.geld(0.5) + '.')) + '</p>' +
      tabel(L('Bekerpremies', 'Cup prize money'), [L('Ronde', 'Round'), L('Bedrag', 'Amount')], beker);
  }

  function budgetten(d, s) {
    var m = M();
    var b = m.budget(d, s);
    var spelers = m.eigenLoonsom(d, s);
    var staf = m.stafLoon(s);
    var ruimte = m.loonRuimte(d, s);
    var titel = L('Budgetten van het bestuur', "The board's budgets");
    return '<h2>' + esc(titel) + '</h2><p>' + esc(L('Het bestuur geeft je een transferbudget voor aankopen en een salarisbudget per jaar voor spelers en staf samen. Van een verkoop gaat 60 procent naar je transferbudget.',
      'The board gives you a transfer budget for signings and a wage budget a year for players and staff together. 60 per cent of a sale goes to your transfer budget.')) + '</p>' +
      tabel(titel, [L('Budget', 'Budget'), L('Bedrag', 'Amount')], [
        rij(L('Transferbudget', 'Transfer budget'), [bedragCel(b.transfer)]),
        rij(L('Salarisbudget per jaar', 'Wage budget a year'), [bedragCel(b.loon)]),
        rij(L('Salarissen van spelers per jaar', 'Player wages a year'), [bedragCel(spelers)]),
        rij(L('Salarissen van de staf per jaar', 'Staff wages a year'), [bedragCel(staf)]),
        rij(L('Ruimte in het salarisbudget', 'Room in the wage budget'), [bedragCel(ruimte)]),
      ]) +
      '<h3>' + esc(L('Geld verschuiven', 'Move money')) + '</h3><p>' + esc(L('Elke euro van je transferbudget levert een halve euro per jaar aan salarisbudget op; elke euro salarisruimte levert twee euro transferbudget op.',
        'Every euro of your transfer budget gives half a euro a year of wage budget; every euro of wage room gives two euros of transfer budget.')) + '</p>' +
      '<div class="veld"><label for="fin-richting">' + esc(L('Richting', 'Direction')) + '</label> <select id="fin-richting">' +
      '<option value="naarLoon">' + esc(L('van transferbudget naar salarisbudget', 'from transfer budget to wage budget')) + '</option>' +
      '<option value="naarTransfer">' + esc(L('van salarisbudget naar transferbudget', 'from wage budget to transfer budget')) + '</option></select></div>' +
      '<div class="veld"><label for="fin-bedrag">' + esc(L('Bedrag in miljoenen euro', 'Amount in millions of euros')) + '</label> ' +
      '<input id="fin-bedrag" type="number" min="0" step="0.05" inputmode="decimal"></div>' +
      '<p><button type="button" id="b-verschuif" data-actie="verschuifBudget">' + esc(L('Verschuif het geld', 'Move the money')) + '</button></p>';
  }

  function boekingen(s) {
    var m = M();
    var lijst = s.geld && Array.isArray(s.geld.boek) ? s.geld.boek : [];
    var titel = L('Laatste boekingen', 'Latest bookings');
    if (!lijst.length) return '<h2>' + esc(titel) + '</h2><p>' + esc(L('Er zijn dit seizoen nog geen boekingen.', 'There are no bookings yet this season.')) + '</p>';
    var Kal = E().KALENDER;
    return '<h2>' + esc(titel) + '</h2>' + tabel(titel, [L('Wanneer', 'When'), L('Omschrijving', 'Description'), L('Post', 'Item'), L('Bedrag', 'Amount')],
      lijst.map(function (b) {
        var wanneer = b.d ? (fn(Kal, 'tekst') ? Kal.tekst(b.d) : b.d) : b.r ? L('Na speelronde ', 'After matchday ') + b.r : L('Bij de start', 'At the start');
        return '<tr><td>' + esc(wanneer) + '</td><th scope="row">' + esc(b.t) + '</th><td>' + esc(m.soortNaam(b.s)) + '</td>' + bedragCel(b.b) + '</tr>';
      }));
  }

  K.SCHERMEN.financien = function () {
    var s = st();
    var d = data();
    var m = M();
    var h = '<h1>' + esc(L('Financiën', 'Finances')) + '</h1>';
    if (!s || !d) return h + K.terugKnop();
    h += K.statusAlinea('financien');
    if (!m || !fn(m, 'budget') || !s.geld) return h + '<p>' + esc(L('Deze club houdt geen financiën bij.', 'This club keeps no finances.')) + '</p>';
    var kas = m.kas(s);
    h += '<p>' + esc(L('Banksaldo: ', 'Bank balance: ') + m.geld(kas) + '.') + '</p>';
    if (kas < 0) {
      h += '<section class="kaart waarschuwing"><h2>' + esc(L('Let op', 'Attention')) + '</h2><p>' +
        esc(L('De club staat rood. Zolang dat zo is, kun je geen spelers kopen.', 'The club is in the red. As long as that lasts, you cannot buy players.')) + '</p></section>';
    }
    h += '<h2>' + esc(L('Inkomsten en uitgaven dit seizoen', 'Income and expenditure this season')) + '</h2>' + posten(s);
    h += perRonde(d, s) + prijzengeld(s) + budgetten(d, s) + boekingen(s);
    return h;
  };

  K.ACTIES.verschuifBudget = function () {
    var s = st();
    var d = data();
    var m = M();
    var richting = document.getElementById('fin-richting');
    var veld = document.getElementById('fin-bedrag');
    if (!s || !d || !m || !richting || !veld) return;
    var tekst = String(veld.value || '').replace(',', '.').trim();
    var r = m.verschuif(d, s, richting.value, tekst === '' ? NaN : Number(tekst));
    var gekozen = richting.value;
    var klaar = r.ok ? bewaar() : Promise.resolve();
    return klaar.then(function () {
      K.zetUitkomst('financien', r.tekst);
      K.toon('financien', r.ok ? 'b-verschuif' : 'fin-bedrag');
      var nieuw = document.getElementById('fin-richting');
      if (nieuw) nieuw.value = gekozen;
      if (!r.ok) {
        var v = document.getElementById('fin-bedrag');
        if (v) v.value = veld.value;
      }
      K.melding(r.tekst);
    });
  };
})();
