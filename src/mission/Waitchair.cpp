/*
 * At start the chair becomes free and joins GamePlay's chairlist.
 */
#include "mission/Waitchair.h"

#include "mission/GamePlay.h"

void Waitchair::start() {
  _waitchairFree = true;
  GamePlay::chairlist.push_back(entity());
}
