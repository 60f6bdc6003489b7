// The splash opens the menu five seconds of game time after it starts, never earlier.
#include "menu_fixture.h"

namespace {

class Splash : public MenuTest {};

TEST_F(Splash, OpensTheMenuFiveSecondsAfterItStartsAndNeverEarlier) {
  open("");
  double requestedAt = -1;
  for (int i = 0; i < 10 * 60 && requestedAt < 0; ++i) {
    ASSERT_EQ(eng().activeSceneName(), "") << "the menu opened before the 5 s were up, at " << eng().time() << " s";
    double t = eng().time();
    run().frame();
    // A load takes effect at the start of the frame after the one that asked for it.
    if (eng().activeSceneName() == "menu") requestedAt = t - engine::kFrameSeconds;
  }
  ASSERT_GE(requestedAt, 0) << "the splash never opened the menu";
  EXPECT_NEAR(requestedAt, 5.0, 1e-6);
}

TEST_F(Splash, TheChimeAndTheNoteFollowTheStoredMusicSetting) {
  struct Case {
    int stored;
    bool chime, noteOn, noteOff;
  } cases[] = {
      {0, true, true, false},
      {1, false, false, true},
      {7, true, true, false},  // neither: the scene's own state stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("music " + std::to_string(c.stored));
    open("");
    eng().prefs().setInt("music", c.stored);
    open("");  // the setting as a new run finds it
    EXPECT_EQ(audio.effects == std::vector<std::string>{"audio/success"}, c.chime);
    EXPECT_EQ(at("sound on")->activeSelf(), c.noteOn);
    EXPECT_EQ(at("sound off")->activeSelf(), c.noteOff);
  }
}

}  // namespace
