// Timed input files and the command line: good lines parse, bad ones say where and why.
#include <gtest/gtest.h>

#include "app/input_script.h"
#include "app/options.h"

namespace {

TEST(InputScript, ParsesEveryKindOfEventAtItsFrame) {
  std::string error;
  auto events = parseInputScript(
      "# a comment line\n"
      "0.5 tap patient 3   # the entity's name may hold spaces\n"
      "2 tap tag:sick\n"
      "3.25 tap -4.5 2.7\n"
      "\n"
      "10 back\n",
      "taps.txt", error);
  ASSERT_TRUE(events) << error;
  ASSERT_EQ(events->size(), 4u);
  EXPECT_EQ((*events)[0].kind, InputEvent::Kind::TapEntity);
  EXPECT_EQ((*events)[0].target, "patient 3");
  EXPECT_EQ((*events)[0].frame, 30);
  EXPECT_EQ((*events)[1].kind, InputEvent::Kind::TapTag);
  EXPECT_EQ((*events)[1].target, "sick");
  EXPECT_EQ((*events)[2].kind, InputEvent::Kind::TapPoint);
  EXPECT_FLOAT_EQ((*events)[2].x, -4.5f);
  EXPECT_FLOAT_EQ((*events)[2].y, 2.7f);
  EXPECT_EQ((*events)[2].frame, 195);
  EXPECT_EQ((*events)[3].kind, InputEvent::Kind::Back);
  EXPECT_EQ((*events)[3].frame, 600);
}

TEST(InputScript, RecordedFrameTimesReplayOnTheSameFrame) {
  for (long long frame : {0LL, 1LL, 7LL, 59LL, 3601LL, 10799LL}) {
    char line[64];
    std::snprintf(line, sizeof line, "%.4f back\n", static_cast<double>(frame) / 60.0);
    std::string error;
    auto events = parseInputScript(line, "rec", error);
    ASSERT_TRUE(events) << error;
    EXPECT_EQ((*events)[0].frame, frame) << line;
  }
}

TEST(InputScript, BadLinesNameTheFileTheLineAndTheReason) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"soon tap nurse\n", "taps.txt:1: 'soon' is not a time"},
      {"# ok\n-1 back\n", "taps.txt:2: '-1' is not a time"},
      {"1\n", "taps.txt:1: expected 'tap' or 'back'"},
      {"1 press nurse\n", "taps.txt:1: unknown event 'press'"},
      {"1 tap\n", "taps.txt:1: 'tap' needs"},
      {"1 back now\n", "taps.txt:1: 'back' takes nothing"},
      {"1 tap tag:\n", "taps.txt:1: 'tag:' needs a tag"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(parseInputScript(c.text, "taps.txt", error)) << c.text;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST(CommandLine, BadArgumentsAreRefusedWithAReason) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--headless"}, "--headless needs --seconds"},
      {{"--headless", "--seconds", "-3"}, "--seconds takes"},
      {{"--mission", "five"}, "--mission takes a whole number"},
      {{"--seed", "1.5"}, "--seed takes"},
      {{"--scene"}, "--scene needs a value"},
      {{"--dump", "--headless"}, "--dump needs a value"},
      {{"--fly"}, "unknown option '--fly'"},
      {{"--screenshot", "a.png"}, "--screenshot needs --seconds"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(parseOptions(c.args, error));
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST(CommandLine, WithoutASceneTheGameOpensTheSplashAsAtProgramStart) {
  std::string error;
  auto o = parseOptions({"--headless", "--seconds", "3"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->scene, "");
  EXPECT_EQ(o->mission, -1);
  auto given = parseOptions({"--headless", "--seconds", "3", "--scene", "05"}, error);
  EXPECT_EQ(given->mission, -1) << "a scene given without a mission keeps the program-start mission number";
}

}  // namespace
