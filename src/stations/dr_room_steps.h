#pragma once
// The examination room's walks: the walk in from each station, the ways in by the patient's
// record, and the way out past the pharmacy (the door's opening starts its first leg).
#include "mission/Move.h"
#include "mission/mission_table.h"
#include "stations/room_door.h"

namespace dr_room_steps {

using chain::kFront, chain::kSide, chain::kForward, chain::kKeep, chain::kOn;
using R = RoomDoor;

// step, look, path, reversed, seconds, flip, tag, draw order, next step, extra
inline constexpr RoomLeg kWalkIn[] = {
    {"MoveForRoom", kFront, "bed1-frontDR", kForward, 1.0f, kKeep, nullptr, kKeep, "for2", &R::leaveBed1},
    {"for2", kSide, "bed1-sideDRnear", kForward, 1.8f, kOn, "RoomSick", kKeep, "doorChange", nullptr},
    {"MoveForRoom2", kFront, "bed2-frontDR", kForward, 1.0f, kKeep, nullptr, kKeep, "MoveForRoom3", &R::leaveBed2},
    {"MoveForRoom3", kSide, "bed2-sideDRnear", kForward, 1.8f, kOn, "RoomSick", kKeep, "doorChange", nullptr},
    {"Chair1toRoom", kFront, "D1-Dr1", kForward, 1.0f, kKeep, nullptr, kKeep, "mychair1next", &R::leaveChair1},
    {"mychair1next", kSide, "D1-Dr2", kForward, 1.8f, kOn, "RoomSick", kKeep, "doorChange", nullptr},
    {"Chair2toRoom", kFront, "D2-Dr1", kForward, 1.0f, kKeep, nullptr, kKeep, "mynext", &R::leaveChair2},
    {"mynext", kSide, "D2-Dr2", kForward, 1.8f, kOn, "RoomSick", kKeep, "doorChange", nullptr},
};

// moveState, route flag, from, first leg, animator on even if the source is free
inline constexpr RoomEntry kEntries[] = {
    {MoveState::ForExamRoom, &Move::sickForRoomfromBed1, RoomSource::Bed1, &kWalkIn[0], true},
    {MoveState::ForExamRoom, &Move::sickForRoomfromBed2, RoomSource::Bed2, &kWalkIn[2], true},
    {MoveState::ForExamRoom, &Move::chair1_drRoom, RoomSource::Chair1, &kWalkIn[4], true},
    {MoveState::ForExamRoom, &Move::chair2_drRoom, RoomSource::Chair2, &kWalkIn[6], true},
};

inline constexpr RoomLeg kWayOut[] = {
    {"forPharmacy", kSide, "DRroom-Pharmacyside", kForward, 2.0f, kKeep, nullptr, kKeep, "path2front", nullptr},
    {"path2front", kFront, "Pharmacyfront", kForward, 1.5f, kKeep, nullptr, 6, "path3side", nullptr},
    {"path3side", kSide, "Pharmacyside2", kForward, 0.8f, kKeep, "forExit", kKeep, "backsprite", nullptr},
    {"backsprite", nullptr, nullptr, kForward, 0, kKeep, nullptr, kKeep, nullptr, &R::backToCounter},
};

// In the missions that list the room's further needs, two in three patients get one at the door.
inline constexpr FurtherNeed kFurther{[](const MissionRow& r) { return !r.roomFurtherNeeds.empty(); }, MoveState::ForExamRoom, 4, &Move::Room_lab, MoveState::ExamRoomToLab, &Move::Room_OT, MoveState::ExamRoomToTheatre, kKeep};

}  // namespace dr_room_steps
