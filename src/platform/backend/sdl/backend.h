#pragma once
// The SDL front end: one window (or an offscreen surface), the atlases, text, lights,
// input and sound. It draws what a RenderList says and reports what the player did;
// it knows nothing of entities or game rules.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/backend/audio_sink.h"
#include "platform/backend/render_list.h"
#include "platform/backend/sdl/atlas_loader.h"
#include "platform/backend/sdl/fonts.h"
#include "platform/backend/sdl/letterbox.h"
#include "platform/backend/sdl/occlusion.h"
#include "platform/backend/sdl/sdl_audio.h"
#include "platform/backend/sdl/shown_picture.h"
#include "platform/core/string_hash.h"
#include "platform/backend/sdl/text_cache.h"

namespace engine::sdl {

struct WindowOptions {
  std::string title = "Hospital";
  int width = 1280, height = 720;
  bool resizable = true;
  bool vsync = true;
  // No window: SDL's dummy video driver and the software renderer, for screenshots,
  // tests and benchmarks on machines without a display.
  bool offscreen = false;
  bool fullscreen = false;  // desktop fullscreen
  AudioOptions audio;
};

class Backend {
 public:
  // Null, with a one-line reason, when there is no display (or SDL cannot start).
  static std::unique_ptr<Backend> create(const WindowOptions& options, std::string& error);
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  // Reads `assetsDir`/manifest.json and its atlases, replacing any loaded before (on a
  // failure nothing stays loaded); sounds are looked up under `assetsDir`/audio from now on.
  // The picture takes the smallest of the manifest's "screen_densities" that shows it at
  // least pixel for pixel (48 px a unit up to 720 lines, 72 up to 1080), or the authored
  // atlases above them all; once the window grows past its set, a denser one is loaded
  // instead (in the background). With `inBackground` only the manifest is read now: the pages decode on a
  // thread, one page goes up each frame, and a sprite drawn before its page is up waits for
  // that page.
  // Only the pages of the scene being drawn stay up (the manifest's "page_scenes" says which
  // scene files draw from each page): when a list names another scene, the pages it does not
  // draw from are let go and its own are decoded, in order. A page the manifest lists for no
  // scene, or a list that names none, keeps its pages up. A page "on demand" (art shown now
  // and then: a dialog, a panel) is decoded only when a sprite on it is first drawn.
  bool loadAssets(const std::string& assetsDir, std::string& error, bool inBackground = false);
  // Every page the scene being drawn needs ahead is up (or failed).
  bool assetsLoaded() const;
  std::size_t atlasPagesUp() const;
  // Pages a scene drew from that the manifest does not list for it (each was loaded when
  // first drawn, holding up that frame): a fault of the art build's page lists.
  std::size_t unlistedPageLoads() const { return unlistedPageLoads_; }

  // Clears `batch`, then fills it with what happened since the last call.
  void pollEvents(InputBatch& batch);

  // Draws and presents. A label's anchor is the middle of its line box, `size` tall (the
  // middle of the block for a label of several '\n'-separated lines); its x is the left
  // end, centre or right end as aligned.
  void render(const RenderList& list);
  // As render, unless the picture on screen is the one `list` would draw and nothing
  // asked for a repaint (an exposed or resized window, art or fonts that came since): then
  // nothing is drawn or presented, and false is returned. Under a full-screen veil that
  // stood in the last picture too, the world of the last picture is kept (see ShownPicture).
  bool renderIfChanged(RenderList& list);
  bool renderToPng(const RenderList& list, const std::string& path, std::string& error);

  AudioSink& audio();
  SdlAudio& sdlAudio() { return *audio_; }

  // How wide a label draws, in pixels of a `pictureHeight` tall picture: its widest line
  // once wrapped (a UI text's size and wrap width are in UI units).
  float textWidth(const DrawText& t, float pictureHeight = 720);
  // The characters of `text` that no font of its runs has a glyph for (they would show as
  // empty boxes).
  std::u32string missingGlyphs(std::string_view text, std::string_view language);

  // A sprite's natural size in world units; false for a name the manifest lacks.
  bool spriteSize(const std::string& name, float& wUnits, float& hUnits) const;

  // What of the output a phone's notch and rounded corners leave clear, in output pixels
  // (none unless told): the UI keeps inside it, the world fills behind.
  void setSafeInsets(const SafeInsets& insets) {
    safeInsets_ = insets;
    shown_.forget();
  }
  // Where the world's picture lies on the UI's virtual grid for the output as it is now:
  // the engine maps taps to the world through it.
  WorldOnGrid worldOnGrid() const;

  void setFullscreen(bool on);
  bool fullscreen() const;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  std::size_t textCacheSize() const { return text_ ? text_->size() : 0; }

