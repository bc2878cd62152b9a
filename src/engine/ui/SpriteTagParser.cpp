/*
 * Scans a label from left to right, gathering plain characters until it meets a well-formed sprite
 * tag. TagReader either accepts the whole inside of a tag or returns nothing. On success the
 * gathered text is flushed first, so the runs keep the label's order. On failure only the '<' is
 * taken as text and the scan goes on from the next character, so a valid tag further along is
 * still found.
 */
#include "engine/ui/SpriteTagParser.h"

#include <cctype>
#include <optional>
#include <string>

namespace engine::ui {

namespace {

constexpr std::string_view kTag = "<sprite";
constexpr size_t kMaxIndexDigits = 9;  // keeps the index inside an int

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts matter because tolower is undefined for negative values, which bytes of non-ASCII
  // text can have in a plain char.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

std::optional<int> ParseIndex(std::string_view digits) {
  // Leading zeros count towards the length, so ten zeros are refused although their value would
  // fit. A sign is refused below as a non-digit.
  if (digits.empty() || digits.size() > kMaxIndexDigits) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Reads the inside of one tag: everything between "<sprite" and ">".
class TagReader {
 public:
  explicit TagReader(std::string_view body) : _body(body) {}

  std::optional<TextRun> Read() {
    TextRun run;
    run.kind = TextRun::Kind::Sprite;
    bool chosen = false;
    if (Peek('=')) {
      ++_pos;
      bool quoted = false;
      auto value = Value(quoted);
      if (!value) return std::nullopt;
      // Quotes decide the meaning: =3 is index 3 of the default sheet, ="3" is a sheet named 3. A
      // bare word that is no index also names a sheet.
      if (quoted) {
        run.sprite = *value;
      } else if (auto index = ParseIndex(*value)) {
        run.index = *index;
      } else {
        run.sprite = *value;
      }
      chosen = true;
    }
    while (_pos < _body.size()) {
      // Each attribute needs a space before it, so ="Coins"index=2 is refused; trailing spaces are
      // fine.
      if (!IsSpace(_body[_pos])) return std::nullopt;
      while (_pos < _body.size() && IsSpace(_body[_pos])) ++_pos;
      if (_pos == _body.size()) break;
      const size_t nameStart = _pos;
      while (_pos < _body.size() && std::isalpha(static_cast<unsigned char>(_body[_pos]))) ++_pos;
      const std::string_view attribute = _body.substr(nameStart, _pos - nameStart);
      if (attribute.empty() || !Peek('=')) return std::nullopt;
      ++_pos;
      bool quoted = false;
      auto value = Value(quoted);
      if (!value) return std::nullopt;
      if (EqualsNoCase(attribute, "index")) {
        auto index = ParseIndex(*value);
        if (!index) return std::nullopt;
        run.index = *index;
        chosen = true;
      } else if (EqualsNoCase(attribute, "name")) {
        if (value->empty()) return std::nullopt;
        run.name = *value;
        chosen = true;
      }
    }
    // A tag with no attributes, or only ignored ones, picks no sprite and so stays as text.
    if (!chosen) return std::nullopt;
    return run;
  }

 private:
  bool Peek(char c) const { return _pos < _body.size() && _body[_pos] == c; }

  // A "quoted" value (may be empty) or a bare one (up to the next space, never empty).
  std::optional<std::string> Value(bool& quoted) {
    quoted = Peek('"');
    if (quoted) {
      const size_t close = _body.find('"', _pos + 1);
      if (close == std::string_view::npos) return std::nullopt;
      std::string value(_body.substr(_pos + 1, close - _pos - 1));
      _pos = close + 1;
      return value;
    }
    const size_t start = _pos;
    while (_pos < _body.size() && !IsSpace(_body[_pos])) ++_pos;
    if (_pos == start) return std::nullopt;
    return std::string(_body.substr(start, _pos - start));
  }

  std::string_view _body;
  size_t _pos = 0;
};

}  // namespace

std::vector<TextRun> SpriteTagParser::Parse(std::string_view text) {
  std::vector<TextRun> runs;
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    TextRun run;
    run.text = std::move(pending);
    runs.push_back(std::move(run));
    // A moved-from string has unspecified contents, so it is cleared before gathering the next
    // run.
    pending.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    // Near the end of the text substr returns a shorter piece, which the size test in
    // EqualsNoCase() rejects.
    if (text[i] == '<' && EqualsNoCase(text.substr(i, kTag.size()), kTag)) {
      // The first '>' ends the tag, even inside quotes, so a quoted name cannot contain one.
      const size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        const size_t bodyStart = i + kTag.size();
        if (auto sprite = TagReader(text.substr(bodyStart, close - bodyStart)).Read()) {
          flush();
          runs.push_back(std::move(*sprite));
          i = close + 1;
          continue;
        }
      }
    }
    pending += text[i++];
  }
  flush();
  return runs;
}

}  // namespace engine::ui
