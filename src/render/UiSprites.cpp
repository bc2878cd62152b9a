#include "render/UiSprites.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "render/UiPictograms.h"

namespace render {

namespace {

constexpr float kPi = 3.14159265358979f;

ImU32 Tinted(ImU32 own, ImU32 tint) {
  return UiSprites::Tinted(own, tint);
}

ImVec2 Centre(const ImVec2& min, const ImVec2& max) {
  return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
}
// Half the shorter side, so a round shape stays round and inside a rect that is not square.
float Radius(const ImVec2& min, const ImVec2& max) {
  return std::min(max.x - min.x, max.y - min.y) * 0.5f;
}

void Star(ImDrawList& list, const ImVec2& min, const ImVec2& max, ImU32 tint) {
  const ImVec2 c = Centre(min, max);
  const float outer = Radius(min, max);
  const float inner = outer * 0.45f;
  // A fan from the centre: the star is not convex, but every point sees the centre.
  list.PathLineTo(c);
  // Eleven points for ten corners: the last repeats the first tip to close the outline. Steps are
  // 36 degrees from straight up (y is down, so -90), with even i on a tip and odd i in a notch; i
  // = 1 lies at -54 degrees on the inner radius.
  for (int i = 0; i <= 10; ++i) {
    const float angle = -kPi / 2.0f + static_cast<float>(i) * kPi / 5.0f;
    const float r = i % 2 == 0 ? outer : inner;
    list.PathLineTo(ImVec2(c.x + std::cos(angle) * r, c.y + std::sin(angle) * r));
  }
  list.PathFillConvex(Tinted(IM_COL32(255, 206, 40, 255), tint));
}

void Padlock(ImDrawList& list, const ImVec2& min, const ImVec2& max, ImU32 tint) {
  const float w = max.x - min.x;
  const float h = max.y - min.y;
  const ImVec2 bodyMin(min.x + w * 0.18f, min.y + h * 0.45f);
  const ImVec2 bodyMax(max.x - w * 0.18f, max.y - h * 0.05f);
  const ImVec2 c((min.x + max.x) * 0.5f, min.y + h * 0.45f);
  const float r = w * 0.22f;
  // With y down, the angles from pi to 2 pi run over the top, giving the shackle's upper half
  // circle. Its centre is on the body's top edge, so both ends meet the body.
  list.PathArcTo(c, r, kPi, 2.0f * kPi, 16);
  list.PathStroke(Tinted(IM_COL32(120, 124, 135, 255), tint), 0, std::max(2.0f, w * 0.1f));
  list.AddRectFilled(bodyMin, bodyMax, Tinted(IM_COL32(250, 190, 50, 255), tint), w * 0.08f);
  list.AddCircleFilled(ImVec2(c.x, bodyMin.y + (bodyMax.y - bodyMin.y) * 0.45f), w * 0.07f,
                       Tinted(IM_COL32(120, 80, 20, 255), tint));
}

// A gym's icon: a coloured tile (its hue picked by the gym's number) with a dumbbell on it.
void GymIcon(ImDrawList& list, const ImVec2& min, const ImVec2& max, int number, ImU32 tint) {
  static constexpr ImU32 kTiles[] = {IM_COL32(64, 156, 255, 255), IM_COL32(255, 112, 67, 255),
                                     IM_COL32(102, 187, 106, 255), IM_COL32(171, 71, 188, 255),
                                     IM_COL32(255, 202, 40, 255)};
  const float w = max.x - min.x;
  const float h = max.y - min.y;
  // Numbers count from 1 and the five tiles repeat: 1 and 6 both get the first, 7 the second. Zero
  // and negative numbers are raised to the first tile, which also keeps the index from wrapping.
  const ImU32 tile = kTiles[static_cast<size_t>(std::max(number - 1, 0)) % std::size(kTiles)];
  list.AddRectFilled(min, max, Tinted(tile, tint), std::min(w, h) * 0.22f);
  const ImU32 metal = Tinted(IM_COL32(255, 255, 255, 255), tint);
  const ImVec2 c = Centre(min, max);
  const float s = std::min(w, h);
  list.AddRectFilled(ImVec2(c.x - s * 0.28f, c.y - s * 0.04f), ImVec2(c.x + s * 0.28f, c.y + s * 0.04f),
                     metal);
  // Each side gets a tall inner plate and a shorter outer one, mirrored about the centre; both
  // overlap the bar or each other so no gap shows.
  for (const float side : {-1.0f, 1.0f}) {
    const float x = c.x + side * s * 0.26f;
    list.AddRectFilled(ImVec2(x - s * 0.06f, c.y - s * 0.2f), ImVec2(x + s * 0.06f, c.y + s * 0.2f), metal,
                       s * 0.03f);
    const float outer = c.x + side * s * 0.36f;
    list.AddRectFilled(ImVec2(outer - s * 0.035f, c.y - s * 0.13f),
                       ImVec2(outer + s * 0.035f, c.y + s * 0.13f), metal, s * 0.02f);
  }
}

// A room look's icon: the room's floor seen from above as the room template draws each look, with a
// machine standing on its mat. Look A is steel: cool tiles with light joints and a dark blue rubber mat.
// Look B is timber: warm planks and a red rug with a gold border. The machine is the same grey in both,
// as every machine type has colours of its own.
struct RoomLook {
  ImU32 floor;
  ImU32 lines;
  ImU32 mat;
  ImU32 border;  // the rug's border; the mat's own colour when it has none
};

void RoomLookIcon(ImDrawList& list, const ImVec2& min, const ImVec2& max, const RoomLook& look, ImU32 tint) {
  const float w = max.x - min.x;
  const float h = max.y - min.y;
  const float round = std::min(w, h) * 0.14f;
  list.AddRectFilled(min, max, Tinted(look.floor, tint), round);
  for (const float x : {0.2f, 0.8f})
    list.AddRectFilled(ImVec2(min.x + w * (x - 0.012f), min.y + h * 0.04f),
                       ImVec2(min.x + w * (x + 0.012f), max.y - h * 0.04f), Tinted(look.lines, tint));
  const ImVec2 matMin(min.x + w * 0.28f, min.y + h * 0.14f);
  const ImVec2 matMax(max.x - w * 0.28f, max.y - h * 0.1f);
  // The mat, its border line and its middle, as the template layers them.
  const ImU32 layers[] = {look.mat, look.border, look.mat};
  for (int i = 0; i < 3; ++i) {
    const float inset = w * 0.025f * static_cast<float>(i);
    list.AddRectFilled(ImVec2(matMin.x + inset, matMin.y + inset), ImVec2(matMax.x - inset, matMax.y - inset),
                       Tinted(layers[i], tint), w * 0.02f);
  }
  // A bench from above: the seat along the mat, the bar across its head.
  const ImU32 metal = Tinted(IM_COL32(64, 68, 78, 255), tint);
  const float cx = (min.x + max.x) * 0.5f;
  list.AddRectFilled(ImVec2(cx - w * 0.07f, min.y + h * 0.34f), ImVec2(cx + w * 0.07f, min.y + h * 0.78f),
                     metal, w * 0.03f);
  list.AddRectFilled(ImVec2(min.x + w * 0.2f, min.y + h * 0.27f), ImVec2(max.x - w * 0.2f, min.y + h * 0.31f),
                     metal);
  for (const float x : {0.2f, 0.8f})
    list.AddRectFilled(ImVec2(min.x + w * (x - 0.03f), min.y + h * 0.22f),
                       ImVec2(min.x + w * (x + 0.03f), min.y + h * 0.36f), metal, w * 0.01f);
}

constexpr RoomLook kSteel{IM_COL32(148, 168, 196, 255), IM_COL32(194, 209, 230, 255),
                          IM_COL32(41, 77, 140, 255), IM_COL32(41, 77, 140, 255)};
constexpr RoomLook kTimber{IM_COL32(204, 148, 97, 255), IM_COL32(153, 105, 66, 255),
                           IM_COL32(184, 43, 51, 255), IM_COL32(242, 199, 89, 255)};

// The settings cog: a wheel with eight square teeth and a hole through its middle, in the tint.
void Gear(ImDrawList& list, const ImVec2& min, const ImVec2& max, ImU32 tint) {
  const ImVec2 c = Centre(min, max);
  const float r = Radius(min, max);
  const float body = r * 0.7f;
  constexpr int kTeeth = 8;
  for (int i = 0; i < kTeeth; ++i) {
    const float angle = static_cast<float>(i) * 2.0f * kPi / kTeeth;
    const ImVec2 out(std::cos(angle), std::sin(angle));
    const ImVec2 side(-out.y, out.x);
    const float half = r * 0.17f;
    const auto at = [&](float along, float across) {
      return ImVec2(c.x + out.x * along + side.x * across, c.y + out.y * along + side.y * across);
    };
    list.AddQuadFilled(at(body * 0.8f, -half), at(r, -half * 0.8f), at(r, half * 0.8f), at(body * 0.8f, half),
                       tint);
  }
  list.AddCircleFilled(c, body, tint, 32);
  list.AddCircleFilled(c, r * 0.3f, Tinted(IM_COL32(40, 46, 62, 255), tint), 24);
}

}  // namespace

ImU32 UiSprites::Tinted(ImU32 own, ImU32 tint) {
  const ImVec4 a = ImGui::ColorConvertU32ToFloat4(own);
  const ImVec4 b = ImGui::ColorConvertU32ToFloat4(tint);
  return ImGui::ColorConvertFloat4ToU32(ImVec4(a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w));
}

void UiSprites::CashIcon(ImDrawList& list, const ImVec2& min, const ImVec2& max, ImU32 tint) {
  const ImVec2 c = Centre(min, max);
  const float r = Radius(min, max);
  list.AddCircleFilled(c, r, Tinted(IM_COL32(214, 150, 22, 255), tint), 32);
  // The lighter face is shifted up and left, leaving the darker rim thicker at the lower right.
  list.AddCircleFilled(ImVec2(c.x - r * 0.06f, c.y - r * 0.06f), r * 0.82f,
                       Tinted(IM_COL32(255, 206, 60, 255), tint), 32);
  // The dollar sign: an S of two arcs and a bar through it.
  const ImU32 ink = Tinted(IM_COL32(170, 110, 10, 255), tint);
  const float thick = std::max(1.5f, r * 0.16f);
  const float s = r * 0.26f;
  // Runs anticlockwise on screen from the upper right, over the top and down the left side, ending
  // at the coin's centre. The lower arc starts at that same point and turns the other way, which
  // joins the two into an S.
  list.PathArcTo(ImVec2(c.x, c.y - s), s, kPi * -0.2f, kPi * -1.5f, 12);
  // Stroking also empties the path, so the next arc starts afresh.
  list.PathStroke(ink, 0, thick);
  list.PathArcTo(ImVec2(c.x, c.y + s), s, kPi * -0.5f, kPi * 0.8f, 12);
  list.PathStroke(ink, 0, thick);
  list.AddLine(ImVec2(c.x, c.y - r * 0.68f), ImVec2(c.x, c.y + r * 0.68f), ink, thick * 0.7f);
}

bool UiSprites::Draw(ImDrawList& list, std::string_view name, int /*index*/, const ImVec2& min,
                     const ImVec2& max, ImU32 tint) {
  if (name == "CashIcon" || name == "Cash" || name == "Coin") {
    CashIcon(list, min, max, tint);
  } else if (name.starts_with("HotelIcon")) {
    int number = 1;
    std::from_chars(name.data() + 9, name.data() + name.size(), number);
    GymIcon(list, min, max, number, tint);
  } else if (name == "Star") {
    Star(list, min, max, tint);
  } else if (name == "Lock" || name == "Padlock") {
    Padlock(list, min, max, tint);
  } else if (name == "RoomLookA") {
    RoomLookIcon(list, min, max, kSteel, tint);
  } else if (name == "RoomLookB") {
    RoomLookIcon(list, min, max, kTimber, tint);
  } else if (name == "Gear") {
    Gear(list, min, max, tint);
  } else if (name == "Circle" || name == "Knob") {
    list.AddCircleFilled(Centre(min, max), Radius(min, max), tint, 48);
  } else if (name == "RoundedRect" || name == "Panel" || name == "Button") {
    list.AddRectFilled(min, max, tint, std::min(max.x - min.x, max.y - min.y) * 0.2f);
  } else {
    return UiPictograms::Draw(list, name, min, max, tint);
  }
  return true;
}

}  // namespace render
