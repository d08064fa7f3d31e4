// Figures of the web build: what a player downloads (raw and gzipped), the first frame after
// navigation in headless Chromium (a fresh profile each run: nothing stored yet) and after a
// reload (what the browser keeps is there), the game's own part of it (main to first frame),
// and the main thread's busy time a frame on the still menu. Medians over the runs. Several
// builds are measured turn about, run by run, so that they share the machine's moods.
//   node web/bench.mjs [--runs N] DIR...   (LITQUIZ_PLAYWRIGHT, LITQUIZ_CHROMIUM as for web/test.mjs)
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { serve } from './serve.mjs';

const require = createRequire(import.meta.url);
const { chromium } = require(process.env.LITQUIZ_PLAYWRIGHT || 'playwright-core');
const args = process.argv.slice(2);
let runs = 5;
if (args[0] === '--runs') {
  runs = Number(args[1]);
  args.splice(0, 2);
}
const dirs = (args.length ? args : ['build-web']).map((d) => path.resolve(d));
const chromiumPath = process.env.LITQUIZ_CHROMIUM ||
  execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();

const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const list = (a, d = 0) => a.map((x) => x.toFixed(d)).join(', ');

const builds = [];
for (const dir of dirs) {
  const b = { dir, files: [], raw: 0, gz: 0, first: [], start: [], again: [], startAgain: [], busy: [], script: [] };
  for (const f of fs.readdirSync(dir).filter((f) => /^litquiz\.(html|js|worker\.js|wasm|data)$/.test(f)).sort()) {
    const bytes = fs.readFileSync(path.join(dir, f));
    const z = zlib.gzipSync(bytes, { level: 9 }).length;
    b.raw += bytes.length;
    b.gz += z;
    b.files.push(`  ${f.padEnd(18)} ${mb(bytes.length).padStart(9)}  gzipped ${mb(z).padStart(9)}`);
  }
  b.server = await serve(dir, 0);
  builds.push(b);
}

const browser = await chromium.launch({
  executablePath: chromiumPath,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'],
});
const frameShown = (page) => page.waitForFunction(() => window.litquizFirstFrame, null, { timeout: 120000 });
const times = (page) => page.evaluate(() => [window.litquizFirstFrame, window.litquizFirstFrame - window.litquizStarted]);

for (let i = 0; i < runs; i++) {
  for (const b of builds) {
    const context = await browser.newContext({ viewport: { width: 1024, height: 576 } });
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${b.server.address().port}/`);
    await frameShown(page);
    let [first, start] = await times(page);
    b.first.push(first);
    b.start.push(start);
    // The pictures of the other screens are made in the background after the first frame:
    // the steady figure is taken once they are done.
    await page.waitForTimeout(6000);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const metric = async () =>
      Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
    const m0 = await metric();
    await page.waitForTimeout(3000);
    const m1 = await metric();
    const frames = (m1.Timestamp - m0.Timestamp) * 60;
    b.busy.push(((m1.TaskDuration - m0.TaskDuration) / frames) * 1000);
    b.script.push(((m1.ScriptDuration - m0.ScriptDuration) / frames) * 1000);
    await page.reload();
    await frameShown(page);
    [first, start] = await times(page);
    b.again.push(first);
    b.startAgain.push(start);
    await context.close();
  }
}
await browser.close();

for (const b of builds) {
  b.server.close();
  console.log(`== ${b.dir}`);
  console.log(b.files.join('\n'));
  console.log(`  ${'all'.padEnd(18)} ${mb(b.raw).padStart(9)}  gzipped ${mb(b.gz).padStart(9)}`);
  console.log(`  first frame after navigation: median ${median(b.first).toFixed(0)} ms (${list(b.first)})`);
  console.log(`    of which main to first frame: median ${median(b.start).toFixed(0)} ms (${list(b.start)})`);
  console.log(`  first frame after a reload: median ${median(b.again).toFixed(0)} ms (${list(b.again)})`);
  console.log(`    of which main to first frame: median ${median(b.startAgain).toFixed(0)} ms (${list(b.startAgain)})`);
  console.log(`  steady menu, main thread busy a frame (60 a second): median ${median(b.busy).toFixed(2)} ms ` +
              `(script ${median(b.script).toFixed(2)} ms; runs ${list(b.busy, 2)})`);
}
