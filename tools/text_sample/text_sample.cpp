// text_sample --out FILE.png [--offscreen] [--bold] [--scale S] [--only LANG,LANG...]
//             [--text UTF8 --lang LANG] [--size UI_UNITS]
// One line per game language, drawn through the backend's own text path, so the PNG
// shows exactly what players will see: shaping, fallbacks between scripts, CJK forms.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend/render_list.h"
#include "platform/backend/sdl/backend.h"

namespace {

struct Line {
  const char* language;
  const char* text;
};

// Each line names its language, then tells the player the pharmacy treated twelve
// patients and that they did well.
constexpr Line kLines[] = {
    {"en", "English: Pharmacy — 12 patients treated. Well done!"},
    {"zh-CHS", "简体中文：药房——已治疗 12 位病人。干得好！"},
    {"zh-CHT", "繁體中文：藥房——已治療 12 位病人。做得好！"},
    {"fr", "Français : Pharmacie — 12 patients soignés. Bien joué !"},
    {"de", "Deutsch: Apotheke — 12 Patienten behandelt. Gut gemacht!"},
    {"hi", "हिन्दी: फ़ार्मेसी — 12 मरीज़ों का इलाज हुआ। बहुत बढ़िया!"},
    {"it", "Italiano: Farmacia — 12 pazienti curati. Ben fatto!"},
    {"ja", "日本語：薬局 — 患者 12 人の治療が終わりました。よくできました！"},
    {"ko", "한국어: 약국 — 환자 12명을 치료했습니다. 잘했어요!"},
    {"pl", "Polski: Apteka — wyleczono 12 pacjentów. Świetna robota!"},
    {"pt", "Português: Farmácia — 12 pacientes tratados. Muito bem!"},
    {"ru", "Русский: Аптека — вылечено 12 пациентов. Отличная работа!"},
    {"es", "Español: Farmacia — 12 pacientes atendidos. ¡Bien hecho!"},
    {"th", "ภาษาไทย: ร้านขายยา — รักษาผู้ป่วยแล้ว 12 คน ยอดเยี่ยมที่สุด!"},
    {"vi", "Tiếng Việt: Nhà thuốc — đã chữa cho 12 bệnh nhân. Làm tốt lắm!"},
};

int usage() {
  std::fprintf(stderr,
               "usage: text_sample --out FILE.png [--offscreen] [--bold] [--scale S] "
               "[--only LANG,LANG...] [--text UTF8 --lang LANG] [--size UI_UNITS]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  engine::sdl::WindowOptions options;
  options.title = "text sample";
  options.resizable = false;
  bool bold = false;
  float scale = 1;
  std::string only;  // fewer lines come out larger, for a close look at one script
  std::string customText, customLang = "en";
  float size = 0;  // line height in UI units; 0 fits the lines to the picture
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--out") && i + 1 < argc) {
      out = argv[++i];
    } else if (!std::strcmp(argv[i], "--offscreen")) {
      options.offscreen = true;
    } else if (!std::strcmp(argv[i], "--bold")) {
      bold = true;
    } else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) {
      only = std::string(",") + argv[++i] + ",";
    } else if (!std::strcmp(argv[i], "--text") && i + 1 < argc) {
      customText = argv[++i];
    } else if (!std::strcmp(argv[i], "--lang") && i + 1 < argc) {
      customLang = argv[++i];
    } else if (!std::strcmp(argv[i], "--size") && i + 1 < argc) {
      size = std::strtof(argv[++i], nullptr);
    } else if (!std::strcmp(argv[i], "--scale") && i + 1 < argc) {
      scale = std::strtof(argv[++i], nullptr);
    } else {
      return usage();
    }
  }
  if (out.empty() || !(scale > 0)) return usage();
  // A larger window renders the same picture with more pixels: text is drawn at the
  // output's own size, which is what this option lets one inspect up close.
  options.width = static_cast<int>(1280 * scale);
  options.height = static_cast<int>(720 * scale);

  std::string error;
  auto backend = engine::sdl::Backend::create(options, error);
  if (!backend) {
    std::fprintf(stderr, "text_sample: %s (try --offscreen)\n", error.c_str());
    return 1;
  }

  engine::RenderList list;
  list.clearColor = {0.93f, 0.97f, 0.95f, 1};
  const Line custom{customLang.c_str(), customText.c_str()};
  std::vector<const Line*> lines;
  if (!customText.empty()) lines.push_back(&custom);
  for (const Line& line : kLines) {
    if (!customText.empty()) break;
    if (only.empty() || only.find(std::string(",") + line.language + ",") != std::string::npos) {
      lines.push_back(&line);
    }
  }
  if (lines.empty()) return usage();
  const int count = static_cast<int>(lines.size());
  const float step = size > 0 ? size / 0.8f : std::min(0.2f, 1.9f / count);
  for (int i = 0; i < count; ++i) {
    engine::DrawText t;
    t.text = lines[i]->text;
    t.language = lines[i]->language;
    t.x = -16.0f / 9.0f + 0.06f;
    t.y = 0.95f - step * (i + 0.5f);
    t.size = step * 0.8f;
    t.align = engine::TextAlign::Left;
    t.bold = bold;
    t.color = {0.12f, 0.2f, 0.25f, 1};
    list.uiTexts.push_back(t);
  }
  if (!backend->renderToPng(list, out, error)) {
    std::fprintf(stderr, "text_sample: %s\n", error.c_str());
    return 1;
  }
  std::printf("text_sample: wrote %s\n", out.c_str());
  return 0;
}
