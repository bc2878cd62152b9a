#pragma once

#include <functional>
#include <string>

namespace render {

// The web page around the game (page/index.html and page/store.js): its test hooks
// window.gymkeeper.ready and window.gymkeeper.dumpState(), its visibility, its error line, and the data
// folder that the page keeps in the browser's IndexedDB.
class BrowserPage {
 public:
  // Where page/store.js mounts the folder it keeps in IndexedDB; the game's data dir lives inside.
  static constexpr const char* kPersistentDir = "/persistent";

  // What window.gymkeeper.dumpState() returns.
  static void SetStateDump(std::function<std::string()> dump);
  // Heard when the page is hidden (false: another tab, the phone's home screen, the tab closing) and shown
  // again (true). The page writes the data folder to IndexedDB right after a hide was heard.
  static void OnVisibilityChange(std::function<void(bool visible)> handler);
  // window.gymkeeper.ready becomes true.
  static void MarkReady();
  // Shows the line over the canvas (a run that could not start says why).
  static void ShowError(const std::string& message);
  // From now on a data folder that cannot be kept in IndexedDB refuses writes, as a full disk does, so the
  // store holds them and the game shows that progress is not being saved. Until then (while the store
  // opens) writes go through to the page's memory.
  static void StoreOpened();
};

}  // namespace render
