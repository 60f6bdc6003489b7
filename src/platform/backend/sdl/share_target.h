#pragma once
// Where a share goes: the desktop's clipboard; in the page, the browser's share sheet where it
// has one, else the clipboard.
#include <string>

#include "platform/services/device.h"

namespace engine::sdl {

// The texts come without control characters.
ShareOutcome sendShare(const std::string& subject, const std::string& text, const std::string& link);

}  // namespace engine::sdl
