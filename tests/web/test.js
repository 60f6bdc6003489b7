// The page in Debian's headless Chromium: a scripted run against the desktop's headless
// run, a phone's touch taps from the splash into the first day, what a reload keeps, the
// pictures of the menu and a mission at 20:9, and the pause on a focus loss.
//
// usage: node test.js --site DIR --native HOSPITAL [--pictures DIR] [--record] [--shots DIR]
// --record writes the pictures anew (after a change that alters them, which says so).
"use strict";
const {execFileSync} = require("child_process");
const fs = require("fs");
const path = require("path");
const b = require("./browser.js");

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const site = path.resolve(option("--site"));
const native = option("--native");
const pictures = path.resolve(option("--pictures", path.join(__dirname, "pictures")));
const shots = option("--shots", null);
const recording = args.includes("--record");

// A phone held sideways: 844 x 390 CSS pixels at 3 device pixels each. And a 20:9 screen at
// one device pixel, for the stored pictures (small files, the 48 px a unit art).
const kPhone = {width: 844, height: 390, ratio: 3};
const kPicture = {width: 1040, height: 468, ratio: 1};

// Where a point of the UI's 1280 x 720 grid lands on a screen of that CSS size: the grid is
// the 16:9 box in the middle, as tall as the screen.
function onScreen(screen, vx, vy) {
  const scale = screen.height / 720;
  return {x: screen.width / 2 + (vx - 640) * scale, y: vy * scale};
}

let server, port, browser;
const results = [];
async function check(name, body) {
  const started = Date.now();
  try {
    await body();
    results.push({name, ok: true});
    console.log("ok    " + name + " (" + ((Date.now() - started) / 1000).toFixed(1) + " s)");
  } catch (e) {
    results.push({name, ok: false});
    console.log("FAIL  " + name + "\n" + e.message);
  }
}

function address(query) {
  return "http://127.0.0.1:" + port + "/index.html" + (query ? "?" + query : "");
}

// A new tab, as a new player's (nothing stored for the page yet), or beside the open ones.
async function tab(screen, {fresh = true} = {}) {
  const t = await b.openTab(browser);
  if (fresh) await t.Storage.clearDataForOrigin({origin: "http://127.0.0.1:" + port, storageTypes: "all"});
  if (screen.ratio === kPhone.ratio) await b.emulatePhone(t, screen.width, screen.height, screen.ratio);
  else await t.Emulation.setDeviceMetricsOverride({width: screen.width, height: screen.height,
                                                   deviceScaleFactor: screen.ratio, mobile: false});
  return t;
}

async function open(t, query) {
  await t.Page.navigate({url: address(query)});
  await b.waitFor(t, "typeof Module !== 'undefined' && Module.output !== undefined", 30, "the page's script");
}

const summaryOf = (t) => b.evaluate(t, "(Module.output.find(l => l.startsWith('{\"')) || '')");
async function summary(t, seconds) {
  await b.waitFor(t, "Module.output.some(l => l.startsWith('{\"'))", seconds, "the run's summary line");
  return summaryOf(t);
}
const said = (t, line) => b.waitFor(t, "Module.output.includes(" + JSON.stringify(line) + ")", 30, '"' + line + '"');
// Every write the game made is in IndexedDB.
const stored = (t) => b.waitFor(t, "Module.storage.writes > 0 && Module.storage.saved === Module.storage.writes" +
                                   " && !Module.storage.busy && !Module.storage.push", 15, "the save to reach IndexedDB");
const prefsFile = (t) => b.evaluate(t, "JSON.parse(FS.readFile('" + "/home/web_user/.local/share/kelvora-hospital" +
                                       "/prefs.json', {encoding: 'utf8'}))");

// The share of the tab's picture that is the dark clear colour behind the art.
async function darkShare(t) {
  const {data} = await t.Page.captureScreenshot({format: "png"});
  return b.evaluate(t, `(async () => {
    const i = new Image(); i.src = "data:image/png;base64,${data}"; await i.decode();
    const c = new OffscreenCanvas(i.width, i.height); const g = c.getContext("2d"); g.drawImage(i, 0, 0);
    const p = g.getImageData(0, 0, i.width, i.height).data;
    let dark = 0;
    for (let k = 0; k < p.length; k += 4) if (p[k] < 40 && p[k + 1] < 40 && p[k + 2] < 40) ++dark;
    return dark / (p.length / 4);
  })()`);
}
// The art that loads behind the splash is drawn once it has come.
async function artDrawn(t, what) {
  const until = Date.now() + 20000;
  let share = 1;
  while ((share = await darkShare(t)) > 0.2 && Date.now() < until) await new Promise((r) => setTimeout(r, 250));
  if (share > 0.2) throw new Error(what + ": " + (100 * share).toFixed(0) + " % of the screen is still bare");
}

