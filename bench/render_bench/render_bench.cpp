// render_bench [--assets DIR] [--frames N] [--rounds R] [--png FILE]
//
// Draws a busy frame (about 60 world sprites, 10 labels, 3 lights, 15 UI sprites) offscreen
// with the software renderer, through the Backend and through a bare SDL loop that copies
// the same rectangles, and prints the main thread's CPU time per frame of each. It also
// prints how long the process took to show its first frame. Figures only: no pass or fail.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/backend/render_list.h"
#include "platform/backend/sdl/backend.h"
#include "platform/backend/sdl/fonts.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kMainEntered = Clock::now();

double threadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec + ts.tv_nsec * 1e-9;
}

// Seconds since the kernel started this process (10 ms resolution on Linux).
double secondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  if (close == std::string::npos) return -1;
  // Field 22 (starttime); fields counted after the command name, which ends at ')'.
  char* p = text.data() + close + 2;
  for (int field = 3; field < 22 && p; ++field) {
    p = std::strchr(p, ' ');
    if (p) ++p;
  }
  if (!p) return -1;
  const double start = std::strtod(p, nullptr) / sysconf(_SC_CLK_TCK);
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return now.tv_sec + now.tv_nsec * 1e-9 - start;
}

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

struct SpriteDef {
  std::string name;
  int atlas, x, y, w, h;
  float ppu;  // the sprite's own density, as the manifest gives it
};

struct Assets {
  std::string dir;
  float ppu = 100;
  std::vector<std::string> atlases;
  std::vector<SpriteDef> sprites;
  bool synthetic = false;
};

bool readManifest(const std::string& dir, Assets& out) {
  std::ifstream in(dir + "/manifest.json");
  if (!in) return false;
  const auto m = nlohmann::json::parse(in);
  out.dir = dir;
  out.ppu = m.value("pixels_per_unit", 100.0f);
  for (const auto& a : m.at("atlases")) out.atlases.push_back(a.get<std::string>());
  for (const auto& [name, s] : m.at("sprites").items()) {
    out.sprites.push_back({name, s.at("atlas"), s.at("x"), s.at("y"), s.at("w"), s.at("h"), s.value("ppu", out.ppu)});
  }
  std::sort(out.sprites.begin(), out.sprites.end(),
            [](const SpriteDef& a, const SpriteDef& b) { return a.name < b.name; });
  return true;
}

// Without the art build, an atlas of the same kinds and sizes of art: a room-sized floor,
// furniture, characters 2.5 units tall, need bubbles, equipment and UI pieces, all with
// transparent surroundings so blending costs what it costs in the game.
bool writeSyntheticAssets(const std::string& dir) {
  struct Kind {
    const char* prefix;
    int count, w, h;
  };
  const Kind kinds[] = {{"hospital/floor", 1, 2667, 1500}, {"hospital/item", 8, 300, 220},
                        {"doors/door", 4, 220, 300},       {"animations/walk", 12, 180, 280},
                        {"needs/need", 12, 130, 130},      {"equipment/tool", 7, 90, 90},
                        {"ui/piece", 16, 200, 120}};
  const int atlasW = 2700, atlasH = 3300;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, atlasW, atlasH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  SDL_FillRect(s, nullptr, 0);
  nlohmann::json sprites = nlohmann::json::object();
  int x = 0, y = 0, rowH = 0, n = 0;
  for (const Kind& k : kinds) {
    for (int i = 0; i < k.count; ++i, ++n) {
      if (x + k.w > atlasW) {
        x = 0;
        y += rowH + 2;
        rowH = 0;
      }
      const Uint32 colour = 0xFF000000u | ((n * 0x3F5A7Bu + 0x406080u) & 0xFFFFFF);
      // A rounded blob: opaque inside, transparent corners.
      SDL_LockSurface(s);
      for (int py = 0; py < k.h; ++py) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + (y + py) * s->pitch);
        for (int px = 0; px < k.w; ++px) {
          const float dx = (px + 0.5f) / k.w * 2 - 1, dy = (py + 0.5f) / k.h * 2 - 1;
          const bool inside = k.count == 1 || dx * dx * dx * dx + dy * dy * dy * dy < 1;
          row[x + px] = inside ? colour : 0;
        }
      }
      SDL_UnlockSurface(s);
      const std::string name = std::string(k.prefix) + (k.count > 1 ? "_" + std::to_string(i) : "");
      sprites[name] = {{"atlas", 0}, {"x", x}, {"y", y}, {"w", k.w}, {"h", k.h}};
      x += k.w + 2;
      rowH = std::max(rowH, k.h);
    }
  }
  const bool ok = IMG_SavePNG(s, (dir + "/atlas0.png").c_str()) == 0;
  SDL_FreeSurface(s);
  std::ofstream(dir + "/manifest.json")
      << nlohmann::json{{"pixels_per_unit", 100}, {"atlases", {"atlas0.png"}}, {"sprites", sprites}}
             .dump(1);
  return ok;
}

