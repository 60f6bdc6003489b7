#include "app/options.h"

#include "app/autoplay.h"
#include "app/input_script.h"
#include "platform/core/data_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

namespace {

constexpr long kMonkeyMostEvents = 1000000000;
constexpr long kWindowSmallestSide = 320, kWindowLargestSide = 7680;

// "WxH": two whole numbers of pixels, each side in range.
bool toWindowSize(const std::string& s, int& w, int& h) {
  auto side = [](std::string_view digits, int& out) {
    if (digits.empty() || digits.size() > 4) return false;
    out = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return false;
      out = out * 10 + (c - '0');
    }
    return out >= kWindowSmallestSide && out <= kWindowLargestSide;
  };
  const auto x = s.find('x');
  return x != std::string::npos && side(std::string_view(s).substr(0, x), w) && side(std::string_view(s).substr(x + 1), h);
}

// Succeeds only when strtol used up the whole text: "12" passes, "12x" stops at the x and fails.
// Empty text needs its own test, because there the end pointer sits on the terminator at once. A
// number too big for long comes back clamped, so refusing it is left to the caller's range test.
bool toInt(const std::string& s, long& out) {
  char* end = nullptr;
  out = std::strtol(s.c_str(), &end, 10);
  return !s.empty() && *end == '\0';
}

// strtod also reads "inf" and "nan" and turns overflow into infinity. The finite test matters most
// for nan, which would slip through the caller's range test because every ordering comparison with
// it is false.
bool toDouble(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && *end == '\0' && std::isfinite(out);
}

// A dumped name is written into JSON, which holds UTF-8 only; no entity has another name.
bool isUtf8(const std::string& s) {
  try {
    (void)nlohmann::json(s).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

// A name quoted in a message with every byte outside ASCII written out as \xNN: the terminal
// would show a broken sequence as nothing useful.
std::string bytesWrittenOut(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    char code[5];
    std::snprintf(code, sizeof code, "\\x%02x", c);
    out += code;
  }
  return engine::printable(out);
}

}  // namespace

const char* usageText() {
  return "usage: hospital [--headless] [--scene NAME] [--mission N] [--seconds S] [--seed K]\n"
         "                [--prefs DIR] [--input FILE] [--record FILE] [--dump NAME]...\n"
         "                [--screenshot FILE] [--autoplay] [--fullscreen] [--verbose] [--tap-areas]\n"
         "                [--data DIR] [--assets DIR] [--adverts] [--device-language NAME]\n"
         "                [--pace expert|casual] [--window WxH] [--fast]\n"
         "       hospital --monkey N [--seed K] [--scene NAME] [--mission N] [--prefs DIR] [--data DIR] [--adverts]\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--pace") {
      if (!value(o.pace)) return std::nullopt;
      if (!Autoplayer::paceNamed(o.pace)) {
        error = "--pace takes expert or casual, not '" + engine::printable(o.pace) + "'";
        return std::nullopt;
      }
      o.autoplay = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--tap-areas") {
      o.tapAreas = true;
    } else if (a == "--fast") {
      o.race = true;
    } else if (a == "--adverts") {
      o.adverts = true;
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
      o.sceneGiven = true;
    } else if (a == "--mission") {
      long n;
      if (!value(v)) return std::nullopt;
      if (!toInt(v, n) || n < -2147483647L || n > 2147483647L) {
        error = "--mission takes a whole number, not '" + engine::printable(v) + "'";
        return std::nullopt;
      }
      o.mission = static_cast<int>(n);
    } else if (a == "--seconds") {
      if (!value(v)) return std::nullopt;
      if (!toDouble(v, o.seconds) || o.seconds < 0 || o.seconds > kLargestRunSeconds) {
        error = "--seconds takes a number of seconds from 0 to " + std::to_string(static_cast<long>(kLargestRunSeconds)) + " (one day), not '" + engine::printable(v) + "'";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      long n;
      if (!value(v)) return std::nullopt;
      if (!toInt(v, n) || n < 0 || n > 4294967295L) {
        error = "--seed takes a whole number from 0 to 4294967295, not '" + engine::printable(v) + "'";
        return std::nullopt;
      }
      o.seed = static_cast<unsigned>(n);
      o.seedGiven = true;
    } else if (a == "--monkey") {
      long n;
      if (!value(v)) return std::nullopt;
      if (!toInt(v, n) || n < 1 || n > kMonkeyMostEvents) {
        error = "--monkey takes a number of events from 1 to " + std::to_string(kMonkeyMostEvents) + ", not '" + engine::printable(v) + "'";
        return std::nullopt;
      }
      o.monkey = n;
    } else if (a == "--prefs") {
      if (!value(o.prefsDir)) return std::nullopt;
    } else if (a == "--input") {
      if (!value(o.inputFile)) return std::nullopt;
    } else if (a == "--record") {
      if (!value(o.recordFile)) return std::nullopt;
    } else if (a == "--window") {
      if (!value(v)) return std::nullopt;
      if (!toWindowSize(v, o.windowWidth, o.windowHeight)) {
        error = "--window takes WIDTHxHEIGHT in pixels, each from " + std::to_string(kWindowSmallestSide) + " to " +
                std::to_string(kWindowLargestSide) + " (default 1280x720), not '" + engine::printable(v) + "'";
        return std::nullopt;
      }
    } else if (a == "--screenshot") {
      if (!value(o.screenshotFile)) return std::nullopt;
    } else if (a == "--dump") {
      if (!value(v)) return std::nullopt;
      if (!isUtf8(v)) {
        error = "--dump takes the name of an entity in UTF-8, not '" + bytesWrittenOut(v) + "'";
        return std::nullopt;
      }
      o.dumps.push_back(v);
    } else if (a == "--data") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--assets") {
      if (!value(o.assetsDir)) return std::nullopt;
    } else if (a == "--device-language") {
      if (!value(o.deviceLanguage)) return std::nullopt;
    } else {
      error = "unknown option '" + engine::printable(a) + "'";
      return std::nullopt;
    }
  }
  if (o.monkey > 0) {
    // Its events are its input and its length; a window would only slow it down.
    if (o.seconds >= 0 || !o.inputFile.empty() || !o.recordFile.empty() || o.autoplay || !o.screenshotFile.empty()) {
      error = "--monkey makes its own input and runs its events: leave out --seconds, --input, --record, --autoplay and --screenshot";
      return std::nullopt;
    }
    o.headless = true;
    return o;
  }
  if (o.headless && o.seconds < 0) {
    error = "--headless needs --seconds S (how much game time to run)";
    return std::nullopt;
  }
  if (o.race && (o.headless || o.seconds < 0)) {
    error = "--fast is for a window run with --seconds S (a headless run is always as fast as it goes)";
    return std::nullopt;
  }
  if (!o.screenshotFile.empty() && o.seconds < 0) {
    error = "--screenshot needs --seconds S (when to take it)";
    return std::nullopt;
  }
  return o;
}
