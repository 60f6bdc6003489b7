#include "platform/services/prefs.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>

#include "platform/core/log.h"
#include "platform/services/folder_lock.h"
#include "platform/services/lasting_storage.h"
#include "platform/services/prefs_file.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The whole number a value means, if any: an integer, a float with no fraction, or a text of
// digits (an editor that quotes every value), saturated beyond the range of long long.
std::optional<long long> wholeNumber(const json& v) {
  constexpr long long most = std::numeric_limits<long long>::max(), least = std::numeric_limits<long long>::min();
  if (v.is_number_unsigned()) return v.get<unsigned long long>() > static_cast<unsigned long long>(most) ? most : v.get<long long>();
  if (v.is_number_integer()) return v.get<long long>();
  if (v.is_number_float()) {
    const double d = v.get<double>();
    if (!std::isfinite(d) || d != std::trunc(d)) return std::nullopt;
    if (d >= 0x1p63) return most;
    if (d < -0x1p63) return least;
    return static_cast<long long>(d);
  }
  if (!v.is_string()) return std::nullopt;
  const std::string& s = v.get_ref<const std::string&>();
  const bool negative = !s.empty() && s[0] == '-';
  const std::string digits = s.substr(negative);
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  long long n = 0;
  for (char c : digits) {
    if (n > (most - (c - '0')) / 10) return negative ? least : most;
    n = n * 10 + (c - '0');
  }
  return negative ? -n : n;
}

std::optional<long long> wholeNumberAt(const json& values, const std::string& key) {
  auto it = values.find(key);
  return it == values.end() ? std::nullopt : wholeNumber(*it);
}

bool fitsInt(long long n) { return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max(); }

std::string joined(const std::vector<std::string>& keys) {
  std::string all;
  for (const std::string& k : keys) all += (all.empty() ? "\"" : ", \"") + k + "\"";
  return all;
}

}  // namespace

Prefs::Prefs() : values_(std::make_unique<json>(json::object())) {}
Prefs::~Prefs() = default;

std::string Prefs::defaultDir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/kelvora-hospital";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/kelvora-hospital";
  return ".";
}

bool Prefs::readFile(const std::string& path, std::string& problem) {
  PrefsContents contents;
  if (!readPrefsFile(path, contents, problem)) return false;
  take(std::move(contents), path);
  return true;
}

bool Prefs::readText(const std::string& text, const std::string& path, std::string& problem) {
  PrefsContents contents;
  if (!readPrefsText(text, contents, problem)) return false;
  take(std::move(contents), path);
  return true;
}

void Prefs::take(PrefsContents contents, const std::string& path) {
  if (!contents.dropped.empty())
    logInfo("preferences: " + path + " holds values nested too deep to keep (" + joined(contents.dropped) + "); they are dropped");
  std::vector<std::string> unread;
  for (const auto& [k, v] : contents.values.items())
    if (!v.is_string() && !(wholeNumber(v) && fitsInt(*wholeNumber(v)))) unread.push_back(k);
  if (!unread.empty())
    logInfo("preferences: " + path + " holds values that are neither a 32-bit whole number nor a text (" + joined(unread) + "); they read as absent and are kept");
  *values_ = std::move(contents.values);
  changed_.clear();
}

void Prefs::open(const std::string& dir) {
  *values_ = json::object();
  changed_.clear();
  dir_ = dir;
  file_.clear();
  if (dir.empty()) return;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir, ec)) {
    logInfo("preferences: the folder " + dir + " cannot be used (" + (ec ? ec.message() : "not a folder") +
            "); progress is kept in memory only for this run");
    return;
  }
  file_ = dir + "/prefs.json";
  clearLeftovers();
  std::string previous = file_ + ".previous";
  bool present = fs::symlink_status(file_, ec).type() != fs::file_type::not_found;
  if (ec && ec != std::errc::no_such_file_or_directory) {
    logInfo("preferences: " + file_ + " cannot be checked (" + ec.message() + "); progress is kept in memory only for this run");
    file_.clear();
    return;
  }
  std::string problem;
  if (!present) {
    if (fs::exists(previous, ec) && !readFile(previous, problem)) logInfo("preferences: " + previous + " " + problem + "; using defaults");
    return;
  }
  PrefsContents contents;
  if (readPrefsFile(file_, contents, problem)) {
    const bool dropped = !contents.dropped.empty();
    take(std::move(contents), file_);
    // Written again at once without what was dropped (the save keeps a copy of the file as
    // it was): otherwise every start would meet it again.
    if (dropped) save();
    return;
  }
  setAside(problem);
  std::string again;
  if (fs::exists(previous, ec) && readFile(previous, again)) {
    logInfo("preferences: using the previous version " + previous);
    save();
    return;
  }
  *values_ = json::object();
  logInfo("preferences: using defaults");
}

