/*
 * Manages the framebuffers a frame is drawn into and the one that receives the finished picture.
 * With several samples, the frame is drawn band by band through one multisampled buffer, and each
 * band must be resolved before the next one reuses it. With one sample, _drawFbo is 0 and drawing
 * goes straight to the resolved framebuffer. UseWindow or Resize comes first, then BindBand and
 * ResolveBand around the drawing of each band, then BlitToWindow or ReadPixels. A current GL
 * context is needed throughout, also for the destructor.
 */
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

// A depth of 0 leaves out the depth attachment, which a framebuffer that only receives blits does
// not need. The new framebuffer stays bound, so UseWindow and Resize bind 0 once they have built
// theirs.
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

int RenderTarget::SamplesFor(int width, int height) {
  constexpr int kMostRowsAntialiased = 720;  // of the frame's shorter side
  // 1280x720 gets 4 samples in either orientation, 1920x1080 gets 1.
  return std::min(width, height) > kMostRowsAntialiased ? 1 : 4;
}

RenderTarget::~RenderTarget() {
  Release();
}

void RenderTarget::Release() {
  const GLuint fbos[] = {_drawFbo, _resolveFbo};
  const GLuint buffers[] = {_drawColor, _drawDepth, _resolveColor, _resolveDepth};
  // GL ignores names that are 0, so this also works when only some of the buffers were made, or
  // none.
  glDeleteFramebuffers(2, fbos);
  glDeleteRenderbuffers(4, buffers);
  _drawFbo = _resolveFbo = _drawColor = _drawDepth = _resolveColor = _resolveDepth = 0;
  _intoWindow = false;
}

int RenderTarget::ClampSamples(int samples) {
  // 0 means the limit has not been asked for yet; it is queried once and then kept.
  if (_maxSamples == 0) {
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    _maxSamples = std::max(1, static_cast<int>(maxSamples));
  }
  return std::clamp(samples, 1, _maxSamples);
}

void RenderTarget::MakeBands() {
  const int64_t frameSamples = static_cast<int64_t>(_width) * _height * _samples;
  // Rounded up, so that no band exceeds the sample budget by a partial remainder, and limited to
  // one band per row.
  _bands =
      static_cast<int>(std::min<int64_t>((frameSamples + kSamplesPerBand - 1) / kSamplesPerBand, _height));
  // Rounded up so that the bands cover the whole height: 720 rows in 7 bands give 103 rows each,
  // with 102 left for the last.
  _bandHeight = (_height + _bands - 1) / _bands;
  _drawColor = MakeRenderbuffer(GL_RGBA8, _width, _bandHeight, _samples);
  _drawDepth = MakeRenderbuffer(GL_DEPTH_COMPONENT24, _width, _bandHeight, _samples);
  _drawFbo = MakeFramebuffer(_drawColor, _drawDepth);
}

void RenderTarget::UseWindow(int width, int height, int samples) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  samples = ClampSamples(samples);
  // Here the picture goes into a framebuffer of its own, and BlitToWindow has to copy it to the
  // window.
  if (GlApi::kEmbedded && samples > 1) {
    Resize(width, height, samples);
    return;
  }
  if (_intoWindow && width == _width && height == _height && samples == _samples) return;
  Release();
  _width = width;
  _height = height;
  _samples = samples;
  _bands = 1;
  _bandHeight = height;
  // Set after Release, which clears it.
  _intoWindow = true;  // _resolveFbo stays 0: the window's framebuffer
  if (samples > 1) MakeBands();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::Resize(int width, int height, int samples) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  samples = ClampSamples(samples);
  // UseWindow leaves _resolveFbo at 0, so a window target of the same size and samples is still
  // rebuilt here.
  if (width == _width && height == _height && samples == _samples && _resolveFbo) return;
  Release();
  _width = width;
  _height = height;
  _samples = samples;
  _bands = 1;
  _bandHeight = height;
  _resolveColor = MakeRenderbuffer(GL_RGBA8, width, height, 1);
  if (samples > 1) {
    MakeBands();
    _resolveFbo = MakeFramebuffer(_resolveColor, 0);
  } else {
    _resolveDepth = MakeRenderbuffer(GL_DEPTH_COMPONENT24, width, height, 1);
    _resolveFbo = MakeFramebuffer(_resolveColor, _resolveDepth);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::BindBand(int band) const {
  if (!_drawFbo) {
    BindResolved();
    return;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _drawFbo);
  // The viewport keeps the full frame's size, so the same projection serves every band, and is
  // shifted down to bring the band's rows into the buffer. With bands of 103 rows, band 2 starts
  // at -206 and frame row 206 lands on buffer row 0.
  glViewport(0, -band * _bandHeight, _width, _height);
}

void RenderTarget::ResolveBand(int band) const {
  if (!_drawFbo) return;
  const int bottom = band * _bandHeight;
  // The last band may be shorter: with 720 rows and bands of 103, band 6 starts at 618 and copies
  // 102. Source and destination have equal sizes, as a multisample resolve requires.
  const int rows = std::min(_bandHeight, _height - bottom);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFbo);
  glBlitFramebuffer(0, 0, _width, rows, 0, bottom, _width, bottom + rows, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::BindResolved() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _resolveFbo);
  glViewport(0, 0, _width, _height);
}

void RenderTarget::BlitToWindow(int windowWidth, int windowHeight) const {
  if (_intoWindow) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The source has one sample per pixel by now, so the blit may also scale it to the window's
  // size.
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<uint8_t> RenderTarget::ReadPixels() const {
  std::vector<uint8_t> pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFbo);
  // The back buffer's content is undefined after a swap, so a window picture has to be read before
  // it.
  if (_intoWindow) glReadBuffer(GL_BACK);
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
