/*
 * Runs the choice of a room's look. Show turns the joystick off, builds one slot per icon and
 * points the camera at the room; a slot's event reaches OnSlotClick, which stores and applies the
 * look, then closes. OnCloseButtoClick gives the pending progress, returns the camera to the
 * player and asks the HUD manager to hide this mediator. A room without icons takes the same
 * closing path by a delayed call.
 */
#include "game/ui/huds/RoomUpgradeHudMediator.h"

#include "engine/core/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/customer/KAsync.h"
#include "game/characters/player/CameraController.h"
#include "game/characters/player/Joystick.h"
#include "game/characters/player/PlayerController.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameView.h"
#include "game/flow/Log.h"
#include "game/framework/Inject.h"
#include "game/places/rooms/ConstructionInsideView.h"
#include "game/places/rooms/RoomController.h"
#include "game/places/rooms/RoomView.h"
#include "game/ui/HudManager.h"
#include "game/ui/ScreenDumpEntry.h"
#include "game/ui/huds/RoomSlotView.h"

namespace Game {

RoomUpgradeHudMediator::RoomUpgradeHudMediator(RoomController* room) : _room(room) {}

RoomUpgradeHudMediator::~RoomUpgradeHudMediator() {
  // Pending calls capture this mediator, so they must not outlive it. The check covers destruction
  // after the engine has gone, when there is no current engine to work with.
  if (engine::Engine::HasCurrent()) KAsync::Instance().CancelAll(this);
}

const InjectionTable& RoomUpgradeHudMediator::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<RoomUpgradeHudMediator>(
      Mediator::InjectionPoints(), Inject::Private<&RoomUpgradeHudMediator::_gameManager>(),
      Inject::Private<&RoomUpgradeHudMediator::_gameView>(),
      Inject::Private<&RoomUpgradeHudMediator::_hudManager>());
  return table;
}

void RoomUpgradeHudMediator::Show() {
  ScaleUp(_view->node(), kPopDuration);
  SetJoystick(false);
  InsantiateSlots();
  _view->SetLvl(_room->Model().Lvl);
  // Emptiness is tested only after InsantiateSlots has run. This branch gives the joystick back
  // itself, since OnCloseButtoClick does not, and returns before the camera is moved to the room.
  if (_slots.empty()) {
    Log::Warning("Warning. " + _room->Model().ID + " has no looks to choose from; the upgrade screen closes");
    SetJoystick(true);
    // The screen is not listed with the HUD manager until its Show returns: close it on the next update.
    KAsync::DelayCall(
        this, [this] { OnCloseButtoClick(); }, 0);
    return;
  }
  if (_gameView->CameraController != nullptr) {
    _gameView->CameraController->SetTarget(&_room->View().node());
    _gameView->CameraController->ZoomIn(false);
  }
}

void RoomUpgradeHudMediator::Hide() {
  // This also drops a delayed close that has not run yet, so it cannot fire on a hidden screen.
  KAsync::Instance().CancelAll(this);
  for (RoomSlotView* slot : _slots) {
    engine::Engine::Current().Destroy(&slot->node());
  }
  _slots.clear();
}

void RoomUpgradeHudMediator::InsantiateSlots() {
  const ConstructionInsideView* inside = _room->View().InsideWalls();
  // Leaving here keeps _slots empty, which Show takes as the signal to close. It also means the
  // size is at least 1 below, so size() - 1 cannot wrap around.
  if (inside == nullptr || inside->Icons().empty()) return;
  const engine::Template prototype = engine::Template::Load(_view->RoomSlotPrefab());
  for (size_t i = 0; i < inside->Icons().size(); ++i) {
    engine::Node* node = engine::Instantiate(prototype, _view->Container());
    auto* slot = node->GetComponent<RoomSlotView>();
    if (slot == nullptr)
      throw std::logic_error(_view->node().Path() + ": _roomSlotPrefab has no RoomSlotView");
    // The slot's index is the icon's position in the list, and it comes back unchanged as
    // visualIndex in OnSlotClick.
    slot->Initialize(inside->Icons()[i], static_cast<int>(i));
    // The slots stand in one row, centred under the title.
    if (auto* rect = node->GetComponent<engine::ui::RectTransform>()) {
      // The offset is counted from the row's middle: three icons give -1, 0 and 1, so x is -420, 0
      // and 420; two give -0.5 and 0.5, so x is -210 and 210.
      const float offset = static_cast<float>(i) - static_cast<float>(inside->Icons().size() - 1) / 2.0f;
      rect->anchoredPosition.x = offset * kSlotSpacing;
    }
    _slots.push_back(slot);
    Listen<&RoomUpgradeHudMediator::OnSlotClick>(slot->ON_SLOT_CLICK);
    ScaleUp(*node, kSlotPopDuration);
  }
}

void RoomUpgradeHudMediator::AddStateEntries(StateDump& dump) const {
  StateDump::Json& screen = ScreenDumpEntry::Add(dump, "RoomUpgradeHud");
  for (size_t i = 0; i < _slots.size(); ++i)
    ScreenDumpEntry::AddButton(screen, "Look" + std::to_string(i), _slots[i]->Button());
}

void RoomUpgradeHudMediator::OnSlotClick(int visualIndex) {
  SetJoystick(true);
  RoomModel& model = _room->Model();
  // The model takes the new index before SetChanged is called, so code that reacts to the change
  // reads the new look. The save is keyed by the room's ID.
  model.VisualIndex = visualIndex;
  _gameManager->Model.SavePlaceVisualIndex(model.ID, visualIndex);
  model.SetChanged();
  _room->View().UpdateMachineVersion(visualIndex, model.Lvl);
  OnCloseButtoClick();
}

void RoomUpgradeHudMediator::OnCloseButtoClick() {
  // A second call does nothing, so the progress is given once even if a close is asked for again.
  // The flag is never reset here, so each showing needs its own mediator.
  if (_closed) return;
  _closed = true;
  _gameManager->ShowPendingProgress(_room->View().node().position(), _room->Model().UpdateProgressReward);
  if (_gameView->CameraController != nullptr && _gameManager->Player != nullptr) {
    _gameView->CameraController->SetTarget(&_gameManager->Player->Node());
    _gameView->CameraController->ZoomOut();
  }
  _hudManager->HideAdditional<RoomUpgradeHudMediator>();
}

void RoomUpgradeHudMediator::SetJoystick(bool enabled) const {
  if (_gameView->Joystick != nullptr) _gameView->Joystick->SetEnabled(enabled);
}

}  // namespace Game
