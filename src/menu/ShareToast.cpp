#include "menu/ShareToast.h"

#include <string>

#include "menu/text_keys.h"
#include "platform/core/script_fields.h"

using namespace engine;

void ShareToast::show() {
  labelOf(self())->text = localisation().text(std::string(kKeyCopied));
  setShown(true);
  hideAt_ = game().time() + seconds;
}

void ShareToast::update() {
  // The label's enabled flag doubles as the shown state.
  if (labelOf(self())->enabled && game().time() >= hideAt_) setShown(false);
}

void ShareToast::setShown(bool on) {
  spriteOf(self())->enabled = on;
  labelOf(self())->enabled = on;
}

void ShareToast::declare(engine::ScriptDecl<ShareToast>& d) {
  d.field("seconds", &ShareToast::seconds).step("show", &ShareToast::show);
}