// Deterministic scatter, so every run draws the same frame.
struct Lcg {
  std::uint32_t s = 12345;
  float next() {
    s = s * 1664525u + 1013904223u;
    return (s >> 8) / 16777216.0f;
  }
};

std::vector<const SpriteDef*> byPrefix(const Assets& a, const char* prefix, bool firstFrameOnly) {
  std::vector<const SpriteDef*> out;
  for (const SpriteDef& s : a.sprites) {
    if (s.name.rfind(prefix, 0) != 0) continue;
    if (firstFrameOnly && s.name.find('#') != std::string::npos &&
        s.name.compare(s.name.size() - 2, 2, "#0") != 0) {
      continue;
    }
    out.push_back(&s);
  }
  return out;
}

engine::RenderList buildScene(const Assets& a) {
  engine::RenderList list;
  list.clearColor = {0.85f, 0.93f, 0.9f, 1};
  Lcg rng;
  auto world = [&](const SpriteDef* s, float x, float y) {
    engine::DrawSprite d;
    d.sprite = s->name;
    d.x = x;
    d.y = y;
    d.flipX = list.worldSprites.size() % 3 == 1;
    // Sprites of a density of their own hang on half-scale entities in the game (patients).
    d.scaleX = d.scaleY = s->ppu / a.ppu;
    list.worldSprites.push_back(d);
  };
  for (const SpriteDef* s : byPrefix(a, "hospital/floor", false)) world(s, 0, 0);
  struct Group {
    const char* prefix;
    std::size_t count;
  };
  // What a busy mission shows: furniture and doors, a crowd of patients and staff, their
  // need bubbles, the cupboard's equipment.
  const Group groups[] = {{"hospital/", 8}, {"doors/", 4},  {"animations/", 20},
                          {"needs/", 12},   {"equipment/", 7}, {"", 60}};
  for (const Group& g : groups) {
    auto pool = byPrefix(a, g.prefix, true);
    std::erase_if(pool, [](const SpriteDef* s) { return s->name == "hospital/floor" || s->name.rfind("ui/", 0) == 0; });
    for (std::size_t i = 0; i < g.count && !pool.empty() && list.worldSprites.size() < 60; ++i) {
      world(pool[(i * 7) % pool.size()], rng.next() * 24 - 12, rng.next() * 12 - 6);
    }
  }
  auto ui = byPrefix(a, "ui/", false);
  std::erase_if(ui, [](const SpriteDef* s) { return s->name == "ui/glow" || s->name == "ui/black"; });
  if (ui.empty()) ui = byPrefix(a, "", false);
  for (int i = 0; i < 15; ++i) {
    engine::DrawSprite d;
    d.sprite = ui[i % ui.size()]->name;
    d.space = engine::Space::Ui;
    d.x = -1.6f + (i % 8) * 0.45f;
    d.y = i < 8 ? 0.88f : -0.88f;
    d.color.a = i % 4 == 0 ? 0.8f : 1;
    list.uiSprites.push_back(d);
  }
  struct Label {
    const char* text;
    const char* language;
    float x, y, size;
    engine::Space space;
  };
  const Label labels[] = {
      {"Score 12 480", "en", -1.2f, 0.88f, 0.07f, engine::Space::Ui},
      {"02:35", "en", 0, 0.88f, 0.08f, engine::Space::Ui},
      {"Level 12", "en", 1.2f, 0.88f, 0.07f, engine::Space::Ui},
      {"Patients 7/12", "en", -1.2f, -0.88f, 0.06f, engine::Space::Ui},
      {"मरीज़ 7", "hi", 0, -0.88f, 0.06f, engine::Space::Ui},
      {"ผู้ป่วย 7", "th", 0.6f, -0.88f, 0.06f, engine::Space::Ui},
      {"薬局", "ja", 1.2f, -0.88f, 0.06f, engine::Space::Ui},
      {"Pharmacy", "en", 8, 5, 0.5f, engine::Space::World},
      {"Lab", "en", -6, 5, 0.5f, engine::Space::World},
      {"X-Ray", "en", 0, 5, 0.5f, engine::Space::World},
  };
  for (const Label& l : labels) {
    engine::DrawText t;
    t.text = l.text;
    t.language = l.language;
    t.x = l.x;
    t.y = l.y;
    t.size = l.size;
    t.space = l.space;
    t.color = {0.1f, 0.15f, 0.2f, 1};
    (l.space == engine::Space::Ui ? list.uiTexts : list.worldTexts).push_back(t);
  }
  const float lights[][3] = {{-4.5f, 2.7f, 2.5f}, {5.7f, 4.2f, 1.5f}, {3, -2, 3}};
  for (const auto& l : lights) {
    engine::DrawLight d;
    d.x = l[0];
    d.y = l[1];
    d.radius = l[2];
    d.color = {1, 0.9f, 0.6f, 0.5f};
    list.lights.push_back(d);
  }
  return list;
}

