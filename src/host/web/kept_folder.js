// The kept folder held and read as the page begins: a script at the top of the page, so that
// the browser's storage is opened (the database, the one-tab lock, this tab's claim, the
// records) while the page is read and the package is fetched and compiled, not after. The
// package's side (storage.js, bound into cobalt.js) places the records in its file system
// and stores every change; both share window.cobaltKeptFolder.
//
// One tab at a time holds the kept folder (a Web Lock); a second tab says so and may take
// over. The page's hooks (Module.cobaltPage: openElsewhere(takeOver), takenOver()) are
// asked for once the page has set them up.
(function () {
  'use strict';
  const kDatabase = 'cobalt-math';
  const kVersion = 1;
  const kFiles = 'files';    // path under the kept folder -> { bytes } or { folder: true }
  const kHolder = 'holder';  // 'tab' -> the id of the tab that holds the kept folder
  const kLockName = 'cobalt-math: the kept folder';
  // The disk of earlier versions of the page, kept by the toolchain's own storage.
  const kOldDatabase = '/disk';
  const kOldStore = 'FILE_DATA';
  const kOldDiskPlace = 'data/cobalt-math/';

  const folder = {
    files: kFiles,
    holder: kHolder,
    db: null,
    tabId: Date.now().toString(36) + '-' + Math.random().toString(36).slice(2),
    kept: true,        // false: refused, the files last only as long as the tab
    refusedReason: '',
    stopped: false,    // taken over by another tab
    release: () => {},
  };
  window.cobaltKeptFolder = folder;

  const pageSetUp = new Promise((resolve) => {
    if (document.readyState !== 'loading') resolve();
    else document.addEventListener('DOMContentLoaded', () => resolve());
  });
  const page = () => (window.Module && Module.cobaltPage) || {};

  function request(idbRequest) {
    return new Promise((resolve, reject) => {
      idbRequest.onsuccess = () => resolve(idbRequest.result);
      idbRequest.onerror = () => reject(idbRequest.error);
    });
  }
  folder.finished = function (transaction) {
    return new Promise((resolve, reject) => {
      transaction.oncomplete = () => resolve();
      transaction.onabort = () => reject(transaction.error || new Error('the change was not stored'));
      transaction.onerror = () => reject(transaction.error);
    });
  };
  function openDatabase() {
    return new Promise((resolve, reject) => {
      let opening;
      try {
        opening = indexedDB.open(kDatabase, kVersion);
      } catch (error) {
        reject(error);
        return;
      }
      opening.onupgradeneeded = () => {
        const db = opening.result;
        if (!db.objectStoreNames.contains(kFiles)) db.createObjectStore(kFiles);
        if (!db.objectStoreNames.contains(kHolder)) db.createObjectStore(kHolder);
      };
      opening.onsuccess = () => resolve(opening.result);
      opening.onerror = () => reject(opening.error);
      opening.onblocked = () => reject(new Error('the storage is held by an older page'));
    });
  }

  // Every record, in one read: the package places them in its file system before it starts.
  async function readRecords() {
    const transaction = folder.db.transaction([kFiles], 'readonly');
    const store = transaction.objectStore(kFiles);
    const [keys, values] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
    return { keys, values };
  }
  // The disk the page kept before this storage: its files come over once, then its database
  // goes. Nothing there: nothing to do.
  async function moveOldDiskIn() {
    if (indexedDB.databases && !(await indexedDB.databases()).some((db) => db.name === kOldDatabase)) return 0;
    const old = await new Promise((resolve, reject) => {
      const opening = indexedDB.open(kOldDatabase);
      opening.onsuccess = () => resolve(opening.result);
      opening.onerror = () => reject(opening.error);
    });
    let moved = 0;
    try {
      if (!old.objectStoreNames.contains(kOldStore)) return 0;
      const store = old.transaction([kOldStore], 'readonly').objectStore(kOldStore);
      const [keys, values] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
      const transaction = folder.db.transaction([kFiles], 'readwrite', { durability: 'strict' });
      const files = transaction.objectStore(kFiles);
      keys.forEach((path, n) => {
        const name = String(path).split('/').pop();
        const contents = values[n] && values[n].contents;
        if (!name || name.startsWith('.') || !contents || !String(path).startsWith(kOldDatabase + '/')) return;
        // Where the single disk of earlier versions lay: the household's start moves it in.
        files.put({ bytes: new Uint8Array(contents) }, kOldDiskPlace + name);
        moved++;
      });
      await folder.finished(transaction);
    } finally {
      old.close();
    }
    await request(indexedDB.deleteDatabase(kOldDatabase)).catch(() => {});
    return moved;
  }
  async function claim() {
    // Other tabs see the holder once this commits; a crash losing it loses nothing of the disk.
    const transaction = folder.db.transaction([kHolder], 'readwrite', { durability: 'relaxed' });
    transaction.objectStore(kHolder).put(folder.tabId, 'tab');
    await folder.finished(transaction);
  }

  // --- one tab at a time
  function holdLock(options) {
    return new Promise((granted) => {
      navigator.locks.request(kLockName, options, (lock) => {
        granted(lock);
        // Held until the tab goes, lets go (release) or another tab takes it over.
        return lock ? new Promise((release) => (folder.release = release)) : undefined;
      }).catch((error) => {
        if (error && error.name === 'AbortError') takenOver();
        // No locks for this page (site data refused): nothing is kept to share either.
        else granted('no locks');
      });
    });
  }
  // A page that follows another in its tab (a reload, the Start control, an address typed) may
  // find the lock still held by the page before it, which the browser lets go a moment later:
  // the tab's session marks that this tab holds the folder, and a page of such a tab waits a
  // little for the lock before it says another tab has it. A tab closed just now may hold it
  // for a moment too: any page waits a shorter while.
  const kOwnPageGoingMs = 3000;
  const kTabClosingMs = 500;
  const kHeldMark = 'cobalt-math: this tab holds the kept folder';
  function session(action) {
    try {
      return action(sessionStorage);
    } catch (error) {
      return null;  // site data refused: no mark, no wait
    }
  }
  folder.reload = function () {
    folder.release();
    location.reload();
  };
  async function holdTheFolder() {
    if (!navigator.locks) return;
    const heldHere = session((s) => s.getItem(kHeldMark));
    const until = performance.now() + (heldHere ? kOwnPageGoingMs : kTabClosingMs);
    for (;;) {
      const lock = await holdLock({ ifAvailable: true });
      if (lock) {
        if (lock !== 'no locks') session((s) => s.setItem(kHeldMark, '1'));
        return;
      }
      if (performance.now() >= until) break;
      await new Promise((resolve) => setTimeout(resolve, 25));
    }
    // Another tab has it: this one waits until the person here chooses to take over.
    await pageSetUp;
    await new Promise((resolve) => {
      const takeOver = () => holdLock({ steal: true }).then((lock) => {
        session((s) => s.setItem(kHeldMark, '1'));
        resolve(lock);
      });
      if (page().openElsewhere) page().openElsewhere(takeOver);
      else takeOver();
    });
  }
  function takenOver() {
    if (folder.stopped) return;
    folder.stopped = true;
    session((s) => s.removeItem(kHeldMark));
    if (window.Module && Module.cobaltWeb) Module.cobaltWeb.halt();
    if (page().takenOver) page().takenOver();
  }

  async function askToPersist() {
    if (!navigator.storage || !navigator.storage.persist) return null;
    try {
      if (await navigator.storage.persisted()) return true;
      return await navigator.storage.persist();
    } catch (error) {
      return false;
    }
  }

  // The folder held and its records read; null when the browser keeps nothing.
  async function openTheFolder() {
    // Opening the database writes nothing: it goes on while the lock is asked for.
    const database = openDatabase();
    database.catch(() => {});
    await holdTheFolder();
    try {
      folder.db = await database;
      // What the browser answers (null: not asked) is shown on the teacher's page.
      folder.persisting = askToPersist();
      // The claim and the read touch different stores: the browser runs them side by side, and
      // the package's first change is stored after the claim all the same (same store, later).
      const claimed = claim();
      claimed.catch(() => {});
      await moveOldDiskIn().catch((error) => console.warn('cobalt: the old disk could not be moved in: ' + error));
      const records = await readRecords();
      await claimed;
      return records;
    } catch (error) {
      folder.kept = false;
      folder.db = null;
      folder.refusedReason = (error && error.message) || String(error);
      return null;
    }
  }
  folder.persisting = Promise.resolve(false);
  folder.opened = openTheFolder();
})();
