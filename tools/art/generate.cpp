/*
 * Builds a catalogue of SVG sprites and animation sets from a source folder. buildCatalogue reads
 * the global palette first, because static sprites and characters both start from its variables.
 * For a character it lays the outfit's defaults, the character's own values and the colour tones
 * over them, then expands a rig once per frame with the pose that motionVars computes. The files
 * it reads are noted in cat.inputs as it goes, and input it rejects ends the build with an
 * exception.
 */
#include "generate.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "color.h"

namespace art {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + p.string());
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

json readJson(const fs::path& p) {
  try {
    return json::parse(readText(p));
  } catch (const json::exception& e) {
    // The parser's message does not know which file it was reading, so the path is put in front. A
    // failure to open the file is no json exception and passes through with the path readText gave
    // it.
    throw std::runtime_error(p.string() + ": " + e.what());
  }
}

std::string num(double v) {
  // Two decimals are plenty at 100 px a unit and keep the SVGs stable between runs.
  double r = std::round(v * 100.0) / 100.0;
  if (r == 0) r = 0;  // no "-0"
  // A stream prints six significant digits by default, so both decimals survive up to 9999.99;
  // 12345.67 would come out as 12345.7.
  std::ostringstream ss;
  ss << r;
  return ss.str();
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a replacement that contains the pattern is not
  // replaced again. The pattern must not be empty, or the loop would never end.
  for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size())) s.replace(p, from.size(), to);
  return s;
}

std::string frameName(const std::string& set, const std::string& state, bool isDefault, int i) {
  // The default state's frames leave the state out: frame 0 of set "a" is "a#0", and in another
  // state "b" it is "a#b#0".
  return isDefault ? set + "#" + std::to_string(i) : set + "#" + state + "#" + std::to_string(i);
}

}  // namespace

// The same picture facing the other way: the whole drawing flipped about its middle.
static std::string mirrored(const std::string& svg, const std::string& where) {
  size_t open = svg.find("<svg"), end = open == std::string::npos ? open : svg.find('>', open);
  size_t close = svg.rfind("</svg>");
  // The width has to stand inside the opening tag; one found behind its end belongs to some inner
  // element and is refused below.
  size_t w = svg.find("width=\"", open);
  if (end == std::string::npos || close == std::string::npos || w == std::string::npos || w > end)
    throw std::runtime_error(where + ": cannot mirror a picture without <svg width=...>");
  // The text goes into the transform as it stands, so it has to be a plain number without a unit.
  // With a width of 100, a point at x = 10 lands at 100 - 10 = 90.
  std::string width = svg.substr(w + 7, svg.find('"', w + 7) - (w + 7));
  return svg.substr(0, end + 1) + "<g transform=\"translate(" + width + " 0) scale(-1 1)\">" + svg.substr(end + 1, close - end - 1) +
         "</g>" + svg.substr(close);
}

// Returns the full set of pose variables for every motion, with rest values for those the motion
// leaves alone, so a rig can be expanded with any of them.
Vars motionVars(const std::string& motion, int frame, int frames) {
  const double pi = std::numbers::pi;
  // t stays below 1, so a looping cycle does not show its first pose twice: with 8 frames it runs
  // from 0 to 0.875, and frame 2 is the quarter where s reaches 1.
  double t = frames > 0 ? static_cast<double>(frame) / frames : 0.0;
  double p = 2 * pi * t;
  double s = std::sin(p);
  // Everything a rig may read, at rest.
  double legA = 0, legB = 0, liftL = 0, liftR = 0, armA = 0, armB = 0, armL = 0, armR = 0;
  double bobF = 0, bobS = 0, sway = 0, headTilt = 0, breath = 0;
  std::string eyes = "open", held = "none";

  if (motion == "walk") {
    // At the full swing of 24 degrees bobS comes to 78 * (1 - cos 24°), about 6.7.
    const double legSwing = 24, legLen = 78;
    legA = legSwing * s;
    legB = -legA;
    // The body drops as the legs spread, so the planted foot stays on the ground.
    bobS = legLen * (1 - std::cos(legA * pi / 180));
    // Only one foot is off the ground at a time: at s = 0.5 liftL is -4.5 and liftR is 0.
    liftL = -std::max(0.0, s) * 9;
    liftR = -std::max(0.0, -s) * 9;
    bobF = -3 * std::abs(s) + 1.5;
    armA = -20 * s;
    armB = 20 * s;
    armL = 5 * s;
    armR = -5 * s;  // the right arm is drawn mirrored: opposite sign, opposite swing
    sway = 1.5 * s;
  } else if (motion == "idle") {
    breath = 1.6 * std::sin(p);
    bobF = -breath;
    if (frame == frames - 1) eyes = "closed";  // one short blink per cycle
  } else if (motion == "treat") {
    // One hand held in, the other reaching out to the patient with a pad, dabbing.
    armL = -14 - 4 * s;
    armR = 30 + 10 * s;
    held = "swab";
    bobF = 1.0 * std::abs(s);
    headTilt = 3 * s;
  } else if (motion == "handover") {
    // Reach out with the box, hold it out, come back.
    double u = std::sin(pi * std::min(1.0, t * 1.25));
    // u peaks at t = 0.4 and is back at 0 from t = 0.8 on. With 10 frames the arm is fully out at
    // frame 4, the box is held in frames 1 to 7, and the last two are at rest.
    armR = 62 * u;
    held = u > 0.2 ? "box" : "none";
    bobF = 2 * u;
  } else if (motion == "sleep") {
    eyes = "closed";
  } else if (motion != "still") {
    throw std::runtime_error("unknown motion '" + motion + "'");
  }

  return {{"legA", num(legA)},   {"legB", num(legB)},   {"liftL", num(liftL)}, {"liftR", num(liftR)},
          {"armA", num(armA)},   {"armB", num(armB)},   {"armL", num(armL)},   {"armR", num(armR)},
          {"bobF", num(bobF)},   {"bobS", num(bobS)},   {"sway", num(sway)},   {"headTilt", num(headTilt)},
          {"breath", num(breath)}, {"eyestate", eyes},  {"held", held}};
}

