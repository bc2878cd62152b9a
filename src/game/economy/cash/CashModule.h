#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "game/economy/cash/CashCollect.h"
#include "game/economy/cash/CashModuleView.h"
#include "game/flow/Module.h"
#include "game/framework/Delegate.h"

namespace Game {
class CashController;
class CashPileController;
class CashPileView;
class Context;
class EntityModel;
class GameConfig;
class GameManager;
class ItemController;
}  // namespace Game

namespace Game::Modules {

// The level's cash: every earning place's pile and its spot, the collecting step while the player is on a
// spot, and the bank notes that fly into piles, from piles to the player, and from the player to a place
// being paid for. The module owns every note; note views come from its pool and go back to it.
class CashModule : public Module<CashModuleView> {
 public:
  static constexpr float _heightAbovePile = 3.0f;
  static constexpr float _heightAbovePlayer = 1.5f;
  // At most one spend note per this many seconds, whatever the amounts.
  static constexpr float _cashFlyToRemoveRate = 0.1f;

  explicit CashModule(CashModuleView* view);
  ~CashModule() override;

  const InjectionTable& InjectionPoints() const override;
  // Reads the collecting rates and starts listening for spending.
  void Initialize() override;
  // Registers one pile: its view follows the model, its spot collects and joins the item registry.
  void AddCashPile(CashPileView* view, ItemController* itemCashPile, EntityModel* model);
  // A note from the pool at position, owned by the module.
  CashController* Cash(const glm::vec3& position);

  void CashFlyToPile(CashPileView* cashPileView, glm::vec3 endPosition);
  void CashFlyToPlayer(CashPileView* cashPileView, int index);
  void CashFlyToRemove(glm::vec3 endPosition);
  // The collecting step for the pile behind the item.
  void PlayerOnItem(ItemController* item);
  void OnRemoveCash(CashController* cash);
  void Dispose() override;

  // Notes on their way from a pile to the player.
  const std::vector<CashController*>& TempCashes() const { return _tempCashes; }
  // Every note the module holds: lying, flying in, flying out.
  size_t NotesCount() const { return _notes.size(); }

 private:
  using PileListener = Delegate<CashPileView*, glm::vec3>;
  using PileToPlayerListener = Delegate<CashPileView*, int>;

  void Retire(CashController* cash);

  GameManager* _gameManager = nullptr;
  Context* _context = nullptr;
  GameConfig* _config = nullptr;
  std::unique_ptr<CashCollect> _collect;
  float _cashFlyToRemoveTimer = 0.0f;
  // In registration order; the maps find a pile by its view or its spot.
  std::vector<std::unique_ptr<CashPileController>> _cashPiles;
  std::unordered_map<CashPileView*, CashPileController*> _cashPilesMap;
  std::unordered_map<ItemController*, CashPileView*> _itemsMap;
  std::vector<ItemController*> _items;
  std::vector<CashController*> _tempCashes;
  std::unordered_map<CashController*, std::unique_ptr<CashController>> _notes;
};

}  // namespace Game::Modules
