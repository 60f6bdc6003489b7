#include "platform/backend/sdl/arriving_files.h"

namespace engine::sdl {

// Every file is there from the start: one that cannot be read is missing, and says so.
bool fileHasArrived(const std::string&) { return true; }

}  // namespace engine::sdl
