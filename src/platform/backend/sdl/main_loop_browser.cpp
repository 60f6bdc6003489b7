#include <emscripten.h>

#include <memory>

#include "platform/backend/sdl/main_loop.h"

namespace engine::sdl {
namespace {

struct Loop {
  std::function<bool()> frame;
  std::function<void()> finished;
};

void oneFrame(void* arg) {
  auto* loop = static_cast<Loop*>(arg);
  if (loop->frame()) return;
  emscripten_cancel_main_loop();
  loop->finished();
  delete loop;
  // The page shows its closing card (index.html).
  EM_ASM({ if (Module.gameEnded) Module.gameEnded(); });
}

}  // namespace

void runMainLoop(std::function<bool()> frame, std::function<void()> finished) {
  // 0 frames a second: the browser's own animation frames.
  emscripten_set_main_loop_arg(oneFrame, new Loop{std::move(frame), std::move(finished)}, 0, 1);
}

}  // namespace engine::sdl
