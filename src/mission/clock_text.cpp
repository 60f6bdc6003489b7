/*
 * Splits the rounded seconds into minutes and seconds: 75.4 gives "01 : 15".
 */
#include "mission/clock_text.h"

#include <cmath>
#include <cstdio>

std::string clockText(float secondsLeft) {
  if (secondsLeft < 0) return "00:00";
  long total = std::lround(secondsLeft);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02ld : %02ld", total / 60, total % 60);
  return buf;
}
