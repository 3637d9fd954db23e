// The picture of the roots the report prints: the curve on the real line with
// the real roots and turning points, and the three roots in the complex plane.
//
// The window rule, for spreads one linear window cannot show: points closer
// than a billionth of their magnitude count as one place. The window shows a
// set of places while no two are closer than a thousandth of its width; else
// the place farthest from the median one is left out, until the rest fit.
// Each point left out, and each value beyond the range of doubles, is marked
// at the edge it lies beyond, with its value as the report prints it.
'use strict';

(function() {
const SVG = 'http://www.w3.org/2000/svg';
const SAME_PLACE = 1e-9;   // relative to the magnitude: one place
const RESOLUTION = 1e-3;   // of the window's width: the closest two places
const REAL_NOISE = 1e-12;  // an imaginary part below this share of |re| is the formula's noise
const SAMPLES = 480;
const HEIGHT = 320;
// The drawing's width follows the screen's, so that its text keeps its size on a phone.
const MIN_WIDTH = 320;
const MAX_WIDTH = 640;
const PLOT = {
  left: 64,
  right: MAX_WIDTH - 24,
  top: 20,
  bottom: HEIGHT - 40
};

function fitWidth(svg) {
  const shown = svg.getBoundingClientRect().width;
  const width = Math.round(Math.min(MAX_WIDTH, Math.max(MIN_WIDTH, shown || MAX_WIDTH)));
  svg.setAttribute('viewBox', `0 0 ${width} ${HEIGHT}`);
  PLOT.right = width - 24;
}

// "1.#INF" -> Infinity, "-1.#IND" -> NaN, "-3.63857e+631" -> -Infinity.
function reportNumber(text) {
  if (text.includes('#')) {
    if (text.endsWith('#INF')) {
      return text.startsWith('-') ? -Infinity : Infinity;
    }
    return NaN;
  }
  return Number(text);
}

// The root lines "x0=(3,0)" of a report, with their texts and values.
function parseRoots(report) {
  const roots = [];
  for (const line of report.split('\n').slice(1)) {
    const match = /^(x\d)=\(([^,()]*),([^,()]*)\)$/.exec(line);
    if (match) {
      roots.push({
        label: match[1],
        reText: match[2],
        imText: match[3],
        re: reportNumber(match[2]),
        im: reportNumber(match[3])
      });
    }
  }
  return roots;
}

// The index of the value farthest from the median; between two as far, the larger.
function farthestFromMedian(values, centre) {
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

// The window rule on the real line: which of the finite values fit.
// -1e20, -6.7e19, 1, 1.5, 2 -> [1, 1.5, 2]; the two others are left out.
function fitLine(values) {
  let kept = places(values);
  while (kept.length > 1) {
    // Halves: the distance between two doubles may exceed the largest one.
    const halfWidth = halfDistance(kept[0], kept[kept.length - 1]);
    let halfGap = Infinity;
    for (let i = 1; i < kept.length; ++i) {
      halfGap = Math.min(halfGap, halfDistance(kept[i - 1], kept[i]));
    }
    if (halfGap >= RESOLUTION * halfWidth) {
      break;
    }
    kept.splice(farthestFromMedian(kept, kept[(kept.length - 1) >> 1]), 1);
  }
  if (kept.length === 0) {
    return {lo: -1, hi: 1, fits: () => false};
  }
  const lo = kept[0];
  const hi = kept[kept.length - 1];
  const half = halfDistance(lo, hi);
  const pad = half > 0 ? half * 0.3 : Math.abs(lo) > 0 ? Math.abs(lo) : 1;
  const fits = (v) => v >= lo - SAME_PLACE * Math.abs(lo) && v <= hi + SAME_PLACE * Math.abs(hi);
  return {lo: finiteSum(lo, -pad), hi: finiteSum(hi, pad), fits};
}

function el(name, attributes, text) {
  const node = document.createElementNS(SVG, name);
  for (const key of Object.keys(attributes)) {
    node.setAttribute(key, String(attributes[key]));
  }
  if (text !== undefined) {
    node.textContent = text;
  }
  return node;
}

function clearSvg(svg) {
  while (svg.firstChild) {
    svg.removeChild(svg.firstChild);
  }
  for (const key of Object.keys(svg.dataset)) {
    delete svg.dataset[key];
  }
}

// 1, 2 or 5 times a power of ten, about count steps over [lo, hi], and at
// least two ticks: [-4.05, 4.05], 4 -> step 2, -4 -2 0 2 4.
function ticks(lo, hi, count) {
  const raw = (hi - lo) / count;
  if (!(raw > 0) || !isFinite(raw)) {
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
      out.push(k * step === 0 ? 0 : k * step);
    }
  }
  return out;
}

// Six digits, trailing zeros dropped: 0.30000000000000004 -> "0.3", -6.666667e19 -> "-6.66667e+19".
function tickText(v) {
  const [mantissa, exponent] = v.toPrecision(6).split('e');
  const trimmed = mantissa.includes('.') ? mantissa.replace(/\.?0+$/, '') : mantissa;
  return exponent === undefined ? trimmed : trimmed + 'e' + exponent;
}

// A linear map from [lo, hi] to [from, to].
function scale(lo, hi, from, to) {
  const half = halfDistance(lo, hi);
  return (v) => from + (v / 2 - lo / 2) / half * (to - from);
}

// (hi - lo) / 2 without overflow: -1e308, 1e308 -> 1e308.
function halfDistance(lo, hi) {
  return hi / 2 - lo / 2;
}

// x + y held within the doubles: 1.7e308 + 1e308 -> the largest double.
function finiteSum(x, y) {
  return Math.min(Number.MAX_VALUE, Math.max(-Number.MAX_VALUE, x + y));
}

// Where a value goes on a vertical axis y, held inside the frame; an
// infinite value at the edge it lies beyond, NaN at the bottom.
function plotY(y, v) {
  if (!isFinite(v)) {
    return v > 0 ? PLOT.top : PLOT.bottom;
  }
  return Math.min(PLOT.bottom, Math.max(PLOT.top, y(v)));
}

function describeSvg(svg, xLo, xHi, yLo, yHi) {
  Object.assign(svg.dataset, {
    xMin: xLo,
    xMax: xHi,
    yMin: yLo,
    yMax: yHi,
    left: PLOT.left,
    right: PLOT.right,
    top: PLOT.top,
    bottom: PLOT.bottom
  });
}

function drawTicksX(svg, lo, hi, x) {
  for (const t of ticks(lo, hi, 6)) {
    const px = x(t);
    svg.appendChild(
        el('line', {class: 'tick-mark', x1: px, x2: px, y1: PLOT.bottom, y2: PLOT.bottom + 5}));
    svg.appendChild(
        el('text', {
          class: 'tick x-tick',
          x: px,
          y: PLOT.bottom + 18,
          'text-anchor': 'middle',
          'data-value': t,
          'data-at': px
        },
           tickText(t)));
  }
}

function drawTicksY(svg, lo, hi, y) {
  for (const t of ticks(lo, hi, 4)) {
    const py = y(t);
    svg.appendChild(
        el('line', {class: 'tick-mark', x1: PLOT.left - 5, x2: PLOT.left, y1: py, y2: py}));
    svg.appendChild(
        el('text', {
          class: 'tick y-tick',
          x: PLOT.left - 8,
          y: py + 4,
          'text-anchor': 'end',
          'data-value': t,
          'data-at': py
        },
           tickText(t)));
  }
}

function frame(svg) {
  svg.appendChild(el('rect', {
    class: 'frame',
    x: PLOT.left,
    y: PLOT.top,
    width: PLOT.right - PLOT.left,
    height: PLOT.bottom - PLOT.top
  }));
}

// A point left out of the window: an arrow at the edge it lies beyond, and its value.
function edgeMarker(svg, side, py, label, text, kind) {
  const atLeft = side === 'left';
  const px = atLeft ? PLOT.left + 2 : PLOT.right - 2;
  const tip = atLeft ? -1 : 1;
  const group = el('g', {
    class: 'edge-marker edge-' + kind,
    'data-side': side,
    'data-label': label,
    'data-value-text': text
  });
  group.appendChild(el('path', {d: `M${px},${py} l${- 10 * tip},-6 l0,12 z`}));
  group.appendChild(
      el('text', {x: px - 14 * tip, y: py - 8, 'text-anchor': atLeft ? 'start' : 'end'},
         (atLeft ? '\u2190 ' : '') + label + ' = ' + text + (atLeft ? '' : ' \u2192')));
  svg.appendChild(group);
}

// The coefficients from the highest nonzero one, scaled to at most 1 in magnitude.
function polynomial(coefficients) {
  let k = 0;
  while (k < coefficients.length - 1 && coefficients[k] === 0) {
    ++k;
  }
  const kept = coefficients.slice(k);
  const m = Math.max(...kept.map(Math.abs));
  return kept.map((c) => c / m);
}

function evaluate(p, x) {
  let y = 0;
  for (const c of p) {
    y = y * x + c;
  }
  return y;
}

// Where the derivative is zero: two, one or no points.
function turningPoints(p) {
  if (p.length === 4) {
    const [a, b, c] = p;
    const disc = b * b - 3 * a * c;
    if (!(disc > 0)) {
      return [];
    }
    const q = -(b + (b < 0 ? -1 : 1) * Math.sqrt(disc));
    return [q / (3 * a), c / q].filter(isFinite);
  }
  if (p.length === 3) {
    return [-p[1] / (2 * p[0])].filter(isFinite);
  }
  return [];
}

function realRoots(roots) {
  return roots.filter((r) => r.im === 0 || Math.abs(r.im) <= REAL_NOISE * Math.abs(r.re));
}

// The curve at SAMPLES + 1 points of [lo, hi], and a value range that holds
// them and 0.
function sampleCurve(p, lo, hi) {
  const xs = [];
  const ys = [];
  for (let i = 0; i <= SAMPLES; ++i) {
    const t = i / SAMPLES;
    const v = lo * (1 - t) + hi * t;
    xs.push(v);
    ys.push(evaluate(p, v));
  }
  const finite = ys.filter(isFinite);
  let yLo = Math.min(0, ...finite);
  let yHi = Math.max(0, ...finite);
  if (!(yHi > yLo)) {
    yLo = -1;
    yHi = 1;
  }
  const pad = halfDistance(yLo, yHi) * 0.12;
  return {xs, ys, yLo: finiteSum(yLo, -pad), yHi: finiteSum(yHi, pad)};
}

// The sampled curve as a path, held inside the frame where it overflows.
function curvePath(curve, x, y) {
  return curve.xs
      .map((v, i) => (i ? 'L' : 'M') + x(v).toFixed(2) + ',' + plotY(y, curve.ys[i]).toFixed(2))
      .join('');
}

// The frame, the ticks and the axes of a window: the x axis at y = 0, the
// y axis where x = 0 is in the window.
function drawAxes(svg, xLo, xHi, yLo, yHi) {
  const x = scale(xLo, xHi, PLOT.left, PLOT.right);
  const y = scale(yLo, yHi, PLOT.bottom, PLOT.top);
  describeSvg(svg, xLo, xHi, yLo, yHi);
  frame(svg);
  drawTicksX(svg, xLo, xHi, x);
  drawTicksY(svg, yLo, yHi, y);
  svg.appendChild(
      el('line', {class: 'axis x-axis', x1: PLOT.left, x2: PLOT.right, y1: y(0), y2: y(0)}));
  if (xLo < 0 && xHi > 0) {
    svg.appendChild(
        el('line', {class: 'axis y-axis', x1: x(0), x2: x(0), y1: PLOT.top, y2: PLOT.bottom}));
  }
  return {x, y};
}

// Where a label goes beside a marker at py: above or below it, but never
// below the frame, where the ticks are.
function labelY(py, above) {
  return above || py + 20 > PLOT.bottom - 2 ? py - 10 : py + 20;
}

// A value as an attribute keeps the sign of zero: -0 -> "-0", where String gives "0".
function signedText(v) {
  return Object.is(v, -0) ? '-0' : String(v);
}

// A root's marker in svg: its printed value in data attributes, and its label.
function rootMarker(svg, r, px, py, label) {
  const group = el('g', {
    class: 'root',
    'data-label': r.label,
    'data-re': signedText(r.re),
    'data-im': signedText(r.im),
    'data-re-text': r.reText,
    'data-im-text': r.imText
  });
  group.appendChild(el('circle', {cx: px, cy: py, r: 5}));
  svg.appendChild(group);
  if (label) {
    keepInFrame(group.appendChild(el('text', label.at, label.text)));
  }
}

// A label that would run out of the frame, over the ticks or past the
// drawing's edge (17 digits, or a phone's width), moves inside it; one wider
// than the frame starts at its left side.
function keepInFrame(label) {
  const box = label.getBBox();
  let shift = Math.min(0, PLOT.right - 2 - (box.x + box.width));
  if (box.x + shift < PLOT.left + 2) {
    shift = PLOT.left + 2 - box.x;
  }
  if (shift !== 0) {
    label.setAttribute('x', Number(label.getAttribute('x')) + shift);
  }
}

function drawGraph(svg, model, roots) {
  clearSvg(svg);
  const p = polynomial(model.scaled);
  const real = realRoots(roots);
  const turns = turningPoints(p);
  const win = fitLine(real.map((r) => r.re).filter(isFinite).concat(turns));
  const curve = sampleCurve(p, win.lo, win.hi);
  const {x, y} = drawAxes(svg, win.lo, win.hi, curve.yLo, curve.yHi);
  svg.appendChild(el('path', {class: 'curve', d: curvePath(curve, x, y)}));
  let edgeRow = 0;
  const edge = (v, label, text, kind) => edgeMarker(
      svg, v < win.lo ? 'left' : 'right', PLOT.top + 22 + 18 * edgeRow++, label, text, kind);
  for (const t of turns) {
    if (win.fits(t)) {
      svg.appendChild(el(
          'circle', {class: 'turn', cx: x(t), cy: plotY(y, evaluate(p, t)), r: 3.5, 'data-x': t}));
    } else {
      edge(t, 'turning point', tickText(t), 'turn');
    }
  }
  const shown = real.filter((r) => isFinite(r.re) && win.fits(r.re));
  shown.forEach((r, i) => {
    // Equal roots share one label: "x1, x2 = 1".
    const same = shown.filter((s) => s.reText === r.reText);
    const at = {x: x(r.re), y: labelY(y(0), i % 2 === 0), 'text-anchor': 'middle'};
    const text = same.map((s) => s.label).join(', ') + ' = ' + r.reText;
    rootMarker(svg, r, x(r.re), y(0), same[0] === r ? {at, text} : null);
  });
  for (const r of real.filter((s) => !shown.includes(s))) {
    edge(r.re, r.label, r.reText, 'root');
  }
}

// The window rule in the plane, on distances: which roots fit.
function fitPlane(points) {
  let kept = points.slice();
  // Halves throughout: distances between doubles may exceed the largest one.
  const half = (q) => ({re: q.re / 2, im: q.im / 2});
  const halfApart = (p, q) => Math.hypot(p.re / 2 - q.re / 2, p.im / 2 - q.im / 2);
  const halfExtent = (set) => {
    const res = set.map((q) => q.re);
    const ims = set.map((q) => Math.abs(q.im));
    return Math.max(halfDistance(Math.min(...res), Math.max(...res)), Math.max(...ims));
  };
  while (kept.length > 1) {
    let closest = Infinity;
    for (let i = 0; i < kept.length; ++i) {
      for (let j = i + 1; j < kept.length; ++j) {
        const d = halfApart(kept[i], kept[j]);
        const m = Math.max(
            Math.hypot(half(kept[i]).re, half(kept[i]).im),
            Math.hypot(half(kept[j]).re, half(kept[j]).im));
        if (d > SAME_PLACE * m) {
          closest = Math.min(closest, d);
        }
      }
    }
    if (!(closest < RESOLUTION * halfExtent(kept))) {
      break;
    }
    const res = kept.map((q) => q.re).sort((u, v) => u - v);
    const centre = {re: res[(res.length - 1) >> 1], im: 0};
    let worst = 0;
    kept.forEach((q, i) => {
      if (halfApart(q, centre) > halfApart(kept[worst], centre)) worst = i;
    });
    kept.splice(worst, 1);
  }
  return kept;
}

// The plane's window around the roots that fit, at one scale on both axes
// and centred on the real axis, so that a conjugate pair is mirrored in it.
function planeWindow(kept) {
  const res = kept.map((r) => r.re);
  const reLo = kept.length ? Math.min(...res) : -1;
  const reHi = kept.length ? Math.max(...res) : 1;
  const imMax = kept.length ? Math.max(...kept.map((r) => Math.abs(r.im))) : 1;
  let half = Math.max(halfDistance(reLo, reHi), imMax, 0);
  if (!(half > 0)) {
    half = Math.abs(reLo) > 0 ? Math.abs(reLo) / 2 : 1;
  }
  // The shorter side of the frame spans 2.4 half-widths.
  const w = PLOT.right - PLOT.left;
  const h = PLOT.bottom - PLOT.top;
  const shorter = Math.min(w, h);
  const padded = Math.min(half * 1.2, Number.MAX_VALUE / 4);
  const centre = reLo / 2 + reHi / 2;
  const halfX = padded * (w / shorter);
  const halfY = padded * (h / shorter);
  return {
    centre,
    xLo: finiteSum(centre, -halfX),
    xHi: finiteSum(centre, halfX),
    yLo: -halfY,
    yHi: halfY
  };
}

function drawPlane(svg, roots) {
  clearSvg(svg);
  const kept = fitPlane(roots.filter((r) => isFinite(r.re) && isFinite(r.im)));
  const win = planeWindow(kept);
  const {x, y} = drawAxes(svg, win.xLo, win.xHi, win.yLo, win.yHi);
  for (const r of kept) {
    const mirror = kept.find((s) => s !== r && s.reText === r.reText && s.im === -r.im && r.im > 0);
    if (mirror) {
      svg.appendChild(
          el('line', {class: 'mirror', x1: x(r.re), x2: x(r.re), y1: y(r.im), y2: y(mirror.im)}));
    }
  }
  kept.forEach((r, i) => {
    const px = x(r.re);
    const right = px < (PLOT.left + PLOT.right) / 2;
    const at = {
      x: px + (right ? 9 : -9),
      y: labelY(y(r.im), r.im === 0 ? i % 2 === 0 : r.im > 0),
      'text-anchor': right ? 'start' : 'end'
    };
    const text = r.label + ' = (' + r.reText + ', ' + r.imText + ')';
    rootMarker(svg, r, px, y(r.im), {at, text});
  });
  // Left out: on the real axis, or above or below it by the sign of the imaginary part.
  let row = 0;
  for (const r of roots.filter((s) => !kept.includes(s))) {
    const side = r.re < win.centre ? 'left' : 'right';
    const py = r.im === 0 ? y(0) + 18 * row++ : r.im > 0 ? PLOT.top + 14 : PLOT.bottom - 14;
    edgeMarker(svg, side, py, r.label, '(' + r.reText + ', ' + r.imText + ')', 'root');
  }
}

function showMessage(text) {
  const message = document.getElementById('picture-message');
  message.textContent = text;
  message.hidden = text === '';
  document.getElementById('graph-figure').hidden = text !== '';
  document.getElementById('plane-figure').hidden = text !== '';
}

// A plain message where there is nothing sensible to draw, else ''.
function degenerate(model, roots) {
  if (model.everyNumber || model.scaled.every((c) => c === 0)) {
    return 'All four coefficients are zero: every number is a root, and the curve is the x axis itself.';
  }
  if (roots.some((r) => Number.isNaN(r.re) || Number.isNaN(r.im))) {
    if (model.doubles.some((c) => !isFinite(c))) {
      return 'A coefficient is beyond the range of doubles: the formula\u2019s roots are not numbers.';
    }
    return model.doubles[0] === 0 ?
        'With a = 0 the formula divides by zero and its roots are not numbers. ' +
            'The exact roots solve the equation of lower degree.' :
        'The formula\u2019s roots are not numbers here: nothing to draw.';
  }
  if (roots.length === 0) {
    return 'No number is a root: the equation reads ' + model.report.split('\n')[0] + '.';
  }
  return '';
}

let last = null;  // the model drawn, for a redraw when the screen's width changes

window.addEventListener('resize', () => {
  if (last !== null) {
    window.cubicPicture.draw(last);
  }
});

window.cubicPicture = {
  // The window rule on the real line, for its tests: the values that fit.
  fitting(values) {
    const win = fitLine(values);
    return values.filter(win.fits);
  },
  draw(model) {
    last = model;
    const roots = parseRoots(model.report);
    const message = degenerate(model, roots);
    showMessage(message);
    const graph = document.getElementById('graph');
    const plane = document.getElementById('plane');
    if (message !== '') {
      clearSvg(graph);
      clearSvg(plane);
      return;
    }
    fitWidth(graph);
    drawGraph(graph, model, roots);
    fitWidth(plane);
    drawPlane(plane, roots);
  },
  clear(text) {
    last = null;
    showMessage(text);
    clearSvg(document.getElementById('graph'));
    clearSvg(document.getElementById('plane'));
  },
};
})();
