#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// A loaded (or loadable) scene: its place in the build list and, while loaded, its root nodes.
class Scene {
 public:
  Scene(int32_t buildIndex, std::string path);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int32_t buildIndex() const { return _buildIndex; }
  const std::string& path() const { return _path; }
  // The file name without folder and extension ("gym2" for "scenes/gym2.json").
  const std::string& name() const { return _name; }
  bool isLoaded() const { return _isLoaded; }

  std::vector<Node*> GetRootNodes() const;
  size_t rootCount() const { return _roots.size(); }
  // Takes a root; its components wake up when it is active.
  Node* AddRoot(std::unique_ptr<Node> root);
  Node* CreateRoot(std::string name);
  // Finds a node by "Root/Child/..." path among the roots.
  Node* Find(std::string_view path) const;

 private:
  friend class Node;
  friend class SceneManager;
  friend class Engine;

  std::unique_ptr<Node> TakeRoot(Node* root);
  // Moves a root of another loaded scene here as the last root; it stays awake and active.
  void AdoptRoot(Scene& from, Node* root);
  void InsertRoot(std::unique_ptr<Node> root, size_t index);
  size_t RootIndex(const Node* root) const;

  int32_t _buildIndex;
  std::string _path;
  std::string _name;
  bool _isLoaded = false;
  std::vector<std::unique_ptr<Node>> _roots;
};

}  // namespace engine
