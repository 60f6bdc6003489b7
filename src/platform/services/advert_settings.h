#pragma once
// The deployment's advert settings: unit identifiers, the second network's key, and how the
// desktop stand-in behaves. Read from one JSON file; the values are never logged, and a
// fault names the file and the field, never what the field holds.
#include <optional>
#include <string>

namespace engine {

// What the desktop stand-in's card says; "{seconds}" in the countdown is the time left.
// `language` is the code of the language they are written in, which picks their fonts.
// A rewarded advert's card says its own body and hint, which tell that the reward comes at
// the end; without them it says the others.
struct AdvertCardTexts {
  std::string title, body, hint, countdown;
  std::string language = "en";
  std::string rewardedBody{}, rewardedHint{};
};

struct AdvertSettings {
  std::string firstNetworkInterstitialId;   // 11-character network prefix, 16 digits, "/", 10 digits
  std::string secondNetworkInterstitialId;  // 16 lowercase hexadecimal digits
  std::string secondNetworkSdkKey;          // 86 letters, digits, "-" or "_"
  std::string appOpenAdUnitId;              // the form of the first network's ids
  std::string rewardedAdUnitId;             // the form of the first network's ids
  // The stand-in fills requests in every run, as --adverts asks for one run; else a build with
  // no advert network (the desktop, the page) gets none, and never waits for one.
  bool desktopEnabled = false;
  double desktopFillRate = 0;               // share of desktop requests that fill, 0 to 1
  double desktopLatencySeconds = 0;         // how long a desktop request takes
  AdvertCardTexts desktopCard;

  // Nullopt with "FILE: fault" in `error` when the file is missing, does not parse or holds
  // a value of the wrong form.
  static std::optional<AdvertSettings> load(const std::string& path, std::string& error);
  // The same from the file's text, `path` naming the file in a fault.
  static std::optional<AdvertSettings> read(const std::string& fileText, const std::string& path, std::string& error);
};

}  // namespace engine
