#pragma once

#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The one way the game turns outside text into JSON: content files, the build list, the saved game's
// record. Nesting is capped, so no reader further on (the node builder, the record binder, a copy or a
// dump of the document) can run out of stack on a file nested thousands of levels deep; real content
// stays far below the cap.
class JsonReader {
 public:
  // Room for a scene whose nodes nest as deep as the node builder allows (each node level costs two
  // JSON levels: the node object and its "children" array) with its component fields on top.
  static constexpr int kMaxDepth = 512;

  // Why a text was refused; the message is one line, without the file name (callers add it).
  class Error : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Throws Error: "malformed JSON at byte 12: <the parser's reason>" (or without the byte, for a number
  // too large for a double), or
  // "nested deeper than 512 levels at nodes[0].children[0]...".
  static nlohmann::json Parse(std::string_view text);
};

}  // namespace engine
