/*
 * Builds layer masks from numbers, from names, or from a JSON value. Layers are OR-ed in, so
 * duplicates change nothing. A layer number out of range is skipped in Of, whereas an unknown name
 * throws in Named and goes to context.Fail in Read.
 */
#include "engine/scene/LayerMask.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "engine/scene/BindContext.h"
#include "engine/scene/Layers.h"

namespace engine {

LayerMask LayerMask::Of(std::initializer_list<int32_t> layers) {
  LayerMask mask{0};
  for (int32_t layer : layers)
    if (layer >= 0 && layer < Layers::kCount) mask.bits |= 1u << layer;
  return mask;
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
  LayerMask mask{0};
  for (std::string_view name : names) {
    const int32_t layer = Layers::NameToLayer(name);
    if (layer < 0) throw std::invalid_argument("unknown layer \"" + std::string(name) + "\"");
    mask.bits |= 1u << layer;
  }
  return mask;
}

void FieldKind<LayerMask>::Read(const nlohmann::json& value, LayerMask& out, BindContext& context) {
  if (value.is_number_integer()) {
    // The integer is the mask itself, not a layer number: 256 is 1 << 8 and selects Player alone.
    out.bits =
        static_cast<uint32_t>(FieldReader::Integer(value, 0, std::numeric_limits<uint32_t>::max(), context));
    return;
  }
  if (!value.is_array()) context.Fail("expected a list of layer names");
  // A default mask holds every layer, so it is cleared before names are added.
  out.bits = 0;
  const nlohmann::json::array_t& names = FieldReader::Items(value);
  for (size_t i = 0; i < names.size(); ++i) {
    BindContext::FieldScope step(context, i);
    const std::string name = FieldReader::String(names[i], context);
    const int32_t layer = Layers::NameToLayer(name);
    if (layer < 0) context.Fail("unknown layer \"" + name + "\"");
    out.bits |= 1u << layer;
  }
}

}  // namespace engine
