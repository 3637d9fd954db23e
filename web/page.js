// The page: reads the four fields, has the solver answer after a short pause
// in typing, and shows the roots, what they are, the picture, and the report
// and command line as the program prints them. Every text that comes from a
// field or the address is set with textContent, never parsed as markup.
'use strict';

(function() {
const G = window.cubicGeometry;
const NAMES = ['a', 'b', 'c', 'd'];
const MODES = ['exact', 'formula'];
const DEFAULT_DIGITS = 6;
const MAX_DIGITS = 17;
const PAUSE_MS = 200;  // typing waits on nothing; the solve comes after this pause
const NO_REPORT = -3;  // no roots, and the library says why

const field = {};
for (const name of NAMES) {
  field[name] = document.getElementById(name);
}
const digitsChoice = document.getElementById('digits');
const out = {};
for (const id of ['status', 'roots', 'words', 'announce', 'note', 'note-text', 'report', 'command',
                  'address-note', 'copy-report', 'copy-command']) {
  out[id.replace(/-(\w)/g, (m, ch) => ch.toUpperCase())] = document.getElementById(id);
}

let solver = null;  // {post(request)}, once started
let timer = 0;
let latest = 0;     // the id of the last request: answers to older ones are stale
let asked = 0;      // performance.now() when it was asked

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

// ---- The address -------------------------------------------------------------

// The query's values as typed: a '+' stays a plus (a space is never part of a
// number, so a hand-typed "1e+5" means what it says) and a byte sequence that
// is not UTF-8 reads as U+FFFD. "?b=1e+5&b=2" -> b: "1e+5", the first one.
function queryValues(search) {
  const values = new Map();
  for (const pair of search.replace(/^\?/, '').split('&')) {
    if (pair === '') continue;
    const [key, ...rest] = pair.split('=');
    const decoded = new URLSearchParams('k=' + rest.join('=').replace(/\+/g, '%2B')).get('k');
    const name = new URLSearchParams(key + '=').keys().next().value;
    if (!values.has(name)) values.set(name, decoded);
  }
  return values;
}

// Takes the address's values that the page takes; says what it did with the others.
function readAddress() {
  const values = queryValues(window.location.search);
  const notes = [];
  for (const name of NAMES) {
    if (values.has(name)) {
      field[name].value = values.get(name).replace(/ /g, '+');
    }
  }
  if (values.has('mode')) {
    const given = values.get('mode');
    if (MODES.includes(given)) {
      setMode(given);
    } else {
      notes.push(`mode=${shown(given)} is not exact or formula: showing exact roots`);
    }
  }
  if (values.has('digits')) {
    const given = values.get('digits');
    if (/^(?:[1-9]|1[0-7])$/.test(given)) {
      digitsChoice.value = given;
    } else {
      notes.push(`digits=${shown(given)} is not 1 to 17: showing ${DEFAULT_DIGITS} digits`);
    }
  }
  out.addressNote.textContent = notes.join('. ') + (notes.length ? '.' : '');
  out.addressNote.hidden = notes.length === 0;
}

// A value as a message shows it: at most 20 characters.
function shown(text) {
  const safe = wellFormed(text);
  return safe.length > 20 ? safe.slice(0, 20) + '\u2026' : safe;
}

// The fields and options as the address: '+' written %2B, a space %20.
function writeAddress() {
  const params = new URLSearchParams();
  for (const name of NAMES) {
    params.set(name, wellFormed(field[name].value));
  }
  if (mode() !== 'exact') {
    params.set('mode', mode());
  }
  if (digitsChoice.value !== String(DEFAULT_DIGITS)) {
    params.set('digits', digitsChoice.value);
  }
  try {
    window.history.replaceState(null, '', '?' + params.toString().replace(/\+/g, '%20'));
  } catch (error) {
    // Some hosts refuse a changed address (a sandboxed frame): the page works without it.
  }
}

// ---- Texts --------------------------------------------------------------------

// A lone surrogate (half of a pair) stands as U+FFFD, as UTF-8 cannot hold it.
function wellFormed(text) {
  return text.replace(/[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/g,
                      '\ufffd');
}

// The module reads C strings, where a NUL would end the text early ("1\0x"
// read as "1"): it stands as U+FFFD, which no number holds, and the reader
// rejects the text whole: '1\uFFFDx'.
function coreText(text) {
  return wellFormed(text).replace(/\0/g, '\ufffd');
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

// ---- Showing an answer ---------------------------------------------------------

function clearFieldErrors() {
  for (const name of NAMES) {
    field[name].removeAttribute('aria-invalid');
    document.getElementById(name + '-error').textContent = '';
  }
}

function setPrinted(report, command) {
  out.report.textContent = report;
  out.command.textContent = command;
  out.copyReport.disabled = report === '';
  out.copyCommand.disabled = command === '';
}

function showRoots(values) {
  out.roots.textContent = '';
  values.roots.forEach((root, index) => {
    const item = document.createElement('li');
    const name = document.createElement('span');
    name.className = 'name';
    name.textContent = G.rootName(index) + ' = ';
    const value = document.createElement('span');
    value.className = 'value';
    value.textContent = G.complexText(root.re, root.im);
    item.append(name, value);
    out.roots.appendChild(item);
  });
}

function showRejected(rejected) {
  for (const item of rejected) {
    const name = NAMES[item.index];
    field[name].setAttribute('aria-invalid', 'true');
    document.getElementById(name + '-error').textContent = item.message;
  }
  const names = rejected.map((item) => NAMES[item.index]);
  const text = names.length === 1 ?
      'Coefficient ' + names[0] + ' is not a number: nothing is solved.' :
      'Coefficients ' + names.join(', ') + ' are not numbers: nothing is solved.';
  out.status.textContent = text;
  out.roots.textContent = '';
  out.words.textContent = '';
  out.announce.textContent = text;
  setPrinted('', '');
  window.cubicPicture.clear('Nothing to draw until every coefficient is a number.');
}

function showNote(text) {
  out.note.hidden = text === '';
  out.noteText.textContent = text;
}

function show(answer) {
  clearFieldErrors();
  showNote('');
  if (answer.outcome >= 0) {
    showRejected(answer.rejected);
    return;
  }
  setPrinted(answer.report, commandLine(answer.texts, answer.exact, answer.digits));
  out.status.textContent = answer.message === '' ? '' : 'cubic: ' + answer.message;
  showNote(answer.note);
  if (answer.outcome === NO_REPORT || answer.values === null) {
    out.roots.textContent = '';
    out.words.textContent = answer.everyNumber ? 'Every number is a root.' : '';
    out.announce.textContent = answer.everyNumber ? 'every number is a root' : answer.message;
    if (answer.everyNumber) {
      window.cubicPicture.draw({values: {exact: true, coefficients: [0, 0, 0, 0], roots: []},
                                texts: answer.texts, everyNumber: true, degree: 0});
    } else {
      window.cubicPicture.clear('Nothing to draw: ' + answer.message + '.');
    }
    return;
  }
  const values = answer.values;
  for (const root of values.roots) {
    root.reValue = Number(root.reValue);
    root.imValue = Number(root.imValue);
  }
  const coefficients = values.coefficients.map(Number);
  const degree = 3 - Math.max(0, coefficients.findIndex((c) => c !== 0));
  const shownDegree = coefficients.every((c) => c === 0) ? 0 : degree;
  showRoots(values);
  const words = values.exact ? G.describeRoots(values, values.roots.length) :
                               G.describeRoots(values, shownDegree);
  out.words.textContent = words.charAt(0).toUpperCase() + words.slice(1) + '.';
  out.announce.textContent = G.announceRoots(words, values);
  window.cubicPicture.draw({
    values,
    texts: answer.texts,
    everyNumber: false,
    degree: values.exact ? values.roots.length : shownDegree
  });
}

// ---- Solving ----------------------------------------------------------------------

function solveNow() {
  window.clearTimeout(timer);
  timer = 0;
  if (solver === null) {
    return;
  }
  writeAddress();
  latest += 1;
  asked = performance.now();
  solver.post({
    id: latest,
    texts: NAMES.map((name) => coreText(field[name].value)),
    digits: Number(digitsChoice.value),
    exact: mode() === 'exact'
  });
}

function answered(answer) {
  if (answer.id !== latest) {
    return;  // the fields changed since it was asked
  }
  if (answer.failed) {
    out.status.textContent = 'The solver could not start: ' + answer.failed;
    return;
  }
  show(answer);
  // For the tests and the benchmark: how many times the page answered, and how fast.
  const root = document.documentElement;
  root.dataset.solves = String(Number(root.dataset.solves || '0') + 1);
  root.dataset.lastSolveMs = (performance.now() - asked).toFixed(3);
  root.dataset.solverMs = String(answer.ms);
  if (!root.dataset.firstSolveMs) {
    root.dataset.firstSolveMs = performance.now().toFixed(1);
  }
}

// The solver in a Worker made from its source as a blob: URL, which a page
// opened from disk can start as well; where no Worker starts, in the page.
function startSolver() {
  const source = self.cubicSolverSource;
  if (typeof source !== 'string') {
    out.status.textContent = 'The solver is missing: solver.js must be beside index.html.';
    return;
  }
  let worker = null;
  try {
    worker = new Worker(URL.createObjectURL(new Blob([source], {type: 'text/javascript'})));
  } catch (error) {
    worker = null;
  }
  document.documentElement.dataset.solver = worker ? 'worker' : 'page';
  if (worker) {
    worker.onmessage = (event) => answered(event.data);
    worker.onerror = (event) => {
      out.status.textContent = 'The solver could not start: ' + (event.message || 'error');
    };
    solver = {post: (request) => worker.postMessage(request)};
    out.status.textContent = '';
    solveNow();
    return;
  }
  startInPage(source);
}

// In the page: the same source as a script (the page's policy allows it by
// its hash); each solve comes after the page has shown that it is solving,
// and a request that the fields have overtaken is dropped unsolved.
function startInPage(source) {
  const script = document.createElement('script');
  script.textContent = source;
  document.body.appendChild(script);
  const local = self.cubicLocalSolver;
  if (!local) {
    out.status.textContent = 'The solver could not start.';
    return;
  }
  local.ready.then((core) => {
    solver = {
      post(request) {
        out.status.textContent = 'Solving\u2026';
        window.setTimeout(() => {
          if (request.id === latest) {
            answered(local.solve(core, request));
          }
        }, 16);
      }
    };
    out.status.textContent = '';
    solveNow();
  }, (error) => {
    out.status.textContent = 'The solver could not start: ' + String(error);
  });
}

function solveSoon() {
  window.clearTimeout(timer);
  timer = window.setTimeout(solveNow, PAUSE_MS);
}

// ---- Copying -------------------------------------------------------------------------

function copyFrom(element, button) {
  const text = element.textContent;
  if (text === '') {
    return;
  }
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

function wire() {
  for (const [button, source] of [[out.copyReport, out.report], [out.copyCommand, out.command]]) {
    button.dataset.label = button.textContent;
    button.addEventListener('click', () => copyFrom(source, button));
  }
  // The button hides with its note: the focus goes on to the roots' report.
  document.getElementById('show-exact').addEventListener('click', () => {
    setMode('exact');
    solveNow();
    out.report.focus();
  });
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
}

fillDigitsChoice();
readAddress();
wire();
out.status.textContent = 'Starting the solver\u2026';
startSolver();
})();
