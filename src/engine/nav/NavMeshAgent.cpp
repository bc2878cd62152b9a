#include "engine/nav/NavMeshAgent.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/nav/WalkCorridor.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Rotation.h"

namespace engine {
namespace {

constexpr int kMaxPathPolys = 256;
// How far around its node an agent looks for the mesh when it is placed (enabled, warped, moved).
constexpr float kPlaceReach = 2.0f;
// How far around a destination the mesh is searched: a target well off the floor still finds it. The
// search looks in a small box first, which is all an ordinary target on the floor needs.
constexpr float kDestinationReach = 50.0f;
constexpr float kDestinationNearReach = 2.0f;
constexpr float kArrived = 0.001f;

const float* Raw(const glm::vec3& v) {
  return &v.x;
}

// The polygon nearest the target within kDestinationReach, as one wide query finds it. A polygon the
// small box misses lies at least the box's half-size away from the target, or the climb less straight
// above or below it, by the query's measure: a polygon found in the small box nearer than that (with
// room for rounding) is the nearest of the wide box too.
bool FindDestinationPoly(dtNavMeshQuery& query, const dtQueryFilter& filter, const glm::vec3& target,
                         float climb, dtPolyRef& ref, glm::vec3& nearest) {
  const glm::vec3 near(kDestinationNearReach);
  if (dtStatusSucceed(query.findNearestPoly(Raw(target), Raw(near), &filter, &ref, &nearest.x)) && ref) {
    const float sure = kDestinationNearReach - climb - 0.01f;
    if (sure > 0.0f && glm::dot(nearest - target, nearest - target) < sure * sure) return true;
  }
  const glm::vec3 wide(kDestinationReach);
  ref = 0;
  return dtStatusSucceed(query.findNearestPoly(Raw(target), Raw(wide), &filter, &ref, &nearest.x)) && ref;
}
glm::vec3 Vec(const float* v) {
  return {v[0], v[1], v[2]};
}

}  // namespace

NavMeshAgent::NavMeshAgent() : _corridor(std::make_unique<WalkCorridor>(kMaxPathPolys)) {}

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::Register(ComponentRegistry& registry) {
  registry.Register<NavMeshAgent>("NavMeshAgent")
      .Field("speed", &NavMeshAgent::speed)
      .Field("angularSpeed", &NavMeshAgent::angularSpeed)
      .Field("acceleration", &NavMeshAgent::acceleration)
      .Field("radius", &NavMeshAgent::radius)
      .Field("height", &NavMeshAgent::height)
      .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
      .Field("updateRotation", &NavMeshAgent::updateRotation);
}

void NavMeshAgent::WriteNode(const glm::vec3& position) {
  node().SetPosition(position);
  _lastPosition = node().position();
}

bool NavMeshAgent::Refresh() {
  if (!isActiveAndEnabled()) return false;
  if (!_world) _world = &NavMeshWorld::Instance();
  _world->Sync();
  const glm::vec3 position = node().position();
  if (_world->version() == _meshVersion && position == _lastPosition) return _onMesh;
  _meshVersion = _world->version();
  if (!Place(position)) {
    _onMesh = false;
    _hasPath = false;
    _velocity = glm::vec3(0.0f);
    _lastPosition = position;
    return false;
  }
  if (_hasPath && !Plan()) _hasPath = false;
  return true;
}

bool NavMeshAgent::Place(const glm::vec3& near) {
  dtNavMeshQuery* query = _world->query();
  if (!query) return false;
  const glm::vec3 reach(kPlaceReach, height, kPlaceReach);
  dtPolyRef ref = 0;
  glm::vec3 nearest;
  if (dtStatusFailed(query->findNearestPoly(Raw(near), Raw(reach), &_world->filter(), &ref, &nearest.x)) ||
      !ref)
    return false;
  _corridor->MeshChanged();
  _corridor->Reset(ref, Raw(nearest));
  CorridorChanged();
  _onMesh = true;
  WriteNode(nearest);
  return true;
}

// Plans from where the agent stands to the mesh point nearest the requested target. When that point
// cannot be reached (behind a closed wall), the path ends at the reachable point closest to it.
bool NavMeshAgent::Plan() {
  dtNavMeshQuery* query = _world->query();
  const dtQueryFilter* filter = &_world->filter();
  dtPolyRef endRef = 0;
  glm::vec3 end;
  if (!FindDestinationPoly(*query, *filter, _requested, _world->settings().agentClimb, endRef, end))
    return false;
  dtPolyRef path[kMaxPathPolys];
  int count = 0;
  const dtPolyRef startRef = _corridor->firstPoly();
  const dtStatus status =
      query->findPath(startRef, endRef, _corridor->position(), Raw(end), filter, path, &count, kMaxPathPolys);
  if (dtStatusFailed(status) || count == 0) return false;
  const bool partial = path[count - 1] != endRef;
  if (partial) query->closestPointOnPoly(path[count - 1], Raw(end), &end.x, nullptr);
  _corridor->SetCorridor(Raw(end), path, count);
  CorridorChanged();
  _destination = end;
  _status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  _hasPath = true;
  return true;
}

const NavMeshAgent::Corners& NavMeshAgent::CornersAhead() const {
  // After a rebuild the corridor's polygons may be gone until the agent's next refresh plans anew; until
  // then the corners last found stand.
  if (_cornersFresh || _world->version() != _meshVersion) return _corners;
  return SearchCorners(kCornersAhead);
}

const NavMeshAgent::Corners& NavMeshAgent::AllCorners() const {
  if ((_cornersFresh && _corners.whole) || _world->version() != _meshVersion) return _corners;
  return SearchCorners(kMaxCorners);
}

// A search that stops early finds the same first corners as a longer one: the string-pulling adds its
// corners one at a time in path order and only stops when the list is full (the gym's mesh has no
// off-mesh links, whose flags could otherwise change a corner already listed).
const NavMeshAgent::Corners& NavMeshAgent::SearchCorners(int maxCorners) const {
  Corners& corners = _corners;
  dtPolyRef polys[kMaxCorners];
  const WalkCorridor::CornerRun run =
      _corridor->FindCorners(corners.points, corners.flags, polys, maxCorners, *_world->query());
  corners.first = run.first;
  corners.count = run.count;
  corners.length = 0.0f;
  const float* from = _corridor->position();
  for (int i = 0; i < corners.count; ++i) {
    corners.length += dtVdist(from, corners.point(i));
    from = corners.point(i);
  }
  const bool endFound =
      corners.count > 0 && (corners.flags[corners.first + corners.count - 1] & DT_STRAIGHTPATH_END);
  corners.endInSight = corners.count == 0 || endFound;
  corners.whole = maxCorners == kMaxCorners || endFound;
  _cornersFresh = true;
  return corners;
}

void NavMeshAgent::MoveCorridorTo(const glm::vec3& target) {
  // The corridor's move looks up the floor's height under its new position itself. A move that changed
  // nothing (a push against a wall) leaves the corners as they were.
  if (_corridor->MovePosition(Raw(target), *_world->query(), _world->filter())) CorridorChanged();
  WriteNode(Vec(_corridor->position()));
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
  if (!Refresh()) return false;
  _requested = target;
  if (Plan()) return true;
  _hasPath = false;
  _status = NavMeshPathStatus::PathInvalid;
  return false;
}

void NavMeshAgent::ResetPath() {
  _hasPath = false;
  _velocity = glm::vec3(0.0f);
  _status = NavMeshPathStatus::PathComplete;
  if (_onMesh) {
    _corridor->Reset(_corridor->firstPoly(), _corridor->position());
    CorridorChanged();
  }
}

void NavMeshAgent::Move(const glm::vec3& offset) {
  if (!Refresh()) return;
  MoveCorridorTo(Vec(_corridor->position()) + offset);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
  if (!isActiveAndEnabled()) return false;
  Refresh();
  _hasPath = false;
  _velocity = glm::vec3(0.0f);
  _status = NavMeshPathStatus::PathComplete;
  _onMesh = Place(position);
  return _onMesh;
}

bool NavMeshAgent::isOnNavMesh() const {
  return _onMesh;
}
bool NavMeshAgent::hasPath() const {
  return _hasPath;
}
bool NavMeshAgent::pathPending() const {
  return false;  // paths are planned at once, in SetDestination
}
NavMeshPathStatus NavMeshAgent::pathStatus() const {
  return _status;
}
float NavMeshAgent::remainingDistance() const {
  return _hasPath ? AllCorners().length : 0.0f;
}
glm::vec3 NavMeshAgent::destination() const {
  return _destination;
}
glm::vec3 NavMeshAgent::velocity() const {
  return _velocity;
}

void NavMeshAgent::OnEnable() {
  _meshVersion = 0;
  _onMesh = false;
  _lastPosition = glm::vec3(NAN);
  Refresh();
}

void NavMeshAgent::OnDisable() {
  _onMesh = false;
  _hasPath = false;
  _velocity = glm::vec3(0.0f);
}

void NavMeshAgent::Update() {
  if (!Refresh()) return;
  if (!_hasPath || isStopped) {
    _velocity = glm::vec3(0.0f);
    return;
  }
  Steer(Time::deltaTime());
}

glm::vec3 NavMeshAgent::NextVelocity(const glm::vec3& heading, float desiredSpeed, float deltaTime) const {
  glm::vec3 change = heading * desiredSpeed - _velocity;
  const float maxChange = acceleration * deltaTime;
  if (glm::length(change) > maxChange) change = glm::normalize(change) * maxChange;
  return _velocity + change;
}

// Whether this step goes exactly as it would with the whole path known. Its first corners are the
// path's, so its length so far is at most the whole length: when even that leaves the agent short of
// the stop point, not braking and not landing on it, the rest of the path cannot change the step.
bool NavMeshAgent::StaysShortOfStop(const Corners& ahead, const glm::vec3& heading, float deltaTime) const {
  if (ahead.whole) return true;
  if (ahead.count == 0) return false;
  const float toStop = ahead.length - stoppingDistance;
  if (toStop <= kArrived || std::min(speed, std::sqrt(2.0f * acceleration * toStop)) != speed) return false;
  return glm::length(NextVelocity(heading, speed, deltaTime) * deltaTime) < toStop;
}

// Heads for the next corner of the corridor, braking so as to stop at the end (or stoppingDistance short
// of it), with the change of velocity limited by acceleration.
void NavMeshAgent::Steer(float deltaTime) {
  const glm::vec3 here = Vec(_corridor->position());
  const auto headingTo = [&here](const Corners& corners) {
    glm::vec3 heading = Vec(corners.point(0)) - here;
    heading.y = 0.0f;
    const float headingLength = glm::length(heading);
    if (headingLength > 1e-6f) heading /= headingLength;
    return heading;
  };
  const Corners* ahead = &CornersAhead();
  glm::vec3 heading = ahead->count > 0 ? headingTo(*ahead) : glm::vec3(0.0f);
  if (!StaysShortOfStop(*ahead, heading, deltaTime)) {
    ahead = &AllCorners();
    if (ahead->count > 0) heading = headingTo(*ahead);
  }
  const Corners& corners = *ahead;
  const float toStop = corners.length - stoppingDistance;
  if (corners.count == 0 || (corners.endInSight && toStop <= kArrived)) {
    _velocity = glm::vec3(0.0f);
    return;
  }
  float desiredSpeed = speed;
  if (corners.endInSight) desiredSpeed = std::min(speed, std::sqrt(2.0f * acceleration * toStop));
  _velocity = NextVelocity(heading, desiredSpeed, deltaTime);

  glm::vec3 step = _velocity * deltaTime;
  const float stepLength = glm::length(step);
  if (corners.endInSight && stepLength >= toStop) {
    // The last step lands on the stop point instead of passing it.
    step = corners.count == 1 ? heading * toStop : step * (toStop / stepLength);
    _velocity = glm::vec3(0.0f);
  }
  MoveCorridorTo(here + step);

  glm::vec3 facing = _velocity.x != 0.0f || _velocity.z != 0.0f ? _velocity : step;
  facing.y = 0.0f;
  if (updateRotation && glm::length(facing) > 1e-5f) {
    node().SetRotation(_turn.Turn(node().rotation(), LookRotation(glm::normalize(facing)),
                                  glm::radians(angularSpeed) * deltaTime));
  }
}
}  // namespace engine
