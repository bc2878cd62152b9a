/*
 * Pays for a place step by step from the wallet and checks what each step leaves in memory, in the
 * store and with those listening. A step lowers the caller's price and the wallet by the same
 * amount, redraws the place, launches a note and returns true once nothing is owed. Until then the
 * sum paid so far is stored for the place, and RemainingPrice takes it off the full price after a
 * restart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/PlayerPrefs.h"
#include "game/economy/cash/CashSpend.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/places/entity/EntityModel.h"
#include "game/shell/BMUtils.h"
#include "support/TestWorld.h"
#include "tests/engine/ScopedTempDir.h"

namespace Game {
namespace {

using engine::PlayerPrefs;

constexpr float k60 = 1.0f / 60.0f;
// Also the tail of the store key "PricePaidHotel2Area2", which holds the part already paid.
const std::string kArea = "Hotel2Area2";

// A place with one level, enough to be paid for.
struct Place : EntityModel {
  Place() : EntityModel(kArea, 0, EntityType::Area) {}
  int32_t GetLvlLength() const override { return 1; }
  void GetUpdatedValues() override {}
};

// Counts redraws of the place being paid for and the notes launched toward it.
struct Witness : IObserver {
  int redraws = 0;
  std::vector<glm::vec3> notes;
  void OnObjectChanged(IObservable&) override { ++redraws; }
  void OnFlyToRemoveCash(glm::vec3 position) { notes.push_back(position); }
};

class CashSpendTest : public testing::Test {
 protected:
  void SetUp() override {
    // The store must be open before the game manager is made, because the manager's model takes
    // its wallet from it.
    PlayerPrefs::Open(_dir.path());
    BMUtils::ClearSfxIdCache();
    _config.DefaultHotel = 2;
    _gameManager = std::make_unique<GameManager>(_config);
    _gameManager->FLY_TO_REMOVE_CASH.Add(Delegate<glm::vec3>::Of<&Witness::OnFlyToRemoveCash>(&_witness));
    _place.AddObserver(&_witness);
    _world.LoadEmpty();
    _world.engine.Frame(k60);
  }
  void TearDown() override {
    // The witness is declared after the place and so destroyed first; it has to leave the place's
    // list before that.
    _place.RemoveObserver(&_witness);
    PlayerPrefs::Close();
  }

  // Steps until the payment completes or the wallet runs dry; the number of steps taken.
  int PayAll(int32_t& price) {
    int steps = 0;
    // The limit keeps a step that pays nothing from looping forever. The count alone doesn't say
    // whether the payment completed: callers look at the price for that.
    while (_gameManager->Model.Cash >= 1 && steps < 1000) {
      ++steps;
      if (_spend.Step(*_gameManager, _place, price, _hud)) break;
    }
    return steps;
  }

  // Loads a fresh model from the store, so it shows what was saved and not what the running game
  // holds in memory.
  static int32_t StoredWallet(const GameConfig& config) { return GameModel::Load(config).Cash; }

  engine::ScopedTempDir _dir;
  testing_support::TestWorld _world;
  GameConfig _config;
  std::unique_ptr<GameManager> _gameManager;
  Place _place;
  Witness _witness;
  CashSpend _spend{_config};
  const glm::vec3 _hud{4.0f, 2.5f, -1.0f};
};

// The wallet could pay 100 but only 5 is owed, so 95 stays. A finished payment leaves no part
// payment in the store.
TEST_F(CashSpendTest, TheLastStepTakesOnlyWhatIsOwed) {
  _gameManager->Model.Cash = 100;
  int32_t price = 5;
  EXPECT_TRUE(_spend.Step(*_gameManager, _place, price, _hud));
  EXPECT_EQ(price, 0);
  EXPECT_EQ(_gameManager->Model.Cash, 95);
  EXPECT_EQ(StoredWallet(_config), 95);
  EXPECT_EQ(_witness.redraws, 1);
  EXPECT_EQ(_witness.notes, std::vector<glm::vec3>{_hud});
  EXPECT_TRUE(BMUtils::sfxName.contains("SFX_MoneySpend"));
  EXPECT_FALSE(PlayerPrefs::HasKey("PricePaid" + kArea));
}

TEST_F(CashSpendTest, AnEmptyWalletPaysNothingAndTellsNoOne) {
  _gameManager->Model.Cash = 0;
  int32_t price = 1000;
  EXPECT_FALSE(_spend.Step(*_gameManager, _place, price, _hud));
  EXPECT_EQ(price, 1000);
  EXPECT_EQ(_witness.redraws, 0);
  EXPECT_TRUE(_witness.notes.empty());
  EXPECT_FALSE(BMUtils::sfxName.contains("SFX_MoneySpend"));
  EXPECT_FALSE(PlayerPrefs::HasKey("PricePaid" + kArea));
}

TEST_F(CashSpendTest, APartPaymentSurvivesARestartAndGoesOnFromTheRest) {
  _gameManager->Model.Cash = 7;
  int32_t price = 1000;
  // One step takes all 7, so the loop ends on an empty wallet with 1000 - 7 = 993 still owed.
  EXPECT_EQ(PayAll(price), 1);
  EXPECT_EQ(price, 993);
  EXPECT_EQ(PlayerPrefs::GetInt("PricePaid" + kArea), 7);

  // The gym is built anew: the place asks only for the rest, the wallet is as stored.
  _gameManager = std::make_unique<GameManager>(_config);
  EXPECT_EQ(_gameManager->Model.Cash, 0);
  price = CashSpend::RemainingPrice(*_gameManager, _place, 1000);
  EXPECT_EQ(price, 993);

  _gameManager->Model.Cash = 5000;
  EXPECT_GT(PayAll(price), 1);
  EXPECT_EQ(price, 0);
  EXPECT_EQ(_gameManager->Model.Cash, 5000 - 993);
  EXPECT_FALSE(PlayerPrefs::HasKey("PricePaid" + kArea));
  // Finishing removed the stored part, so the next purchase starts from the full price again.
  EXPECT_EQ(CashSpend::RemainingPrice(*_gameManager, _place, 1000), 1000);
}

TEST_F(CashSpendTest, AStoredPartPaymentCountsOnlyWithinThePrice) {
  struct Case {
    int32_t stored;
    int32_t remaining;
  };
  // A negative record counts as nothing paid, so -5 leaves 1000 and not 1005. One above the price
  // leaves 0 and not a negative price: 5000 doesn't give -4000.
  for (const Case& c : std::vector<Case>{{0, 1000}, {300, 700}, {-5, 1000}, {1000, 0}, {5000, 0}}) {
    _gameManager->Model.SavePlacePricePaid(kArea, c.stored);
    EXPECT_EQ(CashSpend::RemainingPrice(*_gameManager, _place, 1000), c.remaining) << c.stored;
  }
  _gameManager->Model.DeletePlacePricePaid(kArea);
  EXPECT_FALSE(PlayerPrefs::HasKey("PricePaid" + kArea));
}

}  // namespace
}  // namespace Game
