// The page: reads the four fields, solves after a short pause in typing, and
// shows the report, the command line and the picture. Every text that comes
// from a field or the URL is set with textContent, never parsed as markup.
'use strict';

(function() {
const NAMES = ['a', 'b', 'c', 'd'];
const DEFAULT_DIGITS = 6;
const MAX_DIGITS = 17;
const PAUSE_MS = 200;  // typing waits on nothing; the solve comes after this pause
// Outcomes of cubic_web_solve (cubic::append_equation_report's, and the entry's own).
const ALL_READ = -1;
const EVERY_NUMBER_IS_A_ROOT = -2;
const NO_REPORT = -3;  // no roots, and the library says why

const field = {};
for (const name of NAMES) {
  field[name] = document.getElementById(name);
}
const digitsChoice = document.getElementById('digits');
const out = {
  equation: document.getElementById('equation-line'),
  status: document.getElementById('status'),
  note: document.getElementById('note'),
  noteText: document.getElementById('note-text'),
  report: document.getElementById('report'),
  command: document.getElementById('command'),
};

let core = null;  // the module's four functions, once it is compiled
let timer = 0;

function mode() {
  return document.querySelector('input[name="mode"]:checked').value;
}

function setMode(value) {
  for (const radio of document.querySelectorAll('input[name="mode"]')) {
    radio.checked = radio.value === value;
  }
}

function fillDigitsChoice() {
  for (let n = 1; n <= MAX_DIGITS; ++n) {
    const option = document.createElement('option');
    option.value = String(n);
    option.textContent = String(n);
    digitsChoice.appendChild(option);
  }
  digitsChoice.value = String(DEFAULT_DIGITS);
}

// ?a=1&b=-6&c=11&d=-6[&mode=formula][&digits=17]: the fields take the texts as they are.
function readUrl() {
  const params = new URLSearchParams(window.location.search);
  for (const name of NAMES) {
    if (params.has(name)) {
      field[name].value = params.get(name);
    }
  }
  if (params.get('mode') === 'formula') {
    setMode('formula');
  }
  const digits = Number(params.get('digits'));
  if (Number.isInteger(digits) && digits >= 1 && digits <= MAX_DIGITS) {
    digitsChoice.value = String(digits);
  }
}

function writeUrl() {
  const params = new URLSearchParams();
  for (const name of NAMES) {
    params.set(name, field[name].value);
  }
  if (mode() !== 'exact') {
    params.set('mode', mode());
  }
  if (digitsChoice.value !== String(DEFAULT_DIGITS)) {
    params.set('digits', digitsChoice.value);
  }
  try {
    window.history.replaceState(null, '', '?' + params.toString());
  } catch (error) {
    // Some hosts refuse a changed URL (a sandboxed frame): the page works without it.
  }
}

// POSIX shell quoting: 'it'\''s'; plain words stay as they are.
function shellQuote(text) {
  if (/^[A-Za-z0-9_@%+=:,./-]+$/.test(text)) {
    return text;
  }
  return '\'' + text.replace(/'/g, '\'\\\'\'') + '\'';
}

// "." is the separator in both C locales; a text that is not ASCII (a
// pasted no-break space before the digits) is read as the page reads it only
// in the UTF-8 one.
function commandLine(texts, exact, digits) {
  const ascii = texts.every((text) => /^[\x00-\x7f]*$/.test(text));
  const words = [ascii ? 'LC_ALL=C' : 'LC_ALL=C.UTF-8', 'cubic', '--strict'];
  if (exact) {
    words.push('--exact');
  }
  words.push('--digits', String(digits));
  return words.concat(texts.map(shellQuote)).join(' ');
}

function clearFieldErrors() {
  for (const name of NAMES) {
    field[name].removeAttribute('aria-invalid');
    document.getElementById(name + '-error').textContent = '';
  }
}

function markField(index, message) {
  const name = NAMES[index];
  field[name].setAttribute('aria-invalid', 'true');
  document.getElementById(name + '-error').textContent = message;
}

// Every field that is not wholly a number, each with the reader's reason:
// the core stops at the first, so each rejected text is set aside in turn.
// Only the reading matters here, so the quicker formula solves.
function rejectedFields(texts, digits) {
  const probe = texts.slice();
  const rejected = [];
  for (let round = 0; round < NAMES.length; ++round) {
    const outcome = core.solve(probe[0], probe[1], probe[2], probe[3], digits, 0, 1);
    if (outcome < 0) {
      break;
    }
    rejected.push({
      index: outcome,
      message: probe[outcome] === '' ? 'empty: a number is needed' : core.message()
    });
    probe[outcome] = '0';
  }
  return rejected;
}

function showRejected(rejected) {
  for (const item of rejected) {
    markField(item.index, item.message);
  }
  out.status.textContent = rejected.length === 1 ?
      'Coefficient ' + NAMES[rejected[0].index] + ' is not a number: nothing is solved.' :
      'Coefficients ' + rejected.map((item) => NAMES[item.index]).join(', ') +
          ' are not numbers: nothing is solved.';
  out.equation.textContent = '';
  out.report.textContent = '';
  out.command.textContent = '';
  window.cubicPicture.clear('Nothing to draw until every coefficient is a number.');
}

function showNote(text) {
  out.note.hidden = text === '';
  out.noteText.textContent = text;
}

// The module reads C strings, where a NUL would end the text early ("1\0x"
// read as "1"): it stands as U+FFFD, which no number holds, and the reader
// rejects the text whole, as the stream shows a NUL: '1\uFFFDx'.
function coreText(text) {
  return text.replace(/\0/g, '\uFFFD');
}

function solveNow() {
  window.clearTimeout(timer);
  timer = 0;
  if (core === null) {
    return;
  }
  const started = performance.now();
  writeUrl();
  show(
      NAMES.map((name) => coreText(field[name].value)), mode() === 'exact' ? 1 : 0,
      Number(digitsChoice.value));
  // For the tests and the benchmark: how many times the page answered, and how fast.
  const root = document.documentElement;
  root.dataset.solves = String(Number(root.dataset.solves || '0') + 1);
  root.dataset.lastSolveMs = (performance.now() - started).toFixed(3);
  if (!root.dataset.firstSolveMs) {
    root.dataset.firstSolveMs = performance.now().toFixed(1);
  }
}

function show(texts, exact, digits) {
  clearFieldErrors();
  showNote('');
  const outcome = core.solve(texts[0], texts[1], texts[2], texts[3], digits, exact, 1);
  if (outcome >= 0) {
    showRejected(rejectedFields(texts, digits));
    return;
  }
  const report = core.report();
  const message = outcome === ALL_READ ? '' : core.message();
  out.equation.textContent = report.split('\n')[0];
  out.report.textContent = report;
  out.command.textContent = commandLine(texts, exact === 1, digits);
  out.status.textContent = message === '' ? '' : 'cubic: ' + message;
  if (outcome === ALL_READ && !exact) {
    showNote(core.note());
  }
  if (outcome === NO_REPORT) {
    window.cubicPicture.clear('Nothing to draw: ' + message + '.');
    return;
  }
  window.cubicPicture.draw({
    report: report,
    everyNumber: outcome === EVERY_NUMBER_IS_A_ROOT,
    doubles: texts.map(readDouble),
    scaled: scaledCoefficients(texts),
  });
}

// A coefficient the core accepted, as the double the formula reads: the
// grammar's "d" exponent is JavaScript's "e".
function readDouble(text) {
  return Number(text.trim().replace(/[dD]/, 'e'));
}

// The coefficients all divided by one power of ten, so that the largest is
// below 10 in magnitude: the same roots, and a curve that doubles can draw
// whatever the exponents typed. 1e400, 0, 0, -2e400 -> 0.1, 0, 0, -0.2.
function scaledCoefficients(texts) {
  const parts = texts.map(decimalParts);
  const top = Math.max(...parts.filter((q) => q.digits !== '').map((q) => q.exponent));
  return parts.map(
      (q) => q.digits === '' ? 0 : Number(q.sign + '0.' + q.digits + 'e' + (q.exponent - top)));
}

// "-012.50e3" -> sign "-", digits "1250" (17 at most), and the value
// 0.1250 * 10^exponent with exponent 5; digits "" for zero.
function decimalParts(text) {
  const match = /^\s*([+-]?)(\d*)(?:\.(\d*))?(?:[eEdD]([+-]?\d+))?\s*$/.exec(text);
  if (!match) {
    const value = readDouble(text);
    return value === 0 ? {sign: '', digits: '', exponent: 0} :
                         decimalParts(value.toExponential(16));
  }
  const [, sign, whole, fraction = '', exponent = '0'] = match;
  const all = whole + fraction;
  const leading = all.length - all.replace(/^0+/, '').length;
  const digits = all.slice(leading, leading + 17).replace(/0+$/, '');
  return {sign, digits, exponent: Number(exponent) + whole.length - leading};
}

function solveSoon() {
  window.clearTimeout(timer);
  timer = window.setTimeout(solveNow, PAUSE_MS);
}

function copyFrom(element, button) {
  const text = element.textContent;
  const done = () => {
    button.textContent = 'Copied';
    window.setTimeout(() => {
      button.textContent = button.dataset.label;
    }, 1500);
  };
  if (navigator.clipboard && window.isSecureContext) {
    navigator.clipboard.writeText(text).then(done, () => selectText(element));
  } else {
    selectText(element);
  }
}

// Where the clipboard is not offered (a page opened from disk), the text
// is selected for the usual copy keys.
function selectText(element) {
  const range = document.createRange();
  range.selectNodeContents(element);
  const selection = window.getSelection();
  selection.removeAllRanges();
  selection.addRange(range);
  element.focus();
}

function wireButtons() {
  for (const [buttonId, sourceId] of [['copy-report', 'report'], ['copy-command', 'command']]) {
    const button = document.getElementById(buttonId);
    button.dataset.label = button.textContent;
    button.addEventListener('click', () => copyFrom(document.getElementById(sourceId), button));
  }
  // The button hides with its note: the focus goes on to the exact report.
  document.getElementById('show-exact').addEventListener('click', () => {
    setMode('exact');
    solveNow();
    out.report.focus();
  });
}

function start() {
  fillDigitsChoice();
  readUrl();
  wireButtons();
  for (const name of NAMES) {
    field[name].addEventListener('input', solveSoon);
    field[name].addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        solveNow();
      }
    });
  }
  for (const radio of document.querySelectorAll('input[name="mode"]')) {
    radio.addEventListener('change', solveNow);
  }
  digitsChoice.addEventListener('change', solveNow);
  document.getElementById('equation').addEventListener('submit', (event) => {
    event.preventDefault();
    solveNow();
  });
  out.status.textContent = 'Loading the solver...';
  loadModule().then(
      (module) => {
        core = {
          solve: module.cwrap(
              'cubic_web_solve', 'number',
              ['string', 'string', 'string', 'string', 'number', 'number', 'number']),
          report: module.cwrap('cubic_web_report', 'string', []),
          message: module.cwrap('cubic_web_message', 'string', []),
          note: module.cwrap('cubic_web_note', 'string', []),
        };
        out.status.textContent = '';
        solveNow();
      },
      (error) => {
        out.status.textContent = 'The solver could not start: ' + String(error);
      });
}

// The module compiles at once, from inside cubic.js; it is ready when its
// runtime says so, which may be before createCubic returns.
function loadModule() {
  return new Promise((resolve, reject) => {
    try {
      window.createCubic({
        onRuntimeInitialized() {
          resolve(this);
        },
        onAbort: reject,
      });
    } catch (error) {
      reject(error);
    }
  });
}

start();
})();
