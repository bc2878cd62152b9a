#include "render/RenderTarget.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace render {

namespace {

GLuint MakeRenderbuffer(GLenum format, int width, int height, int samples) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  if (samples > 1)
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  else
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  return buffer;
}

GLuint MakeFramebuffer(GLuint color, GLuint depth) {
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  if (depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("render target incomplete (status " + std::to_string(status) + ")");
  return fbo;
}

}  // namespace

RenderTarget::~RenderTarget() {
  Release();
}

void RenderTarget::Release() {
  const GLuint fbos[] = {_drawFbo, _resolveFbo};
  const GLuint buffers[] = {_drawColor, _drawDepth, _resolveColor, _resolveDepth};
  glDeleteFramebuffers(2, fbos);
  glDeleteRenderbuffers(4, buffers);
  _drawFbo = _resolveFbo = _drawColor = _drawDepth = _resolveColor = _resolveDepth = 0;
}

void RenderTarget::Resize(int width, int height, int samples) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  GLint maxSamples = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  samples = std::clamp(samples, 1, std::max(1, static_cast<int>(maxSamples)));
  if (width == _width && height == _height && samples == _samples && _resolveFbo) return;
  Release();
  _width = width;
  _height = height;
  _samples = samples;
  _resolveColor = MakeRenderbuffer(GL_RGBA8, width, height, 1);
  if (samples > 1) {
    _drawColor = MakeRenderbuffer(GL_RGBA8, width, height, samples);
    _drawDepth = MakeRenderbuffer(GL_DEPTH_COMPONENT24, width, height, samples);
    _drawFbo = MakeFramebuffer(_drawColor, _drawDepth);
    _resolveFbo = MakeFramebuffer(_resolveColor, 0);
  } else {
    _resolveDepth = MakeRenderbuffer(GL_DEPTH_COMPONENT24, width, height, 1);
    _resolveFbo = MakeFramebuffer(_resolveColor, _resolveDepth);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::BindForDrawing() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _drawFbo ? _drawFbo : _resolveFbo);
  glViewport(0, 0, _width, _height);
}

void RenderTarget::Resolve() const {
  if (!_drawFbo) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFbo);
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::BlitToWindow(int windowWidth, int windowHeight) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<uint8_t> RenderTarget::ReadPixels() const {
  std::vector<uint8_t> pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // GL's rows start at the bottom.
  const size_t row = static_cast<size_t>(_width) * 4;
  std::vector<uint8_t> flipped(pixels.size());
  for (int y = 0; y < _height; ++y)
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row), row,
                flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(_height - 1 - y) * row));
  return flipped;
}

}  // namespace render
