#include "stations/myLab.h"

#include "platform/core/script_fields.h"
#include "stations/lab_steps.h"

using namespace engine;

namespace {
// With no further need set, each opening of the door starts the way out.
const RoomRules kRules{.entityName = nullptr,
                       .tag = "lab",
                       .entries = lab_steps::kEntries,
                       .wayOut = lab_steps::kWayOut,
                       .doorTag = "LabSick",
                       .staysFor = {},
                       .further = nullptr,
                       .leavingTag = "freeLab",
                       .unflipAtOpen = false};
}  // namespace

void myLab::declare(ScriptDecl<myLab>& d) {
  declareShared(d, kRules, lab_steps::kWalkIn);
  d.field("LabFree", &myLab::LabFree).field("PatientsInlab", &myLab::PatientsInlab);
}

myLab::myLab() : ClosedRoom(kRules) { bindDoor({.patient = &PatientsInlab, .free = &LabFree}); }

void myLab::start() { door_.setUp(); }
