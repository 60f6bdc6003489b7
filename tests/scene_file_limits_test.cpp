// Scene files that are well formed but built to exhaust the loader: a chain of entities too
// deep for its stack, and includes that multiply at every level. Each loads in one pass or is
// refused naming the file and the place.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/scene.h"
#include "platform/core/scene_catalogue.h"

namespace {

namespace fs = std::filesystem;

const std::string kScenes = HOSPITAL_TEST_DATA_DIR "/scenes";

engine::CatalogueEntry fixtureEntry(const std::string& file) { return {"fixture", file, nlohmann::json::object(), nlohmann::json::object()}; }

// A scene file whose first entity has one child, which has one child, `depth` entities in all.
std::string entityChain(int depth) {
  std::string text = R"({"entities": [)";
  for (int i = 1; i < depth; ++i) text += R"({"name": "link", "children": [)";
  text += R"({"name": "end"})";
  for (int i = 1; i < depth; ++i) text += "]}";
  return text + "]}";
}

std::string chainRefusal(int depth) {
  engine::Scene scene("fixture");
  try {
    engine::loadSceneText(kScenes, fixtureEntry("fixture.json"), entityChain(depth), scene);
  } catch (const engine::SceneDataError& e) {
    return e.what();
  }
  return "";
}

TEST(SceneFileDepth, AChainDeeperThanTheLimitIsRefusedAtTheFirstEntityPastIt) {
  std::string place = "/entities/0";
  for (int i = 1; i < engine::kDeepestEntity; ++i) place += "/children/0";
  place += "/children";
  EXPECT_EQ(chainRefusal(engine::kDeepestEntity + 1), kScenes + "/fixture.json: at " + place + "/0: entities nest at most " +
                                                          std::to_string(engine::kDeepestEntity) + " deep");
  // Deep enough to overflow the stack if the loader went down it.
  EXPECT_NE(chainRefusal(100000), "");
  EXPECT_EQ(chainRefusal(engine::kDeepestEntity), "") << "a chain at the limit loads";
}

// Files level1.json .. levelN.json in a fresh folder: each includes the next one twice (no
// cycle), and each holds one entity named after its level.
class RepeatedIncludes : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("hospital-includes-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void writeLevels(int levels) {
    for (int i = 1; i <= levels; ++i) {
      std::ofstream out(dir_ / ("level" + std::to_string(i) + ".json"));
      std::string next = "level" + std::to_string(i + 1) + ".json";
      out << "{";
      if (i < levels) out << R"("include": [")" << next << R"(", ")" << next << R"("], )";
      out << R"("entities": [{"name": "level)" << i << R"("}]})";
    }
  }

  fs::path dir_;
};

TEST_F(RepeatedIncludes, AFileIncludedTwiceIsReadOnceAndBuildsItsEntitiesOnce) {
  for (int levels : {3, 40}) {
    writeLevels(levels);
    engine::Scene scene("fixture");
    ASSERT_NO_THROW(engine::loadSceneData(dir_.string(), fixtureEntry("level1.json"), scene)) << levels << " levels";
    size_t built = 0;
    for (const auto& e : scene.entities()) built += e->alive();
    ASSERT_EQ(built, static_cast<size_t>(levels)) << levels << " levels: one entity a file";
    EXPECT_TRUE(scene.findAny("level" + std::to_string(levels))) << levels << " levels";
  }
}

TEST_F(RepeatedIncludes, AFileThatIncludesItselfIsStillRefused) {
  std::ofstream(dir_ / "a.json") << R"({"include": ["b.json"]})";
  std::ofstream(dir_ / "b.json") << R"({"include": ["a.json"]})";
  engine::Scene scene("fixture");
  try {
    engine::loadSceneData(dir_.string(), fixtureEntry("a.json"), scene);
    FAIL() << "a cycle of includes loaded";
  } catch (const engine::SceneDataError& e) {
    EXPECT_EQ(std::string(e.what()), (dir_ / "a.json").string() + ": at /: includes itself");
  }
}

}  // namespace
