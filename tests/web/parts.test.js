// The page in two parts: a child's visit fetches only the child's part; the teacher's door
// fetches the teacher's part, which goes on with the same child's disk; the compressed copies
// a server sends are the files themselves.
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, test } from 'node:test';
import zlib from 'node:zlib';

import { launchBrowser, openPackage, serve, typeKeys, waitForFirstFrame, waitUntilIdle, webFolder, withErrors } from './support.js';

let server;
let browser;
before(async () => {
  server = await serve();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const says = async (page) => {
  await waitUntilIdle(page);
  return page.$$eval('#screen-text > div', (lines) => lines.map((line) => line.textContent).join('\n'));
};
const part = (page) => page.evaluate(() => Module.cobaltPart);
const disk = (page) => page.evaluate(() => Module.cobaltWeb.diskFolder);

test('a child\'s visit never fetches the teacher\'s part; the teacher menu opens it on the same child\'s disk', async () => {
  const context = await browser.createBrowserContext();
  try {
    // A second child, added in the teacher menu: the address names a teacher's program, so
    // the teacher's part is loaded at once.
    const { page, errors } = await openPackage(context, server.url, 'square=1&program=TOLVEN');
    assert.equal(await part(page), 'teacher');
    await typeKeys(page, 'CANN<Enter><Esc>S');
    await page.evaluate(() => Module.cobaltWeb.whenFlushed());

    const fetched = [];
    page.on('request', (request) => fetched.push(path.basename(new URL(request.url()).pathname)));
    await page.goto(server.url + '?square=1&program=TITLE1');
    await waitForFirstFrame(page);
    assert.match(await says(page), /WHO IS PRACTISING\?/);
    await typeKeys(page, '2');
    assert.match(await disk(page), /\/children\/2$/, 'ANN\'s disk in use');
    await typeKeys(page, ' ');
    assert.match(await says(page), /WHAT WOULD YOU LIKE TO DO\?/);
    assert.equal(await part(page), 'child');
    assert.deepEqual(fetched.filter((name) => name.startsWith('cobalt-teacher.')), [],
      'the child\'s practice fetched nothing of the teacher\'s part');
    assert.ok(fetched.some((name) => /^cobalt\.[0-9a-f]{10}\.wasm$/.test(name)), fetched.join(' '));

    // The practice menu's teacher's choice: the teacher's part goes on from the door, with
    // ANN's disk (no second question of who is practising).
    await typeKeys(page, 'T');
    await page.waitForFunction(() => window.Module && Module.cobaltPart === 'teacher' && Module.cobaltWeb &&
      Module.cobaltWeb.presented > 0, { timeout: 30000 });
    const menu = await says(page);
    assert.match(menu, /TEACHER MENU/, withErrors(menu, errors));
    assert.match(await disk(page), /\/children\/2$/, 'still ANN\'s disk');
    assert.ok(fetched.some((name) => /^cobalt-teacher\.[0-9a-f]{10}\.wasm$/.test(name)), fetched.join(' '));
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('a server that does not say the code is WebAssembly still starts the package', async () => {
  const plain = await serve(webFolder, { types: { '.wasm': 'application/octet-stream' } });
  const context = await browser.createBrowserContext();
  try {
    const { page, errors } = await openPackage(context, plain.url, 'program=TITLE1');
    await typeKeys(page, ' ');
    assert.match(await says(page), /WHAT WOULD YOU LIKE TO DO\?/, withErrors('', errors));
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    await plain.close();
  }
});

test('the compressed copies a server sends are the files as served', async () => {
  const names = await readdir(webFolder, { recursive: true });
  const copies = names.filter((name) => /\.(gz|br)$/.test(name));
  assert.ok(copies.some((name) => name === 'index.html.br'), names.join(' '));
  for (const copy of copies) {
    const file = copy.replace(/\.(gz|br)$/, '');
    const bytes = await readFile(path.join(webFolder, copy));
    const unpacked = copy.endsWith('.br') ? zlib.brotliDecompressSync(bytes) : zlib.gunzipSync(bytes);
    assert.ok(unpacked.equals(await readFile(path.join(webFolder, file))), `${copy} is ${file}`);
  }
});
