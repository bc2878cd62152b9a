#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/scene/Node.h"
#include "engine/store/PlayerPrefs.h"
#include "game/characters/player/CameraController.h"
#include "game/characters/player/PlayerController.h"
#include "game/characters/player/states/PlayerPauseState.h"
#include "game/flow/GameView.h"
#include "game/framework/IObserver.h"
#include "game/places/entity/EntityHudView.h"
#include "game/places/entity/EntityModel.h"
#include "game/places/entity/PlacePurchase.h"
#include "game/places/entity/PlaceUpgrade.h"
#include "game/places/entity/PurchaseCompletion.h"
#include "game/places/entity/UpgradeCompletion.h"
#include "support/PlacesGymFixture.h"

namespace {

using engine::PlayerPrefs;
using Game::PurchaseCompletion;
using Game::UpgradeCompletion;
using testing_support::PlacesGym;

// A place of three levels whose upgrades reward 5 and then 9 points.
class ThreeLevelPlace : public Game::EntityModel {
 public:
  ThreeLevelPlace() : EntityModel("Hotel2Room9", 0, Game::EntityType::Room) {
    PurchaseProgressReward = 7;
    UpdateModel();
  }
  int32_t GetLvlLength() const override { return 3; }

 protected:
  void GetUpdatedValues() override { UpdateProgressReward = LvlNext == 1 ? 5 : 9; }
};

// The booted places gym: its player, camera and area 2 (with a purchase burst) lend the nodes a
// completion works on.
class PlaceCompletionTest : public testing::Test {
 protected:
  PlaceCompletionTest() {
    PlayerPrefs::SetString("model", R"({"Cash":500,"Hotel":2})");
    gym.Boot();
  }

  Game::GameManager& Manager() { return *gym.game.RootContext().Get<Game::GameManager>(); }
  Game::GameView& View() { return *gym.game.RootContext().Get<Game::GameView>(); }
  engine::Node& Place() { return gym.Area(2).View().node(); }
  engine::ParticleEffect& Burst() { return *gym.Area(2).View().PurchaseVFX(); }
  bool PlayerPaused() {
    return dynamic_cast<Game::Level::Player::PlayerState::PlayerPauseState*>(
               Manager().Player->CurrentState()) != nullptr;
  }
  int Played(const std::string& clip) {
    int count = 0;
    for (const engine::AudioRecord& record : engine::AudioSystem::Instance().recorder()->records())
      if (record.clip == clip) ++count;
    return count;
  }

