// The module against the native program on seeded equations: exact mode must
// agree on every report, and the formula on every report with a NaN part (the
// pinned path gives x86-64's NaNs everywhere); for the formula's other
// reports the agreement figure and the differences by cause are printed (the
// math library's last bits differ). A second solve of each equation in the
// same process must give the same text.
// Usage: node agreement.mjs cubic.js native-cubic [count]
import {coefficientTexts, loadCore, nativeReports, nativeRun} from './common.mjs';

const [modulePath, cubic, countText] = process.argv.slice(2);
const count = Number(countText || 10000);
const core = await loadCore(modulePath);
const ALL_READ = -1;

function moduleReport(texts, digits, exact) {
  const outcome = core.solve(texts[0], texts[1], texts[2], texts[3], digits, exact ? 1 : 0, 1);
  return outcome === ALL_READ ? core.report() : 'outcome ' + outcome + ': ' + core.message();
}

function partsOf(report) {
  return report.split('\n').slice(1, -1).flatMap((line) => line.slice(4, -1).split(','));
}

// Why two formula reports differ, judged on their first differing parts.
function cause(native, web, digits) {
  const a = partsOf(native);
  const b = partsOf(web);
  if (native.split('\n')[0] !== web.split('\n')[0] || a.length !== b.length) {
    return 'equation line or layout';
  }
  const largest = Math.max(...a.map((t) => Math.abs(Number(t))).filter(Number.isFinite), 0);
  let worst = 0;
  const names = [
    'NaN sign or payload', 'last printed digit (the math library\'s last bits)',
    'a part near zero beside larger ones (cancellation noise)',
    'a root the formula loses (ill-conditioned)', 'a special value on one side only'
  ];
  for (let i = 0; i < a.length; ++i) {
    if (a[i] === b[i]) continue;
    let kind;
    if (a[i].includes('#') || b[i].includes('#')) {
      const nan = (t) => t.includes('#') && !t.endsWith('#INF');
      kind = nan(a[i]) && nan(b[i]) ? 0 : 4;
    } else {
      const x = Number(a[i]);
      const y = Number(b[i]);
      const relative = Math.abs(x - y) / Math.max(Math.abs(x), Math.abs(y));
      if (relative <= Math.max(2 * 10 ** (1 - digits), 1e-13))
        kind = 1;
      else if (Math.max(Math.abs(x), Math.abs(y)) < 1e-8 * largest)
        kind = 2;
      else
        kind = 3;
    }
    worst = Math.max(worst, kind);
  }
  return names[worst];
}

// A part that is not a number, as the report prints it (1.#IND, -1.#QNAN).
const hasNan = (report) => partsOf(report).some((t) => t.includes('#') && !t.endsWith('#INF'));

