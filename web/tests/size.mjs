// The page's budget: the folder's files together, and the single file, each
// at most 240 KB gzipped.
// Usage: node size.mjs page-folder
import {sizes} from '../figures.mjs';

const BUDGET = 240 * 1024;
const {files, folder, single} = sizes(process.argv[2]);
for (const file of files) {
  console.log(`size: ${file.name}: ${file.bytes} bytes, ${file.gzipped} gzipped`);
}
console.log(`size: total ${folder.gzipped} bytes gzipped, budget ${BUDGET}`);
console.log(`size: cubic.html ${single.gzipped} bytes gzipped, budget ${BUDGET}`);
process.exit(folder.gzipped <= BUDGET && single.gzipped <= BUDGET ? 0 : 1);
