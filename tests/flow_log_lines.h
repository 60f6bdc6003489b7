#pragma once
// Keeps every log line, shown or not, while it lives; tests count the ones they look for.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

class LogLines {
 public:
  LogLines() {
    engine::setLogObserver([this](std::string_view line) { lines_.emplace_back(line); });
  }
  ~LogLines() { engine::setLogObserver({}); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  int count(std::string_view needle) const {
    int n = 0;
    for (const auto& l : lines_) n += l.find(needle) != std::string::npos;
    return n;
  }

 private:
  std::vector<std::string> lines_;
};
