// The built art's pages against the game as it is played: every sprite a scene draws lies
// on a page that scene keeps up, so a window holding only the current scene's pages never
// lacks one. A look the code picks by name and data/art/pages.json leaves out fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "app/install_paths.h"
#include "mission/mission_table.h"
#include "platform/core/scene_catalogue.h"
#include "support/game_test.h"

namespace {

using nlohmann::json;

class ArtPages : public GameTest {
 protected:
  static void SetUpTestSuite() {
    std::ifstream in(gameAssetsDir() + "/manifest.json");
    manifest = json::parse(in);
  }
  // Plays on, looking at every frame's sprites.
  void play(double seconds) {
    for (long long f = 0; f < static_cast<long long>(seconds * 60); ++f) {
      session().frame();
      look();
    }
  }
  void press(const std::string& name) {
    session().tap(name);
    play(1.0);
  }
  void look() {
    engine::Engine& e = session().engine();
    const std::string file = e.catalogue().find(e.activeSceneName())->file;
    seen.insert(file);
    engine::RenderList list;
    e.buildRenderList(list);
    for (const auto* sprites : {&list.worldSprites, &list.uiSprites, &list.overlaySprites})
      for (const engine::DrawSprite& d : *sprites) check(file, d.sprite);
    if (!list.lights.empty()) check(file, "ui/glow");  // the back end draws each light with it
  }
  void check(const std::string& file, const std::string& sprite) {
    std::vector<const json*> sets{&manifest};
    for (const json& set : manifest.at("screen_densities")) sets.push_back(&set);
    for (const json* set : sets) {
      const json& sprites = set->at("sprites");
      if (!sprites.contains(sprite)) continue;  // no art of that name: drawn as nothing either way
      const json& scenes = set->at("page_scenes").at(sprites[sprite].at("atlas").get<size_t>());
      if (!scenes.empty() && std::find(scenes.begin(), scenes.end(), file) == scenes.end())
        offPage.insert(file + " draws " + sprite);
    }
  }
  static json manifest;
  std::set<std::string> seen, offPage;
};
json ArtPages::manifest;

TEST_F(ArtPages, TheSplashMenuAndMapDrawOnlyFromThePagesTheyKeepUp) {
  start("", -1);
  play(7);  // the splash, then the menu it opens
  press("Setting");
  press("music");  // its off look
  press("music");
  press("Setting");
  press("langChange");
  press("Germany");  // the title in German
  press("Exit");
  press("no");
  start("missionScene 1", -1);
  play(3);
  EXPECT_EQ(seen, (std::set<std::string>{"splash/splash.json", "menu/menu.json", "map/map.json"}));
  EXPECT_TRUE(offPage.empty()) << testing::PrintToString(offPage);
}

TEST_F(ArtPages, MissionsWonLostAndPausedDrawOnlyFromTheHospitalsPages) {
  for (int mission : {1, 4, 20, 40}) {
    startMission(mission);
    session().autoplay();
    play(missionRow(mission)->levelTime + 4);  // to the result panel and its stars
  }
  startMission(2);  // no one treated: the failure panel
  press("pauseButton");
  press("play");
  play(missionRow(2)->levelTime + 4);
  EXPECT_EQ(seen, std::set<std::string>{"hospital/hospital.json"});
  EXPECT_TRUE(offPage.empty()) << testing::PrintToString(offPage);
}

}  // namespace
