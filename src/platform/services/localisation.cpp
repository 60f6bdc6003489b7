#include "platform/services/localisation.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/data_file.h"
#include "platform/core/log.h"

namespace engine {
namespace fs = std::filesystem;

bool Localisation::load(const std::string& dir, std::string& error) {
  languages_.clear();
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) {
    error = "localisation folder " + dir + " cannot be read: " + ec.message();
    return false;
  }
  for (const auto& entry : it) {
    if (entry.path().extension() != ".json") continue;
    std::string file = entry.path().string();
    if (std::string why = notADataFile(file); !why.empty()) {
      error += (error.empty() ? "" : "; ") + file + ": " + why;
      continue;
    }
    std::ifstream in(file, std::ios::binary);
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
      error += (error.empty() ? "" : "; ") + file + ": not a JSON object of key to text";
      continue;
    }
    std::map<std::string, std::string> texts;
    bool good = true;
    for (auto& [k, v] : j.items()) {
      if (!v.is_string()) {
        error += (error.empty() ? "" : "; ") + file + ": the key '" + k + "' holds no text";
        good = false;
        break;
      }
      texts[k] = v.get<std::string>();
    }
    if (good) languages_[entry.path().stem().string()] = std::move(texts);
  }
  if (current_.empty() || !knows(current_)) current_ = knows("en") ? "en" : "";
  return error.empty();
}

void Localisation::setCurrentLanguage(const std::string& code) {
  if (code == current_) return;
  if (!knows(code)) {
    static std::string lastUnknown;
    if (lastUnknown != code) logInfo("localisation: no language '" + code + "'; staying in '" + current_ + "'");
    lastUnknown = code;
    return;
  }
  current_ = code;
}

const std::string& Localisation::text(const std::string& key) const {
  auto lang = languages_.find(current_);
  if (lang == languages_.end()) return key;
  auto it = lang->second.find(key);
  return it == lang->second.end() ? key : it->second;
}

}  // namespace engine
