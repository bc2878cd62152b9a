#pragma once

#include <string>

#include <glm/glm.hpp>

#include "game/characters/customer/states/UnitState.h"
#include "game/kinds/MachineType.h"

namespace engine {
class Animator;
class MeshRenderer;
class Node;
}  // namespace engine

namespace Game {
class GameManager;
class GameView;
class LevelView;
class RoomController;
}  // namespace Game

namespace Game::Level::Unit::UnitState {

// Working out on the room's first machine: the machine's clips and the customer's, the muscular body near
// the end of the stay, the exit clip, then off home. The delayed start of the machine's clip belongs to
// this state and is cancelled with it, so a short stay never reaches a machine that has gone.
class UnitInRoomState : public UnitState {
 public:
  static constexpr float _durationToLeaveConfig = 1.4f;
  static constexpr int _delayStartBenchAnim = 110;
  static inline const glm::vec3 _offsetFXTransform{0.0f, 0.8f, -1.45f};

  const InjectionTable& InjectionPoints() const override;
  void Initialize() override;
  void Dispose() override;

  // Reads the machine in use for the room's look: its animator and, on a running machine, its belt.
  void AssignMachineComponents();
  void PlayAnim(bool startSequence);
  void PlayIdle();
  void StartUnitWorkout(bool replay);

  engine::Node* Machine() const { return _machine; }
  float StayDuration() const { return _stayDuration; }
  float DurationToLeave() const { return _durationToLeave; }

 private:
  void OnTick();
  void PlayMachineState(const std::string& name) const;
  void SetBeltColour(const glm::vec4& colour) const;
  MachineType Type() const;
  void Leave();

  LevelView* _levelView = nullptr;
  GameManager* _gameManager = nullptr;
  GameView* _gameView = nullptr;
  RoomController* _room = nullptr;
  float _stayDuration = 0.0f;
  float _durationTillLeave = 0.0f;
  float _durationToLeave = 0.0f;
  glm::vec3 _initLocalPosition{0.0f};
  engine::Node* _machine = nullptr;
  engine::Animator* _animator = nullptr;
  engine::MeshRenderer* _renderer = nullptr;  // a running machine's belt
  bool _leaving = false;
};

}  // namespace Game::Level::Unit::UnitState
