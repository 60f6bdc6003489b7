// The menu's play, link and share buttons, the share's report, its toast, and the return
// to the game after a link.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "ads/InterstitialAdsManager_NEW.h"
#include "menu_fixture.h"
#include "screens/SplashScreen.h"
#include "support/shipped_text.h"

namespace {

// Each test opens the menu, presses a button by its entity name, and reads what the recording
// device received, together with the state of the menu. The device answers a share immediately
// with its prepared reply, so that reply must be set before the press.
// SplashScreen::appInBackground is shared static state: links and shares clear it, and a resume
// event sets it again.
class MenuButtons : public MenuTest {};

TEST_F(MenuButtons, PlayOpensTheMissionMap) {
  open("menu");
  press("play");
  EXPECT_EQ(eng().activeSceneName(), "menu") << "a load takes effect in the next frame";
  run().frame();
  EXPECT_EQ(eng().activeSceneName(), "missionScene 1");
  EXPECT_TRUE(InterstitialAdsManager_NEW::_Interstitial_Ads_Manager) << "the advert manager goes along";
}

TEST_F(MenuButtons, ADoubleTapOnPlayOpensTheMapAndNotTheMissionUnderTheSecondTap) {
  std::filesystem::create_directories(prefsDir());
  std::ofstream(prefsDir() + "/prefs.json") << "{\"Unlockvalue\": 30}";  // the map opens on missions 21 to 30
  open("menu");
  const engine::Vec2 play = *eng().tapPointOf(*at("play"));
  press("play");
  run().runFrames(5);
  run().tapVirtual(play.x, play.y);  // 0.1 s after the first: the map has come in between
  run().runSeconds(1);
  EXPECT_EQ(eng().activeSceneName(), "missionScene 1");
  run().tapVirtual(play.x, play.y);  // a deliberate tap on the map, there, opens that mission
  run().runSeconds(0.5);
  EXPECT_EQ(eng().activeSceneName(), "28");
}

TEST_F(MenuButtons, EveryLinkOpensItsOwnSettingAndClearsTheResumeAdvertFlag) {
  struct Case {
    const char* button;
    const char* setting;
  } cases[] = {{"MoreApp", "makerListing"}, {"rateittttttttt", "storePage"}, {"privacyPolicy", "privacyPolicy"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The fixture's open renews the audio recorder but not the device, so without this reset the
    // links of earlier rows would still be listed.
    device = RecordingDevice{};
    open("menu");
    // The flag must be set beforehand, or finding it cleared after the press would prove nothing.
    ASSERT_TRUE(SplashScreen::appInBackground);
    press(c.button);
    // Comparing the whole list also catches a second link opened by the same press.
    EXPECT_EQ(device.links, std::vector<std::string>{linkSetting(c.setting)});
    EXPECT_FALSE(SplashScreen::appInBackground);
    EXPECT_TRUE(device.shares.empty());

    // Coming back from the browser shows no advert and sets the flag again.
    engine::InputBatch back;
    back.appResumed = true;
    run().frame(back);
    EXPECT_TRUE(SplashScreen::appInBackground);
  }
}

namespace fs = std::filesystem;

// The game's data with its own links.json: the other folders are links to the game's.
class DataWithLinks {
 public:
  explicit DataWithLinks(const nlohmann::json& links) {
    std::string pattern = (fs::temp_directory_path() / "hospital-links-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    const fs::path data = HOSPITAL_DATA_DIR;
    for (const auto& entry : fs::directory_iterator(data))
      if (entry.path().filename() != "settings") fs::create_directory_symlink(entry.path(), dir_ / entry.path().filename());
    fs::create_directory(dir_ / "settings");
    fs::create_symlink(data / "settings" / "adverts.json", dir_ / "settings" / "adverts.json");
    std::ofstream(dir_ / "settings" / "links.json") << links.dump();
  }
  ~DataWithLinks() { fs::remove_all(dir_); }  // the links, not the game's folders they lead to
  std::string path() const { return dir_.string(); }

 private:
  fs::path dir_;
};

TEST_F(MenuButtons, ALinkTheGameDoesNotOpenSendsNobodyOutAndIsLoggedByName) {
  for (const char* value : {"-x", "--help", "file:///etc/passwd", "http://kelvora.example", "ftp://kelvora.example/store"}) {
    SCOPED_TRACE(value);
    device = RecordingDevice{};
    nlohmann::json links{{"storePage", value}, {"makerListing", value}, {"privacyPolicy", value},
                         {"shareSubject", "Subject"}, {"shareText", "Text"}};
    DataWithLinks data(links);
    open("menu", data.path());
    std::vector<std::string> log;
    engine::setLogObserver([&](std::string_view line) { log.emplace_back(line); });
    for (const char* button : {"MoreApp", "rateittttttttt", "privacyPolicy"}) press(button);
    engine::setLogObserver(nullptr);
    EXPECT_TRUE(device.links.empty()) << device.links.front();
    EXPECT_TRUE(SplashScreen::appInBackground) << "the return to the game may show its resume advert";
    for (const char* setting : {"'makerListing'", "'storePage'", "'privacyPolicy'"})
      EXPECT_EQ(std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.find(setting) != l.npos; }), 1) << setting;
  }
}

TEST_F(MenuButtons, ShareSendsTheGamesTextsAndStoreLinkAndLogsTheResult) {
  open("menu");
  // Capture has to start before the press, because the result is logged within the frame that
  // press runs.
  testing::internal::CaptureStderr();
  press("OnshareClick");
  std::string log = testing::internal::GetCapturedStderr();
  ASSERT_EQ(device.shares.size(), 1u) << "one share, at the end of the frame of the tap";
  EXPECT_EQ(device.shares[0].subject, "Kelvora Hospital Simulator");
  EXPECT_EQ(device.shares[0].text, "Hey, Play this amazing Game.");
  EXPECT_EQ(device.shares[0].link, linkSetting("storePage"));
  EXPECT_TRUE(device.links.empty());
  EXPECT_FALSE(SplashScreen::appInBackground);
  // Shared and Mail come from the device's default reply, which this test leaves unchanged.
  EXPECT_NE(log.find("Share result: Shared, selected app: Mail\n"), std::string::npos) << log;
}

TEST_F(MenuButtons, ACopiedShareShowsAShortToast) {
  struct Case {
    bool onClipboard;
    bool toast;
  } cases[] = {{true, true}, {false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.onClipboard ? "on the clipboard" : "sent elsewhere");
    open("menu");
    // The fields are the result, the chosen app and the clipboard flag. They are set after the
    // menu opens but before the press, which delivers them.
    device.reply = {c.onClipboard ? "Copied" : "Shared", c.onClipboard ? "Clipboard" : "Mail", c.onClipboard};
    run().frame();
    EXPECT_FALSE(at("copied")->label->enabled) << "no toast before a share";
    press("OnshareClick");
    EXPECT_EQ(at("copied")->label->enabled, c.toast);
    EXPECT_EQ(at("copied")->sprite->enabled, c.toast);
    run().runSeconds(3);
    EXPECT_FALSE(at("copied")->label->enabled) << "the toast goes again";
  }
}

TEST_F(MenuButtons, TheToastSpeaksTheLanguageChosenWhenItShows) {
  struct Case {
    const char* stored;
    const char* panelButton;  // a language picked on the panel before the share, or none
    const char* shown;
  } cases[] = {{"de", nullptr, "de"}, {"de", "Japan", "ja"}, {"ru", "thai", "th"}, {"en", "Hindi", "hi"}, {"ja", "Russian", "ru"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " then " + (c.panelButton ? c.panelButton : "no change"));
    // Drops the preferences of the row before, including a language picked there on the panel.
    std::filesystem::remove_all(prefsDir());
    {
      // The inner block ends this Prefs object before the menu's run opens the same folder.
      engine::Prefs stored;
      stored.open(prefsDir());
      stored.setInt("deflang", 1);
      stored.setString("Language", c.stored);
    }
    open("menu");
    run().frame();
    if (c.panelButton) {
      press("langChange");
      // Gives the panel time to open before a language is pressed, and the same wait follows the
      // choice.
      run().runSeconds(0.3);
      press(c.panelButton);
      run().runSeconds(0.3);
    }
    device.reply = {"Copied", "Clipboard", true};
    press("OnshareClick");
    ASSERT_TRUE(at("copied")->label->enabled);
    EXPECT_EQ(at("copied")->label->text, shippedText(c.shown, "copied"));
    // No row expects English, so a toast that falls back to English, or was filled in before the
    // language changed, fails here.
    EXPECT_NE(at("copied")->label->text, shippedText("en", "copied"));
  }
}

}  // namespace
