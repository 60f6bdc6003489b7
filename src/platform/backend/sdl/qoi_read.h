#pragma once
// Reads QOI files ("Quite OK Image": qoiformat.org), the format of the atlas pages the game
// decodes at start-up: a few times faster than PNG.
#include <SDL.h>

#include <string>

namespace engine::sdl {

// An RGBA32 surface (the caller frees it), or null with the reason in `error`.
SDL_Surface* loadQoi(const std::string& path, std::string& error);

}  // namespace engine::sdl
