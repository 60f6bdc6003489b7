// The localisation lookup: languages from files, exact keys, and bad files named.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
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
  std::vector<std::string> log;
  engine::setLogObserver([&](std::string_view line) { log.emplace_back(line); });
  l.setCurrentLanguage("xx\nforged: line");  // a code read from the preferences, as a damaged file has it
  engine::setLogObserver(nullptr);
  EXPECT_EQ(l.currentLanguage(), "de");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].find('\n'), std::string::npos) << "the log quotes the code on one line: " << log[0];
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

TEST_F(LocalisationFiles, AKeyOrTextLongerThanAnyTranslationRefusesItsFile) {
  const std::string most(engine::Localisation::kMostTextBytes, 'x'), tooLong = most + "x";
  struct Case {
    const char* what;
    nlohmann::json file;
    bool taken;
    const char* fault;
  } cases[] = {
      {"a text of the most bytes", {{"exit", most}, {most, "Exit"}}, true, ""},
      {"a text one byte longer", {{"exit", "Exit"}, {"title", tooLong}}, false, "the key 'title' holds a text of 1025 bytes"},
      {"a key one byte longer", {{tooLong, "Exit"}}, false, "a key of 1025 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Localisation l;
    std::string error;
    EXPECT_EQ(l.loadLanguage("de", c.file.dump(), "de.json", error), c.taken);
    EXPECT_EQ(l.knows("de"), c.taken);
    if (!c.taken) {
      EXPECT_EQ(error.rfind(std::string("de.json: ") + c.fault, 0), 0u) << error;
      EXPECT_LT(error.size(), 200u) << "the message does not quote the long text";
    }
  }
}

}  // namespace
