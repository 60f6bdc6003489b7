#pragma once
// Who drives the display frames. On the desktop the program loops itself; in the page the
// browser calls once per animation frame, and the program's own call stack is given up.
#include <functional>

namespace engine::sdl {

// Calls `frame` once a display frame until it returns false, then `finished` once. On the
// desktop this returns afterwards; in the page it never returns, so whatever the two use must
// live on the heap (they are kept until `finished` has run).
void runMainLoop(std::function<bool()> frame, std::function<void()> finished);

// The browser paces the frames (and calls none while the page is hidden): the loop must
// not sleep.
inline constexpr bool kBrowserDrivesFrames =
#ifdef __EMSCRIPTEN__
    true;
#else
    false;
#endif

}  // namespace engine::sdl
