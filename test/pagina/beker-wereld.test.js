'use strict';
// The national cups of the generated world: every country's cup gets its
// format and runs through its rounds to one winner.
const test = require('node:test');
const assert = require('node:assert/strict');
const { laadPagina } = require('../harness');

const ctx = laadPagina({});
const E = ctx.Engine;
const data = ctx.TRIVELO_DATA;

// The cup played on paper: the home club always goes through.
function speelAf(st) {
  const b = st.beker;
  const rondes = [];
  for (let n = 0; n < 20 && !b.winnaar; n++) {
    const ronde = b.rondes[b.r];
    rondes.push([ronde.naam, b.actief.length, ronde.loting.length]);
    st.dagSim = { [`beker:0:${b.r}`]: ronde.loting.map((p) => ({ thuis: p[0], uit: p[1], stand: [1, 0], winnaar: 0, licht: true })) };
    assert.ok(E.rondBekerAf(data, st, [], false));
  }
  return rondes;
}

test('every country of the world: its cup format, and one winner at the end', () => {
  const verwacht = {
    // format flag, clubs and ties of the first round played
    nl: ['ama', 58, 26],
    gb: ['fa', 64, 32],
    de: ['pokal', 64, 32],
    es: ['groot', 112, 56],
    fr: ['groot', 80, 34],
    be: ['groot', 50, 25],
  };
  const landen = new Map();
  for (const key of E.alleLigas(data)) {
    const l = E.LIGAS[key];
    if (!l.tweede && !l.amateur && !landen.has(l.land)) landen.set(l.land, key);
  }
  assert.ok(landen.size >= 90);
  for (const [land, divisie] of landen) {
    const club = data.clubs.find((c) => c.divisie === divisie);
    // day by day, so the paper rounds skip the weekly recovery of the whole world
    const st = { jaar: 0, divisie, clubId: club.id, ronde: 0, schema: [], dyn: {}, uitslagen: [], dagModus: true };
    E.nieuweBekerVoor(data, st, E.maakRng(land.length * 31 + land.charCodeAt(0)));
    const b = st.beker;
    assert.equal(b.land, land);
    if (E.BEKERS[land].geen) {
      assert.equal(b.geen, true, land);
      continue;
    }
    const rondes = speelAf(st);
    assert.ok(b.winnaar, `${land}: a winner`);
    const eerste = rondes.find((r) => r[2] > 0);
    if (verwacht[land]) {
      const [vlag, clubs, ties] = verwacht[land];
      assert.ok(b[vlag], `${land}: format ${vlag}`);
      assert.deepEqual(eerste.slice(1), [clubs, ties], `${land}: first round`);
    } else {
      // generic: the preliminary round leaves 32, 16 or 8
      const n = eerste[1];
      const doel = b.klein ? 8 : b.kort ? 16 : 32;
      if (eerste[0] === 'voorronde') assert.equal(n - eerste[2], doel, `${land}: trimmed to ${doel}`);
      else assert.ok(n <= doel, `${land}: no trimming needed`);
    }
  }
});
