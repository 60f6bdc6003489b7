#include "platform/backend/sdl/backend.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <nlohmann/json.hpp>

#include "platform/core/data_file.h"
#include "platform/backend/sdl/arriving_files.h"
#include "platform/backend/sdl/pixel_grid.h"
#include "platform/backend/sdl/safe_area.h"
#include "platform/core/log.h"
#ifdef __EMSCRIPTEN__
#include "platform/backend/sdl/storage_browser.h"
#endif

namespace engine::sdl {
namespace {

double millisecondsSince(Uint64 counter) {
  return 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - counter) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// UI art is authored at the same pixel scale as world art seen through the usual camera.
constexpr float kUiArtHalfHeight = 7.5f;
constexpr float kPi = 3.14159265f;

int pictureLines(SDL_Renderer* renderer) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  return h;
}

// The smallest of the screens' densities that a picture of `lines` shows no more than pixel
// for pixel (15 units high); 0 when it needs the authored density.
int densityFor(int lines, const std::vector<int>& densities) {
  for (int d : densities)
    if (d * 2 * kUiArtHalfHeight >= static_cast<float>(lines)) return d;
  return 0;
}

Uint8 toByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

void modulate(SDL_Texture* tex, const Rgba& c, float alpha) {
  SDL_SetTextureColorMod(tex, toByte(c.r), toByte(c.g), toByte(c.b));
  SDL_SetTextureAlphaMod(tex, toByte(alpha));
}

bool offPicture(const SDL_FRect& r, const Letterbox& box) {
  return r.x + r.w < 0 || r.y + r.h < 0 || r.x > box.w || r.y > box.h;
}

// A white disc whose alpha falls smoothly to nothing at the rim.
SDL_Texture* makeGlow(SDL_Renderer* renderer) {
  constexpr int kSize = 128;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_LockSurface(s);
  for (int y = 0; y < kSize; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kSize; ++x) {
      const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
      const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
      const float t = 1 - d;
      const float a = t * t * (3 - 2 * t);  // smoothstep: no visible rim
      row[x] = (static_cast<Uint32>(a * 255.0f + 0.5f) << 24) | 0x00FFFFFFu;
    }
  }
  SDL_UnlockSurface(s);
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  if (tex) SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  return tex;
}

}  // namespace

