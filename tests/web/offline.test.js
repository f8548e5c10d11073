// The installable app: the browser finds nothing missing to install it, its icons are the
// package's own, it starts again with the server gone, and it says when a new version is ready.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cp, mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { launchBrowser, openPackage, pageDisk, projectRoot, serve, typeKeys, waitForFirstFrame, webFolder, withErrors } from './support.js';

const run = promisify(execFile);
let browser;
let work;
before(async () => {
  browser = await launchBrowser();
  work = await mkdtemp(path.join(tmpdir(), 'cobalt-offline-'));
});
after(async () => {
  await browser?.close();
  await rm(work, { recursive: true, force: true });
});

async function whenOffline(page) {
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.ready;
    return registration.active && navigator.serviceWorker.controller !== null;
  }, { timeout: 30000 });
}

test('the browser finds nothing missing to install the app, and its icons are the package\'s own', async () => {
  const server = await serve();
  // The profile's own window: a private one is never offered to install.
  const { page, errors } = await openPackage(browser, server.url, 'program=TITLE2');
  try {
    await whenOffline(page);
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], withErrors('installable', errors));
    const manifest = JSON.parse(await readFile(path.join(webFolder, 'manifest.webmanifest'), 'utf8'));
    assert.equal(manifest.display, 'standalone');
    const icons = path.join(work, 'icons');
    await run(path.join(projectRoot, 'build', 'cobalt_make_icons'), [icons, '192', '512']);
    for (const size of [192, 512]) {
      const icon = manifest.icons.find((entry) => entry.sizes === `${size}x${size}`);
      assert.ok(icon, `an icon of ${size} pixels`);
      assert.deepEqual(await readFile(path.join(webFolder, icon.src)),
        await readFile(path.join(icons, 'hicolor', `${size}x${size}`, 'apps', 'cobalt-math.png')), `the ${size}-pixel icon`);
    }
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
    await server.close();
  }
});

test('the single file for a disk or a USB stick stays a plain page: no service worker, no manifest', async () => {
  const single = await readFile(path.join(webFolder, 'single', 'index.html'), 'utf8');
  assert.doesNotMatch(single, /serviceWorker\.register|service-worker\.js/);
  assert.doesNotMatch(single, /rel="manifest"/);
  const served = await readFile(path.join(webFolder, 'index.html'), 'utf8');
  assert.match(served, /rel="manifest"/, 'the served page is the app');
});

test('after one visit the app starts with the server gone, its disk kept', async () => {
  const server = await serve();
  const context = await browser.createBrowserContext();
  try {
    const { page, errors } = await openPackage(context, server.url, 'square=1&program=TOLVEN2');
    await whenOffline(page);
    await typeKeys(page, 'TGC17<Enter>240<Enter>S');
    await page.evaluate(() => Module.cobaltWeb.whenFlushed());
    const disk = await pageDisk(page);
    await server.close();
    for (const query of ['square=1&program=TOLVEN2', 'program=GOALEDIT']) {
      await page.goto(server.url + '?' + query);
      await waitForFirstFrame(page);
      assert.deepEqual(await pageDisk(page), disk, withErrors(`offline, ?${query}: the disk as it was saved`, errors));
    }
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
});

// A rebuild of the same sources must not look like a new version to every tablet.
test('the parts\' scripts hold nothing drawn anew at each build: their shipped disk\'s id comes from the disk', async () => {
  const files = await readdir(webFolder);
  const page = await readFile(path.join(webFolder, 'index.html'), 'utf8');
  const disk = files.find((name) => /^cobalt\.[0-9a-f]{10}\.data$/.test(name));
  const contents = createHash('sha256').update(await readFile(path.join(webFolder, disk))).digest('hex');
  const id = contents.replace(/^(.{8})(.{4})(.{4})(.{4})(.{12}).*$/, '$1-$2-$3-$4-$5');
  const scripts = files.filter((name) => /^cobalt(-teacher)?\.[0-9a-f]{10}\.js$/.test(name));
  assert.equal(scripts.length, 2, `both parts' scripts in ${files}`);
  for (const script of scripts) {
    assert.ok(page.includes(script), `the page names ${script}`);
    const ids = (await readFile(path.join(webFolder, script), 'utf8')).match(/"package_uuid":"[0-9a-f-]+"/g);
    assert.deepEqual(ids, [`"package_uuid":"${id}"`], script);
  }
});

test('a new build on the server is offered as a new version, used when the person chooses', async () => {
  const folder = path.join(work, 'site');
  await cp(webFolder, folder, { recursive: true });
  const server = await serve(folder);
  const context = await browser.createBrowserContext();
  try {
    const { page, errors } = await openPackage(context, server.url, 'program=TITLE2');
    await whenOffline(page);
    assert.equal(await page.$eval('#new-version', (element) => element.hidden), true, 'nothing new yet');
    const cachesBefore = await page.evaluate(() => caches.keys());

    // A new build: another page script, so another version of the worker.
    const script = (await readdir(folder)).find((name) => /^disk_zip\.[0-9a-f]{10}\.js$/.test(name));
    await writeFile(path.join(folder, script), (await readFile(path.join(folder, script), 'utf8')) + '\n// a new build\n');
    const worker = path.join(folder, 'service-worker.js');
    await writeFile(worker, (await readFile(worker, 'utf8')).replace(/const kVersion = "[0-9a-f]+";/, 'const kVersion = "a-new-build";'));
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await page.waitForSelector('#new-version:not([hidden])', { timeout: 30000 });

    await Promise.all([page.waitForNavigation({ timeout: 30000 }), page.click('#new-version button')]);
    await waitForFirstFrame(page);
    const cachesAfter = await page.evaluate(() => caches.keys());
    assert.deepEqual(cachesAfter, ['cobalt-math-a-new-build'], `the old version's cache (${cachesBefore}) is gone`);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
    await server.close();
  }
});
