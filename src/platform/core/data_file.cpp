#include "platform/core/data_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace engine {

std::string notADataFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::file_status status = fs::status(path, ec);
  if (fs::is_directory(status)) return "a folder, not a data file";
  if (fs::exists(status) && !fs::is_regular_file(status)) return "not a regular file";
  return "";
}

bool isFileName(const std::string& name) {
  return !name.empty() && std::none_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x20; });
}

bool isControlCharacter(unsigned char c) { return c < 0x20 || c == 0x7f; }

std::string printable(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (!isControlCharacter(c)) {
      out += static_cast<char>(c);
      continue;
    }
    char code[5];
    std::snprintf(code, sizeof code, "\\x%02x", c);
    out += code;
  }
  return out;
}

namespace {

// The library's own document builder, keeping where it stopped: its exceptions for a number
// out of range carry no position, and are not parse errors at all.
class PlacedParser : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
 public:
  explicit PlacedParser(nlohmann::json& out) : json_sax_dom_parser(out, false) {}
  template <class Exception>
  bool parse_error(std::size_t position, const std::string&, const Exception& e) {
    byte = position;
    why = e.what();
    // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." without its code.
    if (auto close = why.find("] "); why.rfind("[json.exception.", 0) == 0 && close != std::string::npos) why.erase(0, close + 2);
    return false;
  }
  std::size_t byte = 0;
  std::string why;
};

}  // namespace

bool parseDataText(const std::string& text, nlohmann::json& out, std::size_t& byte, std::string& why) {
  nlohmann::json j;
  PlacedParser parser(j);
  if (!nlohmann::json::sax_parse(text, &parser) ) {
    byte = parser.byte;
    why = parser.why;
    return false;
  }
  out = std::move(j);
  return true;
}

}  // namespace engine
