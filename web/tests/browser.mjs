// The page in headless Chromium, driven as a person would: typing, the mode
// and digits by keyboard alone, a bad input, the address, the picture's
// markers against the axes and its labels against each other, the solver in
// a Worker, the single file, and phone and wide screens. Saves screenshots.
// Usage: node browser.mjs page-folder native-cubic chromium screenshot-folder hostile-decimals
// Exits 77 (skipped) where chromium or the npm packages are missing.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import {existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync} from 'node:fs';
import {createServer} from 'node:http';
import {tmpdir} from 'node:os';
import {basename, join, resolve} from 'node:path';
import {pathToFileURL} from 'node:url';

import {coefficientTexts, nativeRun} from './common.mjs';

const SKIP = 77;
const [pageDir, cubic, chromium, shots, hostileDecimals] = process.argv.slice(2);
if (!chromium || !existsSync(chromium)) {
  console.log('browser: no chromium, skipped');
  process.exit(SKIP);
}
let puppeteer;
try {
  puppeteer = (await import('puppeteer-core')).default;
} catch (error) {
  console.log('browser: puppeteer-core is not installed (npm ci in web/), skipped');
  process.exit(SKIP);
}

const pageUrl = pathToFileURL(join(pageDir, 'index.html')).href;
const profile = mkdtempSync(join(tmpdir(), 'cubic-chromium-'));
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  userDataDir: profile,
  args: [
    '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync',
    ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [])
  ],
});
const page = await browser.newPage();
await page.setViewport({width: 800, height: 1000});
const problems = [];
let dialogs = 0;
page.on('pageerror', (error) => problems.push('page error: ' + error.message));
page.on('console', (message) => {
  if (message.type() === 'error' || /Content Security Policy/.test(message.text())) {
    problems.push('console: ' + message.text().slice(0, 200));
  }
});
page.on('dialog', async (dialog) => {
  ++dialogs;
  await dialog.dismiss();
});

const solves = () => page.evaluate(() => Number(document.documentElement.dataset.solves || 0));
async function solvedAfter(before) {
  await page.waitForFunction(
      (n) => Number(document.documentElement.dataset.solves || 0) > n, {}, before);
}
async function open(query) {
  await page.goto(pageUrl + query);
  await solvedAfter(0);
}
const text = (selector) => page.$eval(selector, (e) => e.textContent);
function native(args) {
  const run = nativeRun(cubic, ['--strict', ...args]);
  return run.out;
}
// Replaces a field's text by typing, as a person would: select all, type.
async function retype(id, value) {
  const before = await solves();
  await page.focus('#' + id);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  if (value === '') {
    await page.keyboard.press('Backspace');
  }
  await page.keyboard.type(value);
  await solvedAfter(before);
}

// Sets the fields and options at once and solves, as Enter in a field does.
async function enter(texts, exact, digits = 6, on = page) {
  const before = await on.evaluate(() => Number(document.documentElement.dataset.solves || 0));
  await on.evaluate((values, mode, n) => {
    ['a', 'b', 'c', 'd'].forEach((name, k) => {
      document.getElementById(name).value = values[k];
    });
    document.querySelector(`input[value=${mode}]`).checked = true;
    document.getElementById('digits').value = String(n);
    document.getElementById('a').dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter'}));
  }, texts, exact ? 'exact' : 'formula', digits);
  await on.waitForFunction(
      (n) => Number(document.documentElement.dataset.solves || 0) > n, {}, before);
}

// The markers and labels of one picture with the map of its axes, read from the drawn ticks.
async function markers(svgId) {
  return page.$eval('#' + svgId, (svg) => {
    const ticks = (cls) => [...svg.querySelectorAll('text.' + cls)].map(
        (t) => ({value: Number(t.dataset.value), at: Number(t.dataset.at)}));
    const axis = svg.querySelector('line.x-axis');
    const box = (e) => {
      const b = e.getBBox();
      return {x: b.x, y: b.y, w: b.width, h: b.height};
    };
    return {
      xTicks: ticks('x-tick'),
      yTicks: ticks('y-tick'),
      axisY: axis ? Number(axis.getAttribute('y1')) : NaN,
      frame: {
        left: Number(svg.dataset.left), right: Number(svg.dataset.right),
        top: Number(svg.dataset.top), bottom: Number(svg.dataset.bottom)
      },
      names: [...svg.querySelectorAll('text.axis-name')].map((t) => t.textContent),
      roots: [...svg.querySelectorAll('circle.root')].map((c) => ({
        labels: c.dataset.labels.split(' '),
        re: c.dataset.re,
        im: c.dataset.im,
        cx: Number(c.getAttribute('cx')),
        cy: Number(c.getAttribute('cy'))
      })),
      curve: (() => {
        const path = svg.querySelector('path.curve');
        return path ? path.getAttribute('d').slice(1).split('L').map((p) => p.split(',').map(Number)) : [];
      })(),
      turns: [...svg.querySelectorAll('circle.turn')].map(
          (c) => ({x: Number(c.dataset.x), cy: Number(c.getAttribute('cy'))})),
      labels: [...svg.querySelectorAll('g.label')].map((g) => ({
        kind: g.getAttribute('class'),
        labels: (g.dataset.labels || '').split(' '),
        side: g.dataset.side,
        text: g.querySelector('text').textContent,
        box: box(g.querySelector('text')),
        back: box(g.querySelector('rect'))
      })),
    };
  });
}

