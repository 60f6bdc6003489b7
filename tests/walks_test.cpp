// How the walks look: characters walking sideways face the way they go (a patient's side
// art looks right unless flipped, the nurse's looks left; the stations and routes set the
// flip), and no station's legs take a patient through the furniture.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <optional>
#include <sstream>

#include "mission/GamePlay.h"
#include "mission/mission_table.h"
#include "support/furniture.h"
#include "support/game_test.h"

namespace {

class Walks : public GameTest {};

// One unbroken stretch of moving sideways while facing the wrong way: from is the position before
// its first wrong frame, to the latest one, and flip the sprite's flipX when it began.
struct Walk {
  engine::Vec3 from, to;
  bool flip = false;
  int frames = 0;
};

TEST_F(Walks, EverySideWalkFacesTheWayItGoes) {
  std::vector<std::string> wrong;
  for (int mission : {4, 20, 40, 60}) {
    Session& s = startMission(mission);
    s.autoplay();
    struct Track {
      engine::EntityRef who;
      engine::Vec3 last;
      std::optional<Walk> backwards;
    };
    std::vector<Track> tracks;
    // Ends a character's wrong stretch and reports it if it is long enough. It runs at the first
    // frame that is right or is no side walk, so stretches are judged one by one: two of 0.3 units
    // with a good frame between them are not added up to 0.6.
    auto close = [&](Track& t) {
      if (!t.backwards) return;
      const Walk& w = *t.backwards;
      std::ostringstream o;
      o << "mission " << mission << " " << t.who->name << " flip " << w.flip << " from (" << w.from.x << ","
        << w.from.y << ") to (" << w.to.x << "," << w.to.y << "), " << w.frames << " frames";
      // A curve through a vertical stretch sways a little; only a real walk backwards counts.
      if (std::fabs(w.to.x - w.from.x) > 0.5f) wrong.push_back(o.str());
      t.backwards.reset();
    };
    // Two seconds past the level time at 60 frames a second; a levelTime of 90 would give 5520
    // frames.
    const long long frames = static_cast<long long>((missionRow(mission)->levelTime + 2) * 60);
    for (long long f = 0; f < frames; ++f) {
      s.frame();
      std::vector<engine::EntityRef> walkers(GamePlay::patientlist.begin(), GamePlay::patientlist.end());
      walkers.push_back(s.entity("nurse"));
      for (engine::EntityRef w : walkers) {
        if (!w) continue;
        auto t = std::find_if(tracks.begin(), tracks.end(), [&](const Track& k) { return k.who == w; });
        const engine::Vec3 now = w->position();
        if (t == tracks.end()) {
          // A character seen for the first time has no earlier position to compare with. The
          // iterator is end() here, so the rest of the round must be skipped.
          tracks.push_back({w, now, {}});
          continue;
        }
        const double dx = now.x - t->last.x;
        const engine::Vec3 from = t->last;
        t->last = now;
        const std::string& set = w->animator ? w->animator->controller() : std::string();
        // Movement below 0.001 units a frame counts as standing or walking up or down, where the
        // sign of dx says nothing about facing.
        if (!w->animator || !w->animator->enabled || set.find("side") == std::string::npos || std::fabs(dx) < 1e-3) {
          close(*t);
          continue;
        }
        // Sets with this prefix are drawn looking right and other side sets looking left; flipX
        // turns either round. A flipped patient looks left, so with dx = -0.02 both sides of the
        // comparison below are false and the frame is right.
        const bool artLooksRight = set.rfind("animations/side_", 0) == 0;
        const bool looksRight = artLooksRight != w->sprite->flipX;
        if (looksRight == (dx > 0)) {
          close(*t);
          continue;
        }
        // from is the position before this frame, so the step that opened the stretch is part of
        // its length.
        if (!t->backwards) t->backwards = Walk{from, now, w->sprite->flipX, 0};
        t->backwards->to = now;
        ++t->backwards->frames;
      }
    }
  }
  EXPECT_TRUE(wrong.empty()) << testing::PrintToString(wrong);
}

TEST_F(Walks, EveryStationsLegsKeepClearOfTheFurniture) {
  Session& s = startMission(40);
  const engine::Scene& scene = s.engine().scene();
  Furniture furniture(scene);
  // Furniture is found by sprite name, so a renamed sprite would drop out and the walks would pass
  // unhindered; the exact count stops that.
  ASSERT_EQ(furniture.count(), 7u) << "two chairs, two beds, the cupboard, the counter, the waiting chair";
  const engine::Vec3 bed1{-4.5f, 2.7f, 0}, bed2{-1.3f, 2.7f, 0};
  const engine::Vec3 chair1 = s.entity("DaigonistChair")->position(), chair2 = s.entity("DaigonistChair2")->position();
  // The walks out of the three rooms start where the paths into them end, so moving such a path
  // moves the start along with it.
  const engine::Vec3 room = endOf("D1-Dr2"), lab = endOf("sideLab"), theatre = endOf("D1-Ot2");
  const std::vector<std::string> out = {"Pharmacyfront", "Pharmacyside2", "Exitsideout"};
  // Takes the legs by value and appends the shared tail: two legs from a bed to the pharmacy and
  // the three of out make a walk of five.
  auto then = [](std::vector<std::string> legs, const std::vector<std::string>& more) {
    legs.insert(legs.end(), more.begin(), more.end());
    return legs;
  };
  const std::vector<std::pair<engine::Vec3, std::vector<std::string>>> walks = {
      {bed1, {"bed1-frontDR", "bed1-sideDRnear"}},        {bed1, {"bed1-frontLab", "bed1-sidelab"}},
      {bed1, {"bed1-frontOT", "bed1-sideOTnear"}},        {bed1, then({"B1-pharmacyfront", "B1-pharmacySide"}, out)},
      {bed2, {"bed2-frontDR", "bed2-sideDRnear"}},        {bed2, {"bed2-frontLab", "bed2-sidelab"}},
      {bed2, {"bed2-frontOT", "bed2-sideOTnear"}},        {bed2, then({"B2-pharmacyfront", "B2-pharmacySide"}, out)},
      {chair1, {"D1-Dr1", "D1-Dr2"}},                     {chair1, {"FRONTLAB", "sideLab"}},
      {chair1, {"D1-OT1", "D1-Ot2"}},                     {chair1, {"frontbed1", "sidebed1", "backbed1"}},
      {chair1, {"frontbed", "sidebed", "backbed"}},       {chair2, {"D2-Dr1", "D2-Dr2"}},
      {chair2, {"D2FRONTLAB", "D2sideLab"}},              {chair2, {"D2-OT1", "D2-Ot2"}},
      {chair2, {"D2frontbed1", "D2sidebed1", "D2backbed1"}}, {chair2, {"D2frontbed2", "D2sidebed2", "D2backbed2"}},
      {room, then({"DRroom-Pharmacyside"}, out)},        {room, {"Room-sidelab"}},
      {room, {"Room-OT"}},                                {lab, then({"LAB-pharmacyside"}, out)},
      {theatre, then({"OT-Pharmacyside"}, out)},         {theatre, {"OT-Lab"}}};
  // Several walks share a start and their last legs, so the first leg is what tells them apart in
  // a failure.
  for (const auto& [from, legs] : walks) EXPECT_EQ(furniture.walk(from, legs), "") << "from " << legs.front();
}

}  // namespace