std::unique_ptr<Backend> Backend::create(const WindowOptions& options, std::string& error) {
#if defined(__GLIBC__)
  // Atlas pages are decoded, put up and freed at every scene change. glibc raises its
  // mapping threshold to the largest block freed, after which such blocks come from the
  // heap and stay resident once freed (the software renderer held 30 MB it no longer used):
  // a fixed threshold gives each large block its own mapping, returned when freed.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  std::unique_ptr<Backend> b(new Backend);
#ifdef __EMSCRIPTEN__
  keepFilesInBrowserStorage();
#endif
  if (options.offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  const int initResult = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (options.offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (initResult != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  b->videoInit_ = true;
  // With no display SDL 2.26 quietly falls back to its headless drivers; a game window
  // that nobody can see is an error unless headless was asked for.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  if (!options.offscreen && driver &&
      (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) &&
      !(requested && !std::strcmp(requested, driver))) {
    error = "no display (SDL found only its headless \"" + std::string(driver) + "\" driver)";
    return nullptr;
  }

  Uint32 windowFlags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) windowFlags |= SDL_WINDOW_RESIZABLE;
  if (options.fullscreen && !options.offscreen) windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  b->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, std::max(1, options.width),
                                std::max(1, options.height), windowFlags);
  if (!b->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  if (options.offscreen) {
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
  } else {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, flags);
    if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!b->renderer_) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  systemSafeInsets(b->safeInsets_);
  b->unbinder_ = SDL_CreateTexture(b->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (b->unbinder_) {
    SDL_SetTextureBlendMode(b->unbinder_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(b->unbinder_, 0);
  }
  b->imageInit_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  if (!b->imageInit_) {
    error = std::string("no PNG support: ") + IMG_GetError();
    return nullptr;
  }
  b->fonts_ = std::make_unique<FontLibrary>();
  b->text_ = std::make_unique<TextCache>(b->renderer_, *b->fonts_);
  b->audio_ = std::make_unique<SdlAudio>(options.audio);
  return b;
}

Backend::~Backend() {
  text_.reset();
  fonts_.reset();
  freeAtlases();
  if (generatedGlow_) SDL_DestroyTexture(generatedGlow_);
  if (unbinder_) SDL_DestroyTexture(unbinder_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (imageInit_) IMG_Quit();
  audio_.reset();
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Backend::freeAtlases() {
  loader_.reset();
  keptFor_.reset();
  for (const Page& p : atlases_) {
    if (p.texture) SDL_DestroyTexture(p.texture);
  }
  atlases_.clear();
  sprites_.clear();
  spriteIndex_.clear();
  reportedMissing_.clear();
}

bool Backend::loadAssets(const std::string& assetsDir, std::string& error, bool inBackground) {
  freeAtlases();
  shown_.forget();
  const std::string manifestPath = assetsDir + "/manifest.json";
  std::ifstream in(manifestPath);
  if (!in) {
    error = manifestPath + ": cannot open";
    return false;
  }
  nlohmann::json manifest;
  try {
    manifest = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    error = manifestPath + ": " + e.what();
    return false;
  }
  auto fail = [&](const std::string& why) {
    freeAtlases();
    error = manifestPath + ": " + why;
    return false;
  };
  std::vector<std::string> paths;
  std::vector<SDL_Point> sizes;
  std::vector<SDL_Point> reaches;  // how far each page's sprites reach
  std::vector<std::vector<std::string>> pageScenes;
  std::vector<bool> pageOnDemand;
  try {
    screenDensities_.clear();
    std::vector<const nlohmann::json*> screenSets;
    if (const auto it = manifest.find("screen_densities"); it != manifest.end()) {
      if (!it->is_array()) return fail("screen_densities must be a list of atlas sets");
      for (const nlohmann::json& d : *it) {
        const nlohmann::json ppuOfSet = d.is_object() ? d.value("pixels_per_unit", nlohmann::json()) : nlohmann::json();
        if (!ppuOfSet.is_number_integer() || ppuOfSet.get<long long>() <= 0 || ppuOfSet.get<long long>() > 100000 ||
            (!screenDensities_.empty() && ppuOfSet.get<int>() <= screenDensities_.back()))
          return fail("screen_densities: each set needs a whole pixels_per_unit, greater than the one before");
        screenDensities_.push_back(ppuOfSet.get<int>());
        screenSets.push_back(&d);
      }
    }
    density_ = densityFor(pictureLines(renderer_), screenDensities_);
    const auto chosen = std::find(screenDensities_.begin(), screenDensities_.end(), density_);
    const nlohmann::json& set = density_ ? *screenSets[chosen - screenDensities_.begin()] : manifest;
    const float ppu = set.value("pixels_per_unit", 100.0f);
    if (!(ppu > 0)) return fail("pixels_per_unit must be positive");
    for (const auto& name : set.at("atlases")) {
      const std::string file = name.get<std::string>();
      const std::string path = assetsDir + "/" + file;
      // Looked at before decoding: a FIFO or a device would wait or read without end, and a
      // name with a NUL in it would open a shorter one.
      if (!isFileName(file)) return fail("an atlas name that is no file name: " + printable(file));
      if (std::string why = notADataFile(path); !why.empty()) return fail(path + ": " + why);
      paths.push_back(path);
      SDL_Point size{-1, -1};  // a page still to come (in the page) is measured when it comes
      if (fileHasArrived(path) && !pageSize(path, size.x, size.y)) return fail(path + ": not a PNG or QOI picture");
      sizes.push_back(size);
      reaches.push_back({0, 0});
    }
    pageScenes.resize(paths.size());
    if (const auto it = set.find("page_scenes"); it != set.end()) {
      if (!it->is_array() || it->size() != paths.size()) return fail("page_scenes must hold one list of scene files for each atlas");
      for (std::size_t i = 0; i < paths.size(); ++i) {
        const nlohmann::json& scenes = (*it)[i];
        if (!scenes.is_array()) return fail("page_scenes: the scenes of atlas " + std::to_string(i) + " are not a list");
        for (const auto& scene : scenes) {
          if (!scene.is_string()) return fail("page_scenes: a scene of atlas " + std::to_string(i) + " that is not a file name");
          pageScenes[i].push_back(scene.get<std::string>());
        }
      }
    }
    pageOnDemand.assign(paths.size(), false);
    if (const auto it = set.find("page_on_demand"); it != set.end()) {
      if (!it->is_array() || it->size() != paths.size()) return fail("page_on_demand must hold one true or false for each atlas");
      for (std::size_t i = 0; i < paths.size(); ++i) {
        if (!(*it)[i].is_boolean()) return fail("page_on_demand: atlas " + std::to_string(i) + " has no true or false");
        pageOnDemand[i] = (*it)[i].get<bool>();
      }
    }
    const auto& list = set.at("sprites");
    sprites_.reserve(list.size());
    spriteIndex_.reserve(list.size());
    // Whole numbers in range only: a fraction or a huge number would not convert.
    auto whole = [](const nlohmann::json& v, long long most) { return v.is_number_integer() && v >= 0 && v <= most; };
    for (const auto& [name, s] : list.items()) {
      const std::string where = printable(name) + ": ";
      if (!whole(s.at("atlas"), static_cast<long long>(paths.size()) - 1)) return fail(where + "no atlas " + s.at("atlas").dump());
      for (const char* key : {"x", "y", "w", "h"})
        if (!whole(s.at(key), std::numeric_limits<int>::max())) return fail(where + key + " is not a whole number of pixels");
      Sprite sprite{s.at("atlas").get<std::uint32_t>(),
                    {s.at("x").get<int>(), s.at("y").get<int>(), s.at("w").get<int>(),
                     s.at("h").get<int>()},
                    s.value("ppu", ppu), s.value("opaque", false)};
      if (!(sprite.pixelsPerUnit > 0)) return fail(where + "ppu must be positive");
      if (auto solid = s.find("solid"); solid != s.end()) {
        if (!solid->is_array() || solid->size() != 4 || !std::all_of(solid->begin(), solid->end(), [&](const auto& v) { return whole(v, 255); }))
          return fail(where + "solid is not four channels of 0 to 255");
        sprite.solid = true;
        sprite.colour = {(*solid)[0].get<Uint8>(), (*solid)[1].get<Uint8>(), (*solid)[2].get<Uint8>(), (*solid)[3].get<Uint8>()};
      }
      const SDL_Point size = sizes[sprite.atlas];
      const SDL_Rect& r = sprite.rect;
      const long long right = static_cast<long long>(r.x) + r.w, bottom = static_cast<long long>(r.y) + r.h;
      if (r.w == 0 || r.h == 0 || right > std::numeric_limits<int>::max() || bottom > std::numeric_limits<int>::max() ||
          (size.x >= 0 && (right > size.x || bottom > size.y))) {
        return fail(where + "rectangle outside its atlas");
      }
      SDL_Point& reach = reaches[sprite.atlas];
      reach = {std::max(reach.x, static_cast<int>(right)), std::max(reach.y, static_cast<int>(bottom))};
      spriteIndex_.emplace(name, static_cast<std::uint32_t>(sprites_.size()));
      sprites_.push_back(sprite);
    }
  } catch (const nlohmann::json::exception& e) {
    return fail(e.what());
  }
  atlases_.resize(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    atlases_[i].scenes = std::move(pageScenes[i]);
    atlases_[i].onDemand = pageOnDemand[i];
    atlases_[i].reach = reaches[i];
  }
  // The loader stays: a page let go when its scene ends is decoded again when one needs it.
  loader_ = std::make_unique<AtlasLoader>(std::move(paths));
  assetsDir_ = assetsDir;
  audio_->setAssetsDir(assetsDir);
  if (inBackground) return true;
  for (std::uint32_t i = 0; i < atlases_.size(); ++i) {
    std::string why;
    if (!upload(i, why)) return fail(why);
  }
  return true;
}

bool Backend::assetsLoaded() const {
  return std::none_of(atlases_.begin(), atlases_.end(), [](const Page& p) { return p.dueAhead(); });
}

std::size_t Backend::atlasPagesUp() const {
  return static_cast<std::size_t>(std::count_if(atlases_.begin(), atlases_.end(), [](const Page& p) { return p.texture != nullptr; }));
}

bool Backend::keepPagesOf(const std::string& sceneFile) {
  if (keptFor_ == sceneFile) return false;
  keptFor_ = sceneFile;
  std::vector<bool> decode(atlases_.size(), false);
  bool letGo = false;
  for (std::uint32_t i = 0; i < atlases_.size(); ++i) {
    Page& p = atlases_[i];
    p.kept = sceneFile.empty() || p.scenes.empty() || std::find(p.scenes.begin(), p.scenes.end(), sceneFile) != p.scenes.end();
    if (!p.kept && p.texture) {
      SDL_DestroyTexture(p.texture);
      p.texture = nullptr;
      letGo = true;
      if (loader_) loader_->letGo(i);
    }
    decode[i] = p.dueAhead();
  }
  if (loader_) loader_->want(decode);
  if (letGo && unbinder_) {
    // The GL driver keeps the last frame's textures bound, their memory held until another
    // texture is drawn and the draw reaches it: an invisible draw lets them go before the
    // new scene's pages go up beside them.
    const SDL_Rect dot{0, 0, 1, 1};
    SDL_RenderCopy(renderer_, unbinder_, nullptr, &dot);
    SDL_RenderFlush(renderer_);
  }
  return true;
}

void Backend::reportSceneArt(Uint64 drawStarted) const {
  double mib = 0;
  for (const Page& p : atlases_) {
    int w = 0, h = 0;
    if (p.texture && SDL_QueryTexture(p.texture, nullptr, nullptr, &w, &h) == 0) mib += 4.0 * w * h / (1 << 20);
  }
  char line[200];
  std::snprintf(line, sizeof line, "art: %s: its first frame drew in %.1f ms, with %zu atlas pages up (%.1f MiB)",
                keptFor_ ? keptFor_->c_str() : "",
                millisecondsSince(drawStarted),
                atlasPagesUp(), mib);
  logDebug(line);
}

bool Backend::upload(std::uint32_t page, std::string& error) {
  AtlasLoader::Decoded d = loader_->take(page);
  Page& p = atlases_[page];
  if (d.surface && (d.surface->w < p.reach.x || d.surface->h < p.reach.y)) {
    // A page that came after the manifest was read: its sprites are checked against it now.
    loader_->giveBack(d.surface);
    d = {nullptr, "atlas page " + std::to_string(page) + " is smaller than its sprites' rectangles"};
  }
  if (d.surface) {
    p.texture = SDL_CreateTextureFromSurface(renderer_, d.surface);
    // The renderer holds its own copy: the decoded pixels go at once.
    loader_->giveBack(d.surface);
    if (!p.texture) d.error = "atlas page " + std::to_string(page) + ": " + SDL_GetError();
  }
  if (!p.texture) {
    p.failed = true;
    error = d.error;
    return false;
  }
  SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
  p.filter = SDL_ScaleModeLinear;
  return true;
}

SDL_Texture* Backend::atlas(std::uint32_t page) {
  Page& p = atlases_[page];
  // A page whose file has not come yet is drawn once it has.
  if (!p.texture && !p.failed && loader_ && fileHasArrived(loader_->path(page))) {
    if (!p.kept) {
      ++unlistedPageLoads_;
      p.kept = true;  // until the scene ends
      SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "render: atlas page %u is drawn in %s, which the manifest does not list for it",
                  page, keptFor_ ? keptFor_->c_str() : "?");
    }
    std::string error;
    const Uint64 started = SDL_GetPerformanceCounter();
    if (!upload(page, error)) {
      SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "render: %s", error.c_str());
    } else if (p.onDemand && !sceneDrawStarted_) {
      // Shown in the middle of a scene: what its frame waited for.
      char line[120];
      std::snprintf(line, sizeof line, "art: page %u, shown now, went up in %.1f ms", page, millisecondsSince(started));
      logDebug(line);
    }
  }
  return p.texture;
}

void Backend::followPictureSize() {
  systemSafeInsets(safeInsets_);
  const int wanted = densityFor(pictureLines(renderer_), screenDensities_);
  // Only ever denser: a window that shrinks keeps what it has, filtered down.
  if (density_ == 0 || (wanted != 0 && wanted <= density_)) return;
  std::string error;
  if (!loadAssets(assetsDir_, error, true)) SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "render: %s", error.c_str());
}

void Backend::uploadNextPage() {
  if (!loader_) return;
  for (std::uint32_t i = 0; i < atlases_.size(); ++i) {
    if (!atlases_[i].dueAhead()) continue;
    if (loader_->ready(i)) atlas(i);
    return;
  }
}

float Backend::textWidth(const DrawText& t, float pictureHeight) {
  const float unit = pictureHeight / 2;  // UI units to pixels
  const int pointSize = fonts_->pointSizeForLineHeight(t.size * unit);
  const TextCache::Label& label = text_->get(t.text, t.language, pointSize, t.bold, static_cast<int>(t.wrapWidth * unit));
  float widest = 0;
  for (const TextCache::Line& line : label.lines) widest = std::max(widest, static_cast<float>(line.w));
  return widest;
}

std::u32string Backend::missingGlyphs(std::string_view text, std::string_view language) {
  std::vector<TextRun> runs;
  splitRuns(text, language, [this](FontFace face, char32_t c) { return fonts_->covers(face, c); }, runs);
  std::u32string missing;
  for (const TextRun& run : runs)
    for (std::size_t i = run.begin; i < run.end;) {
      const char32_t c = decodeUtf8(text, i);
      // Spaces and joiners draw nothing in any font.
      if (c > 0x20 && c != 0xA0 && c != 0x200B && c != 0x200C && c != 0x200D && !fonts_->covers(run.face, c)) missing.push_back(c);
    }
  return missing;
}

bool Backend::spriteSize(const std::string& name, float& wUnits, float& hUnits) const {
  auto it = spriteIndex_.find(name);
  if (it == spriteIndex_.end()) return false;
  const SDL_Rect& r = sprites_[it->second].rect;
  wUnits = r.w / sprites_[it->second].pixelsPerUnit;
  hUnits = r.h / sprites_[it->second].pixelsPerUnit;
  return true;
}

const Backend::Sprite* Backend::findSprite(const std::string& name) {
  if (auto it = spriteIndex_.find(name); it != spriteIndex_.end()) return &sprites_[it->second];
  if (reportedMissing_.find(name) == reportedMissing_.end()) {
    reportedMissing_.insert(name);
    SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "render: no sprite \"%s\" in the manifest", name.c_str());
  }
  return nullptr;
}

