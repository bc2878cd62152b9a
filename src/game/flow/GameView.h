#pragma once

#include <vector>

#include "engine/TemplateRef.h"
#include "game/framework/BehaviourComponent.h"

namespace Game {

class BaseHud;

// The start-up node's view: the player template and every screen view of the main scene, in order.
class GameView : public BehaviourComponent {
 public:
  engine::TemplateRef Player;
  std::vector<BaseHud*> Huds;

  const std::vector<BaseHud*>& AllHuds() const { return Huds; }

  static void Register();
};

}  // namespace Game
