#include "tutorials/mtTuto.h"

#include <algorithm>
#include <string>
#include <vector>

#include "menu/text_keys.h"
#include "mission/patients.h"
#include "nurse/nurse.h"
#include "platform/core/script_fields.h"
#include "screens/missionpage.h"
#include "screens/pause.h"
#include "stations/DaigonistChair.h"

using namespace engine;

namespace {
constexpr Vec3 kWelcomeAt{0.2f, 0.1f, 0};
constexpr Vec3 kLineAt{-0.8f, 0.15f, 0};
constexpr Vec3 kHandAtEquipment{5.7f, 3.2f, 0};

// The keys as the localisation looks them up, made before play: a line said mid-mission
// copies no key.
const std::vector<std::string> kKeyStrings(kTextKeys.begin(), kTextKeys.end());

const std::string& keyString(std::string_view key) {
  return *std::find(kKeyStrings.begin(), kKeyStrings.end(), key);
}

// The hand points at a target from one unit below it.
Vec3 under(const Entity& target) {
  Vec3 p = target.position();
  return {p.x, p.y - 1, p.z};
}

}  // namespace

// Steps that hold every frame ask for the same move every frame; it starts once, so the
// box arrives in its 0.2 s instead of creeping after a target that restarts each frame.
void mtTuto::slide(EntityRef what, Vec3 to, Vec3& lastTarget) {
  if (lastTarget == to && (game().tweens().moving(what) || what->position() == to)) return;
  lastTarget = to;
  MoveArgs m;
  m.position = to;
  m.time = 0.2f;
  m.easetype = kEaseLinear;
  moveToPosition(what, m);
}

void mtTuto::declare(ScriptDecl<mtTuto>& d) {
  d.field("msgbox", &mtTuto::msgbox)
      .field("msgbox2", &mtTuto::msgbox2)
      .field("myhand", &mtTuto::myhand)
      .field("daignoseChair", &mtTuto::daignoseChair)
      .field("lebel1", &mtTuto::lebel1)
      .field("oktext", &mtTuto::oktext)
      .field("continueText", &mtTuto::continueText)
      .field("black", &mtTuto::black)
      .field("hindiFont", &mtTuto::hindiFont)
      .field("otherFont", &mtTuto::otherFont)
      .field("ClickCount", &mtTuto::ClickCount)
      .field("countControl", &mtTuto::countControl)
      .field("stepControl", &mtTuto::stepControl)
      .field("updatecontrole", &mtTuto::updatecontrole)
      .field("tap", &mtTuto::tap)
      .step("ok", &mtTuto::ok);
}

void mtTuto::captions() {
  const std::string& font = prefs().getString("Language") == "hi" ? hindiFont : otherFont;
  oktext->font = font;
  continueText->font = font;
  oktext->text = localisation().text("ok");
  continueText->text = localisation().text("continue");
}

void mtTuto::say(std::string_view key, Vec3 where) {
  slide(msgbox, where, boxTarget_);
  lebel1->text = localisation().text(keyString(key));
}

void mtTuto::start() {
  captions();
  ClickCount = 0;
  countControl = true;
  if (missionpage::missionno != 1) {
    msgbox->setActive(false);
    return;
  }
  black->enabled = true;
  myhand->setActive(false);
  msgbox->setActive(true);
  pause::_pause = true;  // the day waits behind the welcome
}

void mtTuto::update() {
  captions();
  if (ClickCount == 0 && !updatecontrole) {
    updatecontrole = true;
    say(kKeyWelcome, kWelcomeAt);
  }
  if (ClickCount == 1) {
    black->enabled = false;
    pause::_pause = false;
    say(kKeyTapPatient, kLineAt);
    if (!tap) startSequence(TapLearn());
    logDebug("first day: tap a patient, then chair 1");
  }
  if (ClickCount == 2) {
    say(kKeyTapEquipment, kLineAt);
    myhand->setActive(true);
    myhand->setPosition(kHandAtEquipment);
  }
  if (patients::tapselection) {
    patients::tapselection = false;
    myhand->setPosition(under(*daignoseChair));
  }
  if (DaigonistChair::dControlhand) {
    countControl = true;
    DaigonistChair::dControlhand = false;
    patients::tapselection = false;
    myhand->setActive(false);
  }
  if (ClickCount == 3 && nurse::handControl) {
    nurse::handControl = false;
    myhand->setActive(false);
    say(kKeyGoToPatient, kLineAt);
  }
  if (ClickCount == 5) say(kKeyMajorProblem, kLineAt);
  if (ClickCount > 6) {
    black->enabled = true;
    msgbox2->setActive(true);
    msgbox->setActive(false);
    slide(msgbox2, {0, 0, 0}, panelTarget_);
  }
  if (DaigonistChair* chair = daignoseChair->script<DaigonistChair>(); chair && chair->tutorialflow) {
    chair->tutorialflow = false;
    say(kKeyWellDone, kLineAt);
    ClickCount = 4;
    stepControl = true;
    logDebug("first day: a treatment at chair 1, the closing remark");
  }
}

void mtTuto::ok() {
  if ((countControl && ClickCount <= 4) || (stepControl && ClickCount >= 4)) {
    if (countControl && ClickCount <= 4) updatecontrole = false;
    ++ClickCount;
  }
  logDebug("first day: OK pressed");
  logDebug("first day: step " + std::to_string(ClickCount));
}

Task mtTuto::TapLearn() {
  tap = true;
  countControl = false;  // OK waits until chair 1 has taken a patient
  co_await wait(5);
  // Chair 1 may have taken the patient during the wait: the hint's work is done then, and
  // a hand shown now would point at an empty waiting chair for the rest of the step.
  if (countControl) co_return;
  myhand->setActive(true);
  if (EntityRef waiting = findWithTag("sick")) {
    myhand->setPosition(under(*waiting));
    logDebug("first day: the hand points at a waiting patient");
  }
}
