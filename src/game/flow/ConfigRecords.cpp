#include "game/flow/ConfigRecords.h"

#include "engine/ComponentRegistry.h"
#include "game/flow/AreaConfig.h"
#include "game/flow/CleanerConfig.h"
#include "game/flow/ElevatorConfig.h"
#include "game/flow/EntityType.h"
#include "game/flow/GameConfig.h"
#include "game/flow/ReceptionConfig.h"
#include "game/flow/RoomConfig.h"
#include "game/flow/ToiletConfig.h"
#include "game/flow/UtilityConfig.h"

namespace Game {
namespace {

// Level k of a place is entry k, so a place without entries has no level at all.
template <class Record>
void RequireLvls(const Record& record, const engine::BindContext& context) {
  if (record.Lvls.empty()) context.Fail("\"Lvls\" must list at least one level (entry 0 is the base level)");
}

}  // namespace

void RegisterConfigRecords() {
  auto& registry = engine::ComponentRegistry::Instance();

  registry.RegisterEnum<EntityType>("EntityType", {{"None", EntityType::None},
                                                   {"Reception", EntityType::Reception},
                                                   {"Equipment", EntityType::Equipment},
                                                   {"Room", EntityType::Room},
                                                   {"Cleaner", EntityType::Cleaner},
                                                   {"Utility", EntityType::Utility},
                                                   {"Area", EntityType::Area},
                                                   {"Elevator", EntityType::Elevator}});

  registry.RegisterRecord<HotelConfig>("HotelConfig")
      .Field("SceneIndex", &HotelConfig::SceneIndex)
      .Field("Icon", &HotelConfig::Icon)
      .Field("Label", &HotelConfig::Label);
  registry.RegisterRecord<GameConfig>("GameConfig")
      .Field("DefaultCash", &GameConfig::DefaultCash)
      .Field("DefaultHotel", &GameConfig::DefaultHotel)
      .Field("CashPileRadius", &GameConfig::CashPileRadius)
      .Field("ReceptionItemRadius", &GameConfig::ReceptionItemRadius)
      .Field("BuyUpdateRadius", &GameConfig::BuyUpdateRadius)
      .Field("RoomItemRadius", &GameConfig::RoomItemRadius)
      .Field("ToiletCabineRadius", &GameConfig::ToiletCabineRadius)
      .Field("ToiletPaperFlyTime", &GameConfig::ToiletPaperFlyTime)
      .Field("ToiletVisitsCountMax", &GameConfig::ToiletVisitsCountMax)
      .Field("UtilityInventoryRadius", &GameConfig::UtilityInventoryRadius)
      .Field("InventoryMax", &GameConfig::InventoryMax)
      .Field("ElevatorItemRadius", &GameConfig::ElevatorItemRadius)
      .Field("EntityRadius", &GameConfig::EntityRadius)
      .Field("minCashCollectRate", &GameConfig::minCashCollectRate)
      .Field("cashCollectDuration", &GameConfig::cashCollectDuration)
      .Field("minCashSpendRate", &GameConfig::minCashSpendRate)
      .Field("cashSpendDuration", &GameConfig::cashSpendDuration)
      .Field("PlayerWalkSpeed", &GameConfig::PlayerWalkSpeed)
      .Field("PlayerRotationSpeed", &GameConfig::PlayerRotationSpeed)
      .Field("CustomerWalkSpeed", &GameConfig::CustomerWalkSpeed)
      .Field("Hotels", &GameConfig::Hotels)
      .Field("SplashScreenDuration", &GameConfig::SplashScreenDuration);

  registry.RegisterRecord<AreaConfig>("AreaConfig")
      .Field("Number", &AreaConfig::Number)
      .Field("TargetLvl", &AreaConfig::TargetLvl)
      .Field("PricePurchase", &AreaConfig::PricePurchase);
  registry.RegisterRecord<ElevatorConfig>("ElevatorConfig")
      .Field("Area", &ElevatorConfig::Area)
      .Field("PricePurchase", &ElevatorConfig::PricePurchase);
  registry.RegisterRecord<UtilityConfig>("UtilityConfig")
      .Field("Area", &UtilityConfig::Area)
      .Field("TargetPurchaseProgress", &UtilityConfig::TargetPurchaseProgress);

  registry.RegisterRecord<ReceptionLvlConfig>("ReceptionLvlConfig")
      .Field("TargetUpdateProgress", &ReceptionLvlConfig::TargetUpdateProgress)
      .Field("ReceptionistCount", &ReceptionLvlConfig::ReceptionistCount)
      .Field("Price", &ReceptionLvlConfig::Price);
  registry.RegisterRecord<ReceptionConfig>("ReceptionConfig")
      .Field("EntranceFee", &ReceptionConfig::EntranceFee)
      .Field("Lvls", &ReceptionConfig::Lvls)
      .Check(RequireLvls<ReceptionConfig>);

  // The base record first: the place records take its fields over.
  registry.RegisterRecord<EntityConfig>("EntityConfig")
      .Field("Number", &EntityConfig::Number)
      .Field("Area", &EntityConfig::Area);

  registry.RegisterRecord<RoomLvlConfig>("RoomLvlConfig")
      .Field("TargetUpdateProgress", &RoomLvlConfig::TargetUpdateProgress)
      .Field("CleaningTime", &RoomLvlConfig::CleaningTime)
      .Field("Price", &RoomLvlConfig::Price);
  registry.RegisterRecord<RoomConfig>("RoomConfig")
      .Base<EntityConfig>()
      .Field("PricePurchase", &RoomConfig::PricePurchase)
      .Field("TargetPurchaseProgress", &RoomConfig::TargetPurchaseProgress)
      .Field("PurchaseProgressReward", &RoomConfig::PurchaseProgressReward)
      .Field("UpdateProgressReward", &RoomConfig::UpdateProgressReward)
      .Field("StayFee", &RoomConfig::StayFee)
      .Field("StayDuration", &RoomConfig::StayDuration)
      .Field("DurationTillLeave", &RoomConfig::DurationTillLeave)
      .Field("Lvls", &RoomConfig::Lvls)
      .Check(RequireLvls<RoomConfig>);

  registry.RegisterRecord<ToiletConfig>("ToiletConfig")
      .Base<EntityConfig>()
      .Field("PricePurchase", &ToiletConfig::PricePurchase)
      .Field("TargetPurchaseProgress", &ToiletConfig::TargetPurchaseProgress)
      .Field("PurchaseProgressReward", &ToiletConfig::PurchaseProgressReward)
      .Field("StayFee", &ToiletConfig::StayFee)
      .Field("StayDuration", &ToiletConfig::StayDuration);

  registry.RegisterRecord<CleanerLvlConfig>("CleanerLvlConfig")
      .Field("TargetUpdateProgress", &CleanerLvlConfig::TargetUpdateProgress)
      .Field("Price", &CleanerLvlConfig::Price)
      .Field("Speed", &CleanerLvlConfig::Speed);
  registry.RegisterRecord<CleanerConfig>("CleanerConfig")
      .Base<EntityConfig>()
      .Field("PricePurchase", &CleanerConfig::PricePurchase)
      .Field("TargetPurchaseProgress", &CleanerConfig::TargetPurchaseProgress)
      .Field("Lvls", &CleanerConfig::Lvls)
      .Check(RequireLvls<CleanerConfig>);
}

}  // namespace Game
