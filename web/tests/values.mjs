// The module's values against its own report, and the formula's note on far
// roots against the check run on every cubic: the roots the page shows are the
// report's, and the note fires where the terminal's would.
// Usage: node values.mjs cubic.js [count]
import {coefficientTexts, loadCore, seeded} from './common.mjs';

const [modulePath, countText] = process.argv.slice(2);
const count = Number(countText || 4000);
const core = await loadCore(modulePath);
const ALL_READ = -1;
let failed = false;
const fail = (what) => {
  console.log('values: ' + what);
  failed = true;
};

// Near-multiple and far-spread roots, where the formula's roots are far.
const hard = [
  ['1e-20', '1', '-3', '2'], ['1', '-3', '3', '-1'], ['1', '-3.001', '2.003', '-0.001'],
  ['1', '-3.0000001', '3.0000002', '-1.0000001'], ['1e-300', '1', '1', '1'], ['1', '0', '0', '1e-300'],
  ['3', '8.2571851927943946e50', '7.5756785897892226e100', '2.316806706554707e150'],
  ['0', '1', '2', '3'], ['1', '1e400', '1', '1'], ['1', '1e-160', '1e-320', '0']
];
// And small integers as people type them, where the check is mostly spared.
const pick = seeded(99);
const small = (lo, n) => String(lo + Math.floor(pick() * n));
const typed = Array.from({length: count >> 1}, () => [small(-9, 19), small(-20, 41), small(-20, 41), small(-20, 41)]);
const sets = coefficientTexts(count, 424242).concat(hard, typed);
for (const exact of [false, true]) {
  for (const digits of [6, 17]) {
    let quiet = 0;
    let notes = 0;
    for (const texts of sets) {
      if (core.solve(...texts, digits, exact ? 1 : 0, 1) !== ALL_READ) continue;
      const report = core.report();
      const values = JSON.parse(core.values());
      const lines = report.split('\n').slice(1, -1);
      const shown = values.roots.map((r, i) => `x${i}=(${r.re},${r.im})`);
      if (lines.join('\n') !== shown.join('\n')) {
        fail(`${texts.join(' ')}: values ${JSON.stringify(shown)} beside the report ${JSON.stringify(lines)}`);
      }
      for (const r of values.roots) {
        const first = values.roots[r.first];
        if (r.multiplicity > 1 && (first.re !== r.re || first.im !== r.im)) {
          fail(`${texts.join(' ')}: equal roots printed apart`);
        }
      }
      if (exact) continue;
      const note = core.note();
      core.checkEveryNote(1);
      core.solve(...texts, digits, 0, 1);
      const checked = core.note();
      core.checkEveryNote(0);
      if (note !== checked) {
        fail(`${texts.join(' ')} at ${digits} digits: note ${JSON.stringify(note)}, the full check's ${
            JSON.stringify(checked)}`);
      }
      notes += checked !== '' ? 1 : 0;
      quiet += checked === '' ? 1 : 0;
    }
    console.log(`values: ${exact ? 'exact' : 'formula'}, ${digits} digits: ${sets.length} sets, ` +
        `values and report agree` + (exact ? '' : `; ${notes} notes, all as the full check gives; ${quiet} without one`));
  }
}
process.exit(failed ? 1 : 0);
