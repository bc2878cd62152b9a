#pragma once

#include <vector>

#include "game/flow/IStateDumpSource.h"
#include "game/framework/IDisposable.h"

namespace engine {
class Node;
}

namespace Game {

class EntityHudView;
class GameManager;

// The price labels of one played gym as a whole: each one measures its price against the player's
// wallet (to dim itself), and the labels drawn in the last frame show in the state dump as "labels":
// [{"place":id,"text":"Lvl 2","rect":[x,y,w,h],"dimmed":false}, ...], nearest first, rects on the
// 1080x1920 input canvas (origin bottom left), where the label layout put them. The labels are found once
// under the gym's level node, shown or not.
class PriceLabels : public IStateDumpSource, public IDisposable {
 public:
  PriceLabels(GameManager& gameManager, const engine::Node& level);

  void AddStateEntries(StateDump& dump) const override;
  // Unregisters from the dump and takes the wallet away from the labels.
  void Dispose() override;

 private:
  GameManager& _gameManager;
  std::vector<EntityHudView*> _labels;
};

}  // namespace Game
