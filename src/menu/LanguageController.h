#pragma once
// The language panel's flag that the menu reads: true while the panel is open, so that
// the back key closes nothing behind it. The panel itself comes with the languages.
class LanguageController {
 public:
  static inline bool _exitControl = false;
  static void resetStatics() { _exitControl = false; }
};
