// artbuild: generates the game's SVGs from data/art, rasterises them with rsvg-convert
// in parallel, packs the PNGs into atlas pages and writes the manifest the engine reads.
// Optional contact sheets and a room mock-up are for looking at the art.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>
#include <vector>

#include "generate.h"
#include "pack.h"
#include "page_groups.h"
#include "qoi_write.h"
#include "resample.h"

// POSIX leaves it to the program to declare this. The converter started by runProcess gets the
// same environment as artbuild.
extern char** environ;

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr int kPixelsPerUnit = 100;
// A world unit on screens of 720 and 1080 lines (15 units high), smallest first.
constexpr std::array<int, 2> kScreenDensities = {48, 72};

struct Options {
  fs::path src, out, work;
  std::string rsvg = "rsvg-convert";
  int jobs = 0;
  int page = 2048;
  int screenPage = 1024;  // a page being put up stands decoded beside its texture: smaller is cheaper
  // Pixels handed to the packer as spacing. It also sets how far savePages bleeds colours
  // outwards, so the two grow together.
  int padding = 2;
  std::vector<std::pair<fs::path, std::string>> sheets;  // file, comma-separated name prefixes
  double sheetScale = 0.6;
  fs::path mock;
  double mockScale = 0.5;
  fs::path catalogue;  // the scenes, whose art is packed on pages of its own
};

[[noreturn]] void usage() {
  std::cerr << "usage: artbuild --src DIR --out DIR --work DIR [--rsvg PATH] [--jobs N]\n"
               "                [--page PX] [--screen-page PX] [--padding PX] [--catalogue CATALOGUE.json]\n"
               "                [--contact-sheet FILE.png[=prefix,prefix...]]... [--sheet-scale S]\n"
               "                [--room-mock FILE.png] [--mock-scale S]\n";
  std::exit(2);
}

Options parseArgs(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto val = [&]() -> std::string {
      if (i + 1 >= argc) usage();
      return argv[++i];
    };
    if (a == "--src") o.src = val();
    else if (a == "--out") o.out = val();
    else if (a == "--work") o.work = val();
    else if (a == "--rsvg") o.rsvg = val();
    else if (a == "--jobs") o.jobs = std::stoi(val());
    else if (a == "--page") o.page = std::stoi(val());
    else if (a == "--screen-page") o.screenPage = std::stoi(val());
    else if (a == "--padding") o.padding = std::stoi(val());
    else if (a == "--catalogue") o.catalogue = val();
    else if (a == "--contact-sheet") {
      std::string v = val();
      size_t eq = v.find('=');
      o.sheets.push_back({v.substr(0, eq), eq == std::string::npos ? "" : v.substr(eq + 1)});
    } else if (a == "--sheet-scale") o.sheetScale = std::stod(val());
    else if (a == "--room-mock") o.mock = val();
    else if (a == "--mock-scale") o.mockScale = std::stod(val());
    else usage();
  }
  if (o.src.empty() || o.out.empty() || o.work.empty()) usage();
  if (o.jobs <= 0) o.jobs = std::max(1u, std::thread::hardware_concurrency());
  return o;
}

// A 64-bit hash that gives the same id for the same text in each run, which is what lets pictures
// in the work folder be found again. Going through unsigned char matters: a signed byte above 127
// would be sign-extended and flip the high bits too. The multiplication wraps, which is well
// defined for unsigned numbers.
uint64_t fnv1a(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::string hexId(uint64_t h) {
  // Sixteen hex digits and the closing zero byte. Leading zeros are kept, so ids have one length.
  char b[17];
  std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(h));
  return b;
}

// Leaves a file with the same content untouched, timestamp included. Otherwise the text goes to a
// neighbouring .tmp file that is renamed over the old one, so a reader sees either the old content
// or the new, not a half-written file.
void writeFileIfChanged(const fs::path& p, const std::string& text) {
  std::ifstream in(p, std::ios::binary);
  if (in) {
    std::ostringstream ss;
    ss << in.rdbuf();
    if (ss.str() == text) return;
  }
  fs::path tmp = p;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + tmp.string());
  }
  fs::rename(tmp, p);
}

