// The disk in the browser's storage: every save kept file by file, a restore that replaces the
// disk whole whatever was saved before it, one tab at a time (and no save lost when another
// tab takes over), and a plain word when the browser keeps nothing.
import assert from 'node:assert/strict';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import {
  headlessRuns, launchBrowser, openPackage, openTeacherPage, pageDisk, restoreFrom, serve, shippedDisk, typeKeys, waitForFirstFrame,
  waitUntilIdle, withErrors, zipBytes,
} from './support.js';

let server;
let browser;
let work;
let restoredDisk;  // the shipped disk with another goal saved on it, as a headless run leaves it
let restoredZip;
before(async () => {
  server = await serve();
  browser = await launchBrowser();
  work = await mkdtemp(path.join(tmpdir(), 'cobalt-storage-'));
  const page = await browser.newPage();
  restoredDisk = (await headlessRuns(page, [{ program: 'TOLVEN2', keys: 'TGC12<Enter>180<Enter>S' }])).files;
  await page.close();
  restoredZip = path.join(work, 'restored.zip');
  await writeFile(restoredZip, zipBytes(Object.entries(restoredDisk).map(([name, bytes]) => ({
    name, bytes: Buffer.from(bytes, 'base64'), deflate: true,
  }))));
});
after(async () => {
  await browser?.close();
  await server?.close();
  await rm(work, { recursive: true, force: true });
});

const kGoalChange = 'TGC17<Enter>240<Enter>S';

// Each kind of save the package makes: one file replaced, a set of files replaced at once, a
// new printout.
const kSaves = [
  { kind: 'a goal saved in the editor', query: 'square=1&program=TOLVEN2', keys: kGoalChange, changes: 'ZER100.DAT' },
  { kind: 'the order form recorded', query: 'program=RECORDER', keys: '', changes: 'MESS' },
  { kind: 'a worksheet printed', query: 'seed=7&program=TOLVEN2', keys: 'TW+1<Enter>', changes: 'PRINT001.PDF' },
];

async function goTo(page, query) {
  await page.evaluate(() => Module.cobaltWeb.whenFlushed());
  await page.goto(server.url + '?' + query);
  await waitForFirstFrame(page);
}

async function reset(page) {
  await openTeacherPage(page);
  page.removeAllListeners('dialog');
  page.on('dialog', (dialog) => dialog.accept());
  await Promise.all([page.waitForNavigation(), page.click('#reset-disk')]);
  await waitForFirstFrame(page);
}

for (const save of kSaves) {
  for (const resetFirst of [true, false]) {
    const sequence = resetFirst ? 'save, reset, restore, reload' : 'save, restore, reload';
    test(`${sequence} after ${save.kind}: the restored disk, every file of it`, async () => {
      const context = await browser.createBrowserContext();
      const { page, errors } = await openPackage(context, server.url, save.query);
      try {
        await typeKeys(page, save.keys);
        await page.evaluate(() => Module.cobaltWeb.whenFlushed());
        const saved = await pageDisk(page);
        assert.ok(saved[save.changes], withErrors(`${save.kind} writes ${save.changes}`, errors));
        // The rest on the second disk's start, which writes nothing.
        await goTo(page, 'program=TITLE2');
        if (resetFirst) {
          await reset(page);
          assert.deepEqual(await pageDisk(page), await shippedDisk(), 'Reset puts back the shipped disk');
        }
        await restoreFrom(page, restoredZip);
        await page.reload();
        await waitForFirstFrame(page);
        assert.deepEqual(await pageDisk(page), restoredDisk, withErrors('after the reload: the restored disk', errors));
        assert.deepEqual(errors, []);
      } finally {
        await context.close();
      }
    });
  }
}

