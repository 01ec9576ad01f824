// Runs before the program starts: the stored settings live in the browser's IndexedDB, mounted on
// the data folder and read back before the game reads them.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var dataDir = '/data';
  FS.mkdir(dataDir);
  FS.mount(IDBFS, {}, dataDir);
  addRunDependency('storyframes-data');
  var readBack = function () {
    FS.syncfs(true, function (err) {
      if (err) console.error('Story Frames: the stored settings could not be read back: ' + err);
      removeRunDependency('storyframes-data');
    });
  };
  // One tab a browser profile plays: two would overwrite each other's saves. The lock is held
  // while the tab lives; a second tab says so and does not start. It waits a little, since a
  // reloaded page may ask before the page it replaces has let go.
  if (navigator.locks && navigator.locks.request && typeof AbortController === 'function') {
    var controller = new AbortController();
    var timer = setTimeout(function () { controller.abort(); }, 3000);
    navigator.locks.request('storyframes-data', { signal: controller.signal }, function () {
      clearTimeout(timer);
      readBack();
      return new Promise(function () {});
    }).catch(function (e) {
      if (e && e.name === 'AbortError') {
        if (Module['onSecondTab']) Module['onSecondTab']();
      } else {
        readBack();
      }
    });
  } else {
    readBack();
  }

  // Called after every write of a file in the data folder. Writes that come while a copy is under
  // way are taken by one more copy after it, so the last one always reaches IndexedDB.
  var busy = false, again = false;
  Module['persistData'] = function () {
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.error('Story Frames: the settings could not be stored: ' + err);
      if (again) {
        again = false;
        Module['persistData']();
      } else if (Module['onDataPersisted']) {
        Module['onDataPersisted']();
      }
    });
  };
});
