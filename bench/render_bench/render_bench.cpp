// render_bench [--mission N] [--frames F] [--rounds R] [--seed K] [--size WxH]
//
// The cost of a drawn frame of the game as shipped: a busy mission played by the autoplayer
// in a real window on the default renderer with vsync off, timed from building the render
// list to the presented (and finished) picture. In the same window, in the same run, two
// bare SDL loops are timed for comparison: 120 alpha-blended 128 px sprites, and straight
// texture copies of the game's own list (every sprite blended, as a hand-written loop would
// draw it). These share the game's process and its SDL settings (linear filtering); the
// goal's yardstick is the plain bare program, startup_bare_sprites, run in each round as a
// process of its own with SDL's defaults. Rounds interleave the four; each prints the CPU
// time per frame of its process (the renderer's own threads included), median and spread
// over the rounds. Figures only: no pass or fail. Run it under a display, e.g.
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/render_bench/render_bench
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/session.h"
#include "process_cpu.h"
#include "scattered_discs.h"
#include "platform/backend/render_list.h"
#include "platform/backend/sdl/backend.h"
#include "platform/backend/sdl/fonts.h"

namespace {

using bench::processCpuSeconds;

constexpr float kUiArtHalfHeight = 7.5f;  // UI art is drawn at the world art's scale

struct Copy {
  SDL_Texture* tex;
  SDL_Rect src;
  SDL_FRect dst;
  SDL_RendererFlip flip;
  SDL_Color mod;
  SDL_BlendMode blend;
};

struct AtlasSprite {
  int atlas;
  SDL_Rect rect;
  float ppu;
};

// What a hand-written loop holds: textures and rectangles, worked out once.
class BareLoop {
 public:
  explicit BareLoop(SDL_Renderer* r) : renderer_(r) {}
  ~BareLoop() {
    for (SDL_Texture* t : owned_) SDL_DestroyTexture(t);
    for (TTF_Font* f : fonts_) TTF_CloseFont(f);
  }
  BareLoop(const BareLoop&) = delete;
  BareLoop& operator=(const BareLoop&) = delete;

  // `count` copies of one soft disc scattered over the picture.
  bool prepareSprites(int count, int size) {
    SDL_Texture* disc = makeDisc(size);
    if (!disc) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    for (const SDL_FRect& dst : bench::scatterDiscs(count, size, w, h))
      copies_.push_back({disc, {0, 0, size, size}, dst, SDL_FLIP_NONE, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND});
    return true;
  }

  // The game's list as plain copies from the same atlases: sprites, texts drawn once to
  // textures, lights as a soft disc added on.
  bool prepareList(const std::string& assetsDir, const engine::RenderList& list) {
    copies_.clear();
    if (atlases_.empty() && !loadAtlases(assetsDir)) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const float worldPx = float(h) / (2 * list.cameraHalfHeight), uiPx = float(h) / 2;
    auto centre = [&](bool world, float x, float y) {
      const float unit = world ? worldPx : uiPx;
      return SDL_FPoint{float(w) / 2 + (world ? x - list.cameraX : x) * unit, float(h) / 2 - (world ? y - list.cameraY : y) * unit};
    };
    auto sprite = [&](const engine::DrawSprite& s) {
      auto it = sprites_.find(s.sprite);
      if (it == sprites_.end() || s.color.a <= 0) return;
      const AtlasSprite& a = it->second;
      const bool world = s.space == engine::Space::World;
      const float k = (world ? worldPx : uiPx / kUiArtHalfHeight) / a.ppu;
      const float dw = float(a.rect.w) * k * std::fabs(s.scaleX), dh = float(a.rect.h) * k * std::fabs(s.scaleY);
      const SDL_FPoint c = centre(world, s.x, s.y);
      copies_.push_back({atlases_[size_t(a.atlas)], a.rect, {c.x - dw / 2, c.y - dh / 2, dw, dh},
                         s.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE, colour(s.color), SDL_BLENDMODE_BLEND});
    };
    auto text = [&](const engine::DrawText& t) {
      const bool world = t.space == engine::Space::World;
      SDL_Texture* tex = textTexture(t, (world ? worldPx : uiPx) * t.size);
      if (!tex) return;
      int tw = 0, th = 0;
      SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
      const SDL_FPoint c = centre(world, t.x, t.y);
      copies_.push_back({tex, {0, 0, tw, th}, {std::round(c.x - float(tw) / 2), std::round(c.y - float(th) / 2), float(tw), float(th)},
                         SDL_FLIP_NONE, colour(t.color), SDL_BLENDMODE_BLEND});
    };
    for (const auto& s : list.worldSprites) sprite(s);
    for (const auto& t : list.worldTexts) text(t);
    if (!list.lights.empty() && !glow_) glow_ = makeDisc(128);
    for (const auto& l : list.lights) {
      const float d = 2 * l.radius * worldPx;
      const SDL_FPoint c = centre(true, l.x, l.y);
      SDL_Color m = colour(l.color);
      m.a = Uint8(std::clamp(l.color.a * l.intensity, 0.0f, 1.0f) * 255);
      copies_.push_back({glow_, {0, 0, 128, 128}, {c.x - d / 2, c.y - d / 2, d, d}, SDL_FLIP_NONE, m, SDL_BLENDMODE_ADD});
    }
    for (const auto& s : list.uiSprites) sprite(s);
    for (const auto& t : list.uiTexts) text(t);
    clear_ = list.clearColor;
    return true;
  }

