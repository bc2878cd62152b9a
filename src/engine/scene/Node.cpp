#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Rotation.h"
#include "engine/scene/Scene.h"

namespace engine {

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
  // Components that were live must leave the engine's update list even when the node is freed without
  // going through Destroy (a detached tree dropped by its owner).
  if (Engine::HasCurrent())
    for (auto& c : _components)
      if (c->_awoken) Engine::Current().DestroyComponentNow(*c);
}

void Node::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActive();
}

void Node::RefreshActive() {
  const bool parentActive = _parent ? _parent->_activeInHierarchy : _scene != nullptr;
  RefreshActiveRecursive(parentActive);
}

void Node::RefreshActiveRecursive(bool parentActive) {
  const bool now = _activeSelf && parentActive;
  if (now == _activeInHierarchy) return;
  _activeInHierarchy = now;
  Engine& engine = Engine::Current();
  // Index loops: hooks may add components or children.
  for (size_t i = 0; i < _components.size(); ++i) {
    Component& c = *_components[i];
    if (now) {
      if (!c._awoken) engine.Awaken(c);
      if (c._enabled && _activeInHierarchy) engine.EnableHook(c);
    } else {
      engine.DisableHook(c);
    }
  }
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActiveRecursive(_activeInHierarchy);
}

void Node::SetSceneRecursive(Scene* scene) {
  _scene = scene;
  for (auto& child : _children) child->SetSceneRecursive(scene);
}

Node* Node::AddChild(std::unique_ptr<Node> child, bool worldPositionStays) {
  if (!child) throw std::invalid_argument("Node::AddChild: null child");
  if (child->_parent || child->_scene)
    throw std::logic_error("Node::AddChild: '" + child->_name + "' is attached");
  if (worldPositionStays) {
    const glm::vec3 p = child->_localPosition;
    const glm::quat r = child->_localRotation;
    child->_parent = this;
    child->ForgetWorldTransform();
    child->SetPosition(p);
    child->SetRotation(r);
  }
  child->_parent = this;
  child->ForgetWorldTransform();
  Node* raw = child.get();
  _children.push_back(std::move(child));
  raw->SetSceneRecursive(_scene);
  raw->RefreshActive();
  return raw;
}

Node* Node::CreateChild(std::string name) {
  return AddChild(std::make_unique<Node>(std::move(name)));
}

std::unique_ptr<Node> Node::Detach() {
  std::unique_ptr<Node> self;
  if (_parent) {
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& n) { return n.get() == this; });
    self = std::move(*it);
    siblings.erase(it);
    const glm::vec3 p = position();
    const glm::quat r = rotation();
    _parent = nullptr;
    SetLocalPosition(p);
    SetLocalRotation(r);
  } else if (_scene) {
    self = _scene->TakeRoot(this);
  } else {
    throw std::logic_error("Node::Detach: '" + _name + "' is not attached");
  }
  SetSceneRecursive(nullptr);
  RefreshActive();
  return self;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
  if (parent == _parent && (parent || _scene)) return;
  for (Node* p = parent; p; p = p->_parent)
    if (p == this) throw std::logic_error("Node::SetParent: '" + _name + "' cannot be its own ancestor");
  Scene* targetScene = parent ? parent->_scene : _scene;
  if (!parent && !targetScene)
    throw std::logic_error("Node::SetParent: '" + _name + "' has no scene to be a root of");
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();

  // Move ownership without passing through "detached", so an active node stays active (no hook churn).
  std::unique_ptr<Node> self;
  if (_parent) {
    auto& siblings = _parent->_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& n) { return n.get() == this; });
    self = std::move(*it);
    siblings.erase(it);
  } else {
    self = _scene->TakeRoot(this);
  }
  _parent = parent;
  ForgetWorldTransform();
  if (parent)
    parent->_children.push_back(std::move(self));
  else
    targetScene->_roots.push_back(std::move(self));
  SetSceneRecursive(targetScene);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
    SetLocalScale(worldScale / glm::max(parentScale, glm::vec3(1e-6f)));
  }
  RefreshActive();
}

