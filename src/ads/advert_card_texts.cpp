#include "ads/advert_card_texts.h"

#include <string>

#include "menu/text_keys.h"

using namespace engine;

AdvertCardTexts localisedAdvertCard() {
  Localisation& l = localisation();
  // A card can open before any scene of the run has switched the package to the stored
  // language (a return to the game during the splash): switch it as a scene start would.
  const std::string stored = prefs().getString("Language");
  if (l.knows(stored)) l.setCurrentLanguage(stored);
  auto text = [&l](std::string_view key) { return l.text(std::string(key)); };
  return {text(kKeyAdvertTitle), text(kKeyAdvertBody), text(kKeyAdvertHint), text(kKeyAdvertCountdown), l.currentLanguage()};
}
