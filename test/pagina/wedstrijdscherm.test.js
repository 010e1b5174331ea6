'use strict';
// The live match loop's rules that need no page: which lines reach the
// report and the queue, and which events pause the match.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina, KLEINE_WERELD } = require('../harness');

function sessie(ctx, opties = {}) {
  const E = ctx.Engine;
  const d = ctx.TRIVELO_DATA;
  const club = d.clubs.find((c) => c.divisie === d.clubs[0].divisie);
  const st = E.nieuwSpel(d, club.id, 'Proef', 7);
  const tegen = d.clubs.find((c) => c.divisie === club.divisie && c.id !== club.id);
  const m = E.maakWedstrijd(d, st, club.id, tegen.id, { seed: 11 });
  const regels = opties.regels || [];
  return {
    m, mijn: 0, snel: !!opties.snel, wachtrij: [], regels: [], stopNa: null, toeschouwer: false,
    c: { voorGebeurtenissen: () => regels.map((r) => Object.assign({}, r)), vulling: () => null },
  };
}

test('the threshold: every line with full commentary, only notable ones with highlights or when skipping', () => {
  const ctx = laadPagina({ vervang: KLEINE_WERELD });
  const W = ctx.Kader.wedstrijd;
  const inst = ctx.Kader.instellingen();
  const regels = [{ t: 'sfeer', p: 1 }, { t: 'kans', p: 2 }, { t: 'goal', p: 3 }];
  const gevallen = [
    ['uitgebreid', false, ['goal', 'kans', 'sfeer'], ['sfeer', 'kans', 'goal']],
    ['hoogtepunten', false, ['goal', 'kans'], ['kans', 'goal']],
    ['uitgebreid', true, ['goal', 'kans'], []],
  ];
  for (const [detail, snel, verslag, rij] of gevallen) {
    inst.detail = detail;
    const Wx = sessie(ctx, { regels, snel });
    W.verwerkStap(Wx, []);
    assert.deepEqual(Wx.regels.map((r) => r.t), verslag, `${detail} ${snel}`);
    assert.deepEqual(Wx.wachtrij.map((r) => r.t), rij, `${detail} ${snel}`);
  }
});

test('half-time, extra time and an injury of the player\'s own man who must come off pause the match', () => {
  const ctx = laadPagina({ vervang: KLEINE_WERELD });
  const W = ctx.Kader.wedstrijd;
  const gevallen = [
    [[{ type: 'rust' }], 'rust'],
    [[{ type: 'startverlenging' }], 'verlenging'],
    [[{ type: 'blessure', team: 0, moetWisselen: true }], 'blessure'],
    [[{ type: 'blessure', team: 1, moetWisselen: true }], null],
    [[{ type: 'blessure', team: 0, moetWisselen: false }], null],
  ];
  for (const [evs, reden] of gevallen) {
    const Wx = sessie(ctx);
    W.verwerkStap(Wx, evs);
    assert.equal(Wx.stopNa, reden, JSON.stringify(evs));
  }
  // skipping never pauses
  const snel = sessie(ctx, { snel: true });
  W.verwerkStap(snel, [{ type: 'rust' }]);
  assert.equal(snel.stopNa, null);
});

test('the clock in words and the importance of a match for the crowd stay within their bounds', () => {
  const ctx = laadPagina({ vervang: KLEINE_WERELD });
  const W = ctx.Kader.wedstrijd;
  const Wx = sessie(ctx);
  const m = Wx.m;
  assert.equal(W.klokTekst(m), 'Nog niet begonnen');
  Object.assign(m, { fase: 'h2', min: 90, plus: 3 });
  assert.equal(W.klokTekst(m), 'Minuut 90 plus 3');
  Object.assign(m, { fase: 'rust' });
  assert.equal(W.klokTekst(m), 'Het is rust');
  Object.assign(m, { fase: 'v1', min: 95, plus: 0 });
  assert.equal(W.klokTekst(m), 'Minuut 95, verlenging');
  const st = ctx.Kader.spel() || { ronde: 0, schema: [] };
  const oefen = { m: Object.assign({}, m, { oefen: true, soort: 'oefen' }) };
  assert.equal(W.belang(ctx.TRIVELO_DATA, st, oefen), 0.7);
  const finale = { m: Object.assign({}, m, { soort: 'beker', knock: true, finale: true, europa: { code: 'x' } }) };
  const b = W.belang(ctx.TRIVELO_DATA, st, finale);
  assert.ok(b >= 0.7 && b <= 1.4, String(b));
});
