'use strict';
// The game in the system's forced colours (high contrast), in Chromium
// against the real game program, on a light and on a dark base scheme, in a
// window 320 px wide (a 1280 px window at 400 % zoom). A player who cannot
// see colour walks the screens a new manager meets, and on each screen
// relies on: a visible focus indicator on every control the focus can reach,
// marks that do not depend on colour (the triangles of collapsible sections,
// the current menu entry, the own club's row, warnings, the main action),
// text that is never clipped nor pushed out of the window, and no axe-core
// violations.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { startHost, tijdelijkeMap } = require('../gastheer');
const { startBrowser, axe } = require('./browser');
const { luisterMee, wachtOpStart } = require('./speler');

const SMAL = { width: 320, height: 800 };

let host;
let browser;

test.before(async () => {
  // Dutch, the language chosen, every section of a long screen open: all
  // their content is on the screen to be checked.
  const basis = tijdelijkeMap();
  fs.mkdirSync(path.join(basis, 'Trivelo'), { recursive: true });
  fs.writeFileSync(path.join(basis, 'Trivelo', 'instellingen.json'),
    '{"taal":"nl","taalGekozen":true,"vouwStandaard":"open"}');
  host = await startHost({ basis });
  browser = await startBrowser();
});

test.after(async () => {
  if (browser) await browser.sluit();
  if (host) await host.stop();
});

// ---- checks, run inside the page; each gives a list of faults as texts ----------

// Every element the focus can reach (the tab order, the headings and status
// lines the page focuses, the skip link) shows an indicator when focused: an
// outline or a border that is not there without the focus, drawn in a colour
// other than the canvas behind it.
function focusFouten() {
  const fouten = [];
  const wie = (el) => el.tagName.toLowerCase() + (el.id ? '#' + el.id : '') + ' "' +
    (el.textContent || el.getAttribute('aria-label') || '').trim().slice(0, 40) + '"';
  const inhoud = document.getElementById('inhoud');
  const doelen = Array.from(document.querySelectorAll('a[href], button, select, input, textarea, [tabindex]'))
    .filter((el) => el !== inhoud && !el.disabled && !el.closest('.onzichtbaar, [hidden]') &&
      (el.classList.contains('springlink') || el.checkVisibility()));
  const doek = getComputedStyle(document.body).backgroundColor;
  const rand = (c) => ['Top', 'Right', 'Bottom', 'Left']
    .map((k) => c['border' + k + 'Style'] + ' ' + c['border' + k + 'Width'] + ' ' + c['border' + k + 'Color']).join(', ');
  const zichtbaarStreepje = (stijl, breedte, kleur) => stijl !== 'none' && stijl !== 'hidden' &&
    parseFloat(breedte) >= 2 && kleur !== doek && !/rgba\(.*, 0\)$/.test(kleur);
  for (const el of doelen) {
    const voor = getComputedStyle(el);
    const zonder = { outline: voor.outlineStyle === 'none' ? 'none' : voor.outlineStyle + voor.outlineWidth + voor.outlineColor,
      rand: rand(voor) };
    el.focus();
    if (document.activeElement !== el) {
      fouten.push(wie(el) + ' cannot take the focus');
      continue;
    }
    const c = getComputedStyle(el);
    const lijn = zichtbaarStreepje(c.outlineStyle, c.outlineWidth, c.outlineColor) &&
      (c.outlineStyle + c.outlineWidth + c.outlineColor) !== zonder.outline;
    const kader = rand(c) !== zonder.rand && ['Top', 'Right', 'Bottom', 'Left'].every((k) =>
      zichtbaarStreepje(c['border' + k + 'Style'], c['border' + k + 'Width'], c['border' + k + 'Color']));
    if (!lijn && !kader) {
      fouten.push(wie(el) + ' shows no focus: outline ' + c.outlineStyle + ' ' + c.outlineWidth + ' ' + c.outlineColor +
        ', border ' + rand(c));
    }
  }
  return { fouten, aantal: doelen.length };
}

