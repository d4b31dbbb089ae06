// Runs inside the game's module before main: the data folder on IndexedDB, its copies back
// after each write, and a message when the page cannot run. (SDL resumes the sound, which
// browsers keep suspended, on the first touch or key.)

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/regolith');
  FS.mount(IDBFS, {}, '/regolith');
  // main waits until the saved files are back in the folder.
  addRunDependency('regolith-data');
  FS.syncfs(true, function (err) {
    if (err) console.error('regolith: cannot read the saved data: ' + err);
    removeRunDependency('regolith-data');
  });
});

// One copy to IndexedDB at a time; writes during a copy are taken by one more copy after it.
// Each copy is one IndexedDB transaction: a crash keeps either all of it or none.
var regolithSync = { running: false, again: false };
function regolithPersist() {
  if (regolithSync.running) {
    regolithSync.again = true;
    return;
  }
  regolithSync.running = true;
  FS.syncfs(false, function (err) {
    regolithSync.running = false;
    if (err) console.error('regolith: cannot keep the data: ' + err);
    else if (Module['onPersisted']) Module['onPersisted']();
    if (regolithSync.again) {
      regolithSync.again = false;
      regolithPersist();
    }
  });
}
Module['regolithPersisted'] = function () {
  return !regolithSync.running && !regolithSync.again;
};

function regolithFailed(labelId) {
  if (Module['onFailure']) Module['onFailure'](labelId);
}