// ---- the bare SDL loop --------------------------------------------------------------------

struct Copy {
  SDL_Texture* tex;
  SDL_Rect src;
  SDL_FRect dst;
  SDL_RendererFlip flip;
  SDL_Color mod;
  SDL_BlendMode blend;
};

class PlainLoop {
 public:
  bool open(int w, int h) {
    ttf_ = TTF_Init() == 0;
    window_ = SDL_CreateWindow("plain", 0, 0, w, h, 0);
    renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    return renderer_ != nullptr;
  }
  ~PlainLoop() {
    for (SDL_Texture* t : owned_) SDL_DestroyTexture(t);
    for (TTF_Font* f : fonts_) TTF_CloseFont(f);
    if (ttf_) TTF_Quit();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }

  // Turns the list into straight texture copies, once, the way a hand-written loop would
  // hold them: no lookups, no text layout, nothing computed per frame.
  bool prepare(const Assets& a, const engine::RenderList& list, bool spritesOnly) {
    std::vector<SDL_Texture*> atlases;
    for (const std::string& file : a.atlases) {
      SDL_Texture* t = IMG_LoadTexture(renderer_, (a.dir + "/" + file).c_str());
      if (!t) return false;
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      owned_.push_back(t);
      atlases.push_back(t);
    }
    std::map<std::string, const SpriteDef*> defs;
    for (const SpriteDef& s : a.sprites) defs[s.name] = &s;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const float worldPx = h / (2 * list.cameraHalfHeight), uiPx = h / 2.0f;
    auto add = [&](const engine::DrawSprite& s) {
      const SpriteDef* d = defs.at(s.sprite);
      const float k = (s.space == engine::Space::World ? worldPx : uiPx / 7.5f) / d->ppu;
      const float unit = s.space == engine::Space::World ? worldPx : uiPx;
      const float dw = d->w * k * s.scaleX, dh = d->h * k * s.scaleY;
      const float cx = w / 2.0f + s.x * unit, cy = h / 2.0f - s.y * unit;
      copies_.push_back({atlases[d->atlas], {d->x, d->y, d->w, d->h}, {cx - dw / 2, cy - dh / 2, dw, dh},
                         s.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
                         {255, 255, 255, static_cast<Uint8>(s.color.a * 255)}, SDL_BLENDMODE_BLEND});
    };
    for (const auto& s : list.worldSprites) add(s);
    const std::size_t worldCount = copies_.size();
    if (!spritesOnly) {
      auto text = [&](const engine::DrawText& t) {
        // A bare loop would draw its labels with one font, pre-rendered.
        const float unit = t.space == engine::Space::World ? worldPx : uiPx;
        const int pt = std::max(1, static_cast<int>(t.size * unit / 1.362f));
        engine::sdl::FontFile file;
        std::string error;
        if (!engine::sdl::findFontFile("Noto Sans", false, file, error)) return;
        TTF_Font* f = TTF_OpenFont(file.path.c_str(), pt);
        if (!f) return;
        fonts_.push_back(f);
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, t.text.c_str(), {255, 255, 255, 255});
        if (!s) return;
        SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
        owned_.push_back(tex);
        const float cx = w / 2.0f + t.x * unit, cy = h / 2.0f - t.y * unit;
        copies_.push_back({tex, {0, 0, s->w, s->h}, {std::round(cx - s->w / 2.0f), std::round(cy - s->h / 2.0f), float(s->w), float(s->h)},
                           SDL_FLIP_NONE, {26, 38, 51, 255}, SDL_BLENDMODE_BLEND});
        SDL_FreeSurface(s);
      };
      for (const auto& t : list.worldTexts) text(t);
      SDL_Surface* g = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_ARGB8888);
      for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
          const float d = std::min(1.0f, std::hypot((x + 0.5f) / 64 - 1, (y + 0.5f) / 64 - 1));
          reinterpret_cast<Uint32*>(static_cast<Uint8*>(g->pixels) + y * g->pitch)[x] =
              (static_cast<Uint32>((1 - d) * (1 - d) * 255) << 24) | 0xFFFFFF;
        }
      }
      SDL_Texture* glow = SDL_CreateTextureFromSurface(renderer_, g);
      SDL_FreeSurface(g);
      owned_.push_back(glow);
      for (const auto& l : list.lights) {
        const float d = 2 * l.radius * worldPx;
        const float cx = w / 2.0f + l.x * worldPx, cy = h / 2.0f - l.y * worldPx;
        copies_.push_back({glow, {0, 0, 128, 128}, {cx - d / 2, cy - d / 2, d, d}, SDL_FLIP_NONE,
                           {255, 230, 153, 128}, SDL_BLENDMODE_ADD});
      }
      for (std::size_t i = 0; i < list.uiSprites.size(); ++i) add(list.uiSprites[i]);
      for (const auto& t : list.uiTexts) text(t);
    } else {
      for (const auto& s : list.uiSprites) add(s);
    }
    (void)worldCount;
    clear_ = list.clearColor;
    return true;
  }

  void frame() {
    SDL_SetRenderDrawColor(renderer_, Uint8(clear_.r * 255), Uint8(clear_.g * 255), Uint8(clear_.b * 255), 255);
    SDL_RenderClear(renderer_);
    for (const Copy& c : copies_) {
      SDL_SetTextureColorMod(c.tex, c.mod.r, c.mod.g, c.mod.b);
      SDL_SetTextureAlphaMod(c.tex, c.mod.a);
      SDL_SetTextureBlendMode(c.tex, c.blend);
      SDL_RenderCopyExF(renderer_, c.tex, &c.src, &c.dst, 0, nullptr, c.flip);
    }
    SDL_RenderPresent(renderer_);
  }

  std::size_t copies() const { return copies_.size(); }

 private:
  bool ttf_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<SDL_Texture*> owned_;
  std::vector<TTF_Font*> fonts_;
  std::vector<Copy> copies_;
  engine::Rgba clear_;
};

