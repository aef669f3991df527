// The serving script: precompressed files by Accept-Encoding, with the headers a browser needs to
// decode them, and never a stale copy. Usage: node --test web/tests/serve_test.mjs
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

import { precompress } from '../precompress.mjs';
import { serve } from '../serve.mjs';

const script = 'console.log("blockyard");\n'.repeat(200);
let folder, server;

function get(path, headers = {}, method = 'GET') {
  return new Promise((ok, fail) => {
    const req = request({ host: '127.0.0.1', port: server.address().port, path, method, headers }, res => {
      const chunks = [];
      res.on('data', c => chunks.push(c));
      res.on('end', () => ok({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', fail);
    req.end();
  });
}

before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'blockyard-serve-'));
  writeFileSync(join(folder, 'blockyard.js'), script);
  writeFileSync(join(folder, 'blockyard.wasm'), Buffer.alloc(4096, 7));
  writeFileSync(join(folder, 'notes.txt'), 'not part of the bundle');
  const written = precompress(folder);
  assert.ok(written.includes('blockyard.js.gz') && written.includes('blockyard.wasm.gz'));
  assert.ok(!written.some(name => name.startsWith('notes')));
  server = await serve(folder, 0);
});

after(() => {
  server.close();
  rmSync(folder, { recursive: true, force: true });
});

test('each coding the client accepts, best first, decodes to the file', async () => {
  const cases = [
    { accept: 'gzip, deflate, br', encoding: 'br' },
    { accept: 'gzip', encoding: 'gzip' },
    { accept: 'br;q=0, gzip;q=0.8', encoding: 'gzip' },
    { accept: '*', encoding: 'br' },
    { accept: 'gzip;q=0, *;q=0', encoding: undefined },
    { accept: 'identity', encoding: undefined },
    { accept: undefined, encoding: undefined },
  ];
  for (const c of cases) {
    const res = await get('/blockyard.js', c.accept === undefined ? {} : { 'Accept-Encoding': c.accept });
    assert.equal(res.status, 200);
    assert.equal(res.headers['content-encoding'], c.encoding, `Accept-Encoding: ${c.accept}`);
    assert.equal(res.headers['content-type'], 'text/javascript; charset=utf-8');
    assert.equal(res.headers.vary, 'Accept-Encoding');
    assert.equal(Number(res.headers['content-length']), res.body.length);
    const body = c.encoding === 'br' ? brotliDecompressSync(res.body) : c.encoding === 'gzip' ? gunzipSync(res.body) : res.body;
    assert.equal(body.toString(), script);
    if (c.encoding) assert.ok(res.body.length < script.length / 5);
  }
});

test('the WebAssembly keeps its type when sent compressed', async () => {
  const res = await get('/blockyard.wasm', { 'Accept-Encoding': 'gzip' });
  assert.equal(res.headers['content-type'], 'application/wasm');
  assert.equal(res.headers['content-encoding'], 'gzip');
  assert.deepEqual(gunzipSync(res.body), Buffer.alloc(4096, 7));
});

test('a compressed copy older than its file is not sent', async () => {
  const file = join(folder, 'blockyard.js');
  const later = new Date(Date.now() + 60_000);
  utimesSync(file, later, later);
  const res = await get('/blockyard.js', { 'Accept-Encoding': 'gzip, br' });
  assert.equal(res.headers['content-encoding'], undefined);
  assert.equal(res.body.toString(), script);
  precompress(folder);
  utimesSync(`${file}.gz`, later, later);
  utimesSync(`${file}.br`, later, later);
  assert.equal((await get('/blockyard.js', { 'Accept-Encoding': 'gzip' })).headers['content-encoding'], 'gzip');
});

test('HEAD gives the headers of the copy a GET would send, and no way leads out of the folder', async () => {
  const res = await get('/blockyard.js', { 'Accept-Encoding': 'br' }, 'HEAD');
  assert.equal(res.headers['content-encoding'], 'br');
  assert.equal(res.body.length, 0);
  assert.ok(Number(res.headers['content-length']) > 0);
  assert.equal((await get('/..%2F..%2Fetc%2Fpasswd')).status, 404);
  assert.equal((await get('/missing.js', { 'Accept-Encoding': 'gzip' })).status, 404);
});