  PlacesGym gym;
  ThreeLevelPlace model;
  std::vector<std::string> journal;
};

// Every step of a full row, each after the purchase is stored and in the row's order: the place's own
// announcement and switch still see the player walking, and the pause comes last.
TEST_F(PlaceCompletionTest, APurchaseIsStoredFirstThenRunsItsRowInOrder) {
  engine::Node& hidden = gym.Area(2).View().HudView()->node();
  hidden.SetActive(false);
  const int pending = Manager().Model.LoadPendingProgress();
  const PurchaseCompletion row{
      .Sound = "SFX_Unlock",
      .Appear = &hidden,
      .Pop = &Place(),
      .Burst = &Burst(),
      .Camera = &Place(),
      .ProgressReward = true,
      .Announce =
          [&] {
            journal.push_back(
                std::string("announce, stored ") +
                (Manager().Model.LoadPlaceIsPurchased(model.ID) && model.IsPurchased() ? "yes" : "no"));
          },
      .EnterBoughtState = [&] { journal.push_back(PlayerPaused() ? "enter, paused" : "enter, walking"); },
      .PausePlayer = true};

  Game::PlacePurchase::Complete(Manager(), View(), model, Place(), row);

  EXPECT_EQ(journal, (std::vector<std::string>{"announce, stored yes", "enter, walking"}));
  EXPECT_EQ(Played("SFX_Unlock"), 1);
  EXPECT_TRUE(hidden.activeSelf());
  EXPECT_EQ(Place().localScale(), glm::vec3(0.0f)) << "the pop starts from nothing";
  EXPECT_TRUE(Burst().isPlaying());
  EXPECT_EQ(View().CameraController->GetTarget(), &Place());
  EXPECT_EQ(Manager().Model.LoadPendingProgress(), pending + 7);
  EXPECT_TRUE(PlayerPaused());
}

// What a row leaves empty does not happen: a silent purchase with no show, reward or pause still stores
// itself and switches the place.
TEST_F(PlaceCompletionTest, APurchaseSkipsWhatItsRowLeavesOut) {
  engine::Node* target = View().CameraController->GetTarget();
  const int pending = Manager().Model.LoadPendingProgress();
  Game::PlacePurchase::Complete(Manager(), View(), model, Place(),
                                {.EnterBoughtState = [&] { journal.push_back("enter"); }});

  EXPECT_EQ(journal, (std::vector<std::string>{"enter"}));
  EXPECT_EQ(PlayerPrefs::GetInt("IsPurchasedHotel2Room9"), 1);
  EXPECT_TRUE(model.IsPurchased());
  EXPECT_EQ(Played("SFX_Unlock"), 0);
  EXPECT_EQ(Place().localScale(), glm::vec3(1.0f));
  EXPECT_FALSE(Burst().isPlaying());
  EXPECT_EQ(View().CameraController->GetTarget(), target);
  EXPECT_EQ(Manager().Model.LoadPendingProgress(), pending);
  EXPECT_FALSE(PlayerPaused());
}

// Hears what the upgrade re-test and the label redraw see.
struct UpgradeProbe : Game::IObserver {
  ThreeLevelPlace* model = nullptr;
  std::vector<std::string>* journal = nullptr;

  void Check(int progress) {
    journal->push_back("check " + std::to_string(progress) + " at next level " +
                       std::to_string(model->LvlNext));
  }
  void OnObjectChanged(Game::IObservable& /*observable*/) override { journal->push_back("redraw"); }
};

// The level goes up and is stored, the reward owed is the level just bought (read before the next
// level's values replace it), the re-test runs on the new level with the stored progress, and the label
// is redrawn last, after the place's own steps and the pause.
TEST_F(PlaceCompletionTest, AnUpgradeRaisesTheLevelThenRunsItsRowAndRedrawsLast) {
  Manager().Model.SaveProgress(12);
  const int pending = Manager().Model.LoadPendingProgress();
  UpgradeProbe probe;
  probe.model = &model;
  probe.journal = &journal;
  model.AddObserver(&probe);
  const glm::vec3 desk(4.0f, 0.0f, -2.0f);

  Game::PlaceUpgrade::Complete(
      Manager(), View(), model, Game::Delegate<int>::Of<&UpgradeProbe::Check>(&probe),
      {.Sound = "SFX_Upgrade",
       .Effect = &Burst(),
       .EffectAt = desk,
       .OwesProgressReward = true,
       .Camera = &Place(),
       .Then = [&] { journal.push_back(PlayerPaused() ? "then, paused" : "then, walking"); },
       .PausePlayer = true});

  EXPECT_EQ(journal, (std::vector<std::string>{"check 12 at next level 2", "then, walking", "redraw"}));
  EXPECT_EQ(model.Lvl, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("LvlHotel2Room9"), 1);
  EXPECT_EQ(Manager().Model.LoadPendingProgress(), pending + 5);
  EXPECT_EQ(Played("SFX_Upgrade"), 1);
  EXPECT_TRUE(Burst().isPlaying());
  EXPECT_EQ(Burst().node().position(), desk);
  EXPECT_EQ(View().CameraController->GetTarget(), &Place());
  EXPECT_TRUE(PlayerPaused());
  model.RemoveObserver(&probe);
}

}  // namespace
