#include "platform/services/localisation.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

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
    std::ostringstream text;
    text << in.rdbuf();
    loadLanguage(entry.path().stem().string(), text.str(), file, error);
  }
  // A language chosen before a reload stays if it loaded again; otherwise "en" is taken, or the
  // empty code when there is no "en", and text then returns the key it is given.
  if (current_.empty() || !knows(current_)) current_ = knows("en") ? "en" : "";
  return error.empty();
}

bool Localisation::loadLanguage(const std::string& code, const std::string& text, const std::string& file, std::string& error) {
  auto fault = [&](const std::string& why) {
    error += (error.empty() ? "" : "; ") + file + ": " + why;
    return false;
  };
  nlohmann::json j;
  std::size_t byte = 0;
  std::string why;
  if (!parseDataText(text, j, byte, why)) return fault("at byte " + std::to_string(byte) + ": not valid JSON (" + why + ")");
  if (!j.is_object()) return fault("not a JSON object of key to text");
  std::map<std::string, std::string> texts;
  for (auto& [k, v] : j.items()) {
    const std::string most = std::to_string(kMostTextBytes);
    if (k.size() > kMostTextBytes) return fault("a key of " + std::to_string(k.size()) + " bytes, more than the " + most + " a key may have");
    if (!v.is_string()) return fault("the key '" + printable(k) + "' holds no text");
    const std::string& value = v.get_ref<const std::string&>();
    if (value.size() > kMostTextBytes)
      return fault("the key '" + printable(k) + "' holds a text of " + std::to_string(value.size()) + " bytes, more than the " + most + " a text may have");
    texts[k] = value;
  }
  languages_[code] = std::move(texts);
  return true;
}

void Localisation::setCurrentLanguage(const std::string& code) {
  if (code == current_) return;
  if (!knows(code)) {
    static std::string lastUnknown;
    if (lastUnknown != code) logInfo("localisation: no language '" + printable(code) + "'; staying in '" + current_ + "'");
    lastUnknown = code;
    return;
  }
  current_ = code;
}

// What comes back may be a reference to key itself, so key must outlive its use.
const std::string& Localisation::text(const std::string& key) const {
  auto lang = languages_.find(current_);
  if (lang == languages_.end()) return key;
  auto it = lang->second.find(key);
  return it == lang->second.end() ? key : it->second;
}

}  // namespace engine
