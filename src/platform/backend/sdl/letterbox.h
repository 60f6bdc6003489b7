#pragma once
// The UI is laid out on a fixed 1280 x 720 grid; the world fills the target's width from
// 16:9 to 21:9 (its camera keeps its height, so a wide phone sees more of the room at the
// sides). A narrower target gets bars above and below, a wider one bars at the sides.
// Rendering and tap mapping share this one calculation so they can never disagree.

namespace engine::sdl {

inline constexpr float kVirtualWidth = 1280.0f;
inline constexpr float kVirtualHeight = 720.0f;
inline constexpr float kWidestVirtualWidth = 1680.0f;  // 21:9

// What of the target a phone's notch and rounded corners leave clear, as distances from
// each edge in the target's units.
struct SafeInsets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// A box of the target, in its units (output pixels for drawing, window coordinates for the
// mouse).
struct Letterbox {
  float x = 0, y = 0;  // top-left
  float w = kVirtualWidth, h = kVirtualHeight;
  float scale = 1;  // target units per virtual pixel
};

struct PictureLayout {
  Letterbox picture;  // what is drawn at all; the world fills it, centred on its camera
  Letterbox ui;       // the UI's 1280 x 720 grid: the largest 16:9 box of the safe area
};

PictureLayout fitPicture(float targetW, float targetH, const SafeInsets& safe = {});

// Maps a point of the target to virtual pixels of the UI's grid (top-left origin; beyond
// 0..1280 in the side strips of a wide picture). False when the point lies in a bar (or
// the target has no area), so such taps can be dropped.
bool targetToVirtual(const PictureLayout& layout, float tx, float ty, float& vx, float& vy);

// The same for a point anywhere: one in a bar lands on the picture's nearest edge, so a
// drag that wanders off the picture goes on along it.
void targetToVirtualOnEdge(const PictureLayout& layout, float tx, float ty, float& vx, float& vy);

}  // namespace engine::sdl
