#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// SHA-256 (FIPS 180-4), for identifiers derived from machine secrets that must not leave the machine as is.
class Sha256 {
 public:
  static std::array<uint8_t, 32> Digest(std::string_view data);
  // The digest as 64 lowercase hex digits.
  static std::string HexDigest(std::string_view data);
};

}  // namespace engine
