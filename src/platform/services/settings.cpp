#include "platform/services/settings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/data_file.h"
#include "platform/core/log.h"
#include "platform/services/links.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

void addFault(std::string& error, const std::string& file, const std::string& why) {
  error += (error.empty() ? "" : "; ") + printable(file) + ": " + why;
}

}  // namespace

bool Settings::load(const std::string& dir, const std::vector<std::string>& groups, std::string& error) {
  groups_.clear();
  for (const std::string& group : groups) {
    const fs::path file = fs::path(dir) / (group + ".json");
    if (std::string why = notADataFile(file.string()); !why.empty()) {
      addFault(error, file.string(), why);
      continue;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      addFault(error, file.string(), "cannot be read");
      continue;
    }
    std::ostringstream text;
    text << in.rdbuf();
    loadGroup(group, text.str(), file.string(), error);
  }
  return error.empty();
}

bool Settings::loadGroup(const std::string& group, const std::string& text, const std::string& file, std::string& error) {
  groups_.erase(group);
  nlohmann::json j;
  std::size_t byte = 0;
  std::string why;
  if (!parseDataText(text, j, byte, why) || !j.is_object()) {
    addFault(error, file, "not a JSON object of name to text");
    return false;
  }
  std::map<std::string, std::string> texts;
  for (auto& [k, v] : j.items()) {
    if (k == "comment") continue;
    if (!v.is_string()) {
      addFault(error, file, "the setting '" + printable(k) + "' is not a text");
      return false;
    }
    std::string value = v.get<std::string>();
    if (std::any_of(value.begin(), value.end(), isControlCharacter)) {
      addFault(error, file, "the setting '" + printable(k) + "' holds a control character");
      return false;
    }
    texts[k] = std::move(value);
  }
  groups_[group] = std::move(texts);
  return true;
}

void Settings::logOnce(const std::string& group, const std::string& name, const std::string& line) const {
  if (reported_.insert(group + "/" + name).second) logInfo(line);
}

const std::string& Settings::text(const std::string& group, const std::string& name) const {
  static const std::string none;
  if (auto g = groups_.find(group); g != groups_.end())
    if (auto t = g->second.find(name); t != g->second.end()) return t->second;
  logOnce(group, name, "settings: no '" + name + "' in " + group + ".json");
  return none;
}

const std::string& Settings::link(const std::string& group, const std::string& name) const {
  static const std::string none;
  const std::string& url = text(group, name);
  if (url.empty()) return none;
  if (std::string why = linkRefusal(url); !why.empty()) {
    logOnce(group, name, "settings: the link '" + name + "' in " + group + ".json is not opened: " + why);
    return none;
  }
  return url;
}

}  // namespace engine
