// Several children and the teacher's door in the tab, through the desktop's household: a
// child added from the teacher menu, the choice of child, a passcode kept only as its hash in
// the browser's storage and asked, with the desktop's wrong-try rules, at the Teacher control.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchBrowser, openPackage, serve, typeKeys, waitForFirstFrame, waitUntilIdle, withErrors } from './support.js';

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

// What the screen says (the live region), one string.
async function says(page) {
  await waitUntilIdle(page);
  return page.$$eval('#screen-text > div', (lines) => lines.map((line) => line.textContent).join('\n'));
}
const teacherPageShown = (page) => page.$eval('#teacher-page', (element) => !element.hidden);

async function pressTeacher(page) {
  await page.click('#teacher');
  await page.waitForFunction(() => window.Module && Module.cobaltWeb && !Module.cobaltWeb.halted &&
    Module.cobaltWeb.teacherRequest === null, { timeout: 20000 });
}

test('two children and the passcode in the tab', async () => {
  const context = await browser.createBrowserContext();
  const { page, errors } = await openPackage(context, server.url, 'square=1&program=TITLE1');
  try {
    // The first visit: the shipped disk is the only child's, so the title starts on it.
    await waitUntilIdle(page);
    assert.equal(await teacherPageShown(page), false, 'a child sees no teacher controls');

    // No passcode yet: Teacher opens the teacher menu at once; C adds a child.
    await pressTeacher(page);
    await page.waitForSelector('#teacher-page:not([hidden])', { timeout: 20000 });
    assert.match(await says(page), /TEACHER MENU/);
    await typeKeys(page, 'CANN<Enter><Esc>S');
    assert.equal(await teacherPageShown(page), false, 'the new child\'s title is outside the teacher area');

    // Two children: the first question is who is practising.
    await page.goto(server.url + '?square=1&program=TITLE1');
    await waitForFirstFrame(page);
    const choice = await says(page);
    assert.match(choice, /WHO IS PRACTISING\?/, withErrors(choice, errors));
    assert.match(choice, /KATIE/);
    assert.match(choice, /ANN/);
    await typeKeys(page, '2');
    assert.match(await page.evaluate(() => Module.cobaltWeb.diskFolder), /\/children\/2$/, 'ANN\'s disk in use');

    // The passcode, set in the teacher menu: only its hash is kept, beside the disks. With two
    // children the teacher menu first asks whose disk it works on.
    await pressTeacher(page);
    assert.match(await says(page), /WHO IS PRACTISING\?/);
    await typeKeys(page, '2');
    await page.waitForSelector('#teacher-page:not([hidden])', { timeout: 20000 });
    await typeKeys(page, 'SSOWL42<Enter>OWL42<Enter> ');
    const hash = await page.evaluate(() => new TextDecoder().decode(Module.FS.readFile(Module.cobaltStorage.root + '/config/cobalt-math/passcode')));
    assert.match(hash, /^\$argon2id\$/, 'the desktop\'s hash');
    assert.doesNotMatch(hash, /OWL42/);
    await page.evaluate(() => Module.cobaltWeb.whenFlushed());

    // A reload, then the door: the teacher's page opens only with the passcode.
    await page.goto(server.url + '?square=1&program=TOLVEN2');
    await waitForFirstFrame(page);
    await typeKeys(page, '1');
    await pressTeacher(page);
    await typeKeys(page, '1');  // whose disk the teacher menu works on
    assert.match(await says(page), /TYPE THE PASSCODE, PLEASE/);
    await typeKeys(page, 'OWL41<Enter>');
    assert.match(await says(page), /THAT IS NOT THE PASSCODE/);
    assert.equal(await teacherPageShown(page), false, 'a wrong passcode opens nothing');
    await typeKeys(page, 'OWL42<Enter>');
    await page.waitForSelector('#teacher-page:not([hidden])', { timeout: 20000 });
    assert.match(await says(page), /TEACHER MENU/);

    // Three wrong tries wait a minute, and the wait is kept: a reload does not skip it.
    await page.goto(server.url + '?square=1&program=TOLVEN2');
    await waitForFirstFrame(page);
    await typeKeys(page, '1');
    await pressTeacher(page);
    await typeKeys(page, '1AAAA<Enter>BBBB<Enter>CCCC');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => /THREE WRONG TRIES: PLEASE WAIT A MINUTE/.test(Module.cobaltWeb.lastScreenText || ''),
      { timeout: 20000 });
    await page.evaluate(() => Module.cobaltWeb.whenFlushed());
    await page.goto(server.url + '?square=1&program=TOLVEN2');
    await waitForFirstFrame(page);
    await typeKeys(page, '1');
    await pressTeacher(page);
    await waitUntilIdle(page);
    await page.keyboard.press('1');
    await page.waitForFunction(() => /THREE WRONG TRIES: PLEASE WAIT A MINUTE/.test(Module.cobaltWeb.lastScreenText || ''),
      { timeout: 20000 });
    assert.equal(await teacherPageShown(page), false);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
