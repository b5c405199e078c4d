// The page in a real browser: headless chromium with SwiftShader's WebGL 2, against the local server.
// The page's own behaviour is tested with a stand-in for the game's module (fixtures/stand_in_module.js);
// the whole game is tested against the browser build's site when one is given (SLUGGER_SITE).
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { describe, it, before, after } = require('node:test');
const { KnownDevices } = require('puppeteer-core');

const { launch, openPage } = require('./lib/browser');
const { serve } = require('./lib/server');
const { buildStandInSite, stamp, linkShell } = require('./lib/site');
const { decodePng } = require('./lib/png');
const game = require('./lib/game');
const sound = require('./lib/sound');

const ICONS = process.env.SLUGGER_ICONS;
const PANEL = [0x1f, 0x2a, 0x44];
const SKY = [0x4f, 0xb3, 0xff];
const GRASS = [0x5c, 0xbf, 0x4a];

function near(actual, expected, tolerance = 6) {
  return expected.every((c, i) => Math.abs(actual[i] - c) <= tolerance);
}

// Two animation frames: whatever a resize changed has been laid out and drawn.
function settle(page) {
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

function noticeShown(page) {
  return page.evaluate(() => {
    const notice = document.getElementById('notice');
    if (notice.hidden) return null;
    return {
      kind: notice.dataset.kind,
      title: document.getElementById('notice-title').textContent,
      body: document.getElementById('notice-body').textContent,
      detail: document.getElementById('notice-detail').textContent,
      closable: !document.getElementById('notice-close').hidden,
      images: notice.querySelectorAll('img').length,
    };
  });
}

// The stand-in's site served and a browser to open it in, for the suite this is called in: made before its
// tests, taken down after them. `flags` go to the browser.
function standInSite(flags = []) {
  const made = {};
  before(async () => {
    assert.ok(ICONS, 'SLUGGER_ICONS must name the folder of the icons art_gen painted (tests/browser/run sets it)');
    made.site = fs.mkdtempSync(path.join(os.tmpdir(), 'slugger-site-'));
    buildStandInSite(made.site, ICONS, 'stand-in-1');
    made.server = await serve(made.site);
    made.browser = await launch(flags);
  });
  after(async () => {
    if (made.browser) await made.browser.close();
    if (made.server) await made.server.close();
    if (made.site) fs.rmSync(made.site, { recursive: true, force: true });
  });
  return made;
}

describe('the page shell', () => {
  it('links as the build links it: one placeholder, inside the held template, no line the build would take for a directive', () => {
    const linked = linkShell();
    const template = linked.slice(linked.indexOf('<template id="game-script">'), linked.indexOf('</template>'));
    assert.match(template, /<script async type="text\/javascript" src="slugger.js"><\/script>/);
    assert.equal(linked.split('slugger.js"></script>').length, 2, 'the game\'s script stands once, in the template');
  });
});

describe('the page with a stand-in for the game', () => {
  const made = standInSite();
  let site, server, browser;
  before(() => ({ site, server, browser } = made));

  it('shows the loading line with its progress until the game runs, then the canvas alone', async () => {
    const page = await openPage(browser, server.origin, { width: 540, height: 960 });
    await page.evaluateOnNewDocument(() => {
      window.statusSeen = [];
      new MutationObserver(() => {
        const status = document.querySelector('div#loading .status');
        const words = status && status.textContent;
        if (words && window.statusSeen[window.statusSeen.length - 1] !== words) window.statusSeen.push(words);
      }).observe(document, { subtree: true, childList: true, characterData: true });
    });
    await page.goto(server.url());
    await game.waitForGame(page);
    const seen = await page.evaluate(() => window.statusSeen);
    // The download's share, then the steps after it.
    const download = seen.indexOf('Loading… 0%'), ready = seen.findIndex((s) => s.startsWith('Getting ready'));
    assert.ok(download >= 0 && ready > download, `the loading line said: ${seen}`);
    assert.equal(await page.evaluate(() => document.getElementById('loading').hidden), true);
    assert.equal(await noticeShown(page), null);
    assert.deepEqual(page.outside, []);
    await page.close();
  });

  it('fills a portrait screen at its pixel ratio and letterboxes a landscape one, following every resize', async () => {
    const page = await openPage(browser, server.origin, { width: 540, height: 960 });
    await page.goto(server.url());
    await game.waitForGame(page);
    const cases = [
      { viewport: { width: 540, height: 960, deviceScaleFactor: 1 }, box: [0, 0, 540, 960], buffer: [540, 960],
        shot: 'page-portrait-540x960' },
      { viewport: { width: 1280, height: 720, deviceScaleFactor: 1 }, box: [437, 0, 405, 720], buffer: [405, 720],
        shot: 'page-landscape-1280x720' },
      // A phone taller than 9:16 is filled whole; a pixel ratio of 2 doubles the drawing buffer.
      { viewport: { width: 390, height: 844, deviceScaleFactor: 2 }, box: [0, 0, 390, 844], buffer: [780, 1688] },
      // The same phone turned on its side.
      { viewport: { width: 844, height: 390, deviceScaleFactor: 2, isLandscape: true }, box: [312, 0, 219, 390],
        buffer: [438, 780] },
    ];
    for (const c of cases) {
      await page.setViewport(c.viewport);
      await settle(page);
      const box = await game.canvasBox(page);
      const label = `${c.viewport.width}x${c.viewport.height}@${c.viewport.deviceScaleFactor}`;
      assert.deepEqual([box.x, box.y, box.width, box.height], c.box, `canvas box at ${label}`);
      const state = await game.script(page, 'state');
      assert.deepEqual(state.standIn.canvas, c.buffer, `drawing buffer at ${label}`);
      if (!c.shot) continue;
      const image = await game.shoot(page, c.shot);
      const [x, , w, h] = c.box;
      // Sky at the top and grass at the bottom of the column, edge to edge; the panel colour beside it.
      for (const [px, py, colour] of [[x + 1, 1, SKY], [x + w - 2, 1, SKY], [x + 1, h - 2, GRASS], [x + w - 2, h - 2, GRASS]]) {
        assert.ok(near(image.at(px, py), colour), `${label}: ${image.at(px, py)} at ${px},${py}`);
      }
      if (x > 0) {
        for (const [px, py] of [[1, h / 2], [x - 1, h / 2], [x + w + 1, h / 2], [c.viewport.width - 2, 1]]) {
          assert.ok(near(image.at(px, py), PANEL), `${label}: side band ${image.at(px, py)} at ${px},${py}`);
        }
      }
    }
    // Nothing to scroll at any of these sizes.
    const overflow = await page.evaluate(() => [document.scrollingElement.scrollWidth > innerWidth,
                                                document.scrollingElement.scrollHeight > innerHeight]);
    assert.deepEqual(overflow, [false, false]);
    await page.close();
  });

  it('keeps every touch for the game: no scrolling, no zoom, no selection, no long-press menu', async () => {
    const page = await openPage(browser, server.origin,
                                { width: 540, height: 960, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    await page.goto(server.url());
    await game.waitForGame(page);
    const cdp = await page.createCDPSession();
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    // A swipe up the screen, as a player scrolling would.
    await touch('touchStart', [{ x: 270, y: 800 }]);
    for (let y = 760; y >= 200; y -= 40) await touch('touchMove', [{ x: 270, y }]);
    await touch('touchEnd', []);
    // Two fingers spreading apart (which zooms a page that allows it fivefold), and a double tap.
    await touch('touchStart', [{ x: 250, y: 480, id: 1 }, { x: 290, y: 480, id: 2 }]);
    for (let d = 40; d < 300; d += 20) await touch('touchMove', [{ x: 270 - d, y: 480, id: 1 }, { x: 270 + d, y: 480, id: 2 }]);
    await touch('touchEnd', []);
    await page.touchscreen.tap(270, 300);
    await page.touchscreen.tap(270, 300);
    await settle(page);
    const view = await page.evaluate(() => ({
      scrollX, scrollY, scale: visualViewport.scale, offsetTop: visualViewport.offsetTop,
      selection: String(document.getSelection()),
      touchAction: getComputedStyle(document.getElementById('canvas')).touchAction,
      userSelect: getComputedStyle(document.body).userSelect,
    }));
    assert.deepEqual(view, { scrollX: 0, scrollY: 0, scale: 1, offsetTop: 0, selection: '', touchAction: 'none',
                             userSelect: 'none' });
    // A long press asks for the context menu; the page turns it down.
    const menuRefused = await page.evaluate(() => {
      const event = new MouseEvent('contextmenu', { bubbles: true, cancelable: true, clientX: 270, clientY: 480 });
      return !document.getElementById('canvas').dispatchEvent(event);
    });
    assert.equal(menuRefused, true);
    // Every one of those touches reached the game, and a tap lands where the test puts it: at a point of
    // the canvas, or on a button found by the driver (640 units across, y up from the middle).
    const lastTap = async () => (await game.script(page, 'taps')).taps.pop();
    await game.tapCanvas(page, 0.25, 0.75);
    const atPoint = await lastTap();
    assert.equal(atPoint.type, 'touch');
    assert.ok(Math.abs(atPoint.x - 0.25) < 0.01 && Math.abs(atPoint.y - 0.75) < 0.01, JSON.stringify(atPoint));
    await game.tapObject(page, 'ButtonTest');
    const onButton = await lastTap();
    const expected = [0.5 - 205 / 640, 0.5 - 330 / (640 * 960 / 540)];
    assert.ok(Math.abs(onButton.x - expected[0]) < 0.01 && Math.abs(onButton.y - expected[1]) < 0.01,
              `${JSON.stringify(onButton)} for ${expected}`);
    await page.close();
  });

  it('goes fullscreen on request from a corner button that stands beside the game on a wide screen', async () => {
    const page = await openPage(browser, server.origin, { width: 1280, height: 720 });
    await page.goto(server.url());
    await game.waitForGame(page);
    const button = async () => page.evaluate(() => {
      const element = document.getElementById('fullscreen');
      const box = element.getBoundingClientRect();
      return { hidden: element.hidden, right: box.right, bottom: box.bottom };
    });
    const wide = await button();
    const column = await game.canvasBox(page);
    assert.equal(wide.hidden, false);
    assert.ok(wide.right < column.x, `the button (right edge ${wide.right}) stands left of the game (${column.x})`);
    await page.click('#fullscreen');
    // The button steps aside once the browser has told the page (on its next frame).
    await page.waitForFunction(() => document.fullscreenElement === document.documentElement &&
                                     document.getElementById('fullscreen').hidden, { timeout: 5000 });
    await page.evaluate(() => document.exitFullscreen());
    await page.waitForFunction(() => !document.getElementById('fullscreen').hidden, { timeout: 5000 });
    await page.close();
  });

  it('lets the sound play from the first tap on', async () => {
    // A context of its own: the browser lets a site play sound once it has been tapped anywhere before.
    const context = await browser.createBrowserContext();
    const page = await openPage(context, server.origin, { width: 540, height: 960, hasTouch: true });
    // Looked at without a gesture of its own, as puppeteer's own evaluation would count as one.
    const cdp = await page.createCDPSession();
    const audio = async () => (await cdp.send('Runtime.evaluate', {
      expression: 'window.Module && Module.slugger && Module.SDL2 ? Module.SDL2.audioContext.state : null',
      returnByValue: true, userGesture: false,
    })).result.value;
    const waitFor = async (wanted) => {
      const end = Date.now() + 10000;
      let state = null;
      while ((state = await audio()) !== wanted && Date.now() < end) await new Promise((r) => setTimeout(r, 50));
      return state;
    };
    await page.goto(server.url());
    assert.equal(await waitFor('suspended'), 'suspended');
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 270, y: 480 }] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    assert.equal(await waitFor('running'), 'running');
    await context.close();
  });

  it('says once that progress will not be kept, and the game plays on', async () => {
    const page = await openPage(browser, server.origin, { width: 540, height: 960 });
    await page.goto(server.url('?storage=refused'));
    await game.waitForGame(page);
    const shown = await noticeShown(page);
    assert.equal(shown.kind, 'storage');
    assert.equal(shown.title, 'Progress will not be kept');
    assert.match(shown.detail, /IndexedDB could not be opened/);
    assert.equal(shown.closable, true);
    await game.shoot(page, 'page-storage-notice');
    await page.click('#notice-close');
    assert.equal(await noticeShown(page), null);
    // The stand-in reports the refusal again on its thirtieth frame, as a failed save does.
    const { standIn } = await game.waitForState(page, (s) => s.standIn.frames > 40, { what: 'forty frames' });
    assert.ok(standIn.frames > 40);
    assert.equal(await noticeShown(page), null);
    await page.close();
  });

  // The checks the whole game's screenshots go through, on screens whose answer is known: two flat
  // colours are blank, a message's title is text, the grass under it is not.
  it('tells a drawn screen from a blank one, and text from a plain ground', async () => {
    const page = await openPage(browser, server.origin, { width: 540, height: 960 });
    await page.goto(server.url());
    await game.waitForGame(page);
    await page.evaluate(() => window.sluggerNotice('storage', ''));
    await settle(page);
    const image = await game.shoot(page, 'page-checks');
    const screen = await game.canvasBox(page);
    const title = await page.evaluate(() => {
      const box = document.getElementById('notice-title').getBoundingClientRect();
      return { x: Math.round(box.left), y: Math.round(box.top), width: Math.round(box.width), height: Math.round(box.height) };
    });
    assert.deepEqual(game.checks.skyAtTop(image, screen), []);
    assert.deepEqual(game.checks.textIn(image, title), []);
    assert.notDeepEqual(game.checks.textIn(image, game.part(screen, 0, 0.52, 1, 0.04)), []);
    const blank = await openPage(browser, server.origin, { width: 540, height: 960 });
    await blank.goto(server.url());
    await game.waitForGame(blank);
    assert.notDeepEqual(game.checks.notBlank(await game.shoot(blank, 'page-blank'), screen), []);
    await blank.close();
    await page.close();
  });

  it('puts the caller\'s detail on the page as text, never as markup', async () => {
    const page = await openPage(browser, server.origin, { width: 540, height: 960 });
    await page.goto(server.url());
    await game.waitForGame(page);
    const detail = '<img src="x" onerror="window.injected = 1"> failed';
    await page.evaluate((d) => window.sluggerNotice('storage', d), detail);
    await settle(page);
    const shown = await noticeShown(page);
    assert.equal(shown.detail, detail);
    assert.equal(shown.images, 0);
    assert.equal(await page.evaluate(() => window.injected), undefined);
    await page.close();
  });

  it('holds a valid web app manifest whose icons are there, of their stated sizes', async () => {
    const page = await openPage(browser, server.origin, { width: 540, height: 960 });
    await page.goto(server.url());
    const cdp = await page.createCDPSession();
    const { errors, data } = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    const manifest = JSON.parse(data);
    assert.equal(manifest.name, 'Skyline Slugger');
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'portrait');
    assert.ok(manifest.short_name.length <= 12, 'a short name that fits under a home-screen icon');
    for (const colour of [manifest.theme_color, manifest.background_color]) assert.match(colour, /^#[0-9A-F]{6}$/i);
    assert.ok(manifest.icons.some((icon) => icon.purpose === 'maskable'));
    for (const icon of manifest.icons) {
      const bytes = await page.evaluate(async (src) => {
        const response = await fetch(src);
        return response.ok ? Array.from(new Uint8Array(await response.arrayBuffer())) : null;
      }, icon.src);
      assert.ok(bytes, `${icon.src} is served`);
      const image = decodePng(Buffer.from(bytes));
      assert.equal(`${image.width}x${image.height}`, icon.sizes, icon.src);
    }
    await page.close();
  });

  it('keeps the game for offline play, and a new build replaces the kept one', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, server.origin, { width: 540, height: 960 });
    const kept = () => page.evaluate(async () => {
      const names = await caches.keys();
      const files = {};
      for (const name of names) files[name] = (await (await caches.open(name)).keys()).map((r) => r.url);
      return files;
    });
    const controlled = () => page.waitForFunction(() => !!navigator.serviceWorker.controller, { timeout: 20000 });
    await page.goto(server.url());
    await game.waitForGame(page);
    await controlled();
    const first = await kept();
    assert.deepEqual(Object.keys(first), ['slugger-stand-in-1']);
    // The game's files, and every icon the manifest or the page names.
    const icons = await page.evaluate(async () => {
      const manifest = await (await fetch('manifest.webmanifest')).json();
      const linked = Array.from(document.querySelectorAll('link[rel~="icon"], link[rel="apple-touch-icon"]'));
      return [...manifest.icons.map((icon) => icon.src), ...linked.map((link) => link.getAttribute('href'))];
    });
    for (const file of ['', 'slugger.js', 'slugger.wasm', 'slugger.data', 'manifest.webmanifest', ...icons]) {
      assert.ok(first['slugger-stand-in-1'].includes(server.url(file)), `${file || 'the page'} is kept`);
    }

    // The network cut: the page, the module and its files all come from the kept copy.
    await page.setOfflineMode(true);
    const asked = server.requests.length;
    await page.reload();
    await game.waitForGame(page);
    assert.equal((await game.script(page, 'state')).standIn.build, 'stand-in-1');
    assert.deepEqual(server.requests.slice(asked), [], 'nothing reached the server offline');
    await game.shoot(page, 'page-offline');
    await page.setOfflineMode(false);

    // A new build: the next visit installs its worker, which keeps the new files in place of the old.
    stamp(site, 'stand-in-2');
    await page.reload();
    await page.waitForFunction(async () => {
      const names = await caches.keys();
      return names.length === 1 && names[0] === 'slugger-stand-in-2';
    }, { timeout: 20000, polling: 200 });
    await page.reload();
    await game.waitForGame(page);
    assert.equal((await game.script(page, 'state')).standIn.build, 'stand-in-2');
    assert.deepEqual(page.outside, []);
    stamp(site, 'stand-in-1');
    await context.close();
  });

  it('keeps nothing with a worker the build did not stamp, so no build is held for ever', async () => {
    stamp(site, '__SLUGGER_BUILD_ID__');
    const context = await browser.createBrowserContext();
    const page = await openPage(context, server.origin, { width: 540, height: 960 });
    try {
      await page.goto(server.url());
      await game.waitForGame(page);
      await page.waitForFunction(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        return !!(registration && registration.active);
      }, { timeout: 20000, polling: 200 });
      assert.deepEqual(await page.evaluate(() => caches.keys()), []);
    } finally {
      stamp(site, 'stand-in-1');
      await context.close();
    }
  });
});

