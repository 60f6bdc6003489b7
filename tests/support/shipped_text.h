#pragma once
// A text of a shipped language file, read apart from the engine, so that a test compares
// what the player sees with the file and not with the engine's own lookup.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

inline std::string shippedText(const std::string& code, const std::string& key) {
  std::ifstream in(std::string(HOSPITAL_DATA_DIR) + "/localisation/" + code + ".json");
  return nlohmann::json::parse(in).at(key).get<std::string>();
}
