#include <gtest/gtest.h>

#include <string>

#include "game/flow/AreaConfig.h"
#include "game/flow/ElevatorConfig.h"
#include "game/places/areas/AreaModel.h"
#include "game/places/elevator/ElevatorModel.h"
#include "game/places/entity/EntityHudView.h"

namespace {

using Game::EntityType;

// A place with a level table of its own length whose upgrade to level k costs 100 * k.
class LevelledModel : public Game::EntityModel {
 public:
  LevelledModel(EntityType type, int32_t lvl, int32_t levels)
      : EntityModel("Hotel2Test1", lvl, type), _levels(levels) {
    // A place not yet bought shows this purchase price: 1500 reads as "1.5k" in the RoomForSale
    // row.
    PricePurchase = 1500;
    UpdateModel();
  }
  int32_t GetLvlLength() const override { return _levels; }

 protected:
  // The rows rely on LvlNext being one above the current level: level 1 gives 100 * 2 = 200, level
  // 2 gives 300.
  void GetUpdatedValues() override { PriceNextLvl = 100 * LvlNext; }

 private:
  int32_t _levels;
};

// make is a plain function pointer, so the lambdas in the table can't capture anything; each row
// has to spell out its own arguments.
struct LabelCase {
  std::string name;
  std::unique_ptr<Game::EntityModel> (*make)();
  std::string info;
  std::string price;
};

// Defined above the table in the same file, so it is initialized before any row that concatenates
// it.
const std::string kCash = "<sprite=\"CashIcon\" index=0> ";

std::unique_ptr<Game::EntityModel> Place(EntityType type, int32_t lvl, int32_t levels, bool purchased,
                                         bool locked) {
  auto model = std::make_unique<LevelledModel>(type, lvl, levels);
  model->SetIsPurchased(purchased);
  model->SetIsLocked(locked);
  return model;
}

// The locked row expects "Level 5" from the second config value, and the unlocked one a price of
// 250 from the third.
std::unique_ptr<Game::EntityModel> Area(bool locked) {
  auto model =
      std::make_unique<Game::AreaModel>("Hotel2Area2", 0, EntityType::Area, Game::AreaConfig{2, 5, 250});
  model->SetIsLocked(locked);
  return model;
}

// With the lock off, 12500 is shortened to "12.5k"; with it on, the price is expected to be empty.
std::unique_ptr<Game::EntityModel> Elevator(bool locked) {
  auto model = std::make_unique<Game::ElevatorModel>("Hotel2Elevator3", 0, EntityType::Elevator,
                                                     Game::ElevatorConfig{3, 12500}, 3, 4);
  model->SetIsLocked(locked);
  return model;
}

class EntityHudViewLabel : public testing::TestWithParam<LabelCase> {};

TEST_P(EntityHudViewLabel, ReadsWhatThePlaceIsOrNeedsAndWhatItStillCosts) {
  const LabelCase& c = GetParam();
  std::unique_ptr<Game::EntityModel> model = c.make();
  Game::EntityHudView label;
  // The label gets a raw pointer; ownership stays with the local unique_ptr, which must outlive
  // the binding.
  label.SetModel(model.get());
  EXPECT_EQ(label.Info(), c.info);
  EXPECT_EQ(label.Price(), c.price);
  // Unbinds while the model is still alive, which also runs the null case once per row.
  label.SetModel(nullptr);
}

// The last argument names each test after its row, so names must be unique and free of spaces or
// punctuation, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Places, EntityHudViewLabel,
    testing::Values(LabelCase{"RoomForSale", [] { return Place(EntityType::Room, 0, 3, false, false); },
                              "Room", kCash + "1.5k"},
                    // Levels read 1-based: a room at level 1 of three sells level 2, shown as 3.
                    LabelCase{"BoughtRoom", [] { return Place(EntityType::Room, 1, 3, true, false); },
                              "Lvl 3", kCash + "200"},
                    LabelCase{"MaxedRoomKeepsItsLastLevel",
                              [] { return Place(EntityType::Room, 0, 1, true, false); }, "Lvl 1",
                              kCash + "0"},
                    LabelCase{"BoughtCleaner", [] { return Place(EntityType::Cleaner, 0, 3, true, false); },
                              "Speed", kCash + "100"},
                    LabelCase{"BoughtReception",
                              [] { return Place(EntityType::Reception, 2, 4, true, false); }, "Receptionist",
                              kCash + "300"},
                    LabelCase{"LockedArea", [] { return Area(true); }, "Level 5", ""},
                    LabelCase{"AreaForSale", [] { return Area(false); }, "New Area", kCash + "250"},
                    LabelCase{"LockedElevator", [] { return Elevator(true); }, "Level 4", ""},
                    LabelCase{"ElevatorForSale", [] { return Elevator(false); }, "New Gym", kCash + "12.5k"}),
    [](const auto& param) { return param.param.name; });

}  // namespace
