#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Facts and settings of the running game: product, version, data folder, frame pacing and screen size.
class Application {
 public:
  static std::string ProductName();
  // The build's version: "version" of the running build list (content/build.json, which CMake also reads
  // for the project version), else the version compiled in.
  static std::string Version();
  // Asks the running engine to stop after the current frame (the run loop checks it).
  static void Quit();
  static bool IsEditor() { return false; }

  // The folder of the running program (empty when the system does not tell).
  static std::filesystem::path ExecutableDir();
  // The content the game ships with: <program folder>/../share/gymkeeper/content, as installed, and as
  // the build tree mirrors it. Empty when there is none.
  static std::filesystem::path InstalledContentDir();

  // Where stored settings, logs and the device id live. Empty until the app sets it.
  static const std::filesystem::path& DataDir();
  static void SetDataDir(std::filesystem::path dataDir);
  // $XDG_DATA_HOME/gymkeeper, else $HOME/.local/share/gymkeeper, else ./gymkeeper-data.
  static std::filesystem::path DefaultDataDir();

  // -1 means as fast as the platform goes.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static int VSyncCount();
  static void SetVSyncCount(int count);
  static bool RunInBackground();
  static void SetRunInBackground(bool run);

  // In pixels; headless runs keep the portrait phone size 1080x1920 unless told otherwise.
  static int ScreenWidth();
  static int ScreenHeight();
  // Both must be positive (std::invalid_argument otherwise).
  static void SetScreenSize(int width, int height);
  static bool FullScreen();
  static void SetFullScreen(bool fullScreen);
};

}  // namespace engine
