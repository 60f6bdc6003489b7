// A scene file, with the game's scripts known and its includes read from data/scenes:
// either a scene is built or one SceneDataError names the file and the place.
#include "app/script_types.h"
#include "platform/core/scene.h"
#include "platform/core/scene_catalogue.h"
#include "refusal.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  registerGameScripts();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string dataDir = HOSPITAL_DATA_DIR "/scenes";
  engine::CatalogueEntry entry{"fuzz", "fuzzed.json", nlohmann::json::object(), nlohmann::json::object()};
  engine::Scene scene("fuzz");
  try {
    engine::loadSceneText(dataDir, entry, fuzz::text(data, size), scene);
  } catch (const engine::SceneDataError& e) {
    if (e.reason.empty()) fuzz::fail(std::string("a refusal with no reason: ") + e.what());
    fuzz::refusalNamesTheFile(e.what(), engine::printable(e.file));
  }
  return 0;
}
