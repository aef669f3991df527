// The browser game end to end: Debian's chromium (headless, WebGL through SwiftShader) loads the page from
// localhost as a phone would, waits for the first level, drags a finger on the canvas and sees the
// character walk and the sound start, lets the debug finish end the level, reloads and finds the game on the next level.
// Then a dense phone (390 x 844 at 3 pixels each, with a notch's safe-area insets) and the same phone held
// in landscape: the world is drawn at no more than 2 pixels per CSS pixel, the safe area reaches the game,
// the canvas covers the screen; a screenshot of each goes to BUILD_FOLDER/screenshots.
// Last, the navigation cases on the browser's Recast must agree with the native build's (nav_agreement.mjs;
// NAV_CASES names the native program, build/app/nav-cases by default).
// Everything is read from the game's trace on the console. Usage: node browser_test.mjs [BUILD_FOLDER]
import { mkdirSync } from 'node:fs';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';
import { checkNavigationAgreement } from './nav_agreement.mjs';

const folder = process.argv[2] || 'build-web';
const navCases = process.env.NAV_CASES || 'build/app/nav-cases';
const browserPath = process.env.CHROMIUM || '/usr/bin/chromium';
const WAIT = Number(process.env.BLOCKYARD_WAIT_SECONDS || 120) * 1000;

// Collects the trace lines of the page and lets the test wait for one that matches.
class TraceLog {
  constructor(page) {
    this.lines = [];
    this.waiters = [];
    page.on('console', msg => {
      const text = msg.text();
      if (!text.startsWith('[trace] ')) return;
      const line = JSON.parse(text.slice(8));
      this.lines.push(line);
      if (line.event === 'error') console.log(`  game error: ${line.message}`);
      this.waiters = this.waiters.filter(w => !(w.match(line) && (w.ok(line), true)));
    });
    page.on('pageerror', e => console.log(`  page error: ${e.message}`));
  }

  // Resolves to the first line from `from` on (an index into this.lines) for which match is true.
  wait(what, match, from = 0, ms = WAIT) {
    const seen = this.lines.slice(from).find(match);
    if (seen) return Promise.resolve(seen);
    return new Promise((ok, fail) => {
      const timer = setTimeout(() => fail(new Error(`no ${what} within ${ms / 1000} s`)), ms);
      this.waiters.push({ match, ok: line => { clearTimeout(timer); ok(line); } });
    });
  }

  count(match) { return this.lines.filter(match).length; }
}

const is = (event, scene) => line => line.event === event && (scene === undefined || line.scene === scene);

// A finger through the DevTools protocol, so the page sees touch pointers as a phone's would.
async function drag(page, from, to, holdMs) {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{ x: p.x, y: p.y, id: 1 }],
  });
  await touch('touchStart', from);
  for (let i = 1; i <= 10; ++i) {
    await touch('touchMove', { x: from.x + (to.x - from.x) * i / 10, y: from.y + (to.y - from.y) * i / 10 });
    await page.waitForTimeout(30);
  }
  await page.waitForTimeout(holdMs);
  await touch('touchEnd', to);
  await cdp.detach();
}

// The render_scale line must show the world at most 2 pixels per CSS pixel and never finer than the canvas.
function checkRenderScale(line, size) {
  if (!line) throw new Error('no render_scale line in the trace');
  if (line.pixelRatio > 2 + 1e-6) throw new Error(`the world is drawn at ${line.pixelRatio} pixels per CSS pixel`);
  if (Math.abs(line.devicePixelRatio - size.ratio) > 1e-6) throw new Error(`render_scale says the screen has ${line.devicePixelRatio} pixels per CSS pixel, not ${size.ratio}`);
  if (line.width !== size.width || line.height !== size.height) throw new Error(`render_scale output ${line.width} x ${line.height} is not the canvas ${size.width} x ${size.height}`);
  const expected = Math.round(size.width * line.scale);
  if (Math.abs(line.sceneWidth - expected) > 1) throw new Error(`scene ${line.sceneWidth} pixels wide at scale ${line.scale}`);
}

const canvasSize = page => page.evaluate(() => {
  const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
  return { width: c.width, height: c.height, cssWidth: r.width, cssHeight: r.height, ratio: devicePixelRatio };
});

// A fresh profile on a phone of that viewport: plays until the first level is in play, checks the
// resolution and the safe area the game was given, and takes a screenshot.
async function tryPhone(browser, root, { name, width, height, insets }) {
  const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const trace = new TraceLog(page);
  try {
    let insetsSet = false;
    if (insets) {
      const cdp = await context.newCDPSession(page);
      insetsSet = await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets }).then(() => true, e => {
        console.log(`  ${name}: this chromium cannot emulate safe-area insets (${e.message}); not checked`);
        return false;
      });
    }
    await page.goto(root);
    await trace.wait(`${name}: InGame`, line => is('game_state', 'Meadow_1')(line) && line.state === 'InGame');
    await page.waitForTimeout(1500);
    const size = await canvasSize(page);
    if (Math.abs(size.cssWidth - width) > 1 || Math.abs(size.cssHeight - height) > 1)
      throw new Error(`${name}: the canvas covers ${size.cssWidth} x ${size.cssHeight} of the ${width} x ${height} page`);
    const scale = trace.lines.filter(is('render_scale')).pop();
    checkRenderScale(scale, size);
    console.log(`${name}: canvas ${size.width} x ${size.height}, world drawn at ${scale.sceneWidth} x ${scale.sceneHeight} ` +
                `(${scale.pixelRatio.toFixed(2)} pixels per CSS pixel)`);
    if (insetsSet) {
      const area = trace.lines.filter(is('safe_area')).pop();
      const want = { y: insets.bottom * 3, height: (height - insets.top - insets.bottom) * 3 };
      if (!area || Math.abs(area.y - want.y) > 1 || Math.abs(area.height - want.height) > 1)
        throw new Error(`${name}: safe area ${JSON.stringify(area)}, wanted y ${want.y} and height ${want.height}`);
      console.log(`${name}: safe area from y ${area.y}, ${area.height} pixels high`);
    }
    const errors = trace.lines.filter(is('error'));
    if (errors.length) throw new Error(`${name}: the game logged ${errors.length} error(s): ${errors[0].message}`);
    mkdirSync(`${folder}/screenshots`, { recursive: true });
    await page.screenshot({ path: `${folder}/screenshots/${name}.png` });
  } finally {
    await context.close();
  }
}

