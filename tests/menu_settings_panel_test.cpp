// The settings button: odd presses slide the music and second buttons out over the dark
// overlay, even presses slide them back and take the overlay away.
#include "menu/setting.h"
#include "menu_fixture.h"

namespace {

const engine::Vec3 kMusicOut{1.34f, -0.6f, 0}, kSoundOut{1.34f, -0.4f, 0}, kIn{1.33f, -1.2f, 0};

class SettingsPanel : public MenuTest {
 protected:
  void expectOut(const char* button, bool out, engine::Vec3 where) {
    expectAt(positionOf(button), out ? where : kIn, button);
    EXPECT_EQ(at(button)->collider->enabled, out) << button;
  }
};

TEST_F(SettingsPanel, ClosedWhenTheMenuStarts) {
  open("menu");
  run().frame();
  EXPECT_FALSE(overlayOn());
  expectOut("music", false, kMusicOut);
  expectOut("sound", false, kSoundOut);
  EXPECT_EQ(run().script<setting>("Setting").count, 0);
}

TEST_F(SettingsPanel, EachPressOpensOrClosesInTurn) {
  struct Case {
    const char* what;
    int presses;
    double apart;
    bool overlay, musicOut, soundOut;
  } cases[] = {
      {"one press", 1, 0, true, true, true},
      {"two presses well apart", 2, 2.0, false, false, false},
      {"three presses well apart", 3, 2.0, true, true, true},
      // The two slides run side by side and the later moves win: the closing one's for the
      // music button (both at 0.5 s, the closing one started second), the opening one's
      // for the second button (1.1 s against 0.95 s).
      {"two quick presses", 2, 0.1, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open("menu");
    for (int i = 0; i < c.presses; ++i) {
      press("Setting");
      run().runSeconds(c.apart);
    }
    run().runSeconds(2.0);
    EXPECT_EQ(overlayOn(), c.overlay);
    expectOut("music", c.musicOut, kMusicOut);
    expectOut("sound", c.soundOut, kSoundOut);
    EXPECT_EQ(run().script<setting>("Setting").count, c.presses);
  }
}

TEST_F(SettingsPanel, TheButtonsSlideOutOneAfterTheOther) {
  open("menu");
  press("Setting");
  EXPECT_TRUE(overlayOn()) << "the overlay comes at once";
  run().runSeconds(0.45);
  expectAt(positionOf("music"), kIn, "music before 0.5 s");
  run().runSeconds(0.3);
  expectAt(positionOf("music"), kMusicOut, "music after 0.5 s and its slide");
  EXPECT_TRUE(at("music")->collider->enabled);
  expectAt(positionOf("sound"), kIn, "second button still in");
  EXPECT_FALSE(at("sound")->collider->enabled);
  run().runSeconds(0.6);
  expectAt(positionOf("sound"), kSoundOut, "second button out");
}

}  // namespace
