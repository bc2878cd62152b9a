#pragma once

#include "engine/graphics/ParticleEffect.h"
#include "game/places/entity/EntityView.h"

namespace Game {

class EntityHudView;

// A place view with a floating price label, and the burst of particles that pops where its label was
// when it is bought (optional).
class EntityWithHudView : public EntityView {
 public:
  EntityHudView* HudView() const { return _hudView; }
  engine::ParticleEffect* PurchaseVFX() const { return _purchaseVFX; }
  void PlayPurchaseVFX() const {
    if (_purchaseVFX != nullptr) _purchaseVFX->Play();
  }

 protected:
  template <class T>
  static void BindFields(engine::ComponentRegistry::TypeBuilder<T>& type) {
    EntityView::BindFields(type);
    type.Field("_hudView", &EntityWithHudView::_hudView)
        .Field("_purchaseVFX", &EntityWithHudView::_purchaseVFX);
  }

 private:
  EntityHudView* _hudView = nullptr;
  engine::ParticleEffect* _purchaseVFX = nullptr;
};

}  // namespace Game
