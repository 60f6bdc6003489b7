#pragma once
#include <string>

namespace engine {

// Why a data file cannot be read as one (a folder, a FIFO, a device); empty when it can be
// opened and read to its end, or does not exist (the caller's open says so). A folder opens
// as a stream and fails only when read; a FIFO or a device waits or never ends.
std::string notADataFile(const std::string& path);

}  // namespace engine
