// Makes the page's folder from its sources and the module: solver.js (the
// module and the Worker's script, as one source text), index.html with that
// text's hash in its policy, the scripts and style as they are, and
// cubic.html, the whole page in one file under a policy of hashes.
// Usage: node bundle.mjs source-folder cubic.js page-folder
import {createHash} from 'node:crypto';
import {mkdirSync, readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

const [source, modulePath, folder] = process.argv.slice(2);
const read = (name) => readFileSync(join(source, name), 'utf8');
const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const SCRIPTS = ['solver.js', 'geometry.js', 'picture.js', 'page.js'];

const solverSource = readFileSync(modulePath, 'utf8') + '\n' + read('worker.js');
// "</" written "<\/" in the string, so that the text can stand inside a script element.
const files = {
  'solver.js': 'self.cubicSolverSource = ' + JSON.stringify(solverSource).replace(/<\//g, '<\\/') +
      ';\n',
  'geometry.js': read('geometry.js'),
  'picture.js': read('picture.js'),
  'page.js': read('page.js'),
  'style.css': read('style.css'),
};
const template = read('index.html');
if (!template.includes("'SOLVER_HASH'")) {
  throw new Error('index.html: no SOLVER_HASH in its policy');
}
files['index.html'] = template.replace("'SOLVER_HASH'", hash(solverSource));

// One file: each script and the style inline, each allowed by its hash.
let single = template.replace(
    '<link rel="stylesheet" href="style.css">', '<style>' + files['style.css'] + '</style>');
const hashes = [hash(solverSource)];
for (const name of SCRIPTS) {
  if (/<\/script/i.test(files[name])) {
    throw new Error(name + ' holds </script');
  }
  single = single.replace(`<script src="${name}"></script>`, '<script>' + files[name] + '</script>');
  hashes.push(hash(files[name]));
}
single = single.replace(
    "script-src 'self' 'wasm-unsafe-eval' 'SOLVER_HASH'", "script-src 'wasm-unsafe-eval' " + hashes.join(' '));
single = single.replace("style-src 'self'", 'style-src ' + hash(files['style.css']));
if (/src="|href="style/.test(single)) {
  throw new Error('cubic.html still refers to another file');
}
files['cubic.html'] = single;

mkdirSync(folder, {recursive: true});
for (const [name, text] of Object.entries(files)) {
  writeFileSync(join(folder, name), text);
}
