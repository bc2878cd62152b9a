#pragma once

#include <vector>

#include <imgui.h>

#include "render/GlApi.h"
#include "render/ShaderProgram.h"
#include "render/UiSolidRuns.h"

namespace render {

// Draws Dear ImGui's draw lists with the game's own GL objects, made once. It sets every piece of GL state
// it draws with and, after the lists, leaves the state the rest of the frame starts from (no blending,
// scissoring, culling or depth test; no program, vertex array, array buffer or texture bound), which the
// scene renderer leaves too. It never reads GL state back: in the browser each such query is a round trip
// to the GPU process, and a backend that saves and restores the state around its lists spent most of the
// page's frame on them.
class UiDrawListRenderer {
 public:
  // Needs the GL context current; sets ImGui's io to say which draw lists it can draw.
  UiDrawListRenderer();
  ~UiDrawListRenderer();
  UiDrawListRenderer(const UiDrawListRenderer&) = delete;
  UiDrawListRenderer& operator=(const UiDrawListRenderer&) = delete;

  // Draws the lists over the currently bound framebuffer, whose size is the draw data's display size.
  void Render(const ImDrawData& data);

 private:
  void SetUpState(const ImDrawData& data, int width, int height);
  void Upload(const ImDrawList& list);

  ShaderProgram _program;
  // Draws the solid runs of each command (UiSolidRuns): the same pixels without reading the texture.
  ShaderProgram _solidProgram;
  GLint _projection = -1;
  GLint _solidProjection = -1;
  std::vector<UiSolidRuns::Run> _runs;
  GLuint _vao = 0;
  GLuint _vertexBuffer = 0;
  GLuint _indexBuffer = 0;
  GLsizeiptr _vertexCapacity = 0;
  GLsizeiptr _indexCapacity = 0;
};

}  // namespace render
