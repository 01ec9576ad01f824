// Plays level 1 of the browser build in headless Chromium, the way a player would: through the
// menu with mouse events, the second frame with touches. Checks the win on screen against the desktop build's picture of the
// same moment, and in the settings the browser stored; reloads and checks the progress is kept.
// Prints the figures it measured and ends with "web: N passed, N failed".
//
// Usage: node web/test/play_level1.mjs [--web DIR] [--desktop BINARY] [--out DIR] [--keep]
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const options = { web: 'build/web', desktop: 'build/debug/storyframes', out: 'build/web-test', keep: false };
for (let i = 2; i < process.argv.length; ++i) {
  const arg = process.argv[i];
  if (arg === '--keep') options.keep = true;
  else if (['--web', '--desktop', '--out'].includes(arg) && i + 1 < process.argv.length) options[arg.slice(2)] = process.argv[++i];
  else {
    console.error(`play_level1: unknown argument "${arg}"`);
    process.exit(2);
  }
}
const webDir = path.resolve(root, options.web);
const desktop = path.resolve(root, options.desktop);
const outDir = path.resolve(root, options.out);
fs.mkdirSync(outDir, { recursive: true });

// The game's picture is 540x960 CSS pixels here; scripts and clicks use the 1080x1920 reference screen.
const kWidth = 540, kHeight = 960, kScale = kWidth / 1080;
// The pointer's path through the menu and level 1, in reference pixels.
const kPlay = [540, 1400], kShare = [990, 105], kSettings = [990, 100], kLike = [734, 562], kCloseSettings = [956, 190];
const kTray = { Boy: [150, 1735], Girl: [410, 1735] };
const kPoint = { '1.1': [401, 659], '1.2': [679, 659], '2.1': [401, 1304], '2.2': [679, 1304] };
// Frame 1 with the mouse, frame 2 with a finger, as on a phone.
const kMoves = [['Boy', '1.1', 'mouse'], ['Girl', '1.2', 'mouse'], ['Boy', '2.1', 'touch'], ['Girl', '2.2', 'touch']];
// A picture matches when at most kTolerance of its kBlock-pixel squares differ by more than kChannel in a channel.
const kBlock = 8, kChannel = 24, kTolerance = 0.04;

let passed = 0, failed = 0;
function check(ok, what, detail = '') {
  if (ok) ++passed; else ++failed;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  return ok;
}

// The same moves as a desktop script on a stepped clock: the reference pictures.
function desktopPictures() {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'sf_web_ref_'));
  const lines = ['wait 1.5', `press ${kPlay[0]} ${kPlay[1]}`, 'frames 1', `release ${kPlay[0]} ${kPlay[1]}`, 'wait 1.5'];
  for (const [piece, point] of kMoves) {
    const [fx, fy] = kTray[piece], [tx, ty] = kPoint[point];
    lines.push(`press ${fx} ${fy}`, 'frames 1');
    for (let s = 1; s <= 10; ++s) lines.push(`move ${Math.round(fx + ((tx - fx) * s) / 10)} ${Math.round(fy + ((ty - fy) * s) / 10)}`, 'frames 2');
    lines.push(`release ${tx} ${ty}`, 'wait 1.2');
  }
  lines.push('wait 10', `screenshot ${path.join(outDir, 'desktop-won.png')}`, 'dump');
  const script = path.join(data, 'script.txt');
  fs.writeFileSync(script, lines.join('\n') + '\n');
  const run = spawnSync(desktop, ['--headless', '--data-dir', data, '--script', script], { encoding: 'utf8' });
  const stored = readJson(path.join(data, 'settings.json'));
  // The same data folder a second time: level 2's first picture.
  fs.writeFileSync(script, ['wait 1.5', `press ${kPlay[0]} ${kPlay[1]}`, 'frames 1', `release ${kPlay[0]} ${kPlay[1]}`, 'wait 2',
    `screenshot ${path.join(outDir, 'desktop-level2.png')}`].join('\n') + '\n');
  const second = spawnSync(desktop, ['--headless', '--data-dir', data, '--script', script], { encoding: 'utf8' });
  fs.rmSync(data, { recursive: true, force: true });
  if (run.status !== 0 || second.status !== 0) {
    console.error(run.stdout + run.stderr + second.stdout + second.stderr);
    throw new Error(`the desktop build (${desktop}) could not play the reference run`);
  }
  return { lines, stored };
}

function readJson(file) {
  try {
    return JSON.parse(fs.readFileSync(file, 'utf8'));
  } catch {
    return null;
  }
}

