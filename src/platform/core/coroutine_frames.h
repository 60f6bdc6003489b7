#pragma once
// Memory for the frames of timed sequences. A sequence starts with each patient's visit and
// each station's treatment; its frame comes back here when it ends and serves the next one
// of a like size, so starting a sequence in a steady game allocates nothing.
#include <cstddef>

namespace engine {

void* takeCoroutineFrame(std::size_t bytes);
void giveCoroutineFrame(void* frame, std::size_t bytes) noexcept;

}  // namespace engine
