// Preloaded into the desktop game by bench/web/versus-desktop: notes each buffer swap as the display gets
// it, so the desktop's frames are measured where the browser's are, at the frame handed over to be shown.
// One line per SDL_GL_SwapWindow, written to $GYMKEEPER_SWAP_TIMES:
//   <monotonic ns when the swap returned> <ns the swapping thread slept since the last swap>
// The sleep is the frame limiter's wait (clock_nanosleep, nanosleep) on the thread that swaps; the rest of
// the time between two swaps is the frame's work.
//   cc -shared -fPIC -O2 -o swap-times.so swap-times.c -ldl
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static __thread int64_t slept;  // this thread's sleep since its last swap
static FILE* out;

static int64_t Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (int64_t)t.tv_sec * 1000000000 + t.tv_nsec;
}

void SDL_GL_SwapWindow(void* window) {
  static void (*swap)(void*);
  if (!swap) swap = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  swap(window);
  if (!out) {
    const char* path = getenv("GYMKEEPER_SWAP_TIMES");
    out = fopen(path ? path : "/dev/null", "w");
    if (!out) abort();
  }
  fprintf(out, "%lld %lld\n", (long long)Now(), (long long)slept);
  fflush(out);
  slept = 0;
}

int clock_nanosleep(clockid_t clock, int flags, const struct timespec* until, struct timespec* left) {
  static int (*sleep)(clockid_t, int, const struct timespec*, struct timespec*);
  if (!sleep)
    sleep = (int (*)(clockid_t, int, const struct timespec*, struct timespec*))dlsym(RTLD_NEXT,
                                                                                     "clock_nanosleep");
  const int64_t start = Now();
  const int result = sleep(clock, flags, until, left);
  slept += Now() - start;
  return result;
}

int nanosleep(const struct timespec* span, struct timespec* left) {
  static int (*sleep)(const struct timespec*, struct timespec*);
  if (!sleep) sleep = (int (*)(const struct timespec*, struct timespec*))dlsym(RTLD_NEXT, "nanosleep");
  const int64_t start = Now();
  const int result = sleep(span, left);
  slept += Now() - start;
  return result;
}