// Runs one program to its end and returns its exit status, or -1 if it could not be started, could
// not be waited for or was ended by a signal. The name is looked up in PATH. No shell is involved,
// so spaces and quotes in paths need no escaping.
int runProcess(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  // posix_spawnp wants char* but does not write to the strings. The pointers belong to args, which
  // outlives the call.
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs rsvg-convert for every job on `jobs` threads; returns the failures.
std::vector<std::string> renderAll(const std::string& rsvg, const std::vector<std::pair<fs::path, fs::path>>& todo,
                                   int jobs) {
  // Each thread takes the next index from this counter, so a job goes to exactly one thread and
  // slow documents do not hold up the others. Threads stop once the index they draw is past the
  // end.
  std::atomic<size_t> next{0};
  std::mutex m;
  std::vector<std::string> failures;
  auto worker = [&] {
    for (size_t i; (i = next++) < todo.size();) {
      auto& [svg, png] = todo[i];
      // The png gets its final name only after the converter succeeded. run() takes an existing
      // png as finished, so a picture cut short must not be found under that name.
      fs::path tmp = png;
      tmp += ".tmp.png";
      int rc = runProcess({rsvg, "--format=png", "-o", tmp.string(), svg.string()});
      std::error_code ec;
      if (rc == 0) fs::rename(tmp, png, ec);
      // A message with exit 0 means that the converter succeeded but the rename failed. The lock
      // is needed because the threads share the failure list; its order depends on which thread
      // ends first.
      if (rc != 0 || ec) {
        std::lock_guard lock(m);
        failures.push_back(svg.string() + " (rsvg-convert exit " + std::to_string(rc) + ")");
      }
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < jobs; ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();
  return failures;
}

using Image = art::Pixels;

Image loadPng(const fs::path& p) {
  SDL_Surface* s = IMG_Load(p.string().c_str());
  if (!s) throw std::runtime_error("cannot load " + p.string() + ": " + IMG_GetError());
  // RGBA32 means the bytes lie in memory as R, G, B, A on either byte order, whatever format the
  // PNG was loaded in.
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!c) throw std::runtime_error("cannot convert " + p.string());
  Image img{c->w, c->h, std::vector<uint8_t>(static_cast<size_t>(c->w) * c->h * 4)};
  // Copied row by row because a surface's pitch may be larger than w * 4, while Image has no room
  // between rows.
  for (int y = 0; y < c->h; ++y)
    std::memcpy(&img.rgba[static_cast<size_t>(y) * c->w * 4], static_cast<uint8_t*>(c->pixels) + y * c->pitch,
                static_cast<size_t>(c->w) * 4);
  SDL_FreeSurface(c);
  return img;
}

// Fully transparent pixels take the colour of their visible neighbours (alpha stays 0):
// straight-alpha filtering then fades edges to the sprite's own colour, not to black,
// and premultiplying leaves them exactly transparent.
// Art without a single see-through pixel is drawn without blending, which costs less.
bool opaque(const Image& img) {
  // Starts at 3 and steps by 4 to look at the alpha bytes alone; the first one below 255 settles
  // it.
  for (size_t i = 3; i < img.rgba.size(); i += 4)
    if (img.rgba[i] != 255) return false;
  return true;
}

// Art of one colour throughout (a dimming veil) is drawn as a plain filled rectangle: a
// stretched texture would cost a texture read a pixel for nothing.
json solidColour(const Image& img) {
  for (size_t i = 4; i < img.rgba.size(); ++i)
    if (img.rgba[i] != img.rgba[i % 4]) return nullptr;
  if (img.rgba.empty()) return nullptr;
  return json::array({img.rgba[0], img.rgba[1], img.rgba[2], img.rgba[3]});
}

void bleedEdges(Image& img, int passes) {
  const int w = img.w, h = img.h;
  // Marks the pixels whose colour can be passed on: at first the ones with some alpha, later the
  // ones filled by an earlier pass too.
  std::vector<uint8_t> known(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < known.size(); ++i) known[i] = img.rgba[i * 4 + 3] > 0;
  // Pixels filled in this pass are noted here and count from the next pass on. Marking them in
  // known at once would let a colour run along a whole row in scan order, instead of growing one
  // pixel each way per pass.
  std::vector<uint8_t> nextKnown = known;
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        size_t i = static_cast<size_t>(y) * w + x;
        if (known[i]) continue;
        int r = 0, g = 0, b = 0, n = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if ((dx | dy) == 0 || nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            size_t j = static_cast<size_t>(ny) * w + nx;
            if (!known[j]) continue;
            r += img.rgba[j * 4];
            g += img.rgba[j * 4 + 1];
            b += img.rgba[j * 4 + 2];
            ++n;
          }
        // No coloured neighbour yet: a later pass may reach this pixel, otherwise it keeps the
        // colour it has.
        if (n == 0) continue;
        // The plain mean of the known neighbours, rounded down: reds of 200 and 101 give 150. The
        // alpha byte is left alone.
        img.rgba[i * 4] = static_cast<uint8_t>(r / n);
        img.rgba[i * 4 + 1] = static_cast<uint8_t>(g / n);
        img.rgba[i * 4 + 2] = static_cast<uint8_t>(b / n);
        nextKnown[i] = 1;
      }
    known = nextKnown;
  }
}

