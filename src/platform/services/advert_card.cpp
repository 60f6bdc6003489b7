#include "platform/services/advert_card.h"

#include <cmath>
#include <string>

namespace engine {
namespace {

// UI units: the picture is 2 tall and 32/9 wide. Art is 750 px a UI unit.
constexpr float kArtPerUi = 750;
constexpr Rgba kInk{0.231f, 0.216f, 0.282f, 1};    // the outline tone, on the card's cream
constexpr Rgba kOnBand{1, 1, 1, 1};                // on the card's dark teal band
constexpr Rgba kMuted{0.27f, 0.30f, 0.33f, 1};     // still over 7:1 on the cream

std::string withSeconds(std::string text, int seconds) {
  const std::string mark = "{seconds}";
  if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), std::to_string(seconds));
  return text;
}

// Lines wrap inside the card's cream, and the title inside the band left of the cross.
constexpr float kTextWidth = 1.76f, kTitleWidth = 1.4f;

DrawText line(const std::string& text, const std::string& language, float y, float size, float width, Rgba color, bool bold = false) {
  DrawText t;
  t.text = text;
  t.language = language;
  t.y = y;
  t.size = size;
  t.wrapWidth = width;
  t.color = color;
  t.bold = bold;
  return t;
}

}  // namespace

bool AdvertCard::open(std::function<void()> onClosed) {
  return openAs(false, [done = std::move(onClosed)](bool) {
    if (done) done();
  });
}

bool AdvertCard::openRewarded(std::function<void(bool watchedToTheEnd)> onClosed) { return openAs(true, std::move(onClosed)); }

bool AdvertCard::openAs(bool rewarded, std::function<void(bool watchedToTheEnd)> onClosed) {
  if (showing_) return false;
  if (source_) texts_ = source_();
  showing_ = true;
  rewarded_ = rewarded;
  shownFor_ = 0;
  onClosed_ = std::move(onClosed);
  return true;
}

void AdvertCard::advance(double seconds) {
  if (!showing_) return;
  shownFor_ += seconds;
  if (shownFor_ >= kSeconds - 1e-9) finish(true);
}

void AdvertCard::close() { finish(false); }

void AdvertCard::finish(bool watchedToTheEnd) {
  if (!showing_) return;
  showing_ = false;
  auto done = std::move(onClosed_);
  onClosed_ = nullptr;
  if (done) done(watchedToTheEnd);
}

void AdvertCard::appendTo(RenderList& list) const {
  if (!showing_) return;
  DrawSprite backdrop;  // 210 x 90 px, stretched over the whole picture up to 21:9: the game is hidden
  backdrop.sprite = "ui/advert_backdrop";
  backdrop.space = Space::Ui;
  backdrop.scaleX = 42.0f / 9 * kArtPerUi / 210;
  backdrop.scaleY = 2 * kArtPerUi / 90;
  list.overlaySprites.push_back(backdrop);
  DrawSprite card;
  card.sprite = "ui/advert_card";
  card.space = Space::Ui;
  list.overlaySprites.push_back(card);
  DrawSprite cross;
  cross.sprite = "ui/advert_close";
  cross.space = Space::Ui;
  cross.x = 0.86f;
  cross.y = 0.47f;
  list.overlaySprites.push_back(cross);

  const std::string& lang = texts_.language;
  // A rewarded card without texts of its own says what any card says.
  const bool ownTexts = rewarded_ && !texts_.rewardedBody.empty();
  list.overlayTexts.push_back(line(texts_.title, lang, 0.47f, 0.13f, kTitleWidth, kOnBand, true));
  list.overlayTexts.push_back(line(ownTexts ? texts_.rewardedBody : texts_.body, lang, 0.1f, 0.085f, kTextWidth, kInk));
  list.overlayTexts.push_back(line(ownTexts ? texts_.rewardedHint : texts_.hint, lang, -0.22f, 0.075f, kTextWidth, kInk, true));
  const int seconds = static_cast<int>(std::ceil(secondsLeft() - 1e-9));
  list.overlayTexts.push_back(line(withSeconds(texts_.countdown, seconds), lang, -0.36f, 0.06f, kTextWidth, kMuted));
}

}  // namespace engine
