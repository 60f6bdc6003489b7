#include "platform/core/handle.h"

#include "platform/core/log.h"

namespace engine {

uint32_t EntitySlots::add(Entity* e, uint32_t& generation) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
    ptrs_[index] = e;
  } else {
    index = static_cast<uint32_t>(ptrs_.size());
    ptrs_.push_back(e);
    gens_.push_back(0);
  }
  generation = gens_[index];
  return index;
}

void EntitySlots::kill(uint32_t index) {
  ++gens_[index];
  ptrs_[index] = nullptr;
  free_.push_back(index);
}

[[noreturn]] void throwNoneHandle(const char* what) {
  // A game step that acts through a none handle cannot go on; the frame loop catches this
  // in play, logs it and abandons just that step.
  throw FaultError(std::string("handle reads none: ") + what);
}

}  // namespace engine
