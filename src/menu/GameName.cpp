#include "menu/GameName.h"

#include "platform/core/script_fields.h"

using namespace engine;

namespace {

// Pairs a code with the member that holds its sprite name: "fr" leads to fran. A further language
// needs a field, a row in the table and a line in declare().
struct Title {
  const char* code;
  std::string GameName::*sprite;
};

constexpr Title kTitles[] = {
    {"en", &GameName::eng},     {"zh-CHS", &GameName::chinas}, {"zh-CHT", &GameName::chinat}, {"fr", &GameName::fran},
    {"de", &GameName::german},  {"hi", &GameName::hindi},      {"it", &GameName::itly},       {"ja", &GameName::japan},
    {"ko", &GameName::koria},   {"pl", &GameName::polandL},    {"pt", &GameName::prtgl},      {"ru", &GameName::rusn},
    {"es", &GameName::spainO},  {"th", &GameName::thaiO},      {"vi", &GameName::viyat},
};

}  // namespace

void GameName::declare(ScriptDecl<GameName>& d) {
  d.field("eng", &GameName::eng)
      .field("chinas", &GameName::chinas)
      .field("chinat", &GameName::chinat)
      .field("fran", &GameName::fran)
      .field("german", &GameName::german)
      .field("hindi", &GameName::hindi)
      .field("itly", &GameName::itly)
      .field("japan", &GameName::japan)
      .field("koria", &GameName::koria)
      .field("polandL", &GameName::polandL)
      .field("prtgl", &GameName::prtgl)
      .field("rusn", &GameName::rusn)
      .field("spainO", &GameName::spainO)
      .field("thaiO", &GameName::thaiO)
      .field("viyat", &GameName::viyat);
}

void GameName::update() {
  const std::string current = prefs().getString("Language");
  // The codes are distinct, so at most one row matches.
  for (const Title& t : kTitles)
    if (current == t.code) spriteOf(self())->sprite = this->*t.sprite;
}
