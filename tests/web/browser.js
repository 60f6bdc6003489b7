// Serves the built page on localhost and drives Debian's Chromium over the DevTools
// protocol: the pieces every browser test of the page shares.
"use strict";
const {spawn} = require("child_process");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const CDP = require("chrome-remote-interface");

const kTypes = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".css": "text/css", ".png": "image/png", ".webmanifest": "application/manifest+json",
                ".data": "application/octet-stream"};

// A static server of `root` on a free loopback port. With `gzip`, it compresses what it sends
// to a browser that takes it, as a static host does.
function serve(root, {gzip = false} = {}) {
  const packed = new Map();
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = path.join(root, name === "/" ? "index.html" : name);
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const headers = {"Content-Type": kTypes[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-cache"};
    if (gzip && /\bgzip\b/.test(req.headers["accept-encoding"] || "")) {
      if (!packed.has(file)) packed.set(file, zlib.gzipSync(fs.readFileSync(file), {level: 9}));
      res.writeHead(200, {...headers, "Content-Encoding": "gzip"});
      res.end(packed.get(file));
      return;
    }
    res.writeHead(200, headers);
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function findChromium() {
  const wanted = process.env.CHROMIUM;
  if (wanted) return wanted;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const p = path.join(dir, name);
      if (fs.existsSync(p)) return p;
    }
  }
  throw new Error("no chromium on PATH (or in $CHROMIUM)");
}

// A headless Chromium with a profile of its own; resolves to {port, close()}.
async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "hospital-chromium-"));
  const args = ["--headless=new", "--no-first-run", "--no-default-browser-check",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--disable-quic", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--autoplay-policy=no-user-gesture-required", "--remote-debugging-port=0",
                "--user-data-dir=" + profile, "about:blank"];
  // Chromium refuses to start as root with its sandbox on; the project's users are not root.
  if (process.getuid && process.getuid() === 0) args.unshift("--no-sandbox");
  const child = spawn(findChromium(), args, {stdio: ["ignore", "ignore", "pipe"]});
  const port = await new Promise((resolve, reject) => {
    let seen = "";
    const timer = setTimeout(() => reject(new Error("chromium did not start:\n" + seen)), 30000);
    child.stderr.on("data", (d) => {
      seen += d;
      const m = /DevTools listening on ws:\/\/[^:]+:(\d+)\//.exec(seen);
      if (m) { clearTimeout(timer); resolve(Number(m[1])); }
    });
    child.on("exit", (code) => reject(new Error("chromium exited " + code + ":\n" + seen)));
  });
  return {
    port,
    profile,
    close: () => new Promise((resolve) => {
      child.once("exit", () => {
        // Its helper processes may still be writing the profile for a moment.
        try { fs.rmSync(profile, {recursive: true, force: true, maxRetries: 10, retryDelay: 100}); } catch (e) { /* left in tmp */ }
        resolve();
      });
      child.kill("SIGTERM");
    }),
  };
}

// A new tab, with the protocol's domains the tests use enabled.
async function openTab(browser) {
  const target = await CDP.New({port: browser.port});
  const client = await CDP({port: browser.port, target});
  await Promise.all([client.Page.enable(), client.Runtime.enable(), client.Network.enable()]);
  // Every tab holds the focus, as the one a player looks at does; a test takes it away itself.
  await client.Emulation.setFocusEmulationEnabled({enabled: true});
  await client.Page.bringToFront();
  client.console = [];
  client.Runtime.consoleAPICalled(({args}) => client.console.push(args.map((a) => a.value).join(" ")));
  client.Runtime.exceptionThrown(({exceptionDetails}) =>
    client.console.push("exception: " + (exceptionDetails.exception ? exceptionDetails.exception.description : exceptionDetails.text)));
  client.closeTab = () => client.close().then(() => CDP.Close({port: browser.port, id: target.id}));
  return client;
}

async function evaluate(client, expression) {
  const r = await client.Runtime.evaluate({expression, awaitPromise: true, returnByValue: true});
  if (r.exceptionDetails) throw new Error("page script failed: " + expression + "\n" + JSON.stringify(r.exceptionDetails));
  return r.result.value;
}

// Waits until `expression` is true in the page; fails after `seconds`, with what the page said.
async function waitFor(client, expression, seconds, what) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    if (await evaluate(client, expression).catch(() => false)) return;
    if (Date.now() > until) {
      throw new Error("timed out after " + seconds + " s waiting for " + (what || expression) +
                      "\npage said:\n" + client.console.slice(-30).join("\n"));
    }
    await new Promise((r) => setTimeout(r, 100));
  }
}

// A phone in landscape: CSS size, pixel ratio, touch.
async function emulatePhone(client, width, height, ratio) {
  await client.Emulation.setDeviceMetricsOverride({width, height, deviceScaleFactor: ratio, mobile: true,
                                                   screenOrientation: {type: "landscapePrimary", angle: 90}});
  await client.Emulation.setTouchEmulationEnabled({enabled: true, maxTouchPoints: 5});
}

async function touchTap(client, x, y) {
  const point = [{x, y, id: 1, radiusX: 8, radiusY: 8, force: 1}];
  await client.Input.dispatchTouchEvent({type: "touchStart", touchPoints: point});
  await new Promise((r) => setTimeout(r, 80));
  await client.Input.dispatchTouchEvent({type: "touchEnd", touchPoints: []});
}

async function screenshot(client, file) {
  const {data} = await client.Page.captureScreenshot({format: "png"});
  fs.writeFileSync(file, Buffer.from(data, "base64"));
}

module.exports = {serve, launch, openTab, evaluate, waitFor, emulatePhone, touchTap, screenshot};