let failed = false;
const seededSets = coefficientTexts(count, 20261222);
// For the formula also NaN roots: a = 0, all zero, infinite coefficients,
// written out and seeded (zeros and infinities among seeded texts).
const nanSets = [
  ['0', '0', '1', '1'], ['0', '0', '0', '0'], ['-0', '1', '2', '3'], ['1e400', '1', '1', '1'],
  ['-1e400', '0', '0', '0'], ['1', '1e400', '-1e400', '1'], ['0', '1', '2', '3'],
  ['1', '1', '1', '1e400'], ['1', '-1e400', '1', '0'], ['-1e400', '1e400', '-1e400', '1e400'],
  ['0', '1e400', '0', '1'], ['0', '0', '-1e400', '2']
];
const specials = ['0', '-0', '1e400', '-1e400'];
coefficientTexts(2000, 20261225).forEach((texts, i) => {
  nanSets.push(texts.map((t, k) => ((i >> k) & 1 ? specials[(i >> (4 + 2 * k)) & 3] : t)));
});
// Texts of every form the grammar takes, and some at its edges.
const textSets = [
  ['1.5d2', '15E1', ' 7', '+.5'], ['1e-400', '-0', '0.000', '1'],
  ['123456789012345678901234567890', '1.', '-.5e+3', '1'], ['1', '2', '3', '4e+0300'],
  ['2.2250738585072011e-308', '1', '-1', '1']
];
for (const exact of [false, true]) {
  const sets = (exact ? seededSets : seededSets.concat(nanSets)).concat(textSets);
  for (const digits of [6, 17]) {
    const options = ['--strict', ...(exact ? ['--exact'] : []), '--digits', String(digits)];
    const native = nativeReports(cubic, options, sets);
    const causes = new Map();
    let same = 0;
    let nanRows = 0;
    for (let i = 0; i < sets.length; ++i) {
      const web = moduleReport(sets[i], digits, exact);
      if (moduleReport(sets[i], digits, exact) !== web) {
        console.log(`a second solve differs: ${options.join(' ')} ${sets[i].join(' ')}`);
        failed = true;
      }
      const nan = !exact && (hasNan(native[i] || '') || hasNan(web));
      nanRows += nan ? 1 : 0;
      if (web === native[i]) {
        ++same;
        continue;
      }
      const why = exact ? 'exact report differs' :
          nan         ? 'a report with a NaN part differs' :
                        cause(native[i] || '', web, digits);
      failed = failed || nan;
      if (!causes.has(why)) causes.set(why, []);
      causes.get(why).push(i);
    }
    const name = `${exact ? 'exact' : 'formula'}, ${digits} digits`;
    console.log(
        `agreement: ${name}: ${same} of ${sets.length} reports byte-identical ` +
        `(${(100 * same / sets.length).toFixed(2)}%)` +
        (exact ? '' : `, ${nanRows} with a NaN part, all of which must agree`));
    for (const [why, list] of causes) {
      console.log(`  ${list.length} differ by ${why}; e.g. cubic ${options.join(' ')} ${
          sets[list[0]].join(' ')}`);
      console.log('    native: ' + JSON.stringify(native[list[0]]));
      console.log('    page:   ' + JSON.stringify(moduleReport(sets[list[0]], digits, exact)));
    }
    failed = failed || (exact && same !== sets.length);
  }
}

// Outcomes other than a report: the same message, and the equation line where there is one.
const special = [
  [['--exact'], ['0', '0', '0', '0']],
  [['--exact'], ['1e400', '1', '1', '1']],
  [[], ['1', '2x', '3', '4']],
  [['--exact'], ['1', '-', '3', '4']],
  [[], ['0', '1', '2', '3']],
  [['--exact'], ['0', '1', '0', '-4']],
  [['--exact'], ['0', '0', '0', '5']],
  [['--exact'], ['-8.3717966781e-313', '91794427102888077', '-6.0234353008684e294', '1.5d1']],
  [['--exact'], ['5e-324', '1.7976931348623157e308', '0', '1']],
];
// Text beyond ASCII: the page reads UTF-8, as the program does in a UTF-8 locale.
special.push(
    [[], ['１', '1', '1', '1']], [[], ['1', '\u22123', '1', '1']], [[], ['1', '1', 'a\tb', '1']],
    [['--exact'], ['1', '1', '1', '\u2028x']]);
for (const [options, texts] of special) {
  const run = nativeRun(cubic, ['--strict', ...options, ...texts], 'C.UTF-8');
  const exact = options.includes('--exact');
  const outcome = core.solve(...texts, 6, exact ? 1 : 0, 1);
  const message = outcome === ALL_READ ? '' : 'cubic: ' + core.message() + '\n';
  const agrees = core.report() === run.out && message === run.err;
  console.log(`special: cubic --strict ${[...options, ...texts].join(' ')}: ${
      agrees ? 'same' : 'DIFFERS'}`);
  if (!agrees) {
    console.log(
        '  native: ' + JSON.stringify(run.out + run.err) +
        '\n  page:   ' + JSON.stringify(core.report() + message));
    failed = true;
  }
}
process.exit(failed ? 1 : 0);
