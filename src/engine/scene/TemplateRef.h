#pragma once

#include <string>
#include <utility>

namespace engine {

// A component field naming a template file (e.g. the customer a reception spawns), as written in content:
// "templates/customer.json". Empty means none. Instantiate(TemplateRef, ...) builds it.
struct TemplateRef {
  TemplateRef() = default;
  explicit TemplateRef(std::string templatePath) : path(std::move(templatePath)) {}

  bool empty() const { return path.empty(); }
  bool operator==(const TemplateRef&) const = default;

  std::string path;
};

}  // namespace engine
