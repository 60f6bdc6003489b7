// The monkey: its checks catch each kind of broken state when one is planted, and a short
// random run from the splash holds every check and follows the game's own exit.
#include <gtest/gtest.h>

#include <functional>

#include "app/monkey.h"
#include "app/monkey_invariants.h"
#include "menu/musicManager.h"
#include "nurse/nurse.h"
#include "support/game_test.h"

namespace {

class MonkeyChecks : public GameTest {};

TEST_F(MonkeyChecks, EachPlantedFaultIsCaughtWithWhatBroke) {
  struct Case {
    const char* name;
    std::function<void(Session&)> plant;
    const char* broken;
    bool seated = true;  // planted once the first patient sits, else while it walks in
  } cases[] = {
      {"score falls", [](Session&) { GamePlay::sickScore -= 1; }, "the score fell from"},
      {"clock rises", [](Session& s) { s.script<GamePlay>("Main Camera").levelTime += 5; }, "the clock rose from"},
      {"second music player",
       [](Session& s) { s.engine().instantiate(s.entity("music player"), {0, 0, 0}); },
       "2 music players alive"},
      {"patient in no place", [](Session&) { GamePlay::patientlist.at(0)->script<Move>()->moveState = -1; }, "is in no known place"},
      {"patient left but stays",
       [](Session&) {
         Move& m = *GamePlay::patientlist.at(0)->script<Move>();
         m.moveState = 5;
         m.Stopexit = true;  // as if its way out had begun, with no removal to follow
       },
       "left but is still here"},
      {"patient stuck on its way", [](Session&) { GamePlay::patientlist.at(0)->script<Move>()->enabled = false; },
       "stands still on the way to its seat", false},
  };
  for (const auto& c : cases) {
    Session& s = startMission(5);
    MonkeyInvariants checks;
    auto ready = [&] {
      EXPECT_EQ(checks.check(s.engine()), "") << c.name << ": nothing planted yet";
      return !GamePlay::patientlist.empty() && GamePlay::patientlist[0]->script<Move>()->StopClick == c.seated;
    };
    ASSERT_TRUE(runUntil(ready, 20)) << c.name;
    c.plant(s);
    std::string broken;
    for (int f = 0; f < 400 && broken.empty(); ++f) {
      broken = checks.check(s.engine());
      if (broken.empty()) s.frame();
    }
    EXPECT_NE(broken.find(c.broken), std::string::npos) << c.name << ": " << broken;
  }
}

TEST_F(MonkeyChecks, AShortRandomRunFromTheSplashHoldsEveryCheck) {
  Session& s = start("", -1, 7);
  MonkeyOutcome out = runMonkeyOn(s, 3000, 7);
  EXPECT_EQ(out.events, 3000);
  EXPECT_EQ(out.broken, "");
}

TEST_F(MonkeyChecks, TheGameEndingItselfStartsAgainAtTheSplash) {
  Session& s = start("menu", -1);
  s.engine().quit();
  runMonkeyOn(s, 1, 1);
  s.frame();
  EXPECT_FALSE(s.engine().quitRequested());
  EXPECT_EQ(s.engine().activeSceneName(), "");
}

}  // namespace
