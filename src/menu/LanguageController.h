#pragma once
// The menu's language panel: opens and closes over the dark overlay, switches the game to
// the language whose button is pressed (and stores it), and keeps the current language's
// button pulsing. While it is open the menu's back key leaves the exit dialog shut.
#include "mission/mission_state.h"
#include "platform/platform.h"

class LanguageController : public engine::ScriptOf<LanguageController> {
 public:
  static constexpr const char* kTypeName = "LanguageController";
  static void declare(engine::ScriptDecl<LanguageController>& d);

  // The engine's one localisation manager; it outlives every scene.
  engine::Localisation* langManager = nullptr;
  engine::Ref<engine::SpriteRenderer> black;
  engine::EntityRef chinat, chinas, eng, fran, german, hindi, itly, japan, koria, polandL, prtgl, spainO, thaiO, viyat, russia;

  // True while the panel is open.
  static inline bool& _exitControl = missionState().languagePanelOpen;

  void start() override;
  void update() override;

  void langChange();
  void close();
  void english();
  void chainasimplified();
  void chainaTraditional();
  void france();
  void Germany();
  void Hindi();
  void Itly();
  void Japan();
  void Korian();
  void poland();
  void purtagal();
  void Russian();
  void Spain();
  void thai();
  void viyatnam();

 private:
  void choose(const char* code);
  void movePanel(engine::Vec3 to);
};
