#pragma once

#include <string>
#include <typeindex>

namespace Game {

// Readable class names for errors and log lines.
class TypeName {
 public:
  // The demangled C++ name, e.g. "Game::States::GameInitializeState".
  static std::string Of(std::type_index type);
  // The same name with "." between namespaces, e.g. "Game.States.GameInitializeState".
  static std::string Dotted(std::type_index type);
};

}  // namespace Game
