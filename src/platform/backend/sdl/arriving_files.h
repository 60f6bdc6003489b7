#pragma once
// The page's files come in packages, the later ones while the game already runs (what the
// splash needs first, the rest behind it). A file not there yet is waited for there, where
// on the desktop, whose files are all there from the start, it is missing.
#include <string>

namespace engine::sdl {

bool fileHasArrived(const std::string& path);

}  // namespace engine::sdl
