#pragma once

#include "game/guide/GuideStep.h"

namespace Game {

class GameManager;
class GuidePlaces;
class ItemController;

// Where each first step is done right now: the item the player should walk to. None while the gym offers
// no place for the step yet (no customer in a room and no dirty machine, no pile with cash, nothing that
// can be bought, no cabin waiting for a towel). Spots for sale count while they are offered, that is
// registered with the game manager, which is how each place says it can be bought or upgraded now, or
// while the player stands paying on the one shown.
class GuideTargets {
 public:
  // shown: the item the guide showed last, if any.
  GuideTargets(const GuidePlaces& places, const GameManager& gameManager, const ItemController* shown)
      : _places(places), _gameManager(gameManager), _shown(shown) {}

  const ItemController* For(GuideStep step) const;

 private:
  const ItemController* Desk() const;
  const ItemController* Room() const;
  const ItemController* Cash() const;
  // The cheapest offered spot of a place that is (or is not yet) bought, of post-workout rooms or of
  // the other places.
  const ItemController* CheapestSpot(bool bought, bool postWorkoutRoom) const;
  const ItemController* Towel() const;
  bool Offered(const ItemController* item) const;

  const GuidePlaces& _places;
  const GameManager& _gameManager;
  const ItemController* _shown;
};

}  // namespace Game
