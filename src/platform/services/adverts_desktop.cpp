#include "platform/services/adverts_desktop.h"

namespace engine {

namespace {
const std::string kNoFill = "no fill";
// Requests that can be open at once, about: each network asks for one advert at a time.
constexpr size_t kRoom = 8;
}

// Needs a shared_ptr owner, as weak_from_this finds nothing without one. Callbacks hold weak
// pointers, so an object dropped while a request or an event is waiting is skipped.
class DesktopAdverts::Interstitial : public FirstNetworkInterstitial, public std::enable_shared_from_this<Interstitial> {
 public:
  Interstitial(DesktopAdverts& owner, First& network) : owner_(owner), network_(network) {}
  void loadAd(const AdRequest&) override {
    std::weak_ptr<Interstitial> me = weak_from_this();
    owner_.request([me](bool filled) {
      if (auto self = me.lock()) self->answered(filled);
    });
  }
  void show() override {
    if (!loaded_) return;  // the first network shows nothing it has not loaded
    std::weak_ptr<Interstitial> me = weak_from_this();
    // When another advert holds the card, the show ends here with no event and loaded_ stays set,
    // so a later show can still use this advert.
    if (!owner_.card_.open([me] {
          if (auto self = me.lock()) self->emit(&FirstInterstitialEvents::closed);
        }))
      return;
    loaded_ = false;
    emit(&FirstInterstitialEvents::opening);
  }
  bool isLoaded() const override { return loaded_; }

 private:
  void answered(bool filled) {
    // Changes before the event is delivered, so isLoaded can be true a little ahead of the loaded
    // handler. An unfilled answer also clears an advert loaded earlier.
    loaded_ = filled;
    std::weak_ptr<Interstitial> me = weak_from_this();
    network_.report([me, filled] {
      auto self = me.lock();
      if (!self) return;
      if (filled && self->events.loaded) self->events.loaded();
      if (!filled && self->events.failedToLoad) self->events.failedToLoad(kNoFill);
    });
  }
  void emit(std::function<void()> FirstInterstitialEvents::*event) {
    std::weak_ptr<Interstitial> me = weak_from_this();
    network_.report([me, event] {
      if (auto self = me.lock())
        if (self->events.*event) (self->events.*event)();
    });
  }
  DesktopAdverts& owner_;
  First& network_;
  bool loaded_ = false;
};

DesktopAdverts::DesktopAdverts(AdvertCard& card, double fillRate, double latencySeconds, uint32_t seed)
    : card_(card), fillRate_(fillRate), latency_(latencySeconds) {
  random_.seed(seed);
  pending_.reserve(kRoom);
  due_.reserve(kRoom);
}

void DesktopAdverts::request(std::function<void(bool filled)> done) { pending_.push_back({now_ + latency_, std::move(done)}); }

template <class Source>
void DesktopAdverts::answerLoad(Source& source, bool& loaded) {
  request([&source, &loaded](bool filled) {
    loaded = filled;
    source.report([&source, filled] {
      if (filled && source.events.loaded) source.events.loaded();
      if (!filled && source.events.failedToLoad) source.events.failedToLoad(kNoFill);
    });
  });
}

void DesktopAdverts::advance(double seconds) {
  now_ += seconds;
  for (auto it = pending_.begin(); it != pending_.end();)
    if (it->due <= now_ + 1e-9) {
      due_.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  // Runs after the scan, so a callback that makes a new request adds to pending_ without upsetting
  // the loop over it. A fill rate of 0 fills nothing and draws no random number.
  for (auto& p : due_) p.done(fillRate_ > 0 && random_.value() < fillRate_);
  due_.clear();
}

// ---- first network ----

void DesktopAdverts::First::initialize(std::function<void()> onComplete) {
  report([done = std::move(onComplete)] {
    if (done) done();
  });
}

std::shared_ptr<FirstNetworkInterstitial> DesktopAdverts::First::createInterstitial(const std::string&) {
  return std::make_shared<Interstitial>(owner_, *this);
}

// ---- second network ----

void DesktopAdverts::Second::initializeSdk() {
  report([this] {
    if (events.sdkInitialized) events.sdkInitialized();
  });
}

bool DesktopAdverts::Second::isInterstitialReady(const std::string& adUnitId) const {
  auto it = units_.find(adUnitId);
  return it != units_.end() && it->second;
}

void DesktopAdverts::Second::loadInterstitial(const std::string& adUnitId) {
  // A map's entries stay in place as others are added, so the pointer holds until the answer
  // comes. An existing unit keeps its flag, and an unfilled answer leaves it alone too.
  auto* unit = &*units_.try_emplace(adUnitId, false).first;
  owner_.request([this, unit](bool filled) {
    if (filled) {
      unit->second = true;
      report([this, unit] {
        if (events.interstitialLoaded) events.interstitialLoaded(unit->first);
      });
    } else {
      report([this, unit] {
        if (events.interstitialLoadFailed) events.interstitialLoadFailed(unit->first, kNoFill);
      });
    }
  });
}

void DesktopAdverts::Second::showInterstitial(const std::string& adUnitId) {
  // Readiness is tested first, so an unready unit never opens the card. If the card is busy, the
  // failure is reported but the unit stays ready.
  bool opened = isInterstitialReady(adUnitId) && owner_.card_.open([this, adUnitId] {
    report([this, adUnitId] {
      if (events.interstitialHidden) events.interstitialHidden(adUnitId);
    });
  });
  if (!opened) {
    report([this, adUnitId] {
      if (events.interstitialDisplayFailed) events.interstitialDisplayFailed(adUnitId, "not ready");
    });
    return;
  }
  // The entry is sure to exist, since isInterstitialReady has just found it.
  units_.find(adUnitId)->second = false;
  report([this, adUnitId] {
    if (events.interstitialDisplayed) events.interstitialDisplayed(adUnitId);
  });
}

// ---- app-open adverts ----

void DesktopAdverts::AppOpen::load(const std::string&, ScreenOrientation) { owner_.answerLoad(*this, loaded_); }

void DesktopAdverts::AppOpen::show() {
  // A successful show reports nothing until the card closes; a busy card gives failedToShow and
  // leaves loaded_ set.
  bool opened = loaded_ && owner_.card_.open([this] {
    report([this] {
      if (events.dismissed) events.dismissed();
    });
  });
  if (!opened) {
    report([this] {
      if (events.failedToShow) events.failedToShow("nothing to show");
    });
    return;
  }
  loaded_ = false;
}

// ---- rewarded adverts ----

void DesktopAdverts::Rewarded::load(const std::string&) { owner_.answerLoad(*this, loaded_); }

void DesktopAdverts::Rewarded::show() {
  if (!loaded_ || !owner_.card_.openRewarded([this](bool watched) {
        report([this, watched] {
          if (watched && events.earnedReward) events.earnedReward();
          if (events.closed) events.closed();
        });
      }))
    return;
  loaded_ = false;
}

}  // namespace engine
