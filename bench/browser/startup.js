// Navigation to the game's first frame in headless chromium, against a blank WebGL 2 page opened in the same
// browser, and the first download's size (gzip, as a server would send it). Run from the repository, after
// scripts/web --build-only and tests/browser/run (which installs the browser tests' puppeteer-core):
//   node bench/browser/startup.js build-web/site [RUNS]
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { launch, openPage } = require('../../tests/browser/lib/browser');
const { serve } = require('../../tests/browser/lib/server');

const FIRST_DOWNLOAD = ['index.html', 'slugger.js', 'slugger.wasm', 'slugger.data'];

const BLANK = `<!doctype html><canvas id=c width=540 height=960></canvas><script>
const gl = document.getElementById('c').getContext('webgl2');
gl.clearColor(0.5, 0.7, 0.9, 1); gl.clear(gl.COLOR_BUFFER_BIT);
requestAnimationFrame(() => { window.drawn = true; });
</script>`;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Milliseconds from the navigation's start to the moment `ready` first holds, polled every animation frame.
async function timeToReady(browser, url, ready) {
  const page = await openPage(browser, new URL(url).origin, { width: 540, height: 960 });
  await page.goto(url);
  const at = await page.waitForFunction(ready, { timeout: 60000, polling: 'raf' });
  const ms = await at.jsonValue();
  await page.close();
  return ms;
}

async function main() {
  const site = process.argv[2];
  const runs = Number(process.argv[3] || 5);
  if (!site || !fs.existsSync(path.join(site, 'index.html'))) {
    console.error('usage: startup.js SITE_DIR [RUNS]  (SITE_DIR holds index.html: build it with scripts/web --build-only)');
    process.exit(2);
  }
  let bytes = 0;
  for (const name of FIRST_DOWNLOAD) {
    const size = zlib.gzipSync(fs.readFileSync(path.join(site, name)), { level: 9 }).length;
    console.log(`${name}: ${(size / 1e6).toFixed(2)} MB gzipped`);
    bytes += size;
  }
  console.log(`first download: ${(bytes / 1e6).toFixed(2)} MB gzipped`);

  const blankDir = fs.mkdtempSync(path.join(os.tmpdir(), 'slugger-blank-'));
  fs.writeFileSync(path.join(blankDir, 'index.html'), BLANK);
  const game = await serve(site);
  const blank = await serve(blankDir);
  const browser = await launch();
  try {
    const gameTimes = [];
    const blankTimes = [];
    for (let i = 0; i < runs; ++i) {
      gameTimes.push(await timeToReady(browser, game.url('index.html'),
        () => !!(window.Module && window.Module.slugger) && performance.now()));
      blankTimes.push(await timeToReady(browser, blank.url('index.html'), () => !!window.drawn && performance.now()));
    }
    const g = median(gameTimes);
    const b = median(blankTimes);
    console.log(`navigation to first frame, median of ${runs}: game ${g.toFixed(0)} ms, blank WebGL 2 page ` +
                `${b.toFixed(0)} ms, ratio ${(g / b).toFixed(1)}`);
  } finally {
    await browser.close();
    await game.close();
    await blank.close();
    fs.rmSync(blankDir, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
