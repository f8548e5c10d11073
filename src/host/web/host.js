// The browser side of the web host, bound into cobalt.js ahead of the compiled package: the
// canvas, key events, the speaker (Web Audio), waiting without polling, and the data folder in
// browser storage (storage.js). The C++ side
// (web_host.cpp) calls these through Module.cobaltWeb.
//
// The page supplies Module.canvas and, optionally, Module.cobaltPage with hooks:
// soundState(on), printout(name, bytes), fatal(message), ended(code), diskReady(),
// teacherArea(open),
// spoken(text) and spokenCleared() (what is read aloud, for the page's live region),
// noVoice() (once, when the browser has no voice to read with), programStarted(name).
(function () {
  'use strict';
  // Loud enough to hear, gentle on a child's headphones (a square wave is loud).
  const kVolume = 0.08;
  // How far ahead of the audio clock a burst of tones is placed.
  const kToneLeadSeconds = 0.03;

  const page = () => Module.cobaltPage || {};
  const web = {
    keys: [],
    wake: null,
    waitingForKey: false,
    lastFrame: null,
    firstPictureMs: null,  // since the page began to load: the first frame with something on it
    dirty: true,
    audio: null,
    toneOffset: null,
    tonesStarted: 0,
    presented: 0,
  };
  Module.cobaltWeb = web;

  // --- waiting: a timer or an event, whichever comes first
  web.sleep = function (ms) {
    return new Promise((resolve) => {
      if (web.halted) return;
      const timer = setTimeout(done, Math.max(0, ms));
      function done() {
        clearTimeout(timer);
        if (web.wake === done) web.wake = null;
        resolve();
      }
      web.wake = done;
    });
  };
  // A key wait: the same sleep, marked so that the page (and its tests) can see the
  // program is waiting for the child.
  web.waitForKey = async function (ms) {
    web.waitingForKey = true;
    try {
      await web.sleep(ms);
    } finally {
      web.waitingForKey = false;
    }
  };
  function wakeUp() {
    if (web.wake) web.wake();
  }

  // --- keys: the page's keydown events in order; web_keys.cpp translates them
  const kBrowserKeys = new Set(['F5', 'F11', 'F12']);
  // The picture takes the keys while it (or nothing) has the keyboard; the page's controls
  // keep theirs (Tab, Enter, Space work them). The program keeps every key it reads, Tab
  // included, so the way out of the picture is Ctrl+F6, a key no program is given.
  function keysForTheProgram(event) {
    const target = event.target;
    return target === Module.canvas || target === document.body || target === document.documentElement || !target;
  }
  function leaveThePicture() {
    const first = [...document.querySelectorAll('button, select, a[href], input:not([type=file])')]
      .find((element) => !element.disabled && element.offsetParent !== null);
    if (first) first.focus();
  }
  function onKeyDown(event) {
    if (!keysForTheProgram(event)) return;
    if (event.key === 'F6' && event.ctrlKey) {
      event.preventDefault();
      leaveThePicture();
      return;
    }
    startSound();
    if (!event.isComposing && event.key !== 'Unidentified') keyTyped();
    // AltGr reports itself as Ctrl+Alt on some systems and types characters.
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    if (((event.ctrlKey || event.metaKey) && !altGraph) || kBrowserKeys.has(event.key)) return;
    if (event.key === 'Dead' || event.key === 'Unidentified' || event.isComposing) return;
    const modifiers = event.key.length > 1 && ['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'CapsLock'].includes(event.key);
    if (modifiers) return;
    event.preventDefault();
    if (web.halted) return;
    web.keys.push({ key: event.key, alt: event.altKey && !altGraph });
    wakeUp();
  }
  // A key (0, or 1 with Alt), a keypad button by name (2) or a tap on the canvas, "X Y" in
  // canvas pixels (3); -1 when nothing is waiting.
  web.nextKey = function (buffer, size) {
    const next = web.keys.shift();
    if (!next) return -1;
    if (next.pad) {
      stringToUTF8(next.pad, buffer, size);
      return 2;
    }
    if (next.tap) {
      stringToUTF8(next.tap[0] + ' ' + next.tap[1], buffer, size);
      return 3;
    }
    stringToUTF8(next.key, buffer, size);
    return next.alt ? 1 : 0;
  };
  web.typeKey = function (key) {
    web.keys.push({ key: key, alt: false });
    wakeUp();
  };

  // --- picture: at most one frame a display refresh, so presents never outrun the display:
  // a frame goes to the canvas at once when none went since the last refresh (the first
  // picture, a key's answer after a wait), else the latest one at the next refresh
  let pending = null;  // the latest frame, not drawn yet
  // A frame went to the canvas since the display's last refresh; the next one is asked for.
  let drawnThisRefresh = false;
  let source = null;
  let sourceContext = null;
  let scaled = null;
  web.canvasSize = function () {
    const canvas = Module.canvas;
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    return [width, height];
  };
  web.takeDirty = function () {
    const dirty = web.dirty;
    web.dirty = false;
    return dirty;
  };
  web.present = function (rgba, width, height, border, x, y, rectWidth, rectHeight) {
    const image = new ImageData(width, height);
    image.data.set(HEAPU8.subarray(rgba, rgba + width * height * 4));
    const frame = { image, border, x, y, width: rectWidth, height: rectHeight };
    if (drawnThisRefresh) {
      pending = frame;
      return;
    }
    drawFrame(frame);
    drawnThisRefresh = true;
    requestAnimationFrame(refresh);
  };
  function refresh() {
    drawnThisRefresh = pending !== null;
    if (!pending) return;
    drawFrame(pending);
    pending = null;
    requestAnimationFrame(refresh);
  }
  function cssColour(rgb) {
    return '#' + (rgb & 0xffffff).toString(16).padStart(6, '0');
  }
  function drawFrame(frame) {
    const canvas = Module.canvas;
    const [width, height] = web.canvasSize();
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    const image = frame.image;
    if (!source || source.width !== image.width || source.height !== image.height) {
      source = document.createElement('canvas');
      source.width = image.width;
      source.height = image.height;
      sourceContext = source.getContext('2d');
    }
    sourceContext.putImageData(image, 0, 0);
    const context = canvas.getContext('2d');
    context.fillStyle = cssColour(frame.border);
    context.fillRect(0, 0, width, height);
    // Whole-number steps go straight to the canvas; otherwise (the 4:3 picture, an 80-column
    // screen) the picture is first blown up by whole numbers past the target and then
    // smoothed down, so every source pixel stays sharp and the same size.
    const timesX = Math.ceil(frame.width / image.width);
    const timesY = Math.ceil(frame.height / image.height);
    const exact = image.width * timesX === frame.width && image.height * timesY === frame.height;
    let from = source;
    if (!exact) {
      if (!scaled || scaled.width !== image.width * timesX || scaled.height !== image.height * timesY) {
        scaled = document.createElement('canvas');
        scaled.width = image.width * timesX;
        scaled.height = image.height * timesY;
      }
      const up = scaled.getContext('2d');
      up.imageSmoothingEnabled = false;
      up.drawImage(source, 0, 0, scaled.width, scaled.height);
      from = scaled;
    }
    context.imageSmoothingEnabled = !exact;
    context.imageSmoothingQuality = 'high';
    context.drawImage(from, frame.x, frame.y, frame.width, frame.height);
    if (web.firstPictureMs === null && !uniform(image)) web.firstPictureMs = performance.now();
    web.lastFrame = { x: frame.x, y: frame.y, width: frame.width, height: frame.height,
      imageWidth: image.width, imageHeight: image.height };
    web.presented++;
    web.lastPresentMs = performance.now();
  }
  // The picture as it stands, at its own size (320 or 640 by 200), as a PNG.
  web.screenshot = function () {
    return new Promise((resolve) => (source ? source.toBlob(resolve, 'image/png') : resolve(null)));
  };
  function uniform(image) {
    const words = new Uint32Array(image.data.buffer);
    for (let i = 1; i < words.length; ++i) if (words[i] !== words[0]) return false;
    return true;
  }
  function onResize() {
    web.dirty = true;
    wakeUp();
  }

  // --- speaker: square-wave tones on the audio clock. Browsers keep sound off until the
  // first key or click; tones before that are not heard. A running audio context costs CPU
  // even in silence, so it rests a little after the last tone and wakes for the next.
  const kRestAfterSeconds = 2;
  web.soundAllowed = false;
  web.toneEnd = 0;
  function startSound() {
    if (web.soundAllowed) return;
    if (!web.audio) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      web.audio = new Context();
      web.gain = web.audio.createGain();
      web.gain.gain.value = kVolume;
      web.gain.connect(web.audio.destination);
      web.audio.onstatechange = () => {
        if (web.audio.state !== 'running' || web.soundAllowed) return;
        web.soundAllowed = true;
        if (page().soundState) page().soundState(true);
        restSoon();
      };
    }
    if (web.audio.state !== 'running') web.audio.resume().catch(() => {});
  }
  function restSoon() {
    clearTimeout(web.restTimer);
    const audio = web.audio;
    const wait = Math.max(0, web.toneEnd - audio.currentTime) + kRestAfterSeconds;
    web.restTimer = setTimeout(() => {
      if (audio.currentTime < web.toneEnd) restSoon();
      else if (audio.state === 'running') audio.suspend().catch(() => {});
    }, wait * 1000);
  }
  web.tone = function (frequencyHz, hostStart, seconds, hostNow) {
    const audio = web.audio;
    if (!web.soundAllowed) return;
    if (audio.state !== 'running') audio.resume().catch(() => {});
    // One offset from the host's clock to the audio clock for a run of tones, so tones that
    // follow each other on the host follow each other exactly; set anew when a tone would
    // start late or has drifted far ahead.
    const ahead = hostStart - hostNow;
    let start = web.toneOffset === null ? -1 : hostStart + web.toneOffset;
    if (start < audio.currentTime || start > audio.currentTime + ahead + 4 * kToneLeadSeconds) {
      web.toneOffset = audio.currentTime + kToneLeadSeconds - hostNow;
      start = hostStart + web.toneOffset;
    }
    const oscillator = audio.createOscillator();
    oscillator.type = 'square';
    oscillator.frequency.value = frequencyHz;
    oscillator.connect(web.gain);
    oscillator.start(start);
    oscillator.stop(start + seconds);
    oscillator.onended = () => oscillator.disconnect();
    web.toneEnd = Math.max(web.toneEnd, start + seconds);
    web.tonesStarted++;
    restSoon();
  };

  // --- the data folder: kept by storage.js, which the save routine waits for; the shipped
  // disk is loaded under /shipped
  const kShippedFolder = '/shipped';
  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    ENV.COBALT_DATA_SOURCE = kShippedFolder;
  });
  // The disk in use (a child's), told by the run; the page's scripts that write on it follow
  // it through diskTold, called as it is told (before the program reads it).
  let diskInUse = '';
  web.diskTold = [];
  Object.defineProperty(web, 'diskFolder', {
    get: () => diskInUse,
    set: (folder) => {
      diskInUse = folder;
      for (const told of web.diskTold) {
        try {
          told(folder);
        } catch (error) {
          console.warn('cobalt: ' + error);
        }
      }
    },
  });
  web.whenFlushed = () => Module.cobaltStorage.whenKept().then(() => Module.cobaltStorage.commits);
  Object.defineProperty(web, 'flushes', { get: () => Module.cobaltStorage.commits });

  // --- the screen's text for a screen reader: the page's live region, one element a line
  // (the question in big figures, then the 25 rows), so only the lines that changed are read out
  web.screenText = function (text) {
    web.lastScreenText = text;
    const region = document.getElementById('screen-text');
    if (!region) return;
    const rows = text.split('\n').slice(0, 26).map((row) => row.replace(/\s+$/, ''));
    while (region.children.length < rows.length) region.append(document.createElement('div'));
    rows.forEach((row, n) => {
      if (region.children[n].textContent !== row) region.children[n].textContent = row;
    });
  };

  // --- the teacher area: the page's Teacher control asks for it (the run stops after the
  // program's leaving step, and the teacher menu starts behind its door); the page shows the
  // grown-ups' controls while the chain is in the area
  web.teacherRequest = null;  // null, 'asked' (not seen by the run yet), 'stopping'
  web.requestTeacher = function () {
    // Before the run starts (a second tab that has not taken over) there is nothing to stop.
    if (web.halted || !Module.calledRun) return;
    web.teacherRequest = 'asked';
    wakeUp();
  };
  web.teacherAsked = function () {
    if (web.teacherRequest !== 'asked') return false;
    web.teacherRequest = 'stopping';
    return true;
  };
  web.takeTeacherRequest = function () {
    const asked = web.teacherRequest !== null;
    web.teacherRequest = null;
    return asked;
  };
  // The child's part reached the teacher's door: the page loads the teacher's part, which
  // opens the program behind its own door (package.js).
  web.openTeachersPart = function (program, child, block) {
    web.halt();
    Module.handOverToTeachersPart(program, child, block);
  };
  web.teacherArea = function (open) {
    web.inTeacherArea = open;
    if (page().teacherArea) page().teacherArea(open);
  };

  // --- stopped for good (another tab took the package over): no wait ends, no key arrives
  web.halted = false;
  web.halt = function () {
    web.halted = true;
    web.keys.length = 0;
    if (web.wake) web.wake();
  };

  web.printout = function (path) {
    const name = path.split('/').pop();
    let bytes;
    try {
      bytes = FS.readFile(path);
    } catch (error) {
      console.error('cobalt: cannot read the printout ' + path);
      return;
    }
    if (page().printout) page().printout(name, bytes);
  };
  // --- reading aloud: the browser's own voices (speechSynthesis), never waited for. Each
  // utterance handed over is kept (the latest few), with what became of it.
  const kSpeechRate = 0.85;  // a child's pace, slower than the voice's own
  const kSpeechPitch = 1.1;
  const kUtterancesKept = 200;
  web.utterances = [];
  web.speechStarts = [];  // ms from speak() to the voice's start event, per utterance
  let noVoiceSaid = false;
  function englishVoice() {
    const voices = window.speechSynthesis ? speechSynthesis.getVoices() : [];
    return voices.find((v) => /^en(-|_|$)/i.test(v.lang)) || voices[0] || null;
  }
  function sayNoVoice() {
    if (noVoiceSaid) return;
    noVoiceSaid = true;
    if (page().noVoice) page().noVoice();
  }
  web.speak = function (text) {
    if (page().spoken) page().spoken(text);
    if (!window.speechSynthesis || typeof SpeechSynthesisUtterance === 'undefined') {
      sayNoVoice();
      return;
    }
    const utterance = new SpeechSynthesisUtterance(text);
    utterance.lang = 'en';
    utterance.rate = kSpeechRate;
    utterance.pitch = kSpeechPitch;
    const voice = englishVoice();
    if (voice) utterance.voice = voice;
    const handed = performance.now();
    utterance.cobaltOutcome = 'handed';
    utterance.addEventListener('start', () => {
      utterance.cobaltOutcome = 'started';
      web.speechStarts.push(performance.now() - handed);
    });
    utterance.addEventListener('end', () => { utterance.cobaltOutcome = 'ended'; });
    utterance.addEventListener('error', (event) => {
      utterance.cobaltOutcome = 'error:' + event.error;
      // Interrupted and cancelled are the next screen's doing; anything else means no voice.
      if (event.error !== 'interrupted' && event.error !== 'canceled') sayNoVoice();
    });
    web.utterances.push(utterance);
    if (web.utterances.length > kUtterancesKept) web.utterances.shift();
    speechSynthesis.speak(utterance);
  };
  web.stopSpeech = function () {
    if (window.speechSynthesis) speechSynthesis.cancel();
    if (page().spokenCleared) page().spokenCleared();
  };
  // The voices load late in some browsers; none at all once they have loaded is said once.
  if (window.speechSynthesis) {
    speechSynthesis.addEventListener('voiceschanged', () => {
      if (!speechSynthesis.getVoices().length) sayNoVoice();
    });
  }
  web.programStarted = function (name) {
    if (page().programStarted) page().programStarted(name);
  };

  web.fatal = function (message) {
    if (page().fatal) page().fatal(message);
  };
  web.ended = function (code) {
    if (page().ended) page().ended(code);
  };

  // --- keypad and taps: the keypad's buttons beside the picture (placed where the C++ side's
  // layout puts them, in canvas pixels), taps and clicks on the canvas, and a text input kept
  // off the picture that opens the device's keyboard where the program takes letters. The
  // C++ side (web_host.cpp, host/input/) turns them into the keys the program asked for.
  const kPressedMs = 150;
  const kKeypadModes = ['auto', 'on', 'off'];
  web.keypadMode = 'auto';
  // A device without a keyboard of its own starts with the keypad.
  web.pointerLast = !!(window.matchMedia && window.matchMedia('(hover: none) and (pointer: coarse)').matches);
  web.keypad = { buttons: [], fields: [], picture: null };
  web.setKeypadMode = function (mode) {
    web.keypadMode = kKeypadModes[mode] || 'auto';
  };
  web.keypadWanted = function () {
    return web.keypadMode === 'on' || (web.keypadMode === 'auto' && web.pointerLast);
  };
  function keyTyped() {
    // Typing hides the mouse pointer; in auto the keypad goes until the next touch or click.
    if (Module.canvas) Module.canvas.style.cursor = 'none';
    if (web.pointerLast) {
      web.pointerLast = false;
      web.dirty = true;
    }
  }
  function pointerUsed() {
    startSound();
    if (!web.pointerLast) {
      web.pointerLast = true;
      web.dirty = true;
    }
  }
  function keypadElement() {
    if (!Module.keypadElement) {
      Module.keypadElement = document.createElement('div');
      document.body.append(Module.keypadElement);
    }
    return Module.keypadElement;
  }
  function typingInput() {
    if (!Module.typingInput) {
      const input = document.createElement('input');
      input.setAttribute('aria-label', 'Type here');
      input.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;font-size:16px;border:0;padding:0';
      document.body.append(input);
      Module.typingInput = input;
    }
    const input = Module.typingInput;
    if (!input.cobaltBound) {
      input.cobaltBound = true;
      input.autocomplete = 'off';
      input.setAttribute('autocapitalize', 'characters');
      input.setAttribute('autocorrect', 'off');
      input.spellcheck = false;
      // The device keyboard's text reaches the program as keys, one character a key.
      input.addEventListener('beforeinput', (event) => {
        event.preventDefault();
        if (event.inputType === 'deleteContentBackward') web.typeKey('Backspace');
        else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') web.typeKey('Enter');
        else if (event.data) for (const ch of event.data) web.typeKey(ch);
      });
      input.addEventListener('input', () => {
        for (const ch of input.value) web.typeKey(ch);
        input.value = '';
      });
    }
    return input;
  }
  function place(element, rect, ratio) {
    element.style.left = rect.x / ratio + 'px';
    element.style.top = rect.y / ratio + 'px';
    element.style.width = rect.w / ratio + 'px';
    element.style.height = rect.h / ratio + 'px';
  }
  function placeKeypad() {
    const canvas = Module.canvas;
    const box = keypadElement();
    const r = canvas.getBoundingClientRect();
    box.style.position = 'fixed';
    box.style.left = r.left + 'px';
    box.style.top = r.top + 'px';
    box.style.width = r.width + 'px';
    box.style.height = r.height + 'px';
    box.style.pointerEvents = 'none';
  }
  function pressButton(button, name) {
    button.classList.add('down');
    setTimeout(() => button.classList.remove('down'), kPressedMs);
    web.keys.push({ pad: name });
    wakeUp();
  }
  // The layout from web_host.cpp: {buttons: [{name, label, live, x, y, w, h}], fields: [...], picture}.
  web.showKeypad = function (text) {
    web.keypad = JSON.parse(text);
    const ratio = window.devicePixelRatio || 1;
    const box = keypadElement();
    box.setAttribute('role', 'group');
    box.setAttribute('aria-label', 'Keypad');
    placeKeypad();
    box.replaceChildren();
    for (const key of web.keypad.buttons) {
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'key';
      button.textContent = key.label;
      button.setAttribute('aria-label', key.name);
      button.dataset.name = key.name;
      // A key the screen does not take stands in its place, dimmed, and gives nothing.
      button.disabled = key.live === false;
      button.style.position = 'absolute';
      button.style.pointerEvents = 'auto';
      place(button, key, ratio);
      button.addEventListener('pointerdown', (event) => {
        event.preventDefault();
        pointerUsed();
        if (!button.disabled) pressButton(button, key.name);
      });
      // A screen reader's or a switch's press (no pointer) is a press too.
      button.addEventListener('click', (event) => {
        if (event.detail === 0) pressButton(button, key.name);
      });
      box.append(button);
    }
    box.hidden = web.keypad.buttons.length === 0;
    // No field where letters are typed: the device's keyboard goes away.
    if (!web.keypad.fields.length && Module.typingInput && document.activeElement === Module.typingInput) Module.typingInput.blur();
  };
  function onCanvasPointerDown(event) {
    if (event.button !== undefined && event.button !== 0) return;
    event.preventDefault();
    pointerUsed();
    const canvas = Module.canvas;
    const r = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    const x = Math.floor((event.clientX - r.left) * ratio);
    const y = Math.floor((event.clientY - r.top) * ratio);
    // A field where the program takes letters opens the device's keyboard, in the same touch
    // (a browser opens it only for the person's own gesture).
    const inField = web.keypad.fields.some((f) => x >= f.x && y >= f.y && x < f.x + f.w && y < f.y + f.h);
    if (inField) typingInput().focus();
    web.keys.push({ tap: [x, y] });
    wakeUp();
  }
  function onPointerMove(event) {
    if (event.pointerType === 'mouse' && Module.canvas) Module.canvas.style.cursor = '';
  }
  function bindPointer() {
    const canvas = Module.canvas;
    if (!canvas || canvas.cobaltPointer) return;
    canvas.cobaltPointer = true;
    canvas.style.touchAction = 'none';
    canvas.addEventListener('pointerdown', onCanvasPointerDown);
    window.addEventListener('pointermove', onPointerMove);
    typingInput();
  }
  Module.preRun.push(bindPointer);
  window.addEventListener('resize', () => {
    if (Module.keypadElement) placeKeypad();
  });

  window.addEventListener('keydown', onKeyDown);
  window.addEventListener('pointerdown', startSound);
  window.addEventListener('resize', onResize);
  document.addEventListener('fullscreenchange', onResize);
  web.toggleFullscreen = function () {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else (Module.fullscreenElement || document.documentElement).requestFullscreen().catch(() => {});
  };
})();
