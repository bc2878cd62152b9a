/*
 * Registers GameView with its four public members as named fields; each string is paired with a
 * member pointer, so renaming one leaves the other unchanged.
 */
#include "game/flow/GameView.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/characters/player/CameraController.h"
#include "game/characters/player/Joystick.h"
#include "game/ui/BaseHud.h"

namespace Game {

void GameView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<GameView>("GameView")
      .Field("Player", &GameView::Player)
      .Field("Huds", &GameView::Huds)
      .Field("Joystick", &GameView::Joystick)
      .Field("CameraController", &GameView::CameraController);
}

}  // namespace Game
