// Writes FILE.gz and FILE.br beside each file of the browser bundle, so that the server can send them
// compressed without compressing on every request. Usage: node web/precompress.mjs FOLDER
import { readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

export const BUNDLE = /\.(html|js|wasm|data)$/;

export function precompress(folder) {
  const written = [];
  for (const name of readdirSync(folder)) {
    const file = join(folder, name);
    if (!BUNDLE.test(name) || !statSync(file).isFile()) continue;
    const bytes = readFileSync(file);
    writeFileSync(`${file}.gz`, gzipSync(bytes, { level: 9 }));
    written.push(`${name}.gz`);
    if (typeof brotliCompressSync === 'function') {
      writeFileSync(`${file}.br`, brotliCompressSync(bytes, {
        params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
      }));
      written.push(`${name}.br`);
    }
  }
  return written;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const folder = process.argv[2] || 'build-web';
  console.log(`precompressed: ${precompress(folder).join(' ')}`);
}
