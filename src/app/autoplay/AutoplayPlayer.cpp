#include "app/autoplay/AutoplayPlayer.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/AutoplayPlanner.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshPath.h"
#include "game/flow/StateDump.h"

namespace app {

namespace {

using Kind = AutoplayGoal::Kind;

constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 1.0f / kRadToDeg;
// The joystick's straight-up direction walks the camera rig's yaw plus this.
constexpr float kStickYawOffset = 45.0f;
// A screen is pressed once it has popped in, and not faster than a person would.
constexpr double kScreenSettle = 1.0;
constexpr double kTapEvery = 1.0;
// A walk that has come no nearer for this long is stuck; its goal rests for a while.
constexpr double kStuckAfter = 6.0;
constexpr double kBlockedFor = 30.0;
constexpr float kProgress = 0.2f;
constexpr double kReplanEvery = 0.5;
// A walk that has come no nearer for this long stands as near as it gets: within the item's radius
// (by this share) it has arrived.
constexpr double kNoNearer = 0.5;
constexpr float kWithinRadius = 0.97f;
// Sides tried around a goal whose nearest floor is out of reach, and how far out.
constexpr int kApproachSides = 8;
constexpr float kApproachShare = 0.8f;
// A held stick walks the player within this.
constexpr double kPressTaken = 0.5;
// Corners this close are passed.
constexpr float kCornerPassed = 0.3f;
// Paying in that lets no cash go for this long is paying into nothing (a spot that waits for a level).
constexpr double kIdlePayment = 2.0;

bool Free(const std::string& state) {
  return state == "PlayerIdleState" || state == "PlayerWalkState" || state == "PlayerPauseState";
}

int NextGymButton(const AutoplayWorld::Screen& screen, int hotel, const AutoplayWorld::Button** found) {
  int best = 0;
  for (const AutoplayWorld::Button& button : screen.buttons) {
    if (button.name.rfind("Hotel", 0) != 0) continue;
    const int gym = std::atoi(button.name.c_str() + 5);
    if (gym > hotel && (best == 0 || gym < best)) {
      best = gym;
      *found = &button;
    }
  }
  return best;
}

}  // namespace

void AutoplayPlayer::TakeFrame(int64_t, std::vector<engine::InputEvent>& events) {
  const auto world = AutoplayWorld::Read(Game::StateDump::OfLiveGame().root());
  if (!world) {
    _stick.Release(events);
    _walk.reset();
    return;
  }
  Play(*world, engine::Time::timeAsDouble(), events);
}

void AutoplayPlayer::Play(const AutoplayWorld& world, double now, std::vector<engine::InputEvent>& events) {
  if (world.hotel != _hotel) {
    _hotel = world.hotel;
    _walk.reset();
    _blocked.clear();
    _screenSeen = -1.0;
  }
  if (!world.screens.empty()) {
    _walk.reset();
    PressScreen(world, now, events);
    return;
  }
  _screenSeen = -1.0;

  const std::optional<AutoplayGoal> best = Choose(world, now);
  if (!Free(world.playerState)) {
    if (world.playerState != _workState || world.cash != _workCash) {
      _workState = world.playerState;
      _workCash = world.cash;
      _workSince = now;
    }
    if (!best || !WorthLeavingWork(world, *best, now)) {
      _stick.Release(events);
      _walk.reset();
      return;
    }
    _walk = Walk{*best, now, -1.0, {}, 1e9f, now};
  } else {
    _workState.clear();
    if (_walk) {
      const auto goals = AutoplayPlanner::Goals(world, !_lastGyms.contains(world.hotel));
      const auto same = std::find_if(goals.begin(), goals.end(),
                                     [&](const AutoplayGoal& goal) { return goal.key == _walk->goal.key; });
      if (same == goals.end())
        _walk.reset();
      else if (best && best->kind < _walk->goal.kind)
        _walk = Walk{*best, now, -1.0, {}, 1e9f, now};
      else
        _walk->goal = *same;
    }
    if (!_walk && best) _walk = Walk{*best, now, -1.0, {}, 1e9f, now};
  }
  if (!_walk) {
    _stick.Release(events);
    return;
  }
  WalkTo(world, now, events);
}

std::optional<AutoplayGoal> AutoplayPlayer::Choose(const AutoplayWorld& world, double now) const {
  for (const AutoplayGoal& goal : AutoplayPlanner::Goals(world, !_lastGyms.contains(world.hotel))) {
    const auto blocked = _blocked.find(goal.key);
    if (blocked == _blocked.end() || blocked->second <= now) return goal;
  }
  return std::nullopt;
}

// Work is finished where it was begun, except at the desk, which a better goal is worth leaving (the
// check-in keeps its countdown), and at a spot that takes no more cash.
bool AutoplayPlayer::WorthLeavingWork(const AutoplayWorld& world, const AutoplayGoal& best,
                                      double now) const {
  if (world.playerState == "PlayerReceptionState") return best.kind < Kind::Desk;
  if (world.playerState == "PlayerOnItemState") return world.cash == 0 || now - _workSince > kIdlePayment;
  return false;
}

void AutoplayPlayer::WalkTo(const AutoplayWorld& world, double now, std::vector<engine::InputEvent>& events) {
  Walk& walk = *_walk;
  const float distance = FloorDistance(world.player, walk.goal.target);
  const bool noNearer = now - walk.closerAt > kNoNearer;
  // Near the goal but held by the work it leaves (a spot overlapping a pile's edge), it is not there: a
  // player at work collects nothing. It walks on toward the goal's middle.
  const bool held = !Free(world.playerState);
  if (!held && (distance < walk.goal.reach || (distance < walk.goal.radius * kWithinRadius && noNearer))) {
    // A player paused where it stands (a purchase just completed there) works nothing until it walks:
    // a touch of the stick wakes it, then it is let go.
    if (world.playerState == "PlayerPauseState") {
      if (!LetGoOfAnUnfeltPress(world, now, events)) _stick.Steer({0.0f, 1.0f}, events);
      return;
    }
    // There: let go, and the player works what holds it.
    _stick.Release(events);
    walk.closerAt = now;
    return;
  }
  if (distance < walk.closest - kProgress) {
    walk.closest = distance;
    walk.closerAt = now;
  } else if (now - walk.closerAt > kStuckAfter) {
    _blocked[walk.goal.key] = now + kBlockedFor;
    _walk.reset();
    _stick.Release(events);
    return;
  }
  if (LetGoOfAnUnfeltPress(world, now, events)) return;
  if (walk.pathAt < 0.0 || now - walk.pathAt >= kReplanEvery) {
    walk.path = ApproachPath(world.player, walk.goal);
    walk.pathAt = now;
  }
  glm::vec3 next = walk.path.empty() ? walk.goal.target : walk.path.back();
  for (const glm::vec3& corner : walk.path)
    if (FloorDistance(corner, world.player) > kCornerPassed) {
      next = corner;
      break;
    }
  const glm::vec3 way = next - world.player;
  // The stick's angle from straight up is the walking yaw less the rig's yaw and the stick's offset.
  const float yaw = std::atan2(way.x, way.z) * kRadToDeg;
  const float angle = (yaw - world.cameraYaw - kStickYawOffset) * kDegToRad;
  _stick.Steer({std::sin(angle), std::cos(angle)}, events);
}

// A press the stick did not take, or lost (it was switched off a while: stars flew, or a screen had it),
// leaves the player standing, and a thumb held still tells the stick nothing more: let go, to press
// again.
bool AutoplayPlayer::LetGoOfAnUnfeltPress(const AutoplayWorld& world, double now,
                                          std::vector<engine::InputEvent>& events) {
  if (!_stick.held()) _pressedAt = now;
  if (world.playerState == "PlayerWalkState" || now - _pressedAt <= kPressTaken) return false;
  _stick.Release(events);
  return true;
}

// The path to the goal, or, when the floor nearest the goal is not within reach of it (a machine is
// approached from its long side), to the side of it that is.
std::vector<glm::vec3> AutoplayPlayer::ApproachPath(const glm::vec3& from, const AutoplayGoal& goal) {
  std::vector<glm::vec3> best = engine::NavMeshPath::Corners(from, goal.target);
  float bestGap = best.empty() ? 1e9f : FloorDistance(best.back(), goal.target);
  if (bestGap < goal.reach) return best;
  for (int side = 0; side < kApproachSides; ++side) {
    const float angle = static_cast<float>(side) * 6.2831853f / static_cast<float>(kApproachSides);
    const glm::vec3 beside =
        goal.target + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * (goal.reach * kApproachShare);
    std::vector<glm::vec3> path = engine::NavMeshPath::Corners(from, beside);
    if (path.empty()) continue;
    const float gap = FloorDistance(path.back(), goal.target);
    if (gap < bestGap - 0.01f) {
      best = std::move(path);
      bestGap = gap;
    }
  }
  return best;
}

void AutoplayPlayer::PressScreen(const AutoplayWorld& world, double now,
                                 std::vector<engine::InputEvent>& events) {
  _stick.Release(events);
  if (_screenSeen < 0.0) _screenSeen = now;
  if (now - _screenSeen < kScreenSettle || now - _lastTap < kTapEvery) return;
  const AutoplayWorld::Screen& screen = world.screens.front();
  const AutoplayWorld::Button* press = nullptr;
  if (screen.name == "HotelsHud") {
    // On to the next gym; from the last one, close the list and stay.
    if (NextGymButton(screen, world.hotel, &press) == 0) {
      _lastGyms.insert(world.hotel);
      for (const AutoplayWorld::Button& button : screen.buttons)
        if (button.name == "Close") press = &button;
    }
  } else if (!screen.buttons.empty()) {
    // Any other screen: what it offers first.
    press = &screen.buttons.front();
  }
  if (press == nullptr) return;
  _stick.Tap(press->position, events);
  _lastTap = now;
}

}  // namespace app