// build/web on 127.0.0.1, on a free port. Only files inside the folder are served.
function serve(dir) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    const file = path.resolve(dir, '.' + (name.endsWith('/') ? name + 'index.html' : name));
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end('not found');
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Share of 8x8 blocks whose mean colour differs by more than kChannel in a channel, decoded by the
// browser itself. Blocks, not pixels: edges smoothed a little differently by WebGL and by the
// desktop's renderer and the confetti's random dots must not count, a missing piece or another page must.
async function difference(page, fileA, fileB) {
  const a = fs.readFileSync(fileA).toString('base64'), b = fs.readFileSync(fileB).toString('base64');
  return page.evaluate(async (a, b, channel, block) => {
    const load = async (data) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + data;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.naturalWidth;
      c.height = img.naturalHeight;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, c.width, c.height);
    };
    const [x, y] = [await load(a), await load(b)];
    if (x.width !== y.width || x.height !== y.height) return { share: 1, size: `${x.width}x${x.height} vs ${y.width}x${y.height}` };
    const mean = (img, bx, by, ch) => {
      let sum = 0;
      for (let j = 0; j < block; ++j)
        for (let i = 0; i < block; ++i) sum += img.data[((by + j) * img.width + bx + i) * 4 + ch];
      return sum / (block * block);
    };
    let off = 0, all = 0;
    for (let by = 0; by + block <= x.height; by += block) {
      for (let bx = 0; bx + block <= x.width; bx += block) {
        ++all;
        if ([0, 1, 2].some((ch) => Math.abs(mean(x, bx, by, ch) - mean(y, bx, by, ch)) > channel)) ++off;
      }
    }
    return { share: off / all };
  }, a, b, kChannel, kBlock);
}

async function waitFirstFrame(page) {
  await page.waitForFunction(() => window.sfFirstFrameAt !== undefined, { timeout: 60000 });
  return page.evaluate(() => window.sfFirstFrameAt);
}

// The stored settings as IndexedDB holds them (what a reload reads back), or null.
async function storedSettings(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open('/data');
    open.onerror = () => resolve(null);
    open.onsuccess = () => {
      try {
        const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/data/settings.json');
        get.onsuccess = () => {
          const contents = get.result && get.result.contents;
          resolve(contents ? new TextDecoder().decode(contents) : null);
        };
        get.onerror = () => resolve(null);
      } catch {
        resolve(null);
      }
    };
  })).then((text) => {
    try {
      return text ? JSON.parse(text) : null;
    } catch {
      return null;
    }
  });
}

async function click(page, [x, y]) {
  await page.mouse.move(x * kScale, y * kScale);
  await page.mouse.down();
  await new Promise((r) => setTimeout(r, 50));
  await page.mouse.up();
}

// Drags as a hand would, about 0.3 s. Returns, for the frames meanwhile, the time the game's frame
// took (the main loop's callback, ms) and the browser's frame intervals (ms).
async function drag(page, [fx, fy], [tx, ty], input) {
  await page.evaluate(() => {
    const m = window.Module;
    window.sfDrag = { work: [], intervals: [], last: 0, start: 0 };
    m.preMainLoop = () => {
      const d = window.sfDrag;
      const now = performance.now();
      if (d.last) d.intervals.push(now - d.last);
      d.last = d.start = now;
    };
    m.postMainLoop = () => window.sfDrag.work.push(performance.now() - window.sfDrag.start);
  });
  const at = (s) => [(fx + ((tx - fx) * s) / 10) * kScale, (fy + ((ty - fy) * s) / 10) * kScale];
  if (input === 'touch') {
    await page.touchscreen.touchStart(...at(0));
    for (let s = 1; s <= 10; ++s) {
      await page.touchscreen.touchMove(...at(s));
      await new Promise((r) => setTimeout(r, 30));
    }
    await page.touchscreen.touchEnd();
  } else {
    await page.mouse.move(...at(0));
    await page.mouse.down();
    for (let s = 1; s <= 10; ++s) {
      await page.mouse.move(...at(s));
      await new Promise((r) => setTimeout(r, 30));
    }
    await page.mouse.up();
  }
  return page.evaluate(() => {
    delete window.Module.preMainLoop;
    delete window.Module.postMainLoop;
    const { work, intervals } = window.sfDrag;
    return { work, intervals };
  });
}

