#pragma once
// The desktop advert card's lines in the player's language. The card is the engine's and
// knows no keys: it asks for these each time it opens.
#include "platform/platform.h"

engine::AdvertCardTexts localisedAdvertCard();
