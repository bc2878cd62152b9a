#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace app {

// What the autoplay player sees of the game: the members of one state dump it acts on (see
// game/flow/StateDump.h for the dump). Read once per frame; nothing here points into the game.
class AutoplayWorld {
 public:
  struct Item {
    std::string type;  // the ItemType name: "CashPile", "BuyUpdate", "ReceptionDesk", "Clean", ...
    glm::vec3 position{0.0f};
    float radius = 0.0f;
    float duration = 0.0f;  // work the item's countdown still needs
  };
  struct Place {
    std::string id;
    std::string type;
    std::string state;
    int64_t price = 0;  // still to pay: the purchase, then the next upgrade
    int64_t cash = 0;   // on its pile
    bool purchased = false;
    bool locked = false;
    glm::vec3 spot{0.0f};
    std::optional<glm::vec3> pile;
  };
  struct Button {
    std::string name;
    glm::vec2 position{0.0f};
  };
  struct Screen {
    std::string name;
    std::vector<Button> buttons;
  };

  // The world of a dump of a played gym with its player; none before the player stands in a gym.
  static std::optional<AutoplayWorld> Read(const nlohmann::ordered_json& dump);

  int hotel = 0;
  int64_t cash = 0;
  glm::vec3 player{0.0f};
  std::string playerState;  // the last part of the state class: "PlayerIdleState", ...
  float cameraYaw = 0.0f;
  std::vector<int> carried;
  std::vector<Item> items;
  std::vector<Place> places;
  std::vector<Screen> screens;

  // The registered item of that type standing at the position, or null.
  const Item* ItemAt(std::string_view type, const glm::vec3& position) const;
  bool Carries(int inventoryType) const;
};

// Distance on the floor, height left out.
float FloorDistance(const glm::vec3& a, const glm::vec3& b);

}  // namespace app
