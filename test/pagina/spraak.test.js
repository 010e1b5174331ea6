'use strict';
// The speech module's text handling: the pronunciation rewrite, the chunks a
// long text is cut into, the women's forms of a spoken line, and the order
// of the background music.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');

const nl = laadPagina({ vervang: KLEINE_WERELD });
const en = laadPagina({ vervang: KLEINE_WERELD, globals: { TRIVELO_TAAL: 'en' } });

test('uitspraak: scores, formations and the fixed spoken forms', () => {
  const gevallen = [
    [nl, 'Het staat 2-1.', 'Het staat twee één.'],
    [nl, '0-0 bij rust', 'nul nul bij rust'],
    [en, 'It is 0-0.', 'It is nil nil.'],
    [nl, 'in een 4-2-3-1', 'in een vier twee drie één'],
    [en, 'a 4-3-3 against a 3-5-2', 'a four three three against a three five two'],
    [nl, 'een 21-0 overwinning', 'een 21 nul overwinning'],
    [nl, 'de 18-jarige spits', 'de 18-jarige spits'],
    [nl, 'stand 20-20', 'stand twintig twintig'],
    [nl, 'minuut 2024-2025', 'minuut 2024-2025'],
    [nl, 'Admira Wien II scoort', 'Admira Wien twee scoort'],
    [en, 'Admira Wien II score', 'Admira Wien two score'],
    [nl, 'FC WSC en SC ODS', 'FC W S C en SC O D S'],
    [nl, 'Ciutat Esportiva de Unió Esportiva Barcelona 1894', 'Ciutat Esportiva de Unió Esportiva Barcelona achttien vierennegentig'],
    [nl, 'Pérez jr. schiet', 'Pérez junior schiet'],
    [nl, 'St. Juste kopt', 'Saint Juste kopt'],
  ];
  for (const [ctx, in_, uit] of gevallen) assert.equal(ctx.Spraak.uitspraak(in_), uit, in_);
});

test('stukken: short texts whole, long ones at sentence ends, within 200 characters', () => {
  const S = nl.Spraak;
  const zin = 'Dit is een zin van het commentaar. ';
  const gevallen = [
    { naam: 'up to 220 is one chunk', tekst: 'x'.repeat(220), stukken: ['x'.repeat(220)] },
    { naam: 'sentences packed', tekst: zin.repeat(8).trim(), lengtes: [174, 104] },
    { naam: 'St. and jr. end no sentence', tekst: 'Daar is St. Juste. ' + 'En Pérez jr. Daarna. ' + 'Lang verhaal hier. '.repeat(10),
      begin: 'Daar is St. Juste. En Pérez jr. Daarna.' },
    { naam: 'a long sentence is cut at its last comma', tekst: ('een, ').repeat(60) + 'klaar.', maxKomma: true },
    { naam: 'without commas at a space', tekst: ('woord ').repeat(60) + 'einde.', opSpatie: true },
    { naam: 'a digit starts a sentence', tekst: 'Het is rust. ' + '2-1 is de stand. '.repeat(14), },
  ];
  for (const g of gevallen) {
    const uit = Array.from(S.stukken(g.tekst));
    if (g.stukken) assert.deepEqual(uit, g.stukken, g.naam);
    if (g.lengtes) assert.deepEqual(uit.map((s) => s.length), g.lengtes, g.naam);
    if (g.begin) assert.ok(uit[0].startsWith(g.begin), g.naam);
    for (const s of uit) assert.ok(s.length <= (uit.length === 1 ? 220 : 200) && s.length > 0, `${g.naam}: ${s.length}`);
    assert.equal(uit.join(' ').replace(/\s+/g, ' '), g.tekst.trim().replace(/\s+/g, ' '), `${g.naam}: nothing lost`);
    if (g.maxKomma) for (const s of uit.slice(0, -1)) assert.match(s, /,$/, g.naam);
    if (g.opSpatie) for (const s of uit) assert.match(s, /^(woord ?)+( einde\.)?$|^(woord )*woord$/, g.naam);
    if (g.tekst.length > 220 && !g.maxKomma && !g.opSpatie) {
      for (const s of uit) assert.match(s, /[.!?]$/, `${g.naam}: split only at sentence ends`);
    }
  }
});

