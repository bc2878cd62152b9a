/*
 * Keeps the process-wide settings in one static object and works out the program, content and data
 * folders. The setters only store values for others to read; they apply nothing to a window or a
 * running engine. Version and Quit do look at the engine, and both can be called when there is
 * none.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {
namespace {

struct ApplicationState {
  std::filesystem::path dataDir;
  int targetFrameRate = -1;
  int vSyncCount = 1;
  bool runInBackground = false;
  int screenWidth = 1080;
  int screenHeight = 1920;
  bool fullScreen = false;
};

ApplicationState& State() {
  // Created on first use, so it is ready even when called during another file's static
  // initialisation.
  static ApplicationState state;
  return state;
}

}  // namespace

std::string Application::ProductName() {
  return "Gymkeeper";
}

std::string Application::Version() {
  if (Engine::HasCurrent()) {
    // A build version known to the scene manager wins; an empty one falls through to the constant
    // compiled in.
    const std::string& version = Engine::Current().sceneManager().buildVersion();
    if (!version.empty()) return version;
  }
  return GYMKEEPER_VERSION;
}

void Application::Quit() {
  if (Engine::HasCurrent()) Engine::Current().RequestQuit();
}

std::filesystem::path Application::ExecutableDir() {
  std::error_code error;
  // Relies on Linux's /proc. The error_code form reports failure as an empty path instead of
  // throwing, and InstalledContentDir checks for that.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

std::filesystem::path Application::InstalledContentDir() {
  const std::filesystem::path programDir = ExecutableDir();
  if (programDir.empty()) return {};
  std::error_code error;
  // Goes up from the program's folder: a program in /usr/bin looks in
  // /usr/share/gymkeeper/content.
  const std::filesystem::path content = programDir.parent_path() / "share" / "gymkeeper" / "content";
  // A missing folder and one that can't be examined both give an empty path.
  if (!std::filesystem::is_directory(content, error)) return {};
  return std::filesystem::weakly_canonical(content, error);
}

const std::filesystem::path& Application::DataDir() {
  return State().dataDir;
}

void Application::SetDataDir(std::filesystem::path dataDir) {
  State().dataDir = std::move(dataDir);
}

std::filesystem::path Application::DefaultDataDir() {
  // A variable that is set but empty counts as unset. With XDG_DATA_HOME=/data the result is
  // /data/gymkeeper; with only HOME=/root it is /root/.local/share/gymkeeper. With neither, the
  // fallback is relative to the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "gymkeeper";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "gymkeeper";
  }
  return "gymkeeper-data";
}

int Application::TargetFrameRate() {
  return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  State().targetFrameRate = framesPerSecond;
}

int Application::VSyncCount() {
  return State().vSyncCount;
}

void Application::SetVSyncCount(int count) {
  State().vSyncCount = count;
}

bool Application::RunInBackground() {
  return State().runInBackground;
}

void Application::SetRunInBackground(bool run) {
  State().runInBackground = run;
}

int Application::ScreenWidth() {
  return State().screenWidth;
}

int Application::ScreenHeight() {
  return State().screenHeight;
}

void Application::SetScreenSize(int width, int height) {
  // Checked before either value is stored, so a refused size leaves the old one whole.
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument("Application::SetScreenSize: " + std::to_string(width) + "x" +
                                std::to_string(height) + " is not a screen size");
  }
  State().screenWidth = width;
  State().screenHeight = height;
}

bool Application::FullScreen() {
  return State().fullScreen;
}

void Application::SetFullScreen(bool fullScreen) {
  State().fullScreen = fullScreen;
}

}  // namespace engine
