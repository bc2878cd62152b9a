/*
 * Gathers two sets of wall constructions once on waking, then shows or hides each set as a whole.
 * Both sets are empty until Awake has run.
 */
#include "game/places/entity/PlaceWithWallsView.h"

#include "game/places/entity/Constructions.h"

namespace Game {

void PlaceWithWallsView::Awake() {
  _wallsHiddenState = Constructions::CollectBelow(_wallsHiddenStateHolder);
  _wallsPurchasedState = Constructions::CollectBelow(_wallsPurchasedStateHolder);
}

void PlaceWithWallsView::HideWallsHiddenState() {
  Constructions::HideAll(_wallsHiddenState);
}

// Leaves the purchased walls as they are, so swapping shells takes a hide call too.
void PlaceWithWallsView::UpdateWallsHiddenState(int lvl) {
  Constructions::ShowLvl(_wallsHiddenState, lvl);
}

void PlaceWithWallsView::HideWallsPurchasedState() {
  Constructions::HideAll(_wallsPurchasedState);
}

void PlaceWithWallsView::UpdateWallsPurchasedState(int lvl) {
  Constructions::ShowLvl(_wallsPurchasedState, lvl);
}

}  // namespace Game
