#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "game/framework/IDisposable.h"
#include "game/framework/Inject.h"
#include "game/framework/Injector.h"
#include "game/ui/Mediator.h"

namespace Game {

class GameView;

// Opens and closes the screens. Every screen type has one view in the game view's Huds; each opening
// makes a fresh mediator, injects it, binds it to that view and shows it. Additional screens stack on top
// of each other; the single screen replaces the previous single one.
class HudManager : public Injectable, public IDisposable {
 public:
  HudManager() = default;
  HudManager(const HudManager&) = delete;
  HudManager& operator=(const HudManager&) = delete;
  ~HudManager() override;

  const InjectionTable& InjectionPoints() const override;

  template <class T, class... Args>
  T* ShowAdditional(Args&&... args) {
    auto mediator = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = mediator.get();
    Open(*raw);
    _additionalHuds.push_back(std::move(mediator));
    return raw;
  }

  // Closes every open additional screen whose mediator is a T, newest first. A closing screen is still
  // listed while it hides, so its Hide sees the screens as they are; it leaves the list afterwards.
  template <class T>
  void HideAdditional() {
    std::vector<Mediator<>*> closing;
    for (size_t i = _additionalHuds.size(); i-- > 0;) {
      if (dynamic_cast<T*>(_additionalHuds[i].get()) != nullptr) closing.push_back(_additionalHuds[i].get());
    }
    for (Mediator<>* mediator : closing) CloseAdditional(mediator);
  }

  // Closes one open additional screen, leaving others of its type open (a screen closing itself while
  // another of its kind still waits). One not open is ignored.
  void HideAdditional(Mediator<>* mediator) { CloseAdditional(mediator); }

  template <class T, class... Args>
  T* ShowSingle(Args&&... args) {
    if (_openedHud != nullptr) HideSingle();
    auto mediator = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = mediator.get();
    _openedHud = std::move(mediator);
    Open(*raw);
    return raw;
  }
  void HideSingle();

  Mediator<>* OpenedHud() const { return _openedHud.get(); }
  const std::vector<std::unique_ptr<Mediator<>>>& AdditionalHuds() const { return _additionalHuds; }

  // Closes every open screen.
  void Dispose() override;

 private:
  void Open(Mediator<>& mediator);
  // Hides and unbinds a mediator, in that order. While it hides, a nested close of the same mediator
  // (its Hide closing screens of its own type) leaves it to this one.
  void Close(Mediator<>& mediator);
  bool IsHiding(const Mediator<>* mediator) const;
  // Hides, unbinds and then unlists an additional screen; one already unlisted (by a Hide that closed
  // screens itself) is left alone.
  void CloseAdditional(Mediator<>* mediator);
  // A closed mediator's memory waits for the end of the frame, as it may be the caller.
  static void Retire(std::unique_ptr<Mediator<>> mediator);
  BaseHud* FindView(std::type_index viewType) const;

  GameView* _gameView = nullptr;
  Injector* _injector = nullptr;
  std::unique_ptr<Mediator<>> _openedHud;
  std::vector<std::unique_ptr<Mediator<>>> _additionalHuds;
  std::vector<const Mediator<>*> _hiding;  // mediators whose hide is running
};

}  // namespace Game
