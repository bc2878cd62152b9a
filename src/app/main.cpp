/*
 * Parses the arguments, then either refuses bad ones, prints the usage text and returns 0, or
 * returns what app::Run gives.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Run.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::Options options;
  try {
    options = app::ParseCommandLine(args);
  } catch (const app::UsageError& e) {
    return app::RefuseCommandLine(e);
  }
  if (options.help) {
    std::cout << app::UsageText();
    return 0;
  }
  return app::Run(options);
}
