/*
 * Keeps the saved game in PlayerPrefs in two forms: one JSON record under "model", and single
 * values under keys made of a prefix and an identifier. Load turns the record into a model through
 * FromRecord, trims what is carried, and falls back to a fresh model when the text is missing or
 * broken. Changes to the model's fields reach the store only through Save, while the level,
 * progress and place methods write their value straight away.
 */
#include "game/flow/GameModel.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/JsonReader.h"
#include "engine/store/PlayerPrefs.h"
#include "game/flow/GameConfig.h"
#include "game/flow/Log.h"

namespace Game {
namespace {

using engine::PlayerPrefs;

constexpr std::string_view kModelKey = "model";

// Joins the parts without a separator: "Lvl" and "Hotel2Room3" give "LvlHotel2Room3". The prefixes
// are part of the saved game, so renaming one leaves the values stored under the old name unread.
std::string Key(std::string_view prefix, std::string_view id) {
  std::string key(prefix);
  key += id;
  return key;
}

// Writes always reach the file before the call returns, so a crash loses at most the change in progress.
void StoreInt(const std::string& key, int32_t value) {
  PlayerPrefs::SetInt(key, value);
  PlayerPrefs::Save();
}

int32_t ReadInt32(const nlohmann::json& value, std::string_view member) {
  const auto fail = [&](std::string_view what) {
    return std::runtime_error("member \"" + std::string(member) + "\" " + std::string(what));
  };
  if (!value.is_number_integer()) throw fail("is not an integer");
  if (value.is_number_unsigned()) {
    // Compared as unsigned on purpose: 18446744073709551615 read as int64_t would turn into -1 and
    // pass the range check further down.
    if (value.get<uint64_t>() > uint64_t{std::numeric_limits<int32_t>::max()}) throw fail("is out of range");
    return static_cast<int32_t>(value.get<uint64_t>());
  }
  const int64_t number = value.get<int64_t>();
  if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
    throw fail("is out of range");
  return static_cast<int32_t>(number);
}

std::string ReadText(const nlohmann::json& value, std::string_view member) {
  if (!value.is_string()) throw std::runtime_error("member \"" + std::string(member) + "\" is not a string");
  return value.get<std::string>();
}

// An absent member is skipped, so the field keeps its default. A member present as null still
// reaches read, and the readers used in FromRecord reject it.
void ReadMember(const nlohmann::json& record, std::string_view member, auto read) {
  if (auto found = record.find(member); found != record.end()) read(*found);
}

// A stored list longer than the player can carry (a hand-edited or hostile record) would build a towel
// model for every entry; the bottom of the stack is kept. The stored text stays as it is until the game
// next saves its model.
void KeepWhatCanBeCarried(GameModel& model, const GameConfig& config) {
  // A negative InventoryMax counts as 0. Cast directly, -1 would become a huge size_t and no list
  // would be cut.
  const size_t most = static_cast<size_t>(std::max(config.InventoryMax, 0));
  const size_t stored = model.Inventories.size();
  if (stored <= most) return;
  // resize drops entries from the end, which is the top of the stack: with 5 stored and 3 allowed,
  // entries 0 to 2 stay and the warning counts 2 left off.
  model.Inventories.resize(most);
  Log::Warning("GameModel: the saved game carries " + std::to_string(stored) + " items, but at most " +
               std::to_string(most) + " can be carried (InventoryMax); the " + std::to_string(stored - most) +
               " above them are left off");
}

GameModel FreshModel(const GameConfig& config) {
  GameModel model;
  model.Cash = config.DefaultCash;
  model.Hotel = config.DefaultHotel;
  return model;
}

}  // namespace

GameModel GameModel::Load(const GameConfig& config) {
  std::string reason;
  try {
    const std::string record = PlayerPrefs::GetString(kModelKey);
    if (!record.empty()) {
      GameModel model = FromRecord(record);
      KeepWhatCanBeCarried(model, config);
      return model;
    }
    // No key at all is an ordinary first start, so it gives a fresh model without an error or a
    // wipe.
    if (!PlayerPrefs::HasKey(kModelKey)) return FreshModel(config);
    // Stored, but no text to read (a number or a blob): as unreadable as any broken text.
    throw std::runtime_error("not a JSON text");
  } catch (const std::runtime_error& error) {
    // Copied out because the exception ends with its handler, while the recovery below still needs
    // the text for its messages.
    reason = error.what();
  }
  const std::string unreadable = "GameModel: the saved game under \"model\" is unreadable (" + reason + "); ";
  std::filesystem::path copy;
  try {
    copy = PlayerPrefs::KeepCopy("unreadable");
  } catch (const std::exception& copyError) {
    // Without a copy a reset would lose every gym's progress for good: keep the keys, play on with a
    // fresh model, and leave the stored record as it is, so a later run can still read or copy it.
    Log::Exception(std::runtime_error(unreadable + "copying the store failed (" + copyError.what() +
                                      "), so no stored key was deleted and the saved game is not written "
                                      "over this run"));
    GameModel fresh = FreshModel(config);
    // Only Save looks at this flag. The level, progress and place methods go on writing under
    // their own keys during this run.
    fresh._keepsStoredRecord = true;
    return fresh;
  }
  // Reached only once the copy exists. The per-place keys go together with the record, otherwise
  // the fresh model would start among the old purchases, levels and piles.
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  Log::Exception(std::runtime_error(unreadable + "the store was copied to " + copy.string() +
                                    " and every stored key was deleted"));
  return FreshModel(config);
}

void GameModel::Save() const {
  if (_keepsStoredRecord) return;
  PlayerPrefs::SetString(kModelKey, ToRecord());
  PlayerPrefs::Save();
}

std::string GameModel::ToRecord() const {
  // ordered_json writes members in the order they are added; the plain json type would sort them
  // by name.
  nlohmann::ordered_json record;
  record["Cash"] = Cash;
  record["Hotel"] = Hotel;
  // Set before the loop so that an empty list is written as [] instead of being left out.
  record["Inventories"] = nlohmann::ordered_json::array();
  for (InventoryType item : Inventories) record["Inventories"].push_back(static_cast<int32_t>(item));
  record["IS_FOCUSED_FIRST_CUSTOMER"] = IS_FOCUSED_FIRST_CUSTOMER;
  record["IS_FOCUSED_FIRST_CLEAN"] = IS_FOCUSED_FIRST_CLEAN;
  record["IS_FOCUSED_FIRST_RECEPTION"] = IS_FOCUSED_FIRST_RECEPTION;
  return record.dump();
}

GameModel GameModel::FromRecord(std::string_view text) {
  nlohmann::json record;
  try {
    record = engine::JsonReader::Parse(text);
  } catch (const engine::JsonReader::Error& error) {
    // Restated as std::runtime_error, the type Load catches to start its recovery.
    throw std::runtime_error(std::string("not valid JSON: ") + error.what());
  }
  if (!record.is_object()) throw std::runtime_error("not a JSON object");
  GameModel model;
  ReadMember(record, "Cash", [&](const auto& value) { model.Cash = ReadInt32(value, "Cash"); });
  ReadMember(record, "Hotel", [&](const auto& value) { model.Hotel = ReadInt32(value, "Hotel"); });
  ReadMember(record, "Inventories", [&](const auto& value) {
    if (!value.is_array()) throw std::runtime_error("member \"Inventories\" is not an array");
    for (const auto& item : value)
      model.Inventories.push_back(static_cast<InventoryType>(ReadInt32(item, "Inventories")));
  });
  ReadMember(record, "IS_FOCUSED_FIRST_CUSTOMER", [&](const auto& value) {
    model.IS_FOCUSED_FIRST_CUSTOMER = ReadText(value, "IS_FOCUSED_FIRST_CUSTOMER");
  });
  ReadMember(record, "IS_FOCUSED_FIRST_CLEAN", [&](const auto& value) {
    model.IS_FOCUSED_FIRST_CLEAN = ReadText(value, "IS_FOCUSED_FIRST_CLEAN");
  });
  ReadMember(record, "IS_FOCUSED_FIRST_RECEPTION", [&](const auto& value) {
    model.IS_FOCUSED_FIRST_RECEPTION = ReadText(value, "IS_FOCUSED_FIRST_RECEPTION");
  });
  return model;
}

std::string GameModel::GenerateEntityID(int32_t hotel, EntityType type, int32_t number) {
  // LoadPlaceIsPurchased compares identifiers with this text, so the ones passed to it must be
  // built in the same form.
  return "Hotel" + std::to_string(hotel) + std::string(EntityTypeName(type)) + std::to_string(number);
}

int32_t GameModel::LoadLvl() const {
  // The key takes Hotel as it is at the call: with Hotel 2 it is "HotelLvl2". Change Hotel before
  // loading or saving another gym's level or progress, or the values of the wrong gym are used.
  return PlayerPrefs::GetInt(Key("HotelLvl", std::to_string(Hotel)), 1);
}

void GameModel::SaveLvl(int32_t lvl) const {
  StoreInt(Key("HotelLvl", std::to_string(Hotel)), lvl);
}

int32_t GameModel::LoadProgress() const {
  return PlayerPrefs::GetInt(Key("HotelProgress", std::to_string(Hotel)), 0);
}

void GameModel::SaveProgress(int32_t progress) const {
  StoreInt(Key("HotelProgress", std::to_string(Hotel)), progress);
}

int32_t GameModel::LoadPendingProgress() const {
  return PlayerPrefs::GetInt(Key("HotelProgressPending", std::to_string(Hotel)), 0);
}

void GameModel::SavePendingProgress(int32_t pending) const {
  StoreInt(Key("HotelProgressPending", std::to_string(Hotel)), pending);
}

int32_t GameModel::LoadPlaceLvl(std::string_view id) const {
  return PlayerPrefs::GetInt(Key("Lvl", id), 0);
}

void GameModel::SavePlaceLvl(std::string_view id, int32_t lvl) const {
  StoreInt(Key("Lvl", id), lvl);
}

bool GameModel::LoadPlaceIsPurchased(std::string_view id) const {
  // Answered without looking at the store, and only for the current Hotel: area 1 of another hotel
  // needs its stored 1 like the rest.
  if (id == GenerateEntityID(Hotel, EntityType::Area, 1) ||
      id == GenerateEntityID(Hotel, EntityType::Equipment, 0))
    return true;
  return PlayerPrefs::GetInt(Key("IsPurchased", id), 0) == 1;
}

void GameModel::SavePlaceIsPurchased(std::string_view id) const {
  // No method here stores 0 under this key, so within this class a purchase is undone only by the
  // wipe in Load.
  StoreInt(Key("IsPurchased", id), 1);
}

bool GameModel::LoadPlaceIsUsed(std::string_view id) const {
  return PlayerPrefs::GetInt(Key("IsUsed", id), 0) == 1;
}

void GameModel::SavePlaceIsUsed(std::string_view id, int32_t isUsed) const {
  StoreInt(Key("IsUsed", id), isUsed);
}

int32_t GameModel::LoadPlaceVisualIndex(std::string_view id) const {
  return PlayerPrefs::GetInt(Key("VisualIndex", id), 0);
}

void GameModel::SavePlaceVisualIndex(std::string_view id, int32_t visualIndex) const {
  StoreInt(Key("VisualIndex", id), visualIndex);
}

int64_t GameModel::LoadPlaceCash(std::string_view id) const {
  const std::string key = Key("Cash", id);
  const std::string text = PlayerPrefs::GetString(key, "0");
  int64_t cash = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cash);
  // from_chars stops at the first character it cannot use, so "12x" gives 12 without an error and
  // only the end check rejects it. A number past the 64-bit range, such as 9223372036854775808,
  // sets the error instead. A leading minus is accepted, a leading plus or space is not.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    // One damaged pile must not stop its gym from building at every start: it reads as empty, and the
    // stored text stays as it is until the pile is next written.
    Log::Error("GameModel: stored \"" + key + "\" is \"" + text +
               "\", not a decimal 64-bit integer; the pile reads as 0");
    return 0;
  }
  return cash;
}

