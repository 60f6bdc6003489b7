#pragma once
// The preference store: integers and texts kept in one file, every write durable.
// A write goes to a temporary file of its own that is flushed and renamed over the old one
// in one step, after the old one was linked aside as the previous version, so the file is
// there at every instant. A damaged file is set aside (never overwritten unread); then the
// previous version is used, and failing that the defaults. A value nested too deep to keep is
// dropped from the file, which is first copied aside.
// A number in a near form (a whole float, a text of digits) reads as that number; other values
// the store cannot read (a fraction, a boolean, a list) read as absent and are kept on save,
// and one that a set replaces is kept under a key of its own ("key.replaced").
// Copies of the game sharing the folder each save only the keys they changed, merged over
// what the file holds at that moment, under an advisory lock on the folder.
// A folder that cannot be used leaves the store in memory, said once.
#include <chrono>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace engine {

struct PrefsContents;

class Prefs {
 public:
  Prefs();
  ~Prefs();
  // dir empty: the store lives in memory only (tests that need no file).
  void open(const std::string& dir);
  int getInt(const std::string& key, int fallback = 0) const;
  // As getInt, but a whole number beyond 32 bits reads as the nearest 32-bit one: for counts
  // where "more than any mission" means what it says.
  int getClampedInt(const std::string& key, int fallback = 0) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;
  // Whether getInt or getString reads a value for the key.
  bool has(const std::string& key) const;
  void setInt(const std::string& key, int value);
  void setString(const std::string& key, const std::string& value);
  // For progress, which never goes down: stores `value` unless a higher one is held, here or,
  // saved meanwhile by another copy of the game, in the file.
  void raiseInt(const std::string& key, int value);
  const std::string& file() const { return file_; }
  // How long a save waits for another copy's lock before it writes without it: short, so that
  // a hung copy never keeps this one from saving.
  std::chrono::milliseconds lockPatience{2000};
  // The user's data folder for the game (XDG_DATA_HOME or ~/.local/share).
  static std::string defaultDir();
  // Takes the values of a preference file's text (the log names `path`); false, with the
  // problem, when it is not a JSON object: the values are then as they were.
  bool readText(const std::string& text, const std::string& path, std::string& problem);
  // The file's text for the values held, with those the store cannot read kept.
  std::string text() const;

  // The changes made while one lives are saved in one write when the last one ends: values
  // that mean something only together are never found on disk one without the other.
  class Batch {
   public:
    explicit Batch(Prefs& prefs) : prefs_(prefs) { ++prefs_.batches_; }
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Prefs& prefs_;
  };

 private:
  bool readFile(const std::string& path, std::string& problem);
  void take(PrefsContents contents, const std::string& path);
  void keepReplaced(const std::string& key, bool stillReads);
  void set(const std::string& key, nlohmann::json value, bool rising);
  std::string asideName() const;
  void setAside(const std::string& problem);
  void keepCopy(const std::string& problem);
  void clearLeftovers();
  void save();
  bool writeDurably(const std::string& text);
  std::string dir_, file_;
  std::unique_ptr<nlohmann::json> values_;  // an object; held apart, so that includers need no JSON
  // The keys this copy of the game changed since its last save: only they are written over
  // what the file holds (true: a rising value, the higher one wins).
  std::map<std::string, bool> changed_;
  int batches_ = 0;
  bool savePending_ = false;
};

}  // namespace engine
