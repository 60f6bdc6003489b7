#pragma once
// What of the screen a phone's notch and rounded corners leave clear, as the system tells it.
#include "platform/backend/sdl/letterbox.h"

namespace engine::sdl {

// The insets of the output now, in output pixels; false where the system tells none (the
// desktop), and then whatever was set stays.
bool systemSafeInsets(SafeInsets& out);

}  // namespace engine::sdl
