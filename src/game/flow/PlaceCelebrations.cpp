/*
 * Turns two purchase events of the game manager into a celebration on the bought place's node,
 * from construction until Dispose stops the listening.
 */
#include "game/flow/PlaceCelebrations.h"

#include "engine/scene/Node.h"
#include "game/flow/GameManager.h"
#include "game/places/areas/AreaController.h"
#include "game/places/elevator/ElevatorController.h"
#include "game/places/entity/PurchaseCelebration.h"

namespace Game {

PlaceCelebrations::PlaceCelebrations(GameManager& gameManager) : _gameManager(gameManager) {
  Listen<&PlaceCelebrations::OnAreaPurchased>(_gameManager.AREA_PURCHASED);
  Listen<&PlaceCelebrations::OnElevatorPurchased>(_gameManager.ELEVATOR_PURCHASED);
}

void PlaceCelebrations::Dispose() {
  StopListening();
}

void PlaceCelebrations::OnAreaPurchased(AreaController* area) {
  Celebrate(area->View().node());
}

void PlaceCelebrations::OnElevatorPurchased() {
  // This event carries no place, unlike the area one, so the elevator is read from the manager and
  // may be null.
  if (_gameManager.Elevator != nullptr) Celebrate(_gameManager.Elevator->View().node());
}

void PlaceCelebrations::Celebrate(engine::Node& place) {
  // A place without the component is passed over silently.
  if (auto* celebration = place.GetComponent<PurchaseCelebration>()) celebration->Play();
}

}  // namespace Game
