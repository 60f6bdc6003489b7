// Progress survives a kill at any moment of a save: a child saves a rising count as fast as it
// can and is killed at a random moment, a thousand times; after each kill the file opens cleanly
// with a count that never fell below the one read before.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "platform/core/log.h"
#include "platform/services/prefs.h"

namespace {

namespace fs = std::filesystem;

TEST(PrefsUnderKills, EveryKillLeavesAFileThatOpensWithTheCountItHadOrAHigherOne) {
  const fs::path dir = fs::temp_directory_path() / ("hospital-kills-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  engine::setVerboseLog(false);
  std::mt19937 random(7);
  int before = 0, setAside = 0;
  for (int round = 0; round < 1000; ++round) {
    pid_t child = ::fork();
    if (child == 0) {
      engine::Prefs p;
      p.open(dir.string());
      for (int n = p.getInt("count") + 1;; ++n) p.setInt("count", n);
    }
    // Once the child is saving (its first save is in), a kill at a random moment of the next ones.
    for (int wait = 0; wait < 10000; ++wait) {  // at most 5 s, however loaded the machine
      engine::Prefs look;
      look.open(dir.string());
      if (look.getInt("count") > before) break;
      ::usleep(500);
    }
    ::usleep(std::uniform_int_distribution<int>(0, 2000)(random));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    engine::Prefs p;
    p.open(dir.string());
    const int now = p.getInt("count");
    ASSERT_GE(now, before) << "round " << round << ": progress went back";
    before = now;
    for (const auto& e : fs::directory_iterator(dir)) setAside += e.path().filename().string().find("damaged") != std::string::npos;
    ASSERT_EQ(setAside, 0) << "round " << round << ": a killed save left a damaged file";
  }
  EXPECT_GE(before, 1000) << "every child saved at least once";
  int leftovers = 0;
  for (const auto& e : fs::directory_iterator(dir)) leftovers += e.path().filename() != "prefs.json" && e.path().filename() != "prefs.json.previous";
  EXPECT_LE(leftovers, 1) << "half-written files of killed saves are cleared by the next start";
  fs::remove_all(dir);
}

}  // namespace
