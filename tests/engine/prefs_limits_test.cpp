// A preference file edited or damaged beyond what the game ever writes: a value nested without
// end, a file of hundreds of megabytes. The game starts with the keys it knows, and what it
// could not take is kept aside for a look, never lost and never met again at the next start.
#include <gtest/gtest.h>

#include "platform/services/prefs.h"
#include "platform/services/prefs_file.h"
#include "prefs_fixture.h"

namespace {

class PrefsLimits : public PrefsFolder {};

std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST_F(PrefsLimits, AValueNestedTooDeepIsDroppedWithTheFileCopiedAsideAndTheKnownKeysKept) {
  struct Case {
    int depth;
    bool kept;
  } cases[] = {{engine::kMaxPrefsDepth - 1, true}, {engine::kMaxPrefsDepth, false}, {3000, false}, {50000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    const std::string original = "{\"Unlockvalue\": 7, \"Language\": \"fr\", \"junk\": " + nested(c.depth) + "}";
    write(file(), original);
    {
      engine::Prefs p;
      p.open(dir());
      EXPECT_EQ(p.getInt("Unlockvalue"), 7);
      EXPECT_EQ(p.getString("Language"), "fr");
      p.setInt("music", 1);
    }
    const std::string after = read(file());
    EXPECT_LT(after.size(), original.size() + 100) << "a kept value costs its own size, never its depth squared";
    engine::Prefs again;
    again.open(dir());
    EXPECT_EQ(again.getInt("Unlockvalue"), 7);
    EXPECT_EQ(again.getInt("music"), 1);
    EXPECT_EQ(saved().contains("junk"), c.kept);
    if (c.kept) {
      EXPECT_NE(after.find(nested(c.depth)), std::string::npos) << "written back compact, as it was read";
      EXPECT_TRUE(setAside().empty());
    } else {
      ASSERT_EQ(setAside().size(), 1u) << "copied aside once, at the first start, and not again";
      EXPECT_EQ(setAside()[0], original);
    }
  }
}

TEST_F(PrefsLimits, AFileBeyondTheSizeLimitIsSetAsideUnreadAndThePreviousVersionUsed) {
  const std::string head = "{\"Unlockvalue\": 5, \"pad\": \"";
  struct Case {
    std::size_t size;
    int unlock;
    bool setAside;
  } cases[] = {{engine::kMaxPrefsBytes, 5, false}, {engine::kMaxPrefsBytes + 1, 4, true}, {16 * engine::kMaxPrefsBytes, 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    write(file(), head + std::string(c.size - head.size() - 2, 'x') + "\"}");
    write(file() + ".previous", "{\"Unlockvalue\": 4}");
    engine::Prefs p;
    p.open(dir());
    EXPECT_EQ(p.getInt("Unlockvalue"), c.unlock);
    ASSERT_EQ(setAside().size(), c.setAside ? 1u : 0u);
    if (c.setAside) {
      EXPECT_EQ(setAside()[0].size(), c.size) << "the file is kept whole";
    }
  }
}

TEST_F(PrefsLimits, KeptValuesAreWrittenBackAsTheyWereReadAndReadAgainTheSame) {
  const std::string kept = R"({"a":[1,{"b":[2.5,true,null]}],"c":"\u00e9"})";
  write(file(), "{\"Unlockvalue\": 3, \"kept\": " + kept + "}");
  engine::Prefs p;
  p.open(dir());
  p.setInt("Unlockvalue", 4);
  EXPECT_NE(read(file()).find(kept.substr(0, 20)), std::string::npos) << read(file());
  EXPECT_EQ(saved()["kept"], nlohmann::json::parse(kept));
  engine::Prefs again;
  again.open(dir());
  EXPECT_EQ(again.text(), p.text());
}

}  // namespace
