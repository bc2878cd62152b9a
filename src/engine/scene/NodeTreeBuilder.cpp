/*
 * Turns the JSON of one scene or template into a detached tree of nodes with bound components.
 * Build recurses over the node objects; a template use starts a second builder on the template's
 * file, linked through _user, and moves the finished root into this tree. One BindContext per
 * builder tracks the node, component and field for messages and gathers references as they are
 * read. Callers build first, then resolve references, then take the roots.
 */
#include "engine/scene/NodeTreeBuilder.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceResolver.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

// ApplyNodeKeys reads exactly these keys, so the two must change together: a key listed only here
// would be accepted and ignored, and one read only there would be rejected as unknown.
constexpr std::array<std::string_view, 6> kNodeKeys = {"name",     "active",   "layer",
                                                       "position", "rotation", "scale"};

bool IsNodeKey(std::string_view key) {
  return std::find(kNodeKeys.begin(), kNodeKeys.end(), key) != kNodeKeys.end();
}

// Lets a path compare equal with and without its extension: "templates/customer.json" and
// "templates/customer" both give "templates/customer". The result views the argument's characters,
// so it must not outlive them.
std::string_view WithoutExtension(std::string_view path) {
  return path.ends_with(".json") ? path.substr(0, path.size() - 5) : path;
}

// The path the instance of a template use will have, for messages written before it exists.
std::string UseSite(const Node* parent, const nlohmann::json& description, const std::string& templatePath) {
  const nlohmann::json* name = FieldReader::Member(description, "name");
  const std::string nodeName = name && name->is_string()
                                   ? name->get<std::string>()
                                   : std::filesystem::path(templatePath).stem().string();
  return parent ? parent->Path() + "/" + nodeName : nodeName;
}

// Thrown inside a template instance when the outermost file passes its node budget; that file reports it
// at its own template use, so the message names the file that was loaded rather than a template deep
// inside it.
struct NodeBudgetSpent {};

}  // namespace

// A template's builder shares its user's counter, which leads to the outermost file's, so nested
// uses add to one total. The counter pointer and the context refer to members of this object, so a
// copy would point into the original.
NodeTreeBuilder::NodeTreeBuilder(std::string file, const NodeTreeBuilder* user)
    : _file(file),
      _user(user),
      _context(std::move(file)),
      _nodeCount(user ? user->_nodeCount : &_ownNodeCount) {
  _context.CollectReferencesInto(&_references);
}

void NodeTreeBuilder::BuildScene(const nlohmann::json& document) {
  const nlohmann::json* nodes = document.is_object() ? FieldReader::Member(document, "nodes") : nullptr;
  if (!nodes || !nodes->is_array()) throw ContentError(_file + ": expected {\"nodes\": [...]}");
  for (const auto& [key, value] : FieldReader::Members(document))
    if (key != "nodes") throw ContentError(_file + ": unknown key \"" + key + "\"");
  const nlohmann::json::array_t& list = FieldReader::Items(*nodes);
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_object())
      throw ContentError(_file + ": nodes[" + std::to_string(i) + "]: expected a node object");
    Build(list[i], nullptr, _rootDepth);
  }
}

void NodeTreeBuilder::BuildTemplateRoot(const nlohmann::json& description) {
  if (!description.is_object()) throw ContentError(_file + ": expected one node object");
  Build(description, nullptr, _rootDepth);
}

// Has to run before TakeRoots, since "@Name" paths are searched in _roots. The list is emptied
// afterwards, so a second call does not write through old slots.
void NodeTreeBuilder::ResolveReferences() {
  ReferenceResolver::Resolve(_file, _roots, _references);
  _references.clear();
}

