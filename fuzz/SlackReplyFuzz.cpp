// The chat service's answer to an error report: any reply is accepted or refused without an exception,
// and what of it may reach the log is one short line of printable text that never holds the token.
// An input "<token>\0<reply>" fuzzes the token too, as "xoxb-<token>" (a bot token's form, which no fixed
// word of a log line holds); without a NUL the whole input is the reply.
#include <string>

#include "FuzzInput.h"
#include "game/shell/SlackReply.h"

namespace {

void CheckLoggable(const std::string& line, const std::string& token) {
  if (line.find(token) != std::string::npos) __builtin_trap();
  for (const char c : line)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) __builtin_trap();
  // The excerpt, its note of the whole length and a refusal's own words.
  if (line.size() > SlackReply::kExcerptLength + 80) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = fuzz::Text(data, size);
  const size_t split = input.find('\0');
  const std::string token = "xoxb-" + (split == std::string::npos ? "fuzz-token" : input.substr(0, split));
  const std::string text = split == std::string::npos ? input : input.substr(split + 1);

  const SlackReply reply = SlackReply::Read(text, token);
  if (reply.accepted() != reply.refusal().empty()) __builtin_trap();
  if (!reply.accepted()) CheckLoggable(reply.refusal(), token);
  CheckLoggable(SlackReply::LogExcerpt(text, token), token);
  return 0;
}
