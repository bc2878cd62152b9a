#pragma once

#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "game/flow/IStateDumpSource.h"
#include "game/flow/Module.h"
#include "game/guide/GuideRecord.h"
#include "game/guide/GuideStep.h"
#include "game/guide/GuideView.h"
#include "game/guide/GuideWatch.h"

namespace Game {

class GameManager;
class GuidePlaces;
class ItemController;
class Timer;

// The first-steps guide: it points the new player at the next thing to do (the desk, the first
// customer's machine, a pile of cash, the first purchase and upgrade, the first post-workout room and a
// towel for it) and draws a path there. It only watches the game (the game manager's registries and
// what changes in the gym each frame) and never takes part in it. The first step not yet done that the
// gym offers a place for is shown; each step is stored as done the moment it happens, whatever the
// order, and once every step is done the guide is gone for good. A store that shows play past the
// first steps but knows no guide (it predates it) finishes it at once.
class GuideModule : public Module<GuideView>, public IStateDumpSource {
 public:
  // Seconds between new paths while the player walks toward the target.
  static constexpr float kPathRefresh = 0.25f;

  explicit GuideModule(GuideView* view);
  ~GuideModule() override;

  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;
  void Dispose() override;

  // The step shown now and the item it points at; nothing while the guide shows nothing.
  std::optional<GuideStep> ShownStep() const;
  const ItemController* ShownItem() const { return _item; }

  // "guide": {"step": name, "target": [x, y, z]} while a step is shown, null otherwise.
  void AddStateEntries(StateDump& dump) const override;

 private:
  void OnPostTick();
  void MarkDone(const GuideWatch::Changes& changes);
  // The step to show and its item: the first step not done that has a target.
  std::pair<GuideStep, const ItemController*> Next() const;
  void Show(GuideStep step, const ItemController* item);
  void Hide();

  GameManager* _gameManager = nullptr;
  Timer* _timer = nullptr;
  std::optional<GuideRecord> _record;
  std::unique_ptr<GuidePlaces> _places;
  GuideWatch _watch;
  GuideStep _step = GuideStep::Desk;
  const ItemController* _item = nullptr;
  float _pathAge = 0.0f;
  bool _listening = false;
};

}  // namespace Game
