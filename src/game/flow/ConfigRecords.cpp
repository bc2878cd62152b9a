/*
 * Describes the tuning records to the content binder: the name of each field, the limits on its
 * value and, for places with levels, a check of the whole record. Each limit carries a short
 * reason for the content error, so a bad value is explained in terms of the game. Records with
 * level lists are registered after the record of their entries, and EntityConfig before the places
 * that build on it.
 */
#include "game/flow/ConfigRecords.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/flow/AreaConfig.h"
#include "game/flow/CleanerConfig.h"
#include "game/flow/ElevatorConfig.h"
#include "game/flow/GameConfig.h"
#include "game/flow/ReceptionConfig.h"
#include "game/flow/RoomConfig.h"
#include "game/flow/ToiletConfig.h"
#include "game/flow/UtilityConfig.h"
#include "game/kinds/EntityType.h"

namespace Game {
namespace {

using engine::FieldLimit;
// Above(0, ...) is used for values that serve as divisors, where 0 itself must be refused.
// AtLeast(0, ...) is used for prices, fees and plain durations, where 0 is a usable value: a free
// place, or no wait.
constexpr auto AtLeast = FieldLimit::AtLeast;
constexpr auto Above = FieldLimit::Above;
constexpr auto Within = FieldLimit::Within;

// Why each bound holds, as the content error says it.
constexpr std::string_view kPrice = "a price";
constexpr std::string_view kFee = "cash a visit leaves";
constexpr std::string_view kDuration = "a duration";
// A fill bar shows the work left as a share of this length.
constexpr std::string_view kFillBar = "fill bars divide by it";
// Collecting and spending take the share frame time / duration of what is left each tick.
constexpr std::string_view kCashPace = "the cash steps divide by it";
// The share of a small amount truncates to 0 cash a tick; only the least step moves it then.
constexpr std::string_view kLeastStep = "with less, a small amount would never move";
// Every towel carried is a model on the player's back.
constexpr std::string_view kCarried = "towels shown on the player's back";
// Upper bound of InventoryMax; the lower bound is 0, so a player who can carry nothing is still
// valid content.
constexpr int kMostCarried = 100;

// Level k of a place is entry k, so a place without entries has no level at all.
template <class Record>
void RequireLvls(const Record& record, const engine::BindContext& context) {
  // Works for any record with an Lvls list. It looks only at whether the list is empty: one entry
  // is enough, and the values inside the entries are limited by the entry's own record.
  if (record.Lvls.empty()) context.Fail("\"Lvls\" must list at least one level (entry 0 is the base level)");
}

}  // namespace

// Fills the shared registry in one pass. A field added to one of these structs must be added here
// too, or content has no name to set it by and it keeps the default from its struct.
void RegisterConfigRecords() {
  auto& registry = engine::ComponentRegistry::Instance();

  // The strings are the spellings content uses. An enumerator can be renamed in the code alone,
  // but changing a string here means changing the content with it.
  registry.RegisterEnum<EntityType>("EntityType", {{"None", EntityType::None},
                                                   {"Reception", EntityType::Reception},
                                                   {"Equipment", EntityType::Equipment},
                                                   {"Room", EntityType::Room},
                                                   {"Cleaner", EntityType::Cleaner},
                                                   {"Utility", EntityType::Utility},
                                                   {"Area", EntityType::Area},
                                                   {"Elevator", EntityType::Elevator}});

  // These fields carry no limits.
  registry.RegisterRecord<HotelConfig>("HotelConfig")
      .Field("SceneIndex", &HotelConfig::SceneIndex)
      .Field("Icon", &HotelConfig::Icon)
      .Field("Label", &HotelConfig::Label);
  // Limits stand where a value feeds a division or a step size. Take 20 cash left, a frame of
  // 0.016 s and a duration of 0.5 s: the share is 20 * 0.016 / 0.5 = 0.64, which truncates to 0,
  // so the minimum rate of at least 1 is what keeps the cash moving. Radii and speeds have no
  // limits here.
  registry.RegisterRecord<GameConfig>("GameConfig")
      .Field("DefaultCash", &GameConfig::DefaultCash)
      .Field("DefaultHotel", &GameConfig::DefaultHotel)
      .Field("CashPileRadius", &GameConfig::CashPileRadius)
      .Field("ReceptionItemRadius", &GameConfig::ReceptionItemRadius)
      .Field("BuyUpdateRadius", &GameConfig::BuyUpdateRadius)
      .Field("RoomItemRadius", &GameConfig::RoomItemRadius)
      .Field("ToiletCabineRadius", &GameConfig::ToiletCabineRadius)
      .Field("ToiletPaperFlyTime", &GameConfig::ToiletPaperFlyTime, Above(0, kFillBar))
      .Field("ToiletVisitsCountMax", &GameConfig::ToiletVisitsCountMax)
      .Field("UtilityInventoryRadius", &GameConfig::UtilityInventoryRadius)
      .Field("InventoryMax", &GameConfig::InventoryMax, Within(0, kMostCarried, kCarried))
      .Field("ElevatorItemRadius", &GameConfig::ElevatorItemRadius)
      .Field("EntityRadius", &GameConfig::EntityRadius)
      .Field("minCashCollectRate", &GameConfig::minCashCollectRate, AtLeast(1, kLeastStep))
      .Field("cashCollectDuration", &GameConfig::cashCollectDuration, Above(0, kCashPace))
      .Field("minCashSpendRate", &GameConfig::minCashSpendRate, AtLeast(1, kLeastStep))
      .Field("cashSpendDuration", &GameConfig::cashSpendDuration, Above(0, kCashPace))
      .Field("PlayerWalkSpeed", &GameConfig::PlayerWalkSpeed)
      .Field("PlayerRotationSpeed", &GameConfig::PlayerRotationSpeed)
      .Field("CustomerWalkSpeed", &GameConfig::CustomerWalkSpeed)
      .Field("Hotels", &GameConfig::Hotels)
      .Field("SplashScreenDuration", &GameConfig::SplashScreenDuration, AtLeast(0, kDuration));

  // An area lists its own Number and does not build on EntityConfig, whose Area field would have
  // no meaning for it.
  registry.RegisterRecord<AreaConfig>("AreaConfig")
      .Field("Number", &AreaConfig::Number)
      .Field("TargetLvl", &AreaConfig::TargetLvl)
      .Field("PricePurchase", &AreaConfig::PricePurchase, AtLeast(0, kPrice));
  // There is no Number, as EntityModule builds at most one elevator for a gym.
  registry.RegisterRecord<ElevatorConfig>("ElevatorConfig")
      .Field("Area", &ElevatorConfig::Area)
      .Field("PricePurchase", &ElevatorConfig::PricePurchase, AtLeast(0, kPrice));
  // No price is bound, since stations are not paid for.
  registry.RegisterRecord<UtilityConfig>("UtilityConfig")
      .Field("Area", &UtilityConfig::Area)
      .Field("TargetPurchaseProgress", &UtilityConfig::TargetPurchaseProgress);

  // The price limit applies to each entry of the list, so a bad price at level 3 is caught as well
  // as one at level 0.
  registry.RegisterRecord<ReceptionLvlConfig>("ReceptionLvlConfig")
      .Field("TargetUpdateProgress", &ReceptionLvlConfig::TargetUpdateProgress)
      .Field("ReceptionistCount", &ReceptionLvlConfig::ReceptionistCount)
      .Field("Price", &ReceptionLvlConfig::Price, AtLeast(0, kPrice));
  // The limits on single fields cannot see a list without entries, hence the check on the whole
  // record.
  registry.RegisterRecord<ReceptionConfig>("ReceptionConfig")
      .Field("EntranceFee", &ReceptionConfig::EntranceFee, AtLeast(0, kFee))
      .Field("Lvls", &ReceptionConfig::Lvls)
      .Check(RequireLvls<ReceptionConfig>);

  // The base record first: the place records take its fields over.
  registry.RegisterRecord<EntityConfig>("EntityConfig")
      .Field("Number", &EntityConfig::Number)
      .Field("Area", &EntityConfig::Area);

  // CleaningTime must be above 0 because a bar shows time left / CleaningTime: 1 s left of 4 s
  // fills a quarter, while a length of 0 would divide by zero.
  registry.RegisterRecord<RoomLvlConfig>("RoomLvlConfig")
      .Field("TargetUpdateProgress", &RoomLvlConfig::TargetUpdateProgress)
      .Field("CleaningTime", &RoomLvlConfig::CleaningTime, Above(0, kFillBar))
      .Field("Price", &RoomLvlConfig::Price, AtLeast(0, kPrice));
  // Base brings in Number and Area, so they are not listed again. StayDuration and
  // DurationTillLeave may be 0, unlike the CleaningTime of a level.
  registry.RegisterRecord<RoomConfig>("RoomConfig")
      .Base<EntityConfig>()
      .Field("PricePurchase", &RoomConfig::PricePurchase, AtLeast(0, kPrice))
      .Field("TargetPurchaseProgress", &RoomConfig::TargetPurchaseProgress)
      .Field("PurchaseProgressReward", &RoomConfig::PurchaseProgressReward)
      .Field("UpdateProgressReward", &RoomConfig::UpdateProgressReward)
      .Field("StayFee", &RoomConfig::StayFee, AtLeast(0, kFee))
      .Field("StayDuration", &RoomConfig::StayDuration, AtLeast(0, kDuration))
      .Field("DurationTillLeave", &RoomConfig::DurationTillLeave, AtLeast(0, kDuration))
      .Field("Lvls", &RoomConfig::Lvls)
      .Check(RequireLvls<RoomConfig>);

  // A toilet has no levels, so there is neither a list to check nor a reward for updates.
  registry.RegisterRecord<ToiletConfig>("ToiletConfig")
      .Base<EntityConfig>()
      .Field("PricePurchase", &ToiletConfig::PricePurchase, AtLeast(0, kPrice))
      .Field("TargetPurchaseProgress", &ToiletConfig::TargetPurchaseProgress)
      .Field("PurchaseProgressReward", &ToiletConfig::PurchaseProgressReward)
      .Field("StayFee", &ToiletConfig::StayFee, AtLeast(0, kFee))
      .Field("StayDuration", &ToiletConfig::StayDuration, AtLeast(0, kDuration));

  // Speed carries no limit here, while the price may not be negative.
  registry.RegisterRecord<CleanerLvlConfig>("CleanerLvlConfig")
      .Field("TargetUpdateProgress", &CleanerLvlConfig::TargetUpdateProgress)
      .Field("Price", &CleanerLvlConfig::Price, AtLeast(0, kPrice))
      .Field("Speed", &CleanerLvlConfig::Speed);
  // Cleaners have levels but no fee or reward fields, which matches EntityModule: it adds nothing
  // for them to the area thresholds.
  registry.RegisterRecord<CleanerConfig>("CleanerConfig")
      .Base<EntityConfig>()
      .Field("PricePurchase", &CleanerConfig::PricePurchase, AtLeast(0, kPrice))
      .Field("TargetPurchaseProgress", &CleanerConfig::TargetPurchaseProgress)
      .Field("Lvls", &CleanerConfig::Lvls)
      .Check(RequireLvls<CleanerConfig>);
}

}  // namespace Game
