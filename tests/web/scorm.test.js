// The SCORM 1.2 package (build-web/cobalt-math-scorm12.zip) launched inside a test learning
// platform's frame whose API is the SCORM 1.2 runtime of scorm-again: the child's name comes
// from the platform, each finished tutor section and facts test is recorded and committed, the
// goals travel in cmi.suspend_data, and leaving the page finishes the session.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { copyFile, mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { launchBrowser, projectRoot, serve, waitUntilIdle, watchErrors, webFolder, parseKeys } from './support.js';

const run = promisify(execFile);
const scormAgain = path.join(projectRoot, 'tests', 'sharing', 'node_modules', 'scorm-again', 'dist', 'scorm12.js');
const packageZip = path.join(webFolder, 'cobalt-math-scorm12.zip');

let browser;
let server;
let work;

// The platform's page: the runtime as window.API, the learner's data loaded before the
// activity starts, every commit's data kept for the test, the activity in a frame.
const kPlatformPage = `<!doctype html>
<html><head><meta charset="utf-8"><title>Test platform</title><link rel="icon" href="data:,"><script src="scorm12.js"></script></head>
<body>
<script>
  const learner = JSON.parse(decodeURIComponent(location.hash.slice(1)));
  window.API = new Scorm12API({ autocommit: false, logLevel: 5 });
  window.API.loadFromJSON({ core: { student_id: learner.id, student_name: learner.name }, suspend_data: learner.suspendData || '' });
  window.commits = [];
  window.finished = null;
  const snapshot = () => JSON.parse(JSON.stringify(window.API.cmi));
  window.API.on('LMSCommit', () => window.commits.push(snapshot()));
  window.API.on('LMSFinish', () => { window.finished = snapshot(); });
</script>
<iframe id="activity" src="package/index.html" style="width:960px;height:640px"></iframe>
</body></html>`;

before(async () => {
  work = await mkdtemp(path.join(tmpdir(), 'cobalt-scorm-'));
  if (!existsSync(scormAgain)) throw new Error('tests/sharing is not installed (cd tests/sharing && npm ci)');
  await mkdir(path.join(work, 'package'));
  await run('python3', ['-c', 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])', packageZip,
    path.join(work, 'package')]);
  await copyFile(scormAgain, path.join(work, 'scorm12.js'));
  await writeFile(path.join(work, 'platform.html'), kPlatformPage);
  server = await serve(work);
  browser = await launchBrowser();
});

after(async () => {
  if (browser) await browser.close();
  if (server) await server.close();
  if (work) await rm(work, { recursive: true, force: true });
});

async function launch(learner) {
  const page = await browser.newPage();
  const errors = [];
  watchErrors(page, errors);
  await page.goto(server.url + 'platform.html#' + encodeURIComponent(JSON.stringify(learner)));
  const frame = await (await page.waitForSelector('#activity')).contentFrame();
  await frame.waitForFunction(() => window.Module && Module.cobaltWeb && Module.cobaltWeb.presented > 0, { timeout: 60000 });
  await frame.click('#screen');
  return { page, frame, errors };
}

async function typeInFrame(page, frame, script) {
  for (const key of parseKeys(script)) {
    await waitUntilIdle(frame);
    await page.keyboard.press(key);
  }
  await waitUntilIdle(frame);
}

const kGoalFileName = 'ZER100.DAT';

