// A tap by name lands where a finger would, on the entity's centre, and whatever lies on top
// takes it; a centre no finger can touch (off the picture, scrolled out of a panel's window)
// is refused with the file and line, and nothing is pressed.
#include <gtest/gtest.h>

#include <string>

#include "app/input_script.h"
#include "flow_log_lines.h"
#include "platform/ui/scroll_panel.h"
#include "support/game_test.h"

namespace {

// Counts the buttons' presses by name, and the taps on its own collider.
class ReachCounter : public engine::ScriptOf<ReachCounter> {
 public:
  static constexpr const char* kTypeName = "ReachCounter";
  static void declare(engine::ScriptDecl<ReachCounter>& d) {
    d.step("shown", &ReachCounter::shown).step("parked", &ReachCounter::parked).step("covered", &ReachCounter::covered);
    d.step("inner", &ReachCounter::inner).step("far", &ReachCounter::far);
  }
  std::string pressed;
  void shown() { pressed += "shown "; }
  void parked() { pressed += "parked "; }
  void covered() { pressed += "covered "; }
  void inner() { pressed += "inner "; }
  void far() { pressed += "far "; }
  void onTap() override { pressed += entity()->name + " "; }
};

class NamedTap : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::ScriptRegistry::instance().add<ReachCounter>();
  }
  // Everything pressed or tapped in the fixture, in scene order.
  std::string pressed() {
    std::string all;
    for (const char* name : {"counter", "bench", "stool", "bin"}) all += session().script<ReachCounter>(name).pressed;
    return all;
  }
};

TEST_F(NamedTap, ReachesWhatAFingerCouldAndRefusesTheRestWithTheFileAndLine) {
  struct Case {
    const char* line;  // the file's second, after a comment
    const char* pressed;
    const char* refusal;  // the start of the log line, empty when none is due
    bool veiled = false, scrolled = false, wide = false;
  } cases[] = {
      {"0 tap shown", "shown ", ""},
      {"0 tap bench", "bench ", ""},
      {"0 tap tag:seat", "bench ", ""},
      {"0 tap inner", "inner ", ""},
      {"0 tap parked", "", "in.txt:2: tap 'parked' refused at frame 0: its centre (640.0, -240.0) lies outside the picture"},
      {"0 tap stool", "", "in.txt:2: tap 'stool' refused at frame 0: its centre (1600.0, 360.0) lies outside the picture"},
      {"0 tap tag:stool", "", "in.txt:2: tap 'stool' refused at frame 0: its centre (1600.0, 360.0) lies outside the picture"},
      {"0 tap far", "", "in.txt:2: tap 'far' refused at frame 0: its centre (840.0, 510.0) lies in the hidden part of a scrolling panel"},
      // Scrolled into the window, it is a button like any other.
      {"0 tap far", "far ", "", false, true},
      // On a 16:9 picture the bin lies past the right edge; a 21:9 window shows it.
      {"0 tap bin", "", "in.txt:2: tap 'bin' refused at frame 0: its centre (1360.0, 360.0) lies outside the picture"},
      {"0 tap bin", "bin ", "", false, false, true},
      {"0 tap stool", "", "in.txt:2: tap 'stool' refused at frame 0: its centre (1600.0, 360.0) lies outside the picture", false, false, true},
      // The veil takes the tap, as it would a finger's: nothing is pressed, nothing refused.
      {"0 tap covered", "", "", true},
      {"0 tap shown", "shown ", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Session& s = start("reach", 0, 1, HOSPITAL_TEST_DATA_DIR);
    if (c.veiled) s.entity("veil")->sprite->enabled = true;
    if (c.scrolled) engine::scrollTo(*s.entity("strip"), -500);
    if (c.wide) s.engine().setWorldOnGrid({640, 360, 360, 840});  // as a 21:9 window tells it
    std::string error;
    auto input = parseInputScript(std::string("# what a finger reaches\n") + c.line + "\n", "in.txt", error);
    ASSERT_TRUE(input) << error;
    const std::string refusal = c.refusal;
    LogLines log;
    s.schedule(std::move(*input));
    s.runFrames(2);
    EXPECT_EQ(pressed(), c.pressed);
    EXPECT_EQ(log.count("refused"), refusal.empty() ? 0 : 1);
    if (!refusal.empty()) {
      EXPECT_EQ(log.count(refusal), 1) << "wanted: " << refusal;
    }
  }
}

TEST_F(NamedTap, FromCodeIsRefusedLikeOneFromAFile) {
  Session& s = start("reach", 0, 1, HOSPITAL_TEST_DATA_DIR);
  LogLines log;
  s.tap("parked");
  s.runFrames(2);
  EXPECT_EQ(pressed(), "");
  EXPECT_EQ(log.count("input: tap 'parked' refused at frame 0: its centre (640.0, -240.0) lies outside the picture"), 1);
}

}  // namespace
