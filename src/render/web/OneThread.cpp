// A page runs the game on one thread: a WebAssembly build with threads needs a cross-origin isolated page
// over HTTPS, which a phone opening the game from a computer on its network does not have. The few places
// that hand work to a worker (the content check while the window opens, the dependency check's answer,
// the sounds made at start) start it and wait for it, so here a thread runs its work to the end as it is
// started, on the caller's thread, and joining it only hands back its result.
#include <pthread.h>

#include <cerrno>
#include <map>

namespace {

// A started thread's result, kept until it is joined or detached.
std::map<pthread_t, void*>& Results() {
  static std::map<pthread_t, void*> results;
  return results;
}

pthread_t NextId() {
  static unsigned long next = 0;
  return reinterpret_cast<pthread_t>(++next);
}

}  // namespace

extern "C" {

int pthread_create(pthread_t* thread, const pthread_attr_t*, void* (*start)(void*), void* argument) {
  const pthread_t id = NextId();
  *thread = id;
  Results()[id] = start(argument);
  return 0;
}

int pthread_join(pthread_t thread, void** result) {
  const auto found = Results().find(thread);
  if (found == Results().end()) return ESRCH;
  if (result) *result = found->second;
  Results().erase(found);
  return 0;
}

int pthread_detach(pthread_t thread) {
  return Results().erase(thread) == 1 ? 0 : ESRCH;
}
}
