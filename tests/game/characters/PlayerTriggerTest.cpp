#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/characters/player/PlayerView.h"
#include "support/GameHarness.h"

namespace {

class Gate : public engine::Component, public engine::ITriggerHandler {
 public:
  std::vector<std::string> heard;
  void OnTriggerEnter(engine::Collider& other) override { heard.push_back("enter " + other.node().name()); }
  void OnTriggerExit(engine::Collider& other) override { heard.push_back("exit " + other.node().name()); }
};

// The player that the play state builds carries a collider on the "Player" layer: a volume for that layer
// at its spawn point hears it come in, and go when the player is moved away.
TEST(PlayerTrigger, VolumesForThePlayerLayerHearThePlayer) {
  testing_support::GameHarness game;
  game.Boot();
  game.RunFrames(2);
  auto* player = game.Find<Game::PlayerView>();
  ASSERT_NE(player, nullptr);

  engine::Node* node = player->node().scene()->CreateRoot("Gate");
  node->SetLocalPosition(player->node().position());
  auto* volume = node->AddComponent<engine::TriggerVolume>();
  volume->size = glm::vec3(1.0f, 2.0f, 1.0f);
  volume->layers = engine::LayerMask::Named({"Player"});
  auto* gate = node->AddComponent<Gate>();
  game.RunFrames(2);
  EXPECT_EQ(gate->heard, (std::vector<std::string>{"enter Player"}));

  player->node().SetLocalPosition(player->node().localPosition() + glm::vec3(5, 0, 0));
  game.RunFrames(2);
  EXPECT_EQ(gate->heard, (std::vector<std::string>{"enter Player", "exit Player"}));
}

}  // namespace
