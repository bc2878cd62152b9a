#pragma once

#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

namespace render {

// An offscreen frame: a multisampled colour + depth buffer to draw into and a single-sampled copy that the
// window shows and screenshots read. Without multisampling both roles fall to the single-sampled buffer.
class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // (Re)allocates for the size; samples is clamped to what the driver offers (1 turns MSAA off).
  void Resize(int width, int height, int samples);
  int width() const { return _width; }
  int height() const { return _height; }
  int samples() const { return _samples; }

  // Binds the buffer to draw into and sets the viewport.
  void BindForDrawing() const;
  // Resolves the multisampled frame into the single-sampled one.
  void Resolve() const;
  // Copies the resolved frame to the window's framebuffer (letterboxing is not needed: same size).
  void BlitToWindow(int windowWidth, int windowHeight) const;
  // RGBA rows of the resolved frame, top row first (the way image files store them).
  std::vector<uint8_t> ReadPixels() const;

 private:
  void Release();

  int _width = 0;
  int _height = 0;
  int _samples = 1;
  GLuint _drawFbo = 0;
  GLuint _drawColor = 0;
  GLuint _drawDepth = 0;
  GLuint _resolveFbo = 0;
  GLuint _resolveColor = 0;
  GLuint _resolveDepth = 0;
};

}  // namespace render
