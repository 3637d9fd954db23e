// The picture's geometry and the number dress, under node's test runner.
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import {test} from 'node:test';

const G = createRequire(import.meta.url)('../geometry.js');
const measure = (text) => 7 * [...text].length;  // a stand-in for the font

test('numbers dressed as a person writes them, the printed digits kept', () => {
  const cases = [
    ['-0.5', '\u22120.5'], ['1e+020', '1 × 10²⁰'], ['-1e-020', '\u22121 × 10⁻²⁰'],
    ['1.5e+631', '1.5 × 10⁶³¹'], ['1.#INF', '\u221e'], ['-1.#INF', '\u2212\u221e'],
    ['-1.#IND', 'NaN'], ['0', '0'], ['-0', '\u22120'],
  ];
  for (const [printed, dressed] of cases) {
    assert.equal(G.dress(printed), dressed, printed);
  }
  assert.equal(G.complexText('-0.5', '1.93649'), '\u22120.5 + 1.93649i');
  assert.equal(G.complexText('-0.5', '-1.93649'), '\u22120.5 \u2212 1.93649i');
  assert.equal(G.complexText('3', '0'), '3');
  assert.equal(G.complexText('3', '-0'), '3');
  assert.equal(G.complexText('0', '-2'), '\u22122i');
  assert.equal(G.complexText('1', '3e-123'), '1 + (3 × 10⁻¹²³)i');
  assert.equal(G.tickText(-6.666666666666667e19), '\u22126.66667 × 10¹⁹');
  assert.equal(G.tickText(0.30000000000000004), '0.3');
  assert.equal(G.tickText(1e-20), '1 × 10⁻²⁰');
});

test('the window rule on the real line', () => {
  const cases = [
    [[-1e20, -6.666666666666667e19, 1, 1.5, 2], [1, 1.5, 2]],
    [[1e-6, 0.5, 1, 666666.5, 1e6], [1e-6, 0.5, 1]],
    [[-3, 1, 2], [-3, 1, 2]],
    [[0, 1, 1000], [0, 1, 1000]],
    [[0, 0.999, 1000], [0, 0.999]],
    [[1, 1 + 1e-12, 2], [1, 1 + 1e-12, 2]],
    [[-Infinity, 1, 2], [1, 2]],
    [[7], [7]],
    [[], []],
  ];
  for (const [values, fitting] of cases) {
    const win = G.fitLine(values);
    assert.deepEqual(values.filter(win.fits), fitting, JSON.stringify(values));
    assert.ok(win.lo < win.hi && Number.isFinite(win.lo) && Number.isFinite(win.hi));
  }
});

test('the plane\'s window: one place stays a window', () => {
  const near = [{re: -9.17e49, im: 0}, {re: -9.17e49, im: 3e-123}, {re: -9.17e49, im: -3e-123}];
  const win = G.planeWindow(G.fitPlane(near), 600, 200);
  assert.ok(win.xLo < win.xHi && win.yLo < win.yHi);
  const far = [{re: -1e20, im: 0}, {re: 1, im: 0}, {re: 2, im: 0}];
  assert.deepEqual(G.fitPlane(far).map((q) => q.re), [1, 2]);
});

test('ticks: round steps inside the window, fewer where texts are long', () => {
  assert.deepEqual(G.ticks(-4.05, 4.05, 4), [-4, -2, 0, 2, 4]);
  const long = G.spacedTicks(-7e19, -6e19, 200, measure);
  assert.ok(long.length >= 2);
  const widest = Math.max(...long.map((v) => measure(G.tickText(v))));
  assert.ok((long.length - 1) * (widest + 12) <= 200);
});

test('the curve reads f(x), scaled only where the doubles overflow', () => {
  const f = G.sampleCurve([1, -6, 11, -6], null, 2 - 1 / Math.sqrt(3), 2 + 1 / Math.sqrt(3));
  assert.equal(f.power, 0);
  assert.ok(Math.abs(f.ys[0] - 0.3849) < 1e-4 && Math.abs(f.ys[f.ys.length - 1] + 0.3849) < 1e-4);
  const line = G.sampleCurve([0, 0, 2, -4], null, -1, 5);
  assert.equal(line.ys[0], -6);
  assert.ok(line.yLo <= -6 && line.yHi >= 6);
  const huge = G.sampleCurve([Infinity, 1, 1, -Infinity], ['1e400', '1', '1', '-2e400'], 0, 2);
  assert.equal(huge.power, 400);
  assert.ok(Math.abs(huge.ys[0] + 2) < 1e-9, 'f(0) = -2e400 drawn as -2 × 10^400');
  assert.ok(huge.ys.every(Number.isFinite));
  assert.deepEqual(G.turningPoints([1, -6, 11, -6]).map((t) => t.toFixed(6)), ['1.422650', '2.577350']);
  assert.deepEqual(G.turningPoints([0, 1, -2, 0]), [1]);
  assert.deepEqual(G.turningPoints([1, -3, 3, -1]), []);
});

