// The page's speed in headless Chromium: from opening to the first solved
// equation, the time per report against the native program, and the slowest
// exact report of hostile coefficients (the page solves on its main thread).
// Usage: node web/bench.mjs build/web/web/page build/web/web/native/cubic [chromium]
import {spawnSync} from 'node:child_process';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';
import puppeteer from 'puppeteer-core';

import {coefficientTexts, seeded} from './tests/common.mjs';

const [pageDir, cubic, chromium = '/usr/bin/chromium'] = process.argv.slice(2);
const pageUrl = pathToFileURL(join(pageDir, 'index.html')).href;
const median = (list) => list.slice().sort((x, y) => x - y)[list.length >> 1];

// Random significands, binary exponents anywhere from -1074 to 1023.
function hostile(count, seed) {
  const random = seeded(seed);
  const one = () =>
      ((random() < 0.5 ? -1 : 1) * (1 + random()) * 2 ** (Math.floor(random() * 2098) - 1074))
          .toPrecision(17);
  return Array.from({length: count}, () => [one(), one(), one(), one()]);
}

// Native: one stream process over the lines, less an empty stream's time.
function nativeMicroseconds(options, lines) {
  const input = lines.map((l) => l.join(' ') + '\n').join('');
  const time = (text) => {
    const runs = [];
    for (let i = 0; i < 5; ++i) {
      const start = process.hrtime.bigint();
      spawnSync(cubic, [...options, '-'], {input: text, env: {...process.env, LC_ALL: 'C'}});
      runs.push(Number(process.hrtime.bigint() - start) / 1e3);
    }
    return median(runs);
  };
  return (time(input) - time('')) / lines.length;
}

const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  args: process.getuid() === 0 ? ['--no-sandbox'] : []
});
const page = await browser.newPage();

const opening = [];
for (let i = 0; i < 15; ++i) {
  await page.goto(pageUrl + '?a=1&b=-6&c=11&d=-6');
  await page.waitForFunction(() => document.documentElement.dataset.firstSolveMs);
  opening.push(await page.evaluate(() => Number(document.documentElement.dataset.firstSolveMs)));
}
console.log(
    `bench: opening to the first solved equation: median ${median(opening).toFixed(1)} ms ` +
    `(min ${Math.min(...opening).toFixed(1)}, max ${
        Math.max(...opening).toFixed(1)}) over 15 loads`);

// The module's own time per report, in the page: a second instance, timed in place.
async function browserTimes(lines, exact) {
  return page.evaluate(
      (sets, exactMode) => new Promise((resolve) => {
        window.createCubic({
          onRuntimeInitialized() {
            const solve = this.cwrap(
                'cubic_web_solve', 'number',
                ['string', 'string', 'string', 'string', 'number', 'number', 'number']);
            const each = [];
            const start = performance.now();
            for (const s of sets) {
              const t = performance.now();
              solve(s[0], s[1], s[2], s[3], 6, exactMode, 1);
              each.push(performance.now() - t);
            }
            resolve({total: performance.now() - start, each});
          }
        });
      }),
      lines, exact ? 1 : 0);
}

const ordinary = coefficientTexts(5000, 7).map(
    (s, i) => (i % 2 ? s : s.map((t) => String(Math.round(Number(t)) || 1))));
for (const exact of [false, true]) {
  await browserTimes(ordinary.slice(0, 500), exact);  // warm-up
  const {total} = await browserTimes(ordinary, exact);
  const web = 1000 * total / ordinary.length;
  const native = nativeMicroseconds(['--strict', ...(exact ? ['--exact'] : [])], ordinary);
  console.log(
      `bench: ${exact ? 'exact' : 'formula'}: ${web.toFixed(1)} us a report in the browser, ` +
      `${native.toFixed(1)} us native (stream), ${ordinary.length} equations`);
}

// The browser's clock has a coarse grain and the machine its noise: the
// slowest by its best of three passes, then timed repeated.
const wild = hostile(2000, 11);
const passes = [];
for (let i = 0; i < 3; ++i) {
  passes.push(await browserTimes(wild, true));
}
const wildTotal = Math.min(...passes.map((p) => p.total));
const each = wild.map((_, i) => Math.min(...passes.map((p) => p.each[i])));
const slowest = wild[each.indexOf(Math.max(...each))];
const repeats = Array.from({length: 50}, () => slowest);
const again = await browserTimes(repeats, true);
const nativeSlowest = nativeMicroseconds(['--exact'], repeats) / 1000;
console.log(
    `bench: hostile, exact, 2000 cubics in the browser: mean ${
        (1000 * wildTotal / wild.length).toFixed(0)} us; ` +
    `slowest ${(again.total / repeats.length).toFixed(2)} ms (native ${
        nativeSlowest.toFixed(2)} ms): ` +
    `cubic --exact ${slowest.join(' ')}`);
await browser.close();
