/*
 * Turns the reference paths gathered while a file was read into pointers. Each path is split at
 * '#', its node part is looked up in the finished trees, and the node or one of its components is
 * written into the slot recorded with the reference.
 */
#include "engine/scene/ReferenceResolver.h"

#include "engine/scene/BindContext.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// "@Room/Table/Lamp" looks for a root called "Room" and then for "Table/Lamp" below it; "@Room"
// alone gives the root itself. The first root with the name decides: if the rest is not found
// there, a later root of the same name is not tried.
Node* FindTarget(std::string_view nodePath, const std::vector<std::unique_ptr<Node>>& roots, Node* holder) {
  if (!nodePath.starts_with('@')) return holder->Find(nodePath);
  const std::string_view absolute = nodePath.substr(1);
  const size_t slash = absolute.find('/');
  const std::string_view rootName = absolute.substr(0, slash);
  for (const auto& root : roots)
    if (root->name() == rootName)
      return slash == std::string_view::npos ? root.get() : root->Find(absolute.substr(slash + 1));
  return nullptr;
}

}  // namespace

void ReferenceResolver::Resolve(std::string_view file, const std::vector<std::unique_ptr<Node>>& roots,
                                const std::vector<PendingReference>& references) {
  for (const PendingReference& reference : references) {
    // Throws on every call, so the code after a failed check can rely on a non-null target or
    // component.
    auto fail = [&](const std::string& what) {
      throw ContentError(BindContext::Describe(file, reference.holder, reference.component, reference.field) +
                         ": " + what);
    };
    const std::string_view path = reference.path;
    const size_t hash = path.find('#');
    Node* target = FindTarget(path.substr(0, hash), roots, reference.holder);
    if (!target) fail("dangling reference \"" + reference.path + "\": no such node");
    if (reference.nodeSlot) {
      *reference.nodeSlot = target;
      continue;
    }
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    // With no type named, pickFirst already returns a component of the field's type, so the result
    // of assign needs no check.
    if (!reference.named) {
      Component* component = reference.pickFirst(*target);
      if (!component)
        fail("dangling reference \"" + reference.path + "\": node \"" + target->Path() + "\" has no " +
             registry.NameOf(reference.wanted));
      reference.assign(reference.componentSlot, component);
      continue;
    }
    Component* component = nullptr;
    for (const auto& candidate : target->components())
      if (reference.named->isInstance(candidate.get())) {
        component = candidate.get();
        break;
      }
    if (!component)
      fail("dangling reference \"" + reference.path + "\": node \"" + target->Path() + "\" has no " +
           reference.named->name);
    // The named type need not fit the field, and assign returns false when the component found is
    // of another type.
    if (!reference.assign(reference.componentSlot, component))
      fail("reference \"" + reference.path + "\" is a " + reference.named->name + ", but the field holds a " +
           registry.NameOf(reference.wanted));
  }
}

}  // namespace engine
