/*
 * Runs the hotel selection from opening to scene change. Show builds one slot per listed hotel and
 * listens to each; a slot's event reaches OnSlotClick, which hides the screen, saves the chosen
 * index and switches to the load-level state. Hide destroys the slots and unhooks the close
 * button. The slot list is shared by building, hiding and the state dump.
 */
#include "game/ui/huds/HotelsHudMediator.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameState.h"
#include "game/flow/Log.h"
#include "game/flow/states/GameLoadLevelState.h"
#include "game/framework/Inject.h"
#include "game/places/entity/PlayerPause.h"
#include "game/ui/HudManager.h"
#include "game/ui/ScreenDumpEntry.h"
#include "game/ui/huds/HotelSlotView.h"

namespace Game {
namespace {

int32_t SceneCount() {
  return engine::Engine::Current().sceneManager().sceneCountInBuildSettings();
}

}  // namespace

const InjectionTable& HotelsHudMediator::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<HotelsHudMediator>(
      Mediator::InjectionPoints(), Inject::Private<&HotelsHudMediator::_config>(),
      Inject::Private<&HotelsHudMediator::_gameManager>(),
      Inject::Private<&HotelsHudMediator::_gameStateManager>(),
      Inject::Private<&HotelsHudMediator::_hudManager>());
  return table;
}

void HotelsHudMediator::Show() {
  InsantiateSlots();
  if (_view->CloseButton() != nullptr)
    _closeClick = _view->CloseButton()->onClick.Add([this] { OnCloseButtonClick(); });
}

void HotelsHudMediator::Hide() {
  for (HotelSlotView* slot : _slots) {
    engine::Engine::Current().Destroy(&slot->node());
  }
  // The slots are owned by the scene, so the list holds bare pointers; emptying it keeps
  // AddStateEntries from reading destroyed slots and restarts the stacking at the top.
  _slots.clear();
  if (_view->CloseButton() != nullptr) _view->CloseButton()->onClick.Remove(_closeClick);
}

void HotelsHudMediator::InsantiateSlots() {
  const engine::Template prototype = engine::Template::Load(_view->HotelSlotPrefab());
  for (const HotelConfig& hotel : _config->Hotels) {
    // Valid indices end one below the count: with 3 scenes in the build, 2 is listed while 3 is
    // logged and skipped.
    if (hotel.SceneIndex >= SceneCount()) {
      Log::Error("Error. Hotel Scene Index " + std::to_string(hotel.SceneIndex) +
                 " not found in Build Settings");
      continue;
    }
    engine::Node* node = engine::Instantiate(prototype, _view->Container());
    auto* slot = node->GetComponent<HotelSlotView>();
    // Slots stack down the container, one slot height (and a gap) apart.
    if (auto* rect = node->GetComponent<engine::ui::RectTransform>()) {
      constexpr float kGap = 30.0f;
      // The count of slots already placed is used, not the position in the config, so a skipped
      // hotel leaves no hole. With a slot height of 200 the first three stand at 0, -230 and -460.
      rect->anchoredPosition.y = -static_cast<float>(_slots.size()) * (rect->sizeDelta.y + kGap);
    }
    slot->Initialize(hotel, _gameManager->Model.Hotel);
    _slots.push_back(slot);
    // Listening starts after Initialize has given the slot its index, so the event carries the
    // right scene.
    Listen<&HotelsHudMediator::OnSlotClick>(slot->ON_SLOT_CLICK);
  }
}

// The gym list offers the other gyms, top down, then its close button.
void HotelsHudMediator::AddStateEntries(StateDump& dump) const {
  StateDump::Json& screen = ScreenDumpEntry::Add(dump, "HotelsHud");
  for (const HotelSlotView* slot : _slots)
    if (slot->SlotHotelSceneIndex() != _gameManager->Model.Hotel)
      ScreenDumpEntry::AddButton(screen, "Hotel" + std::to_string(slot->SlotHotelSceneIndex()),
                                 slot->Button());
  ScreenDumpEntry::AddButton(screen, "Close", _view->CloseButton());
}

void HotelsHudMediator::OnSlotClick(int hotelSceneIndex) {
  // The same bound as in InsantiateSlots, repeated because this method is public and can be called
  // with an index that no slot offered.
  if (hotelSceneIndex >= SceneCount()) {
    Log::Error("OnSlotClick. Hotel Scene Index Not Exists: " + std::to_string(hotelSceneIndex));
    return;
  }
  InternalHide();
  // The choice is put in the model and saved before the state switch, so it is already stored when
  // loading begins.
  _gameManager->Model.Hotel = hotelSceneIndex;
  _gameManager->Model.Save();
  _gameStateManager->SwitchToState(std::make_unique<States::GameLoadLevelState>());
}

// Closing without a choice pauses the player, so the gym-list spot it stands on does not reopen the list
// until it walks.
void HotelsHudMediator::OnCloseButtonClick() {
  PlayerPause::Pause(*_gameManager);
  InternalHide();
}

}  // namespace Game
