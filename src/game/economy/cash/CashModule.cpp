/*
 * Turns changes in pile amounts and payments into flying bank notes. A pile's events launch notes
 * onto it or from it to the player, while the game manager's spend event launches notes from the
 * player. Each of those notes ends in OnRemoveCash, which gives the view back to the pool and
 * retires the controller. _notes owns the controllers; the piles' Cashes and _tempCashes hold
 * plain pointers into it, so a note must leave those lists before it is freed.
 */
#include "game/economy/cash/CashModule.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "game/characters/player/PlayerController.h"
#include "game/economy/cash/CashController.h"
#include "game/economy/cash/CashPileController.h"
#include "game/economy/cash/CashPileView.h"
#include "game/economy/cash/CashView.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/framework/Inject.h"
#include "game/places/entity/EntityModel.h"
#include "game/places/items/ItemController.h"

namespace Game::Modules {

CashModule::CashModule(CashModuleView* view) : Module(view) {
  if (_view == nullptr) throw std::logic_error("CashModule: the game view's node has no CashModuleView");
}
CashModule::~CashModule() = default;

const InjectionTable& CashModule::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<CashModule>(
      Module::InjectionPoints(), Inject::Private<&CashModule::_gameManager>(),
      Inject::Private<&CashModule::_context>(), Inject::Private<&CashModule::_config>());
  return table;
}

void CashModule::Initialize() {
  Listen<&CashModule::CashFlyToRemove>(_gameManager->FLY_TO_REMOVE_CASH);
  // Made before the piles are added, because PlayerOnItem dereferences it as soon as a spot
  // reports the player.
  _collect = std::make_unique<CashCollect>(*_config);
  // The piles of the places built before this module.
  for (const CashPilePlace& place : _gameManager->CashPilePlaces)
    AddCashPile(place.View, place.Spot, place.Model);
}

void CashModule::AddCashPile(CashPileView* view, ItemController* itemCashPile, EntityModel* model) {
  if (view == nullptr || itemCashPile == nullptr || model == nullptr)
    throw std::invalid_argument("CashModule::AddCashPile: a pile needs its view, its spot and its model");
  // Both listeners must be in place before the CashPileController is built: it draws the model's
  // cash at once, and the packs of that first drawing are requested through these events.
  Listen<&CashModule::CashFlyToPile>(view->CASH_FLY_TO_PILE);
  Listen<&CashModule::CashFlyToPlayer>(view->CASH_FLY_TO_PLAYER);
  _cashPiles.push_back(std::make_unique<CashPileController>(view, model));
  // The map keeps a plain pointer to the controller, which stays valid when the vector grows
  // because only the unique_ptr moves.
  _cashPilesMap[view] = _cashPiles.back().get();
  _itemsMap[itemCashPile] = view;
  _items.push_back(itemCashPile);
  Listen<&CashModule::PlayerOnItem>(itemCashPile->PLAYER_ON_ITEM);
  _gameManager->AddItem(itemCashPile);
}

CashController* CashModule::Cash(const glm::vec3& position) {
  CashView* view = _view->Get<CashView>();
  if (view == nullptr) throw std::logic_error("CashModule: the note pool hands out no CashView");
  auto note = std::make_unique<CashController>(view, position, _context);
  // Taken before the move, since the same address serves as the key by which Retire finds the
  // owner.
  CashController* raw = note.get();
  _notes.emplace(raw, std::move(note));
  return raw;
}

void CashModule::CashFlyToPile(CashPileView* cashPileView, glm::vec3 endPosition) {
  CashController* cash = Cash(cashPileView->node().position() + glm::vec3(0.0f, _heightAbovePile, 0.0f));
  cash->FlyToPile(endPosition);
  // UpdatePile asks for slots in ascending order, so appending keeps a note's index equal to its
  // slot.
  cashPileView->Cashes().push_back(cash);
  Listen<&CashModule::OnRemoveCash>(cash->REMOVE_CASH);
}

void CashModule::CashFlyToPlayer(CashPileView* cashPileView, int index) {
  std::vector<CashController*>& cashes = cashPileView->Cashes();
  // at() throws on an index outside the list, before anything is launched or erased.
  CashController* cash = cashes.at(static_cast<size_t>(index));
  cash->FlyToPlayer();
  // Erasing shifts later notes down, which is harmless as the pile asks for its top packs first.
  // REMOVE_CASH needs no new listener: CashFlyToPile attached it.
  cashes.erase(cashes.begin() + index);
  _tempCashes.push_back(cash);
}

void CashModule::CashFlyToRemove(glm::vec3 endPosition) {
  // Time adds up only on calls, so the timer stands still while nobody pays. With ticks of 0.03 s
  // the sums are 0.03, 0.06, 0.09 and 0.12, and the fourth call launches a note; the extra 0.02 is
  // dropped.
  _cashFlyToRemoveTimer += engine::Time::deltaTime();
  if (_cashFlyToRemoveTimer < _cashFlyToRemoveRate) return;
  _cashFlyToRemoveTimer = 0.0f;
  CashController* cash =
      Cash(_gameManager->Player->Node().position() + glm::vec3(0.0f, _heightAbovePlayer, 0.0f));
  cash->FlyToRemove(endPosition);
  Listen<&CashModule::OnRemoveCash>(cash->REMOVE_CASH);
}

void CashModule::PlayerOnItem(ItemController* item) {
  // Goes from spot to view to controller to model; at() throws for a spot that AddCashPile never
  // registered.
  _collect->Step(*_gameManager, *_cashPilesMap.at(_itemsMap.at(item))->Model());
}

void CashModule::OnRemoveCash(CashController* cash) {
  Unlisten<&CashModule::OnRemoveCash>(cash->REMOVE_CASH);
  _view->Release(cash->View);
  // Finds nothing for a spend note, which was never in this list.
  std::erase(_tempCashes, cash);
  Retire(cash);
}

// Disposes the note and frees it once nothing of this frame can still be calling it (it may be the one
// raising REMOVE_CASH right now).
void CashModule::Retire(CashController* cash) {
  cash->Dispose();
  auto it = _notes.find(cash);
  if (it == _notes.end()) return;
  // Ownership moves to the engine before the map entry goes, so erasing the entry does not destroy
  // the controller.
  engine::Engine::Current().DeleteLater(std::move(it->second));
  _notes.erase(it);
}

void CashModule::Dispose() {
  Module::Dispose();
  for (const auto& pile : _cashPiles) {
    // The views hold plain pointers to notes that are freed below, so their lists are emptied
    // first.
    pile->View()->Cashes().clear();
    pile->Dispose();
  }
  _tempCashes.clear();
  // Spend notes still in the air go too; every note is disposed before its view returns to the pool.
  while (!_notes.empty()) {
    CashController* cash = _notes.begin()->first;
    // Drops the listeners first, so OnRemoveCash cannot run for this note during the teardown.
    // Retire then erases the entry, which is what makes the loop end.
    cash->REMOVE_CASH.Clear();
    Retire(cash);
  }
  _view->ReleaseAllInstances();
  _items.clear();
  _itemsMap.clear();
  // The maps point at the controllers, so they are emptied before the controllers are destroyed.
  _cashPilesMap.clear();
  _cashPiles.clear();
}

}  // namespace Game::Modules
