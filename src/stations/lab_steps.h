#pragma once
// The laboratory's walks: the walk in from each station and room door, the ways in by the
// patient's record, and the way out past the pharmacy (the door's opening starts its first leg).
#include "mission/Move.h"
#include "stations/room_door.h"

namespace lab_steps {

using chain::kFront, chain::kSide, chain::kForward, chain::kKeep, chain::kOff, chain::kOn;
using R = RoomDoor;

// step, look, path, reversed, seconds, flip, tag, draw order, next step, extra
inline constexpr RoomLeg kWalkIn[] = {
    {"bed1toLab", kFront, "bed1-frontLab", kForward, 1.7f, kKeep, nullptr, kKeep, "for2", &R::leaveBed1},
    {"for2", kSide, "bed1-sidelab", kForward, 2.3f, kOff, "LabSick", 2, "doorChange", nullptr},
    {"bed2toLab", kFront, "bed2-frontLab", kForward, 1.7f, kKeep, nullptr, kKeep, "nextfor2", &R::leaveBed2},
    {"nextfor2", kSide, "bed2-sidelab", kForward, 2.3f, kOff, "LabSick", 2, "doorChange", nullptr},
    {"chair1toLab", kFront, "FRONTLAB", kForward, 1.0f, kKeep, nullptr, kKeep, "MoveForLab3", &R::leaveChair1Unlocking},
    {"MoveForLab3", kSide, "sideLab", kForward, 1.8f, kOff, "LabSick", kKeep, "doorChange", nullptr},
    {"chair2toLab", kFront, "D2FRONTLAB", kForward, 1.0f, kKeep, nullptr, kKeep, "MoveForlab", &R::leaveChair2Unlocking},
    {"MoveForlab", kSide, "D2sideLab", kForward, 1.8f, kOff, "LabSick", kKeep, "doorChange", nullptr},
    {"RoomtoLab", kSide, "Room-sidelab", kForward, 3.4f, kOff, "LabSick", kKeep, "doorChange", &R::leaveRoomDoor},
    {"OttoLab", kSide, "OT-Lab", kForward, 4.0f, kKeep, "LabSick", 2, "doorChange", &R::leaveTheatreDoor},
};

// moveState, route flag, from, first leg, animator on even if the source is free
inline constexpr RoomEntry kEntries[] = {
    {MoveState::ForLab, &Move::sickForRoomfromBed1, RoomSource::Bed1, &kWalkIn[0], true},
    {MoveState::ForLab, &Move::sickForRoomfromBed2, RoomSource::Bed2, &kWalkIn[2], false},
    {MoveState::ForLab, &Move::Lab_chair1, RoomSource::Chair1, &kWalkIn[4], false},
    {MoveState::ForLab, &Move::Lab_chair2, RoomSource::Chair2, &kWalkIn[6], false},
    {MoveState::ExamRoomToLab, &Move::Room_lab, RoomSource::Door, &kWalkIn[8], false},
    {MoveState::TheatreToLab, &Move::OT_lab, RoomSource::Door, &kWalkIn[9], false},
};

inline constexpr RoomLeg kWayOut[] = {
    {"forPharmacy", kSide, "LAB-pharmacyside", kForward, 2.0f, kOn, nullptr, kKeep, "path2front", nullptr},
    {"path2front", kFront, "Pharmacyfront", kForward, 1.5f, kKeep, nullptr, 6, "path3side", nullptr},
    {"path3side", kSide, "Pharmacyside2", kForward, 1.3f, kOff, "labRelease", kKeep, "backsprite", nullptr},
    {"backsprite", nullptr, nullptr, kForward, 0, kKeep, nullptr, kKeep, nullptr, &R::backToCounter},
};

}  // namespace lab_steps
