/*
 * Turns ImGui's draw data into GL draw calls. The constructor builds two programs, one vertex
 * array and two buffers; Render then sets the state, uploads one list at a time and draws its
 * commands before the next list overwrites the buffers. Each command is split into runs, so that
 * triangles of plain colour go through the program without a texture. Both programs share the
 * vertex shader's layout and need the same projection.
 */
#include "render/UiDrawListRenderer.h"

#include <cstddef>
#include <cstdint>

namespace render {

namespace {

// Position and texture coordinate in floats, colour as four normalised bytes: ImDrawVert as it is.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition.xy, 0, 1);
}
)";

// The texel's colour times the vertex's: the glyph coverage as alpha, white for the shapes (the atlas's
// white texel). Medium precision in the browser, as the UI has always been drawn there.
constexpr const char* kFragment = R"(#version 330 core
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
  fragColor = vColor * texture(uTexture, vUv.st);
}
)";

// What the one above paints where the texel is the atlas's white: the vertex's colour times exactly 1.
constexpr const char* kSolidFragment = R"(#version 330 core
#ifdef GL_ES
precision mediump float;
#endif
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";

// ImGui can be built with 16-bit or 32-bit indices, and GL must be told the width that was
// uploaded.
constexpr GLenum kIndexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;

}  // namespace

// The programs are declared before the uniform locations in the class, so they are linked by the
// time Location is asked.
UiDrawListRenderer::UiDrawListRenderer()
    : _program("ui", kVertex, kFragment),
      _solidProgram("ui solid", kVertex, kSolidFragment),
      _projection(_program.Location("uProjection")),
      _solidProjection(_solidProgram.Location("uProjection")) {
  ImGuiIO& io = ImGui::GetIO();
  io.BackendRendererName = "gymkeeper";
  // With this flag ImGui may give commands a vertex offset, which lets a list pass 65536 vertices
  // with 16-bit indices. It is claimed only where a draw can take a base vertex.
  if (GlApi::kHasBaseVertex) io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  _program.Use();
  // glUniform1i writes to the current program, hence Use first. The value stays with the program,
  // and unit 0 is the one SetUpState makes active.
  glUniform1i(_program.Location("uTexture"), 0);
  glUseProgram(0);

  glGenVertexArrays(1, &_vao);
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  // The vertex array must be bound first: it records the attribute layout and the index buffer
  // binding. It does not record the GL_ARRAY_BUFFER binding, which is why SetUpState binds the
  // vertex buffer again for Upload.
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), at(offsetof(ImDrawVert, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), at(offsetof(ImDrawVert, uv)));
  glEnableVertexAttribArray(2);
  // GL_TRUE scales the bytes 0 to 255 to 0 to 1, as the shader expects.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert), at(offsetof(ImDrawVert, col)));
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

UiDrawListRenderer::~UiDrawListRenderer() {
  glDeleteVertexArrays(1, &_vao);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteBuffers(1, &_indexBuffer);
}

void UiDrawListRenderer::SetUpState(const ImDrawData& data, int width, int height) {
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Colours carry straight alpha. The alpha channel has its own factors so that coverage builds
  // up: 0.5 drawn over 0.5 leaves 0.75, where the colour factors would leave 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  // ImGui's pixels, y down, onto clip space.
  const float left = data.DisplayPos.x;
  const float right = data.DisplayPos.x + data.DisplaySize.x;
  const float top = data.DisplayPos.y;
  const float bottom = data.DisplayPos.y + data.DisplaySize.y;
  // Each braced row is one column, as GL reads matrices column by column. For an 800x600 display
  // at the origin, (0, 0) maps to (-1, 1) and (800, 600) to (1, -1).
  const float projection[4][4] = {
      {2.0f / (right - left), 0.0f, 0.0f, 0.0f},
      {0.0f, 2.0f / (top - bottom), 0.0f, 0.0f},
      {0.0f, 0.0f, -1.0f, 0.0f},
      {(right + left) / (left - right), (top + bottom) / (bottom - top), 0.0f, 1.0f},
  };
  // Uniforms belong to a program, so both get the projection; Render switches between them run by
  // run.
  _solidProgram.Use();
  glUniformMatrix4fv(_solidProjection, 1, GL_FALSE, &projection[0][0]);
  _program.Use();
  glUniformMatrix4fv(_projection, 1, GL_FALSE, &projection[0][0]);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
}

