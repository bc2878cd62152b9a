#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Button.h"

namespace Game {

// The click handlers a screen attaches to its buttons while it is shown, detached together when it
// hides. A button the scene leaves unset is skipped. Detaching is the screen's Hide, never a destructor:
// a mediator may outlive its scene's buttons.
class ButtonHandlers {
 public:
  ButtonHandlers() = default;
  ButtonHandlers(const ButtonHandlers&) = delete;
  ButtonHandlers& operator=(const ButtonHandlers&) = delete;

  void Add(engine::ui::Button* button, std::function<void()> handler) {
    if (button == nullptr) return;
    _wired.push_back({button, button->onClick.Add(std::move(handler))});
  }

  void RemoveAll() {
    for (const Wired& wired : _wired) wired.button->onClick.Remove(wired.id);
    _wired.clear();
  }

 private:
  struct Wired {
    engine::ui::Button* button;
    engine::Signal<>::Id id;
  };
  std::vector<Wired> _wired;
};

}  // namespace Game