int32_t GameModel::LoadPlacePricePaid(std::string_view id) const {
  return PlayerPrefs::GetInt(Key("PricePaid", id), 0);
}

void GameModel::SavePlacePricePaid(std::string_view id, int32_t paid) const {
  StoreInt(Key("PricePaid", id), paid);
}

void GameModel::DeletePlacePricePaid(std::string_view id) const {
  // With the key gone LoadPlacePricePaid gives 0 again, so the place's next price starts with
  // nothing paid.
  PlayerPrefs::DeleteKey(Key("PricePaid", id));
  PlayerPrefs::Save();
}

void GameModel::SavePlaceCash(std::string_view id, int64_t cash) const {
  PlayerPrefs::SetString(Key("Cash", id), std::to_string(cash));
  PlayerPrefs::Save();
}

int32_t GameModel::LoadVisitsCount(std::string_view id) const {
  return PlayerPrefs::GetInt(Key("VisitsCount", id), 0);
}

void GameModel::SaveVisitsCount(std::string_view id, int32_t numberOfVisits) const {
  StoreInt(Key("VisitsCount", id), numberOfVisits);
}

void GameModel::SetBoolFirstTime(std::string_view key) const {
  // The key is used as given, with no prefix or hotel number, so a flag set in one gym also counts
  // in the others.
  StoreInt(std::string(key), 1);
}

bool GameModel::GetBoolFirstTime(std::string_view key) const {
  return PlayerPrefs::GetInt(key, 0) != 0;
}

}  // namespace Game