test('launched by a platform: the name, each result committed, the goals kept, the session finished', async () => {
  const { page, frame, errors } = await launch({ id: 'ann-lee-1', name: 'Lee, Ann' });
  try {
    assert.match(await frame.evaluate(() => new TextDecoder().decode(Module.FS.readFile(Module.cobaltWeb.diskFolder + '/MESS')).slice(0, 20)), /^ANN +$/);
    // The title, then a tutor section on the child's own, left at once through the stop dialog.
    await typeInFrame(page, frame, ' C+1N<Esc>Y');
    await page.waitForFunction(() => window.commits.length >= 1, { timeout: 10000 });
    const history = await frame.evaluate(() => new TextDecoder().decode(Module.FS.readFile(Module.cobaltWeb.diskFolder + '/RESULTS.CSV')));
    assert.match(history, /\nlesson,[0-9-]+,[0-9:]+,ANN,addition,/);
    let cmi = await page.evaluate(() => window.commits.at(-1));
    assert.equal(cmi.core.lesson_status, 'completed');
    assert.match(cmi.core.session_time, /^\d{2,4}:\d{2}:\d{2}$/);
    const kept = JSON.parse(cmi.suspend_data);
    assert.ok(cmi.suspend_data.length <= 4096);
    assert.equal(kept.goals, await frame.evaluate((name) => new TextDecoder().decode(Module.FS.readFile(Module.cobaltWeb.diskFolder + '/' + name)), kGoalFileName));

    // A facts test's line as the program writes it: its verdict, score and each missed fact.
    await frame.evaluate(() => {
      const line = 'test,2026-09-07,09:10:00,ANN,subtraction,245,100,3,4,05:00,no,15 - 8;9 - 6,,,,,\n';
      const file = Module.cobaltWeb.diskFolder + '/RESULTS.CSV';
      Module.FS.writeFile(file, new TextDecoder().decode(Module.FS.readFile(file)) + line);
    });
    await page.waitForFunction(() => window.commits.length >= 2, { timeout: 10000 });
    cmi = await page.evaluate(() => window.commits.at(-1));
    assert.equal(cmi.core.lesson_status, 'failed');
    assert.deepEqual([cmi.core.score.raw, cmi.core.score.min, cmi.core.score.max].map(Number), [98, 0, 100]);
    const interactions = Object.values(cmi.interactions);
    assert.equal(interactions.length, 2);
    assert.deepEqual(interactions.map((i) => i.id), ['subtraction-15minus8', 'subtraction-9minus6']);
    assert.deepEqual(interactions.map((i) => i.correct_responses[0].pattern), ['7', '3']);
    assert.deepEqual(interactions.map((i) => i.result), ['wrong', 'wrong']);
    assert.ok(Number(cmi.core.session_time.split(':')[1]) * 60 + Number(cmi.core.session_time.split(':')[2]) >= 245);

    // Leaving the activity finishes the session, kept to resume.
    await page.evaluate(() => { document.getElementById('activity').src = 'about:blank'; });
    await page.waitForFunction(() => window.finished !== null, { timeout: 10000 });
    assert.equal(await page.evaluate(() => window.finished.core.exit), 'suspend');
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

test('the goals kept by the platform come back on another device', async () => {
  const goals = ' 1 02:30'.padEnd(39) + ' 2 03:00'.padEnd(39).repeat(3) + 'GREAT WORK'.padEnd(39) + '0'.repeat(39 * 14);
  const { page, frame, errors } = await launch({ id: 'ben-1', name: 'Okafor, Ben', suspendData: JSON.stringify({ goals }) });
  try {
    assert.equal(await frame.evaluate((name) => new TextDecoder().decode(Module.FS.readFile(Module.cobaltWeb.diskFolder + '/' + name)), kGoalFileName), goals);
    assert.match(await frame.evaluate(() => new TextDecoder().decode(Module.FS.readFile(Module.cobaltWeb.diskFolder + '/MESS')).slice(0, 20)), /^BEN +$/);
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
});

test('outside a platform the page runs as it always does', async () => {
  const page = await browser.newPage();
  try {
    await page.goto(server.url + 'package/index.html');
    await page.waitForFunction(() => window.Module && Module.cobaltWeb && Module.cobaltWeb.presented > 0, { timeout: 60000 });
    assert.equal(await page.evaluate(() => typeof Module.cobaltScorm), 'undefined');
  } finally {
    await page.close();
  }
});
