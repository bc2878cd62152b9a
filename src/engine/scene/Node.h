#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/LocalTransformKind.h"

namespace engine {

class Component;
class Scene;

// A node of the scene graph: a name, an active flag, a layer, a transform, children and components.
// A node owns its children and its components. Nodes become "live" (their components awake) when they
// sit in a loaded scene and are active in the hierarchy.
class Node {
 public:
  explicit Node(std::string name = "Node");
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int32_t layer() const { return _layer; }
  void SetLayer(int32_t layer) { _layer = layer; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  Scene* scene() const { return _scene; }
  bool isDestroyed() const { return _destroyPending; }

  // Hierarchy. Children are owned; SetParent moves ownership (nullptr makes it a root of its scene).
  Node* parent() const { return _parent; }
  size_t childCount() const { return _children.size(); }
  Node* GetChild(size_t index) const { return _children.at(index).get(); }
  const std::vector<std::unique_ptr<Node>>& children() const { return _children; }
  Node* AddChild(std::unique_ptr<Node> child, bool worldPositionStays = false);
  Node* CreateChild(std::string name);
  void SetParent(Node* parent, bool worldPositionStays = true);
  // Detaches this node from its parent or scene and hands back ownership.
  std::unique_ptr<Node> Detach();
  size_t GetSiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsLastSibling();
  // "A/B/C" relative to this node; nullptr when missing.
  Node* Find(std::string_view path) const;
  // Slash-separated path from the scene root, for error messages.
  std::string Path() const;
  bool IsChildOf(const Node* ancestor) const;

  // Transform: local values are stored, world values are derived through the parents. The world
  // position, rotation, scale and matrix are kept once worked out, until a local value they depend on
  // (this node's or an ancestor's) or a parent changes.
  const glm::vec3& localPosition() const { return _localPosition; }
  void SetLocalPosition(const glm::vec3& p) {
    _localPosition = p;
    _localKind = {};
    ForgetAfterLocalChange(kWorldRotation | kWorldInverseRotation | kWorldScale);
  }
  const glm::quat& localRotation() const { return _localRotation; }
  void SetLocalRotation(const glm::quat& r) {
    _localRotation = r;
    _localKind = {};
    ForgetAfterLocalChange(kWorldPosition | kWorldScale);
  }
  const glm::vec3& localScale() const { return _localScale; }
  void SetLocalScale(const glm::vec3& s) {
    _localScale = s;
    _localKind = {};
    ForgetAfterLocalChange(kWorldPosition | kWorldRotation | kWorldInverseRotation);
  }
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  // Inline: positions and rotations are read many times per frame, mostly while they are kept.
  glm::vec3 position() const {
    if (!_parent) return _localPosition;
    if (_worldKept & kWorldPosition) return _worldPosition;
    return WorkOutPosition();
  }
  void SetPosition(const glm::vec3& worldPosition);
  glm::quat rotation() const {
    if (!_parent) return _localRotation;
    if (_worldKept & kWorldRotation) return _worldRotation;
    return WorkOutRotation();
  }
  void SetRotation(const glm::quat& worldRotation);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const;
  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;
  void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
  glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
  glm::vec3 TransformDirection(const glm::vec3& localDirection) const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AddComponent(std::unique_ptr<Component>(std::move(component)));
    return raw;
  }
  Component* AddComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first: this node, then each child's subtree in sibling order. Inactive nodes (and their
  // subtrees) are skipped unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitDepthFirst(includeInactive, [&](const Node& n) {
      found = n.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitDepthFirst(includeInactive, [&](const Node& n) {
      for (const auto& c : n._components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->_parent)
      if (auto* t = n->GetComponent<T>()) return t;
    return nullptr;
  }

  // Visits this node and its subtree depth first; the visitor returns false to stop.
  bool VisitDepthFirst(bool includeInactive, const std::function<bool(const Node&)>& visitor) const;

 private:
  friend class Scene;
  friend class Engine;
  friend class Component;

  void SetSceneRecursive(Scene* scene);
  // Recomputes the cached hierarchy-active flag below this node and runs the enable/disable hooks.
  void RefreshActive();
  void RefreshActiveRecursive(bool parentActive);

  // World values kept between reads; each bit says one of them is up to date.
  enum WorldValue : uint8_t {
    kWorldPosition = 1,
    kWorldRotation = 2,
    kWorldScale = 4,
    kWorldMatrix = 8,
    kWorldInverseRotation = 16,
    kWorldIdentityChain = 32
  };
  glm::vec3 WorkOutPosition() const;
  glm::quat WorkOutRotation() const;
  // The inverse of the world rotation, which setting a child's world rotation needs.
  const glm::quat& inverseRotation() const;

  // What this node's local transform does to a point (see LocalTransformKind). Worked out when first
  // asked after a change, as bones are set every frame and seldom read.
  LocalTransformKind localKind() const {
    if (!_localKind.known()) _localKind = LocalTransformKind::Of(_localPosition, _localRotation, _localScale);
    return _localKind;
  }
  // Whether this node and every node above it are identity nodes (kept like a world value).
  bool isIdentityChain() const;
  // Called after every change of a local value or of the parent. A node whose kept values are already
  // forgotten has no kept values below it either, so the walk stops there: a node set every frame but
  // not read in between costs one test.
  void ForgetWorldTransform() {
    if (!_worldForgotten) ForgetWorldTransformBelow(0);
  }
  // After a change of one of this node's own local values: its world values that do not depend on that
  // value stay kept (its position does not depend on its own rotation or scale), the rest and everything
  // below are forgotten.
  void ForgetAfterLocalChange(uint8_t unchanged) {
    if (!_worldForgotten) ForgetWorldTransformBelow(unchanged);
  }
  void ForgetWorldTransformBelow(uint8_t unchanged);
  // Records that a world value of this node is up to date again, so a later change above reaches it.
  void KeepWorldValue(WorldValue value) const;

  // The fields every frame touches come first, side by side, so they share a cache line or two instead of
  // lying across the node's five: an animator writes a bone's local pose and tests whether anything below
  // it is kept, and a point goes up the chain reading the local transforms and parents. The world values
  // kept between reads follow; names, flags and components are read seldom and come last. (Aligning
  // nodes to a line of their own was no faster and cost every node 48 bytes.)
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
  mutable LocalTransformKind _localKind;
  mutable uint8_t _worldKept = 0;
  // True when no kept world value is up to date in this node or anywhere below it.
  mutable bool _worldForgotten = true;
  mutable bool _identityChain = false;
  Node* _parent = nullptr;
  Scene* _scene = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  mutable glm::vec3 _worldPosition{0.0f};
  mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 _worldScale{1.0f};
  mutable glm::quat _worldInverseRotation{1.0f, -0.0f, -0.0f, -0.0f};
  mutable glm::mat4 _worldMatrix{1.0f};
  std::string _name;
  int32_t _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _destroyPending = false;
  std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace engine
