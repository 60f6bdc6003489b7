#pragma once
// What one rendered frame shows, built by the engine from the scene and handed to a
// backend. The engine knows nothing of SDL; the backend knows nothing of entities.
#include <string>
#include <vector>

namespace engine {

struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

enum class Space { World, Ui };

// A window in UI units outside which an item is not drawn: a scrolling panel's content
// stays inside the panel.
struct ClipRect {
  bool on = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // left, bottom, right, top
  friend bool operator==(const ClipRect&, const ClipRect&) = default;
};

// A sprite by its resource name ("single/seat_3"), centred on (x, y) in its space's units.
// World: units of the orthographic camera (y up, origin at the centre).
// Ui: the UI root, y from -1 (bottom) to 1 (top), x from -16/9 to 16/9.
struct DrawSprite {
  std::string sprite;
  float x = 0, y = 0;
  float scaleX = 1, scaleY = 1;  // multiplies the sprite's natural size
  bool flipX = false;
  Rgba color;
  Space space = Space::World;
  ClipRect clip;  // UI only
  int layer = 0;  // place in its space's back-to-front order, shared with the texts
  friend bool operator==(const DrawSprite&, const DrawSprite&) = default;
};

enum class TextAlign { Left, Center, Right };

struct DrawText {
  std::string text;      // UTF-8
  std::string language;  // "en", "hi", "th", "ja", "zh-CHS", ... picks font and shaping
  float x = 0, y = 0;    // anchor, in its space's units
  float size = 0.1f;     // line height in its space's units
  Rgba color;
  TextAlign align = TextAlign::Center;
  bool bold = false;
  float wrapWidth = 0;   // in its space's units; 0: lines are only broken at '\n'
  Space space = Space::Ui;
  ClipRect clip;  // UI only
  int layer = 0;  // a text draws over the sprites of lower layers, under those of higher ones
  friend bool operator==(const DrawText&, const DrawText&) = default;
};

// A soft tinted glow, added over the world.
struct DrawLight {
  float x = 0, y = 0;
  float radius = 3;  // world units
  Rgba color;
  float intensity = 1;
  friend bool operator==(const DrawLight&, const DrawLight&) = default;
};

// An outline drawn over everything (the tap areas, when asked to show them).
struct DrawBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // in its space's units
  Rgba color;
  Space space = Space::World;
  friend bool operator==(const DrawBox&, const DrawBox&) = default;
};

// Items are already in back-to-front order within each list; the backend draws
// world sprites, then world texts, then lights, then UI sprites, then UI texts, then the
// overlay (a full-screen advert over everything), sprites before texts.
struct RenderList {
  // The data file of the scene drawn ("menu/menu.json"): the backend keeps up the art that
  // scene draws from. Empty: any art may be drawn.
  std::string sceneFile;
  float cameraHalfHeight = 7.5f;  // world units shown above and below the centre
  float cameraX = 0, cameraY = 0;
  Rgba clearColor{0.08f, 0.1f, 0.12f, 1};
  std::vector<DrawSprite> worldSprites;
  std::vector<DrawText> worldTexts;
  std::vector<DrawLight> lights;
  std::vector<DrawSprite> uiSprites;
  std::vector<DrawText> uiTexts;
  std::vector<DrawBox> boxes;
  std::vector<DrawSprite> overlaySprites;
  std::vector<DrawText> overlayTexts;
  // Item by item: the same list draws the same picture.
  friend bool operator==(const RenderList&, const RenderList&) = default;
};

// What the window saw since the last logic frame. Pointer positions are in virtual
// pixels of the UI's 1280 x 720 grid (letterbox already removed; origin top-left); on a
// picture wider than 16:9 they run past 0 and 1280 at the sides.
struct PointerTap {
  float vx = 0, vy = 0;
};

// One step of a live pointer: the mouse with its button held, or one finger. The engine
// tells taps from drags (Engine::step).
struct PointerEvent {
  enum class Phase { Press, Move, Release } phase = Phase::Press;
  long long id = kMouse;  // which pointer: the mouse, a finger's own id, or scripted input
  float vx = 0, vy = 0;
  static constexpr long long kMouse = -1, kFirstScripted = -2;  // scripted strokes count down
};

// Where the world camera's picture lies on the virtual grid: the camera's centre, and how
// many virtual pixels its half-height and half-width span. The two grids meet unless a
// phone's safe area moves or shrinks the UI's box inside the picture.
struct WorldOnGrid {
  float centreX = 640, centreY = 360;
  float halfHeight = 360;
  float halfWidth = 640;  // 16:9 headless; up to 840 on a 21:9 window
  friend bool operator==(const WorldOnGrid&, const WorldOnGrid&) = default;
};

struct InputBatch {
  std::vector<PointerTap> taps;        // whole taps (scripted input, tests)
  std::vector<PointerEvent> pointer;   // presses, moves and releases, in the order they came
  bool back = false;
  bool quit = false;
  bool appPaused = false;   // went to the background / minimised
  bool appResumed = false;  // came back
};

}  // namespace engine
