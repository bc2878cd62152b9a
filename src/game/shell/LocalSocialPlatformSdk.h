#pragma once

#include "game/shell/ISocialPlatformSdk.h"

// Ready as soon as it is initialised; writes what it is told to the analytics journal.
class LocalSocialPlatformSdk : public ISocialPlatformSdk {
 public:
  bool IsInitialized() const override { return _initialized; }
  void Init(std::function<void()> onInitialized) override;
  void ActivateApp() override;
  void SetAdvertiserTrackingEnabled(bool enabled) override;
  void LogAppEvent(const std::string& name) override;

 private:
  bool _initialized = false;
};
