#pragma once
// Turns the art sources (static SVGs, shared parts, rigs, palettes) into the list of
// SVG documents to rasterise and the animation sets of the manifest.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "template.h"

namespace art {

struct SpriteDoc {
  std::string name;  // manifest name, e.g. "single/seat_3" or "animations/side_3#2"
  std::string svg;   // the finished document
  std::string origin;  // where it came from, for error messages
};

struct AnimState {
  std::vector<std::string> frames;
  double fps = 10;
  bool loop = true;
  std::string next;  // only for a state that does not loop
};

struct AnimSet {
  std::string defaultState;
  std::map<std::string, AnimState> states;
  std::map<std::string, std::string> triggers;
};

struct Catalogue {
  std::vector<SpriteDoc> sprites;
  std::map<std::string, AnimSet> animations;
  std::vector<std::filesystem::path> inputs;  // every file read, for the depfile
};

// Frame variables a rig reads for one frame of one motion ("walk", "idle", ...).
Vars motionVars(const std::string& motion, int frame, int frames);

// Palette colours become name, name_d (shade), name_dd (deep shade), name_l (light).
// A value "@other" copies another colour of the same palette before deriving tones.
void addColourTones(Vars& vars, const nlohmann::json& colours, const std::string& where);

Catalogue buildCatalogue(const std::filesystem::path& srcDir);

}  // namespace art
