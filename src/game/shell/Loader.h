#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/LogoPellucorOnly.h"
#include "game/shell/LogoWithPartner.h"

// The loader scene's component: shows the maker's logo (and a partner's, when the build names one), fades
// it out, fills the loading gauge while the app initialises, then loads the next scene in place of its
// own and destroys itself once the gauge is full.
class Loader : public engine::RoutineRunner {
 public:
  // The timer the gauge runs down from, in seconds; after the hand-over it runs five times faster.
  static constexpr float kGaugeSeconds = 5.0f;
  static constexpr float kGaugeStartWidth = 15.0f;

  // The scene that replaces the loader's: the game's main scene, which then loads the gym.
  static inline int32_t NextSceneIdx = 0;
  static bool IsDone() { return _isDone; }
  // Raised once, when the loader is done; dropped afterwards (null).
  static engine::Signal<>* OnLoadComplete() { return _onLoadComplete.get(); }
  static void SetOnLoadComplete(std::unique_ptr<engine::Signal<>> onLoadComplete) {
    _onLoadComplete = std::move(onLoadComplete);
  }
  // A new process: the loader has not run.
  static void ResetProcessState();

  static void Register();

  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine LoaderRoutine();
  void UpdateGauge(float timer, glm::vec2 start, glm::vec2 end);
  void ShowLoadingMessage();

  static inline bool _isDone = false;
  static inline std::unique_ptr<engine::Signal<>> _onLoadComplete = std::make_unique<engine::Signal<>>();

  engine::ui::RectTransform* _loadingGauge = nullptr;
  engine::Node* _bar = nullptr;
  engine::ui::Image* _loadingMessage = nullptr;
  std::vector<std::string> _loadingMessageSprites;
  std::vector<std::string> _loadingMessageSprites_kr;
  std::vector<std::string> _loadingMessageSprites_jp;
  LogoPellucorOnly _logoPellucorOnly;
  LogoWithPartner _logoWithParnter;
};
