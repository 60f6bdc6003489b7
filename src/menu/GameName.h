#pragma once
// The menu's title picture: the game's name written in the current language. A stored code
// that is none of the fifteen leaves the picture the scene gives it.
#include <string>

#include "platform/platform.h"

class GameName : public engine::ScriptOf<GameName> {
 public:
  static constexpr const char* kTypeName = "GameName";
  static void declare(engine::ScriptDecl<GameName>& d);

  // The title's sprite in each language.
  std::string eng, chinas, chinat, fran, german, hindi, itly, japan, koria, polandL, prtgl, rusn, spainO, thaiO, viyat;

  void update() override;
};
