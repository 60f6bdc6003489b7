// Damaged data found by the loaders' fuzz targets: each is refused in one line naming the
// file and the place, instead of crashing, converting a number out of range or opening
// another file than the one named.
#include <gtest/gtest.h>

#include "app/options.h"
#include "platform/core/animation.h"
#include "platform/core/scene.h"
#include "platform/core/scene_catalogue.h"

namespace {

// Feeds damaged JSON and command-line text to the loaders and compares the refusals word for word.
// Scene texts go through sceneRefusal, which turns the loader's exception into a string, while the
// catalogue, the animation library and the option parser report through a return value and an
// error string. Several tests end with a good input, so that a loader refusing everything would
// fail too.
const std::string kScenes = HOSPITAL_TEST_DATA_DIR "/scenes";

// The loader's refusal of a scene file with this text, or "" when it builds.
std::string sceneRefusal(const std::string& text) {
  // The text is passed in directly, so the file name here serves the messages and need not exist
  // on disk. The directory passed with it is where the loader looks for included files.
  engine::CatalogueEntry entry{"fixture", "fixture.json", nlohmann::json::object(), nlohmann::json::object()};
  engine::Scene scene("fixture");
  // Just SceneDataError is caught: an exception of another type escapes and fails the test, which
  // is how a parser error slipping past the loader would show.
  try {
    engine::loadSceneText(kScenes, entry, text, scene);
  } catch (const engine::SceneDataError& e) {
    return e.what();
  }
  return "";
}

// 4294967330 is 2^32 + 34, so cut to 32 bits it would quietly become a font size of 34. 1e39 is a
// fine double but lies beyond the largest float, about 3.4e38, whereas -2e38 in the last check
// still fits. 1e10 is whole in value, yet JSON parsing makes a number with an exponent floating
// point, and the field refuses it.
TEST(SceneFileNumbers, ANumberThatDoesNotFitItsFieldIsRefusedWithThePlace) {
  struct Case {
    const char* text;
    const char* refusal;
  } cases[] = {
      {R"({"entities": [{"name": "a", "sprite": {"order": 8.1e40}}]})", "at /entities/0/sprite/order: expected a whole number"},
      {R"({"entities": [{"name": "a", "sprite": {"order": 2.5}}]})", "at /entities/0/sprite/order: expected a whole number"},
      {R"({"entities": [{"name": "a", "label": {"fontSize": 4294967330}}]})", "at /entities/0/label/fontSize: a whole number out of range"},
      {R"({"entities": [{"name": "a", "position": [0, 1e39]}]})", "at /entities/0/position: a number out of range"},
      {R"({"entities": [{"name": "a", "audio": {"volume": -1e39}}]})", "at /entities/0/audio/volume: a number out of range"},
      {R"({"entities": [{"name": "a", "scrollPanel": {"pageWidth": 100, "pages": 1e10}}]})", "at /entities/0/scrollPanel/pages: expected a whole number"},
      {R"({"entities": [{"name": "a", "animator": {"speed": -1}}]})", "at /entities/0/animator/speed: speed is from 0 to 100"},
      {R"({"entities": [{"name": "a", "animator": {"speed": 1e30}}]})", "at /entities/0/animator/speed: speed is from 0 to 100"},
  };
  // Searches instead of comparing the whole message, because the message starts with the scenes
  // directory.
  for (const auto& c : cases) EXPECT_NE(sceneRefusal(c.text).find(std::string("fixture.json: ") + c.refusal), std::string::npos) << c.text << " -> " << sceneRefusal(c.text);
  EXPECT_EQ(sceneRefusal(R"({"entities": [{"name": "a", "sprite": {"order": -3}, "position": [1.5, -2e38, 0]}]})"), "") << "numbers that fit are taken";
}

TEST(SceneFileNumbers, ANumberBeyondADoubleIsRefusedWhereTheReadingStoppedNotThrownPastTheLoader) {
  // The largest double is about 1.8e308, so the parser itself gives up on 1e400. Counted from 1,
  // byte 46 is the last digit of that number.
  const std::string refusal = sceneRefusal(R"({"entities": [{"name": "a", "position": [1e400, 0]}]})");
  EXPECT_EQ(refusal, kScenes + "/fixture.json: at byte 46: not valid JSON (number overflow parsing '1e400')");
}

TEST(SceneFileIncludes, ANameWithAControlCharacterIsRefusedNotOpenedAsTheShorterName) {
  // "copy.json" exists beside the fixture: the system would see the name end at the NUL.
  const std::string refused = kScenes + "/fixture.json: at /include/0: expected a file name";
  // Inside a raw string the escape stays as typed, so it is the JSON parser that turns it into a
  // real NUL in the middle of the name.
  EXPECT_EQ(sceneRefusal(R"({"include": ["copy.json\u0000junk"]})"), refused);
  EXPECT_EQ(sceneRefusal(R"({"include": ["copy.json\njunk"]})"), refused);
}

TEST(SceneFileRefusals, AreOneLineWithTheirControlCharactersWrittenOut) {
  // The key holds a real newline once parsed. In the expected text \x0a is the newline written out
  // and the b after it is the key's own letter.
  EXPECT_EQ(sceneRefusal("{\"a\\nb\": 1}"), kScenes + "/fixture.json: at /a\\x0ab: unknown key");
}

TEST(SceneCatalogueEntries, AFileNameWithAControlCharacterIsRefused) {
  engine::SceneCatalogue catalogue;
  std::string error;
  EXPECT_FALSE(catalogue.loadText(R"({"scenes": {"05": {"file": "hospital/mission.json\u0000x"}}})", "catalogue.json", error));
  EXPECT_EQ(error, "catalogue.json: at /scenes/05/file: expected the name of a scene file");
  EXPECT_TRUE(catalogue.loadText(R"({"scenes": {"05": {"file": ""}}})", "catalogue.json", error)) << "an empty name is a screen not built yet";
}

TEST(ArtManifestAnimations, ARateAnAnimatorCannotPlayIsRefusedWithThePlace) {
  for (const char* fps : {"0", "-10", "1e33"}) {
    engine::AnimationLibrary library;
    std::string error;
    // The rate is spliced in as text, so the parser sees it exactly as listed. The five closing
    // braces match the five opened before it.
    std::string text = std::string(R"({"animations": {"walk": {"states": {"side": {"frames": ["a", "b"], "fps": )") + fps + "}}}}}";
    EXPECT_FALSE(library.loadText(text, "manifest.json", error)) << fps;
    EXPECT_EQ(error, "manifest.json: at /animations/walk/states/side: fps is above 0 and at most 1000") << fps;
  }
  engine::AnimationLibrary library;
  std::string error;
  EXPECT_TRUE(library.loadText(R"({"animations": {"walk": {"states": {"side": {"frames": ["a"], "fps": 12}}}}})", "manifest.json", error)) << error;
}

TEST(CommandLine, ARefusedArgumentIsQuotedOnOneLine) {
  std::string error;
  EXPECT_FALSE(parseOptions({"--seed", "1\nx"}, error));
  EXPECT_EQ(error, "--seed takes a whole number from 0 to 4294967295, not '1\\x0ax'");
  // The length of 5 is given because a string built from the bare literal would end at the NUL and
  // lose the y.
  EXPECT_FALSE(parseOptions({std::string("--x\0y", 5)}, error));
  EXPECT_EQ(error, "unknown option '--x\\x00y'");
  EXPECT_FALSE(parseOptions({"--pace", "slow\n"}, error));
  EXPECT_EQ(error, "--pace takes expert or casual, not 'slow\\x0a'");
}

}  // namespace
