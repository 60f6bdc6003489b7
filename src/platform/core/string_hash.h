#pragma once
// Lets string-keyed maps be searched with a string_view, so a lookup never builds a string.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept {
    return std::hash<std::string_view>{}(s);
  }
  std::size_t operator()(const std::string& s) const noexcept { return (*this)(std::string_view(s)); }
  std::size_t operator()(const char* s) const noexcept { return (*this)(std::string_view(s)); }
};

}  // namespace engine
