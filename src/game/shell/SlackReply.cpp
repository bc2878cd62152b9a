#include "game/shell/SlackReply.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/scene/JsonReader.h"

namespace {

// One byte as the log shows it: itself when printable ASCII, an escape otherwise.
std::string Shown(char c) {
  switch (c) {
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default:
      break;
  }
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte < 0x7f) return std::string(1, c);
  char escaped[5];
  std::snprintf(escaped, sizeof(escaped), "\\x%02x", byte);
  return escaped;
}

}  // namespace

SlackReply SlackReply::Read(std::string_view text, std::string_view secret) {
  SlackReply reply;
  nlohmann::json answer;
  try {
    // With the depth limit of every file the game reads.
    answer = engine::JsonReader::Parse(text);
  } catch (const engine::JsonReader::Error& error) {
    // The parser's reason quotes what it last read, which may be the echoed token.
    reply._refusal = "the chat service's reply cannot be read (" + LogExcerpt(error.what(), secret) + ")";
    return reply;
  }
  // Compared, never converted: an "ok" that is no boolean is a refusal, not a type error.
  if (!answer.is_object() || !answer.contains("ok") || answer["ok"] != true || !answer.contains("ts") ||
      !answer["ts"].is_string()) {
    reply._refusal = "the chat service did not take the report";
    return reply;
  }
  reply._threadId = answer["ts"].get<std::string>();
  return reply;
}

std::string SlackReply::LogExcerpt(std::string_view text, std::string_view secret) {
  std::string excerpt;
  size_t shown = 0;
  for (; shown < text.size(); ++shown) {
    const std::string next = Shown(text[shown]);
    if (excerpt.size() + next.size() > kExcerptLength) break;
    excerpt += next;
  }
  if (shown < text.size()) excerpt += "... (" + std::to_string(text.size()) + " bytes in all)";
  // The excerpt too: escapes next to plain letters could spell a token out of a text that holds none.
  const auto holds = [&secret](std::string_view where) {
    return where.find(secret) != std::string_view::npos;
  };
  if (!secret.empty() && (holds(text) || holds(excerpt)))
    return "(" + std::to_string(text.size()) + " bytes that repeat the token, not shown)";
  return excerpt;
}
