#pragma once

#include <functional>
#include <string>

// The social platform's SDK: app activations and app events.
class ISocialPlatformSdk {
 public:
  virtual ~ISocialPlatformSdk() = default;
  virtual bool IsInitialized() const = 0;
  // Calls onInitialized once the SDK is ready.
  virtual void Init(std::function<void()> onInitialized) = 0;
  virtual void ActivateApp() = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
  virtual void LogAppEvent(const std::string& name) = 0;
};
