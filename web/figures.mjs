// Writes the page's sizes into README.md and its benchmark figures into
// bench/README.md, between their marker comments, from the built folder and
// from the output of web/bench.mjs.
// Usage: node web/figures.mjs page-folder [bench-output]
import {readFileSync, writeFileSync} from 'node:fs';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

export const FOLDER = ['index.html', 'solver.js', 'geometry.js', 'picture.js', 'page.js', 'style.css'];

// Each file's bytes and gzipped bytes, the folder's total and the single file's.
export function sizes(folder) {
  const measure = (name) => {
    const bytes = readFileSync(join(folder, name));
    return {name, bytes: bytes.length, gzipped: gzipSync(bytes, {level: 9}).length};
  };
  const files = FOLDER.map(measure);
  const total = (key) => files.reduce((sum, f) => sum + f[key], 0);
  return {files, folder: {bytes: total('bytes'), gzipped: total('gzipped')}, single: measure('cubic.html')};
}

const kb = (n) => `${(n / 1024).toFixed(0)} KB`;

function sizeTable(folder) {
  const {files, folder: all, single} = sizes(folder);
  const rows = files.map((f) => `| \`${f.name}\` | ${f.bytes.toLocaleString('en')} | ${f.gzipped.toLocaleString('en')} |`);
  return ['| file | bytes | gzipped |', '|---|---|---|', ...rows,
          `| the folder | ${all.bytes.toLocaleString('en')} (${kb(all.bytes)}) | ${all.gzipped.toLocaleString('en')} (${kb(all.gzipped)}) |`,
          `| \`cubic.html\`, all in one | ${single.bytes.toLocaleString('en')} (${kb(single.bytes)}) | ${single.gzipped.toLocaleString('en')} (${kb(single.gzipped)}) |`].join('\n');
}

function benchTable(output) {
  const figure = new Map();
  for (const line of output.split('\n')) {
    const match = /^bench: ([^:]+): (.*)$/.exec(line);
    if (match) figure.set(match[1], match[2]);
  }
  const cells = (name) => (figure.get(name) || '').split(' | ');
  const rows = ['| | page, no note | page, note where it can fire | page, note always checked | native, no terminal (no note) | native on a terminal (note) |',
                '|---|---|---|---|---|---|'];
  for (const digits of [6, 17]) {
    for (const set of ['typed', 'seeded']) {
      rows.push(`| formula, ${digits} digits, ${set} | ${cells(`formula ${digits} ${set}`).join(' | ')} |`);
    }
  }
  rows.push('', '| | page | native |', '|---|---|---|');
  for (const digits of [6, 17]) {
    rows.push(`| exact, ${digits} digits, seeded | ${cells(`exact ${digits}`).join(' | ')} |`);
  }
  rows.push('', `Opening the page from disk to the first solved equation: ${figure.get('opening')} (median of 15 loads).`,
            `The 200 hostile near-multiple texts at exact mode's caps, 17 digits, through the page: ` +
                `the Worker's solve ${figure.get('hostile worker')}; long tasks on the page: ${figure.get('hostile long tasks')}.`);
  return rows.join('\n');
}

function replaceBlock(path, marker, body) {
  const text = readFileSync(path, 'utf8');
  const begin = `<!-- ${marker} -->`;
  const end = `<!-- /${marker} -->`;
  const from = text.indexOf(begin);
  const to = text.indexOf(end);
  if (from < 0 || to < from) throw new Error(`${path}: no ${begin} ... ${end}`);
  writeFileSync(path, text.slice(0, from + begin.length) + '\n' + body + '\n' + text.slice(to));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, benchOutput] = process.argv.slice(2);
  const root = join(dirname(fileURLToPath(import.meta.url)), '..');
  replaceBlock(join(root, 'README.md'), 'page sizes', sizeTable(folder));
  if (benchOutput) {
    replaceBlock(join(root, 'bench', 'README.md'), 'page figures', benchTable(readFileSync(benchOutput, 'utf8')));
  }
}
