#include <emscripten.h>

#include "platform/backend/sdl/safe_area.h"

namespace engine::sdl {
namespace {

// The page's probe element is padded by the CSS safe-area insets (page.css); its padding,
// scaled from CSS pixels to the canvas's own, is what the game must keep clear.
EM_JS(void, readSafeInsets, (float* out), {
  const probe = document.getElementById("safe-area-probe");
  const canvas = Module.canvas;
  if (!probe || !canvas || !canvas.clientWidth) return;
  const scale = canvas.width / canvas.clientWidth;
  const style = getComputedStyle(probe);
  const sides = [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom];
  for (let i = 0; i < 4; ++i) HEAPF32[(out >> 2) + i] = (parseFloat(sides[i]) || 0) * scale;
});

}  // namespace

bool systemSafeInsets(SafeInsets& out) {
  float sides[4] = {0, 0, 0, 0};
  readSafeInsets(sides);
  out = {sides[0], sides[1], sides[2], sides[3]};
  return true;
}

}  // namespace engine::sdl