  void frame() const {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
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
  // Pixels the copies cover, counting overlaps as often as they are drawn.
  double pixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    double sum = 0;
    for (const Copy& c : copies_) {
      const float x0 = std::max(0.0f, c.dst.x), y0 = std::max(0.0f, c.dst.y);
      const float x1 = std::min(float(w), c.dst.x + c.dst.w), y1 = std::min(float(h), c.dst.y + c.dst.h);
      if (x1 > x0 && y1 > y0) sum += double(x1 - x0) * double(y1 - y0);
    }
    return sum;
  }

 private:
  static SDL_Color colour(const engine::Rgba& c) {
    auto b = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
  }

  SDL_Texture* makeDisc(int size) {
    SDL_Texture* t = bench::makeSoftDisc(renderer_, size);
    if (t) owned_.push_back(t);
    return t;
  }

  bool loadAtlases(const std::string& dir) {
    std::ifstream in(dir + "/manifest.json");
    if (!in) return false;
    const auto m = nlohmann::json::parse(in);
    const float ppu = m.value("pixels_per_unit", 100.0f);
    for (const auto& a : m.at("atlases")) {
      SDL_Texture* t = IMG_LoadTexture(renderer_, (dir + "/" + a.get<std::string>()).c_str());
      if (!t) return false;
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      owned_.push_back(t);
      atlases_.push_back(t);
    }
    for (const auto& [name, s] : m.at("sprites").items())
      sprites_[name] = {s.at("atlas"), {s.at("x"), s.at("y"), s.at("w"), s.at("h")}, s.value("ppu", ppu)};
    return true;
  }

