// Preloaded into the game (LD_PRELOAD) by bench/swap-intervals: wraps SDL_GL_SwapWindow and writes the
// monotonic time at which each swap returned, in nanoseconds, one a line, to $GYMKEEPER_SWAP_STAMPS. That
// is the moment the display has the frame, whatever the game's own loop believes.
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

struct SDL_Window;

namespace {

using Swap = void (*)(SDL_Window*);

FILE* StampFile() {
  static FILE* file = [] {
    const char* path = std::getenv("GYMKEEPER_SWAP_STAMPS");
    return path ? std::fopen(path, "w") : nullptr;
  }();
  return file;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  static const Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  real(window);
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // Buffered: a line costs the frame nothing measurable; the buffer is flushed when the process exits.
  if (FILE* file = StampFile())
    std::fprintf(file, "%lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
}
