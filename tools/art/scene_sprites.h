#pragma once
// What a scene file holds that can name art, with what the files it includes hold: every
// string value (a sprite, a button look, an animation set, a script field naming a door's
// look...) and every key (a "light" is drawn with a sprite of its own).
#include <filesystem>
#include <set>
#include <string>

namespace art {

struct SceneContent {
  std::set<std::string> strings;  // every string value
  std::set<std::string> keys;     // every object key
};

// Throws std::runtime_error for a file that cannot be read or parsed.
SceneContent sceneContent(const std::filesystem::path& sceneFile);

}  // namespace art
