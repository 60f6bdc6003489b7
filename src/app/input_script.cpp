#include "app/input_script.h"

#include <cmath>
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

}  // namespace

std::optional<std::vector<InputEvent>> parseInputScript(const std::string& text, const std::string& name, std::string& error) {
  std::vector<InputEvent> events;
  std::istringstream in(text);
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string when, verb;
    if (!(words >> when)) continue;
    auto bad = [&](const std::string& why) {
      error = name + ":" + std::to_string(lineNo) + ": " + why;
      return std::nullopt;
    };
    double seconds;
    if (!number(when, seconds) || seconds < 0) return bad("'" + when + "' is not a time in seconds");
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
      if (xy >> xs >> ys && !(xy >> more) && number(xs, x) && number(ys, y)) {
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
      for (int i = 0; ok && i < 5; ++i) ok = number(w[i], v[i]);
      if (!ok || v[4] < 0) return bad("'drag' takes x0 y0 x1 y1 and the seconds it lasts");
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
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot open the input file";
    return std::nullopt;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return parseInputScript(ss.str(), path, error);
}
