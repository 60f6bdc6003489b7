/*
 * Reads named groups of texts from JSON files and hands them out by group and name. load drops
 * what was held before and takes each file whole or not at all, collecting the faults in one
 * message. text answers a missing setting with a shared empty string.
 */
#include "platform/services/settings.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/data_file.h"
#include "platform/core/log.h"

namespace engine {
namespace fs = std::filesystem;

bool Settings::load(const std::string& dir, const std::vector<std::string>& groups, std::string& error) {
  groups_.clear();
  for (const std::string& group : groups) {
    const fs::path file = fs::path(dir) / (group + ".json");
    if (std::string why = notADataFile(file.string()); !why.empty()) {
      error += (error.empty() ? "" : "; ") + file.string() + ": " + why;
      continue;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      error += (error.empty() ? "" : "; ") + file.string() + ": cannot be read";
      continue;
    }
    // With exceptions off, broken JSON gives a discarded value, which is no object and so is
    // reported like any other wrong shape.
    auto j = nlohmann::json::parse(in, nullptr, false);
    std::map<std::string, std::string> texts;
    bool good = j.is_object();
    if (good)
      for (auto& [k, v] : j.items()) {
        // Skipped before the type check, so a comment may be of any JSON type.
        if (k == "comment") continue;
        if (!v.is_string()) good = false;
        if (good) texts[k] = v.get<std::string>();
      }
    if (!good) {
      error += (error.empty() ? "" : "; ") + file.string() + ": not a JSON object of name to text";
      continue;
    }
    groups_[group] = std::move(texts);
  }
  return error.empty();
}

const std::string& Settings::text(const std::string& group, const std::string& name) const {
  static const std::string none;
  if (auto g = groups_.find(group); g != groups_.end())
    if (auto t = g->second.find(name); t != g->second.end()) return t->second;
  // Shared by all Settings objects until the program ends, so a reload does not make a missing
  // setting log again.
  static std::set<std::string> reported;
  if (reported.insert(group + "/" + name).second) logInfo("settings: no '" + name + "' in " + group + ".json");
  return none;
}

}  // namespace engine
