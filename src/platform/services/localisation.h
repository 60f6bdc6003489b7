#pragma once
// The localisation package: one current language, switched by its code, and the text of a
// key in it. Each language is one file `<code>.json` in the localisation folder, an object
// of key to text; keys are matched exactly, character for character.
#include <map>
#include <string>

namespace engine {

class Localisation {
 public:
  // The longest key or text a language file may hold, in bytes: some five times the longest
  // translation, so that a damaged file cannot hand a label a text of any length.
  static constexpr std::size_t kMostTextBytes = 1024;

  // Reads every `<code>.json` in `dir`. A file that does not parse or holds a non-text
  // value is skipped with a message naming the file and the fault; the others load.
  // The current language is then "en" when that file exists.
  bool load(const std::string& dir, std::string& error);
  // One language from its file's text: false, with the fault (naming `file`) added to
  // `error`, when the text is not an object of key to text, or a key or text is longer than
  // kMostTextBytes; the language is then not known.
  bool loadLanguage(const std::string& code, const std::string& text, const std::string& file, std::string& error);
  // A code with no file leaves the current language as it is (and is logged once).
  void setCurrentLanguage(const std::string& code);
  const std::string& currentLanguage() const { return current_; }
  bool knows(const std::string& code) const { return languages_.count(code) != 0; }
  // The text of `key` in the current language; a key it lacks reads as the key itself.
  const std::string& text(const std::string& key) const;

 private:
  std::map<std::string, std::map<std::string, std::string>> languages_;
  std::string current_;
};

}  // namespace engine
