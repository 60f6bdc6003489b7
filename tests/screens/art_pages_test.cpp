// The window keeps up only the atlas pages the manifest lists for the scene it draws. Every
// sprite any screen draws, frame by frame along a player's ways through the game, lies on a
// page listed for its scene: a sprite the art build left off its scene's pages would hold up
// the frame that first shows it while its page decodes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/session.h"
#include "screens/offscreen_backend.h"

namespace {

struct Way {
  const char* what;
  const char* scene;
  int mission;
  double seconds;
  const char* input = "";     // taps, as in an input file
  bool autoplay = false;      // the built-in player plays the missions meanwhile
  const char* prefs = "{}";   // the preference file it starts from
  bool adverts = false;       // the desktop advert card fills the breaks between screens
};

class ArtPages : public OffscreenBackend {
 protected:
  sdltest::TempDir dir_;
};

TEST_F(ArtPages, EverySpriteOfEveryScreenLiesOnAPageListedForItsScene) {
  auto taps = [](const char* file) {
    std::ifstream in(std::string(HOSPITAL_TEST_DATA_DIR) + "/input/" + file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const std::string firstDay = taps("first_day.txt"), campaign = taps("campaign_mission2.txt");
  const Way ways[] = {
      {"a new player's first day, from the splash to the map", "", 0, 33, firstDay.c_str()},
      {"mission 2 won from the splash, next, the map", "", 0, 53, campaign.c_str(), false, R"({"Unlockvalue": 2})"},
      {"the menu's panels and dialog", "menu", -1, 6,
       "0.5 tap langChange\n1.5 tap close\n2 tap Setting\n3 tap Setting\n3.5 tap Exit\n4.5 tap no\n"},
      {"play, the advert between screens, the map", "menu", -1, 12, "1 tap play\n", false, "{}", true},
      {"the busiest mission, paused and on", "60", 60, 40, "10 tap pauseButton\n12 tap pauseButton\n", true},
      {"a mission lost", "02", 2, 85},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    const std::filesystem::path prefs = std::filesystem::path(dir_.path()) / "prefs";
    std::filesystem::remove_all(prefs);
    std::filesystem::create_directories(prefs);
    std::ofstream(prefs / "prefs.json") << w.prefs;
    SessionOptions o;
    o.scene = w.scene;
    o.mission = w.mission;
    o.prefsDir = prefs.string();
    o.advertsFill = w.adverts;
    Session s(o);
    ASSERT_TRUE(s.ok()) << s.error();
    std::string error;
    auto input = parseInputScript(w.input, w.what, error);
    ASSERT_TRUE(input) << error;
    s.schedule(*input);
    if (w.autoplay) s.autoplay();
    engine::RenderList list;
    std::set<std::string> scenes;
    int offPage = 0;
    for (long long f = 0; f < static_cast<long long>(w.seconds * 60); ++f) {
      s.frame();
      s.engine().buildRenderList(list);
      scenes.insert(list.sceneFile);
      if (std::string sprite = backend_->spriteOffItsScenePages(list); !sprite.empty() && offPage++ < 5)
        ADD_FAILURE() << "\"" << sprite << "\" drawn in " << list.sceneFile << " at " << f / 60.0 << " s";
    }
    EXPECT_EQ(scenes.count(""), 0u) << "every list names its scene";
  }
}

}  // namespace
