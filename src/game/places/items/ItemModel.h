#pragma once

#include "game/framework/Observable.h"

namespace Game {

// The countdown of a proximity item: the seconds of work still needed and the full length of the
// current countdown (the fill bar shows their ratio). Both start at 0.
class ItemModel : public Observable {
 public:
  float Duration = 0.0f;
  float DurationNominal = 0.0f;
};

}  // namespace Game
