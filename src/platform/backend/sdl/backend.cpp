#include "platform/backend/sdl/backend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <future>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/data_file.h"

namespace engine::sdl {
namespace {

// UI art is authored at the same pixel scale as world art seen through the usual camera.
constexpr float kUiArtHalfHeight = 7.5f;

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
  std::unique_ptr<Backend> b(new Backend);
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
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (imageInit_) IMG_Quit();
  audio_.reset();
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Backend::freeAtlases() {
  for (SDL_Texture* t : atlases_) {
    if (t) SDL_DestroyTexture(t);
  }
  atlases_.clear();
  sprites_.clear();
  spriteIndex_.clear();
  reportedMissing_.clear();
}

bool Backend::loadAssets(const std::string& assetsDir, std::string& error) {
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

  std::vector<SDL_Texture*> atlases;
  std::vector<Sprite> sprites;
  std::unordered_map<std::string, std::uint32_t, StringHash, std::equal_to<>> index;
  float ppu = 100;
  auto fail = [&](const std::string& why) {
    for (SDL_Texture* t : atlases) SDL_DestroyTexture(t);
    error = manifestPath + ": " + why;
    return false;
  };
  try {
    ppu = manifest.value("pixels_per_unit", 100.0f);
    if (!(ppu > 0)) return fail("pixels_per_unit must be positive");
    std::vector<std::string> paths;
    for (const auto& name : manifest.at("atlases")) {
      const std::string path = assetsDir + "/" + name.get<std::string>();
      // Looked at before decoding: a FIFO or a device would wait or read without end, and a
      // name with a NUL in it would open a shorter one.
      if (!isFileName(name.get<std::string>())) return fail("an atlas name that is no file name: " + printable(name.get<std::string>()));
      if (std::string why = notADataFile(path); !why.empty()) return fail(path + ": " + why);
      paths.push_back(path);
    }
    // Decoding the PNGs is most of the start-up time; they decode side by side. Textures
    // are made afterwards, on this thread, as the renderer requires.
    struct Decoded {
      SDL_Surface* surface;
      std::string error;  // SDL's error text is per thread
    };
    std::vector<std::future<Decoded>> decoding;
    for (const std::string& path : paths) {
      decoding.push_back(std::async(std::launch::async, [&path] {
        SDL_Surface* s = IMG_Load(path.c_str());
        Decoded d{s, s ? std::string() : std::string(IMG_GetError())};
        SDL_TLSCleanup();  // SDL's error text of a thread it did not start is freed by hand
        return d;
      }));
    }
    std::vector<Decoded> decoded;
    for (auto& d : decoding) decoded.push_back(d.get());
    std::vector<SDL_Point> sizes;
    std::string atlasError;
    for (std::size_t i = 0; i < decoded.size(); ++i) {
      SDL_Surface* surface = decoded[i].surface;
      if (!surface) {
        if (atlasError.empty()) atlasError = paths[i] + ": " + decoded[i].error;
        continue;
      }
      sizes.push_back({surface->w, surface->h});
      SDL_Texture* tex =
          atlasError.empty() ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
      SDL_FreeSurface(surface);
      if (!atlasError.empty()) continue;
      if (!tex) {
        atlasError = paths[i] + ": " + SDL_GetError();
        continue;
      }
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
      atlases.push_back(tex);
    }
    if (!atlasError.empty()) return fail(atlasError);
    const auto& list = manifest.at("sprites");
    sprites.reserve(list.size());
    index.reserve(list.size());
    // Whole numbers in range only: a fraction or a huge number would not convert.
    auto whole = [](const nlohmann::json& v, long long most) { return v.is_number_integer() && v >= 0 && v <= most; };
    for (const auto& [name, s] : list.items()) {
      const std::string where = printable(name) + ": ";
      if (!whole(s.at("atlas"), static_cast<long long>(atlases.size()) - 1)) return fail(where + "no atlas " + s.at("atlas").dump());
      for (const char* key : {"x", "y", "w", "h"})
        if (!whole(s.at(key), std::numeric_limits<int>::max())) return fail(where + key + " is not a whole number of pixels");
      Sprite sprite{s.at("atlas").get<std::uint32_t>(),
                    {s.at("x").get<int>(), s.at("y").get<int>(), s.at("w").get<int>(),
                     s.at("h").get<int>()},
                    s.value("ppu", ppu)};
      if (!(sprite.pixelsPerUnit > 0)) return fail(where + "ppu must be positive");
      const SDL_Point size = sizes[sprite.atlas];
      const SDL_Rect& r = sprite.rect;
      if (r.w == 0 || r.h == 0 || static_cast<long long>(r.x) + r.w > size.x || static_cast<long long>(r.y) + r.h > size.y) {
        return fail(where + "rectangle outside its atlas");
      }
      index.emplace(name, static_cast<std::uint32_t>(sprites.size()));
      sprites.push_back(sprite);
    }
  } catch (const nlohmann::json::exception& e) {
    return fail(e.what());
  }

  freeAtlases();
  atlases_ = std::move(atlases);
  sprites_ = std::move(sprites);
  spriteIndex_ = std::move(index);
  audio_->setAssetsDir(assetsDir);
  return true;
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

void Backend::draw(const RenderList& list) {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  Frame f;
  f.box = fitLetterbox(static_cast<float>(outW), static_cast<float>(outH));
  const float halfHeight = list.cameraHalfHeight > 0 ? list.cameraHalfHeight : 7.5f;
  f.worldPx = f.box.h / (2 * halfHeight);
  f.uiPx = f.box.h / 2;
  f.camX = list.cameraX;
  f.camY = list.cameraY;

  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (f.box.w <= 0 || f.box.h <= 0) return;

  const SDL_Rect viewport{static_cast<int>(f.box.x), static_cast<int>(f.box.y),
                          static_cast<int>(f.box.w), static_cast<int>(f.box.h)};
  SDL_RenderSetViewport(renderer_, &viewport);
  const SDL_Rect clip{0, 0, viewport.w, viewport.h};
  SDL_RenderSetClipRect(renderer_, &clip);
  const Rgba& c = list.clearColor;
  SDL_SetRenderDrawColor(renderer_, toByte(c.r), toByte(c.g), toByte(c.b), 255);
  SDL_RenderFillRect(renderer_, nullptr);

  inLayers(list.worldSprites, list.worldTexts, [&](const DrawSprite& s) { drawSprite(s, f); }, [&](const DrawText& t) { drawText(t, f); });
  for (const DrawLight& l : list.lights) drawLight(l, f);
  ClipRect current;
  // A panel's content is cut to the panel's window; everything else to the picture.
  auto clipTo = [&](const ClipRect& c) {
    if (c == current) return;
    current = c;
    if (!c.on) {
      SDL_RenderSetClipRect(renderer_, &clip);
      return;
    }
    const float left = std::floor(f.box.w / 2 + c.x0 * f.uiPx), right = std::ceil(f.box.w / 2 + c.x1 * f.uiPx);
    const float top = std::floor(f.box.h / 2 - c.y1 * f.uiPx), bottom = std::ceil(f.box.h / 2 - c.y0 * f.uiPx);
    SDL_Rect r{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left), static_cast<int>(bottom - top)};
    SDL_Rect cut;
    if (!SDL_IntersectRect(&r, &clip, &cut)) cut = {0, 0, 0, 0};
    // SDL treats an empty clip rectangle as none; a window off the picture shows nothing.
    if (cut.w <= 0 || cut.h <= 0) cut = {-1, -1, 1, 1};
    SDL_RenderSetClipRect(renderer_, &cut);
  };
  inLayers(
      list.uiSprites, list.uiTexts,
      [&](const DrawSprite& s) {
        clipTo(s.clip);
        drawSprite(s, f);
      },
      [&](const DrawText& t) {
        clipTo(t.clip);
        drawText(t, f);
      });
  clipTo({});
  for (const DrawSprite& s : list.overlaySprites) drawSprite(s, f);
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
  const bool world = b.space == Space::World;
  const float unit = world ? f.worldPx : f.uiPx;
  auto px = [&](float x, float y) {
    return SDL_FPoint{f.box.w / 2 + (world ? x - f.camX : x) * unit, f.box.h / 2 - (world ? y - f.camY : y) * unit};
  };
  SDL_FPoint a = px(b.x0, b.y1), c = px(b.x1, b.y0);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(b.color.r * 255), static_cast<Uint8>(b.color.g * 255),
                         static_cast<Uint8>(b.color.b * 255), 220);
  for (float inset = 0; inset < 2; ++inset) {  // two pixels wide, so it shows on any art
    const SDL_FRect r{a.x + inset, a.y + inset, c.x - a.x - 2 * inset, c.y - a.y - 2 * inset};
    SDL_RenderDrawRectF(renderer_, &r);
  }
}

void Backend::drawSprite(const DrawSprite& s, const Frame& f) {
  if (s.color.a <= 0) return;
  const Sprite* sprite = findSprite(s.sprite);
  if (!sprite) return;
  const bool world = s.space == Space::World;
  const float pxPerArtPx = (world ? f.worldPx : f.uiPx / kUiArtHalfHeight) / sprite->pixelsPerUnit;
  const float w = sprite->rect.w * pxPerArtPx * std::fabs(s.scaleX);
  const float h = sprite->rect.h * pxPerArtPx * std::fabs(s.scaleY);
  const float unit = world ? f.worldPx : f.uiPx;
  const float cx = f.box.w / 2 + (world ? s.x - f.camX : s.x) * unit;
  const float cy = f.box.h / 2 - (world ? s.y - f.camY : s.y) * unit;
  const SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
  if (w <= 0 || h <= 0 || offPicture(dst, f.box)) return;

  SDL_Texture* tex = atlases_[sprite->atlas];
  modulate(tex, s.color, s.color.a);
  int flip = SDL_FLIP_NONE;
  if (s.flipX != (s.scaleX < 0)) flip |= SDL_FLIP_HORIZONTAL;
  if (s.scaleY < 0) flip |= SDL_FLIP_VERTICAL;
  if (flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer_, tex, &sprite->rect, &dst);
  } else {
    SDL_RenderCopyExF(renderer_, tex, &sprite->rect, &dst, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
  }
}

void Backend::drawText(const DrawText& t, const Frame& f) {
  if (t.text.empty() || t.color.a <= 0) return;
  const bool world = t.space == Space::World;
  const float unit = world ? f.worldPx : f.uiPx;
  const float linePx = t.size * unit;
  if (linePx < 1) return;
  // Rendered at the output's own pixel size, so text stays sharp in any window.
  const int pointSize = fonts_->pointSizeForLineHeight(linePx);
  const TextCache::Label& label = text_->get(t.text, t.language, pointSize, t.bold, static_cast<int>(t.wrapWidth * unit));
  const float ax = f.box.w / 2 + (world ? t.x - f.camX : t.x) * unit;
  const float ay = f.box.h / 2 - (world ? t.y - f.camY : t.y) * unit;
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

SDL_Texture* Backend::glowTexture(SDL_Rect& src) {
  if (auto it = spriteIndex_.find(std::string_view("ui/glow")); it != spriteIndex_.end()) {
    const Sprite& s = sprites_[it->second];
    src = s.rect;
    return atlases_[s.atlas];
  }
  if (!generatedGlow_) generatedGlow_ = makeGlow(renderer_);
  src = {0, 0, 0, 0};
  if (generatedGlow_) SDL_QueryTexture(generatedGlow_, nullptr, nullptr, &src.w, &src.h);
  return generatedGlow_;
}

void Backend::drawLight(const DrawLight& l, const Frame& f) {
  const float alpha = l.color.a * l.intensity;
  if (alpha <= 0 || l.radius <= 0) return;
  SDL_Rect src;
  SDL_Texture* tex = glowTexture(src);
  if (!tex) return;
  const float d = 2 * l.radius * f.worldPx;
  const float cx = f.box.w / 2 + (l.x - f.camX) * f.worldPx;
  const float cy = f.box.h / 2 - (l.y - f.camY) * f.worldPx;
  const SDL_FRect dst{cx - d / 2, cy - d / 2, d, d};
  if (offPicture(dst, f.box)) return;
  // Alpha stops at 1; a brighter light adds its glow more than once.
  const int passes = std::min(4, static_cast<int>(std::ceil(alpha)));
  modulate(tex, l.color, alpha / passes);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
  for (int i = 0; i < passes; ++i) SDL_RenderCopyF(renderer_, tex, &src, &dst);
  // The glow may live in a shared atlas whose other sprites blend normally.
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

void Backend::render(const RenderList& list) {
  draw(list);
  SDL_RenderPresent(renderer_);
}

bool Backend::renderToPng(const RenderList& list, const std::string& path, std::string& error) {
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
    if (IMG_SavePNG(shot, path.c_str()) != 0) {
      error = path + ": " + IMG_GetError();
      ok = false;
    }
  }
  if (shot) SDL_FreeSurface(shot);
  SDL_RenderPresent(renderer_);
  return ok;
}

// ---- input ------------------------------------------------------------------------------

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
  batch.taps.clear();
  batch.pointer.clear();
  batch.back = batch.quit = batch.appPaused = batch.appResumed = false;

  int winW = 0, winH = 0;
  SDL_GetWindowSize(window_, &winW, &winH);
  const Letterbox box = fitLetterbox(static_cast<float>(winW), static_cast<float>(winH));
  using Phase = PointerEvent::Phase;
  auto pointer = [&](Phase phase, long long id, float wx, float wy) {
    PointerEvent p{phase, id, 0, 0};
    if (targetToVirtual(box, wx, wy, p.vx, p.vy)) {
      batch.pointer.push_back(p);
    } else if (phase != Phase::Press && box.w > 0 && box.h > 0) {
      // A press in a bar is none; a drag that wanders into one goes on along the edge.
      p.vx = std::clamp((wx - box.x) / box.w * kVirtualWidth, 0.0f, kVirtualWidth);
      p.vy = std::clamp((wy - box.y) / box.h * kVirtualHeight, 0.0f, kVirtualHeight);
      batch.pointer.push_back(p);
    }
  };
  // SDL also reports each touch as the mouse, and each click as a touch; each counts once.
  auto isMouse = [](Uint32 which) { return which != SDL_TOUCH_MOUSEID; };

  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: batch.quit = true; break;
      case SDL_APP_WILLENTERBACKGROUND: setPaused(true, batch); break;
      case SDL_APP_DIDENTERFOREGROUND: setPaused(false, batch); break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE: batch.quit = true; break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_FOCUS_LOST: setPaused(true, batch); break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_FOCUS_GAINED: setPaused(false, batch); break;
          default: break;
        }
        break;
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
}

}  // namespace engine::sdl