describe('a browser without WebGL', () => {
  const made = standInSite(['--disable-webgl', '--disable-3d-apis']);
  let server, browser;
  before(() => ({ server, browser } = made));

  it('says in plain words that the game needs WebGL 2, and downloads nothing of the game', async () => {
    const page = await openPage(browser, server.origin, { width: 540, height: 960 });
    await page.goto(server.url(), { waitUntil: 'networkidle0' });
    const shown = await noticeShown(page);
    assert.equal(shown.kind, 'webgl');
    assert.equal(shown.title, 'This browser cannot run the game');
    assert.match(shown.body, /needs WebGL 2/);
    assert.match(shown.body, /reload the page/);
    assert.equal(shown.closable, false);
    assert.equal(await page.evaluate(() => document.getElementById('loading').hidden), true);
    await game.shoot(page, 'page-no-webgl');
    const fetched = server.requests.filter((p) => /slugger\.(js|wasm|data)$|sw\.js$/.test(p));
    assert.deepEqual(fetched, []);
    assert.equal(await page.evaluate(async () => (await navigator.serviceWorker.getRegistrations()).length), 0);
    await page.close();
  });
});

// THE WHOLE GAME IN THE BROWSER: runs against the browser build's site (SLUGGER_SITE, the folder the build
// writes), once there is one.
describe('the whole game in the browser', { skip: !process.env.SLUGGER_SITE && 'no SLUGGER_SITE: the page alone was tested' }, () => {
  let server, browser;

  before(async () => {
    server = await serve(process.env.SLUGGER_SITE);
    browser = await launch();
  });

  after(async () => {
    if (browser) await browser.close();
    if (server) await server.close();
  });

  it('starts, answers the script driver and draws its first screen', async () => {
    const page = await openPage(browser, server.origin, { width: 540, height: 960, hasTouch: true });
    await page.goto(server.url());
    await game.waitForGame(page, 120000);
    const state = await game.waitForState(page, (s) => s.game && s.game.State === 'Waiting', { what: 'the title' });
    assert.equal(state.game.State, 'Waiting');
    const image = await game.shoot(page, 'game-first-screen');
    const screen = await game.canvasBox(page);
    assert.deepEqual(game.checks.notBlank(image, screen), []);
    assert.deepEqual(page.outside, []);
    await page.close();
  });

  // Consent with a real touch, as a player answers it, and upgraded power, so that the balls leave the
  // stadium and fly on over the city; the title again, after a reload, in a scripted page.
  async function titleWithPower(page) {
    await game.tapObject(page, 'UI/Consent/Frame/Popup0/ButtonAccept');
    await game.script(page, 'wait 0.5');
    assert.equal((await game.script(page, 'find UI/Consent/Frame/Popup0/ButtonAccept')).active, false);
    await game.script(page, 'user set PowerLevel 40');
    await game.script(page, 'reload');
    await game.script(page, 'wait 1.5');
  }

  // PLAY with a real touch, then the driver's bot plays until its first home run is over the city; the
  // state at that moment.
  async function flyOverCity(page) {
    await game.tapObject(page, 'ButtonPlay');
    await game.script(page, 'wait 0.2');
    assert.equal((await game.script(page, 'state')).game.State, 'Playing');
    await game.script(page, 'autoplay on 0');
    for (let step = 0; step < 1200; step++) {
      await game.script(page, 'wait 0.1');
      const state = await game.script(page, 'state');
      const ball = state.ball;
      if (ball && ball.state === 'Hit' && ball.WillHomeRun && ball.position[2] > 140) return state;
    }
    assert.fail('no ball flew over the city');
  }

  // Answers every pop-up between the last ball and the results the way a player who wants the results
  // would (later, no thanks, next), until the results' claim button shows.
  async function answerUntilResults(page) {
    for (let step = 0; step < 40; step++) {
      const claim = await game.script(page, 'find UI/Results/Panel/ButtonGetCoin').catch(() => null);
      if (claim && claim.active) return;
      for (const name of ['ButtonLater', 'ButtonNoThanks', 'ButtonNext', 'ButtonUse']) {
        const shown = await game.script(page, `find ${name}`).catch(() => null);
        if (shown && shown.active) {
          await game.script(page, `click ${name}`);
          break;
        }
      }
      await game.script(page, 'wait 1');
    }
    throw new Error('the results never showed');
  }

  it('plays a game from the title to the results and keeps the coins over a reload', async () => {
    const page = await openPage(browser, server.origin, { width: 540, height: 960, hasTouch: true });
    // Scripted, the page's frames advance only with the script's lines, as a desktop script run's do.
    await page.goto(server.url('?scripted&seed=3'));
    await game.waitForGame(page, 120000);
    await game.script(page, 'wait 0.5');
    const screen = await game.canvasBox(page);

    await titleWithPower(page);
    const title = await game.shoot(page, 'game-title');
    assert.deepEqual(game.checks.notBlank(title, screen), []);
    assert.deepEqual(game.checks.skyAtTop(title, screen), []);
    for (const [name, box] of Object.entries(game.TITLE_LABELS)) {
      assert.deepEqual(game.checks.textIn(title, game.part(screen, ...box)), [], name);
    }
    await flyOverCity(page);
    const flight = await game.shoot(page, 'game-flight-over-city');
    assert.deepEqual(game.checks.notBlank(flight, screen), []);  // the chase camera looks down on the blocks

    let ended = null;
    for (let step = 0; step < 240 && !ended; step++) {
      await game.script(page, 'wait 0.5');
      const state = await game.script(page, 'state');
      if (state.game.State === 'Ending') ended = state;
    }
    assert.ok(ended, 'the game never ended');
    assert.equal(ended.game.ScoreList.length, 5);
    // What the desktop's headless run of this seed and these inputs scores (the taps as the driver's `tap`
    // at the same places): the page's scripted frames, its first one included, are the desktop's.
    assert.deepEqual(ended.game.ScoreList, [206, 300, 316, 341, 402]);
    await answerUntilResults(page);
    const results = await game.shoot(page, 'game-results');
    assert.deepEqual(game.checks.notBlank(results, screen), []);

    // The plain claim, with a real touch; the coins are kept at the tap.
    const before = (await game.script(page, 'state')).user;
    await game.tapObject(page, 'UI/Results/Panel/ButtonGetCoin');
    await game.script(page, 'wait 3');
    const after = (await game.script(page, 'state')).user;
    assert.ok(after.Coins > before.Coins, `the claim paid nothing (${before.Coins} -> ${after.Coins})`);

    // A reload of the page finds the coins and the level where the game left them.
    await page.reload();
    await game.waitForGame(page, 120000);
    await game.script(page, 'wait 0.5');
    const reloaded = (await game.script(page, 'state')).user;
    assert.equal(reloaded.Coins, after.Coins);
    assert.equal(reloaded.CurrentLevel, after.CurrentLevel);
    assert.ok(reloaded.CurrentLevel > 1, 'the game levelled up');
    assert.deepEqual(page.outside, []);
    await page.close();
  });

  // The page's frames follow its animation frames, held to the player's frame rate: at 30 a second the
  // game runs about one frame in two of a 60 Hz beat, and no more than 30 a second on any beat; as the
  // display refreshes it runs one at each. The choice holds from the next frame.
  it('holds the player\'s frame rate by skipping the animation frames that come too early', async () => {
    // A small page, so that the software rasteriser keeps up with the display's beat.
    const page = await openPage(browser, server.origin, { width: 135, height: 240 });
    await page.goto(server.url('?seed=3'));
    await game.waitForGame(page, 120000);
    await game.waitForState(page, (s) => s.game && s.game.State === 'Waiting', { what: 'the title' });
    // Game frames and animation frames counted over two seconds of the page's own time.
    const count = () => game.run(page, async () => {
      const frame = async () => JSON.parse(await window.Module.slugger.script('state')).frame;
      let beats = 0;
      const counting = (now) => { beats += 1; if (now < end) requestAnimationFrame(counting); };
      const start = performance.now();
      const end = start + 2000;
      const first = await frame();
      requestAnimationFrame(counting);
      await new Promise((resolve) => setTimeout(resolve, 2000));
      const seconds = (performance.now() - start) / 1000;
      return { frames: (await frame()) - first, beats, seconds };
    });
    await game.script(page, 'option frame-rate 30');
    const held = await count();
    await game.script(page, 'option frame-rate display');
    const every = await count();
    const perSecond = (c) => c.frames / c.seconds;
    assert.ok(perSecond(held) <= 31, `held to 30: ${JSON.stringify(held)}`);
    assert.ok(held.frames <= held.beats * 0.6 + 2, `held to 30, one frame in two at most: ${JSON.stringify(held)}`);
    assert.ok(every.frames >= every.beats * 0.9, `as the display refreshes, a frame a beat: ${JSON.stringify(every)}`);
    assert.deepEqual(page.outside, []);
    await page.close();
  });

  // Headless chromium on Linux has no share sheet, so a share reaches the browser's own clipboard.
  it('puts a share from the title on the browser\'s clipboard', async () => {
    await browser.defaultBrowserContext().overridePermissions(server.origin, ['clipboard-read', 'clipboard-write',
                                                                            'clipboard-sanitized-write']);
    const page = await openPage(browser, server.origin, { width: 540, height: 960, hasTouch: true });
    await page.goto(server.url('?scripted&seed=3'));
    await game.waitForGame(page, 120000);
    await game.script(page, 'wait 0.5');
    const consent = await game.script(page, 'find UI/Consent/Frame/Popup0/ButtonAccept').catch(() => null);
    if (consent && consent.active) await game.tapObject(page, 'UI/Consent/Frame/Popup0/ButtonAccept');
    await game.script(page, 'wait 0.5');
    await game.tapObject(page, 'UI/Title/ButtonShare');
    await game.script(page, 'wait 1.5');  // the share leaves a second after the tap, with its screenshot
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.match(copied, /#SkylineSlugger/, page.logs.join('\n'));
    await page.close();
  });
  // Real time here, not scripted: sound is mixed by the browser's clock, whatever the frames do. Every
  // look into the page is made as no gesture of the player's, so that only the test's touches count.
  it('is silent until the first tap, then plays the title music, mutes it while hidden, and sounds the swing and the hit', async () => {
    const context = await browser.createBrowserContext();
    const page = await game.quietly(await openPage(context, server.origin, { width: 540, height: 960, hasTouch: true }));
    await sound.listen(page);
    const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
    const waitForContext = async (wanted) => {
      const end = Date.now() + 10000;
      while ((await sound.contextState(page)) !== wanted) {
        if (Date.now() > end) assert.fail(`the sound never became ${wanted}: ${await sound.contextState(page)}`);
        await pause(50);
      }
    };
    const audio = async () => (await game.script(page, 'state')).audio;
    await page.goto(server.url('?seed=3'));
    await game.waitForGame(page, 120000);
    // Music is off until the player turns it on; on, the title's piece plays, so far into a closed context.
    await game.script(page, 'user set IsMuteBGM false');
    assert.equal((await audio()).BGM, 'Tovarix_BGM');
    await pause(1000);
    assert.equal(await sound.contextState(page), 'suspended');
    assert.equal((await sound.since(page)).audible, 0);

    // The consent's button, with a real touch: the page lets the sound out.
    await game.tapObject(page, 'UI/Consent/Frame/Popup0/ButtonAccept');
    await waitForContext('running');
    await pause(1000);
    let heard = await sound.since(page);
    await pause(1000);
    assert.deepEqual((await audio()).SE, [], 'no effect plays over the title');
    heard = await sound.since(page, heard.mark);
    assert.ok(heard.blocks > 10 && heard.audible > heard.blocks / 2, `the title music: ${JSON.stringify(heard)}`);

    // Another tab in front: the game's page is hidden, and silent until it is back.
    const other = await context.newPage();
    await other.bringToFront();
    assert.equal(await game.run(page, () => document.hidden), true);
    await pause(300);  // what was already on its way out
    heard = await sound.since(page);
    await pause(1000);
    heard = await sound.since(page, heard.mark);
    assert.equal(heard.audible, 0, `sound while hidden: ${JSON.stringify(heard)}`);
    await page.bringToFront();
    await waitForContext('running');
    await pause(1000);
    heard = await sound.since(page, heard.mark);
    assert.ok(heard.audible > 10, `the music back in view: ${JSON.stringify(heard)}`);
    assert.equal(heard.audibleHidden, 0);
    await other.close();

    // The music off again, so that what sounds in play is the effects: the bot's swings and hits
    // are heard, and the quiet between pitches is silence.
    await game.script(page, 'user set IsMuteBGM true');
    assert.equal((await audio()).BGM, null);
    await game.tapObject(page, 'ButtonPlay');
    await game.script(page, 'autoplay on 0');
    let hit = 0, silences = 0;
    heard = await sound.since(page);
    for (let step = 0; step < 240 && !(hit > 0.1 && silences > 0); step++) {
      await pause(250);
      const effects = (await audio()).SE;
      heard = await sound.since(page, heard.mark);
      if (effects.includes('SE_Hit')) hit = Math.max(hit, heard.peak);
      if (effects.length === 0 && heard.blocks > 0 && heard.audible === 0) silences++;
    }
    assert.ok(hit > 0.1, `the hit's loudest sample was ${hit}`);
    assert.ok(silences > 0, 'never a quiet moment between the effects');
    assert.deepEqual(page.logs.filter((line) => line.startsWith('pageerror')), []);
    await context.close();
  });

  // What IDBFS keeps of the data directory: one record per file, keyed by its path, its bytes in
  // `contents`. Run in a page of the game's origin where the game is not running.
  const STORED = { database: '/data', store: 'FILE_DATA', prefs: '/data/prefs.sqlite3' };
  function storedFiles(page) {
    return page.evaluate((where) => new Promise((resolve, reject) => {
      const open = indexedDB.open(where.database);
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const files = {};
        const request = open.result.transaction([where.store], 'readonly').objectStore(where.store).openCursor();
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
          const cursor = request.result;
          if (!cursor) {
            open.result.close();
            resolve(files);
            return;
          }
          if (cursor.value.contents) files[cursor.key] = cursor.value.contents.length;
          cursor.continue();
        };
      };
    }), STORED);
  }

  it('sets a damaged stored database aside as the desktop does, plays on, and keeps the next save', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, server.origin, { width: 540, height: 960, hasTouch: true });
    await page.goto(server.url('?scripted&seed=3'));
    await game.waitForGame(page, 120000);
    await game.script(page, 'user set Coins 4321');
    // Leaving the page quits the game, which saves; a page of the same origin without the game then
    // writes over the database's file.
    await page.goto(server.url('manifest.webmanifest'));
    assert.ok((await storedFiles(page))[STORED.prefs] > 0, 'the store was kept');
    await page.evaluate((where) => new Promise((resolve, reject) => {
      const open = indexedDB.open(where.database);
      open.onsuccess = () => {
        const transaction = open.result.transaction([where.store], 'readwrite');
        const files = transaction.objectStore(where.store);
        const read = files.get(where.prefs);
        read.onsuccess = () => {
          files.put({ ...read.result, contents: new TextEncoder().encode('no database here '.repeat(500)) }, where.prefs);
        };
        transaction.oncomplete = () => { open.result.close(); resolve(); };
        transaction.onerror = transaction.onabort = () => reject(transaction.error || new Error('aborted'));
      };
      open.onerror = () => reject(open.error);
    }), STORED);

    page.logs.length = 0;
    await page.goto(server.url('?scripted&seed=3'));
    await game.waitForGame(page, 120000);
    await game.script(page, 'wait 0.5');
    const aside = page.logs.map((line) => /moved aside to (\S+),/.exec(line)).find(Boolean);
    assert.ok(aside, `the log says nothing of the damaged store:\n${page.logs.join('\n')}`);
    const setAside = aside[1];
    assert.match(setAside, /^\/data\/prefs\.sqlite3\.corrupt-\d{8}-\d{6}$/);
    assert.ok(page.logs.some((line) => line.includes(`${STORED.prefs}: is not a database; moved aside to ${setAside}, ` +
                                                     'starting with an empty store')), page.logs.join('\n'));
    // A fresh store: the coins of before are gone, and the game plays.
    assert.equal((await game.script(page, 'state')).user.Coins, 0);
    await game.script(page, 'click UI/Consent/Frame/Popup0/ButtonAccept');
    await game.script(page, 'wait 0.5');
    await game.tapObject(page, 'ButtonPlay');
    await game.script(page, 'wait 0.5');
    assert.equal((await game.script(page, 'state')).game.State, 'Playing');
    await game.script(page, 'user set Coins 99');

    // The set-aside file reaches IndexedDB beside the new store, which keeps the new save over a reload,
    // and is set aside once: the damaged bytes are not read again.
    await page.reload();
    await game.waitForGame(page, 120000);
    assert.equal((await game.script(page, 'state')).user.Coins, 99);
    const files = Object.keys(await storedFiles(page));
    assert.ok(files.includes(setAside), `${setAside} is not in IndexedDB: ${files}`);
    assert.deepEqual(files.filter((file) => /\.corrupt-\d{8}-\d{6}$/.test(file)), [setAside]);
    assert.deepEqual(page.outside, []);
    await context.close();
  });

  // A phone as its browser reports itself: 390 x 844 CSS pixels at a pixel ratio of 3, touch, a phone's
  // user agent. Screenshots are in device pixels.
  it('on a phone fills the screen at its pixel ratio with the title and a flight, letterboxes when turned, and keeps the top bar whole both ways', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, server.origin);
    await page.emulate(KnownDevices['iPhone 13']);
    const pixels = (box, ratio) => ({ x: Math.round(box.x * ratio), y: Math.round(box.y * ratio),
                                      width: Math.round(box.width * ratio), height: Math.round(box.height * ratio) });
    const buffer = () => game.run(page, () => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    await page.goto(server.url('?scripted&seed=3'));
    await game.waitForGame(page, 120000);
    await game.script(page, 'wait 0.5');
    const upright = await game.canvasBox(page);
    assert.deepEqual(upright, { x: 0, y: 0, width: 390, height: 844 });
    assert.deepEqual(await buffer(), [1170, 2532]);
    assert.deepEqual((await game.script(page, 'state')).screen.window, [1170, 2532]);

    await titleWithPower(page);
    const screen = pixels(upright, 3);
    const title = await game.shoot(page, 'game-phone-title');
    assert.equal(`${title.width}x${title.height}`, '1170x2532');
    assert.deepEqual(game.checks.notBlank(title, screen), []);
    assert.deepEqual(game.checks.skyAtTop(title, screen), []);
    // The labels stand where the game lays them out on this taller screen (found through the driver), and
    // the buttons at its edges are whole on it.
    for (const name of ['UI/Title/Logo/LogoText', 'UI/Title/ButtonPlay/Label']) {
      const { Label: label } = (await game.script(page, `find ${name}`)).components;
      const box = game.layoutBox(label.position, label.printedSize, screen);
      assert.deepEqual(game.checks.textIn(title, box), [], name);
    }
    for (const name of ['UI/Title/ButtonPlay', 'UI/Title/ButtonRanking', 'UI/Title/ButtonShare', 'UI/Title/ButtonHouseAd']) {
      const { box } = await game.spriteBox(page, name, screen);
      assert.ok(game.within(box, screen), `${name} at ${JSON.stringify(box)} on ${JSON.stringify(screen)}`);
    }
    await flyOverCity(page);
    const flight = await game.shoot(page, 'game-phone-flight-over-city');
    assert.deepEqual(game.checks.notBlank(flight, screen), []);
    // The top bar's level badge, which this tall screen's notch shift moves: whole on every screen the
    // phone turns to, and back where it was once turned upright again.
    const BADGE = 'UI/PlayHud/Top/LevelScore/LevelBadge';
    const badge = await game.spriteBox(page, BADGE, screen);
    assert.ok(game.within(badge.box, screen), `upright ${JSON.stringify(badge.box)} on ${JSON.stringify(screen)}`);

    // Turned on its side: a 9:16 column in the middle, the panel colour beside it.
    await page.emulate(KnownDevices['iPhone 13 landscape']);
    await settle(page);
    await game.script(page, 'wait 0.2');
    const turned = await game.canvasBox(page);
    assert.deepEqual(turned, { x: 312, y: 0, width: 219, height: 390 });
    assert.deepEqual(await buffer(), [657, 1170]);
    assert.deepEqual((await game.script(page, 'state')).screen.window, [657, 1170]);
    const side = await game.shoot(page, 'game-phone-landscape');
    const column = pixels(turned, 3);
    assert.deepEqual(game.checks.notBlank(side, column), []);
    for (const [px, py] of [[3, 600], [column.x - 3, 600], [column.x + column.width + 3, 600], [side.width - 3, 3]]) {
      assert.ok(near(side.at(px, py), PANEL), `side band ${side.at(px, py)} at ${px},${py}`);
    }
    const sideBadge = await game.spriteBox(page, BADGE, column);
    assert.ok(game.within(sideBadge.box, column), `turned ${JSON.stringify(sideBadge.box)} on ${JSON.stringify(column)}`);
    assert.deepEqual(game.checks.notBlank(side, sideBadge.box), [], 'the badge is drawn where it is placed');

    await page.emulate(KnownDevices['iPhone 13']);
    await settle(page);
    await game.script(page, 'wait 0.2');
    assert.deepEqual(await game.canvasBox(page), upright);
    assert.deepEqual(await buffer(), [1170, 2532]);
    const back = await game.shoot(page, 'game-phone-upright-again');
    assert.deepEqual(game.checks.notBlank(back, screen), []);
    const backBadge = await game.spriteBox(page, BADGE, screen);
    assert.deepEqual(backBadge.position, badge.position);
    assert.ok(game.within(backBadge.box, screen), `upright again ${JSON.stringify(backBadge.box)}`);
    assert.deepEqual(page.outside, []);
    await context.close();
  });
});
