/*
 * Checks the labels floating over unbought places, in text, position, dimming and icon. The
 * parameterised test boots a small gym at a given level, wallet and window size, compares the
 * dumped label with the projected node, then changes the wallet and looks again one frame later.
 * The icon test boots each full gym in turn and compares the sprite under every place's label with
 * the icon expected for what is sold there.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>

#include "engine/graphics/Camera.h"
#include "engine/input/ReferenceCanvas.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "game/flow/EntityModuleView.h"
#include "game/flow/StateDump.h"
#include "game/kinds/EntityType.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/PlaceIcons.h"
#include "game/places/items/ItemAimView.h"
#include "game/places/items/ItemReusableView.h"
#include "game/places/rooms/RoomView.h"
#include "game/places/toilets/ToiletView.h"
#include "support/PlacesGymFixture.h"
#include "support/ScopedScreenSize.h"

namespace {

// One starting situation (stored level of gym 2, wallet, window size) with the text and dimming
// expected from it.
struct LabelCase {
  std::string name;
  int level;
  int cash;
  glm::ivec2 screen;
  std::string text;
  bool dimmed;
};

// GoogleTest finds this overload through the argument's type and prints the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const LabelCase& c, std::ostream* out) {
  *out << c.name;
}

class PriceLabelsDump : public testing::TestWithParam<LabelCase> {};

// Area 2's label is the one drawn: its place, its upper line, where it shows on the 1080x1920 input
// canvas whatever the window's size (centred where its node projects, 270 x 100) and whether it reads
// dimmed: while the area waits for a level, or the wallet cannot pay its 100 yet. The wallet is measured
// every frame.
TEST_P(PriceLabelsDump, ListsTheLabelDrawnWhereItShowsAndWhetherItIsDimmed) {
  const LabelCase& c = GetParam();
  // Declared before the gym, so the gym is built under this window size and destroyed before the
  // size object is.
  testing_support::ScopedScreenSize screen(c.screen.x, c.screen.y);
  testing_support::PlacesGym gym;
  engine::PlayerPrefs::SetString("model", R"({"Cash":)" + std::to_string(c.cash) + R"(,"Hotel":2})");
  engine::PlayerPrefs::SetInt("HotelLvl2", c.level);
  gym.Boot();

  const Game::StateDump::Json labels = Game::StateDump::OfLiveGame().root()["labels"];
  // Area 1 is already bought and the elevator is hidden, which leaves area 2 as the only label.
  ASSERT_EQ(labels.size(), 1u) << labels.dump();
  EXPECT_EQ(labels[0]["place"], "Hotel2Area2");
  EXPECT_EQ(labels[0]["text"], c.text);
  EXPECT_EQ(labels[0]["dimmed"], c.dimmed);
  const engine::Node& label = gym.game.NodeAt("Level/Hotel2Area2/Label");
  // The projected point is in window pixels and is converted to canvas units, so a 540x960 window
  // has to give the same place as a 1080x1920 one.
  const glm::vec2 anchor = engine::ReferenceCanvas::FromScreen(
      glm::vec2(engine::Camera::main()->WorldToScreenPoint(label.position())));
  const Game::StateDump::Json& rect = labels[0]["rect"];
  EXPECT_NEAR(rect[2].get<double>(), 270.0, 0.02);
  EXPECT_NEAR(rect[3].get<double>(), 100.0, 0.02);
  // The rectangle is stored as left, top, width, height, so half the size is added to get its
  // centre: 270 / 2 = 135 and 100 / 2 = 50.
  EXPECT_NEAR(rect[0].get<double>() + 135.0, anchor.x, 0.02);
  EXPECT_NEAR(rect[1].get<double>() + 50.0, anchor.y, 0.02);
  const engine::Node& body = gym.game.NodeAt("Level/Hotel2Area2/Label/Hud/Body");
  EXPECT_EQ(engine::ui::FadeGroup::EffectiveAlpha(body) < 1.0f, c.dimmed) << "the look follows";

  // Moves the wallet to the other side of the price of 100: a start of 500 drops to 99 and must
  // dim, a start of 40 rises to 100 and must clear. At level 1 the label stays dimmed either way,
  // because the lock does not depend on cash.
  gym.game.Manager().Model.Cash = c.cash >= 100 ? 99 : 100;
  gym.game.RunFrames(1);
  const bool locked = c.level < 2;
  EXPECT_EQ(Game::StateDump::OfLiveGame().root()["labels"][0]["dimmed"], locked || c.cash >= 100)
      << "one short of the price dims it, the whole price lifts it";
}

// The case names become part of the test names, so they have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Areas, PriceLabelsDump,
    testing::Values(LabelCase{"WaitingForALevel", 1, 500, {1080, 1920}, "Level 2", true},
                    LabelCase{"ShortOfCash", 2, 40, {1080, 1920}, "New Area", true},
                    LabelCase{"PayableInAHalfSizeWindow", 2, 500, {540, 960}, "New Area", false}),
    [](const testing::TestParamInfo<LabelCase>& label) { return label.param.name; });

// Expects the place's own node, not its label, and needs the whole path down to the icon to exist.
std::string IconOf(const engine::Node& place) {
  return place.Find("Label/Hud/Body/Icon")->GetComponent<engine::ui::Image>()->sprite;
}

// Both gyms as shipped: beside its texts each label shows what is bought there: a room its machine (six
// machines, six looks), a post-workout room its cabins, and the reception, cleaners, areas and elevator
// their own.
TEST(PriceLabels, ShowWhatIsBoughtThere) {
  for (const int hotel : {2, 3}) {
    SCOPED_TRACE(hotel);
    testing_support::GameHarness game;
    engine::PlayerPrefs::SetString("model", R"({"Hotel":)" + std::to_string(hotel) + "}");
    game.Boot();
    game.RunFrames(3);
    const auto* places = game.Find<Game::EntityModuleView>();
    ASSERT_NE(places, nullptr);
    // A set drops duplicates, so six entries at the end mean six different icons, even if several
    // rooms share a machine.
    std::set<std::string> machines;
    for (const Game::RoomView* room : places->RoomViews()) {
      EXPECT_EQ(IconOf(room->node()), Game::PlaceIcons::ForMachine(room->Items().front()->MachineType()))
          << room->node().name();
      machines.insert(IconOf(room->node()));
    }
    EXPECT_EQ(machines.size(), 6u);
    for (const Game::ToiletView* toilet : places->ToiletViews())
      EXPECT_EQ(IconOf(toilet->node()),
                Game::PlaceIcons::ForPostWorkoutRoom(toilet->Items().front()->PostWorkoutRoomType()))
          << toilet->node().name();
    const std::map<Game::EntityType, std::string> others{{Game::EntityType::Reception, "IconReceptionist"},
                                                         {Game::EntityType::Cleaner, "IconCleaner"},
                                                         {Game::EntityType::Area, "IconArea"},
                                                         {Game::EntityType::Elevator, "IconElevator"}};
    for (const Game::EntityHudView* label :
         places->node().GetComponentsInChildren<Game::EntityHudView>(true)) {
      ASSERT_NE(label->Model(), nullptr) << label->node().parent()->parent()->name();
      // Rooms and toilets are not in the table, since their icon depends on their contents and was
      // checked above.
      if (!others.contains(label->Model()->Type)) continue;
      // The label component sits on Label/Hud, so its place is two parents up.
      EXPECT_EQ(IconOf(*label->node().parent()->parent()), others.at(label->Model()->Type))
          << label->Model()->ID;
    }
  }
}

}  // namespace
