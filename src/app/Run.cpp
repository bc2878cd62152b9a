/*
 * Starts a GameRun from the options, plays it and returns Finish's result.
 */
#include "app/Run.h"

#include <memory>

#include "app/GameRun.h"

namespace app {

int Run(const Options& options) {
  std::unique_ptr<GameRun> run = GameRun::Start(options);
  run->Play();
  return run->Finish();
}

}  // namespace app
