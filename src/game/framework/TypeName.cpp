/*
 * Demangles a type's name through the C++ ABI and can rewrite its scope marks as dots.
 */
#include "game/framework/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Game {

std::string TypeName::Of(std::type_index type) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, so free must release it; on failure the raw name is
  // returned instead.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string TypeName::Dotted(std::type_index type) {
  std::string name = Of(type);
  std::string dotted;
  dotted.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      dotted += '.';
      // Steps over the second colon of the pair.
      ++i;
    } else {
      dotted += name[i];
    }
  }
  return dotted;
}

}  // namespace Game
