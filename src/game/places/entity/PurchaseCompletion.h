#pragma once

#include <functional>

namespace engine {
class Node;
class ParticleEffect;
}  // namespace engine

namespace Game {

// A kind of place's row in the table of purchases: what it does once it is paid off, besides what every
// purchase does (storing IsPurchased, reading it back and redrawing the label). PlacePurchase runs the
// steps in the order of the fields; a step left empty is skipped.
struct PurchaseCompletion {
  const char* Sound = nullptr;                  // played first, before the purchase is stored
  engine::Node* Appear = nullptr;               // shown (a hired cleaner steps in)
  engine::Node* Pop = nullptr;                  // grows from nothing and wobbles (PurchasePop)
  engine::ParticleEffect* Burst = nullptr;      // plays once
  engine::Node* Camera = nullptr;               // the camera rig shows it, then returns by itself
  bool ProgressReward = false;                  // PurchaseProgressReward flies from the player's position
  std::function<void()> Announce = {};          // tells the gym (AREA_PURCHASED, ELEVATOR_PURCHASED)
  std::function<void()> EnterBoughtState = {};  // the switch to the state the place is bought in
  bool PausePlayer = false;                     // so the spot is not worked again until the player walks
};

}  // namespace Game
