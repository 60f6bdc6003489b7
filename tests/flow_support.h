#pragma once
// What the level-flow tests share: bringing a mission to a win, a loss or the pause panel
// as a player would see it, and reading the state that outlives a scene.
#include <string>

#include "mission/GamePlay.h"
#include "mission/Waitchair.h"
#include "support/game_test.h"

// What the level-flow screens log when they ask the interstitial manager for an advert.
inline constexpr const char* kAdvertLine = "interstitial asked for by a level-flow screen";

class FlowTest : public GameTest {
 protected:
  GamePlay& controller() { return session().script<GamePlay>("Main Camera"); }

  // The last patient leaves with the score well above the target: a three-star win. Runs
  // until the success panel has come in.
  void win() {
    GamePlay::sickScore = controller().targetScore + 150;
    controller().Patientsno = 0;
    ASSERT_TRUE(runUntil([&] { return panelIn("completebox"); }, 3)) << "the success panel never came in";
  }
  // The clock runs out below the target. Runs until the failure panel has come in.
  void lose() {
    controller().levelTime = 0.05f;
    ASSERT_TRUE(runUntil([&] { return panelIn("failbox"); }, 3)) << "the failure panel never came in";
  }
  void openPause() {
    tap("pauseButton");
    ASSERT_TRUE(runUntil([&] { return panelIn("PauseBox"); }, 2)) << "the pause panel never came in";
  }
  // A panel that rests on screen, its move into view over.
  bool panelIn(const std::string& name) {
    engine::Vec3 p = session().entity(name)->position();
    return std::abs(p.y - -0.1f) < 1e-3f && !session().engine().tweens().moving(session().entity(name));
  }
  // The waiting chairs of the running scene, in scene order.
  int chairsInScene() {
    int n = 0;
    for (const auto& e : session().engine().scene().entities())
      if (e->alive() && e->script<Waitchair>()) ++n;
    return n;
  }
  bool chairListIsThisScenes() {
    if (static_cast<int>(GamePlay::chairlist.size()) != chairsInScene()) return false;
    for (engine::EntityRef c : GamePlay::chairlist)
      if (!c) return false;
    return true;
  }
};
