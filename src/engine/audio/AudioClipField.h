#pragma once

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/scene/BindContext.h"
#include "engine/scene/FieldReader.h"

namespace engine {

// A clip field in content names the clip ("SFX_MoneyCollect"), or is null for none; the clip comes from the
// engine's AudioClipLibrary, so an unknown name fails the load.
template <>
struct FieldKind<const AudioClip*> {
  static void Read(const nlohmann::json& value, const AudioClip*& out, BindContext& context);
};

}  // namespace engine
