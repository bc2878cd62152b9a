#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Engine.h"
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

  // Closes every open additional screen whose mediator is a T, newest first.
  template <class T>
  void HideAdditional() {
    for (size_t i = _additionalHuds.size(); i-- > 0;) {
      if (dynamic_cast<T*>(_additionalHuds[i].get()) == nullptr) continue;
      std::unique_ptr<Mediator<>> closing = std::move(_additionalHuds[i]);
      _additionalHuds.erase(_additionalHuds.begin() + static_cast<std::ptrdiff_t>(i));
      Close(std::move(closing));
    }
  }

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
  // Hides and unbinds a mediator; its memory waits for the end of the frame, as it may be the caller.
  void Close(std::unique_ptr<Mediator<>> mediator);
  BaseHud* FindView(std::type_index viewType) const;

  GameView* _gameView = nullptr;
  Injector* _injector = nullptr;
  std::unique_ptr<Mediator<>> _openedHud;
  std::vector<std::unique_ptr<Mediator<>>> _additionalHuds;
};

}  // namespace Game
