// The data folder kept in this browser's storage, bound into cobalt.js ahead of host.js.
//
// The package sees an in-memory file system; every file under the kept folder lasts as one
// record of its own in IndexedDB (key: its path under the folder). Each change the package
// makes (a file closed after writing, a rename, a delete, a new or removed folder) is queued
// by its path, as it happens, and stored in order; the save routine waits for the queue
// (Module.cobaltStorage.whenKept) before it reports the save done. Nothing is ever derived
// from the in-memory folder's listing, so a listing that went wrong could not lose a file.
//
// One tab at a time holds the kept folder (a Web Lock); a second tab says so and may take
// over. Every stored change also checks, inside its own transaction, that this tab is still
// the holder, so a tab that was taken over can never write over the new holder's files.
//
// The page may supply hooks in Module.cobaltPage: openElsewhere(takeOver), takenOver(),
// notKept(reason, goOn), storageState(state), diskReady().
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

  const page = () => Module.cobaltPage || {};
  const storage = {
    // The household: data/ (XDG data home: the children's disks) and config/ (XDG config
    // home: the passcode's hash), as on a desktop.
    root: '/kept',
    db: null,
    tabId: Date.now().toString(36) + '-' + Math.random().toString(36).slice(2),
    kept: true,        // false: refused, the files last only as long as the tab
    refusedReason: '',
    persistent: null,  // what navigator.storage.persist() answered (null: not asked)
    stopped: false,    // taken over by another tab
    failure: '',       // why the last change could not be stored
    pending: [],
    storing: false,
    waiters: [],
    commits: 0,
  };
  Module.cobaltStorage = storage;

  function request(idbRequest) {
    return new Promise((resolve, reject) => {
      idbRequest.onsuccess = () => resolve(idbRequest.result);
      idbRequest.onerror = () => reject(idbRequest.error);
    });
  }
  function finished(transaction) {
    return new Promise((resolve, reject) => {
      transaction.oncomplete = () => resolve();
      transaction.onabort = () => reject(transaction.error || new Error('the change was not stored'));
      transaction.onerror = () => reject(transaction.error);
    });
  }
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

  // --- paths: the kept folder's files by their paths under it; hidden names (the save
  // routine's temporary files, a folder being made) are only stored once renamed into place
  function keyOf(path) {
    if (typeof path !== 'string') return null;
    const full = PATH_FS.resolve(FS.cwd(), path);
    if (full === storage.root) return '';
    return full.startsWith(storage.root + '/') ? full.slice(storage.root.length + 1) : null;
  }
  function hidden(key) {
    return key.split('/').some((part) => part.startsWith('.'));
  }

  // --- the queue of changes, stored in order, each batch in one transaction
  function queue(change) {
    if (!storage.kept || storage.stopped) return;
    storage.pending.push(change);
    if (!storage.storing) setTimeout(storePending, 0);
  }
  function walk(path, visit) {
    const node = FS.lookupPath(path).node;
    if (FS.isDir(node.mode)) {
      visit(path, null);
      for (const name of FS.readdir(path)) if (name !== '.' && name !== '..') walk(path + '/' + name, visit);
    } else if (FS.isFile(node.mode)) {
      visit(path, FS.readFile(path));
    }
  }
  // A file or a folder that now stands at path, read at once (later changes queue their own).
  function queuePut(path) {
    const key = keyOf(path);
    if (key === null || key === '' || hidden(key)) return;
    try {
      walk(path, (at, bytes) => queue({ put: keyOf(at), value: bytes ? { bytes } : { folder: true } }));
    } catch (error) {
      // Gone again already: its removal is queued too.
    }
  }
  function queueRemove(path) {
    const key = keyOf(path);
    if (key === null || key === '' || hidden(key)) return;
    queue({ remove: key });
  }
  function storePending() {
    if (storage.storing || !storage.pending.length) {
      settle();
      return;
    }
    storage.storing = true;
    const changes = storage.pending.splice(0);
    const transaction = storage.db.transaction([kFiles, kHolder], 'readwrite', { durability: 'strict' });
    const files = transaction.objectStore(kFiles);
    // Only the holder writes: a tab that was taken over has its changes refused whole.
    const holder = transaction.objectStore(kHolder).get('tab');
    holder.onsuccess = () => {
      if (holder.result !== storage.tabId) {
        storage.failure = 'the package is now open in another tab';
        transaction.abort();
        return;
      }
      for (const change of changes) {
        if (change.put !== undefined) {
          files.put(change.value, change.put);
        } else {
          files.delete(change.remove);
          files.delete(IDBKeyRange.bound(change.remove + '/', change.remove + '0', false, true));
        }
      }
    };
    finished(transaction).then(() => {
      storage.commits++;
    }, (error) => {
      if (!storage.failure) storage.failure = 'the browser did not store it (' + (error && error.message || error) + ')';
      console.error('cobalt: a save was not kept in the browser: ' + storage.failure);
    }).finally(() => {
      storage.storing = false;
      if (storage.pending.length) storePending();
      else settle();
    });
  }
  function settle() {
    if (storage.storing || storage.pending.length) return;
    const reason = storage.failure;
    for (const resolve of storage.waiters.splice(0)) resolve(reason);
  }
  // Resolves with "" once every change so far is stored, or with why it was not.
  storage.whenKept = function () {
    if (!storage.kept) return Promise.resolve('');
    if (storage.stopped && !storage.failure) storage.failure = 'the package is now open in another tab';
    return new Promise((resolve) => {
      storage.waiters.push(resolve);
      settle();
    });
  };

  // --- the package's file system: each completed change queued by its path
  function watchChanges() {
    const written = (stream) => stream && (stream.flags & 3) !== 0;
    const close = FS.close;
    FS.close = function (stream) {
      const path = stream && stream.path;
      const wrote = written(stream);
      const result = close.apply(this, arguments);
      if (wrote && path && FS.analyzePath(path).exists) queuePut(path);
      return result;
    };
    const rename = FS.rename;
    FS.rename = function (from, to) {
      let replaced = null;
      let moved = null;
      try {
        moved = FS.lookupPath(from).node;
        replaced = FS.lookupPath(to).node;
      } catch (error) {
        // nothing stands at `to`
      }
      const result = rename.apply(this, arguments);
      // The toolchain's rename leaves the file it replaced in its table of names, where a
      // later delete and write of that name find it, and the folder's listing then lacks
      // the file: the replaced file is taken out of the table here.
      if (replaced && moved && replaced !== moved) FS.hashRemoveNode(replaced);
      queueRemove(from);
      queuePut(to);
      return result;
    };
    const unlink = FS.unlink;
    FS.unlink = function (path) {
      const result = unlink.apply(this, arguments);
      queueRemove(path);
      return result;
    };
    const rmdir = FS.rmdir;
    FS.rmdir = function (path) {
      const result = rmdir.apply(this, arguments);
      queueRemove(path);
      return result;
    };
    const mkdir = FS.mkdir;
    FS.mkdir = function (path) {
      const result = mkdir.apply(this, arguments);
      queuePut(path);
      return result;
    };
  }

  // The kept folder's own file system: the toolchain's in-memory one, whose fsync waits for
  // the queue (every fsync of the package, the folder's after a rename included).
  function keptFileSystem() {
    return Object.assign({}, MEMFS, {
      syncfs: (mount, populate, done) => {
        storage.whenKept().then((reason) => done(reason ? new Error(reason) : null));
      },
    });
  }

  // --- loading: every record into the in-memory folder, before the package starts
  function makeFolders(path) {
    let at = '';
    for (const part of path.split('/').filter(Boolean)) {
      at += '/' + part;
      if (!FS.analyzePath(at).exists) FS.mkdir(at);
    }
  }
  function place(key, value) {
    const path = storage.root + '/' + key;
    if (value && value.folder) {
      makeFolders(path);
      return;
    }
    if (!value || !(value.bytes instanceof Uint8Array)) return;
    makeFolders(path.slice(0, path.lastIndexOf('/')));
    FS.writeFile(path, value.bytes);
  }
  async function readRecords() {
    const transaction = storage.db.transaction([kFiles], 'readonly');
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
      const transaction = storage.db.transaction([kFiles], 'readwrite', { durability: 'strict' });
      const files = transaction.objectStore(kFiles);
      keys.forEach((path, n) => {
        const name = String(path).split('/').pop();
        const contents = values[n] && values[n].contents;
        if (!name || name.startsWith('.') || !contents || !String(path).startsWith(kOldDatabase + '/')) return;
        // Where the single disk of earlier versions lay: the household's start moves it in.
        files.put({ bytes: new Uint8Array(contents) }, kOldDiskPlace + name);
        moved++;
      });
      await finished(transaction);
    } finally {
      old.close();
    }
    await request(indexedDB.deleteDatabase(kOldDatabase)).catch(() => {});
    return moved;
  }
  async function claim() {
    // Other tabs see the holder once this commits; a crash losing it loses nothing of the disk.
    const transaction = storage.db.transaction([kHolder], 'readwrite', { durability: 'relaxed' });
    transaction.objectStore(kHolder).put(storage.tabId, 'tab');
    await finished(transaction);
  }

  // --- one tab at a time
  function holdLock(options) {
    return new Promise((granted) => {
      navigator.locks.request(kLockName, options, (lock) => {
        granted(lock);
        // Held until the tab goes, lets go (release) or another tab takes it over.
        return lock ? new Promise((release) => (storage.release = release)) : undefined;
      }).catch((error) => {
        if (error && error.name === 'AbortError') takenOver();
        // No locks for this page (site data refused): nothing is kept to share either.
        else granted('no locks');
      });
    });
  }
  storage.release = () => {};
  // A page that reloads itself (after a restore) may find its own lock not let go yet: it
  // marks the reload in the tab's session and then waits a little for the lock.
  const kOwnReloadMs = 3000;
  const kReloadMark = 'cobalt-math: reloading';
  function session(action) {
    try {
      return action(sessionStorage);
    } catch (error) {
      return null;  // site data refused: no mark, no wait
    }
  }
  storage.reload = function () {
    session((s) => s.setItem(kReloadMark, '1'));
    storage.release();
    location.reload();
  };
  async function holdTheFolder() {
    if (!navigator.locks) return;
    const reloading = session((s) => s.getItem(kReloadMark));
    session((s) => s.removeItem(kReloadMark));
    const until = performance.now() + (reloading ? kOwnReloadMs : 0);
    for (;;) {
      if (await holdLock({ ifAvailable: true })) return;
      if (performance.now() >= until) break;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    // Another tab has it: this one waits until the person here chooses to take over.
    await new Promise((resolve) => {
      const takeOver = () => holdLock({ steal: true }).then(resolve);
      if (page().openElsewhere) page().openElsewhere(takeOver);
      else takeOver();
    });
  }
  function takenOver() {
    if (storage.stopped) return;
    storage.stopped = true;
    if (Module.cobaltWeb) Module.cobaltWeb.halt();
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

  // The folder held and its records read, begun as soon as this script runs, while the
  // package compiles; null when the browser keeps nothing.
  async function openTheFolder() {
    // Opening the database writes nothing: it goes on while the lock is asked for.
    const database = openDatabase();
    database.catch(() => {});
    await holdTheFolder();
    try {
      storage.db = await database;
      await claim();
      await moveOldDiskIn().catch((error) => console.warn('cobalt: the old disk could not be moved in: ' + error));
      return await readRecords();
    } catch (error) {
      storage.kept = false;
      storage.db = null;
      storage.refusedReason = (error && error.message) || String(error);
      return null;
    }
  }
  const opened = openTheFolder();

  // Once the file system is there: the records placed in it, the browser's answers shown.
  async function start() {
    const records = await opened;
    if (records) records.keys.forEach((key, n) => place(key, records.values[n]));
    storage.persistent = storage.kept ? await askToPersist() : false;
    if (page().storageState) page().storageState(storage);
    if (!storage.kept) {
      // Nothing will be kept: said before the child starts, and the person goes on knowingly.
      await new Promise((goOn) => (page().notKept ? page().notKept(storage.refusedReason, goOn) : goOn()));
    }
  }

  // Everything kept under `prefix` (a folder's key, '' for all) replaced at once (a restore, a
  // reset): its records removed and the new files put (keys under the kept folder), in one
  // transaction. Rejects and changes nothing on failure.
  storage.replaceUnder = async function (prefix, files) {
    if (!storage.kept) throw new Error('this browser keeps nothing for this page');
    await storage.whenKept();
    const transaction = storage.db.transaction([kFiles, kHolder], 'readwrite', { durability: 'strict' });
    const store = transaction.objectStore(kFiles);
    const holder = transaction.objectStore(kHolder).get('tab');
    holder.onsuccess = () => {
      if (holder.result !== storage.tabId) {
        transaction.abort();
        return;
      }
      if (prefix) {
        store.delete(IDBKeyRange.bound(prefix + '/', prefix + '0', false, true));
        store.put({ folder: true }, prefix);
      } else {
        store.clear();
      }
      for (const file of files) store.put({ bytes: file.bytes }, file.key);
    };
    await finished(transaction);
    storage.commits++;
  };
  // The key of a path in the package's file system ('' for the kept folder, null outside it).
  storage.keyOf = (path) => keyOf(path);

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(storage.root);
    FS.mount(keptFileSystem(), {}, storage.root);
    ENV.XDG_DATA_HOME = storage.root + '/data';
    ENV.XDG_CONFIG_HOME = storage.root + '/config';
    addRunDependency('cobalt-disk');
    start().catch((error) => console.error('cobalt: the data folder could not be read from the browser: ' + error))
      .finally(() => {
        watchChanges();
        if (page().diskReady) page().diskReady();
        removeRunDependency('cobalt-disk');
      });
  });
})();
