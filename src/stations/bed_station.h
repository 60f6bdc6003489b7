#pragma once
// What the two beds are alike in: the need templates, the nurse, the treatment check and the
// walks. Each bed derives from this with its own rules (BedRules, bed_steps.h) and adds the
// fields it names its own way.
#include "platform/platform.h"
#include "stations/bed_steps.h"

template <class Self>
class BedStation : public engine::ScriptOf<Self> {
 protected:
  engine::PickHit hit;

 public:
  // Need templates, authored in the scene.
  engine::EntityRef bpmachine, examineRoom, bandage, cotton, injection, thermometer, stethascope, medicine,
      rayObject, blood, OT;

 protected:
  engine::EntityRef mynurse;

 public:
  void update() override { mech_.tap(); }

  engine::Task ShowBimari() { return mech_.showNeed(); }
  // Called by the nurse's arrival at the bed: treats the lying patient if she carries the
  // item its need icon asks for.
  void CheckTreatmentPointForBed() { mech_.checkTreatment(); }
  // The way out past the pharmacy, for the patient just treated here.
  engine::Task pharmacyMove1(engine::EntityRef treated) { return mech_.afterTreatment(treated); }
  void walkIn(const BedLeg& leg) { mech_.walkIn(leg); }
  void walkOut(const BedLeg& leg) { mech_.walkOut(leg); }
  // The nurse's order: she comes if the patient lying here waits for her.
  void sendNurse() { mech_.sendNurse(); }

  // The patient lying on this bed or walking onto it; none while it is free.
  engine::EntityRef currentPatient() const { return mech_.currentPatient(); }
  bool empty() const { return !currentPatient(); }
  // Whether a tap on this station now takes the selected patient with this record.
  bool takes(const Move& m) const { return mech_.takes(m); }

 protected:
  explicit BedStation(const BedRules& rules) : mech_(rules) {}

  static void declareShared(engine::ScriptDecl<Self>& d, const BedRules& rules) {
    using B = BedStation;
    using engine::EntityRef;
    d.template field<EntityRef>("bpmachine", &B::bpmachine)
        .template field<EntityRef>("examineRoom", &B::examineRoom)
        .template field<EntityRef>("bandage", &B::bandage)
        .template field<EntityRef>("cotton", &B::cotton)
        .template field<EntityRef>("injection", &B::injection)
        .template field<EntityRef>("thermometer", &B::thermometer)
        .template field<EntityRef>("stethascope", &B::stethascope)
        .template field<EntityRef>("medicine", &B::medicine)
        .template field<EntityRef>("rayObject", &B::rayObject)
        .template field<EntityRef>("blood", &B::blood)
        .template field<EntityRef>("OT", &B::OT)
        .template field<EntityRef>("mynurse", &B::mynurse)
        .step("CheckTreatmentPointForBed", &B::CheckTreatmentPointForBed)
        .step("sendNurse", &B::sendNurse);
    chain::declareLegs(d, &B::walkIn, rules.fromChair1);
    chain::declareLegs(d, &B::walkIn, rules.fromChair2);
    chain::declareLegs(d, &B::walkOut, rules.wayOut);
  }

  // The need templates in the order the need lists name them.
  BedNeedTemplates needTemplates() const {
    return {bpmachine, examineRoom, bandage, cotton, injection, thermometer, stethascope, medicine, rayObject, blood, OT};
  }

  BedMechanics mech_;
};
