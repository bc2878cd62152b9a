#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What the chat service answered to a posted report, read as outside input: a server may say anything,
// echo the request (and with it the bot's token) or try to start log lines of its own. Nothing of a
// reply reaches the log but through LogExcerpt.
class SlackReply {
 public:
  // The most a log excerpt shows of a reply (escapes included).
  static constexpr size_t kExcerptLength = 200;

  // Reads the answer to chat.postMessage; `secret` is the token, which no refusal may repeat.
  static SlackReply Read(std::string_view text, std::string_view secret);

  // The reply accepted the message ({"ok": true, "ts": "<thread>"}).
  bool accepted() const { return _threadId.has_value(); }
  // The message's thread, where the screenshot goes; empty unless accepted().
  std::string threadId() const { return _threadId.value_or(std::string()); }
  // Why the reply does not accept the message, fit for the log; empty when accepted().
  const std::string& refusal() const { return _refusal; }

  // A short one-line excerpt of outside text for the log: printable ASCII as it is, line breaks, tabs
  // and every other byte escaped (so the text cannot forge a line of the log), cut after kExcerptLength
  // characters with the whole length noted. A text that holds `secret` anywhere is not shown at all.
  static std::string LogExcerpt(std::string_view text, std::string_view secret);

 private:
  std::optional<std::string> _threadId;
  std::string _refusal;
};