size_t Node::GetSiblingIndex() const {
  if (_parent) {
    for (size_t i = 0; i < _parent->_children.size(); ++i)
      if (_parent->_children[i].get() == this) return i;
  } else if (_scene) {
    return _scene->RootIndex(this);
  }
  return 0;
}

void Node::SetSiblingIndex(size_t index) {
  if (!_parent) {
    if (_scene) {
      auto self = _scene->TakeRoot(this);
      _scene->InsertRoot(std::move(self), index);
    }
    return;
  }
  auto& siblings = _parent->_children;
  const size_t from = GetSiblingIndex();
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  index = std::min(index, siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Node::SetAsLastSibling() {
  SetSiblingIndex(static_cast<size_t>(-1));
}

Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty() && current) {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (head.empty() || head == ".") continue;
    if (head == "..") {
      current = current->_parent;
      continue;
    }
    const Node* next = nullptr;
    for (auto& child : current->_children)
      if (child->_name == head) {
        next = child.get();
        break;
      }
    current = next;
  }
  return const_cast<Node*>(current);
}

std::string Node::Path() const {
  return _parent ? _parent->Path() + "/" + _name : _name;
}

bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* n = this; n; n = n->_parent)
    if (n == ancestor) return true;
  return false;
}

Component* Node::AddComponent(std::unique_ptr<Component> component) {
  if (!component) throw std::invalid_argument("Node::AddComponent: null component");
  component->_node = this;
  Component* raw = component.get();
  _components.push_back(std::move(component));
  if (_activeInHierarchy) {
    Engine& engine = Engine::Current();
    engine.Awaken(*raw);
    if (raw->_enabled && _activeInHierarchy && !raw->_destroyPending) engine.EnableHook(*raw);
  }
  return raw;
}

bool Node::VisitDepthFirst(bool includeInactive, const std::function<bool(const Node&)>& visitor) const {
  if (!includeInactive && !_activeInHierarchy && !(_scene == nullptr && _activeSelf)) return true;
  if (!visitor(*this)) return false;
  for (auto& child : _children)
    if (!child->VisitDepthFirst(includeInactive, visitor)) return false;
  return true;
}

// ---- transform ----

void Node::ForgetWorldTransformBelow(uint8_t unchanged) {
  _worldKept &= unchanged;
  _worldForgotten = _worldKept == 0;
  for (auto& child : _children) child->ForgetWorldTransform();
}

void Node::KeepWorldValue(WorldValue value) const {
  _worldKept |= value;
  for (const Node* n = this; n && n->_worldForgotten; n = n->_parent) n->_worldForgotten = false;
}

glm::vec3 Node::localEulerAngles() const {
  return QuatToEuler(_localRotation);
}
void Node::SetLocalEulerAngles(const glm::vec3& degrees) {
  SetLocalRotation(EulerToQuat(degrees));
}

// Each kept value is worked out exactly as it would be from scratch (the parent's kept value is the
// one the parent would compute), so keeping them never changes a result.
glm::mat4 Node::localToWorldMatrix() const {
  if (!(_worldKept & kWorldMatrix)) {
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                            glm::scale(glm::mat4(1.0f), _localScale);
    _worldMatrix = _parent ? _parent->localToWorldMatrix() * local : local;
    KeepWorldValue(kWorldMatrix);
  }
  return _worldMatrix;
}

glm::mat4 Node::worldToLocalMatrix() const {
  return glm::inverse(localToWorldMatrix());
}

glm::vec3 Node::WorkOutPosition() const {
  _worldPosition = _parent->TransformPoint(_localPosition);
  KeepWorldValue(kWorldPosition);
  return _worldPosition;
}

// The position read back afterwards is worked out again from the new local one: it can differ from
// the one asked for in the last bit, and reads must not depend on whether the node was set or built.
// Under a chain of identity nodes both ways only turn a -0 into +0 (see LocalTransformKind), so the local
// position is then the world position too and is kept as it is set: a walking character's position
// is read back right after each step.
void Node::SetPosition(const glm::vec3& worldPosition) {
  if (!_parent) {
    SetLocalPosition(worldPosition);
  } else if (LocalTransformKind::IsFinite(worldPosition) && _parent->isIdentityChain()) {
    SetLocalPosition(worldPosition + glm::vec3(0.0f));
    _worldPosition = _localPosition;
    KeepWorldValue(kWorldPosition);
  } else {
    SetLocalPosition(_parent->InverseTransformPoint(worldPosition));
  }
}