// Where value lies on an axis, by its first and last drawn ticks.
function along(ticks, value) {
  const first = ticks[0];
  const last = ticks[ticks.length - 1];
  const part = (value / 2 - first.value / 2) / (last.value / 2 - first.value / 2);
  return first.at + part * (last.at - first.at);
}

function rootLines(report) {
  return report.split('\n').slice(1, -1).map((line) => {
    const [, label, re, im] = /^(x\d)=\(([^,]*),([^)]*)\)$/.exec(line);
    return {label, re, im};
  });
}

const isZero = (t) => /^-?0*\.?0*(e[+-]?\d+)?$/.test(t);

// Every root of the report is marked where the axes put its printed value,
// or at the edge it lies beyond, and its label holds its printed digits.
function checkGraph(graph, report) {
  const real = rootLines(report).filter((r) => isZero(r.im));
  assert.ok(graph.xTicks.length >= 2, 'graph has x ticks');
  for (const r of real) {
    const marker = graph.roots.find((m) => m.labels.includes(r.label));
    if (!marker) {
      assert.ok(
          graph.labels.some((l) => l.kind.includes('edge') && l.labels.includes(r.label)),
          `${r.label} at the edge`);
      continue;
    }
    assert.equal(marker.re, r.re, `${r.label}: the printed value`);
    assert.ok(
        Math.abs(marker.cx - along(graph.xTicks, Number(r.re))) < 0.5, `${r.label}: x position`);
    assert.ok(Math.abs(marker.cy - graph.axisY) < 0.01, `${r.label}: on the x axis`);
  }
}

function checkPlane(plane, report) {
  for (const r of rootLines(report)) {
    const marker = plane.roots.find((m) => m.labels.includes(r.label));
    if (!marker) {
      assert.ok(plane.labels.some((l) => l.labels.includes(r.label)), `${r.label} at the plane's edge`);
      continue;
    }
    assert.equal(marker.re + ',' + marker.im, r.re + ',' + r.im, `${r.label}: the printed value`);
    assert.ok(
        Math.abs(marker.cx - along(plane.xTicks, Number(r.re))) < 0.5, `${r.label}: re position`);
    assert.ok(
        Math.abs(marker.cy - along(plane.yTicks, Number(r.im))) < 0.5, `${r.label}: im position`);
  }
}

// Every text of a picture (ticks, axis names) inside the drawing.
async function textsInside(svgId, what) {
  const outside = await page.$eval('#' + svgId, (svg) => {
    const width = svg.viewBox.baseVal.width;
    const height = svg.viewBox.baseVal.height;
    return [...svg.querySelectorAll('text')].filter((t) => {
      const b = t.getBBox();
      return b.x < -0.5 || b.y < -0.5 || b.x + b.width > width + 0.5 || b.y + b.height > height + 0.5;
    }).map((t) => t.textContent);
  });
  assert.deepEqual(outside, [], what + ': texts inside the drawing');
}

// No two labels meet, and none leaves the frame.
function checkLabels(picture, what) {
  const {frame, labels} = picture;
  const meet = (p, q) => p.x < q.x + q.w && q.x < p.x + p.w && p.y < q.y + q.h && q.y < p.y + p.h;
  for (const [i, l] of labels.entries()) {
    for (const b of [l.box, l.back]) {
      assert.ok(
          b.x >= frame.left - 0.5 && b.x + b.w <= frame.right + 0.5 && b.y >= frame.top - 0.5 &&
              b.y + b.h <= frame.bottom + 0.5,
          `${what}: "${l.text}" inside the frame ${JSON.stringify(b)} ${JSON.stringify(frame)}`);
    }
    for (const m of labels.slice(i + 1)) {
      assert.ok(!meet(l.back, m.back), `${what}: "${l.text}" and "${m.text}" apart`);
    }
    // The curve passes no label: no point of it inside a label's box.
    const b = l.box;
    for (let k = 1; k < picture.curve.length; ++k) {
      const [[x0, y0], [x1, y1]] = [picture.curve[k - 1], picture.curve[k]];
      for (let t = 0; t <= 1; t += 0.125) {
        const [x, y] = [x0 + (x1 - x0) * t, y0 + (y1 - y0) * t];
        assert.ok(!(x > b.x && x < b.x + b.w && y > b.y && y < b.y + b.h && y >= frame.top && y <= frame.bottom),
                  `${what}: the curve crosses "${l.text}"`);
      }
    }
  }
}

