#pragma once
// The scenes a run knows by name: each one's data file and the values it sets on top of it.
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/data_file.h"

namespace engine {

struct CatalogueEntry {
  std::string name;
  std::string file;            // under the data folder; empty: the screen is not built yet
  nlohmann::json overrides;    // {"entity path": {"ScriptType": {"field": value}}}
  nlohmann::json settings;     // anything else the entry carries, for the app
};

class SceneCatalogue {
 public:
  bool load(const std::string& path, std::string& error);
  // The same from the file's text; messages name `path`.
  bool loadText(const std::string& text, const std::string& path, std::string& error);
  const CatalogueEntry* find(const std::string& name) const;
  const std::map<std::string, CatalogueEntry>& entries() const { return entries_; }

 private:
  std::map<std::string, CatalogueEntry> entries_;
};

// Why scene data was rejected: the file, the place inside it and the reason.
struct SceneDataError : std::exception {
  std::string file, place, reason, text;
  SceneDataError(std::string f, std::string p, std::string r)
      : file(std::move(f)), place(std::move(p)), reason(std::move(r)),
        text(printable(file) + ": at " + printable(place.empty() ? "/" : place) + ": " + printable(reason)) {}
  const char* what() const noexcept override { return text.c_str(); }
};

class Scene;
// How deep entities may nest in a scene file: the game's deepest is 5; a chain thousands deep
// would overflow the stack of the loader and of everything that walks the tree after it.
constexpr int kDeepestEntity = 100;
// Builds `scene` from the entry's file (and the files it includes), then applies the
// entry's overrides. Throws SceneDataError; the scene is then unusable.
void loadSceneData(const std::string& dataDir, const CatalogueEntry& entry, Scene& scene);
// The same with the text of the entry's file given; the files it includes are read.
void loadSceneText(const std::string& dataDir, const CatalogueEntry& entry, const std::string& text, Scene& scene);

}  // namespace engine
