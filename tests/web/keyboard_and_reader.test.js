// The page without a mouse and with a screen reader: the picture keeps every key it reads,
// Ctrl+F6 leaves it for the controls, Tab reaches every control and comes back; a hidden live
// region carries what the screen says, the question in big figures included.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchBrowser, openPackage, serve, startClock, typeKeys, waitUntilIdle, withErrors } from './support.js';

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

const focused = (page) => page.evaluate(() => {
  const element = document.activeElement;
  return element.id || element.textContent.trim();
});
const visibleControls = (page) => page.evaluate(() => [...document.querySelectorAll('#controls button, #controls select, #controls a[href]')]
  .filter((element) => element.offsetParent !== null).map((element) => element.id || element.textContent.trim()));
async function ctrlF6(page) {
  await page.keyboard.down('Control');
  await page.keyboard.press('F6');
  await page.keyboard.up('Control');
}
// From the picture, Ctrl+F6 and then Tab: every control in turn, then the picture again.
async function tabRound(page, controls) {
  await ctrlF6(page);
  const visited = [await focused(page)];
  for (let n = 0; n < controls.length; ++n) {
    await page.keyboard.press('Tab');
    visited.push(await focused(page));
  }
  return visited;
}

test('Ctrl+F6 leaves the picture, Tab reaches every control in turn and comes back; keys on a control never reach the program', async () => {
  const { page, errors } = await openPackage(browser, server.url, 'square=1&program=TOLVEN2');
  try {
    await waitUntilIdle(page);
    assert.equal(await focused(page), 'screen', 'the picture has the keyboard from the start');
    const controls = await visibleControls(page);
    assert.deepEqual(controls, ['fullscreen', 'screenshot', 'teacher'], 'a child sees the picture\'s own controls and Teacher');

    // Tab is one of the program's keys: the picture keeps the keyboard.
    await page.keyboard.press('Tab');
    await waitUntilIdle(page);
    assert.equal(await focused(page), 'screen');

    assert.deepEqual(await tabRound(page, controls), [...controls, 'screen'], 'every control in turn, then the picture again');

    await page.keyboard.down('Control');
    await page.keyboard.press('F6');
    await page.keyboard.up('Control');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await focused(page), 'screen', 'Shift+Tab before the first control goes back to the picture');
    await page.keyboard.down('Control');
    await page.keyboard.press('F6');
    await page.keyboard.up('Control');
    const before = await page.evaluate(() => Module.cobaltWeb.lastScreenText);
    await page.keyboard.press('F');  // the practice menu's facts test, had the program been given it
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.equal(await page.evaluate(() => Module.cobaltWeb.lastScreenText), before, 'the program was not given the key');

    // The teacher's page: its controls join the round.
    await page.focus('#teacher');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#teacher-page:not([hidden])', { timeout: 30000 });
    await page.focus('#screen');
    const all = await visibleControls(page);
    for (const id of ['program', 'start', 'save-disk', 'restore-disk', 'reset-disk', 'record-store']) assert.ok(all.includes(id), `${id} in ${all}`);
    assert.deepEqual(await tabRound(page, all), [...all, 'screen'], 'the teacher page\'s controls in turn, then the picture');
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

// The live region's lines, trailing blanks dropped, blank lines left out.
async function liveText(page) {
  return page.$$eval('#screen-text > div', (lines) => lines.map((line) => line.textContent).filter((line) => line.trim()));
}

test('the live region reads a facts test: the question, the answer typed, the verdict', async () => {
  const { page, errors } = await openPackage(browser, server.url, 'square=1&program=TOLVEN2');
  try {
    const region = await page.$eval('#screen-text', (element) => ({
      live: element.getAttribute('aria-live'),
      width: element.getBoundingClientRect().width,
    }));
    assert.equal(region.live, 'polite');
    assert.ok(region.width <= 1, 'the region is not seen, only read');

    await typeKeys(page, 'F+<Enter>');
    let lines = await liveText(page);
    const question = /^([0-9]+) \+ ([0-9]+) =$/.exec(lines[0]);
    assert.ok(question, withErrors(`the question first: ${JSON.stringify(lines)}`, errors));
    const sum = Number(question[1]) + Number(question[2]);
    const wrong = sum === 3 ? 4 : 3;
    assert.ok(lines.includes('    PROBLEMS LEFT  100     TIME 00:00'), JSON.stringify(lines));
    assert.ok(lines.includes('      PRESS ESC ANYTIME TO STOP'), JSON.stringify(lines));

    await startClock(page);
    await typeKeys(page, `${wrong}<Enter>`);
    lines = await liveText(page);
    assert.equal(lines[0], `${question[0]} ${wrong}`, JSON.stringify(lines));
    assert.ok(lines.some((line) => line.trim() === 'TRY AGAIN'), `the verdict: ${JSON.stringify(lines)}`);

    await typeKeys(page, `${sum}<Enter>`);
    await page.waitForFunction((asked) => !Module.cobaltWeb.lastScreenText.startsWith(asked), { timeout: 20000 }, question[0]);
    await waitUntilIdle(page);
    lines = await liveText(page);
    assert.match(lines[0], /^[0-9]+ \+ [0-9]+ =$/, `the next question, no answer left from the last: ${JSON.stringify(lines)}`);
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});
