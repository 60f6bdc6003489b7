#pragma once
// Links and shares through SDL: links open in the desktop's browser (in the page: a new tab);
// a share puts its subject, text and link on the clipboard for the player to paste where they
// like (in the page: the browser's share sheet where it has one). The language is the first of
// the system's (the browser's) preferred locales.
#include "platform/services/device.h"

namespace engine::sdl {

class SdlDevice final : public Device {
 public:
  void openLink(const std::string& url) override;
  void share(const ShareRequest& request, ShareDone done) override;
  std::string language() const override;
};

}  // namespace engine::sdl
