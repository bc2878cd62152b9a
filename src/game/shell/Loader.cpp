/*
 * Runs the start-up sequence as one routine begun by Start: choose the logo group, play and fade
 * it, show a loading message, wait for App to be initialised, request the next scene and run the
 * gauge to its end. One timer drives the gauge through both the waiting loop and the faster loop
 * after it. The static signal and done flag tell other code when the sequence has ended. The node
 * is kept across the scene load so the routine can finish, and destroys itself as its last step.
 */
#include "game/shell/Loader.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "game/shell/Analytics.h"
#include "game/shell/App.h"
#include "game/shell/BuildSetting.h"

namespace {

// A group the scene does not provide is skipped, so the routine can set both groups without
// checking them.
void SetGroup(engine::ui::FadeGroup* group, bool active, float alpha) {
  if (group == nullptr) return;
  group->node().SetActive(active);
  group->SetAlpha(alpha);
}

}  // namespace

void Loader::Register() {
  LogoInfo::Register();
  LogoPellucorOnly::Register();
  LogoWithPartner::Register();
  engine::ComponentRegistry::Instance()
      .Register<Loader>("Loader")
      .Field("_loadingGauge", &Loader::_loadingGauge)
      .Field("_bar", &Loader::_bar)
      .Field("_loadingMessage", &Loader::_loadingMessage)
      .Field("_loadingMessageSprites", &Loader::_loadingMessageSprites)
      .Field("_loadingMessageSprites_kr", &Loader::_loadingMessageSprites_kr)
      .Field("_loadingMessageSprites_jp", &Loader::_loadingMessageSprites_jp)
      .Field("_logoPellucorOnly", &Loader::_logoPellucorOnly)
      .Field("_logoWithParnter", &Loader::_logoWithParnter);
}

// Installs a fresh signal, since a finished run has dropped the old one; listeners of the previous
// signal are not carried over.
void Loader::ResetProcessState() {
  NextSceneIdx = 0;
  _isDone = false;
  _onLoadComplete = std::make_unique<engine::Signal<>>();
}

void Loader::Start() {
  StartRoutine(LoaderRoutine());
}

void Loader::UpdateGauge(float timer, glm::vec2 start, glm::vec2 end) {
  if (_loadingGauge == nullptr) return;
  // Turns time left into the share filled: with 2 of the 5 seconds left, x is 0.6. The clamp holds
  // the gauge at full when initialising outlasts the timer and it goes negative.
  const float x = std::clamp(1.0f - timer / kGaugeSeconds, 0.0f, 1.0f);
  _loadingGauge->sizeDelta = start + (end - start) * x;
}

void Loader::ShowLoadingMessage() {
  if (_bar != nullptr) _bar->SetActive(true);
  if (_loadingMessage == nullptr) return;
  // Hidden first, so the early returns below leave no picture showing.
  _loadingMessage->node().SetActive(false);
  const engine::SystemLanguage language = App::Language();
  // Each language uses its own list alone: an empty Japanese or Korean list shows no message and
  // does not fall back to the default one.
  const std::vector<std::string>& sprites =
      language == engine::SystemLanguage::Japanese ? _loadingMessageSprites_jp
      : language == engine::SystemLanguage::Korean ? _loadingMessageSprites_kr
                                                   : _loadingMessageSprites;
  if (sprites.empty()) return;
  const std::string& sprite =
      sprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(sprites.size())))];
  if (sprite.empty()) return;
  _loadingMessage->sprite = sprite;
  _loadingMessage->node().SetActive(true);
}

