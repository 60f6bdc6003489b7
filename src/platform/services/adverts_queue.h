#pragma once
// Advert SDKs report on threads of their own; the game must hear on the main thread, at a
// point of the frame it knows. They post here; the engine delivers once a frame.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class AdvertEventQueue {
 public:
  AdvertEventQueue();
  // From any thread.
  void post(std::function<void()> event);
  // On the main thread: runs every event posted before the call, in order. Events that
  // these post wait for the next delivery, so one frame never loops on itself.
  void deliver();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> events_;
  std::vector<std::function<void()>> delivering_;  // the two swap, so both keep their room
};

// Something that reports advert events: it posts to the queue it is connected to, and its
// reports go nowhere once that queue (the engine of the run) is gone.
class AdvertReporter {
 public:
  virtual ~AdvertReporter() = default;
  void connect(const std::shared_ptr<AdvertEventQueue>& queue) { queue_ = queue; }

 protected:
  void report(std::function<void()> event) const {
    if (auto q = queue_.lock()) q->post(std::move(event));
  }

 private:
  std::weak_ptr<AdvertEventQueue> queue_;
};

}  // namespace engine
