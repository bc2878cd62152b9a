#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/Observable.h"
#include "game/kinds/EntityType.h"
#include "game/kinds/InventoryType.h"

namespace Game {

class GameConfig;

// The player's saved game and the only reader and writer of game progress in the stored settings.
// The fields below form the record under "model"; per-hotel and per-place values live under keys of
// their own and are read and written directly. Every write is flushed at once.
class GameModel : public Observable {
 public:
  // The player's cash.
  int32_t Cash = 0;
  // The current gym: the build index of its scene.
  int32_t Hotel = 0;
  // What the player carries, bottom first.
  std::vector<InventoryType> Inventories;
  // Key names of the first-time flags.
  std::string IS_FOCUSED_FIRST_CUSTOMER = "isFocusedFirstCustomer";
  std::string IS_FOCUSED_FIRST_CLEAN = "isFocusedFirstClean";
  std::string IS_FOCUSED_FIRST_RECEPTION = "isFocusedFirstReception";

  // The stored model, or a fresh one with the configured cash and hotel. A carried list longer than
  // InventoryMax is cut to its first InventoryMax items, with a warning. An unreadable record wipes
  // every stored key (after copying the store file beside itself) and also gives a fresh model; when
  // the copy cannot be made, nothing is wiped and the fresh model never saves over the record.
  static GameModel Load(const GameConfig& config);
  // Stores the record under "model" and flushes (not for a model that keeps an uncopied record).
  void Save() const;

  // The record as stored: compact JSON, members in field order, enums as integers.
  std::string ToRecord() const;
  // Reads a record into a new model: missing members keep their construction values, unknown members
  // are ignored. Throws std::runtime_error when the text is not such a record.
  static GameModel FromRecord(std::string_view record);

  // "Hotel" + hotel + the type's name + number, e.g. Hotel2Room3.
  static std::string GenerateEntityID(int32_t hotel, EntityType type, int32_t number);

  // The player's level (1 when never stored) and progress in the current hotel.
  int32_t LoadLvl() const;
  void SaveLvl(int32_t lvl) const;
  int32_t LoadProgress() const;
  void SaveProgress(int32_t progress) const;
  // Points awarded in the current hotel whose stars have not arrived yet (0 when never stored): they are
  // counted into the progress as the stars land, or at the next play start.
  // Our own key, on purpose: it keeps the points of stars still in the air when the game quits.
  int32_t LoadPendingProgress() const;
  void SavePendingProgress(int32_t pending) const;
  // Fewer than 1 point adds nothing.
  void AddPendingProgress(int32_t points) const {
    if (points > 0) SavePendingProgress(LoadPendingProgress() + points);
  }

  int32_t LoadPlaceLvl(std::string_view id) const;
  void SavePlaceLvl(std::string_view id, int32_t lvl) const;
  // Area 1 and equipment 0 of the current hotel count as bought from the start.
  bool LoadPlaceIsPurchased(std::string_view id) const;
  void SavePlaceIsPurchased(std::string_view id) const;
  // Only the stored value 1 means used.
  bool LoadPlaceIsUsed(std::string_view id) const;
  void SavePlaceIsUsed(std::string_view id, int32_t isUsed) const;
  int32_t LoadPlaceVisualIndex(std::string_view id) const;
  void SavePlaceVisualIndex(std::string_view id, int32_t visualIndex) const;
  // The cash on a place's pile, stored as decimal text so it can pass 2^31. Stored text that is not a
  // decimal 64-bit integer is logged as an error naming the key and the text, and reads as 0.
  int64_t LoadPlaceCash(std::string_view id) const;
  void SavePlaceCash(std::string_view id, int64_t cash) const;
  // What has been paid toward a place's current purchase or upgrade, so a rebuilt place asks only for
  // the rest ("PricePaid" + id; 0 when absent). The key goes once the payment completes.
  // Our own key beside the saved game's original ones, on purpose: a restart mid-payment keeps what was paid.
  int32_t LoadPlacePricePaid(std::string_view id) const;
  void SavePlacePricePaid(std::string_view id, int32_t paid) const;
  void DeletePlacePricePaid(std::string_view id) const;
  // id is a cabin's: the room's identifier + "Cabine" + the cabin's index.
  int32_t LoadVisitsCount(std::string_view id) const;
  void SaveVisitsCount(std::string_view id, int32_t numberOfVisits) const;

  // First-time flags: any non-zero value counts as set.
  void SetBoolFirstTime(std::string_view key) const;
  bool GetBoolFirstTime(std::string_view key) const;

 private:
  // The stored record could not be read nor copied: it stays as it is for this run.
  bool _keepsStoredRecord = false;
};

}  // namespace Game
