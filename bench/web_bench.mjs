// The browser build's figures (bench/web-run): the download's size (as served, gzipped and
// brotli, from the build's own precompressed copies) of what a child's first visit fetches and of
// the teacher's part, page load to the first frame of the title beside the least emscripten page
// (build-web-minimal/, built by bench/web-run) and the same page reading the browser's storage
// before its frame, in interleaved rounds, CPU while the facts test waits for a key, and a tap on
// the keypad to the picture's change, in headless Chromium.
import { readFile, readdir } from 'node:fs/promises';
import path from 'node:path';

import { createRequire } from 'node:module';

import { launchBrowser, serve, typeKeys, waitForFirstFrame, waitUntilIdle, webFolder } from '../tests/web/support.js';

const kLoads = 5;
// The test tools' own copy of puppeteer, for its phone profiles.
const { KnownDevices } = createRequire(new URL('../tests/web/package.json', import.meta.url))('puppeteer-core');
const kIdleSeconds = 10;
const kTaps = 20;

// A phone's tap on a keypad digit at each problem of a facts test, from the touch event to the
// frame drawn with the digit typed; the problem is then answered (right or not) with Enter.
async function tapToPictureMs(browser, url) {
  const page = await browser.newPage();
  await page.emulate(KnownDevices['iPhone 12']);
  await page.goto(url + '?program=TOLVEN2&keypad=on');
  await waitForFirstFrame(page);
  await typeKeys(page, 'F+ ');
  const centre = (name) => page.evaluate((key) => {
    const r = document.querySelector(`#keypad button[aria-label="${key}"]`).getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  }, name);
  await page.evaluate(() => {
    document.getElementById('keypad').addEventListener('pointerdown', (event) => {
      window.tappedAt = event.timeStamp;
    }, true);
  });
  const samples = [];
  for (let i = 0; i < kTaps; ++i) {
    await waitUntilIdle(page);
    const [x, y] = await centre(String(1 + (i % 9)));
    await page.touchscreen.tap(x, y);
    await page.waitForFunction(() => Module.cobaltWeb.lastPresentMs > window.tappedAt, { polling: 'raf' });
    samples.push(await page.evaluate(() => Module.cobaltWeb.lastPresentMs - window.tappedAt));
    const [ex, ey] = await centre('Enter');
    await page.touchscreen.tap(ex, ey);
  }
  await page.close();
  return samples;
}
const ticksPerSecond = 100;

// What a child's first visit downloads: every file the page asks for until its first frame,
// then what the offline copy's worker keeps (a content-hashed file comes from the browser's
// cache; any other is asked again, and this plain server sends it whole). Names as the build
// wrote them.
async function firstVisitFiles(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const asked = [];
  page.on('request', (request) => asked.push(decodeURIComponent(new URL(request.url()).pathname).slice(1) || 'index.html'));
  await page.goto(url + '?program=TITLE1');
  await waitForFirstFrame(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.close();
  const worker = await readFile(path.join(webFolder, 'service-worker.js'), 'utf8');
  // The page is kept under two names ('./' and index.html) from one fetch.
  const kept = new Set(JSON.parse(/const kFiles = (\[[^\]]*\]);/.exec(worker)[1])
    .map((name) => (name === './' ? 'index.html' : name)));
  const hashed = (name) => /\.[0-9a-f]{10}\./.test(name);
  const files = [...new Set(asked)];
  for (const name of kept) if (!hashed(name) || !files.includes(name)) files.push(name);
  return files;
}

// A file's size as served, gzipped and brotli (the build's own copies; none for a picture).
async function sizes(names) {
  const rows = [];
  for (const name of names) {
    const size = async (suffix) => {
      try {
        return (await readFile(path.join(webFolder, name + suffix))).length;
      } catch {
        return suffix ? size('') : 0;
      }
    };
    rows.push([name, await size(''), await size('.gz'), await size('.br')]);
  }
  return rows;
}

// CPU seconds of a process and every process under it, from /proc.
async function treeCpuSeconds(pid) {
  const children = new Map();
  let total = 0;
  for (const entry of await readdir('/proc')) {
    if (!/^[0-9]+$/.test(entry)) continue;
    try {
      const stat = await readFile(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push({ pid: Number(entry), cpu: (Number(fields[11]) + Number(fields[12])) / ticksPerSecond });
    } catch {
      // a process that ended meanwhile
    }
  }
  const walk = (id) => {
    for (const child of children.get(id) || []) {
      total += child.cpu;
      walk(child.pid);
    }
  };
  walk(pid);
  return total;
}

// Page load to the first picture and, for the package's page, to the start of its program
// (the runtime ready, its main called next): what the page does before the program and what
// the program does before its picture, apart.
async function firstPictureMs(browser, url) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    let module;
    Object.defineProperty(window, 'Module', { configurable: true, get: () => module, set(value) {
      if (!module) {
        const ready = value.onRuntimeInitialized;
        value.onRuntimeInitialized = function () {
          window.programStartMs = performance.now();
          if (ready) ready.apply(this, arguments);
        };
      }
      module = value;
    } });
  });
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.cobaltWeb && Module.cobaltWeb.firstPictureMs !== null,
    { timeout: 30000 });
  const [ms, programMs] = await page.evaluate(() => [Module.cobaltWeb.firstPictureMs, window.programStartMs]);
  return { page, ms, programMs };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const spread = (values) => `${Math.min(...values).toFixed(0)}-${Math.max(...values).toFixed(0)} ms`;

