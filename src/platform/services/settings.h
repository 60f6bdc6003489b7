#pragma once
// Deployment settings: texts kept in data/settings/<group>.json (an object of name to
// text), such as store links, never in code.
#include <map>
#include <string>
#include <vector>

namespace engine {

class Settings {
 public:
  // Reads `<group>.json` in `dir` for each of `groups`; a file that is missing or not an
  // object of texts is skipped with a message naming it. Other files of the folder have
  // readers of their own (the adverts' settings).
  bool load(const std::string& dir, const std::vector<std::string>& groups, std::string& error);
  // The setting `name` of `group`; a missing one reads as empty (and is logged once).
  const std::string& text(const std::string& group, const std::string& name) const;

 private:
  std::map<std::string, std::map<std::string, std::string>> groups_;
};

}  // namespace engine
