#include "game/ui/HudManager.h"

#include <stdexcept>

#include "game/flow/GameView.h"
#include "game/framework/TypeName.h"

namespace Game {

HudManager::~HudManager() = default;

const InjectionTable& HudManager::InjectionPoints() const {
  static const InjectionTable table =
      Inject::Points<HudManager>(Injectable::InjectionPoints(), Inject::Private<&HudManager::_gameView>(),
                                 Inject::Private<&HudManager::_injector>());
  return table;
}

void HudManager::Open(Mediator<>& mediator) {
  if (_injector == nullptr) throw std::logic_error("HudManager was never injected");
  _injector->Inject(&mediator);
  BaseHud* view = FindView(mediator.ViewType());
  mediator.Mediate(view);
  mediator.InternalShow();
}

BaseHud* HudManager::FindView(std::type_index viewType) const {
  for (BaseHud* hud : _gameView->AllHuds()) {
    if (hud != nullptr && std::type_index(typeid(*hud)) == viewType) return hud;
  }
  throw std::logic_error("HudManager: no view of type " + TypeName::Dotted(viewType) +
                         " in the game view's Huds");
}

void HudManager::HideSingle() {
  if (_openedHud == nullptr) return;
  Close(std::move(_openedHud));
}

void HudManager::Close(std::unique_ptr<Mediator<>> mediator) {
  mediator->InternalHide();
  mediator->Unmediate();
  if (engine::Engine::HasCurrent()) engine::Engine::Current().DeleteLater(std::move(mediator));
}

void HudManager::Dispose() {
  HideSingle();
  while (!_additionalHuds.empty()) {
    std::unique_ptr<Mediator<>> closing = std::move(_additionalHuds.back());
    _additionalHuds.pop_back();
    Close(std::move(closing));
  }
}

}  // namespace Game
