// The preference store keeps progress through crashes and damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "platform/services/prefs.h"

namespace fs = std::filesystem;

namespace {

// Opens engine::Prefs on a temporary folder, sets values, damages or renames the files by hand in
// some tests, and opens another store to see what it recovers. Two files matter: prefs.json holds
// the latest save and prefs.json.previous the one before it. Setting a value saves at once, so the
// number and order of the set calls decide what each file holds. SetUp removes the folder without
// creating it, so a test that plants files before the first open must create it itself.
class PrefsStore : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps concurrent runs apart and the test name keeps tests apart, so files
    // left by one cannot be read by another.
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
  // A second store, opened after the first has gone out of scope, can know the values only from
  // the disk.
  engine::Prefs again;
  again.open(dir());
  EXPECT_EQ(again.getInt("Unlockvalue"), 8);
  EXPECT_EQ(again.getString("Language"), "hi");
  EXPECT_EQ(again.getInt("music", 0), 0);
  EXPECT_TRUE(fs::exists(file() + ".previous"));
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << "left behind: " << e.path();
}

TEST_F(PrefsStore, ValuesItCannotReadAreIgnoredAndKeptWhileTheRestIsRead) {
  fs::create_directories(dir_);
  // The two large numbers lie just outside the 32-bit range, which runs from -2147483648 to
  // 2147483647, so each is one step too far.
  write(file(), R"({"Unlockvalue": 5, "volume": 0.5, "vibrate": true, "big": 2147483648, "small": -2147483649, "music": [1]})");
  {
    engine::Prefs p;
    p.open(dir());
    EXPECT_EQ(p.getInt("Unlockvalue"), 5) << "one unknown float or boolean must not lose the progress";
    EXPECT_EQ(p.getInt("big", -1), -1) << "a number beyond 32 bits is refused, not wrapped";
    EXPECT_EQ(p.getInt("small", -1), -1);
    EXPECT_EQ(p.getInt("music", -1), -1) << "a known key of the wrong kind reads as absent";
    // This set rewrites the file, which makes it the real trial for the unreadable values: they
    // must be written back along with the new one.
    p.setInt("music", 1);
  }
  std::ifstream in(file());
  nlohmann::json saved = nlohmann::json::parse(in);
  EXPECT_EQ(saved["volume"], 0.5);
  EXPECT_EQ(saved["vibrate"], true);
  EXPECT_EQ(saved["big"], 2147483648LL);
  EXPECT_EQ(saved["music"], 1) << "a value the game sets replaces the unreadable one";
  EXPECT_EQ(saved["Unlockvalue"], 5);
}

TEST_F(PrefsStore, AFolderThatCannotBeUsedKeepsProgressInMemory) {
  fs::create_directories(dir_);
  write((dir_ / "plain file").string(), "x");
  // Neither path can become a folder: the first is already a plain file, and the second has a name
  // of 300 characters, beyond the 255 that common file systems allow.
  const std::string cases[] = {(dir_ / "plain file").string(), (dir_ / std::string(300, 'a')).string()};
  for (const std::string& folder : cases) {
    engine::Prefs p;
    p.open(folder);
    p.setInt("Unlockvalue", 3);
    EXPECT_EQ(p.getInt("Unlockvalue"), 3) << folder;
    // An empty file name is how the store reports that it has nowhere to save, while reads and
    // writes go on in memory.
    EXPECT_TRUE(p.file().empty()) << folder;
  }
}

