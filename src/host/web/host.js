// The browser side of the web host, bound into cobalt.js ahead of the compiled package: the
// canvas, key events, the speaker (Web Audio), waiting without polling, and the data folder in
// browser storage (IndexedDB), flushed after every completed save. The C++ side
// (web_host.cpp) calls these through Module.cobaltWeb.
//
// The page supplies Module.canvas and, optionally, Module.cobaltPage with hooks:
// soundState(on), printout(name, bytes), fatal(message), ended(code), diskReady().
(function () {
  'use strict';
  const kDiskFolder = '/disk';
  const kShippedFolder = '/shipped';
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
    flushes: 0,
    flushing: false,
    flushAgain: false,
  };
  Module.cobaltWeb = web;

  // --- waiting: a timer or an event, whichever comes first
  web.sleep = function (ms) {
    return new Promise((resolve) => {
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
  function onKeyDown(event) {
    startSound();
    // AltGr reports itself as Ctrl+Alt on some systems and types characters.
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    if (((event.ctrlKey || event.metaKey) && !altGraph) || kBrowserKeys.has(event.key)) return;
    if (event.key === 'Dead' || event.key === 'Unidentified' || event.isComposing) return;
    const modifiers = event.key.length > 1 && ['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'CapsLock'].includes(event.key);
    if (modifiers) return;
    event.preventDefault();
    web.keys.push({ key: event.key, alt: event.altKey && !altGraph });
    wakeUp();
  }
  web.nextKey = function (buffer, size) {
    const next = web.keys.shift();
    if (!next) return -1;
    stringToUTF8(next.key, buffer, size);
    return next.alt ? 1 : 0;
  };
  web.typeKey = function (key) {
    web.keys.push({ key: key, alt: false });
    wakeUp();
  };

  // --- picture: the latest frame is drawn at the next animation frame, so presents never
  // outrun the display
  let frame = null;
  let frameRequested = false;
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
  web.present = function (pixels, width, height, border, x, y, rectWidth, rectHeight) {
    const image = new ImageData(width, height);
    const rgba = image.data;
    const words = HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height);
    for (let i = 0, o = 0; i < words.length; ++i, o += 4) {
      const rgb = words[i];
      rgba[o] = (rgb >> 16) & 255;
      rgba[o + 1] = (rgb >> 8) & 255;
      rgba[o + 2] = rgb & 255;
      rgba[o + 3] = 255;
    }
    frame = { image, border, x, y, width: rectWidth, height: rectHeight };
    if (!frameRequested) {
      frameRequested = true;
      requestAnimationFrame(drawFrame);
    }
  };
  function cssColour(rgb) {
    return '#' + (rgb & 0xffffff).toString(16).padStart(6, '0');
  }
  function drawFrame() {
    frameRequested = false;
    if (!frame) return;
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

  // --- the data folder: IndexedDB under /disk, loaded before the package starts; every
  // completed save (a file closed after writing, a rename, a delete) flushes it
  function flush() {
    if (web.flushing) {
      web.flushAgain = true;
      return;
    }
    web.flushing = true;
    FS.syncfs(false, (error) => {
      web.flushing = false;
      if (error) console.error('cobalt: the data folder could not be saved in the browser: ' + error);
      else web.flushes++;
      if (web.flushAgain) {
        web.flushAgain = false;
        flush();
      }
    });
  }
  web.flush = flush;
  web.whenFlushed = function () {
    return new Promise((resolve) => {
      (function check() {
        if (!web.flushing && !web.flushAgain) resolve(web.flushes);
        else setTimeout(check, 10);
      })();
    });
  };
  function inDisk(path) {
    return typeof path === 'string' && (path === kDiskFolder || path.startsWith(kDiskFolder + '/'));
  }
  function watchDiskWrites() {
    const close = FS.close;
    FS.close = function (stream) {
      const written = stream && stream.path && inDisk(stream.path) && (stream.flags & 3) !== 0;
      const result = close.apply(this, arguments);
      if (written) flush();
      return result;
    };
    const rename = FS.rename;
    FS.rename = function (from, to) {
      const result = rename.apply(this, arguments);
      if (inDisk(to)) flush();
      return result;
    };
    const unlink = FS.unlink;
    FS.unlink = function (path) {
      const result = unlink.apply(this, arguments);
      if (inDisk(path)) flush();
      return result;
    };
  }
  web.diskFolder = kDiskFolder;

  // The browser's storage opened while the wasm is still coming and compiling: the disk's
  // read below, which waits for the wasm, then finds the database open.
  Module.preInit = Module.preInit || [];
  Module.preInit.push(function () {
    IDBFS.getDB(kDiskFolder, () => {});
  });

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    ENV.COBALT_DATA_SOURCE = kShippedFolder;
    FS.mkdir(kDiskFolder);
    FS.mount(IDBFS, {}, kDiskFolder);
    addRunDependency('cobalt-disk');
    FS.syncfs(true, (error) => {
      if (error) console.error('cobalt: the data folder could not be read from the browser: ' + error);
      watchDiskWrites();
      if (page().diskReady) page().diskReady();
      removeRunDependency('cobalt-disk');
    });
  });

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
  web.fatal = function (message) {
    if (page().fatal) page().fatal(message);
  };
  web.ended = function (code) {
    if (page().ended) page().ended(code);
  };

  window.addEventListener('keydown', onKeyDown);
  window.addEventListener('pointerdown', startSound);
  window.addEventListener('resize', onResize);
  document.addEventListener('fullscreenchange', onResize);
  web.toggleFullscreen = function () {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else (Module.fullscreenElement || document.documentElement).requestFullscreen().catch(() => {});
  };
})();
