#pragma once

#include <cstdint>
#include <string>

namespace Game {

// The kinds of proximity items: what the player (or a worker) does on one.
enum class ItemType : int32_t {
  None = 0,
  Clean = 1,               // a used machine waiting to be cleaned
  CashPile = 2,            // a place's cash pile
  BuyUpdate = 3,           // a purchase or upgrade spot
  ReceptionDesk = 4,       // a reception desk
  Cabine = 5,              // a post-workout cabin waiting for a towel
  UtilityTowel = 6,        // a towel pile of a utility station
  UtilityToiletPaper = 7,  // a toilet-paper pile, never worked
  ShowHud = 8,             // the elevator's gym-selection spot
};

// The value's name ("CashPile"), or its number for a value that has none.
std::string ItemTypeName(ItemType type);
// Makes the names known to content (scene fields of type ItemType). Idempotent.
void RegisterItemType();

}  // namespace Game
