// The order of one frame, as src/platform/README.md writes it down: a scene load's hooks, the
// tap, the frame hooks, timed sequences, delayed calls, tweens, end-of-frame waits.
#include <gtest/gtest.h>

#include "engine_run.h"
#include "order_recorder.h"

namespace {

TEST(FrameOrder, OneFrameRunsItsPartsInTheWrittenOrder) {
  OrderRecorder::registerOnce();
  EngineRun s("frame order");
  ASSERT_TRUE(s.ok()) << s.error();
  EXPECT_EQ(OrderRecorder::seen, (std::vector<std::string>{"load hook", "start hook"})) << "a scene's load hooks, then its start hooks";
  OrderRecorder& recorder = s.script<OrderRecorder>("recorder");
  recorder.armWaits();
  s.frame();  // the waits become due from the next frame
  recorder.armMove();
  OrderRecorder::seen.clear();
  s.tap("recorder");
  s.frame();
  EXPECT_EQ(OrderRecorder::seen,
            (std::vector<std::string>{"tap", "frame hook", "timed sequence", "delayed call", "tween done", "end of frame"}));
}

}  // namespace
