// A damaged install or data folder: the loader refuses the scene with the file and the place,
// and a script whose scene lacks what it needs says so in one line and does not crash.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "flow_log_lines.h"
#include "nurse/nurse.h"
#include "platform/core/scene_catalogue.h"
#include "support/game_test.h"

namespace {

// The folder is fixed at build time by a macro, so the tests do not depend on the working
// directory.
const std::string kFixtures = HOSPITAL_TEST_DATA_DIR;

TEST(DamagedCatalogue, AnEntryOfTheWrongKindIsRefusedWithThePlace) {
  struct Case {
    const char* file;
    // Searched for inside the message, because the folder in front of the file name differs
    // between machines.
    const char* error;
  } cases[] = {
      {"catalogue_file_not_text.json", "catalogue_file_not_text.json: at /scenes/05/file: expected the name of a scene file"},
      {"catalogue_overrides_not_object.json", "catalogue_overrides_not_object.json: at /scenes/05/overrides: expected an object"},
  };
  for (const auto& c : cases) {
    engine::SceneCatalogue catalogue;
    std::string error;
    EXPECT_FALSE(catalogue.load(kFixtures + "/scenes/bad/" + c.file, error)) << c.file;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

// The kind of file must be checked before it is read: opening a pipe without a writer waits, and
// /dev/zero has no end, so either one could hang the test.
TEST(DamagedCatalogue, ACatalogueThatIsNoFileIsRefusedNotReadOrWaitedOn) {
  namespace fs = std::filesystem;
  // The process number keeps test runs at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("hospital-catalogue-" + std::to_string(::getpid()));
  // Removes leftovers of an earlier run that had the same process number; otherwise mkfifo would
  // fail on the existing name.
  fs::remove_all(dir);
  fs::create_directories(dir / "folder");
  std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    const char* error;
  } cases[] = {
      {(dir / "folder").string(), "a folder, not a data file"},
      {fifo, "not a regular file"},
      {"/dev/zero", "not a regular file"},
  };
  for (const auto& c : cases) {
    engine::SceneCatalogue catalogue;
    std::string error;
    EXPECT_FALSE(catalogue.load(c.path, error)) << c.path;
    // Compared whole, since here the path is known: the message is the path, a colon and the
    // reason.
    EXPECT_EQ(error, c.path + ": " + c.error);
  }
  fs::remove_all(dir);
}

// The fault is found while the session is being built, so it already reports not ok without a
// single frame being run.
TEST(DamagedScene, TheLoaderRefusesTheSceneBeforeItRuns) {
  struct Case {
    const char* scene;
    const char* error;
  } cases[] = {
      {"empty include", "empty_include.json: at /include/0: expected a file name"},
      {"folder scene", "folder_scene: at /: a folder, not a data file"},
      {"enabled not bool", "script_enabled_not_bool.json: at /entities/0/scripts/0/enabled: expected true or false"},
  };
  for (const auto& c : cases) {
    SessionOptions o;
    o.scene = c.scene;
    o.dataDir = kFixtures;
    Session bad(o);
    EXPECT_FALSE(bad.ok()) << c.scene;
    EXPECT_NE(bad.error().find(c.error), std::string::npos) << bad.error();
  }
}

// Faults are logged as in play here: the point is that the run goes on.
class DamagedScript : public GameTest {
 protected:
  // In strict mode a fault throws FaultError; with it off, the fault is logged and the frames
  // continue, which is what these tests look at.
  void SetUp() override {
    GameTest::SetUp();
    engine::setStrictFaults(false);
  }
  void TearDown() override {
    GameTest::TearDown();
    // The setting is global to the process, so it has to be turned on again for the tests that run
    // afterwards.
    engine::setStrictFaults(true);
  }
};

TEST_F(DamagedScript, AMissionWhoseSceneLacksAPartStaysStillAndSaysWhat) {
  struct Case {
    const char* scene;
    const char* line;
  } cases[] = {
      {"gameplay no fields", "GamePlay: the mission does not start: the scene lacks patient templates"},
      {"gameplay no count label", "GamePlay: the mission does not start: the scene lacks a label named 'no'"},
  };
  for (const auto& c : cases) {
    // Created before the session, so that lines logged during the start are counted too.
    LogLines log;
    Session& s = start(c.scene, 5, 1, kFixtures);
    s.runSeconds(10);  // past the first patient's time
    // Exactly one line over ten seconds: the complaint is not repeated on each frame.
    EXPECT_EQ(log.count(c.line), 1) << c.scene;
    EXPECT_EQ(GamePlay::patientlist.size(), 0u) << c.scene;
  }
}

TEST_F(DamagedScript, InventorySlotsWithoutSpritesAbandonTheRefreshNotTheRun) {
  LogLines log;
  Session& s = start("nurse slots without sprites", 5, 1, kFixtures);
  s.frame();
  // Called directly, since the test needs the refresh to happen without picking up any item; the
  // frame after it shows that the run continues.
  s.script<nurse>("nurse").RefreshSprite();
  EXPECT_EQ(log.count("nurse: RefreshSprite abandoned: the inventory slots or the carried tools lack their sprites"), 1);
  s.frame();
}

// Any script that reaches through a component its entity lacks: the hook is abandoned with
// a log line each time, and the frames go on.
TEST_F(DamagedScript, AScriptReachingThroughAnAbsentComponentIsAbandonedNotACrash) {
  LogLines log;
  Session& s = start("ring without sprite", 5, 1, kFixtures);
  s.runFrames(3);
  // Three frames give three lines: the hook is abandoned anew in each frame and is not switched
  // off after the first fault.
  EXPECT_EQ(log.count("frame hook abandoned: handle reads none: component"), 3);
}

// The same for a script its entity lacks: the clock's warning reads the mission's clock.
TEST_F(DamagedScript, AScriptReachingThroughAnAbsentScriptIsAbandonedNotACrash) {
  LogLines log;
  Session& s = start("clock warning without mission", 5, 1, kFixtures);
  s.runFrames(3);
  EXPECT_EQ(log.count("frame hook abandoned: handle reads none: script GamePlay"), 3);
}

TEST(AbsentComponent, ReachingThroughItIsAFaultAndItsPresenceReadsAsBefore) {
  // Set here because this test does not use the fixture, and the expected throws depend on it.
  engine::setStrictFaults(true);
  engine::Scene scene("one");
  engine::Entity& e = scene.create("bare");
  // Asking whether the component is there, or taking its raw pointer, is no fault; only reaching
  // through the empty handle is.
  EXPECT_FALSE(e.sprite);
  EXPECT_EQ(e.sprite.get(), nullptr);
  EXPECT_THROW((void)e.sprite->enabled, engine::FaultError);
  EXPECT_THROW((void)*e.label, engine::FaultError);
  // The handle takes ownership of a component given later and then works as usual.
  e.sprite = std::make_unique<engine::SpriteRenderer>();
  e.sprite->sprite = "x";
  EXPECT_EQ(e.sprite->sprite, "x");
}

}  // namespace