async function idleShare(browser, page) {
  const pid = browser.process().pid;
  const metrics = async () => (await page.metrics()).TaskDuration;
  const startCpu = await treeCpuSeconds(pid);
  const startTask = await metrics();
  const startWall = performance.now();
  await new Promise((resolve) => setTimeout(resolve, kIdleSeconds * 1000));
  const wall = (performance.now() - startWall) / 1000;
  return {
    browser: (await treeCpuSeconds(pid) - startCpu) / wall,
    page: (await metrics() - startTask) / wall,
  };
}

const server = await serve();
const minimalServer = await serve(path.join(webFolder, '..', 'build-web-minimal'));
const browser = await launchBrowser();
try {
  const cold = [];
  const warm = [];
  const coldProgram = [];
  const warmProgram = [];
  const minimal = [];
  const minimalStorage = [];
  for (let i = 0; i < kLoads; ++i) {
    // A new context has its own cache and storage: a first visit. The least page first, then
    // the least page that reads its storage, each in a context of its own, then the package's,
    // round after round.
    for (const [page, times] of [['', minimal], ['storage.html', minimalStorage]]) {
      const least = await browser.createBrowserContext();
      const leastFirst = await firstPictureMs(least, minimalServer.url + page);
      times.push(leastFirst.ms);
      await leastFirst.page.close();
      await least.close();
    }
    const context = await browser.createBrowserContext();
    const first = await firstPictureMs(context, server.url + '?program=TITLE1');
    cold.push(first.ms);
    coldProgram.push(first.programMs);
    await first.page.close();
    const again = await firstPictureMs(context, server.url + '?program=TITLE1');
    warm.push(again.ms);
    warmProgram.push(again.programMs);
    await again.page.close();
    await context.close();
  }

  const blank = await browser.newPage();
  await blank.goto(server.url + 'nothing.html');
  const baseline = await idleShare(browser, blank);
  await blank.close();

  const page = await browser.newPage();
  await page.goto(server.url + '?program=TITLE1');
  await waitForFirstFrame(page);
  // The facts test's announcement, waiting for a key, as the window's figure measures it.
  await typeKeys(page, 'F+');
  // The sound, woken by the first key, rests after two seconds of silence.
  await new Promise((resolve) => setTimeout(resolve, 3000));
  const idle = await idleShare(browser, page);
  await page.close();

  const taps = await tapToPictureMs(browser, server.url);
  const firstVisit = await firstVisitFiles(browser, server.url);

  const percent = (share) => `${(share * 100).toFixed(1)}%`;
  console.log('| figure | value |');
  console.log('|---|---|');
  const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;
  const rows = (files) => {
    for (const [name, raw, gzipped, brotli] of files)
      console.log(`| ${name} | ${kb(raw)} (${kb(gzipped)} gzipped, ${kb(brotli)} brotli) |`);
    const total = (column) => files.reduce((sum, row) => sum + row[column], 0);
    return (what, limit = '') => console.log(`| ${what} | ${kb(total(1))} (${kb(total(2))} gzipped, ` +
      `${kb(total(3))} brotli${limit}) |`);
  };
  rows(await sizes(firstVisit))('a child\'s first visit, the files above', '; limit 450 KB compressed');
  const built = await readdir(webFolder);
  const teachers = built.filter((name) => /^cobalt-teacher\.[0-9a-f]{10}\.(js|wasm)$/.test(name)).sort();
  rows(await sizes(teachers))('the teacher\'s part, fetched at the teacher\'s door');
  rows(await sizes(['single/index.html']))('the single file');
  console.log(`| the least emscripten page's first frame, first visit | ${median(minimal).toFixed(0)} ms (median of ` +
              `${kLoads}, ${spread(minimal)}) |`);
  console.log(`| the least page that reads the browser's storage first, first visit | ` +
              `${median(minimalStorage).toFixed(0)} ms (median of ${kLoads}, ${spread(minimalStorage)}) |`);
  console.log(`| page load to the title's first frame, first visit | ${median(cold).toFixed(0)} ms (median of ${kLoads}, ` +
              `${spread(cold)}; ${(median(cold) / median(minimal)).toFixed(1)}x the least page, limit 2x) |`);
  console.log(`| page load to the title's first frame, again (cached) | ${median(warm).toFixed(0)} ms (median of ${kLoads}) |`);
  console.log(`| of which the page before its program starts, first visit; again | ${median(coldProgram).toFixed(0)} ms ` +
              `(${(median(coldProgram) / median(minimal)).toFixed(1)}x the least page's frame); ${median(warmProgram).toFixed(0)} ms |`);
  console.log(`| idle at a key wait, the whole browser | ${percent(idle.browser)} of a core (an empty page: ${percent(baseline.browser)}) |`);
  console.log(`| a tap on the keypad to the frame that shows it (a phone) | ${median(taps).toFixed(1)} ms (median of ${kTaps}, slowest ${Math.max(...taps).toFixed(1)} ms) |`);
  console.log(`| idle at a key wait, the page's main thread | ${percent(idle.page)} of a core (an empty page: ${percent(baseline.page)}) |`);
} finally {
  await browser.close();
  await server.close();
  await minimalServer.close();
}