// What packImages returns. The two json arrays run parallel to pages and go into the manifest as
// they are; placements has the index of the images passed in, not the order of packing.
struct Packed {
  std::vector<Image> pages;
  json pageScenes = json::array();          // one a page: the scenes that draw from it
  json pageOnDemand = json::array();        // one a page: decoded only when first drawn
  std::vector<art::Placement> placements;  // one an image
};

// Each group on pages of its own, in the groups' order: the engine decodes pages in order
// and keeps up only those of the scene it shows.
Packed packImages(const std::vector<const Image*>& images, const std::vector<art::PageGroup>& groups, int pageSize,
                  int padding) {
  Packed out;
  out.placements.resize(images.size());
  for (const art::PageGroup& group : groups) {
    // The packer sees just this group's sizes, so item k stands for image which[k], and its page
    // numbers start again at 0 for each group.
    std::vector<art::PackItem> items;
    const std::vector<size_t>& which = group.images;
    for (size_t i : which) items.push_back({images[i]->w, images[i]->h});
    art::PackResult packed = art::packRects(items, pageSize, padding);
    // Pages already made by earlier groups. With three of them, the packer's page 0 for this group
    // becomes page 3 of the whole set.
    const int base = static_cast<int>(out.pages.size());
    for (auto& ps : packed.pages) {
      // New pages start as zero bytes, fully transparent, so the space between sprites has no
      // alpha and bleedEdges can colour it.
      out.pages.push_back({ps.w, ps.h, std::vector<uint8_t>(static_cast<size_t>(ps.w) * ps.h * 4, 0)});
      out.pageScenes.push_back(group.scenes);
      out.pageOnDemand.push_back(group.onDemand);
    }
    for (size_t k = 0; k < which.size(); ++k) {
      art::Placement pl = packed.placements[k];
      pl.page += base;
      out.placements[which[k]] = pl;
      const Image& img = *images[which[k]];
      Image& page = out.pages[pl.page];
      // Rows are copied unblended and unrotated, each to its own offset in the page, since page
      // and image differ in width.
      for (int y = 0; y < img.h; ++y)
        std::memcpy(&page.rgba[(static_cast<size_t>(pl.y + y) * page.w + pl.x) * 4],
                    &img.rgba[static_cast<size_t>(y) * img.w * 4], static_cast<size_t>(img.w) * 4);
    }
  }
  return out;
}

void saveQoi(const Image& img, const fs::path& p) {
  fs::path tmp = p;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary);
    out << art::encodeQoi(img.rgba, img.w, img.h);
    if (!out) throw std::runtime_error("cannot write " + tmp.string());
  }
  fs::rename(tmp, p);
}