engine::Routine Loader::LoaderRoutine() {
  // The next scene is loaded in Single mode, which would otherwise take this node and its running
  // routine away with the old scene.
  engine::SceneManager::Instance().DontDestroyOnLoad(&node());

  std::vector<engine::Animator*> animators;
  engine::ui::FadeGroup* group = nullptr;
  const std::string& partnerLogo = BuildSetting::PartnerLogo();
  if (partnerLogo.empty()) {
    SetGroup(_logoPellucorOnly._canvasGroup, true, 1.0f);
    SetGroup(_logoWithParnter._canvasGroup, false, 0.0f);
    group = _logoPellucorOnly._canvasGroup;
    animators = {_logoPellucorOnly._pellucor._animator};
  } else {
    SetGroup(_logoPellucorOnly._canvasGroup, false, 0.0f);
    SetGroup(_logoWithParnter._canvasGroup, true, 1.0f);
    group = _logoWithParnter._canvasGroup;
    LogoInfo& partner = _logoWithParnter._partner;
    if (partner._mainLogo != nullptr) partner._mainLogo->sprite = partnerLogo;
    for (engine::ui::Image* sub : partner._subLogos)
      if (sub != nullptr) sub->sprite = partnerLogo;
    animators = {_logoWithParnter._pellucor._animator, partner._animator};
  }

  // The loading: the logo plays, fades out, and the gauge runs while the app initialises.
  float timer = kGaugeSeconds;
  // The size set in the scene is the full gauge. It has to be read before UpdateGauge first
  // overwrites it.
  const glm::vec2 end = _loadingGauge != nullptr ? _loadingGauge->sizeDelta : glm::vec2(0.0f);
  // Shares the end's height, so just the width grows.
  const glm::vec2 start(kGaugeStartWidth, end.y);
  co_await engine::NextFrame{};
  for (engine::Animator* animator : animators)
    if (animator != nullptr) animator->Play("Logo");
  co_await engine::Seconds{1.0f};

  float p = 0.0f;
  while (true) {
    // Adds up frame times, so the fade lasts about one second at whatever frame rate.
    p += engine::Time::deltaTime();
    if (group != nullptr) group->SetAlpha(1.0f - p);
    if (p > 1.0f) break;
    co_await engine::NextFrame{};
  }
  ShowLoadingMessage();
  // The fade's last pass sets an alpha just below zero (p of 1.02 gives -0.02); this ends it at
  // exactly 0.
  if (group != nullptr) group->SetAlpha(0.0f);

  // If the app is already initialised this loop is skipped, and the whole timer is left to the
  // loop below.
  while (!App::IsInitialized()) {
    timer -= engine::Time::deltaTime();
    UpdateGauge(timer, start, end);
    co_await engine::NextFrame{};
  }

  // The hand-over: nothing takes presses while the next scene replaces the loader's.
  if (engine::ui::EventSystem* events = engine::ui::EventSystem::current()) {
    events->SetEnabled(false);
    engine::Engine::Current().Destroy(&events->node());
  }
  // The load is not awaited here; the loop below goes by the timer alone.
  engine::SceneManager::Instance().LoadSceneAsync(NextSceneIdx, engine::LoadSceneMode::Single);

  while (timer > 0.0f) {
    // Takes off five seconds per second: 3 seconds left pass in 0.6, and a timer already at or
    // below zero skips the loop.
    timer -= kGaugeSeconds * engine::Time::deltaTime();
    UpdateGauge(timer, start, end);
    co_await engine::NextFrame{};
  }
  if (_loadingGauge != nullptr) _loadingGauge->sizeDelta = end;
  co_await engine::NextFrame{};

  // Listeners run before _isDone is set, so IsDone() is still false inside them. The signal is
  // then dropped, so it is raised once unless a new one is set.
  if (_onLoadComplete) {
    _onLoadComplete->Invoke();
    _onLoadComplete.reset();
  }
  _isDone = true;
  engine::Engine::Current().Destroy(&node());
}

void Loader::OnDestroy() {
  if (BuildSetting::IS_DEV()) return;
  // A release's last version part must read as the number 0 ("0", "00"); anything else is reported.
  const std::string version = engine::Application::Version();
  const size_t dot = version.find_last_of('.');
  // "1.4.0" gives "0" and passes, while "1.4.3" gives "3" and is reported. A version without a dot
  // is judged whole, and one ending in a dot gives an empty part, which is reported too.
  const std::string last = dot == std::string::npos ? version : version.substr(dot + 1);
  const bool isZero = !last.empty() && last.find_first_not_of('0') == std::string::npos;
  if (!isZero) Analytics::LogFirebase("last_promo_fail", FB_PARAM::version, version);
}
