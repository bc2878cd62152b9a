#pragma once

#include <vector>

#include <imgui.h>

namespace render {

// The triangles of one ImGui draw command cut into runs of one kind, in their drawing order: solid ones,
// whose three corners all read the font atlas's white texel (every panel, veil, card and pictogram), and
// textured ones (the glyphs). Mesa's software renderer spends most of a full-screen panel's time fetching
// and filtering that one white texel, which multiplies a colour by exactly 1; a solid run drawn without
// the texture paints the same pixels in a fraction of the time.
class UiSolidRuns {
 public:
  struct Run {
    unsigned int firstIndex;  // from the command's first index
    unsigned int count;       // of indices, three a triangle
    bool solid;
    bool operator==(const Run&) const = default;
  };

  // Splits the command's `count` indices (into `vertices`, from the command's vertex offset) into runs;
  // `white` is the atlas's white texel as ImGui writes it into the vertices of a shape.
  static void Split(const ImDrawVert* vertices, const ImDrawIdx* indices, unsigned int count,
                    const ImVec2& white, std::vector<Run>& runs);
};

}  // namespace render
