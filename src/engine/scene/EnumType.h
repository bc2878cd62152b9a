#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// An enum content may name: its values by name and number (several names may share a number).
struct EnumType {
  std::optional<int64_t> ValueOf(std::string_view valueName) const {
    for (const auto& [n, number] : values)
      if (n == valueName) return number;
    return std::nullopt;
  }
  const std::string* NameOf(int64_t number) const {
    for (const auto& [n, value] : values)
      if (value == number) return &n;
    return nullptr;
  }

  std::string name;
  std::vector<std::pair<std::string, int64_t>> values;
};

}  // namespace engine