AudioSink& Backend::audio() { return *audio_; }

// ---- drawing ----------------------------------------------------------------------------

// Where a sprite lands in the picture and what it is drawn from; false when it shows
// nowhere.
bool Backend::place(const DrawSprite& s, const Frame& f, Placed& out) {
  if (s.color.a <= 0) return false;
  const Sprite* sprite = findSprite(s.sprite);
  if (!sprite) return false;
  const bool world = s.space == Space::World;
  const float pxPerArtPx = (world ? f.worldPx : f.uiPx / kUiArtHalfHeight) / sprite->pixelsPerUnit;
  const float w = sprite->rect.w * pxPerArtPx * std::fabs(s.scaleX);
  const float h = sprite->rect.h * pxPerArtPx * std::fabs(s.scaleY);
  const SDL_FPoint c = f.toPicture(s.space, s.x, s.y);
  out.sprite = sprite;
  const GridPlacement grid = onPixelGrid({c.x - w / 2, c.y - h / 2, w, h}, sprite->rect);
  out.dst = grid.dst;
  out.pixelForPixel = grid.pixelForPixel;
  return w > 0 && h > 0 && !offPicture(out.dst, f.box);
}

bool Backend::place(const DrawLight& l, const Frame& f, Placed& out) {
  const float alpha = l.color.a * l.intensity;
  if (alpha <= 0 || l.radius <= 0) return false;
  const float d = 2 * l.radius * f.worldPx;
  const SDL_FPoint c = f.toPicture(Space::World, l.x, l.y);
  out.sprite = nullptr;
  out.dst = {c.x - d / 2, c.y - d / 2, d, d};
  return d > 0 && !offPicture(out.dst, f.box);
}

