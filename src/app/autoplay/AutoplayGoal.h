#pragma once

#include <string>

#include <glm/glm.hpp>

namespace app {

// Somewhere the autoplay player wants to stand, and why. Kinds are in the order the player wants them:
// a goal of an earlier kind is worth leaving a later one for.
struct AutoplayGoal {
  enum class Kind {
    Elevator,   // the gym-list spot of a bought elevator: on to the next gym
    Buy,        // a buy or upgrade spot the wallet pays in full
    PileToBuy,  // a cash pile whose cash makes the next purchase affordable
    Clean,      // a used machine
    Cabin,      // a cabin waiting for the towel the player carries
    Towel,      // a towel pile, for a cabin that waits
    Desk,       // the reception desk while a customer waits to check in
    Pile,       // any pile with cash on it
  };

  Kind kind = Kind::Pile;
  glm::vec3 target{0.0f};
  // Close enough on the floor for the item to hold the player for sure, and the item's own radius (where
  // the player stops when something in the way lets it come no nearer).
  float reach = 0.5f;
  float radius = 0.5f;
  // What the goal is about, to follow it from frame to frame and to give it up when it cannot be reached.
  std::string key;
};

}  // namespace app
