/*
 * Copies a JSON state dump into plain values that the planner and the player can query without
 * touching the JSON again. Read either gives a whole world or none: it first checks for a hotel
 * and a player object, then fills in the rest, where a missing member gets a default. A member of
 * the wrong type is not defaulted in general; the JSON library throws.
 */
#include "app/autoplay/AutoplayWorld.h"

#include <algorithm>

namespace app {

namespace {

using Json = nlohmann::ordered_json;

// Items and spots that stand at one place are written from the same node: equal up to the rounding.
constexpr float kSamePosition = 0.01f;

glm::vec3 Vector(const Json& value) {
  // A missing or misshapen vector becomes the origin, which can't be told from a real position
  // there.
  if (!value.is_array() || value.size() != 3) return glm::vec3(0.0f);
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

std::string LastPart(const std::string& dotted) {
  const size_t dot = dotted.rfind('.');
  return dot == std::string::npos ? dotted : dotted.substr(dot + 1);
}

}  // namespace

std::optional<AutoplayWorld> AutoplayWorld::Read(const Json& dump) {
  const auto player = dump.find("player");
  // The end check must come before is_object, which would otherwise dereference the end iterator.
  // A null dump has neither member and also gives no world.
  if (!dump.contains("hotel") || player == dump.end() || !player->is_object()) return std::nullopt;
  AutoplayWorld world;
  world.hotel = dump.value("hotel", 0);
  world.cash = dump.value("cash", int64_t{0});
  world.player = Vector(player->value("position", Json()));
  world.playerState = LastPart(player->value("state", ""));
  world.cameraYaw = player->value("cameraYaw", 0.0f);
  for (const Json& item : dump.value("carried", Json::array())) world.carried.push_back(item.get<int>());
  for (const Json& item : dump.value("items", Json::array()))
    world.items.push_back({item.value("type", ""), Vector(item.value("position", Json())),
                           item.value("radius", 0.0f), item.value("duration", 0.0f)});
  for (const Json& entry : dump.value("places", Json::array())) {
    Place place{entry.value("id", ""),
                entry.value("type", ""),
                LastPart(entry.value("state", "")),
                entry.value("price", int64_t{0}),
                entry.value("cash", int64_t{0}),
                entry.value("purchased", false),
                entry.value("locked", false),
                Vector(entry.value("spot", Json())),
                std::nullopt};
    // Without this member the pile stays empty rather than at the origin, so "no pile" remains
    // distinct from a position.
    if (entry.contains("pile")) place.pile = Vector(entry["pile"]);
    world.places.push_back(std::move(place));
  }
  for (const Json& entry : dump.value("screens", Json::array())) {
    Screen screen{entry.value("screen", ""), {}};
    for (const Json& button : entry.value("buttons", Json::array())) {
      const Json position = button.value("position", Json::array({0.0, 0.0}));
      screen.buttons.push_back(
          {button.value("name", ""), {position[0].get<float>(), position[1].get<float>()}});
    }
    world.screens.push_back(std::move(screen));
  }
  return world;
}

const AutoplayWorld::Item* AutoplayWorld::ItemAt(std::string_view type, const glm::vec3& position) const {
  // The distance here includes height, unlike FloorDistance, and the first match wins. The pointer
  // returned goes into items, so it lasts only while that vector is alive and unchanged.
  for (const Item& item : items)
    if (item.type == type && glm::distance(item.position, position) < kSamePosition) return &item;
  return nullptr;
}

bool AutoplayWorld::Carries(int inventoryType) const {
  return std::find(carried.begin(), carried.end(), inventoryType) != carried.end();
}

float FloorDistance(const glm::vec3& a, const glm::vec3& b) {
  // Height is y, so (0, 5, 0) and (3, 0, 4) are 5 apart.
  return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

}  // namespace app
