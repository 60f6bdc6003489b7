#pragma once
// What the two diagnostic chairs are alike in: the need templates, the nurse, the need shown,
// the steps of the treatment and the way out, and the walks. Each chair derives from this
// with its own rules (ChairRules) and adds the fields it names its own way.
#include <vector>

#include "platform/platform.h"
#include "mission/mission_state.h"
#include "stations/chair_needs.h"
#include "stations/chair_steps.h"

template <class Self>
class DiagnosticChair : public engine::ScriptOf<Self> {
 public:
  engine::EntityRef Disease;
  engine::EntityRef moveObject;
  engine::EntityRef thermometer, stethascope, bpmachine, bed, bandage, blood, x_ray, injection, medicine, drRoom, ot;
  engine::EntityRef mynurse;
  engine::EntityRef CurrentDisease;
  engine::PickHit hit;

  void update() override { mech_.tapHandling(); }

  engine::Task chooseDisease() { return mech_.chooseDisease(); }
  void choice() { mech_.choice(); }
  void ReadyForPharmacy() { mech_.ReadyForPharmacy(); }
  void AgainBimari() { mech_.AgainBimari(); }
  engine::Task chooseDisease2() { return mech_.chooseDisease2(); }
  engine::Task pharmacyMove(engine::EntityRef leaving) { return mech_.pharmacyMove(leaving); }
  void walkIn(const ChairLeg& leg) { mech_.walkIn(leg); }
  void walkOut(const ChairLeg& leg) { mech_.walkOut(leg); }
  // The nurse's order: she comes if the patient here waits for her.
  void sendNurse() { mech_.sendNurse(); }

  // The patient that this chair is dealing with now (none when free).
  engine::EntityRef currentPatient() const { return mech_.currentPatient(); }
  bool empty() const { return !currentPatient(); }
  // Whether a tap on this station now takes the selected patient with this record.
  bool takes(const Move& m) const { return mech_.takes(m); }

 protected:
  explicit DiagnosticChair(const ChairRules& rules) : mech_(rules) {}

  // Appends this mission's first or second need list to `out`.
  void appendNeeds(bool second, std::vector<engine::EntityRef>& out) const {
    appendChairNeeds(mech_.number(), missionState().number, second,
                     {thermometer, stethascope, bpmachine, bed, bandage, blood, x_ray, injection, medicine, drRoom, ot}, out);
  }

  static void declareShared(engine::ScriptDecl<Self>& d, const ChairRules& rules) {
    using B = DiagnosticChair;
    using engine::EntityRef;
    d.template field<EntityRef>("Disease", &B::Disease)
        .template field<EntityRef>("moveObject", &B::moveObject)
        .template field<EntityRef>("thermometer", &B::thermometer)
        .template field<EntityRef>("stethascope", &B::stethascope)
        .template field<EntityRef>("bpmachine", &B::bpmachine)
        .template field<EntityRef>("bed", &B::bed)
        .template field<EntityRef>("bandage", &B::bandage)
        .template field<EntityRef>("blood", &B::blood)
        .template field<EntityRef>("x_ray", &B::x_ray)
        .template field<EntityRef>("injection", &B::injection)
        .template field<EntityRef>("medicine", &B::medicine)
        .template field<EntityRef>("drRoom", &B::drRoom)
        .template field<EntityRef>("ot", &B::ot)
        .template field<EntityRef>("mynurse", &B::mynurse)
        .template field<EntityRef>("CurrentDisease", &B::CurrentDisease)
        .step("choice", &B::choice)
        .step("ReadyForPharmacy", &B::ReadyForPharmacy)
        .step("AgainBimari", &B::AgainBimari)
        .step("sendNurse", &B::sendNurse);
    chain::declareLegs(d, &B::walkIn, rules.walkIn);
    chain::declareLegs(d, &B::walkOut, chair_steps::kWayOut);
  }

  ChairMechanics mech_;
};
