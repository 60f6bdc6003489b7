#include "platform/backend/sdl/safe_area.h"

namespace engine::sdl {

bool systemSafeInsets(SafeInsets&) { return false; }

}  // namespace engine::sdl
