#include "scene_sprites.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace art {
namespace {

using nlohmann::json;

void collect(const std::filesystem::path& file, std::set<std::string>& names) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  const json doc = json::parse(in);
  for (const json& inc : doc.value("include", json::array())) collect(file.parent_path() / inc.get<std::string>(), names);
  std::function<void(const json&)> walk = [&](const json& j) {
    if (j.is_array()) {
      for (const json& e : j) walk(e);
      return;
    }
    if (!j.is_object()) return;
    for (const char* key : {"sprite", "normalSprite", "pressedSprite"})
      if (auto it = j.find(key); it != j.end() && it->is_string()) names.insert(it->get<std::string>());
    for (const auto& [key, value] : j.items())
      if (key != "include") walk(value);
  };
  walk(doc);
}

}  // namespace

std::set<std::string> sceneSprites(const std::filesystem::path& sceneFile) {
  std::set<std::string> names;
  collect(sceneFile, names);
  return names;
}

}  // namespace art
