#pragma once
// The mission scene's fixed labels in the stored language, and its resume-advert hook.
#include "platform/platform.h"

class usedText : public engine::ScriptOf<usedText> {
 public:
  static constexpr const char* kTypeName = "usedText";
  static void declare(engine::ScriptDecl<usedText>& d);

  engine::Ref<engine::TextLabel> pharamacy;
  engine::Ref<engine::TextLabel> completetext, failedtext, pausedtext;
  engine::Ref<engine::TextLabel> totalText;
  engine::Ref<engine::TextLabel> fshareComp, finviteComp, fshareFail, finviteFail;

  void start() override;
  void onAppPause(bool paused) override;
};
