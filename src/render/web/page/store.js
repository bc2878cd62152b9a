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
    FS.syncfs(false, function (error) {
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
        if (error) setBroken(error);
        removeRunDependency('gymkeeper-store');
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
    broken: function () { return state.broken; }
  };
})();
