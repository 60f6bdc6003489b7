/*
 * Constant tables describe each bed's walks as chains of legs for BedMechanics to run. A row leads
 * to the next by the step name in its next-step column, and the last row of a chain has none
 * there. BedStation registers a bed's three tables on one script, so step names must differ within
 * a bed, though the two beds may share them.
 */
#pragma once
// The beds' walks: for each bed the walk in from diagnostic chair 1, the walk in from chair 2
// (the tap starts their first legs), and the way out past the pharmacy (pharmacyMove1 starts
// its first leg).
#include "stations/bed_mechanics.h"

namespace bed_steps {

using chain::kBack, chain::kFront, chain::kSide, chain::kForward, chain::kKeep, chain::kOff, chain::kOn;
using M = BedMechanics;
// Both helpers are instantiated for BedMechanics, so they fit the extra column beside its own
// actions such as lieDown.
constexpr auto kAnimatorOn = &chain::animatorOn<M>;
constexpr auto kColliderOff = &chain::colliderOff<M>;

// step, look, path, reversed, seconds, flip, tag, draw order, next step, extra
inline constexpr BedLeg kBed1FromChair1[] = {
    {"MoveonBedfromchair1", kFront, "frontbed1", kForward, 1.3f, kKeep, nullptr, kKeep, "for2", &M::leaveChair1},
    {"for2", kSide, "sidebed1", kForward, 1.8f, kOn, nullptr, kKeep, "for3", nullptr},
    {"for3", kBack, "backbed1", kForward, 1.2f, kKeep, nullptr, kKeep, "StopAnim1", kColliderOff},
    {"StopAnim1", nullptr, nullptr, kForward, 0, kKeep, "bedsick", kKeep, nullptr, &M::lieDown},
};
// The ch2 prefix keeps these steps apart from those of the walk from chair 1; both walks end in
// the same tag and action.
inline constexpr BedLeg kBed1FromChair2[] = {
    {"MoveonBedfromchair2", kFront, "D2frontbed1", kForward, 1.3f, kKeep, nullptr, kKeep, "ch2for2", &M::leaveChair2},
    {"ch2for2", kSide, "D2sidebed1", kForward, 1.8f, kOn, nullptr, kKeep, "ch2for3", nullptr},
    {"ch2for3", kBack, "D2backbed1", kForward, 1.2f, kKeep, nullptr, kKeep, "ch2StopAnim1", kColliderOff},
    {"ch2StopAnim1", nullptr, nullptr, kForward, 0, kKeep, "bedsick", kKeep, nullptr, &M::lieDown},
};
// The legs take 1.0 + 1.3 + 1.5 + 0.8 = 4.6 s. The last row has no path or time and only runs
// backToCounter.
inline constexpr BedLeg kBed1WayOut[] = {
    {nullptr, kFront, "B1-pharmacyfront", kForward, 1.0f, kKeep, nullptr, kKeep, "pharamcyside1", kAnimatorOn},
    {"pharamcyside1", kSide, "B1-pharmacySide", kForward, 1.3f, kKeep, nullptr, kKeep, "pharamcyFront2", kAnimatorOn},
    {"pharamcyFront2", kFront, "Pharmacyfront", kForward, 1.5f, kKeep, nullptr, 6, "pharamcy3", kAnimatorOn},
    {"pharamcy3", kSide, "Pharmacyside2", kForward, 0.8f, kKeep, nullptr, kKeep, "backsprite", kAnimatorOn},
    {"backsprite", nullptr, nullptr, kForward, 0, kKeep, nullptr, kKeep, nullptr, &M::backToCounter},
};

// The closing tag is bedsick2, which tells this bed's patient from bed 1's.
inline constexpr BedLeg kBed2FromChair1[] = {
    {"MoveonBed2fromchair1", kFront, "frontbed", kForward, 1.3f, kKeep, nullptr, kKeep, "for22", &M::leaveChair1},
    {"for22", kSide, "sidebed", kForward, 1.8f, kOn, nullptr, kKeep, "for32", nullptr},
    {"for32", kBack, "backbed", kForward, 1.3f, kKeep, nullptr, kKeep, "StopAnim1", kColliderOff},
    {"StopAnim1", nullptr, nullptr, kForward, 0, kKeep, "bedsick2", kKeep, nullptr, &M::lieDown},
};
inline constexpr BedLeg kBed2FromChair2[] = {
    {"MoveonBed2fromchair2", kFront, "D2frontbed2", kForward, 1.3f, kKeep, nullptr, kKeep, "ch2for2", &M::leaveChair2},
    {"ch2for2", kSide, "D2sidebed2", kForward, 1.8f, kOn, nullptr, kKeep, "ch2for3", nullptr},
    {"ch2for3", kBack, "D2backbed2", kForward, 1.2f, kKeep, nullptr, kKeep, "ch2StopAnim1", kColliderOff},
    {"ch2StopAnim1", nullptr, nullptr, kForward, 0, kKeep, "bedsick2", kKeep, nullptr, &M::lieDown},
};
// Unlike bed 1's way out, this one sets the flip off from the second leg on. Step names are only
// links: pharamcyFront1 walks with the side look. To respell one, change its own row and the row
// that leads to it.
inline constexpr BedLeg kBed2WayOut[] = {
    {nullptr, kFront, "B2-pharmacyfront", kForward, 1.0f, kKeep, nullptr, kKeep, "pharamcyFront1", kAnimatorOn},
    {"pharamcyFront1", kSide, "B2-pharmacySide", kForward, 1.0f, kOff, nullptr, kKeep, "pharamcyFront2", kAnimatorOn},
    {"pharamcyFront2", kFront, "Pharmacyfront", kForward, 1.5f, kOff, nullptr, 6, "pharamcy3", nullptr},
    {"pharamcy3", kSide, "Pharmacyside2", kForward, 0.8f, kOff, nullptr, kKeep, "backsprite", nullptr},
    {"backsprite", nullptr, nullptr, kForward, 0, kKeep, nullptr, kKeep, nullptr, &M::backToCounter},
};

}  // namespace bed_steps
