/*
 * Brings the shell up over a run of frames and then serves it while it runs. Awake claims the
 * singleton and hooks the log; Start launches StartSequence, which keeps the node across scene
 * loads, starts the social SDK and the analytics, polls the dependency check and marks the app
 * initialised. Afterwards logged errors go to the crash reporter, and a return from a long enough
 * pause activates the social SDK again. The static helpers keep the language and resolution
 * settings and run routines on the singleton for other code.
 */
#include "game/shell/App.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/flow/Log.h"
#include "game/shell/Analytics.h"
#include "game/shell/AnalyticsServices.h"
#include "game/shell/BuildSetting.h"
#include "game/shell/SlackLogger.h"

namespace {

constexpr const char* kLanguageKey = "sa_l";
constexpr const char* kChangedLanguageKey = "sa_cl";

// Empty parts are kept, so the result has one part more than there are separators: "1.2." gives
// "1", "2" and "", and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts{""};
  for (char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

// What the dependency check's worker thread hands over: the status, then the flag the routine polls.
struct DependencyAnswer {
  std::atomic<bool> wait{true};
  std::atomic<bool> initialized{false};
  std::string status;  // written before wait is cleared, read after

  void Give(const std::string& answer) {
    status = answer;
    // Has to be set before wait is cleared; otherwise the routine could leave its loop and still
    // read false.
    if (answer == "available") initialized = true;
    wait = false;
  }
};

}  // namespace

App::App() = default;
App::~App() = default;

void App::Register() {
  engine::ComponentRegistry::Instance().Register<App>("App");
}

void App::ResetProcessState() {
  _singleton = nullptr;
  _language = engine::SystemLanguage::Unknown;
  _initFB = false;
  Analytics::Reset();
  AnalyticsServices::Install(nullptr);
}

std::string App::AppFootTail() {
  return engine::Application::Version();
}

void App::Awake() {
  // Outside development builds the log is cut down to errors, unless the build setting asks for
  // debug logs in release mode.
  if (!BuildSetting::IS_DEV() && !BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) {
    // Only the instance that switched it off switches it back on (at its end).
    _filteredLog = !engine::EngineLog::ErrorsOnly();
    engine::EngineLog::SetErrorsOnly(true);
  }
  _isInitialized = false;
  engine::Application::SetTargetFrameRate(60);
  if (_singleton == nullptr) {
    _singleton = this;
  } else if (_singleton != this) {
    // A second App (another copy of the loader scene) leaves at once and hooks nothing.
    engine::Engine::Current().Destroy(&node());
    return;
  }
  InitErrorSender();
}

void App::InitErrorSender() {
  if (BuildSetting::IS_DEV()) {
    _slack = std::make_unique<SlackLogger>(*this);
    _slack->SetupAdditionalData("Device Name", engine::SystemInfo::DeviceName());
    _slack->SetupAdditionalData("Device Model", engine::SystemInfo::DeviceModel());
    _slack->SetupAdditionalData("Operating System", engine::SystemInfo::OperatingSystem());
  }
  // The receiver captures this, so OnDestroy must remove it before the object goes away.
  _logReceiver = engine::EngineLog::AddReceiver(
      [this](engine::LogType type, const std::string& condition, const std::string& stackTrace) {
        LogMessageReceiver(condition, stackTrace, type);
      });
}

void App::OnDestroy() {
  // 0 means that no receiver was hooked, as for a second App that left Awake early.
  if (_logReceiver != 0) engine::EngineLog::RemoveReceiver(_logReceiver);
  _logReceiver = 0;
  if (_filteredLog) engine::EngineLog::SetErrorsOnly(false);
  _filteredLog = false;
  if (_singleton == this) _singleton = nullptr;
}

void App::Start() {
  // Keeps the startup sequence to the instance that holds the singleton.
  if (_singleton != this) return;
  StartRoutine(StartSequence());
}

engine::Routine App::StartSequence() {
  // Frame 1.
  RegistDontDestroy();
  for (int i = 0; i < 2; ++i) co_await engine::NextFrame{};
  // Frame 3.
  if (!_initFB) {
    InitSocialSdk();
    _initFB = true;
  }
  for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
  // Frame 6.
  if (AnalyticsServices::Current().socialSdk->IsInitialized())
    AnalyticsServices::Current().socialSdk->SetAdvertiserTrackingEnabled(true);
  for (int i = 0; i < 2; ++i) co_await engine::NextFrame{};
  // Frame 8.
  Analytics::Init();
  for (int i = 0; i < 2; ++i) co_await engine::NextFrame{};

  // Frame 10: the analytics platform checks its dependencies on a worker thread, which only sets the
  // flags polled here.
  auto answer = std::make_shared<DependencyAnswer>();
  // The callback holds its own share of the answer, so a reply that arrives after the timeout, or
  // after this routine has ended, still writes to live memory.
  AnalyticsServices::Current().dependencyCheck->CheckAndFixDependenciesAsync(
      [answer](const std::string& status) { answer->Give(status); });
  float timer = kDependencyCheckTimeout;
  bool timedOut = false;
  while (answer->wait) {
    // Game time is counted, not wall-clock time: each pass takes off the current frame's delta,
    // starting before the first wait.
    timer -= engine::Time::deltaTime();
    if (timer < 0.0f) {
      timedOut = true;
      break;
    }
    co_await engine::NextFrame{};
  }
  // After a timeout the status is not read, because the worker may still be writing it.
  if (timedOut) {
    Game::Log::Error("The analytics platform's dependency check timed out after " +
                     std::to_string(static_cast<int>(kDependencyCheckTimeout)) + " seconds");
  } else {
    if (!answer->initialized)
      Game::Log::Error("The analytics platform's dependencies are not available: " + answer->status);
    co_await engine::NextFrame{};
  }
  // Reached after a timeout or a failed check too: those are logged and do not hold up the app.
  _isInitialized = true;

  co_await engine::NextFrame{};
  if (!BuildSetting::IS_DEV()) CheckReleaseVersion();
}

void App::InitSocialSdk() {
  ISocialPlatformSdk& sdk = *AnalyticsServices::Current().socialSdk;
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
  } else {
    // The callback looks the SDK up again instead of capturing the reference, since Install may
    // have replaced the set by the time it runs.
    sdk.Init([] { AnalyticsServices::Current().socialSdk->ActivateApp(); });
  }
}