async function checkPicture(report, what = '') {
  const shown = await page.$eval('#picture-message', (e) => e.hidden);
  if (!shown) return;
  const graph = await markers('graph');
  checkGraph(graph, report);
  checkLabels(graph, what + ' graph');
  await textsInside('graph', what);
  if (!(await page.$eval('#plane-figure', (e) => e.hidden))) {
    const plane = await markers('plane');
    checkPlane(plane, report);
    checkLabels(plane, what + ' plane');
    await textsInside('plane', what);
  }
}

async function test(name, body) {
  const started = Date.now();
  await body();
  console.log(`browser: ${name}: ok (${((Date.now() - started) / 1000).toFixed(1)} s)`);
}

mkdirSync(shots, {recursive: true});

await test('the answer first: roots as written, in words, above the fold', async () => {
  await open('?a=1&b=-6&c=11&d=-6');
  const report = await text('#report');
  assert.equal(report, native(['--exact', '1', '-6', '11', '-6']));
  assert.equal(await page.evaluate(() => document.documentElement.dataset.solver), 'worker');
  assert.equal(await text('#command'), 'LC_ALL=C cubic --strict --exact --digits 6 1 -6 11 -6');
  assert.deepEqual(
      await page.$$eval('#roots li', (list) => list.map((e) => e.textContent)),
      ['x\u2080 = 1', 'x\u2081 = 2', 'x\u2082 = 3']);
  assert.equal(await text('#words'), 'Three distinct real roots.');
  await checkPicture(report);
  assert.equal((await markers('graph')).roots.length, 3);
  await open('?a=1&b=0&c=3&d=-4&mode=formula');
  assert.deepEqual(
      await page.$$eval('#roots li .value', (list) => list.map((e) => e.textContent)),
      ['1', '\u22120.5 + 1.93649i', '\u22120.5 \u2212 1.93649i']);
  const cases = [
    ['?a=1&b=-3&c=3&d=-1', 'A triple root at 1.'],
    ['?a=1&b=-4&c=5&d=-2', 'A double root at 1 and a simple root at 2.'],
    ['?a=1&b=0&c=3&d=-4', 'One real root and a complex-conjugate pair.'],
    ['?a=0&b=1&c=0&d=-4', 'A = 0: a quadratic with two distinct real roots.'],
    ['?a=0&b=1&c=2&d=1', 'A = 0: a quadratic with a double root at \u22121.'],
    ['?a=0&b=0&c=2&d=-4', 'A = b = 0: a linear equation with one root.'],
    ['?a=1e-20&b=1&c=-3&d=2', 'Three distinct real roots.'],
  ];
  for (const [query, words] of cases) {
    await open(query);
    assert.equal(await text('#words'), words, query);
  }
  // Above the fold: the fields and the roots on a phone; the picture beside them on a wide screen.
  for (const [width, height, scheme] of [[360, 740, 'light'], [1280, 800, 'light'],
                                         [360, 740, 'dark'], [1280, 800, 'dark']]) {
    await page.setViewport({width, height});
    await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
    await open('?a=1&b=0&c=3&d=-4');
    const bottom = (selector) => page.$eval(selector, (e) => e.getBoundingClientRect().bottom);
    assert.ok(await bottom('#words') <= height, `the roots above the fold at ${width}`);
    if (width > 1000) {
      assert.ok(await bottom('#graph') <= height, 'the curve above the fold');
      const [roots, graph] = await page.$$eval(
          ['#roots', '#graph'].join(','), (list) => list.map((e) => e.getBoundingClientRect().left));
      assert.ok(graph > roots + 300, 'the curve beside the roots');
    }
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth));
    await page.screenshot({path: join(shots, `page-${width}-${scheme}.png`)});
  }
  await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: 'light'}]);
  await page.setViewport({width: 800, height: 1000});
});

await test('the live region announces the roots', async () => {
  await open('?a=1&b=-6&c=11&d=-6');
  const tree = await page.accessibility.snapshot();
  const all = [];
  const walk = (node) => {
    all.push(node);
    (node.children || []).forEach(walk);
  };
  walk(tree);
  const status = all.find((n) => n.role === 'status');
  const texts = [status.name || '', ...(status.children || []).map((c) => c.name)].join(' ');
  assert.match(texts, /three distinct real roots: 1, 2 and 3/);
  assert.equal(await page.$eval('#announce', (e) => e.getAttribute('aria-live')), 'polite');
});

