// Figures of the web build: what a player downloads (raw and gzipped), the first frame after
// navigation in headless Chromium (a fresh profile each run: nothing stored yet), and the
// main thread's busy time a frame on the still menu. Medians over the runs.
//   node web/bench.mjs DIR [RUNS]      (LITQUIZ_PLAYWRIGHT, LITQUIZ_CHROMIUM as for web/test.mjs)
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { serve } from './serve.mjs';

const require = createRequire(import.meta.url);
const { chromium } = require(process.env.LITQUIZ_PLAYWRIGHT || 'playwright-core');
const dir = path.resolve(process.argv[2] || 'build-web');
const runs = Number(process.argv[3] || 5);
const chromiumPath = process.env.LITQUIZ_CHROMIUM ||
  execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();

const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
let raw = 0, gz = 0;
for (const f of fs.readdirSync(dir).filter((f) => /^litquiz\.(html|js|worker\.js|wasm|data)$/.test(f)).sort()) {
  const bytes = fs.readFileSync(path.join(dir, f));
  const z = zlib.gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  gz += z;
  console.log(`${f.padEnd(18)} ${mb(bytes.length).padStart(9)}  gzipped ${mb(z).padStart(9)}`);
}
console.log(`${'all'.padEnd(18)} ${mb(raw).padStart(9)}  gzipped ${mb(gz).padStart(9)}`);

const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const server = await serve(dir, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: chromiumPath,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'],
});
const firsts = [], again = [], busy = [], script = [];
for (let i = 0; i < runs; i++) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 576 } });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.litquizFirstFrame, null, { timeout: 120000 });
  firsts.push(await page.evaluate(() => window.litquizFirstFrame));
  // The pictures of the other screens are made in the background after the first frame:
  // the steady figure is taken once they are done.
  await page.waitForTimeout(8000);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const metric = async () =>
    Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const a = await metric();
  await page.waitForTimeout(3000);
  const b = await metric();
  const frames = (b.Timestamp - a.Timestamp) * 60;
  busy.push(((b.TaskDuration - a.TaskDuration) / frames) * 1000);
  script.push(((b.ScriptDuration - a.ScriptDuration) / frames) * 1000);
  // Again in the same profile: what the browser kept (the progress, and the pictures where
  // the build keeps them) is there.
  await page.reload();
  await page.waitForFunction(() => window.litquizFirstFrame, null, { timeout: 120000 });
  again.push(await page.evaluate(() => window.litquizFirstFrame));
  await context.close();
}
await browser.close();
server.close();
console.log(`first frame after navigation: median ${median(firsts).toFixed(0)} ms (${firsts.map((x) => x.toFixed(0)).join(', ')})`);
console.log(`first frame after a reload: median ${median(again).toFixed(0)} ms (${again.map((x) => x.toFixed(0)).join(', ')})`);
console.log(`steady menu, main thread busy a frame (of 60 a second): median ${median(busy).toFixed(2)} ms ` +
            `(script ${median(script).toFixed(2)} ms; runs ${busy.map((x) => x.toFixed(2)).join(', ')})`);
