#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace Game {

class EntityModel;
class GameConfig;
class GameManager;

// The paying step of every purchase and upgrade, run once per tick while the player stands on the
// place's buy/update spot. Each step moves the share frame time / cashSpendDuration of the price still
// owed, at least minCashSpendRate, but never more than the wallet holds or the price still owes. What is
// paid is stored at once ("PricePaid" + id), so a payment left halfway goes on after a restart.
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
  bool Step(GameManager& gameManager, EntityModel& place, int32_t& price, const glm::vec3& hudPosition) const;

  // A configured price less what is already paid toward it (counted within 0 and the price), for a
  // place being built.
  static int32_t RemainingPrice(const GameManager& gameManager, const EntityModel& place, int32_t price);
  // Lowers what a rebuilt place asks for (its purchase, or its next level once bought) by what is already
  // paid toward it, so a payment left halfway goes on where it stopped instead of being asked again.
  static void ResumePayment(const GameManager& gameManager, EntityModel& place);

 private:
  int32_t _minCashSpendRate;
  float _cashSpendDuration;
};

}  // namespace Game
