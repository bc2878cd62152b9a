#include "engine/scene/Template.h"

#include <set>
#include <stdexcept>
#include <string>

#include "engine/scene/ContentError.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTreeBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// Resources names documents without their extension.
std::string_view ResourceName(std::string_view path) {
  return path.ends_with(".json") ? path.substr(0, path.size() - 5) : path;
}

// The templates checked since the content cache was last dropped (or being checked: a template whose
// field names itself is not built again).
struct Checked {
  uint64_t generation = 0;
  std::set<std::string, std::less<>> paths;
  int depth = 0;  // checks under way, one inside the other
};

Checked& CheckedTemplates() {
  static Checked checked;
  return checked;
}

Node* Place(std::unique_ptr<Node> root, Node* parent, bool worldPositionStays) {
  if (parent) return parent->AddChild(std::move(root), worldPositionStays);
  Scene* scene = SceneManager::Instance().GetActiveScene();
  if (!scene) throw std::logic_error("Instantiate: no active scene to put \"" + root->name() + "\" in");
  return scene->AddRoot(std::move(root));
}

}  // namespace

Template Template::Load(const std::string& path) {
  Resources::Load(ResourceName(path));
  return Template(path);
}

Template Template::Load(const TemplateRef& reference) {
  if (reference.empty()) throw ContentError("Instantiate: the template reference is empty");
  return Load(reference.path);
}

const nlohmann::json& Template::document() const {
  return Resources::Load(ResourceName(_path));
}

std::unique_ptr<Node> Template::Build() const {
  NodeTreeBuilder builder(_path);
  builder.BuildTemplateRoot(document());
  builder.ResolveReferences();
  return std::move(builder.TakeRoots().front());
}

void Template::CheckBuilds() const {
  Checked& checked = CheckedTemplates();
  if (checked.generation != Resources::CacheGeneration()) {
    checked.paths.clear();
    checked.generation = Resources::CacheGeneration();
  }
  if (!checked.paths.insert(_path).second) return;
  if (checked.depth >= kMaxNamedDepth) {
    checked.paths.erase(_path);
    throw ContentError(_path + ": templates named by fields of templates nest deeper than " +
                       std::to_string(kMaxNamedDepth) + " levels");
  }
  ++checked.depth;
  try {
    Build();
  } catch (...) {
    --checked.depth;
    // Not marked as checked: the next file that names it reports it again.
    checked.paths.erase(_path);
    throw;
  }
  --checked.depth;
}

Node* Instantiate(const Template& prototype, const glm::vec3& position, const glm::quat& rotation,
                  Node* parent) {
  std::unique_ptr<Node> root = prototype.Build();
  // Placed with worldPositionStays, these local values are taken as world values.
  root->SetLocalPosition(position);
  root->SetLocalRotation(rotation);
  return Place(std::move(root), parent, true);
}

Node* Instantiate(const Template& prototype, Node* parent) {
  return Place(prototype.Build(), parent, false);
}

Node* Instantiate(const TemplateRef& reference, const glm::vec3& position, const glm::quat& rotation,
                  Node* parent) {
  return Instantiate(Template::Load(reference), position, rotation, parent);
}

Node* Instantiate(const TemplateRef& reference, Node* parent) {
  return Instantiate(Template::Load(reference), parent);
}

}  // namespace engine
