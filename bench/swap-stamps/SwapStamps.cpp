// Preloaded into the desktop game (LD_PRELOAD) by bench/swap-intervals and bench/web/page-bench: notes each
// buffer swap as the display gets it, whatever the game's own loop believes. One line per
// SDL_GL_SwapWindow, written to $GYMKEEPER_SWAP_STAMPS:
//   <monotonic ns when the swap returned> <ns the swapping thread slept since its last swap> <wall µs then>
// The sleep is the frame limiter's wait (clock_nanosleep, nanosleep) on the thread that swaps; the rest of
// the time between two swaps is the frame's work. The wall clock is the one the game's log stamps its lines
// with, so a bench can find a logged moment among the swaps.
#include <dlfcn.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

struct SDL_Window;

namespace {

thread_local int64_t gSlept = 0;  // this thread's sleep since its last swap

int64_t Now(clockid_t clock = CLOCK_MONOTONIC) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<int64_t>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

FILE* StampFile() {
  static FILE* file = [] {
    const char* path = std::getenv("GYMKEEPER_SWAP_STAMPS");
    return path ? std::fopen(path, "w") : nullptr;
  }();
  return file;
}

template <class Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Times a sleep of the calling thread into its count.
template <class Sleep>
int Slept(Sleep&& sleep) {
  const int64_t start = Now();
  const int result = sleep();
  gSlept += Now() - start;
  return result;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  static const auto real = Next<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
  real(window);
  const int64_t at = Now();
  const int64_t wall = Now(CLOCK_REALTIME) / 1000;
  // A line a frame, flushed at once: a run stopped by a signal keeps every swap it showed.
  if (FILE* file = StampFile()) {
    std::fprintf(file, "%lld %lld %lld\n", static_cast<long long>(at), static_cast<long long>(gSlept),
                 static_cast<long long>(wall));
    std::fflush(file);
  }
  gSlept = 0;
}

extern "C" int clock_nanosleep(clockid_t clock, int flags, const timespec* until, timespec* left) {
  static const auto real = Next<int (*)(clockid_t, int, const timespec*, timespec*)>("clock_nanosleep");
  return Slept([&] { return real(clock, flags, until, left); });
}

extern "C" int nanosleep(const timespec* span, timespec* left) {
  static const auto real = Next<int (*)(const timespec*, timespec*)>("nanosleep");
  return Slept([&] { return real(span, left); });
}