void addColourTones(Vars& vars, const json& colours, const std::string& where) {
  if (!colours.is_object()) throw std::runtime_error(where + ": colours must be an object");
  // Resolve "@name" references against this palette first, then the variables already set.
  std::map<std::string, std::string> hex;
  for (auto& [k, v] : colours.items()) hex[k] = v.get<std::string>();
  // A reference to another reference has to wait until that one is resolved, whatever the order of
  // names. With a = @b, b = @c and c a plain colour, b resolves in the first round and a in the
  // second. References in a circle stay unresolved and are reported below.
  for (int round = 0; round < 8; ++round)
    for (auto& [k, v] : hex)
      if (!v.empty() && v[0] == '@') {
        std::string ref = v.substr(1);
        if (auto it = hex.find(ref); it != hex.end() && it->second[0] != '@')
          v = it->second;
        else if (auto jt = vars.find(ref); jt != vars.end() && !jt->second.empty() && jt->second[0] == '#')
          v = jt->second;
      }
  for (auto& [k, v] : hex) {
    if (!v.empty() && v[0] == '@') throw std::runtime_error(where + ": colour '" + k + "' refers to unknown " + v);
    Rgb c;
    try {
      c = parseHex(v);
    } catch (const std::exception& e) {
      throw std::runtime_error(where + ": colour '" + k + "': " + e.what());
    }
    // Existing variables are overwritten, so a character that redefines a global colour replaces
    // its three tones too, and none of them stays behind from the old colour.
    vars[k] = toHex(c);
    vars[k + "_d"] = toHex(shade(c, 0.28));
    vars[k + "_dd"] = toHex(shade(c, 0.55));
    vars[k + "_l"] = toHex(light(c, 0.35));
  }
}

