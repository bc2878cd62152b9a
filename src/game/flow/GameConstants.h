#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Game {

// Fixed values of the game.
class GameConstants {
 public:
  // The inline cash icon that prices and rewards are printed after.
  static inline const std::string CashIconString = "<sprite=\"CashIcon\" index=0>";

  // The developer devices of this build (GYMKEEPER_DEVELOPER_DEVICE_IDS); unused slots are empty.
  static const std::array<std::string_view, 5>& DeveloperDeviceIds();
  // Whether this device is one of them; the developer screen only opens there.
  static bool IsDeveloperDevice();
  // Whether deviceId is one of them. An empty slot never matches, not even an empty id.
  static bool IsDeveloperDevice(std::string_view deviceId);
};

}  // namespace Game
