// The game's own saves under kills at random moments: the first menu start stores the device's
// language with the mark that it was asked, and a won mission followed by "next" stores its
// unlock, each in a way that no kill leaves half done. A child runs one start after another,
// each in a folder of its own, until it is killed; then every folder it touched is checked.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>

#include "app/session.h"
#include "platform/core/log.h"
#include "mission/GamePlay.h"

namespace {

namespace fs = std::filesystem;

class GameUnderKills : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setVerboseLog(false);
    root_ = fs::temp_directory_path() / ("hospital-game-kills-" + std::to_string(::getpid()));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  static std::unique_ptr<Session> open(const fs::path& prefs, const std::string& scene, int mission) {
    SessionOptions o;
    o.scene = scene;
    o.mission = mission;
    o.prefsDir = prefs.string();
    o.dataDir = HOSPITAL_DATA_DIR;
    o.deviceLanguage = "French";
    return std::make_unique<Session>(o);
  }
  // A thousand rounds of: a child running `start` in folder 0, 1, 2, ... of the round, killed
  // at a random moment once its first start is done; `check` sees each folder's file and
  // says whether the start in it had finished. Returns how many had.
  int killAThousandTimes(const std::function<void(const fs::path&)>& start, const std::function<bool(const nlohmann::json&)>& check) {
    int finished = 0;
    std::mt19937 random(11);
    for (int round = 0; round < 1000; ++round) {
      SCOPED_TRACE(testing::Message() << "round " << round);
      const fs::path dir = root_ / std::to_string(round);
      pid_t child = ::fork();
      if (child == 0) {
        for (int n = 0;; ++n) start(dir / std::to_string(n));
      }
      // Once its first start is over (the second has begun), however slow the build: the kill
      // then lands at a random moment of a later one.
      for (int wait = 0; wait < 40000 && !fs::exists(dir / "1" / "prefs.json"); ++wait) ::usleep(500);
      ::usleep(std::uniform_int_distribution<int>(0, 30000)(random));
      ::kill(child, SIGKILL);
      ::waitpid(child, nullptr, 0);
      for (const auto& folder : fs::directory_iterator(dir)) {
        engine::Prefs p;
        p.open(folder.path().string());
        nlohmann::json stored = nlohmann::json::parse(p.text());
        finished += check(stored);
        if (HasFailure()) return finished;
      }
      fs::remove_all(dir);
    }
    return finished;
  }
  fs::path root_;
};

TEST_F(GameUnderKills, NoKillOfAFirstMenuStartLeavesTheLanguageAskedButNotStored) {
  const int finished = killAThousandTimes(
      [](const fs::path& prefs) {
        auto run = open(prefs, "menu", -1);
        run->frame();
      },
      [](const nlohmann::json& stored) {
        if (stored.contains("deflang")) {
          EXPECT_EQ(stored.value("Language", ""), "fr") << stored.dump();
        }
        EXPECT_EQ(stored.contains("deflang"), stored.contains("Language")) << stored.dump();
        return stored.contains("deflang");
      });
  EXPECT_GE(finished, 1000) << "every child finished at least its first start";
}

TEST_F(GameUnderKills, NoKillOfAWonMissionAndNextLosesOrDoublesTheUnlock) {
  const int finished = killAThousandTimes(
      [](const fs::path& prefs) {
        {
          engine::Prefs before;
          before.open(prefs.string());
          before.setInt("Unlockvalue", 5);
        }
        auto run = open(prefs, "05", 5);
        GamePlay& g = run->script<GamePlay>("Main Camera");
        GamePlay::sickScore = g.targetScore;
        g.Patientsno = 0;  // the last patient has left: the mission is won
        run->runSeconds(1.5);
        run->tap("next");
        run->runFrames(2);
        if (run->engine().activeSceneName() != "missionScene 1") ::_exit(3);
      },
      [](const nlohmann::json& stored) {
        if (stored.contains("Unlockvalue")) {
          EXPECT_GE(stored["Unlockvalue"], 5) << stored.dump();
          EXPECT_LE(stored["Unlockvalue"], 6) << stored.dump();
        }
        return stored.value("Unlockvalue", 0) == 6;
      });
  EXPECT_GE(finished, 1000) << "every child won at least its first mission";
}

}  // namespace