 private:
  struct Sprite {
    std::uint32_t atlas;
    SDL_Rect rect;
    float pixelsPerUnit;  // the atlas's, unless the sprite gives its own
    bool opaque;          // no see-through pixel: drawn without blending
    bool solid = false;   // one colour throughout: drawn as a filled rectangle
    SDL_Color colour{};   // that colour
  };
  struct Frame {  // the picture's placement for the frame being drawn
    Letterbox box;      // the whole picture; positions below are from its top-left
    float worldPx = 0;  // output pixels per world unit
    float uiPx = 0;     // output pixels per UI unit
    float uiCentreX = 0, uiCentreY = 0;  // the UI's origin
    float camX = 0, camY = 0;
    SDL_FPoint toPicture(Space space, float x, float y) const {
      if (space == Space::World) return {box.w / 2 + (x - camX) * worldPx, box.h / 2 - (y - camY) * worldPx};
      return {uiCentreX + x * uiPx, uiCentreY - y * uiPx};
    }
  };

  struct Placed {  // a sprite or light where it lands in the picture
    const Sprite* sprite = nullptr;  // none for a light
    SDL_FRect dst{};
    bool pixelForPixel = false;  // at its pixels' own size, on whole pixels: sampled nearest
    bool shows = false;  // on the picture and not covered by opaque art
  };

  Backend() = default;
  Frame frameFor(const RenderList& list) const;
  bool veils(const DrawSprite& s, const Frame& f);
  void draw(const RenderList& list);
  bool place(const DrawSprite& s, const Frame& f, Placed& out);
  bool place(const DrawLight& l, const Frame& f, Placed& out);
  SDL_Rect clipRect(const ClipRect& c, const Frame& f) const;
  void placeAll(const RenderList& list, const Frame& f);
  void drawSprite(const DrawSprite& s, const Placed& p);
  void drawText(const DrawText& t, const Frame& f);
  void drawLight(const DrawLight& l, const Placed& p);
  void drawDisc(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color tint);
  void drawBox(const DrawBox& b, const Frame& f);
  template <class DrawS, class DrawT>
  void inLayers(const std::vector<DrawSprite>& sprites, const std::vector<DrawText>& texts, DrawS&& sprite, DrawT&& text);
  const Sprite* findSprite(const std::string& name);
  SDL_Texture* atlas(std::uint32_t page);  // uploads the page first if it is not up yet
  bool upload(std::uint32_t page, std::string& error);
  bool keepPagesOf(const std::string& sceneFile);  // true when the scene changed
  void reportSceneArt(Uint64 drawStarted) const;   // in the verbose log
  void uploadNextPage();
  void followPictureSize();  // after a resize
  void freeAtlases();
  SDL_Texture* glowTexture(SDL_Rect& src);
  void setPaused(bool paused, InputBatch& batch);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool videoInit_ = false;
  bool imageInit_ = false;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<TextCache> text_;

  struct Page {
    SDL_Texture* texture = nullptr;
    bool failed = false;
    std::vector<std::string> scenes;  // the scene files that draw from it; none: every scene
    bool kept = true;                 // the scene being drawn needs it
    bool onDemand = false;            // decoded when first drawn, not ahead
    SDL_Point reach{0, 0};            // how far its sprites' rectangles reach
    SDL_ScaleMode filter = SDL_ScaleModeLinear;
    // The scene being drawn needs it ahead of any sprite, and it is not up yet.
    bool dueAhead() const { return kept && !onDemand && !texture && !failed; }
  };
  std::vector<Page> atlases_;
  void useFilter(Page& page, SDL_ScaleMode filter);
  std::unique_ptr<AtlasLoader> loader_;
  std::optional<std::string> keptFor_;  // the scene whose pages are kept; none chosen yet
  std::size_t unlistedPageLoads_ = 0;
  Uint64 sceneDrawStarted_ = 0;  // the first frame of a scene's art is being drawn
  std::string assetsDir_;
  int density_ = 0;  // the pixels a unit of the screen set loaded; 0: the authored set
  std::vector<int> screenDensities_;  // the manifest's, smallest first
  std::vector<Sprite> sprites_;
  std::unordered_map<std::string, std::uint32_t, StringHash, std::equal_to<>> spriteIndex_;
  std::unordered_set<std::string, StringHash, std::equal_to<>> reportedMissing_;
  SDL_Texture* generatedGlow_ = nullptr;
  SDL_Texture* unbinder_ = nullptr;  // invisible, drawn once a scene's pages are let go
  std::vector<Placed> placed_;  // the picture being drawn; its room is kept
  Occlusion occlusion_;
  bool paused_ = false;
  std::optional<SDL_FingerID> heldFinger_;  // the finger that plays, while it is down
  SafeInsets safeInsets_;
  ShownPicture shown_;
  bool waitedForArt_ = false;  // the last picture left out a sprite whose page had not come
};

}  // namespace engine::sdl
