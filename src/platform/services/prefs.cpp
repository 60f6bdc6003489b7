#include "platform/services/prefs.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/data_file.h"
#include "platform/core/log.h"
#include "platform/services/lasting_storage.h"

namespace engine {
namespace fs = std::filesystem;

std::string Prefs::defaultDir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/kelvora-hospital";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/kelvora-hospital";
  return ".";
}

bool Prefs::readFile(const std::string& path, std::string& problem) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    problem = "is not a file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problem = "cannot be read";
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return readText(ss.str(), path, problem);
}

bool Prefs::readText(const std::string& text, const std::string& path, std::string& problem) {
  nlohmann::json j;
  std::size_t byte = 0;
  std::string why;
  if (!parseDataText(text, j, byte, why)) {
    problem = "is not valid JSON (at byte " + std::to_string(byte) + ": " + why + ")";
    return false;
  }
  if (!j.is_object()) {
    problem = "is not a JSON object";
    return false;
  }
  decltype(values_) parsed;
  nlohmann::json unreadable = nlohmann::json::object();
  for (auto& [k, v] : j.items()) {
    if (v.is_number_integer() && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
      parsed[k] = v.get<int>();
    else if (v.is_string())
      parsed[k] = v.get<std::string>();
    else
      unreadable[k] = v;
  }
  if (!unreadable.empty()) logInfo("preferences: " + path + " holds values that are neither a 32-bit whole number nor a text (" + unreadable.dump() + "); they read as absent and are kept");
  values_ = std::move(parsed);
  unreadable_ = std::move(unreadable);
  return true;
}

void Prefs::open(const std::string& dir) {
  values_.clear();
  unreadable_ = nlohmann::json::object();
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
  if (readFile(file_, problem)) return;
  setAside(problem);
  std::string again;
  if (fs::exists(previous, ec) && readFile(previous, again)) {
    logInfo("preferences: using the previous version " + previous);
    save();
    return;
  }
  values_.clear();
  unreadable_ = nlohmann::json::object();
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
    const long pid = std::strtol(rest.c_str(), nullptr, 10);
    if (pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)) continue;
    std::error_code removed;
    fs::remove(entry.path(), removed);
  }
}

// Moves a damaged file out of the way under a name no other one has.
void Prefs::setAside(const std::string& problem) {
  std::error_code ec;
  std::string base = file_ + ".damaged-" + std::to_string(std::time(nullptr)) + "-" + std::to_string(::getpid());
  std::string aside = base;
  for (int n = 1; fs::symlink_status(aside, ec).type() != fs::file_type::not_found && n < 1000; ++n) aside = base + "-" + std::to_string(n);
  fs::rename(file_, aside, ec);
  if (ec)
    logInfo("preferences: " + file_ + " " + problem + "; it could not be set aside (" + ec.message() + ")");
  else
    logInfo("preferences: " + file_ + " " + problem + "; set aside as " + aside);
}

int Prefs::getInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : fallback;
}

std::string Prefs::getString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : fallback;
}

void Prefs::setInt(const std::string& key, int value) {
  values_[key] = value;
  unreadable_.erase(key);
  save();
}

void Prefs::setString(const std::string& key, const std::string& value) {
  values_[key] = value;
  unreadable_.erase(key);
  save();
}

std::string Prefs::text() const {
  nlohmann::json j = unreadable_;
  for (const auto& kv : values_) std::visit([&](const auto& x) { j[kv.first] = x; }, kv.second);
  return j.dump(2) + "\n";
}

void Prefs::save() {
  if (file_.empty()) return;
  const std::string text = this->text();
  // Each writer has a temporary file of its own: two copies of the game saving at once
  // never write into each other's file; the last complete write wins.
  static unsigned counter = 0;
  std::string tmp = file_ + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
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
    return;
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
  const bool replaced = !ec;
  if (!replaced) {
    logInfo("preferences: could not replace " + file_ + ": " + ec.message());
    fs::remove(tmp, ec);
  }
  // The renames are durable only once the folder itself is flushed.
  int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  if (replaced) fileWritten();
}

}  // namespace engine
