// The browser test of the web build: headless Chromium (Debian's, driven by playwright-core)
// opens the page, waits for the first frame, plays into a poem level and answers by clicks,
// leaves it through the question dialog, types an answer in the typed-answer mode, turns the
// sound off, reloads the page and checks that the progress is still there. Any console error
// fails it. Screenshots of the menu and a question go to DIR/web-test/.
//   node web/test.mjs DIR      (DIR: the web build; LITQUIZ_PLAYWRIGHT: where playwright-core is;
//                               LITQUIZ_CHROMIUM: the browser, else chromium on PATH)
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { serve } from './serve.mjs';

const require = createRequire(import.meta.url);
const { chromium } = require(process.env.LITQUIZ_PLAYWRIGHT || 'playwright-core');
const dir = path.resolve(process.argv[2] || 'build-web');
const shots = path.join(dir, 'web-test');
fs.mkdirSync(shots, { recursive: true });

function browserPath() {
  if (process.env.LITQUIZ_CHROMIUM) return process.env.LITQUIZ_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (set LITQUIZ_CHROMIUM)');
}

let passed = 0, failed = 0;
const errors = [];
function check(what, ok, detail = '') {
  if (ok) {
    passed++;
    console.log(`ok    ${what}`);
  } else {
    failed++;
    console.log(`FAIL  ${what}${detail ? ': ' + detail : ''}`);
  }
}

const server = await serve(dir, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: browserPath(),
  // WebGL through SwiftShader, and none of the browser's own traffic.
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'],
});
// The room is 1024 x 576: a window of that size maps its points one to one.
const context = await browser.newContext({ viewport: { width: 1024, height: 576 }, hasTouch: true });
const page = await context.newPage();
page.on('console', (m) => {
  if (m.type() === 'error') errors.push(m.text());
});
page.on('pageerror', (e) => errors.push(String(e)));
page.on('response', (r) => {
  if (r.status() >= 400) errors.push(`${r.status()} ${r.url()}`);
});

const wait = (ms) => page.waitForTimeout(ms);
// A second press at one spot sooner than a double click's time would be a double click, which
// the game gives to the screen the first press was aimed at: every click waits that long.
const click = async (x, y, settle = 700) => {
  await page.mouse.click(x, y);
  await wait(settle);
};
const shot = (name, clip) => page.screenshot({ path: path.join(shots, name), clip });
const region = (x, y, w, h) => page.screenshot({ clip: { x, y, width: w, height: h } });
const ini = (name) =>
  page.evaluate((n) => {
    try {
      return new TextDecoder().decode(Module.FS.readFile('/libsdl/litquiz/litquiz/' + n));
    } catch {
      return '';
    }
  }, name);
const iniNumber = (text, key) => {
  const m = new RegExp(`^\\s*${key}\\s*=\\s*"?(-?\\d+)`, 'm').exec(text);
  return m ? Number(m[1]) : NaN;
};
const waitFirstFrame = async () => {
  await page.waitForFunction(() => window.litquizFirstFrame, null, { timeout: 120000 });
  return page.evaluate(() => window.litquizFirstFrame);
};
const storedSyncs = () => page.evaluate(() => window.litquizSyncs || 0);
const waitStored = async (before) => {
  await page.waitForFunction((n) => (window.litquizSyncs || 0) > n, before, { timeout: 10000 }).catch(() => {});
};

// Keys as a Russian keyboard sends them: a key down with its letter, then up (playwright's own
// typing of letters outside its layout would paste them instead, which no keyboard does).
const cyrillicKeys = { п: 'G', у: 'E', ш: 'I', к: 'R', и: 'B', н: 'Y' };
async function typeRussian(word) {
  const cdp = await context.newCDPSession(page);
  for (const ch of word) {
    const letter = cyrillicKeys[ch.toLowerCase()];
    const shift = ch !== ch.toLowerCase();
    const key = { key: ch, code: `Key${letter}`, windowsVirtualKeyCode: letter.charCodeAt(0),
                  modifiers: shift ? 8 : 0 };
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', text: ch, unmodifiedText: ch.toLowerCase(), ...key });
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
    await wait(50);
  }
  await cdp.detach();
}

// Where things are on the screens, in the room's points.
const MENU_PLAY = [690, 234], MENU_SPEAKER = [940, 163], MENU_EXIT = [840, 486];
const QUIZ = [330, 280], POEMS = [330, 280], TYPED = [694, 280], LEVEL1 = [162, 204];
const ANSWER1 = [282, 378], BACK = [50, 48], DIALOG_YES = [512 - 130, 288 + 86];

