#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/TextRun.h"

namespace engine::ui {

// Splits a label into text runs and inline sprites. Understood tags (tag and attribute names in any case):
//   <sprite="Sheet" index=N>   sprite N of the sheet "Sheet" (how prices show the cash icon)
//   <sprite=N>                 sprite N of the default sheet
//   <sprite name="Star">       a sprite by name; <sprite index=N> is N of the default sheet
// Other attributes (tint, color) are accepted and ignored. Anything malformed, and every other tag, stays
// in the text as written, so a typo shows on screen instead of vanishing.
class SpriteTagParser {
 public:
  static std::vector<TextRun> Parse(std::string_view text);
};

}  // namespace engine::ui
