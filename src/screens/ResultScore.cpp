#include "screens/ResultScore.h"

#include <string>

#include "mission/GamePlay.h"

void ResultScore::update() {
  std::string s = std::to_string(GamePlay::sickScore);
  std::string t = std::to_string(GamePlay::instance().targetScore);
  if (score->text != s) score->text = s;
  if (target->text != t) target->text = t;
}
