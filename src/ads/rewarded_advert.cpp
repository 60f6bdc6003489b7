#include "ads/rewarded_advert.h"

#include <memory>

#include "mission/mission_state.h"
#include "platform/platform.h"

using namespace engine;

void loadRewardedAdvert() {
  RewardedAdverts& rewarded = adverts().rewarded();
  if (rewarded.isLoaded()) return;
  rewarded.events.loaded = [] { logDebug("rewarded advert ready to show"); };
  rewarded.events.failedToLoad = [](const std::string&) { logDebug("no rewarded advert this time"); };
  rewarded.load(advertSettings().rewardedAdUnitId);
}

bool rewardedAdvertReady() { return adverts().rewarded().isLoaded(); }

bool showRewardedAdvert(std::function<void(bool watchedToTheEnd)> closed) {
  RewardedAdverts& rewarded = adverts().rewarded();
  if (!rewarded.isLoaded()) return false;
  auto earned = std::make_shared<bool>(false);
  rewarded.events.earnedReward = [earned] { *earned = true; };
  rewarded.events.closed = [earned, closed = std::move(closed)] {
    // Back from an advert the game opened: no resume advert on top of it.
    missionState().backgroundAdvertDue = false;
    if (closed) closed(*earned);
  };
  rewarded.show();
  return true;
}
