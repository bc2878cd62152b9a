#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

// The core library's command bus: static classes and scene components talk through named commands
// instead of knowing each other. A command takes a table of named values and returns a value or nothing
// (an empty std::any).
class KApi {
 public:
  using Data = std::unordered_map<std::string, std::any>;
  using Command = std::function<std::any(const Data&)>;

  // The bus's warnings are written to the log only while this is set.
  static inline bool enableLog = true;

  // An empty cmd is refused with a warning. An id already registered is replaced only with rewrite.
  static void RegisterCommand(const std::string& commandId, Command cmd, bool rewrite = false);
  static void RemoveCommand(const std::string& commandId);
  // The command registered under the id; an empty function when there is none.
  static Command GetCommand(const std::string& commandId);

  // Runs a command with the flat list key, value, key, value... Keys are texts; text values (string
  // literals included) arrive as std::string. An unknown id or a command that throws is warned about and
  // gives nothing. An odd-length list or a key that is not a text is a programming error and throws.
  template <class... Pairs>
  static std::any Execute(const std::string& id, Pairs&&... keyValuePairs) {
    std::vector<std::any> pairs;
    pairs.reserve(sizeof...(Pairs));
    (pairs.push_back(AsValue(std::forward<Pairs>(keyValuePairs))), ...);
    return ExecuteList(id, pairs);
  }
  static std::any ExecuteList(const std::string& id, const std::vector<std::any>& keyValuePairs);

  // A value of the table as text (std::string or a number); throws std::bad_any_cast for anything else.
  static std::string Text(const std::any& value);

 private:
  template <class T>
  static std::any AsValue(T&& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>)
      return std::any(std::string(std::string_view(value)));
    else
      return std::any(std::forward<T>(value));
  }
  static void Warn(const std::string& message);

  static inline std::unordered_map<std::string, Command> _map;
};