// Writes `prefix`0.qoi, `prefix`1.qoi, ... (edges bled, side by side) and removes pages
// left over from an earlier build (more of them, or PNG pages), which would only confuse a
// reader of the folder and be installed with the rest.
json savePages(std::vector<Image>& pages, const fs::path& out, const std::string& prefix, int padding) {
  json names = json::array();
  // One thread a page. Each changes only its own entry of pages, and all are joined before the
  // function returns, so the references they hold stay valid.
  std::vector<std::thread> savers;
  for (size_t p = 0; p < pages.size(); ++p) {
    std::string name = prefix + std::to_string(p) + ".qoi";
    names.push_back(name);
    // p and name are copied because both change or end with the loop step while the thread may
    // still be running.
    savers.emplace_back([&, p, name] {
      // Bleeding happens on the packed page and alters it in place. One pass more than the padding
      // carries the colours across the gap beside a sprite.
      bleedEdges(pages[p], padding + 1);
      saveQoi(pages[p], out / name);
    });
  }
  for (auto& t : savers) t.join();
  auto removeFrom = [&](size_t first, const char* ext) {
    // Goes up from first until a file is missing, as remove then returns false. With 3 pages now
    // and 5 before, it deletes numbers 3 and 4 and stops at 5.
    for (size_t p = first; fs::remove(out / (prefix + std::to_string(p) + ext)); ++p) {
    }
  };
  removeFrom(0, ".png");
  removeFrom(pages.size(), ".qoi");
  return names;
}

std::string xmlEscape(const std::string& s) {
  std::string o;
  for (char c : s) {
    if (c == '&') o += "&amp;";
    else if (c == '<') o += "&lt;";
    else if (c == '>') o += "&gt;";
    else if (c == '"') o += "&quot;";
    else o += c;
  }
  return o;
}

// The size is in pixels at the authored density, also for sprites that units.json gives another
// density.
struct Rendered {
  fs::path png;  // in the work folder
  int w = 0, h = 0;
};

bool matchesPrefixes(const std::string& name, const std::string& prefixes) {
  if (prefixes.empty()) return true;
  std::stringstream ss(prefixes);
  // Empty pieces are skipped, so a stray comma as in "single/,,x" does not match every name. rfind
  // with position 0 tests just the start of the name.
  for (std::string p; std::getline(ss, p, ',');)
    if (!p.empty() && name.rfind(p, 0) == 0) return true;
  return false;
}

// A grid of every sprite (or those whose names start with one of the prefixes), each
// with its name and size in world units, on a checker so that edges and halos show.
void contactSheet(const Options& o, const std::map<std::string, Rendered>& sprites, const fs::path& file,
                  const std::string& prefixes) {
  // Builds an SVG of labelled images in the work folder and has the converter draw it. The sheet's
  // height is known only after the rows are laid out, so the body is collected first and the
  // header written afterwards.
  const double scale = o.sheetScale;
  const int cols = 8, cellW = 230, labelH = 34, maxCell = 200;
  // Pointers to the map's own entries, valid as long as the map is not changed.
  std::vector<const std::pair<const std::string, Rendered>*> list;
  for (auto& kv : sprites)
    if (matchesPrefixes(kv.first, prefixes)) list.push_back(&kv);
  std::ostringstream body;
  int y = 10, rowH = 0, col = 0, sheetW = cols * cellW + 20;
  for (auto* kv : list) {
    const Rendered& r = kv->second;
    // The requested scale, reduced until the picture is at most 200 wide and 400 high. At 0.6 a
    // 1000 x 500 sprite gets min(0.6, 0.2, 0.8) = 0.2, is drawn 200 x 100 and is labelled as
    // shrunk.
    double s = std::min({scale, maxCell / static_cast<double>(r.w), 2.0 * maxCell / r.h});
    int dw = static_cast<int>(r.w * s), dh = static_cast<int>(r.h * s);
    // A full row is closed here: the next one starts below the tallest picture of this row and its
    // two label lines.
    if (col == cols) {
      col = 0;
      y += rowH + labelH + 10;
      rowH = 0;
    }
    int x = 10 + col * cellW;
    rowH = std::max(rowH, dh);
    body << "<rect x='" << x << "' y='" << y << "' width='" << cellW - 10 << "' height='" << dh
         << "' fill='url(#chk)'/>\n";
    body << "<image x='" << x + (cellW - 10 - dw) / 2 << "' y='" << y << "' width='" << dw << "' height='" << dh
         << "' href='" << xmlEscape(fs::relative(r.png, o.work).generic_string()) << "'/>\n";
    char size[64];
    std::snprintf(size, sizeof size, "%.2f x %.2f", r.w / 100.0, r.h / 100.0);
    body << "<text x='" << x << "' y='" << y + dh + 14 << "' font-size='13'>" << xmlEscape(kv->first)
         << "</text><text x='" << x << "' y='" << y + dh + 29 << "' font-size='11' fill='#666'>" << size
         << (s < scale ? " (shrunk)" : "") << "</text>\n";
    ++col;
  }
  int sheetH = y + rowH + labelH + 10;
  std::ostringstream svg;
  svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << sheetW << "' height='" << sheetH << "'>\n"
      << "<defs><pattern id='chk' width='16' height='16' patternUnits='userSpaceOnUse'>"
         "<rect width='16' height='16' fill='#dfe3e6'/><rect width='8' height='8' fill='#c9ced2'/>"
         "<rect x='8' y='8' width='8' height='8' fill='#c9ced2'/></pattern></defs>\n"
      << "<rect width='100%' height='100%' fill='#f4f4f2'/>\n<g font-family='Noto Sans, sans-serif'>\n"
      << body.str() << "</g></svg>\n";
  // Named after the output path, so that several sheets in one run do not overwrite each other's
  // SVG.
  fs::path svgPath = o.work / ("sheet-" + hexId(fnv1a(file.string())) + ".svg");
  writeFileIfChanged(svgPath, svg.str());
  if (runProcess({o.rsvg, "-o", file.string(), svgPath.string()}) != 0)
    throw std::runtime_error("contact sheet failed: " + file.string());
  std::cout << "artbuild: contact sheet " << file.string() << " (" << list.size() << " sprites)\n";
}