// Marks whose meaning must not hang on colour, each with what still tells it
// apart when the system has replaced every colour.
function betekenisFouten() {
  const fouten = [];
  const doek = getComputedStyle(document.body).backgroundColor;
  const leeg = (k) => /rgba\(.*, 0\)$/.test(k) || k === 'transparent';
  const randBreedte = (c) => parseFloat(c.borderLeftWidth);
  const kenmerk = (c) => [c.fontWeight, c.textDecorationLine, c.borderTopWidth, c.borderTopStyle, c.outlineStyle].join(' ');
  const gezien = { vouw: 0, huidig: 0, eigen: 0, waarschuwing: 0, hoofd: 0 };

  // The triangle of a collapsible section: a visible triangle (one side
  // drawn, the others see-through), pointing another way when opened.
  for (const knop of document.querySelectorAll('#inhoud button.vouw')) {
    gezien.vouw++;
    const stand = knop.getAttribute('aria-expanded');
    const vorm = {};
    for (const s of ['false', 'true']) {
      knop.setAttribute('aria-expanded', s);
      for (const a of document.getAnimations()) a.finish();  // the turn of the triangle, done at once
      const c = getComputedStyle(knop, '::before');
      vorm[s] = { transform: c.transform, links: c.borderLeftColor, rest: [c.borderTopColor, c.borderBottomColor],
        breed: parseFloat(c.borderLeftWidth) };
    }
    knop.setAttribute('aria-expanded', stand);
    for (const a of document.getAnimations()) a.finish();
    const achter = getComputedStyle(knop).backgroundColor;
    const v = vorm.false;
    if (v.breed < 4 || leeg(v.links) || v.links === achter) fouten.push('section marker invisible: ' + JSON.stringify(v));
    if (!v.rest.every(leeg)) fouten.push('section marker is a block, not a triangle: ' + JSON.stringify(v));
    if (vorm.false.transform === vorm.true.transform) fouten.push('section marker the same open and closed');
  }

  // The current entry of the menu against the others.
  const huidig = document.querySelector('nav#menu button[aria-current="page"]');
  const ander = document.querySelector('nav#menu button:not([aria-current])');
  if (huidig && ander) {
    gezien.huidig++;
    const h = getComputedStyle(huidig);
    const a = getComputedStyle(ander);
    if (h.textDecorationLine === a.textDecorationLine && randBreedte(h) === randBreedte(a)) {
      fouten.push('current menu entry marked by colour only: ' + kenmerk(h) + ' / ' + kenmerk(a));
    }
  }

  // The own club's row in a table against another row.
  for (const rij of document.querySelectorAll('#inhoud tr.eigen')) {
    gezien.eigen++;
    const ander = rij.parentElement.querySelector('tr:not(.eigen)');
    const c = getComputedStyle(rij);
    const zonder = ander ? getComputedStyle(ander) : null;
    const omlijnd = c.outlineStyle !== 'none' && parseFloat(c.outlineWidth) >= 2 && c.outlineColor !== doek;
    if (!omlijnd || (zonder && kenmerk(c) === kenmerk(zonder))) fouten.push('own row marked by colour only: ' + kenmerk(c));
  }

  // A warning box against an ordinary box (or a plain 1 px line).
  for (const w of document.querySelectorAll('#inhoud .waarschuwing')) {
    gezien.waarschuwing++;
    const c = getComputedStyle(w);
    if (c.borderLeftStyle === 'solid' && randBreedte(c) <= 2) fouten.push('warning marked by colour only: ' + kenmerk(c));
  }

  // The main action against an ordinary button.
  const gewoon = document.querySelector('#inhoud button:not(.hoofd):not(.vouw):not(:disabled)');
  for (const k of document.querySelectorAll('#inhoud button.hoofd')) {
    gezien.hoofd++;
    const c = getComputedStyle(k);
    if (gewoon && randBreedte(c) <= randBreedte(getComputedStyle(gewoon))) {
      fouten.push('main action marked by colour only: ' + kenmerk(c));
    }
  }

  // A disabled button stays readable and unlike an enabled one.
  for (const k of document.querySelectorAll('#inhoud button:disabled')) {
    const c = getComputedStyle(k);
    if (parseFloat(c.opacity) < 1 || (gewoon && c.color === getComputedStyle(gewoon).color)) {
      fouten.push('disabled button unreadable or unmarked: ' + c.color + ' ' + c.opacity);
    }
  }
  // A pressed or chosen state drawn by the page (not a native control) against
  // its neighbour that is not.
  for (const [staat, ja, nee] of [['aria-pressed', 'true', 'false'], ['aria-selected', 'true', 'false'],
    ['aria-checked', 'true', 'false']]) {
    for (const el of document.querySelectorAll(`[${staat}="${ja}"]:not(input)`)) {
      const buur = el.parentElement.closest('[role], ul, ol, div, p') || el.parentElement;
      const ander = buur.querySelector(`[${staat}="${nee}"]`);
      if (ander && kenmerk(getComputedStyle(el)) === kenmerk(getComputedStyle(ander))) {
        fouten.push(staat + ' marked by colour only: ' + kenmerk(getComputedStyle(el)));
      }
    }
  }
  return { fouten, gezien };
}

