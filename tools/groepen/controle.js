'use strict';
/* Checks of the regional groups (web/competities/groepen.js) against a world:
   every men's club of the Dutch, Belgian, English and German leagues is in
   exactly one group at every grouped level of its country, and nothing else
   is; every group is a league of that level; the levels agree (a Vierde
   Divisie group feeds the club's Derde Divisie group, an English seventh-level
   league lies under the club's sixth-level group); and no group is empty.
   controleer(data, LIGAS, groepen) gives a list of { regel, ids }, empty when
   all holds. Used by the world validator and the tests. */
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const BESTAND = path.join(__dirname, '..', '..', 'web', 'competities', 'groepen.js');

// Per country, the groups of each grouped level, in the order of the entries.
const NIVEAUS = {
  nl: [[4, 5], [6, 7, 8, 9]],
  be: [[316, 516]],
  gb: [[711, 811], [911, 1011, 1111, 1211]],
  de: [[413, 513, 613, 713, 813]],
};
// The Vierde Divisie groups that feed each Derde Divisie group.
const VOEDT = { 4: [6, 9], 5: [7, 8] };

function laadGroepen(bestand = BESTAND) {
  const ctx = vm.createContext({});
  vm.runInContext(fs.readFileSync(bestand, 'utf8'), ctx, { filename: bestand });
  return ctx.Engine.GROEPEN;
}

function controleer(data, LIGAS, groepen) {
  const fouten = new Map();
  const fout = (regel, id) => {
    if (!fouten.has(regel)) fouten.set(regel, []);
    fouten.get(regel).push(id);
  };
  const groep = (groepen && groepen.groep) || {};
  const gezien = new Set();
  const tel = new Map();
  for (const c of data.clubs) {
    const l = LIGAS[c.divisie];
    if (!l || l.vrouwen || !NIVEAUS[l.land]) continue;
    gezien.add(c.id);
    const g = Object.prototype.hasOwnProperty.call(groep, c.id) ? groep[c.id] : null;
    const niveaus = NIVEAUS[l.land];
    if (!Array.isArray(g)) { fout('groepen: club zonder groep', c.id); continue; }
    if (g.length !== niveaus.length) { fout('groepen: één groep per gegroepeerd niveau', c.id); continue; }
    niveaus.forEach((keuze, i) => {
      if (!keuze.includes(g[i])) fout('groepen: groep hoort niet bij het niveau of het land', c.id);
      else tel.set(g[i], (tel.get(g[i]) || 0) + 1);
    });
    if (l.land === 'nl' && !(VOEDT[g[0]] || []).includes(g[1])) fout('groepen: Vierde Divisie-groep voedt de eigen Derde Divisie-groep niet', c.id);
    if (l.land === 'gb' && LIGAS[g[1]] && LIGAS[g[1]].boven !== g[0]) fout('groepen: zevende niveau ligt niet onder de eigen groep', c.id);
  }
  for (const id of Object.keys(groep)) if (!gezien.has(id)) fout('groepen: groep voor een club die er niet (meer) is', id);
  for (const keuzes of Object.values(NIVEAUS)) {
    for (const keuze of keuzes) for (const k of keuze) if (!tel.get(k)) fout('groepen: lege groep', String(k));
  }
  return [...fouten].map(([regel, ids]) => ({ regel, ids }));
}

module.exports = { controleer, laadGroepen, NIVEAUS, VOEDT, BESTAND };
