#include <gtest/gtest.h>

#include "game/places/reception/states/ReceptionIdleState.h"

namespace {

using Game::Level::Reception::ReceptionIdleState;

// The upgrade effect plays at the desk numbered by the level before the upgrade; a level table longer than
// the desks keeps it on the last desk instead of reading past the desks after the cash is taken.
TEST(ReceptionUpgradeDesk, StaysWithinTheDesks) {
  struct Case {
    int lvlBefore;
    int desks;
    int desk;
  };
  const Case cases[] = {{0, 3, 0}, {2, 3, 2}, {3, 3, 2}, {7, 2, 1}, {0, 0, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(ReceptionIdleState::UpgradeDeskIndex(c.lvlBefore, c.desks), c.desk)
        << "level " << c.lvlBefore << " with " << c.desks << " desks";
}

}  // namespace
