/*
 * Finds out what happened in the gym by comparing two measures taken one look apart. Take fills a
 * measure from the places and the game model, and Look compares it with the one before and keeps
 * it as the next baseline. Entries are matched by position alone, so the places must come in the
 * same order and number at every look.
 */
#include "game/guide/GuideWatch.h"

#include <algorithm>
#include <utility>

#include "game/flow/GameModel.h"
#include "game/guide/GuidePlaces.h"
#include "game/places/entity/EntityModel.h"
#include "game/places/items/ItemController.h"

namespace Game {

namespace {

// Whether a countdown that ran at the last look has run out now.
bool RanOut(const std::vector<bool>& before, const std::vector<bool>& now) {
  // Indexes before by the positions of now, so before must be at least as long.
  for (size_t i = 0; i < now.size(); ++i)
    if (before[i] && !now[i]) return true;
  return false;
}

bool Counting(const ItemController* item) {
  return item->Model().Duration > 0.0f;
}

}  // namespace

void GuideWatch::Take(const GuidePlaces& places, const GameModel& game, Measure& measure) {
  measure.desksCounting.clear();
  for (const ItemController* desk : places.Desks()) measure.desksCounting.push_back(Counting(desk));
  measure.machinesDirty.clear();
  for (const ItemController* machine : places.Machines()) measure.machinesDirty.push_back(Counting(machine));
  measure.pileCash.clear();
  for (const GuidePlaces::Pile& pile : places.Piles()) measure.pileCash.push_back(pile.model->Cash);
  measure.placesBought.clear();
  measure.placeLevels.clear();
  for (const GuidePlaces::Place& place : places.Places()) {
    measure.placesBought.push_back(place.model->IsPurchased());
    measure.placeLevels.push_back(place.model->Lvl);
  }
  measure.receptionCash = places.Reception() != nullptr ? places.Reception()->Cash : 0;
  measure.towelsCarried = static_cast<int32_t>(
      std::count(game.Inventories.begin(), game.Inventories.end(), InventoryType::Towel));
}

GuideWatch::Changes GuideWatch::Look(const GuidePlaces& places, const GameModel& game) {
  Take(places, game, _now);
  Changes changes;
  // Before the first look _last holds empty lists, and comparing would read past their end.
  if (_measured) {
    changes.checkedIn =
        RanOut(_last.desksCounting, _now.desksCounting) || _now.receptionCash > _last.receptionCash;
    changes.machineCleaned = RanOut(_last.machinesDirty, _now.machinesDirty);
    // Only a shrinking pile counts: 50 then 20 is a collection, 20 then 50 is just more cash
    // arriving.
    for (size_t i = 0; i < _now.pileCash.size(); ++i)
      if (_now.pileCash[i] < _last.pileCash[i]) changes.pileCollected = true;
    for (size_t i = 0; i < _now.placesBought.size(); ++i) {
      if (!_last.placesBought[i] && _now.placesBought[i]) {
        changes.placeBought = true;
        if (places.Places()[i].postWorkoutRoom) changes.postWorkoutRoomBought = true;
      }
      if (_now.placeLevels[i] > _last.placeLevels[i]) changes.placeUpgraded = true;
    }
    changes.towelHandedOver = _now.towelsCarried < _last.towelsCarried;
  }
  // The fresh measure becomes the baseline; the old one stays only as storage, which Take clears
  // and refills at the next look.
  std::swap(_last, _now);
  _measured = true;
  return changes;
}

}  // namespace Game
