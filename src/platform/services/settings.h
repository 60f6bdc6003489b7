#pragma once
// Deployment settings: texts kept in data/settings/<group>.json (an object of name to
// text), such as store links, never in code.
#include <map>
#include <string>

namespace engine {

class Settings {
 public:
  // Reads every `<group>.json` in `dir`; a file that is not an object of texts is skipped
  // with a message naming it.
  bool load(const std::string& dir, std::string& error);
  // The setting `name` of `group`; a missing one reads as empty (and is logged once).
  const std::string& text(const std::string& group, const std::string& name) const;

 private:
  std::map<std::string, std::map<std::string, std::string>> groups_;
};

}  // namespace engine
