#pragma once

#include <string_view>

#include <imgui.h>

namespace render {

// The UI's sprites, drawn from shapes so the game ships no images: the cash icon of prices and rewards,
// the gyms' icons (HotelIcon1, HotelIcon2, ...), a star, a padlock, the rooms' two looks (RoomLookA,
// RoomLookB), the settings cog (Gear), a circle and a rounded panel, and the price labels' pictograms
// (UiPictograms). Each fills the given box, tinted.
class UiSprites {
 public:
  // False (and nothing drawn) for a sprite this backend does not know.
  static bool Draw(ImDrawList& list, std::string_view name, int index, const ImVec2& min, const ImVec2& max,
                   ImU32 tint);

  // The cash icon: a gold coin with a dollar sign.
  static void CashIcon(ImDrawList& list, const ImVec2& min, const ImVec2& max, ImU32 tint);

  // One of a sprite's own colours under the tint (both multiplied, alpha too).
  static ImU32 Tinted(ImU32 own, ImU32 tint);
};

}  // namespace render
