/*
 * Keeps the path of the field being read, puts it with file, node and component into the text of a
 * content error, and queues references for later lookup. Field scopes grow and cut one shared
 * string, so they must end in the reverse order of their creation. A reference is checked here for
 * its form and for a known component type; whether its target exists is left for later.
 */
#include "engine/scene/BindContext.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ContentError.h"

namespace engine {

BindContext::FieldScope::FieldScope(BindContext& context, std::string_view name)
    : _context(context), _length(context._field.size()) {
  if (!_context._field.empty()) _context._field += '.';
  _context._field += name;
}

BindContext::FieldScope::FieldScope(BindContext& context, size_t index)
    : _context(context), _length(context._field.size()) {
  _context._field += '[';
  _context._field += std::to_string(index);
  _context._field += ']';
}

// The text is made before the throw, because unwinding ends the field scopes and cuts the path.
void BindContext::Fail(std::string_view what) const {
  throw ContentError(Describe(_file, _node, _component, _field) + ": " + std::string(what));
}

std::string BindContext::Describe(std::string_view file, const Node* node, std::string_view component,
                                  std::string_view field) {
  std::string text(file);
  // The colon goes to whichever part comes first after the file, and later parts get a space: with
  // no node or component the text is GameConfig.json: field "price".
  std::string_view separator = ": ";
  if (node) {
    text += separator;
    text += "node \"" + node->Path() + "\"";
    separator = " ";
  }
  if (!component.empty()) {
    text += separator;
    text += "component ";
    text += component;
    separator = " ";
  }
  if (!field.empty()) {
    text += separator;
    text += "field \"";
    text += field;
    text += '"';
  }
  return text;
}

void BindContext::ReadNodeReference(const nlohmann::json& value, Node*& slot) {
  slot = nullptr;
  PendingReference reference;
  // The queue keeps the address of the slot, so the object holding it must stay in place until
  // references are resolved.
  reference.nodeSlot = &slot;
  AddReference(value, std::move(reference));
}

void BindContext::AddReference(const nlohmann::json& value, PendingReference reference) {
  if (value.is_null()) return;
  if (!value.is_string()) Fail("expected a reference (\"@Root/...\", \"./...\", \"../...\") or null");
  const std::string& path = value.get_ref<const std::string&>();
  const size_t hash = path.find('#');
  // Without a '#', hash is npos and the whole path is the node part. "#Door" has an empty node
  // part and fails below.
  const std::string_view nodePart = std::string_view(path).substr(0, hash);
  // "@Root" and "@Root/Door" pass; "@" and "@/Door" have no root name and fail.
  const bool absolute = nodePart.size() > 1 && nodePart[0] == '@' && nodePart[1] != '/';
  const bool relative =
      nodePart == "." || nodePart == ".." || nodePart.starts_with("./") || nodePart.starts_with("../");
  if (!absolute && !relative)
    Fail("malformed reference \"" + path + "\": a reference starts with @<root name>, ./ or ../");
  if (hash != std::string::npos) {
    const std::string_view typeName = std::string_view(path).substr(hash + 1);
    if (reference.nodeSlot) Fail("reference \"" + path + "\" names a component, but the field holds a node");
    reference.named = ComponentRegistry::Instance().FindComponent(typeName);
    if (!reference.named)
      Fail("reference \"" + path + "\" names the unknown component type \"" + std::string(typeName) + "\"");
  }
  // Comes after the null check, so null is accepted even where no list collects references.
  if (!_references) Fail("references can only be used in scene and template files");
  reference.path = path;
  // Copied now, since the context moves on to other nodes and fields before the path is looked up.
  reference.holder = _node;
  reference.component = _component;
  reference.field = _field;
  _references->push_back(std::move(reference));
}

}  // namespace engine
