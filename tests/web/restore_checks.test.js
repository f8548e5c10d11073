// Restore disk takes a zip as outside input: it is checked whole before the disk is touched,
// and any refusal leaves the disk in this browser as it was, with a word the teacher understands.
import assert from 'node:assert/strict';
import { mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { launchBrowser, openPackage, pageDisk, projectRoot, restoreFrom, serve, typeKeys, withErrors, zipBytes } from './support.js';

let server;
let browser;
let work;
let shipped;  // [{ name, bytes }]
before(async () => {
  server = await serve();
  browser = await launchBrowser();
  work = await mkdtemp(path.join(tmpdir(), 'cobalt-restore-'));
  const folder = path.join(projectRoot, 'data');
  shipped = [];
  for (const name of await readdir(folder)) shipped.push({ name, bytes: await readFile(path.join(folder, name)) });
});
after(async () => {
  await browser?.close();
  await server?.close();
  await rm(work, { recursive: true, force: true });
});

const kMiB = 1024 * 1024;
// The first bytes of a JPEG photo, and enough of it to look like one.
const kPhoto = Buffer.concat([Buffer.from([0xff, 0xd8, 0xff, 0xe0, 0, 16, 0x4a, 0x46, 0x49, 0x46, 0]), Buffer.alloc(40000, 0x55)]);
const kHostile = [
  { what: 'a name that climbs out of the folder', zip: () => zipBytes([...shipped, { name: '../ZER100.DAT', bytes: Buffer.from('x') }]),
    says: /"\.\.\/ZER100\.DAT", which is not one of the package's own files/ },
  { what: 'a name in a folder that climbs out', zip: () => zipBytes([...shipped, { name: 'disk/../../MESS', bytes: Buffer.from('x') }]),
    says: /not one of the package's own files/ },
  { what: 'a photo chosen instead of a saved disk', file: () => kPhoto, says: /this file is not a zip file/ },
  { what: 'a photo inside the zip', zip: () => zipBytes([...shipped, { name: 'IMG_0001.JPG', bytes: kPhoto, deflate: true }]),
    says: /"IMG_0001\.JPG", which is not one of the package's own files/ },
  { what: 'a deflate bomb that declares a small size',
    zip: () => zipBytes([...shipped.filter((f) => f.name !== 'MESS'), { name: 'MESS', bytes: Buffer.alloc(200 * kMiB), deflate: true, declaredSize: 4428 }]),
    says: /MESS unpacks to more than its saved size/ },
  { what: 'a file beyond the readers\' 1 MiB',
    zip: () => zipBytes([...shipped.filter((f) => f.name !== 'MESS'), { name: 'MESS', bytes: Buffer.alloc(kMiB + 1, 32), deflate: true }]),
    says: /MESS is too large: a data file holds at most 1048576 bytes/ },
  { what: '2,000 entries',
    zip: () => zipBytes(Array.from({ length: 2000 }, (_, n) => ({ name: `PRINT${String(n % 1000).padStart(3, '0')}.PDF`, bytes: Buffer.from('%PDF') }))),
    says: /the zip holds PRINT000\.PDF twice/ },
  { what: 'one file twice', zip: () => zipBytes([...shipped, { name: 'zer100.dat', bytes: Buffer.from('x') }]),
    says: /the zip holds ZER100\.DAT twice/ },
  { what: 'a zip without the goal file', zip: () => zipBytes(shipped.filter((f) => f.name !== 'ZER100.DAT')),
    says: /the zip has no ZER100\.DAT, so it is not a saved disk/ },
  { what: 'a file whose bytes do not match its check sum',
    zip: () => {
      const bytes = zipBytes(shipped);
      const at = bytes.indexOf(Buffer.from('ZER100.DAT')) + 10;  // the first bytes of the stored goal file
      bytes[at] ^= 0xff;
      return bytes;
    },
    says: /ZER100\.DAT is damaged in the zip/ },
];

test('a hostile or wrong zip is refused whole and the disk stays as it was', async () => {
  const { page, errors } = await openPackage(browser, server.url, 'square=1&program=TOLVEN2');
  try {
    // A disk that is not the shipped one, so that a restore of any part of it would show.
    await typeKeys(page, 'TGC17<Enter>240<Enter>S');
    await page.evaluate(() => Module.cobaltWeb.whenFlushed());
    const before = await pageDisk(page);
    const commits = await page.evaluate(() => Module.cobaltWeb.flushes);
    for (const hostile of kHostile) {
      const file = path.join(work, hostile.file ? 'photo.zip' : 'hostile.zip');
      await writeFile(file, hostile.file ? hostile.file() : hostile.zip());
      const said = await restoreFrom(page, file, { restarts: false });
      assert.match(said, hostile.says, withErrors(`${hostile.what}: ${said}`, errors));
      assert.match(said, /The disk in this browser is as it was\.$/, hostile.what);
      assert.deepEqual(await pageDisk(page), before, `${hostile.what}: the disk is untouched`);
      assert.equal(await page.evaluate(() => Module.cobaltWeb.flushes), commits, `${hostile.what}: nothing was stored`);
    }
    // The program was never stopped: the child goes on.
    assert.equal(await page.evaluate(() => Module.cobaltWeb.halted), false);
    await page.reload();
    await page.waitForFunction(() => Module.cobaltWeb && Module.cobaltWeb.presented > 0);
    assert.deepEqual(await pageDisk(page), before, 'the kept disk after a reload');
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});
