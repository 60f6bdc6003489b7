/*
 * Collects the strings and keys of a scene into one SceneContent, following its includes by
 * recursion before walking its own tree.
 */
#include "scene_sprites.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace art {
namespace {

using nlohmann::json;

void collect(const std::filesystem::path& file, SceneContent& out) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  const json doc = json::parse(in);
  // Paths are resolved against the folder of the including file, not that of the top scene.
  for (const json& inc : doc.value("include", json::array())) collect(file.parent_path() / inc.get<std::string>(), out);
  std::function<void(const json&)> walk = [&](const json& j) {
    if (j.is_string()) out.strings.insert(j.get<std::string>());
    if (j.is_array())
      for (const json& e : j) walk(e);
    if (j.is_object())
      for (const auto& [key, value] : j.items()) {
        // Skipped at any depth, so that included paths do not pass for names of art.
        if (key == "include") continue;
        out.keys.insert(key);
        walk(value);
      }
  };
  walk(doc);
}

}  // namespace

SceneContent sceneContent(const std::filesystem::path& sceneFile) {
  SceneContent content;
  collect(sceneFile, content);
  return content;
}

}  // namespace art
