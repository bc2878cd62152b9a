#pragma once

#include "engine/scene/ComponentRegistry.h"
#include "game/framework/BehaviourComponent.h"
#include "game/kinds/EntityType.h"

namespace Game {

// Base of every place's scene view: what kind of place it is. The kind is part of the place's stored
// identifier, so it is set in the scene rather than implied by the view's class.
class EntityView : public BehaviourComponent {
 public:
  EntityType Type() const { return _type; }

 protected:
  // Each view class binds its own fields and then its bases' (content names are the field names).
  template <class T>
  static void BindFields(engine::ComponentRegistry::TypeBuilder<T>& type) {
    type.Field("_type", &EntityView::_type);
  }

 private:
  EntityType _type = EntityType::None;
};

}  // namespace Game
