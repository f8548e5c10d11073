// The page sends each result to a real Learning Record Store on loopback (xapi-statements on
// redis, from tests/sharing) with fetch: set up with the Record store control's lines, a tutor
// section left at once arrives as its statement and leaves the queue; with the store down the
// queue stays whole, says why, and goes once the store is up.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { launchBrowser, openPackage, projectRoot, serve, typeKeys, waitForFirstFrame, waitUntilIdle } from './support.js';

const sharingFolder = path.join(projectRoot, 'tests', 'sharing');
let browser;
let server;
let store;

before(async () => {
  if (!existsSync(path.join(sharingFolder, 'node_modules', 'xapi-statements')))
    throw new Error('tests/sharing is not installed (cd tests/sharing && npm ci)');
  const { startRedis } = await import(path.join(sharingFolder, 'lrs_server.mjs'));
  store = await startRedis();
  server = await serve();
  browser = await launchBrowser();
});

after(async () => {
  if (browser) await browser.close();
  if (server) await server.close();
  if (store) await store.stop();
});

const kSecret = 'page-secret-0451';

test('with the store down the result waits in the queue and says why; once it is up it arrives once', async () => {
  const { page, errors } = await openPackage(browser, server.url, 'program=TOLVEN2');
  try {
    // The teacher's Record store control, on the teacher's page, filled in and saved.
    await page.click('#teacher');
    await page.waitForSelector('#teacher-page:not([hidden])', { timeout: 30000 });
    await page.click('#record-store');
    await page.type('dialog input[name=endpoint]', store.endpoint);
    await page.type('dialog input[name=key]', 'teacher');
    await page.type('dialog input[name=secret]', kSecret);
    await page.click('dialog button[value=save]');
    await page.waitForFunction(() => !document.querySelector('dialog'), { timeout: 5000 });
    assert.match(await page.evaluate(() => localStorage.getItem('cobalt-math-lrs')), /^endpoint = http:\/\/127.0.0.1:/);
    await Promise.all([page.waitForNavigation(), page.click('#back-to-practice')]);
    await waitForFirstFrame(page);
    // The keyboard to the picture without a click: a click on the menu would choose from it.
    await page.focus('#screen');

    // A tutor section left at once through the stop dialog: one line in the history.
    await typeKeys(page, 'C+1N<Esc>Y');
    await page.waitForFunction(() => /not sent: the LRS could not be reached/i.test(document.getElementById('record-store-state').textContent),
      { timeout: 10000 });
    const queued = await page.evaluate(() => new TextDecoder().decode(Module.FS.readFile(Module.cobaltWeb.diskFolder + '/RESULTS.OUT')));
    assert.match(queued, /\nlesson,[0-9-]+,[0-9:]+,[^,]*,addition,/);
    assert.ok(!(await page.evaluate(() => document.body.textContent)).includes(kSecret), 'the secret is not shown');

    await store.start();
    // The retry after its back-off (5 s) finds the store.
    await page.waitForFunction(() => /results sent: 1, waiting: 0/i.test(document.getElementById('record-store-state').textContent),
      { timeout: 20000 });
    const statements = await store.statements();
    assert.equal(statements.length, 1);
    assert.equal(statements[0].verb.id, 'http://adlnet.gov/expapi/verbs/completed');
    assert.match(statements[0].object.id, /\/activities\/tutor\/addition\/level-1$/);
    const left = await page.evaluate(() => new TextDecoder().decode(Module.FS.readFile(Module.cobaltWeb.diskFolder + '/RESULTS.OUT')));
    assert.doesNotMatch(left, /\nlesson,/);

    // The next result goes at once, and the first is not sent again.
    await typeKeys(page, 'C-1N<Esc>Y');
    await page.waitForFunction(() => /results sent: 2, waiting: 0/i.test(document.getElementById('record-store-state').textContent),
      { timeout: 10000 });
    assert.equal((await store.statements()).length, 2);
    await waitUntilIdle(page);
    assert.deepEqual(errors.filter((e) => !/Failed to load resource|ERR_CONNECTION_REFUSED/.test(e)), []);
  } finally {
    await page.close();
  }
});
