#pragma once

#include <algorithm>
#include <vector>

namespace Game {

class CashPileView;
class EntityController;
class EntityModel;
class ItemController;

// A place whose visitors leave their cash on a pile, as the cash module runs it: the pile, the spot the
// player collects it from and the model that keeps its cash. The places' modules register each such place
// with the game manager as they build it, so the economy never needs to know which kinds of place earn.
struct CashPilePlace {
  EntityController* Place = nullptr;
  CashPileView* View = nullptr;
  ItemController* Spot = nullptr;
  EntityModel* Model = nullptr;
};

// Registers a place that has a pile; one built without a pile earns nothing to collect.
template <class TPlace>
void AddCashPilePlace(std::vector<CashPilePlace>& places, TPlace& place) {
  if (place.View().CashPileView() == nullptr) return;
  places.push_back({&place, place.View().CashPileView(), &place.ItemCashPile(), &place.Model()});
}

inline void RemoveCashPilePlace(std::vector<CashPilePlace>& places, const EntityController* place) {
  std::erase_if(places, [place](const CashPilePlace& entry) { return entry.Place == place; });
}

}  // namespace Game
