#pragma once

#include <cstdint>
#include <functional>

// What the player answered the update notice.
enum class EResult : int32_t { Update = 1, NotNow = 2 };

// The update notice's popup, as its view component implements it.
class IUpdateNotifyPopupView {
 public:
  virtual ~IUpdateNotifyPopupView() = default;
  // Shows the popup; onCloseCallback receives the player's answer when it closes.
  virtual void Show(std::function<void(EResult)> onCloseCallback) = 0;
  virtual void Hide() = 0;
};
