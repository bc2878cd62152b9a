#pragma once

#include "engine/scene/Node.h"
#include "game/places/items/FillBarView.h"
#include "game/places/items/ItemView.h"

namespace Game {

// An item view with a bar that shows the work still to do and keeps turning toward the main camera.
// A bar that has come to rest facing a camera that stands still is left alone: the turn would set the
// rotation it already has.
class ItemFillBarView : public ItemView {
 public:
  static constexpr float kTurnRate = 10.0f;

  FillBarView* FillBar() const { return _fillBar; }
  // Shows the desk's decorations (a receptionist works there).
  void EnableDecorations();

  void Update() override;

  static void Register();

 protected:
  // The holder and marker show exactly while work remains; the fill is the share still to do.
  void OnModelChanged(ItemModel* model) override;

 private:
  // Everything a turn is worked out from: the same inputs, to the bit, give the same turn. Compared bit
  // for bit, so a zero that changed sign counts as a change.
  struct TurnInputs {
    glm::vec3 camera;
    glm::vec3 bar;
    glm::quat parentRotation;
    glm::quat localRotation;
    float factor;
    bool SameBits(const TurnInputs& other) const;
  };
  TurnInputs InputsOf(const engine::Node& bar, const engine::Node& camera, float factor) const;

  FillBarView* _fillBar = nullptr;
  engine::Node* _decorations = nullptr;
  // The inputs of the last turn, kept once a turn leaves the bar's rotation as it found it.
  TurnInputs _lastTurn{};
  bool _atRest = false;
};

}  // namespace Game
