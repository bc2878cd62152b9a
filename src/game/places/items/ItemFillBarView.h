#pragma once

#include "engine/Node.h"
#include "game/places/items/FillBarView.h"
#include "game/places/items/ItemView.h"

namespace Game {

// An item view with a bar that shows the work still to do and keeps turning toward the main camera.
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
  FillBarView* _fillBar = nullptr;
  engine::Node* _decorations = nullptr;
};

}  // namespace Game
