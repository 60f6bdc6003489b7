#pragma once
// The game draws a fixed 1280 x 720 picture; any other window shape gets black bars.
// Rendering and tap mapping share this one calculation so they can never disagree.

namespace engine::sdl {

inline constexpr float kVirtualWidth = 1280.0f;
inline constexpr float kVirtualHeight = 720.0f;

// Where the picture sits inside a target of the given size, in that target's units
// (output pixels for drawing, window coordinates for the mouse).
struct Letterbox {
  float x = 0, y = 0;  // top-left of the picture
  float w = kVirtualWidth, h = kVirtualHeight;
  float scale = 1;  // target units per virtual pixel
};

Letterbox fitLetterbox(float targetW, float targetH);

// Maps a point of the target to virtual pixels (top-left origin). False when the
// point lies in a bar (or the target has no area), so such taps can be dropped.
bool targetToVirtual(const Letterbox& box, float tx, float ty, float& vx, float& vy);

}  // namespace engine::sdl
