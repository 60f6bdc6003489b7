#include "screens/ArrivalSound.h"

#include <cmath>

void ArrivalSound::update() {
  // The UI spans -1 to 1 vertically; a parked panel rests at 2.
  bool inView = std::abs(self().position().y) < 1;
  if (inView && !inView_) self().audio->play();
  inView_ = inView;
}