// Builds one node with everything below it and returns a pointer the tree owns. The order matters:
// the node's own keys come first, then overrides, then added components and children, so override
// paths are looked up among the template's nodes and components and not among the additions.
Node* NodeTreeBuilder::Build(const nlohmann::json& description, Node* parent, int depth) {
  // Depth 200 is still built and 201 fails. The node does not exist yet, so the message points at
  // its parent's "children".
  if (depth > kMaxNodeDepth) {
    _context.SetNode(parent);
    _context.SetComponent({});
    BindContext::FieldScope scope(_context, "children");
    _context.Fail("nodes nest deeper than " + std::to_string(kMaxNodeDepth) + " levels");
  }
  const bool templateUse = FieldReader::Member(description, "template") != nullptr;
  // A template use is counted as its instance's root is built.
  if (!templateUse) CountNode(parent);
  std::unique_ptr<Node> owned =
      templateUse ? BuildTemplateInstance(description, parent, depth) : std::make_unique<Node>();
  // Attached before it is filled, so messages show its full path. Nothing wakes: the tree is detached.
  Node* node = owned.get();
  if (parent)
    parent->AddChild(std::move(owned));
  else
    _roots.push_back(std::move(owned));

  ApplyNodeKeys(*node, description);
  CheckKeys(*node, description, templateUse);
  if (templateUse)
    if (const nlohmann::json* overrides = FieldReader::Member(description, "overrides"))
      ApplyOverrides(*node, *overrides);
  if (const nlohmann::json* components = FieldReader::Member(description, "components")) {
    if (!components->is_array()) {
      // Overrides may have left the context on a node deeper in the instance.
      _context.SetNode(node);
      BindContext::FieldScope scope(_context, "components");
      _context.Fail("expected an array of components");
    }
    const nlohmann::json::array_t& list = FieldReader::Items(*components);
    for (size_t i = 0; i < list.size(); ++i) AddComponent(*node, list[i], i);
  }
  if (const nlohmann::json* children = FieldReader::Member(description, "children")) {
    _context.SetNode(node);
    if (!children->is_array()) {
      BindContext::FieldScope scope(_context, "children");
      _context.Fail("expected an array of nodes");
    }
    const nlohmann::json::array_t& list = FieldReader::Items(*children);
    for (size_t i = 0; i < list.size(); ++i) {
      const nlohmann::json& child = list[i];
      if (!child.is_object()) {
        // Building the previous child moved the context away, so it is set back to this node.
        _context.SetNode(node);
        BindContext::FieldScope scope(_context, "children");
        BindContext::FieldScope item(_context, i);
        _context.Fail("expected a node object");
      }
      Build(child, node, depth + 1);
    }
  }
  return node;
}

// Builds the template with a builder of its own and returns its single root, still unattached. The
// template's references are resolved before the use's keys and overrides apply, so "@Name" still
// finds the root when the use renames it.
std::unique_ptr<Node> NodeTreeBuilder::BuildTemplateInstance(const nlohmann::json& description, Node* parent,
                                                             int depth) {
  const nlohmann::json* pathValue = FieldReader::Member(description, "template");
  _context.SetNode(parent);
  _context.SetComponent({});
  if (!pathValue || !pathValue->is_string() || pathValue->get_ref<const std::string&>().empty()) {
    BindContext::FieldScope scope(_context, "template");
    _context.Fail("expected a template file path");
  }
  const std::string& path = pathValue->get_ref<const std::string&>();
  const std::string site = UseSite(parent, description, path);
  // Walks from this file out through its users: if a uses b and b uses a, the builder of b finds a
  // in the chain. Neither limit would catch a template whose root uses itself, because such a use
  // keeps the same depth and counts no node, so the recursion would not end.
  for (const NodeTreeBuilder* file = this; file; file = file->_user)
    if (WithoutExtension(file->_file) == WithoutExtension(path))
      throw ContentError(_file + ": node \"" + site + "\" field \"template\": " + path +
                         " would contain itself");

  const nlohmann::json* document = nullptr;
  // A load failure gets the use site in front, while an error inside the instance below gets it as
  // a suffix. With nested uses each file adds its own suffix, innermost first.
  try {
    document = &Template::Load(path).document();
  } catch (const ContentError& error) {
    throw ContentError(_file + ": node \"" + site + "\" field \"template\": " + error.what());
  }
  try {
    NodeTreeBuilder instance(path, this);
    instance._rootDepth = depth;
    instance.BuildTemplateRoot(*document);
    instance.ResolveReferences();
    // BuildTemplateRoot added exactly one root. Moving it out keeps its nodes alive when the
    // instance's builder is destroyed here.
    return std::move(instance._roots.front());
  } catch (const NodeBudgetSpent&) {
    // Passed on unchanged through nested instances until the file without a user turns it into a
    // message.
    if (_user) throw;
    throw ContentError(_file + ": node \"" + site + "\" field \"template\": " + BudgetSpent());
  } catch (const ContentError& error) {
    throw ContentError(std::string(error.what()) + " (in the template used at " + _file + " node \"" + site +
                       "\")");
  }
}

