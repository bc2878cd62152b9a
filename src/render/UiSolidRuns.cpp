#include "render/UiSolidRuns.h"

namespace render {

void UiSolidRuns::Split(const ImDrawVert* vertices, const ImDrawIdx* indices, unsigned int count,
                        const ImVec2& white, std::vector<Run>& runs) {
  runs.clear();
  // ImGui copies the white texel's coordinates into a shape's vertices: equal means the same float.
  const auto readsWhite = [&](ImDrawIdx index) {
    const ImVec2& uv = vertices[index].uv;
    return uv.x == white.x && uv.y == white.y;
  };
  for (unsigned int i = 0; i + 2 < count; i += 3) {
    const bool solid = readsWhite(indices[i]) && readsWhite(indices[i + 1]) && readsWhite(indices[i + 2]);
    if (runs.empty() || runs.back().solid != solid) runs.push_back({i, 0, solid});
    runs.back().count += 3;
  }
}

}  // namespace render