// Nothing sticks out of the window (except inside a region that scrolls on
// purpose), nothing is cut off by its box, and the page never scrolls sideways.
function knipFouten() {
  const fouten = [];
  const breed = document.documentElement.clientWidth;
  if (document.documentElement.scrollWidth > breed) {
    fouten.push('the page scrolls sideways: ' + document.documentElement.scrollWidth + ' > ' + breed);
  }
  const wie = (el) => el.tagName.toLowerCase() + (el.id ? '#' + el.id : '') + (el.className ? '.' + el.className : '') +
    ' "' + el.textContent.trim().slice(0, 40) + '"';
  const schuift = (el) => {
    for (let o = el.parentElement; o; o = o.parentElement) {
      if (/auto|scroll/.test(getComputedStyle(o).overflowX)) return true;
    }
    return false;
  };
  for (const el of document.body.querySelectorAll('*')) {
    if (el.closest('.onzichtbaar, .springlink, [hidden], script, noscript') || !el.checkVisibility()) continue;
    const c = getComputedStyle(el);
    const r = el.getBoundingClientRect();
    if (r.width === 0 && r.height === 0) continue;
    if ((r.right > breed + 0.5 || r.left < -0.5) && !schuift(el)) {
      fouten.push(wie(el) + ' outside the window: ' + Math.round(r.left) + '..' + Math.round(r.right));
    }
    if (/hidden|clip/.test(c.overflowX + c.overflowY) &&
      (el.scrollWidth > el.clientWidth + 1 || el.scrollHeight > el.clientHeight + 1)) {
      fouten.push(wie(el) + ' cut off: ' + el.scrollWidth + 'x' + el.scrollHeight + ' in ' + el.clientWidth + 'x' + el.clientHeight);
    }
    if (c.textOverflow === 'ellipsis' && el.scrollWidth > el.clientWidth) fouten.push(wie(el) + ' shortened with an ellipsis');
  }
  return fouten;
}

// ---- the walk --------------------------------------------------------------------------

// The screens in the order a new manager meets them: how to get there from
// the screen before, the screen the frame then shows, and what is on it.
const SCHERMEN = [
  ['start, a new game', async () => {}, 'start', '#b-nieuw'],
  ['overview', async (p) => {
    await p.fill('#naam', 'Kleur');
    await p.focus('#b-nieuw');
    await p.keyboard.press('Enter');
  }, 'overzicht', '#b-doorgaan'],
  ['squad', (p) => menu(p, 'selectie'), 'selectie', 'table'],
  ['line-up and tactics', (p) => menu(p, 'opstelling'), 'opstelling', 'select'],
  ['league table', (p) => menu(p, 'stand'), 'stand', 'tr.eigen'],
  ['match day, a place in the line-up left empty', async (p) => {
    await p.evaluate(async () => {
      while (!Engine.DAG.wedstrijdVandaag(Kader.spel())) await Kader.ACTIES.doorgaan();
      Kader.spel().opstelling.basis[10] = null;
    });
    await menu(p, 'wedstrijd');
  }, 'wedstrijd', '.waarschuwing #b-aanvullen'],
  ['match screen before kick-off', async (p) => {
    await p.focus('#b-aanvullen');
    await p.keyboard.press('Enter');
  }, 'wedstrijd', '#b-aftrap'],
  ['settings', (p) => menu(p, 'instellingen'), 'instellingen', '#vouw-standaard'],
  ['start with a game', (p) => menu(p, 'start'), 'start', '#b-nieuw'],
];

// Opens a screen through its menu entry, by keyboard.
async function menu(p, naam) {
  await p.focus(`nav#menu button[data-naar="${naam}"]`);
  await p.keyboard.press('Enter');
}

for (const schema of ['light', 'dark']) {
  test(`forced colours on a ${schema} base at 320 px: focus, marks, no clipping and axe on every screen`, async () => {
    const p = await browser.context.newPage();
    const fouten = [];
    p.on('pageerror', (e) => fouten.push(e.message));
    p.on('dialog', (d) => d.accept());  // yes, replace the stored game
    await p.emulateMedia({ colorScheme: schema, forcedColors: 'active' });
    await p.setViewportSize(SMAL);
    await p.addInitScript(luisterMee);
    await p.goto(host.adres + '?test=1');
    await wachtOpStart(p);
    try {
      assert.equal(await p.evaluate(() => matchMedia('(forced-colors: active)').matches), true);
      const gezien = {};
      for (const [wat, erheen, naam, kenmerk] of SCHERMEN) {
        await erheen(p);
        await p.waitForFunction(([n, k]) => Kader.toestand.scherm === n && App.gereed &&
          document.querySelectorAll('#inhoud > *').length === 1 && document.querySelector('#inhoud ' + k),
        [naam, kenmerk], { timeout: 60000 });
        // The player arrives by keyboard: the focus is shown from here on.
        await p.keyboard.press('Tab');
        const betekenis = await p.evaluate(betekenisFouten);
        assert.deepEqual(betekenis.fouten, [], `${schema} ${wat}: marks`);
        for (const [k, n] of Object.entries(betekenis.gezien)) gezien[k] = (gezien[k] || 0) + n;
        const focus = await p.evaluate(focusFouten);
        assert.deepEqual(focus.fouten, [], `${schema} ${wat}: focus`);
        assert.ok(focus.aantal > 2, `${schema} ${wat}: only ${focus.aantal} elements take the focus`);
        assert.deepEqual(await p.evaluate(knipFouten), [], `${schema} ${wat}: clipping at 320 px`);
        const v = await axe(p);
        assert.deepEqual(v, [], `${schema} ${wat}: ${JSON.stringify(v, null, 1)}`);
      }
      // The walk met every kind of mark at least once, so none was checked on nothing.
      for (const k of ['vouw', 'huidig', 'eigen', 'waarschuwing', 'hoofd']) assert.ok(gezien[k] > 0, `${schema}: no ${k} seen`);
      assert.deepEqual(fouten, []);
    } finally {
      await p.close();
    }
  });
}