test('labels wrap to the width they have', () => {
  assert.deepEqual(G.wrapLabel('x₁ = −0.5 + 1.93649i', 100, measure), ['x₁ = −0.5', '+ 1.93649i']);
  for (const line of G.wrapLabel('← turning point at −6.66667 × 10¹⁹', 120, measure)) {
    assert.ok(measure(line) <= 120, line);
  }
});

// Hard sets of labels: all at one anchor (a triple root's), crowded along a
// line, beside a steep curve. Each placement apart, in the frame, and clear
// of the curve where it can be.
test('labels apart, inside the frame and off the curve', () => {
  const frame = {left: 40, top: 24, right: 300, bottom: 210};
  const steep = [];
  for (let i = 0; i <= 200; ++i) {
    const x = 40 + 260 * i / 200;
    steep.push({x, y: 117 + 400 * (x - 170) / 130});
  }
  const sets = [
    [0, 1, 2].map(() => ({anchor: {x: 170, y: 117}, w: 90, h: 19})),
    [0, 1, 2, 3].map((k) => ({anchor: {x: 60 + 5 * k, y: 117}, w: 80, h: 19})),
    [{anchor: {x: 0, y: 117}, w: 90, h: 34, side: 'left'}, {anchor: {x: 170, y: 117}, w: 120, h: 19}],
  ];
  for (const [i, labels] of sets.entries()) {
    const boxes = G.placeLabels(labels, frame, [{x: 164, y: 111, w: 12, h: 12}], steep);
    assert.ok(G.apart(boxes, frame), 'set ' + i);
    for (const box of boxes) {
      assert.ok(!G.overlaps(box, {x: 164, y: 111, w: 12, h: 12}), 'set ' + i + ': off the marker');
      for (let k = 1; k < steep.length; ++k) {
        assert.ok(!G.segmentCrosses(steep[k - 1], steep[k], box), 'set ' + i + ': off the curve');
      }
    }
  }
});

test('what the roots are, in words', () => {
  const root = (re, im, first, multiplicity = 1) => ({re, im, first, multiplicity});
  const exact = (roots) => ({exact: true, roots});
  const cases = [
    [exact([root('1', '0', 0), root('2', '0', 1), root('3', '0', 2)]), 'three distinct real roots'],
    [exact([root('1', '0', 0, 2), root('1', '0', 0, 2), root('2', '0', 2)]),
     'a double root at 1 and a simple root at 2'],
    [exact([root('1', '0', 0, 3), root('1', '0', 0, 3), root('1', '0', 0, 3)]), 'a triple root at 1'],
    [exact([root('1', '0', 0), root('-0.5', '1.9', 1), root('-0.5', '-1.9', 2)]),
     'one real root and a complex-conjugate pair'],
    [exact([root('-2', '0', 0), root('2', '0', 1)]), 'a = 0: a quadratic with two distinct real roots'],
    [exact([root('0', '2', 0), root('0', '-2', 1)]), 'a = 0: a quadratic with a complex-conjugate pair'],
    [exact([root('2', '0', 0)]), 'a = b = 0: a linear equation with one root'],
    [exact([]), 'a = b = c = 0 and d \u2260 0: no number is a root'],
  ];
  for (const [values, words] of cases) {
    assert.equal(G.describeRoots(values, values.roots.length), words);
  }
  assert.equal(
      G.announceRoots('three distinct real roots', cases[0][0]),
      'three distinct real roots: 1, 2 and 3');
  assert.equal(G.announceRoots('a triple root at 1', cases[2][0]), 'a triple root at 1');
});

test('the formula\'s roots in words, as printed', () => {
  const root = (re, im, first) => ({re, im, first, multiplicity: 1});
  const formula = (roots) => ({exact: false, roots});
  assert.equal(
      G.describeRoots(formula([root('1', '0', 0), root('1', '0', 1), root('1', '0', 2)]), 3),
      'By the closed formula in double precision: three real roots');
  assert.equal(
      G.describeRoots(formula([root('-1.#IND', '-1.#IND', 0), root('-1.#IND', '-1.#IND', 1),
                               root('-1.#IND', '-1.#IND', 2)]), 3),
      'By the closed formula in double precision: its roots are not numbers here (exact mode solves this equation)');
});
