/*
 * Counts each requested buzz, whether or not a motor is set.
 */
#include "engine/core/Vibrator.h"

namespace engine {

void Vibrator::Vibrate(int milliseconds) {
  ++_buzzes;
  if (_motor) _motor(milliseconds);
}

}  // namespace engine
