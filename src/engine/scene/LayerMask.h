#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/scene/FieldReader.h"

namespace engine {

// A set of node layers (bit n stands for layer n). Content writes it as a list of layer names,
// ["Player"], or as the bits themselves; an empty list is no layer at all.
struct LayerMask {
  static constexpr uint32_t kEverything = 0xFFFFFFFFu;

  uint32_t bits = kEverything;

  static LayerMask Of(std::initializer_list<int32_t> layers);
  // The mask of the named layers; an unknown name throws std::invalid_argument.
  static LayerMask Named(std::initializer_list<std::string_view> names);
  bool Contains(int32_t layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1u) != 0; }
};

template <>
struct FieldKind<LayerMask> {
  static void Read(const nlohmann::json& value, LayerMask& out, BindContext& context);
};

}  // namespace engine
