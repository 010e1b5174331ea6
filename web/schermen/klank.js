/* The sound part of the settings screen.
   Owns the sections "Commentaar" and "Stadiongeluid en muziek" of the
   settings screen (`Kader.klankInstellingen` gives their markup) and their
   handlers: the output (voice or screen reader), the commentator's voice
   with the check of an online voice ("Hoorde je de testzin?"), rate, volume,
   enthusiasm and reading pace, the commentary test, the stadium volume,
   chants, the music volume and track, and the stadium test. Every change is
   stored with the settings, applied to the speech and sound modules, and
   announced. Registered in `ACTIES` and `WIJZIG`. */
(function () {
  'use strict';

  var K = Kader;
  var esc = K.esc;

  function inst() { return K.instellingen(); }
  function pagina(naam) { var g = globalThis[naam]; return g && typeof g === 'object' ? g : null; }

  function reeks(van, tot, stap) {
    var uit = [];
    for (var x = van; x <= tot + 1e-9; x += stap) uit.push(Math.round(x * 100) / 100);
    return uit;
  }

  function procent(x) { return Math.round(x * 100) + '%'; }

  // A list of choices bound to one setting.
  function lijst(id, sleutel, label, keuzes, waarde) {
    return '<div class="veld"><label for="' + id + '">' + esc(label) + '</label><select id="' + id +
      '" data-wijzig="klank" data-sleutel="' + sleutel + '">' + keuzes.map(function (k) {
      return '<option value="' + esc(k[0]) + '"' + (String(k[0]) === String(waarde) ? ' selected' : '') + '>' +
        esc(k[1]) + '</option>';
    }).join('') + '</select></div>';
  }

  function stemLabel(v) {
    var Sp = pagina('Spraak');
    var t = v.name + ', ' + (Sp.online(v) ? L('heeft internet nodig', 'needs the internet') : L('werkt zonder internet', 'works without the internet'));
    if (Sp.online(v) && inst().onlineStil) t += L(', gaf op deze computer eerder geen geluid', ', gave no sound on this computer before');
    if (Sp.uitgeschakeld(v)) t += L(', werkte zojuist niet', ', did not work just now');
    return t;
  }

  K.klankInstellingen = function () {
    var i = inst();
    var Sp = pagina('Spraak');
    var h = '<h2>' + esc(L('Commentaar', 'Commentary')) + '</h2>';
    h += lijst('k-uitvoer', 'uitvoer', L('Commentaar via', 'Commentary through'),
      [['stem', L('de stem van de commentator', 'the voice of the commentator')],
        ['schermlezer', L('je schermlezer of brailleleesregel', 'your screen reader or braille display')]], i.uitvoer);
    var stemmen = Sp ? Sp.stemmen() : [];
    if (stemmen.length === 0) {
      h += '<p>' + esc(L('Er is geen stem voor het Nederlands op deze computer. Het commentaar gaat via je schermlezer. ' +
        'Een stem voeg je toe in Windows bij Instellingen, Tijd en taal, Spraak, Stemmen toevoegen.',
      'There is no English voice on this computer. The commentary goes through your screen reader. You can add a ' +
        'voice in Windows under Settings, Time and language, Speech, Add voices.')) + '</p>';
    } else {
      h += lijst('k-stem', 'stem', L('Stem van de commentator', 'Voice of the commentator'),
        [['', L('De standaardstem van de computer', "The computer's default voice")]].concat(stemmen.map(function (v) {
          return [v.voiceURI, stemLabel(v)];
        })), i.stem);
      h += '<div id="k-vraag"></div>';
    }
    h += lijst('k-snelheid', 'snelheid', L('Spreeksnelheid van de commentator', 'Speaking rate of the commentator'),
      reeks(0.7, 1.8, 0.05).map(function (x) { return [x, procent(x)]; }), i.snelheid);
    h += lijst('k-volume', 'volume', L('Volume van de commentator', 'Volume of the commentator'),
      reeks(0.1, 1, 0.05).map(function (x) { return [x, procent(x)]; }), i.volume);
    h += lijst('k-levendig', 'levendig', L('Enthousiasme van de commentator', 'Enthusiasm of the commentator'),
      [[0.5, L('Rustig', 'Calm')], [1, L('Levendig', 'Lively')], [1.5, L('Uitbundig', 'Exuberant')], [2, L('Uitzinnig', 'Ecstatic')]], i.levendig);
    h += lijst('k-tempo', 'tempo', L('Tempo als het commentaar via je schermlezer gaat', 'Pace when the commentary goes through your screen reader'),
      [[0.7, L('Rustig', 'Calm')], [1, L('Normaal', 'Normal')], [1.5, L('Snel', 'Fast')], [2.2, L('Zeer snel', 'Very fast')]], i.tempo);
    h += '<p><button type="button" data-actie="testCommentaar">' + esc(L('Test het commentaar', 'Test the commentary')) + '</button></p>';
    h += '<h2>' + esc(L('Stadiongeluid en muziek', 'Stadium sound and music')) + '</h2>';
    var uitAan = function (x) { return [x, x === 0 ? L('Uit', 'Off') : procent(x)]; };
    h += lijst('k-publiek', 'publiek', L('Volume van het stadiongeluid', 'Volume of the stadium sound'), reeks(0, 1, 0.05).map(uitAan), i.publiek);
    h += '<div class="veld"><input type="checkbox" id="k-koren" data-wijzig="klank" data-sleutel="koren"' +
      (i.koren !== false ? ' checked' : '') + '> <label for="k-koren">' + esc(L('Spreekkoren en liederen', 'Chants and songs')) + '</label></div>';
    h += lijst('k-muziek', 'muziek', L('Volume van de achtergrondmuziek', 'Volume of the background music'), reeks(0, 1, 0.05).map(uitAan), i.muziek);
    h += lijst('k-nummer', 'nummer', L('Welk nummer', 'Which track'),
      [['afwisselen', L('Wissel de twee nummers af', 'Alternate the two tracks')], ['muziek1', L('Alleen nummer 1', 'Track 1 only')],
        ['muziek2', L('Alleen nummer 2', 'Track 2 only')]], i.nummer);
    h += '<p><button type="button" data-actie="testStadion">' + esc(L('Test het stadiongeluid', 'Test the stadium sound')) + '</button></p>';
    return h;
  };

  function bewaarEnMeld(tekst, focusId) {
    return K.bewaarInstellingen().then(function (ok) {
      K.melding(tekst + (ok ? '' : L(' Let op: de instelling kon niet worden opgeslagen.', ' Note: the setting could not be saved.')));
      if (focusId) K.toon('instellingen', focusId);
    });
  }

  function demp(ms) {
    var M = pagina('Muziek');
    if (M && typeof M.demp === 'function') M.demp(ms);
  }

  // Asks whether the online voice's test sentence was heard.
  function vraag(uri) {
    var plek = document.getElementById('k-vraag');
    if (!plek) return;
    plek.innerHTML = '<p id="k-vraag-tekst" tabindex="-1">' + esc(L('Hoorde je de testzin?', 'Did you hear the test sentence?')) + '</p>' +
      '<div class="rij"><button type="button" data-actie="stemGehoord" data-antwoord="ja" data-uri="' + esc(uri) + '">' + esc(L('Ja', 'Yes')) +
      '</button><button type="button" data-actie="stemGehoord" data-antwoord="nee" data-uri="' + esc(uri) + '">' + esc(L('Nee', 'No')) +
      '</button><button type="button" data-actie="stemGehoord" data-antwoord="opnieuw" data-uri="' + esc(uri) + '">' +
      esc(L('Speel opnieuw', 'Play again')) + '</button></div>';
    document.getElementById('k-vraag-tekst').focus();
  }

  function probeerOnline(uri) {
    var Sp = pagina('Spraak');
    demp(15000);
    return Sp.test(uri, L('Dit is de online stem voor het commentaar van Trivelo 2027.',
      'This is the online voice for the commentary of Trivelo 2027.')).then(function (r) {
      if (r && r.ok) { vraag(uri); return; }
      K.melding(L('Deze stem werkt niet: ', 'This voice does not work: ') + (r && r.fout ? r.fout : '') + '.');
    });
  }

  K.WIJZIG.klank = function (el) {
    var sleutel = el.getAttribute('data-sleutel');
    var i = inst();
    var Sp = pagina('Spraak');
    if (sleutel === 'koren') {
      i.koren = !!el.checked;
      return bewaarEnMeld(i.koren ? L('Spreekkoren staan aan.', 'Chants are on.') : L('Spreekkoren staan uit.', 'Chants are off.'));
    }
    if (sleutel === 'stem') {
      var v = el.value ? Sp.stemmen().filter(function (s) { return s.voiceURI === el.value; })[0] : null;
      if (v && Sp.online(v)) {
        el.value = i.stem;
        return probeerOnline(v.voiceURI);
      }
      i.stem = v ? v.voiceURI : '';
      return bewaarEnMeld(L('Stem gekozen.', 'Voice chosen.')).then(function () {
        Sp.zeg(L('Dit is nu de stem van de commentator.', 'This is now the voice of the commentator.'), { onderbreek: true });
      });
    }
    var waarde = el.value;
    if (sleutel !== 'uitvoer' && sleutel !== 'nummer') waarde = Number(waarde);
    i[sleutel] = waarde;
    var label = el.options && el.selectedIndex >= 0 ? el.options[el.selectedIndex].textContent : String(waarde);
    var tekst = document.querySelector('label[for="' + el.id + '"]').textContent + ': ' + label + '.';
    if (sleutel === 'publiek' && !(waarde > 0)) tekst = L('Het stadiongeluid staat uit.', 'The stadium sound is switched off.');
    return bewaarEnMeld(tekst);
  };

  K.ACTIES.stemGehoord = function (knop) {
    var uri = knop.getAttribute('data-uri');
    var antwoord = knop.getAttribute('data-antwoord');
    var Sp = pagina('Spraak');
    var i = inst();
    if (antwoord === 'opnieuw') return probeerOnline(uri);
    if (antwoord === 'ja') {
      i.stem = uri;
      i.onlineStil = false;
      return bewaarEnMeld(L('Dit is nu de stem van de commentator.', 'This is now the voice of the commentator.'), 'k-stem');
    }
    Sp.keurAf(uri, 'geen-geluid');
    if (i.stem === uri) i.stem = '';
    i.onlineStil = true;
    return bewaarEnMeld(L('Deze stem wordt niet gebruikt zolang het spel open is. Het commentaar blijft bij de stem van de computer.',
      'This voice is not used while the game is open. The commentary stays with the computer\'s voice.'), 'k-stem');
  };

  var VOORBEELD = [
    'Doelpunt! Doelpunt! Doelpunt! Wat een schot van de spits, de bal vliegt in de bovenhoek. Het staat 2-1!',
    'Goal! Goal! Goal! What a strike from the striker, the ball flies into the top corner. It is 2-1!'];

  K.ACTIES.testCommentaar = function () {
    var Sp = pagina('Spraak');
    var tekst = L(VOORBEELD[0], VOORBEELD[1]);
    if (inst().uitvoer !== 'stem' || !Sp || !Sp.beschikbaar()) {
      K.melding(tekst);
      return;
    }
    demp(10000);
    return Sp.zeg(tekst, { toon: 'juich', onderbreek: true }).then(function (r) {
      if (r === false) K.melding(L('De stem gaf geen geluid. ', 'The voice gave no sound. ') + tekst);
    });
  };

  K.ACTIES.testStadion = function () {
    var G = pagina('Geluid');
    if (!(inst().publiek > 0)) {
      K.melding(L('Het stadiongeluid staat uit. Zet het volume hoger om het te testen.',
        'The stadium sound is switched off. Raise the volume to test it.'));
      return;
    }
    if (!G || !G.beschikbaar()) {
      K.melding(L('Het stadiongeluid werkt niet in deze browser.', 'The stadium sound does not work in this browser.'));
      return;
    }
    demp(15000);
    return G.proef('goal', { thuis: true, kwaliteit: 3 }).then(function (ok) {
      var t = G.toestand();
      K.melding(!ok ? L('Het stadiongeluid kon niet starten.', 'The stadium sound could not start.')
        : t.melding || L('Je hoort nu een doelpunt in een stadion.', 'You are now hearing a goal in a stadium.'));
    });
  };
})();
