// The scene catalogue: every entry it takes is one the engine can look up and build from.
#include "platform/core/scene_catalogue.h"
#include "refusal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = "fuzz/catalogue.json";
  engine::SceneCatalogue catalogue;
  std::string error;
  if (!catalogue.loadText(fuzz::text(data, size), file, error)) {
    fuzz::refusalNamesTheFile(error, file);
    return 0;
  }
  for (const auto& [name, entry] : catalogue.entries()) {
    if (catalogue.find(name) != &entry || entry.name != name) fuzz::fail("entry '" + name + "' cannot be found by its name");
    if (!entry.overrides.is_object()) fuzz::fail("entry '" + name + "' has overrides that are not an object");
  }
  return 0;
}
