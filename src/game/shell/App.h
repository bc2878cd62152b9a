#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/SystemLanguage.h"
#include "engine/log/EngineLog.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/RoutineRunner.h"
#include "game/shell/ResolutionType.h"

class SlackLogger;

// The shell's start component: one instance lives for the whole process (kept across scene loads). At
// creation it sets the frame rate and the log level and hooks the error reporting; over its first frames
// it starts the social SDK, the analytics and the analytics platform's dependency check; a release build
// whose version is not X.Y.0 quits. It also keeps the chosen language and runs routines for the shell.
class App : public engine::RoutineRunner {
 public:
  static constexpr engine::SystemLanguage DEFAULT_LAN = engine::SystemLanguage::English;
  // The dependency check gives up after this long.
  static constexpr float kDependencyCheckTimeout = 15.0f;
  // A pause longer than this counts as leaving the app: the resume is a new activation.
  static constexpr int32_t kActivationPauseMs = 5000;

  App();
  ~App() override;

  static App* singleton() { return _singleton; }
  static bool IsInitialized() { return _singleton != nullptr && _singleton->_isInitialized; }
  // The application's version text.
  static std::string AppFootTail();

  static engine::SystemLanguage Language();
  static void SetLanguage(engine::SystemLanguage language);
  static bool IsChangedLanguage();
  static void SetIsChangedLanguage(bool changed);

  // Routines of the shell run on the surviving instance (std::logic_error when there is none).
  static engine::RoutineHandle StartRoutineOnApp(engine::Routine routine);
  static void StopRoutineOnApp(engine::RoutineHandle handle);
  // Stops the routine held in the handle, if any, and holds the newly started one (or none).
  static void Swap(engine::RoutineHandle& handle, engine::Routine routine);
  static void Release(engine::RoutineHandle& handle);

  static void SetResolution(ResolutionType type);
  static void SetResolution(int resShort);
  // Activates the instance's node and keeps it across scene loads.
  static void RegistDontDestroy();

  // Every engine log line comes here: errors and exceptions go to the crash reporter and, in development
  // builds, to the error reporter.
  void LogMessageReceiver(const std::string& condition, const std::string& stackTrace, engine::LogType type);

  // The error reporter; only development builds have one.
  SlackLogger* slack() const { return _slack.get(); }

  // A new process: no instance, no cached language, the social SDK not yet set up.
  static void ResetProcessState();

  static void Register();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool pauseStatus) override;

 private:
  engine::Routine StartSequence();
  void InitErrorSender();
  static void InitSocialSdk();
  static void CheckReleaseVersion();

  static inline App* _singleton = nullptr;
  static inline engine::SystemLanguage _language = engine::SystemLanguage::Unknown;
  static inline bool _initFB = false;

  bool _isInitialized = false;
  std::unique_ptr<SlackLogger> _slack;
  engine::EngineLog::ReceiverId _logReceiver = 0;
  bool _filteredLog = false;
  int32_t _pausedTime = 0;
  bool _paused = false;
};
