#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The named node layers (0..31). Trigger volumes and cameras pick nodes by layer; scene files may name a
// layer instead of giving its number.
class Layers {
 public:
  static constexpr int32_t kCount = 32;
  static constexpr int32_t Default = 0;
  static constexpr int32_t UI = 5;
  static constexpr int32_t Player = 8;

  // The layer with that name, or -1.
  static int32_t NameToLayer(std::string_view name);
  // The layer's name, or "" for an unnamed or out-of-range layer.
  static std::string LayerToName(int32_t layer);
};

}  // namespace engine
