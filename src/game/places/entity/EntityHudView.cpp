/*
 * Draws a place's floating label from two directions. Model changes rebuild the two texts in
 * OnModelChanged, while LateUpdate compares the wallet with the remaining price each frame and
 * sets the dimming. The icons are switched from outside by the place's states and do not follow
 * the model. Each scene reference is checked before use, so a template may leave parts out.
 */
#include "game/places/entity/EntityHudView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameConstants.h"
#include "game/flow/GameModel.h"
#include "game/framework/MathUtil.h"

namespace Game {

namespace {
// A dimmed label still reads, just quieter than one the player can pay now.
constexpr float kDimmedAlpha = 0.5f;
}  // namespace

void EntityHudView::ShowSelf() {
  if (_hud != nullptr) _hud->SetActive(true);
}

void EntityHudView::HideSelf() {
  if (_hud != nullptr) _hud->SetActive(false);
}

void EntityHudView::Locked() {
  ShowIcon(_lockedIcon);
}

void EntityHudView::ReadyToPuchase() {
  ShowIcon(_purchaseIcon);
}

void EntityHudView::ReadyToUpdate() {
  ShowIcon(_updateIcon);
}

void EntityHudView::ShowIcon(engine::Node* shown) {
  // Comparing each icon with the one wanted turns the other two off in the same pass. If the
  // wanted icon is not bound, none stays on.
  for (engine::Node* icon : {_lockedIcon, _purchaseIcon, _updateIcon})
    if (icon != nullptr) icon->SetActive(icon == shown);
}

void EntityHudView::OnEnable() {
  node().SetLocalScale(glm::vec3(1.0f));
}

void EntityHudView::SetIcon(std::string_view sprite) {
  if (_icon != nullptr && !sprite.empty()) _icon->sprite = std::string(sprite);
}

void EntityHudView::LateUpdate() {
  const EntityModel* model = Model();
  // A locked place is dimmed whatever the wallet holds. Otherwise cash 40 against a remaining
  // price of 50 dims the label, and cash 50 does not. A maxed place has 0 left to pay.
  _dimmed = model != nullptr &&
            (model->IsLocked() || (_wallet != nullptr && _wallet->Cash < model->RemainingPrice()));
  if (_dimmer != nullptr) _dimmer->SetAlpha(_dimmed ? kDimmedAlpha : 1.0f);
}

void EntityHudView::OnModelChanged(EntityModel* model) {
  if (model == nullptr) return;
  const std::string cashIcon = GameConstants::CashIconString + " ";
  _info = std::string(EntityTypeName(model->Type));
  _price = cashIcon + MathUtil::NiceCash(model->PricePurchase);
  // Only these two kinds are locked by player level: a locked elevator with target 5 reads "Level
  // 5" and shows no price.
  const bool waitsForLevel = model->Type == EntityType::Elevator || model->Type == EntityType::Area;
  if (waitsForLevel && model->IsLocked()) {
    _info = "Level " + std::to_string(model->TargetPurchaseValue);
    _price.clear();
  } else if (model->Type == EntityType::Elevator) {
    _info = "New Gym";
  } else if (model->Type == EntityType::Area) {
    _info = "New Area";
  }
  // Runs last so that a bought place overrides the texts chosen above. Levels are 0-based, so
  // LvlNext 1 reads "Lvl 2".
  if (model->IsPurchased()) {
    _price = cashIcon + MathUtil::NiceCash(model->PriceNextLvl);
    _info = "Lvl " + std::to_string(model->LvlNext + 1);
    if (model->Type == EntityType::Cleaner) _info = "Speed";
    if (model->Type == EntityType::Reception) _info = "Receptionist";
  }
  if (_infoText != nullptr) _infoText->SetText(_info);
  if (_priceText != nullptr) _priceText->SetText(_price);
}

void EntityHudView::Register() {
  engine::ComponentRegistry::Instance()
      .Register<EntityHudView>("EntityHudView")
      .Field("_lockedIcon", &EntityHudView::_lockedIcon)
      .Field("_purchaseIcon", &EntityHudView::_purchaseIcon)
      .Field("_updateIcon", &EntityHudView::_updateIcon)
      .Field("_infoText", &EntityHudView::_infoText)
      .Field("_priceText", &EntityHudView::_priceText)
      .Field("_hud", &EntityHudView::_hud)
      .Field("_icon", &EntityHudView::_icon)
      .Field("_dimmer", &EntityHudView::_dimmer);
}

}  // namespace Game
