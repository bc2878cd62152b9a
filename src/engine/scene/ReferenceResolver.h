#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/PendingReference.h"

namespace engine {

class Node;

// Looks up the reference fields read from one file once its node trees are complete.
class ReferenceResolver {
 public:
  // "@Name/a/b" starts at the root called Name, "./a" and "../a" at the node holding the field; "#Type"
  // picks that node's first component of the type, otherwise the field's own component type is looked
  // for. Throws ContentError naming file, node, component and field for a reference that leads nowhere.
  static void Resolve(std::string_view file, const std::vector<std::unique_ptr<Node>>& roots,
                      const std::vector<PendingReference>& references);
};

}  // namespace engine
