// The page's budget: page, script and module together at most 200 KB gzipped.
// Usage: node size.mjs page-folder
import {readdirSync, readFileSync} from 'node:fs';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';

const BUDGET = 200 * 1024;
const folder = process.argv[2];
let total = 0;
for (const name of readdirSync(folder).sort()) {
  const size = gzipSync(readFileSync(join(folder, name)), {level: 9}).length;
  console.log(`size: ${name}: ${size} bytes gzipped`);
  total += size;
}
console.log(`size: total ${total} bytes gzipped, budget ${BUDGET}`);
process.exit(total <= BUDGET ? 0 : 1);
