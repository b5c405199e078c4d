// The page's half of the web host (src/app/web_host.cpp), linked in before the game's code: the page's
// query as the game's arguments, the data directory kept in IndexedDB, the page's leaving, the notices the
// page shows, and the script bridge Module.slugger.script(line).

// Only the choices that mean something in a page pass from the query (?seed=7&lang=zh&developer).
(function () {
  var allowed = { seed: true, lang: true, language: true, 'native-mode': true, developer: true };
  var args = [];
  new URLSearchParams(typeof location === 'undefined' ? '' : location.search).forEach(function (value, key) {
    if (!allowed[key]) return;
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  Module['arguments'] = args;
})();

Module.sluggerHost = {
  // Mounts DIR on IndexedDB and loads what it holds; the host starts once the browser has answered.
  mount: function (dir, host) {
    var loaded = function (error) {
      if (error) console.error('slugger: the saves cannot be loaded:', error);
      Module.ccall('slugger_storage_loaded', null, ['number', 'number'], [host, error ? 0 : 1]);
    };
    try {
      FS.mkdir(dir);
      FS.mount(IDBFS, {}, dir);
    } catch (error) {
      loaded(error);
      return;
    }
    // Asked for, never required: storage the browser may not clear under pressure.
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
    FS.syncfs(true, loaded);
  },

  // Copies the data directory to IndexedDB after a save; a save that lands while one is being copied is
  // copied by one more pass after it, so the last save always reaches the browser's storage.
  _saving: false,
  _again: false,
  save: function (host) {
    var self = Module.sluggerHost;
    if (self._saving) {
      self._again = true;
      return;
    }
    self._saving = true;
    FS.syncfs(false, function (error) {
      self._saving = false;
      if (error) {
        Module.ccall('slugger_storage_failed', null, ['number', 'string'], [host, String(error)]);
      }
      if (self._again) {
        self._again = false;
        self.save(host);
      }
    });
  },

  // The game has started: the page may drive it, and leaving the page quits it (which saves).
  started: function (host) {
    window.addEventListener('pagehide', function () {
      Module.ccall('slugger_page_left', null, ['number'], [host]);
    });
    Module.slugger = {
      // Runs one driver line; resolves with its answer (the object the desktop driver prints; null for a
      // command that answers nothing; an array when the line was answered more than once, as when a
      // scene fails to load after it). Waiting commands have run all their frames when it resolves.
      script: function (line) {
        return new Promise(function (resolve) {
          var text = Module.ccall('slugger_script', 'string', ['number', 'string'], [host, String(line)]);
          var answers = text === '' ? [] : text.split('\n').map(function (one) { return JSON.parse(one); });
          resolve(answers.length === 0 ? null : answers.length === 1 ? answers[0] : answers);
        });
      },
    };
  },

  // Trouble the player should know of, for the page to show: kind "webgl" or "storage".
  notice: function (kind, text) {
    console.error('slugger: ' + text);
    if (typeof window.sluggerNotice === 'function') window.sluggerNotice(kind, text);
  },
};
