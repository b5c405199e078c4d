// Debian's chromium, headless, drawing WebGL 2 in software (SwiftShader), with every kind of traffic of
// its own (updates, sync, safe browsing) switched off: a test run reaches nothing but the local server.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

const FLAGS = [
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  '--no-first-run',
  '--no-default-browser-check',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--disable-default-apps',
  '--disable-extensions',
  '--disable-domain-reliability',
  '--disable-client-side-phishing-detection',
  '--disable-features=Translate,OptimizationHints,MediaRouter,DialMediaRouteProvider',
  // No name resolves: whatever might still try to reach out fails at once, and the page's own server
  // is an address, 127.0.0.1, that needs no name.
  '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
  '--metrics-recording-only',
  '--no-pings',
  // Sound waits for a gesture on the page, as on a phone (headless chromium would play at once).
  '--autoplay-policy=document-user-activation-required',
];

// `extraFlags` such as ['--disable-webgl', '--disable-3d-apis'] for a browser without WebGL.
async function launch(extraFlags = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'slugger-chromium-'));
  const args = [...FLAGS, ...extraFlags, `--user-data-dir=${profile}`];
  // Chromium refuses its sandbox to root, which is who CI runs as.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args, pipe: true });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A page that records what it logs and fails loudly on any request that leaves `origin`.
async function openPage(browser, origin, viewport) {
  const page = await browser.newPage();
  if (viewport) await page.setViewport(viewport);
  page.outside = [];
  page.logs = [];
  page.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith(origin) && !/^(data|blob|about|chrome-error):/.test(url)) page.outside.push(url);
  });
  page.on('console', (message) => page.logs.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => page.logs.push(`pageerror: ${error.message}`));
  return page;
}

module.exports = { launch, openPage };
