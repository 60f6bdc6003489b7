/*
 * Wraps the engine's position move, the advert request and the mission reload, so the screens that
 * call them share one way of doing each.
 */
#include "screens/panel_moves.h"

#include "ads/InterstitialAdsManager_NEW.h"
#include "mission/GamePlay.h"
#include "screens/pause.h"

namespace flow {

void movePanel(engine::EntityRef panel, engine::Vec3 to, float seconds, int ease) {
  engine::MoveArgs m;
  m.position = to;
  m.time = seconds;
  m.easetype = ease;
  engine::moveToPosition(panel, m);
}

void askForInterstitial() {
  engine::logDebug("interstitial asked for by a level-flow screen");
  InterstitialAdsManager_NEW::_Interstitial_Ads_Manager->showInterstitial();
}

void reloadMission(const std::string& scene) {
  // The load waits for the end of the frame, so both resets below are done before the new scene
  // starts.
  engine::loadScene(scene);
  GamePlay::chairlist.clear();
  pause::_pause = false;
}

}  // namespace flow
