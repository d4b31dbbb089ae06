// The page around the game: checks that the browser can run it, installs the service worker
// that keeps the game for offline play, and starts the game's module.
(function () {
  'use strict';
  var message = document.getElementById('message');
  var canvas = document.getElementById('canvas');

  // The page's few words come from the game's own language tables.
  function language() {
    var langs = navigator.languages || [navigator.language || 'en'];
    for (var i = 0; i < langs.length; i++) {
      var l = String(langs[i]).toLowerCase();
      if (l.indexOf('ru') === 0) return 'RUS';
      if (l.indexOf('de') === 0) return 'DEU';
      if (l.indexOf('en') === 0) return 'ENG';
    }
    return 'ENG';
  }
  function show(labelId) {
    fetch('text/Lang_' + language() + '.json')
      .then(function (r) { return r.json(); })
      .then(function (table) {
        var entry = (table.list || []).find(function (e) { return e.ID === labelId; });
        message.textContent = entry ? entry.VL : labelId;
      })
      .catch(function () { message.textContent = labelId; });
  }
  // Only whether the browser knows WebGL: making a context here would cost as much as the
  // game's own. A context that then fails is reported by the game (WebNoWebGL).
  function webglKnown() {
    return typeof WebGLRenderingContext === 'function' || typeof WebGL2RenderingContext === 'function';
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    show('WebNoWasm');
    return;
  }
  if (!webglKnown()) {
    show('WebNoWebGL');
    return;
  }
  // The offline copy is made once the game runs, so that its downloads do not slow the start.
  function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch(function (e) {
      console.warn('regolith: no offline copy: ' + e);
    });
  }
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  var loading = setTimeout(function () { show('WebLoading'); }, 1500);
  window.Module = {
    canvas: canvas,
    print: function (t) { console.log(t); },
    printErr: function (t) { console.error(t); },
    onRuntimeInitialized: function () {
      clearTimeout(loading);
      message.textContent = '';
      Module.runtimeAt = performance.now();  // loaded and compiled; main runs next
      setTimeout(keepOffline, 1000);
    },
    onFailure: show,
    onAbort: function () { show('WebFailed'); }
  };
  var script = document.createElement('script');
  script.src = 'regolith.js';
  script.onerror = function () { clearTimeout(loading); show('WebFailed'); };
  document.body.appendChild(script);
})();
