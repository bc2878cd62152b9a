/*
 * Reads a scene file fresh on each load, builds its whole node tree and only then resolves the
 * references between what was built.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/scene/Node.h"
#include "engine/scene/NodeTreeBuilder.h"
#include "engine/scene/Resources.h"

namespace engine {

std::vector<std::unique_ptr<Node>> SceneLoader::LoadSceneFile(const std::string& path) {
  const nlohmann::json document = Resources::ReadJsonFile(Resources::ContentRoot() / path);
  NodeTreeBuilder builder(path);
  builder.BuildScene(document);
  builder.ResolveReferences();
  return builder.TakeRoots();
}

}  // namespace engine
