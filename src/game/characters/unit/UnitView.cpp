/*
 * Plays a character's animations and swaps its body model. Clip requests end in PlayAnimation or a
 * trigger on the current animator, which WearSkin replaces whenever another skin is put on, so a
 * skin must be worn, or an animator set by content, before anything is played. RandomizeSkin
 * starts a fresh look, while ChangeSkin keeps the sex and changes only the body.
 */
#include "game/characters/unit/UnitView.h"

#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/log/EngineLog.h"
#include "engine/nav/KNavMeshAvoidance.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"

namespace Game::Level::Unit {

namespace {

// The three excluded skins can still be worn, but only by asking ChangeSkin for them by name.
bool IsRandomPick(SkinType type) {
  return type != SkinType::Muscular && type != SkinType::Office && type != SkinType::Naked;
}

// The clips of one machine: first opens the workout, loop repeats it, and exit names the trigger
// that ends it.
struct WorkoutClips {
  MachineType machine;
  AnimationType first;
  AnimationType loop;
  AnimationType exit;
};

constexpr WorkoutClips kWorkoutClips[] = {
    {MachineType::Bench, AnimationType::Bench, AnimationType::BenchPress, AnimationType::BenchExit},
    {MachineType::Run, AnimationType::Run, AnimationType::RunLoop, AnimationType::RunExit},
    {MachineType::Curl, AnimationType::Curl, AnimationType::CurlLoop, AnimationType::CurlExit},
    {MachineType::Cycle, AnimationType::Cycle, AnimationType::CycleLoop, AnimationType::CycleExit},
    {MachineType::LegPress, AnimationType::LegPress, AnimationType::LegPressLoop,
     AnimationType::LegPressExit},
};

// Returns null for a machine without a row, which includes Freestyle; callers must check.
const WorkoutClips* ClipsOf(MachineType machine) {
  for (const WorkoutClips& clips : kWorkoutClips)
    if (clips.machine == machine) return &clips;
  return nullptr;
}

constexpr AnimationType kFreestyleClips[] = {AnimationType::BicycleCrunch, AnimationType::Burpee,
                                             AnimationType::Pistol};

}  // namespace

void UnitView::OnStart() {
  // Remembers the effect's resting place, because ChangeSkin shifts it and ResetEffectPosition has
  // to bring it back.
  if (_muscularVFX != nullptr) _originFXPos = _muscularVFX->node().localPosition();
}

engine::Animator& UnitView::RequireAnimator() const {
  if (_animator == nullptr)
    throw std::logic_error("UnitView at " + node().Path() + " has no animator: it wears no skin");
  return *_animator;
}

void UnitView::PlayAnimation(AnimationType animationType, float /*timeValue*/) {
  _currentType = animationType;
  // The state is looked up by the hash of the enum's name, so renaming an AnimationType value also
  // needs the animator's state renamed.
  RequireAnimator().Play(engine::Animator::StringToHash(AnimationTypeName(animationType)), kBodyLayer, 0.0f);
}

void UnitView::SetCarryLayer(int inventories) {
  // The weight is all or nothing: 0 items give 0, while 1 and 5 items both give 1.
  RequireAnimator().SetLayerWeight(kCarryLayer, inventories < 1 ? 0.0f : 1.0f);
}

void UnitView::Idle(int inventories) {
  SetCarryLayer(inventories);
  Idle();
}

void UnitView::Walk(int inventories) {
  SetCarryLayer(inventories);
  Walk();
}

float UnitView::GetRandomTime() const {
  return engine::Random::Value();
}

void UnitView::Workout(MachineType machineType, bool replay) {
  SetCarryLayer(0);
  // Freestyle has no row in the clip table, so it is handled before the lookup and ignores replay.
  if (machineType == MachineType::Freestyle) {
    // The 3 is the length of kFreestyleClips and has to change along with it.
    PlayAnimation(kFreestyleClips[engine::Random::Range(0, 3)]);
    return;
  }
  const WorkoutClips* clips = ClipsOf(machineType);
  if (clips == nullptr) {
    engine::EngineLog::Warning("Machine Type invalid!!");
    return;
  }
  // On a bench, for example, the first round plays Bench and a replay plays BenchPress.
  PlayAnimation(replay ? clips->loop : clips->first);
}

void UnitView::PlayTriggerAnim(MachineType machineType) {
  const WorkoutClips* clips = ClipsOf(machineType);
  // Freestyle ends up here too: it has no exit clip, so nothing is triggered and no warning is
  // logged.
  if (clips == nullptr) return;
  RequireAnimator().SetTrigger(engine::Animator::StringToHash(AnimationTypeName(clips->exit)));
}

void UnitView::Clean(engine::Node* equipmentTransform) {
  // The turn runs as a tween of its own, so the cleaning clip starts at once instead of waiting
  // for it.
  engine::Engine::Current().Service<engine::TweenManager>().Rotate(node(), equipmentTransform->rotation(),
                                                                   0.5f);
  PlayAnimation(AnimationType::Clean);
}

void UnitView::Utility(PostWorkoutRoomType postWorkoutRoomType) {
  switch (postWorkoutRoomType) {
    case PostWorkoutRoomType::WC:
      PlayAnimation(AnimationType::Sit);
      return;
    case PostWorkoutRoomType::Shower:
      PlayAnimation(AnimationType::Shower);
      return;
    case PostWorkoutRoomType::Dress:
      PlayAnimation(AnimationType::Dress);
      return;
    default:
      engine::EngineLog::Warning("Post Workout Room Type invalid!!");
  }
}

engine::Node* UnitView::GetSkin(SexType sexType, SkinType skinType) const {
  // Any sex other than Male reads the female table.
  const std::vector<SkinEntry>& skins = sexType == SexType::Male ? _skinMDict : _skinFDict;
  for (const SkinEntry& entry : skins)
    if (entry.skinType == skinType) return entry.skin;
  engine::EngineLog::Warning("Skin not found with key: " + SkinTypeName(skinType));
  return nullptr;
}

const std::vector<engine::Node*>* UnitView::GetListSkinsToRandomize(SexType sexType) {
  if (sexType != SexType::Male && sexType != SexType::Female) return nullptr;
  const bool male = sexType == SexType::Male;
  std::vector<engine::Node*>& list = male ? _skinsMToRandom : _skinsFToRandom;
  // An empty list counts as not built yet. A table holding only excluded skins therefore goes
  // through the loop again on every call.
  if (list.empty()) {
    for (const SkinEntry& entry : male ? _skinMDict : _skinFDict) {
      // Runs for the excluded skins as well, so no body model of this sex stays visible. The
      // caller must put a skin on afterwards.
      entry.skin->SetActive(false);
      if (IsRandomPick(entry.skinType)) list.push_back(entry.skin);
    }
  }
  return &list;
}

void UnitView::ResetEffectPosition() {
  if (_muscularVFX != nullptr) _muscularVFX->node().SetLocalPosition(_originFXPos);
}

void UnitView::WearSkin(engine::Node* skin) {
  _curSkin = skin;
  if (skin == nullptr) return;
  skin->SetActive(true);
  _animator = skin->GetComponentInChildren<engine::Animator>(true);
}

void UnitView::ChangeSkin(SkinType skinType, glm::vec3 offset) {
  // Muscular and Office both play the effect, but only Muscular moves it by the offset and marks
  // the character as transformed; Office plays it at the resting place.
  if ((skinType == SkinType::Muscular || skinType == SkinType::Office) && _muscularVFX != nullptr)
    _muscularVFX->Play();
  if (skinType == SkinType::Muscular && _muscularVFX != nullptr) {
    engine::Node& effect = _muscularVFX->node();
    effect.SetLocalPosition(effect.localPosition() + offset);
    isTransformed = true;
  } else {
    ResetEffectPosition();
  }
  // A skin the table lacks leaves the character in the one it wears (GetSkin has warned).
  engine::Node* skin = GetSkin(_sex, skinType);
  if (skin == nullptr) return;
  // The old body is switched off only once the new one is known to exist, so a failed lookup never
  // leaves the character invisible.
  if (_curSkin != nullptr) _curSkin->SetActive(false);
  WearSkin(skin);
}

void UnitView::RandomizeSkin() {
  ResetEffectPosition();
  isTransformed = false;
  if (_curSkin != nullptr && _curSkin->activeInHierarchy()) {
    _curSkin->SetActive(false);
    _curSkin = nullptr;
  }
  _sex = engine::Random::Range(0, 2) == 0 ? SexType::Male : SexType::Female;
  // Never null here, since the line above picks Male or Female. It has to come before WearSkin,
  // because building the list deactivates the skins.
  const std::vector<engine::Node*>* pick = GetListSkinsToRandomize(_sex);
  engine::Node* skin =
      pick->empty()
          ? nullptr
          : (*pick)[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(pick->size())))];
  // Reached when the sex has no ordinary skin or the chosen entry holds no model; the character is
  // then left without a current skin.
  if (skin == nullptr) {
    engine::EngineLog::Warning("Something wrong with randomize skin");
    _curSkin = nullptr;
    return;
  }
  WearSkin(skin);
}

