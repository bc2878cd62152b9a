// Only builds that have the window backend draw sprites.
#ifdef GYMKEEPER_HAS_WINDOW

#include "game/places/entity/PlaceIcons.h"
#include "render/UiSprites.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <imgui_internal.h>  // ImDrawListSharedData: a draw list without a whole UI context
#include <nlohmann/json.hpp>

namespace {

// Every sprite the content names (an empty one is a plain rectangle): an image's "sprite" and the icons a
// look picker shows.
void CollectSpriteNames(const nlohmann::json& value, std::set<std::string>& names) {
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) {
      if (key == "sprite" && member.is_string() && !member.get<std::string>().empty())
        names.insert(member.get<std::string>());
      if (key == "_icons" && member.is_array())
        for (const auto& icon : member)
          if (icon.is_string()) names.insert(icon.get<std::string>());
      CollectSpriteNames(member, names);
    }
  } else if (value.is_array()) {
    for (const auto& member : value) CollectSpriteNames(member, names);
  }
}

TEST(UiSprites, EverySpriteTheContentAndThePriceLabelsNameIsDrawn) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(GYMKEEPER_SOURCE_CONTENT_DIR)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream file(entry.path());
    CollectSpriteNames(nlohmann::json::parse(file), names);
  }
  ASSERT_TRUE(names.contains("RoomLookA")) << "the room template's look icons were not found";
  // The price labels of rooms name theirs from the machine or the cabins.
  for (int type = 1; type <= static_cast<int>(Game::MachineType::Freestyle); ++type)
    names.insert(std::string(Game::PlaceIcons::ForMachine(static_cast<Game::MachineType>(type))));
  for (int type = 1; type <= static_cast<int>(Game::PostWorkoutRoomType::Dress); ++type)
    names.insert(
        std::string(Game::PlaceIcons::ForPostWorkoutRoom(static_cast<Game::PostWorkoutRoomType>(type))));

  ImDrawListSharedData shared;
  shared.SetCircleTessellationMaxError(0.3f);  // what a UI context sets up by default
  for (const std::string& name : names) {
    ImDrawList list(&shared);
    list._ResetForNewFrame();
    list.PushClipRectFullScreen();
    EXPECT_TRUE(render::UiSprites::Draw(list, name, 0, ImVec2(0, 0), ImVec2(64, 64), IM_COL32_WHITE))
        << "no sprite named \"" << name << "\"";
    EXPECT_FALSE(list.VtxBuffer.empty()) << name << " drew nothing";
  }
}

}  // namespace

#endif  // GYMKEEPER_HAS_WINDOW
