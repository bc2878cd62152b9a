/*
 * Maps layer names to numbers and back by scanning one small table. Matching is exact, so "player"
 * gives -1, and an in-range number without a row, such as 3, gives an empty name.
 */
#include "engine/scene/Layers.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<int32_t, std::string_view>, 3> kNamedLayers = {{
    {Layers::Default, "Default"},
    {Layers::UI, "UI"},
    {Layers::Player, "Player"},
}};

}  // namespace

int32_t Layers::NameToLayer(std::string_view name) {
  for (const auto& [layer, layerName] : kNamedLayers)
    if (layerName == name) return layer;
  return -1;
}

std::string Layers::LayerToName(int32_t layer) {
  for (const auto& [named, layerName] : kNamedLayers)
    if (named == layer) return std::string(layerName);
  return "";
}

}  // namespace engine
