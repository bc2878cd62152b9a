#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Game {

// What has been paid toward a place's current purchase or upgrade, stored under "PricePaid" + id so that a
// payment left halfway survives a restart: a rebuilt place asks only for the rest. Absent (0) in stores
// from before it existed. Each write is flushed at once, like every other stored game value.
class PricePaid {
 public:
  static std::string Key(std::string_view id);
  static int32_t Load(std::string_view id);
  static void Save(std::string_view id, int32_t paid);
  // The payment is complete: the next purchase or upgrade starts from nothing paid.
  static void Delete(std::string_view id);
  // The configured price less what is already paid (kept within 0 and the price), for a place being built.
  static int32_t Remaining(std::string_view id, int32_t price);
};

}  // namespace Game
