#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/Node.h"
#include "game/economy/cash/CashSpend.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/flow/Timer.h"
#include "game/framework/Delegate.h"
#include "game/framework/Inject.h"
#include "game/framework/State.h"
#include "game/places/entity/AreaPurchase.h"
#include "game/places/entity/EntityController.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/PlacePurchase.h"
#include "game/places/entity/PlaceUpgrade.h"
#include "game/places/entity/PlayerPause.h"
#include "game/places/entity/PurchaseCompletion.h"
#include "game/places/entity/UpgradeCompletion.h"
#include "game/places/items/ItemController.h"

namespace Game {

class AreaController;

// Base of every place's states: the level's services each of them is injected with, and the steps the
// places share, from waiting to be offered through buying to upgrading. TPlace is the place's
// controller; the place's own state base keeps it under the place's name (_room, _toilet, ...) and
// hands it over through Place().
//
// A spot offered for sale or locked is unregistered when the state is left; an upgrade spot stays
// registered across the bought states (the controller lets go of it with the gym).
template <class TPlace>
class PlaceState : public State {
 public:
  const InjectionTable& InjectionPoints() const override {
    static const InjectionTable table = Inject::Points<PlaceState>(
        State::InjectionPoints(), Inject::Protected<&PlaceState::_timer>(),
        Inject::Protected<&PlaceState::_gameManager>(), Inject::Protected<&PlaceState::_gameView>(),
        Inject::Protected<&PlaceState::_gameConfig>());
    return table;
  }

  void Dispose() override {
    State::Dispose();
    if (_offeredSpot != nullptr) _gameManager->RemoveItem(_offeredSpot);
    _offeredSpot = nullptr;
  }

 protected:
  virtual TPlace& Place() const = 0;

  // The player level and the progress of this gym, as stored.
  int StoredLvl() const { return _gameManager->Model.LoadLvl(); }
  int StoredProgress() const { return _gameManager->Model.LoadProgress(); }
  bool IsAreaBought(int area) const { return AreaPurchase::IsBought(_gameManager->Model, area); }
  // Whether the place can be offered at this progress: its area is bought and the progress has reached
  // its target.
  bool IsPurchasable(int progress) const {
    const auto& model = Place().Model();
    return EntityController::IsPurchasable(IsAreaBought(model.Area), progress, model.TargetPurchaseValue);
  }

  // The price label's node on or off; a place may have no label.
  void ShowLabel(bool shown) const {
    if (EntityHudView* label = Place().View().HudView()) label->node().SetActive(shown);
  }
  // The furniture shown once the place is bought; a place may have none.
  void ShowMeshes(bool shown) const {
    if (engine::Node* meshes = Place().View().MeshesHolder()) meshes->SetActive(shown);
  }
  void PausePlayer() const { PlayerPause::Pause(*_gameManager); }

  // Not for sale yet: until the state is left, the place is tested on every PROGRESS_CHANGED (with the
  // new progress) and whenever its own area is bought (with the stored progress). Purchasable, it calls
  // OnPurchasable, which switches it on. A state already left switches nothing: an event raised before
  // the switch still calls it.
  template <auto OnPurchasable>
  void WaitUntilPurchasable() {
    _onPurchasable.emplace(Delegate<>::Of<OnPurchasable>(Self<OnPurchasable>()));
    Listen<&PlaceState::CheckIsPurchasable>(_gameManager->PROGRESS_CHANGED);
    Listen<&PlaceState::OnAreaPurchasedWhileWaiting>(_gameManager->AREA_PURCHASED);
  }

  // Locked by the player's level (areas, the elevator): stepping on the spot shows the level needed and
  // pauses the player. The spot is registered until the state is left.
  void OfferLockedSpot(ItemController& spot) {
    _gameManager->AddItem(&spot);
    _offeredSpot = &spot;
    Listen<&PlaceState::OnPlayerOnLockedSpot>(spot.PLAYER_ON_ITEM);
  }

  // For sale on spot until the state is left: each tick the player stands on it calls OnPlayerOnSpot,
  // which pays a step and, once paid, completes the purchase with the place's row.
  template <auto OnPlayerOnSpot>
  void OfferPurchase(ItemController& spot) {
    _spend.emplace(*_gameConfig);
    Listen<OnPlayerOnSpot>(spot.PLAYER_ON_ITEM);
    _gameManager->AddItem(&spot);
    _offeredSpot = &spot;
  }
  // One spend step toward the purchase price; true once it is paid.
  bool PayPurchaseStep() {
    auto& model = Place().Model();
    return _spend->Step(*_gameManager, model, model.PricePurchase, LabelPosition());
  }
  void CompletePurchase(const PurchaseCompletion& row) {
    PlacePurchase::Complete(*_gameManager, *_gameView, Place().Model(), Place().View().node(), row);
  }

  // Upgradable on spot while the state is current: CheckIsUpdatable(progress) runs now with the stored
  // progress and on every PROGRESS_CHANGED, and shows the label and registers the spot exactly while the
  // next level can be bought. Each tick on the spot calls OnPlayerOnSpot, which pays a step and, once
  // paid, completes the upgrade with the place's row.
  template <auto OnPlayerOnSpot, auto CheckIsUpdatable>
  void OfferUpgrade(ItemController& spot) {
    _checkIsUpdatable.emplace(Delegate<int>::Of<CheckIsUpdatable>(Self<CheckIsUpdatable>()));
    (*_checkIsUpdatable)(StoredProgress());
    _spend.emplace(*_gameConfig);
    Listen<OnPlayerOnSpot>(spot.PLAYER_ON_ITEM);
    Listen<CheckIsUpdatable>(_gameManager->PROGRESS_CHANGED);
  }
  // One spend step toward the next level, when it can be bought now; true once it is paid.
  bool PayUpgradeStep() {
    auto& model = Place().Model();
    if (_gameManager->Model.Cash < 1 ||
        !EntityController::IsUpdatable(model.IsMaxed(), StoredProgress(), model.TargetUpdateProgress))
      return false;
    return _spend->Step(*_gameManager, model, model.PriceNextLvl, LabelPosition());
  }
  void CompleteUpgrade(const UpgradeCompletion& row) {
    PlaceUpgrade::Complete(*_gameManager, *_gameView, Place().Model(), *_checkIsUpdatable, row);
  }

  Timer* _timer = nullptr;
  GameManager* _gameManager = nullptr;
  GameView* _gameView = nullptr;
  GameConfig* _gameConfig = nullptr;

 private:
  // Where the notes of a spend step fly: the label, or the place itself when it has none.
  glm::vec3 LabelPosition() const {
    const auto& view = Place().View();
    return view.HudView() != nullptr ? view.HudView()->node().position() : view.node().position();
  }

  void CheckIsPurchasable(int progress) {
    if (Place().CurrentState() == this && IsPurchasable(progress)) (*_onPurchasable)();
  }
  void OnAreaPurchasedWhileWaiting(AreaController* area) {
    if (AreaPurchase::Is(area, Place().Model().Area)) CheckIsPurchasable(StoredProgress());
  }

  void OnPlayerOnLockedSpot(ItemController* spot) {
    _gameManager->FireNotificationNeedLvl(spot->node().position(), Place().Model().TargetPurchaseValue);
    PausePlayer();
    _gameManager->AddItem(spot);
  }

  std::optional<CashSpend> _spend;
  ItemController* _offeredSpot = nullptr;
  std::optional<Delegate<>> _onPurchasable;
  std::optional<Delegate<int>> _checkIsUpdatable;
};

}  // namespace Game
