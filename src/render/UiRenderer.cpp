#include "render/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "render/GlApi.h"
#include "render/UiSprites.h"

namespace render {

namespace {

constexpr float kPi = 3.14159265358979f;

ImU32 ToColor(const glm::vec4& c) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                                               std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f)));
}

// A radial fill: a fan from the centre sweeping `amount` of a full turn, cut to the rect.
void RadialFill(ImDrawList& list, const ImVec2& min, const ImVec2& max, int origin, bool clockwise,
                float amount, ImU32 color) {
  const ImVec2 c((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
  const float reach = std::hypot(max.x - min.x, max.y - min.y);
  // Start directions in y-down angles: bottom, right, top, left; clockwise on screen is increasing angle.
  const float starts[] = {kPi * 0.5f, 0.0f, -kPi * 0.5f, kPi};
  const float a0 = starts[std::clamp(origin, 0, 3)];
  const float a1 = a0 + (clockwise ? 1.0f : -1.0f) * amount * 2.0f * kPi;
  list.PushClipRect(min, max, true);
  list.PathLineTo(c);
  list.PathArcTo(c, reach, a0, a1, std::max(3, static_cast<int>(amount * 64.0f)));
  list.PathFillConvex(color);
  list.PopClipRect();
}

// The node scales between the canvas and the element (pop-in and press tweens): letters grow with them.
float ScaleUnder(const engine::ui::Canvas& canvas, const engine::Node& node) {
  float scale = 1.0f;
  for (const engine::Node* n = &node; n && n != &canvas.node(); n = n->parent()) scale *= n->localScale().y;
  return scale;
}

}  // namespace

UiRenderer::UiRenderer(std::unique_ptr<UiFonts> fonts) : _fonts(std::move(fonts)) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext(&_fonts->atlas);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  _drawLists = std::make_unique<UiDrawListRenderer>();
  UploadFontAtlas();
  _text = std::make_unique<UiTextDrawer>(_fonts->regular, _fonts->bold);
}

void UiRenderer::UploadFontAtlas() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
  glGenTextures(1, &_fontTexture);
  glBindTexture(GL_TEXTURE_2D, _fontTexture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // The shader reads white with the glyph's coverage as alpha, as from ImGui's own four-byte atlas.
  GlApi::TexImageCoverage(width, height, pixels);
  glBindTexture(GL_TEXTURE_2D, 0);
  atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(_fontTexture)));
  // The glyphs' positions stay; their pixels now live in the texture only.
  atlas.ClearTexData();
}

UiRenderer::~UiRenderer() {
  glDeleteTextures(1, &_fontTexture);
  _drawLists.reset();
  ImGui::DestroyContext();
}

void UiRenderer::DrawImage(ImDrawList& list, const engine::ui::Image& image, const ImVec2& min,
                           const ImVec2& max, ImU32 color) {
  using Fill = engine::ui::Image::FillMethod;
  const float amount = image.fillAmount();
  if (amount <= 0.0f) return;
  auto shape = [&](const ImVec2& a, const ImVec2& b) {
    if (!image.sprite.empty() && UiSprites::Draw(list, image.sprite, 0, a, b, color)) return;
    // An unknown sprite shows as its rectangle; say so once per name so the content can be fixed.
    if (!image.sprite.empty() && _unknownSprites.insert(image.sprite).second)
      engine::EngineLog::Warning("ui: no sprite named \"" + image.sprite + "\"; drawn as a rectangle");
    list.AddRectFilled(a, b, color);
  };
  if (amount >= 1.0f) {
    shape(min, max);
    return;
  }
  if (image.fillMethod == Fill::Radial360) {
    // Draw lists cannot cut a sprite to a pie; radial timers are plain shapes, so the pie itself is drawn.
    RadialFill(list, min, max, image.fillOrigin, image.fillClockwise, amount, color);
    return;
  }
  // Horizontal and vertical fills keep the sprite in place and clip it.
  ImVec2 clipMin = min;
  ImVec2 clipMax = max;
  if (image.fillMethod == Fill::Horizontal) {
    const float w = (max.x - min.x) * amount;
    if (image.fillOrigin == 0)
      clipMax.x = min.x + w;
    else
      clipMin.x = max.x - w;
  } else {
    // Origin 0 is the bottom: in y-down pixels the fill grows up from max.y.
    const float h = (max.y - min.y) * amount;
    if (image.fillOrigin == 0)
      clipMin.y = max.y - h;
    else
      clipMax.y = min.y + h;
  }
  list.PushClipRect(clipMin, clipMax, true);
  shape(min, max);
  list.PopClipRect();
}

void UiRenderer::DrawGraphic(ImDrawList& list, const PlacedGraphic& placed) {
  if (const auto* image = dynamic_cast<const engine::ui::Image*>(placed.graphic)) {
    DrawImage(list, *image, placed.min, placed.max, placed.color);
  } else if (const auto* text = dynamic_cast<const engine::ui::Text*>(placed.graphic)) {
    const engine::ui::Canvas* canvas = placed.graphic->canvas();
    if (!canvas) return;
    const float pixelsPerUnit = canvas->CanvasToScreen().scale.y;
    _text->Draw(list, *text, placed.min, placed.max,
                text->FittedFontSize() * pixelsPerUnit * ScaleUnder(*canvas, placed.graphic->node()),
                placed.color);
  }
}

bool UiRenderer::Build(int width, int height, float deltaTime) {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
  io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
  io.DeltaTime = std::max(deltaTime, 1e-4f);
  ImGui::NewFrame();
  const float screenHeight = static_cast<float>(height);

  _placed.clear();
  if (auto* ui = engine::Engine::HasCurrent() ? engine::Engine::Current().FindService<engine::ui::UiSystem>()
                                              : nullptr) {
    for (engine::ui::Graphic* graphic : ui->GraphicsInDrawOrder()) {
      const engine::ui::RectTransform* rect = graphic->rectTransform();
      if (!rect) continue;
      const glm::vec4 drawColor = graphic->DrawColor();
      if (drawColor.a <= 0.002f) continue;
      const engine::ui::Rect screen = rect->screenRect();
      // Screen points have y up; ImGui's pixels have y down.
      const ImVec2 min(screen.min.x, screenHeight - screen.max.y);
      const ImVec2 max(screen.max.x, screenHeight - screen.min.y);
      if (max.x <= 0.0f || max.y <= 0.0f || min.x >= io.DisplaySize.x || min.y >= io.DisplaySize.y) continue;
      _placed.push_back({graphic, min, max, ToColor(drawColor)});
    }
  }

  // Only the topmost panel that covers the frame and what is drawn over it can be seen.
  const std::optional<size_t> cover = UiCover::Topmost(_placed, io.DisplaySize);
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  for (size_t i = cover.value_or(0); i < _placed.size(); ++i) DrawGraphic(list, _placed[i]);
  return cover.has_value();
}

void UiRenderer::Render() {
  ImGui::Render();
  ImDrawData* data = ImGui::GetDrawData();
  _lastDrawCalls = 0;
  for (int i = 0; i < data->CmdListsCount; ++i)
    _lastDrawCalls += static_cast<size_t>(data->CmdLists[i]->CmdBuffer.Size);
  _drawLists->Render(*data);
}

}  // namespace render
