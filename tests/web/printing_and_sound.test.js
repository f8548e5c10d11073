// Worksheets reach the teacher as the same PDF the desktop build prints; sound starts with
// the child's first key.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile, cp } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { cobaltBinary, launchBrowser, openPackage, projectRoot, serve, typeKeys, waitUntilIdle } from './support.js';

const run = promisify(execFile);
let server;
let browser;
let work;
before(async () => {
  server = await serve();
  browser = await launchBrowser();
  work = await mkdtemp(path.join(tmpdir(), 'cobalt-print-'));
});
after(async () => {
  await browser?.close();
  await server?.close();
  await rm(work, { recursive: true, force: true });
});

async function pdfText(file) {
  return (await run('pdftotext', ['-layout', file, '-'])).stdout;
}

test('SHEETS offers the same worksheet PDF as the desktop build, with every fact on it', async () => {
  const keys = 'TW+1<Enter>';
  const { page, errors } = await openPackage(browser, server.url, 'seed=7&program=TITLE1');
  try {
    await typeKeys(page, keys);
    await page.waitForSelector('#printouts a[download]', { timeout: 10000 });
    const offered = await page.evaluate(async () => {
      const link = document.querySelector('#printouts a[download]');
      const open = document.querySelector('#printouts a[target=_blank]');
      const bytes = new Uint8Array(await (await fetch(link.href)).arrayBuffer());
      let text = '';
      for (const byte of bytes) text += String.fromCharCode(byte);
      return { name: link.download, sameFile: open.href === link.href, base64: btoa(text) };
    });
    assert.equal(offered.name, 'PRINT001.PDF');
    assert.ok(offered.sameFile, 'the printout opens in the browser to be printed');
    const webPdf = path.join(work, 'web.pdf');
    await writeFile(webPdf, Buffer.from(offered.base64, 'base64'));

    const disk = path.join(work, 'disk');
    await cp(path.join(projectRoot, 'data'), disk, { recursive: true });
    await writeFile(path.join(work, 'keys'), keys);
    await run(cobaltBinary, ['--headless', '--follow-chains', '--keys', path.join(work, 'keys'), '--printer', 'pdf',
      '--seed', '7', '--disk', disk, 'TITLE1']).catch((error) => {
      if (error.code !== 3) throw error;
    });
    const desktopText = await pdfText(path.join(disk, 'PRINT001.PDF'));
    const webText = await pdfText(webPdf);
    assert.equal(webText, desktopText, 'the same worksheet as the desktop build');
    for (let a = 0; a <= 9; ++a) {
      for (let b = 0; b <= 9; ++b) assert.match(webText, new RegExp(`\\b${a} \\+ ${b} =`), `the fact ${a} + ${b}`);
    }
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

test('sound is off until the first key; then a wrong answer sounds, and the sound rests in a long silence', async () => {
  const { page, errors } = await openPackage(browser, server.url, 'program=TITLE1');
  try {
    await waitUntilIdle(page);
    const quiet = await page.evaluate(() => ({
      allowed: Module.cobaltWeb.soundAllowed,
      tones: Module.cobaltWeb.tonesStarted,
      shown: document.getElementById('sound').textContent,
    }));
    assert.equal(quiet.allowed, false);
    assert.equal(quiet.tones, 0);
    assert.match(quiet.shown, /off/i, 'the page says sound is off');

    // No addition fact makes 99: a wrong answer, which beeps.
    await typeKeys(page, 'F+<Enter>99<Enter>');
    await page.waitForFunction(() => Module.cobaltWeb.tonesStarted > 0, { timeout: 10000 });
    const sounding = await page.evaluate(() => ({
      allowed: Module.cobaltWeb.soundAllowed,
      shown: document.getElementById('sound').textContent,
    }));
    assert.ok(sounding.allowed, 'the browser let the sound start');
    assert.match(sounding.shown, /sound on/i);
    // A running audio context costs CPU even in silence: it rests, and the page still says on.
    await page.waitForFunction(() => Module.cobaltWeb.audio.state === 'suspended', { timeout: 10000 });
    assert.match(await page.evaluate(() => document.getElementById('sound').textContent), /sound on/i);
    // The next tone wakes it.
    await typeKeys(page, '99<Enter>');
    await page.waitForFunction(() => Module.cobaltWeb.audio.state === 'running', { timeout: 10000 });
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});
