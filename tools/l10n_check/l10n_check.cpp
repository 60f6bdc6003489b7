// Checks the localisation files at build time: one file per language code, each a JSON object
// in valid UTF-8 holding a text for every key the game looks up and no other key. Prints one
// line per fault, naming the file and the key, and fails the build when there is any.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "menu/text_keys.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: l10n_check DIR [STAMP]\n";
    return 2;
  }
  const fs::path dir = argv[1];
  int faults = 0;
  auto fault = [&](const fs::path& file, const std::string& what) {
    std::cerr << file.string() << ": " << what << "\n";
    ++faults;
  };
  for (std::string_view code : kLanguageCodes) {
    const fs::path file = dir / (std::string(code) + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      fault(file, "missing: every one of the fifteen languages needs its file");
      continue;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json j;
    try {
      j = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
      fault(file, std::string("not valid JSON in UTF-8 (") + e.what() + ")");
      continue;
    }
    if (!j.is_object()) {
      fault(file, "not a JSON object of key to text");
      continue;
    }
    std::set<std::string> wanted(kTextKeys.begin(), kTextKeys.end());
    for (auto& [key, value] : j.items()) {
      if (!wanted.count(key))
        fault(file, "unknown key '" + key + "' (a typo, or a space where the game's key has a no-break space?)");
      else if (!value.is_string() || value.get<std::string>().empty())
        fault(file, "the key '" + key + "' holds no text");
    }
    for (const std::string& key : wanted)
      if (!j.contains(key)) fault(file, "missing key '" + key + "'");
  }
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string stem = entry.path().stem().string();
    bool known = false;
    for (std::string_view code : kLanguageCodes) known = known || stem == code;
    if (entry.path().extension() == ".json" && !known) fault(entry.path(), "names no language the game knows");
  }
  if (faults) return 1;
  if (argc == 3) std::ofstream(argv[2]) << "ok\n";
  return 0;
}