await test('the y axis reads f(x)', async () => {
  await open('?a=1&b=-6&c=11&d=-6');
  let graph = await markers('graph');
  assert.deepEqual(graph.names, ['x', 'f(x)']);
  // The turning points at 2 -+ 1/sqrt(3), where f is +-0.3849.
  const f = (x) => ((x - 6) * x + 11) * x - 6;
  for (const t of graph.turns) {
    assert.ok(Math.abs(t.cy - along(graph.yTicks, f(t.x))) < 0.5, 'a turning point at f(x)');
  }
  assert.ok(graph.yTicks.some((t) => Math.abs(t.value) >= 0.3));
  await open('?a=0&b=0&c=2&d=-4');
  graph = await markers('graph');
  assert.ok(Math.min(...graph.yTicks.map((t) => t.value)) <= -3, 'f runs down to -4');
  assert.match(await text('#graph-caption'), /the line f\(x\) = c·x \+ d/);
  // Beyond the doubles: f(x) scaled, and the axis says by what.
  await open('?a=1e400&b=1&c=1&d=-2e400');
  if (await page.$eval('#picture-message', (e) => e.hidden)) {
    graph = await markers('graph');
    assert.match(graph.names[1], /^f\(x\) × 10⁻[⁰¹²³⁴⁵⁶⁷⁸⁹]+$/);
  }
});

await test('the roots\' digits are the report\'s, dressed', async () => {
  for (const [texts, exact, digits] of [[['1e-20', '1', '-3', '2'], false, 6],
                                        [['1e-20', '1', '-3', '2'], true, 6],
                                        [['2', '-3', '5', '7'], true, 17],
                                        [['5e-324', '1.7976931348623157e308', '0', '1'], true, 6]]) {
    await enter(texts, exact, digits);
    const report = await text('#report');
    const dress = (t) => t.replace(/-/g, '\u2212').replace(/e([+\u2212])0*(\d+)$/, (m, s, n) =>
        ' × 10' + (s === '\u2212' ? '⁻' : '') + [...n].map((d) => '⁰¹²³⁴⁵⁶⁷⁸⁹'[d]).join(''));
    const shown = await page.$$eval('#roots li .value', (list) => list.map((e) => e.textContent));
    rootLines(report).forEach((r, i) => {
      assert.ok(shown[i].startsWith(dress(r.re)), `${shown[i]} from ${r.re}`);
    });
  }
});

await test('a conjugate pair, mirrored in the real axis', async () => {
  await open('?a=1&b=0&c=0&d=-8&mode=formula');
  const report = await text('#report');
  assert.equal(report, native(['--digits', '6', '1', '0', '0', '-8']));
  await checkPicture(report);
  const plane = await markers('plane');
  const [x1, x2] = [plane.roots.find((r) => r.labels.includes('x1')),
                    plane.roots.find((r) => r.labels.includes('x2'))];
  assert.ok(Math.abs(x1.cx - x2.cx) < 0.01 && Math.abs((x1.cy + x2.cy) / 2 - plane.axisY) < 0.01);
  assert.equal((await markers('graph')).roots.length, 1);
});

await test('typing: a bad coefficient is marked at its field, nothing is solved', async () => {
  await open('?a=1&b=-6&c=11&d=-6');
  await retype('b', '2x');
  assert.equal(await page.$eval('#b', (e) => e.getAttribute('aria-invalid')), 'true');
  assert.equal(await text('#b-error'), 'not a number: \'2x\' (coefficient b)');
  assert.equal(await page.$eval('#a', (e) => e.getAttribute('aria-invalid')), null);
  assert.equal(await text('#report'), '');
  assert.deepEqual(
      await page.$$eval('#copy-report, #copy-command', (list) => list.map((b) => b.disabled)),
      [true, true]);
  assert.equal((await markers('graph')).roots.length, 0);
  await retype('d', '');
  assert.equal(await text('#d-error'), 'empty: a number is needed');
  assert.equal(await text('#b-error'), 'not a number: \'2x\' (coefficient b)');
  await retype('d', '-6');
  await retype('b', '-6');
  assert.equal(await page.$eval('#b', (e) => e.getAttribute('aria-invalid')), null);
  assert.equal(await text('#report'), native(['--exact', '1', '-6', '11', '-6']));
  assert.deepEqual(
      await page.$$eval('#copy-report, #copy-command', (list) => list.map((b) => b.disabled)),
      [false, false]);
});