void App::CheckReleaseVersion() {
  const std::string version = engine::Application::Version();
  const std::vector<std::string> parts = Split(version, '.');
  if (parts.size() == 3 && parts[2] == "0") return;
  Analytics::LogFirebase("invalid_ver", FB_PARAM::version, version);
  engine::Application::Quit();
}

void App::LogMessageReceiver(const std::string& condition, const std::string& stackTrace,
                             engine::LogType type) {
  // Other log types stop here. The Slack logger exists only in development builds, hence the null
  // check below.
  if (type != engine::LogType::Error && type != engine::LogType::Exception) return;
  AnalyticsServices::Current().crashReporter->Log(condition + stackTrace);
  if (_slack) _slack->SendToRemote(condition, stackTrace);
}

void App::OnApplicationPause(bool pauseStatus) {
  const int32_t now = engine::Time::TickCount();
  if (pauseStatus) {
    _pausedTime = now;
    _paused = true;
    return;
  }
  // A resume with no pause before it is ignored, as _pausedTime would mean nothing.
  if (!_paused) return;
  _paused = false;
  ISocialPlatformSdk& sdk = *AnalyticsServices::Current().socialSdk;
  // The pause must be longer than the limit, not equal to it: ticks 5000 and 65000 compare 60000
  // with kActivationPauseMs.
  if (now - _pausedTime > kActivationPauseMs && IsInitialized() && sdk.IsInitialized()) sdk.ActivateApp();
}

engine::SystemLanguage App::Language() {
  // Unknown marks the cache as not loaded yet. A stored number that is not a language falls back
  // to DEFAULT_LAN, and the stored value is left as it is.
  if (_language == engine::SystemLanguage::Unknown) {
    const int32_t stored = engine::PlayerPrefs::GetInt(kLanguageKey, static_cast<int32_t>(DEFAULT_LAN));
    _language = engine::IsLanguage(stored) ? static_cast<engine::SystemLanguage>(stored) : DEFAULT_LAN;
  }
  return _language;
}

void App::SetLanguage(engine::SystemLanguage language) {
  if (language == _language) return;
  _language = language;
  engine::PlayerPrefs::SetInt(kLanguageKey, static_cast<int32_t>(language));
  // Its Save call comes after the language was set above, so both keys are covered by one save.
  SetIsChangedLanguage(true);
}

bool App::IsChangedLanguage() {
  return engine::PlayerPrefs::GetInt(kChangedLanguageKey, 0) == 1;
}

void App::SetIsChangedLanguage(bool changed) {
  engine::PlayerPrefs::SetInt(kChangedLanguageKey, changed ? 1 : 0);
  engine::PlayerPrefs::Save();
}

// Throws when there is no singleton, whereas StopRoutineOnApp then does nothing, so handles can
// still be released during shutdown.
engine::RoutineHandle App::StartRoutineOnApp(engine::Routine routine) {
  if (_singleton == nullptr) throw std::logic_error("App: no App is running to run the routine");
  return _singleton->StartRoutine(std::move(routine));
}

void App::StopRoutineOnApp(engine::RoutineHandle handle) {
  if (_singleton != nullptr) _singleton->StopRoutine(handle);
}

// The old routine is stopped before the new one starts, so the two never share the handle. An
// invalid routine just leaves the handle empty.
void App::Swap(engine::RoutineHandle& handle, engine::Routine routine) {
  Release(handle);
  if (routine.valid()) handle = StartRoutineOnApp(std::move(routine));
}

void App::Release(engine::RoutineHandle& handle) {
  if (handle) StopRoutineOnApp(handle);
  // Clearing the handle makes a second Release harmless.
  handle = {};
}

void App::SetResolution(ResolutionType type) {
  switch (type) {
    case ResolutionType::Native:
      engine::Application::SetFullScreen(true);
      return;
    case ResolutionType::_900:
      SetResolution(900);
      return;
    case ResolutionType::_1080:
      SetResolution(1080);
      return;
    default:
      SetResolution(720);
      return;
  }
}

// Sets the shorter side to resShort and keeps the aspect ratio. For 720, a 1920x1080 screen has
// aspect 0.5625 and becomes 1280x720; a 1080x2160 one has aspect 2 and becomes 720x1440. Fractions
// are cut off.
void App::SetResolution(int resShort) {
  const int width = engine::Application::ScreenWidth();
  const int height = engine::Application::ScreenHeight();
  const double aspect = static_cast<double>(height) / static_cast<double>(width);
  engine::Application::SetFullScreen(true);
  if (aspect < 1.0) {
    if (height < resShort) return;  // already below: the native resolution stays
    engine::Application::SetScreenSize(static_cast<int>(resShort / aspect), resShort);
  } else {
    if (width < resShort) return;
    engine::Application::SetScreenSize(resShort, static_cast<int>(aspect * resShort));
  }
}

// StartSequence calls this before its first wait, so a scene load in a later frame does not take
// the App and its running routines away.
void App::RegistDontDestroy() {
  if (_singleton == nullptr) return;
  _singleton->node().SetActive(true);
  engine::SceneManager::Instance().DontDestroyOnLoad(&_singleton->node());
}
