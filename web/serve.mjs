// Serves a build folder of the browser game on 127.0.0.1 (only there: it is for trying the game and for
// the browser test). Usage: node web/serve.mjs [FOLDER] [PORT]; PORT 0 picks a free port.
// Files precompressed beside the bundle (FILE.br, FILE.gz, see precompress.mjs) go out instead of FILE to
// clients that accept them, unless they are older than FILE.
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

// Preferred first.
const ENCODINGS = [{ name: 'br', suffix: '.br' }, { name: 'gzip', suffix: '.gz' }];

function statFile(file) {
  try {
    const s = statSync(file);
    return s.isFile() ? s : null;
  } catch {
    return null;
  }
}

function fileFor(root, url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    return null;
  }
  if (path.endsWith('/')) path += 'index.html';
  const file = resolve(join(root, path));
  if (file !== root && !file.startsWith(root + sep)) return null;  // no way out of the folder
  return statFile(file) ? file : null;
}

// The codings an Accept-Encoding header allows, with their weights: "gzip, br;q=0.5, *;q=0".
export function acceptedEncodings(header) {
  const weights = new Map();
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';').map(s => s.trim());
    if (!name) continue;
    const q = params.map(p => /^q=([0-9.]+)$/.exec(p)).find(Boolean);
    weights.set(name, q ? Number(q[1]) : 1);
  }
  return name => {
    const q = weights.has(name) ? weights.get(name) : weights.get('*');
    return q !== undefined && q > 0;
  };
}

// The file to send for a request: the original or a fresh precompressed copy the client accepts.
export function chooseVariant(file, acceptEncoding) {
  const original = statFile(file);
  const accepts = acceptedEncodings(acceptEncoding);
  for (const { name, suffix } of ENCODINGS) {
    const s = accepts(name) && statFile(file + suffix);
    if (s && s.mtimeMs >= original.mtimeMs) return { path: file + suffix, size: s.size, encoding: name };
  }
  return { path: file, size: original.size, encoding: null };
}

// Resolves to the listening server once it is up.
export function serve(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer((req, res) => {
    const file = req.method === 'GET' || req.method === 'HEAD' ? fileFor(root, req.url) : null;
    if (!file) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const variant = chooseVariant(file, req.headers['accept-encoding']);
    const headers = {
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Content-Length': variant.size,
      'Cache-Control': 'no-cache',
      'Vary': 'Accept-Encoding',
    };
    if (variant.encoding) headers['Content-Encoding'] = variant.encoding;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') res.end();
    else createReadStream(variant.path).pipe(res);
  });
  return new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => ok(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const folder = process.argv[2] || 'build-web';
  const port = Number(process.argv[3] || process.env.PORT || 8080);
  const server = await serve(folder, port);
  console.log(`Blockyard: http://127.0.0.1:${server.address().port}/ (serving ${resolve(folder)}; Ctrl+C stops)`);
}
