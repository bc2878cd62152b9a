#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/flow/HotelConfig.h"

namespace Game {

// The game-wide tuning record, content/GameConfig.json. Fields left out of the file keep the values
// below. Distances in world units, times in seconds, cash in whole units.
class GameConfig {
 public:
  // Cash and hotel of a fresh game model (the load-level state raises a hotel below 2 to 2).
  int DefaultCash = 0;
  int DefaultHotel = 0;
  // Trigger radii of the proximity items.
  float CashPileRadius = 1.0f;
  float ReceptionItemRadius = 0.75f;
  float BuyUpdateRadius = 1.0f;
  float RoomItemRadius = 0.75f;
  float ToiletCabineRadius = 0.5f;
  // Seconds an item flies when handed to a cabin or a station.
  float ToiletPaperFlyTime = 0.3f;
  // Visits a cabin allows before it needs a fresh towel.
  int ToiletVisitsCountMax = 0;
  float UtilityInventoryRadius = 0.5f;
  // Most items the player can carry.
  int InventoryMax = 0;
  float ElevatorItemRadius = 1.0f;
  // Radius of the player's once-per-second search for a nearby place.
  float EntityRadius = 3.0f;
  // A pile drains over cashCollectDuration, at least minCashCollectRate per tick; spending likewise.
  int minCashCollectRate = 20;
  float cashCollectDuration = 0.5f;
  int minCashSpendRate = 20;
  float cashSpendDuration = 0.5f;
  float PlayerWalkSpeed = 4.0f;
  // Turning rate factor of the player and the customers.
  float PlayerRotationSpeed = 10.0f;
  float CustomerWalkSpeed = 3.0f;
  // The gyms, in the order of the gym list.
  std::vector<HotelConfig> Hotels;
  float SplashScreenDuration = 1.0f;

  // The record of the resource "GameConfig", built on the first call. Later calls return the same record
  // until the content root changes.
  static const GameConfig& Load();
  // Builds a record from a document; errors name the file and the field.
  static GameConfig FromJson(const nlohmann::json& document, std::string_view fileName);
};

}  // namespace Game
