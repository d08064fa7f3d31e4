// The page's side of the game (carried at the head of litquiz.js): the loading bar, the
// window's size for the game, and the progress kept in the browser's IndexedDB.
if (typeof document !== 'undefined') (function () {
  'use strict';
  // SDL keeps the per-user data (the progress files) under this folder.
  var dataDir = '/libsdl';
  var fill = document.getElementById('fill');
  var statusLine = document.getElementById('status');
  var loading = document.getElementById('loading');

  // The game opens at the window's size and follows it from there on.
  Module.arguments = Module.arguments ||
    ['--window', Math.max(160, window.innerWidth) + 'x' + Math.max(90, window.innerHeight)];

  // "Downloading data... (done/total)": the bar follows the bytes of the packed files.
  Module.setStatus = function (text) {
    var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (m && fill) fill.style.width = Math.min(100, (100 * m[1]) / m[2]).toFixed(1) + '%';
    if (!m && text && statusLine) statusLine.textContent = 'Загрузка…';
  };
  // The runtime's notice that the main thread waited on a worker is no fault here: the first
  // frame waits for its pictures on purpose. Everything else the game writes is an error.
  Module.printErr = function (text) {
    if (/^Blocking on the main thread is very dangerous/.test(text)) console.warn(text);
    else console.error(text);
  };

  // The files are in and the stored progress read: the game starts.
  Module.onRuntimeInitialized = function () { window.litquizStarted = performance.now(); };
  // Called by the game once its first frame is on the screen.
  Module.litquizFrameShown = function () {
    if (loading) loading.className = 'gone';
    window.litquizFirstFrame = performance.now();
    if (Module.canvas) Module.canvas.focus();
  };

  // Progress: IndexedDB holds the data folder. It is read before the game starts and written
  // back after every save (the game saves by renaming a finished file over the old one) and
  // when the page goes away. One write at a time; a save during a write is written after it.
  var syncing = false, again = false;
  function sync() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn('litquiz: the progress could not be stored in the browser', err);
      window.litquizSyncs = (window.litquizSyncs || 0) + 1;
      if (again) { again = false; sync(); }
    });
  }
  Module.litquizSync = sync;

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(dataDir);
    FS.mount(IDBFS, {}, dataDir);
    addRunDependency('litquiz-progress');
    FS.syncfs(true, function (err) {
      if (err) console.warn('litquiz: no stored progress could be read from the browser', err);
      removeRunDependency('litquiz-progress');
    });
    var rename = FS.rename;
    FS.rename = function (from, to) {
      var r = rename.apply(this, arguments);
      if (String(to).indexOf(dataDir + '/') === 0) sync();
      return r;
    };
    window.addEventListener('pagehide', sync);
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') sync();
    });
  });
})();
