// The advert settings file: its forms, its faults, and that its values stay out of logs.
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "ads_fixture.h"

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

TEST(AdvertSettingsFile, TheShippedPlaceholdersHaveTheRightForm) {
  std::string error;
  auto s = engine::AdvertSettings::load(std::string(HOSPITAL_DATA_DIR) + "/settings/adverts.json", error);
  ASSERT_TRUE(s) << error;
  // 38 is the length of the whole form: an 11-character prefix, 16 digits, a slash and 10 digits.
  EXPECT_EQ(s->firstNetworkInterstitialId.size(), 38u);
  EXPECT_EQ(s->secondNetworkSdkKey.size(), 86u);
  EXPECT_THAT(s->desktopCard.title, HasSubstr("Advertisement"));
}

struct BadSettings {
  const char* name;
  // Each row makes one edit, so the fault it names is the one under test.
  std::function<void(nlohmann::json&)> change;
  const char* fault;  // what the message must name
  // GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its
  // raw bytes.
  friend void PrintTo(const BadSettings& c, std::ostream* os) { *os << c.name; }
};

// AdsTest already serves TEST_F, so only the parameter interface is added; TestWithParam would
// bring in testing::Test a second time.
class AdvertSettingsFaults : public AdsTest, public ::testing::WithParamInterface<BadSettings> {};

TEST_P(AdvertSettingsFaults, NameTheFileAndTheFieldButNotItsValue) {
  const BadSettings& c = GetParam();
  nlohmann::json written;
  std::string path = writeSettings([&](nlohmann::json& j) {
    c.change(j);
    written = j;
  });
  std::string error;
  EXPECT_FALSE(engine::AdvertSettings::load(path, error));
  EXPECT_THAT(error, HasSubstr(path));
  EXPECT_THAT(error, HasSubstr(c.fault));
  for (const char* secret : {"firstNetworkInterstitialId", "secondNetworkInterstitialId", "secondNetworkSdkKey", "appOpenAdUnitId", "rewardedAdUnitId"})
    if (written.contains(secret) && written[secret].is_string() && written[secret].get<std::string>().size() > 3) {
      EXPECT_THAT(error, Not(HasSubstr(written[secret].get<std::string>())));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AdvertSettingsFaults,
    ::testing::Values(
        BadSettings{"FirstIdTooShort", [](nlohmann::json& j) { j["firstNetworkInterstitialId"] = "sample-pub-123456789012345/1234567890"; }, "firstNetworkInterstitialId"},
        BadSettings{"FirstIdWithoutSlash", [](nlohmann::json& j) { j["firstNetworkInterstitialId"] = "sample-pub-12345678901234561234567890x"; }, "firstNetworkInterstitialId"},
        BadSettings{"FirstIdLettersInTheNumber", [](nlohmann::json& j) { j["firstNetworkInterstitialId"] = "sample-pub-12345678901234ab/1234567890"; }, "firstNetworkInterstitialId"},
        BadSettings{"SecondIdUppercase", [](nlohmann::json& j) { j["secondNetworkInterstitialId"] = "0123456789ABCDEF"; }, "secondNetworkInterstitialId"},
        BadSettings{"SecondIdNotHex", [](nlohmann::json& j) { j["secondNetworkInterstitialId"] = "0123456789abcdeg"; }, "secondNetworkInterstitialId"},
        BadSettings{"KeyOneShort", [](nlohmann::json& j) { j["secondNetworkSdkKey"] = std::string(85, 'k'); }, "secondNetworkSdkKey"},
        BadSettings{"KeyWithADot", [](nlohmann::json& j) { j["secondNetworkSdkKey"] = std::string(85, 'k') + "."; }, "secondNetworkSdkKey"},
        BadSettings{"AppOpenIdMissing", [](nlohmann::json& j) { j.erase("appOpenAdUnitId"); }, "\"appOpenAdUnitId\" is missing"},
        BadSettings{"RewardedIdOfTheSecondNetworksForm", [](nlohmann::json& j) { j["rewardedAdUnitId"] = "0123456789abcdef"; }, "rewardedAdUnitId"},
        BadSettings{"IdNotText", [](nlohmann::json& j) { j["secondNetworkInterstitialId"] = 12; }, "secondNetworkInterstitialId"},
        BadSettings{"FillAboveOne", [](nlohmann::json& j) { j["desktop"]["fillRate"] = 1.5; }, "fillRate"},
        BadSettings{"NegativeLatency", [](nlohmann::json& j) { j["desktop"]["latencySeconds"] = -1; }, "latencySeconds"},
        BadSettings{"NoCardTexts", [](nlohmann::json& j) { j["desktop"].erase("card"); }, "\"card\" is missing"},
        BadSettings{"EnabledNotYesOrNo", [](nlohmann::json& j) { j["desktop"]["enabled"] = "yes"; }, "\"enabled\" must be true or false"}),
    [](const ::testing::TestParamInfo<BadSettings>& i) { return std::string(i.param.name); });

TEST_F(AdsTest, AFileThatIsNotJsonIsReportedWithoutQuotingIt) {
  std::string path = writeSettings([](nlohmann::json&) {});
  // Opening the stream truncates the file, and the temporary closes it at the end of the
  // statement, before load reads it. The text breaks off inside the key's value, where a JSON
  // parser's own message would quote what it last read.
  std::ofstream(path) << "{\"secondNetworkSdkKey\": \"abcdefghsecret";
  std::string error;
  EXPECT_FALSE(engine::AdvertSettings::load(path, error));
  EXPECT_THAT(error, HasSubstr(path));
  EXPECT_THAT(error, HasSubstr("not JSON"));
  EXPECT_THAT(error, Not(HasSubstr("abcdefghsecret")));
}

namespace {

// The shipped settings, written to `dir` with the desktop's fill rate a number no double holds.
std::string fillRateTooLarge(const std::string& dir) {
  std::ifstream in(std::string(HOSPITAL_DATA_DIR) + "/settings/adverts.json");
  nlohmann::json j = nlohmann::json::parse(in);
  j["desktop"]["fillRate"] = "placeholder";
  std::string text = j.dump(1);
  text.replace(text.find("\"placeholder\""), 13, "1e999");
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/too-large.json";
  std::ofstream(path) << text;
  return path;
}

}  // namespace

TEST_F(AdsTest, ANumberTooLargeForADoubleIsNamedByItsFieldButAnIdWhereANameShouldBeIsNot) {
  std::string path = fillRateTooLarge(prefsDir());
  std::string error;
  EXPECT_FALSE(engine::AdvertSettings::load(path, error));
  EXPECT_EQ(error, path + ": \"fillRate\" holds a number too large to read");

  std::ofstream(path) << R"({"firstNetworkInterstitialId": {"uniq-first-9182736450918273/5647382910": 1e999}})";
  EXPECT_FALSE(engine::AdvertSettings::load(path, error));
  EXPECT_THAT(error, HasSubstr("a number too large to read"));
  EXPECT_THAT(error, Not(HasSubstr("9182736450918273")));
}

TEST_F(AdsTest, WithoutValidSettingsTheGameRunsWithNoAdverts) {
  for (std::string file : {prefsDir() + "/missing.json", writeSettings([](nlohmann::json& j) { j["desktop"]["fillRate"] = "all"; }),
                           fillRateTooLarge(prefsDir())}) {
    useAdverts(&networks, true, file);
    ::testing::internal::CaptureStderr();
    startMenu();
    session().runSeconds(3);
    manager().showInterstitial();
    session().runSeconds(3);
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr(file));
    EXPECT_THAT(log, HasSubstr("no adverts"));
    EXPECT_THAT(networks.calls(), IsEmpty()) << "the SDKs are not used without their settings";
    EXPECT_FALSE(session().engine().advertCard().showing());
  }
}

