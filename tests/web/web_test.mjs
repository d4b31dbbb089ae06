// Plays the browser build in headless Chromium, through the page's own touch input:
// the title, play and start into the colony, a tap through the walkthrough's first message, a
// drag that pans the map, a pinch that zooms it, save and exit, a reload that continues the colony, the title in the
// other two languages, and the page offline. Screenshots of each step go to the output folder.
//
//   node web_test.mjs BUILD_DIR OUT_DIR
//
// Prints the measured figures (first frame, frame times, sizes) as it goes. Exit status 0 when
// every check passed.

import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const root = path.resolve(process.argv[2] || 'build/web');
const out = path.resolve(process.argv[3] || 'build/web-test');
fs.mkdirSync(out, { recursive: true });

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
  return ok;
}

// --- a static server that sends the build's gzip copies ------------------------------------
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.json': 'application/json', '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};
const sent = {};
const server = http.createServer((req, res) => {
  let rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
  if (rel.endsWith('/')) rel += 'index.html';
  const file = path.join(root, path.normalize(rel));
  if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    res.writeHead(404).end();
    return;
  }
  const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
  let body = fs.readFileSync(file);
  if (/\bgzip\b/.test(req.headers['accept-encoding'] || '') && fs.existsSync(file + '.gz')) {
    body = fs.readFileSync(file + '.gz');
    headers['Content-Encoding'] = 'gzip';
  }
  sent[rel] = body.length;
  res.writeHead(200, headers).end(body);
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const url = `http://127.0.0.1:${server.address().port}/`;

// --- the browser: Debian's chromium from PATH -------------------------------------------------
function findChromium() {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      try {
        fs.accessSync(p, fs.constants.X_OK);
        return p;
      } catch {}
    }
  }
  throw new Error('no chromium on PATH (run ./scripts/bootstrap)');
}
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'regolith-web-'));
const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist', '--lang=en-US',
              '--no-first-run', '--no-default-browser-check'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({
  executablePath: findChromium(), headless: true, args, userDataDir: profile,
  defaultViewport: { width: 540, height: 960, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
});

let shot = 0;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const log = [];

try {
  const page = await browser.newPage();
  const cdp = await page.createCDPSession();
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push('page error: ' + e.message));

  async function screenshot(name) {
    const file = path.join(out, `${String(++shot).padStart(2, '0')}-${name}.png`);
    const data = await page.screenshot({ path: file });
    console.log(`     screenshot ${path.relative(process.cwd(), file)}`);
    return Buffer.from(data).toString('base64');
  }
  const ready = () => page.waitForFunction(() => window.Module && Module.firstFrameAt > 0, { timeout: 60000 });
  const frames = () => page.evaluate(() => Module._regolith_frames());
  // Where a node is on the canvas, in CSS pixels; null when missing or hidden.
  async function nodeAt(p) {
    return page.evaluate((p) => {
      const s = Module.ccall('regolith_node_at', 'string', ['string'], [p]);
      if (!s) return null;
      const [x, y] = s.split(' ').map(Number);
      const c = Module.canvas, r = c.getBoundingClientRect();
      return { x: r.left + x * r.width / c.width, y: r.top + y * r.height / c.height };
    }, p);
  }
  const nodeText = (p) => page.evaluate((p) => Module.ccall('regolith_node_text', 'string', ['string'], [p]), p);
  async function waitNode(p, timeout = 30000) {
    const end = Date.now() + timeout;
    while (Date.now() < end) {
      const at = await nodeAt(p);
      if (at) return at;
      await sleep(100);
    }
    return null;
  }
  async function tap(p) {
    const at = await waitNode(p);
    if (!check(at !== null, `${p} is on screen`)) return false;
    await page.touchscreen.tap(at.x, at.y);
    return true;
  }
  // The game's frames go on in the background; let a few pass.
  async function waitFrames(n) {
    const start = await frames();
    await page.waitForFunction((t) => Module._regolith_frames() >= t, { timeout: 30000 }, start + n);
  }
  // Fraction of pixels that differ clearly between two PNG screenshots, in the band of the map
  // between the HUD and where the walkthrough's messages open.
  async function difference(a, b) {
    return page.evaluate(async (a, b) => {
      const load = async (d) => {
        const img = await createImageBitmap(await (await fetch('data:image/png;base64,' + d)).blob());
        const c = new OffscreenCanvas(img.width, img.height);
        const g = c.getContext('2d');
        g.drawImage(img, 0, 0);
        return g.getImageData(0, 0, img.width, img.height).data;
      };
      const [p, q] = [await load(a), await load(b)];
      const width = 1080, from = Math.round(1920 * 0.23), to = Math.round(1920 * 0.62);
      let n = 0;
      for (let i = from * width * 4; i < to * width * 4; i += 4) {
        if (Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) + Math.abs(p[i + 2] - q[i + 2]) > 48) n++;
      }
      return n / ((to - from) * width);
    }, a, b);
  }
  // The files the game keeps, as IndexedDB holds them (not the in-memory folder).
  async function storedFiles() {
    return page.evaluate(() => new Promise((resolve, reject) => {
      const open = indexedDB.open('/regolith');
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const db = open.result;
        const files = {};
        const tx = db.transaction(['FILE_DATA'], 'readonly');
        const req = tx.objectStore('FILE_DATA').openCursor();
        req.onsuccess = () => {
          const c = req.result;
          if (!c) return;
          if (c.value.contents) files[String(c.key).replace('/regolith/', '')] = new TextDecoder().decode(c.value.contents);
          c.continue();
        };
        tx.oncomplete = () => resolve(files);
      };
    }));
  }
  const persisted = () => page.waitForFunction(() => Module.regolithPersisted(), { timeout: 30000 });
  // The newest colony save's play time in seconds (save0.dat; save1.bak and save2.bak are older).
  function playSeconds(files) {
    if (!files['save0.dat']) return null;
    const t = JSON.parse(files['save0.dat']).Time;
    return t ? t.hours * 3600 + t.minutes * 60 + t.seconds : null;
  }

  // 1. The page loads and the title appears.
  await page.goto(url, { waitUntil: 'load' });
  await ready();
  const [runtimeAt, firstFrame] = await page.evaluate(() => [Module.runtimeAt, Module.firstFrameAt]);
  console.log(`     first frame ${firstFrame.toFixed(0)} ms after navigation (game loaded and compiled at ${runtimeAt.toFixed(0)} ms)`);
  check(await waitNode('Title/btnPlay') !== null, 'the title shows its play button');
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  check(canvas[0] === 1080 && canvas[1] === 1920, `the canvas has the device's pixels (${canvas.join(' x ')})`);
  await waitFrames(20);
  await screenshot('title');

  // 2. Play, then start: the colony.
  await tap('Title/btnPlay');
  await tap('Title/btnStart');
  const message = await waitNode('MessageBox/BtnAction', 40000);
  check(message !== null, 'the colony opens with the walkthrough\'s first message');
  await waitFrames(60);
  const firstText = await nodeText('MessageBox/Txt');
  check(firstText.length > 0, `the message reads "${firstText.slice(0, 60)}..."`);
  await screenshot('colony-first-message');

  // 3. A tap through the first message.
  await tap('MessageBox/BtnAction');
  await waitFrames(45);
  const secondText = await nodeText('MessageBox/Txt');
  const boxShown = (await nodeAt('MessageBox/BtnAction')) !== null;
  check(!boxShown || secondText !== firstText, 'the tap moved the walkthrough on');
  await screenshot('walkthrough-next');

  // The frame time of the colony at 1080 x 1920, as the game measures its own frames.
  const times = [];
  for (let i = 0; i < 90; i++) {
    const f = await frames();
    await page.waitForFunction((t) => Module._regolith_frames() > t, { timeout: 10000 }, f);
    times.push(await page.evaluate(() => Module._regolith_frame_ms()));
  }
  times.sort((a, b) => a - b);
  console.log(`     colony frame at 1080 x 1920: median ${times[45].toFixed(2)} ms, 90th percentile ${times[81].toFixed(2)} ms, max ${times[89].toFixed(2)} ms`);

  // 4. A drag pans the map: far more of the picture changes than in the same time without one.
  if (await nodeAt('MessageBox/BtnAction')) await tap('MessageBox/BtnAction');
  await waitFrames(30);
  const still0 = await page.screenshot({ encoding: 'base64' });
  await waitFrames(10);
  const still1 = await page.screenshot({ encoding: 'base64' });
  const from = { x: 270, y: 560 }, to = { x: 130, y: 420 };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [from] });
  for (let i = 1; i <= 12; i++) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: from.x + (to.x - from.x) * i / 12, y: from.y + (to.y - from.y) * i / 12 }] });
    await waitFrames(1);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await waitFrames(10);
  const dragged = await screenshot('after-drag');
  const idle = await difference(still0, still1), moved = await difference(still1, dragged);
  check(moved > 0.2 && moved > 4 * idle, `the drag panned the map (${(moved * 100).toFixed(1)} % of pixels changed, ${(idle * 100).toFixed(1)} % without it)`);

  // A pinch zooms it: two fingers moving together (the camera starts at its closest zoom).
  const beforePinch = await page.screenshot({ encoding: 'base64' });
  const centre = { x: 270, y: 480 };
  const fingers = (d) => [{ x: centre.x - d, y: centre.y - d, id: 1 }, { x: centre.x + d, y: centre.y + d, id: 2 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(140) });
  for (let i = 1; i <= 12; i++) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(140 - i * 8) });
    await waitFrames(1);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await waitFrames(10);
  const pinched = await screenshot('after-pinch');
  const zoomed = await difference(beforePinch, pinched);
  check(zoomed > 0.2, `the pinch zoomed the map (${(zoomed * 100).toFixed(1)} % of pixels changed)`);

  // 5. Save and exit from the settings: back on the title, the colony in IndexedDB.
  await tap('btnMenuSettings');
  await waitFrames(10);
  await tap('MenuSettings/btnExit');
  check(await waitNode('Title/btnPlay') !== null, 'save and exit goes back to the title');
  await persisted();
  const saved = await storedFiles();
  const savedTime = playSeconds(saved);
  check(savedTime !== null && savedTime > 0, `IndexedDB holds the colony (${Object.keys(saved).sort().join(', ')}), play time ${savedTime} s`);
  await screenshot('title-after-exit');

  // 6. A reload continues the colony with its play time.
  await page.reload({ waitUntil: 'load' });
  await ready();
  console.log(`     first frame on a later visit ${(await page.evaluate(() => Module.firstFrameAt)).toFixed(0)} ms after navigation`);
  await tap('Title/btnPlay');
  await tap('Title/btnStart');
  await waitNode('btnMenuSettings', 40000);
  await waitFrames(90);
  await screenshot('colony-after-reload');
  // The page hidden (the phone's home button, a tab switch) saves as well.
  await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
  await persisted();
  const again = playSeconds(await storedFiles());
  check(again !== null && savedTime !== null && again > savedTime,
        `after the reload the colony went on from its play time (${savedTime} s, now ${again} s)`);

  // 7. The other two languages, chosen on the title: the colony's texts in the cut-down fonts.
  await page.reload({ waitUntil: 'load' });
  await ready();
  for (const lang of ['second', 'third']) {
    await tap('Title/Toggles/btnLang');
    await waitFrames(5);
    await tap('Title/btnPlay');
    await tap('Title/btnStart');
    await waitNode('btnMenuSettings', 40000);
    await tap('btnMenuSettings');
    await waitFrames(20);
    const label = await nodeText('MenuSettings/txtSaveAndExit');
    check(label.length > 0 && !/[A-Za-z]{4}/.test(label) === (lang === 'second'),
          `the ${lang} language's save-and-exit reads "${label}"`);
    await screenshot(`settings-${lang}-language`);
    await tap('MenuSettings/btnExit');
    await waitNode('Title/btnPlay');
  }
  await tap('Title/Toggles/btnLang');
  await waitFrames(5);

  // 8. Offline after the first visit: the service worker serves the whole game.
  await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller, { timeout: 30000 });
  const installability = await cdp.send('Page.getInstallabilityErrors');
  check(installability.installabilityErrors.length === 0,
        `the page can be installed (${JSON.stringify(installability.installabilityErrors.map((e) => e.errorId))})`);
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: 'load' });
  await ready();
  console.log(`     first frame offline ${(await page.evaluate(() => Module.firstFrameAt)).toFixed(0)} ms after navigation`);
  check(await waitNode('Title/btnPlay') !== null, 'offline, the title appears');
  await tap('Title/btnPlay');
  await tap('Title/btnStart');
  check(await waitNode('btnMenuSettings', 40000) !== null, 'offline, the colony opens');
  await waitFrames(30);
  await screenshot('offline-colony');
  await page.setOfflineMode(false);

  // Sizes: what the server sent compressed, and the raw files.
  for (const f of ['regolith.wasm', 'regolith.data', 'regolith.js']) {
    const raw = fs.statSync(path.join(root, f)).size;
    const gz = fs.existsSync(path.join(root, f + '.gz')) ? fs.statSync(path.join(root, f + '.gz')).size : zlib.gzipSync(fs.readFileSync(path.join(root, f))).length;
    console.log(`     ${f}: ${(raw / 1e6).toFixed(2)} MB, gzipped ${(gz / 1e6).toFixed(2)} MB`);
  }
  // The game's own log lines are its business (a first start misses its files); the page's are ours.
  const errors = log.filter((l) => !l.startsWith('[VORPEL]') && /error|abort|exception|uncaught/i.test(l));
  check(errors.length === 0, `no page errors on the console${errors.length ? ': ' + errors.slice(0, 5).join(' | ') : ''}`);
} catch (e) {
  check(false, 'the test ran to its end: ' + (e && e.stack ? e.stack : e));
} finally {
  fs.writeFileSync(path.join(out, 'console.log'), log.join('\n') + '\n');
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

console.log(failures.length ? `web test: ${failures.length} check(s) failed` : 'web test: all checks passed');
process.exit(failures.length ? 1 : 0);