TEST_F(PrefsStore, ASelfLinkedFileAndTwoDamagedFilesInOneSecondAreEachSetAsideUnderTheirOwnName) {
  fs::create_directories(dir_);
  // The link's target is its own name, so following it leads back to itself without end and
  // opening it fails, although a directory entry is there.
  fs::create_symlink("prefs.json", file());
  {
    engine::Prefs p;
    p.open(dir());
    p.setInt("Unlockvalue", 4);
    p.setInt("Unlockvalue", 4);  // the previous version holds 4 too
  }
  write(file(), "broken");
  {
    engine::Prefs p;
    p.open(dir());
    EXPECT_EQ(p.getInt("Unlockvalue"), 4) << "from the previous version";
  }
  int damaged = 0;
  for (const auto& e : fs::directory_iterator(dir_)) damaged += e.path().filename().string().find("damaged") != std::string::npos;
  // One is the link and the other the file holding "broken". Had both been given the same name,
  // the second would have replaced the first and the count would be 1.
  EXPECT_EQ(damaged, 2);
}

TEST_F(PrefsStore, DamagedFileIsSetAsideAndThePreviousVersionUsed) {
  {
    engine::Prefs p;
    p.open(dir());
    p.setInt("Unlockvalue", 5);
    p.setInt("Unlockvalue", 6);  // the previous version now holds 5
  }
  struct Case {
    const char* damage;
  } cases[] = {{"{\"Unlockvalue\": 6,"}, {""}, {"[1, 2]"}};
  // The cases are an object cut short, an empty file, and valid JSON that is a list instead of an
  // object. All three have to lead to the previous version.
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
    // The two saves above leave 6 in both files, so the previous version is put back to 5 by hand
    // for the next case to find.
    write(file() + ".previous", "{\"Unlockvalue\": 5}");
  }
}

TEST_F(PrefsStore, WithNothingReadableTheDefaultsAreUsed) {
  fs::create_directories(dir_);
  write(file(), "garbage");
  write(file() + ".previous", "also garbage");
  engine::Prefs p;
  p.open(dir());
  EXPECT_EQ(p.getInt("Unlockvalue", 1), 1);
  EXPECT_FALSE(p.has("Language"));
}

TEST_F(PrefsStore, CopiesOfTheGameSavingAtOnceNeverLeaveTheFileMissingOrDamaged) {
  { engine::Prefs p; p.open(dir()); p.setInt("Unlockvalue", 1); }
  std::vector<pid_t> children;
  for (int c = 0; c < 8; ++c) {
    pid_t pid = ::fork();
    if (pid == 0) {
      engine::Prefs p;
      p.open(dir());
      // Child c writes 2 + c, so the children write 2 to 9. A final value of 2 or more therefore
      // comes from one of them and not from the starting 1.
      for (int i = 0; i < 40; ++i) p.setInt("Unlockvalue", 2 + c);
      ::_exit(0);
    }
    children.push_back(pid);
  }
  // Meanwhile the file must be there and readable whenever anyone looks.
  int looks = 0, missing = 0;
  // With WNOHANG, waitpid gives 0 while a child still runs, its pid once when it has ended, and -1
  // after that. The loop goes on as long as some child gives 0, looking for the file once in each
  // pass.
  for (bool running = true; running; ++looks) {
    missing += !fs::exists(file());
    running = false;
    for (pid_t pid : children) running = running || ::waitpid(pid, nullptr, WNOHANG) == 0;
  }
  for (pid_t pid : children) ::waitpid(pid, nullptr, 0);
  EXPECT_EQ(missing, 0) << "of " << looks << " looks";
  engine::Prefs p;
  p.open(dir());
  EXPECT_GE(p.getInt("Unlockvalue"), 2);
  for (const auto& e : fs::directory_iterator(dir_)) {
    EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos) << e.path();
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
  }
}

TEST_F(PrefsStore, ACrashBetweenTheTwoRenamesLosesNothing) {
  {
    engine::Prefs p;
    p.open(dir());
    p.setInt("Unlockvalue", 9);
  }
  // The save moved the old file aside and died before the new one took its place.
  fs::rename(file(), file() + ".previous");
  // Only prefs.json.previous is left at this point, so the 9 must be read from there.
  engine::Prefs p;
  p.open(dir());
  EXPECT_EQ(p.getInt("Unlockvalue"), 9);
}

}  // namespace
