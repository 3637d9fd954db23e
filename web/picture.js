// The picture of the roots: the curve f(x) on the real line with its real
// roots and turning points, and the roots in the complex plane. The geometry
// is cubicGeometry's; this file only draws it.
'use strict';

(function() {
const G = window.cubicGeometry;
const SVG = 'http://www.w3.org/2000/svg';
const FONT = '12px system-ui, sans-serif';
const LINE = 15;  // a label line's height
const REAL_NOISE = 1e-12;  // a formula's imaginary part below this share of |re| is noise

let measurer = null;
// A text's width as the pictures draw it (their font is FONT, in style.css too).
function measure(text) {
  if (measurer === null) {
    measurer = document.createElement('canvas').getContext('2d');
    measurer.font = FONT;
  }
  return Math.ceil(measurer.measureText(text).width) + 1;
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

// The drawing's size follows the space it has, so that its text keeps its size.
function sizeOf(svg) {
  const shown = svg.getBoundingClientRect().width;
  const width = Math.round(Math.min(720, Math.max(280, shown || 640)));
  const height = Math.round(Math.min(300, Math.max(250, width * 0.62)));
  svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
  return {width, height};
}

// A linear map from [lo, hi] to [from, to], without overflow.
function scale(lo, hi, from, to) {
  const half = G.halfDistance(lo, hi);
  return (v) => from + (v / 2 - lo / 2) / half * (to - from);
}

// The frame, its ticks, the axes through zero and the axis names; returns the maps.
function drawAxes(svg, box, win, names) {
  const {width, height} = box;
  const yTicks = G.spacedTicks(win.yLo, win.yHi, height - 70, () => LINE + 6);
  const left = Math.max(34, ...yTicks.map((t) => measure(G.tickText(t)) + 12));
  const frame = {left, top: 24, right: width - 12, bottom: height - 42};
  const x = scale(win.xLo, win.xHi, frame.left, frame.right);
  const y = scale(win.yLo, win.yHi, frame.bottom, frame.top);
  Object.assign(svg.dataset, {
    left: frame.left, right: frame.right, top: frame.top, bottom: frame.bottom,
    xMin: win.xLo, xMax: win.xHi, yMin: win.yLo, yMax: win.yHi
  });
  const id = svg.id + '-clip';
  const clip = el('clipPath', {id});
  clip.appendChild(el('rect', {
    x: frame.left, y: frame.top, width: frame.right - frame.left, height: frame.bottom - frame.top
  }));
  svg.appendChild(clip);
  svg.appendChild(el('rect', {
    class: 'frame', x: frame.left, y: frame.top, width: frame.right - frame.left,
    height: frame.bottom - frame.top
  }));
  const xTicks = G.spacedTicks(win.xLo, win.xHi, frame.right - frame.left, measure);
  for (const t of xTicks) {
    const px = x(t);
    svg.appendChild(el('line', {class: 'grid', x1: px, x2: px, y1: frame.top, y2: frame.bottom}));
    // A tick's text at the drawing's edge is held inside it.
    const half = measure(G.tickText(t)) / 2;
    const at = Math.min(width - 2 - half, Math.max(half + 2, px));
    svg.appendChild(el('text', {
      class: 'tick x-tick', x: at, y: frame.bottom + 15, 'text-anchor': 'middle',
      'data-value': t, 'data-at': px
    }, G.tickText(t)));
  }
  for (const t of yTicks) {
    const py = y(t);
    svg.appendChild(el('line', {class: 'grid', x1: frame.left, x2: frame.right, y1: py, y2: py}));
    svg.appendChild(el('text', {
      class: 'tick y-tick', x: frame.left - 6, y: py + 4, 'text-anchor': 'end',
      'data-value': t, 'data-at': py
    }, G.tickText(t)));
  }
  if (win.yLo <= 0 && win.yHi >= 0) {
    svg.appendChild(el('line', {
      class: 'axis x-axis', x1: frame.left, x2: frame.right, y1: y(0), y2: y(0)
    }));
  }
  if (win.xLo < 0 && win.xHi > 0) {
    svg.appendChild(el('line', {
      class: 'axis y-axis', x1: x(0), x2: x(0), y1: frame.top, y2: frame.bottom
    }));
  }
  svg.appendChild(el('text', {
    class: 'axis-name', x: frame.right, y: frame.bottom + 32, 'text-anchor': 'end'
  }, names[0]));
  svg.appendChild(el('text', {class: 'axis-name', x: frame.left, y: frame.top - 8}, names[1]));
  return {x, y, frame, clipId: id};
}

// Labels placed by the geometry, drawn with their leader lines and the
// arrows of those at an edge. items: [{anchor, text, kind, data}].
// Where the values do not all fit apart and off the curve (17 digits in a
// phone's plane), the labels name the roots alone: their values stand in
// the list above.
function drawLabels(svg, frame, items, obstacles, curve) {
  const maxWidth = frame.right - frame.left - 24;
  const shape = (short) => items.map((item) => {
    const lines = G.wrapLabel(short ? item.short : item.text, maxWidth, measure);
    return {
      ...item,
      lines,
      w: Math.max(...lines.map(measure)) + 6,
      h: lines.length * LINE + 4,
    };
  });
  let shaped = shape(false);
  let boxes = G.placeLabels(shaped, frame, obstacles, curve);
  if (!G.apart(boxes, frame) || boxes.some((box) => box.crossing)) {
    shaped = shape(true);
    boxes = G.placeLabels(shaped, frame, obstacles, curve);
    svg.dataset.namesOnly = 'true';
  }
  shaped.forEach((item, i) => {
    const box = boxes[i];
    const group = el('g', {class: 'label ' + item.kind});
    for (const [key, value] of Object.entries(item.data || {})) {
      group.setAttribute('data-' + key, value);
    }
    if (item.side) {
      const tipX = item.side === 'left' ? frame.left + 3 : frame.right - 3;
      const tip = item.side === 'left' ? 1 : -1;
      const cy = box.y + box.h / 2;
      group.appendChild(el('path', {class: 'arrow', d: `M${tipX},${cy} l${10 * tip},-6 l0,12 z`}));
    } else if (box.leader) {
      const to = {
        x: Math.max(box.x, Math.min(item.anchor.x, box.x + box.w)),
        y: Math.max(box.y, Math.min(item.anchor.y, box.y + box.h))
      };
      group.appendChild(el('line', {
        class: 'leader', x1: item.anchor.x, y1: item.anchor.y, x2: to.x, y2: to.y
      }));
    }
    group.appendChild(el('rect', {
      class: 'label-back', x: box.x, y: box.y, width: box.w, height: box.h, rx: 3
    }));
    const text = el('text', {class: 'label-text', x: box.x + 3, y: box.y + 2});
    item.lines.forEach((line, k) => {
      text.appendChild(el('tspan', {x: box.x + 3, y: box.y + 2 + LINE * (k + 1) - 4}, line));
    });
    group.appendChild(text);
    svg.appendChild(group);
  });
}

function isReal(root, exact) {
  if (exact) {
    return G.isZeroText(root.im);
  }
  return root.imValue === 0 || Math.abs(root.imValue) <= REAL_NOISE * Math.abs(root.reValue);
}

// The roots drawn as one: exact mode's equal roots, or the formula's with
// the same printed texts. Each group: {members, root}.
function groups(roots, exact, key) {
  const out = [];
  roots.forEach((root, index) => {
    const same = out.find((g) => exact ? g.root.first === root.first : key(g.root) === key(root));
    if (same) {
      same.members.push(index);
    } else {
      out.push({members: [index], root});
    }
  });
  return out;
}

const MULTIPLE = {2: ', double', 3: ', triple'};

// "x₀ = x₁ = ", before the value.
function groupName(group) {
  return shortName(group) + ' = ';
}

function shortName(group) {
  return group.members.map(G.rootName).join(' = ');
}

function multipleWord(group, exact) {
  return exact ? MULTIPLE[group.members.length] || '' : '';
}

function rootData(group) {
  return {
    labels: group.members.map((i) => 'x' + i).join(' '),
    re: group.root.re,
    im: group.root.im,
  };
}

function marker(svg, px, py, cls, data) {
  const node = el('circle', {class: cls, cx: px, cy: py, r: cls === 'turn' ? 3.5 : 5});
  for (const [key, value] of Object.entries(data || {})) {
    node.setAttribute('data-' + key, value);
  }
  svg.appendChild(node);
  return {x: px - 6, y: py - 6, w: 12, h: 12};
}

function drawGraph(svg, model) {
  clearSvg(svg);
  const {values, texts} = model;
  const exact = values.exact;
  const coefficients = values.coefficients.map(Number);
  const real = values.roots.filter((r) => isReal(r, exact));
  const turns = G.turningPoints(coefficients, texts);
  const line = G.fitLine(real.map((r) => r.reValue).concat(turns));
  const curve = G.sampleCurve(coefficients, texts, line.lo, line.hi);
  const box = sizeOf(svg);
  const yName = curve.power === 0 ? 'f(x)' : 'f(x) \u00d7 10' + G.superscript(-curve.power);
  const {x, y, frame, clipId} = drawAxes(
      svg, box, {xLo: line.lo, xHi: line.hi, yLo: curve.yLo, yHi: curve.yHi}, ['x', yName]);
  svg.dataset.power = curve.power;
  const clampY = (v) => Math.max(frame.top - 40, Math.min(frame.bottom + 40, v));
  const points = curve.xs.map((v, i) => ({x: x(v), y: clampY(y(curve.ys[i]))}));
  svg.appendChild(el('path', {
    class: 'curve', 'clip-path': `url(#${clipId})`,
    d: points.map((p, i) => (i ? 'L' : 'M') + p.x.toFixed(2) + ',' + p.y.toFixed(2)).join('')
  }));
  const obstacles = [];
  const labels = [];
  const axisY = y(0);
  for (const t of turns) {
    if (!line.fits(t)) {
      labels.push({
        anchor: {x: 0, y: frame.top + 12}, side: t < line.lo ? 'left' : 'right', kind: 'edge turn',
        text: (t < line.lo ? '\u2190 ' : '') + 'turning point at ' + G.tickText(t) +
            (t < line.lo ? '' : ' \u2192'),
        short: t < line.lo ? '\u2190 turning point' : 'turning point \u2192',
        data: {side: t < line.lo ? 'left' : 'right'}
      });
    }
  }
  // Turning points first, so that a root on one (a double root) is drawn over it.
  for (const t of turns.filter(line.fits)) {
    const py = y(((coefficients[0] * t + coefficients[1]) * t + coefficients[2]) * t + coefficients[3]);
    if (Number.isFinite(py) && curve.power === 0) {
      obstacles.push(marker(svg, x(t), py, 'turn', {x: t}));
    }
  }
  for (const group of groups(real, exact, (r) => r.re)) {
    const r = group.root;
    const members = group.members.map((k) => values.roots.indexOf(real[k]));
    const named = {...group, members};
    const text = groupName(named) + G.dress(r.re) + multipleWord(named, exact);
    if (line.fits(r.reValue)) {
      const px = x(r.reValue);
      obstacles.push(marker(svg, px, axisY, 'root', {...rootData(named), x: px}));
      labels.push({
        anchor: {x: px, y: axisY}, text, short: shortName(named), kind: 'root', data: rootData(named)
      });
    } else {
      const side = r.reValue < line.lo ? 'left' : 'right';
      labels.push({
        anchor: {x: 0, y: axisY}, side, kind: 'edge root',
        text: side === 'left' ? '\u2190 ' + text : text + ' \u2192',
        short: side === 'left' ? '\u2190 ' + shortName(named) : shortName(named) + ' \u2192',
        data: {...rootData(named), side}
      });
    }
  }
  const inFrame = points.filter((p) => p.y >= frame.top && p.y <= frame.bottom);
  drawLabels(svg, frame, labels, obstacles, inFrame.length ? points : null);
}

function drawPlane(svg, model) {
  clearSvg(svg);
  const {values} = model;
  const exact = values.exact;
  // Each root as a point; those the window rule keeps are the same objects.
  const points = values.roots.map((r) => ({re: r.reValue, im: r.imValue}));
  const kept = G.fitPlane(points);
  const box = sizeOf(svg);
  const win = G.planeWindow(kept, box.width - 60, box.height - 66);
  const {x, y, frame} = drawAxes(svg, box, win, ['Re', 'Im']);
  const obstacles = [];
  const labels = [];
  const all = groups(values.roots, exact, (r) => r.re + ',' + r.im);
  for (const group of all) {
    const r = group.root;
    const text = groupName(group) + G.complexText(r.re, r.im) + multipleWord(group, exact);
    const point = points[group.members[0]];
    if (kept.includes(point)) {
      const px = x(point.re);
      const py = y(point.im);
      obstacles.push(marker(svg, px, py, 'root', rootData(group)));
      labels.push({
        anchor: {x: px, y: py}, text, short: shortName(group), kind: 'root', data: rootData(group)
      });
    } else {
      const side = point.re < win.centre || point.re === -Infinity ? 'left' : 'right';
      const py = point.im > 0 ? frame.top + 12 : point.im < 0 ? frame.bottom - 12 : y(0);
      labels.push({
        anchor: {x: 0, y: py}, side, kind: 'edge root',
        text: side === 'left' ? '\u2190 ' + text : text + ' \u2192',
        short: side === 'left' ? '\u2190 ' + shortName(group) : shortName(group) + ' \u2192',
        data: {...rootData(group), side}
      });
    }
  }
  // A conjugate pair, mirrored in the real axis.
  for (const p of kept) {
    const q = kept.find((s) => s !== p && s.re === p.re && s.im === -p.im && p.im > 0);
    if (q) {
      svg.insertBefore(
          el('line', {class: 'mirror', x1: x(p.re), x2: x(p.re), y1: y(p.im), y2: y(q.im)}),
          svg.querySelector('circle'));
    }
  }
  drawLabels(svg, frame, labels, obstacles, null);
}

// What each picture shows, for its caption; the plane is left out where
// every root is real.
function captions(degree, allReal) {
  const graph = {
    3: 'The curve f(x) = a·x³ + b·x² + c·x + d, its real roots marked on the x axis.',
    2: 'With a = 0, the parabola f(x) = b·x² + c·x + d, its real roots marked.',
    1: 'With a = b = 0, the line f(x) = c·x + d and its one root.',
    0: 'The constant f(x) = d: it never meets the x axis, so no number is a root.',
  }[degree];
  const plane = {
    3: 'The three roots in the complex plane: the real one on the Re axis, the conjugate pair mirrored in it.',
    2: 'The quadratic’s two roots in the complex plane, a conjugate pair mirrored in the Re axis.',
  }[degree] || '';
  return {
    graph: graph + (allReal && degree > 0 ? ' Every root is real: the complex plane would add nothing.' : ''),
    plane: allReal ? '' : plane,
  };
}

function showMessage(text) {
  const message = document.getElementById('picture-message');
  message.textContent = text;
  message.hidden = text === '';
  document.getElementById('graph-figure').hidden = text !== '';
  document.getElementById('plane-figure').hidden = text !== '';
}

// A plain message where there is nothing sensible to draw, else ''.
function degenerate(model) {
  const {values} = model;
  if (model.everyNumber || values.coefficients.every((c) => Number(c) === 0)) {
    return 'All four coefficients are zero: every number is a root, and the curve is the x axis itself.';
  }
  if (values.roots.some((r) => Number.isNaN(r.reValue) || Number.isNaN(r.imValue))) {
    if (values.coefficients.some((c) => !Number.isFinite(Number(c)))) {
      return 'A coefficient is beyond the range of doubles: the formula\u2019s roots are not numbers.';
    }
    return Number(values.coefficients[0]) === 0 ?
        'With a = 0 the formula divides by zero and its roots are not numbers. ' +
            'The exact roots solve the equation of lower degree.' :
        'The formula\u2019s roots are not numbers here: nothing to draw.';
  }
  return '';
}

let last = null;  // the model drawn, for a redraw when the width changes

window.addEventListener('resize', () => {
  if (last !== null) {
    window.cubicPicture.draw(last);
  }
});

window.cubicPicture = {
  // The window rule on the real line, for its tests: the values that fit.
  fitting(values) {
    const win = G.fitLine(values);
    return values.filter(win.fits);
  },
  // model: {values, texts, everyNumber, degree}
  draw(model) {
    last = model;
    const message = degenerate(model);
    showMessage(message);
    const graph = document.getElementById('graph');
    const plane = document.getElementById('plane');
    clearSvg(graph);
    clearSvg(plane);
    if (message !== '') {
      return;
    }
    const roots = model.values.roots;
    const allReal = roots.every((r) => isReal(r, model.values.exact));
    const text = captions(model.degree, allReal);
    document.getElementById('graph-caption').textContent = text.graph;
    document.getElementById('plane-caption').textContent = text.plane;
    // How long each drawing took, for the benchmark: the page's own share of an answer.
    const started = performance.now();
    drawGraph(graph, model);
    graph.dataset.drawMs = (performance.now() - started).toFixed(1);
    const planeFigure = document.getElementById('plane-figure');
    planeFigure.hidden = allReal;
    if (!allReal) {
      const begun = performance.now();
      drawPlane(plane, model);
      plane.dataset.drawMs = (performance.now() - begun).toFixed(1);
    }
  },
  clear(text) {
    last = null;
    showMessage(text);
    clearSvg(document.getElementById('graph'));
    clearSvg(document.getElementById('plane'));
  },
};
})();
