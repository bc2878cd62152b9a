#pragma once

#include "engine/core/Application.h"

namespace testing_support {

// Sets the process-wide screen size for one test and puts the previous one back.
class ScopedScreenSize {
 public:
  ScopedScreenSize(int width, int height)
      : _width(engine::Application::ScreenWidth()), _height(engine::Application::ScreenHeight()) {
    engine::Application::SetScreenSize(width, height);
  }
  ~ScopedScreenSize() { engine::Application::SetScreenSize(_width, _height); }
  ScopedScreenSize(const ScopedScreenSize&) = delete;
  ScopedScreenSize& operator=(const ScopedScreenSize&) = delete;

 private:
  int _width;
  int _height;
};

}  // namespace testing_support