// Compares the tab's picture with a stored one inside the browser, which decodes both:
// at most 2 % of pixels may differ by more than 16 of 255 in a channel.
async function matchesPicture(t, name) {
  const {data} = await t.Page.captureScreenshot({format: "png"});
  const file = path.join(pictures, name);
  if (shots) fs.writeFileSync(path.join(shots, name), Buffer.from(data, "base64"));
  if (recording || !fs.existsSync(file)) {
    fs.mkdirSync(pictures, {recursive: true});
    fs.writeFileSync(file, Buffer.from(data, "base64"));
    console.log("      recorded " + file + (recording ? "" : " (there was none)"));
    return;
  }
  const want = fs.readFileSync(file).toString("base64");
  const share = await b.evaluate(t, `(async () => {
    const load = (s) => new Promise((ok, no) => { const i = new Image(); i.onload = () => ok(i); i.onerror = no; i.src = "data:image/png;base64," + s; });
    const [a, w] = await Promise.all([load(${JSON.stringify(data)}), load(${JSON.stringify(want)})]);
    if (a.width !== w.width || a.height !== w.height) return 1;
    const pixels = (img) => { const c = new OffscreenCanvas(img.width, img.height); const g = c.getContext("2d");
                              g.drawImage(img, 0, 0); return g.getImageData(0, 0, img.width, img.height).data; };
    const p = pixels(a), q = pixels(w);
    let off = 0;
    for (let i = 0; i < p.length; i += 4)
      if (Math.abs(p[i] - q[i]) > 16 || Math.abs(p[i + 1] - q[i + 1]) > 16 || Math.abs(p[i + 2] - q[i + 2]) > 16) ++off;
    return off / (p.length / 4);
  })()`);
  const failed = path.join(path.dirname(file), "failed-" + name);
  if (share > 0.02) {
    fs.writeFileSync(failed, Buffer.from(data, "base64"));
    throw new Error(name + ": " + (100 * share).toFixed(2) + " % of pixels differ (more than 2 %); the page's picture is " + failed);
  }
  console.log("      " + name + ": " + (100 * share).toFixed(2) + " % of pixels differ");
}

