// What a drawn frame of the page costs: mission 60 under the autoplayer in headless Chromium
// at 1280 x 720, against the bare SDL program built the same way (bench/web/bare.html: 120
// blended 128 px discs a frame) in the same browser, in turns, round after round. The CPU is
// all of the browser's processes' (the page's, the GPU process drawing with SwiftShader, the
// browser's own), read from /proc over a few seconds, divided by the frames the page drew.
//
// usage: node page_frame_bench.js --site build-web/site [--rounds 5] [--seconds 4] [--screen 1280x720@1]
// (scripts/web, then cmake --build build-web/game --target bench_web, first)
"use strict";
const fs = require("fs");
const path = require("path");
const b = require("../../tests/web/browser.js");

const args = process.argv.slice(2);
const option = (name, fallback) => { const i = args.indexOf(name); return i >= 0 ? args[i + 1] : fallback; };
const site = path.resolve(option("--site", "build-web/site"));
const rounds = Number(option("--rounds", 5));
const seconds = Number(option("--seconds", 4));
const ticks = 100;  // USER_HZ on Linux
// --screen WxH@R: the CSS size and the pixel ratio (default 1280x720@1).
const screen = (() => {
  const m = /^(\d+)x(\d+)@([\d.]+)$/.exec(option("--screen", "1280x720@1"));
  if (!m) throw new Error("--screen takes WxH@R, e.g. 844x390@3");
  return {width: Number(m[1]), height: Number(m[2]), ratio: Number(m[3])};
})();

// The CPU ticks of every process of the browser (those with its profile on their command line).
function browserTicks(profile) {
  let sum = 0;
  for (const pid of fs.readdirSync("/proc").filter((d) => /^\d+$/.test(d))) {
    try {
      if (!fs.readFileSync(`/proc/${pid}/cmdline`, "utf8").includes(profile)) continue;
      const stat = fs.readFileSync(`/proc/${pid}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      sum += Number(fields[11]) + Number(fields[12]);  // utime, stime
    } catch (e) { /* gone meanwhile */ }
  }
  return sum;
}

async function measure(browser, url, ready) {
  const t = await b.openTab(browser);
  await t.Emulation.setDeviceMetricsOverride({width: screen.width, height: screen.height, deviceScaleFactor: screen.ratio,
                                             mobile: screen.ratio > 1});
  await t.Page.navigate({url});
  await ready(t);
  await new Promise((r) => setTimeout(r, 2000));  // past the first seconds
  await b.evaluate(t, "window.benchFrames = 0; (function count() { window.benchFrames++; requestAnimationFrame(count); })(); 0");
  const before = browserTicks(browser.profile);
  await new Promise((r) => setTimeout(r, seconds * 1000));
  const frames = await b.evaluate(t, "window.benchFrames");
  const used = browserTicks(browser.profile) - before;
  await t.closeTab();
  return {msPerFrame: (used / ticks) * 1000 / frames, fps: frames / seconds};
}

const median = (xs) => { const s = [...xs].sort((a, c) => a - c); return s[Math.floor(s.length / 2)]; };
const spread = (xs) => Math.min(...xs).toFixed(2) + ".." + Math.max(...xs).toFixed(2);

(async () => {
  if (!fs.existsSync(path.join(site, "bench", "bare.html"))) throw new Error("no bench/bare.html in the site: build the bench_web target");
  const server = await b.serve(site);
  const port = server.address().port;
  const browser = await b.launch();
  const game = [], bare = [], ratio = [], gameFps = [], bareFps = [];
  try {
    for (let r = 0; r < rounds; ++r) {
      const pair = {};
      const order = r % 2 ? ["bare", "game"] : ["game", "bare"];
      for (const which of order) {
        pair[which] = which === "game"
          ? await measure(browser, `http://127.0.0.1:${port}/index.html?scene=60&mission=60&seed=1&autoplay&verbose`,
                          (t) => b.waitFor(t, "Module.output.includes(\"scene '60' entered\")", 60))
          : await measure(browser, `http://127.0.0.1:${port}/bench/bare.html`,
                          (t) => b.waitFor(t, "typeof Module !== 'undefined' && Module.calledRun", 60));
      }
      game.push(pair.game.msPerFrame); bare.push(pair.bare.msPerFrame);
      gameFps.push(pair.game.fps); bareFps.push(pair.bare.fps);
      ratio.push(pair.game.msPerFrame / pair.bare.msPerFrame);
      console.log(`round ${r + 1}: game ${pair.game.msPerFrame.toFixed(2)} ms/frame at ${pair.game.fps.toFixed(0)} fps, ` +
                  `bare ${pair.bare.msPerFrame.toFixed(2)} ms/frame at ${pair.bare.fps.toFixed(0)} fps`);
    }
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`CPU ms per drawn frame, mission 60 at ${screen.width} x ${screen.height} CSS pixels, pixel ratio ${screen.ratio} ` +
              `(all of the browser's processes), ${rounds} rounds of ${seconds} s:`);
  console.log(`  game  median ${median(game).toFixed(2)} (${spread(game)}), ${median(gameFps).toFixed(0)} frames/s`);
  console.log(`  bare  median ${median(bare).toFixed(2)} (${spread(bare)}), ${median(bareFps).toFixed(0)} frames/s`);
  console.log(`  game / bare  median ${median(ratio).toFixed(2)} (${spread(ratio)})`);
})().catch((e) => { console.error(e); process.exit(1); });
