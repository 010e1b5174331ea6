'use strict';
// The path through a game, its edge cases in Chromium against the real game
// program: an empty name changes nothing, declining the overwrite question
// keeps the saved game, Continue on the match day opens the match without
// moving the date, a free round is played by the frame once in the older
// mode and left to the day loop day by day, the slot sentence of a finished
// league season, and a holiday that stops cleanly when another game is
// loaded meanwhile.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startBrowser } = require('./browser');
const { startNederlandseHost, openSpel } = require('./speler');

let host;
let browser;

test.before(async () => {
  host = await startNederlandseHost();
  browser = await startBrowser();
});

test.after(async () => {
  if (browser) await browser.sluit();
  if (host) await host.stop();
});

const laatste = (p) => p.evaluate(() => new Promise((klaar) => setTimeout(() => klaar(Kader.laatsteMelding()), 0)));
const spel = (p) => p.evaluate(() => { const s = Kader.spel(); return s ? { manager: s.manager, dag: s.dag, ronde: s.ronde } : null; });

// A new game from the start screen; the overwrite question, when asked, is
// answered with `antwoord`.
async function nieuw(p, naam, antwoord = true) {
  const vraag = (d) => (antwoord ? d.accept() : d.dismiss());
  p.on('dialog', vraag);
  await p.evaluate(() => Kader.toon('start'));
  await p.fill('#naam', naam);
  await p.focus('#b-nieuw');
  await p.keyboard.press('Enter');
  await p.waitForTimeout(200);
  p.off('dialog', vraag);
}

test('the game flow keeps its promises at the edges', async () => {
  const p = await openSpel(browser, host);

  // a name of spaces only
  await p.fill('#naam', '   ');
  await p.focus('#b-nieuw');
  await p.keyboard.press('Enter');
  assert.equal(await laatste(p), 'Vul eerst je naam in.');
  assert.equal(await p.evaluate(() => document.activeElement.id), 'naam');
  assert.equal(await spel(p), null);

  await nieuw(p, 'Eerste');
  await p.waitForFunction(() => Kader.toestand.scherm === 'overzicht');
  // declining the overwrite question keeps the saved game
  await nieuw(p, 'Tweede', false);
  assert.equal((await spel(p)).manager, 'Eerste');

  // Continue on the match day opens the match screen and keeps the date
  await p.evaluate(async () => {
    while (!Engine.DAG.wedstrijdVandaag(Kader.spel())) await Kader.ACTIES.doorgaan();
  });
  const dag = (await spel(p)).dag;
  await p.evaluate(() => Kader.toon('overzicht'));
  await p.focus('#b-doorgaan');
  await p.keyboard.press('Enter');
  await p.waitForFunction(() => Kader.toestand.scherm === 'wedstrijd');
  assert.equal((await spel(p)).dag, dag);
  assert.match(await laatste(p), /^Vandaag speel je: speelronde 1, (thuis tegen|uit bij) /);

  // a free round: day by day the frame leaves it alone; round by round it plays it, once
  const vrij = await p.evaluate(() => {
    const s = Kader.spel();
    s.schema[s.ronde] = s.schema[s.ronde].filter((x) => x[0] !== s.clubId && x[1] !== s.clubId);
    const voor = s.ronde;
    Kader.toon('overzicht');
    const dagModus = s.ronde;
    s.dagModus = false;
    Kader.toon('overzicht');
    Kader.toon('stand');
    return { voor, dagModus, rondeModus: s.ronde, bericht: s.berichten[0].t };
  });
  assert.deepEqual([vrij.dagModus, vrij.rondeModus], [vrij.voor, vrij.voor + 1]);
  assert.match(vrij.bericht, /was vrij/);

  // the slot sentence of a game whose league season is over
  assert.match(await p.evaluate(() => Kader.spelVerloop.slotZin({ manager: 'X', clubId: Kader.spel().clubId, jaar: 0, divisie: 1,
    ronde: 34, n: 34, tijd: null })), /Seizoen 2026\/27, Eredivisie\. De competitie is afgelopen\.$/);

  // a holiday, then another game loaded meanwhile: the holiday stops without a trace
  await nieuw(p, 'Derde');
  await p.waitForFunction(() => Kader.spel().manager === 'Derde' && Kader.toestand.scherm === 'overzicht');
  await p.evaluate(() => { document.getElementById('vakantie-duur').value = 'seizoen'; Kader.ACTIES.vakantie(); });
  assert.ok(await p.evaluate(() => !!Kader.toestand.vakantie), 'on holiday');
  // the page answers between the holiday's steps: another game is started
  const ja = (d) => d.accept();
  p.on('dialog', ja);
  await p.evaluate(() => { Kader.toon('start'); document.getElementById('naam').value = 'Vierde'; return Kader.ACTIES.nieuw(); });
  p.off('dialog', ja);
  await p.waitForFunction(() => Kader.spel().manager === 'Vierde');
  await p.waitForTimeout(500);
  const na = await p.evaluate(() => ({
    vakantie: Kader.toestand.vakantie, manager: Kader.spel().manager,
    terug: Kader.spel().berichten.filter((b) => /vakantie/i.test(b.t)).length,
  }));
  assert.deepEqual(na, { vakantie: null, manager: 'Vierde', terug: 0 });
  assert.deepEqual(p.fouten, []);
  await p.close();
});
