#pragma once
// Timed sequences as C++20 coroutines. A sequence belongs to a script; it runs its first
// steps at once when started, and the frame loop resumes it after each wait. It ends with
// its owner: when the owner's entity goes, the sequence is dropped without resuming.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::co {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::co
#else
// The browser toolchain's C++ library still keeps coroutines under their draft names.
#include <experimental/coroutine>
namespace engine::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::co
#endif
#include <exception>
#include <utility>

#include "platform/core/coroutine_frames.h"

namespace engine {

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame };

class Task {
 public:
  struct promise_type {
    WaitKind kind = WaitKind::None;
    double wakeTime = 0;
    long long sinceFrame = 0;
    std::exception_ptr error;
    Task get_return_object() { return Task{co::coroutine_handle<promise_type>::from_promise(*this)}; }
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    static void* operator new(std::size_t bytes) { return takeCoroutineFrame(bytes); }
    static void operator delete(void* frame, std::size_t bytes) noexcept { giveCoroutineFrame(frame, bytes); }
  };
  using Handle = co::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : h_(h) {}
  Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  ~Task() {
    if (h_) h_.destroy();
  }
  Handle release() { return std::exchange(h_, {}); }

 private:
  Handle h_;
};

// Awaitables. The frame loop supplies the clock when the wait starts.
struct WaitAwaiter {
  WaitKind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

inline WaitAwaiter wait(double seconds) { return {WaitKind::Seconds, seconds}; }
inline WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0}; }
inline WaitAwaiter endOfFrame() { return {WaitKind::EndOfFrame, 0}; }

}  // namespace engine
