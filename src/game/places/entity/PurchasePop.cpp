/*
 * Animates a node's scale in two chained tweens, the wobble starting from the completion callback
 * of the growth.
 */
#include "game/places/entity/PurchasePop.h"

#include "engine/core/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"

namespace Game {

void PurchasePop::Play(engine::Node& node) {
  auto& tweens = engine::Engine::Current().Service<engine::TweenManager>();
  // Growth ends at scale 1, whatever scale the node had before.
  node.SetLocalScale(glm::vec3(0.0f));
  tweens.Scale(node, 1.0f, kGrowDuration).OnComplete([&tweens, &node] {
    tweens.PunchScale(node, glm::vec3(kPunch), kPunchDuration, kPunchVibrations, kPunchElasticity);
  });
}

}  // namespace Game