// The desktop has no advert network: its stand-in fills only when a run asks (--adverts) or the
// settings turn it on for every run.
TEST_F(AdsTest, TheStandInFillsOnlyWhenARunAsksOrTheSettingsTurnItOn) {
  struct Case {
    bool asked;
    std::optional<bool> enabled;  // none: the field left out
    bool shows;
  } cases[] = {{false, std::nullopt, false}, {false, false, false}, {false, true, true}, {true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "asked " << c.asked << ", enabled " << (c.enabled ? (*c.enabled ? "true" : "false") : "absent"));
    std::string path = writeSettings([&](nlohmann::json& j) {
      j["desktop"]["fillRate"] = 1;
      j["desktop"]["latencySeconds"] = 0;
      if (c.enabled) j["desktop"]["enabled"] = *c.enabled;
      else j["desktop"].erase("enabled");
    });
    useAdverts(nullptr, c.asked, path);
    startMenu();
    session().runSeconds(1);
    manager().showInterstitial();
    session().runFrames(2);
    EXPECT_EQ(session().engine().advertCard().showing(), c.shows);
  }
}

TEST_F(AdsTest, TheIdsAndTheKeyNeverReachTheLogOrADump) {
  std::string path = writeSettings([](nlohmann::json& j) {
    // The three values are unlike any other text in the log but keep the valid form, since
    // rejected settings would show no adverts: 11 + 16 + 1 + 10 = 38 characters here, 16 lowercase
    // hex digits next, then 40 + 8 + 38 = 86.
    j["firstNetworkInterstitialId"] = "uniq-first-9182736450918273/5647382910";
    j["secondNetworkInterstitialId"] = "feedfacecafebeef";
    j["secondNetworkSdkKey"] = std::string(40, 'Q') + "_unique_" + std::string(38, 'Z');
    j["desktop"]["fillRate"] = 0.5;
    j["desktop"]["latencySeconds"] = 0;
  });
  useAdverts(nullptr, true, path);  // the desktop stand-in, filling half its requests
  engine::setVerboseLog(true);
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  startMenu();
  // Twelve rounds of 6.5 seconds make 78 seconds of play.
  for (int i = 0; i < 12; ++i) {  // shows, closes, fills and failures on both networks
    session().runSeconds(0.5);
    manager().showInterstitial();
    session().runSeconds(6);
  }
  std::string dump = session().dump("InterstitialAdsManager").dump();
  // Reading a capture also ends it. The dump is joined on so that one search covers all three
  // outputs.
  std::string log = ::testing::internal::GetCapturedStderr() + ::testing::internal::GetCapturedStdout() + dump;
  // The verbose switch outlives this test's session, so it is put back for the tests that follow.
  engine::setVerboseLog(false);
  // Only a distinctive part of each value is searched for, so a shortened value that still holds
  // that part is caught as well.
  for (const char* secret : {"9182736450918273", "feedfacecafebeef", "_unique_"}) EXPECT_THAT(log, Not(HasSubstr(secret)));
  EXPECT_THAT(log, HasSubstr("HandleAdClosed")) << "the run never showed an advert, so it proves nothing";
}
