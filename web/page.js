// The page's side of the game, run before the game's own script: its options from the
// address, the lasting storage of its files, the first tap, the back gesture and the closing
// card. Everything here talks to the game only through what a player's browser gives it
// (the canvas, keys, the file system), so the game's code stays the desktop's.
"use strict";

// --- Options from the address: ?scene=02&seed=3&autoplay&seconds=90 ---------------------
// Only the options a player or a test may set from outside; the preference folder and the
// data folders are the page's own.
const kAddressOptions = ["scene", "mission", "seconds", "seed", "autoplay", "pace", "verbose",
                         "tap-areas", "device-language"];
function optionsFromAddress(search) {
  const args = [];
  const query = new URLSearchParams(search);
  query.forEach((value, key) => {
    if (!kAddressOptions.includes(key)) {
      console.warn("hospital: the address option '" + key + "' is not one the page passes on");
      return;
    }
    args.push("--" + key);
    if (value !== "") args.push(value);
  });
  // A scripted run steps its frames as fast as they go, as a headless run does.
  if (query.has("seconds")) args.push("--fast");
  return args;
}
Module.arguments = optionsFromAddress(location.search);

// What the game prints, kept for the page's tests and shown in the console.
Module.output = [];
Module.print = (line) => { Module.output.push(line); console.log(line); };
Module.printErr = (line) => { Module.output.push(line); console.warn(line); };
Module.canvas = document.getElementById("canvas");

// --- Pixel density -------------------------------------------------------------------------
// The canvas follows the screen's pixel ratio up to 2: at 3 (2532 x 1170 on a 844 x 390 phone)
// a drawn frame of the busiest mission cost twice as much as at 2 and its frame rate fell from
// 44 to 26 a second in Chromium's software GL (bench/web/page_frame_bench.js), where 2 keeps up
// with the bare SDL program. SDL reads the ratio from here.
const kMostPixelRatio = 2;
const kCanvasPixelRatio = Math.min(kMostPixelRatio, window.devicePixelRatio || 1);
Object.defineProperty(window, "devicePixelRatio", {configurable: true, get: () => kCanvasPixelRatio});

// --- Loading -------------------------------------------------------------------------------
Module.setStatus = (text) => {
  const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
  if (m) document.getElementById("loaded").style.width = (100 * m[1] / m[2]) + "%";
};
const kScripted = new URLSearchParams(location.search).has("seconds");
Module.onRuntimeInitialized = () => {
  document.getElementById("loading").classList.add("hidden");
  if (!kScripted) loadBehindTheSplash();
};

// --- What loads behind the splash ----------------------------------------------------------
// The art of the density the screen draws at (the game takes the 48 px a unit pages up to 720
// lines, the 72 px ones up to 1080, the authored ones above), then the fonts of the player's language, then the others. The
// game draws a page, or a text in its own font, once its file has come.
const kFontPackages = {hi: "fonts-deva", th: "fonts-thai", ja: "fonts-jp", ko: "fonts-kr",
                       "zh-CHS": "fonts-sc", "zh-CHT": "fonts-tc"};
const loadedPackages = new Set();
function loadPackage(name, loaded) {
  if (loadedPackages.has(name)) return;
  loadedPackages.add(name);
  const script = document.createElement("script");
  script.src = name + ".js";
  script.async = false;  // in the order asked for
  script.onload = () => {
    // Asked for before the game ran, a package leaves its unpacking among the start's steps,
    // whose turn has passed: it is done here.
    while (!Module.calledRun && Module.preRun.length) Module.preRun.shift()();
    if (loaded) loaded();
  };
  document.body.appendChild(script);
}
const screenLines = () => Math.round(window.innerHeight * (window.devicePixelRatio || 1));
const artForScreen = () => (screenLines() <= 720 ? "art-48" : screenLines() <= 1080 ? "art-72" : "art-full");
// The stored language, else the browser's, as the game's language codes.
function playersLanguage() {
  try {
    const stored = JSON.parse(FS.readFile(kPrefsFolder + "/prefs.json", {encoding: "utf8"})).Language;
    if (typeof stored === "string") return stored;
  } catch (e) { /* a first start */ }
  const browser = (navigator.language || "en").toLowerCase();
  if (browser.startsWith("zh")) return /hant|tw|hk|mo/.test(browser) ? "zh-CHT" : "zh-CHS";
  return browser.slice(0, 2);
}
function loadBehindTheSplash() {
  loadPackage(artForScreen());
  const mine = kFontPackages[playersLanguage()];
  if (mine) loadPackage(mine);
  for (const code in kFontPackages) loadPackage(kFontPackages[code]);
  // A screen that grows past its art's lines (a rotation, fullscreen) has the game take denser art.
  window.addEventListener("resize", () => loadPackage(artForScreen()));
}
// A run given its length in the address plays as fast as it goes, as a headless run does: it
// starts once all it draws from has come, as on the desktop.
if (kScripted) {
  (Module.preRun = Module.preRun || []).push(() => {
    const wanted = [artForScreen()].concat(Object.values(kFontPackages));
    let left = wanted.length;
    addRunDependency("packages");
    for (const name of wanted) loadPackage(name, () => { if (--left === 0) removeRunDependency("packages"); });
  });
}

