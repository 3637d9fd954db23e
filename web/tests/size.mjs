// The page's budget: page, script and module together at most 200 KB gzipped.
// Usage: node size.mjs page-folder
import {readdirSync, readFileSync} from 'node:fs';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';

const BUDGET = 200 * 1024;
const folder = process.argv[2];
const names = readdirSync(folder).sort();
for (const needed of ['index.html', 'page.js', 'picture.js', 'cubic.js']) {
  if (!names.includes(needed)) {
    console.log(`size: ${needed} is missing from ${folder}`);
    process.exit(1);
  }
}
let total = 0;
for (const name of names) {
  const size = gzipSync(readFileSync(join(folder, name)), {level: 9}).length;
  console.log(`size: ${name}: ${size} bytes gzipped`);
  total += size;
}
console.log(`size: total ${total} bytes gzipped, budget ${BUDGET}`);
process.exit(total <= BUDGET ? 0 : 1);