  // One Latin font, pre-rendered: what a bare loop would do with its labels.
  SDL_Texture* textTexture(const engine::DrawText& t, float linePx) {
    if (t.text.empty() || linePx < 1) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    engine::sdl::FontFile file;
    std::string error;
    if (!engine::sdl::findFontFile("Noto Sans", t.bold, file, error)) return nullptr;
    TTF_Font* f = TTF_OpenFont(file.path.c_str(), std::max(1, int(linePx / 1.362f)));
    if (!f) return nullptr;
    fonts_.push_back(f);
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, t.text.c_str(), {255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (tex) owned_.push_back(tex);
    return tex;
  }

  SDL_Renderer* renderer_;
  std::vector<SDL_Texture*> owned_, atlases_;
  std::vector<TTF_Font*> fonts_;
  std::map<std::string, AtlasSprite> sprites_;
  std::vector<Copy> copies_;
  SDL_Texture* glow_ = nullptr;
  engine::Rgba clear_;
};

struct Stats {
  double median, lo, hi;
};

Stats stats(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return {n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.front(), v.back()};
}

// The plain bare program's CPU milliseconds per frame for `frames` frames, vsync off, in a
// window of `size`; -1 (with a message) if it did not run.
double plainBareProgram(int frames, const std::string& size) {
  const std::string command = std::string(RENDER_BENCH_BARE_SPRITES) + " --no-vsync --frames " + std::to_string(frames) + " --size " + size;
  FILE* out = popen(command.c_str(), "r");
  double ms = -1;
  if (!out || std::fscanf(out, "%lf", &ms) != 1) ms = -1;
  if (out && pclose(out) != 0) ms = -1;
  if (ms < 0) std::fprintf(stderr, "render_bench: %s gave no figure\n", command.c_str());
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  int mission = 60, frames = 240, rounds = 5;
  uint32_t seed = 1;
  std::string size = "1280x720";
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--mission") mission = std::atoi(argv[i + 1]);
    if (a == "--frames") frames = std::max(1, std::atoi(argv[i + 1]));
    if (a == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
    if (a == "--seed") seed = static_cast<uint32_t>(std::atoi(argv[i + 1]));
    if (a == "--size") size = argv[i + 1];
  }
  engine::setVerboseLog(false);
  engine::sdl::WindowOptions wo;
  wo.title = "render bench";
  wo.vsync = false;
  wo.resizable = false;
  std::sscanf(size.c_str(), "%dx%d", &wo.width, &wo.height);
  std::string error;
  auto backend = engine::sdl::Backend::create(wo, error);
  if (!backend) {
    std::fprintf(stderr, "render_bench: %s (run it under a display, e.g. xvfb-run)\n", error.c_str());
    return 1;
  }
  const std::string assetsDir = RENDER_BENCH_ASSETS;
  if (!backend->loadAssets(assetsDir, error)) {
    std::fprintf(stderr, "render_bench: %s\n", error.c_str());
    return 1;
  }
  SDL_Renderer* renderer = backend->renderer();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  // A GL frame is done when the GPU (here llvmpipe's threads) has drawn it, not when the
  // calls are queued.
  using GlFinish = void (*)();
  auto glFinish = std::strcmp(info.name, "opengl") == 0 ? reinterpret_cast<GlFinish>(SDL_GL_GetProcAddress("glFinish")) : nullptr;
  auto finish = [&] {
    if (glFinish) glFinish();
  };

  char scene[8];
  std::snprintf(scene, sizeof scene, "%02d", mission);
  SessionOptions so;
  so.scene = scene;
  so.mission = mission;
  so.seed = seed;
  so.assetsDir = assetsDir;
  Session session(so);
  if (!session.ok()) {
    std::fprintf(stderr, "render_bench: %s\n", session.error().c_str());
    return 1;
  }
  session.autoplay();
  session.runSeconds(2);  // the room fills

  BareLoop sprites120(renderer), ownList(renderer);
  if (!sprites120.prepareSprites(bench::kDiscSprites, bench::kDiscSize)) {
    std::fprintf(stderr, "render_bench: %s\n", SDL_GetError());
    return 1;
  }
  engine::RenderList list;
  std::vector<double> game, bare120, bareOwn, plain, listPixels;
  std::size_t listCopies = 0;
  for (int r = 0; r < rounds; ++r) {
    // The game: a logic frame (not timed), then the drawn frame.
    double cpu = 0;
    for (int f = 0; f < frames; ++f) {
      session.frame();
      const double t0 = processCpuSeconds();
      session.engine().buildRenderList(list);
      backend->render(list);
      finish();
      cpu += processCpuSeconds() - t0;
    }
    game.push_back(cpu * 1000 / frames);
    // The bare loop draws the list of the game's last frame.
    if (!ownList.prepareList(assetsDir, list)) {
      std::fprintf(stderr, "render_bench: cannot load %s for the bare loop\n", assetsDir.c_str());
      return 1;
    }
    listCopies = ownList.copies();
    listPixels.push_back(ownList.pixels());
    for (BareLoop* loop : {&ownList, &sprites120}) {
      const double t0 = processCpuSeconds();
      for (int f = 0; f < frames; ++f) {
        loop->frame();
        finish();
      }
      (loop == &ownList ? bareOwn : bare120).push_back((processCpuSeconds() - t0) * 1000 / frames);
    }
    const double plainMs = plainBareProgram(frames, size);
    if (plainMs < 0) return 1;
    plain.push_back(plainMs);
  }

  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  const Stats g = stats(game), b120 = stats(bare120), own = stats(bareOwn), bare = stats(plain), px = stats(listPixels);
  std::printf("render_bench: mission %d after 2 s, %s renderer (%s), %dx%d, vsync off, %d frames x %d rounds\n", mission,
              info.name, SDL_GetCurrentVideoDriver(), w, h, frames, rounds);
  std::printf("  CPU per frame, process (renderer threads included): median [min..max] over rounds\n");
  std::printf("  the game's frame (list, draw, present): %7.3f ms [%.3f..%.3f]\n", g.median, g.lo, g.hi);
  std::printf("  bare loop, the game's own list:          %7.3f ms [%.3f..%.3f]  (%zu copies, %.2f pictures of pixels)\n",
              own.median, own.lo, own.hi, listCopies, px.median / (double(w) * h));
  std::printf("  bare loop, 120 blended 128 px sprites:   %7.3f ms [%.3f..%.3f]  (%.2f pictures of pixels)\n", b120.median,
              b120.lo, b120.hi, sprites120.pixels() / (double(w) * h));
  std::printf("  the plain bare program, 120 sprites:     %7.3f ms [%.3f..%.3f]  (startup_bare_sprites, its own process)\n",
              bare.median, bare.lo, bare.hi);
  std::printf("  ratio to the own-list loop: %.2f   to the 120-sprite loop: %.2f   to the plain bare program: %.2f\n",
              g.median / own.median, g.median / b120.median, g.median / bare.median);
  return 0;
}
