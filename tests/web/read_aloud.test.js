// Reading aloud in the browser: what the facts test says goes to the page's live region for a
// screen reader and, as utterances, to the browser's own speechSynthesis (observed on the
// real object: the utterances the page handed it and the events it fired on them); the
// canvas is named after the program running.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchBrowser, openPackage, serve, typeKeys, waitUntilIdle, withErrors } from './support.js';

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

// A child's hearing of a problem: "eight plus six" is 8 + 6.
const kWords = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten', 'eleven',
  'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen', 'eighteen'];
function answerOf(sentence) {
  const match = /^([a-z-]+) plus ([a-z-]+)$/.exec(sentence);
  assert.ok(match, `not an addition problem read aloud: "${sentence}"`);
  return kWords.indexOf(match[1]) + kWords.indexOf(match[2]);
}

const liveRegion = (page) =>
  page.$eval('#spoken', (region) => ({
    sentences: [...region.children].map((p) => p.textContent),
    live: region.getAttribute('aria-live'),
    relevant: region.getAttribute('aria-relevant'),
    hidden: region.getBoundingClientRect().width <= 1,
  }));

// The utterances handed to the real speechSynthesis, and what it made of them.
const utterances = (page) =>
  page.evaluate(() => ({
    real: window.speechSynthesis instanceof SpeechSynthesis &&
      Object.getPrototypeOf(speechSynthesis.speak) === Function.prototype &&
      /\[native code\]/.test(Function.prototype.toString.call(speechSynthesis.speak)),
    said: Module.cobaltWeb.utterances.map((u) => ({
      text: u.text,
      isUtterance: u instanceof SpeechSynthesisUtterance,
      rate: u.rate,
      outcome: u.cobaltOutcome,
    })),
    voices: speechSynthesis.getVoices().length,
  }));

test('a facts test read aloud: the live region and the utterances say each sentence once', async () => {
  const { page, errors } = await openPackage(browser, server.url, 'program=TOLVEN2&read=all&seed=7');
  try {
    await waitUntilIdle(page);
    assert.equal(await page.$eval('#screen', (c) => c.getAttribute('role')), 'img');
    assert.equal(await page.$eval('#screen', (c) => c.getAttribute('aria-label')), 'Cobalt Math: the practice menu');
    const menu = await liveRegion(page);
    assert.equal(menu.live, 'polite');
    assert.equal(menu.relevant, 'additions');
    assert.ok(menu.hidden, 'the live region is for screen readers only');
    assert.deepEqual(menu.sentences.slice(-6),
      ['F: facts test.', 'P: practise my facts.', 'C: column tutor.', menu.sentences.at(-3), 'T: teacher menu.',
       'Q: quit.']);

    // The announcement: a new screen, only its own sentences.
    await typeKeys(page, 'F+');
    assert.equal(await page.$eval('#screen', (c) => c.getAttribute('aria-label')), 'Cobalt Math: the facts test');
    const announcement = await liveRegion(page);
    assert.match(announcement.sentences[0], /, you will be given all one hundred addition facts\.$/);
    assert.equal(announcement.sentences.at(-1), 'Touch any key to continue.');

    // Three problems: each is the only sentence of its screen; a wrong answer adds "Try again.".
    await typeKeys(page, '<Enter>');
    for (let n = 0; n < 3; ++n) {
      const problem = await liveRegion(page);
      assert.equal(problem.sentences.length, 1, JSON.stringify(problem.sentences));
      const answer = answerOf(problem.sentences[0]);
      if (n === 1) {
        await typeKeys(page, String(answer + 1) + '<Enter>');
        assert.deepEqual((await liveRegion(page)).sentences, [problem.sentences[0], 'Try again.']);
      }
      await typeKeys(page, String(answer) + '<Enter>');
    }

    // The same texts, in the same order, went to speechSynthesis as utterances at a child's pace.
    const spoken = await utterances(page);
    assert.ok(spoken.real, 'speechSynthesis is the browser\'s own');
    const texts = spoken.said.map((u) => u.text);
    assert.deepEqual(texts.slice(-8, -5), announcement.sentences.slice(-3));
    assert.match(texts.at(-1), /^[a-z-]+ plus [a-z-]+$/);
    assert.equal(texts.filter((t) => t === 'Try again.').length, 1);
    for (const u of spoken.said) {
      assert.ok(u.isUtterance);
      assert.ok(u.rate < 1, 'slower than the voice\'s own pace');
    }
    // speechSynthesis answered every utterance but the one still being said: it started,
    // ended, was cancelled by the next screen, or, with no voice at all, failed.
    await page.waitForFunction(() => Module.cobaltWeb.utterances.slice(0, -1).every((u) => u.cobaltOutcome !== 'handed'),
      { timeout: 10000 });
    if (spoken.voices === 0) {
      const status = await page.$eval('#status', (s) => s.textContent);
      assert.match(status, /no voice to read with/);
    }
    assert.deepEqual(errors, []);
  } catch (error) {
    error.message = withErrors(error.message, errors);
    throw error;
  } finally {
    await page.close();
  }
});
