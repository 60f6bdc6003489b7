#include <emscripten.h>

#include "platform/backend/sdl/share_target.h"

namespace engine::sdl {
namespace {

// 1: the share sheet took it; 2: it went to the clipboard; 0: the browser has neither. Both
// answer later, after the player's choice: a share sheet closed without sharing is no fault.
EM_JS(int, browserShare, (const char* subject, const char* text, const char* link), {
  const title = UTF8ToString(subject), body = UTF8ToString(text), url = UTF8ToString(link);
  if (navigator.share) {
    navigator.share({title: title, text: body, url: url}).catch(() => {});
    return 1;
  }
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(title + "\n" + body + "\n" + url).catch((e) => console.warn("hospital: share not copied: " + e));
    return 2;
  }
  return 0;
});

}  // namespace

ShareOutcome sendShare(const std::string& subject, const std::string& text, const std::string& link) {
  switch (browserShare(subject.c_str(), text.c_str(), link.c_str())) {
    case 1: return {"Shared", "Share sheet", false};
    case 2: return {"Copied", "Clipboard", true};
    default: return {"Failed: the browser has no share sheet or clipboard", "", false};
  }
}

}  // namespace engine::sdl