// --- Lasting storage: the preference folder lives in IndexedDB -------------------------------
// The game writes its files to memory; each frame's writes are copied to IndexedDB once
// the frame is over, and the folder is read back from there before the game starts.
const kPrefsFolder = "/home/web_user/.local/share/kelvora-hospital";
const storage = {push: false, pull: false, busy: false, writes: 0, saved: 0, pulled: 0};
Module.storage = storage;
const otherTabs = typeof BroadcastChannel === "function" ? new BroadcastChannel("kelvora-hospital-prefs") : null;

function syncStorage() {
  if (storage.busy || (!storage.push && !storage.pull)) return;
  // The tab's own writes go out before anything is read in.
  if (storage.push) {
    storage.push = false;
    storage.busy = true;
    const writes = storage.writes;
    FS.syncfs(false, (err) => {
      storage.busy = false;
      if (err) console.warn("hospital: preferences not copied to the browser's storage: " + err);
      else {
        storage.saved = writes;
        if (otherTabs) otherTabs.postMessage("saved");
      }
      syncStorage();
    });
    return;
  }
  storage.pull = false;
  pullFromOtherTab();
}

// Another tab saved: its file is read from IndexedDB and put in place, unless this tab wrote
// meanwhile (then this tab's save, which merges over the file, goes out first).
function pullFromOtherTab() {
  const mount = FS.lookupPath(kPrefsFolder).node.mount;
  const writesBefore = storage.writes;
  storage.busy = true;
  IDBFS.getDB(mount.mountpoint, (err, db) => {
    if (err) { storage.busy = false; return; }
    const path = kPrefsFolder + "/prefs.json";
    const request = db.transaction(["FILE_DATA"], "readonly").objectStore("FILE_DATA").get(path);
    request.onsuccess = () => {
      storage.busy = false;
      const entry = request.result;
      if (entry && storage.writes === writesBefore && !storage.push) {
        FS.writeFile(path, entry.contents);
        FS.utime(path, entry.timestamp.getTime(), entry.timestamp.getTime());
        storage.pulled += 1;
      } else if (entry) {
        storage.pull = true;  // try again once this tab's own write is out
      }
      syncStorage();
    };
    request.onerror = () => { storage.busy = false; syncStorage(); };
  });
}

Module.filesWritten = () => {
  storage.writes += 1;
  storage.push = true;
  setTimeout(syncStorage, 0);  // after the frame: one copy for all of its writes
};
if (otherTabs) otherTabs.onmessage = () => { storage.pull = true; syncStorage(); };

Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  FS.mkdirTree(kPrefsFolder);
  FS.mount(IDBFS, {}, kPrefsFolder);
  addRunDependency("preferences");
  FS.syncfs(true, (err) => {
    if (err) console.warn("hospital: the browser's storage could not be read: " + err);
    removeRunDependency("preferences");
  });
});

// --- The screen: fullscreen and landscape on the first tap; the safe area -------------------
let firstTap = true;
function onFirstTap() {
  if (!firstTap) return;
  firstTap = false;
  const root = document.documentElement;
  const lock = () => {
    if (screen.orientation && screen.orientation.lock) screen.orientation.lock("landscape").catch(() => {});
  };
  if (root.requestFullscreen && !document.fullscreenElement) {
    root.requestFullscreen({navigationUI: "hide"}).then(lock, () => {});
  } else {
    lock();
  }
}
window.addEventListener("pointerdown", onFirstTap, {capture: true});
window.addEventListener("touchstart", onFirstTap, {capture: true, passive: true});

// --- The back gesture or button is the game's back key -------------------------------------
// The page keeps one entry of its own on the history: going back from it presses the game's
// back key and puts the entry back, so the page is never left by accident.
function pressBack() {
  for (const type of ["keydown", "keyup"]) {
    window.dispatchEvent(new KeyboardEvent(type, {key: "Escape", code: "Escape", keyCode: 27, which: 27, bubbles: true}));
  }
}
history.replaceState({hospital: "base"}, "");
history.pushState({hospital: "game"}, "");
window.addEventListener("popstate", () => {
  history.pushState({hospital: "game"}, "");
  pressBack();
});

// --- The end: a page cannot close itself ---------------------------------------------------
Module.gameEnded = () => {
  // A run given a length in the address simply stops on its last picture.
  if (!new URLSearchParams(location.search).has("seconds")) document.getElementById("ended").classList.remove("hidden");
};
document.getElementById("again").addEventListener("click", () => location.reload());

// --- Offline: the service worker keeps the game and its data --------------------------------
if ("serviceWorker" in navigator && location.protocol !== "file:") {
  navigator.serviceWorker.register("sw.js").catch((e) => console.warn("hospital: no offline copy: " + e));
}
