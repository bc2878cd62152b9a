#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/scene/TemplateRef.h"

namespace engine {

class Node;

// A template file ("templates/customer.json"): one node object, written like a scene file's nodes, that
// can be built any number of times. The parsed file is read once and kept in Resources' cache.
class Template {
 public:
  // Throws ContentError when the file is missing or not valid JSON.
  static Template Load(const std::string& path);
  static Template Load(const TemplateRef& reference);

  const std::string& path() const { return _path; }
  // The parsed file (Resources' cached copy).
  const nlohmann::json& document() const;
  // A new, detached node tree with its references resolved; its components wake up once it is placed
  // in a loaded scene.
  std::unique_ptr<Node> Build() const;
  // Builds the template once per content cache and throws the ContentError that building throws, so a
  // file with a field naming a template (a pool's item, the player) fails its own load when the template
  // cannot be built, not the first spawn in the middle of play. Templates named by fields of templates so
  // checked are checked in turn, at most kMaxNamedDepth deep.
  void CheckBuilds() const;
  static constexpr int kMaxNamedDepth = 8;

 private:
  explicit Template(std::string path) : _path(std::move(path)) {}
  std::string _path;
};

// Builds a template and places it: under parent, or as a root of the active scene when parent is null.
// Its components wake up there (when active). position and rotation are in world space; without them the
// template keeps its own transform, relative to the parent.
Node* Instantiate(const Template& prototype, const glm::vec3& position, const glm::quat& rotation,
                  Node* parent = nullptr);
Node* Instantiate(const Template& prototype, Node* parent = nullptr);
Node* Instantiate(const TemplateRef& reference, const glm::vec3& position, const glm::quat& rotation,
                  Node* parent = nullptr);
Node* Instantiate(const TemplateRef& reference, Node* parent = nullptr);

}  // namespace engine
