// The game's data folder lives in the browser's IndexedDB. It is read into the page's memory before the
// game starts and written back right after every change (the store commits on every save) and when the
// page is hidden or closed, so a reload or a closed tab loses nothing that a desktop kill would not.
// When the browser will not keep it (storage blocked or full), the folder refuses writes as a full disk
// does, once the store is open: the game holds its progress in memory and says it is not being saved,
// and every few seconds the page tries again. The engine log's folder stays in the page's memory: it
// grows with every frame and would be written out again with every save.
(function () {
  var dir = '/persistent';
  var retrySeconds = 5;
  var EIO = 29;  // the program's errno for an input/output error (WASI's numbering)
  var state = { idb: true, open: false, broken: null, syncing: false, again: false, scheduled: false };
  // What IndexedDB held when the page started (IDBFS's remote set: each file's timestamp), updated by each
  // write that starts from it. Writes after a save go through IDBFS's own sync, which first asks IndexedDB
  // what it holds; a page that is going away would never get that answer, so its last write starts from
  // this set at once (a file changed since is written again, which is only more work).
  var remote = null;

  // Writes the files that changed since `remote`, and drops the ones gone, in one transaction that is
  // committed at once (a page that is going away does not wait for it).
  function writeNow(callback) {
    IDBFS.getLocalSet(FS.lookupPath(dir).node.mount, function (error, local) {
      if (error) return callback(error);
      var changed = Object.keys(local.entries).filter(function (path) {
        var known = remote.entries[path];
        return !known || known.timestamp.getTime() !== local.entries[path].timestamp.getTime();
      });
      var gone = Object.keys(remote.entries).filter(function (path) { return !local.entries[path]; });
      if (!changed.length && !gone.length) return callback(null);
      var transaction;
      try {
        transaction = remote.db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      } catch (e) {
        return callback(e);
      }
      var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      var failed = null;
      function fail(e) { if (e && !failed) failed = e; }
      changed.forEach(function (path) {
        IDBFS.loadLocalEntry(path, function (e, entry) {
          if (e) return fail(e);
          IDBFS.storeRemoteEntry(store, path, entry, fail);
        });
      });
      gone.forEach(function (path) { IDBFS.removeRemoteEntry(store, path, fail); });
      transaction.oncomplete = function () {
        if (failed) return callback(failed);
        remote.entries = {};
        Object.keys(local.entries).forEach(function (path) {
          remote.entries[path] = { timestamp: local.entries[path].timestamp };
        });
        callback(null);
      };
      transaction.onerror = function (e) { fail(transaction.error); e.preventDefault(); };
      transaction.onabort = function () { callback(failed || transaction.error || 'the write was aborted'); };
      if (transaction.commit) transaction.commit();
    });
  }

  function kept(path) {
    return typeof path === 'string' && path.indexOf(dir + '/') === 0 && !/\/logs(\/|$)/.test(path);
  }

  function persisted(stream) {
    return stream && kept(stream.path);
  }

  function setBroken(error) {
    if (!state.broken) console.error('gymkeeper: the browser does not keep the saved game: ' + error);
    state.broken = String(error);
    if (state.idb) setTimeout(flush, retrySeconds * 1000);
  }

  // now: the page is going away, so whatever is in flight may never finish; a second write of the folder
  // starts at once and carries everything.
  function flush(now) {
    state.scheduled = false;
    if (!state.idb) return;  // the folder lives in the page's memory only: nothing to write it to
    if (state.syncing && !now) { state.again = true; return; }
    state.syncing = true;
    var write = now && remote ? writeNow : function (callback) { FS.syncfs(false, callback); };
    write(function (error) {
      state.syncing = false;
      if (error) {
        setBroken(error);
      } else if (state.broken) {
        console.log('gymkeeper: the browser keeps the saved game again');
        state.broken = null;
      }
      if (state.again) { state.again = false; flush(); }
    });
  }

  function changed() {
    if (state.scheduled) return;
    state.scheduled = true;
    setTimeout(flush, 0);  // after the frame that saved, once for all its writes
  }

  // Every change of the folder's files goes through these.
  function watch(name, streamOf) {
    var original = FS[name];
    FS[name] = function () {
      var stream = streamOf(arguments);
      if (persisted(stream)) {
        if (state.open && state.broken) throw new FS.ErrnoError(EIO);
        changed();
      }
      return original.apply(this, arguments);
    };
  }

  function watchPath(name) {
    var original = FS[name];
    FS[name] = function (path) {
      if (kept(path)) changed();
      return original.apply(this, arguments);
    };
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    watch('write', function (args) { return args[0]; });
    watch('ftruncate', function (args) { return FS.getStream(args[0]); });
    ['unlink', 'rename', 'rmdir', 'truncate'].forEach(watchPath);
    var localSet = IDBFS.getLocalSet;
    IDBFS.getLocalSet = function (mount, callback) {
      localSet(mount, function (error, set) {
        if (set) Object.keys(set.entries).forEach(function (path) { if (!kept(path)) delete set.entries[path]; });
        callback(error, set);
      });
    };
    FS.mkdir(dir);
    try {
      // Asked here: IDBFS's own question stops the whole program when the answer is no.
      if (typeof indexedDB == 'undefined' || !indexedDB) throw new Error('this browser gives the page no IndexedDB');
      FS.mount(IDBFS, {}, dir);
    } catch (error) {
      // Private windows of some browsers: the game plays from memory and says it is not saving.
      state.idb = false;
      setBroken(error.message || error);
      return;
    }
    addRunDependency('gymkeeper-store');
    try {
      FS.syncfs(true, function (error) {
        if (error) {
          setBroken(error);
          removeRunDependency('gymkeeper-store');
          return;
        }
        IDBFS.getRemoteSet(FS.lookupPath(dir).node.mount, function (error, set) {
          if (!error) remote = set;
          removeRunDependency('gymkeeper-store');
        });
      });
    } catch (error) {
      setBroken(error);
      removeRunDependency('gymkeeper-store');
    }
  });

  function hidden() {
    if (Module._gymkeeper_page_visibility) Module._gymkeeper_page_visibility(0);
    flush(true);
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') hidden();
    else if (Module._gymkeeper_page_visibility) Module._gymkeeper_page_visibility(1);
  });
  window.addEventListener('pagehide', hidden);

  window.gymkeeper = window.gymkeeper || {};
  window.gymkeeper.store = {
    opened: function () { state.open = true; },
    // For the browser test: whether the last write of the folder to IndexedDB is done.
    settled: function () { return !state.syncing && !state.scheduled && !state.again; },
    writes: function () { return JSON.stringify(state); },
    broken: function () { return state.broken; }
  };
})();
