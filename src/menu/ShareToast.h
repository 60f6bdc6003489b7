#pragma once
// A short note on screen after a share went to the clipboard, in the language of the moment
// it shows: its sprite and label show for `seconds`, then hide.
#include "platform/platform.h"

class ShareToast : public engine::ScriptOf<ShareToast> {
 public:
  static constexpr const char* kTypeName = "ShareToast";
  static void declare(engine::ScriptDecl<ShareToast>& d);

  float seconds = 2;

  void start() override { setShown(false); }
  void update() override;
  void show();

 private:
  void setShown(bool on);
  double hideAt_ = 0;
};
