/*
 * Drives each frame of the running engine and the life of its components. Frame advances the
 * clock, then alternates service phases with passes over the hook lists, and ends by freeing what
 * was queued and letting the scene manager do its pending work. A component enters through Awaken
 * and EnableHook, waits in the Start list, and is moved by StartPending to the update lists.
 * Destroy only marks and queues; FlushDestroyed later runs the hooks and frees the memory.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "engine/log/EngineLog.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// At the default step of 0.02 s, a frame simulates at most 0.16 s of fixed time.
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Engine* Engine::_current = nullptr;

// Engines nest: the new one becomes current and the destructor puts the previous one back, so they
// must be destroyed in reverse order of creation.
Engine::Engine() : _previous(_current) {
  _current = this;
  _clock.realStartMs = static_cast<int64_t>(Time::SystemTickCount());
  _sceneManager = std::make_unique<SceneManager>(*this);
}

// Scenes unload first, while the services their destroy hooks notify still exist. This engine
// stays current until the last line, so destructors run from here can still reach it.
Engine::~Engine() {
  Guarded([&] { _sceneManager->UnloadAllNow(); });
  FlushDestroyed();
  _sceneManager.reset();
  _deleteLater.clear();
  _services.clear();
  _serviceSlots.clear();
  _current = _previous;
}

void Engine::ThrowNoEngine() {
  throw std::logic_error("no engine is running");
}

size_t Engine::NewServiceTypeId() {
  static size_t next = 0;
  return next++;
}

void Engine::ReportException(const std::exception& e) {
  ++_caughtExceptions;
  EngineLog::Exception(e);
}

void Engine::Frame(float deltaTime) {
  _inFrame = true;
  ++_clock.frameCount;
  _clock.deltaTime = deltaTime;
  _clock.time += deltaTime;
  _clock.elapsed += static_cast<double>(deltaTime);

  RunPhase(FramePhase::Input);
  RunPhase(FramePhase::Pointer);
  // Runs before the Update pass, so a component started here gets its first Update in the same
  // frame.
  StartPending();
  RunPass(_updating, Component::kUpdateHook, [](Component& c) { c.Update(); });
  RunPhase(FramePhase::AfterUpdate);
  RunPass(_lateUpdating, Component::kLateUpdateHook, [](Component& c) { c.LateUpdate(); });
  RunFixedSteps();
  RunPhase(FramePhase::Layout);
  RunPhase(FramePhase::Render);
  RunPhase(FramePhase::EndOfFrame);
  FlushDestroyed();
  Guarded([&] { _sceneManager->ProcessPending(); });
  // Frees what the scene work above queued, so it does not last into the next frame.
  FlushDestroyed();
  CompactLists();
  _inFrame = false;
}

void Engine::RunFrames(int64_t frames, float deltaTime) {
  for (int64_t i = 0; i < frames; ++i) Frame(deltaTime);
}

void Engine::RunPhase(FramePhase phase) {
  // Index loop: a service may create another service while it runs.
  for (size_t i = 0; i < _services.size(); ++i) {
    // The pointer stays valid if _services grows during the call: the vector moves its
    // unique_ptrs, not the services.
    EngineService* service = _services[i].get();
    Guarded([&] { service->OnPhase(phase); });
  }
}

// Safe to repeat for a listed component, since the hook bits stop a second entry. One that has not
// started goes to the Start list alone; StartPending calls this again once it has.
void Engine::Enlist(Component& c) {
  if (!c._awoken || c._destroyPending || !c.isActiveAndEnabled()) return;
  if (!c._started) {
    Enlist(c, Component::kStartHook, _starting);
    return;
  }
  Enlist(c, Component::kUpdateHook, _updating);
  Enlist(c, Component::kLateUpdateHook, _lateUpdating);
  Enlist(c, Component::kFixedUpdateHook, _fixedUpdating);
}

void Engine::Enlist(Component& c, uint8_t hook, HookList& list) {
  if ((c._listedHooks | c._unusedHooks | c._restingHooks) & hook) return;
  c._listedHooks |= hook;
  list.Insert(c, *c._node, c._wakeOrder);
}

// The bit and the slot must change together: a stale bit would keep the component from being
// listed again, and a missing one would make Insert throw.
void Engine::Unlist(Component& c, uint8_t hook, HookList& list) {
  if (!(c._listedHooks & hook)) return;
  c._listedHooks &= static_cast<uint8_t>(~hook);
  list.Remove(c, c._wakeOrder);
}

// Weeds the list as it walks it: components that stopped qualifying go before the call, those
// whose hook is now marked unused or resting go after it. Clearing the bit lets Enlist bring them
// back.
template <class Call>
void Engine::RunPass(HookList& list, uint8_t hook, Call call) {
  list.Begin();
  while (Component* c = list.Next()) {
    if (!c->_started || c->_destroyPending || !c->isActiveAndEnabled()) {
      c->_listedHooks &= static_cast<uint8_t>(~hook);
      list.RemoveCurrent();
      continue;
    }
    Guarded([&] { call(*c); });
    // An empty slot means the component was freed during its own hook.
    if (list.Current() == c && ((c->_unusedHooks | c->_restingHooks) & hook)) {
      c->_listedHooks &= static_cast<uint8_t>(~hook);
      list.RemoveCurrent();
    }
  }
  list.End();
}

// A component woken in frame 7, say by another's Start, has _addedFrame 7 and stays listed until
// frame 8. One that was disabled or doomed while waiting is dropped; enabling it lists it again.
void Engine::StartPending() {
  _starting.Begin();
  while (Component* c = _starting.Next()) {
    const bool waits = !c->_started && !c->_destroyPending && c->isActiveAndEnabled();
    // Woken during the last frame's passes: it starts in this one, not before.
    if (waits && c->_addedFrame >= _clock.frameCount) continue;
    c->_listedHooks &= static_cast<uint8_t>(~Component::kStartHook);
    _starting.RemoveCurrent();
    if (!waits) continue;
    // Marked and listed before Start runs, so a component whose Start throws still gets its
    // updates.
    c->_started = true;
    Enlist(*c);
    Guarded([&] { c->Start(); });
  }
  _starting.End();
}

// Time left over carries to the next frame: with a step of 0.02 s, a 0.05 s frame runs two steps
// and keeps 0.01 s. A step of zero or less turns fixed updates off.
void Engine::RunFixedSteps() {
  const float step = _clock.fixedDeltaTime;
  if (step <= 0.0f) return;
  _clock.fixedAccumulator += _clock.deltaTime;
  int steps = 0;
  // A small tolerance keeps 1/60 s frames from dropping a step to float rounding.
  while (_clock.fixedAccumulator + 1e-6f >= step && steps < kMaxFixedStepsPerFrame) {
    _clock.fixedAccumulator -= step;
    ++steps;
    RunPass(_fixedUpdating, Component::kFixedUpdateHook, [](Component& c) { c.FixedUpdate(); });
    RunPhase(FramePhase::FixedStep);
  }
  // Drops the backlog so that one long frame does not burden the next ones: after 0.5 s, eight
  // steps cover 0.16 s and the other 0.34 s is forgotten.
  if (steps == kMaxFixedStepsPerFrame) _clock.fixedAccumulator = 0.0f;
}

void Engine::CompactLists() {
  for (HookList* list : {&_starting, &_updating, &_lateUpdating, &_fixedUpdating}) list->Compact();
  if (!_liveDirty) return;
  size_t out = 0;
  for (size_t i = 0; i < _live.size(); ++i) {
    if (!_live[i]) continue;
    // DestroyComponentNow finds the slot by this index, so it must follow the move: in [A, null,
    // B], B goes from 2 to 1.
    _live[i]->_liveIndex = out;
    _live[out++] = _live[i];
  }
  _live.resize(out);
  _liveDirty = false;
}

// All bookkeeping is done before Awake runs, so components woken from inside it get later wake-up
// numbers and slots.
void Engine::Awaken(Component& c) {
  if (c._awoken) return;
  c._awoken = true;
  c._addedFrame = _clock.frameCount;
  c._wakeOrder = ++_lastWakeOrder;
  c._liveIndex = _live.size();
  _live.push_back(&c);
  Guarded([&] { c.Awake(); });
}

// The flag pairs the hooks: OnEnable is not repeated until OnDisable has run. Enlist checks the
// state again, as OnEnable may have disabled the component.
void Engine::EnableHook(Component& c) {
  if (!c._enableHookCalled) {
    c._enableHookCalled = true;
    Guarded([&] { c.OnEnable(); });
  }
  Enlist(c);
}

void Engine::DisableHook(Component& c) {
  if (!c._enableHookCalled) return;
  c._enableHookCalled = false;
  Guarded([&] { c.OnDisable(); });
  // Services hear it even when a subclass's OnDisable forgets its base (routines stop with their runner).
  for (size_t i = 0; i < _services.size(); ++i) {
    EngineService* service = _services[i].get();
    Guarded([&] { service->OnComponentDisabled(c); });
  }
}

// Frees nothing: it cuts the references held by services, _live and the pass lists, and must run
// before the owning unique_ptr lets go. The _live slot is emptied, not erased, so other indices
// stay right.
void Engine::DestroyComponentNow(Component& c) {
  for (size_t i = 0; i < _services.size(); ++i) {
    EngineService* service = _services[i].get();
    Guarded([&] { service->OnComponentDestroyed(c); });
  }
  if (c._liveIndex < _live.size() && _live[c._liveIndex] == &c) {
    _live[c._liveIndex] = nullptr;
    _liveDirty = true;
  }
  Unlist(c, Component::kStartHook, _starting);
  Unlist(c, Component::kUpdateHook, _updating);
  Unlist(c, Component::kLateUpdateHook, _lateUpdating);
  Unlist(c, Component::kFixedUpdateHook, _fixedUpdating);
  c._liveIndex = static_cast<size_t>(-1);
  c._awoken = false;
}

// Runs the hooks of a node before those of its children, and tells services about the node after
// its whole subtree. Components that never woke get no OnDestroy.
void Engine::DestroyHooks(Node& node) {
  for (size_t i = 0; i < node._components.size(); ++i) {
    Component& c = *node._components[i];
    c._destroyPending = true;
    DisableHook(c);
    if (c._awoken) {
      Guarded([&] { c.OnDestroy(); });
      DestroyComponentNow(c);
    }
  }
  for (size_t i = 0; i < node._children.size(); ++i) DestroyHooks(*node._children[i]);
  for (size_t i = 0; i < _services.size(); ++i) {
    EngineService* service = _services[i].get();
    Guarded([&] { service->OnNodeDestroyed(node); });
  }
}

// A node under one that goes already goes with it. Queued on its own it would outlive its memory: a
// destroy hook that destroys part of its own tree (a screen its rows) runs while the tree is being freed.
bool Engine::GoesWithAnAncestor(const Node* node) {
  for (const Node* n = node; n; n = n->_parent)
    if (n->_destroyPending) return true;
  return false;
}

void Engine::Destroy(Node* node) {
  if (!node || GoesWithAnAncestor(node)) return;
  node->_destroyPending = true;
  // What goes at the end of the frame gets no more updates in this one.
  node->VisitDepthFirst(true, [](const Node& n) {
    for (const auto& c : n._components) c->_destroyPending = true;
    return true;
  });
  _nodesToDestroy.push_back(node);
}

void Engine::Destroy(Component* component) {
  if (!component || component->_destroyPending || GoesWithAnAncestor(component->_node)) return;
  component->_destroyPending = true;
  _componentsToDestroy.push_back(component);
}

void Engine::FlushDestroyed() {
  // Destroy hooks may destroy more; keep going until nothing is queued.
  while (!_nodesToDestroy.empty() || !_componentsToDestroy.empty() || !_deleteLater.empty()) {
    // Hooks below may queue more, so each round works on its own copy and leaves new entries to
    // the next.
    auto nodes = std::move(_nodesToDestroy);
    _nodesToDestroy.clear();
    auto components = std::move(_componentsToDestroy);
    _componentsToDestroy.clear();

    // A node whose ancestor goes too is freed with the ancestor.
    std::unordered_set<Node*> queued(nodes.begin(), nodes.end());
    // Destroying a child and then its parent queues both; only the parent lands here.
    std::vector<Node*> tops;
    for (Node* n : nodes) {
      bool underQueued = false;
      for (Node* p = n->_parent; p; p = p->_parent)
        if (queued.count(p)) {
          underQueued = true;
          break;
        }
      if (!underQueued) tops.push_back(n);
    }
    // Components on nodes that go anyway are handled with their node.
    std::erase_if(components, [&](Component* c) {
      for (Node* p = c->_node; p; p = p->_parent)
        if (queued.count(p)) return true;
      return false;
    });

    for (Component* c : components) {
      DisableHook(*c);
      if (c->_awoken) {
        Guarded([&] { c->OnDestroy(); });
        DestroyComponentNow(*c);
      }
    }
    for (Node* n : tops) DestroyHooks(*n);

    // Memory goes only after every hook of this round has run, so hooks can still reach other
    // doomed objects.
    for (Component* c : components) {
      auto& list = c->_node->_components;
      auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
      if (it != list.end()) list.erase(it);
    }
    // Holds the detached trees, so their destructors run once parents and scenes no longer list
    // them.
    std::vector<std::unique_ptr<Node>> doomed;
    for (Node* n : tops) {
      if (n->_parent || n->_scene) {
        // Detach without running hooks again: they already ran above.
        if (n->_parent) {
          auto& siblings = n->_parent->_children;
          auto it = std::find_if(siblings.begin(), siblings.end(), [n](auto& c) { return c.get() == n; });
          doomed.push_back(std::move(*it));
          siblings.erase(it);
        } else {
          doomed.push_back(n->_scene->TakeRoot(n));
        }
      }
      // A detached node marked for destruction stays with its owner, whose unique_ptr frees it.
    }
    doomed.clear();
    // Moved out first, as a destructor may call DeleteLater again.
    auto later = std::move(_deleteLater);
    _deleteLater.clear();
    later.clear();
  }
}

void Engine::SetApplicationPaused(bool paused) {
  // Components woken by a pause hook lie past this count and are not told.
  const size_t count = _live.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = _live[i];
    if (!c || c->_destroyPending) continue;
    Guarded([&] { c->OnApplicationPause(paused); });
  }
}

}  // namespace engine
