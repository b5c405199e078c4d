// What a test needs to drive the game in the page and to judge what it shows: the script driver through
// Module.slugger, taps at points of the canvas with real touch or mouse input, waits on the game's
// `state`, and checks of screenshots.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { decodePng } = require('./png');

// Evaluates `fn(...args)` in the page. Puppeteer's own evaluation counts as a gesture of the player, which
// lets the page start its sound; on a page given `page.quiet` (a CDP session of it, see quietly) the
// evaluation is made as no gesture, so only the test's real touches count.
async function run(page, fn, ...args) {
  if (!page.quiet) return page.evaluate(fn, ...args);
  const { result, exceptionDetails } = await page.quiet.send('Runtime.evaluate', {
    expression: `(${fn})(...${JSON.stringify(args)})`, awaitPromise: true, returnByValue: true, userGesture: false,
  });
  if (exceptionDetails) {
    throw new Error((exceptionDetails.exception && exceptionDetails.exception.description) || exceptionDetails.text);
  }
  return result.value;
}

// Makes every helper here evaluate in `page` without a gesture.
async function quietly(page) {
  page.quiet = await page.createCDPSession();
  return page;
}

// Runs one line of the script driver in the page; the parsed answer, or null for a line that answers
// nothing. An answer with "error" throws, naming the line.
async function script(page, line) {
  const text = await run(page, async (l) => {
    if (!window.Module || !window.Module.slugger) throw new Error('the game is not running (no Module.slugger)');
    return String(await window.Module.slugger.script(l));
  }, line);
  const lines = text.split('\n').filter((l) => l.trim() !== '');
  if (lines.length === 0) return null;
  const answers = lines.map((l) => JSON.parse(l));
  for (const answer of answers) {
    if (answer && answer.error) throw new Error(`script "${line}": ${answer.error}`);
  }
  return answers.length === 1 ? answers[0] : answers;
}

