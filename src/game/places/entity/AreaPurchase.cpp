/*
 * Answers whether an area of the current gym is bought by its stored key, and matches a purchase
 * event's area by number, a null area matching none.
 */
#include "game/places/entity/AreaPurchase.h"

#include "game/flow/GameModel.h"
#include "game/places/areas/AreaController.h"

namespace Game {

bool AreaPurchase::IsBought(const GameModel& game, int area) {
  return game.LoadPlaceIsPurchased(GameModel::GenerateEntityID(game.Hotel, EntityType::Area, area));
}

bool AreaPurchase::Is(const AreaController* bought, int area) {
  return bought != nullptr && bought->Number() == area;
}

}  // namespace Game
