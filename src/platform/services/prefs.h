#pragma once
// The preference store: integers and texts kept in one file, every write durable.
// A write goes to a temporary file of its own that is flushed and renamed over the old one
// in one step, after the old one was linked aside as the previous version, so the file is
// there at every instant. A damaged file is set aside (never overwritten unread); then the
// previous version is used, and failing that the defaults. Values the store cannot read
// (a float, a boolean, a number beyond 32 bits) read as absent and are kept on save.
// A folder that cannot be used leaves the store in memory, said once.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

namespace engine {

class Prefs {
 public:
  // dir empty: the store lives in memory only (tests that need no file).
  void open(const std::string& dir);
  int getInt(const std::string& key, int fallback = 0) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;
  bool has(const std::string& key) const { return values_.count(key) != 0; }
  void setInt(const std::string& key, int value);
  void setString(const std::string& key, const std::string& value);
  const std::string& file() const { return file_; }
  // The user's data folder for the game (XDG_DATA_HOME or ~/.local/share).
  static std::string defaultDir();
  // Takes the values of a preference file's text (the log names `path`); false, with the
  // problem, when it is not a JSON object: the values are then as they were.
  bool readText(const std::string& text, const std::string& path, std::string& problem);
  // The file's text for the values held, with those the store cannot read kept.
  std::string text() const;

 private:
  bool readFile(const std::string& path, std::string& problem);
  void setAside(const std::string& problem);
  void clearLeftovers();
  void save();
  std::string dir_, file_;
  std::map<std::string, std::variant<int, std::string>> values_;
  nlohmann::json unreadable_ = nlohmann::json::object();
};

}  // namespace engine
