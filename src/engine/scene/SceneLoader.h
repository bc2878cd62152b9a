#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// Builds a scene file's node trees: {"nodes": [node, ...]} (node format: NodeTreeBuilder.h).
class SceneLoader {
 public:
  // path is relative to the content root ("scenes/main.json"). The roots come back detached; their
  // components wake up when the scene manager adds them to the scene. Any content error throws
  // ContentError naming the file, the node path and the field.
  static std::vector<std::unique_ptr<Node>> LoadSceneFile(const std::string& path);
};

}  // namespace engine
