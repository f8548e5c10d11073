// Loads the package into the page: the child's part (cobalt.js), or the teacher's part
// (cobalt-teacher.js, the whole package) for a program behind the teacher's door. A child's
// visit never fetches the teacher's part; the child's part hands over to it when the chain
// reaches the door, with the program, the child in use and the chain's settings block.
(function () {
  'use strict';
  // The programs of the teacher's part: a program missing here still opens, by a handover.
  const kTeacherPrograms = ['TOLVEN', 'GOALEDIT', 'SHEETS', 'RECORDER', 'ORDFORM', 'ADDCHILD', 'PASSCODE',
    'DRILLSET', 'CLASS'];
  const kHandedOver = 'cobalt-math: handed over';
  const kKeepsNothing = 'cobalt-math: keeps nothing';
  const kBlockFile = '/tmp/handed-over-block.json';

  // The tab's session, or null where the browser refuses the site any data.
  const session = (() => {
    try {
      sessionStorage.getItem(kHandedOver);
      return sessionStorage;
    } catch (error) {
      return null;
    }
  })();
  const handedOver = (() => {
    if (!session) return null;
    const text = session.getItem(kHandedOver);
    session.removeItem(kHandedOver);
    try {
      const handed = JSON.parse(text);
      return handed && typeof handed.program === 'string' ? handed : null;
    } catch (error) {
      return null;
    }
  })();
  const files = window.cobaltFiles || {};
  const named = (name) => files[name] || name;
  const params = new URLSearchParams(location.search);
  const asked = (params.get('program') || '').toUpperCase();
  // A browser that keeps nothing loses the disk at a reload, so no part could hand over to
  // another: there the whole package is loaded from the start.
  const keepsNothing = !session || session.getItem(kKeepsNothing) === '1';
  const teachers = keepsNothing || handedOver !== null || kTeacherPrograms.includes(asked);
  const part = teachers ? 'cobalt-teacher' : 'cobalt';
  // Fetched at once, while the page is still read: the part's script and disk; its code is
  // fetched and compiled meanwhile too, and handed to the part's script when it runs.
  const code = compiled(named(part + '.wasm'));
  code.catch(() => {});
  for (const [file, kind] of [['.js', 'script'], ['.data', 'fetch']]) {
    const link = document.createElement('link');
    link.rel = 'preload';
    link.as = kind;
    if (kind === 'fetch') link.crossOrigin = 'anonymous';
    link.href = named(part + file);
    document.head.append(link);
  }
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', load);
  else load();

  // Once the page has set up Module: the part's arguments and hooks, then its script.
  function load() {
    const args = Module.arguments;
    if (handedOver) {
      args.pop();
      if (handedOver.child) args.push('--child', handedOver.child);
      if (handedOver.block) {
        args.push('--block', kBlockFile);
        Module.preRun = Module.preRun || [];
        Module.preRun.push(() => Module.FS.writeFile(kBlockFile, handedOver.block));
      }
      args.push(handedOver.program);
    }
    Module.cobaltPart = teachers ? 'teacher' : 'child';
    Module.instantiateWasm = (imports, receive) => {
      code.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch((error) => {
          console.error('cobalt: the package could not be compiled: ' + error);
          couldNotLoad();
        });
      return {};  // the exports come to receive()
    };
    const notKept = Module.cobaltPage.notKept;
    Module.cobaltPage.notKept = (reason, goOn) => {
      if (teachers) {
        notKept(reason, goOn);
        return;
      }
      // Found before anything ran: the page starts again with the whole package.
      session.setItem(kKeepsNothing, '1');
      location.reload();
    };
    // Called by the child's part (host.js) at the door: saved for the next load, then reloaded.
    Module.handOverToTeachersPart = (program, child, block) => {
      session.setItem(kHandedOver, JSON.stringify({ program, child, block }));
      Module.cobaltStorage.whenKept().then(() => Module.cobaltStorage.reload());
    };
    const script = document.createElement('script');
    script.src = named(part + '.js');
    script.onerror = couldNotLoad;
    document.body.append(script);
  }
  function couldNotLoad() {
    Module.cobaltPage.fatal(teachers
      ? 'The teacher area could not be loaded. Open it once while this device is online, then it works offline too.'
      : 'Cobalt Math could not be loaded. Reload the page to try again.');
  }

  // The part's code, compiled as it arrives; where the server does not say it is WebAssembly
  // (application/wasm), compiled once it is all there, asked for again (from the cache).
  async function compiled(url) {
    if (WebAssembly.compileStreaming) {
      try {
        return await WebAssembly.compileStreaming(fetch(url, { credentials: 'same-origin' }));
      } catch (error) {
        // compiled whole below
      }
    }
    const answer = await fetch(url, { credentials: 'same-origin' });
    if (!answer.ok) throw new Error(url + ': ' + answer.status);
    return WebAssembly.compile(await answer.arrayBuffer());
  }
})();
