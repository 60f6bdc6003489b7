#include "menu/MenuScript.h"

#include "ads/InterstitialAdsManager_NEW.h"
#include "ads/resume_advert.h"
#include "menu/LanguageController.h"
#include "mission/mission_state.h"
#include "platform/core/script_fields.h"

using namespace engine;

namespace {

constexpr Vec3 kDialogShown{0, 0, 0};
constexpr Vec3 kDialogHidden{0, 2, 0};
constexpr float kDialogSeconds = 0.3f;

void moveDialog(EntityRef dialog, Vec3 to) {
  MoveArgs m;
  m.position = to;
  m.time = kDialogSeconds;
  m.easetype = kEaseOutBack;
  moveToPosition(dialog, m);
}

void showOverlay(bool on) { spriteOf(*find("Black"))->enabled = on; }

struct DeviceLanguage {
  const char* name;
  const char* code;
};

constexpr DeviceLanguage kDeviceLanguages[] = {
    {"English", "en"},  {"ChineseSimplified", "zh-CHS"}, {"ChineseTraditional", "zh-CHT"}, {"French", "fr"},
    {"German", "de"},   {"Hindi", "hi"},                 {"Italian", "it"},                 {"Japanese", "ja"},
    {"Korean", "ko"},   {"Polish", "pl"},                {"Portuguese", "pt"},              {"Russian", "ru"},
    {"Spanish", "es"},  {"Thai", "th"},                  {"Vietnamese", "vi"},
};

}  // namespace

void MenuScript::declare(ScriptDecl<MenuScript>& d) {
  d.field("_exit", &MenuScript::_exit)
      .field("exit", &MenuScript::exit)
      .field("myscene", &MenuScript::myscene)
      .field("myPlay", &MenuScript::myPlay)
      .field("exitb", &MenuScript::exitb)
      .field("exit2", &MenuScript::exit2)
      .field("app", &MenuScript::app)
      .field("LangText", &MenuScript::LangText)
      .field("defaultlang", &MenuScript::defaultlang)
      .field("hindiFont", &MenuScript::hindiFont)
      .field("otherFont", &MenuScript::otherFont)
      .step("play", &MenuScript::play)
      .step("Exit", &MenuScript::Exit)
      .step("yes", &MenuScript::yes)
      .step("no", &MenuScript::no)
      .step("like", &MenuScript::like)
      .step("MoreApp", &MenuScript::MoreApp)
      .step("rateittttttttt", &MenuScript::rateittttttttt)
      .step("OnshareClick", &MenuScript::OnshareClick)
      .step("privacyPolicy", &MenuScript::privacyPolicy);
}

void MenuScript::start() {
  langManager = &localisation();
  myscene = game().activeSceneName();
  // Only the very first start looks at the device; later ones keep what the player has.
  if (prefs().getInt("deflang") == 0) {
    // One write for both: a deflang stored without the language would never ask again.
    Prefs::Batch together(prefs());
    prefs().setInt("deflang", 1);
    defaultlang = deviceLanguage();
    myDefault();
  }
  langManager->setCurrentLanguage(prefs().getString("Language"));
  localiseTexts();
  loadResumeAdvert();
}

void MenuScript::myDefault() {
  for (const DeviceLanguage& l : kDeviceLanguages)
    if (defaultlang == l.name) prefs().setString("Language", l.code);
}

void MenuScript::update() {
  const bool hindi = prefs().getString("Language") == "hi";
  if (hindi) logDebug("menu: the dialog labels in the Hindi font");
  for (auto* label : {&exitb, &exit2, &app}) (*label)->font = hindi ? hindiFont : otherFont;
  // Again every frame, so that a language picked on the panel shows at once.
  localiseTexts();
  if (game().backDown() && !LanguageController::_exitControl) Exit();
}

void MenuScript::onAppPause(bool paused) { resumeAdvertHook(paused); }

void MenuScript::localiseTexts() {
  exitb->text = langManager->text("exit");
  exit2->text = langManager->text("do you want to exit");
  app->text = langManager->text("more app");
}

// ---- the exit dialog ----

void MenuScript::Exit() {
  _exit = true;
  showOverlay(true);
  moveDialog(exit, kDialogShown);
}

void MenuScript::closeExitDialog() {
  _exit = false;
  showOverlay(false);
  moveDialog(exit, kDialogHidden);
}

void MenuScript::yes() {
  closeExitDialog();
  quitProgram();
}

void MenuScript::no() {
  closeExitDialog();
  loadScene(myscene);
}

void MenuScript::like() { closeExitDialog(); }

// ---- the other buttons ----

void MenuScript::play() {
  loadScene("missionScene 1");
  InterstitialAdsManager_NEW::_Interstitial_Ads_Manager->showInterstitial();
}

// Whatever sends the player out to a link or the share sheet clears the flag, so that the
// return from it shows no app-open advert. A link the game refuses (logged) sends nobody out.
void MenuScript::openLink(const char* name) {
  const std::string& url = settingLink("links", name);
  if (url.empty()) return;
  engine::openLink(url);
  missionState().backgroundAdvertDue = false;
}

void MenuScript::MoreApp() { openLink("makerListing"); }
void MenuScript::rateittttttttt() { openLink("storePage"); }
// A game that shows adverts must let the player read its privacy policy.
void MenuScript::privacyPolicy() { openLink("privacyPolicy"); }

void MenuScript::OnshareClick() {
  startSequence(TakeScreenshotAndShare());
  missionState().backgroundAdvertDue = false;
}

Task MenuScript::TakeScreenshotAndShare() {
  co_await endOfFrame();
  ShareRequest request{setting("links", "shareSubject"), setting("links", "shareText"), settingLink("links", "storePage")};
  share(request, [](const ShareOutcome& outcome) {
    logInfo("Share result: " + outcome.result + ", selected app: " + outcome.app);
    // The share may report back after the menu has gone; then there is no toast to show.
    if (EntityRef toast = find("copied"); toast && outcome.onClipboard) runStep(*toast, "show");
  });
}
