#pragma once
// The paused flag of the running mission. The pause panel's own behaviour is built with
// the level-flow screens; the flag is what mission play needs of it now.
class pause {
 public:
  static inline bool _pause = false;
  static void resetStatics() { _pause = false; }
};