// The whole room as the game lays it out, from mock_room.json, to check scale and fit.
void roomMock(const Options& o, const std::map<std::string, Rendered>& sprites) {
  fs::path layoutPath = o.src / "mock_room.json";
  std::ifstream in(layoutPath);
  if (!in) throw std::runtime_error("cannot read " + layoutPath.string());
  json layout = json::parse(in);
  // Pixels of the mock-up for one world unit: 0.5 * 100 = 50 by default, which makes the picture
  // about 1333 x 750.
  const double s = o.mockScale * kPixelsPerUnit;
  const double W = 26.67 * s, H = 15 * s;
  std::ostringstream svg;
  svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << static_cast<int>(W) << "' height='"
      << static_cast<int>(H) << "'>\n<rect width='100%' height='100%' fill='#202830'/>\n";
  // Drawn in the order of the list, so later items cover earlier ones.
  for (const json& item : layout.at("items")) {
    std::string name = item.at("sprite");
    auto it = sprites.find(name);
    if (it == sprites.end()) throw std::runtime_error(layoutPath.string() + ": no sprite '" + name + "'");
    double sx = item.value("scaleX", 1.0), sy = item.value("scaleY", 1.0);
    double w = it->second.w / 100.0 * s * sx, h = it->second.h / 100.0 * s * sy;
    // World positions count from the centre of the room with y upwards, while SVG counts from the
    // top left with y downwards. At 50 pixels a unit, x = 2 and y = 1 land 100 right of and 50
    // above the centre.
    double cx = W / 2 + item.at("x").get<double>() * s, cy = H / 2 - item.at("y").get<double>() * s;
    std::string href = xmlEscape(fs::relative(it->second.png, o.work).generic_string());
    double alpha = item.value("alpha", 1.0);
    // Moves the item's centre line to 0, mirrors, and moves it back. Mirroring alone would throw
    // the item to the other side of x = 0.
    if (item.value("flip", false))
      svg << "<g transform='translate(" << cx << " 0) scale(-1 1) translate(" << -cx << " 0)'>";
    else
      svg << "<g>";
    svg << "<image x='" << cx - w / 2 << "' y='" << cy - h / 2 << "' width='" << w << "' height='" << h
        << "' opacity='" << alpha << "' preserveAspectRatio='none' href='" << href << "'/></g>\n";
  }
  if (layout.value("grid", false)) {
    // One-unit grid, to read positions off the picture.
    for (int gx = -13; gx <= 13; ++gx)
      svg << "<line x1='" << W / 2 + gx * s << "' y1='0' x2='" << W / 2 + gx * s << "' y2='" << H
          << "' stroke='#f0f' stroke-opacity='" << (gx == 0 ? 0.6 : 0.18) << "'/>\n";
    for (int gy = -7; gy <= 7; ++gy)
      svg << "<line x1='0' y1='" << H / 2 - gy * s << "' x2='" << W << "' y2='" << H / 2 - gy * s
          << "' stroke='#f0f' stroke-opacity='" << (gy == 0 ? 0.6 : 0.18) << "'/>\n";
  }
  svg << "</svg>\n";
  fs::path svgPath = o.work / "room-mock.svg";
  writeFileIfChanged(svgPath, svg.str());
  if (runProcess({o.rsvg, "-o", o.mock.string(), svgPath.string()}) != 0)
    throw std::runtime_error("room mock failed");
  std::cout << "artbuild: room mock " << o.mock.string() << "\n";
}

