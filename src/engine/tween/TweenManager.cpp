/*
 * Keeps the list of running tweens and moves them on once a frame. The public calls wrap a value
 * in a track, and Add lists it as an entry with a new id. In the AfterUpdate phase OnPhase hands
 * entries to Advance, which waits out the delay, then calls Begin, applies eased fractions and
 * ends in Complete. _depth counts the passes and kills now on the call stack: while it is above
 * zero, ended entries are only marked dead, and the Leave that brings it back to zero erases them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/scene/Node.h"
#include "engine/scene/Rotation.h"
#include "engine/tween/PunchTrack.h"

namespace engine {

namespace {
// Frame times are floats summed in double: a 0.3 s tween at dt 0.1 ends on its third frame, not a fourth.
constexpr double kTimeTolerance = 1e-6;

// Zero passes; negative values and NaN throw, since the comparison is false for both.
void CheckSeconds(const char* what, float seconds) {
  if (!(seconds >= 0.0f))
    throw std::invalid_argument(std::string("TweenManager: ") + what + " " + std::to_string(seconds) +
                                " is negative");
}
}  // namespace

TweenManager::TweenManager() : _engine(Engine::Current()) {
  // Services run in creation order: routines, then frame-delayed calls, then tweens.
  _engine.Service<DelayedCalls>();
}

TweenManager::~TweenManager() = default;

Tween TweenManager::Move(Node& target, const glm::vec3& end, float duration) {
  Node* node = &target;
  // The lambdas keep a bare pointer to the node. Passing the node as the target as well is what
  // lets OnNodeDestroyed mark the entry dead, so Advance does not call them afterwards.
  return To<glm::vec3>([node] { return node->position(); },
                       [node](const glm::vec3& p) { node->SetPosition(p); }, end, duration, node);
}

Tween TweenManager::MoveLocal(Node& target, const glm::vec3& end, float duration) {
  Node* node = &target;
  return To<glm::vec3>([node] { return node->localPosition(); },
                       [node](const glm::vec3& p) { node->SetLocalPosition(p); }, end, duration, node);
}

Tween TweenManager::MoveAxis(Node& target, int axis, float end, float duration, bool local) {
  Node* node = &target;
  if (local) {
    return To<float>([node, axis] { return node->localPosition()[axis]; },
                     [node, axis](const float& v) {
                       // The whole position is read again at each step, so tweens on different
                       // axes of one node can run together without undoing each other.
                       glm::vec3 p = node->localPosition();
                       p[axis] = v;
                       node->SetLocalPosition(p);
                     },
                     end, duration, node);
  }
  return To<float>([node, axis] { return node->position()[axis]; },
                   [node, axis](const float& v) {
                     glm::vec3 p = node->position();
                     p[axis] = v;
                     node->SetPosition(p);
                   },
                   end, duration, node);
}

Tween TweenManager::Rotate(Node& target, const glm::quat& end, float duration) {
  Node* node = &target;
  return To<glm::quat>([node] { return node->rotation(); },
                       [node](const glm::quat& r) { node->SetRotation(r); }, end, duration, node);
}

Tween TweenManager::Rotate(Node& target, const glm::vec3& endEulerDegrees, float duration) {
  return Rotate(target, EulerToQuat(endEulerDegrees), duration);
}

Tween TweenManager::RotateLocal(Node& target, const glm::quat& end, float duration) {
  Node* node = &target;
  return To<glm::quat>([node] { return node->localRotation(); },
                       [node](const glm::quat& r) { node->SetLocalRotation(r); }, end, duration, node);
}

Tween TweenManager::RotateLocal(Node& target, const glm::vec3& endEulerDegrees, float duration) {
  return RotateLocal(target, EulerToQuat(endEulerDegrees), duration);
}

Tween TweenManager::Scale(Node& target, const glm::vec3& end, float duration) {
  Node* node = &target;
  return To<glm::vec3>([node] { return node->localScale(); },
                       [node](const glm::vec3& s) { node->SetLocalScale(s); }, end, duration, node);
}

Tween TweenManager::PunchScale(Node& target, const glm::vec3& punch, float duration, int vibrato,
                               float elasticity) {
  if (vibrato < 1)
    throw std::invalid_argument("TweenManager::PunchScale: vibrato " + std::to_string(vibrato) + " < 1");
  Tween tween = Add(&target, duration,
                    std::make_unique<PunchTrack>(target, punch, vibrato, std::clamp(elasticity, 0.0f, 1.0f)));
  // PunchTrack uses the eased value as the time of its sine, so the default OutQuad would crowd
  // the swings into the early part of the tween.
  return tween.SetEase(Ease::Linear);
}

Tween TweenManager::DelayedCall(float seconds, std::function<void()> callback) {
  // Checked before Add, so a bad delay leaves no entry behind.
  CheckSeconds("delay", seconds);
  Tween tween = Add(nullptr, 0.0f, nullptr);
  // Add has just pushed this entry, so it is the last one. With no track and a duration of 0, it
  // completes in the first pass that reaches the delay.
  _tweens.back()->delay = seconds;
  return tween.OnComplete(std::move(callback));
}

Tween TweenManager::Add(const Node* target, float duration, std::unique_ptr<TweenTrack> track) {
  CheckSeconds("duration", duration);
  auto entry = std::make_unique<Entry>();
  // Ids start at 1, so the id 0 of a default handle matches no entry.
  entry->id = ++_nextId;
  entry->target = target;
  entry->track = std::move(track);
  entry->duration = duration;
  entry->bornFrame = _engine.clock().frameCount;
  _tweens.push_back(std::move(entry));
  return Tween(this, _nextId);
}

int TweenManager::Kill(const Node& target, bool complete) {
  ++_depth;
  int killed = 0;
  // Index loop: completion callbacks may start tweens.
  for (size_t i = 0; i < _tweens.size(); ++i) {
    Entry& entry = *_tweens[i];
    if (!entry.alive || entry.target != &target) continue;
    KillEntry(entry, complete);
    ++killed;
  }
  Leave();
  return killed;
}

bool TweenManager::IsTweening(const Node& target) const {
  return std::any_of(_tweens.begin(), _tweens.end(),
                     [&](auto& e) { return e->alive && e->target == &target; });
}

size_t TweenManager::activeCount() const {
  return static_cast<size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](auto& e) { return e->alive; }));
}

void TweenManager::OnPhase(FramePhase phase) {
  if (phase != FramePhase::AfterUpdate || _tweens.empty()) return;
  ++_depth;
  const int64_t frame = _engine.clock().frameCount;
  const double deltaTime = _engine.clock().deltaTime;
  // Tweens made during the pass are born this frame and wait for the next.
  const size_t count = _tweens.size();
  // Indices below count stay valid during the pass: new entries go to the back, and nothing is
  // erased while _depth is above zero.
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = *_tweens[i];
    if (entry.alive && entry.bornFrame < frame) Advance(entry, deltaTime);
  }
  Leave();
}

void TweenManager::OnNodeDestroyed(Node& node) {
  for (auto& entry : _tweens)
    if (entry->target == &node) entry->alive = false;
  // Inside a pass or a kill, a caller up the stack may still hold a reference to one of these
  // entries, so erasing is left to Leave.
  if (_depth == 0) std::erase_if(_tweens, [](const auto& e) { return !e->alive; });
}

void TweenManager::Advance(Entry& entry, double deltaTime) {
  entry.elapsed += deltaTime;
  // elapsed counts from the first pass after the tween was made and includes the delay.
  if (entry.elapsed + kTimeTolerance < entry.delay) return;
  if (!entry.begun) Begin(entry);
  // Begin may have ended the tween: its getter threw, or the node was destroyed meanwhile.
  if (!entry.alive) return;
  const double active = entry.elapsed - entry.delay;
  // Tested before the division below, so a duration of 0 completes here and is never a divisor. A
  // long frame can begin and complete a tween in the same call.
  if (active + kTimeTolerance >= entry.duration) {
    Complete(entry);
    return;
  }
  // With delay 0.5, duration 1.2 and elapsed 0.8, active is 0.3 and the fraction passed to the
  // ease is 0.25.
  const float eased = EaseValue(entry.ease, static_cast<float>(active / entry.duration), entry.overshoot);
  if (entry.track) Drive(entry, [&] { entry.track->Apply(eased); });
}

void TweenManager::Begin(Entry& entry) {
  entry.begun = true;
  if (entry.track) Drive(entry, [&] { entry.track->Begin(); });
}

void TweenManager::Complete(Entry& entry) {
  if (entry.track) Drive(entry, [&] { entry.track->Finish(); });
  // Marked dead before the callback runs, so inside it IsActive is false and killing the same
  // tween does nothing.
  entry.alive = false;
  // Moved out: the callback may kill this very tween or start others.
  if (auto callback = std::move(entry.onComplete)) _engine.Guarded(callback);
}

void TweenManager::KillEntry(Entry& entry, bool complete) {
  if (!entry.alive) return;
  if (!complete) {
    entry.alive = false;
    return;
  }
  // The start must be read even when jumping to the end: PunchTrack finishes by writing back its
  // start scale, which is a plain 1 until Begin has run.
  if (!entry.begun) Begin(entry);
  Complete(entry);
}

template <class F>
void TweenManager::Drive(Entry& entry, F&& call) {
  // Clearing onComplete matters when Finish throws: Complete goes on to look for a callback and
  // must find none.
  try {
    call();
  } catch (const std::exception& e) {
    _engine.ReportException(e);
    entry.alive = false;
    entry.onComplete = nullptr;
  }
}

void TweenManager::Leave() {
  // Only the outermost caller erases; a kill made from a callback during a pass takes _depth from
  // 2 to 1 and leaves the list alone.
  if (--_depth == 0) std::erase_if(_tweens, [](const auto& e) { return !e->alive; });
}

// A dead entry can stay listed until the outermost Leave, so finding the id is not enough and
// alive is checked too.
TweenManager::Entry* TweenManager::Find(uint64_t id) {
  // From the back: handles are mostly used right after the tween is made.
  for (auto it = _tweens.rbegin(); it != _tweens.rend(); ++it)
    if ((*it)->id == id) return (*it)->alive ? it->get() : nullptr;
  return nullptr;
}

const TweenManager::Entry* TweenManager::Find(uint64_t id) const {
  return const_cast<TweenManager*>(this)->Find(id);
}

}  // namespace engine
