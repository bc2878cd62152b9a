// The game as a web page. The page (render/web/page/index.html) hands the program the query part of its
// address, whose parameters are the flags a page takes (BrowserFlags); the run then lives on in the page's
// animation frames after main has returned.
#include <iostream>
#include <memory>
#include <string>

#include "app/BrowserFlags.h"
#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "engine/core/Engine.h"
#include "engine/store/PlayerPrefs.h"
#include "game/flow/StateDump.h"
#include "render/WindowBackend.h"
#include "render/web/BrowserPage.h"

namespace {

constexpr const char* kContentDir = "/content";  // where the page's packed content unpacks

// The page's hooks, from the first frame on.
void ConnectPage(app::GameRun& run) {
  render::BrowserPage::StoreOpened();
  render::BrowserPage::SetStateDump([] { return Game::StateDump::OfLiveGame().Text(); });
  render::BrowserPage::OnVisibilityChange([&run](bool visible) {
    engine::Engine& engine = *run.engine();
    engine.Guarded([&] { engine.SetApplicationPaused(!visible); });
    // Whatever the store still holds is written before the page writes its folder to IndexedDB.
    if (!visible && engine::PlayerPrefs::IsOpen()) engine.Guarded([] { engine::PlayerPrefs::Save(); });
  });
  run.AddAfterFrame([&run, ready = false](double) mutable {
    if (ready || !run.gymOnScreen()) return;
    ready = true;
    render::BrowserPage::MarkReady();
  });
}

}  // namespace

int main(int argc, char** argv) {
  app::Options options;
  try {
    options = app::ParseCommandLine(app::BrowserFlags::FromQuery(argc > 1 ? argv[1] : ""));
  } catch (const app::UsageError& e) {
    std::cerr << "gymkeeper: " << e.what() << "\n";
    render::BrowserPage::ShowError(e.what());
    return 2;
  }
  options.contentDir = kContentDir;
  options.dataDir = std::string(render::BrowserPage::kPersistentDir) + "/gymkeeper";
  std::cout << "gymkeeper: error reports are off in the browser: a page cannot keep the reporter's token "
               "secret\n";

  // Kept for the page's whole life: its frames go on after main returns.
  app::GameRun& run = *app::GameRun::Start(options).release();
  if (run.exitCode() != 0 || !run.window()) {
    render::BrowserPage::ShowError(run.window() ? "the game could not start; the console says why"
                                                : "this browser has no WebGL 2");
    return run.Finish();
  }
  ConnectPage(run);
  run.Play();
  return 0;
}
