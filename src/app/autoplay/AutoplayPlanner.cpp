/*
 * Turns a snapshot of the world into a ranked list of places for the player to go. Offers finds
 * what can be bought, Goals adds candidates kind by kind, and a final sort puts the most wanted
 * kind first. Nothing is remembered between calls; the key in each goal is what lets a caller
 * recognise it in the next list.
 */
#include "app/autoplay/AutoplayPlanner.h"

#include <algorithm>
#include <numeric>

namespace app {

namespace {

using Kind = AutoplayGoal::Kind;
using Place = AutoplayWorld::Place;
using Item = AutoplayWorld::Item;

constexpr int kTowel = 2;  // InventoryType.Towel
// Standing this far inside an item's radius holds the player on it even after a little drift. Machines
// and desks stand in the way themselves, so the player gets no nearer than the floor beside them.
constexpr float kReachMargin = 0.2f;

// A radius of 0.5 gives a reach of 0.3; a small one such as 0.25 is held at 0.1, so the reach
// never becomes zero or negative.
float Reach(float radius) {
  return std::max(0.1f, radius - kReachMargin);
}

AutoplayGoal GoalAt(Kind kind, const Item& item, const std::string& key) {
  return {kind, item.position, Reach(item.radius), item.radius, key};
}

// Cuts x and z to tenths, so (1.27, -3.41) gives "12,-34"; height is left out. An item that stays
// put keeps its key from call to call.
std::string PositionKey(const glm::vec3& position) {
  return std::to_string(static_cast<int>(position.x * 10.0f)) + "," +
         std::to_string(static_cast<int>(position.z * 10.0f));
}

// The items of that type with work to do, nearest first.
std::vector<const Item*> Waiting(const AutoplayWorld& world, const std::string& type) {
  std::vector<const Item*> found;
  for (const Item& item : world.items)
    if (item.type == type && item.duration > 0.0f) found.push_back(&item);
  std::stable_sort(found.begin(), found.end(), [&](const Item* a, const Item* b) {
    return FloorDistance(a->position, world.player) < FloorDistance(b->position, world.player);
  });
  return found;
}

// Goals enter the list nearest first, an order the later sort by kind preserves.
void AddWaiting(std::vector<AutoplayGoal>& goals, const AutoplayWorld& world, Kind kind,
                const std::string& type) {
  for (const Item* item : Waiting(world, type))
    goals.push_back(GoalAt(kind, *item, type + PositionKey(item->position)));
}

// Piles with cash, the most cash for the walk first.
std::vector<const Place*> Piles(const AutoplayWorld& world) {
  std::vector<const Place*> piles;
  for (const Place& place : world.places)
    if (place.pile && place.cash > 0 && world.ItemAt("CashPile", *place.pile) != nullptr)
      piles.push_back(&place);
  // The added 4 avoids a division by zero when the player stands on the pile and keeps tiny piles
  // nearby from winning too easily: 30 cash at distance 1 is worth 6, 100 cash at distance 16 is
  // worth 5.
  auto worth = [&](const Place* place) {
    return static_cast<float>(place->cash) / (FloorDistance(*place->pile, world.player) + 4.0f);
  };
  std::stable_sort(piles.begin(), piles.end(),
                   [&](const Place* a, const Place* b) { return worth(a) > worth(b); });
  return piles;
}

// Piles has kept only places with a CashPile item at their pile, so the lookup here can be
// dereferenced without a test.
void AddPiles(std::vector<AutoplayGoal>& goals, const AutoplayWorld& world, Kind kind) {
  for (const Place* place : Piles(world)) {
    const Item& item = *world.ItemAt("CashPile", *place->pile);
    goals.push_back(GoalAt(kind, item, "Pile" + place->id));
  }
}

}  // namespace

// Offers come back cheapest first, whether or not the wallet covers them. The pointers lead into
// world.places, so they hold only as long as that world does.
std::vector<const Place*> AutoplayPlanner::Offers(const AutoplayWorld& world) {
  std::vector<const Place*> offers;
  for (const Place& place : world.places) {
    if (place.price <= 0 || place.locked || place.state.find("WaitForLevel") != std::string::npos) continue;
    if (world.ItemAt("BuyUpdate", place.spot) == nullptr) continue;
    offers.push_back(&place);
  }
  std::stable_sort(offers.begin(), offers.end(),
                   [](const Place* a, const Place* b) { return a->price < b->price; });
  return offers;
}

std::vector<AutoplayGoal> AutoplayPlanner::Goals(const AutoplayWorld& world, bool elevatorWanted) {
  std::vector<AutoplayGoal> goals;
  if (elevatorWanted)
    for (const Item& item : world.items)
      if (item.type == "ShowHud") goals.push_back(GoalAt(Kind::Elevator, item, "Elevator"));

  const std::vector<const Place*> offers = Offers(world);
  for (const Place* offer : offers)
    if (offer->price <= world.cash)
      goals.push_back(GoalAt(Kind::Buy, *world.ItemAt("BuyUpdate", offer->spot), "Buy" + offer->id));

  const auto piles = Piles(world);
  // The sum starts from int64_t{0} so that it is added up in 64 bits.
  const int64_t onPiles = std::accumulate(piles.begin(), piles.end(), int64_t{0},
                                          [](int64_t sum, const Place* place) { return sum + place->cash; });
  // Only the cheapest offer counts, at the front after the sort. With a price of 100, 60 in the
  // wallet and 50 on piles, 110 is enough and the piles move up; with 30 on piles they stay
  // ordinary goals. Piles that move up are listed again below under the lower kind, with the same
  // key.
  if (!offers.empty() && offers.front()->price > world.cash && world.cash + onPiles >= offers.front()->price)
    AddPiles(goals, world, Kind::PileToBuy);

  AddWaiting(goals, world, Kind::Clean, "Clean");
  // Towels matter only while a cabin waits. Carrying one leads to the cabins, carrying none to the
  // towel piles, so the two kinds never appear together.
  if (!Waiting(world, "Cabine").empty()) {
    if (world.Carries(kTowel))
      AddWaiting(goals, world, Kind::Cabin, "Cabine");
    else
      AddWaiting(goals, world, Kind::Towel, "UtilityTowel");
  }
  AddWaiting(goals, world, Kind::Desk, "ReceptionDesk");
  AddPiles(goals, world, Kind::Pile);

  // Sorts by the order of the Kind enumerators, so reordering them changes what the player
  // prefers. The sort must be stable to keep the cheapest offer, the nearest item and the best
  // pile first within their kind.
  std::stable_sort(goals.begin(), goals.end(),
                   [](const AutoplayGoal& a, const AutoplayGoal& b) { return a.kind < b.kind; });
  return goals;
}

}  // namespace app
