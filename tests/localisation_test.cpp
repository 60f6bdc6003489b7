// The localisation lookup: languages from files, exact keys, and bad files named.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/services/localisation.h"

namespace {

namespace fs = std::filesystem;

// Writes small language files to a temporary directory, loads them through Localisation and checks
// lookups, switching and error messages; a last test then reads the shipped files themselves. The
// fixture makes the directory before each of its tests and removes it afterwards, and a test must
// write its files before it calls load.
class LocalisationFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's files, and the
    // removal below clears what a killed run with the same id may have left.
    dir_ = fs::temp_directory_path() / ("hospital-l10n-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The stream is a temporary, so the file is flushed and closed when the statement ends and load
  // can read it at once.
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
  // Neither call may move the language off de, which the check after them confirms.
  l.setCurrentLanguage("");
  l.setCurrentLanguage("xx");
  EXPECT_EQ(l.currentLanguage(), "de") << "a code with no file changes nothing";
}

// The French file is cut off and the Russian one holds a number where text belongs. One load
// reports both in the same string and returns false, yet English stays usable, so a false result
// does not mean that nothing was loaded.
TEST_F(LocalisationFiles, ABadFileIsNamedWithItsFaultAndTheOthersStillLoad) {
  write("en.json", "{\"exit\": \"Exit\"}");
  write("fr.json", "{\"exit\": ");
  write("ru.json", "{\"exit\": 3}");
  engine::Localisation l;
  std::string error;
  EXPECT_FALSE(l.load(dir_.string(), error));
  EXPECT_NE(error.find("fr.json: not a JSON object"), std::string::npos) << error;
  EXPECT_NE(error.find("ru.json: the key 'exit' holds no text"), std::string::npos) << error;
  EXPECT_TRUE(l.knows("en"));
  EXPECT_FALSE(l.knows("fr"));
  EXPECT_EQ(l.text("exit"), "Exit");
}

}  // namespace

namespace {

// The shipped files: fifteen languages, each with every key the English file has and no
// other, so no label of any screen falls back to its key.
TEST(LocalisationData, EveryShippedLanguageHasEveryKey) {
  const std::string dir = std::string(HOSPITAL_DATA_DIR) + "/localisation";
  engine::Localisation l;
  std::string error;
  ASSERT_TRUE(l.load(dir, error)) << error;
  std::ifstream enFile(dir + "/en.json");
  nlohmann::json en = nlohmann::json::parse(enFile);
  // These keys mix no-break and ordinary spaces, as between "and" and "then", and lookup is exact,
  // so tidying the spaces in the data would break them.
  EXPECT_TRUE(en.contains("Tap\u00a0the\u00a0patients\u00a0and then\u00a0diagnostic\u00a0chair for\u00a0diagnosis"));
  EXPECT_TRUE(en.contains("I\u00a0hope\u00a0you\u00a0understand\u00a0well"));
  int languages = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    ++languages;
    std::ifstream in(entry.path());
    nlohmann::json j = nlohmann::json::parse(in);
    for (auto& [key, text] : en.items()) {
      EXPECT_TRUE(j.contains(key)) << entry.path().filename() << " lacks '" << key << "'";
      // Indexing a non-const JSON object with a missing key would insert a null, and reading that
      // as a string would throw and end the test at the first gap.
      if (j.contains(key)) {
        EXPECT_FALSE(j[key].get<std::string>().empty()) << entry.path().filename() << " '" << key << "'";
      }
    }
    for (auto& [key, text] : j.items()) EXPECT_TRUE(en.contains(key)) << entry.path().filename() << " has an unknown key '" << key << "'";
  }
  // Counts the directory's entries, so a stray file there fails the test too.
  EXPECT_EQ(languages, 15);
}

}  // namespace