SDL_Rect Backend::clipRect(const ClipRect& c, const Frame& f) const {
  const SDL_Rect picture{0, 0, static_cast<int>(f.box.w), static_cast<int>(f.box.h)};
  if (!c.on) return picture;
  const SDL_FPoint topLeft = f.toPicture(Space::Ui, c.x0, c.y1), bottomRight = f.toPicture(Space::Ui, c.x1, c.y0);
  const float left = std::floor(topLeft.x), right = std::ceil(bottomRight.x);
  const float top = std::floor(topLeft.y), bottom = std::ceil(bottomRight.y);
  SDL_Rect r{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left), static_cast<int>(bottom - top)};
  SDL_Rect cut;
  if (!SDL_IntersectRect(&r, &picture, &cut)) cut = {0, 0, 0, 0};
  return cut;
}

// Every sprite and light of the picture, in drawing order, placed once; those that an
// opaque sprite in front of them covers entirely are marked so that they are not drawn.
void Backend::placeAll(const RenderList& list, const Frame& f) {
  placed_.clear();
  occlusion_.clear();
  const SDL_Rect picture{0, 0, static_cast<int>(f.box.w), static_cast<int>(f.box.h)};
  auto add = [&](bool shows, const Placed& p, const SDL_Rect& clip, bool opaque) {
    placed_.push_back(p);
    placed_.back().shows = shows;
    const float x0 = std::max(p.dst.x, float(clip.x)), y0 = std::max(p.dst.y, float(clip.y));
    const float x1 = std::min(p.dst.x + p.dst.w, float(clip.x + clip.w)), y1 = std::min(p.dst.y + p.dst.h, float(clip.y + clip.h));
    occlusion_.add({x0, y0, x1, y1}, shows && opaque);
  };
  // The picture's own background first: hidden when opaque art covers it all.
  add(true, Placed{nullptr, {0, 0, f.box.w, f.box.h}, true}, picture, false);
  auto sprites = [&](const std::vector<DrawSprite>& list, bool clipped) {
    for (const DrawSprite& s : list) {
      Placed p;
      const bool shows = place(s, f, p);
      add(shows, p, clipped ? clipRect(s.clip, f) : picture, shows && p.sprite->opaque && s.color.a >= 1);
    }
  };
  sprites(list.worldSprites, false);
  for (const DrawLight& l : list.lights) {
    Placed p;
    add(place(l, f, p), p, picture, false);
  }
  sprites(list.uiSprites, true);
  sprites(list.overlaySprites, false);
  occlusion_.solve();
  for (std::size_t i = 0; i < placed_.size(); ++i) placed_[i].shows = placed_[i].shows && !occlusion_.hidden(i);
}