std::string NodeTreeBuilder::BudgetSpent() {
  return "the file builds more than " + std::to_string(kMaxNodes) +
         " nodes (each use of a template builds all of its nodes again)";
}

void NodeTreeBuilder::CountNode(Node* parent) {
  // Node 50000 passes and node 50001 fails. NodeBudgetSpent is no ContentError, so it collects no
  // use-site suffixes on its way out of nested templates.
  if (++*_nodeCount <= kMaxNodes) return;
  if (_user) throw NodeBudgetSpent{};
  _context.SetNode(parent);
  _context.SetComponent({});
  if (!parent) _context.Fail(BudgetSpent());
  BindContext::FieldScope scope(_context, "children");
  _context.Fail(BudgetSpent());
}

// Runs after ApplyNodeKeys, so a complaint shows the node under its final name.
void NodeTreeBuilder::CheckKeys(Node& node, const nlohmann::json& description, bool templateUse) {
  for (const auto& [key, value] : FieldReader::Members(description)) {
    if (IsNodeKey(key) || key == "components" || key == "children") continue;
    if (templateUse && (key == "template" || key == "overrides")) continue;
    _context.SetNode(&node);
    _context.SetComponent({});
    BindContext::FieldScope scope(_context, key);
    _context.Fail(key == "overrides" ? "overrides belong to a template use" : "unknown node key");
  }
}

// Sets only the keys present, so a new node keeps its defaults and a template instance keeps the
// template's values for the rest. Unknown keys are ignored here, so both callers check for them
// separately.
void NodeTreeBuilder::ApplyNodeKeys(Node& node, const nlohmann::json& description) {
  _context.SetNode(&node);
  _context.SetComponent({});
  // The name first: every later message shows it.
  if (const nlohmann::json* value = FieldReader::Member(description, "name")) {
    BindContext::FieldScope scope(_context, "name");
    node.SetName(FieldReader::String(*value, _context));
  }
  if (const nlohmann::json* value = FieldReader::Member(description, "active")) {
    BindContext::FieldScope scope(_context, "active");
    node.SetActive(FieldReader::Bool(*value, _context));
  }
  if (const nlohmann::json* value = FieldReader::Member(description, "layer")) {
    BindContext::FieldScope scope(_context, "layer");
    if (value->is_string()) {
      const int32_t layer = Layers::NameToLayer(value->get_ref<const std::string&>());
      if (layer < 0) _context.Fail("unknown layer \"" + value->get<std::string>() + "\"");
      node.SetLayer(layer);
    } else {
      node.SetLayer(static_cast<int32_t>(FieldReader::Integer(*value, 0, Layers::kCount - 1, _context)));
    }
  }
  if (const nlohmann::json* value = FieldReader::Member(description, "position")) {
    BindContext::FieldScope scope(_context, "position");
    node.SetLocalPosition(FieldReader::Vec3(*value, _context));
  }
  if (const nlohmann::json* value = FieldReader::Member(description, "rotation")) {
    BindContext::FieldScope scope(_context, "rotation");
    node.SetLocalRotation(FieldReader::Rotation(*value, _context));
  }
  if (const nlohmann::json* value = FieldReader::Member(description, "scale")) {
    BindContext::FieldScope scope(_context, "scale");
    node.SetLocalScale(FieldReader::Vec3(*value, _context));
  }
}

