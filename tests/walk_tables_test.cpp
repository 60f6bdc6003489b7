// The walk tables of the stations and the nurse: every leg's next step is a step of the
// script that owns the walk (a misspelt name would only fail when that walk is first
// walked), and every path a leg names is a path of the hospital scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nurse/route_table.h"
#include "stations/DaigonistChair.h"
#include "stations/DaigonistChair2.h"
#include "stations/DrRoom.h"
#include "stations/bed.h"
#include "stations/bed2.h"
#include "stations/dr_room_steps.h"
#include "stations/lab_steps.h"
#include "stations/myLab.h"
#include "stations/operationRoom.h"
#include "stations/theatre_steps.h"
#include "support/game_test.h"

namespace {

// What one walk's legs yield for checking. nextsNotDeclared collects only the offending step
// names, so a good table leaves it empty; paths are kept as names, to be looked up later in the
// scene of the running mission.
struct Table {
  std::string owner;
  std::vector<std::string> nextsNotDeclared;
  std::vector<std::string> paths;
};

// Script is given by the caller and decides whose declared steps count; Legs is deduced. The same
// legs can thus be checked against two owners, as kWayOut is for both chairs, since each script
// has to declare the steps itself.
template <class Script, class Legs>
void addTable(std::vector<Table>& out, const std::string& name, const Legs& legs) {
  const auto& steps = engine::scriptType<Script>().steps;
  Table t{name, {}, {}};
  for (const auto& leg : legs) {
    // A leg may have a null next or a null path; both are tested first, as a string cannot be
    // built from a null pointer.
    if (leg.next && !steps.contains(leg.next)) t.nextsNotDeclared.push_back(leg.next);
    if (leg.path) t.paths.push_back(leg.path);
  }
  out.push_back(std::move(t));
}

// The list is kept by hand: a new walk is checked only once it has a line here, paired with the
// script that runs it.
std::vector<Table> tables() {
  std::vector<Table> out;
  addTable<nurse>(out, "nurse", nurse_routes::kLegs);
  addTable<DaigonistChair>(out, "chair 1 in", chair_steps::kChair1WalkIn);
  addTable<DaigonistChair2>(out, "chair 2 in", chair_steps::kChair2WalkIn);
  addTable<DaigonistChair>(out, "chair 1 out", chair_steps::kWayOut);
  addTable<DaigonistChair2>(out, "chair 2 out", chair_steps::kWayOut);
  addTable<bed>(out, "bed 1 from chair 1", bed_steps::kBed1FromChair1);
  addTable<bed>(out, "bed 1 from chair 2", bed_steps::kBed1FromChair2);
  addTable<bed>(out, "bed 1 out", bed_steps::kBed1WayOut);
  addTable<bed2>(out, "bed 2 from chair 1", bed_steps::kBed2FromChair1);
  addTable<bed2>(out, "bed 2 from chair 2", bed_steps::kBed2FromChair2);
  addTable<bed2>(out, "bed 2 out", bed_steps::kBed2WayOut);
  addTable<DrRoom>(out, "examination room in", dr_room_steps::kWalkIn);
  addTable<DrRoom>(out, "examination room out", dr_room_steps::kWayOut);
  addTable<myLab>(out, "laboratory in", lab_steps::kWalkIn);
  addTable<myLab>(out, "laboratory out", lab_steps::kWayOut);
  addTable<operationRoom>(out, "theatre in", theatre_steps::kWalkIn);
  addTable<operationRoom>(out, "theatre out", theatre_steps::kWayOut);
  return out;
}

class WalkTables : public GameTest {};

TEST_F(WalkTables, EveryNextStepIsDeclaredAndEveryPathIsInTheScene) {
  Session& s = startMission(45);
  for (const Table& t : tables()) {
    SCOPED_TRACE(t.owner);
    EXPECT_EQ(t.nextsNotDeclared, std::vector<std::string>{});
    // Without this, a table that names no path would pass with its loop below checking nothing.
    EXPECT_FALSE(t.paths.empty());
    for (const std::string& path : t.paths) EXPECT_NE(s.engine().scene().path(path), nullptr) << path;
  }
}

}  // namespace
