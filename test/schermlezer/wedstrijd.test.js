'use strict';
// What a blind player hears during a live match: Orca reading the real
// program's page, a new game started and its first match kicked off by keys
// only, then every single-letter key of the match controls pressed as a
// player presses it. Each key reaches the page (Orca switches to focus mode
// on the controls instead of taking the letter as a jump of its own) and what
// it promises is spoken once, in the page's language. The commentary goes to
// the screen reader at the fastest reading pace, so the match keeps talking
// while the keys are pressed.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { startHost } = require('../gastheer');
const { startSessie } = require('./schermlezer');

let host;

test.before(async () => {
  host = await startHost();
});

test.after(async () => {
  if (host) await host.stop();
});

const tekst = (regels) => regels.join(' | ');
const live = (regels) => regels.filter((r) => r.startsWith('LIVE ')).map((r) => r.slice(5));
const eigen = (regels) => regels.filter((r) => !r.startsWith('LIVE '));

// What Orca says when it takes a letter for itself ("No more separators.",
// "Wrapping to top.") or jumps to an element of the page instead.
const NAVIGATIE = /^(No more |Wrapping to |.* heading level \d|List with |statusbar)/;

// What Orca may say when a pause takes the focus to the tactics panel.
const NAAR_PANEEL = /^(main content|leaving .*|Wissels en tactiek heading level 2\b.*|Browse mode)$/;

// The score sentence: both clubs with their goals, then the clock in words.
const STAND = /^(.+) (\d+), (.+) (\d+)\. (Nog niet begonnen|Minuut \d+( plus \d+)?|Het is rust)\.$/;

