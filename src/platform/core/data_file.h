#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

// Why a data file cannot be read as one (a folder, a FIFO, a device); empty when it can be
// opened and read to its end, or does not exist (the caller's open says so). A folder opens
// as a stream and fails only when read; a FIFO or a device waits or never ends.
std::string notADataFile(const std::string& path);

// A name a data file can have: not empty, and with no control character (a NUL above all,
// where the name the system sees would end).
bool isFileName(const std::string& name);

// A character below space, or DEL: none belongs in a link or a one-line setting, and a
// message writes it out.
bool isControlCharacter(unsigned char c);

// A text as a message quotes it: on one line, whole (a NUL does not end it), with its
// control characters written out as \xNN.
std::string printable(const std::string& text);

// Parses a data file's text. On a fault (bad syntax, or a number too large for a double)
// returns false, with the byte it stopped at in `byte` and the reason in `why`.
bool parseDataText(const std::string& text, nlohmann::json& out, std::size_t& byte, std::string& why);

}  // namespace engine
