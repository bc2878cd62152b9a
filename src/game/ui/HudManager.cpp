/*
 * Pairs each opened mediator with its view and takes the pair apart again on closing. Open
 * injects, binds and shows; Close hides and unbinds, and Retire then takes over the mediator's
 * memory. Hide code may call back into the manager, so mediators being hidden are recorded in a
 * list and additional ones are looked up again afterwards.
 */
#include "game/ui/HudManager.h"

#include <algorithm>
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
  // Injection comes before binding and showing, so the mediator's Show can already use its
  // injected members.
  _injector->Inject(&mediator);
  BaseHud* view = FindView(mediator.ViewType());
  mediator.Mediate(view);
  mediator.InternalShow();
}

BaseHud* HudManager::FindView(std::type_index viewType) const {
  for (BaseHud* hud : _gameView->AllHuds()) {
    // The view's exact runtime class must match; a class derived from the wanted view type is not
    // accepted.
    if (hud != nullptr && std::type_index(typeid(*hud)) == viewType) return hud;
  }
  throw std::logic_error("HudManager: no view of type " + TypeName::Dotted(viewType) +
                         " in the game view's Huds");
}

void HudManager::HideSingle() {
  Mediator<>* closing = _openedHud.get();
  // A call made from inside the single screen's own hide ends here, leaving the outer call to
  // finish.
  if (closing == nullptr || IsHiding(closing)) return;
  // Still the single screen while it hides.
  Close(*closing);
  if (_openedHud.get() == closing) Retire(std::move(_openedHud));
}

void HudManager::CloseAdditional(Mediator<>* mediator) {
  auto listed = [&] {
    return std::find_if(_additionalHuds.begin(), _additionalHuds.end(),
                        [&](const std::unique_ptr<Mediator<>>& open) { return open.get() == mediator; });
  };
  if (listed() == _additionalHuds.end() || IsHiding(mediator)) return;
  Close(*mediator);
  // Hide may have opened or closed other screens: look the mediator up again.
  auto it = listed();
  if (it == _additionalHuds.end()) return;
  std::unique_ptr<Mediator<>> closed = std::move(*it);
  _additionalHuds.erase(it);
  Retire(std::move(closed));
}

void HudManager::Close(Mediator<>& mediator) {
  _hiding.push_back(&mediator);
  auto done = [&] { _hiding.erase(std::find(_hiding.begin(), _hiding.end(), &mediator)); };
  try {
    mediator.InternalHide();
    // Must follow InternalHide, which still uses the view pointer that this clears.
    mediator.Unmediate();
  } catch (...) {
    // Removes the mark on failure as well; otherwise later attempts to close this mediator would
    // be ignored as nested calls.
    done();
    throw;
  }
  done();
}

bool HudManager::IsHiding(const Mediator<>* mediator) const {
  return std::find(_hiding.begin(), _hiding.end(), mediator) != _hiding.end();
}

void HudManager::Retire(std::unique_ptr<Mediator<>> mediator) {
  // Without a current engine the mediator is destroyed as this function returns.
  if (engine::Engine::HasCurrent()) engine::Engine::Current().DeleteLater(std::move(mediator));
}

void HudManager::Dispose() {
  HideSingle();
  // Works on a copy, newest first, because closing changes the list. A mediator that another
  // screen's Hide has already closed is no longer found and is skipped.
  std::vector<Mediator<>*> closing;
  for (auto it = _additionalHuds.rbegin(); it != _additionalHuds.rend(); ++it) closing.push_back(it->get());
  for (Mediator<>* mediator : closing) CloseAdditional(mediator);
}

}  // namespace Game
