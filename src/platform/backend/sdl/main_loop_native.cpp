#include "platform/backend/sdl/main_loop.h"

namespace engine::sdl {

void runMainLoop(std::function<bool()> frame, std::function<void()> finished) {
  while (frame()) {
  }
  finished();
}

}  // namespace engine::sdl
