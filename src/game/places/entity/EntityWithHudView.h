#pragma once

#include "game/places/entity/EntityView.h"

namespace Game {

class EntityHudView;

// A place view with a floating price label.
class EntityWithHudView : public EntityView {
 public:
  EntityHudView* HudView() const { return _hudView; }

 protected:
  template <class T>
  static void BindFields(engine::ComponentRegistry::TypeBuilder<T>& type) {
    EntityView::BindFields(type);
    type.Field("_hudView", &EntityWithHudView::_hudView);
  }

 private:
  EntityHudView* _hudView = nullptr;
};

}  // namespace Game
