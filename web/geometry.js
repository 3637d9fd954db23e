// The picture's geometry and the page's number dress, apart from any drawing:
// windows, ticks, the curve's values, where labels go. Pure functions, the
// same in the page and under node's test runner.
//
// The window rule, for spreads one linear window cannot show: points closer
// than a billionth of their magnitude count as one place. The window shows a
// set of places while no two are closer than a thousandth of its width; else
// the place farthest from the median one is left out, until the rest fit.
'use strict';

(function(scope) {
const SAME_PLACE = 1e-9;   // relative to the magnitude: one place
const RESOLUTION = 1e-3;   // of the window's width: the closest two places
const SAMPLES = 400;
const MINUS = '\u2212';
const SUPERSCRIPT = {
  '0': '\u2070', '1': '\u00b9', '2': '\u00b2', '3': '\u00b3', '4': '\u2074',
  '5': '\u2075', '6': '\u2076', '7': '\u2077', '8': '\u2078', '9': '\u2079', '-': '\u207b'
};
const SUBSCRIPT = ['\u2080', '\u2081', '\u2082'];

// ---- Numbers as a person writes them -------------------------------------

function superscript(n) {
  return String(n).split('').map((ch) => SUPERSCRIPT[ch]).join('');
}

// A printed number dressed: "-1e+020" -> "−1 × 10²⁰", "-0.5" -> "−0.5",
// "1.#INF" -> "∞", "-1.#IND" -> "NaN". The digits stay those printed.
function dress(text) {
  if (text.includes('#')) {
    if (text.endsWith('#INF')) {
      return (text.startsWith('-') ? MINUS : '') + '\u221e';
    }
    return 'NaN';
  }
  const match = /^(-?)([0-9.]+)(?:e([+-])0*(\d+))?$/.exec(text);
  if (!match) {
    return text.replace(/-/g, MINUS);
  }
  const [, sign, mantissa, expSign, exponent] = match;
  const head = (sign ? MINUS : '') + mantissa;
  if (exponent === undefined) {
    return head;
  }
  return head + ' \u00d7 10' + superscript((expSign === '-' ? '-' : '') + exponent);
}

// Whether a printed part is zero: "0", "-0", "0.000".
function isZeroText(text) {
  return /^-?0*\.?0*(e[+-]?\d+)?$/.test(text);
}

// The parts of a root as words of one expression: "−0.5 + 1.93649i", "3", "2i".
function complexText(re, im) {
  if (isZeroText(im)) {
    return dress(re);
  }
  const negative = im.startsWith('-');
  const magnitude = dress(negative ? im.slice(1) : im);
  const imaginary = (magnitude.includes('\u00d7') ? '(' + magnitude + ')' : magnitude) + 'i';
  if (isZeroText(re)) {
    return (negative ? MINUS : '') + imaginary;
  }
  return dress(re) + (negative ? ' ' + MINUS + ' ' : ' + ') + imaginary;
}

function rootName(index) {
  return 'x' + SUBSCRIPT[index];
}

// A tick's value with at most six digits, dressed as the roots are.
function tickText(v) {
  if (v === 0) {
    return '0';
  }
  const magnitude = Math.abs(v);
  let text;
  if (magnitude >= 1e-4 && magnitude < 1e6) {
    text = String(Number(v.toPrecision(6)));
  } else {
    const [mantissa, exponent] = v.toExponential(5).split('e');
    text = mantissa.replace(/\.?0+$/, '') + 'e' + exponent;
  }
  return dress(text.replace(/^(-?)0*(?=\d)/, '$1'));
}

// ---- Windows ---------------------------------------------------------------

// (hi - lo) / 2 without overflow: -1e308, 1e308 -> 1e308.
function halfDistance(lo, hi) {
  return hi / 2 - lo / 2;
}

// x + y held within the doubles.
function finiteSum(x, y) {
  return Math.min(Number.MAX_VALUE, Math.max(-Number.MAX_VALUE, x + y));
}

// Merges values within SAME_PLACE of their magnitude: [1, 1 + 1e-12, 2] -> [1, 2].
function places(values) {
  const sorted = values.slice().sort((x, y) => x - y);
  const out = [];
  for (const v of sorted) {
    const last = out[out.length - 1];
    if (out.length === 0 || v - last > SAME_PLACE * Math.max(Math.abs(v), Math.abs(last))) {
      out.push(v);
    }
  }
  return out;
}

// The index of the value farthest from centre; between two as far, the larger.
function farthestFrom(values, centre) {
  let worst = 0;
  for (let i = 1; i < values.length; ++i) {
    const d = Math.abs(values[i] - centre);
    const w = Math.abs(values[worst] - centre);
    if (d > w || (d === w && Math.abs(values[i]) > Math.abs(values[worst]))) {
      worst = i;
    }
  }
  return worst;
}

// The window rule on the real line, over the finite values: the window
// [lo, hi] and whether a value fits in it.
// -1e20, -6.7e19, 1, 1.5, 2 -> about [0.7, 2.3]; the two others are left out.
function fitLine(values) {
  let kept = places(values.filter(Number.isFinite));
  while (kept.length > 1) {
    const halfWidth = halfDistance(kept[0], kept[kept.length - 1]);
    let halfGap = Infinity;
    for (let i = 1; i < kept.length; ++i) {
      halfGap = Math.min(halfGap, halfDistance(kept[i - 1], kept[i]));
    }
    if (halfGap >= RESOLUTION * halfWidth) {
      break;
    }
    kept.splice(farthestFrom(kept, kept[(kept.length - 1) >> 1]), 1);
  }
  if (kept.length === 0) {
    return {lo: -1, hi: 1, fits: () => false};
  }
  const lo = kept[0];
  const hi = kept[kept.length - 1];
  const half = halfDistance(lo, hi);
  const pad = half > 0 ? half * 0.35 : Math.abs(lo) > 0 ? Math.abs(lo) : 1;
  const fits = (v) => v >= lo - SAME_PLACE * Math.abs(lo) && v <= hi + SAME_PLACE * Math.abs(hi);
  return {lo: finiteSum(lo, -pad), hi: finiteSum(hi, pad), fits};
}

// The window rule in the plane, on distances: the roots that fit.
function fitPlane(points) {
  const kept = points.filter((q) => Number.isFinite(q.re) && Number.isFinite(q.im));
  const halfApart = (p, q) => Math.hypot(p.re / 2 - q.re / 2, p.im / 2 - q.im / 2);
  const halfSize = (p) => Math.hypot(p.re / 2, p.im / 2);
  while (kept.length > 1) {
    let closest = Infinity;
    for (let i = 0; i < kept.length; ++i) {
      for (let j = i + 1; j < kept.length; ++j) {
        const d = halfApart(kept[i], kept[j]);
        if (d > SAME_PLACE * Math.max(halfSize(kept[i]), halfSize(kept[j]))) {
          closest = Math.min(closest, d);
        }
      }
    }
    const res = kept.map((q) => q.re);
    const extent = Math.max(
        halfDistance(Math.min(...res), Math.max(...res)), ...kept.map((q) => Math.abs(q.im)));
    if (!(closest < RESOLUTION * extent)) {
      break;
    }
    const sorted = res.slice().sort((u, v) => u - v);
    const centre = {re: sorted[(sorted.length - 1) >> 1], im: 0};
    let worst = 0;
    kept.forEach((q, i) => {
      if (halfApart(q, centre) > halfApart(kept[worst], centre)) worst = i;
    });
    kept.splice(worst, 1);
  }
  return kept;
}

// The plane's window around the roots that fit, one scale on both axes,
// centred on the real axis so that a conjugate pair is mirrored in it.
function planeWindow(kept, width, height) {
  const res = kept.map((r) => r.re);
  const reLo = kept.length ? Math.min(...res) : -1;
  const reHi = kept.length ? Math.max(...res) : 1;
  const imMax = kept.length ? Math.max(...kept.map((r) => Math.abs(r.im))) : 1;
  const centre = reLo / 2 + reHi / 2;
  let half = Math.max(halfDistance(reLo, reHi), imMax, 0);
  // Roots within a billionth of their magnitude are one place: its window.
  if (!(half > SAME_PLACE * Math.abs(centre))) {
    half = Math.abs(centre) > 0 ? Math.abs(centre) / 2 : 1;
  }
  const shorter = Math.min(width, height);
  const padded = Math.min(half * 1.45, Number.MAX_VALUE / 8);
  const halfX = padded * (width / shorter);
  const halfY = padded * (height / shorter);
  return {
    centre,
    xLo: finiteSum(centre, -halfX),
    xHi: finiteSum(centre, halfX),
    yLo: -halfY,
    yHi: halfY,
    fits: (q) => kept.includes(q)
  };
}

// 1, 2 or 5 times a power of ten, about count steps over [lo, hi], at least
// two ticks: [-4.05, 4.05], 4 -> -4 -2 0 2 4.
function ticks(lo, hi, count) {
  const raw = halfDistance(lo, hi) * 2 / count;
  if (!(raw > 0) || !Number.isFinite(raw)) {
    return [];
  }
  const power = Math.pow(10, Math.floor(Math.log10(raw)));
  const steps = [0.1, 0.2, 0.5, 1, 2, 5, 10].map((m) => m * power);
  let at = steps.findIndex((s) => s >= raw);
  let out = [];
  for (; at >= 0 && out.length < 2; --at) {
    const step = steps[at];
    out = [];
    for (let k = Math.ceil(lo / step); k * step <= hi && out.length <= 4 * count; ++k) {
      const v = k * step;
      out.push(v === 0 ? 0 : Number(v.toPrecision(12)));
    }
  }
  return out.filter((v) => v >= lo && v <= hi);
}

// Ticks along `pixels` whose texts leave a gap between them: fewer where
// long texts ("−6.66667 × 10¹⁹") would touch.
function spacedTicks(lo, hi, pixels, measure) {
  for (let count = 6; count >= 1; --count) {
    const values = ticks(lo, hi, count);
    const widest = Math.max(0, ...values.map((v) => measure(tickText(v))));
    if (values.length < 2 || (values.length - 1) * (widest + 12) <= pixels) {
      return values;
    }
  }
  return ticks(lo, hi, 1).slice(0, 2);
}

// ---- The curve ---------------------------------------------------------------

// A coefficient as sign and decimal logarithm of its magnitude, from the
// double as read or, where that is infinite, from the text as typed.
// "-2e400" -> {sign: -1, log: 400.30103}; 0 -> {sign: 0}.
function logForm(value, text) {
  if (Number.isFinite(value)) {
    return value === 0 ? {sign: 0, log: 0} : {sign: Math.sign(value), log: Math.log10(Math.abs(value))};
  }
  const match = /^\s*([+-]?)(\d*)(?:\.(\d*))?(?:[eEdD]([+-]?\d+))?\s*$/.exec(text || '');
  if (!match) {
    return {sign: Math.sign(value), log: 308.3};
  }
  const [, sign, whole, fraction = '', exponent = '0'] = match;
  // 0.digits * 10^(exponent + whole.length - leading zeros): "0.05" -> 0.5e-1.
  const all = whole + fraction;
  const leading = all.length - all.replace(/^0+/, '').length;
  const digits = all.slice(leading, leading + 17);
  if (digits === '') {
    return {sign: 0, log: 0};
  }
  return {
    sign: sign === '-' ? -1 : 1,
    log: Math.log10(Number('0.' + digits)) + Number(exponent) + whole.length - leading
  };
}

// The polynomial as typed, a*x^3 + b*x^2 + c*x + d, sampled over [lo, hi]:
// the values f(x) themselves, or f(x) * 10^-n where they overflow (or all
// vanish below the normal doubles), with power n.
function sampleCurve(coefficients, texts, lo, hi) {
  const xs = [];
  for (let i = 0; i <= SAMPLES; ++i) {
    const t = i / SAMPLES;
    xs.push(lo * (1 - t) + hi * t);
  }
  const direct = coefficients.every(Number.isFinite) ?
      xs.map((x) => ((coefficients[0] * x + coefficients[1]) * x + coefficients[2]) * x +
              coefficients[3]) :
      null;
  const largest = direct ? Math.max(...direct.map(Math.abs)) : Infinity;
  let ys = direct;
  let power = 0;
  if (!(largest < 1e300) || (largest > 0 && largest < 1e-290)) {
    const forms = coefficients.map((c, k) => logForm(c, texts ? texts[k] : undefined));
    const termLogs = (x) => forms.map((f, k) => f.log + (k === 3 ? 0 : (3 - k) * Math.log10(Math.abs(x))));
    let top = -Infinity;
    for (const x of xs) {
      termLogs(x).forEach((l, k) => {
        if (forms[k].sign !== 0 && (x !== 0 || k === 3)) top = Math.max(top, l);
      });
    }
    power = Number.isFinite(top) ? Math.floor(top) : 0;
    ys = xs.map((x) => termLogs(x).reduce((sum, l, k) => {
      const sign = forms[k].sign * ((3 - k) % 2 === 1 && x < 0 ? -1 : 1);
      return forms[k].sign === 0 || (x === 0 && k < 3) ? sum : sum + sign * Math.pow(10, l - power);
    }, 0));
  }
  const finite = ys.filter(Number.isFinite);
  let yLo = Math.min(0, ...finite);
  let yHi = Math.max(0, ...finite);
  if (!(yHi > yLo)) {
    yLo = -1;
    yHi = 1;
  }
  const pad = halfDistance(yLo, yHi) * 0.14;
  return {xs, ys, power, yLo: finiteSum(yLo, -pad), yHi: finiteSum(yHi, pad)};
}

// Where the derivative of the polynomial is zero, from coefficients scaled
// to at most 1 (the same points): two, one or none.
function turningPoints(coefficients, texts) {
  const forms = coefficients.map((c, k) => logForm(c, texts ? texts[k] : undefined));
  const top = Math.max(...forms.filter((f) => f.sign !== 0).map((f) => f.log), 0);
  let p = forms.map((f) => f.sign === 0 ? 0 : f.sign * Math.pow(10, f.log - top));
  while (p.length > 1 && p[0] === 0) p = p.slice(1);
  if (p.length === 4) {
    const [a, b, c] = p;
    const disc = b * b - 3 * a * c;
    if (!(disc > 0)) return [];
    const q = -(b + (b < 0 ? -1 : 1) * Math.sqrt(disc));
    return [q / (3 * a), c / q].filter(Number.isFinite).sort((u, v) => u - v);
  }
  if (p.length === 3) {
    return [-p[1] / (2 * p[0])].filter(Number.isFinite);
  }
  return [];
}

// ---- Labels ------------------------------------------------------------------

function overlaps(p, q) {
  return p.x < q.x + q.w && q.x < p.x + p.w && p.y < q.y + q.h && q.y < p.y + p.h;
}

function inside(box, frame) {
  return box.x >= frame.left && box.y >= frame.top && box.x + box.w <= frame.right &&
      box.y + box.h <= frame.bottom;
}

// Whether the segment from p to q passes through box.
function segmentCrosses(p, q, box) {
  let t0 = 0;
  let t1 = 1;
  const dx = q.x - p.x;
  const dy = q.y - p.y;
  const edges = [[-dx, p.x - box.x], [dx, box.x + box.w - p.x], [-dy, p.y - box.y],
                 [dy, box.y + box.h - p.y]];
  for (const [d, room] of edges) {
    if (d === 0) {
      if (room < 0) return false;
    } else {
      const t = room / d;
      if (d < 0) t0 = Math.max(t0, t);
      else t1 = Math.min(t1, t);
      if (t0 > t1) return false;
    }
  }
  return true;
}

// A label's text in lines no wider than `width`, broken before " + ", " − "
// or ", " where it must: ["x₁ = −0.5", "+ 1.93649i"].
function wrapLabel(text, width, measure) {
  if (measure(text) <= width) {
    return [text];
  }
  const pieces = text.split(/(?= [+\u2212] )|(?<=,) /);
  const lines = [];
  for (const piece of pieces) {
    const joined = lines.length ? lines[lines.length - 1] + piece : piece;
    if (lines.length && measure(joined) <= width) {
      lines[lines.length - 1] = joined;
    } else {
      lines.push(piece.trim());
    }
  }
  // Still too wide: word by word.
  return lines.flatMap((line) => measure(line) <= width ? [line] : byWords(line, width, measure));
}

function byWords(line, width, measure) {
  const out = [];
  for (const word of line.split(' ')) {
    const joined = out.length ? out[out.length - 1] + ' ' + word : word;
    if (out.length && measure(joined) <= width) {
      out[out.length - 1] = joined;
    } else {
      out.push(word);
    }
  }
  return out;
}

// Places each label near its anchor: clear of the frame's edges, of the
// labels placed before it, of the obstacles (markers, arrows) and of the
// curve's segments; where none is clear, the place that crosses least.
// labels: [{anchor: {x, y}, w, h, side?: 'left' | 'right'}] -> boxes [{x, y, w, h, leader}].
function placeLabels(labels, frame, obstacles, curve) {
  const placed = [];
  const pad = 3;
  const clamp = (box) => ({
    ...box,
    x: Math.max(frame.left + pad, Math.min(box.x, frame.right - pad - box.w)),
    y: Math.max(frame.top + pad, Math.min(box.y, frame.bottom - pad - box.h)),
  });
  const crossings = curveCells(curve, frame);
  const cost = (box) => {
    let total = inside(box, frame) ? 0 : 1e7;
    for (const other of placed) {
      if (overlaps(grow(box, 2), other)) total += 1e6;
    }
    for (const other of obstacles) {
      if (overlaps(box, other)) total += 1e4;
    }
    return total + 100 * crossings(box);
  };
  for (const label of labels) {
    let best = null;
    let bestCost = Infinity;
    const consider = (box) => {
      const c = clamp(box);
      const score = cost(c) + distance(label.anchor, c) * 0.01;
      if (score < bestCost) {
        best = c;
        bestCost = score;
      }
      return score < 1;
    };
    if (!candidates(label, frame).some(consider) && !label.side) {
      for (const box of everywhere(label, frame)) {
        consider(box);
      }
    }
    if (best === null) {
      best = clamp({x: label.anchor.x, y: label.anchor.y, w: label.w, h: label.h});
    }
    best.leader = distance(label.anchor, best) > 10;
    best.crossing = crossings(best) > 0;
    placed.push(best);
  }
  return placed;
}

// Where no place near the anchor is clear: every place in the frame, on a grid.
function* everywhere(label, frame) {
  for (let y = frame.top; y + label.h <= frame.bottom; y += 6) {
    for (let x = frame.left; x + label.w <= frame.right; x += 8) {
      yield {x, y, w: label.w, h: label.h};
    }
  }
}

// The curve drawn into cells of CELL pixels over the frame, summed from the
// top left, so that how many cells of the curve a box holds takes four reads.
const CELL = 3;
function curveCells(curve, frame) {
  if (!curve || curve.length < 2) {
    return () => 0;
  }
  const columns = Math.ceil((frame.right - frame.left) / CELL) + 1;
  const rows = Math.ceil((frame.bottom - frame.top) / CELL) + 1;
  const marked = new Uint8Array(columns * rows);
  const mark = (x, y) => {
    const c = Math.floor((x - frame.left) / CELL);
    const r = Math.floor((y - frame.top) / CELL);
    if (c >= 0 && c < columns && r >= 0 && r < rows) marked[r * columns + c] = 1;
  };
  for (let i = 1; i < curve.length; ++i) {
    const [p, q] = [curve[i - 1], curve[i]];
    const steps = Math.min(2000, Math.ceil(Math.hypot(q.x - p.x, q.y - p.y) / (CELL / 2)) + 1);
    for (let k = 0; k <= steps; ++k) {
      mark(p.x + (q.x - p.x) * k / steps, p.y + (q.y - p.y) * k / steps);
    }
  }
  // sums[(r + 1) * (columns + 1) + c + 1]: the marked cells above and left of (r, c), inclusive.
  const width = columns + 1;
  const sums = new Uint32Array(width * (rows + 1));
  for (let r = 0; r < rows; ++r) {
    for (let c = 0; c < columns; ++c) {
      sums[(r + 1) * width + c + 1] = marked[r * columns + c] + sums[r * width + c + 1] +
          sums[(r + 1) * width + c] - sums[r * width + c];
    }
  }
  const clampTo = (v, n) => Math.max(0, Math.min(n, v));
  return (box) => {
    const c0 = clampTo(Math.floor((box.x - frame.left) / CELL), columns);
    const c1 = clampTo(Math.floor((box.x + box.w - frame.left) / CELL) + 1, columns);
    const r0 = clampTo(Math.floor((box.y - frame.top) / CELL), rows);
    const r1 = clampTo(Math.floor((box.y + box.h - frame.top) / CELL) + 1, rows);
    return sums[r1 * width + c1] - sums[r0 * width + c1] - sums[r1 * width + c0] +
        sums[r0 * width + c0];
  };
}

// Whether placed boxes are clear of each other and inside the frame.
function apart(boxes, frame) {
  return boxes.every((box, i) => inside(box, frame) &&
      boxes.slice(i + 1).every((other) => !overlaps(grow(box, 1), other)));
}

function grow(box, by) {
  return {x: box.x - by, y: box.y - by, w: box.w + 2 * by, h: box.h + 2 * by};
}

// From a point to the nearest point of a box.
function distance(point, box) {
  const dx = Math.max(box.x - point.x, 0, point.x - (box.x + box.w));
  const dy = Math.max(box.y - point.y, 0, point.y - (box.y + box.h));
  return Math.hypot(dx, dy);
}

// Where a label may go, nearest first: above and below its anchor, then to
// either side and farther out; an edge marker's label along its edge.
function candidates(label, frame) {
  const {anchor, w, h} = label;
  const out = [];
  const gaps = [6, 16, 28, 42, 58, 76, 96, 120, 150, 185];
  if (label.side) {
    const x = label.side === 'left' ? frame.left + 16 : frame.right - 16 - w;
    const rows = Math.ceil((frame.bottom - frame.top) / 4);
    for (let k = 0; k < 2 * rows; ++k) {
      const dy = (k >> 1) * 4 * (k % 2 ? 1 : -1);
      out.push({x, y: anchor.y - h / 2 + dy, w, h});
    }
    return out;
  }
  for (const gap of gaps) {
    for (const shift of [0, -0.5, 0.5, -1, 1]) {
      const x = anchor.x - w / 2 + shift * (w / 2 + 8);
      out.push({x, y: anchor.y - gap - h, w, h});
      out.push({x, y: anchor.y + gap, w, h});
    }
    out.push({x: anchor.x + gap, y: anchor.y - h / 2, w, h});
    out.push({x: anchor.x - gap - w, y: anchor.y - h / 2, w, h});
  }
  return out;
}

// ---- Words ---------------------------------------------------------------------

const COUNT = ['no', 'one', 'two', 'three'];

// What the roots are, in words: "three distinct real roots", "a double root
// at 1 and a simple root at 2", "one real root and a complex-conjugate pair".
// exact: multiplicities decided; else the formula's values as printed.
function describeRoots(values, degree) {
  const roots = values.roots;
  const distinct = roots.filter((r, i) => r.first === i);
  const real = distinct.filter((r) => isZeroText(r.im));
  let words;
  if (degree === 0) {
    return 'a = b = c = 0 and d \u2260 0: no number is a root';
  }
  if (!values.exact) {
    const special = roots.some((r) => /#(?!INF)/.test(r.re + r.im));
    const shownReal = roots.filter((r) => isZeroText(r.im)).length;
    words = special ? 'its roots are not numbers here (exact mode solves this equation)' :
        shownReal === roots.length ? COUNT[shownReal] + ' real roots' :
        shownReal === 0 ? 'no root with a zero imaginary part' :
                          COUNT[shownReal] + ' real root and a complex pair';
    return 'By the closed formula in double precision: ' + words;
  }
  const at = (r) => ' at ' + dress(r.re);
  const name = {1: 'a simple root', 2: 'a double root', 3: 'a triple root'};
  if (real.length < distinct.length) {
    words = real.length === 0 ? 'a complex-conjugate pair' : 'one real root and a complex-conjugate pair';
  } else if (distinct.length === roots.length) {
    words = degree === 1 ? 'one root' : COUNT[roots.length] + ' distinct real roots';
  } else {
    const ordered = distinct.slice().sort((p, q) => q.multiplicity - p.multiplicity);
    words = ordered.map((r) => name[r.multiplicity] + at(r)).join(' and ');
  }
  if (degree === 2) return 'a = 0: a quadratic with ' + words;
  if (degree === 1) return 'a = b = 0: a linear equation with ' + words;
  return words;
}

// For the live region: "three distinct real roots: 1, 2 and 3".
function announceRoots(words, values) {
  const texts = values.roots.filter((r, i) => r.first === i).map((r) => complexText(r.re, r.im));
  const list = texts.length > 1 ? texts.slice(0, -1).join(', ') + ' and ' + texts[texts.length - 1] :
                                  texts.join('');
  // "a double root at 1 and a simple root at 2" names its values already.
  return texts.length && !/ root at /.test(words) ? words + ': ' + list : words;
}

const geometry = {
  SAME_PLACE, superscript, dress, complexText, rootName, tickText, isZeroText, halfDistance, places, fitLine,
  fitPlane, planeWindow, ticks, spacedTicks, logForm, sampleCurve, turningPoints, overlaps, inside,
  segmentCrosses, wrapLabel, placeLabels, apart, describeRoots, announceRoots
};
if (typeof module === 'object' && module.exports) {
  module.exports = geometry;
} else {
  scope.cubicGeometry = geometry;
}
})(typeof self === 'object' ? self : this);