test('zeg: the female forms follow the match being spoken, and twice does no harm', async () => {
  const ctx = laadPagina({ vervang: KLEINE_WERELD });
  const gezegd = [];
  // A voice that speaks at once: each utterance ends right after it starts.
  ctx.SpeechSynthesisUtterance = function (t) { this.text = t; };
  ctx.speechSynthesis = {
    speaking: false, pending: false, paused: false,
    getVoices: () => [{ voiceURI: 'frank', name: 'Microsoft Frank - Dutch', lang: 'nl-NL', localService: true }],
    speak(u) { gezegd.push(u.text); setTimeout(() => { u.onstart(); u.onend(); }, 0); },
    cancel() {},
  };
  const data = ctx.TRIVELO_DATA;
  const vrouwen = data.clubs.find((c) => c.v);
  const mannen = data.clubs.find((c) => !c.v);
  assert.ok(vrouwen && mannen, 'the small world has a women\'s and a men\'s club');
  const zin = 'Hij schiet en zijn doelman grijpt in.';
  const gevallen = [
    { naam: 'a women\'s match, the player\'s club a men\'s club', modus: false, thuis: vrouwen.id, o: {}, uit: 'Zij schiet en haar doelvrouw grijpt in.' },
    { naam: 'a men\'s match, the player\'s club a women\'s club', modus: true, thuis: mannen.id, o: {}, uit: zin },
    { naam: 'no match: the club in play', modus: true, thuis: null, o: {}, uit: 'Zij schiet en haar doelvrouw grijpt in.' },
    { naam: 'mixed friendly: left to the commentary', modus: true, thuis: vrouwen.id, o: { gemengd: true }, uit: zin },
    { naam: 'already female text stays', modus: false, thuis: vrouwen.id, o: {}, tekst: 'Zij schiet en haar doelvrouw grijpt in.', uit: 'Zij schiet en haar doelvrouw grijpt in.' },
  ];
  for (const g of gevallen) {
    ctx.Taal.vrouwModus = g.modus;
    ctx.Kader.toestand.W = g.thuis ? { m: { thuis: g.thuis, uit: mannen.id } } : null;
    gezegd.length = 0;
    assert.equal(await ctx.Spraak.zeg(g.tekst || zin, g.o), true, g.naam);
    assert.equal(gezegd.join(' '), g.uit, g.naam);
  }
  const keer = ctx.Taal.vrouw(zin);
  assert.equal(ctx.Taal.vrouw(keer), keer, 'converting twice equals converting once');
});

test('Muziek: track 1 once, track 2 three times; a fixed choice switches at once', async () => {
  const elementen = [];
  function FakeAudio() {
    this.paused = true; this.ended = false; this.volume = 1; this.currentTime = 0; this.src = ''; this.luister = {};
    elementen.push(this);
  }
  FakeAudio.prototype.canPlayType = () => 'probably';
  FakeAudio.prototype.addEventListener = function (n, f) { this.luister[n] = f; };
  FakeAudio.prototype.play = function () { this.paused = false; this.gespeeld = (this.gespeeld || []).concat(this.src); return Promise.resolve(); };
  FakeAudio.prototype.pause = function () { this.paused = true; };
  const ctx = laadPagina({ vervang: KLEINE_WERELD, globals: { Audio: FakeAudio, document: { addEventListener() {}, removeEventListener() {}, getElementById: () => null } } });
  const M = ctx.Muziek;
  M.zetVolume(0.2);
  M.start();
  const el = elementen[0];
  for (let i = 0; i < 8; i++) el.luister.ended();
  assert.deepEqual(el.gespeeld.map((s) => s.replace('geluid/', '')),
    ['muziek1.ogg', 'muziek2.ogg', 'muziek2.ogg', 'muziek2.ogg', 'muziek1.ogg', 'muziek2.ogg', 'muziek2.ogg', 'muziek2.ogg', 'muziek1.ogg']);
  M.zetKeuze('muziek2');
  assert.equal(M.huidig(), 'muziek2', 'choosing track 2 while track 1 plays switches at once');
  M.zetVolume(0);
  assert.equal(M.toestand(), 'uit');
});