await test('markup in the address stays text; a lone surrogate is U+FFFD', async () => {
  const attack = '<img src=x onerror=alert(1)>';
  // Every element the page makes after loading, but the digits' options,
  // the roots' items and the pictures'.
  await page.evaluateOnNewDocument(() => {
    window.addedElements = [];
    document.addEventListener('DOMContentLoaded', () => {
      new MutationObserver((records) => {
        for (const node of records.flatMap((r) => [...r.addedNodes])) {
          if (node.nodeType === Node.ELEMENT_NODE && !['option', 'li', 'span'].includes(node.localName) &&
              node.namespaceURI !== 'http://www.w3.org/2000/svg') {
            window.addedElements.push(node.localName);
          }
        }
      }).observe(document, {childList: true, subtree: true});
    });
  });
  const others =
      ['"><svg/onload=alert(2)>', 'javascript:alert(3)', '</pre><script>alert(4)</script>'];
  await open(
      '?a=' + encodeURIComponent(attack) + '&' +
      others.map((t, i) => 'bcd'[i] + '=' + encodeURIComponent(t)).join('&'));
  assert.equal(await page.$eval('#a', (e) => e.value), attack.replace(/ /g, '+'));
  assert.equal(await text('#a-error'), `not a number: '${attack.replace(/ /g, '+')}' (coefficient a)`);
  assert.equal(await page.$$eval('img', (list) => list.length), 0);
  assert.deepEqual(await page.evaluate(() => window.addedElements), []);
  // A NUL would end the module's C string early: "1\0x" is not read as 1.
  await open('?a=1%00x&b=-6&c=11&d=-6');
  assert.equal(await text('#a-error'), 'not a number: \'1\\uFFFDx\' (coefficient a)');
  assert.equal(await text('#report'), '');
  await enter(['1\ud800', '-6', '11', '-6'], true);
  assert.equal(await text('#a-error'), 'not a number: \'1\\uFFFD\' (coefficient a)');
  assert.equal(dialogs, 0);
  const csp = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (e) => e.content);
  assert.match(csp, /script-src 'self' 'wasm-unsafe-eval' 'sha256-[^']+'; worker-src blob:/);
});

await test('the address: values taken, values refused with a message, and rewritten', async () => {
  await open('?a=1&b=-6&c=11&d=-6');
  await retype('a', '2');
  await retype('d', '-6.5');
  assert.equal(await page.evaluate(() => window.location.search), '?a=2&b=-6&c=11&d=-6.5');
  await page.reload();
  await solvedAfter(0);
  assert.deepEqual(
      await page.$$eval('input[type=text]', (list) => list.map((e) => e.value)),
      ['2', '-6', '11', '-6.5']);
  assert.equal(await text('#report'), native(['--exact', '2', '-6', '11', '-6.5']));
  const refused = [
    ['digits=18', 'digits=18 is not 1 to 17: showing 6 digits.'],
    ['digits=abc', 'digits=abc is not 1 to 17: showing 6 digits.'],
    ['digits=0', 'digits=0 is not 1 to 17: showing 6 digits.'],
    ['digits=-1', 'digits=-1 is not 1 to 17: showing 6 digits.'],
    ['digits=6.5', 'digits=6.5 is not 1 to 17: showing 6 digits.'],
    ['digits=0x10', 'digits=0x10 is not 1 to 17: showing 6 digits.'],
    ['mode=garbage', 'mode=garbage is not exact or formula: showing exact roots.'],
  ];
  for (const [query, message] of refused) {
    await open('?a=1&b=-6&c=11&d=-6&' + query);
    assert.equal(await text('#address-note'), message);
    assert.equal(await page.$eval('#address-note', (e) => e.hidden), false);
    assert.equal(await page.evaluate(() => window.location.search), '?a=1&b=-6&c=11&d=-6');
  }
  await open('?a=1&b=-6&c=11&d=-6&digits=17&mode=formula');
  assert.equal(await page.$eval('#address-note', (e) => e.hidden), true);
  assert.equal(await text('#report'), native(['--digits', '17', '1', '-6', '11', '-6']));
  // A hand-typed '+' is a plus; the page writes it %2B.
  await open('?a=1&b=1e+5&c=+3&d=-6');
  assert.equal(await page.$eval('#b', (e) => e.value), '1e+5');
  assert.equal(await text('#report'), native(['--exact', '1', '1e+5', '+3', '-6']));
  assert.equal(await page.evaluate(() => window.location.search), '?a=1&b=1e%2B5&c=%2B3&d=-6');
});

await test('keyboard alone: fields, mode, digits, copy', async () => {
  await open('?a=1&b=-6&c=11&d=-6');
  await page.evaluate(() => document.activeElement.blur());
  const order = [];
  for (let i = 0; i < 7; ++i) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => document.activeElement.id || document.activeElement.name));
  }
  assert.deepEqual(order, ['a', 'b', 'c', 'd', 'mode', 'digits', 'report']);
  for (let i = 0; i < 6; ++i) {
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
  }
  assert.equal(await page.evaluate(() => document.activeElement.id), 'a');
  for (const value of ['1', '0', '0', '-2']) {
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await page.keyboard.type(value);
    await page.keyboard.press('Tab');
  }
  let before = await solves();
  await page.keyboard.press('ArrowDown');  // the radio group: exact -> formula
  await solvedAfter(before);
  assert.equal(await page.$eval('input[value=formula]', (e) => e.checked), true);
  await page.keyboard.press('Tab');
  before = await solves();
  await page.keyboard.press('ArrowDown');  // digits 6 -> 7
  await solvedAfter(before);
  assert.equal(await text('#report'), native(['--digits', '7', '1', '0', '0', '-2']));
  assert.equal(await text('#command'), 'LC_ALL=C cubic --strict --digits 7 1 0 0 -2');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'copy-report');
  await page.keyboard.press('Enter');
  await page.waitForFunction(
      () => String(window.getSelection()).length > 0 ||
          document.getElementById('copy-report').textContent === 'Copied');
});

