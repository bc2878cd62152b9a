/*
 * Checks the cash icon's text tag and the device id list: an id qualifies by whole-string equality
 * with a non-empty entry, and the call without an argument must agree with a search of the list
 * for this machine's own id.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SystemInfo.h"
#include "game/flow/GameConstants.h"

namespace Game {
namespace {

TEST(GameConstantsTest, CashIconIsTheSpriteTag) {
  EXPECT_EQ(GameConstants::CashIconString, R"(<sprite="CashIcon" index=0>)");
}

// Holds for any build setting: exactly the listed ids qualify, and an empty slot matches nothing.
TEST(GameConstantsTest, OnlyListedDevicesAreDeveloperDevices) {
  bool thisDeviceListed = false;
  const std::string thisDevice = engine::SystemInfo::DeviceUniqueIdentifier();
  for (const std::string_view id : GameConstants::DeveloperDeviceIds()) {
    if (id.empty()) continue;
    EXPECT_TRUE(GameConstants::IsDeveloperDevice(id)) << id;
    // One character more or one less must fail, so prefix or suffix matching would not pass.
    EXPECT_FALSE(GameConstants::IsDeveloperDevice(std::string(id) + "0")) << id;
    EXPECT_FALSE(GameConstants::IsDeveloperDevice(id.substr(1))) << id;
    thisDeviceListed = thisDeviceListed || id == thisDevice;
  }
  EXPECT_FALSE(GameConstants::IsDeveloperDevice(""));
  EXPECT_EQ(GameConstants::IsDeveloperDevice(), thisDeviceListed);
}

}  // namespace
}  // namespace Game
