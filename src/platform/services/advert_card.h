#pragma once
// The desktop stand-in's full-screen advert: a card that says plainly that it is an advert,
// drawn over everything. It closes with a tap (or the back key) or after kSeconds of the
// clock that runs while it shows: real time in a window, whose game stands still meanwhile;
// game time in a headless run, whose frames go on. A rewarded advert's card says that its
// reward comes only at its end, and tells its caller whether the end was reached.
#include <functional>

#include "platform/backend/render_list.h"
#include "platform/services/advert_settings.h"

namespace engine {

class AdvertCard {
 public:
  static constexpr double kSeconds = 5;

  void setTexts(AdvertCardTexts texts) { texts_ = std::move(texts); }
  // Asked for the texts each time a card opens, so that they are in the language of that
  // moment; without one the card says what setTexts gave it.
  void setTextSource(std::function<AdvertCardTexts()> source) { source_ = std::move(source); }
  // False, opening nothing, while a card already shows.
  bool open(std::function<void()> onClosed);
  // `onClosed` hears true when the card ran its full time, false when a tap closed it.
  bool openRewarded(std::function<void(bool watchedToTheEnd)> onClosed);
  bool showing() const { return showing_; }
  double secondsLeft() const { return showing_ ? kSeconds - shownFor_ : 0; }
  void advance(double seconds);
  // A tap or the back key: the card closes before its end.
  void close();
  // The card's picture, on top of whatever the list already holds.
  void appendTo(RenderList& list) const;

 private:
  bool openAs(bool rewarded, std::function<void(bool watchedToTheEnd)> onClosed);
  void finish(bool watchedToTheEnd);

  AdvertCardTexts texts_;
  std::function<AdvertCardTexts()> source_;
  std::function<void(bool)> onClosed_;
  bool rewarded_ = false;
  bool showing_ = false;
  double shownFor_ = 0;
};

}  // namespace engine
