// The advert settings: either refused in one line naming the file, or every value is the
// file's own and the desktop's numbers lie in their ranges.
#include <nlohmann/json.hpp>

#include "platform/services/advert_settings.h"
#include "refusal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = "fuzz/settings/adverts.json";
  std::string error;
  const auto settings = engine::AdvertSettings::read(fuzz::text(data, size), file, error);
  if (!settings) {
    fuzz::refusalNamesTheFile(error, file);
    return 0;
  }
  if (!error.empty()) fuzz::fail("taken settings with a message: " + error);
  const auto j = nlohmann::json::parse(fuzz::text(data, size), nullptr, false);
  if (j.is_discarded()) fuzz::fail("settings taken from a text that is no JSON");
  const auto& desktop = j.at("desktop");
  const auto& card = desktop.at("card");
  if (settings->firstNetworkInterstitialId != j.at("firstNetworkInterstitialId") ||
      settings->secondNetworkInterstitialId != j.at("secondNetworkInterstitialId") ||
      settings->secondNetworkSdkKey != j.at("secondNetworkSdkKey") || settings->appOpenAdUnitId != j.at("appOpenAdUnitId") ||
      settings->rewardedAdUnitId != j.at("rewardedAdUnitId") ||
      settings->desktopCard.title != card.at("title") || settings->desktopCard.body != card.at("body") ||
      settings->desktopCard.hint != card.at("hint") || settings->desktopCard.countdown != card.at("countdown"))
    fuzz::fail("a taken value is not the file's");
  if (!(settings->desktopFillRate >= 0 && settings->desktopFillRate <= 1) ||
      !(settings->desktopLatencySeconds >= 0 && settings->desktopLatencySeconds <= 60))
    fuzz::fail("a desktop number out of its range was taken");
  if (settings->desktopFillRate != desktop.at("fillRate").get<double>() ||
      settings->desktopLatencySeconds != desktop.at("latencySeconds").get<double>())
    fuzz::fail("a desktop number is not the file's");
  return 0;
}