await test('spreads one window cannot show: marked at the edge with their values', async () => {
  await open('?a=1e-20&b=1&c=-3&d=2');
  let report = await text('#report');
  assert.equal(report, native(['--exact', '1e-20', '1', '-3', '2']));
  await checkPicture(report);
  let graph = await markers('graph');
  assert.deepEqual(graph.roots.map((r) => r.labels.join()), ['x1', 'x2']);
  const edge = graph.labels.find((l) => l.labels.includes('x0'));
  assert.equal(edge.side, 'left');
  assert.equal(edge.text, '\u2190 x\u2080 = \u22121 × 10²⁰');
  await open('?a=5e-324&b=1.7976931348623157e308&c=0&d=1');
  report = await text('#report');
  assert.equal(report, native(['--exact', '5e-324', '1.7976931348623157e308', '0', '1']));
  await checkPicture(report);
  graph = await markers('graph');
  // The far root, beyond the doubles, at the left edge with its printed value.
  assert.equal(Number(rootLines(report)[0].re), -Infinity);
  assert.equal(graph.labels.find((l) => l.labels.includes('x0')).side, 'left');
  await open('?a=5e-324&b=1.7976931348623157e308&c=0&d=1&mode=formula');
  report = await text('#report');
  assert.equal(report, native(['5e-324', '1.7976931348623157e308', '0', '1']));
  await checkPicture(report);
});

await test('the window rule, case by case', async () => {
  const cases = [
    [[-1e20, -6.666666666666667e19, 1, 1.5, 2], [1, 1.5, 2]],
    [[1e-6, 0.5, 1, 666666.5, 1e6], [1e-6, 0.5, 1]],
    [[-3, 1, 2], [-3, 1, 2]],
    [[0, 1, 1000], [0, 1, 1000]],
    [[0, 0.999, 1000], [0, 0.999]],
    [[1, 1 + 1e-12, 2], [1, 1 + 1e-12, 2]],
    [[7], [7]],
    [[], []],
  ];
  for (const [values, fitting] of cases) {
    assert.deepEqual(
        await page.evaluate((v) => window.cubicPicture.fitting(v), values), fitting,
        JSON.stringify(values));
  }
});

// The hard cases for labels, at a phone's widths and a wide screen's.
const HARD = [
  [['1', '-3', '3', '-1'], true, 6], [['1', '-3', '3', '-1'], false, 6],
  [['1', '-3.001', '2.003', '-0.001'], true, 17], [['1', '-3.001', '2.003', '-0.001'], false, 17],
  [['1e-20', '1', '-3', '2'], true, 6], [['1e-20', '1', '-3', '2'], false, 6],
  [['2', '-3', '5', '7'], true, 17], [['2', '-3', '5', '7'], false, 17],
  [['5e-324', '1.7976931348623157e308', '0', '1'], true, 17],
  [['0', '1', '0', '-4'], true, 17], [['0', '1', '2', '5'], true, 17], [['0', '0', '2', '-4'], true, 17],
  [['1.234567', '-2.345678e-100', '3.456789e-200', '4.567891e-300'], true, 17],
  [['1', '-6', '11', '-6'], true, 17], [['-1e300', '1e300', '3e299', '-2e300'], true, 6],
];
for (const width of [320, 360, 1280]) {
  await test(`labels apart and in the frame at ${width} px`, async () => {
    await page.setViewport({width, height: 900});
    await open('?a=1&b=-6&c=11&d=-6');
    for (const [texts, exact, digits] of HARD) {
      await enter(texts, exact, digits);
      const what = `${width} px, ${exact ? 'exact' : 'formula'} ${digits}: ${texts.join(' ')}`;
      await checkPicture(await text('#report'), what);
      assert.ok(
          await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), what);
    }
    await page.setViewport({width: 800, height: 1000});
  });
}

// Seeded equations of every kind, in both modes: the exact report is the
// program's, and every marker sits where the axes say its printed value is.
await test('seeded equations: reports and markers', async () => {
  await open('?a=1&b=-6&c=11&d=-6');
  for (const [i, texts] of coefficientTexts(80, 91).entries()) {
    const exact = i % 2 === 0;
    await enter(texts, exact);
    const report = await text('#report');
    if (exact) {
      assert.equal(report, native(['--exact', ...texts]), texts.join(' '));
    }
    await checkPicture(report, texts.join(' '));
  }
});

