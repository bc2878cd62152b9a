#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/characters/unit/SkinEntry.h"
#include "game/framework/BehaviourComponent.h"
#include "game/kinds/AnimationType.h"
#include "game/kinds/MachineType.h"
#include "game/kinds/PostWorkoutRoomType.h"
#include "game/kinds/SexType.h"
#include "game/kinds/SkinType.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Node;
class ParticleEffect;
}  // namespace engine

namespace Game::Level::Unit {

// How every character is shown: the player, customers and cleaners. It plays the animator states named
// after AnimationType on the body layer, turns the carry layer (layer 1) on while the character holds
// something, and swaps the body model (the skin). Each skin is a child model with its own animator, so
// the animator changes with the skin.
class UnitView : public BehaviourComponent {
 public:
  static constexpr int kBodyLayer = 0;
  static constexpr int kCarryLayer = 1;

  // Plays the type's state on the body layer from its start. The time is accepted and not used.
  void PlayAnimation(AnimationType animationType, float timeValue = 0.0f);
  void Idle() { PlayAnimation(AnimationType::Idle); }
  void PlayIdleAnimation() { Idle(); }
  // The carry layer is on while one or more items are carried.
  void Idle(int inventories);
  void Walk() { PlayAnimation(AnimationType::Walk); }
  void PlayWalkAnimation() { Walk(); }
  void Walk(int inventories);
  // A random moment in a clip, in [0, 1].
  float GetRandomTime() const;
  // The machine's first clip, or its loop clip when replaying; arms leave the carry pose first.
  void Workout(MachineType machineType, bool replay);
  // Sets the trigger that takes the machine's loop to its exit clip.
  void PlayTriggerAnim(MachineType machineType);
  // Turns to the equipment's rotation over half a second while playing the cleaning clip.
  void Clean(engine::Node* equipmentTransform);
  void Utility(PostWorkoutRoomType postWorkoutRoomType);
  void Reception() { PlayAnimation(AnimationType::Reception); }
  void Throw() { PlayAnimation(AnimationType::Idle); }

  // The skin worn for that sex and type, or null (with a warning) when there is none.
  engine::Node* GetSkin(SexType sexType, SkinType skinType) const;
  // The skins a random pick may choose for a sex (all but Muscular, Office and Naked), in table order;
  // built once, deactivating every skin of that sex. Null for a sex other than Male or Female.
  const std::vector<engine::Node*>* GetListSkinsToRandomize(SexType sexType);
  // Puts on the skin of the current sex; Muscular and Office play the muscular effect.
  void ChangeSkin(SkinType skinType, glm::vec3 offset);
  // A new sex and one of its ordinary skins, both at random (a new customer).
  void RandomizeSkin();

  void Hide();
  void Unhide();

  SexType Sex() const { return _sex; }
  engine::Node* LocalTransform() const { return _localTransform; }
  engine::NavMeshAgent* NavMeshAgent() const { return _navMeshAgent; }
  engine::Animator* Animator() const { return _animator; }
  engine::Node* CurSkin() const { return _curSkin; }
  engine::ParticleEffect* MuscularVFX() const { return _muscularVFX; }
  AnimationType CurrentType() const { return _currentType; }
  // Which customer pool the view came from, so it goes back to the same one.
  int Index = 0;
  bool isTransformed = false;

  // While enabled, the view's agent takes part in the scene's crowd avoidance.
  void OnEnable() override;
  void OnDisable() override;

  static void Register();

 protected:
  void OnStart() override;
  // The animator of the worn skin; a character without one is a content error.
  engine::Animator& RequireAnimator() const;
  void SetCarryLayer(int inventories);

  engine::Node* _localTransform = nullptr;
  engine::Animator* _animator = nullptr;
  engine::NavMeshAgent* _navMeshAgent = nullptr;
  std::vector<SkinEntry> _skinMDict;
  std::vector<SkinEntry> _skinFDict;
  SexType _sex = SexType::Male;
  engine::ParticleEffect* _muscularVFX = nullptr;

 private:
  void WearSkin(engine::Node* skin);
  void ResetEffectPosition();

  AnimationType _currentType = AnimationType::Idle;
  glm::vec3 _originFXPos{0.0f};
  engine::Node* _curSkin = nullptr;
  std::vector<engine::Node*> _skinsMToRandom;
  std::vector<engine::Node*> _skinsFToRandom;
};

}  // namespace Game::Level::Unit
