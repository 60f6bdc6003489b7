// How soon a phone on a slow connection sees the splash: the page served compressed, as a
// static host does, to headless Chromium throttled to 10 Mbit/s each way with 100 ms of
// latency, from a cold cache, round after round; the time from asking for the page to the
// game's first drawn frame (the verbose log's "first frame presented"), and when the menu's
// art has come. Also the sizes, gzipped, of what the first screen needs and of the whole site.
//
// usage: node splash_bench.js --site build-web/site [--rounds 3]
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const b = require("../../tests/web/browser.js");

const args = process.argv.slice(2);
const option = (name, fallback) => { const i = args.indexOf(name); return i >= 0 ? args[i + 1] : fallback; };
const site = path.resolve(option("--site", "build-web/site"));
const rounds = Number(option("--rounds", 3));

const gz = (file) => zlib.gzipSync(fs.readFileSync(path.join(site, file)), {level: 9}).length;
const kFirstScreen = ["index.html", "page.css", "hospital.js", "hospital.wasm", "hospital.data", "icon-192.png"];
const mb = (n) => (n / 1e6).toFixed(2) + " MB";
const median = (xs) => { const s = [...xs].sort((a, c) => a - c); return s[Math.floor(s.length / 2)]; };

(async () => {
  const first = kFirstScreen.reduce((sum, f) => sum + gz(f), 0);
  const all = fs.readdirSync(site).filter((f) => fs.statSync(path.join(site, f)).isFile()).reduce((sum, f) => sum + gz(f), 0);
  console.log(`gzipped: the first screen ${mb(first)} (${kFirstScreen.map((f) => f + " " + mb(gz(f))).join(", ")}); the whole site ${mb(all)}`);
  const server = await b.serve(site, {gzip: true});
  const port = server.address().port;
  const browser = await b.launch();
  const splash = [], menuArt = [];
  try {
    for (let r = 0; r < rounds; ++r) {
      const t = await b.openTab(browser);
      await t.Storage.clearDataForOrigin({origin: "http://127.0.0.1:" + port, storageTypes: "all"});
      await t.Network.setCacheDisabled({cacheDisabled: true});
      await t.Network.emulateNetworkConditions({offline: false, latency: 100, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8});
      await b.emulatePhone(t, 844, 390, 3);
      const asked = Date.now();
      await t.Page.navigate({url: `http://127.0.0.1:${port}/index.html?verbose`});
      await b.waitFor(t, "Module.output.some((l) => l.startsWith('first frame presented'))", 60);
      splash.push((Date.now() - asked) / 1000);
      await b.waitFor(t, "Module.output.some((l) => l.startsWith('art: menu/menu.json'))", 60);
      menuArt.push((Date.now() - asked) / 1000);
      console.log(`round ${r + 1}: splash drawn after ${splash[r].toFixed(2)} s, the menu drawn after ${menuArt[r].toFixed(2)} s`);
      await t.closeTab();
    }
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`10 Mbit/s, 100 ms: the splash after ${median(splash).toFixed(2)} s (median of ${rounds}, ` +
              `${Math.min(...splash).toFixed(2)}..${Math.max(...splash).toFixed(2)}); ` +
              `the menu after ${median(menuArt).toFixed(2)} s (it comes 5 s into the splash)`);
})().catch((e) => { console.error(e); process.exit(1); });
