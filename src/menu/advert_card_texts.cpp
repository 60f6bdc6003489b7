#include "menu/advert_card_texts.h"

#include <string>

#include "menu/text_keys.h"

using namespace engine;

AdvertCardTexts localisedAdvertCard() {
  Localisation& l = localisation();
  auto text = [&l](std::string_view key) { return l.text(std::string(key)); };
  return {text(kKeyAdvertTitle),      text(kKeyAdvertBody),         text(kKeyAdvertHint),        text(kKeyAdvertCountdown),
          l.currentLanguage(),        text(kKeyAdvertRewardedBody), text(kKeyAdvertRewardedHint)};
}