function spread(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mean = sorted.reduce((s, v) => s + v, 0) / Math.max(1, sorted.length);
  const p95 = sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * 0.95))] : 0;
  return `mean ${mean.toFixed(1)} ms, 95th percentile ${p95.toFixed(1)} ms`;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function main() {
  for (const f of ['index.html', 'storyframes.js', 'storyframes.wasm', 'storyframes.data'])
    if (!fs.existsSync(path.join(webDir, f))) throw new Error(`${path.join(webDir, f)} is missing: run tools/web.sh build first`);
  const reference = desktopPictures();
  check(reference.stored && reference.stored.LEVELS_KEY === 2, 'the desktop reference run wins level 1',
    JSON.stringify(reference.stored));

  const server = await serve(webDir);
  const address = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sf_web_profile_'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: 'new',
    userDataDir: profile,
    args: ['--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--autoplay-policy=no-user-gesture-required', `--window-size=${kWidth},${kHeight}`],
  });
  const errors = [];
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: kWidth, height: kHeight, deviceScaleFactor: 1, hasTouch: true });
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => {
      if (m.type() === 'error' && !/^first frame presented/.test(m.text())) errors.push(m.text());
    });

    await page.goto(address, { waitUntil: 'load' });
    const firstFrame = await waitFirstFrame(page);
    console.log(`figure: page load to the first menu frame ${Math.round(firstFrame)} ms`);
    await sleep(1500);

    await click(page, kPlay);
    await sleep(1500);
    const work = [], intervals = [];
    for (const [piece, point, input] of kMoves) {
      const frames = await drag(page, kTray[piece], kPoint[point], input);
      work.push(...frames.work);
      intervals.push(...frames.intervals);
      await sleep(1200);
    }
    console.log(`figure: frame time while dragging (the game's frame): ${spread(work)} over ${work.length} frames`);
    console.log(`figure: frame interval while dragging (the browser's): ${spread(intervals)}`);

    await sleep(10000);  // the confetti is over by then
    const won = path.join(outDir, 'web-won.png');
    await page.screenshot({ path: won, clip: { x: 0, y: 0, width: kWidth, height: kHeight } });
    const wonDiff = await difference(page, won, path.join(outDir, 'desktop-won.png'));
    check(wonDiff.share <= kTolerance, 'the won level looks as on the desktop',
      `${(wonDiff.share * 100).toFixed(2)}% of the picture differs${wonDiff.size ? ' (' + wonDiff.size + ')' : ''}`);

    // The share button of the won level: the picture arrives as a download.
    const downloads = path.join(outDir, 'downloads');
    fs.rmSync(downloads, { recursive: true, force: true });
    fs.mkdirSync(downloads, { recursive: true });
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await click(page, kShare);
    let shared = [];
    for (let i = 0; i < 50 && shared.length === 0; ++i) {
      await sleep(100);
      shared = fs.readdirSync(downloads).filter((f) => f.endsWith('.png'));
    }
    const png = shared.length ? fs.readFileSync(path.join(downloads, shared[0])) : Buffer.alloc(0);
    check(png.length > 8 && png.subarray(1, 4).toString() === 'PNG', 'the share button downloads the picture as a PNG',
      shared.join(', ') || 'no file');

    await sleep(500);  // the settings' copy into IndexedDB is asynchronous
    const stored = await storedSettings(page);
    check(stored && stored.LEVELS_KEY === 2, 'the browser stored level 2 as the next level', JSON.stringify(stored));

    await page.reload({ waitUntil: 'load' });
    await waitFirstFrame(page);
    const reread = await page.evaluate(() => {
      try {
        return JSON.parse(FS.readFile('/data/settings.json', { encoding: 'utf8' }));
      } catch {
        return null;
      }
    });
    check(reread && reread.LEVELS_KEY === 2, 'after a reload the game reads the progress back', JSON.stringify(reread));
    await sleep(1500);

    // The settings panel's like button opens the maker's page in a new tab. The page is caught
    // before it opens: this machine reaches no site.
    const maker = readJson(path.join(root, 'assets/config/build_settings.json')).FB_PAGE;
    await page.evaluate(() => {
      window.sfOpened = [];
      window.open = (url, target) => {
        window.sfOpened.push([String(url), String(target)]);
        return null;
      };
    });
    await click(page, kSettings);
    await sleep(1000);
    await click(page, kLike);
    await sleep(500);
    const opened = await page.evaluate(() => window.sfOpened);
    check(opened.length === 1 && opened[0][0] === maker && opened[0][1] === '_blank',
      'the like button opens the maker\'s page in a new tab', JSON.stringify(opened));
    await click(page, kCloseSettings);
    await sleep(1000);

    await click(page, kPlay);
    await sleep(2000);
    const next = path.join(outDir, 'web-level2.png');
    await page.screenshot({ path: next, clip: { x: 0, y: 0, width: kWidth, height: kHeight } });
    const nextDiff = await difference(page, next, path.join(outDir, 'desktop-level2.png'));
    check(nextDiff.share <= kTolerance, 'after a reload PLAY goes on with level 2, as on the desktop',
      `${(nextDiff.share * 100).toFixed(2)}% of the picture differs`);
    // The comparison itself must tell two pages apart, or the two checks above prove nothing.
    const apart = await difference(page, next, path.join(outDir, 'desktop-won.png'));
    check(apart.share > 4 * kTolerance, 'the picture comparison tells level 2 from the won level 1',
      `${(apart.share * 100).toFixed(2)}% of the picture differs`);
    check(errors.length === 0, 'the page logged no errors (a failed content check would be one)', errors.slice(0, 5).join(' | '));
  } finally {
    await browser.close();
    server.close();
    if (!options.keep) fs.rmSync(profile, { recursive: true, force: true });
  }
}

try {
  await main();
} catch (e) {
  check(false, 'the browser test ran to its end', e && e.message ? e.message : String(e));
}
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
