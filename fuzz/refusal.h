#pragma once
// What every target asks of a loader that refuses its input: one line, naming the file
// first. Anything else (a crash, an escaped exception, a sanitizer report) libFuzzer catches.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

inline std::string text(const std::uint8_t* data, std::size_t size) { return {reinterpret_cast<const char*>(data), size}; }

[[noreturn]] inline void fail(const std::string& why) {
  std::fprintf(stderr, "%s\n", why.c_str());
  std::abort();
}

inline void refusalNamesTheFile(const std::string& error, const std::string& file) {
  if (error.rfind(file, 0) != 0 || error.size() <= file.size() + 2 || error.find('\n') != std::string::npos)
    fail("a refusal that is not one line naming " + file + ": '" + error + "'");
}

}  // namespace fuzz
