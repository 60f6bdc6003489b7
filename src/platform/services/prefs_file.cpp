#include "platform/services/prefs_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "platform/core/data_file.h"

namespace engine {
namespace {

// Whether a value nests deeper than `room` levels, walked without recursion.
bool deeperThan(const nlohmann::json& value, int room) {
  std::vector<std::pair<const nlohmann::json*, int>> open{{&value, 1}};
  while (!open.empty()) {
    auto [v, level] = open.back();
    open.pop_back();
    if (!v->is_structured()) continue;
    if (level > room) return true;
    for (const auto& inner : *v) open.emplace_back(&inner, level + 1);
  }
  return false;
}

}  // namespace

bool readPrefsText(const std::string& text, PrefsContents& out, std::string& problem) {
  if (text.size() > kMaxPrefsBytes) {
    problem = "is larger than " + std::to_string(kMaxPrefsBytes) + " bytes";
    return false;
  }
  nlohmann::json j;
  std::size_t byte = 0;
  std::string why;
  if (!parseDataText(text, j, byte, why)) {
    problem = "is not valid JSON (at byte " + std::to_string(byte) + ": " + why + ")";
    return false;
  }
  if (!j.is_object()) {
    problem = "is not a JSON object";
    return false;
  }
  PrefsContents contents;
  for (auto& [key, value] : j.items()) {
    if (deeperThan(value, kMaxPrefsDepth - 1))
      contents.dropped.push_back(key);
    else
      contents.values[key] = std::move(value);
  }
  out = std::move(contents);
  return true;
}

bool readPrefsFile(const std::string& path, PrefsContents& out, std::string& problem) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    problem = "is not a file";
    return false;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    problem = "cannot be read";
    return false;
  }
  // One byte beyond the limit is enough to know the file is too large, however large it is.
  std::string text;
  char chunk[1 << 16];
  ssize_t n = 0;
  while (text.size() <= kMaxPrefsBytes && (n = ::read(fd, chunk, sizeof chunk)) > 0) text.append(chunk, static_cast<std::size_t>(n));
  ::close(fd);
  if (n < 0) {
    problem = "cannot be read";
    return false;
  }
  return readPrefsText(text, out, problem);
}

std::string prefsText(const nlohmann::json& values) {
  std::string text = "{";
  const char* comma = "\n  ";
  for (const auto& [key, value] : values.items()) {
    text += comma + nlohmann::json(key).dump() + ": " + value.dump();
    comma = ",\n  ";
  }
  return text + (values.empty() ? "}\n" : "\n}\n");
}

}  // namespace engine
