#include "platform/core/coroutine_frames.h"

#include <array>
#include <new>

namespace engine {
namespace {

constexpr std::size_t kStep = 64;     // sizes are rounded up to this
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are kept; larger ones are rare

struct FreeFrame {
  FreeFrame* next;
};

// One list per size class. Frames are made and ended on the thread that runs the frames.
thread_local std::array<FreeFrame*, kClasses> freeFrames{};

std::size_t sizeClass(std::size_t bytes) { return (bytes + kStep - 1) / kStep; }

}  // namespace

void* takeCoroutineFrame(std::size_t bytes) {
  const std::size_t c = sizeClass(bytes);
  if (c >= kClasses) return ::operator new(bytes);
  if (FreeFrame* f = freeFrames[c]) {
    freeFrames[c] = f->next;
    return f;
  }
  return ::operator new(c * kStep);
}

void giveCoroutineFrame(void* frame, std::size_t bytes) noexcept {
  const std::size_t c = sizeClass(bytes);
  if (c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  freeFrames[c] = new (frame) FreeFrame{freeFrames[c]};
}

}  // namespace engine
