#pragma once
// The sprite names a scene file draws from its data (sprites and button looks), with those
// of the files it includes: the art of a scene's first picture.
#include <filesystem>
#include <set>
#include <string>

namespace art {

// Throws std::runtime_error for a file that cannot be read or parsed.
std::set<std::string> sceneSprites(const std::filesystem::path& sceneFile);

}  // namespace art