await test('degenerate equations: a plain message or the lower-degree curve', async () => {
  await open('?a=0&b=0&c=0&d=0');
  assert.equal(await text('#status'), 'cubic: every number is a root');
  assert.match(await text('#picture-message'), /every number is a root/);
  await open('?a=0&b=1&c=2&d=3&mode=formula');
  assert.equal(await text('#report'), native(['0', '1', '2', '3']));
  assert.match(await text('#picture-message'), /a = 0/);
  await open('?a=0&b=1&c=0&d=-4');
  const report = await text('#report');
  assert.equal(report, native(['--exact', '0', '1', '0', '-4']));
  assert.equal(await page.$eval('#picture-message', (e) => e.hidden), true);
  await checkPicture(report);
  assert.equal((await markers('graph')).roots.length, 2);
  assert.match(await text('#graph-caption'), /With a = 0, the parabola/);
  assert.equal(await page.$eval('#plane-figure', (e) => e.hidden), true);
  await open('?a=0&b=1&c=0&d=4');
  assert.match(await text('#plane-caption'), /quadratic’s two roots/);
  await open('?a=0&b=0&c=0&d=5');
  assert.match(await text('#graph-caption'), /no number is a root/);
  await open('?a=1e400&b=1&c=1&d=1&mode=formula');
  assert.match(await text('#picture-message'), /beyond the range of doubles/);
  await open('?a=1e400&b=1&c=1&d=-2e400');
  const run = nativeRun(cubic, ['--strict', '--exact', '1e400', '1', '1', '-2e400']);
  assert.equal(await text('#report'), run.out);
});

await test('the formula\'s note on far roots, and the way to the exact ones', async () => {
  await open('?a=1e-20&b=1&c=-3&d=2&mode=formula');
  assert.equal(await page.$eval('#note', (e) => e.hidden), false);
  assert.match(await text('#note-text'), /far from the true root.*cubic --exact 1e-20 1 -3 2 prints the true roots/);
  await page.focus('#show-exact');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('input[value=exact]').checked &&
      document.getElementById('report').textContent.includes('x0=(-1e+020'));
  assert.equal(await page.$eval('#note', (e) => e.hidden), true);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'report');
  await open('?a=1&b=-6&c=11&d=-6&mode=formula');
  assert.equal(await page.$eval('#note', (e) => e.hidden), true);
});

// The shown command, run by a POSIX shell with the native program as cubic,
// prints the page's report: spaces and tabs quoted, and a text that is not
// ASCII (a no-break space before the digits) read in the UTF-8 locale.
await test('the command line, through a shell', async () => {
  const bin = mkdtempSync(join(tmpdir(), 'cubic-shell-'));
  symlinkSync(resolve(cubic), join(bin, 'cubic'));
  try {
    for (const texts of [[' 1', '\t-6', '+11.', '-6e0'], ['\u00a01', '1.5d1', '-0', '1e400']]) {
      await enter(texts, true);
      const command = await text('#command');
      const run = spawnSync('sh', ['-c', command], {env: {PATH: bin + ':/usr/bin:/bin'}});
      assert.equal(run.stdout.toString(), await text('#report'), command);
    }
  } finally {
    rmSync(bin, {recursive: true});
  }
});

// No solve holds up the page: long tasks over hostile texts at exact mode's caps.
await test('never a frozen tab: no long task over 50 ms', async () => {
  const sets = [];
  if (hostileDecimals && existsSync(hostileDecimals)) {
    for (const [set, count] of [['near_multiple', 200], ['double_range_ends', 40]]) {
      const run = spawnSync(hostileDecimals, [set, String(count), '13']);
      sets.push(...run.stdout.toString().trim().split('\n').map((l) => l.split(' ')));
    }
  }
  sets.push(['1' + '7'.repeat(999), '-3', '2', '1'], ['1e-400', '1e400', '-1e400', '1e-399']);
  await open('?a=1&b=-6&c=11&d=-6');
  const result = await page.evaluate(async (list) => {
    const tasks = [];
    const observer = new PerformanceObserver((entries) => tasks.push(...entries.getEntries().map((e) => e.duration)));
    observer.observe({type: 'longtask', buffered: false});
    const root = document.documentElement;
    let worst = 0;
    for (const texts of list) {
      const before = Number(root.dataset.solves);
      ['a', 'b', 'c', 'd'].forEach((name, k) => {
        document.getElementById(name).value = texts[k];
      });
      document.getElementById('digits').value = '17';
      document.getElementById('a').dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter'}));
      while (Number(root.dataset.solves) === before) {
        await new Promise((r) => setTimeout(r, 2));
      }
      worst = Math.max(worst, Number(root.dataset.solverMs));
    }
    await new Promise((r) => setTimeout(r, 100));
    observer.disconnect();
    return {tasks, worst};
  }, sets);
  console.log(`browser: ${sets.length} hostile sets at 17 digits: slowest solve ${result.worst} ms ` +
      `in the Worker; long tasks on the page: ${result.tasks.length}` +
      (result.tasks.length ? `, longest ${Math.max(...result.tasks).toFixed(0)} ms` : ''));
  assert.ok(result.tasks.every((d) => d <= 50), JSON.stringify(result.tasks));
});