async function main() {
  const server = await serve(folder, 0);
  const root = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: browserPath,
    headless: true,
    args: ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
           '--autoplay-policy=document-user-activation-required',  // as on phones: sound waits for a touch
           ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [])],
  });
  let failed = false;
  let page, trace;
  try {
    const context = await browser.newContext({
      viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
    });
    page = await context.newPage();
    // Page-side times of the trace lines, in the order the console sees them.
    await page.addInitScript(() => {
      const log = console.log.bind(console);
      window.byTraceTimes = [];
      console.log = (...args) => {
        if (typeof args[0] === 'string' && args[0].startsWith('[trace] ')) window.byTraceTimes.push(performance.now());
        log(...args);
      };
    });
    trace = new TraceLog(page);

    console.log(`loading ${root} in ${browserPath}`);
    await page.goto(`${root}?arg=--finish-after&arg=10`);
    const level = await trace.wait('first level', is('scene_loaded', 'Meadow_1'));
    const playing = await trace.wait('InGame', line => is('game_state', 'Meadow_1')(line) && line.state === 'InGame');
    const times = await page.evaluate(() => window.byTraceTimes);
    const [loadedAt, playingAt] = [level, playing].map(line => times[trace.lines.indexOf(line)] / 1000);
    const size = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { width: c.width, height: c.height, css: c.getBoundingClientRect().width, ratio: devicePixelRatio };
    });
    console.log(`first level loaded ${loadedAt.toFixed(2)} s after the page was asked for, its first frame at ` +
                `${playingAt.toFixed(2)} s; canvas ${size.width} x ${size.height}`);
    if (Math.abs(size.width - size.css * size.ratio) > 1) throw new Error(`canvas buffer ${size.width} is not ${size.css} x ${size.ratio}`);
    checkRenderScale(trace.lines.filter(is('render_scale')).pop(), size);

    const sound = () => page.evaluate(() => (typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx.state : 'none'));
    if (await sound() !== 'suspended') throw new Error(`sound is ${await sound()} before any touch`);

    // The character stands still until a finger moves it.
    await page.waitForTimeout(1500);
    const before = trace.lines.length;
    if (trace.count(is('player_moved')) > 0) throw new Error('the character walked before any touch');
    await drag(page, { x: 180, y: 470 }, { x: 180, y: 380 }, 2500);
    const moved = await trace.wait('character move after the drag', is('player_moved', 'Meadow_1'), before, 10000);
    console.log(`the finger moved the character to (${moved.x}, ${moved.z})`);
    if (await sound() !== 'running') throw new Error(`sound is ${await sound()} after the first touch`);

    await trace.wait('level index 1', line => line.event === 'level_index' && line.index === 1);
    const stored = trace.lines.length;
    await trace.wait('the save', is('save'), before);
    await trace.wait('the next level', is('scene_loaded', 'Meadow_2'));
    await trace.wait('the data folder stored', is('data_stored'), stored);

    // A fresh page, the same browser profile: the game starts where it stopped.
    const reloadFrom = trace.lines.length;
    await page.goto(root);
    await trace.wait('the first level after the reload', line => line.event === 'scene_loaded' && /^Meadow_/.test(line.scene), reloadFrom)
      .then(line => { if (line.scene !== 'Meadow_2') throw new Error(`after the reload the game is on ${line.scene}`); });
    const errors = trace.lines.filter(is('error'));
    if (errors.length) throw new Error(`the game logged ${errors.length} error(s): ${errors[0].message}`);
    console.log('after the reload the game continues on Meadow_2');
    await context.close();

    await tryPhone(browser, root, { name: 'phone-390x844', width: 390, height: 844,
      insets: { top: 47, topMax: 47, bottom: 34, bottomMax: 34, left: 0, leftMax: 0, right: 0, rightMax: 0 } });
    await tryPhone(browser, root, { name: 'phone-landscape-844x390', width: 844, height: 390 });
    await checkNavigationAgreement(browser, root, navCases);
  } catch (e) {
    failed = true;
    console.error(`browser test failed: ${e.message}`);
    if (trace) for (const line of trace.lines.slice(-12)) console.error(`  ${JSON.stringify(line)}`);
    if (page) {
      const shot = `${folder}/browser-test-failure.png`;
      await page.screenshot({ path: shot }).then(() => console.error(`  the page: ${shot}`), () => {});
    }
  } finally {
    await browser.close();
    server.close();
  }
  console.log(failed ? 'FAIL' : 'PASS');
  process.exit(failed ? 1 : 0);
}

main();
