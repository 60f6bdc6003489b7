#pragma once
// The end of every way out: the patient stands at the pharmacy counter, back to the viewer,
// and 2 s later is handed to the exit (the patient agent walks it out).
#include "platform/platform.h"

// Shows the still back sprite (animator off) and starts, owned by `station`, the wait that
// hands the patient over; `exitLook` (an animation set prefix, or none) is put on it then.
void standAtCounter(engine::Script& station, engine::EntityRef patient, const char* exitLook);