// Needs the vertex array and vertex buffer bound by SetUpState, since both targets write to
// whatever is bound.
void UiDrawListRenderer::Upload(const ImDrawList& list) {
  // The buffers grow to the largest list seen and are then rewritten in place.
  const auto vertexBytes = static_cast<GLsizeiptr>(list.VtxBuffer.Size) * GLsizeiptr{sizeof(ImDrawVert)};
  const auto indexBytes = static_cast<GLsizeiptr>(list.IdxBuffer.Size) * GLsizeiptr{sizeof(ImDrawIdx)};
  if (_vertexCapacity < vertexBytes) {
    _vertexCapacity = vertexBytes;
    // New storage drops the old contents, which is harmless because the previous list has already
    // been drawn.
    glBufferData(GL_ARRAY_BUFFER, _vertexCapacity, nullptr, GL_STREAM_DRAW);
  }
  if (_indexCapacity < indexBytes) {
    _indexCapacity = indexBytes;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, _indexCapacity, nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, list.VtxBuffer.Data);
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, list.IdxBuffer.Data);
}

void UiDrawListRenderer::Render(const ImDrawData& data) {
  const int width = static_cast<int>(data.DisplaySize.x * data.FramebufferScale.x);
  const int height = static_cast<int>(data.DisplaySize.y * data.FramebufferScale.y);
  // A window without area, such as a minimised one, returns before any GL state is touched.
  if (width <= 0 || height <= 0) return;
  SetUpState(data, width, height);
  const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
  const ImVec2 offset = data.DisplayPos;
  const ImVec2 scale = data.FramebufferScale;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    Upload(list);
    for (const ImDrawCmd& command : list.CmdBuffer) {
      if (command.UserCallback) {
        // The game adds no callbacks but ImGui's own reset; the state is set anew for what follows.
        if (command.UserCallback == ImDrawCallback_ResetRenderState)
          SetUpState(data, width, height);
        else
          command.UserCallback(&list, &command);
        continue;
      }
      // ClipRect holds the minimum corner in x, y and the maximum in z, w, in display units. At
      // scale 2 and offset 0, (10, 20, 110, 70) becomes (20, 40) to (220, 140); in a framebuffer
      // 600 high the scissor then starts at row 460 and is 200x100.
      const ImVec2 clipMin((command.ClipRect.x - offset.x) * scale.x,
                           (command.ClipRect.y - offset.y) * scale.y);
      const ImVec2 clipMax((command.ClipRect.z - offset.x) * scale.x,
                           (command.ClipRect.w - offset.y) * scale.y);
      // Besides saving the draw, this keeps negative sizes from glScissor, which rejects them with
      // an error.
      if (clipMax.x <= clipMin.x || clipMax.y <= clipMin.y) continue;
      // GL's scissor counts rows from the bottom.
      glScissor(static_cast<int>(clipMin.x), static_cast<int>(static_cast<float>(height) - clipMax.y),
                static_cast<int>(clipMax.x - clipMin.x), static_cast<int>(clipMax.y - clipMin.y));
      glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<intptr_t>(command.GetTexID())));
      // Indices count from the command's own first vertex, so both pointers are moved to where the
      // command starts.
      UiSolidRuns::Split(list.VtxBuffer.Data + command.VtxOffset, list.IdxBuffer.Data + command.IdxOffset,
                         command.ElemCount, white, _runs);
      for (const UiSolidRuns::Run& run : _runs) {
        (run.solid ? _solidProgram : _program).Use();
        // firstIndex counts from the command's first index, and the offset is in bytes: 300 + 60
        // with 2-byte indices is 720.
        GlApi::DrawTrianglesFrom(static_cast<GLsizei>(run.count), kIndexType,
                                 (command.IdxOffset + run.firstIndex) * sizeof(ImDrawIdx),
                                 static_cast<GLint>(command.VtxOffset));
      }
    }
  }
  // The state the rest of the frame starts from.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, 0);
  // Unbinding the vertex array keeps later index buffer bindings from being recorded in it.
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glUseProgram(0);
}

}  // namespace render