// Waits until the game has set Module.slugger.
async function waitForGame(page, timeout = 60000) {
  if (!page.quiet) {
    await page.waitForFunction(() => !!(window.Module && window.Module.slugger), { timeout, polling: 100 });
    return;
  }
  const end = Date.now() + timeout;
  while (!(await run(page, () => !!(window.Module && window.Module.slugger)))) {
    if (Date.now() > end) throw new Error(`the game did not start within ${timeout} ms`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// Asks for `state` until `predicate(state)` holds; that state. The page runs the game's frames by itself
// meanwhile. On time-out the error carries the last state seen.
async function waitForState(page, predicate, { timeout = 60000, every = 200, what = 'the state' } = {}) {
  const end = Date.now() + timeout;
  let last = null;
  for (;;) {
    last = await script(page, 'state');
    if (predicate(last)) return last;
    if (Date.now() > end) {
      throw new Error(`timed out waiting for ${what}; last state: ${JSON.stringify(last).slice(0, 2000)}`);
    }
    await new Promise((resolve) => setTimeout(resolve, every));
  }
}

// The canvas's box on the page, in CSS pixels.
function canvasBox(page) {
  return run(page, () => {
    const box = document.getElementById('canvas').getBoundingClientRect();
    return { x: box.left, y: box.top, width: box.width, height: box.height };
  });
}

// Taps the canvas at fractions of its width and height, y up as in the driver's `tap`: with a real touch
// (the page must be set up with hasTouch) or a mouse click.
async function tapCanvas(page, fx, fy, { touch = true } = {}) {
  const box = await canvasBox(page);
  const x = box.x + fx * box.width, y = box.y + (1 - fy) * box.height;
  if (touch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}

// The game's interface is laid out 640 units across the screen, its origin at the middle, y up; `find`
// reports a widget's place in those units. A point of them as fractions of the canvas, y up.
const LAYOUT_WIDTH = 640;
function layoutToCanvas([x, y], box) {
  const layoutHeight = LAYOUT_WIDTH * box.height / box.width;
  return [0.5 + x / LAYOUT_WIDTH, 0.5 + y / layoutHeight];
}

// The box a widget placed at `position` with `size` (in layout units) covers on `screen`, a box of the
// screenshot's pixels, y down.
function layoutBox([x, y], [width, height], screen) {
  const scale = screen.width / LAYOUT_WIDTH;
  const [fx, fy] = layoutToCanvas([x, y], screen);
  return {
    x: Math.round(screen.x + fx * screen.width - width * scale / 2),
    y: Math.round(screen.y + (1 - fy) * screen.height - height * scale / 2),
    width: Math.round(width * scale),
    height: Math.round(height * scale),
  };
}

// Whether `box` lies wholly inside `screen` (both boxes of screenshot pixels, y down).
function within(box, screen) {
  return box.x >= screen.x && box.y >= screen.y &&
    box.x + box.width <= screen.x + screen.width && box.y + box.height <= screen.y + screen.height;
}

// The box of screenshot pixels the sprite of the object at PATH covers on `screen`, and its layout place.
async function spriteBox(page, objectPath, screen) {
  const found = await script(page, `find ${objectPath}`);
  const sprite = found.components && found.components.Sprite;
  if (!found.active || !sprite) throw new Error(`${objectPath} shows no sprite: ${JSON.stringify(found)}`);
  return { box: layoutBox(sprite.position, sprite.size, screen), position: sprite.position };
}

// Taps the middle of the object at PATH (a path or a bare name, as the driver's `click` takes it) with a
// real touch, as a player would, where the driver's `click` would skip the input.
async function tapObject(page, objectPath, options) {
  const found = await script(page, `find ${objectPath}`);
  const placed = Object.values(found.components || {}).find((c) => c && Array.isArray(c.position));
  if (!found.active || !placed) throw new Error(`${objectPath} is not shown: ${JSON.stringify(found)}`);
  const [fx, fy] = layoutToCanvas(placed.position, await canvasBox(page));
  await tapCanvas(page, fx, fy, options);
}

// Where screenshots go; CI keeps this folder as its artefacts.
function shotsDir() {
  const dir = process.env.SLUGGER_SHOTS_DIR || path.resolve(__dirname, '..', '..', '..', 'build', 'browser-shots');
  fs.mkdirSync(dir, { recursive: true });
  return dir;
}

// Takes a screenshot of the page, keeps it as NAME.png and gives its pixels.
async function shoot(page, name) {
  const file = path.join(shotsDir(), `${name}.png`);
  const bytes = await page.screenshot({ path: file });
  return decodePng(Buffer.from(bytes));
}

function luminance([r, g, b]) {
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

// Pixels of `image` in `box` (CSS pixels times `scale`), every `step`th in each direction.
function samples(image, box, step = 2) {
  const out = [];
  const x1 = Math.min(image.width, box.x + box.width), y1 = Math.min(image.height, box.y + box.height);
  for (let y = Math.max(0, box.y); y < y1; y += step) {
    for (let x = Math.max(0, box.x); x < x1; x += step) out.push(image.at(x, y));
  }
  return out;
}

// A box given in fractions of another (`from`, y down as on the screen).
function part(from, fx, fy, fw, fh) {
  return {
    x: Math.round(from.x + fx * from.width),
    y: Math.round(from.y + fy * from.height),
    width: Math.round(fw * from.width),
    height: Math.round(fh * from.height),
  };
}

// Problems with what `box` of `image` shows, as words; an empty list when it passes.
const checks = {
  // Something is drawn: more than a handful of colours and some spread of brightness.
  notBlank(image, box) {
    const pixels = samples(image, box, 4);
    const colours = new Set(pixels.map(([r, g, b]) => (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3)));
    const light = pixels.map(luminance);
    const mean = light.reduce((a, b) => a + b, 0) / light.length;
    const spread = Math.sqrt(light.reduce((a, l) => a + (l - mean) * (l - mean), 0) / light.length);
    const problems = [];
    if (colours.size < 16) problems.push(`only ${colours.size} colours`);
    if (spread < 8) problems.push(`hardly any contrast (brightness spread ${spread.toFixed(1)})`);
    return problems;
  },
  // The top of the box is mostly sky: blue well above red.
  skyAtTop(image, box) {
    const pixels = samples(image, part(box, 0, 0, 1, 0.06), 3);
    const blue = pixels.filter(([r, g, b]) => b > r + 40 && b > 150).length;
    return blue >= pixels.length * 0.6 ? [] : [`only ${blue} of ${pixels.length} pixels at the top are sky`];
  },
  // Text stands in the box: bright letter fill next to a dark outline, both a fair share of it.
  textIn(image, box) {
    const pixels = samples(image, box, 1);
    const bright = pixels.filter((p) => luminance(p) > 200).length;
    const dark = pixels.filter((p) => luminance(p) < 70).length;
    const problems = [];
    if (bright < pixels.length * 0.03) problems.push(`little bright letter fill (${bright} of ${pixels.length})`);
    if (dark < pixels.length * 0.02) problems.push(`little dark outline (${dark} of ${pixels.length})`);
    return problems;
  },
};

// Where the title's labels stand on its screen, in fractions of it (y down): the game's name, and the
// PLAY button's word.
const TITLE_LABELS = {
  name: [0.05, 0.24, 0.9, 0.07],
  play: [0.35, 0.58, 0.3, 0.06],
};

module.exports = { TITLE_LABELS, run, quietly, script, waitForGame, waitForState, canvasBox, tapCanvas, layoutBox, within, spriteBox, tapObject, shotsDir, shoot, part, checks };
