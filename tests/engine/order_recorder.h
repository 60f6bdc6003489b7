#pragma once
// A script for the frame-order fixture: it writes down each hook and callback as it runs.
#include <string>
#include <vector>

#include "platform/platform.h"

class OrderRecorder : public engine::ScriptOf<OrderRecorder> {
 public:
  static constexpr const char* kTypeName = "OrderRecorder";
  static void declare(engine::ScriptDecl<OrderRecorder>& d) { d.step("delayed", &OrderRecorder::delayed).step("moved", &OrderRecorder::moved); }
  static inline std::vector<std::string> seen;

  void awake() override { seen.push_back("load hook"); }
  void start() override { seen.push_back("start hook"); }
  void update() override { seen.push_back("frame hook"); }
  void onTap() override { seen.push_back("tap"); }
  // A timed sequence and a delayed call, due from the next frame on.
  void armWaits() {
    startSequence(waits());
    invoke("delayed", 0);
  }
  // A move that ends in the next frame's tweens.
  void armMove() {
    engine::MoveArgs m;
    m.position = self().position();
    m.time = 0;
    m.onComplete = "moved";
    m.oncompleteTarget = entity();
    engine::moveToPosition(entity(), m);
  }
  void delayed() { seen.push_back("delayed call"); }
  void moved() { seen.push_back("tween done"); }

  static void registerOnce() {
    static bool done = false;
    if (!done) engine::ScriptRegistry::instance().add<OrderRecorder>();
    done = true;
  }

 private:
  engine::Task waits() {
    co_await engine::nextFrame();
    seen.push_back("timed sequence");
    co_await engine::endOfFrame();
    seen.push_back("end of frame");
  }
};
