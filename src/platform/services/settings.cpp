#include "platform/services/settings.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/log.h"

namespace engine {
namespace fs = std::filesystem;

bool Settings::load(const std::string& dir, std::string& error) {
  groups_.clear();
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) {
    error = "settings folder " + dir + " cannot be read: " + ec.message();
    return false;
  }
  for (const auto& entry : it) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    auto j = nlohmann::json::parse(in, nullptr, false);
    std::map<std::string, std::string> texts;
    bool good = j.is_object();
    if (good)
      for (auto& [k, v] : j.items()) {
        if (k == "comment") continue;
        if (!v.is_string()) good = false;
        if (good) texts[k] = v.get<std::string>();
      }
    if (!good) {
      error += (error.empty() ? "" : "; ") + entry.path().string() + ": not a JSON object of name to text";
      continue;
    }
    groups_[entry.path().stem().string()] = std::move(texts);
  }
  return error.empty();
}

const std::string& Settings::text(const std::string& group, const std::string& name) const {
  static const std::string none;
  if (auto g = groups_.find(group); g != groups_.end())
    if (auto t = g->second.find(name); t != g->second.end()) return t->second;
  static std::set<std::string> reported;
  if (reported.insert(group + "/" + name).second) logInfo("settings: no '" + name + "' in " + group + ".json");
  return none;
}

}  // namespace engine
