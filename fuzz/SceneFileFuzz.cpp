// Scene and template files through the node-tree builder: anything but a content error is a finding.
#include "FuzzInput.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/JsonReader.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTreeBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PrepareContentReaders();
  try {
    const nlohmann::json document = engine::JsonReader::Parse(fuzz::Text(data, size));
    // The same text as a scene and as a template root.
    for (const bool scene : {true, false}) {
      try {
        engine::NodeTreeBuilder builder(scene ? "scenes/fuzz.json" : "templates/fuzz.json");
        if (scene) {
          builder.BuildScene(document);
        } else {
          builder.BuildTemplateRoot(document);
        }
        builder.ResolveReferences();
        const auto roots = builder.TakeRoots();
      } catch (const engine::ContentError&) {
      }
    }
  } catch (const engine::JsonReader::Error&) {
  }
  return 0;
}