glm::quat Node::WorkOutRotation() const {
  _worldRotation = _parent->rotation() * _localRotation;
  KeepWorldValue(kWorldRotation);
  return _worldRotation;
}

void Node::SetRotation(const glm::quat& worldRotation) {
  SetLocalRotation(_parent ? glm::normalize(_parent->inverseRotation() * worldRotation) : worldRotation);
}

const glm::quat& Node::inverseRotation() const {
  if (!(_worldKept & kWorldInverseRotation)) {
    _worldInverseRotation = glm::inverse(rotation());
    KeepWorldValue(kWorldInverseRotation);
  }
  return _worldInverseRotation;
}

glm::vec3 Node::eulerAngles() const {
  return QuatToEuler(rotation());
}
void Node::SetEulerAngles(const glm::vec3& degrees) {
  SetRotation(EulerToQuat(degrees));
}

glm::vec3 Node::lossyScale() const {
  if (!_parent) return _localScale;
  if (!(_worldKept & kWorldScale)) {
    _worldScale = _parent->lossyScale() * _localScale;
    KeepWorldValue(kWorldScale);
  }
  return _worldScale;
}

glm::vec3 Node::forward() const {
  return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Node::right() const {
  return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Node::up() const {
  return rotation() * glm::vec3(0, 1, 0);
}

void Node::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
  SetRotation(LookRotation(worldTarget - position(), worldUp));
}

bool Node::isIdentityChain() const {
  if (!(_worldKept & kWorldIdentityChain)) {
    _identityChain = localKind().identity() && (!_parent || _parent->isIdentityChain());
    KeepWorldValue(kWorldIdentityChain);
  }
  return _identityChain;
}

// A point goes up the chain one scale, rotation and offset at a time: the same transform as the world
// matrix, without building and multiplying a 4x4 matrix per ancestor (positions are read every frame).
// Shift-only nodes, chains of identity nodes and a node's own origin take the shortcuts that give the
// full steps' bits (see LocalTransformKind).
glm::vec3 Node::TransformPoint(const glm::vec3& p) const {
  if (LocalTransformKind::IsFinite(p)) {
    if (LocalTransformKind::IsPositiveZero(p) && localKind().keepsOrigin()) return position();
    if (isIdentityChain()) return p + glm::vec3(0.0f);
  }
  glm::vec3 point = p;
  for (const Node* n = this; n; n = n->_parent) {
    if (n->localKind().shiftOnly() && LocalTransformKind::IsFinite(point))
      point = n->_localPosition + point;
    else
      point = n->_localPosition + n->_localRotation * (n->_localScale * point);
  }
  return point;
}

// The reverse goes down from the root; the nodes on the way are gathered first, so a usual chain needs
// no call per ancestor. An unusually deep chain hands the part above to a call of its own.
glm::vec3 Node::InverseTransformPoint(const glm::vec3& p) const {
  if (LocalTransformKind::IsFinite(p) && isIdentityChain()) return p + glm::vec3(0.0f);
  constexpr size_t kGathered = 16;
  const Node* chain[kGathered];
  size_t depth = 0;
  for (const Node* n = this; n && depth < kGathered; n = n->_parent) chain[depth++] = n;
  const Node* above = chain[depth - 1]->_parent;
  glm::vec3 point = above ? above->InverseTransformPoint(p) : p;
  while (depth > 0) {
    const Node* n = chain[--depth];
    const glm::vec3 offset = point - n->_localPosition;
    if (n->localKind().shiftOnly() && LocalTransformKind::IsFinite(offset))
      point = offset + glm::vec3(0.0f);
    else
      point = (glm::inverse(n->_localRotation) * offset) / n->_localScale;
  }
  return point;
}

glm::vec3 Node::TransformDirection(const glm::vec3& d) const {
  return rotation() * d;
}

}  // namespace engine
