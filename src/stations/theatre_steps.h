#pragma once
// The operation theatre's walks: the walk in from each station and the examination room's
// door, the ways in by the patient's record, and the way out past the pharmacy (the door's
// opening starts its first leg).
#include "mission/Move.h"
#include "mission/mission_table.h"
#include "stations/room_door.h"

namespace theatre_steps {

using chain::kFront, chain::kSide, chain::kForward, chain::kKeep, chain::kOff, chain::kOn;
using R = RoomDoor;

// step, look, path, reversed, seconds, flip, tag, draw order, next step, extra
inline constexpr RoomLeg kWalkIn[] = {
    {"MoveForOT1", kFront, "bed1-frontOT", kForward, 1.0f, kKeep, nullptr, kKeep, "for2", &R::leaveBed1},
    {"for2", kSide, "bed1-sideOTnear", kForward, 2.0f, kOn, "OTSick", 0, "doorChange", nullptr},
    {"MoveForOT2", kFront, "bed2-frontOT", kForward, 1.0f, kKeep, nullptr, kKeep, "nextfor2", &R::leaveBed2},
    {"nextfor2", kSide, "bed2-sideOTnear", kForward, 2.0f, kOn, "OTSick", 2, "doorChange", nullptr},
    {"MoveFromChair1", kFront, "D1-OT1", kForward, 1.0f, kOn, nullptr, kKeep, "chair1", &R::leaveChair1Unlocking},
    {"chair1", kSide, "D1-Ot2", kForward, 2.0f, kKeep, "OTSick", kKeep, "doorChange", nullptr},
    {"MoveFromChair2", kFront, "D2-OT1", kForward, 1.0f, kOn, nullptr, kKeep, "next", &R::leaveChair2Unlocking},
    {"next", kSide, "D2-Ot2", kForward, 2.0f, kKeep, "OTSick", kKeep, "doorChange", nullptr},
    {"RoomtoOT", kSide, "Room-OT", kForward, 2.0f, kOn, "OTSick", 0, "doorChange", &R::leaveRoomDoor},
};

// moveState, route flag, from, first leg, animator on even if the source is free
inline constexpr RoomEntry kEntries[] = {
    {MoveState::ForTheatre, &Move::sickForRoomfromBed1, RoomSource::Bed1, &kWalkIn[0], true},
    {MoveState::ForTheatre, &Move::sickForRoomfromBed2, RoomSource::Bed2, &kWalkIn[2], false},
    {MoveState::ForTheatre, &Move::OT_chair1, RoomSource::Chair1, &kWalkIn[4], false},
    {MoveState::ForTheatre, &Move::OT_chair2, RoomSource::Chair2, &kWalkIn[6], false},
    {MoveState::ExamRoomToTheatre, &Move::Room_OT, RoomSource::Door, &kWalkIn[8], false},
};

inline constexpr RoomLeg kWayOut[] = {
    {"forPharmacy", kSide, "OT-Pharmacyside", kForward, 2.6f, kOff, nullptr, 0, "path2front", nullptr},
    {"path2front", kFront, "Pharmacyfront", kForward, 1.5f, kKeep, "OTRelease", 6, "path3side", nullptr},
    {"path3side", kSide, "Pharmacyside2", kForward, 0.8f, kOff, nullptr, kKeep, "backsprite", nullptr},
    {"backsprite", nullptr, nullptr, kForward, 0, kKeep, nullptr, kKeep, nullptr, &R::backToCounter},
};

// In the missions whose rules say so, one in two patients from a chair or a bed is sent on
// to the laboratory.
inline constexpr FurtherNeed kFurther{[](const MissionRow& r) { return r.theatreSendsOn; }, MoveState::ForTheatre, 3, &Move::OT_lab, MoveState::TheatreToLab, nullptr, 0, -1};

}  // namespace theatre_steps
