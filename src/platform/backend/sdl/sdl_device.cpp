#include "platform/backend/sdl/sdl_device.h"

#include <SDL.h>

#include <algorithm>

#include "platform/backend/sdl/share_target.h"
#include "platform/core/data_file.h"
#include "platform/core/log.h"
#include "platform/services/device_language.h"
#include "platform/services/links.h"

namespace engine::sdl {
namespace {

// The clipboard takes a C string: a NUL would cut the share short there.
std::string withoutControlCharacters(std::string s) {
  s.erase(std::remove_if(s.begin(), s.end(), [](unsigned char c) { return isControlCharacter(c); }), s.end());
  return s;
}

}  // namespace

// The desktop's opener runs whatever it is given, so the link is checked here, where it
// leaves the game, whoever asked for it.
void SdlDevice::openLink(const std::string& url) {
  if (std::string why = linkRefusal(url); !why.empty()) {
    logInfo("device: not opening " + printable(url) + ": " + why);
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0) logInfo("device: cannot open " + url + ": " + printable(SDL_GetError()));
}

void SdlDevice::share(const ShareRequest& request, ShareDone done) {
  const ShareOutcome outcome = sendShare(withoutControlCharacters(request.subject), withoutControlCharacters(request.text),
                                         withoutControlCharacters(request.link));
  if (done) done(outcome);
}

std::string SdlDevice::language() const {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return "Unknown";
  std::string name = locales[0].language ? languageNameOf(locales[0].language, locales[0].country ? locales[0].country : "") : "Unknown";
  // SDL leaves the list to the caller to free, and `name` must be built first because it reads
  // strings inside it.
  SDL_free(locales);
  return name;
}

}  // namespace engine::sdl
