/*
 * Reads the scene catalogue from JSON into a map of entries by scene name. load checks and reads
 * the file, then hands its text to loadText, which parses, validates and stores it. Failures found
 * by these checks return false with a message in error that starts with the path.
 */
#include "platform/core/scene_catalogue.h"

#include <fstream>
#include <sstream>

#include "platform/core/data_file.h"

namespace engine {

bool SceneCatalogue::load(const std::string& path, std::string& error) {
  if (std::string why = notADataFile(path); !why.empty()) {
    error = path + ": " + why;
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot open the scene catalogue";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return loadText(text.str(), path, error);
}

bool SceneCatalogue::loadText(const std::string& text, const std::string& path, std::string& error) {
  nlohmann::json j;
  std::size_t byte = 0;
  std::string why;
  if (!parseDataText(text, j, byte, why)) {
    error = path + ": at byte " + std::to_string(byte) + ": not valid JSON (" + why + ")";
    return false;
  }
  if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_object()) {
    error = path + ": at /scenes: not a scene catalogue (needs an object \"scenes\")";
    return false;
  }
  // Cleared only once the outer shape is right, so text that fails before this keeps the earlier
  // entries. A bad entry further on leaves those stored before it.
  entries_.clear();
  for (auto& [name, e] : j["scenes"].items()) {
    if (!e.is_object()) {
      error = path + ": at /scenes/" + printable(name) + ": expected an object";
      return false;
    }
    std::string place = path + ": at /scenes/" + printable(name);
    // The file may be absent or empty. is_string is tested first because get would throw on
    // another type.
    if (e.contains("file") && !(e["file"].is_string() && (e["file"] == "" || isFileName(e["file"].get<std::string>())))) {
      error = place + "/file: expected the name of a scene file";
      return false;
    }
    if (e.contains("overrides") && !e["overrides"].is_object()) {
      error = place + "/overrides: expected an object of entity paths";
      return false;
    }
    CatalogueEntry entry;
    entry.name = name;
    entry.file = e.value("file", "");
    entry.overrides = e.value("overrides", nlohmann::json::object());
    // Keeps the whole object, file and overrides included.
    entry.settings = e;
    entries_[name] = std::move(entry);
  }
  return true;
}

// The pointer leads into the map, so it must not be used after another loadText clears it.
const CatalogueEntry* SceneCatalogue::find(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace engine
