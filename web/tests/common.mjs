// Shared by the page's tests: the module under node, the native program, and
// seeded coefficient texts.
import {spawnSync} from 'node:child_process';
import {createRequire} from 'node:module';

// The entry points of cubic.js, as the page's solver calls them.
export function loadCore(modulePath) {
  const createCubic = createRequire(import.meta.url)(modulePath);
  return new Promise((resolve, reject) => {
    createCubic({
      onRuntimeInitialized() {
        resolve({
          solve: this.cwrap(
              'cubic_web_solve', 'number',
              ['string', 'string', 'string', 'string', 'number', 'number', 'number']),
          report: this.cwrap('cubic_web_report', 'string', []),
          message: this.cwrap('cubic_web_message', 'string', []),
          note: this.cwrap('cubic_web_note', 'string', []),
          values: this.cwrap('cubic_web_values', 'string', []),
          checkEveryNote: this.cwrap('cubic_web_check_every_note', null, ['number']),
        });
      },
      onAbort: reject,
    });
  });
}

// The native program on one line of input per equation: its reports, split
// at the equation lines (exact mode prints fewer root lines for a = 0).
export function nativeReports(cubic, options, lines) {
  const run = spawnSync(cubic, [...options, '-'], {
    input: lines.map((l) => l.join(' ') + '\n').join(''),
    env: {...process.env, LC_ALL: 'C'},
    maxBuffer: 1 << 30
  });
  if (run.error) {
    throw run.error;
  }
  const reports = [];
  for (const line of run.stdout.toString().split('\n').slice(0, -1)) {
    if (line.includes('x^3+')) {
      reports.push('');
    }
    reports[reports.length - 1] += line + '\n';
  }
  return reports;
}

// One native run with arguments: its output, message and status.
export function nativeRun(cubic, args, locale = 'C') {
  const run = spawnSync(cubic, args, {env: {...process.env, LC_ALL: locale}});
  return {out: run.stdout.toString(), err: run.stderr.toString(), status: run.status};
}

// A small seeded generator (xorshift64*), the same sets on every run.
export function seeded(seed) {
  let state = BigInt(seed) | 1n;
  const mask = (1n << 64n) - 1n;
  return () => {
    state ^= state >> 12n;
    state ^= (state << 25n) & mask;
    state ^= state >> 27n;
    const out = (state * 2685821657736338717n) & mask;
    return Number(out >> 11n) / 2 ** 53;
  };
}

// Coefficient texts as people and scripts type them: integers, decimals,
// exponent forms, 17 digits, far scales and random binary exponents.
export function coefficientTexts(count, seed) {
  const random = seeded(seed);
  const pick = (n) => Math.floor(random() * n);
  const one = () => {
    switch (pick(6)) {
      case 0:
        return String(pick(41) - 20);
      case 1:
        return (random() * 200 - 100).toFixed(3);
      case 2:
        return (random() * 200 - 100).toPrecision(6) + 'e' + (pick(61) - 30);
      case 3:
        return (random() * 20 - 10).toPrecision(17);
      case 4:
        return (random() * 2 - 1).toPrecision(4) + 'e' + (pick(601) - 300);
      default:
        return ((random() < 0.5 ? -1 : 1) * (1 + random()) * 2 ** (pick(2098) - 1074))
            .toPrecision(17);
    }
  };
  return Array.from({length: count}, () => [one(), one(), one(), one()]);
}
