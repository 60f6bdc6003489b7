#pragma once
// Timed input, one event a line: "<seconds> tap <entity name>", "<seconds> tap tag:<tag>",
// "<seconds> tap <x> <y>" (world coordinates), "<seconds> drag <x0> <y0> <x1> <y1> <s>"
// (a finger pressed at x0 y0, moved evenly to x1 y1 over s seconds and lifted there),
// "<seconds> back"; '#' starts a comment.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What an input file may hold: one day of game time (also the longest run the command line
// takes), lines of a sane length, a file a long recording fits in, points near the scenes,
// and no more events than one a frame for that day (a finger gives one tap a frame).
inline constexpr double kLargestRunSeconds = 86400;
inline constexpr size_t kInputLongestLine = 4096;
inline constexpr size_t kInputLargestFile = 64u << 20;
inline constexpr double kInputLargestCoordinate = 100000;
inline constexpr size_t kInputMostEvents = static_cast<size_t>(kLargestRunSeconds) * 60 + 1;

struct InputEvent {
  enum class Kind { TapEntity, TapTag, TapPoint, Back, Drag } kind;
  long long frame = 0;  // the logic frame the event falls in
  std::string target;   // entity name or tag
  float x = 0, y = 0;
  float toX = 0, toY = 0;  // a drag's end
  long long frames = 0;    // how many frames after its press a drag is released
  long line = 0;           // its line in the input file; 0 for input from code
};

// A parsed input file, held compactly: its text and, for each event, its frame and where its
// line starts (12 bytes an event). An event is read from its line again when it is wanted,
// so a file of millions of short lines costs little more than the file itself.
class InputScript {
 public:
  InputScript() = default;  // no events
  const std::string& name() const { return name_; }
  size_t size() const { return entries_.size(); }
  long long frameOf(size_t i) const { return entries_[i].frame; }
  // The i-th event; `read` fills an event whose text keeps its room from one read to the next.
  InputEvent operator[](size_t i) const;
  void read(size_t i, InputEvent& into) const;
  // Puts the events in the order they are played: by frame, those of one frame as written.
  void sortByFrame();

 private:
  friend std::optional<InputScript> parseInputScript(std::string text, const std::string& name, std::string& error);
  struct Entry {
    std::int32_t frame;
    std::uint32_t line, offset;  // a file holds at most 64 MiB: both fit
  };
  std::string name_, text_;
  std::vector<Entry> entries_;
};

// Parses the file; on a bad line returns nullopt with "FILE:LINE: reason" in `error`.
std::optional<InputScript> readInputScript(const std::string& path, std::string& error);
std::optional<InputScript> parseInputScript(std::string text, const std::string& name, std::string& error);
// The frame whose start is nearest to `seconds`.
long long frameAt(double seconds);