test('the disk an earlier version of the page kept moves in as the first child, every file of it', async () => {
  const context = await browser.createBrowserContext();
  try {
    // The earlier page kept its disk in the toolchain's own storage: a database named after the
    // folder, one record a file. Laid out here on the page's origin before the page first opens.
    const page = await context.newPage();
    await page.goto(server.url + 'icon-192.png');
    await page.evaluate(async (files) => {
      const db = await new Promise((resolve, reject) => {
        const opening = indexedDB.open('/disk', 21);
        opening.onupgradeneeded = () => opening.result.createObjectStore('FILE_DATA');
        opening.onsuccess = () => resolve(opening.result);
        opening.onerror = () => reject(opening.error);
      });
      const transaction = db.transaction(['FILE_DATA'], 'readwrite');
      const store = transaction.objectStore('FILE_DATA');
      store.put({ timestamp: new Date(), mode: 16877 }, '/disk');
      for (const [name, bytes] of Object.entries(files)) {
        store.put({ timestamp: new Date(), mode: 33206, contents: Uint8Array.from(atob(bytes), (c) => c.charCodeAt(0)) },
          '/disk/' + name);
      }
      await new Promise((resolve) => (transaction.oncomplete = resolve));
      db.close();
    }, restoredDisk);
    const errors = [];
    page.on('pageerror', (error) => errors.push('page: ' + error.message));
    await page.goto(server.url + '?program=TITLE2');
    await waitForFirstFrame(page);
    assert.match(await page.evaluate(() => Module.cobaltWeb.diskFolder), /\/children\/1$/);
    assert.deepEqual(await pageDisk(page), restoredDisk, 'the earlier disk, moved in whole');
    const left = await page.evaluate(async () => (await indexedDB.databases()).map((db) => db.name));
    assert.deepEqual(left.filter((name) => name === '/disk'), [], 'the earlier storage is gone once moved');
    await page.reload();
    await waitForFirstFrame(page);
    assert.deepEqual(await pageDisk(page), restoredDisk, 'and kept in the new storage');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

test('a file replaced by a rename, deleted and written again stays in its folder and in storage', async () => {
  const context = await browser.createBrowserContext();
  const { page, errors } = await openPackage(context, server.url, 'program=TITLE2');
  try {
    const listed = await page.evaluate(async () => {
      const FS = Module.FS;
      const file = Module.cobaltWeb.diskFolder + '/RESULTS.CSV';
      const temporary = Module.cobaltWeb.diskFolder + '/.RESULTS.CSV.x.cobalt-tmp';
      FS.writeFile(file, 'first\n');
      FS.writeFile(temporary, 'second\n');
      FS.rename(temporary, file);
      FS.unlink(file);
      FS.writeFile(file, 'third\n');
      const reason = await Module.cobaltStorage.whenKept();
      return { reason, names: FS.readdir(Module.cobaltWeb.diskFolder) };
    });
    assert.equal(listed.reason, '');
    assert.ok(listed.names.includes('RESULTS.CSV'), `listed: ${listed.names}`);
    await page.reload();
    await waitForFirstFrame(page);
    assert.equal(Buffer.from((await pageDisk(page))['RESULTS.CSV'], 'base64').toString(), 'third\n');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

// What the page's notice says, once it shows.
async function noticeText(page) {
  await page.waitForSelector('#notice:not([hidden])', { timeout: 20000 });
  return page.$eval('#notice-text', (element) => element.textContent);
}

async function openSecondTab(context) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push('page: ' + error.message));
  await page.goto(server.url + '?program=TITLE2');
  return { page, errors };
}

async function takeOver(page) {
  await page.click('#notice-buttons button');
  await waitForFirstFrame(page);
}

// A first tab whose changed goal is stored: the tab and the goal file as it saved it.
async function openWithGoalSaved(context) {
  const first = await openPackage(context, server.url, 'square=1&program=TOLVEN2');
  await typeKeys(first.page, kGoalChange);
  await first.page.evaluate(() => Module.cobaltWeb.whenFlushed());
  return { first, goal: (await pageDisk(first.page))['ZER100.DAT'] };
}

test('a second tab says the package is open in another tab, takes over, and keeps the first tab\'s saves', async () => {
  const context = await browser.createBrowserContext();
  try {
    const { first, goal } = await openWithGoalSaved(context);

    const second = await openSecondTab(context);
    assert.match(await noticeText(second.page), /open in another tab/);
    assert.equal(await second.page.evaluate(() => Module.cobaltWeb.presented), 0, 'the second tab waits');
    await takeOver(second.page);
    assert.match(await noticeText(first.page), /now open in another tab, so this tab has stopped/);
    assert.equal((await pageDisk(second.page))['ZER100.DAT'], goal, 'the first tab\'s goal is there');

    // The second tab's own save, then both once more after a reload.
    await second.page.goto(server.url + '?seed=7&program=TOLVEN2');
    await waitForFirstFrame(second.page);
    await typeKeys(second.page, 'TW+1<Enter>');
    await second.page.waitForSelector('#printouts a[download]', { timeout: 10000 });
    await second.page.evaluate(() => Module.cobaltWeb.whenFlushed());
    await second.page.reload();
    await waitForFirstFrame(second.page);
    const disk = await pageDisk(second.page);
    assert.equal(disk['ZER100.DAT'], goal);
    assert.ok(disk['PRINT001.PDF'], 'the second tab\'s printout is kept');
    assert.deepEqual([...first.errors, ...second.errors], []);
  } finally {
    await context.close();
  }
});

// The lock may not be let go yet when the next page asks for it: the next page of the tab that
// holds the folder (a reload, the Start control) waits for it for a while, any new tab for a
// moment (the tab before may just have closed), and neither says another tab has the package.
// Here the page before stays open longer: a tab it opens carries its session, as its own next
// page would; a tab opened beside it does not.
const kLockStillHeld = [
  { name: 'the next page of the tab that holds it', carriesSession: true, closesAfterMs: 1000 },
  { name: 'a new tab just after the one that held it', carriesSession: false, closesAfterMs: 150 },
];
for (const { name, carriesSession, closesAfterMs } of kLockStillHeld) {
  test(`${name} waits for the lock and does not say another tab has the package`, async () => {
    const context = await browser.createBrowserContext();
    try {
      const { first, goal } = await openWithGoalSaved(context);
      const url = server.url + '?square=1&program=TOLVEN2';
      let next;
      if (carriesSession) {
        const opened = new Promise((resolve) => context.once('targetcreated', (target) => resolve(target.page())));
        await first.page.evaluate((address) => {
          window.open(address);
        }, url);
        next = await opened;
      } else {
        next = await context.newPage();
        await next.goto(url, { waitUntil: 'domcontentloaded' });
      }
      await next.waitForFunction(() => document.getElementById('notice') !== null);
      await new Promise((resolve) => setTimeout(resolve, closesAfterMs / 2));
      const waiting = await next.evaluate(() => ({
        notice: !document.getElementById('notice').hidden,
        presented: window.Module && Module.cobaltWeb ? Module.cobaltWeb.presented : 0,
      }));
      assert.deepEqual(waiting, { notice: false, presented: 0 }, 'it waits, saying nothing');
      await new Promise((resolve) => setTimeout(resolve, closesAfterMs / 2));
      await first.page.close();
      await waitForFirstFrame(next);
      assert.equal((await pageDisk(next))['ZER100.DAT'], goal, 'the goal the page before saved');
      assert.equal(await next.evaluate(() => document.getElementById('notice').hidden), true);
    } finally {
      await context.close();
    }
  });
}

test('a tab that was taken over cannot write over the new tab\'s disk, and its save says so', async () => {
  const context = await browser.createBrowserContext();
  try {
    const first = await openPackage(context, server.url, 'square=1&program=TOLVEN2');
    await waitUntilIdle(first.page);
    const second = await openSecondTab(context);
    await noticeText(second.page);
    // The first tab saves while the second waits: the second finds it when it takes over.
    await typeKeys(first.page, kGoalChange);
    await first.page.evaluate(() => Module.cobaltWeb.whenFlushed());
    const goal = (await pageDisk(first.page))['ZER100.DAT'];
    await takeOver(second.page);
    assert.equal((await pageDisk(second.page))['ZER100.DAT'], goal);
    await noticeText(first.page);

    // Whatever the first tab still tries to store is refused, and said so to its save.
    const late = await first.page.evaluate(async () => {
      Module.FS.writeFile(Module.cobaltWeb.diskFolder + '/ZER100.DAT', new Uint8Array([1, 2, 3]));
      return Module.cobaltStorage.whenKept();
    });
    assert.match(late, /open in another tab/);
    await second.page.reload();
    await waitForFirstFrame(second.page);
    assert.equal((await pageDisk(second.page))['ZER100.DAT'], goal, 'the goal file as the second tab found it');
    assert.deepEqual([...first.errors, ...second.errors], []);
  } finally {
    await context.close();
  }
});

test('a browser that keeps nothing: the page says so before the child starts, and a reload starts afresh', async () => {
  const refusing = await launchBrowser({ blockSiteData: true });
  try {
    const page = await refusing.newPage();
    await page.goto(server.url + '?square=1&program=TOLVEN2');
    assert.match(await noticeText(page), /not keeping anything/);
    assert.equal(await page.evaluate(() => Module.cobaltWeb.presented), 0, 'nothing runs before the person knows');
    await page.click('#notice-buttons button');
    await waitForFirstFrame(page);
    assert.match(await page.$eval('#storage', (element) => element.textContent), /Nothing is kept in this browser/);
    await typeKeys(page, kGoalChange);
    assert.notEqual((await pageDisk(page))['ZER100.DAT'], (await shippedDisk())['ZER100.DAT'], 'the goal is saved for now');
    await page.reload();
    assert.match(await noticeText(page), /not keeping anything/);
    await page.click('#notice-buttons button');
    await waitForFirstFrame(page);
    assert.deepEqual(await pageDisk(page), await shippedDisk(), 'nothing was kept');
  } finally {
    await refusing.close();
  }
});

test('the page asks the browser to keep the disk and shows what it answered', async () => {
  const context = await browser.createBrowserContext();
  try {
    const { page, errors } = await openPackage(context, server.url, 'program=TITLE2');
    const asked = await page.evaluate(() => Module.cobaltStorage.persistent);
    assert.equal(typeof asked, 'boolean', 'navigator.storage.persist() was asked');
    const shown = await page.$eval('#storage', (element) => element.textContent);
    assert.equal(shown, asked ? 'Disk kept in this browser'
      : 'Disk kept in this browser, which may clear it when space runs short: Save disk now and then');
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});
