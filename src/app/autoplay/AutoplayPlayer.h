#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayGoal.h"
#include "app/autoplay/AutoplayStick.h"
#include "app/autoplay/AutoplayWorld.h"
#include "engine/input/IInputSource.h"

namespace app {

// --autoplay: a player that plays the game through its input queue, in place of a replay. Each frame it
// reads the state dump, picks a goal (AutoplayPlanner), walks there with the joystick along a navmesh
// path, lets go so the player works what stands there, and presses the buttons of the screens that wait
// for it. It calls no game code and keeps no clock of its own, so a run with a fixed --seed and --dt
// is the same every time.
class AutoplayPlayer : public engine::IInputSource {
 public:
  void TakeFrame(int64_t frame, std::vector<engine::InputEvent>& events) override;

  // What the player does with the world of this frame at that simulated time; the events it makes.
  void Play(const AutoplayWorld& world, double now, std::vector<engine::InputEvent>& events);

 private:
  struct Walk {
    AutoplayGoal goal;
    double since = 0.0;
    double pathAt = -1.0;
    std::vector<glm::vec3> path;
    float closest = 1e9f;  // the nearest it came, to tell a stuck walk
    double closerAt = 0.0;
  };

  void PressScreen(const AutoplayWorld& world, double now, std::vector<engine::InputEvent>& events);
  std::optional<AutoplayGoal> Choose(const AutoplayWorld& world, double now) const;
  bool WorthLeavingWork(const AutoplayWorld& world, const AutoplayGoal& best, double now) const;
  static std::vector<glm::vec3> ApproachPath(const glm::vec3& from, const AutoplayGoal& goal);
  void WalkTo(const AutoplayWorld& world, double now, std::vector<engine::InputEvent>& events);
  bool LetGoOfAnUnfeltPress(const AutoplayWorld& world, double now, std::vector<engine::InputEvent>& events);

  AutoplayStick _stick;
  std::optional<Walk> _walk;
  // Goals given up (not reached in time), by key, until that time.
  std::map<std::string, double> _blocked;
  // Gyms whose gym list offers no gym further on: their elevator is not taken again.
  std::set<int> _lastGyms;
  int _hotel = 0;
  // The item state the player works in, since when, and the wallet then.
  std::string _workState;
  double _workSince = 0.0;
  int64_t _workCash = 0;
  double _pressedAt = 0.0;
  double _screenSeen = -1.0;
  double _lastTap = -1.0;
};

}  // namespace app
