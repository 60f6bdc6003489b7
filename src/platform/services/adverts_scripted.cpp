#include "platform/services/adverts_scripted.h"

namespace engine {

size_t ScriptedAdverts::count(const std::string& prefix) const {
  size_t n = 0;
  for (const auto& c : calls_)
    if (c.rfind(prefix, 0) == 0) ++n;
  return n;
}

// ---- first network ----

void ScriptedAdverts::First::initialize(std::function<void()> onComplete) {
  owner_.note("first.initialize");
  onComplete_ = std::move(onComplete);
}

void ScriptedAdverts::First::completeInitialize() {
  // Copies the callback rather than moving it, so completion can be played more than once. Before
  // initialize it is empty and the event does nothing.
  report([done = onComplete_] {
    if (done) done();
  });
}

void ScriptedAdverts::First::setRequestConfiguration(const RequestConfiguration& c) {
  owner_.note(std::string("first.setRequestConfiguration childDirected=") + (c.tagForChildDirectedTreatment ? "true" : "false"));
}

std::shared_ptr<FirstNetworkInterstitial> ScriptedAdverts::First::createInterstitial(const std::string& adUnitId) {
  owner_.note("first.createInterstitial " + adUnitId);
  // The number is the size before the push, so the first interstitial is 0. The list shares
  // ownership, so a test can still drive an object the game has let go.
  made_.push_back(std::make_shared<Interstitial>(owner_, static_cast<int>(made_.size())));
  return made_.back();
}

void ScriptedAdverts::Interstitial::loadAd(const AdRequest&) { owner_.note("first.interstitial " + std::to_string(number_) + " loadAd"); }

void ScriptedAdverts::Interstitial::show() {
  owner_.note("first.interstitial " + std::to_string(number_) + " show");
  // Showing does not check that anything was loaded, and it reports nothing: the test calls open
  // and close for that.
  loaded_ = false;  // an interstitial shows once
}

void ScriptedAdverts::Interstitial::succeedLoad() {
  loaded_ = true;
  emit(&FirstInterstitialEvents::loaded);
}

void ScriptedAdverts::Interstitial::failLoad(const std::string& error) {
  loaded_ = false;
  // Posts by hand because emit handles only events without arguments. The error is copied, as the
  // caller's text may be gone by delivery.
  std::weak_ptr<Interstitial> me = weak_from_this();
  owner_.first_.report([me, error] {
    if (auto self = me.lock())
      if (self->events.failedToLoad) self->events.failedToLoad(error);
  });
}

void ScriptedAdverts::Interstitial::open() { emit(&FirstInterstitialEvents::opening); }
void ScriptedAdverts::Interstitial::close() { emit(&FirstInterstitialEvents::closed); }

void ScriptedAdverts::Interstitial::emit(std::function<void()> FirstInterstitialEvents::*event) {
  std::weak_ptr<Interstitial> me = weak_from_this();
  owner_.first_.report([me, event] {
    // The handler is looked up at delivery, so one assigned after the event was posted is the one
    // that runs.
    if (auto self = me.lock())
      if (self->events.*event) (self->events.*event)();
  });
}

// ---- second network ----

void ScriptedAdverts::Second::setSdkKey(const std::string& key) { owner_.note("second.setSdkKey " + key); }
void ScriptedAdverts::Second::setUserId(const std::string& userId) { owner_.note("second.setUserId " + userId); }
void ScriptedAdverts::Second::initializeSdk() { owner_.note("second.initializeSdk"); }
void ScriptedAdverts::Second::loadInterstitial(const std::string& adUnitId) { owner_.note("second.loadInterstitial " + adUnitId); }

bool ScriptedAdverts::Second::isInterstitialReady(const std::string& adUnitId) const {
  // Even a query is noted, so repeated polling shows up in the counts.
  owner_.note("second.isInterstitialReady " + adUnitId);
  return ready_.count(adUnitId) != 0;
}

void ScriptedAdverts::Second::showInterstitial(const std::string& adUnitId) {
  owner_.note("second.showInterstitial " + adUnitId);
  // Erasing an id that is not ready does nothing, so such a show leaves the same note as a good
  // one. The test picks the outcome with display or failDisplay.
  ready_.erase(adUnitId);
}

void ScriptedAdverts::Second::completeInitialize() {
  report([this] {
    if (events.sdkInitialized) events.sdkInitialized();
  });
}

void ScriptedAdverts::Second::succeedLoad(const std::string& adUnitId) {
  ready_.insert(adUnitId);
  report([this, adUnitId] {
    if (events.interstitialLoaded) events.interstitialLoaded(adUnitId);
  });
}

void ScriptedAdverts::Second::failLoad(const std::string& adUnitId, const std::string& error) {
  // Leaves ready_ as it was: a unit made ready earlier stays ready, unlike the first network's
  // failLoad, which clears its flag.
  report([this, adUnitId, error] {
    if (events.interstitialLoadFailed) events.interstitialLoadFailed(adUnitId, error);
  });
}

void ScriptedAdverts::Second::display(const std::string& adUnitId) {
  // Only reports, like click and hide: ready_ was already cleared by showInterstitial.
  report([this, adUnitId] {
    if (events.interstitialDisplayed) events.interstitialDisplayed(adUnitId);
  });
}

void ScriptedAdverts::Second::click(const std::string& adUnitId) {
  report([this, adUnitId] {
    if (events.interstitialClicked) events.interstitialClicked(adUnitId);
  });
}

void ScriptedAdverts::Second::hide(const std::string& adUnitId) {
  report([this, adUnitId] {
    if (events.interstitialHidden) events.interstitialHidden(adUnitId);
  });
}

void ScriptedAdverts::Second::failDisplay(const std::string& adUnitId, const std::string& error) {
  report([this, adUnitId, error] {
    if (events.interstitialDisplayFailed) events.interstitialDisplayFailed(adUnitId, error);
  });
}

// ---- app-open adverts ----

void ScriptedAdverts::AppOpen::load(const std::string& adUnitId, ScreenOrientation orientation) {
  owner_.note("appOpen.load " + adUnitId + (orientation == ScreenOrientation::Landscape ? " landscape" : " portrait"));
}

void ScriptedAdverts::AppOpen::show() { owner_.note("appOpen.show"); }

void ScriptedAdverts::AppOpen::succeedLoad() {
  // No ready flag is kept here; whoever handles the event must remember that an advert is loaded.
  report([this] {
    if (events.loaded) events.loaded();
  });
}

void ScriptedAdverts::AppOpen::failLoad(const std::string& error) {
  report([this, error] {
    if (events.failedToLoad) events.failedToLoad(error);
  });
}

void ScriptedAdverts::AppOpen::dismiss() {
  // With AppOpenAdverts listening, delivery of this event leads to a new load, so the next
  // "appOpen.load" note appears after the queue delivers, not right after this call.
  report([this] {
    if (events.dismissed) events.dismissed();
  });
}

void ScriptedAdverts::AppOpen::failShow(const std::string& error) {
  // AppOpenAdverts answers this one with a new load too, whereas failLoad leads to none.
  report([this, error] {
    if (events.failedToShow) events.failedToShow(error);
  });
}

// ---- rewarded adverts ----

void ScriptedAdverts::Rewarded::load(const std::string& adUnitId) { owner_.note("rewarded.load " + adUnitId); }

void ScriptedAdverts::Rewarded::show() {
  owner_.note("rewarded.show");
  loaded_ = false;
}

void ScriptedAdverts::Rewarded::succeedLoad() {
  loaded_ = true;
  report([this] {
    if (events.loaded) events.loaded();
  });
}

void ScriptedAdverts::Rewarded::failLoad(const std::string& error) {
  loaded_ = false;
  report([this, error] {
    if (events.failedToLoad) events.failedToLoad(error);
  });
}

void ScriptedAdverts::Rewarded::watchToTheEnd() {
  report([this] {
    if (events.earnedReward) events.earnedReward();
  });
  reportClosed();
}

void ScriptedAdverts::Rewarded::closeEarly() { reportClosed(); }

void ScriptedAdverts::Rewarded::reportClosed() {
  report([this] {
    if (events.closed) events.closed();
  });
}

}  // namespace engine