Backend::Frame Backend::frameFor(const RenderList& list) const {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  const PictureLayout layout = fitPicture(static_cast<float>(outW), static_cast<float>(outH), safeInsets_);
  Frame f;
  f.box = layout.picture;
  const float halfHeight = list.cameraHalfHeight > 0 ? list.cameraHalfHeight : 7.5f;
  f.worldPx = f.box.h / (2 * halfHeight);
  f.uiPx = layout.ui.h / 2;
  f.uiCentreX = layout.ui.x - f.box.x + layout.ui.w / 2;
  f.uiCentreY = layout.ui.y - f.box.y + layout.ui.h / 2;
  f.camX = list.cameraX;
  f.camY = list.cameraY;
  return f;
}

// A see-through sprite of one colour over the whole picture: what it dims is not worth
// redrawing for a lamp's flicker.
bool Backend::veils(const DrawSprite& s, const Frame& f) {
  Placed p;
  if (!place(s, f, p) || !p.sprite->solid || p.sprite->opaque) return false;
  return p.dst.x <= 0 && p.dst.y <= 0 && p.dst.x + p.dst.w >= f.box.w && p.dst.y + p.dst.h >= f.box.h;
}

void Backend::draw(const RenderList& list) {
  if (keepPagesOf(list.sceneFile)) sceneDrawStarted_ = SDL_GetPerformanceCounter();
  waitedForArt_ = false;
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  const Frame f = frameFor(list);

  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (f.box.w <= 0 || f.box.h <= 0) {
    SDL_RenderClear(renderer_);
    return;
  }
  placeAll(list, f);
  const bool background = placed_.front().shows;
  // The bars beside the picture are black; with no bars and a covered picture there is
  // nothing to clear.
  if (background || f.box.w < outW || f.box.h < outH) SDL_RenderClear(renderer_);

  const SDL_Rect viewport{static_cast<int>(f.box.x), static_cast<int>(f.box.y),
                          static_cast<int>(f.box.w), static_cast<int>(f.box.h)};
  SDL_RenderSetViewport(renderer_, &viewport);
  const SDL_Rect clip{0, 0, viewport.w, viewport.h};
  SDL_RenderSetClipRect(renderer_, &clip);
  if (background) {
    const Rgba& c = list.clearColor;
    SDL_SetRenderDrawColor(renderer_, toByte(c.r), toByte(c.g), toByte(c.b), 255);
    SDL_RenderFillRect(renderer_, nullptr);
  }

  std::size_t next = 1;  // placed_[0] is the background
  inLayers(list.worldSprites, list.worldTexts, [&](const DrawSprite& s) { drawSprite(s, placed_[next++]); }, [&](const DrawText& t) { drawText(t, f); });
  for (const DrawLight& l : list.lights) drawLight(l, placed_[next++]);
  ClipRect current;
  // A panel's content is cut to the panel's window; everything else to the picture.
  auto clipTo = [&](const ClipRect& c) {
    if (c == current) return;
    current = c;
    SDL_Rect cut = clipRect(c, f);
    // SDL treats an empty clip rectangle as none; a window off the picture shows nothing.
    if (cut.w <= 0 || cut.h <= 0) cut = {-1, -1, 1, 1};
    SDL_RenderSetClipRect(renderer_, &cut);
  };
  inLayers(
      list.uiSprites, list.uiTexts,
      [&](const DrawSprite& s) {
        clipTo(s.clip);
        drawSprite(s, placed_[next++]);
      },
      [&](const DrawText& t) {
        clipTo(t.clip);
        drawText(t, f);
      });
  clipTo({});
  for (const DrawSprite& s : list.overlaySprites) drawSprite(s, placed_[next++]);
  for (const DrawText& t : list.overlayTexts) drawText(t, f);
  for (const DrawBox& b : list.boxes) drawBox(b, f);
}

