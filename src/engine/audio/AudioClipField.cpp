/*
 * Turns a clip name in content into a pointer to the library's clip. Only an explicit null leaves
 * the field empty, and a name without a match is reported as a failure.
 */
#include "engine/audio/AudioClipField.h"

#include <string>

#include "engine/audio/AudioClipLibrary.h"

namespace engine {

void FieldKind<const AudioClip*>::Read(const nlohmann::json& value, const AudioClip*& out,
                                       BindContext& context) {
  if (value.is_null()) {
    out = nullptr;
    return;
  }
  if (!value.is_string()) context.Fail("expected a clip name or null");
  const std::string name = value.get<std::string>();
  out = AudioClipLibrary::Instance().FindByName(name);
  if (!out) context.Fail("no audio clip is named \"" + name + "\"");
}

}  // namespace engine
