// The page's speed in headless Chromium: from opening to the first solved
// equation, the module's time per report against the native program (formula
// and exact, 6 and 17 digits, the formula with and without the far-roots
// note), and the hostile texts at exact mode's caps: the slowest solve in the
// Worker and the page's long tasks meanwhile. Prints one line per figure,
// "bench: NAME: VALUE", which web/figures.mjs writes into bench/README.md.
// Usage: node web/bench.mjs page-folder native-cubic hostile-decimals [chromium]
import {spawnSync} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';
import puppeteer from 'puppeteer-core';

import {coefficientTexts, seeded} from './tests/common.mjs';

const [pageDir, cubic, hostileDecimals, chromium = '/usr/bin/chromium'] = process.argv.slice(2);
const pageUrl = pathToFileURL(join(pageDir, 'index.html')).href;
const median = (list) => list.slice().sort((x, y) => x - y)[list.length >> 1];
const figure = (name, value) => console.log(`bench: ${name}: ${value}`);
const scratch = mkdtempSync(join(tmpdir(), 'cubic-bench-'));

// Native: one stream process over the lines, less an empty stream's time; with
// the note, through a pseudo-terminal (the note is for a person at one).
function nativeMicroseconds(options, lines, terminal) {
  const input = join(scratch, 'lines');
  const empty = join(scratch, 'empty');
  writeFileSync(input, lines.map((l) => l.join(' ') + '\n').join(''));
  writeFileSync(empty, '');
  const time = (file) => {
    const runs = [];
    for (let i = 0; i < 5; ++i) {
      const start = process.hrtime.bigint();
      const command = `${cubic} ${options.join(' ')} - < ${file}`;
      if (terminal) {
        spawnSync('script', ['-qec', command, '/dev/null'], {env: {...process.env, LC_ALL: 'C'}, maxBuffer: 1 << 28});
      } else {
        spawnSync('sh', ['-c', command + ' > /dev/null'], {env: {...process.env, LC_ALL: 'C'}});
      }
      runs.push(Number(process.hrtime.bigint() - start) / 1e3);
    }
    return median(runs);
  };
  return (time(input) - time(empty)) / lines.length;
}

const profile = mkdtempSync(join(tmpdir(), 'cubic-chromium-'));
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  userDataDir: profile,
  args: ['--disable-gpu', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync',
         ...(process.getuid() === 0 ? ['--no-sandbox'] : [])]
});
const page = await browser.newPage();

const opening = [];
for (let i = 0; i < 15; ++i) {
  await page.goto(pageUrl + '?a=1&b=-6&c=11&d=-6');
  await page.waitForFunction(() => document.documentElement.dataset.firstSolveMs);
  opening.push(await page.evaluate(() => Number(document.documentElement.dataset.firstSolveMs)));
}
figure('opening', `${median(opening).toFixed(0)} ms`);

// The module's own calls in the page, strings in and out: the solver's source
// run in the page (its policy allows it by hash), timed there.
await page.evaluate(() => {
  const script = document.createElement('script');
  script.textContent = self.cubicSolverSource;
  document.body.appendChild(script);
});
async function moduleMicroseconds(lines, exact, digits, everyNote) {
  return page.evaluate(async (sets, exactMode, n, every) => {
    const core = await self.cubicLocalSolver.ready;
    const check = core.checkEveryNote;
    check(every);
    const run = () => {
      const start = performance.now();
      for (const s of sets) {
        core.solve(s[0], s[1], s[2], s[3], n, exactMode, 1);
        core.report();
        core.note();
      }
      return performance.now() - start;
    };
    run();
    const best = Math.min(run(), run(), run());
    check(0);
    return 1000 * best / sets.length;
  }, lines, exact ? 1 : 0, digits, everyNote);
}

const ordinary = coefficientTexts(3000, 7).map(
    (s, i) => (i % 2 ? s : s.map((t) => String(Math.round(Number(t)) || 1))));
// Integers as people type them, and seeded texts of every scale (where the
// formula's roots are often far, so that the note's check must run).
const pick = seeded(5);
const small = (lo, count) => String(lo + Math.floor(pick() * count));
const typed = Array.from({length: 1500}, () => [small(1, 9), small(-20, 41), small(-20, 41), small(-20, 41)]);
for (const digits of [6, 17]) {
  const options = ['--strict', '--digits', String(digits)];
  for (const [name, lines] of [['typed', typed], ['seeded', ordinary]]) {
    const none = await moduleMicroseconds(lines, false, digits, -1);
    const some = await moduleMicroseconds(lines, false, digits, 0);
    const every = await moduleMicroseconds(lines, false, digits, 1);
    figure(`formula ${digits} ${name}`, `${none.toFixed(1)} µs | ${some.toFixed(1)} µs | ${
        every.toFixed(1)} µs | ${nativeMicroseconds(options, lines, false).toFixed(1)} µs | ${
        nativeMicroseconds(options, lines, true).toFixed(1)} µs`);
  }
  const exact = await moduleMicroseconds(ordinary, true, digits, 0);
  figure(`exact ${digits}`, `${exact.toFixed(1)} µs | ${
      nativeMicroseconds(['--exact', ...options], ordinary, false).toFixed(1)} µs`);
}

// Hostile texts at the caps, solved through the page as a person would: the
// slowest solve in the Worker, and the page's long tasks meanwhile.
const sets = spawnSync(hostileDecimals, ['near_multiple', '200', '13']).stdout.toString().trim()
                 .split('\n').map((l) => l.split(' '));
await page.goto(pageUrl + '?a=1&b=-6&c=11&d=-6');
await page.waitForFunction(() => document.documentElement.dataset.solves);
const hostile = await page.evaluate(async (list) => {
  const tasks = [];
  const observer = new PerformanceObserver((entries) => tasks.push(...entries.getEntries().map((e) => e.duration)));
  observer.observe({type: 'longtask'});
  const root = document.documentElement;
  const solves = [];
  for (const texts of list) {
    const before = Number(root.dataset.solves);
    ['a', 'b', 'c', 'd'].forEach((name, k) => {
      document.getElementById(name).value = texts[k];
    });
    document.getElementById('digits').value = '17';
    document.getElementById('a').dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter'}));
    while (Number(root.dataset.solves) === before) {
      await new Promise((r) => setTimeout(r, 1));
    }
    solves.push(Number(root.dataset.solverMs));
  }
  await new Promise((r) => setTimeout(r, 100));
  observer.disconnect();
  return {tasks, solves};
}, sets);
const sorted = hostile.solves.slice().sort((x, y) => x - y);
figure('hostile worker', `median ${sorted[sorted.length >> 1]} ms, slowest ${sorted[sorted.length - 1]} ms`);
figure('hostile long tasks', hostile.tasks.length === 0 ? 'none' :
    `${hostile.tasks.length}, longest ${Math.max(...hostile.tasks).toFixed(0)} ms`);
await browser.close();
rmSync(profile, {recursive: true, force: true});
rmSync(scratch, {recursive: true, force: true});
