// Timed input files and the command line: good lines parse, bad ones say where and why.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/input_script.h"
#include "app/options.h"
#include "support/game_test.h"

namespace {

// Feeds text, files and argument lists to the parsers and checks either the parsed values or the
// start of the error. Times are written in seconds and come back as frame numbers at 60 a second.
// Script errors open with the file name and line number, file errors with the path. The recording
// test closes the loop: a session writes its own input as text, and the same parser must read it
// back. A result that tests as false means refusal, and the reason is then in the error string.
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
  // Six lines give four events: the comment line and the blank one add none.
  ASSERT_EQ(events->size(), 4u);
  EXPECT_EQ((*events)[0].kind, InputEvent::Kind::TapEntity);
  // The trailing comment and the spaces before it are dropped, but the space inside the name
  // stays. Two numbers after tap make a point instead, as in the third event.
  EXPECT_EQ((*events)[0].target, "patient 3");
  EXPECT_EQ((*events)[0].frame, 30);
  EXPECT_EQ((*events)[1].kind, InputEvent::Kind::TapTag);
  EXPECT_EQ((*events)[1].target, "sick");
  EXPECT_EQ((*events)[2].kind, InputEvent::Kind::TapPoint);
  EXPECT_FLOAT_EQ((*events)[2].x, -4.5f);
  EXPECT_FLOAT_EQ((*events)[2].y, 2.7f);
  // 3.25 s times 60 is frame 195.
  EXPECT_EQ((*events)[2].frame, 195);
  EXPECT_EQ((*events)[3].kind, InputEvent::Kind::Back);
  EXPECT_EQ((*events)[3].frame, 600);
}

