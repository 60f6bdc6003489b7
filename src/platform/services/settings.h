#pragma once
// Deployment settings: texts kept in data/settings/<group>.json (an object of name to
// text), such as store links, never in code.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Settings {
 public:
  // Reads `<group>.json` in `dir` for each of `groups`; a file that is missing or not an
  // object of texts is skipped with a message naming it. Other files of the folder have
  // readers of their own (the adverts' settings).
  bool load(const std::string& dir, const std::vector<std::string>& groups, std::string& error);
  // One group from its file's text: false, with the fault (naming `file` and the setting)
  // added to `error`, when the text is not an object of name to text on one line; the group
  // then has no settings. A setting is one line: a control character would end a text
  // handed on as a C string (a NUL) or forge a log line (a newline).
  bool loadGroup(const std::string& group, const std::string& text, const std::string& file, std::string& error);
  // The setting `name` of `group`; a missing one reads as empty (and is logged once).
  const std::string& text(const std::string& group, const std::string& name) const;
  // The setting `name` of `group` as a link to open (links.h); one the game does not open
  // reads as empty, and is logged once, naming the setting.
  const std::string& link(const std::string& group, const std::string& name) const;

 private:
  // Logs `line` the first time it is asked for `group`/`name`.
  void logOnce(const std::string& group, const std::string& name, const std::string& line) const;

  std::map<std::string, std::map<std::string, std::string>> groups_;
  mutable std::set<std::string> reported_;
};

}  // namespace engine
