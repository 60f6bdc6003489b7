#pragma once
// Timed input, one event a line: "<seconds> tap <entity name>", "<seconds> tap tag:<tag>",
// "<seconds> tap <x> <y>" (world coordinates), "<seconds> drag <x0> <y0> <x1> <y1> <s>"
// (a finger pressed at x0 y0, moved evenly to x1 y1 over s seconds and lifted there),
// "<seconds> back"; '#' starts a comment.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What an input file may hold: one day of game time (also the longest run the command line
// takes), lines of a sane length, a file a long recording fits in, points near the scenes.
inline constexpr double kLargestRunSeconds = 86400;
inline constexpr size_t kInputLongestLine = 4096;
inline constexpr size_t kInputLargestFile = 64u << 20;
inline constexpr double kInputLargestCoordinate = 100000;

struct InputEvent {
  enum class Kind { TapEntity, TapTag, TapPoint, Back, Drag } kind;
  long long frame = 0;  // the logic frame the event falls in
  std::string target;   // entity name or tag
  float x = 0, y = 0;
  float toX = 0, toY = 0;  // a drag's end
  long long frames = 0;    // how many frames after its press a drag is released
};

// Parses the file; on a bad line returns nullopt with "FILE:LINE: reason" in `error`.
std::optional<std::vector<InputEvent>> readInputScript(const std::string& path, std::string& error);
std::optional<std::vector<InputEvent>> parseInputScript(const std::string& text, const std::string& name, std::string& error);
// The frame whose start is nearest to `seconds`.
long long frameAt(double seconds);
