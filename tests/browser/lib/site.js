// The page's site without the game: the page shell as the build links it, the manifest, the service
// worker stamped with a build id, the icons, and a stand-in for the game's module and its files. It lets
// the page be tested on its own, before and beside the game's browser build.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const REPOSITORY = path.resolve(__dirname, '..', '..', '..');
const WEB = path.join(REPOSITORY, 'web');
const FIXTURES = path.join(__dirname, '..', 'fixtures');

// What the build puts in place of the shell's placeholder for a module loaded from its own file.
const SCRIPT_TAG = '<script async type="text/javascript" src="slugger.js"></script>';
// The smallest valid wasm module: the magic number and version 1.
const EMPTY_WASM = Buffer.from([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00]);

// The page as the build would write it. The build's preprocessor takes a line whose first visible
// character is a hash sign for its own directive, and fails the build on one it does not know.
function linkShell() {
  const shell = fs.readFileSync(path.join(WEB, 'shell.html'), 'utf8');
  const directives = shell.split('\n').map((line, i) => [i + 1, line]).filter(([, line]) => /^\s*#/.test(line));
  if (directives.length > 0) {
    throw new Error('web/shell.html: lines the build would read as directives: ' +
                    directives.map(([n]) => n).join(', '));
  }
  if (!shell.includes('{{{ SCRIPT }}}')) throw new Error('web/shell.html has no {{{ SCRIPT }}} placeholder');
  return shell.replace('{{{ SCRIPT }}}', SCRIPT_TAG);
}

// Writes the worker and the module for build `buildId`: what a new build of the game changes.
function stamp(dir, buildId) {
  const worker = fs.readFileSync(path.join(WEB, 'sw.js'), 'utf8');
  if (!worker.includes('__SLUGGER_BUILD_ID__')) throw new Error('web/sw.js has no __SLUGGER_BUILD_ID__ to stamp');
  fs.writeFileSync(path.join(dir, 'sw.js'), worker.split('__SLUGGER_BUILD_ID__').join(buildId));
  const module = fs.readFileSync(path.join(FIXTURES, 'stand_in_module.js'), 'utf8');
  fs.writeFileSync(path.join(dir, 'slugger.js'), `var STAND_IN_BUILD = ${JSON.stringify(buildId)};\n${module}`);
}

function buildStandInSite(dir, iconsDir, buildId) {
  fs.mkdirSync(path.join(dir, 'icons'), { recursive: true });
  fs.writeFileSync(path.join(dir, 'index.html'), linkShell());
  fs.copyFileSync(path.join(WEB, 'manifest.webmanifest'), path.join(dir, 'manifest.webmanifest'));
  for (const icon of fs.readdirSync(iconsDir)) {
    fs.copyFileSync(path.join(iconsDir, icon), path.join(dir, 'icons', icon));
  }
  fs.writeFileSync(path.join(dir, 'slugger.wasm'), EMPTY_WASM);
  fs.writeFileSync(path.join(dir, 'slugger.data'), Buffer.alloc(64 * 1024, 7));
  stamp(dir, buildId);
}

module.exports = { buildStandInSite, stamp, linkShell, REPOSITORY };
