// The sound-effects setting: the second settings button's picture, its stored key, and
// the effects it silences apart from the music.
#include <optional>

#include "menu_fixture.h"

namespace {

const std::vector<std::string> kChime{"audio/success"};

class SoundEffects : public MenuTest {
 protected:
  std::string buttonSprite() { return at("sound")->button->normalSprite; }
  void openSettings() {
    press("Setting");
    run().runSeconds(1.9);
    ASSERT_TRUE(at("sound")->collider->enabled);
  }
  // The splash plays its chime, an effect, as it starts.
  std::vector<std::string> splashEffects() {
    audio.effects.clear();
    eng().loadScene("");
    run().frame();
    return audio.effects;
  }
};

TEST_F(SoundEffects, TheStoredValueDecidesPictureAndEffectsFromTheFirstFrame) {
  struct Case {
    const char* what;
    std::optional<int> stored;
    const char* picture;
    bool effects;
  } cases[] = {
      {"a fresh preference folder", std::nullopt, "menu/sound", true},
      {"on", 0, "menu/sound", true},
      {"off", 1, "menu/sound_off", false},
      {"a value the game never writes", 7, "menu/sound", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open("menu");
    if (c.stored) eng().prefs().setInt("sound", *c.stored);  // the fresh folder comes first
    open("");
    run().frame();
    EXPECT_EQ(audio.effects, c.effects ? kChime : std::vector<std::string>{});
    EXPECT_FALSE(audio.muted) << "the music is apart";
    eng().loadScene("menu");
    run().frame();
    EXPECT_EQ(buttonSprite(), c.picture);
  }
}

TEST_F(SoundEffects, PressingFlipsTheEffectsAtOnceAndARestartKeepsThem) {
  open("menu");
  openSettings();
  press("sound");
  EXPECT_EQ(eng().prefs().getInt("sound"), 1);
  EXPECT_EQ(buttonSprite(), "menu/sound_off");
  EXPECT_EQ(splashEffects(), std::vector<std::string>{}) << "in the same run";
  EXPECT_FALSE(eng().prefs().has("music"));
  EXPECT_FALSE(audio.muted) << "the music plays on";

  open("menu");  // a new run on the same preference folder
  EXPECT_EQ(splashEffects(), std::vector<std::string>{}) << "after a restart";
  eng().loadScene("menu");
  run().frame();
  EXPECT_EQ(buttonSprite(), "menu/sound_off");
  openSettings();
  press("sound");
  EXPECT_EQ(eng().prefs().getInt("sound"), 0);
  EXPECT_EQ(buttonSprite(), "menu/sound");
  EXPECT_EQ(splashEffects(), kChime);
}

TEST_F(SoundEffects, APressOnADamagedValueChangesNothing) {
  open("menu");
  eng().prefs().setInt("sound", 7);
  open("menu");
  openSettings();
  press("sound");
  EXPECT_EQ(eng().prefs().getInt("sound"), 7);
  EXPECT_EQ(buttonSprite(), "menu/sound");
  EXPECT_EQ(splashEffects(), kChime);
}

}  // namespace
