// The page by finger alone, in headless Chromium with touch emulation: an iPad and a phone,
// each upright and on its side. The keypad shows from the start (no keyboard), never covers
// the picture, its buttons are at least 64 CSS px with 8 px between them and are named as key
// scripts name keys; taps (touchscreen.tap) do a whole facts test to its result screen.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { mkdtemp, readFile, rm, cp } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { KnownDevices } from 'puppeteer-core';

import {
  canvasScreen, cobaltBinary, decodePng, expectScreen, fixClock, headlessRuns, launchBrowser, projectRoot, serve,
  waitForFirstFrame, waitUntilIdle, watchErrors, withErrors,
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

const kProfiles = ['iPad', 'iPad landscape', 'iPhone 12', 'iPhone 12 landscape'];

async function openOnDevice(device, query) {
  const page = await browser.newPage();
  const errors = [];
  watchErrors(page, errors);
  await page.emulate(KnownDevices[device]);
  await fixClock(page);
  await page.goto(server.url + '?' + query);
  await waitForFirstFrame(page);
  await waitUntilIdle(page);
  return { page, errors };
}

// The keypad's buttons and the picture, in CSS pixels of the viewport.
async function layout(page) {
  return page.evaluate(() => {
    const ratio = window.devicePixelRatio || 1;
    const canvas = Module.canvas.getBoundingClientRect();
    const frame = Module.cobaltWeb.lastFrame;
    const picture = { x: canvas.left + frame.x / ratio, y: canvas.top + frame.y / ratio, w: frame.width / ratio, h: frame.height / ratio };
    const buttons = [...document.querySelectorAll('#keypad button')].map((b) => {
      const r = b.getBoundingClientRect();
      return { name: b.getAttribute('aria-label'), label: b.textContent, x: r.left, y: r.top, w: r.width, h: r.height };
    });
    const group = document.getElementById('keypad');
    return { picture, buttons, viewport: { w: innerWidth, h: innerHeight }, role: group.getAttribute('role'),
      groupName: group.getAttribute('aria-label') };
  });
}

const overlap = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
const apart = (a, b, gap) => a.x + a.w + gap <= b.x + 0.5 || b.x + b.w + gap <= a.x + 0.5 ||
  a.y + a.h + gap <= b.y + 0.5 || b.y + b.h + gap <= a.y + 0.5;

async function tapButton(page, name) {
  const { buttons } = await layout(page);
  const button = buttons.find((b) => b.name === name);
  assert.ok(button, `the keypad has ${name}: ${buttons.map((b) => b.name).join(' ')}`);
  await page.touchscreen.tap(button.x + button.w / 2, button.y + button.h / 2);
}

// A tap on the picture at a pixel of the 320x200 picture.
async function tapPicture(page, x, y) {
  const { picture } = await layout(page);
  await page.touchscreen.tap(picture.x + ((x + 0.5) * picture.w) / 320, picture.y + ((y + 0.5) * picture.h) / 200);
}

for (const device of kProfiles) {
  test(`${device}: the keypad stands beside the picture, never over it, large and named`, async () => {
    const { page, errors } = await openOnDevice(device, 'program=TOLVEN2&seed=5');
    try {
      const headless = await headlessRuns(page, [{ program: 'TOLVEN2', keys: '' }]);
      assert.equal(await expectScreen(page, headless.screen), '', withErrors('the menu as headless draws it', errors));
      const shown = await layout(page);
      assert.equal(shown.role, 'group');
      assert.equal(shown.groupName, 'Keypad');
      assert.deepEqual(shown.buttons.map((b) => b.name),
        ['1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '.', 'Backspace', 'Enter']);
      const upright = shown.viewport.h > shown.viewport.w;
      for (const [i, b] of shown.buttons.entries()) {
        assert.ok(b.w >= 64 && b.h >= 64, `${b.name} is ${b.w}x${b.h} CSS px`);
        assert.ok(!overlap(b, shown.picture), `${b.name} covers the picture`);
        assert.ok(b.x >= 0 && b.y >= 0 && b.x + b.w <= shown.viewport.w && b.y + b.h <= shown.viewport.h, `${b.name} is on the screen`);
        if (upright) assert.ok(b.y >= shown.picture.y + shown.picture.h, `${b.name} is below the picture`);
        else assert.ok(b.x >= shown.picture.x + shown.picture.w, `${b.name} is beside the picture`);
        for (const other of shown.buttons.slice(i + 1)) assert.ok(apart(b, other, 8), `${b.name} and ${other.name} 8 px apart`);
      }
      // The menu takes letters only: the keypad keeps its shape, its keys dimmed.
      const dead = await page.evaluate(() => [...document.querySelectorAll('#keypad button')].every((b) => b.disabled));
      assert.ok(dead, 'every key of the keypad is dimmed at the menu');
      // F on the picture, then the operation on the keypad, which now holds the operations.
      await tapPicture(page, 100, 84);
      await waitUntilIdle(page);
      const names = (await layout(page)).buttons.map((b) => b.name);
      for (const name of ['+', '-', 'X', '/', 'Esc']) assert.ok(names.includes(name), `${name} on the keypad: ${names}`);
      await tapButton(page, '-');
      await waitUntilIdle(page);
      const announcement = await headlessRuns(page, [{ program: 'TOLVEN2', keys: 'F-', options: ['--seed', '5'] }]);
      assert.equal(await expectScreen(page, announcement.screen), '', withErrors('the announcement, reached by taps', errors));
      assert.deepEqual(errors, []);
    } finally {
      await page.close();
    }
  });
}

// The headless host in driver mode answers every problem right, as the page will: the
// problems in the order it gave them, and its result screen.
async function headlessFactsTest(seed) {
  const folder = await mkdtemp(path.join(tmpdir(), 'cobalt-touch-'));
  const disk = path.join(folder, 'disk');
  await cp(path.join(projectRoot, 'data'), disk, { recursive: true });
  const png = path.join(folder, 'result.png');
  const child = spawn(cobaltBinary, ['--headless', '--driver', '--follow-chains', '--seed', String(seed), '--disk', disk, 'TOLVEN2']);
  const lines = createInterface({ input: child.stdout });
  const problems = [];
  let pending = ['key F', 'key +', 'key Space'];
  let problem = '';
  let results = false;
  for await (const line of lines) {
    const event = JSON.parse(line);
    if (event.ev === 'big' && event.colour === 1) problem = event.text;
    if (event.ev === 'print' && event.text === 'TOUCH ANY KEY TO CONTINUE' && event.row === 25) results = true;
    if (event.ev === 'png') child.stdin.write('quit\n');
    if (event.ev !== 'wait') continue;
    if (pending.length) child.stdin.write(pending.shift() + '\n');
    else if (results) child.stdin.write('png ' + png + '\n');
    else if (problem) {
      problems.push(problem);
      const [a, , b] = problem.split(' ');
      child.stdin.write(`type ${Number(a) + Number(b)}\\r\n`);
      problem = '';
    } else child.stdin.write('advance 0.1\n');
  }
  return { problems, png: await readFile(png), done: () => rm(folder, { recursive: true, force: true }) };
}

test('iPhone 12: a whole facts test by taps alone reaches the result screen headless draws', async () => {
  const headless = await headlessFactsTest(5);
  const { page, errors } = await openOnDevice('iPhone 12', 'program=TOLVEN2&seed=5');
  try {
    assert.equal(headless.problems.length, 100);
    await tapPicture(page, 100, 84);  // F: the facts test
    await waitUntilIdle(page);
    await tapButton(page, '+');
    await waitUntilIdle(page);
    await tapPicture(page, 160, 100);  // TOUCH ANY KEY TO CONTINUE
    for (const problem of headless.problems) {
      await waitUntilIdle(page);
      const [a, , b] = problem.split(' ');
      for (const digit of String(Number(a) + Number(b))) await tapButton(page, digit);
      await tapButton(page, 'Enter');
    }
    await waitUntilIdle(page);
    // The time the test took is the page's own (text row 10); every other row is headless's.
    const expected = await decodePng(page, headless.png);
    assert.equal(await expectScreen(page, expected, 20000, { rows: 9 }), '', withErrors('the result screen', errors));
    const shown = await canvasScreen(page);
    let differing = 0;
    for (let i = 0; i < expected.rgb.length; ++i) {
      if (Math.floor(i / expected.width) >> 3 !== 9) differing += shown.rgb[i] !== expected.rgb[i];
    }
    assert.equal(differing, 0, 'pixels of the result screen differ below the time');
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
    await headless.done();
  }
});

// Letters are a grown-up's work: a tap on the line where GOALEDIT takes its message opens the
// device's keyboard (a text input kept off the picture), whose text reaches the program as
// keys; a character the package cannot show is refused as typing it would be.
test('iPhone 12: a tap on the message line opens the device keyboard and its text is typed', async () => {
  const { page, errors } = await openOnDevice('iPhone 12', 'program=GOALEDIT');
  try {
    await page.keyboard.press('C');
    await waitUntilIdle(page);
    await page.keyboard.press('5');
    await waitUntilIdle(page);
    const focused = () => page.evaluate(() => document.activeElement && document.activeElement.id);
    assert.notEqual(await focused(), 'typing');
    await tapPicture(page, 100, 156);  // text row 20, where the message is typed
    await waitUntilIdle(page);
    assert.equal(await focused(), 'typing', 'the text input has the focus, so the device keyboard opens');
    const typeOnDevice = (inputType, data) => page.evaluate((type, text) => {
      const input = document.getElementById('typing');
      input.dispatchEvent(new InputEvent('beforeinput', { inputType: type, data: text, bubbles: true, cancelable: true }));
    }, inputType, data);
    await typeOnDevice('insertText', 'WELL D€ONX');
    await typeOnDevice('deleteContentBackward', null);
    await typeOnDevice('insertText', 'E!');
    await waitUntilIdle(page);
    await typeOnDevice('insertLineBreak', null);
    await waitUntilIdle(page);
    assert.notEqual(await focused(), 'typing', 'the device keyboard goes when the field does');
    const headless = await headlessRuns(page, [{ program: 'GOALEDIT', keys: 'C5WELL DONE!<Enter>', followChains: false }]);
    assert.equal(await expectScreen(page, headless.screen), '', withErrors('the table with the new message', errors));
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

// On a computer with a mouse the keypad waits for a click; a key typed puts it away again and
// hides the mouse pointer until the mouse moves.
test('with a mouse the keypad comes at a click and goes at a key, and typing hides the pointer', async () => {
  const page = await browser.newPage();
  const errors = [];
  watchErrors(page, errors);
  try {
    await fixClock(page);
    await page.goto(server.url + '?program=TOLVEN2&keypad=auto');
    await waitForFirstFrame(page);
    await waitUntilIdle(page);
    const state = () => page.evaluate(() => ({
      buttons: document.querySelectorAll('#keypad button').length,
      cursor: Module.canvas.style.cursor,
      frame: Module.cobaltWeb.lastFrame,
    }));
    const before = await state();
    assert.equal(before.buttons, 0, 'no keypad before a click');
    // A click beside every choice gives nothing, but brings the keypad; the picture makes room.
    const { picture } = await layout(page);
    await page.mouse.click(picture.x + 4, picture.y + 4);
    await waitUntilIdle(page);
    const clicked = await state();
    assert.equal(clicked.buttons, 13);
    assert.ok(clicked.frame.x < before.frame.x, 'the picture moved aside for the keypad');
    await page.keyboard.press('x');
    await waitUntilIdle(page);
    const typed = await state();
    assert.equal(typed.buttons, 0, 'a key puts the keypad away');
    assert.equal(typed.cursor, 'none', 'the pointer hides while keys are typed');
    await page.mouse.move(picture.x + 20, picture.y + 20);
    assert.equal((await state()).cursor, '', 'and shows again when the mouse moves');
    const headless = await headlessRuns(page, [{ program: 'TOLVEN2', keys: 'x' }]);
    assert.equal(await expectScreen(page, headless.screen), '', withErrors('the menu, nothing chosen', errors));
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

// The keys' hints under the picture are for a keyboard: with only a finger to point with they
// wait for a keyboard's first key, and the picture has their line meanwhile; with a mouse
// they are there from the start.
for (const device of ['iPhone 12 landscape', 'iPad', null]) {
  test(`${device || 'a mouse'}: the keys' hints show once a keyboard can use them`, async () => {
    const page = await browser.newPage();
    const errors = [];
    watchErrors(page, errors);
    try {
      if (device) await page.emulate(KnownDevices[device]);
      await page.goto(server.url + '?program=TOLVEN2');
      await waitForFirstFrame(page);
      const hints = () => page.evaluate(() => ({
        shown: document.getElementById('keys').offsetParent !== null,
        canvasHeight: Module.canvas.getBoundingClientRect().height,
      }));
      // A touch first, so the sound's line above says the same before and after.
      if (device) await page.touchscreen.tap(5, 5);
      else await page.mouse.click(5, 5);
      await waitUntilIdle(page);
      const before = await hints();
      assert.equal(before.shown, !device);
      await page.keyboard.press('Shift');
      const after = await hints();
      assert.equal(after.shown, true, 'a keyboard\'s key shows them');
      if (device) {
        assert.ok(after.canvasHeight < before.canvasHeight,
          `the picture had their line: ${before.canvasHeight} px, then ${after.canvasHeight}`);
      }
      assert.deepEqual(errors, []);
    } finally {
      await page.close();
    }
  });
}

// Full screen holds the picture and the keypad beside it, the page's bar out of the way.
test('iPad landscape: in full screen the keypad stays beside the picture', async () => {
  const { page, errors } = await openOnDevice('iPad landscape', 'program=TOLVEN2');
  try {
    await page.click('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement === document.body, { timeout: 5000 });
    await page.waitForFunction(() => {
      const bar = document.getElementById('bar').getBoundingClientRect();
      const canvas = Module.canvas.getBoundingClientRect();
      return bar.height === 0 && Math.round(canvas.height) === innerHeight;
    }, { timeout: 5000 });
    await waitUntilIdle(page);
    const shown = await layout(page);
    assert.equal(shown.buttons.length, 13);
    for (const b of shown.buttons) {
      assert.ok(!overlap(b, shown.picture), `${b.name} covers the picture`);
      assert.ok(b.x + b.w <= shown.viewport.w && b.y + b.h <= shown.viewport.h, `${b.name} is on the screen`);
      const hit = await page.evaluate((x, y) => document.elementFromPoint(x, y)?.getAttribute('aria-label'), b.x + b.w / 2, b.y + b.h / 2);
      assert.equal(hit, b.name, `${b.name} can be reached in full screen`);
    }
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});
