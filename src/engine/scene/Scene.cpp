/*
 * Owns the root nodes of a scene and hands out raw pointers to them. AddRoot and AdoptRoot also
 * tell the tree which scene it is in; TakeRoot and InsertRoot only change the list and leave that
 * to the caller.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/scene/Node.h"

namespace engine {

Scene::Scene(int32_t buildIndex, std::string path)
    : _buildIndex(buildIndex), _path(std::move(path)), _name(std::filesystem::path(_path).stem().string()) {}

Scene::~Scene() = default;

std::vector<Node*> Scene::GetRootNodes() const {
  std::vector<Node*> out;
  out.reserve(_roots.size());
  for (auto& r : _roots) out.push_back(r.get());
  return out;
}

Node* Scene::AddRoot(std::unique_ptr<Node> root) {
  if (!root) throw std::invalid_argument("Scene::AddRoot: null node");
  if (root->parent() || root->scene())
    throw std::logic_error("Scene::AddRoot: '" + root->name() + "' is attached");
  Node* raw = root.get();
  // Stored before the calls below, so code they run already finds the root in GetRootNodes.
  _roots.push_back(std::move(root));
  raw->SetSceneRecursive(this);
  raw->RefreshActive();
  return raw;
}

Node* Scene::CreateRoot(std::string name) {
  return AddRoot(std::make_unique<Node>(std::move(name)));
}

// "Gym/Desk/Lamp" picks the first root named Gym and hands it "Desk/Lamp"; a later root with the
// same name is not tried when that lookup fails.
Node* Scene::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (auto& r : _roots)
    if (r->name() == head) return slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
  return nullptr;
}

std::unique_ptr<Node> Scene::TakeRoot(Node* root) {
  auto it = std::find_if(_roots.begin(), _roots.end(), [root](auto& r) { return r.get() == root; });
  if (it == _roots.end())
    throw std::logic_error("Scene::TakeRoot: '" + root->name() + "' is not a root of " + _name);
  auto owned = std::move(*it);
  _roots.erase(it);
  return owned;
}

void Scene::AdoptRoot(Scene& from, Node* root) {
  _roots.push_back(from.TakeRoot(root));
  root->SetSceneRecursive(this);
}

void Scene::InsertRoot(std::unique_ptr<Node> root, size_t index) {
  index = std::min(index, _roots.size());
  _roots.insert(_roots.begin() + static_cast<std::ptrdiff_t>(index), std::move(root));
}

// Gives 0 for a node that is not a root, the same as for the first root.
size_t Scene::RootIndex(const Node* root) const {
  for (size_t i = 0; i < _roots.size(); ++i)
    if (_roots[i].get() == root) return i;
  return 0;
}

}  // namespace engine
