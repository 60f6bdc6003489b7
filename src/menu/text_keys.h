#pragma once
// Every key the game looks up in the localisation files, exactly as it looks them up: some
// word gaps are no-break spaces. Each language file holds these keys and no others.
#include <array>
#include <string_view>

// The first day's lines, named for the code that shows them.
inline constexpr std::string_view kKeyWelcome = "It's your firstday,right ?";
inline constexpr std::string_view kKeyTapPatient = "Tap\u00a0the\u00a0patients\u00a0and then\u00a0diagnostic\u00a0chair for\u00a0diagnosis";
inline constexpr std::string_view kKeyTapEquipment = "Tap\u00a0the\u00a0equipment";
inline constexpr std::string_view kKeyGoToPatient = "Go\u00a0to\u00a0patient";
inline constexpr std::string_view kKeyMajorProblem = "major problem";
inline constexpr std::string_view kKeyWellDone = "I\u00a0hope\u00a0you\u00a0understand\u00a0well";

// The room hints' two lines each.
inline constexpr std::string_view kKeyExaminationHint1 = "examination room hint 1";
inline constexpr std::string_view kKeyExaminationHint2 = "examination room hint 2";
inline constexpr std::string_view kKeyLaboratoryHint1 = "laboratory hint 1";
inline constexpr std::string_view kKeyLaboratoryHint2 = "laboratory hint 2";
inline constexpr std::string_view kKeyTheatreHint1 = "theatre hint 1";
inline constexpr std::string_view kKeyTheatreHint2 = "theatre hint 2";
// The failure panel's note when the extra-time video was closed before its end, and the
// rewarded advert card's own lines.
inline constexpr std::string_view kKeyVideoClosedEarly = "video closed early";
inline constexpr std::string_view kKeyAdvertRewardedBody = "advert rewarded body";
inline constexpr std::string_view kKeyAdvertRewardedHint = "advert rewarded hint";

// The menu's note once a share went to the clipboard.
inline constexpr std::string_view kKeyCopied = "copied";
// The desktop advert card's lines; "{seconds}" in the countdown is the time left.
inline constexpr std::string_view kKeyAdvertTitle = "advert title";
inline constexpr std::string_view kKeyAdvertBody = "advert body";
inline constexpr std::string_view kKeyAdvertHint = "advert hint";
inline constexpr std::string_view kKeyAdvertCountdown = "advert countdown";

// The result panels' headings ("{number}" is the mission's) and the new-best mark.
inline constexpr std::string_view kKeyResultWon = "result won";
inline constexpr std::string_view kKeyResultLost = "result lost";
inline constexpr std::string_view kKeyNewBest = "new best";
// The goal banner at a mission's start ("{target}" and "{time}"), and its line naming a kind
// of station the mission is the first to need.
inline constexpr std::string_view kKeyGoalBanner = "goal banner";
inline constexpr std::string_view kKeyNewBed = "new station bed";
inline constexpr std::string_view kKeyNewExaminationRoom = "new station examination room";
inline constexpr std::string_view kKeyNewLaboratory = "new station laboratory";
inline constexpr std::string_view kKeyNewTheatre = "new station operation theatre";

inline constexpr std::array<std::string_view, 36> kTextKeys = {
    "ok", "continue", "exit", "do you want to exit", "more app", "Level's", "Pharamacy", "total",
    kKeyWelcome, kKeyTapPatient, kKeyTapEquipment, kKeyGoToPatient, kKeyMajorProblem, kKeyWellDone,
    kKeyExaminationHint1, kKeyExaminationHint2, kKeyLaboratoryHint1, kKeyLaboratoryHint2, kKeyTheatreHint1, kKeyTheatreHint2,
    kKeyVideoClosedEarly, kKeyAdvertRewardedBody, kKeyAdvertRewardedHint,
    kKeyCopied, kKeyAdvertTitle, kKeyAdvertBody, kKeyAdvertHint, kKeyAdvertCountdown,
    kKeyResultWon, kKeyResultLost, kKeyNewBest, kKeyGoalBanner, kKeyNewBed, kKeyNewExaminationRoom, kKeyNewLaboratory, kKeyNewTheatre,
};

// The fifteen language codes, one file each.
inline constexpr std::array<std::string_view, 15> kLanguageCodes = {
    "en", "zh-CHS", "zh-CHT", "fr", "de", "hi", "it", "ja", "ko", "pl", "pt", "ru", "es", "th", "vi",
};
