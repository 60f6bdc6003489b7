#include "mission/GoalBanner.h"

#include <string>

#include "mission/GamePlay.h"
#include "mission/clock_text.h"
#include "mission/mission_state.h"
#include "mission/mission_table.h"
#include "mission/station_debut.h"
#include "mission/text_fill.h"
#include "platform/core/script_fields.h"

using namespace engine;

namespace {

const char* stationKey(Station s) {
  switch (s) {
    case Station::bed: return "new station bed";
    case Station::examinationRoom: return "new station examination room";
    case Station::laboratory: return "new station laboratory";
    case Station::operationTheatre: return "new station operation theatre";
  }
  return "";
}

// The band's height for the goal alone, of the height that holds two lines.
constexpr float kOneLineBand = 0.6f;
constexpr float kLineGap = 19;  // virtual pixels each line stands off the band's middle

}  // namespace

void GoalBanner::start() {
  const int mission = missionState().number;
  if (mission < 2 || !missionRow(mission)) {
    self().setActive(false);
    return;
  }
  restY_ = self().localPosition.y;
  std::string lines;
  for (Station s : stationsFirstNeededIn(mission)) lines += (lines.empty() ? "" : "\n") + localisation().text(stationKey(s));
  station->text = lines;
  if (lines.empty()) {
    band->localScale.y *= kOneLineBand;
    goal.entity()->localPosition.y = 0;
  } else {
    goal.entity()->localPosition.y = kLineGap;
    station.entity()->localPosition.y = -kLineGap;
  }
}

void GoalBanner::update() {
  if (shownAt_ < 0) {
    // Read once the controller has set the mission up: the clock it runs, with any extra time.
    shownAt_ = game().time();
    const GamePlay& play = GamePlay::instance();
    const std::string text = fillIn(localisation().text("goal banner"), "{target}", std::to_string(play.targetScore));
    goal->text = fillIn(text, "{time}", clockText(play.levelTime + play.timecal));
  }
  const float after = static_cast<float>(game().time() - shownAt_) - seconds;
  if (after <= 0) return;
  const float u = slideSeconds > 0 ? after / slideSeconds : 1;
  if (u >= 1) {
    self().localPosition.y = restY_ + slideBy;
    self().setActive(false);
    return;
  }
  self().localPosition.y = restY_ + slideBy * u * u;  // eases in: it leaves without a jolt
}

void GoalBanner::declare(engine::ScriptDecl<GoalBanner>& d) {
  d.field("goal", &GoalBanner::goal)
      .field("station", &GoalBanner::station)
      .field("band", &GoalBanner::band)
      .field("seconds", &GoalBanner::seconds)
      .field("slideSeconds", &GoalBanner::slideSeconds)
      .field("slideBy", &GoalBanner::slideBy);
}