// Where new Worker throws, the page solves itself, and says so at once.
await test('without a Worker: solved in the page', async () => {
  const bare = await browser.newPage();
  const errors = [];
  bare.on('pageerror', (error) => errors.push(error.message));
  bare.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
  await bare.evaluateOnNewDocument(() => {
    window.Worker = function() {
      throw new Error('no Worker here');
    };
  });
  await bare.goto(pageUrl + '?a=1&b=-6&c=11&d=-6');
  await bare.waitForFunction(() => document.documentElement.dataset.solves);
  assert.equal(await bare.evaluate(() => document.documentElement.dataset.solver), 'page');
  assert.equal(await bare.$eval('#report', (e) => e.textContent), native(['--exact', '1', '-6', '11', '-6']));
  await enter(['1', '-3', '3', '-1'], true, 6, bare);
  assert.equal(await bare.$eval('#words', (e) => e.textContent), 'A triple root at 1.');
  // Two solves asked at once: it says at once that it is solving, and only
  // the second, which the fields show, is answered.
  const before = await bare.evaluate(() => Number(document.documentElement.dataset.solves));
  const status = await bare.evaluate(() => {
    const ask = (d) => {
      document.getElementById('d').value = d;
      document.getElementById('a').dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter'}));
    };
    ask('-2');
    ask('-6');
    return document.getElementById('status').textContent;
  });
  assert.equal(status, 'Solving\u2026');
  await bare.waitForFunction((n) => Number(document.documentElement.dataset.solves) > n, {}, before);
  await new Promise((r) => setTimeout(r, 100));
  assert.equal(await bare.evaluate(() => Number(document.documentElement.dataset.solves)), before + 1);
  assert.equal(await bare.$eval('#report', (e) => e.textContent), native(['--exact', '1', '-3', '3', '-6']));
  assert.deepEqual(errors, []);
  await bare.close();
});

// The whole page in one file: no other file is asked for, and it solves in a Worker.
await test('the single file', async () => {
  const single = await browser.newPage();
  const asked = [];
  const errors = [];
  single.on('request', (r) => asked.push(r.url()));
  single.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
  single.on('pageerror', (error) => errors.push(error.message));
  const url = pathToFileURL(join(pageDir, 'cubic.html')).href;
  await single.goto(url + '?a=1&b=0&c=3&d=-4');
  await single.waitForFunction(() => document.documentElement.dataset.solves);
  assert.equal(await single.evaluate(() => document.documentElement.dataset.solver), 'worker');
  assert.equal(await single.$eval('#report', (e) => e.textContent), native(['--exact', '1', '0', '3', '-4']));
  assert.deepEqual(asked.filter((u) => !u.startsWith(url) && !u.startsWith('blob:')), []);
  // Without a Worker, its policy lets the solver's source run in the page.
  await single.evaluateOnNewDocument(() => {
    window.Worker = function() {
      throw new Error('no Worker here');
    };
  });
  await single.goto(url + '?a=1&b=-4&c=5&d=-2');
  await single.waitForFunction(() => document.documentElement.dataset.solves);
  assert.equal(await single.evaluate(() => document.documentElement.dataset.solver), 'page');
  assert.equal(await single.$eval('#words', (e) => e.textContent), 'A double root at 1 and a simple root at 2.');
  assert.deepEqual(errors, []);
  await single.close();
});

// The README's picture: the real root and a conjugate pair.
await test('the README\'s screenshot', async () => {
  await page.setViewport({width: 1280, height: 800});
  await open('?a=1&b=0&c=3&d=-4');
  await checkPicture(await text('#report'));
  await page.screenshot({path: join(shots, 'readme.png')});
  await page.setViewport({width: 800, height: 1000});
});

// As from any static host: the same folder served over HTTP, file by file.
await test('served over HTTP', async () => {
  const types = {html: 'text/html', js: 'text/javascript', css: 'text/css'};
  const server = createServer((request, response) => {
    const name = basename(new URL(request.url, 'http://host').pathname) || 'index.html';
    const path = join(pageDir, name);
    if (!existsSync(path)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type': types[name.split('.').pop()] || 'text/plain'});
    response.end(readFileSync(path));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const served = await browser.newPage();
  served.on('console', (message) => {
    if (message.type() === 'error') problems.push('served: ' + message.text().slice(0, 200));
  });
  await served.goto(`http://127.0.0.1:${server.address().port}/index.html?a=1&b=-6&c=11&d=-6`);
  await served.waitForFunction(() => document.documentElement.dataset.solves);
  assert.equal(await served.evaluate(() => document.documentElement.dataset.solver), 'worker');
  assert.equal(
      await served.$eval('#report', (e) => e.textContent),
      native(['--exact', '1', '-6', '11', '-6']));
  await served.close();
  server.close();
});

await browser.close();
rmSync(profile, {recursive: true, force: true});
assert.deepEqual(problems, []);
console.log('browser: all passed; screenshots in ' + shots);
