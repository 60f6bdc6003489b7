#pragma once
// Links and shares on a desktop: links open in the desktop's browser; a share puts its
// subject, text and link on the clipboard for the player to paste where they like.
#include "platform/services/device.h"

namespace engine::sdl {

class SdlDevice final : public Device {
 public:
  void openLink(const std::string& url) override;
  void share(const ShareRequest& request, ShareDone done) override;
};

}  // namespace engine::sdl