try {
  const t0 = Date.now();
  await page.goto(url);
  const first = await waitFirstFrame();
  console.log(`first frame ${first.toFixed(0)} ms after navigation start (load ${Date.now() - t0} ms)`);
  check('the page is cross-origin isolated (threads)', await page.evaluate(() => self.crossOriginIsolated));
  check('the loading bar is gone at the first frame',
        await page.evaluate(() => document.getElementById('loading').className === 'gone'));
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { w: c.width, h: c.height, cw: c.clientWidth, ch: c.clientHeight };
  });
  check('the game fills the window', canvas.cw === 1024 && canvas.ch === 576 && canvas.w >= 1024,
        JSON.stringify(canvas));
  await wait(500);
  await shot('menu.png');
  // Sound: browsers hold a page's sound until the first tap, and the page wakes it then. A
  // headless browser lets it play at once: it is held here as a browser would hold it.
  const audio = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.suspend());
  const audioBefore = await audio();
  // No "Выход": a press where it would stand asks nothing and ends nothing.
  await page.mouse.move(...MENU_EXIT);
  await wait(300);
  const column = await region(500, 200, 500, 320);
  await click(...MENU_EXIT);
  check('no "Выход" on the page', column.equals(await region(500, 200, 500, 320)));
  const audioAfter = await audio();
  check('the sound starts with the first tap', audioBefore !== 'running' && audioAfter === 'running',
        `${audioBefore} -> ${audioAfter}`);

  // The poem mode: play, the normal mode, poems, level 1.
  await click(...MENU_PLAY);
  await click(...QUIZ);
  await click(...POEMS);
  await click(...LEVEL1, 800);
  await shot('question.png');
  const board = await region(100, 340, 824, 180);
  await click(...ANSWER1, 600);
  await shot('verdict.png');
  check('an answer click shows a verdict', !board.equals(await region(100, 340, 824, 180)));
  // Leaving the level asks first; yes goes back to the grid, and the end of the screen saves.
  let syncs = await storedSyncs();
  await click(...BACK);
  await shot('leave-question.png');
  await click(...DIALOG_YES, 800);
  await waitStored(syncs);
  const profile = await ini('global.ini');
  check('the right answer is counted in the profile', iniNumber(profile, 'otvet_all') === 1,
        profile.slice(0, 400));

  // The typed-answer mode: back to the mode choice, the arcade mode, level 1, type and Enter.
  await click(...BACK);  // grid -> the quiz choice
  await click(...BACK);  // -> the mode choice
  await click(...TYPED);
  await click(...LEVEL1, 800);
  const field = await region(200, 470, 624, 80);
  await typeRussian('Пушкин');
  await wait(300);
  await shot('typed.png');
  check('typed letters appear in the field', !field.equals(await region(200, 470, 624, 80)));
  await page.keyboard.press('Enter');
  await wait(600);
  await shot('typed-verdict.png');

  // Back to the menu (the level asks; then the grid's and the choice's back arrows).
  await click(...BACK);
  syncs = await storedSyncs();
  await click(...DIALOG_YES, 800);
  await waitStored(syncs);
  check('the typed answer is counted in the profile', iniNumber(await ini('global.ini'), 'otvet_all') === 2);
  await click(...BACK);
  await click(...BACK);
  await wait(300);
  const speakerOn = await region(MENU_SPEAKER[0] - 30, MENU_SPEAKER[1] - 30, 60, 60);
  syncs = await storedSyncs();
  await click(...MENU_SPEAKER);
  const speakerOff = await region(MENU_SPEAKER[0] - 30, MENU_SPEAKER[1] - 30, 60, 60);
  check('the speaker turns the sound off', !speakerOn.equals(speakerOff));
  // The setting is saved at the end of the screen: into the mode choice and back.
  await click(...MENU_PLAY);
  await click(...BACK, 800);
  await waitStored(syncs);

  const before = await ini('global.ini');
  await page.reload();
  await waitFirstFrame();
  await wait(500);
  await shot('menu-after-reload.png');
  const after = await ini('global.ini');
  check('the profile is still there after a reload',
        iniNumber(after, 'otvet_all') === 2 && iniNumber(after, 'sound') === 0 && after === before, after.slice(0, 400));
  check('the sound is still off after a reload',
        speakerOff.equals(await region(MENU_SPEAKER[0] - 30, MENU_SPEAKER[1] - 30, 60, 60)));

  // A tap of a finger works as a click: the sound back on.
  await page.touchscreen.tap(...MENU_SPEAKER);
  await wait(500);
  check('a tap turns the sound on again', speakerOn.equals(await region(MENU_SPEAKER[0] - 30, MENU_SPEAKER[1] - 30, 60, 60)));

  // The game follows the window's size.
  await page.setViewportSize({ width: 800, height: 600 });
  await wait(1000);
  const resized = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { w: c.width, h: c.height, cw: c.clientWidth, ch: c.clientHeight };
  });
  await shot('menu-800x600.png');
  check('the game follows the window to 800 x 600', resized.cw === 800 && resized.ch === 600 && resized.w === 800 && resized.h === 600,
        JSON.stringify(resized));
  await page.setViewportSize({ width: 1024, height: 576 });
  await wait(1000);

  // A steady frame's cost: the main thread's script time per second on the still menu.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const metric = async () =>
    Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const a = await metric();
  await wait(3000);
  const b = await metric();
  const seconds = b.Timestamp - a.Timestamp;
  const perFrame = ((b.TaskDuration - a.TaskDuration) / seconds / 60) * 1000;
  const scriptPerFrame = ((b.ScriptDuration - a.ScriptDuration) / seconds / 60) * 1000;
  console.log(`steady menu: main thread busy ${perFrame.toFixed(2)} ms a frame (script ${scriptPerFrame.toFixed(2)} ms), at 60 frames a second`);
} catch (e) {
  check('the test ran to its end', false, e.stack || String(e));
} finally {
  check('no console errors', errors.length === 0, errors.join(' | '));
  await browser.close();
  server.close();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
