// Preloaded into the windowed game by bench/hitch-run: notes the wall-clock time of every buffer swap, the
// moment a frame reaches the display, and writes them (microseconds since the epoch, one a line) to the
// file $GYMKEEPER_SWAP_TIMES names when the process exits. The wall clock, because the game's log stamps
// are on it and the script finds the first gym frame through them.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { kMostSwaps = 1 << 16 };  // 18 minutes at 60 frames a second, more than any run of the script
static long long gSwaps[kMostSwaps];
static int gCount;

static long long NowMicroseconds(void) {
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return (long long)now.tv_sec * 1000000LL + now.tv_nsec / 1000;
}

static void WriteSwaps(void) {
  const char* path = getenv("GYMKEEPER_SWAP_TIMES");
  FILE* out = path ? fopen(path, "w") : NULL;
  if (!out) return;
  for (int i = 0; i < gCount; ++i) fprintf(out, "%lld\n", gSwaps[i]);
  fclose(out);
}

void SDL_GL_SwapWindow(void* window) {
  static void (*swap)(void*);
  if (!swap) {
    swap = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    atexit(WriteSwaps);
  }
  swap(window);
  if (gCount < kMostSwaps) gSwaps[gCount++] = NowMicroseconds();
}
