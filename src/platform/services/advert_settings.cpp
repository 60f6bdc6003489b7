#include "platform/services/advert_settings.h"

#include <cctype>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <type_traits>

#include "platform/core/data_file.h"

namespace engine {
namespace {

using Json = nlohmann::json;

bool allOf(const std::string& s, size_t from, size_t to, const std::function<bool(unsigned char)>& ok) {
  for (size_t i = from; i < to; ++i)
    if (!ok(static_cast<unsigned char>(s[i]))) return false;
  return true;
}
bool digit(unsigned char c) { return std::isdigit(c) != 0; }

// The network's fixed prefix (lowercase letters and "-", ending in "-"), a 16-digit
// publisher number, "/", a 10-digit unit number: 38 characters.
bool firstNetworkUnit(const std::string& s) {
  // The length test comes first, so the fixed indexes after it stay in range. The parts add up as
  // 11 + 16 + 1 + 10 = 38, with the ranges half open: 11 to 27 is the publisher number.
  return s.size() == 38 && s[10] == '-' && s[27] == '/' &&
         allOf(s, 0, 11, [](unsigned char c) { return std::islower(c) || c == '-'; }) && allOf(s, 11, 27, digit) &&
         allOf(s, 28, 38, digit);
}
bool secondNetworkUnit(const std::string& s) {
  return s.size() == 16 && allOf(s, 0, 16, [](unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
}
bool sdkKey(const std::string& s) {
  return s.size() == 86 && allOf(s, 0, 86, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

// The library's document builder, keeping the field it was in when it stopped: a number too
// large for a double is named by its field. Its own messages quote the text it read, which
// may be a key or an identifier, so they are not passed on.
class FieldParser : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  explicit FieldParser(Json& out) : json_sax_dom_parser(out, false) {}
  bool key(Json::string_t& name) {
    field_ = name;
    return json_sax_dom_parser::key(name);
  }
  template <class Exception>
  bool parse_error(std::size_t position, const std::string&, const Exception&) {
    byte_ = position;
    numberTooLarge_ = std::is_same_v<Exception, nlohmann::detail::out_of_range>;
    return false;
  }
  // A field is named only when it is one of the file's own: a damaged file may hold an
  // identifier where a name should be.
  std::string fault() const {
    static const std::set<std::string> kFields = {"comment", "firstNetworkInterstitialId", "secondNetworkInterstitialId",
                                                  "secondNetworkSdkKey", "appOpenAdUnitId", "rewardedAdUnitId", "desktop", "enabled", "fillRate",
                                                  "latencySeconds", "card", "title", "body", "hint", "countdown"};
    const std::string at = " (fault at byte " + std::to_string(byte_) + ")";
    if (!numberTooLarge_) return "not JSON" + at;
    return kFields.count(field_) ? "\"" + field_ + "\" holds a number too large to read" : "a number too large to read" + at;
  }

 private:
  std::string field_;
  std::size_t byte_ = 0;
  bool numberTooLarge_ = false;
};

// Carries the reason without the path, which load puts in front. The reasons name the field and
// leave out its value.
struct Fault {
  std::string why;
};

const Json& member(const Json& j, const std::string& name) {
  // A value that is not an object counts as lacking the field, so a file holding just a list gives
  // an ordinary fault.
  if (!j.is_object() || !j.contains(name)) throw Fault{"\"" + name + "\" is missing"};
  return j.at(name);
}

std::string text(const Json& j, const std::string& name, bool (*form)(const std::string&), const char* formName) {
  const Json& v = member(j, name);
  if (!v.is_string()) throw Fault{"\"" + name + "\" must be a text"};
  std::string s = v.get<std::string>();
  // With no form, any string passes, even an empty one, and formName is not used.
  if (form && !form(s)) throw Fault{"\"" + name + "\" is not " + formName};
  return s;
}

// A yes or no that may be left out.
bool flag(const Json& j, const std::string& name, bool absent) {
  if (!j.is_object() || !j.contains(name)) return absent;
  const Json& v = j.at(name);
  if (!v.is_boolean()) throw Fault{"\"" + name + "\" must be true or false"};
  return v.get<bool>();
}

double number(const Json& j, const std::string& name, double lo, double hi, const char* range) {
  const Json& v = member(j, name);
  // The type is tested before get, which would throw the library's own exception on a text, and
  // load's second try catches only Fault. Both bounds are allowed: a fillRate of 0 or 1 passes.
  if (!v.is_number() || v.get<double>() < lo || v.get<double>() > hi) throw Fault{"\"" + name + "\" must be a number " + range};
  return v.get<double>();
}

}  // namespace

std::optional<AdvertSettings> AdvertSettings::load(const std::string& path, std::string& error) {
  if (std::string why = notADataFile(path); !why.empty()) {
    error = path + ": " + why;
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot open";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return read(text.str(), path, error);
}

std::optional<AdvertSettings> AdvertSettings::read(const std::string& fileText, const std::string& path, std::string& error) {
  Json j;
  FieldParser parser(j);
  if (!Json::sax_parse(fileText, &parser)) {
    error = path + ": " + parser.fault();
    return std::nullopt;
  }
  try {
    AdvertSettings s;
    const char* firstForm = "an 11-character network prefix, 16 digits, \"/\" and 10 digits";
    s.firstNetworkInterstitialId = text(j, "firstNetworkInterstitialId", firstNetworkUnit, firstForm);
    s.secondNetworkInterstitialId = text(j, "secondNetworkInterstitialId", secondNetworkUnit, "16 lowercase hexadecimal digits");
    s.secondNetworkSdkKey = text(j, "secondNetworkSdkKey", sdkKey, "86 letters, digits, \"-\" or \"_\"");
    s.appOpenAdUnitId = text(j, "appOpenAdUnitId", firstNetworkUnit, firstForm);
    s.rewardedAdUnitId = text(j, "rewardedAdUnitId", firstNetworkUnit, firstForm);
    const Json& desktop = member(j, "desktop");
    s.desktopEnabled = flag(desktop, "enabled", false);
    s.desktopFillRate = number(desktop, "fillRate", 0, 1, "from 0 to 1");
    s.desktopLatencySeconds = number(desktop, "latencySeconds", 0, 60, "of seconds from 0 to 60");
    const Json& card = member(desktop, "card");
    s.desktopCard = {text(card, "title", nullptr, ""), text(card, "body", nullptr, ""), text(card, "hint", nullptr, ""),
                     text(card, "countdown", nullptr, "")};
    return s;
  } catch (const Fault& f) {
    error = path + ": " + f.why;
    return std::nullopt;
  }
}

}  // namespace engine
