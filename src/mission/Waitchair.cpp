#include "mission/Waitchair.h"

#include "mission/GamePlay.h"
#include "platform/core/script_fields.h"

void Waitchair::start() {
  _waitchairFree = true;
  GamePlay::chairlist.push_back(entity());
}

void Waitchair::declare(engine::ScriptDecl<Waitchair>& d) { d.field("_waitchairFree", &Waitchair::_waitchairFree); }
