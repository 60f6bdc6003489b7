#include <SDL.h>

#include "platform/backend/sdl/share_target.h"

namespace engine::sdl {

ShareOutcome sendShare(const std::string& subject, const std::string& text, const std::string& link) {
  const std::string all = subject + "\n" + text + "\n" + link;
  if (SDL_SetClipboardText(all.c_str()) == 0) return {"Copied", "Clipboard", true};
  return {std::string("Failed: ") + SDL_GetError(), "", false};
}

}  // namespace engine::sdl
