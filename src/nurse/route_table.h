#pragma once
// The nurse's walks between the cupboard, the two diagnostic chairs and the two beds: every
// leg of every route, in the order walked, then the steps that end a route. Each row is a
// named step of the nurse; the first leg of a route (the one an order starts) names
// nurse::startRoute as its extra.
#include <string_view>

#include "mission/walk_chain.h"
#include "nurse/nurse.h"

namespace nurse_routes {

using chain::kBackward, chain::kForward, chain::kKeep, chain::kOff, chain::kOn;
using Leg = chain::Leg<nurse>;
constexpr auto kStart = &nurse::startRoute;

// step, look, path, reversed, seconds, flip, tag, draw order, next step, extra
inline constexpr Leg kLegs[] = {
    // 1: chair 1 to the cupboard
    {"nurseAlmiraMovement", "nurseFront", "D1-1", kForward, 0.3f, kKeep, nullptr, kKeep, "for2", kStart},
    {"for2", "side_0", "D1-2", kForward, 0.7f, kOn, nullptr, kKeep, "for3", nullptr},
    {"for3", "nurseBack_0", "D1-3", kForward, 0.3f, kKeep, nullptr, kKeep, "spControl", nullptr},
    // 2: the cupboard to chair 1
    {"nurseReverseAlmiraMovement", "nurseFront", "D1-3", kBackward, 0.3f, kKeep, nullptr, 2, "for2back", kStart},
    {"for2back", "side_0", "D1-2", kBackward, 0.7f, kOff, nullptr, 2, "for1back", nullptr},
    {"for1back", "nurseBack_0", "D1-1", kBackward, 0.3f, kKeep, nullptr, kKeep, "chairTreatment", nullptr},
    // 3: chair 2 to the cupboard
    {"Chair2toAlmiraMovement", "nurseFront", "D2-1", kForward, 0.3f, kKeep, nullptr, kKeep, "nextfor2", kStart},
    {"nextfor2", "side_0", "D2-2", kForward, 0.7f, kOn, nullptr, kKeep, "nextfor3", nullptr},
    {"nextfor3", "nurseBack_0", "D2-3", kForward, 0.3f, kKeep, nullptr, kKeep, "spControl2", nullptr},
    // 4: the cupboard to chair 2
    {"almeeratochair2", "nurseFront", "D2-3", kBackward, 0.3f, kKeep, nullptr, 2, "chair2back", kStart},
    {"chair2back", "side_0", "D2-2", kBackward, 0.7f, kOff, nullptr, 2, "chair2back2", nullptr},
    {"chair2back2", "nurseBack_0", "D2-1", kBackward, 0.3f, kKeep, nullptr, kKeep, "chair2Treatment", nullptr},
    // 5: chair 1 to chair 2
    {"CHAIR1toCHAIR2", "nurseFront", "CH1-1", kForward, 0.4f, kKeep, nullptr, kKeep, "CHAIR2next", kStart},
    {"CHAIR2next", "side_0", "CH1-2", kForward, 0.6f, kOff, nullptr, kKeep, "CHAIR3next", nullptr},
    {"CHAIR3next", "nurseBack_0", "CH1-3", kForward, 0.4f, kKeep, nullptr, kKeep, "chairshift1", nullptr},
    // 6: chair 2 to chair 1
    {"CHAIR2toCHAIR1", "nurseFront", "CH1-3", kBackward, 0.4f, kKeep, nullptr, kKeep, "CHAIR1next", kStart},
    {"CHAIR1next", "side_0", "CH1-2", kBackward, 0.6f, kOn, nullptr, kKeep, "CHAIR11next", nullptr},
    {"CHAIR11next", "nurseBack_0", "CH1-1", kBackward, 0.4f, kKeep, nullptr, kKeep, "chair1shift1", nullptr},
    // 7: chair 1 to bed 1
    {"Chair1ToBed1", "nurseFront", "D1-bed1Front", kForward, 1.0f, kKeep, nullptr, kKeep, "twobed", kStart},
    {"twobed", "side_0", "D1-bed1side", kForward, 1.0f, kOff, nullptr, kKeep, "threebed", nullptr},
    {"threebed", "nurseBack_0", "D1-bed1back", kForward, 1.0f, kKeep, nullptr, kKeep, "Treatmentbed1", nullptr},
    // 8: bed 1 to chair 1
    {"Bed1toChair1", "nurseFront", "D1-bed1back", kBackward, 0.5f, kOn, nullptr, kKeep, "twochair", kStart},
    {"twochair", "side_0", "D1-bed1side", kBackward, 0.5f, kKeep, nullptr, kKeep, "threechair", nullptr},
    {"threechair", "nurseBack_0", "D1-bed1Front", kBackward, 0.5f, kOn, nullptr, kKeep, "bed1tochair1final", nullptr},
    // 9: chair 1 to bed 2
    {"Chair1ToBed2", "nurseFront", "D1-bed2Front", kForward, 1.0f, kKeep, nullptr, kKeep, "twobed2", kStart},
    {"twobed2", "side_0", "D1-bed2side", kForward, 1.0f, kOff, nullptr, kKeep, "threebed_2", nullptr},
    {"threebed_2", "nurseBack_0", "D1-bed2back", kForward, 1.0f, kKeep, nullptr, kKeep, "Treatmentbed2", nullptr},
    // 10: bed 2 to chair 1
    {"Bed2toChair1", "nurseFront", "D1-bed2back", kBackward, 0.5f, kKeep, nullptr, kKeep, "twochair2", kStart},
    {"twochair2", "side_0", "D1-bed2side", kBackward, 0.5f, kOn, nullptr, 2, "threechair2", nullptr},
    {"threechair2", "nurseBack_0", "D1-bed2Front", kBackward, 0.5f, kOn, nullptr, kKeep, "bed2tochair1final2", nullptr},
    // 11: chair 2 to bed 1
    {"Chair2ToBed1", "nurseFront", "D2-bed1Front", kForward, 1.0f, kKeep, nullptr, kKeep, "chair2twobed", kStart},
    {"chair2twobed", "side_0", "D2-bed1side", kForward, 1.0f, kOff, nullptr, kKeep, "chair2threebed", nullptr},
    {"chair2threebed", "nurseBack_0", "D2-bed1back", kForward, 1.0f, kKeep, nullptr, kKeep, "chair2Treatmentbed1", nullptr},
    // 12: bed 1 to chair 2
    {"Bed1toChair2", "nurseFront", "D2-bed1back", kBackward, 0.5f, kOn, nullptr, kKeep, "chair2", kStart},
    {"chair2", "side_0", "D2-bed1side", kBackward, 0.5f, kKeep, nullptr, kKeep, "mychair2", nullptr},
    {"mychair2", "nurseBack_0", "D2-bed1Front", kBackward, 0.5f, kOn, nullptr, kKeep, "bed1tochair2final", nullptr},
    // 13: chair 2 to bed 2
    {"Chair2ToBed2", "nurseFront", "D2-bed2Front", kForward, 1.0f, kKeep, nullptr, kKeep, "Chair2bed2", kStart},
    {"Chair2bed2", "side_0", "D2-bed2side", kForward, 1.0f, kOff, nullptr, kKeep, "c2threebed_2", nullptr},
    {"c2threebed_2", "nurseBack_0", "D2-bed2back", kForward, 1.0f, kKeep, nullptr, kKeep, "c2Treatmentbed2", nullptr},
    // 14: bed 2 to chair 2
    {"Bed2toChair2", "nurseFront", "D2-bed2back", kBackward, 0.5f, kKeep, nullptr, kKeep, "ch2twochair2", kStart},
    {"ch2twochair2", "side_0", "D2-bed2side", kBackward, 0.5f, kOn, nullptr, 2, "ch2threechair2", nullptr},
    {"ch2threechair2", "nurseBack_0", "D2-bed2Front", kBackward, 0.5f, kOn, nullptr, kKeep, "bed2tochair2final2", nullptr},
    // 15: the cupboard to bed 1
    {"AlmiraToBed1", "nurseFront", "almiraToBed1Front", kForward, 0.5f, kKeep, nullptr, kKeep, "Almiratwo", kStart},
    {"Almiratwo", "side_0", "almiraToBed1side", kForward, 2.0f, kOff, nullptr, kKeep, "Almirathree", nullptr},
    {"Almirathree", "nurseBack_0", "almiraToBed1Back", kForward, 0.5f, kKeep, nullptr, kKeep, "almirafinal", nullptr},
    // 16: bed 1 to the cupboard
    {"AlmiraToBed1Back", "nurseFront", "almiraToBed1Back", kBackward, 0.5f, kKeep, nullptr, kKeep, "Almiratwoback", kStart},
    {"Almiratwoback", "side_0", "almiraToBed1side", kBackward, 2.0f, kOn, nullptr, 2, "AlmirathreeBack", nullptr},
    {"AlmirathreeBack", "nurseBack_0", "almiraToBed1Front", kBackward, 0.5f, kKeep, nullptr, kKeep, "AlmirafourBackfinal", nullptr},
    // 17: the cupboard to bed 2
    {"AlmiraToBed2", "nurseFront", "almiraToBed2Front", kForward, 0.5f, kKeep, nullptr, kKeep, "Bedtwo", kStart},
    {"Bedtwo", "side_0", "almiraToBed2side", kForward, 2.0f, kOff, nullptr, kKeep, "Almirathree2", nullptr},
    {"Almirathree2", "nurseBack_0", "almiraToBed2Back", kForward, 0.5f, kKeep, nullptr, kKeep, "almirafinal2", nullptr},
    // 18: bed 2 to the cupboard
    {"AlmiraToBed2Back", "nurseFront", "almiraToBed2Back", kBackward, 0.5f, kOff, nullptr, kKeep, "AlmirathreeBack2", kStart},
    {"AlmirathreeBack2", "side_0", "almiraToBed2side", kBackward, 2.0f, kOn, nullptr, kKeep, "AlmirafourBack2", nullptr},
    {"AlmirafourBack2", "nurseBack_0", "almiraToBed2Front", kBackward, 0.5f, kKeep, nullptr, kKeep, "AlmirafourBackfinal2", nullptr},
    // 19: bed 1 to bed 2
    {"Bed1toBed2", "side_0", "bed1-bed2", kForward, 1.0f, kOn, nullptr, kKeep, "bedshift1", kStart},
    // 20: bed 2 to bed 1
    {"Bed2toBed1", "side_0", "bed1-bed2", kBackward, 1.0f, kOff, nullptr, kKeep, "bedshift2", kStart},
};

// The leg of that name; a name that no leg has does not compile.
consteval const Leg* leg(std::string_view name) {
  for (const Leg& l : kLegs)
    if (name == l.step) return &l;
  throw "no leg of that name";
}

// The first leg of the route from one place to another.
struct Route {
  nurse::Place from, to;
  const Leg* first;
};
using P = nurse::Place;
inline constexpr Route kRoutes[] = {
    {P::Chair1, P::Cupboard, leg("nurseAlmiraMovement")}, {P::Cupboard, P::Chair1, leg("nurseReverseAlmiraMovement")},
    {P::Chair2, P::Cupboard, leg("Chair2toAlmiraMovement")}, {P::Cupboard, P::Chair2, leg("almeeratochair2")},
    {P::Chair1, P::Chair2, leg("CHAIR1toCHAIR2")},         {P::Chair2, P::Chair1, leg("CHAIR2toCHAIR1")},
    {P::Chair1, P::Bed1, leg("Chair1ToBed1")},             {P::Bed1, P::Chair1, leg("Bed1toChair1")},
    {P::Chair1, P::Bed2, leg("Chair1ToBed2")},             {P::Bed2, P::Chair1, leg("Bed2toChair1")},
    {P::Chair2, P::Bed1, leg("Chair2ToBed1")},             {P::Bed1, P::Chair2, leg("Bed1toChair2")},
    {P::Chair2, P::Bed2, leg("Chair2ToBed2")},             {P::Bed2, P::Chair2, leg("Bed2toChair2")},
    {P::Cupboard, P::Bed1, leg("AlmiraToBed1")},           {P::Bed1, P::Cupboard, leg("AlmiraToBed1Back")},
    {P::Cupboard, P::Bed2, leg("AlmiraToBed2")},           {P::Bed2, P::Cupboard, leg("AlmiraToBed2Back")},
    {P::Bed1, P::Bed2, leg("Bed1toBed2")},                 {P::Bed2, P::Bed1, leg("Bed2toBed1")},
};

// The steps that end a route: where she now stands and whether her animator is switched
// off. She then hands over to the station there (nurse.cpp), or at the cupboard collects
// what was tapped last.
inline constexpr nurse::Arrival kArrivals[] = {
    {"spControl", P::Cupboard, true},
    {"spControl2", P::Cupboard, true},
    {"AlmirafourBackfinal", P::Cupboard, true},
    {"AlmirafourBackfinal2", P::Cupboard, true},
    {"chairTreatment", P::Chair1, false},
    {"bed1tochair1final", P::Chair1, true},
    {"bed2tochair1final2", P::Chair1, true},
    {"chair1shift1", P::Chair1, true},
    {"chair2Treatment", P::Chair2, false},
    {"chairshift1", P::Chair2, true},
    {"bed1tochair2final", P::Chair2, true},
    {"bed2tochair2final2", P::Chair2, true},
    {"almirafinal", P::Bed1, true},
    {"Treatmentbed1", P::Bed1, true},
    {"chair2Treatmentbed1", P::Bed1, true},
    {"bedshift2", P::Bed1, true},
    {"almirafinal2", P::Bed2, true},
    {"Treatmentbed2", P::Bed2, true},
    {"c2Treatmentbed2", P::Bed2, true},
    {"bedshift1", P::Bed2, true},
};

}  // namespace nurse_routes