async function main() {
  server = await b.serve(site);
  port = server.address().port;
  browser = await b.launch();
  try {
    await check("a scripted run in the page ends as the desktop's headless run", async () => {
      const options = ["--scene", "02", "--mission", "2", "--seed", "3", "--autoplay", "--seconds", "90"];
      const desktop = execFileSync(native, ["--headless", ...options], {encoding: "utf8"}).trim().split("\n").pop();
      const t = await tab({width: 1280, height: 720, ratio: 1});
      await open(t, "scene=02&mission=2&seed=3&autoplay&seconds=90");
      const page = await summary(t, 120);
      console.log("      page:    " + page + "\n      desktop: " + desktop);
      await t.closeTab();
      if (page !== desktop) throw new Error("the page's summary line differs from the desktop's");
    });

    await check("a phone's touch taps go from the splash through the menu and the map into the first day", async () => {
      const t = await tab(kPhone);
      await open(t, "verbose");
      const tap = (vx, vy) => { const p = onScreen(kPhone, vx, vy); return b.touchTap(t, p.x, p.y); };
      await said(t, "scene 'menu' entered");
      await artDrawn(t, "the menu at pixel ratio 3 (the full-density art)");
      if (shots) await b.screenshot(t, path.join(shots, "phone-menu.png"));
      await tap(640, 400);  // play
      await said(t, "scene 'missionScene 1' entered");
      await new Promise((r) => setTimeout(r, 600));  // the map's buttons settle
      if (shots) await b.screenshot(t, path.join(shots, "phone-map.png"));
      await tap(220, 275);  // mission 1
      await said(t, "scene '01' entered");
      await new Promise((r) => setTimeout(r, 3000));  // the first card comes in
      if (shots) await b.screenshot(t, path.join(shots, "phone-first-day.png"));
      await tap(772, 221);  // its OK
      await said(t, "first day: OK pressed");
      await t.closeTab();
    });

    await check("a reload keeps the language and the unlocked missions; the menu and a mission look as stored", async () => {
      const t = await tab(kPicture);
      // The first start asks the device: Japanese.
      await open(t, "device-language=Japanese&seconds=7");
      await summary(t, 60);
      await stored(t);
      // Mission 2 open, as after the first day (the desktop tests seed the file the same way).
      await b.evaluate(t, `(() => { const f = "/home/web_user/.local/share/kelvora-hospital/prefs.json";
        const p = JSON.parse(FS.readFile(f, {encoding: "utf8"})); p.Unlockvalue = 2;
        FS.writeFile(f, JSON.stringify(p)); Module.filesWritten(); })()`);
      await stored(t);
      await open(t, "scene=02&mission=2&seed=3&autoplay&seconds=90");
      const won = JSON.parse(await summary(t, 120));
      if (won.ended !== "success") throw new Error("mission 2 was not won: " + JSON.stringify(won));
      await stored(t);
      // A plain start: the language and the unlock come back from IndexedDB.
      await open(t, "seconds=7");
      await summary(t, 60);
      const prefs = await prefsFile(t);
      if (prefs.Language !== "ja" || prefs.Unlockvalue !== 3)
        throw new Error("after the reload the preferences hold " + JSON.stringify(prefs));
      await matchesPicture(t, "menu-20x9.png");
      await open(t, "scene=02&mission=2&seed=3&seconds=3");
      await summary(t, 60);
      await matchesPicture(t, "mission-20x9.png");
      await t.closeTab();
    });

    await check("two tabs' saves merge: an unlock won in one survives a setting changed in the other", async () => {
      const a = await tab(kPhone);
      await open(a, "verbose");
      await said(a, "scene 'menu' entered");
      await stored(a);
      const b2 = await tab(kPicture, {fresh: false});
      await open(b2, "seconds=1");
      await summary(b2, 30);
      await b.evaluate(b2, `(() => { const f = "/home/web_user/.local/share/kelvora-hospital/prefs.json";
        const p = JSON.parse(FS.readFile(f, {encoding: "utf8"})); p.Unlockvalue = 2;
        FS.writeFile(f, JSON.stringify(p)); Module.filesWritten(); })()`);
      await stored(b2);
      await open(b2, "scene=02&mission=2&seed=3&autoplay&seconds=90");
      await summary(b2, 120);
      await stored(b2);
      await b.waitFor(a, "Module.storage.pulled >= 2", 15, "the first tab to read the second's saves");
      // The first tab, which started before the win, switches the music on: the settings' gear,
      // then the music button that slides out.
      await a.Page.bringToFront();
      const tapA = (vx, vy) => { const p = onScreen(kPhone, vx, vy); return b.touchTap(a, p.x, p.y); };
      await tapA(1122, 659);
      await new Promise((r) => setTimeout(r, 1500));
      await tapA(1122, 576);
      await b.waitFor(a, "Module.storage.saved >= 2 && !Module.storage.busy && !Module.storage.push", 15, "the music setting saved");
      await a.closeTab();
      await b2.closeTab();
      const c = await tab(kPicture, {fresh: false});
      await open(c, "seconds=1");
      await summary(c, 30);
      const prefs = await prefsFile(c);
      await c.closeTab();
      if (prefs.Unlockvalue !== 3 || prefs.music !== 1) throw new Error("the browser's storage holds " + JSON.stringify(prefs));
    });

    await check("the browser's back gesture is the game's back key, and the page stays", async () => {
      const t = await tab(kPicture);
      await open(t, "scene=02&mission=2&verbose");
      await said(t, "scene '02' entered");
      await b.evaluate(t, "history.back()");
      await said(t, "scene 'missionScene 1' entered");  // back from a mission: the map
      const still = await b.evaluate(t, "location.pathname.endsWith('/index.html') && typeof Module !== 'undefined'");
      await t.closeTab();
      if (!still) throw new Error("the back gesture left the page");
    });

    await check("the page losing focus opens the pause panel", async () => {
      const t = await tab(kPicture);
      await open(t, "scene=02&mission=2&verbose");
      await said(t, "scene '02' entered");
      await new Promise((r) => setTimeout(r, 500));
      await b.evaluate(t, "window.dispatchEvent(new FocusEvent('blur'))");
      await said(t, "paused: the pause panel comes in");
      await t.closeTab();
    });

    // Last: it takes the server down.
    await check("once loaded, the page plays with no network", async () => {
      const t = await tab(kPicture);
      await open(t, "");
      // The service worker has kept every file of this build.
      await b.waitFor(t, `navigator.serviceWorker.ready.then(async (r) => {
        const names = await caches.keys();
        const cache = names.length === 1 ? await caches.open(names[0]) : null;
        return !!(r.active && cache && (await cache.keys()).length >= 17);
      })`, 60, "the service worker to keep the page's files");
      await new Promise((resolve) => server.close(resolve));
      server.closeAllConnections();
      await open(t, "verbose");
      await said(t, "scene 'menu' entered");
      await t.closeTab();
    });
  } finally {
    await browser.close();
    server.close();
  }
  const failed = results.filter((r) => !r.ok).length;
  console.log(results.length - failed + " passed, " + failed + " failed");
  process.exit(failed ? 1 : 0);
}

main().catch((e) => { console.error(e); process.exit(1); });