void NodeTreeBuilder::AddComponent(Node& node, const nlohmann::json& description, size_t index) {
  const BoundType* type = nullptr;
  {
    // The "components" and index scopes close with this block, so field errors are then reported
    // by component type and not by position in the list.
    _context.SetNode(&node);
    _context.SetComponent({});
    BindContext::FieldScope list(_context, "components");
    BindContext::FieldScope item(_context, index);
    if (!description.is_object()) _context.Fail("expected a component object {\"type\": ...}");
    const nlohmann::json* typeName = FieldReader::Member(description, "type");
    if (!typeName || !typeName->is_string()) _context.Fail("a component needs a \"type\"");
    type = ComponentRegistry::Instance().FindComponent(typeName->get_ref<const std::string&>());
    if (!type) _context.Fail("unknown component type \"" + typeName->get<std::string>() + "\"");
  }
  std::unique_ptr<Component> component = type->create();
  // Filled before it is attached. Moving the owning pointer leaves the component at its address,
  // so reference slots recorded while binding stay valid.
  BindComponent(*component, *type, description, node, true);
  node.AddComponent(std::move(component));
}

// Serves new components and overrides alike; fields whose keys are absent stay as they were.
// skipType is true for entries of a "components" list, whose "type" key has already chosen the
// type and is not a field.
void NodeTreeBuilder::BindComponent(Component& component, const BoundType& type, const nlohmann::json& fields,
                                    Node& node, bool skipType) {
  _context.SetNode(&node);
  _context.SetComponent(type.name);
  void* object = type.fromComponent(&component);
  for (const auto& [key, value] : FieldReader::Members(fields)) {
    if (skipType && key == "type") continue;
    if (key == "enabled") {
      BindContext::FieldScope scope(_context, key);
      component.SetEnabled(FieldReader::Bool(value, _context));
      continue;
    }
    FieldReader::Field(type, object, key, value, _context);
  }
  _context.SetComponent({});
}

// Applies each entry to the node or component its key names. References read here go into this
// builder's list and not the template's, so they resolve against the roots of the using file.
void NodeTreeBuilder::ApplyOverrides(Node& instance, const nlohmann::json& overrides) {
  _context.SetNode(&instance);
  _context.SetComponent({});
  BindContext::FieldScope scope(_context, "overrides");
  if (!overrides.is_object())
    _context.Fail("expected an object keyed by \"<node path>\" or \"<node path>#<Type>\"");
  std::vector<const Component*> overridden;
  for (const auto& [key, value] : FieldReader::Members(overrides)) {
    // The previous entry left the context on its own target, so it goes back to the instance root.
    _context.SetNode(&instance);
    _context.SetComponent({});
    BindContext::FieldScope entry(_context, key);
    // "Body/Head#MeshRenderer" splits at index 9 into "Body/Head" and "MeshRenderer". Without a
    // '#', hash is npos and the whole key is the path. A key such as "#MeshRenderer" has an empty
    // path and fails.
    const size_t hash = key.find('#');
    const std::string nodePath = key.substr(0, hash);
    Node* target = nodePath.empty() ? nullptr : instance.Find(nodePath);
    if (!target) _context.Fail("no node \"" + nodePath + "\" in the instance (\".\" is its root)");
    if (!value.is_object()) _context.Fail("expected an object");
    if (hash == std::string::npos) {
      // ApplyNodeKeys skips keys it does not know, so they are refused first, "components" and
      // "children" among them.
      for (const auto& [nodeKey, nodeValue] : FieldReader::Members(value)) {
        if (IsNodeKey(nodeKey)) continue;
        BindContext::FieldScope keyScope(_context, nodeKey);
        _context.Fail("unknown node key");
      }
      ApplyNodeKeys(*target, value);
      continue;
    }
    const std::string typeName = key.substr(hash + 1);
    const BoundType* type = ComponentRegistry::Instance().FindComponent(typeName);
    if (!type) _context.Fail("unknown component type \"" + typeName + "\"");
    Component* component = nullptr;
    for (const auto& candidate : target->components())
      if (type->isInstance(candidate.get())) {
        component = candidate.get();
        break;
      }
    if (!component) _context.Fail("node \"" + target->Path() + "\" has no " + type->name);
    // Binding one component twice could leave a reference pointing into a replaced list.
    if (std::find(overridden.begin(), overridden.end(), component) != overridden.end())
      _context.Fail("overrides the same component as an earlier key");
    overridden.push_back(component);
    BindComponent(*component, *type, value, *target, false);
  }
}

}  // namespace engine