// A scene without a crowd-avoidance component has no one to register with.
void UnitView::OnEnable() {
  if (Quarnel::Utils::KNavMeshAvoidance::Api != nullptr && _navMeshAgent != nullptr)
    Quarnel::Utils::KNavMeshAvoidance::Api->AddAgent(_navMeshAgent);
}

// Repeats the checks of OnEnable, so an agent that was added is taken out again and a missing
// avoidance component is tolerated.
void UnitView::OnDisable() {
  if (Quarnel::Utils::KNavMeshAvoidance::Api != nullptr && _navMeshAgent != nullptr)
    Quarnel::Utils::KNavMeshAvoidance::Api->RemoveAgent(_navMeshAgent);
}

void UnitView::Hide() {
  node().SetActive(false);
}

void UnitView::Unhide() {
  node().SetActive(true);
}

void UnitView::Register() {
  // The sex enum and the skin record come first, because the fields below are of those types.
  RegisterSexType();
  SkinEntry::Register();
  engine::ComponentRegistry::Instance()
      .Register<UnitView>("UnitView")
      .Field("_localTransform", &UnitView::_localTransform)
      .Field("_animator", &UnitView::_animator)
      .Field("_navMeshAgent", &UnitView::_navMeshAgent)
      .Field("_skinMDict", &UnitView::_skinMDict)
      .Field("_skinFDict", &UnitView::_skinFDict)
      .Field("_sex", &UnitView::_sex)
      .Field("_muscularVFX", &UnitView::_muscularVFX)
      .Field("Index", &UnitView::Index);
}

}  // namespace Game::Level::Unit
