#pragma once

#include <functional>
#include <string>

#include "game/shell/IUpdateNotifyPopupView.h"

namespace engine {
class Node;
}

// The update notice. Its popup is the template that the asset "Pellucor/UpdateNotifySettings" names
// (`_viewPrefabPath`); it is built once, kept across scene loads, and shown on request. The developer
// screen opens it; nothing in the game's own flow does.
class UpdateNotifyHelper {
 public:
  static constexpr const char* kSettingsPath = "Pellucor/UpdateNotifySettings";

  // Shows the popup; the callback receives the player's answer. When a popup is already up, or there is
  // no view, the callback receives NotNow at once.
  static void ShowPopup(std::function<void(EResult)> onHideCallback);
  static void HidePopup();
  static bool IsVisiblePopup() { return _isVisiblePopup; }
  static void SetIsVisiblePopup(bool visible) { _isVisiblePopup = visible; }

  // The popup's view is going away (its node is destroyed).
  static void ForgetView(const IUpdateNotifyPopupView* view);
  static void ResetProcessState();

 private:
  static bool TryLoadView();

  static inline IUpdateNotifyPopupView* _view = nullptr;
  static inline bool _isVisiblePopup = false;
};
