/*
 * Drives the guide from the timer's post tick: each tick takes a fresh look at the gym, records
 * the steps that look reports, then shows the first open step with a target or hides the view.
 * Initialize needs the injected game manager and timer, and it builds the places and subscribes
 * only while the record is unfinished. A null _item means nothing is shown, and the state dump and
 * ShownStep both rely on that.
 */
#include "game/guide/GuideModule.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/scene/Node.h"
#include "game/flow/GameManager.h"
#include "game/flow/StateDump.h"
#include "game/flow/Timer.h"
#include "game/framework/Inject.h"
#include "game/guide/GuidePlaces.h"
#include "game/guide/GuideTargets.h"
#include "game/places/items/ItemController.h"

namespace Game {

GuideModule::GuideModule(GuideView* view) : Module(view) {}

GuideModule::~GuideModule() = default;

const InjectionTable& GuideModule::InjectionPoints() const {
  static const InjectionTable table =
      Inject::Points<GuideModule>(Module::InjectionPoints(), Inject::Private<&GuideModule::_gameManager>(),
                                  Inject::Private<&GuideModule::_timer>());
  return table;
}

void GuideModule::Initialize() {
  _record = GuideRecord::Load();
  // With no stored guide, level 1 with progress 0 starts the guide, while level 2, or level 1 with
  // some progress, finishes it here.
  if (!GuideRecord::IsStored() &&
      (_gameManager->Model.LoadLvl() > 1 || _gameManager->Model.LoadProgress() > 0))
    _record->Finish();
  // Registered before the early return, so a finished guide still reports null and Dispose can
  // remove the source unconditionally.
  _gameManager->AddStateDumpSource(this);
  if (_record->IsFinished()) return;
  _places = std::make_unique<GuidePlaces>(*_gameManager);
  // The result of this first look is dropped, so only changes reported by later looks mark steps.
  _watch.Look(*_places, _gameManager->Model);
  _timer->POST_TICK().Add(Delegate<>::Of<&GuideModule::OnPostTick>(this));
  _listening = true;
}

void GuideModule::Dispose() {
  // _listening is false when the guide was finished at the start or unsubscribed itself in
  // OnPostTick.
  if (_listening) _timer->POST_TICK().Remove(Delegate<>::Of<&GuideModule::OnPostTick>(this));
  _listening = false;
  _gameManager->RemoveStateDumpSource(this);
  Hide();
}

std::optional<GuideStep> GuideModule::ShownStep() const {
  // _step keeps its last value after Hide, so only _item tells whether a step is shown.
  if (_item == nullptr) return std::nullopt;
  return _step;
}

void GuideModule::AddStateEntries(StateDump& dump) const {
  if (_item == nullptr) {
    dump.root()["guide"] = nullptr;
    return;
  }
  dump.root()["guide"] = StateDump::Json{{"step", GuideStepName(_step)},
                                         {"target", StateDump::Position(_item->node().position())}};
}

void GuideModule::OnPostTick() {
  // Marking comes before Next, so a step completed this tick is no longer a candidate.
  MarkDone(_watch.Look(*_places, _gameManager->Model));
  if (_record->IsFinished()) {
    // Gone for good: nothing is drawn or watched any more.
    Hide();
    _timer->POST_TICK().Remove(Delegate<>::Of<&GuideModule::OnPostTick>(this));
    _listening = false;
    return;
  }
  const auto [step, item] = Next();
  if (item == nullptr)
    Hide();
  else
    Show(step, item);
}

void GuideModule::MarkDone(const GuideWatch::Changes& changes) {
  GuideRecord& record = *_record;
  // The flags are independent: one look may complete several steps, in any order.
  if (changes.checkedIn) record.MarkDone(GuideStep::Desk);
  if (changes.machineCleaned) record.MarkDone(GuideStep::Room);
  if (changes.pileCollected) record.MarkDone(GuideStep::Cash);
  if (changes.placeBought) record.MarkDone(GuideStep::Purchase);
  if (changes.placeUpgraded) record.MarkDone(GuideStep::Upgrade);
  if (changes.postWorkoutRoomBought) record.MarkDone(GuideStep::PostWorkoutRoom);
  if (changes.towelHandedOver) record.MarkDone(GuideStep::Towel);
}

std::pair<GuideStep, const ItemController*> GuideModule::Next() const {
  const GuideTargets targets(*_places, *_gameManager, _item);
  for (GuideStep step : kGuideSteps) {
    // An open step without a target is passed over but stays open, so it is shown again once it
    // has one.
    if (_record->IsDone(step)) continue;
    if (const ItemController* item = targets.For(step)) return {step, item};
  }
  return {GuideStep::Desk, nullptr};
}

void GuideModule::Show(GuideStep step, const ItemController* item) {
  const engine::Node* player = _gameManager->PlayerNode();
  const glm::vec3 target = item->node().position();
  _pathAge += engine::Time::deltaTime();
  // Compared before _step and _item are overwritten; after Hide the null _item makes any target
  // count as moved.
  const bool moved = item != _item || step != _step;
  _step = step;
  _item = item;
  const bool fresh = !_view->IsShown();
  _view->PointAt(target);
  // The path follows the player a few times a second; a new target gets one at once.
  if (!moved && !fresh && _pathAge < kPathRefresh) return;
  // With 0.1 s frames and an unchanged target, the age reaches 0.1, 0.2, then 0.3, which passes
  // 0.25 and lays a new path.
  _pathAge = 0.0f;
  // Without a player node the target is still pointed at, but the path is empty.
  _view->LayPath(player != nullptr ? engine::NavMeshPath::Corners(player->position(), target)
                                   : std::vector<glm::vec3>{});
}

void GuideModule::Hide() {
  _item = nullptr;
  if (_view->IsShown()) _view->Hide();
}

}  // namespace Game
