// The data folder in the browser: seeded from the shipped disk on the first visit, every
// completed save kept across a reload, and the teacher's controls to save, restore and reset it.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readdir, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import {
  expectScreen, headlessRuns, launchBrowser, openPackage, openTeacherPage, pageDisk, serve, shippedDisk,
  typeKeys, waitForFirstFrame, waitUntilIdle, withErrors,
} from './support.js';

const run = promisify(execFile);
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

async function reloadWhenSaved(page, query) {
  await page.evaluate(() => Module.cobaltWeb.whenFlushed());
  await page.goto(server.url + '?' + query);
  await waitForFirstFrame(page);
}

// A goal changed in the editor (from the practice menu's teacher menu) and saved with S.
const kGoalChange = 'TGC17<Enter>240<Enter>S';

test('the first visit finds the shipped disk; a saved goal survives a reload', async () => {
  // The second disk's start reads its files and writes none.
  const { page, errors } = await openPackage(browser, server.url, 'square=1&program=TITLE2');
  try {
    assert.deepEqual(await pageDisk(page), await shippedDisk(), 'the first visit seeds the shipped disk');
    await reloadWhenSaved(page, 'square=1&program=TOLVEN2');
    const headless = await headlessRuns(page, [
      { program: 'TOLVEN2', keys: kGoalChange },
      { program: 'GOALEDIT', keys: '' },
    ]);
    await typeKeys(page, kGoalChange);
    const before = (await page.evaluate(() => Module.cobaltWeb.flushes));
    assert.ok(before > 0, 'the save was flushed to browser storage');

    await reloadWhenSaved(page, 'square=1&program=GOALEDIT');
    const difference = await expectScreen(page, headless.screen);
    assert.equal(difference, '', withErrors(`the goal editor after the reload: ${difference}`, errors));
    const disk = await pageDisk(page);
    assert.equal(disk['ZER100.DAT'], headless.files['ZER100.DAT'], 'the goal file as the headless host wrote it');
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

test('nothing is flushed while the child only reads screens', async () => {
  const { page, errors } = await openPackage(browser, server.url, 'program=TOLVEN2');
  try {
    await waitUntilIdle(page);
    const first = await page.evaluate(() => Module.cobaltWeb.flushes);
    await new Promise((resolve) => setTimeout(resolve, 1500));
    assert.equal(await page.evaluate(() => Module.cobaltWeb.flushes), first, 'no flush on a timer');
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

test('the disk saved as a zip comes back with Restore, and Reset puts back the shipped disk', async () => {
  const downloads = await mkdtemp(path.join(tmpdir(), 'cobalt-downloads-'));
  const { page, errors } = await openPackage(browser, server.url, 'square=1&program=TOLVEN2');
  try {
    page.on('dialog', (dialog) => dialog.accept());
    await typeKeys(page, kGoalChange);
    // The rest happens on the second disk's start, which writes nothing.
    await reloadWhenSaved(page, 'square=1&program=TITLE2');
    const changed = await pageDisk(page);
    assert.notEqual(changed['ZER100.DAT'], (await shippedDisk())['ZER100.DAT']);

    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await openTeacherPage(page);
    await page.click('#save-disk');
    let zipName;
    for (let tries = 0; tries < 100 && !zipName; ++tries) {
      zipName = (await readdir(downloads)).find((name) => name.endsWith('.zip'));
      if (!zipName) await new Promise((resolve) => setTimeout(resolve, 100));
    }
    assert.ok(zipName, 'Save disk downloads a zip');
    const zip = path.join(downloads, zipName);
    // Any zip tool reads it: Python's here.
    const { stdout } = await run('python3', ['-c',
      'import sys, zipfile, base64, json; z = zipfile.ZipFile(sys.argv[1]); assert z.testzip() is None; ' +
      'print(json.dumps({n: base64.b64encode(z.read(n)).decode() for n in z.namelist()}))', zip]);
    // Save disk saves every child's disk: the only child's is children/1/.
    const asSaved = Object.fromEntries(Object.entries(changed).map(([name, bytes]) => ['children/1/' + name, bytes]));
    assert.deepEqual(JSON.parse(stdout), asSaved, 'the zip holds the disk as it is');

    await page.click('#reset-disk');
    await page.waitForNavigation();
    await waitForFirstFrame(page);
    assert.deepEqual(await pageDisk(page), await shippedDisk(), 'Reset puts back the shipped disk');

    await openTeacherPage(page);
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#restore-disk')]);
    await Promise.all([page.waitForNavigation(), chooser.accept([zip])]);
    await waitForFirstFrame(page);
    assert.deepEqual(await pageDisk(page), changed, 'Restore puts back the saved disk');
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
    await rm(downloads, { recursive: true, force: true });
  }
});
