// What every browser test shares: the built page served from a local port, a headless
// Chromium of its own, the package's own key names, screens read off the canvas and the
// headless host's screens for the same keys.
import { execFile } from 'node:child_process';
import { createServer } from 'node:http';
import { cp, mkdir, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const projectRoot = path.resolve(here, '../..');
export const webFolder = process.env.COBALT_WEB_FOLDER || path.join(projectRoot, 'build-web');
export const cobaltBinary = process.env.COBALT_BINARY || path.join(projectRoot, 'build', 'cobalt');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const run = promisify(execFile);

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// A plain static server on 127.0.0.1, as a school's web server would be: no special headers.
// `types` replaces the type sent for a file's extension (a server that knows less).
export async function serve(folder = webFolder, { types = {} } = {}) {
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(folder, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(folder)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      const extension = path.extname(file);
      response.writeHead(200, { 'Content-Type': types[extension] || kTypes[extension] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    // The browser's kept-alive connections end too: the server is gone at once.
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}

// A fresh profile each time, so no storage is left from another run. `blockSiteData` sets the
// profile's own setting that keeps every site from storing data (cookies and storage).
export async function launchBrowser({ blockSiteData = false } = {}) {
  const profile = await mkdtemp(path.join(tmpdir(), 'cobalt-chromium-'));
  if (blockSiteData) {
    await mkdir(path.join(profile, 'Default'), { recursive: true });
    await writeFile(path.join(profile, 'Default', 'Preferences'),
      JSON.stringify({ profile: { default_content_setting_values: { cookies: 2 } } }));
  }
  const args = [
    '--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    '--window-size=1280,800',
  ];
  // Chromium's sandbox refuses to start as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, defaultViewport: null });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    await rm(profile, { recursive: true, force: true });
  };
  return browser;
}

// The headless host's time of day at the start of a run (its --clock default); a run that
// starts with a title reaches the menu about five seconds later.
export const kHeadlessClock = '2026-01-05T08:00:00';
export const kAfterTitleClock = '2026-01-05T08:00:05';

// Opens the page with the query given and waits for the package's first frame. The page's
// own console errors and uncaught errors are collected in `errors`.
export async function openPackage(browser, baseUrl, query = '', { clock = kHeadlessClock } = {}) {
  const page = await browser.newPage();
  const errors = [];
  watchErrors(page, errors);
  await fixClock(page, clock);
  await page.goto(baseUrl + (query ? '?' + query : ''));
  await waitForFirstFrame(page);
  return { page, errors };
}

export function watchErrors(page, errors) {
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push('console: ' + message.text());
  });
  page.on('pageerror', (error) => errors.push('page: ' + error.message));
}

export async function waitForFirstFrame(page) {
  await page.waitForFunction(() => window.Module && Module.cobaltWeb && Module.cobaltWeb.presented > 0, {
    timeout: 30000,
  });
}

// Keys in the key-script notation: characters as themselves, <Enter> <Esc> <Backspace>
// <F10> <Tab> <Space> name keys.
const kNamedKeys = { Enter: 'Enter', Esc: 'Escape', Backspace: 'Backspace', F10: 'F10', Tab: 'Tab', Space: ' ' };
export function parseKeys(script) {
  const keys = [];
  for (let i = 0; i < script.length; ) {
    const named = /^<([A-Za-z0-9]+)>/.exec(script.slice(i));
    if (named && kNamedKeys[named[1]]) {
      keys.push(kNamedKeys[named[1]]);
      i += named[0].length;
    } else if (script[i] === '\n') {
      ++i;
    } else {
      keys.push(script[i]);
      ++i;
    }
  }
  return keys;
}

// Presses each key when the program waits for one, as a child would, then waits until the
// program waits again with nothing left to do.
export async function typeKeys(page, script) {
  for (const key of parseKeys(script)) {
    await waitUntilIdle(page);
    await page.keyboard.press(key);
  }
  await waitUntilIdle(page);
}

// The program is waiting for a key, has no key left to read, and the picture has stood
// still for a few frames. A page handing over to the teacher's part reloads: the wait goes on
// in the page loaded.
export async function waitUntilIdle(page, timeout = 20000) {
  await page.waitForFunction(
    () => {
      const web = window.Module && Module.cobaltWeb;
      if (!web || web.halted) return false;
      const now = performance.now();
      const state = web.presented;
      if (web.keys.length || !web.waitingForKey || web.lastState !== state) {
        web.lastState = state;
        web.stateSince = now;
        return false;
      }
      return now - web.stateSince > 150;
    },
    { timeout, polling: 30 },
  );
}

// The screen as its source pixels (320 or 640 wide, 200 high), read off the canvas: the
// centre of each source pixel, which square-pixel pages draw unsmoothed.
export async function canvasScreen(page) {
  return page.evaluate(() => {
    const frame = Module.cobaltWeb.lastFrame;
    const canvas = Module.canvas;
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const rgb = [];
    for (let y = 0; y < frame.imageHeight; ++y) {
      const cy = Math.floor(frame.y + ((y + 0.5) * frame.height) / frame.imageHeight);
      for (let x = 0; x < frame.imageWidth; ++x) {
        const cx = Math.floor(frame.x + ((x + 0.5) * frame.width) / frame.imageWidth);
        const at = (cy * canvas.width + cx) * 4;
        rgb.push((pixels[at] << 16) | (pixels[at + 1] << 8) | pixels[at + 2]);
      }
    }
    return { width: frame.imageWidth, height: frame.imageHeight, rgb };
  });
}

// The headless host's runs, one after the other on one fresh copy of the shipped disk, each
// following its chains unless followChains is false: the screen at the end of the last (decoded by the browser itself) and
// the disk's files (base64) as the runs left them. Each run is { program, keys, options } (and
// expectError when it ends with a reported error);
// `without` names shipped files the disk lacks.
export async function headlessRuns(page, runs, { without = [] } = {}) {
  const folder = await mkdtemp(path.join(tmpdir(), 'cobalt-headless-'));
  try {
    const disk = path.join(folder, 'disk');
    await cp(path.join(projectRoot, 'data'), disk, { recursive: true });
    for (const name of without) await rm(path.join(disk, name));
    const png = path.join(folder, 'screen.png');
    for (const { program, keys = '', options = [], followChains = true, expectError = false } of runs) {
      await writeFile(path.join(folder, 'keys'), keys);
      try {
        await run(cobaltBinary, ['--headless', ...(followChains ? ['--follow-chains'] : []), '--keys', path.join(folder, 'keys'),
          '--png-at-end', png, '--disk', disk, ...options, program]);
      } catch (error) {
        // A script that ends with the program still waiting ends the run with code 3, a
        // reported error with code 1: the screen at that point is the one wanted.
        if (error.code !== 3 && !(error.code === 1 && expectError)) throw error;
      }
    }
    const files = {};
    for (const name of await readdir(disk)) files[name] = (await readFile(path.join(disk, name))).toString('base64');
    const screen = await decodePng(page, await readFile(png));
    return { screen, files };
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

// A PNG's pixels as 0xRRGGBB, decoded by the browser itself.
export async function decodePng(page, bytes) {
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const rgb = [];
    for (let i = 0; i < pixels.length; i += 4) rgb.push((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return { width: image.width, height: image.height, rgb };
  }, Buffer.from(bytes).toString('base64'));
}

// Waits until the page shows exactly the screen given (programs move on in real time in the
// tab: a pause, a slide); fails with how the last look differed.
// With `rows`, only that many text rows from the top are compared (8 pixels a row).
export async function expectScreen(page, expected, timeout = 20000, { rows } = {}) {
  const until = Date.now() + timeout;
  const top = (screen) => {
    if (!rows) return screen;
    const height = Math.min(screen.height, Math.round((rows * 8 * screen.height) / 200));
    return { width: screen.width, height, rgb: screen.rgb.slice(0, screen.width * height) };
  };
  let difference = '';
  for (;;) {
    difference = screenDifference(top(await canvasScreen(page)), top(expected));
    if (!difference || Date.now() > until) break;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return difference;
}

// The time of day the host reads (a Date made without arguments) stands at a fixed time, as
// the headless host's --clock sets it, so programs that mix the time of day into their
// problems pick the same ones; startClock lets it run on from there (for waits with a time
// limit). Date.now() stays real: the data folder's file times come from it, and browser
// storage tells changed files by their times. The host's pacing runs on the monotonic clock.
export async function fixClock(page, localTime = kHeadlessClock) {
  await page.evaluateOnNewDocument((time) => {
    const RealDate = Date;
    const clock = { fixed: new RealDate(time).getTime(), since: null };
    clock.now = () => clock.fixed + (clock.since === null ? 0 : performance.now() - clock.since);
    window.cobaltTestClock = clock;
    class FixedDate extends RealDate {
      constructor(...args) {
        if (args.length) super(...args);
        else super(clock.now());
      }
    }
    window.Date = FixedDate;
  }, localTime);
}

export async function startClock(page) {
  await page.evaluate(() => {
    window.cobaltTestClock.since = performance.now();
  });
}

// The failure text of a test: what went wrong and what the page said on its console.
export function withErrors(message, errors) {
  return errors.length ? `${message}\nthe page's console:\n  ${errors.join('\n  ')}` : message;
}

// How two screens differ, for a failure message: the count and the first few pixels.
export function screenDifference(actual, expected) {
  if (actual.width !== expected.width || actual.height !== expected.height)
    return `the page shows ${actual.width}x${actual.height}, headless ${expected.width}x${expected.height}`;
  const differing = [];
  for (let i = 0; i < expected.rgb.length; ++i) {
    if (actual.rgb[i] !== expected.rgb[i]) differing.push(i);
  }
  if (!differing.length) return '';
  const where = differing.slice(0, 5).map((i) => {
    const x = i % expected.width;
    const y = Math.floor(i / expected.width);
    return `(${x},${y}) page ${actual.rgb[i].toString(16)} headless ${expected.rgb[i].toString(16)}`;
  });
  return `${differing.length} pixels differ, first ${where.join(', ')}`;
}

// A zip file's bytes from entries { name, bytes, deflate, declaredSize }: stored unless
// `deflate`; `declaredSize` states another size than the bytes have (as a hostile zip would).
export function zipBytes(entries) {
  const crcTable = new Uint32Array(256).map((_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc32 = (bytes) => {
    let c = 0xffffffff;
    for (const b of bytes) c = crcTable[(c ^ b) & 255] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const locals = [];
  const central = [];
  let offset = 0;
  for (const { name, bytes, deflate = false, declaredSize } of entries) {
    const nameBytes = Buffer.from(name, 'utf8');
    const data = deflate ? zlib.deflateRawSync(bytes) : Buffer.from(bytes);
    const size = declaredSize ?? bytes.length;
    const crc = crc32(bytes);
    const local = Buffer.alloc(30);
    local.writeUInt32LE(0x04034b50, 0);
    local.writeUInt16LE(20, 4);
    local.writeUInt16LE(deflate ? 8 : 0, 8);
    local.writeUInt32LE(crc, 14);
    local.writeUInt32LE(data.length, 18);
    local.writeUInt32LE(size, 22);
    local.writeUInt16LE(nameBytes.length, 26);
    const entry = Buffer.alloc(46);
    entry.writeUInt32LE(0x02014b50, 0);
    entry.writeUInt16LE(20, 4);
    entry.writeUInt16LE(20, 6);
    entry.writeUInt16LE(deflate ? 8 : 0, 10);
    entry.writeUInt32LE(crc, 16);
    entry.writeUInt32LE(data.length, 20);
    entry.writeUInt32LE(size, 24);
    entry.writeUInt16LE(nameBytes.length, 28);
    entry.writeUInt32LE(offset, 42);
    locals.push(local, nameBytes, data);
    central.push(entry, nameBytes);
    offset += 30 + nameBytes.length + data.length;
  }
  const centralBytes = Buffer.concat(central);
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0);
  end.writeUInt16LE(entries.length, 8);
  end.writeUInt16LE(entries.length, 10);
  end.writeUInt32LE(centralBytes.length, 12);
  end.writeUInt32LE(offset, 16);
  return Buffer.concat([...locals, centralBytes, end]);
}

// The files of the page's data folder, base64, by name.
export async function pageDisk(page) {
  return page.evaluate(() => {
    const folder = Module.cobaltWeb.diskFolder;
    const files = {};
    for (const name of Module.FS.readdir(folder)) {
      const file = folder + '/' + name;
      if (!Module.FS.isFile(Module.FS.stat(file).mode)) continue;
      let text = '';
      for (const byte of Module.FS.readFile(file)) text += String.fromCharCode(byte);
      files[name] = btoa(text);
    }
    return files;
  });
}

// The shipped disk's files, base64, by name.
export async function shippedDisk() {
  const folder = path.join(projectRoot, 'data');
  const files = {};
  for (const name of await readdir(folder)) files[name] = (await readFile(path.join(folder, name))).toString('base64');
  return files;
}

// Opens the teacher's page (its Teacher control: the program stops and the teacher menu starts,
// behind the passcode when one is set, which `passcode` then types).
export async function openTeacherPage(page, { passcode } = {}) {
  if (await page.$eval('#teacher-page', (element) => !element.hidden)) return;
  await page.click('#teacher');
  if (passcode !== undefined) {
    await waitUntilIdle(page);
    await typeKeys(page, passcode + '<Enter>');
  }
  await page.waitForSelector('#teacher-page:not([hidden])', { timeout: 30000 });
}

// Chooses `file` at the page's Restore disk; with `restarts`, waits for the page to start
// again on the restored disk, otherwise for the page's word on it.
export async function restoreFrom(page, file, { restarts = true } = {}) {
  await openTeacherPage(page);
  page.removeAllListeners('dialog');
  page.on('dialog', (dialog) => dialog.accept());
  await page.$eval('#status', (element) => { element.textContent = ''; });
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#restore-disk')]);
  if (!restarts) {
    await chooser.accept([file]);
    await page.waitForFunction(() => document.getElementById('status').textContent !== '', { timeout: 20000 });
    return page.$eval('#status', (element) => element.textContent);
  }
  await Promise.all([page.waitForNavigation(), chooser.accept([file])]);
  await waitForFirstFrame(page);
  return '';
}
