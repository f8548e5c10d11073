// The page shows, pixel for pixel, what the headless host shows for the same keys.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  expectScreen, headlessRuns, launchBrowser, openPackage, serve, startClock, typeKeys, waitUntilIdle, withErrors,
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
const cases = [
  // The title holds for about five seconds: the page must show it whole within that time.
  { what: "the second disk's title", program: 'TITLE2', keys: '', followChains: false, within: 4000 },
  { what: "the first disk's menu after its title", program: 'TITLE1', keys: '' },
  { what: "the second disk's menu after its title", program: 'TITLE2', keys: '' },
  { what: 'a fact test problem', program: 'TITLE1', keys: 'F+<Enter>' },
  // The lesson is chosen while the clock stands (its problems mix in the time of day); the
  // answer's time limit needs it running.
  { what: 'the tutor mid-way, after the carry has slid over', program: 'TITLE1', keys: 'C+2NY', thenWithClock: '01' },
  { what: 'the goal editor', program: 'TITLE1', keys: 'TG' },
  { what: 'a goal being changed', program: 'TITLE1', keys: 'TGC1' },
];

for (const { what, program, keys, thenWithClock = '', followChains = true, within = 20000 } of cases) {
  test(`the page shows what the headless host shows: ${what}`, async () => {
    const { page, errors } = await openPackage(browser, server.url, `square=1&seed=${kSeed}&program=${program}`);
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
  const { page, errors } = await openPackage(browser, server.url, 'program=TITLE2');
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