// The images grouped by the scenes that draw them (without a catalogue, one group kept up
// everywhere). Says how many sprites nothing claims, so that a forgotten one shows.
std::vector<art::PageGroup> groupByScene(const Options& o, const std::map<std::string, fs::path>& pngOf,
                                         const std::map<fs::path, size_t>& imageIndex, size_t imageCount) {
  // One entry an image, not a sprite name: names with identical documents share an image, so their
  // claims have to be merged below.
  std::vector<art::SpriteScenes> imageScenes(imageCount);
  if (o.catalogue.empty()) {
    for (art::SpriteScenes& s : imageScenes) s.everyScene = true;
    return art::pageGroups(imageScenes, "");
  }
  const std::vector<std::string> files = art::catalogueSceneFiles(o.catalogue);
  std::map<std::string, art::SceneContent> scenes;
  // Scene files are looked up beside the catalogue, whatever the current folder is.
  for (const std::string& f : files) scenes[f] = art::sceneContent(o.catalogue.parent_path() / f);
  // pages.json is optional; without it an empty table is used.
  const fs::path tablePath = o.src / "pages.json";
  const art::PagesTable table = fs::exists(tablePath) ? art::loadPagesTable(tablePath) : art::PagesTable{};
  std::vector<std::string> names;
  for (auto& [name, png] : pngOf) names.push_back(name);
  const std::map<std::string, art::SpriteScenes> byName = art::spriteScenes(names, scenes, table);
  std::vector<std::string> unclaimed;
  std::vector<bool> named(imageCount, false);
  for (auto& [name, png] : pngOf) {
    const art::SpriteScenes& s = byName.at(name);
    const size_t i = imageIndex.at(png);
    art::SpriteScenes& image = imageScenes[i];
    // The image is needed wherever any of its names is: the scenes are joined, and one name wanted
    // in every scene is enough to keep it up everywhere.
    image.scenes.insert(s.scenes.begin(), s.scenes.end());
    image.everyScene = image.everyScene || s.everyScene;
    // A picture that another name shows all the time is not left for later.
    image.whenShown = (named[i] ? image.whenShown : true) && s.whenShown;
    // Shown with a number only when every name of it is shown with that number.
    image.shownWith = !named[i] || image.shownWith == s.shownWith ? s.shownWith : "";
    named[i] = true;
    if (!s.claimed) unclaimed.push_back(name);
  }
  std::cout << "artbuild: " << unclaimed.size() << " sprites no scene claims (kept up in every scene)";
  for (size_t i = 0; i < unclaimed.size() && i < 8; ++i) std::cout << (i ? ", " : ": ") << unclaimed[i];
  std::cout << (unclaimed.size() > 8 ? ", ...\n" : "\n");
  return art::pageGroups(imageScenes, files.front());
}

