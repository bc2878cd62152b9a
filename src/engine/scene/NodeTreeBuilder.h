#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/BindContext.h"
#include "engine/scene/PendingReference.h"

namespace engine {

class Component;
class Node;
struct BoundType;

// Builds the node trees of one scene or template file. A node is
//   {"name", "active", "layer" (name or number), "position", "rotation" (Euler degrees), "scale",
//    "components": [{"type": "MeshRenderer", ...fields}], "children": [...]}
// and a template use is
//   {"template": "templates/customer.json", "name", "active", "layer", "position", "rotation", "scale",
//    "overrides": {...}, "components": [...], "children": [...]}
// where the use's own keys replace those of the template's root, its components and children are added to
// the instance, and overrides change the instance's insides. Overrides are keyed by a node path relative
// to the instance root ("." for the root itself, "Body/Head") with an optional "#Type":
//   "Body": {"active": false}                    node keys (name, active, layer, position, rotation, scale)
//   "Body#MeshRenderer": {"color": "#ff8800"}    fields (and "enabled") of the node's first MeshRenderer
// Record fields in an override set only the keys given; arrays are replaced as a whole.
// References are resolved per file: a template's own references when its instance is complete (so they
// cannot reach outside it), the file's when the whole file is. "@Name/..." starts at the file's root
// node called Name (for a template, its root), "./..." and "../..." at the node holding the field, and a
// "#Type" suffix picks that node's component of that type.
class NodeTreeBuilder {
 public:
  // Nodes nest at most this deep, counted across template instances: a real scene is a handful of levels,
  // and the builder (like much of the engine's tree code) recurses once per level.
  static constexpr int kMaxNodeDepth = 200;
  // One file builds at most this many nodes, counted across template instances: templates that each use
  // the next ten times nest shallowly and still multiply past any memory. The largest shipped gym builds
  // about two thousand.
  static constexpr size_t kMaxNodes = 50000;

  explicit NodeTreeBuilder(std::string file, const NodeTreeBuilder* user = nullptr);
  NodeTreeBuilder(const NodeTreeBuilder&) = delete;
  NodeTreeBuilder& operator=(const NodeTreeBuilder&) = delete;

  // The roots of a scene file: {"nodes": [...]}.
  void BuildScene(const nlohmann::json& document);
  // The one node object of a template file.
  void BuildTemplateRoot(const nlohmann::json& description);
  // Fills every reference field read so far; a dangling reference throws ContentError.
  void ResolveReferences();
  std::vector<std::unique_ptr<Node>> TakeRoots() { return std::move(_roots); }

 private:
  // depth counts from 1 for a scene's roots.
  Node* Build(const nlohmann::json& description, Node* parent, int depth);
  std::unique_ptr<Node> BuildTemplateInstance(const nlohmann::json& description, Node* parent, int depth);
  void CheckKeys(Node& node, const nlohmann::json& description, bool templateUse);
  void ApplyNodeKeys(Node& node, const nlohmann::json& description);
  void AddComponent(Node& node, const nlohmann::json& description, size_t index);
  void BindComponent(Component& component, const BoundType& type, const nlohmann::json& fields, Node& node,
                     bool skipType);
  void ApplyOverrides(Node& instance, const nlohmann::json& overrides);
  // Counts one more node into the file's budget.
  void CountNode(Node* parent);
  static std::string BudgetSpent();

  std::string _file;
  const NodeTreeBuilder* _user;  // the file that uses this template, if any
  int _rootDepth = 1;            // a template instance's root sits as deep as its use
  BindContext _context;
  size_t _ownNodeCount = 0;
  size_t* _nodeCount;  // the outermost file's count, which template instances add to
  std::vector<std::unique_ptr<Node>> _roots;
  std::vector<PendingReference> _references;
};

}  // namespace engine