// A save killed half-way leaves its temporary file (and its link to the previous version)
// behind, named with the writer's process number; those of writers that are gone are removed,
// while a copy of the game still running keeps its own.
void Prefs::clearLeftovers() {
  std::error_code ec;
  const std::string tmp = fs::path(file_).filename().string() + ".tmp-", link = fs::path(file_).filename().string() + ".previous.new-";
  for (const auto& entry : fs::directory_iterator(dir_, ec)) {
    const std::string name = entry.path().filename().string();
    std::string rest;
    if (name.rfind(tmp, 0) == 0) rest = name.substr(tmp.size());
    else if (name.rfind(link, 0) == 0) rest = name.substr(link.size());
    else continue;
    // Parsing stops at the next dash: "prefs.json.tmp-4312-2" gives 4312.
    const long pid = std::strtol(rest.c_str(), nullptr, 10);
    // Signal 0 sends nothing and only tests whether the process exists. Failing with anything but
    // ESRCH, such as EPERM for another user's process, still means it is there. Names without a
    // positive number count as leftovers.
    if (pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)) continue;
    std::error_code removed;
    fs::remove(entry.path(), removed);
  }
}

// A name for a damaged file's copy that no other one has.
std::string Prefs::asideName() const {
  std::error_code ec;
  const std::string base = file_ + ".damaged-" + std::to_string(std::time(nullptr)) + "-" + std::to_string(::getpid());
  std::string aside = base;
  for (int n = 1; fs::symlink_status(aside, ec).type() != fs::file_type::not_found && n < 1000; ++n) aside = base + "-" + std::to_string(n);
  return aside;
}

// Moves a damaged file out of the way.
void Prefs::setAside(const std::string& problem) {
  std::error_code ec;
  const std::string aside = asideName();
  fs::rename(file_, aside, ec);
  if (ec)
    logInfo("preferences: " + file_ + " " + problem + "; it could not be set aside (" + ec.message() + ")");
  else
    logInfo("preferences: " + file_ + " " + problem + "; set aside as " + aside);
}

// Keeps a copy of a file that is about to be replaced by what the store could take of it,
// while it stays in place until then.
void Prefs::keepCopy(const std::string& problem) {
  std::error_code ec;
  const std::string aside = asideName();
  fs::create_hard_link(file_, aside, ec);
  if (ec) fs::copy_file(file_, aside, ec);
  if (ec)
    logInfo("preferences: " + file_ + " " + problem + "; no copy of it could be kept (" + ec.message() + ")");
  else
    logInfo("preferences: " + file_ + " " + problem + "; the file as it was is kept as " + aside);
}

int Prefs::getInt(const std::string& key, int fallback) const {
  const auto n = wholeNumberAt(*values_, key);
  return n && fitsInt(*n) ? static_cast<int>(*n) : fallback;
}

