// The data folder kept in this browser's storage, bound into cobalt.js ahead of host.js.
//
// The package sees an in-memory file system; every file under the kept folder lasts as one
// record of its own in IndexedDB (key: its path under the folder). Each change the package
// makes (a file closed after writing, a rename, a delete, a new or removed folder) is queued
// by its path, as it happens, and stored in order; the save routine waits for the queue
// (Module.cobaltStorage.whenKept) before it reports the save done. Nothing is ever derived
// from the in-memory folder's listing, so a listing that went wrong could not lose a file.
//
// The page opened the folder already (kept_folder.js, at its top: the database, the one-tab
// lock, the records). Every stored change also checks, inside its own transaction, that this
// tab is still the holder, so a tab that was taken over can never write over the new holder's
// files.
//
// The page may supply hooks in Module.cobaltPage: openElsewhere(takeOver), takenOver(),
// notKept(reason, goOn), storageState(state), diskReady().
(function () {
  'use strict';
  const page = () => Module.cobaltPage || {};
  const storage = Object.assign(window.cobaltKeptFolder, {
    // The household: data/ (XDG data home: the children's disks) and config/ (XDG config
    // home: the passcode's hash), as on a desktop.
    root: '/kept',
    persistent: null,  // what navigator.storage.persist() answered (null: not asked)
    failure: '',       // why the last change could not be stored
    pending: [],
    storing: false,
    waiters: [],
    commits: 0,
  });
  const finished = storage.finished;
  Module.cobaltStorage = storage;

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
    const transaction = storage.db.transaction([storage.files, storage.holder], 'readwrite', { durability: 'strict' });
    const files = transaction.objectStore(storage.files);
    // Only the holder writes: a tab that was taken over has its changes refused whole.
    const holder = transaction.objectStore(storage.holder).get('tab');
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
  // Once the file system is there: the records placed in it, the browser's answers shown.
  async function start() {
    const records = await storage.opened;
    if (records) records.keys.forEach((key, n) => place(key, records.values[n]));
    storage.persistent = storage.kept ? await storage.persisting : false;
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
    const transaction = storage.db.transaction([storage.files, storage.holder], 'readwrite', { durability: 'strict' });
    const store = transaction.objectStore(storage.files);
    const holder = transaction.objectStore(storage.holder).get('tab');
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
