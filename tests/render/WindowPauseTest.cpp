// The window backend's pause; only builds that have the backend compile it.
#ifdef GYMKEEPER_HAS_WINDOW

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "render/WindowPause.h"
#include "tests/support/TestWorld.h"

namespace render {
namespace {

// Hears the app's pauses as every component does.
class PauseListener : public engine::Component {
 public:
  void OnApplicationPause(bool paused) override { heard.push_back(paused); }
  // Calls are kept in the order they came, so a pause sent twice shows as two trues in a row.
  std::vector<bool> heard;
};

// Each case feeds its events to a fresh WindowPause and compares the whole list of calls, so a
// doubled call fails just like a missing one. Minimising sends both focus lost and minimised, yet
// only one true may be heard, and restored followed by focus gained gives only one false.
TEST(WindowPause, HidingMinimisingOrLosingFocusPausesTheAppAndComingBackResumesItOnce) {
  struct Case {
    const char* what;
    std::vector<SDL_WindowEventID> events;
    std::vector<bool> heard;
  };
  const std::vector<Case> cases = {
      {"minimised and restored",
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
        SDL_WINDOWEVENT_FOCUS_GAINED},
       {true, false}},
      {"hidden and shown", {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, {true, false}},
      {"another window focused, then this one",
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST},
       {true, false, true}},
      {"a window opening resumes nothing", {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_FOCUS_GAINED}, {}},
      {"moving, sizing and the pointer say nothing",
       {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_RESIZED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_EXPOSED,
        SDL_WINDOWEVENT_ENTER, SDL_WINDOWEVENT_LEAVE, SDL_WINDOWEVENT_CLOSE},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TestWorld world;
    // The listener joins the scene before the first event, or it would miss the calls made until
    // then.
    auto* listener = world.LoadEmpty().CreateRoot("App")->AddComponent<PauseListener>();
    WindowPause pause;
    for (const SDL_WindowEventID id : c.events) {
      SDL_WindowEvent event{};
      event.type = SDL_WINDOWEVENT;
      event.event = static_cast<Uint8>(id);
      pause.Handle(event, world.engine);
    }
    EXPECT_EQ(listener->heard, c.heard);
    // The last call heard is the state left behind: {true, false, true} ends paused, while an
    // empty list means the app was never paused.
    EXPECT_EQ(pause.paused(), !c.heard.empty() && c.heard.back());
  }
}

}  // namespace
}  // namespace render

#endif
