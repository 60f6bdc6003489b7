// The first start of the menu takes the game's language from the device's, once: a device
// language the game speaks is stored as its code, any other stores nothing, and later
// starts never look at the device again. The device names its language as the system's
// locale says.
#include "app/headless_run.h"
#include "app/options.h"
#include "language_fixture.h"
#include "platform/services/device_language.h"

namespace {

class FirstRun : public LanguageTest {};

TEST_F(FirstRun, TheDeviceLanguageDecidesTheStoredCodeOnce) {
  struct Case {
    const char* device;
    const char* code;  // "" : none stored
  } cases[] = {
      {"German", "de"},        {"ChineseTraditional", "zh-CHT"}, {"ChineseSimplified", "zh-CHS"}, {"Hindi", "hi"},
      {"Vietnamese", "vi"},    {"English", "en"},                {"Dutch", ""},                   {"Unknown", ""},
      {"german", ""},          {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("device '") + c.device + "'");
    std::filesystem::remove_all(prefsDir());
    open("menu", c.device);
    run().frame();
    EXPECT_EQ(prefs().getInt("deflang"), 1);
    EXPECT_EQ(prefs().has("Language"), *c.code != '\0');
    EXPECT_EQ(prefs().getString("Language"), c.code);
    // With no code the texts stay in the language the package starts with.
    const std::string shown = *c.code ? c.code : "en";
    EXPECT_EQ(run().engine().localisation().currentLanguage(), shown);
    EXPECT_EQ(at("exitb")->label->text, shipped(shown, "exit"));

    // The next start, on a device set to another language, does not look again.
    open("menu", "French");
    run().frame();
    EXPECT_EQ(prefs().getString("Language"), c.code);
    EXPECT_EQ(prefs().has("Language"), *c.code != '\0');
    EXPECT_EQ(at("exitb")->label->text, shipped(shown, "exit"));
  }
}

TEST_F(FirstRun, EveryLocaleOfTheFifteenLanguagesReachesItsCode) {
  struct Case {
    const char* language;
    const char* region;
    const char* code;
  } cases[] = {
      {"en", "US", "en"}, {"zh", "CN", "zh-CHS"}, {"zh", "TW", "zh-CHT"}, {"fr", "FR", "fr"}, {"de", "DE", "de"},
      {"hi", "IN", "hi"}, {"it", "IT", "it"},     {"ja", "JP", "ja"},     {"ko", "KR", "ko"}, {"pl", "PL", "pl"},
      {"pt", "BR", "pt"}, {"ru", "RU", "ru"},     {"es", "MX", "es"},     {"th", "TH", "th"}, {"vi", "VN", "vi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + "_" + c.region);
    std::filesystem::remove_all(prefsDir());
    open("menu", engine::languageNameOf(c.language, c.region));
    run().frame();
    EXPECT_EQ(prefs().getString("Language"), c.code);
  }
}

TEST(DeviceLanguageNames, ChineseIsNamedByItsWritingAndOtherLanguagesByTheirEnglishNames) {
  struct Case {
    const char* language;
    const char* region;
    const char* name;
  } cases[] = {
      {"zh", "TW", "ChineseTraditional"}, {"zh", "HK", "ChineseTraditional"}, {"zh", "MO", "ChineseTraditional"},
      {"zh-Hant", "", "ChineseTraditional"}, {"zh_Hant_US", "", "ChineseTraditional"}, {"zh", "hk", "ChineseTraditional"},
      {"zh", "CN", "ChineseSimplified"},  {"zh", "SG", "ChineseSimplified"},  {"zh-Hans", "HK", "ChineseTraditional"},
      {"zh", "", "ChineseSimplified"},    {"zh-Hans", "", "ChineseSimplified"},
      {"de", "AT", "German"},             {"DE", "", "German"},                 {"pt_BR", "", "Portuguese"},
      {"nl", "NL", "Dutch"},              {"iw", "IL", "Hebrew"},               {"af", "", "Afrikaans"},
      {"vi", "", "Vietnamese"},           {"xx", "", "Unknown"},                {"C", "", "Unknown"},
      {"", "", "Unknown"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::languageNameOf(c.language, c.region), c.name) << c.language << " / " << c.region;
}

TEST_F(FirstRun, TheCommandLineGivesAHeadlessRunItsDeviceLanguage) {
  std::string error;
  auto o = parseOptions({"--headless", "--scene", "menu", "--seconds", "0.1", "--prefs", prefsDir(), "--device-language", "Japanese"}, error);
  ASSERT_TRUE(o) << error;
  ASSERT_EQ(runHeadless(*o), 0);
  engine::Prefs stored;
  stored.open(prefsDir());
  EXPECT_EQ(stored.getString("Language"), "ja");
  EXPECT_FALSE(parseOptions({"--device-language"}, error));
  EXPECT_NE(error.find("--device-language needs a value"), std::string::npos) << error;
}

}  // namespace