int Prefs::getClampedInt(const std::string& key, int fallback) const {
  const auto n = wholeNumberAt(*values_, key);
  return n ? static_cast<int>(std::clamp<long long>(*n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) : fallback;
}

std::string Prefs::getString(const std::string& key, const std::string& fallback) const {
  auto it = values_->find(key);
  return it != values_->end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool Prefs::has(const std::string& key) const {
  auto it = values_->find(key);
  if (it == values_->end()) return false;
  const auto n = wholeNumber(*it);
  return it->is_string() || (n && fitsInt(*n));
}

// A value that a set replaces without having read it goes under a key of its own, so that
// a repair never loses what the player's file held.
void Prefs::keepReplaced(const std::string& key, bool stillReads) {
  auto it = values_->find(key);
  if (it == values_->end() || stillReads) return;
  std::string aside = key + ".replaced";
  for (int n = 2; values_->contains(aside) && n < 1000; ++n) aside = key + ".replaced-" + std::to_string(n);
  logInfo("preferences: \"" + key + "\" held " + it->dump().substr(0, 200) + ", which it cannot read; kept as \"" + aside + "\"");
  (*values_)[aside] = std::move(*it);
  changed_[aside] = false;
}

void Prefs::set(const std::string& key, json value, bool rising) {
  (*values_)[key] = std::move(value);
  changed_[key] = rising;
  save();
}

void Prefs::setInt(const std::string& key, int value) {
  const auto held = wholeNumberAt(*values_, key);
  keepReplaced(key, held && fitsInt(*held));
  set(key, value, false);
}

void Prefs::setString(const std::string& key, const std::string& value) {
  auto it = values_->find(key);
  keepReplaced(key, it != values_->end() && it->is_string());
  set(key, value, false);
}

void Prefs::raiseInt(const std::string& key, int value) {
  const auto held = wholeNumberAt(*values_, key);
  if (held && *held >= value) return;
  keepReplaced(key, held.has_value());
  set(key, value, true);
}

Prefs::Batch::~Batch() {
  if (--prefs_.batches_ == 0 && prefs_.savePending_) prefs_.save();
}

std::string Prefs::text() const { return prefsText(*values_); }

void Prefs::save() {
  if (file_.empty()) {
    changed_.clear();
    return;
  }
  if (batches_ > 0) {
    savePending_ = true;
    return;
  }
  savePending_ = false;
  FolderLock lock(dir_, lockPatience);
  // What the file holds now (another copy of the game may have saved since this one read it),
  // with this copy's changes over it.
  json merged;
  PrefsContents now;
  std::string problem;
  std::error_code ec;
  const bool present = fs::symlink_status(file_, ec).type() != fs::file_type::not_found;
  if (present && readPrefsFile(file_, now, problem)) {
    if (!now.dropped.empty()) keepCopy("holds values nested too deep to keep (" + joined(now.dropped) + "); they are dropped");
    merged = std::move(now.values);
    for (const auto& [key, rising] : changed_) {
      auto mine = values_->find(key);
      if (mine == values_->end()) continue;
      const auto theirs = wholeNumberAt(merged, key);
      if (rising && theirs && *theirs >= wholeNumber(*mine).value_or(std::numeric_limits<long long>::min())) continue;
      merged[key] = *mine;
    }
  } else {
    // Gone or damaged since it was read: what this copy holds replaces it, a damaged one kept.
    if (present) keepCopy(problem);
    merged = *values_;
  }
  if (!writeDurably(prefsText(merged))) return;  // the changes stay pending for the next save
  *values_ = std::move(merged);
  changed_.clear();
}

// The one place a preference file is written; false when the write failed and the file is as
// it was. A platform whose files need flushing to their real storage flushes at its end.
bool Prefs::writeDurably(const std::string& text) {
  // Each writer has a temporary file of its own: two copies of the game saving at once
  // never write into each other's file; the last complete write wins.
  static unsigned counter = 0;
  std::string tmp = file_ + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0;
  for (size_t done = 0; ok && done < text.size();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  std::error_code ec;
  if (!ok) {
    fs::remove(tmp, ec);
    logInfo("preferences: could not write " + tmp + "; the change is kept in memory only");
    return false;
  }
  // The old file stays where it is until the new one replaces it in one step: a link (or,
  // where links fail, a copy) of it becomes the previous version first.
  const std::string previous = file_ + ".previous";
  if (fs::is_regular_file(file_, ec)) {
    const std::string linking = previous + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(counter);
    fs::create_hard_link(file_, linking, ec);
    if (ec) fs::copy_file(file_, linking, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(linking, previous, ec);
    if (ec) fs::remove(linking, ec);
  }
  fs::rename(tmp, file_, ec);
  if (ec) {
    logInfo("preferences: could not replace " + file_ + ": " + ec.message());
    fs::remove(tmp, ec);
    return false;
  }
  // The renames are durable only once the folder itself is flushed.
  int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  fileWritten();
  return true;
}

}  // namespace engine
