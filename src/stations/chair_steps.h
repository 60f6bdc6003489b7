#pragma once
// The diagnostic chairs' walks: each chair's walk in (the tap starts its first leg), then the
// way out past the pharmacy that both chairs share (pharmacyMove starts its first leg).
#include "stations/chair_mechanics.h"

namespace chair_steps {

using chain::kBack, chain::kFront, chain::kSide, chain::kForward, chain::kKeep;
using M = ChairMechanics;

// step, look, path, reversed, seconds, flip, tag, draw order, next step, extra
inline constexpr ChairLeg kChair1WalkIn[] = {
    {nullptr, nullptr, "side1", kForward, 1.5f, kKeep, nullptr, 2, "nextmove", nullptr},
    {"nextmove", kBack, "backveiw1", kForward, 2.0f, kKeep, nullptr, 1, "StopAnim", &chain::colliderOff<M>},
    {"StopAnim", nullptr, nullptr, kForward, 0, kKeep, "chairsick", kKeep, nullptr, &M::sitDown},
};

inline constexpr ChairLeg kChair2WalkIn[] = {
    {nullptr, nullptr, "side2", kForward, 1.5f, kKeep, nullptr, 2, "nextmove", nullptr},
    {"nextmove", kBack, "backveiw2", kForward, 2.0f, kKeep, nullptr, 1, "StopAnim", &chain::colliderOff<M>},
    {"StopAnim", nullptr, nullptr, kForward, 0, kKeep, "chairsick2", kKeep, nullptr, &M::sitDown},
};

inline constexpr ChairLeg kWayOut[] = {
    {nullptr, kFront, "Pharmacyfront", kForward, 1.5f, kKeep, nullptr, kKeep, "movestatechange", &chain::animatorOn<M>},
    {"movestatechange", kSide, "Pharmacyside2", kForward, 1.3f, kKeep, nullptr, 6, "backsprite", nullptr},
    {"backsprite", nullptr, nullptr, kForward, 0, kKeep, nullptr, kKeep, nullptr, &M::backToCounter},
};

}  // namespace chair_steps
