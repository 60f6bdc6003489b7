// Two copies of the game on one preference folder: each save writes the keys its copy changed
// over what the file holds at that moment, and progress never goes down by a save.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/services/prefs.h"
#include "prefs_fixture.h"

namespace {

class PrefsCopies : public PrefsFolder {};

TEST_F(PrefsCopies, AStaleCopyWritesOnlyWhatItChangedAndNeverLowersProgress) {
  write(file(), R"({"Unlockvalue": 2, "music": 0})");
  engine::Prefs early, late;
  early.open(dir());
  late.open(dir());
  late.raiseInt("Unlockvalue", 3);  // the later copy wins mission 2
  early.setInt("music", 1);         // the earlier one, still holding 2, toggles the music
  EXPECT_EQ(saved(), (nlohmann::json{{"Unlockvalue", 3}, {"music", 1}}));
  EXPECT_EQ(early.getInt("Unlockvalue"), 3) << "a save leaves the store holding what the file holds";

  late.raiseInt("Unlockvalue", 5);
  early.raiseInt("Unlockvalue", 4);  // a win the other copy has already passed
  EXPECT_EQ(saved()["Unlockvalue"], 5);
  late.setInt("Unlockvalue", 1);  // a plain set is the caller's word
  EXPECT_EQ(saved()["Unlockvalue"], 1);
}

TEST_F(PrefsCopies, TwoCopiesSavingDifferentKeysAtOnceLoseNoneOfThem) {
  engine::setVerboseLog(false);
  constexpr int kRounds = 1000;
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = ::fork();
    if (children[c] == 0) {
      ::close(go[1]);
      char start;
      if (::read(go[0], &start, 1) != 1) ::_exit(2);  // both begin together
      engine::Prefs p;
      // A loaded machine can hold a save past the game's patience; what is tried here is the
      // merge under the lock, not giving up on it (the hung-copy test below is that).
      p.lockPatience = std::chrono::seconds(60);
      p.open(dir());
      for (int i = 0; i < kRounds; ++i) p.setInt(std::string(1, static_cast<char>('a' + c)) + std::to_string(i), i);
      ::_exit(0);
    }
  }
  ::close(go[0]);
  ASSERT_EQ(::write(go[1], "gg", 2), 2);
  ::close(go[1]);
  for (pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const nlohmann::json now = saved();
  int lost = 0;
  std::string first;
  for (const char* copy : {"a", "b"})
    for (int i = 0; i < kRounds; ++i)
      if (now.value(copy + std::to_string(i), -1) != i && !lost++) first = copy + std::to_string(i);
  EXPECT_EQ(lost, 0) << "of " << 2 * kRounds << " keys, the first " << first;
}

TEST_F(PrefsCopies, ALockHeldByAHungCopyDelaysASaveButNeverStopsIt) {
  const int hung = ::open(dir().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(hung, 0);
  ASSERT_EQ(::flock(hung, LOCK_EX), 0);
  engine::Prefs p;
  p.open(dir());
  p.setInt("Unlockvalue", 6);
  ::close(hung);
  EXPECT_EQ(saved()["Unlockvalue"], 6);
}

}  // namespace
