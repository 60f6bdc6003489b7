#include "menu/usedText.h"

#include "ads/resume_advert.h"
#include "platform/core/script_fields.h"

using namespace engine;

void usedText::declare(ScriptDecl<usedText>& d) {
  d.field("pharamacy", &usedText::pharamacy)
      .field("completetext", &usedText::completetext)
      .field("failedtext", &usedText::failedtext)
      .field("pausedtext", &usedText::pausedtext)
      .field("totalText", &usedText::totalText)
      .field("fshareComp", &usedText::fshareComp)
      .field("finviteComp", &usedText::finviteComp)
      .field("fshareFail", &usedText::fshareFail)
      .field("finviteFail", &usedText::finviteFail);
}

void usedText::start() {
  Localisation& langManager = localisation();
  // The language has to be set before the text calls below, which look their keys up in the
  // current language. Both entities found by name must exist in the scene.
  langManager.setCurrentLanguage(prefs().getString("Language"));
  pharamacy = labelOf(*find("pharmacy"));
  totalText = labelOf(*find("LabelTotal"));
  pharamacy->text = langManager.text("Pharamacy");
  totalText->text = langManager.text("total");
}

void usedText::onAppPause(bool paused) { resumeAdvertHook(paused); }