template <class DrawS, class DrawT>
void Backend::inLayers(const std::vector<DrawSprite>& sprites, const std::vector<DrawText>& texts, DrawS&& sprite, DrawT&& text) {
  // Both lists are back to front; a panel's sprite covers the texts of what lies under it.
  std::size_t i = 0, k = 0;
  while (i < sprites.size() || k < texts.size()) {
    if (k == texts.size() || (i < sprites.size() && sprites[i].layer <= texts[k].layer))
      sprite(sprites[i++]);
    else
      text(texts[k++]);
  }
}

void Backend::drawBox(const DrawBox& b, const Frame& f) {
  const SDL_FPoint a = f.toPicture(b.space, b.x0, b.y1), c = f.toPicture(b.space, b.x1, b.y0);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(b.color.r * 255), static_cast<Uint8>(b.color.g * 255),
                         static_cast<Uint8>(b.color.b * 255), 220);
  for (float inset = 0; inset < 2; ++inset) {  // two pixels wide, so it shows on any art
    const SDL_FRect r{a.x + inset, a.y + inset, c.x - a.x - 2 * inset, c.y - a.y - 2 * inset};
    SDL_RenderDrawRectF(renderer_, &r);
  }
}

void Backend::drawSprite(const DrawSprite& s, const Placed& p) {
  if (!p.shows) return;
  // Opaque art replaces what is under it: no blending, which is cheaper per pixel.
  const bool blend = !(p.sprite->opaque && s.color.a >= 1);
  if (p.sprite->solid) {
    // A full-screen dim then costs a blend a pixel, not a filtered texture read as well.
    const SDL_Color& c = p.sprite->colour;
    SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, toByte(c.r / 255.0f * s.color.r), toByte(c.g / 255.0f * s.color.g),
                           toByte(c.b / 255.0f * s.color.b), toByte(c.a / 255.0f * s.color.a));
    SDL_RenderFillRectF(renderer_, &p.dst);
    return;
  }
  SDL_Texture* tex = atlas(p.sprite->atlas);
  if (!tex) {
    waitedForArt_ = waitedForArt_ || !atlases_[p.sprite->atlas].failed;
    return;
  }
  modulate(tex, s.color, s.color.a);
  SDL_SetTextureBlendMode(tex, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  useFilter(atlases_[p.sprite->atlas], p.pixelForPixel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  int flip = SDL_FLIP_NONE;
  if (s.flipX != (s.scaleX < 0)) flip |= SDL_FLIP_HORIZONTAL;
  if (s.scaleY < 0) flip |= SDL_FLIP_VERTICAL;
  if (flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer_, tex, &p.sprite->rect, &p.dst);
  } else {
    SDL_RenderCopyExF(renderer_, tex, &p.sprite->rect, &p.dst, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
  }
}

void Backend::useFilter(Page& page, SDL_ScaleMode filter) {
  if (page.filter == filter) return;
  // The renderer sets a texture's filter at once but draws its queued copies later: those
  // queued with the old filter are drawn first.
  SDL_RenderFlush(renderer_);
  SDL_SetTextureScaleMode(page.texture, filter);
  page.filter = filter;
}

void Backend::drawText(const DrawText& t, const Frame& f) {
  if (t.text.empty() || t.color.a <= 0) return;
  const bool world = t.space == Space::World;
  const float unit = world ? f.worldPx : f.uiPx;
  const float linePx = t.size * unit;
  if (linePx < 1) return;
  const SDL_FPoint anchor = f.toPicture(t.space, t.x, t.y);
  const float ax = anchor.x, ay = anchor.y;
  // A label wholly above or below the picture (a panel waiting off it) is not drawn, so
  // its fonts and texture are not made until it comes in. A wrapped label has at most a
  // line a byte; marks may stand a line beyond their box.
  const std::size_t mostLines = t.wrapWidth > 0 ? t.text.size() : 1 + std::count(t.text.begin(), t.text.end(), '\n');
  const float reach = (static_cast<float>(mostLines) / 2 + 1) * linePx;
  if (ay + reach < 0 || ay - reach > f.box.h) return;
  // Rendered at the output's own pixel size, so text stays sharp in any window.
  const int pointSize = fonts_->pointSizeForLineHeight(linePx);
  const TextCache::Label& label = text_->get(t.text, t.language, pointSize, t.bold, static_cast<int>(t.wrapWidth * unit));
  // The anchor is the middle of the block of lines, each line box `size` tall; baselines
  // follow from the Latin font so labels in any script line up alike.
  const float baselineInBox = linePx * (fonts_->baselineFraction() - 0.5f);
  const float firstCentre = ay - (label.lines.size() - 1) * linePx / 2;
  for (std::size_t i = 0; i < label.lines.size(); ++i) {
    const TextCache::Line& line = label.lines[i];
    if (!line.texture) continue;
    float x = ax;
    if (t.align == TextAlign::Center) x -= line.w / 2.0f;
    if (t.align == TextAlign::Right) x -= line.w;
    const float baselineY = firstCentre + i * linePx + baselineInBox;
    const SDL_FRect dst{std::round(x), std::round(baselineY - line.baseline),
                        static_cast<float>(line.w), static_cast<float>(line.h)};
    if (offPicture(dst, f.box)) continue;
    modulate(line.texture, t.color, t.color.a);
    SDL_RenderCopyF(renderer_, line.texture, nullptr, &dst);
  }
}

// A glow is nothing outside its disc: drawn as a polygon around the disc rather than the
// square around it, it touches a fifth fewer pixels.
void Backend::drawDisc(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color tint) {
  constexpr int kSides = 16;
  int texW = 1, texH = 1;
  SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
  // Edges face the axes, so every corner stays inside the square.
  const float out = 1 / std::cos(kPi / kSides);
  auto vertex = [&](float ux, float uy) {  // ux, uy from -1 to 1 across the disc
    // Rounding must not take a corner off the texture: SDL refuses the whole polygon then.
    ux = std::clamp(ux, -1.0f, 1.0f);
    uy = std::clamp(uy, -1.0f, 1.0f);
    return SDL_Vertex{{dst.x + dst.w * (ux + 1) / 2, dst.y + dst.h * (uy + 1) / 2}, tint,
                      {(src.x + src.w * (ux + 1) / 2) / texW, (src.y + src.h * (uy + 1) / 2) / texH}};
  };
  std::array<SDL_Vertex, kSides + 1> v;
  v[0] = vertex(0, 0);
  for (int k = 0; k < kSides; ++k) {
    const float a = kPi / kSides + 2 * kPi * k / kSides;
    v[k + 1] = vertex(out * std::cos(a), out * std::sin(a));
  }
  std::array<int, 3 * kSides> fan;
  for (int k = 0; k < kSides; ++k) fan[3 * k] = 0, fan[3 * k + 1] = k + 1, fan[3 * k + 2] = (k + 1) % kSides + 1;
  SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), fan.data(), static_cast<int>(fan.size()));
}

