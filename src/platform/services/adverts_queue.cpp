#include "platform/services/adverts_queue.h"

namespace engine {

// Room for a frame's events, about: the networks report a few at a time.
AdvertEventQueue::AdvertEventQueue() {
  events_.reserve(8);
  delivering_.reserve(8);
}

void AdvertEventQueue::post(std::function<void()> event) {
  std::lock_guard<std::mutex> lock(mutex_);
  events_.push_back(std::move(event));
}

void AdvertEventQueue::deliver() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    delivering_.swap(events_);
  }
  for (auto& event : delivering_) event();
  delivering_.clear();
}

}  // namespace engine