Catalogue buildCatalogue(const fs::path& srcDir) {
  Catalogue cat;
  const fs::path partsDir = srcDir / "parts", spritesDir = srcDir / "sprites", rigsDir = srcDir / "rigs";

  std::map<std::string, std::string> partCache;
  PartLoader loadPart = [&](const std::string& name) -> std::optional<std::string> {
    // Each part is read once and so noted as an input once. A missing part gives nullopt and is
    // not noted.
    if (auto it = partCache.find(name); it != partCache.end()) return it->second;
    fs::path p = partsDir / (name + ".svg");
    if (!fs::exists(p)) return std::nullopt;
    cat.inputs.push_back(p);
    return partCache[name] = readText(p);
  };

  // Global palette: every template sees these.
  Vars global;
  fs::path palettePath = srcDir / "palette.json";
  cat.inputs.push_back(palettePath);
  json palette = readJson(palettePath);
  addColourTones(global, palette.at("colours"), palettePath.string());
  // Values are set after the colours, so a value with the same name as a colour wins.
  if (palette.contains("values"))
    for (auto& [k, v] : palette.at("values").items()) global[k] = v.is_string() ? v.get<std::string>() : num(v.get<double>());

  // Static sprites: one file, one sprite; the name is the path under sprites/.
  if (fs::exists(spritesDir)) {
    std::vector<fs::path> files;
    for (auto& e : fs::recursive_directory_iterator(spritesDir))
      if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path());
    // Directory iteration has no fixed order; sorting keeps the catalogue the same from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
      cat.inputs.push_back(f);
      std::string name = fs::relative(f, spritesDir).replace_extension().generic_string();
      cat.sprites.push_back({name, expandTemplate(readText(f), global, loadPart, f.string()), f.string()});
    }
  }

  // Characters: rig x palette x motion.
  fs::path charPath = srcDir / "characters.json";
  cat.inputs.push_back(charPath);
  json chars = readJson(charPath);
  const json& outfits = chars.at("outfits");
  const json& roles = chars.at("roles");
  std::map<std::string, std::string> rigCache;
  // Returning a reference into the map is fine, since adding further rigs to a std::map does not
  // move the ones it holds.
  auto rig = [&](const std::string& name) -> const std::string& {
    if (auto it = rigCache.find(name); it != rigCache.end()) return it->second;
    fs::path p = rigsDir / (name + ".svg");
    cat.inputs.push_back(p);
    return rigCache[name] = readText(p);
  };

  for (const json& ch : chars.at("characters")) {
    std::string role = ch.at("role"), id = ch.value("id", std::string{});
    std::string where = charPath.string() + ": " + role + " " + id;
    try {
    Vars vars = global;
    vars["id"] = id;
    // (Copies: iterating items() of a temporary json would dangle.)
    const json ownVars = ch.value("vars", json::object());
    for (auto& [k, v] : ownVars.items()) vars[k] = v.get<std::string>();
    std::string outfit = vars.count("outfit") ? vars["outfit"] : "";
    if (!outfits.contains(outfit)) throw std::runtime_error(where + ": unknown outfit '" + outfit + "'");
    // The outfit fills in what the character does not say itself.
    json colours = ch.at("colours");
    const json outfitColours = outfits[outfit].value("colours", json::object());
    const json outfitVars = outfits[outfit].value("vars", json::object());
    for (auto& [k, v] : outfitColours.items())
      if (!colours.contains(k)) colours[k] = v;
    // The test is against ownVars and not vars, because vars already holds the global values: an
    // outfit has to override those but give way to what the character says.
    for (auto& [k, v] : outfitVars.items())
      if (!ownVars.contains(k)) vars[k] = v.get<std::string>();
    // This comes after the outfit's colours are merged in, so they get their tones too and
    // references between the two sets resolve.
    addColourTones(vars, colours, where);
    if (!roles.contains(role)) throw std::runtime_error(where + ": unknown role");
    const json& r = roles[role];

    auto render = [&](const std::string& rigName, const std::string& motion, int frame, int frames,
                      const std::string& spriteName, bool mirror = false) {
      // A fresh copy for each frame keeps one pose from leaking into the next; the motion's values
      // override variables of the same name.
      Vars fv = vars;
      for (auto& [k, v] : motionVars(motion, frame, frames)) fv[k] = v;
      std::string svg = expandTemplate(rig(rigName), fv, loadPart, "rig " + rigName + " for " + spriteName);
      if (mirror) svg = mirrored(svg, where + ": " + spriteName);
      cat.sprites.push_back({spriteName, std::move(svg), where});
    };

    const json animList = r.value("animations", json::array()), spriteList = r.value("sprites", json::array());
    for (const json& a : animList) {
      std::string set = replaceAll(a.at("name"), "{id}", id);
      AnimSet as;
      as.defaultState = a.at("default");
      for (auto& [sn, s] : a.at("states").items()) {
        AnimState st;
        int frames = s.at("frames");
        st.fps = s.at("fps");
        st.loop = s.value("loop", true);
        st.next = s.value("next", std::string{});
        for (int i = 0; i < frames; ++i) {
          std::string fn = frameName(set, sn, sn == as.defaultState, i);
          render(s.at("rig"), s.at("motion"), i, frames, fn, s.value("mirror", false));
          st.frames.push_back(fn);
        }
        as.states[sn] = st;
      }
      const json triggers = a.value("triggers", json::object());
      for (auto& [tn, ts] : triggers.items()) as.triggers[tn] = ts.get<std::string>();
      if (!as.states.count(as.defaultState)) throw std::runtime_error(where + ": " + set + " has no default state");
      if (cat.animations.count(set)) throw std::runtime_error(where + ": animation set " + set + " defined twice");
      cat.animations[set] = std::move(as);
    }
    for (const json& s : spriteList)
      render(s.at("rig"), s.value("motion", "still"), 0, 1, replaceAll(s.at("name"), "{id}", id));
    } catch (const json::exception& e) {
      // Only json errors, such as a missing key or a wrong type, need the character's name added.
      // The runtime errors thrown inside are of another type and pass through unchanged.
      throw std::runtime_error(where + ": " + e.what());
    }
  }

  // Names must be unique: a second definition would silently win otherwise.
  std::vector<std::string> names;
  for (auto& s : cat.sprites) names.push_back(s.name);
  // Sorting a copy of the names brings duplicates side by side and leaves the sprites in their own
  // order. Static sprites and character frames share these names, so a clash between the two is
  // caught as well.
  std::sort(names.begin(), names.end());
  if (auto d = std::adjacent_find(names.begin(), names.end()); d != names.end())
    throw std::runtime_error("sprite '" + *d + "' is defined twice");
  return cat;
}

}  // namespace art
