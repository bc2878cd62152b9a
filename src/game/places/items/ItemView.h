#pragma once

#include <cstdint>

#include "engine/physics/ITriggerHandler.h"
#include "game/framework/BehaviourWithModel.h"
#include "game/kinds/ItemType.h"
#include "game/places/items/ItemModel.h"

namespace Game {

// The scene side of a proximity item: its kind, and a swell while the player's collider is inside its
// trigger volume. The swell is feedback only; whether the item is worked is the proximity test's call.
class ItemView : public BehaviourWithModel<ItemModel>, public engine::ITriggerHandler {
 public:
  // The index of the "Player" layer, looked up when the first item view is made; -1 before that.
  static inline int32_t PLAYER = -1;

  static constexpr float kSwellScale = 1.2f;
  static constexpr float kSwellDuration = 0.2f;

  ItemView();

  ItemType Type() const { return _type; }

  // A collider came into or left the item's trigger volume (on the view's node); only the player's
  // layer counts.
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnColliderEnter(int32_t layer);
  void OnColliderExit(int32_t layer);

  // Subclasses register after it and take its fields over (ComponentRegistry::TypeBuilder::Base).
  static void Register();

 private:
  void ScaleTo(float scale);

  ItemType _type = ItemType::None;
};

}  // namespace Game
