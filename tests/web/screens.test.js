// The page shows, pixel for pixel, what the headless host shows for the same keys.
import assert from 'node:assert/strict';
import { mkdtemp, readdir, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import {
  decodePng, expectScreen, headlessRuns, kAfterTitleClock, kHeadlessClock, launchBrowser, openPackage, serve, startClock, typeKeys, waitForFirstFrame, waitUntilIdle,
  screenDifference, watchErrors, webFolder, withErrors,
} from './support.js';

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

const kSeed = '7';
// Where the title is not what is shown, a case starts at the practice menu (TOLVEN2), as the
// first disk's title hands over to it, without the title's five seconds.
const cases = [
  // The title holds for about five seconds: the page must show it whole within that time.
  { what: "the second disk's title", program: 'TITLE2', keys: '', followChains: false, within: 4000 },
  { what: "the first disk's menu after its title", program: 'TITLE1', keys: '' },
  { what: "the second disk's menu after its title", program: 'TITLE2', keys: '' },
  { what: 'a fact test problem', program: 'TOLVEN2', keys: 'F+<Enter>' },
  // The lesson is chosen while the clock stands (its problems mix in the time of day); the
  // answer's time limit needs it running.
  { what: 'the tutor mid-way, after the carry has slid over', program: 'TOLVEN2', keys: 'C+2NY', thenWithClock: '01' },
  { what: 'the goal editor', program: 'TOLVEN2', keys: 'TG' },
  { what: 'a goal being changed', program: 'TOLVEN2', keys: 'TGC1' },
];

for (const { what, program, keys, thenWithClock = '', followChains = true, within = 20000 } of cases) {
  test(`the page shows what the headless host shows: ${what}`, async () => {
    const clock = program.startsWith('TITLE') ? kAfterTitleClock : kHeadlessClock;
    const { page, errors } = await openPackage(browser, server.url, `square=1&seed=${kSeed}&program=${program}`, { clock });
    try {
      const headless = headlessRuns(page, [{ program, keys: keys + thenWithClock, options: ['--seed', kSeed], followChains }]);
      if (keys) await typeKeys(page, keys);
      if (thenWithClock) {
        await startClock(page);
        await typeKeys(page, thenWithClock);
      }
      const { screen } = await headless;
      const difference = await expectScreen(page, screen, within);
      assert.equal(difference, '', withErrors(`${what}: ${difference}`, errors));
      assert.deepEqual(errors, []);
    } finally {
      await page.close();
    }
  });
}

test('the 4:3 picture grows by whole numbers and sits in the middle of the tab', async () => {
  const { page, errors } = await openPackage(browser, server.url, 'program=TOLVEN2');
  try {
    await waitUntilIdle(page);
    for (const [width, height] of [[1280, 800], [700, 600], [2000, 500]]) {
      await page.setViewport({ width, height });
      await page.waitForFunction(
        (w) => Module.cobaltWeb.lastFrame && Module.canvas.width === w * (window.devicePixelRatio || 1),
        { timeout: 5000 }, width);
      const { frame, canvas } = await page.evaluate(() => ({
        frame: Module.cobaltWeb.lastFrame,
        canvas: { width: Module.canvas.width, height: Module.canvas.height },
      }));
      const scale = frame.width / 320;
      assert.ok(Number.isInteger(scale) && scale >= 1, `scale ${scale} at ${width}x${height}`);
      assert.equal(frame.height, 240 * scale, `the 4:3 height at ${width}x${height}`);
      assert.ok(320 * (scale + 1) > canvas.width || 240 * (scale + 1) > canvas.height, 'the largest scale that fits');
      assert.equal(frame.x, Math.floor((canvas.width - frame.width) / 2));
      assert.equal(frame.y, Math.floor((canvas.height - frame.height) / 2));
    }
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

test('a program that is not there is reported on the page', async () => {
  const page = await browser.newPage();
  const errors = [];
  watchErrors(page, errors);
  try {
    await page.goto(server.url + '?program=NOSUCH');
    await page.waitForFunction(() => /no program named "NOSUCH"/.test(document.getElementById('status').textContent),
      { timeout: 10000 });
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

test('a file error mid-run is reported on the screen and on the page, and stays until a key', async () => {
  const { page, errors } = await openPackage(browser, server.url, 'square=1&program=TITLE1');
  try {
    // The first disk reads its batch file after the title: without it the run ends with a report.
    await page.evaluate(() => Module.FS.unlink(Module.cobaltWeb.diskFolder + '/QMATH1.BAT'));
    const { screen } = await headlessRuns(page, [{ program: 'TITLE1', keys: '', expectError: true }], {
      without: ['QMATH1.BAT'],
    });
    await page.waitForFunction(() => /QMATH1\.BAT/i.test(document.getElementById('status').textContent),
      { timeout: 15000 });
    const difference = await expectScreen(page, screen, 5000);
    assert.equal(difference, '', withErrors(`the report on the screen: ${difference}`, errors));
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.doesNotMatch(await page.evaluate(() => document.getElementById('status').textContent), /ended/);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => /ended/i.test(document.getElementById('status').textContent), { timeout: 10000 });
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

test('the single-file page runs opened straight from the disk', async () => {
  const page = await browser.newPage();
  const errors = [];
  watchErrors(page, errors);
  try {
    await page.goto(pathToFileURL(path.join(webFolder, 'single', 'index.html')).href + '?program=TITLE2&square=1');
    await waitForFirstFrame(page);
    const { screen } = await headlessRuns(page, [{ program: 'TITLE2', keys: '', followChains: false }]);
    const difference = await expectScreen(page, screen, 4000);
    assert.equal(difference, '', withErrors(`the single file's title: ${difference}`, errors));
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

test('the Screenshot button downloads the picture as the headless host writes it', async () => {
  const downloads = await mkdtemp(path.join(tmpdir(), 'cobalt-shots-'));
  const { page, errors } = await openPackage(browser, server.url, 'square=1&program=GOALEDIT');
  try {
    const { screen } = await headlessRuns(page, [{ program: 'GOALEDIT', keys: '' }]);
    assert.equal(await expectScreen(page, screen), '');
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await page.click('#screenshot');
    let shot;
    for (let tries = 0; tries < 100 && !shot; ++tries) {
      shot = (await readdir(downloads)).find((name) => name === 'SHOT001.PNG');
      if (!shot) await new Promise((resolve) => setTimeout(resolve, 100));
    }
    assert.ok(shot, 'SHOT001.PNG is downloaded');
    const picture = await decodePng(page, await readFile(path.join(downloads, shot)));
    assert.equal(screenDifference(picture, screen), '');
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
    await rm(downloads, { recursive: true, force: true });
  }
});
