#include "game/flow/GameConstants.h"

#include <algorithm>

#include "engine/core/SystemInfo.h"

namespace Game {
namespace {

// The build setting expands to up to five quoted ids separated by commas ("" when none are set); more
// than five do not compile.
constexpr std::array<std::string_view, 5> kDeveloperDeviceIds{GYMKEEPER_DEVELOPER_DEVICE_IDS};

}  // namespace

const std::array<std::string_view, 5>& GameConstants::DeveloperDeviceIds() {
  return kDeveloperDeviceIds;
}

bool GameConstants::IsDeveloperDevice() {
  return IsDeveloperDevice(engine::SystemInfo::DeviceUniqueIdentifier());
}

bool GameConstants::IsDeveloperDevice(std::string_view deviceId) {
  if (deviceId.empty()) return false;
  return std::ranges::find(kDeveloperDeviceIds, deviceId) != kDeveloperDeviceIds.end();
}

}  // namespace Game
