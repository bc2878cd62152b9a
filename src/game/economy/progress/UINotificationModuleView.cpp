/*
 * Registers the component with its notice pool as a named field; UINotificationModule refuses to
 * be built while that pool is null.
 */
#include "game/economy/progress/UINotificationModuleView.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ui/ComponentPoolFactory.h"

namespace Game {

void UINotificationModuleView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<UINotificationModuleView>("UINotificationModuleView")
      .Field("UINotification", &UINotificationModuleView::UINotification);
}

}  // namespace Game
