// The page's half of the web host (src/app/web_host.cpp), linked in before the game's code: the page's
// query as the game's arguments, the data directory kept in IndexedDB, the page's leaving, the notices the
// page shows, and the script bridge Module.slugger.script(line).

Module.sluggerHost = {
  // ?scripted: only the script advances the game's frames, as in the desktop's script runs.
  scripted: false,

  // Puts a text on the browser's clipboard; a browser that refuses (no permission, the page not focused)
  // is noted in the console, as there is nothing else to fall back to.
  copy: function (text) {
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
      console.warn('this browser gives the page no clipboard: the share is not copied');
      return;
    }
    navigator.clipboard.writeText(text).catch(function (error) {
      console.warn('the clipboard refused the share: ' + error);
    });
  },

  // Hands a share to the browser's share sheet where it has one, with the picture (a file of the game's
  // file system) when the sheet takes files; true when the sheet was asked. A sheet the player closes
  // shares nothing; a sheet that refuses (no tap just before, data it cannot take) leaves the text on the
  // clipboard instead.
  share: function (text, image) {
    if (!navigator.share) return false;
    var data = { text: text };
    if (image) {
      try {
        var file = new File([FS.readFile(image)], image.split('/').pop(), { type: 'image/png' });
        if (navigator.canShare && navigator.canShare({ files: [file] })) data.files = [file];
      } catch (error) {
        console.warn('the shared picture cannot be read (' + error + '): the text goes alone');
      }
    }
    if (navigator.canShare && !navigator.canShare(data)) return false;
    navigator.share(data).catch(function (error) {
      if (error && error.name === 'AbortError') return;
      Module.sluggerHost.copy(text);
    });
    return true;
  },

  // Mounts DIR on IndexedDB and loads what it holds; the host starts once the browser has answered.
  mount: function (dir, host) {
    var loaded = function (error) {
      if (error) {
        Module.ccall('slugger_storage_failed', null, ['number', 'string'],
                     [host, 'the saves cannot be read from IndexedDB (' + error + ')']);
      }
      Module.ccall('slugger_storage_loaded', null, ['number', 'number'], [host, error ? 0 : 1]);
    };
    Module.sluggerHost._dir = dir;
    // IDBFS aborts the whole program when the browser has no IndexedDB at all: asked first.
    if (typeof indexedDB === 'undefined' || !indexedDB) {
      loaded(new Error('this browser gives the page no IndexedDB'));
      return;
    }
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
  // copied by one more pass after it, so the last save always reaches the browser's storage. While the
  // page is going away there is no time for syncfs, which reads the database before it writes: the files
  // are written at once instead.
  _dir: '',
  _saving: false,
  _again: false,
  _leaving: false,
  save: function (host) {
    var self = Module.sluggerHost;
    if (self._leaving && self.writeNow(host)) return;
    if (self._saving) {
      self._again = true;
      return;
    }
    self._saving = true;
    FS.syncfs(false, function (error) {
      self._saving = false;
      if (error) {
        Module.ccall('slugger_storage_failed', null, ['number', 'string'],
                     [host, 'a save cannot be written to IndexedDB (' + error + ')']);
      }
      if (self._again) {
        self._again = false;
        self.save(host);
      }
    });
  },

  // Puts every file of the data directory into the database in one transaction whose requests are all
  // made before this returns, and removes SQLite's side files that no longer exist, so that no stale
  // journal is replayed over the store at the next load. False when the database is not open.
  writeNow: function (host) {
    var self = Module.sluggerHost;
    var db = IDBFS.dbs[self._dir];
    if (!db) return false;
    var failed = function (error) {
      if (error) {
        Module.ccall('slugger_storage_failed', null, ['number', 'string'],
                     [host, 'a save cannot be written to IndexedDB (' + error + ')']);
      }
    };
    try {
      var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      var walk = function (dir) {
        FS.readdir(dir).forEach(function (name) {
          if (name === '.' || name === '..') return;
          var path = PATH.join2(dir, name);
          IDBFS.loadLocalEntry(path, function (error, entry) {
            if (error) return failed(error);
            IDBFS.storeRemoteEntry(store, path, entry, failed);
            if (FS.isDir(entry.mode)) return walk(path);
            ['-journal', '-wal', '-shm'].forEach(function (side) {
              if (!FS.analyzePath(path + side).exists) IDBFS.removeRemoteEntry(store, path + side, function () {});
            });
          });
        });
      };
      walk(self._dir);
      if (transaction.commit) transaction.commit();
      return true;
    } catch (error) {
      failed(error);
      return false;
    }
  },

  // The game has started: the page may drive it, and leaving the page quits it (which saves).
  started: function (host) {
    window.addEventListener('pagehide', function () {
      Module.sluggerHost._leaving = true;
      Module.ccall('slugger_page_left', null, ['number'], [host]);
    });
    Module.slugger = {
      // Runs one driver line between two frames; resolves with what the desktop's driver writes for it:
      // one JSON object a line ("" for a command that answers nothing). Waiting commands (wait, frames)
      // have run all their frames, at once, when it resolves.
      script: function (line) {
        return new Promise(function (resolve) {
          resolve(Module.ccall('slugger_script', 'string', ['number', 'string'], [host, String(line)]));
        });
      },
    };
  },

  // Hands a file of the game's file system to the player as a download under its own name.
  download: function (path) {
    try {
      var blob = new Blob([FS.readFile(path)], { type: 'text/plain' });
      var link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = path.split('/').pop();
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
    } catch (error) {
      console.warn('the file ' + path + ' cannot be offered as a download: ' + error);
    }
  },

  // Lets the player choose a file, copies it to PATH and tells the host (1: copied, 0: it could not be);
  // a picker closed without a choice tells it nothing, as nothing follows from it. Files far larger than
  // any the game reads are refused unread.
  pick: function (path, host) {
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = '.txt,text/plain';
    input.addEventListener('change', function () {
      var file = input.files && input.files[0];
      if (!file) return;
      var done = function (copied) { Module.ccall('slugger_file_picked', null, ['number', 'number'], [host, copied]); };
      if (file.size > 1048576) {
        console.warn('the chosen file is ' + file.size + ' bytes, too large to be read');
        done(0);
        return;
      }
      file.arrayBuffer().then(function (bytes) {
        FS.writeFile(path, new Uint8Array(bytes));
        done(1);
      }).catch(function (error) {
        console.warn('the chosen file cannot be read: ' + error);
        done(0);
      });
    });
    input.click();
  },

  // Trouble the player should know of, for the page to show: kind "webgl" or "storage".
  notice: function (kind, text) {
    console.error('slugger: ' + text);
    if (typeof window.sluggerNotice === 'function') window.sluggerNotice(kind, text);
  },
};

// Only the choices that mean something in a page pass from the query (?seed=7&lang=zh&developer&scripted).
(function () {
  var allowed = { seed: true, lang: true, language: true, 'native-mode': true, developer: true };
  var args = [];
  new URLSearchParams(typeof location === 'undefined' ? '' : location.search).forEach(function (value, key) {
    if (key === 'scripted') Module.sluggerHost.scripted = true;
    if (!allowed[key]) return;
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  Module['arguments'] = args;
})();