TEST(InputScript, RecordedFrameTimesReplayOnTheSameFrame) {
  for (long long frame : {0LL, 1LL, 7LL, 59LL, 3601LL, 10799LL}) {
    char line[64];
    // Four decimals lose a little, so the parser must round to the nearest frame. Frame 59 is
    // written as 0.9833, which times 60 is 58.998; cutting off the fraction would replay it on
    // frame 58.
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
    // rfind from position 0 matches only at the start, so a case may give just the beginning of
    // the message.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST(InputScript, LinesBeyondTheLimitsAreRefusedNotBentIntoRange) {
  using namespace std::string_literals;
  struct Case {
    // A std::string, because a const char* would end at the NUL bytes that two of the cases carry.
    std::string text;
    const char* error;
  } cases[] = {
      {"1e20 back\n", "in:1: '1e20' is later than the longest run (86400 s)"},
      {"86400.02 back\n", "in:1: '86400.02' is later than"},
      {"1\0junk back\n"s, "in:1: the line holds a NUL byte"},
      {"1 back\n2 tap nurse\0\n"s, "in:2: the line holds a NUL byte"},
      {"1 tap " + std::string(5000, 'x') + "\n", "in:1: the line is longer than 4096 characters"},
      {"1 tap 3.5e38 0\n", "in:1: a tap point lies within 100000 world units"},
      {"1 tap 0 -100001\n", "in:1: a tap point lies within"},
      {"1 drag 0 0 1e30 0 1\n", "in:1: 'drag' takes x0 y0 x1 y1"},
      {"86399 drag 0 0 1 1 2\n", "in:1: 'drag' takes"},
  };
  // One bad line refuses the whole script, even after a good one. The last case starts in time,
  // but 86399 s plus a 2 s drag ends past 86400.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(parseInputScript(c.text, "in", error)) << c.error;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST(InputScript, TheEdgesOfTheLimitsAreAccepted) {
  std::string error;
  // The last drag starts at 86399.9833 s, which rounds to frame 5183999, and 0.0167 s is one
  // frame, so it ends exactly on the limit of 5184000.
  auto events = parseInputScript("86400 back\n1 tap 100000 -100000\n86399 drag -100000 0 100000 0 1\n86399.9833 drag 0 0 1 1 0.0167\n", "in", error);
  ASSERT_TRUE(events) << error;
  // Events keep the order of their lines, not of their times: the latest one is written first and
  // stays at index 0.
  EXPECT_EQ((*events)[0].frame, 5184000);
  EXPECT_FLOAT_EQ((*events)[1].y, -100000.0f);
  EXPECT_EQ((*events)[2].frames, 60);
  EXPECT_EQ((*events)[3].frames, 1) << "a drag recorded in the last frames of a day";
}

TEST(InputScript, NoMoreEventsThanADayOfFramesIsTaken) {
  // The shortest event line there is, one a frame for a day; comments and blank lines are
  // no events and do not count.
  std::string day = "# a day of back presses\n\n";
  for (size_t i = 0; i < kInputMostEvents; ++i) day += "0 back\n";
  std::string error;
  auto full = parseInputScript(day, "in", error);
  ASSERT_TRUE(full) << error;
  EXPECT_EQ(full->size(), kInputMostEvents);
  EXPECT_FALSE(parseInputScript(day + "# then\n1 back\n", "in", error));
  EXPECT_EQ(error, "in:" + std::to_string(kInputMostEvents + 4) + ": more than 5184001 events, one a frame for the longest run");
}

TEST(InputScript, EventsReadBackFromTheirLinesInFrameOrderAndAsWrittenWithinAFrame) {
  std::string error;
  auto events = parseInputScript("2 tap bed 2\n1 tap tag:sick  # first\n\n2 drag 1 2 3 4 0.5\n1 back\n0.5 tap 1.5 -2\n", "in", error);
  ASSERT_TRUE(events) << error;
  events->sortByFrame();
  struct Want {
    InputEvent::Kind kind;
    long long frame;
    const char* target;
    long line;
  } want[] = {{InputEvent::Kind::TapPoint, 30, "", 6},
              {InputEvent::Kind::TapTag, 60, "sick", 2},
              {InputEvent::Kind::Back, 60, "", 5},
              {InputEvent::Kind::TapEntity, 120, "bed 2", 1},
              {InputEvent::Kind::Drag, 120, "", 4}};
  ASSERT_EQ(events->size(), std::size(want));
  InputEvent ev{};
  for (size_t i = 0; i < std::size(want); ++i) {
    events->read(i, ev);  // into one event, as a run plays them
    EXPECT_EQ(ev.kind, want[i].kind) << i;
    EXPECT_EQ(ev.frame, want[i].frame) << i;
    EXPECT_EQ(events->frameOf(i), want[i].frame) << i;
    EXPECT_EQ(ev.target, want[i].target) << i;
    EXPECT_EQ(ev.line, want[i].line) << i;
  }
  events->read(0, ev);
  EXPECT_FLOAT_EQ(ev.y, -2.0f);
  events->read(4, ev);
  EXPECT_FLOAT_EQ(ev.toY, 4.0f);
  EXPECT_EQ(ev.frames, 30);
}

class Recording : public GameTest {};

TEST_F(Recording, ARecordingStopsAtTheEventsAnInputFileTakesAndReplays) {
  Session& s = start("menu", -1);
  std::ostringstream out;
  s.record(&out);
  // Two events a frame (a tap off every button and the back key) fill a file in half a day.
  for (size_t i = 0; i <= kInputMostEvents / 2; ++i) {
    s.tapWorld(0, -7);
    s.back();
    s.frame();
  }
  std::string error;
  auto events = parseInputScript(out.str(), "rec", error);
  ASSERT_TRUE(events) << error;
  EXPECT_EQ(events->size(), kInputMostEvents - 1) << "the last frame's pair would have passed the limit";
}

TEST_F(Recording, ARecordingOfARunLongerThanADayStopsAtTheDayAndReplays) {
  // A second before the day's end, not the day played through.
  startAtFrame(frameAt(kLargestRunSeconds) - 60);
  Session& s = start("menu", -1);
  std::ostringstream out;
  s.record(&out);
  s.runFrames(60);
  s.back();
  s.frame();  // the day's last frame
  s.back();
  s.frame();
  std::string error;
  auto events = parseInputScript(out.str(), "rec", error);
  ASSERT_TRUE(events) << error;
  ASSERT_EQ(events->size(), 1u);
  EXPECT_EQ((*events)[0].frame, frameAt(kLargestRunSeconds));
}

TEST(InputScript, OnlyARegularFileOfASaneSizeIsRead) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("hospital-input-" + std::to_string(::getpid()));
  // Leftovers under the same process number would make mkfifo fail, since it does not replace an
  // existing file.
  fs::remove_all(dir);
  fs::create_directories(dir / "folder");
  std::string fifo = (dir / "fifo").string();
  // Opening a FIFO to read normally waits for a writer, and none comes here, so a reader that does
  // not check the file type first could hang.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::path big = dir / "big.txt";
  std::ofstream(big) << "1 back\n";
  // Grows the file to one byte over the limit without writing that much data.
  fs::resize_file(big, kInputLargestFile + 1);
  struct Case {
    std::string path;
    const char* error;
  } cases[] = {
      {(dir / "folder").string(), "the input file is a directory"},
      {fifo, "the input file is not a regular file"},
      {"/dev/zero", "the input file is not a regular file"},
      {big.string(), "the input file is larger than 67108864 bytes"},
      {(dir / "none.txt").string(), "cannot open the input file"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(readInputScript(c.path, error)) << c.path;
    EXPECT_EQ(error.rfind(c.path + ": " + c.error, 0), 0u) << error;
  }
  fs::remove_all(dir);
}

TEST(CommandLine, BadArgumentsAreRefusedWithAReason) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--headless"}, "--headless needs --seconds"},
      {{"--headless", "--seconds", "-3"}, "--seconds takes"},
      {{"--headless", "--seconds", "1e12"}, "--seconds takes a number of seconds from 0 to 86400"},
      {{"--headless", "--seconds", "86400.5"}, "--seconds takes"},
      {{"--mission", "five"}, "--mission takes a whole number"},
      {{"--seed", "1.5"}, "--seed takes"},
      {{"--scene"}, "--scene needs a value"},
      {{"--dump", "--headless"}, "--dump needs a value"},
      {{"--fly"}, "unknown option '--fly'"},
      {{"--screenshot", "a.png"}, "--screenshot needs --seconds"},
  };
  // An option name is not taken as a value, so --dump followed by --headless counts as having
  // none. A negative number is taken, and then refused for its range.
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
  // -1 stands for no mission given.
  EXPECT_EQ(o->mission, -1);
  auto given = parseOptions({"--headless", "--seconds", "3", "--scene", "05"}, error);
  EXPECT_EQ(given->mission, -1) << "a scene given without a mission keeps the program-start mission number";
}

}  // namespace
