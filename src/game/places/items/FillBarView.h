#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/framework/BehaviourComponent.h"

namespace Game {

// The progress bar over an item: a holder and a marker shown while work is under way, and the image
// whose fill amount is the work still to do.
class FillBarView : public BehaviourComponent {
 public:
  engine::Node* Holder() const { return _holder; }
  engine::Node* Marker() const { return _marker; }
  engine::ui::Image* FillImage() const { return _fillImage; }

  static void Register();

 private:
  engine::Node* _holder = nullptr;
  engine::Node* _marker = nullptr;
  engine::ui::Image* _fillImage = nullptr;
};

}  // namespace Game
