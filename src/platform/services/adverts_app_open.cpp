/*
 * Keeps one app-open advert loaded ahead, with three flags that follow the source's events. After
 * a dismissal or a failed show the next load starts by itself; after a failed load it waits for
 * another loadAd.
 */
#include "platform/services/adverts_app_open.h"

#include "platform/core/log.h"

namespace engine {

AppOpenAdverts::AppOpenAdverts(AppOpenSource& source, std::string adUnitId)
    : source_(source), adUnitId_(std::move(adUnitId)) {
  source_.events.loaded = [this] {
    loading_ = false;
    available_ = true;
  };
  source_.events.failedToLoad = [this](const std::string& error) {
    loading_ = false;
    logDebug("app-open advert not loaded: " + error);
  };
  source_.events.dismissed = [this] { reload(); };
  source_.events.failedToShow = [this](const std::string& error) {
    logDebug("app-open advert not shown: " + error);
    reload();
  };
}

void AppOpenAdverts::loadAd(ScreenOrientation orientation) {
  orientation_ = orientation;
  if (loading_ || available_ || showing_) return;
  loading_ = true;
  source_.load(adUnitId_, orientation);
}

void AppOpenAdverts::showAdIfAvailable() {
  if (!available_ || showing_) return;
  showing_ = true;
  source_.show();
}

void AppOpenAdverts::reload() {
  showing_ = false;
  available_ = false;
  // Both flags must be down by now, or loadAd would return without asking.
  loadAd(orientation_);
}

}  // namespace engine
