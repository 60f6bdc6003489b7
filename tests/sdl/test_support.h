/*
 * Sets up SDL tests without a screen or sound card and lets them check what was drawn. A test
 * selects the dummy drivers before SDL starts, writes its files into a temporary folder that goes
 * away with its object, and reads a PNG back as pixels. Check that the picture loaded before
 * asking for a pixel.
 */
#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace sdltest {

// Run straight from a shell as well as under ctest: no display, no sound card.
inline void useDummyDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sdl_test_XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    // The error code keeps remove_all from throwing out of a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// A PNG read back from disk, to look at single pixels.
class Picture {
 public:
  explicit Picture(const std::string& png) {
    if (SDL_Surface* loaded = IMG_Load(png.c_str())) {
      // One fixed format lets at() pick out the channels by shifting, whatever the PNG held.
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_ ? surface_->w : 0; }
  int height() const { return surface_ ? surface_->h : 0; }
  Rgb at(int x, int y) const {
    // Pitch counts bytes, so the row is found on a byte pointer before x counts whole pixels.
    // Coordinates are not checked.
    const Uint32 p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                                     y * surface_->pitch)[x];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>(p & 0xFF)};
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

}  // namespace sdltest
