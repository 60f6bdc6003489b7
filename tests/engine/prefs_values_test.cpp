// What the store reads from values a player or an editor wrote in another form, and what a
// set that repairs a value it cannot read does with the old one.
#include <gtest/gtest.h>

#include <climits>

#include "platform/services/prefs.h"
#include "prefs_fixture.h"

namespace {

class PrefsValues : public PrefsFolder {};

TEST_F(PrefsValues, AWholeNumberInANearFormReadsAsThatNumber) {
  struct Case {
    nlohmann::json stored;
    int asInt, clamped;  // -1: the fallback
  } cases[] = {
      {61, 61, 61},          {61.0, 61, 61},       {"61", 61, 61},        {"-3", -3, -3},        {6.1e1, 61, 61},
      {"007", 7, 7},         {2147483647, INT_MAX, INT_MAX},              {2147483648LL, -1, INT_MAX},
      {1e10, -1, INT_MAX},   {"99999999999999999999", -1, INT_MAX},       {-2147483649LL, -1, INT_MIN},
      {"-99999999999999999999", -1, INT_MIN},     {1e300, -1, INT_MAX},   {18446744073709551615ULL, -1, INT_MAX},
      {3.5, -1, -1},         {"6.1", -1, -1},      {" 61", -1, -1},       {"61 ", -1, -1},       {"", -1, -1},
      {"-", -1, -1},         {"6a", -1, -1},       {true, -1, -1},        {nullptr, -1, -1},     {{1}, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.dump());
    write(file(), nlohmann::json{{"k", c.stored}}.dump());
    engine::Prefs p;
    p.open(dir());
    EXPECT_EQ(p.getInt("k", -1), c.asInt);
    EXPECT_EQ(p.getClampedInt("k", -1), c.clamped);
    EXPECT_EQ(p.has("k"), c.asInt != -1 || c.stored.is_string());
  }
}

TEST_F(PrefsValues, ASetThatReplacesAValueItCannotReadKeepsTheOldOneUnderAKeyOfItsOwn) {
  struct Case {
    const char* name;
    nlohmann::json stored;
    bool text;  // setString, else setInt
    nlohmann::json replaced;  // null: nothing kept aside
  } cases[] = {
      {"a number over a text that is none", "lots", false, "lots"},
      {"a number over a list", {1, 2}, false, {1, 2}},
      {"a number over a near form", "61", false, nullptr},
      {"a number over a number", 5, false, nullptr},
      {"a text over a number", 5, true, 5},
      {"a text over a text", "fr", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write(file(), nlohmann::json{{"k", c.stored}, {"k.replaced", "an older one"}}.dump());
    {
      engine::Prefs p;
      p.open(dir());
      if (c.text)
        p.setString("k", "de");
      else
        p.setInt("k", 2);
    }
    const nlohmann::json now = saved();
    EXPECT_EQ(now["k"], c.text ? nlohmann::json("de") : nlohmann::json(2));
    EXPECT_EQ(now["k.replaced"], "an older one") << "an earlier one is never overwritten";
    EXPECT_EQ(now.value("k.replaced-2", nlohmann::json()), c.replaced) << now.dump();
  }
}

TEST_F(PrefsValues, RaisingAValueNeverLowersIt) {
  struct Case {
    nlohmann::json stored;  // null: none
    int raise;
    nlohmann::json after;
  } cases[] = {
      {nullptr, 1, 1}, {3, 2, 3}, {3, 3, 3}, {3, 4, 4}, {"9", 4, "9"}, {2147483648LL, 61, 2147483648LL}, {-5, 1, 1}, {"lots", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.dump() + " raised to " + std::to_string(c.raise));
    std::filesystem::remove(file());
    if (!c.stored.is_null()) write(file(), nlohmann::json{{"k", c.stored}}.dump());
    {
      engine::Prefs p;
      p.open(dir());
      p.raiseInt("k", c.raise);
      p.setInt("other", 1);  // a save, whatever the raise did
    }
    EXPECT_EQ(saved()["k"], c.after);
  }
}

TEST_F(PrefsValues, ABatchOfChangesIsOneWrite) {
  engine::Prefs p;
  p.open(dir());
  {
    engine::Prefs::Batch together(p);
    p.setInt("deflang", 1);
    EXPECT_FALSE(std::filesystem::exists(file())) << "nothing is written while the batch lives";
    {
      engine::Prefs::Batch inner(p);
      p.setString("Language", "fr");
    }
    EXPECT_FALSE(std::filesystem::exists(file())) << "an inner batch waits for the outer one";
  }
  EXPECT_EQ(saved(), (nlohmann::json{{"deflang", 1}, {"Language", "fr"}}));
  EXPECT_FALSE(std::filesystem::exists(file() + ".previous")) << "one write: no version before it";
}

}  // namespace
