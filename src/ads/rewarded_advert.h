#pragma once
// The rewarded advert behind the failure panel's extra-time offer: asked for when a mission
// that offers extra time starts, so that it is there when the panel comes in.
#include <functional>

// Asks the network for one, unless one is loaded already.
void loadRewardedAdvert();
// Whether one can be shown now: the offer is made only then.
bool rewardedAdvertReady();
// Shows the loaded one; `closed` hears, once it is gone, whether the player watched it to
// its end. False, hearing nothing, when none is ready.
bool showRewardedAdvert(std::function<void(bool watchedToTheEnd)> closed);
