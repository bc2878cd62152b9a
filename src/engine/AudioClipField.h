#pragma once

#include <nlohmann/json.hpp>

#include "engine/AudioClip.h"
#include "engine/BindContext.h"
#include "engine/FieldReader.h"

namespace engine {

// A clip field in content names the clip ("SFX_MoneyCollect"), or is null for none; the clip comes from the
// engine's AudioClipLibrary, so an unknown name fails the load.
template <>
struct FieldKind<const AudioClip*> {
  static void Read(const nlohmann::json& value, const AudioClip*& out, BindContext& context);
};

}  // namespace engine
