/*
 * Turns a locked-area event into a floating notice. OnAreaLockedNotification projects the place to
 * the screen, takes a view from the pool and starts it; when the view reports that it is done,
 * RemoveNotificationPopup returns it to the pool. The module keeps no list of its own, so Dispose
 * goes through the pool's instances.
 */
#include "game/economy/progress/UINotificationModule.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "game/characters/player/CameraController.h"
#include "game/economy/progress/UINotificationView.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/framework/Inject.h"
#include "game/ui/ComponentPoolFactory.h"

namespace Game {

UINotificationModule::UINotificationModule(UINotificationModuleView* view) : Module(view) {
  // A missing pool stops construction, so the later methods use it unchecked.
  if (_view == nullptr || _view->UINotification == nullptr)
    throw std::logic_error(
        "UINotificationModule: the game view's node needs a UINotificationModuleView with its pool");
}

const InjectionTable& UINotificationModule::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<UINotificationModule>(
      Module::InjectionPoints(), Inject::Private<&UINotificationModule::_gameManager>(),
      Inject::Private<&UINotificationModule::_gameView>());
  return table;
}

void UINotificationModule::Initialize() {
  Listen<&UINotificationModule::OnAreaLockedNotification>(_gameManager->ON_NOTIFICATION_NEED_LVL);
}

void UINotificationModule::Dispose() {
  Module::Dispose();
  ComponentPoolFactory& pool = *_view->UINotification;
  for (engine::Node* node : pool.Instances()) {
    // Running tweens are killed before the views are released, as their completion would call
    // FireRemove on a view already given back. The engine check allows disposal when no engine is
    // current.
    if (node->GetComponent<UINotificationView>() != nullptr && engine::Engine::HasCurrent())
      engine::Engine::Current().Service<engine::TweenManager>().Kill(*node);
  }
  pool.ReleaseAllInstances();
}

void UINotificationModule::OnAreaLockedNotification(glm::vec3 itemPosition, int lvl) {
  CameraController* rig = _gameView->CameraController;
  if (rig == nullptr || rig->Camera() == nullptr)
    throw std::logic_error("UINotificationModule: the game view has no camera rig with a camera");
  // The offset is added in world space, before projection, so its size on the screen depends on
  // the camera.
  const glm::vec3 screenPosition =
      rig->Camera()->WorldToScreenPoint(itemPosition + glm::vec3(0.0f, _areaLockedOffset, 0.0f));
  UINotificationView* notice = _view->UINotification->Get<UINotificationView>();
  if (notice == nullptr)
    throw std::logic_error("UINotificationModule: the notice pool hands out no UINotificationView");
  notice->Initialize(screenPosition, _messageStart + std::to_string(lvl) + _messageEnd, lvl);
  // Subscribing after Initialize is early enough, since the view reports its end only when the
  // 2.5-second rise completes.
  Listen<&UINotificationModule::RemoveNotificationPopup>(notice->ON_REMOVE);
}

void UINotificationModule::RemoveNotificationPopup(UINotificationView* view) {
  // Views are reused: a listener left behind would join the one added at the next use, and the
  // view would be released twice.
  Unlisten<&UINotificationModule::RemoveNotificationPopup>(view->ON_REMOVE);
  _view->UINotification->Release(view);
}

}  // namespace Game
