/*
 * Swells an item when the player's collider enters its trigger and shrinks it back on exit, both
 * through one scale tween.
 */
#include "game/places/items/ItemView.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/tween/TweenManager.h"

namespace Game {

ItemView::ItemView() {
  if (PLAYER < 0) PLAYER = engine::Layers::NameToLayer("Player");
}

void ItemView::OnTriggerEnter(engine::Collider& other) {
  OnColliderEnter(other.layer());
}

void ItemView::OnTriggerExit(engine::Collider& other) {
  OnColliderExit(other.layer());
}

void ItemView::OnColliderEnter(int32_t layer) {
  if (layer == PLAYER) ScaleTo(kSwellScale);
}

void ItemView::OnColliderExit(int32_t layer) {
  if (layer == PLAYER) ScaleTo(1.0f);
}

void ItemView::ScaleTo(float scale) {
  auto& tweens = engine::Engine::Current().Service<engine::TweenManager>();
  // The node's running tween goes first: a player leaving within the 0.2 s swell would otherwise
  // have two tweens pulling the scale, toward 1.2 and 1.
  tweens.Kill(node());
  tweens.Scale(node(), scale, kSwellDuration);
}

void ItemView::Register() {
  RegisterItemType();
  engine::ComponentRegistry::Instance().Register<ItemView>("ItemView").Field("_type", &ItemView::_type);
}

}  // namespace Game
