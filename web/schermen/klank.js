/* The sound part of the settings screen.
   Owns the sections "Commentaar" and "Stadiongeluid en muziek" of the
   settings screen (`Kader.klankInstellingen` gives their markup) and their
   handlers: the output (voice or screen reader), the commentator's voice
   with the check of an online voice ("Hoorde je de testzin?"), rate, volume,
   enthusiasm and reading pace, the commentary test, the stadium volume,
   chants, the music volume and track, and the stadium test. Every change is
   stored with the settings, applied to the speech and sound modules, and
   announced. Also the diagnosis of voice and sound (`diagnose`): a test
   sentence and a cheering crowd, each followed by the question whether it
   was heard, the consequences of a voice that was not heard, and the
   readable report of speech and sound, shown and logged. The diagnosis in
   progress or its last outcome is kept here (`diag`), so that a redraw of
   the screen shows it again. Registered in `ACTIES` and `WIJZIG`. */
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
    h += '<p class="klein" id="k-diagnose-uitleg">' + esc(L(
      'Hoor je het commentaar of het stadion niet? De diagnose geeft alle stemmen een nieuwe kans, laat een testzin en ' +
        'juichend publiek horen en vraagt of je ze hoorde. Daarna zie je wat er mis is en wat het spel heeft aangepast.',
      'Cannot hear the commentary or the stadium? The diagnosis gives every voice a fresh chance, plays a test sentence ' +
        'and a cheering crowd and asks whether you heard them. Then you see what is wrong and what the game has changed.')) +
      '</p><p><button type="button" id="k-diagnose" data-actie="diagnose" aria-describedby="k-diagnose-uitleg">' +
      esc(L('Start de diagnose van stem en geluid', 'Run the voice and sound diagnosis')) + '</button></p>';
    h += '<div id="k-diag">' + diagnoseMarkup() + '</div>';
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

  // ---- the diagnosis of voice and sound ------------------------------------------------

  var TESTZIN = ['Dit is een test van de commentatorstem van Trivelo 2027. Als je dit hoort, werkt de stem goed.',
    'This is a test of the commentator voice of Trivelo 2027. If you can hear this, the voice is working.'];
  var DIAG_DEMP = 40000;       // ms the music is silent
  var DIAG_ADEM = 1500;        // ms between the announcement and the test sentence, so they do not overlap

  // The diagnosis in progress or its last outcome: `nr` (a newer run makes
  // older continuations stop), `stap` ('bezig', 'stemVraag', 'publiekVraag'
  // or 'klaar'), `bezig` (what is happening now), `stem` and `publiek` (what
  // was found), and at the end `uitkomst`, `spraak` and `geluid` (the lines
  // of the two reports).
  var diag = null;
  var diagNr = 0;

  function vraagMarkup(vraag, tekst) {
    var knop = function (antwoord, label) {
      return '<button type="button" data-actie="diagnoseAntwoord" data-vraag="' + vraag + '" data-antwoord="' + antwoord +
        '" data-nr="' + diag.nr + '">' + esc(label) + '</button>';
    };
    return '<div role="group" aria-labelledby="k-diag-vraag"><p id="k-diag-vraag" tabindex="-1"><strong>' + esc(tekst) +
      '</strong></p><div class="rij">' + knop('ja', L('Ja', 'Yes')) + knop('nee', L('Nee', 'No')) +
      knop('opnieuw', L('Laat het nog eens horen', 'Play it again')) + '</div></div>';
  }

  function lijstMarkup(regels) {
    return '<ul>' + regels.map(function (r) { return '<li>' + esc(r) + '</li>'; }).join('') + '</ul>';
  }

  function diagnoseMarkup() {
    if (!diag) return '';
    var h = '<h3 id="k-diag-kop">' + esc(L('Diagnose van stem en geluid', 'Voice and sound diagnosis')) + '</h3>';
    if (diag.stap === 'bezig') return h + '<p id="k-diag-bezig" tabindex="-1">' + esc(diag.bezig) + '</p>';
    if (diag.stap === 'stemVraag') return h + vraagMarkup('stem', L('Hoorde je de testzin?', 'Did you hear the test sentence?'));
    if (diag.stap === 'publiekVraag') {
      return h + vraagMarkup('publiek', L('Hoorde je het juichende publiek?', 'Did you hear the cheering crowd?'));
    }
    return h + '<p id="k-diag-uitkomst" tabindex="-1"><strong>' + esc(diag.uitkomst) + '</strong></p>' +
      '<h4>' + esc(L('Spraak', 'Speech')) + '</h4>' + lijstMarkup(diag.spraak) +
      '<h4>' + esc(L('Geluid', 'Sound')) + '</h4>' + lijstMarkup(diag.geluid);
  }

  // Shows the diagnosis where it is on the screen (the rest of the screen
  // stays as it is) and puts the focus on the element with the given id.
  // A focus inside the old content (the answer just pressed) is not lost:
  // it goes to what replaces it.
  function toonDiag(focusId) {
    var plek = document.getElementById('k-diag');
    if (!plek) return;
    var binnen = plek.contains(document.activeElement);
    plek.innerHTML = diagnoseMarkup();
    var el = focusId ? document.getElementById(focusId) : null;
    if (!el && binnen) el = document.getElementById('k-diag-bezig');
    if (el) el.focus();
  }

  function actueel(nr) { return !!diag && diag.nr === nr && nr === diagNr; }

  function bezig(tekst) {
    diag.stap = 'bezig';
    diag.bezig = tekst;
    toonDiag();
    K.melding(tekst);
  }

  K.ACTIES.diagnose = function () {
    var Sp = pagina('Spraak');
    var nr = ++diagNr;
    diag = { nr: nr, stap: 'bezig', bezig: '', stem: null, publiek: null };
    if (Sp) Sp.herstel();
    demp(DIAG_DEMP);
    bezig(L('De diagnose begint. Luister naar de testzin van de commentatorstem.',
      'The diagnosis starts. Listen to the test sentence of the commentator voice.'));
    return stemProef(nr);
  };

  // The test sentence with the voice that speaks now.
  function stemProef(nr) {
    var Sp = pagina('Spraak');
    if (!Sp) {
      diag.stem = { geen: true };
      return publiekProef(nr);
    }
    return Promise.all([Sp.wachtOpStemmen(), K.wacht(DIAG_ADEM)]).then(function () {
      if (!actueel(nr)) return null;
      var v = Sp.huidigeStem();
      if (!v) {
        diag.stem = { geen: true };
        return publiekProef(nr);
      }
      diag.stem = { uri: v.voiceURI, naam: Sp.korteNaam(v), online: Sp.online(v) };
      return Sp.test(v.voiceURI, L(TESTZIN[0], TESTZIN[1])).then(function (r) {
        if (!actueel(nr)) return null;
        if (r && (r.ok || r.afgebroken)) {
          diag.stap = 'stemVraag';
          toonDiag('k-diag-vraag');
          return null;
        }
        diag.stem.fout = r && r.fout ? r.fout : '';
        return nietGehoord().then(function () { return publiekProef(nr); });
      });
    });
  }

  // A voice that was not heard: an online voice is switched off and no longer
  // the choice; with a voice of the computer the commentary goes to the
  // screen reader. The settings are stored at once.
  function nietGehoord() {
    var Sp = pagina('Spraak');
    var i = inst();
    var s = diag.stem;
    s.gehoord = false;
    if (s.online) {
      Sp.keurAf(s.uri, 'geen-geluid');
      if (i.stem === s.uri) i.stem = '';
      i.onlineStil = true;
      var ander = Sp.huidigeStem();
      s.ander = ander ? Sp.korteNaam(ander) : '';
    } else {
      i.uitvoer = 'schermlezer';
    }
    return K.bewaarInstellingen().then(function (ok) { s.nietBewaard = !ok; });
  }

  // A few seconds of a cheering crowd, unless the stadium cannot play.
  function publiekProef(nr) {
    var G = pagina('Geluid');
    if (!(inst().publiek > 0)) {
      diag.publiek = { uit: true };
      return klaar(nr);
    }
    if (!G || !G.beschikbaar()) {
      diag.publiek = { geenMotor: true };
      return klaar(nr);
    }
    bezig(L('Luister nu naar het publiek in het stadion.', 'Now listen to the crowd in the stadium.'));
    return G.proef('goal', { thuis: true, kwaliteit: 3 }).then(function (ok) {
      if (!actueel(nr)) return null;
      if (!ok) {
        diag.publiek = { mislukt: true };
        return klaar(nr);
      }
      diag.publiek = {};
      diag.stap = 'publiekVraag';
      toonDiag('k-diag-vraag');
      return null;
    });
  }

  K.ACTIES.diagnoseAntwoord = function (knop) {
    var nr = Number(knop.getAttribute('data-nr'));
    var vraag = knop.getAttribute('data-vraag');
    var antwoord = knop.getAttribute('data-antwoord');
    if (!actueel(nr)) {
      K.melding(L('Deze vraag hoort bij een eerdere diagnose.', 'This question belongs to an earlier diagnosis.'));
      return null;
    }
    if (diag.stap !== vraag + 'Vraag') return null;   // already answered
    diag.stap = 'bezig';
    if (vraag === 'stem') {
      if (antwoord === 'opnieuw') {
        bezig(L('Luister nog eens naar de testzin.', 'Listen to the test sentence again.'));
        return stemProef(nr);
      }
      if (antwoord === 'ja') {
        diag.stem.gehoord = true;
        return publiekProef(nr);
      }
      return nietGehoord().then(function () { return actueel(nr) ? publiekProef(nr) : null; });
    }
    var G = pagina('Geluid');
    if (antwoord === 'opnieuw') return publiekProef(nr);
    // The stadium's state is read while the crowd still plays: kind and level.
    if (G && G.actief()) {
      diag.publiek.toestand = G.toestand();
      G.stop(1);
    }
    diag.publiek.gehoord = antwoord === 'ja';
    return klaar(nr);
  };

  function stemUitkomst(s, i) {
    if (!s || s.geen) {
      return L('Er is geen commentatorstem die kan spreken. Het commentaar gaat via je schermlezer.',
        'There is no commentator voice that can speak. The commentary goes through your screen reader.');
    }
    var waarom = s.fout ? ' (' + s.fout + ')' : '';
    if (s.gehoord) {
      var t = L('De commentatorstem ' + s.naam + ' werkt.', 'The commentator voice ' + s.naam + ' works.');
      if (i.uitvoer !== 'stem') {
        t += L(' Het commentaar gaat nu via je schermlezer; kies bij Commentaar via de stem van de commentator om deze stem te gebruiken.',
          ' The commentary goes through your screen reader now; choose the voice of the commentator under Commentary through to use this voice.');
      }
      return t;
    }
    if (s.online) {
      return L('De online stem ' + s.naam + ' gaf geen geluid' + waarom + '. Die stem wordt niet meer gebruikt. ',
        'The online voice ' + s.naam + ' gave no sound' + waarom + '. That voice is no longer used. ') +
        (s.ander ? L('Het commentaar gaat weer via de stem van de computer, ' + s.ander + '.',
          "The commentary goes through the computer's voice again, " + s.ander + '.')
          : L('Er is geen andere stem: het commentaar gaat via je schermlezer.',
            'There is no other voice: the commentary goes through your screen reader.'));
    }
    return L('De stem ' + s.naam + ' gaf geen geluid' + waarom + '. Het commentaar gaat nu via je schermlezer.',
      'The voice ' + s.naam + ' gave no sound' + waarom + '. The commentary now goes through your screen reader.');
  }

  function publiekUitkomst(p, toestand) {
    if (!p || p.uit) {
      return L('Het stadiongeluid staat uit. Zet het volume hoger om het te horen.',
        'The stadium sound is switched off. Raise the volume to hear it.');
    }
    if (p.geenMotor) return L('Het stadiongeluid werkt niet in deze browser.', 'The stadium sound does not work in this browser.');
    if (p.mislukt) return L('Het stadiongeluid kon niet starten.', 'The stadium sound could not start.');
    var t = p.gehoord ? L('Het stadiongeluid werkt.', 'The stadium sound works.')
      : L('Je hoorde het stadiongeluid niet. Kijk of het volume van je computer en het volume van het stadiongeluid hoog genoeg staan.',
        'You did not hear the stadium sound. Check that the volume of your computer and the volume of the stadium sound are high enough.');
    return toestand && toestand.melding ? t + ' ' + toestand.melding : t;
  }

  // The stadium's state in readable lines of the game's language.
  var GELUID_WOORDEN = {
    ontbreekt: 'missing', 'nog niet gestart': 'not started yet', draait: 'running', 'staat stil': 'stopped',
    uit: 'off', opnames: 'recordings', nagemaakt: 'synthesised',
  };

  function woord(w) {
    var s = String(w == null ? '' : w);
    return Taal.en && Object.prototype.hasOwnProperty.call(GELUID_WOORDEN, s) ? GELUID_WOORDEN[s] : s;
  }

  function foutWoorden(f) {
    var s = String(f || '');
    if (!Taal.en) return s;
    return s.replace(/^geluidsmotor start niet: /, 'sound engine does not start: ').replace(/^menger start niet: /, 'mixer does not start: ')
      .replace(/^laadfout /, 'load error ');
  }

  function muziekWoorden(m) {
    var s = String(m || '');
    var spelend = /^speelt (\S+) \((\d+)%\)$/.exec(s);
    if (!Taal.en) return s;
    return spelend ? 'playing ' + spelend[1] + ' (' + spelend[2] + '%)' : foutWoorden(woord(s));
  }

  function geluidRegels(t) {
    if (!t) return [L('Het stadiongeluid ontbreekt in deze pagina.', 'The stadium sound is missing from this page.')];
    var regels = [
      L('Geluidsmotor: ', 'Sound engine: ') + woord(t.motor),
      L('Opnames geladen: ' + t.geladen + ' van ' + t.totaal, 'Recordings loaded: ' + t.geladen + ' of ' + t.totaal),
      L('Stadion: ', 'Stadium: ') + woord(t.soort),
      L('Volume van het stadiongeluid: ', 'Volume of the stadium sound: ') + procent(t.volume),
    ];
    if (t.niveau !== null && t.niveau !== undefined) regels.push(L('Gemeten niveau: ', 'Measured level: ') + t.niveau + ' dB');
    if (t.fout) regels.push(L('Laatste fout: ', 'Last error: ') + foutWoorden(t.fout));
    if (t.muziek) regels.push(L('Muziek: ', 'Music: ') + muziekWoorden(t.muziek));
    return regels;
  }

  // The outcome and the two reports: shown, announced and logged.
  function klaar(nr) {
    if (!actueel(nr)) return null;
    var Sp = pagina('Spraak');
    var G = pagina('Geluid');
    var i = inst();
    var t = diag.publiek && diag.publiek.toestand ? diag.publiek.toestand
      : G && typeof G.toestand === 'function' ? G.toestand() : null;
    var uitkomst = stemUitkomst(diag.stem, i) + ' ' + publiekUitkomst(diag.publiek, t);
    if (diag.stem && diag.stem.nietBewaard) {
      uitkomst += L(' Let op: de instelling kon niet worden opgeslagen.', ' Note: the setting could not be saved.');
    }
    var spraak = Sp ? Sp.diagnose() : L('Spraak: niet beschikbaar in deze browser', 'Speech: not available in this browser');
    diag.stap = 'klaar';
    diag.uitkomst = uitkomst;
    diag.spraak = spraak.split('\n');
    diag.geluid = geluidRegels(t);
    var log = globalThis.TriveloLog;
    if (typeof log === 'function') {
      try {
        log('diagnose: ' + uitkomst + '\n' + spraak + '\n' + (t ? t.tekst : 'geluid: ontbreekt'));
      } catch (e) { /* the log never disturbs the settings */ }
    }
    // Drawn again as a whole: a setting may have changed on the screen.
    if (K.toestand.scherm === 'instellingen') K.toon('instellingen', 'k-diag-uitkomst');
    K.melding(uitkomst);
    return null;
  }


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
