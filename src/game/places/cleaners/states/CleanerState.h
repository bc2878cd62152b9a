#pragma once

#include "game/places/entity/PlaceState.h"

namespace Game {
class CleanerController;
}  // namespace Game

namespace Game::Level::Cleaner::CleanerState {

// Base of a cleaner's states: each reaches its cleaner, besides what every place's state has.
class CleanerState : public PlaceState<CleanerController> {
 public:
  const InjectionTable& InjectionPoints() const override;

 protected:
  CleanerController& Place() const override;

  // Takes the first used machine of the cleaner's area out of the registry (so neither the player nor
  // another cleaner works it) and sends the cleaner to it; with none, nothing happens. A state that has
  // been left already takes nothing: an event raised before the switch still calls it, and a second
  // machine taken then would be lost to everyone.
  void FindUsedItem();
  // Looks for work at once, again whenever an item joins the registry, and once a second (a machine
  // that stayed registered after the player cleaned it joins no more when it is used again), until the
  // state is left.
  void StartLookingForWork();

  void ShowSpot(bool shown) const;

  CleanerController* _cleaner = nullptr;
};

}  // namespace Game::Level::Cleaner::CleanerState
