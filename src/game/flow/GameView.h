#pragma once

#include <vector>

#include "engine/scene/TemplateRef.h"
#include "game/framework/BehaviourComponent.h"

namespace Game {

class BaseHud;
class CameraController;
class Joystick;

// The start-up node's view: the player template, every screen view of the main scene in order, the
// joystick and the camera rig.
class GameView : public BehaviourComponent {
 public:
  engine::TemplateRef Player;
  std::vector<BaseHud*> Huds;
  Game::Joystick* Joystick = nullptr;
  Game::CameraController* CameraController = nullptr;

  const std::vector<BaseHud*>& AllHuds() const { return Huds; }

  static void Register();
};

}  // namespace Game
