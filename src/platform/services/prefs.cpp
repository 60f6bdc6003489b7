#include "platform/services/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/log.h"

namespace engine {
namespace fs = std::filesystem;

std::string Prefs::defaultDir() {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/kelvora-hospital";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/kelvora-hospital";
  return ".";
}

bool Prefs::readFile(const std::string& path, std::string& problem) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problem = "cannot be read";
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  auto j = nlohmann::json::parse(ss.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    problem = "is not a JSON object";
    return false;
  }
  decltype(values_) parsed;
  for (auto& [k, v] : j.items()) {
    if (v.is_number_integer())
      parsed[k] = v.get<int>();
    else if (v.is_string())
      parsed[k] = v.get<std::string>();
    else {
      problem = "holds a value for '" + k + "' that is neither a whole number nor a text";
      return false;
    }
  }
  values_ = std::move(parsed);
  return true;
}

void Prefs::open(const std::string& dir) {
  values_.clear();
  dir_ = dir;
  file_.clear();
  if (dir.empty()) return;
  std::error_code ec;
  fs::create_directories(dir, ec);
  file_ = dir + "/prefs.json";
  std::string previous = file_ + ".previous";
  if (!fs::exists(file_)) {
    // A crash between the two renames of a save leaves only the previous version.
    std::string problem;
    if (fs::exists(previous) && !readFile(previous, problem)) logInfo("preferences: " + previous + " " + problem + "; using defaults");
    return;
  }
  std::string problem;
  if (readFile(file_, problem)) return;
  std::string aside = file_ + ".damaged-" + std::to_string(std::time(nullptr));
  fs::rename(file_, aside, ec);
  std::string again;
  if (fs::exists(previous) && readFile(previous, again)) {
    logInfo("preferences: " + file_ + " " + problem + "; set aside as " + aside + ", using the previous version");
    save();
    return;
  }
  values_.clear();
  logInfo("preferences: " + file_ + " " + problem + "; set aside as " + aside + ", using defaults");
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
  save();
}

void Prefs::setString(const std::string& key, const std::string& value) {
  values_[key] = value;
  save();
}

void Prefs::save() {
  if (file_.empty()) return;
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : values_) std::visit([&](const auto& x) { j[k] = x; }, v);
  std::string text = j.dump(2) + "\n";
  std::string tmp = file_ + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  bool ok = fd >= 0;
  for (size_t done = 0; ok && done < text.size();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  if (!ok) {
    logInfo("preferences: could not write " + tmp + "; the change is kept in memory only");
    return;
  }
  std::error_code ec;
  if (fs::exists(file_)) fs::rename(file_, file_ + ".previous", ec);
  fs::rename(tmp, file_, ec);
  if (ec) logInfo("preferences: could not replace " + file_ + ": " + ec.message());
  // The renames are durable only once the folder itself is flushed.
  int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

}  // namespace engine
