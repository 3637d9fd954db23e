// The solver, wherever the page starts it: in a Worker made from a blob: URL,
// so that no solve holds up the page, or in the page itself where no Worker
// starts. The module's createCubic comes before this text in the same source.
'use strict';

(function(scope) {
const ALL_READ = -1;
const EVERY_NUMBER_IS_A_ROOT = -2;
const NAMES = ['a', 'b', 'c', 'd'];

function start() {
  return new Promise((resolve, reject) => {
    createCubic({
      onRuntimeInitialized() {
        resolve(this);
      },
      onAbort: reject,
    });
  }).then((module) => ({
    solve: module.cwrap(
        'cubic_web_solve', 'number',
        ['string', 'string', 'string', 'string', 'number', 'number', 'number']),
    report: module.cwrap('cubic_web_report', 'string', []),
    message: module.cwrap('cubic_web_message', 'string', []),
    note: module.cwrap('cubic_web_note', 'string', []),
    values: module.cwrap('cubic_web_values', 'string', []),
    checkEveryNote: module.cwrap('cubic_web_check_every_note', null, ['number']),
  }));
}

// Every field that is not wholly a number, each with the reader's reason:
// the core stops at the first, so each rejected text is set aside in turn.
// Only the reading matters here, so the quicker formula solves.
function rejectedFields(core, texts, digits) {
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

// One request {id, texts, digits, exact} -> its answer, values first.
function solve(core, request) {
  const started = Date.now();
  const {texts, digits, exact} = request;
  const outcome = core.solve(texts[0], texts[1], texts[2], texts[3], digits, exact ? 1 : 0, 1);
  const answer = {id: request.id, outcome, texts, digits, exact};
  if (outcome >= 0) {
    answer.rejected = rejectedFields(core, texts, digits);
  } else {
    const values = core.values();
    answer.values = values === '' ? null : JSON.parse(values);
    answer.report = core.report();
    answer.message = outcome === ALL_READ ? '' : core.message();
    answer.note = outcome === ALL_READ && !exact ? core.note() : '';
    answer.everyNumber = outcome === EVERY_NUMBER_IS_A_ROOT;
  }
  answer.ms = Date.now() - started;
  return answer;
}

const inWorker = typeof WorkerGlobalScope !== 'undefined' && scope instanceof WorkerGlobalScope;
if (inWorker) {
  const ready = start();
  // Requests that came while one was solved are stale but the last.
  let pending = null;
  scope.onmessage = (event) => {
    const waiting = pending !== null;
    pending = event.data;
    if (!waiting) {
      ready.then((core) => {
        scope.setTimeout(() => {
          const request = pending;
          pending = null;
          scope.postMessage(solve(core, request));
        }, 0);
      }, (error) => scope.postMessage({id: event.data.id, failed: String(error)}));
    }
  };
} else {
  scope.cubicLocalSolver = {
    ready: start(),
    solve,
  };
}
})(self);
