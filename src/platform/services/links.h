#pragma once
// Which links the game hands to the device to open. The desktop's opener takes a text that
// starts with "-" for an option of its own and opens files and any other scheme it knows, so
// only web pages pass, on one line. (A phone's store scheme would join them on a phone.)
#include <string>

namespace engine {

// Why the game does not open `url`; empty when it does.
std::string linkRefusal(const std::string& url);

}  // namespace engine
