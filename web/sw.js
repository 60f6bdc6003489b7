// Keeps the page and the game's files for play with no network. Each build is a cache of
// its own, named after what the site holds: a new build installs beside the running one and
// takes over at the next start, never under a player in the middle of a mission.
"use strict";
const kVersion = "@SITE_VERSION@";
const kCache = "kelvora-hospital-" + kVersion;
const kPackages = ["art-full", "art-48", "art-72", "fonts-deva", "fonts-thai", "fonts-jp", "fonts-kr", "fonts-sc", "fonts-tc"];
const kFiles = ["./", "index.html", "page.css", "manifest.webmanifest", "icon-192.png", "icon-512.png",
                "hospital.js", "hospital.wasm", "hospital.data"]
    .concat(kPackages.map((p) => p + ".js"), kPackages.map((p) => p + ".data"));

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
      names.filter((n) => n.startsWith("kelvora-hospital-") && n !== kCache).map((n) => caches.delete(n)))));
});

// The page's own files from the cache of this version; anything else from the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(kCache).then((cache) =>
      cache.match(request, {ignoreSearch: true}).then((hit) => hit || fetch(request))));
});
