#pragma once

#include <glm/glm.hpp>

#include "game/framework/BehaviourComponent.h"

namespace Game {

// One bank note tossed onto a pile when a fee is paid. It flies along an arc, lands, and then either
// lies there as the pile's loose note or shrinks away, as it is told (SetKept). Looks only.
class FeeNoteView : public BehaviourComponent {
 public:
  enum class Phase { Gone, Flying, Lying, Leaving };

  // Starts a flight from `from` onto `onto`, from wherever the note was.
  void Toss(const glm::vec3& from, const glm::vec3& onto);
  // Puts the note down on `at` at once (a pile that already held a loose note when the gym loaded).
  void Lay(const glm::vec3& at);
  // Whether the note stays once it has landed; a lying note that is no longer kept leaves.
  void SetKept(bool kept) { _kept = kept; }
  Phase CurrentPhase() const { return _phase; }

  void Awake() override;
  void Update() override;

  static void Register();

 private:
  void Land();

  float _flyTime = 0.45f;
  // Height of the arc over the straight line between its ends, at its middle.
  float _arc = 1.0f;
  float _leaveTime = 0.25f;
  // Turns about the vertical during a flight.
  float _spins = 1.0f;

  Phase _phase = Phase::Gone;
  glm::vec3 _from{0.0f};
  glm::vec3 _onto{0.0f};
  float _elapsed = 0.0f;
  bool _kept = false;
};

}  // namespace Game
