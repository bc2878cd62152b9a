#pragma once

#include "game/ui/Mediator.h"
#include "game/ui/huds/NotEnoughCashHudView.h"

namespace Game {

class HudManager;

// The not-enough-cash screen: either of its buttons closes it.
class NotEnoughCashHudMediator : public Mediator<NotEnoughCashHudView> {
 public:
  const InjectionTable& InjectionPoints() const override;

  void Show() override;

  void OnClickClose() { InternalHide(); }
  void OnClickAddCash() { InternalHide(); }

 private:
  HudManager* _hudManager = nullptr;
};

}  // namespace Game
