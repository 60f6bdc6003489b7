#include "platform/services/adverts_queue.h"

namespace engine {

void AdvertEventQueue::post(std::function<void()> event) {
  std::lock_guard<std::mutex> lock(mutex_);
  events_.push_back(std::move(event));
}

void AdvertEventQueue::deliver() {
  std::vector<std::function<void()>> now;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    now.swap(events_);
  }
  for (auto& event : now) event();
}

}  // namespace engine
