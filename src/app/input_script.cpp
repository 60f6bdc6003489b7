#include "app/input_script.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/core/engine.h"

long long frameAt(double seconds) { return static_cast<long long>(std::ceil(seconds / engine::kFrameSeconds - 0.5)); }

namespace {

constexpr std::string_view kSpaces = " \t\n\v\f\r";

// The words of a line, one at a time, without copying them.
struct Words {
  std::string_view rest;
  bool next(std::string_view& word) {
    size_t b = rest.find_first_not_of(kSpaces);
    if (b == std::string_view::npos) return false;
    size_t e = std::min(rest.find_first_of(kSpaces, b), rest.size());
    word = rest.substr(b, e - b);
    rest.remove_prefix(e);
    return true;
  }
  bool done() {
    std::string_view extra;
    return !next(extra);
  }
  // What is left, without the spaces around it.
  std::string_view remainder() const {
    size_t b = rest.find_first_not_of(kSpaces);
    if (b == std::string_view::npos) return {};
    return rest.substr(b, rest.find_last_not_of(kSpaces) - b + 1);
  }
};

// `scratch` gives the number reader the end mark a view lacks; it keeps its room.
bool number(std::string_view s, double& out, std::string& scratch) {
  if (s.empty()) return false;
  scratch.assign(s);
  char* end = nullptr;
  out = std::strtod(scratch.c_str(), &end);
  return end == scratch.c_str() + scratch.size() && std::isfinite(out);
}

// A point far off every scene, yet one that survives the trip to screen pixels and back
// and prints as a plain number in a recording.
bool coordinate(std::string_view s, double& out, std::string& scratch) { return number(s, out, scratch) && std::fabs(out) <= kInputLargestCoordinate; }

std::string whole(double limit) { return std::to_string(static_cast<long>(limit)); }

enum class LineIs { Blank, Event, Bad };

// One line of the file (without its end): an event into `ev`, nothing, or the reason it is bad.
LineIs parseLine(std::string_view line, InputEvent& ev, std::string& why, std::string& scratch) {
  auto bad = [&](std::string reason) {
    why = std::move(reason);
    return LineIs::Bad;
  };
  if (line.size() > kInputLongestLine) return bad("the line is longer than " + std::to_string(kInputLongestLine) + " characters");
  // A NUL would end the line early for the number reader: the rest would pass unseen.
  if (line.find('\0') != std::string_view::npos) return bad("the line holds a NUL byte (not a text file?)");
  line = line.substr(0, line.find('#'));
  Words words{line};
  std::string_view when, verb;
  if (!words.next(when)) return LineIs::Blank;
  double seconds;
  if (!number(when, seconds, scratch) || seconds < 0) return bad("'" + std::string(when) + "' is not a time in seconds");
  if (seconds > kLargestRunSeconds) return bad("'" + std::string(when) + "' is later than the longest run (" + whole(kLargestRunSeconds) + " s)");
  if (!words.next(verb)) return bad("expected 'tap' or 'back' (or 'drag') after the time");
  ev.frame = frameAt(seconds);
  ev.target.clear();
  ev.x = ev.y = ev.toX = ev.toY = 0;
  ev.frames = 0;
  if (verb == "back") {
    if (!words.done()) return bad("'back' takes nothing after it");
    ev.kind = InputEvent::Kind::Back;
  } else if (verb == "tap") {
    std::string_view rest = words.remainder();
    if (rest.empty()) return bad("'tap' needs an entity name, tag:<tag> or x y");
    Words xy{rest};
    std::string_view xs, ys;
    double x, y;
    bool twoNumbers = xy.next(xs) && xy.next(ys) && xy.done() && number(xs, x, scratch) && number(ys, y, scratch);
    if (twoNumbers && !(coordinate(xs, x, scratch) && coordinate(ys, y, scratch)))
      return bad("a tap point lies within " + whole(kInputLargestCoordinate) + " world units of the origin");
    if (twoNumbers) {
      ev.kind = InputEvent::Kind::TapPoint;
      ev.x = static_cast<float>(x);
      ev.y = static_cast<float>(y);
    } else if (rest.starts_with("tag:")) {
      ev.kind = InputEvent::Kind::TapTag;
      ev.target.assign(rest.substr(4));
      if (ev.target.empty()) return bad("'tag:' needs a tag");
    } else {
      ev.kind = InputEvent::Kind::TapEntity;
      ev.target.assign(rest);
    }
  } else if (verb == "drag") {
    std::string_view w[5];
    double v[5];
    bool ok = true;
    for (auto& s : w) ok = ok && words.next(s);
    ok = ok && words.done();
    for (int i = 0; ok && i < 5; ++i) ok = i < 4 ? coordinate(w[i], v[i], scratch) : number(w[i], v[i], scratch);
    // By frames: a recorded press time and length, each rounded, may add up to a hair past the end.
    if (!ok || v[4] < 0 || v[4] > kLargestRunSeconds || frameAt(seconds + v[4]) > frameAt(kLargestRunSeconds))
      return bad("'drag' takes x0 y0 x1 y1 (within " + whole(kInputLargestCoordinate) +
                 " world units of the origin) and the seconds it lasts, ending within the longest run");
    ev.kind = InputEvent::Kind::Drag;
    ev.x = static_cast<float>(v[0]);
    ev.y = static_cast<float>(v[1]);
    ev.toX = static_cast<float>(v[2]);
    ev.toY = static_cast<float>(v[3]);
    ev.frames = frameAt(seconds + v[4]) - ev.frame;
  } else {
    return bad("unknown event '" + std::string(verb) + "' (expected 'tap', 'drag' or 'back')");
  }
  return LineIs::Event;
}

std::string_view lineAt(const std::string& text, size_t offset) {
  size_t end = text.find('\n', offset);
  return std::string_view(text).substr(offset, end == std::string::npos ? std::string::npos : end - offset);
}

}  // namespace

