// The nurse's twenty routes on the real hospital scene: the legs join up from her spot at one
// place to her spot at the next, keep clear of the furniture and face the way they go, each route takes its time and
// ends with her place set, the looks that carry over between routes, and pausing mid-walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "nurse/nurse.h"
#include "nurse/route_table.h"
#include "screens/pause.h"
#include "support/furniture.h"
#include "support/game_test.h"

namespace {

using engine::EntityRef;
using engine::Vec3;

// Position codes of OnCompleteMovement.
enum Place { Chair1 = 0, Cupboard = 1, Bed1 = 2, Bed2 = 3, Chair2 = 4 };
const char* placeName(Place p) {
  static const char* names[] = {"chair 1", "cupboard", "bed 1", "bed 2", "chair 2"};
  return names[p];
}

struct Leg {
  std::string path;
  bool reversed;
  std::string look;  // animation set
  int flip;          // 1 true, 0 false, -1 unchanged
};
// The legs of each route, in the order walked, as the nurse walks them; route k is the k-th
// run of legs that begins with a route's start.
std::map<int, std::vector<Leg>> legsByRoute() {
  std::map<int, std::vector<Leg>> out;
  int route = 0;
  for (const auto& leg : nurse_routes::kLegs) {
    if (leg.extra == &nurse::startRoute) ++route;
    out[route].push_back({leg.path, leg.reversed, leg.look, leg.flip});
  }
  return out;
}

struct RouteCase {
  int route;
  const char* first;  // the step an order starts
  Place from, to;
  double seconds;
  bool animatorRunsOnArrival;  // only the walks from the cupboard to a chair leave it on
};
const RouteCase kRoutes[] = {
    {1, "nurseAlmiraMovement", Chair1, Cupboard, 1.3, false},
    {2, "nurseReverseAlmiraMovement", Cupboard, Chair1, 1.3, true},
    {3, "Chair2toAlmiraMovement", Chair2, Cupboard, 1.3, false},
    {4, "almeeratochair2", Cupboard, Chair2, 1.3, true},
    {5, "CHAIR1toCHAIR2", Chair1, Chair2, 1.4, false},
    {6, "CHAIR2toCHAIR1", Chair2, Chair1, 1.4, false},
    {7, "Chair1ToBed1", Chair1, Bed1, 3, false},
    {8, "Bed1toChair1", Bed1, Chair1, 1.5, false},
    {9, "Chair1ToBed2", Chair1, Bed2, 3, false},
    {10, "Bed2toChair1", Bed2, Chair1, 1.5, false},
    {11, "Chair2ToBed1", Chair2, Bed1, 3, false},
    {12, "Bed1toChair2", Bed1, Chair2, 1.5, false},
    {13, "Chair2ToBed2", Chair2, Bed2, 3, false},
    {14, "Bed2toChair2", Bed2, Chair2, 1.5, false},
    {15, "AlmiraToBed1", Cupboard, Bed1, 3, false},
    {16, "AlmiraToBed1Back", Bed1, Cupboard, 3, false},
    {17, "AlmiraToBed2", Cupboard, Bed2, 3, false},
    {18, "AlmiraToBed2Back", Bed2, Cupboard, 3, false},
    {19, "Bed1toBed2", Bed1, Bed2, 1, false},
    {20, "Bed2toBed1", Bed2, Bed1, 1, false},
};

float distance(Vec3 a, Vec3 b) { return (a - b).length(); }

class NurseRoutes : public GameTest {
 protected:
  const std::vector<Vec3>& path(const std::string& name) {
    const std::vector<Vec3>* p = session().engine().scene().path(name);
    if (!p) throw std::runtime_error("no path " + name);
    return *p;
  }
  // Her spot at each place: where the legs that reach it end.
  Vec3 spot(Place p) {
    switch (p) {
      case Chair1:
        return path("D1-1").front();
      case Cupboard:
        return path("D1-3").back();
      case Chair2:
        return path("CH1-3").back();
      case Bed1:
        return path("D1-bed1back").back();
      case Bed2:
        return path("bed1-bed2").back();
    }
    return {};
  }
  nurse& her() { return session().script<nurse>("nurse"); }
  EntityRef herEntity() { return session().entity("nurse"); }
  // Stands her still at `p`, as an arrival there would.
  void standAt(Place p) {
    herEntity()->setPosition(spot(p));
    her().OnCompleteMovement(p);
    her().StopRepeatMovement = true;
  }
  std::array<bool, 5> placeFlags() {
    return {nurse::_IsonChair1(), nurse::_IsonEventry(), nurse::_IsonBed1(), nurse::_IsonBed2(), nurse::_IsonChair2()};
  }
};

TEST_F(NurseRoutes, LegsJoinUpFromSpotToSpotKeepClearOfTheFurnitureAndFaceTheirWay) {
  startMission(12);
  EXPECT_LT(distance(herEntity()->position(), spot(Chair1)), 1e-4f) << "the scene puts her at chair 1";
  auto legs = legsByRoute();
  ASSERT_EQ(legs.size(), 20u);
  Furniture furniture(session().engine().scene());
  furniture.keepWithin(-13, -7.5f, 9.8f, 3.3f);  // between the walls, in front of the back wall
  ASSERT_EQ(furniture.count(), 7u) << "two chairs, two beds, the cupboard, the counter, the waiting chair";
  for (const RouteCase& r : kRoutes) {
    SCOPED_TRACE("route " + std::to_string(r.route) + " " + placeName(r.from) + " to " + placeName(r.to));
    Vec3 at = spot(r.from);
    int flip = -1;
    for (const Leg& leg : legs[r.route]) {
      SCOPED_TRACE(leg.path + (leg.reversed ? " reversed" : ""));
      std::vector<Vec3> pts = path(leg.path);
      if (leg.reversed) std::reverse(pts.begin(), pts.end());
      // A move starts where she stands; the leg must start there too, or she would cut a
      // corner that no path shows.
      EXPECT_LT(distance(pts.front(), at), 1e-4f);
      pts.insert(pts.begin(), at);
      EXPECT_EQ(furniture.curve(pts, pts.back()), "");
      if (leg.flip >= 0) flip = leg.flip;
      // Her side art looks left unflipped; a side leg must face the way it goes.
      if (leg.look == "side_0") {
        const float dx = pts.back().x - at.x;
        EXPECT_GE(flip, 0) << "a side leg whose flip the route leaves to chance";
        EXPECT_GT(std::abs(dx), 0.1f) << "a side leg with no way to face";
        EXPECT_EQ(dx > 0, flip == 1) << "walks backwards by " << dx;
      }
      at = pts.back();
    }
    EXPECT_LT(distance(at, spot(r.to)), 1e-4f) << "ends off her spot";
  }
}

TEST_F(NurseRoutes, EachRouteTakesItsTimeAndEndsWithHerPlaceSet) {
  for (const RouteCase& r : kRoutes) {
    SCOPED_TRACE("route " + std::to_string(r.route) + " (" + r.first + ")");
    startMission(12);
    standAt(r.from);
    // The cupboard's arrival collects the equipment tapped last.
    her().myTreatmentObjects = her().thermo;
    engine::runStep(*herEntity(), r.first);

    EXPECT_FALSE(her().StopRepeatMovement);
    EXPECT_EQ(placeFlags(), (std::array<bool, 5>{})) << "no place while she walks";
    EXPECT_TRUE(herEntity()->animator->enabled);
    long long frames = 0;
    float longestStep = 0;
    Vec3 last = herEntity()->position();
    while (!her().StopRepeatMovement && frames < 600) {
      session().frame();
      ++frames;
      longestStep = std::max(longestStep, distance(herEntity()->position(), last));
      last = herEntity()->position();
    }
    // Each leg after the first begins in the frame after the previous one ended.
    EXPECT_NEAR(frames / 60.0, r.seconds, 3.5 / 60);
    EXPECT_LT(longestStep, 0.4f) << "she jumped";
    EXPECT_LT(distance(herEntity()->position(), spot(r.to)), 1e-3f);
    std::array<bool, 5> expected{};
    expected[r.to] = true;
    EXPECT_EQ(placeFlags(), expected);
    EXPECT_EQ(herEntity()->animator->enabled, r.animatorRunsOnArrival);
    if (r.to == Cupboard) {
      ASSERT_EQ(her().Eventrylist.size(), 1u) << "the arrival collects";
      EXPECT_EQ(her().Eventrylist[0], her().thermo);
    }
  }
}

// Her looks on each leg: the animation set, the flip and the draw order.
struct Look {
  std::string set;
  bool flip;
  int order;
  bool operator==(const Look&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Look& l) {
  return o << l.set << (l.flip ? " flipped" : "") << " order " << l.order;
}

TEST_F(NurseRoutes, FlipAndDrawOrderCarryOverWhereAStepLeavesThemUnchanged) {
  startMission(12);
  auto walkAndWatch = [&](const char* first) {
    std::vector<Look> seen;
    engine::runStep(*herEntity(), first);
    for (int i = 0; i < 400 && !her().StopRepeatMovement; ++i) {
      Look l{herEntity()->animator->controller(), herEntity()->sprite->flipX, herEntity()->sprite->sortingOrder};
      if (seen.empty() || !(seen.back() == l)) seen.push_back(l);
      session().frame();
    }
    return seen;
  };
  her().myTreatmentObjects = her().thermo;
  int startOrder = herEntity()->sprite->sortingOrder;
  ASSERT_NE(startOrder, 2) << "the scene's own draw order, so that the change shows";

  // To the cupboard: flipped for the side leg, draw order untouched.
  EXPECT_EQ(
      walkAndWatch("nurseAlmiraMovement"),
      (std::vector<Look>{{"nurseFront", false, startOrder}, {"side_0", true, startOrder}, {"nurseBack_0", true, startOrder}}));
  // Back to chair 1: the first leg keeps the flip the last route left; the order becomes 2.
  EXPECT_EQ(walkAndWatch("nurseReverseAlmiraMovement"),
            (std::vector<Look>{{"nurseFront", true, 2}, {"side_0", false, 2}, {"nurseBack_0", false, 2}}));
  // And stays 2 on later routes that never set it.
  standAt(Bed1);
  EXPECT_EQ(walkAndWatch("Bed1toBed2"), (std::vector<Look>{{"side_0", true, 2}}));
  EXPECT_EQ(walkAndWatch("Bed2toBed1"), (std::vector<Look>{{"side_0", false, 2}}));
  EXPECT_EQ(session().engine().scene().path("bed1-bed2")->front(), spot(Bed1)) << "one leg, walked both ways";
}

TEST_F(NurseRoutes, PausingMidWalkFreezesHerAndTheSameWalkResumes) {
  Session& s = startMission(3);
  s.tap("thermometer");
  s.frame();
  ASSERT_FALSE(her().StopRepeatMovement) << "off to the cupboard";
  s.runSeconds(0.5);
  pause::_pause = true;
  s.frame();
  Vec3 frozen = herEntity()->position();
  s.runSeconds(2);
  EXPECT_EQ(herEntity()->position(), frozen);
  EXPECT_EQ(herEntity()->animator->speed, 0);
  EXPECT_FALSE(nurse::_IsonEventry());

  pause::_pause = false;
  long long frames = 0;
  while (!nurse::_IsonEventry() && frames < 300) {
    s.frame();
    ++frames;
  }
  // 1.3 s in all, 0.5 s of it walked before the pause.
  EXPECT_NEAR(frames / 60.0, 0.8, 4.0 / 60);
  EXPECT_LT(distance(herEntity()->position(), spot(Cupboard)), 1e-3f);
  s.runSeconds(1);
  ASSERT_EQ(her().Eventrylist.size(), 1u) << "arrived once, collected once";
  EXPECT_EQ(her().Eventrylist[0], her().thermo);
}

}  // namespace
