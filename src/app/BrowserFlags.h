#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// The page's address carries the command line's flags that make sense in a browser, as URL parameters:
// "?autoplay&seed=5" is "--autoplay --seed 5". What a page has no use for (files, the window's size, a
// fixed frame time, headless runs) is refused with the same one-line UsageError as a bad flag.
class BrowserFlags {
 public:
  // A flag a page takes, named without its dashes.
  struct Taken {
    std::string_view name;
    bool hasValue;
  };
  static constexpr Taken kTaken[] = {
      {"autoplay", false}, {"seed", true}, {"frames", true}, {"seconds", true}};

  // The command line for the query part of the page's address (with or without its "?").
  static std::vector<std::string> FromQuery(std::string_view query);
};

}  // namespace app
