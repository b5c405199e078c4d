// Plays a script in the browser build (headless chromium) one line at a time, as the page test does:
// node run_page.js SITE_DIR SCRIPT OUT  ->  OUT.out (the answers) and OUT.log (the console, with the trace).
const B = require("node:path").join(__dirname, "../../tests/browser/");
const fs = require('node:fs');
const { launch, openPage } = require(B + 'lib/browser');
const { serve } = require(B + 'lib/server');
const game = require(B + 'lib/game');
(async () => {
  const server = await serve(process.argv[2]);
  const browser = await launch();
  const page = await openPage(browser, server.origin, { width: 540, height: 960, hasTouch: true });
  await page.goto(server.url('?scripted&seed=3'));
  await game.waitForGame(page, 120000);
  const lines = fs.readFileSync(process.argv[3], 'utf8').split('\n').filter((l) => l);
  const out = [];
  for (const l of lines) out.push(JSON.stringify(await game.script(page, l)));
  fs.writeFileSync(process.argv[4] + '.out', out.join('\n') + '\n');
  fs.writeFileSync(process.argv[4] + '.log', page.logs.join('\n') + '\n');
  await browser.close();
  await server.close();
})().catch((e) => { console.error(e); process.exit(1); });
