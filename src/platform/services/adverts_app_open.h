#pragma once
// The app-open advert package: one advert loaded ahead, shown when the player comes back to
// the game. It loads its next advert by itself once a shown one is dismissed or fails to
// show, with the orientation of the last load.
#include <string>

#include "platform/services/adverts.h"

namespace engine {

class AppOpenAdverts {
 public:
  AppOpenAdverts(AppOpenSource& source, std::string adUnitId);
  AppOpenAdverts(const AppOpenAdverts&) = delete;
  AppOpenAdverts& operator=(const AppOpenAdverts&) = delete;

  // A load while one is under way, loaded or showing asks for nothing more.
  void loadAd(ScreenOrientation orientation);
  // Shows the loaded advert, if there is one and none is showing.
  void showAdIfAvailable();
  bool isAdAvailable() const { return available_; }
  bool isShowing() const { return showing_; }

 private:
  void reload();
  AppOpenSource& source_;
  std::string adUnitId_;
  ScreenOrientation orientation_ = ScreenOrientation::Landscape;
  bool loading_ = false, available_ = false, showing_ = false;
};

}  // namespace engine
