// The preference store keeps progress through crashes and damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/services/prefs.h"

namespace fs = std::filesystem;

namespace {

// Each test works on real files in a directory of its own: it writes through one store, may damage
// or move prefs.json and its .previous copy by hand, then opens a second store on the same
// directory to see what is recovered.
class PrefsStore : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of each other's files.
    dir_ = fs::temp_directory_path() / ("hospital-prefs-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string dir() const { return dir_.string(); }
  std::string file() const { return (dir_ / "prefs.json").string(); }
  void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
  fs::path dir_;
};

TEST_F(PrefsStore, EveryWriteSurvivesAFreshOpenAndKeepsThePreviousVersion) {
  {
    engine::Prefs p;
    p.open(dir());
    p.setInt("Unlockvalue", 7);
    p.setString("Language", "hi");
    p.setInt("Unlockvalue", 8);
  }
  // A new object has no values in memory, so the 8 and "hi" below must come from disk.
  engine::Prefs again;
  again.open(dir());
  EXPECT_EQ(again.getInt("Unlockvalue"), 8);
  EXPECT_EQ(again.getString("Language"), "hi");
  EXPECT_EQ(again.getInt("music", 0), 0);
  EXPECT_TRUE(fs::exists(file() + ".previous"));
  EXPECT_FALSE(fs::exists(file() + ".tmp"));
}

TEST_F(PrefsStore, DamagedFileIsSetAsideAndThePreviousVersionUsed) {
  {
    engine::Prefs p;
    p.open(dir());
    p.setInt("Unlockvalue", 5);
    p.setInt("Unlockvalue", 6);  // the previous version now holds 5
  }
  // Among the damage are an object cut off after its comma, valid JSON that is an array, and an
  // object whose value is an array instead of a number.
  struct Case {
    const char* damage;
  } cases[] = {{"{\"Unlockvalue\": 6,"}, {""}, {"[1, 2]"}, {"{\"Unlockvalue\": [6]}"}};
  for (const auto& c : cases) {
    write(file(), c.damage);
    engine::Prefs p;
    p.open(dir());
    EXPECT_EQ(p.getInt("Unlockvalue"), 5) << "damage: " << c.damage;
    bool setAside = false;
    for (const auto& e : fs::directory_iterator(dir_)) setAside = setAside || e.path().filename().string().find("damaged") != std::string::npos;
    EXPECT_TRUE(setAside) << "the damaged file is kept for a look, never overwritten unread";
    p.setInt("Unlockvalue", 6);  // repair for the next case; the previous version is 5 again
    p.setInt("Unlockvalue", 6);
    // Writing 5 by hand gives the next case a known value to fall back on, whatever the two writes
    // above left there.
    write(file() + ".previous", "{\"Unlockvalue\": 5}");
  }
}

TEST_F(PrefsStore, WithNothingReadableTheDefaultsAreUsed) {
  // An ofstream does not create missing directories, so write() needs this one to exist first.
  fs::create_directories(dir_);
  write(file(), "garbage");
  write(file() + ".previous", "also garbage");
  engine::Prefs p;
  p.open(dir());
  EXPECT_EQ(p.getInt("Unlockvalue", 1), 1);
  EXPECT_FALSE(p.has("Language"));
}

TEST_F(PrefsStore, ACrashBetweenTheTwoRenamesLosesNothing) {
  {
    engine::Prefs p;
    p.open(dir());
    p.setInt("Unlockvalue", 9);
  }
  // The save moved the old file aside and died before the new one took its place.
  fs::rename(file(), file() + ".previous");
  // Only the .previous file exists now, so the 9 has to come from it.
  engine::Prefs p;
  p.open(dir());
  EXPECT_EQ(p.getInt("Unlockvalue"), 9);
}

}  // namespace
