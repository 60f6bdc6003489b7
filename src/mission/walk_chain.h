#pragma once
// A walk written as a table: each row is one named step that sets a character's looks, gives
// it a tag and starts a path move whose end runs the next row's step on the owner. The
// stations and the nurse declare every row as a named step (ScriptDecl::step with a row) and
// run it with chain::walk; a step that does more than walk names a small extra function.
#include <string_view>

#include "mission/looks.h"
#include "mission/patients.h"
#include "platform/platform.h"

namespace chain {

inline constexpr int kKeep = -1000;  // flip or draw order: left as it is
inline constexpr int kOff = 0, kOn = 1;
inline constexpr bool kForward = false, kBackward = true;

// Animation sets of the patients; a patient's own set carries its character number.
inline constexpr const char* kFront = "animations/front_";
inline constexpr const char* kSide = "animations/side_";
inline constexpr const char* kBack = "animations/back_";

template <class Owner>
struct Leg {
  const char* step;  // its name; none for a leg the owner starts itself
  const char* look;  // animation set, none: unchanged
  const char* path;  // none: the step walks nowhere (its extra is all it does)
  bool reversed;
  float seconds;
  int flip;          // kOn, kOff or kKeep
  const char* tag;   // none: unchanged
  int drawOrder;     // kKeep: unchanged
  const char* next;  // run on the owner when the move ends; none: nothing
  // Runs first, before the looks and the move.
  void (*extra)(Owner& owner, engine::EntityRef walker);
};

// The set `look` as `walker` wears it: a patient's is numbered by its character.
inline std::string_view lookOf(const engine::Entity& walker, const char* look) {
  const patients* p = walker.script<patients>();
  return p ? std::string_view(looks::numbered(look, p->id)) : std::string_view(look);
}

// Runs one row on `walker`; the move's end runs `leg.next` on `station`.
template <class Owner>
void walk(Owner& owner, engine::EntityRef walker, const Leg<Owner>& leg, engine::EntityRef station) {
  if (leg.extra) leg.extra(owner, walker);
  if (leg.flip != kKeep) walker->sprite->flipX = leg.flip == kOn;
  if (leg.drawOrder != kKeep) walker->sprite->sortingOrder = leg.drawOrder;
  if (leg.tag) walker->tag = leg.tag;
  if (leg.look) walker->animator->setController(lookOf(*walker, leg.look));
  if (!leg.path) return;
  engine::MoveArgs m;
  m.path = leg.path;
  m.reverse = leg.reversed;
  m.time = leg.seconds;
  m.easetype = engine::kEaseLinear;
  if (leg.next) m.onComplete = leg.next;
  m.oncompleteTarget = station;
  engine::moveAlongPath(walker, m);
}

// Extras that several walks share.
template <class Owner>
void animatorOn(Owner&, engine::EntityRef walker) {
  walker->animator->enabled = true;
}
template <class Owner>
void colliderOff(Owner&, engine::EntityRef walker) {
  walker->collider->enabled = false;
}

// Declares every named row of `legs` as a step of the script that runs `op` with the row.
template <class Script, class Op, class Legs>
void declareLegs(engine::ScriptDecl<Script>& d, Op op, const Legs& legs) {
  for (const auto& leg : legs)
    if (leg.step) d.step(leg.step, op, leg);
}

}  // namespace chain
