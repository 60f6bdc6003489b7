#include <unistd.h>

#include "platform/backend/sdl/arriving_files.h"

namespace engine::sdl {

bool fileHasArrived(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

}  // namespace engine::sdl
