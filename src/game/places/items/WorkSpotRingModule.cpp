/*
 * Draws a floor ring around each item that waits for the player, rebuilding the list after every
 * tick. Items come from the game manager's registry, joined by those of the previous list that the
 * player still stands in. Rings are made on demand and reused by index, and surplus ones are
 * switched off. Initialize subscribes to the timer's post-tick signal and Dispose takes that
 * subscription back.
 */
#include "game/places/items/WorkSpotRingModule.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "game/flow/GameManager.h"
#include "game/flow/Timer.h"
#include "game/framework/Inject.h"
#include "game/places/items/FloorRingView.h"
#include "game/places/items/ItemController.h"

namespace Game {

namespace {
// Over the floor, under anything standing on it.
constexpr float kLift = 0.02f;
}  // namespace

WorkSpotRingModule::WorkSpotRingModule(WorkSpotRingModuleView* view) : Module(view) {
  // A view that is not fully set up fails at construction, so the drawing code can use the
  // template and content node unchecked.
  if (_view == nullptr || _view->Ring().empty() || _view->Content() == nullptr)
    throw std::logic_error(
        "WorkSpotRingModule: the game view's node needs a WorkSpotRingModuleView with "
        "its _ring and _content");
}

const InjectionTable& WorkSpotRingModule::InjectionPoints() const {
  static const InjectionTable table = Inject::Points<WorkSpotRingModule>(
      Module::InjectionPoints(), Inject::Private<&WorkSpotRingModule::_gameManager>(),
      Inject::Private<&WorkSpotRingModule::_timer>());
  return table;
}

void WorkSpotRingModule::Initialize() {
  _timer->POST_TICK().Add(Delegate<>::Of<&WorkSpotRingModule::OnPostTick>(this));
}

void WorkSpotRingModule::Dispose() {
  _timer->POST_TICK().Remove(Delegate<>::Of<&WorkSpotRingModule::OnPostTick>(this));
  for (FloorRingView* ring : _rings) ring->node().SetActive(false);
  _ringed.clear();
  _shown = 0;
}

bool WorkSpotRingModule::WaitsForPlayer(const ItemController& item) {
  switch (item.Type()) {
    case ItemType::ReceptionDesk:
    case ItemType::Clean:
    case ItemType::Cabine:
    case ItemType::UtilityTowel:
      return item.Model().Duration > 0.0f;
    default:
      return false;
  }
}

void WorkSpotRingModule::OnPostTick() {
  const engine::Node* playerNode = _gameManager->PlayerNode();
  const glm::vec3 player = playerNode != nullptr ? playerNode->position() : glm::vec3(0.0f);
  // Null stands for no player: nothing is then carried over from the last frame, and each ring
  // lies at its item's own height.
  const glm::vec3* at = playerNode != nullptr ? &player : nullptr;
  std::swap(_before, _ringed);
  _ringed.clear();
  for (const ItemController* item : _gameManager->Items())
    if (WaitsForPlayer(*item)) _ringed.push_back(item);
  // The item being worked has left the registry; its ring stays while the work lasts.
  for (const ItemController* item : _before)
    if (at != nullptr && WaitsForPlayer(*item) && item->IsUnder(player) &&
        std::find(_ringed.begin(), _ringed.end(), item) == _ringed.end())
      _ringed.push_back(item);
  for (size_t i = 0; i < _ringed.size(); ++i) Draw(i, *_ringed[i], at);
  // Only rings shown last frame beyond the new count need hiding: going from 5 items to 3 switches
  // off rings 3 and 4.
  for (size_t i = _ringed.size(); i < _shown; ++i) _rings[i]->node().SetActive(false);
  _shown = _ringed.size();
}

// The ring marks where the item's reach meets the floor the player walks on: the reach is measured in
// three dimensions, so an item above the floor reaches less far along it.
void WorkSpotRingModule::Draw(size_t index, const ItemController& item, const glm::vec3* player) {
  const glm::vec3 spot = item.node().position();
  const float floor = player != nullptr ? player->y : spot.y;
  const float height = spot.y - floor;
  // With a radius of 5 and an item 3 above the floor, 25 - 9 leaves 16, so the ring's radius is 4.
  // At a height of 5 or more nothing is left, and the check below keeps the square root from a
  // negative number.
  const float reach = item.Radius() * item.Radius() - height * height;
  // Fetched before the reach is tested, so that an item whose ring stays hidden still has its
  // entry in _rings; the hiding loop and RingOf index by item.
  FloorRingView* ring = Ring(index);
  if (reach <= 0.0f) {
    ring->node().SetActive(false);
    return;
  }
  ring->SetRadius(std::sqrt(reach));
  ring->SetColor(player != nullptr && item.IsUnder(*player) ? _view->WorkedColor() : _view->WaitingColor());
  ring->node().SetPosition(glm::vec3(spot.x, floor + kLift, spot.z));
  ring->node().SetActive(true);
}

FloorRingView* WorkSpotRingModule::Ring(size_t index) {
  while (_rings.size() <= index) {
    engine::Node* node = engine::Instantiate(_view->Ring(), _view->Content());
    auto* ring = node->GetComponent<FloorRingView>();
    if (ring == nullptr)
      throw std::logic_error("WorkSpotRingModule: the ring template " + _view->Ring().path +
                             " has no FloorRingView at its root");
    _rings.push_back(ring);
  }
  return _rings[index];
}

}  // namespace Game
