#pragma once

#include "game/framework/BehaviourComponent.h"

namespace Game {

class ComponentPoolFactory;

// Where the level notices come from: the pool of UINotificationView items.
class UINotificationModuleView : public BehaviourComponent {
 public:
  ComponentPoolFactory* UINotification = nullptr;

  static void Register();
};

}  // namespace Game
