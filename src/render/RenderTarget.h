#pragma once

#include <cstdint>
#include <vector>

#include "render/GlApi.h"

namespace render {

// The frame the scene and the UI are drawn into: a multisampled colour + depth buffer to draw the scene
// into and a single-sampled frame that the UI is drawn over, the window shows and screenshots read. The
// scene is multisampled in bands of rows, one after the other, through one band-sized buffer: the samples
// of the game's whole 540x960 window at 4x take 16.6 MB for the same picture that four bands of 240 rows
// draw in 4.1. (Each band draws only what falls in its rows, and Mesa's software renderer draws four such
// bands in no more time than one.) Without multisampling the scene is drawn straight into the
// single-sampled frame, in one band. At the window's own size the single-sampled frame is the window's
// back buffer (UseWindow): the bands resolve straight into it, or the scene is drawn straight into it,
// which saves a frame-sized buffer (2 MB at 540x960, 16 MB of colour + depth at 1080x1920) and the copy of
// every frame to the window. Elsewhere (a fixed render size, Resize) it is a buffer of its own.
class RenderTarget {
 public:
  // The most samples one band holds: a quarter of the game's own 540x960 window at 4x.
  static constexpr int64_t kSamplesPerBand = 540 * 240 * 4;

  // The samples the game draws a frame of that size with: 4 where a pixel is large enough for stepped
  // edges to show (the game's own 540x960 window), 1 from a phone's full 1080x1920 on, whose pixels are too
  // small for them, and where 4 samples would take more than twice the frame time.
  static int SamplesFor(int width, int height);

  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // (Re)allocates for the size; samples is clamped to what the driver offers (1 turns MSAA off).
  void Resize(int width, int height, int samples);
  // From now on the frame is the window's back buffer, of that size: with samples > 1 (clamped to what the
  // driver offers) the scene is multisampled in bands that resolve into it, with 1 it is drawn straight
  // into it (the window needs a depth buffer then). In a browser the page's drawing buffer may be
  // multisampled itself, which nothing can resolve into: there the multisampled frame keeps a buffer of
  // its own.
  void UseWindow(int width, int height, int samples = 1);
  // Whether the frame is drawn into the window's back buffer (not copied there).
  bool drawsIntoWindow() const { return _intoWindow; }
  int width() const { return _width; }
  int height() const { return _height; }
  int samples() const { return _samples; }
  int bands() const { return _bands; }
  int bandHeight() const { return _bandHeight; }

  // Binds the buffer that draws band `band` (0 is the bottom one) with a viewport that places the band's
  // rows of the whole frame in it; what falls outside the band is clipped away.
  void BindBand(int band) const;
  // Resolves the band just drawn into its rows of the single-sampled frame.
  void ResolveBand(int band) const;
  // Binds the single-sampled frame, whole, to draw over what the bands resolved into it.
  void BindResolved() const;
  // Copies the resolved frame to the window's framebuffer (letterboxing is not needed: same size); nothing
  // to do when the frame is drawn there.
  void BlitToWindow(int windowWidth, int windowHeight) const;
  // RGBA rows of the resolved frame, top row first (the way image files store them). Drawing into the
  // window, these are its back buffer's: read them before the frame is shown, after which it is undefined.
  std::vector<uint8_t> ReadPixels() const;

 private:
  void Release();
  int ClampSamples(int samples);
  // Makes the band-sized multisampled buffer that draws a frame of the current size and samples.
  void MakeBands();

  int _width = 0;
  int _height = 0;
  int _samples = 1;
  // The driver's most samples a pixel, asked once: in a browser the question waits for the GPU process to
  // finish every frame drawn before it, which asked each frame would stall every frame.
  int _maxSamples = 0;
  int _bands = 1;
  int _bandHeight = 0;
  bool _intoWindow = false;
  GLuint _drawFbo = 0;
  GLuint _drawColor = 0;
  GLuint _drawDepth = 0;
  GLuint _resolveFbo = 0;
  GLuint _resolveColor = 0;
  GLuint _resolveDepth = 0;
};

}  // namespace render