int run(const Options& o) {
  auto t0 = std::chrono::steady_clock::now();
  auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(); };

  art::Catalogue cat = art::buildCatalogue(o.src);
  fs::create_directories(o.work / "svg");
  fs::create_directories(o.work / "png");
  fs::create_directories(o.out);

  // Documents are named by their content: unchanged ones are not rendered again, and
  // identical frames (a held pose) share one picture in the atlas.
  std::map<std::string, fs::path> pngOf;  // sprite name -> png
  std::map<fs::path, bool> scheduled;
  std::vector<std::pair<fs::path, fs::path>> todo;
  for (const art::SpriteDoc& d : cat.sprites) {
    std::string id = hexId(fnv1a(d.svg));
    fs::path svg = o.work / "svg" / (id + ".svg"), png = o.work / "png" / (id + ".png");
    pngOf[d.name] = png;
    if (scheduled.count(png)) continue;
    scheduled[png] = true;
    writeFileIfChanged(svg, d.svg);
    if (!fs::exists(png)) todo.push_back({svg, png});
  }
  std::vector<std::string> failures = renderAll(o.rsvg, todo, o.jobs);
  if (!failures.empty()) {
    for (auto& f : failures) std::cerr << "artbuild: failed to render " << f << "\n";
    return 1;
  }
  double tRender = seconds();

  // Load each distinct picture once.
  std::map<fs::path, size_t> imageIndex;
  std::vector<Image> images;
  std::vector<fs::path> imagePaths;
  for (auto& [name, png] : pngOf)
    if (!imageIndex.count(png)) {
      imageIndex[png] = images.size();
      images.push_back(loadPng(png));
      imagePaths.push_back(png);
    }
  const std::vector<art::PageGroup> groups = groupByScene(o, pngOf, imageIndex, images.size());
  std::vector<const Image*> full;
  for (const Image& img : images) full.push_back(&img);
  Packed packed = packImages(full, groups, o.page, o.padding);
  json atlasNames = savePages(packed.pages, o.out, "atlas", o.padding);

  // Some sprites are drawn on half-scale entities; they say so with a density of their own.
  std::map<std::string, int> ppuByPrefix;
  std::vector<std::string> fullDensity;
  if (std::ifstream units(o.src / "units.json"); units) {
    const json doc = json::parse(units);
    for (auto& [prefix, ppu] : doc.at("pixels_per_unit").items()) ppuByPrefix[prefix] = ppu.get<int>();
    fullDensity = doc.value("full_density", std::vector<std::string>{});
  }

  auto ppuOf = [&](const std::string& name) {
    size_t best = 0;
    int ppu = kPixelsPerUnit;
    for (auto& [prefix, v] : ppuByPrefix)
      if (name.rfind(prefix, 0) == 0 && prefix.size() > best) best = prefix.size(), ppu = v;
    return ppu;
  };
  json sprites = json::object();
  std::map<std::string, Rendered> rendered;
  for (auto& [name, png] : pngOf) {
    size_t i = imageIndex[png];
    const art::Placement& pl = packed.placements[i];
    sprites[name] = {{"atlas", pl.page}, {"x", pl.x}, {"y", pl.y}, {"w", images[i].w}, {"h", images[i].h}};
    if (int ppu = ppuOf(name); ppu != kPixelsPerUnit) sprites[name]["ppu"] = ppu;
    if (opaque(images[i])) sprites[name]["opaque"] = true;
    if (json solid = solidColour(images[i]); !solid.is_null()) sprites[name]["solid"] = solid;
    rendered[name] = {png, images[i].w, images[i].h};
  }

  // A screen of 720 lines shows 48 px a world unit, one of 1080 lines 72: at each of those
  // densities the art is drawn at its own size, pixel for pixel, from fewer pixels than the
  // authored ones (a quarter, a half). What is drawn magnified (the full-screen backdrops at
  // scale 2) keeps twice the screen's density, at most the authored pixels: at 720 lines the
  // backdrops too are drawn pixel for pixel. The pages are QOI, which the engine decodes
  // several times faster than PNG.
  std::vector<bool> keepFull(images.size(), false);
  for (auto& [name, png] : pngOf)
    if (std::find(fullDensity.begin(), fullDensity.end(), name) != fullDensity.end()) keepFull[imageIndex[png]] = true;
  auto densitySet = [&](int setPpu) {
    auto shareOf = [&](size_t i) { return std::min(1.0, (keepFull[i] ? 2.0 : 1.0) * setPpu / kPixelsPerUnit); };
    std::vector<Image> shrunk(images.size());
    std::vector<const Image*> setImages;
    for (size_t i = 0; i < images.size(); ++i) {
      const Image& img = images[i];
      const double share = shareOf(i);
      if (share < 1)
        shrunk[i] = art::resample(img, std::max(1, static_cast<int>(std::lround(img.w * share))),
                                  std::max(1, static_cast<int>(std::lround(img.h * share))));
      setImages.push_back(share < 1 ? &shrunk[i] : &img);
    }
    Packed setPacked = packImages(setImages, groups, o.screenPage, o.padding);
    json setSprites = json::object();
    for (auto& [name, png] : pngOf) {
      size_t i = imageIndex[png];
      const art::Placement& pl = setPacked.placements[i];
      const Image& img = *setImages[i];
      // Exactly the set's share of the sprite's own density, so that it is drawn at scale 1;
      // its drawn size is the authored one to within a pixel.
      const double ppu = ppuOf(name) * shareOf(i);
      setSprites[name] = {{"atlas", pl.page}, {"x", pl.x}, {"y", pl.y}, {"w", img.w}, {"h", img.h}, {"ppu", ppu}};
      if (opaque(img)) setSprites[name]["opaque"] = true;
      if (json solid = solidColour(img); !solid.is_null()) setSprites[name]["solid"] = solid;
    }
    return json{{"pixels_per_unit", setPpu},
                {"atlases", savePages(setPacked.pages, o.out, "d" + std::to_string(setPpu) + "_", o.padding)},
                {"page_scenes", setPacked.pageScenes},
                {"page_on_demand", setPacked.pageOnDemand}, {"sprites", setSprites}};
  };
  json screenDensities = json::array();
  for (int setPpu : kScreenDensities) screenDensities.push_back(densitySet(setPpu));
  json anims = json::object();
  for (auto& [setName, set] : cat.animations) {
    json states = json::object();
    for (auto& [stName, st] : set.states) {
      for (auto& f : st.frames)
        if (!sprites.contains(f)) throw std::runtime_error(setName + ": frame " + f + " has no sprite");
      if (!st.next.empty() && !set.states.count(st.next))
        throw std::runtime_error(setName + ": state " + stName + " goes to unknown " + st.next);
      json js = {{"frames", st.frames}, {"fps", st.fps}, {"loop", st.loop}};
      if (!st.next.empty()) js["next"] = st.next;
      states[stName] = js;
    }
    json triggers = json::object();
    for (auto& [t, s] : set.triggers) {
      if (!set.states.count(s)) throw std::runtime_error(setName + ": trigger " + t + " starts unknown " + s);
      triggers[t] = s;
    }
    anims[setName] = {{"default", set.defaultState}, {"states", states}, {"triggers", triggers}};
  }
  json manifest = {{"pixels_per_unit", kPixelsPerUnit}, {"atlases", atlasNames}, {"page_scenes", packed.pageScenes}, {"page_on_demand", packed.pageOnDemand},
                   {"sprites", sprites}, {"animations", anims}, {"screen_densities", screenDensities}};
  {
    fs::path tmp = o.out / "manifest.json.tmp";
    std::ofstream out(tmp);
    out << manifest.dump(1) << "\n";
    out.close();
    fs::rename(tmp, o.out / "manifest.json");
  }
  std::cout << "artbuild: " << cat.sprites.size() << " sprites (" << images.size() << " distinct, " << todo.size()
            << " rendered now), " << cat.animations.size() << " animation sets, " << packed.pages.size()
            << " atlas pages, " << kScreenDensities.size() << " screen densities; render " << tRender << " s, total " << seconds() << " s\n";

  for (auto& [file, prefixes] : o.sheets) contactSheet(o, rendered, file, prefixes);
  if (!o.mock.empty()) roomMock(o, rendered);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o = parseArgs(argc, argv);
  try {
    return run(o);
  } catch (const std::exception& e) {
    std::cerr << "artbuild: " << e.what() << "\n";
    return 1;
  }
}