SDL_Texture* Backend::glowTexture(SDL_Rect& src) {
  if (auto it = spriteIndex_.find(std::string_view("ui/glow")); it != spriteIndex_.end()) {
    const Sprite& s = sprites_[it->second];
    src = s.rect;
    return atlas(s.atlas);
  }
  if (!generatedGlow_) generatedGlow_ = makeGlow(renderer_);
  src = {0, 0, 0, 0};
  if (generatedGlow_) SDL_QueryTexture(generatedGlow_, nullptr, nullptr, &src.w, &src.h);
  return generatedGlow_;
}

void Backend::drawLight(const DrawLight& l, const Placed& p) {
  if (!p.shows) return;
  SDL_Rect src;
  SDL_Texture* tex = glowTexture(src);
  if (!tex) return;
  const float alpha = l.color.a * l.intensity;
  // Alpha stops at 1; a brighter light adds its glow more than once.
  const int passes = std::min(4, static_cast<int>(std::ceil(alpha)));
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
  const SDL_Color tint{toByte(l.color.r), toByte(l.color.g), toByte(l.color.b), toByte(alpha / passes)};
  for (int i = 0; i < passes; ++i) drawDisc(tex, src, p.dst, tint);
  // The glow may live in a shared atlas whose other sprites blend normally.
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

void Backend::render(const RenderList& list) {
  if (fonts_->awaitedFontArrived()) text_->clear();  // drawn again in their own fonts
  draw(list);
  SDL_RenderPresent(renderer_);
  if (sceneDrawStarted_) reportSceneArt(std::exchange(sceneDrawStarted_, 0));
  if (waitedForArt_)
    shown_.forget();
  else
    shown_.shown(list);
}

bool Backend::renderIfChanged(RenderList& list) {
  // The arrival is told once: the labels drawn meanwhile go here, and the picture is drawn anew.
  if (fonts_->awaitedFontArrived()) {
    text_->clear();
    shown_.forget();
  }
  const Frame f = frameFor(list);
  if (!shown_.differs(list, [&](const DrawSprite& s) { return veils(s, f); })) return false;
  render(list);
  return true;
}

bool Backend::renderToPng(const RenderList& list, const std::string& path, std::string& error) {
  shown_.forget();
  draw(list);
  SDL_RenderSetViewport(renderer_, nullptr);  // read the bars too
  SDL_RenderSetClipRect(renderer_, nullptr);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = shot != nullptr;
  if (!ok) {
    error = std::string("screenshot: ") + SDL_GetError();
  } else if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                  shot->pitch) != 0) {
    error = std::string("screenshot: ") + SDL_GetError();
    ok = false;
  } else {
    // The picture is opaque; whatever alpha the target kept must not punch holes in the PNG.
    SDL_LockSurface(shot);
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
      for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
    }
    SDL_UnlockSurface(shot);
    // The file is closed here, not by IMG_SavePNG, which ignores whether the last of the
    // picture reached the disk.
    SDL_RWops* out = SDL_RWFromFile(path.c_str(), "wb");
    ok = out && IMG_SavePNG_RW(shot, out, 0) == 0;
    if (!ok) error = path + ": " + IMG_GetError();
    if (out && SDL_RWclose(out) != 0 && ok) {
      error = path + ": the picture could not be written in full";
      ok = false;
    }
  }
  if (shot) SDL_FreeSurface(shot);
  SDL_RenderPresent(renderer_);
  return ok;
}