test('Dutch: every letter of the live match screen reaches the game and is spoken once', async () => {
  fs.writeFileSync(path.join(host.map, 'instellingen.json'),
    JSON.stringify({ taal: 'nl', taalGekozen: true, uitvoer: 'schermlezer', tempo: 2.2 }));
  // Round by round, as the browser tests play: the first match is the
  // league's first round, with no days to run through before it.
  const sessie = await startSessie(host.adres + '?zonderdag=1', { wachtOp: /^Trivelo 2027 heading level 1/, tijd: 120000 });
  try {
    await sessie.wachtInPagina(() => window.App && App.gereed);
    await sessie.stil({ rust: 1000 });

    // A new game, by keys: the name, the suggested league and club, start.
    await sessie.tabTot(/^Jouw naam als trainer entry/, { rust: 400 });
    await sessie.typ('Proef');
    await sessie.tabTot(/^Start nieuw spel push button/, { rust: 400 });
    const overzicht = await sessie.toets('Return', { wacht: /overzicht heading level 1/, tijd: 60000, rust: 1000 });
    assert.ok(overzicht.some((r) => /^LIVE Nieuw spel gestart/.test(r)), tekst(overzicht));

    // The match screen, then the kick-off.
    await sessie.tabTot(/^Naar de wedstrijd push button/, { rust: 400 });
    const wedstrijd = tekst(await sessie.toets('Return', { wacht: /heading level 1/, tijd: 30000, rust: 1000 }));
    const kop = /Speelronde 1: (.+) \u2013 (.+) heading level 1/.exec(wedstrijd);
    assert.ok(kop, wedstrijd);
    const clubs = [kop[1], kop[2]];
    await sessie.tabTot(/^Aftrap: volg de wedstrijd met commentaar push button/, { rust: 400 });
    const vanafAftrap = sessie.merk();
    const aftrap = await sessie.toets('Return', { wacht: /^Pauzeer \(P\) push button/, tijd: 30000, rust: 500 });
    // The focus lands on the pause button and Orca passes letters on from there.
    assert.ok(aftrap.some((r) => /^Pauzeer \(P\) push button/.test(r)), tekst(aftrap));
    assert.ok(aftrap.includes('Focus mode'), `Orca stays in browse mode on the match controls: ${tekst(aftrap)}`);

    // Presses a letter; `verwacht` is what the game must say about it (or
    // null for silence). The game's own answer comes once, and Orca adds
    // nothing of its own but what `ookGoed` allows.
    async function letter(naam, verwacht, { ookGoed = /^$/, tijd = 10000 } = {}) {
      const gezegd = await sessie.toets(naam, { wacht: verwacht ? new RegExp(`^LIVE ${verwacht.source.slice(1)}`) : /^\b$/,
        tijd: verwacht ? tijd : 1500, rust: 900 });
      const wat = `${naam}: ${tekst(gezegd)}`;
      const vreemd = eigen(gezegd).filter((r) => !ookGoed.test(r));
      assert.ok(!vreemd.some((r) => NAVIGATIE.test(r)), `Orca took the key for itself: ${wat}`);
      assert.deepEqual(vreemd, [], wat);
      if (!verwacht) {
        assert.deepEqual(live(gezegd).filter((r) => !commentaar(r)), [], wat);
        return null;
      }
      const antwoord = live(gezegd).filter((r) => verwacht.test(r));
      assert.equal(antwoord.length, 1, `spoken once: ${wat}`);
      return antwoord[0];
    }
    // A commentary line: a live line the game said before without a key.
    const gehoord = new Set();
    const commentaar = (r) => gehoord.has(r);
    const onthoud = () => live(sessie.regels(vanafAftrap)).forEach((r) => gehoord.add(r));

    // The score sentence names both clubs by their short names.
    function stand(zin, klok) {
      const m = STAND.exec(zin);
      assert.ok(m, zin);
      assert.ok(clubs[0].includes(m[1]) && clubs[1].includes(m[3]), `${zin} names ${clubs.join(' and ')}`);
      assert.match(m[5], klok, zin);
    }

    // While the match runs: S speaks the score and the minute.
    onthoud();
    stand(await letter('s', /^.+ \d+, .+ \d+\. .+\.$/), /^(Nog niet begonnen|Minuut \d+)/);

    // W pauses the match and opens the substitutions and tactics panel.
    const gepauzeerd = await letter('w', /^Wedstrijd gepauzeerd\. .+$/, { ookGoed: NAAR_PANEEL });
    stand(gepauzeerd.replace(/^Wedstrijd gepauzeerd\. /, ''), /^(Nog niet begonnen|Minuut \d+)/);
    onthoud();
    await sessie.stil({ rust: 800 });

    // Back on the controls: their names, each with its letter.
    const namen = await sessie.tabTot(/^Hervat \(P\) push button/, { toets: 'shift+Tab', rust: 500 });
    const letters = namen.map((n) => /\(([A-Z])\) push button/.exec(n)).filter(Boolean).map((m) => m[1].toLowerCase());
    for (const l of ['p', 's', 'h', 'c', 'w', 'd']) assert.ok(letters.includes(l), `${l} among ${tekst(namen)}`);
    assert.ok(namen.some((n) => /^Sla de rest over push button/.test(n)), tekst(namen));
    onthoud();

    // While paused, in quiet: each letter says what it promises.
    const herhaald = await letter('h', /^.+$/);
    assert.ok(gehoord.has(herhaald), `H repeats the last line heard: ${herhaald}`);
    assert.match(await letter('c', /^Verwachte doelpunten: .+$/),
      /^Verwachte doelpunten: (.+) \d+,\d\d, (.+) \d+,\d\d\.( Cijfers tot nu toe: .+\.)?$/);
    if (letters.includes('a')) await letter('a', /^.+$/);
    else await letter('a', null);
    await letter('d', /^Alleen hoogtepunten: de wedstrijd gaat snel door tot het volgende moment dat ertoe doet\.$/);
    await letter('d', /^Uitgebreid commentaar\.$/);
    if (letters.includes('b')) {
      await letter('b', /^Wedstrijdbeeld aan\.$/, { ookGoed: /^Beeld uit \(B\) push button/ });
      await letter('b', /^Wedstrijdbeeld uit\.$/, { ookGoed: /^Beeld aan \(B\) push button/ });
    }
    stand(await letter('s', /^.+ \d+, .+ \d+\. .+\.$/), /^(Nog niet begonnen|Minuut \d+)/);
    for (const l of letters) assert.ok('pshacwdb'.includes(l), `a letter this test knows: ${l}`);

    // P resumes, with the focus back on the pause button; P pauses again.
    await letter('p', /^De wedstrijd gaat verder\.$/, { ookGoed: /^Pauzeer \(P\) push button/ });
    onthoud();
    await letter('p', /^Wedstrijd gepauzeerd\. .+$/, { ookGoed: NAAR_PANEEL });
    assert.ok(!live(sessie.regels(vanafAftrap)).some((r) => /\b(Minute|Score|Match paused|undefined|NaN)\b/.test(r)),
      'everything in Dutch, nothing unfilled');
  } finally {
    await sessie.sluit();
  }
});
