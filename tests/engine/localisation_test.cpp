// The localisation lookup: languages from files, exact keys, and bad files named.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/services/localisation.h"

namespace {

namespace fs = std::filesystem;

// Writes small language files into a temporary folder, loads that folder through Localisation and
// checks the texts, the current language and the error text that come back. The folder's name
// carries the process id, so test processes running at once do not share it, and it is emptied
// before and removed after each test. A test has to write its files before it calls load.
class LocalisationFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("hospital-l10n-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
  fs::path dir_;
};

TEST_F(LocalisationFiles, KeysMatchExactlyAndTheLanguageSwitchesOnlyToOneItHas) {
  // The key holds non-breaking spaces, which look like ordinary ones but are other characters, so
  // a lookup typed with the space bar must miss it.
  write("en.json", "{\"exit\": \"Exit\", \"Tap\u00a0the\u00a0equipment\": \"Tap the equipment.\"}");
  write("de.json", "{\"exit\": \"Beenden\"}");
  engine::Localisation l;
  std::string error;
  ASSERT_TRUE(l.load(dir_.string(), error)) << error;
  EXPECT_EQ(l.currentLanguage(), "en");
  EXPECT_EQ(l.text("Tap\u00a0the\u00a0equipment"), "Tap the equipment.");
  EXPECT_EQ(l.text("Tap the equipment"), "Tap the equipment") << "ordinary spaces are another key";
  l.setCurrentLanguage("de");
  EXPECT_EQ(l.text("exit"), "Beenden");
  EXPECT_EQ(l.text("Tap\u00a0the\u00a0equipment"), "Tap\u00a0the\u00a0equipment") << "a missing key reads as itself";
  l.setCurrentLanguage("");
  l.setCurrentLanguage("xx");
  EXPECT_EQ(l.currentLanguage(), "de") << "a code with no file changes nothing";
}

TEST_F(LocalisationFiles, ABadFileIsNamedWithItsFaultAndTheOthersStillLoad) {
  write("en.json", "{\"exit\": \"Exit\"}");
  // The text breaks off after nine characters, where a value should follow, hence the "at byte 10"
  // expected below.
  write("fr.json", "{\"exit\": ");
  write("ru.json", "{\"exit\": 3}");
  engine::Localisation l;
  std::string error;
  EXPECT_FALSE(l.load(dir_.string(), error));
  EXPECT_NE(error.find("fr.json: at byte 10: not valid JSON"), std::string::npos) << error;
  EXPECT_NE(error.find("ru.json: the key 'exit' holds no text"), std::string::npos) << error;
  EXPECT_TRUE(l.knows("en"));
  EXPECT_FALSE(l.knows("fr"));
  EXPECT_EQ(l.text("exit"), "Exit");
}

}  // namespace
