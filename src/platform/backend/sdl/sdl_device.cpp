/*
 * Passes links, share text and the locale query to SDL, and turns a failure into a log line, an
 * outcome or the name "Unknown".
 */
#include "platform/backend/sdl/sdl_device.h"

#include <SDL.h>

#include "platform/services/device_language.h"

namespace engine::sdl {

void SdlDevice::openLink(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "device: cannot open %s: %s", url.c_str(), SDL_GetError());
}

// Calls `done` before returning, on success and failure alike; an empty `done` is skipped.
void SdlDevice::share(const ShareRequest& request, ShareDone done) {
  const std::string text = request.subject + "\n" + request.text + "\n" + request.link;
  ShareOutcome outcome;
  if (SDL_SetClipboardText(text.c_str()) == 0) {
    outcome = {"Copied", "Clipboard", true};
  } else {
    outcome = {std::string("Failed: ") + SDL_GetError(), "", false};
  }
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
