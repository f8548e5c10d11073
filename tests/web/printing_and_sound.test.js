// Worksheets and the report reach the teacher as the same PDFs the desktop build prints;
// sound starts with the child's first key.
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

// The newest printout the page offers, base64.
async function offeredPrintout(page) {
  return page.evaluate(async () => {
    const link = document.querySelector('#printouts a[download]');
    const bytes = new Uint8Array(await (await fetch(link.href)).arrayBuffer());
    let text = '';
    for (const byte of bytes) text += String.fromCharCode(byte);
    return btoa(text);
  });
}

async function pdfText(file) {
  return (await run('pdftotext', ['-layout', file, '-'])).stdout;
}

// The first page drawn by poppler as raw RGB (a PPM's pixels after its header).
async function firstPagePixels(file) {
  const stem = file + '-page';
  await run('pdftoppm', ['-r', '72', '-f', '1', '-l', '1', '-singlefile', file, stem]);
  const bytes = await readFile(stem + '.ppm');
  let fields = 0;
  let at = 0;
  while (fields < 4) {
    while (/\s/.test(String.fromCharCode(bytes[at]))) at++;
    while (!/\s/.test(String.fromCharCode(bytes[at]))) at++;
    fields++;
  }
  return bytes.subarray(at + 1);
}

test('SHEETS offers the same worksheet PDF as the desktop build, with every fact on it', async () => {
  const keys = 'TW+1<Enter>';
  const { page, errors } = await openPackage(browser, server.url, 'seed=7&program=TOLVEN2');
  try {
    await typeKeys(page, keys);
    await page.waitForSelector('#printouts a[download]', { timeout: 10000 });
    const offered = await page.evaluate(() => {
      const link = document.querySelector('#printouts a[download]');
      const open = document.querySelector('#printouts a[target=_blank]');
      return { name: link.download, sameFile: open.href === link.href };
    });
    assert.equal(offered.name, 'PRINT001.PDF');
    assert.ok(offered.sameFile, 'the printout opens in the browser to be printed');
    const webPdf = path.join(work, 'web.pdf');
    await writeFile(webPdf, Buffer.from(await offeredPrintout(page), 'base64'));

    const disk = path.join(work, 'disk');
    await cp(path.join(projectRoot, 'data'), disk, { recursive: true });
    await writeFile(path.join(work, 'keys'), keys);
    // The tab takes its paper from the browser's language, the desktop from the locale: the
    // desktop run gets the browser's language as its locale.
    const language = await page.evaluate(() => navigator.language || 'C');
    const env = { ...process.env, LANG: `${language.replace('-', '_')}.UTF-8` };
    delete env.LC_ALL;
    delete env.LC_PAPER;
    await run(cobaltBinary, ['--headless', '--follow-chains', '--keys', path.join(work, 'keys'), '--printer', 'pdf',
      '--seed', '7', '--disk', disk, 'TOLVEN2'], { env }).catch((error) => {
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

// Three facts tests of the results history, as the facts test writes them.
const kHistory = [
  'kind,date,time,child,operation,seconds,facts_asked,missed_count,goal_max_missed,goal_time,goal_met,missed_facts,' +
    'level,decimal,right_first_try,wrong_first_try,problems_done',
  'test,2026-12-01,09:10:00,KATIE,addition,290,100,3,4,05:00,yes,7 + 8;6 + 9;9 + 9,,,,,',
  'test,2026-12-08,09:12:00,KATIE,addition,250,100,1,4,05:00,yes,7 + 8,,,,,',
  'test,2026-12-15,09:11:00,KATIE,addition,230,100,0,4,05:00,yes,,,,,,',
].join('\n') + '\n';

test("the teacher's report is the desktop's, its chart drawn the same", async () => {
  const { page, errors } = await openPackage(browser, server.url, 'program=TOLVEN2');
  try {
    await page.evaluate((text) => Module.FS.writeFile(Module.cobaltWeb.diskFolder + '/RESULTS.CSV', text), kHistory);
    await typeKeys(page, 'TA');
    await page.waitForSelector('#printouts a[download]', { timeout: 20000 });
    const webPdf = path.join(work, 'report-web.pdf');
    await writeFile(webPdf, Buffer.from(await offeredPrintout(page), 'base64'));

    // The report is dated the day it is made: the browser's day.
    const today = await page.evaluate(() => {
      const day = new Date(Date.now());
      return [day.getFullYear(), day.getMonth() + 1, day.getDate()].map((n) => String(n).padStart(2, '0')).join('-');
    });
    const disk = path.join(work, 'report-disk');
    await cp(path.join(projectRoot, 'data'), disk, { recursive: true });
    await writeFile(path.join(disk, 'RESULTS.CSV'), kHistory);
    await writeFile(path.join(work, 'report-keys'), 'TA');
    // The desktop's on the paper the page chose (its language's), as the locale chooses there.
    const paper = (await readFile(webPdf)).includes('/MediaBox [0 0 612.00 792.00]') ? 'letter' : 'a4';
    await run(cobaltBinary, ['--headless', '--follow-chains', '--keys', path.join(work, 'report-keys'), '--printer', 'pdf',
      '--paper', paper, '--date', today, '--disk', disk, 'TOLVEN2']).catch((error) => {
      if (error.code !== 3) throw error;
    });
    const desktopPdf = path.join(disk, 'PRINT001.PDF');
    const webText = await pdfText(webPdf);
    assert.equal(webText, await pdfText(desktopPdf));
    assert.match(webText, /MISSED MOST: 7 \+ 8 \(2\)/);
    // The chart is lines of the page: its times' line in blue, the page the same pixel for pixel.
    const webPage = await firstPagePixels(webPdf);
    let blue = 0;
    for (let i = 0; i + 2 < webPage.length; i += 3)
      if (webPage[i + 2] > 150 && webPage[i] < 90 && webPage[i + 1] < 120) blue++;
    assert.ok(blue > 20, 'the report has its chart');
    assert.ok(webPage.equals(await firstPagePixels(desktopPdf)), 'the same chart, pixel for pixel');
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

test('sound is off until the first key; then a wrong answer sounds, and the sound rests in a long silence', async () => {
  const { page, errors } = await openPackage(browser, server.url, 'program=TOLVEN2');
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
