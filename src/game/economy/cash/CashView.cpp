/*
 * Registers the note's trail and rotation node as named fields, the two references its accessors
 * work with.
 */
#include "game/economy/cash/CashView.h"

#include "engine/scene/ComponentRegistry.h"

namespace Game {

void CashView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<CashView>("CashView")
      .Field("_goTrail", &CashView::_goTrail)
      .Field("_rotationNode", &CashView::_rotationNode);
}

}  // namespace Game
