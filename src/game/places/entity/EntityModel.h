#pragma once

#include <cstdint>
#include <string>

#include "game/framework/Observable.h"
#include "game/kinds/EntityType.h"

namespace Game {

// The observable record of one place: its level, what it still costs and the cash on its pile. Levels
// are 0-based; LvlNext is the level the next upgrade leads to and equals Lvl once the place is maxed.
class EntityModel : public Observable {
 public:
  EntityModel(std::string id, int32_t lvl, EntityType type) : Type(type), ID(std::move(id)), Lvl(lvl) {}

  EntityType Type = EntityType::None;
  std::string ID;
  int64_t Cash = 0;
  int32_t Lvl = 0;
  int32_t LvlNext = 0;
  int32_t PricePurchase = 0;
  int32_t PriceNextLvl = 0;
  int32_t Area = 0;
  // Progress (or, for areas and the elevator, the player level) needed before the place can be bought.
  int32_t TargetPurchaseValue = 0;
  int32_t TargetUpdateProgress = 0;
  int32_t PurchaseProgressReward = 0;
  int32_t UpdateProgressReward = 0;

  bool IsPurchased() const { return _isPurchased; }
  void SetIsPurchased(bool value) { _isPurchased = value; }
  bool IsMaxed() const { return _isMaxed; }
  void SetIsMaxed(bool value) { _isMaxed = value; }
  bool IsLocked() const { return _isLocked; }
  void SetIsLocked(bool value) { _isLocked = value; }

  // The number of levels of the place's level table.
  virtual int32_t GetLvlLength() const = 0;
  // Steps LvlNext on from Lvl (or maxes the place) and refreshes the values that depend on them. Called
  // at construction and after every upgrade; a maxed place stays maxed.
  virtual void UpdateModel();

  // The price still to pay right now: the purchase while not bought, the next upgrade after, and nothing
  // once the place is maxed (its table's last price stays in PriceNextLvl but is never asked for).
  int32_t RemainingPrice() const {
    if (!_isPurchased) return PricePurchase;
    return _isMaxed ? 0 : PriceNextLvl;
  }

 protected:
  virtual void GetUpdatedValues() = 0;

 private:
  bool _isPurchased = false;
  bool _isMaxed = false;
  bool _isLocked = false;
};

}  // namespace Game
