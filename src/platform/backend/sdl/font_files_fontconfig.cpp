#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <memory>

#include "platform/backend/sdl/fonts.h"

// The desktop finds its fonts among the system's, through fontconfig.
namespace engine::sdl {
namespace {

FcConfig* fontconfig() {
  // One configuration for the process: building it scans the font folders. It is given
  // back when the program ends, so leak checkers see nothing left over.
  struct Release {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
  };
  static std::unique_ptr<FcConfig, Release> config(FcInitLoadConfigAndFonts());
  return config.get();
}

bool patternHasFamily(FcPattern* pattern, const std::string& family) {
  FcChar8* value = nullptr;
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
    if (strcasecmp(reinterpret_cast<const char*>(value), family.c_str()) == 0) return true;
  }
  return false;
}

}  // namespace

bool findFontFile(const std::string& family, bool bold, FontFile& out, std::string& error) {
  FcConfig* config = fontconfig();
  if (!config) {
    error = "fontconfig could not load its configuration";
    return false;
  }
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) {
    error = "no font matches \"" + family + "\"";
    return false;
  }
  bool ok = false;
  FcChar8* path = nullptr;
  if (!patternHasFamily(match, family)) {
    error = "no \"" + family + "\" font installed";
  } else if (FcPatternGetString(match, FC_FILE, 0, &path) != FcResultMatch) {
    error = "fontconfig gave no file for \"" + family + "\"";
  } else {
    out.path = reinterpret_cast<const char*>(path);
    int index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    out.index = index;
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    out.syntheticBold = bold && weight < FC_WEIGHT_DEMIBOLD;
    ok = true;
  }
  FcPatternDestroy(match);
  return ok;
}


}  // namespace engine::sdl
