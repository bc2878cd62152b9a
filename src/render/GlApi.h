#pragma once

// The OpenGL the renderers draw with: OpenGL 3.3 core through libepoxy on the desktop, OpenGL ES 3.0 in the
// browser, which emscripten turns into WebGL 2 calls. The scene and the UI use only what both have; the
// few differences are named here.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

#include <cstddef>
#include <cstdint>
#include <vector>

namespace render::GlApi {

#ifdef __EMSCRIPTEN__
constexpr bool kEmbedded = true;
constexpr int kMajorVersion = 3;
constexpr int kMinorVersion = 0;
// The shaders are written once in GLSL 330; ES wants its own first line, with a precision.
constexpr const char* kGlslPreamble = "#version 300 es\nprecision highp float;\n";
#else
constexpr bool kEmbedded = false;
constexpr int kMajorVersion = 3;
constexpr int kMinorVersion = 3;
constexpr const char* kGlslPreamble = "#version 330 core\n";
#endif

// The version of the current context, as 10 * major + minor.
inline int ContextVersion() {
#ifdef __EMSCRIPTEN__
  GLint major = 0;
  GLint minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  return major * 10 + minor;
#else
  return epoxy_gl_version();
#endif
}

// OpenGL ES clears depth with a float.
inline void ClearDepth(float depth) {
#ifdef __EMSCRIPTEN__
  glClearDepthf(depth);
#else
  glClearDepth(static_cast<double>(depth));
#endif
}

// Draws indexed triangles whose indices count from `baseVertex`. OpenGL ES 3.0 has no base vertex: there
// it must be 0 (the UI tells ImGui so, which then keeps each draw list's indices within 16 bits).
constexpr bool kHasBaseVertex = !kEmbedded;
inline void DrawTrianglesFrom(GLsizei count, GLenum indexType, size_t indexOffsetBytes, GLint baseVertex) {
  const void* offset = reinterpret_cast<const void*>(static_cast<intptr_t>(indexOffsetBytes));
#ifdef __EMSCRIPTEN__
  (void)baseVertex;
  glDrawElements(GL_TRIANGLES, count, indexType, offset);
#else
  glDrawElementsBaseVertex(GL_TRIANGLES, count, indexType, offset, baseVertex);
#endif
}

// Tells the driver that no more shaders will be compiled. Mesa then lets go of its GLSL compiler's library
// of built-in functions, some 6 MB that it would otherwise keep for as long as the context lives (it builds
// the library again, should a shader be compiled after all). Desktop GL has the call from 4.1 or with
// ARB_ES2_compatibility, which every driver the game runs on offers; ES has it from 2.0.
inline void ReleaseShaderCompiler() {
#ifdef __EMSCRIPTEN__
  glReleaseShaderCompiler();
#else
  if (epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_ES2_compatibility"))
    glReleaseShaderCompiler();
#endif
}

// Fills the bound 2D texture with a coverage image (one byte a texel, rows tightly packed) that shaders
// read as white with the coverage as alpha. The desktop keeps one byte a texel and swizzles; WebGL has no
// texture swizzle, so the browser spends four.
inline void TexImageCoverage(int width, int height, const uint8_t* coverage) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
#ifdef __EMSCRIPTEN__
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
  for (size_t i = 0; i < rgba.size() / 4; ++i) rgba[i * 4 + 3] = coverage[i];
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
#else
  const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);
#endif
}

}  // namespace render::GlApi
