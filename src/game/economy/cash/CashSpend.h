#pragma once

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

namespace Game {

class GameConfig;
class GameManager;
class Observable;

// The paying step of every purchase and upgrade, run once per tick while the player stands on the
// place's buy/update spot. Each step moves the share frame time / cashSpendDuration of the price still
// owed, at least minCashSpendRate, but never more than the wallet holds or the price still owes. What is
// paid is stored at once (PricePaid), so a payment left halfway goes on after a restart.
class CashSpend {
 public:
  static constexpr float kSoundWindow = 1.0f;

  // The rates as the configuration has them when the spending state starts.
  explicit CashSpend(const GameConfig& config);
  CashSpend(int32_t minCashSpendRate, float cashSpendDuration);

  // One step toward price (the place's remaining purchase or upgrade price, lowered here). With an empty
  // wallet nothing happens. Otherwise the wallet pays, the game model is saved, the place model is marked
  // changed, and a note flies toward hudPosition. True once the price is paid in full: the stored part
  // payment is then deleted and completing the purchase is the caller's business.
  bool Step(GameManager& gameManager, Observable& placeModel, std::string_view placeId, int32_t& price,
            const glm::vec3& hudPosition) const;

  int32_t MinRate() const { return _minCashSpendRate; }
  float Duration() const { return _cashSpendDuration; }

 private:
  int32_t _minCashSpendRate;
  float _cashSpendDuration;
};

}  // namespace Game
