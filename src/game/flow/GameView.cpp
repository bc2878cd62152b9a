#include "game/flow/GameView.h"

#include "engine/ComponentRegistry.h"
#include "game/ui/BaseHud.h"

namespace Game {

void GameView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<GameView>("GameView")
      .Field("Player", &GameView::Player)
      .Field("Huds", &GameView::Huds);
}

}  // namespace Game
