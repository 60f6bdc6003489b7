#include "app/input_script.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/engine.h"

long long frameAt(double seconds) { return static_cast<long long>(std::ceil(seconds / engine::kFrameSeconds - 0.5)); }

namespace {

bool number(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

// A point far off every scene, yet one that survives the trip to screen pixels and back
// and prints as a plain number in a recording.
bool coordinate(const std::string& s, double& out) { return number(s, out) && std::fabs(out) <= kInputLargestCoordinate; }

}  // namespace

std::optional<std::vector<InputEvent>> parseInputScript(const std::string& text, const std::string& name, std::string& error) {
  std::vector<InputEvent> events;
  std::istringstream in(text);
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    auto bad = [&](const std::string& why) {
      error = name + ":" + std::to_string(lineNo) + ": " + why;
      return std::nullopt;
    };
    if (line.size() > kInputLongestLine) return bad("the line is longer than " + std::to_string(kInputLongestLine) + " characters");
    // A NUL would end the line early for the number reader: the rest would pass unseen.
    if (line.find('\0') != std::string::npos) return bad("the line holds a NUL byte (not a text file?)");
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string when, verb;
    if (!(words >> when)) continue;
    double seconds;
    if (!number(when, seconds) || seconds < 0) return bad("'" + when + "' is not a time in seconds");
    if (seconds > kLargestRunSeconds) return bad("'" + when + "' is later than the longest run (" + std::to_string(static_cast<long>(kLargestRunSeconds)) + " s)");
    if (!(words >> verb)) return bad("expected 'tap' or 'back' (or 'drag') after the time");
    InputEvent ev{InputEvent::Kind::Back, frameAt(seconds), "", 0, 0};
    if (verb == "back") {
      std::string extra;
      if (words >> extra) return bad("'back' takes nothing after it");
    } else if (verb == "tap") {
      std::string rest;
      std::getline(words, rest);
      size_t b = rest.find_first_not_of(" \t\r"), e = rest.find_last_not_of(" \t\r");
      if (b == std::string::npos) return bad("'tap' needs an entity name, tag:<tag> or x y");
      rest = rest.substr(b, e - b + 1);
      std::istringstream xy(rest);
      std::string xs, ys, more;
      double x, y;
      bool twoNumbers = xy >> xs >> ys && !(xy >> more) && number(xs, x) && number(ys, y);
      if (twoNumbers && !(coordinate(xs, x) && coordinate(ys, y)))
        return bad("a tap point lies within " + std::to_string(static_cast<long>(kInputLargestCoordinate)) + " world units of the origin");
      if (twoNumbers) {
        ev.kind = InputEvent::Kind::TapPoint;
        ev.x = static_cast<float>(x);
        ev.y = static_cast<float>(y);
      } else if (rest.rfind("tag:", 0) == 0) {
        ev.kind = InputEvent::Kind::TapTag;
        ev.target = rest.substr(4);
        if (ev.target.empty()) return bad("'tag:' needs a tag");
      } else {
        ev.kind = InputEvent::Kind::TapEntity;
        ev.target = rest;
      }
    } else if (verb == "drag") {
      std::string w[5], extra;
      double v[5];
      for (auto& s : w) words >> s;
      bool ok = !(words >> extra) && !w[4].empty();
      for (int i = 0; ok && i < 5; ++i) ok = i < 4 ? coordinate(w[i], v[i]) : number(w[i], v[i]);
      // By frames: a recorded press time and length, each rounded, may add up to a hair past the end.
      if (!ok || v[4] < 0 || v[4] > kLargestRunSeconds || frameAt(seconds + v[4]) > frameAt(kLargestRunSeconds))
        return bad("'drag' takes x0 y0 x1 y1 (within " + std::to_string(static_cast<long>(kInputLargestCoordinate)) +
                   " world units of the origin) and the seconds it lasts, ending within the longest run");
      ev.kind = InputEvent::Kind::Drag;
      ev.x = static_cast<float>(v[0]);
      ev.y = static_cast<float>(v[1]);
      ev.toX = static_cast<float>(v[2]);
      ev.toY = static_cast<float>(v[3]);
      ev.frames = frameAt(seconds + v[4]) - ev.frame;
    } else {
      return bad("unknown event '" + verb + "' (expected 'tap', 'drag' or 'back')");
    }
    events.push_back(std::move(ev));
  }
  return events;
}

std::optional<std::vector<InputEvent>> readInputScript(const std::string& path, std::string& error) {
  auto refuse = [&](const std::string& why) {
    error = path + ": " + why;
    return std::nullopt;
  };
  // Looked at before opening: opening a FIFO waits for a writer, and a device reads forever.
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::file_status st = fs::status(path, ec);
  if (ec || !fs::exists(st)) return refuse("cannot open the input file");
  if (fs::is_directory(st)) return refuse("the input file is a directory");
  if (!fs::is_regular_file(st)) return refuse("the input file is not a regular file (a FIFO or a device?)");
  if (fs::file_size(path, ec) > kInputLargestFile) return refuse("the input file is larger than " + std::to_string(kInputLargestFile) + " bytes");
  std::ifstream in(path, std::ios::binary);
  if (!in) return refuse("cannot open the input file");
  // The size may have grown since the look; read no more than the limit, a block at a
  // time (a buffer of the limit's size would hold up that much memory for a file of a line).
  std::string text;
  char block[64 * 1024];
  while (text.size() <= kInputLargestFile && in.read(block, sizeof block).gcount() > 0)
    text.append(block, static_cast<size_t>(in.gcount()));
  if (text.size() > kInputLargestFile) return refuse("the input file is larger than " + std::to_string(kInputLargestFile) + " bytes");
  return parseInputScript(text, path, error);
}
