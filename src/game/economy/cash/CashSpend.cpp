#include "game/economy/cash/CashSpend.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/economy/cash/CashFlow.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/places/entity/EntityModel.h"
#include "game/shell/BMUtils.h"

namespace Game {

CashSpend::CashSpend(const GameConfig& config)
    : CashSpend(config.minCashSpendRate, config.cashSpendDuration) {}

CashSpend::CashSpend(int32_t minCashSpendRate, float cashSpendDuration)
    : _minCashSpendRate(minCashSpendRate), _cashSpendDuration(cashSpendDuration) {}

bool CashSpend::Step(GameManager& gameManager, EntityModel& place, int32_t& price,
                     const glm::vec3& hudPosition) const {
  GameModel& wallet = gameManager.Model;
  if (wallet.Cash < 1) return false;
  BMUtils::PlaySFX("SFX_MoneySpend", true, kSoundWindow);

  const int32_t amount = CashFlow::SpendAmount(price, wallet.Cash, _minCashSpendRate, _cashSpendDuration,
                                               engine::Time::deltaTime());
  wallet.Cash -= amount;
  price -= amount;
  // The wallet and the part payment are written one right after the other, before anyone hears of the
  // step, so a stop in between loses at most this one step.
  wallet.Save();
  const bool paid = price < 1;
  if (paid) {
    wallet.DeletePlacePricePaid(place.ID);
  } else {
    wallet.SavePlacePricePaid(place.ID, wallet.LoadPlacePricePaid(place.ID) + amount);
  }

  wallet.SetChanged();
  place.SetChanged();
  gameManager.FireFlyToRemoveCash(hudPosition);
  return paid;
}

int32_t CashSpend::RemainingPrice(const GameManager& gameManager, const EntityModel& place, int32_t price) {
  // A stored amount outside what the price allows (a damaged store, a price lowered since) counts only
  // as far as the price reaches.
  return price - std::clamp(gameManager.Model.LoadPlacePricePaid(place.ID), 0, std::max(price, 0));
}

void CashSpend::ResumePayment(const GameManager& gameManager, EntityModel& place) {
  if (place.IsPurchased())
    place.PriceNextLvl = RemainingPrice(gameManager, place, place.PriceNextLvl);
  else
    place.PricePurchase = RemainingPrice(gameManager, place, place.PricePurchase);
}

}  // namespace Game
