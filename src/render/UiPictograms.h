#pragma once

#include <string_view>

#include <imgui.h>

namespace render {

// The pictograms a price label shows beside its texts, of what is bought there: the machines (IconBench,
// IconRun, IconCurl, IconCycle, IconLegPress, IconFreestyle), the post-workout rooms (IconWC, IconShower,
// IconDress), the staff (IconCleaner, IconReceptionist) and the gym itself (IconArea, IconElevator), each
// a white shape on a tile whose colour tells the family; and the small badges of what the spot does (Plus
// to buy, ArrowUp to upgrade, LockBadge while it waits for a level). Drawn from shapes, filling the given
// box, tinted.
class UiPictograms {
 public:
  // False (and nothing drawn) for a name that is none of the above.
  static bool Draw(ImDrawList& list, std::string_view name, const ImVec2& min, const ImVec2& max, ImU32 tint);
};

}  // namespace render
