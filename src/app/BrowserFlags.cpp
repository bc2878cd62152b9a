/*
 * Turns the query of a page's address into the list of arguments a command line would hold, in the
 * order given. Only the name, and whether a value is allowed, are judged here against kTaken.
 * Whether a value is present where one is needed, and is a number in range, is for
 * ParseCommandLine to find: "?seed" alone gives just "--seed".
 */
#include "app/BrowserFlags.h"

#include <algorithm>

#include "app/CommandLine.h"

namespace app {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A URL parameter's text as typed: "+" is a space and "%2B" a plus.
std::string Decoded(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
               HexDigit(text[i + 2]) >= 0) {
      // "%2B" gives 2 * 16 + 11 = 43, the plus sign. A "%" without two hex digits after it is kept
      // as typed.
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> BrowserFlags::FromQuery(std::string_view query) {
  if (query.starts_with('?')) query.remove_prefix(1);
  std::vector<std::string> args;
  while (!query.empty()) {
    const size_t end = std::min(query.find('&'), query.size());
    const std::string_view parameter = query.substr(0, end);
    // The last parameter has no "&" after it, so end is already the size and end + 1 would step
    // past the view.
    query.remove_prefix(std::min(end + 1, query.size()));
    if (parameter.empty()) continue;
    const size_t equals = parameter.find('=');
    const std::string name = Decoded(parameter.substr(0, equals));
    const auto* taken = std::find_if(std::begin(kTaken), std::end(kTaken),
                                     [&](const Taken& flag) { return flag.name == name; });
    if (taken == std::end(kTaken)) throw UsageError("the page does not take '" + name + "'");
    const bool valued = equals != std::string_view::npos;
    if (valued && !taken->hasValue) throw UsageError("'" + name + "' takes no value");
    args.push_back("--" + name);
    if (valued) args.push_back(Decoded(parameter.substr(equals + 1)));
  }
  return args;
}

}  // namespace app
