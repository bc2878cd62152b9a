#pragma once

#include <functional>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "game/shell/IUpdateNotifyPopupView.h"

// The update notice: a panel with an "Update" and a "Not now" button. The panel stays hidden until the
// notice is shown; either button hides it again and passes its answer on.
class UpdateNotifyPopupView : public engine::Component, public IUpdateNotifyPopupView {
 public:
  void Show(std::function<void(EResult)> onCloseCallback) override;
  void Hide() override;
  bool IsShown() const;

  static void Register();

  void Awake() override;
  void OnDestroy() override;

 private:
  void Close(EResult result);

  engine::Node* _panel = nullptr;
  engine::ui::Button* _updateButton = nullptr;
  engine::ui::Button* _notNowButton = nullptr;
  std::function<void(EResult)> _onClose;
  engine::Signal<>::Id _updateClick = 0;
  engine::Signal<>::Id _notNowClick = 0;
};
