// The music setting: the music button's picture, the one background-music player that
// outlives scene loads, and its mute, which the sound sink follows in the same frame.
#include "menu/musicManager.h"
#include "menu_fixture.h"

namespace {

class Music : public MenuTest {
 protected:
  std::string buttonSprite() { return at("music")->button->normalSprite; }
  int players() {
    int n = 0;
    for (const auto& e : eng().scene().entities())
      if (e && e->alive() && e->script<musicManager>()) ++n;
    return n;
  }
  // The settings panel slides the music button out; it takes taps once it is there.
  void openSettings() {
    press("Setting");
    run().runSeconds(1.9);
    ASSERT_TRUE(at("music")->collider->enabled);
  }
  const std::vector<std::string> oneStart{"audio/music_loop"};
};

TEST_F(Music, AFreshRunPlaysTheMusicAndTheButtonSaysSo) {
  open("menu");
  run().frame();
  EXPECT_FALSE(eng().prefs().has("music"));
  EXPECT_EQ(buttonSprite(), "music on");
  EXPECT_EQ(audio.musicStarts, oneStart);
  EXPECT_FALSE(audio.muted);
}

TEST_F(Music, PressingTheButtonFlipsTheSettingAndTheMuteInTheSameFrame) {
  open("menu");
  openSettings();
  press("music");
  EXPECT_EQ(eng().prefs().getInt("music"), 1);
  EXPECT_EQ(buttonSprite(), "music off");
  EXPECT_TRUE(audio.muted) << "still playing after the frame of the press";
  press("music");
  EXPECT_EQ(eng().prefs().getInt("music"), 0);
  EXPECT_EQ(buttonSprite(), "music on");
  EXPECT_FALSE(audio.muted);
  EXPECT_EQ(audio.musicStarts, oneStart) << "muting never restarts the tune";
}

TEST_F(Music, SilenceOutlivesSceneChangesAndARestartOfTheProgram) {
  open("menu");
  openSettings();
  press("music");
  ASSERT_TRUE(audio.muted);
  press("Setting");  // the open settings' overlay keeps the play button from taps
  run().runSeconds(1.9);

  press("play");
  run().runSeconds(0.5);
  ASSERT_EQ(eng().activeSceneName(), "missionScene 1");
  EXPECT_TRUE(audio.muted);
  eng().loadScene("menu");
  run().runSeconds(0.5);
  EXPECT_TRUE(audio.muted);
  EXPECT_EQ(buttonSprite(), "music off");

  open("menu");  // a new run on the same preference folder
  EXPECT_TRUE(audio.muted) << "muted before the first frame has run";
  run().frame();
  EXPECT_TRUE(audio.muted);
  EXPECT_EQ(buttonSprite(), "music off");
}

TEST_F(Music, OnePlayerFromTheSplashOnAndItsTuneIsNeverRestarted) {
  open("");
  ASSERT_EQ(players(), 1);
  run().runSeconds(5.2);
  ASSERT_EQ(eng().activeSceneName(), "menu");
  EXPECT_EQ(players(), 1) << "in the menu";
  press("play");
  run().frame();
  ASSERT_EQ(eng().activeSceneName(), "missionScene 1");
  EXPECT_EQ(players(), 1) << "on the map";
  eng().loadScene("02");
  run().frame();
  ASSERT_EQ(eng().activeSceneName(), "02");
  EXPECT_EQ(players(), 1) << "in a mission";
  EXPECT_TRUE(musicManager::mySoundInstance);
  EXPECT_EQ(audio.musicStarts, oneStart);
}

TEST_F(Music, AStoredValueOtherThanZeroOrOneChangesNothing) {
  for (int before : {0, 1}) {
    SCOPED_TRACE("music was " + std::to_string(before));
    open("menu");
    eng().prefs().setInt("music", before);
    open("menu");
    openSettings();
    const std::string sprite = buttonSprite();
    const bool muted = audio.muted;
    eng().prefs().setInt("music", 7);
    run().runSeconds(0.2);
    EXPECT_EQ(audio.muted, muted) << "the player's mute";
    press("music");
    EXPECT_EQ(eng().prefs().getInt("music"), 7);
    EXPECT_EQ(buttonSprite(), sprite);
    EXPECT_EQ(audio.muted, muted);

    open("menu");  // a run that finds 7 keeps the scene's own picture and plays
    EXPECT_EQ(buttonSprite(), "music on");
    EXPECT_FALSE(audio.muted);
  }
}

}  // namespace
