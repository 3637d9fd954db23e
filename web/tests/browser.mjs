// The page in headless Chromium, driven as a person would: typing, the mode
// and digits by keyboard alone, a bad input, the URL, the picture's markers
// against the axes, and a phone-sized screen. Saves screenshots.
// Usage: node browser.mjs page-folder native-cubic chromium screenshot-folder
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
const [pageDir, cubic, chromium, shots] = process.argv.slice(2);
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
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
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

// The markers of one picture with the map of its axes, read from the drawn ticks.
async function markers(svgId) {
  return page.$eval('#' + svgId, (svg) => {
    const ticks = (cls) => [...svg.querySelectorAll('text.' + cls)].map(
        (t) => ({value: Number(t.dataset.value), at: Number(t.dataset.at)}));
    const axis = svg.querySelector('line.x-axis');
    return {
      xTicks: ticks('x-tick'),
      yTicks: ticks('y-tick'),
      axisY: axis ? Number(axis.getAttribute('y1')) : NaN,
      roots: [...svg.querySelectorAll('g.root')].map(
          (g) => ({
            label: g.dataset.label,
            re: Number(g.dataset.re),
            im: Number(g.dataset.im),
            reText: g.dataset.reText,
            imText: g.dataset.imText,
            cx: Number(g.querySelector('circle').getAttribute('cx')),
            cy: Number(g.querySelector('circle').getAttribute('cy'))
          })),
      edges: [...svg.querySelectorAll('g.edge-marker')].map(
          (g) => ({label: g.dataset.label, side: g.dataset.side, text: g.dataset.valueText})),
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

function checkGraph(graph, report) {
  const real = rootLines(report).filter((r) => Number(r.im) === 0);
  assert.ok(graph.xTicks.length >= 2, 'graph has x ticks');
  for (const r of real) {
    const marker = graph.roots.find((m) => m.label === r.label);
    if (!marker) {
      assert.ok(
          graph.edges.some((e) => e.label === r.label && e.text === r.re),
          `${r.label} at the edge`);
      continue;
    }
    assert.equal(marker.reText, r.re, `${r.label}: the printed value`);
    assert.ok(
        Math.abs(marker.cx - along(graph.xTicks, Number(r.re))) < 0.5, `${r.label}: x position`);
    assert.ok(Math.abs(marker.cy - graph.axisY) < 0.01, `${r.label}: on the x axis`);
  }
}

function checkPlane(plane, report) {
  for (const r of rootLines(report)) {
    const marker = plane.roots.find((m) => m.label === r.label);
    if (!marker) {
      assert.ok(plane.edges.some((e) => e.label === r.label), `${r.label} at the plane's edge`);
      continue;
    }
    assert.equal(
        marker.reText + ',' + marker.imText, r.re + ',' + r.im, `${r.label}: the printed value`);
    assert.ok(
        Math.abs(marker.cx - along(plane.xTicks, Number(r.re))) < 0.5, `${r.label}: re position`);
    assert.ok(
        Math.abs(marker.cy - along(plane.yTicks, Number(r.im))) < 0.5, `${r.label}: im position`);
  }
}

async function checkPicture(report) {
  checkGraph(await markers('graph'), report);
  checkPlane(await markers('plane'), report);
}

async function test(name, body) {
  await body();
  console.log('browser: ' + name + ': ok');
}

await test('opens with the URL\'s coefficients, exact by default', async () => {
  await open('?a=1&b=-6&c=11&d=-6');
  const report = await text('#report');
  assert.equal(report, native(['--exact', '1', '-6', '11', '-6']));
  assert.equal(await text('#equation-line'), '1x^3+-6x^2+11x+-6=0');
  assert.equal(await text('#command'), 'LC_ALL=C cubic --strict --exact --digits 6 1 -6 11 -6');
  await checkPicture(report);
  assert.equal((await markers('graph')).roots.length, 3);
  mkdirSync(shots, {recursive: true});
  await page.screenshot({path: join(shots, 'page.png'), fullPage: true});
});

await test('a conjugate pair, mirrored in the real axis', async () => {
  await open('?a=1&b=0&c=0&d=-8&mode=formula');
  const report = await text('#report');
  assert.equal(report, native(['--digits', '6', '1', '0', '0', '-8']));
  await checkPicture(report);
  const plane = await markers('plane');
  const [x1, x2] =
      [plane.roots.find((r) => r.label === 'x1'), plane.roots.find((r) => r.label === 'x2')];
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
  assert.equal((await markers('graph')).roots.length, 0);
  await retype('d', '');
  assert.equal(await text('#d-error'), 'empty: a number is needed');
  assert.equal(await text('#b-error'), 'not a number: \'2x\' (coefficient b)');
  await retype('d', '-6');
  await retype('b', '-6');
  assert.equal(await page.$eval('#b', (e) => e.getAttribute('aria-invalid')), null);
  assert.equal(await text('#report'), native(['--exact', '1', '-6', '11', '-6']));
});

await test('markup in the URL stays text', async () => {
  const attack = '<img src=x onerror=alert(1)>';
  // Every element the page makes after loading: the digits' options and the pictures'.
  await page.evaluateOnNewDocument(() => {
    window.addedElements = [];
    document.addEventListener('DOMContentLoaded', () => {
      new MutationObserver((records) => {
        for (const node of records.flatMap((r) => [...r.addedNodes])) {
          if (node.nodeType === Node.ELEMENT_NODE && node.localName !== 'option' &&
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
  assert.equal(await page.$eval('#a', (e) => e.value), attack);
  assert.equal(await text('#a-error'), `not a number: '${attack}' (coefficient a)`);
  assert.equal(await text('#d-error'), `not a number: '${others[2]}' (coefficient d)`);
  assert.equal(await page.$$eval('img', (list) => list.length), 0);
  assert.deepEqual(await page.evaluate(() => window.addedElements), []);
  // A NUL would end the module's C string early: "1\0x" is not read as 1.
  await open('?a=1%00x&b=-6&c=11&d=-6');
  assert.equal(await text('#a-error'), 'not a number: \'1\\uFFFDx\' (coefficient a)');
  assert.equal(await text('#report'), '');
  assert.equal(dialogs, 0);
  assert.equal(
      await page.$eval('meta[http-equiv="Content-Security-Policy"]', (e) => e.content)
          .then((csp) => /script-src 'self' 'wasm-unsafe-eval'/.test(csp)),
      true);
});

await test('the URL round trip', async () => {
  await open('?a=1&b=-6&c=11&d=-6');
  await retype('a', '2');
  await retype('d', '-6.5');
  const search = await page.evaluate(() => window.location.search);
  assert.equal(search, '?a=2&b=-6&c=11&d=-6.5');
  await page.reload();
  await solvedAfter(0);
  assert.deepEqual(
      await page.$$eval('input[type=text]', (list) => list.map((e) => e.value)),
      ['2', '-6', '11', '-6.5']);
  assert.equal(await text('#report'), native(['--exact', '2', '-6', '11', '-6.5']));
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
  // Back to a, a new equation typed field by field.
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
  assert.deepEqual(graph.roots.map((r) => r.label), ['x1', 'x2']);
  assert.deepEqual(
      graph.edges.find((e) => e.label === 'x0'), {label: 'x0', side: 'left', text: '-1e+020'});
  await open('?a=5e-324&b=1.7976931348623157e308&c=0&d=1');
  report = await text('#report');
  assert.equal(report, native(['--exact', '5e-324', '1.7976931348623157e308', '0', '1']));
  await checkPicture(report);
  graph = await markers('graph');
  // The far root, beyond the doubles, at the left edge with its printed value.
  const far = rootLines(report)[0];
  assert.equal(Number(far.re), -Infinity);
  assert.deepEqual(
      graph.edges.find((e) => e.label === 'x0'), {label: 'x0', side: 'left', text: far.re});
  const plane = await markers('plane');
  assert.ok(plane.edges.some((e) => e.label === 'x0' && e.side === 'left'));
  assert.equal(plane.roots.length, 2);
  await page.screenshot({path: join(shots, 'spread.png'), fullPage: true});
  // The formula prints that root as infinite: marked at the edge as printed.
  await open('?a=5e-324&b=1.7976931348623157e308&c=0&d=1&mode=formula');
  report = await text('#report');
  assert.equal(report, native(['5e-324', '1.7976931348623157e308', '0', '1']));
  await checkPicture(report);
});

await test('the window rule, case by case', async () => {
  const cases = [
    // Spread: the far root and turning point are left out.
    [[-1e20, -6.666666666666667e19, 1, 1.5, 2], [1, 1.5, 2]],
    [[1e-6, 0.5, 1, 666666.5, 1e6], [1e-6, 0.5, 1]],
    [[-3, 1, 2], [-3, 1, 2]],
    // A thousandth of the width apart fits; less does not.
    [[0, 1, 1000], [0, 1, 1000]],
    [[0, 0.999, 1000], [0, 0.999]],
    // Within a billionth of their magnitude: one place, both shown.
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

// Seeded equations of every kind, in both modes: the exact report is the
// program's, and every marker sits where the axes say its printed value is.
await test('seeded equations: reports and markers', async () => {
  await open('?a=1&b=-6&c=11&d=-6');
  for (const [i, texts] of coefficientTexts(150, 91).entries()) {
    const exact = i % 2 === 0;
    const before = await solves();
    await page.evaluate((values, mode) => {
      ['a', 'b', 'c', 'd'].forEach((name, k) => {
        document.getElementById(name).value = values[k];
      });
      document.querySelector(`input[value=${mode}]`).checked = true;
      document.getElementById('a').dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter'}));
    }, texts, exact ? 'exact' : 'formula');
    await solvedAfter(before);
    const report = await text('#report');
    // The formula's last bits are the math library's (web_agreement counts them).
    if (exact) {
      assert.equal(report, native(['--exact', ...texts]), texts.join(' '));
    }
    if (await page.$eval('#picture-message', (e) => e.hidden)) {
      try {
        await checkPicture(report);
      } catch (error) {
        console.log(
            'picture check failed for ' + texts.join(' ') + ' ' + (exact ? 'exact' : 'formula'));
        console.log(report);
        console.log(JSON.stringify(await markers('plane')));
        throw error;
      }
    }
  }
});

await test('degenerate equations: a plain message or the lower-degree curve', async () => {
  await open('?a=0&b=0&c=0&d=0');
  assert.equal(await text('#status'), 'cubic: every number is a root');
  assert.equal(await text('#equation-line'), '0x^3+0x^2+0x+0=0');
  assert.match(await text('#picture-message'), /every number is a root/);
  // The sign of a zero root survives in its marker's value: x1=(-0,0).
  await open('?a=1&b=0&c=0&d=0&mode=formula');
  assert.equal(await page.$eval('#graph g.root[data-label=x1]', (g) => g.dataset.re), '-0');
  await open('?a=0&b=1&c=2&d=3&mode=formula');
  assert.equal(await text('#report'), native(['0', '1', '2', '3']));
  assert.match(await text('#picture-message'), /a = 0/);
  await open('?a=0&b=1&c=0&d=-4');
  const report = await text('#report');
  assert.equal(report, native(['--exact', '0', '1', '0', '-4']));
  assert.equal(await page.$eval('#picture-message', (e) => e.hidden), true);
  await checkPicture(report);
  assert.equal((await markers('graph')).roots.length, 2);
  // Beyond the doubles: the formula's NaN roots get a message; the exact
  // report is the program's, and its picture the report's roots or why none.
  await open('?a=1e400&b=1&c=1&d=1&mode=formula');
  assert.match(await text('#picture-message'), /beyond the range of doubles/);
  await open('?a=1e400&b=1&c=1&d=-2e400');
  const run = nativeRun(cubic, ['--strict', '--exact', '1e400', '1', '1', '-2e400']);
  assert.equal(await text('#report'), run.out);
  assert.equal(await text('#status'), run.err.trim());
  if (run.out.split('\n').length > 2) {
    await checkPicture(run.out);
  } else {
    assert.match(await text('#picture-message'), /^Nothing to draw: /);
  }
});

// The library's far-roots note, stood in for: the page shows whatever note
// the module returns in formula mode, and its button switches to the exact roots.
await test('a note on the formula\'s roots, and the way to the exact ones', async () => {
  const noted = await browser.newPage();
  await noted.evaluateOnNewDocument(() => {
    let create;
    Object.defineProperty(window, 'createCubic', {
      configurable: true,
      set(value) {
        create = value;
      },
      get() {
        return (options) => create({
                 ...options,
                 onRuntimeInitialized() {
                   const cwrap = this.cwrap;
                   this.cwrap = (name, ...rest) => name === 'cubic_web_note' ?
                       () => 'x0 and x2 are far from the true roots' :
                       cwrap(name, ...rest);
                   options.onRuntimeInitialized.call(this);
                 },
               });
      },
    });
  });
  await noted.goto(pageUrl + '?a=1e-20&b=1&c=-3&d=2&mode=formula');
  await noted.waitForFunction(() => document.documentElement.dataset.solves);
  assert.equal(await noted.$eval('#note', (e) => e.hidden), false);
  assert.equal(
      await noted.$eval('#note-text', (e) => e.textContent),
      'x0 and x2 are far from the true roots');
  await noted.focus('#show-exact');
  await noted.keyboard.press('Enter');
  await noted.waitForFunction(() => document.querySelector('input[value=exact]').checked);
  assert.equal(await noted.$eval('#note', (e) => e.hidden), true);
  assert.equal(await noted.evaluate(() => document.activeElement.id), 'report');
  assert.equal(
      await noted.$eval('#report', (e) => e.textContent),
      native(['--exact', '1e-20', '1', '-3', '2']));
  await noted.close();
});

// The shown command, run by a POSIX shell with the native program as cubic,
// prints the page's report: spaces and tabs quoted, and a text that is not
// ASCII (a no-break space before the digits) read in the UTF-8 locale.
await test('the command line, through a shell', async () => {
  const bin = mkdtempSync(join(tmpdir(), 'cubic-shell-'));
  symlinkSync(resolve(cubic), join(bin, 'cubic'));
  try {
    for (const texts of [[' 1', '\t-6', '+11.', '-6e0'], ['\u00a01', '1.5d1', '-0', '1e400']]) {
      await open('?' + new URLSearchParams({a: texts[0], b: texts[1], c: texts[2], d: texts[3]}));
      const command = await text('#command');
      const run = spawnSync('sh', ['-c', command], {env: {PATH: bin + ':/usr/bin:/bin'}});
      assert.equal(run.stdout.toString(), await text('#report'), command);
    }
  } finally {
    rmSync(bin, {recursive: true});
  }
});

// The README's picture: the real root and a conjugate pair.
await test('the README\'s screenshot', async () => {
  await page.setViewport({width: 640, height: 900});
  await open('?a=1&b=0&c=3&d=-4');
  await checkPicture(await text('#report'));
  await page.screenshot({path: join(shots, 'readme.png'), fullPage: true});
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
  assert.equal(
      await served.$eval('#report', (e) => e.textContent),
      native(['--exact', '1', '-6', '11', '-6']));
  await served.close();
  server.close();
});

await test('readable at phone width', async () => {
  await page.setViewport({width: 360, height: 740});
  await open('?a=1&b=0&c=0&d=-8');
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth));
  await page.screenshot({path: join(shots, 'phone.png'), fullPage: true});
  // Long labels of a pair in the right half stay in the frame, clear of the ticks.
  await open('?a=1.234567&b=-2.345678e-100&c=3.456789e-200&d=4.567891e-300');
  const outside = await page.$$eval(
      'g.root text',
      (labels) => labels
                      .filter((t) => {
                        const box = t.getBBox();
                        const svg = t.closest('svg').dataset;
                        return box.x < Number(svg.left) || box.x + box.width > Number(svg.right);
                      })
                      .map((t) => t.textContent));
  assert.deepEqual(outside, []);
});

await browser.close();
assert.deepEqual(problems, []);
console.log('browser: all passed; screenshots in ' + shots);