template <class F>
double cpuPerFrameMs(int frames, F&& frame) {
  const double t0 = threadCpuSeconds();
  for (int i = 0; i < frames; ++i) frame();
  return (threadCpuSeconds() - t0) * 1000 / frames;
}

}  // namespace

int main(int argc, char** argv) {
  std::string assetsDir = RENDER_BENCH_ASSETS, png;
  int frames = 200, rounds = 3;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--assets") && i + 1 < argc) {
      assetsDir = argv[++i];
    } else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
      frames = std::max(1, std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc) {
      rounds = std::max(1, std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--png") && i + 1 < argc) {
      png = argv[++i];
    } else {
      std::fprintf(stderr, "usage: render_bench [--assets DIR] [--frames N] [--rounds R] [--png FILE]\n");
      return 2;
    }
  }

  // ---- start-up: window, assets, first frame -------------------------------------------
  const auto tCreate = Clock::now();
  engine::sdl::WindowOptions options;
  options.offscreen = true;
  options.title = "render bench";
  std::string error;
  auto backend = engine::sdl::Backend::create(options, error);
  if (!backend) {
    std::fprintf(stderr, "render_bench: %s\n", error.c_str());
    return 1;
  }
  const double createMs = msSince(tCreate);

  Assets assets;
  std::string tempDir;
  double syntheticMs = 0;
  if (!std::filesystem::exists(assetsDir + "/manifest.json")) {
    const auto tSynthetic = Clock::now();
    char pattern[] = "/tmp/render_bench_XXXXXX";
    tempDir = mkdtemp(pattern);
    if (!writeSyntheticAssets(tempDir)) {
      std::fprintf(stderr, "render_bench: cannot write a synthetic atlas\n");
      return 1;
    }
    assetsDir = tempDir;
    assets.synthetic = true;
    syntheticMs = msSince(tSynthetic);
  }
  const auto tLoad = Clock::now();
  if (!backend->loadAssets(assetsDir, error)) {
    std::fprintf(stderr, "render_bench: %s\n", error.c_str());
    return 1;
  }
  const double loadMs = msSince(tLoad);
  readManifest(assetsDir, assets);
  const engine::RenderList scene = buildScene(assets);

  const auto tFirst = Clock::now();
  backend->render(scene);
  const double firstFrameMs = msSince(tFirst);
  const double sinceMain = msSince(kMainEntered);
  const double sinceStart = secondsSinceProcessStart() * 1000;

  engine::RenderList spritesOnly = scene;
  spritesOnly.worldTexts.clear();
  spritesOnly.uiTexts.clear();
  spritesOnly.lights.clear();

  PlainLoop plainFull, plainSprites;
  if (!plainFull.open(options.width, options.height) || !plainFull.prepare(assets, scene, false) ||
      !plainSprites.open(options.width, options.height) ||
      !plainSprites.prepare(assets, spritesOnly, true)) {
    std::fprintf(stderr, "render_bench: bare SDL loop failed: %s\n", SDL_GetError());
    return 1;
  }

  // ---- frames: rounds interleave the four loops; the best round of each is reported -----
  double best[4] = {1e9, 1e9, 1e9, 1e9};
  for (int i = 0; i < 10; ++i) {  // warm caches of both sides
    backend->render(scene);
    backend->render(spritesOnly);
    plainFull.frame();
    plainSprites.frame();
  }
  const auto tFrames = Clock::now();
  for (int r = 0; r < rounds; ++r) {
    best[0] = std::min(best[0], cpuPerFrameMs(frames, [&] { backend->render(scene); }));
    best[1] = std::min(best[1], cpuPerFrameMs(frames, [&] { plainFull.frame(); }));
    best[2] = std::min(best[2], cpuPerFrameMs(frames, [&] { backend->render(spritesOnly); }));
    best[3] = std::min(best[3], cpuPerFrameMs(frames, [&] { plainSprites.frame(); }));
  }
  const double wallPerFrame = msSince(tFrames) / (rounds * frames * 4);

  if (!png.empty() && !backend->renderToPng(scene, png, error)) {
    std::fprintf(stderr, "render_bench: %s\n", error.c_str());
  }

  std::printf("render_bench: %s, software renderer, %dx%d, %d frames x %d rounds (best round)\n",
              assets.synthetic ? "synthetic atlas" : assetsDir.c_str(), options.width,
              options.height, frames, rounds);
  std::printf("  scene: %zu world sprites, %zu texts, %zu lights, %zu UI sprites\n",
              scene.worldSprites.size(), scene.worldTexts.size() + scene.uiTexts.size(),
              scene.lights.size(), scene.uiSprites.size());
  std::printf("  full scene   backend %7.3f ms/frame CPU   bare SDL %7.3f ms/frame   ratio %.3f\n",
              best[0], best[1], best[0] / best[1]);
  std::printf("  sprites only backend %7.3f ms/frame CPU   bare SDL %7.3f ms/frame   ratio %.3f\n",
              best[2], best[3], best[2] / best[3]);
  std::printf("  mean wall time per frame over all loops: %.3f ms\n", wallPerFrame);
  std::printf("  start-up: backend %.1f ms, assets %.1f ms, first frame %.1f ms;"
              " first frame presented %.1f ms after main(), %.0f ms after process start\n",
              createMs, loadMs, firstFrameMs, sinceMain, sinceStart);
  if (assets.synthetic) {
    std::printf("  (those two include %.1f ms spent writing the synthetic atlas)\n", syntheticMs);
  }

  backend.reset();
  if (!tempDir.empty()) std::filesystem::remove_all(tempDir);
  return 0;
}
