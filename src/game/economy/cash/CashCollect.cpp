#include "game/economy/cash/CashCollect.h"

#include "engine/core/Time.h"
#include "game/economy/cash/CashFlow.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/places/entity/EntityModel.h"
#include "game/shell/BMUtils.h"

namespace Game {

CashCollect::CashCollect(const GameConfig& config)
    : CashCollect(config.minCashCollectRate, config.cashCollectDuration) {}

CashCollect::CashCollect(int32_t minCashCollectRate, float cashCollectDuration)
    : _minCashCollectRate(minCashCollectRate), _cashCollectDuration(cashCollectDuration) {}

int64_t CashCollect::Step(GameManager& gameManager, EntityModel& place) const {
  int64_t& pile = place.Cash;
  if (pile < 1) return 0;
  BMUtils::PlaySFX("SFX_MoneyCollect", true, kSoundWindow);

  GameModel& wallet = gameManager.Model;
  const int64_t amount = CashFlow::CollectAmount(pile, wallet.Cash, _minCashCollectRate, _cashCollectDuration,
                                                 engine::Time::deltaTime());
  // A full wallet takes nothing: the pile and the stored values stay as they are.
  if (amount < 1) return 0;
  pile -= amount;
  wallet.Cash += static_cast<int32_t>(amount);
  // Both written before anyone hears of the step, so a stop in between loses at most this one step.
  wallet.SavePlaceCash(place.ID, pile);
  wallet.Save();
  place.SetChanged();
  wallet.SetChanged();
  return amount;
}

}  // namespace Game
