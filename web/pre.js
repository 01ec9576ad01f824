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
  // while the tab lives; a second tab says so and does not start.
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request('storyframes-data', { ifAvailable: true }, function (lock) {
      if (!lock) {
        if (Module['onSecondTab']) Module['onSecondTab']();
        return undefined;
      }
      readBack();
      return new Promise(function () {});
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
