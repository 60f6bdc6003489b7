#pragma once
// The preference file's text, read within limits and written so that it reads back the same.
// A file larger than kMaxPrefsBytes is refused unread: no preference file the game writes
// comes near it, and reading one of hundreds of megabytes would exhaust a phone's memory.
// A value nested deeper than kMaxPrefsDepth is dropped (its key named), so the keys beside
// it are still read and nothing that walks values recursively meets it.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

inline constexpr std::size_t kMaxPrefsBytes = 1 << 20;
inline constexpr int kMaxPrefsDepth = 64;  // the file's own object is level 1

struct PrefsContents {
  nlohmann::json values = nlohmann::json::object();
  std::vector<std::string> dropped;  // keys whose values were too deep to keep
};

// False, with the problem, when the text is not a JSON object (or is too large).
bool readPrefsText(const std::string& text, PrefsContents& out, std::string& problem);
// The same for a file; false also when it is not a regular file or cannot be read.
bool readPrefsFile(const std::string& path, PrefsContents& out, std::string& problem);
// One key to a line, each value compact as read: the size of the text grows with the
// values' own size, never with their depth.
std::string prefsText(const nlohmann::json& values);

}  // namespace engine