InputEvent InputScript::operator[](size_t i) const {
  InputEvent ev{};
  read(i, ev);
  return ev;
}

void InputScript::read(size_t i, InputEvent& into) const {
  const Entry& e = entries_[i];
  std::string why, scratch;
  parseLine(lineAt(text_, e.offset), into, why, scratch);  // it parsed when the file was read
  into.line = static_cast<long>(e.line);
}

void InputScript::sortByFrame() {
  // Lines are unique and rise through the file: sorting by them too keeps the file's order.
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.frame != b.frame ? a.frame < b.frame : a.line < b.line; });
}

std::optional<InputScript> parseInputScript(std::string text, const std::string& name, std::string& error) {
  InputScript script;
  script.name_ = name;
  script.entries_.reserve(std::min<size_t>(std::count(text.begin(), text.end(), '\n') + 1, kInputMostEvents));
  InputEvent ev{};
  std::string why, scratch;
  size_t offset = 0;
  for (long lineNo = 1; offset < text.size(); ++lineNo) {
    std::string_view line = lineAt(text, offset);
    LineIs is = parseLine(line, ev, why, scratch);
    if (is == LineIs::Event && script.entries_.size() == kInputMostEvents) {
      is = LineIs::Bad;
      why = "more than " + std::to_string(kInputMostEvents) + " events, one a frame for the longest run";
    }
    if (is == LineIs::Bad) {
      error = name + ":" + std::to_string(lineNo) + ": " + why;
      return std::nullopt;
    }
    if (is == LineIs::Event)
      script.entries_.push_back({static_cast<std::int32_t>(ev.frame), static_cast<std::uint32_t>(lineNo), static_cast<std::uint32_t>(offset)});
    offset += line.size() + 1;
  }
  script.entries_.shrink_to_fit();
  script.text_ = std::move(text);
  return script;
}

std::optional<InputScript> readInputScript(const std::string& path, std::string& error) {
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
  return parseInputScript(std::move(text), path, error);
}
