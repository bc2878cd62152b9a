/*
 * Ends the chain of tables with an empty one owned by Injectable.
 */
#include "game/framework/Injectable.h"

#include <typeinfo>

namespace Game {

const InjectionTable& Injectable::InjectionPoints() const {
  static const InjectionTable table(typeid(Injectable), {});
  return table;
}

}  // namespace Game