// ---- input ------------------------------------------------------------------------------

WorldOnGrid Backend::worldOnGrid() const {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  const PictureLayout layout = fitPicture(static_cast<float>(outW), static_cast<float>(outH), safeInsets_);
  const Letterbox &p = layout.picture, &ui = layout.ui;
  if (ui.w <= 0 || ui.h <= 0) return {};
  // In the UI's virtual pixels, as targetToVirtual gives taps.
  const float perX = kVirtualWidth / ui.w, perY = kVirtualHeight / ui.h;
  return {(p.x + p.w / 2 - ui.x) * perX, (p.y + p.h / 2 - ui.y) * perY, p.h / 2 * perY, p.w / 2 * perX};
}

void Backend::setFullscreen(bool on) {
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Backend::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Backend::setPaused(bool paused, InputBatch& batch) {
  if (paused == paused_) return;  // one notice per transition, however many events say so
  paused_ = paused;
  (paused ? batch.appPaused : batch.appResumed) = true;
}

void Backend::pollEvents(InputBatch& batch) {
  audio_->poll();
  uploadNextPage();
  batch.taps.clear();
  batch.pointer.clear();
  batch.back = batch.quit = batch.appPaused = batch.appResumed = false;

  int winW = 0, winH = 0, outW = 0, outH = 0;
  SDL_GetWindowSize(window_, &winW, &winH);
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  // Mapped in output pixels, where the picture is laid out (a high-density window has more
  // of them than window coordinates).
  const PictureLayout layout = fitPicture(static_cast<float>(outW), static_cast<float>(outH), safeInsets_);
  const float outPerWinX = winW > 0 ? static_cast<float>(outW) / winW : 0;
  const float outPerWinY = winH > 0 ? static_cast<float>(outH) / winH : 0;
  using Phase = PointerEvent::Phase;
  auto pointer = [&](Phase phase, long long id, float wx, float wy) {
    PointerEvent p{phase, id, 0, 0};
    const float ox = wx * outPerWinX, oy = wy * outPerWinY;
    if (targetToVirtual(layout, ox, oy, p.vx, p.vy)) {
      batch.pointer.push_back(p);
    } else if (phase != Phase::Press && layout.picture.w > 0 && layout.picture.h > 0) {
      // A press in a bar is none; a drag that wanders into one goes on along the edge.
      targetToVirtualOnEdge(layout, ox, oy, p.vx, p.vy);
      batch.pointer.push_back(p);
    }
  };
  // SDL also reports each touch as the mouse, and each click as a touch; each counts once.
  auto isMouse = [](Uint32 which) { return which != SDL_TOUCH_MOUSEID; };

  bool resized = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: batch.quit = true; break;
      case SDL_APP_WILLENTERBACKGROUND: setPaused(true, batch); break;
      case SDL_APP_DIDENTERFOREGROUND: setPaused(false, batch); break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE: batch.quit = true; break;
          case SDL_WINDOWEVENT_SIZE_CHANGED: resized = true; break;
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_EXPOSED: shown_.forget(); break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_FOCUS_LOST: setPaused(true, batch); break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_FOCUS_GAINED: setPaused(false, batch); break;
          default: break;
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET: shown_.forget(); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (!isMouse(e.button.which) || e.button.button != SDL_BUTTON_LEFT) break;
        pointer(e.type == SDL_MOUSEBUTTONDOWN ? Phase::Press : Phase::Release, PointerEvent::kMouse,
                static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (!isMouse(e.motion.which) || !(e.motion.state & SDL_BUTTON_LMASK)) break;
        pointer(Phase::Move, PointerEvent::kMouse, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        // One finger plays: while it is down, the others are ignored.
        if (heldFinger_ && *heldFinger_ != e.tfinger.fingerId) break;
        if (e.type == SDL_FINGERDOWN) heldFinger_ = e.tfinger.fingerId;
        if (e.type == SDL_FINGERUP) heldFinger_.reset();
        pointer(e.type == SDL_FINGERDOWN ? Phase::Press : e.type == SDL_FINGERUP ? Phase::Release : Phase::Move,
                static_cast<long long>(e.tfinger.fingerId & 0x3fffffffffffffffLL), e.tfinger.x * winW, e.tfinger.y * winH);
        break;
      case SDL_KEYDOWN: {
        if (e.key.repeat) break;
        const SDL_Keycode key = e.key.keysym.sym;
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
          batch.back = true;
        } else if (key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) &&
                                       (e.key.keysym.mod & KMOD_ALT))) {
          setFullscreen(!fullscreen());
        }
        break;
      }
      default: break;
    }
  }
  if (resized) followPictureSize();
  // A new size, or a window back in front, needs its whole picture again.
  if (resized || batch.appPaused || batch.appResumed) shown_.forget();
}

}  // namespace engine::sdl
